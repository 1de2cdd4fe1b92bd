// The voice mixer: linear interpolation through 16-bit sample data, 128-frame
// volume ramps, forward, ping-pong and one-shot loop ends. It mixes into floats
// or, by the rule set, into integers (1/64 sample steps, volumes in 1/128
// steps); the pass structure is the same.
#include <cmath>

#include "xm_internal.h"
#include "xm_mix_plain.h"

static const float XM_GAIN = 1.0f / 255.0f;
static const float XM_RAMP_SCALE = 1.0f / 32640.0f;

static inline uint64_t xm_pos64(const XmVoice* v) { return ((uint64_t)v->position << 32) | v->fraction; }

static inline void xm_set_pos64(XmVoice* v, uint64_t p) {
  v->position = (uint32_t)(p >> 32);
  v->fraction = (uint32_t)p;
}

static void xm_voice_stop(XmVoice* v) {
  v->sample = nullptr;
  v->position = 0;
  v->fraction = 0;
}

// A sample's loop and end in 32.32.
struct XmBounds {
  uint64_t ls, len, le, length;
  int kind;
};

static inline XmBounds xm_bounds(const XmSample* s) {
  XmBounds b;
  b.ls = (uint64_t)s->loop_start << 32;
  b.len = (uint64_t)s->loop_length << 32;
  b.le = b.ls + b.len;
  b.length = (uint64_t)s->length << 32;
  b.kind = s->loop_kind;
  return b;
}

static inline int xm_loops(const XmBounds& b) { return (b.kind == 1 || b.kind == 2) && b.len; }

// The position a voice that reached its boundary comes back to in a loop with
// a length: a forward loop wraps, a ping-pong loop reflects (and turns).
static inline uint64_t xm_fold(const XmBounds& b, uint64_t p, int32_t* direction) {
  if (b.kind == 1) {
    if (p >= b.le) p = b.ls + (p - b.le < b.len ? p - b.le : (p - b.le) % b.len);  // mostly within one loop
    return p;
  }
  // Unfold the position onto a time line of period 2 x loop length, so any
  // number of crossings within one step folds back inside the loop.
  int64_t period = (int64_t)(2 * b.len);
  int64_t rel = (int64_t)p - (int64_t)b.ls;
  int64_t u = *direction == 0 ? rel : period - rel;
  int64_t m = u >= 0 && u < period ? u : ((u % period) + period) % period;
  if (m < (int64_t)b.len) {
    *direction = 0;
    return b.ls + (uint64_t)m;
  }
  *direction = 1;
  return b.ls + (uint64_t)(period - m) - 1;
}

// Wraps or reflects a voice that reached its boundary; returns 0 when it stops.
static int xm_voice_boundary(XmVoice* v, const XmBounds& b) {
  if (xm_loops(b)) {
    xm_set_pos64(v, xm_fold(b, xm_pos64(v), &v->direction));
    return 1;
  }
  xm_voice_stop(v);
  return 0;
}

// 1. The distance to the boundary in the direction of travel: moving forward
// the loop end while at or before it, else the sample's end; moving backward
// the loop start. False when the position lies beyond it.
static inline bool xm_distance(const XmBounds& b, uint64_t p, int direction, uint64_t* distance) {
  if (direction == 0) {
    uint64_t boundary = p <= b.le ? b.le : b.length;
    *distance = boundary - p;
    return p <= boundary;
  }
  *distance = p - b.ls;
  return p >= b.ls && p <= b.le;
}

// 2. Frames to the boundary (a step that is not 0); one within a step, as in
// short loops, needs no division.
static inline uint64_t xm_frames_to(uint64_t distance, uint64_t step) {
  return distance <= step && step >> 63 == 0 ? (distance != 0) : (distance + step - 1) / step;
}

enum { XM_SHORT_PASS = 4 };  // passes this short go one after another in a loop of their own

// Passes of a voice without a ramp whose loop ends within a few frames, one
// after another from the `done` frame on, for as long as each of them ends at
// the loop's boundary within the chunk's n frames: between them only the
// position and direction change (gains and volumes stay, the ramp stays off),
// so each pass is what the general loop makes of it. Returns the frames mixed.
static int xm_mix_short_passes(const XmLayout* L, XmVoice* v, const XmSample* s, const XmBounds& b, float* fout,
                               int64_t* iout, int done, int n) {
  const uint64_t step = ((uint64_t)v->step_integer << 32) | v->step_fraction;
  const int integer = L->integer_mixer;
  const float gl = v->target_left * XM_GAIN, gr = v->target_right * XM_GAIN;
  const int32_t l = v->current_left, r = v->current_right;
  const int16_t* d = s->data;
  uint64_t p = xm_pos64(v);
  int32_t direction = v->direction;
  int mixed = 0;
  uint64_t distance;
  while (xm_distance(b, p, direction, &distance)) {
    uint64_t frames = xm_frames_to(distance, step);
    if (frames > (uint64_t)(n - mixed) || frames > XM_SHORT_PASS) break;
    int64_t signed_step = direction ? -(int64_t)step : (int64_t)step;
    if (integer)
      xm_mix_int_plain(d, &p, signed_step, (int)frames, iout + 2 * (done + mixed), l, r, 0, 0);
    else
      xm_mix_float_plain(d, &p, signed_step, (int)frames, fout + 2 * (done + mixed), nullptr, gl, gr);
    mixed += (int)frames;
    p = xm_fold(b, p, &direction);
  }
  xm_set_pos64(v, p);
  v->direction = direction;
  return mixed;
}

