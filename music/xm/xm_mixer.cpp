// The voice mixer: linear interpolation through 16-bit sample data, 128-frame
// volume ramps, forward, ping-pong and one-shot loop ends. It mixes into floats
// or, by the rule set, into integers (1/64 sample steps, volumes in 1/128
// steps); the pass structure is the same.
#include <cmath>

#include "xm_internal.h"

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

// Wraps or reflects a voice that reached its boundary; returns 0 when it stops.
static int xm_voice_boundary(XmVoice* v, const XmSample* s) {
  uint64_t ls = (uint64_t)s->loop_start << 32;
  uint64_t len = (uint64_t)s->loop_length << 32;
  uint64_t le = ls + len;
  uint64_t p = xm_pos64(v);
  if (s->loop_kind == 1 && len) {
    if (p >= le) p = ls + (p - le < len ? p - le : (p - le) % len);  // mostly within one loop
    xm_set_pos64(v, p);
    return 1;
  }
  if (s->loop_kind == 2 && len) {
    // Unfold the position onto a time line of period 2 x loop length, so any
    // number of crossings within one step folds back inside the loop.
    int64_t period = (int64_t)(2 * len);
    int64_t rel = (int64_t)p - (int64_t)ls;
    int64_t u = v->direction == 0 ? rel : period - rel;
    int64_t m = u >= 0 && u < period ? u : ((u % period) + period) % period;
    if (m < (int64_t)len) {
      v->direction = 0;
      p = ls + (uint64_t)m;
    } else {
      v->direction = 1;
      p = ls + (uint64_t)(period - m) - 1;
    }
    xm_set_pos64(v, p);
    return 1;
  }
  xm_voice_stop(v);
  return 0;
}

static void xm_mix_voice(const XmLayout* L, XmVoice* v, float* fout, int64_t* iout, int n) {
  // Current volumes between chunks, with this many fractional bits.
  const int shift = L->volume_fraction_bits;
  const int integer = L->integer_mixer;
  const float unit = (float)(1 << shift);
  int done = 0;
  while (n > 0 && v->sample) {
    const XmSample* s = v->sample;
    uint64_t ls = (uint64_t)s->loop_start << 32;
    uint64_t le = ls + ((uint64_t)s->loop_length << 32);
    uint64_t length = (uint64_t)s->length << 32;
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
    if (v->direction == 0) {
      uint64_t boundary = p <= le ? le : length;
      if (p > boundary) {
        if (integer) return;  // outside the sample: not mixed
        xm_voice_stop(v);
        return;
      }
      distance = boundary - p;
    } else {
      if (p < ls || p > le) {
        if (integer) return;
        xm_voice_stop(v);
        return;
      }
      distance = p - ls;
    }
    // 2. Frames to the boundary.
    int pass = n;
    int at_boundary = 0;
    if (step) {
      // A boundary within one step (short loops) needs no division.
      uint64_t frames = distance <= step && step >> 63 == 0 ? (distance != 0) : (distance + step - 1) / step;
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
    if (at_boundary && !xm_voice_boundary(v, s)) return;
  }
}

void xm_mix_voices(XmState* xm, float* fout, int64_t* iout, int frames) {
  const XmLayout* L = xm->layout;
  int voices = 2 * L->max_channels;
  for (int k = 0; k < voices; k++)
    if (xm->voices[k].sample) xm_mix_voice(L, &xm->voices[k], fout, iout, frames);
}
