// The voice mixer and the block conversions as they were first written: one
// plain loop a frame, kept as the measure the player's own mixer is held to.
#include "xm_mixer_reference.h"

#include <cmath>

namespace xm_reference {
namespace {

const float XM_GAIN = 1.0f / 255.0f;
const float XM_RAMP_SCALE = 1.0f / 32640.0f;
const float XM_WEIGHT = 1.0f / 2147483648.0f;

uint64_t xm_pos64(const XmVoice* v) { return ((uint64_t)v->position << 32) | v->fraction; }

void xm_set_pos64(XmVoice* v, uint64_t p) {
  v->position = (uint32_t)(p >> 32);
  v->fraction = (uint32_t)p;
}

void xm_voice_stop(XmVoice* v) {
  v->sample = nullptr;
  v->position = 0;
  v->fraction = 0;
}

// Wraps or reflects a voice that reached its boundary; returns 0 when it stops.
int xm_voice_boundary(XmVoice* v, const XmSample* s) {
  uint64_t ls = (uint64_t)s->loop_start << 32;
  uint64_t len = (uint64_t)s->loop_length << 32;
  uint64_t le = ls + len;
  uint64_t p = xm_pos64(v);
  if (s->loop_kind == 1 && len) {
    if (p >= le) p = ls + (p - le) % len;
    xm_set_pos64(v, p);
    return 1;
  }
  if (s->loop_kind == 2 && len) {
    // Unfold the position onto a time line of period 2 x loop length, so any
    // number of crossings within one step folds back inside the loop.
    int64_t period = (int64_t)(2 * len);
    int64_t rel = (int64_t)p - (int64_t)ls;
    int64_t u = v->direction == 0 ? rel : period - rel;
    int64_t m = ((u % period) + period) % period;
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

void xm_mix_float(const int16_t* d, uint64_t* pos, int64_t step, int frames, float* out, float gl,
                         float gr, float il, float ir, int ramp) {
  uint64_t p = *pos;
  for (int f = 0; f < frames; f++) {
    uint32_t i = (uint32_t)(p >> 32);
    float w = (float)((uint32_t)p >> 1) * XM_WEIGHT;
    float x = d[i] + (float)(d[i + 1] - d[i]) * w;
    out[2 * f] += x * gl;
    out[2 * f + 1] += x * gr;
    if (ramp) {
      gl += il;
      gr += ir;
    }
    p += (uint64_t)step;
  }
  *pos = p;
}

void xm_mix_int(const int16_t* d, uint64_t* pos, int64_t step, int frames, int64_t* out, int32_t* cl,
                       int32_t* cr, int32_t il, int32_t ir) {
  uint64_t p = *pos;
  int32_t l = *cl, r = *cr;
  for (int f = 0; f < frames; f++) {
    uint32_t i = (uint32_t)(p >> 32);
    int64_t x64 = 64 * (int64_t)d[i] + ((((int64_t)d[i + 1] - d[i]) * (int64_t)((uint32_t)p >> 1)) >> 25);
    out[2 * f] += x64 * l / 128;
    out[2 * f + 1] += x64 * r / 128;
    l += il;
    r += ir;
    p += (uint64_t)step;
  }
  *pos = p;
  *cl = l;
  *cr = r;
}

void xm_mix_voice(const XmLayout* L, XmVoice* v, float* fout, int64_t* iout, int n) {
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
      uint64_t frames = (distance + step - 1) / step;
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
      if (ramping) {
        xm_mix_int(s->data, &p, signed_step, pass, iout + 2 * done, &v->current_left, &v->current_right,
                   v->iramp_left, v->iramp_right);
      } else {
        xm_mix_int(s->data, &p, signed_step, pass, iout + 2 * done, &v->current_left, &v->current_right, 0, 0);
      }
    } else if (ramping && shift) {
      float gl = v->current_left * XM_GAIN / unit, gr = v->current_right * XM_GAIN / unit;
      xm_mix_float(s->data, &p, signed_step, pass, fout + 2 * done, gl, gr, v->ramp_inc_left, v->ramp_inc_right, 1);
      gl += v->ramp_inc_left * pass;
      gr += v->ramp_inc_right * pass;
      v->current_left = (int32_t)std::lrint(gl * 255.0f * unit);
      v->current_right = (int32_t)std::lrint(gr * 255.0f * unit);
    } else if (ramping) {
      float gl = v->current_left * XM_GAIN, gr = v->current_right * XM_GAIN;
      xm_mix_float(s->data, &p, signed_step, pass, fout + 2 * done, gl, gr, v->ramp_inc_left, v->ramp_inc_right, 1);
      gl += v->ramp_inc_left * pass;
      gr += v->ramp_inc_right * pass;
      v->current_left = (int32_t)std::lrint(gl * 255.0f);
      v->current_right = (int32_t)std::lrint(gr * 255.0f);
    } else {
      xm_mix_float(s->data, &p, signed_step, pass, fout + 2 * done, v->target_left * XM_GAIN,
                   v->target_right * XM_GAIN, 0, 0, 0);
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

}  // namespace

void mix_voices(const XmLayout* L, XmVoice* voices, float* fout, int64_t* iout, int frames) {
  int count = 2 * L->max_channels;
  for (int k = 0; k < count; k++)
    if (voices[k].sample) xm_mix_voice(L, &voices[k], fout, iout, frames);
}

void convert_floats(const float* in, int16_t* out, int count, int divisor, uint32_t* left, uint32_t* right) {
  for (int i = 0; i < count; i++) {
    long v = std::lrint(in[i]);
    if (v < -32768) v = -32768;
    if (v > 32767) v = 32767;
    int32_t sample = (int32_t)(v * 16 / divisor);
    out[i] = (int16_t)sample;
    uint32_t mag = (uint32_t)(sample < 0 ? -sample : sample);
    if (i & 1) *right += mag;
    else *left += mag;
  }
}

void convert_ints(const int64_t* in, int16_t* out, int count, int64_t mult, uint32_t* left, uint32_t* right) {
  for (int i = 0; i < count; i++) {
    int64_t v = in[i];
    int64_t a = v < 0 ? -v : v;
    int64_t q = a / 16320 + (a % 16320 >= 8160 ? 1 : 0);
    if (q > 32767) q = 32767;
    int32_t sample = (int32_t)((q * mult) >> 15);
    if (sample > 32767) sample = 32767;
    out[i] = (int16_t)(v < 0 ? -sample : sample);
    if (i & 1) *right += (uint32_t)sample;
    else *left += (uint32_t)sample;
  }
}

void convert_ring_floats(const float* in, int16_t* out, int count) {
  for (int i = 0; i < count; i++) {
    long v = std::lrint(in[i]);  // nearest, ties to even
    out[i] = (int16_t)(v < -32768 ? -32768 : v > 32767 ? 32767 : v);
  }
}

}  // namespace xm_reference