static void xm_mix_voice(const XmLayout* L, XmVoice* v, float* fout, int64_t* iout, int n) {
  // Current volumes between chunks, with this many fractional bits.
  const int shift = L->volume_fraction_bits;
  const int integer = L->integer_mixer;
  const float unit = (float)(1 << shift);
  int done = 0;
  while (n > 0 && v->sample) {
    const XmSample* s = v->sample;
    const XmBounds b = xm_bounds(s);
    uint64_t p = xm_pos64(v);
    uint64_t step = ((uint64_t)v->step_integer << 32) | v->step_fraction;
    if (integer && (step >> 5) == 0) {
      // A step too small to measure becomes the step of 40 Hz for good.
      uint64_t f40 = (40ull << 32) / L->rate;
      v->step_integer = (uint32_t)(f40 >> 32);
      v->step_fraction = (uint32_t)f40;
      step = f40;
    }
    // 1. Distance to the boundary in the direction of travel.
    uint64_t distance;
    if (!xm_distance(b, p, v->direction, &distance)) {
      if (integer) return;  // outside the sample: not mixed
      xm_voice_stop(v);
      return;
    }
    // 2. Frames to the boundary.
    int pass = n;
    int at_boundary = 0;
    if (step) {
      uint64_t frames = xm_frames_to(distance, step);
      if (frames <= (uint64_t)n) {
        pass = (int)frames;
        at_boundary = 1;
      }
    }
    // 3. Ramps.
    int ramping = 0;
    if (v->ramp_frames == 0 || v->target_right != v->last_target_right || v->target_left != v->last_target_left) {
      v->last_target_right = v->target_right;
      v->last_target_left = v->target_left;
      v->ramp_frames = 0;
      if (integer) {
        v->iramp_right = (128 * v->target_right - v->current_right) >> 7;
        v->iramp_left = (128 * v->target_left - v->current_left) >> 7;
        if (v->iramp_right || v->iramp_left) v->ramp_frames = XM_RAMP_FRAMES;
      } else if (shift) {
        if (v->target_right << shift != v->current_right || v->target_left << shift != v->current_left) {
          v->ramp_inc_right = ((v->target_right << shift) - v->current_right) * XM_RAMP_SCALE / unit;
          v->ramp_inc_left = ((v->target_left << shift) - v->current_left) * XM_RAMP_SCALE / unit;
          v->ramp_frames = XM_RAMP_FRAMES;
        }
      } else if (v->target_right != v->current_right || v->target_left != v->current_left) {
        v->ramp_inc_right = (v->target_right - v->current_right) * XM_RAMP_SCALE;
        v->ramp_inc_left = (v->target_left - v->current_left) * XM_RAMP_SCALE;
        v->ramp_frames = XM_RAMP_FRAMES;
      }
    }
    if (v->ramp_frames) {
      ramping = 1;
      if (pass > v->ramp_frames) {
        pass = v->ramp_frames;
        at_boundary = 0;
      }
    }
    if (!ramping && at_boundary && pass <= XM_SHORT_PASS && xm_loops(b)) {
      int mixed = xm_mix_short_passes(L, v, s, b, fout, iout, done, n);
      done += mixed;
      n -= mixed;
      continue;
    }
    // 4. Mixing.
    int64_t signed_step = v->direction ? -(int64_t)step : (int64_t)step;
    if (integer) {
      const int32_t il = ramping ? v->iramp_left : 0, ir = ramping ? v->iramp_right : 0;
      xm_mix_int(s, &p, signed_step, pass, iout + 2 * done, v->current_left, v->current_right, il, ir);
      v->current_left += il * pass;
      v->current_right += ir * pass;
    } else if (ramping && shift) {
      float gl = v->current_left * XM_GAIN / unit, gr = v->current_right * XM_GAIN / unit;
      xm_mix_float_ramp(s, &p, signed_step, pass, fout + 2 * done, gl, gr, v->ramp_inc_left, v->ramp_inc_right);
      gl += v->ramp_inc_left * pass;
      gr += v->ramp_inc_right * pass;
      v->current_left = (int32_t)std::lrint(gl * 255.0f * unit);
      v->current_right = (int32_t)std::lrint(gr * 255.0f * unit);
    } else if (ramping) {
      float gl = v->current_left * XM_GAIN, gr = v->current_right * XM_GAIN;
      xm_mix_float_ramp(s, &p, signed_step, pass, fout + 2 * done, gl, gr, v->ramp_inc_left, v->ramp_inc_right);
      gl += v->ramp_inc_left * pass;
      gr += v->ramp_inc_right * pass;
      v->current_left = (int32_t)std::lrint(gl * 255.0f);
      v->current_right = (int32_t)std::lrint(gr * 255.0f);
    } else {
      xm_mix_float(s, &p, signed_step, pass, fout + 2 * done, v->target_left * XM_GAIN, v->target_right * XM_GAIN);
    }
    xm_set_pos64(v, p);
    done += pass;
    n -= pass;
    // 5. Ramp bookkeeping.
    if (ramping) {
      v->ramp_frames -= pass;
      if (v->ramp_frames == 0) {
        if (integer) {
          v->iramp_right = v->iramp_left = 0;
        } else {
          v->ramp_inc_right = v->ramp_inc_left = 0;
          v->current_right = v->target_right << shift;
          v->current_left = v->target_left << shift;
        }
      }
    } else if (!integer) {
      v->current_right = v->target_right << shift;
      v->current_left = v->target_left << shift;
    }
    // 6. Loop ends.
    if (at_boundary && !xm_voice_boundary(v, b)) return;
  }
}

void xm_mix_voices(XmState* xm, float* fout, int64_t* iout, int frames) {
  const XmLayout* L = xm->layout;
  int voices = 2 * L->max_channels;
  for (int k = 0; k < voices; k++)
    if (xm->voices[k].sample) xm_mix_voice(L, &xm->voices[k], fout, iout, frames);
}
