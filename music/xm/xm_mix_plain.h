// The voice mixer's plain sample loops, one frame after another: for the
// passes too short for the eight-frame loops, their last frames, processors
// without AVX2, and the mixer's own short passes.
#pragma once

#include "xm_internal.h"

static const float XM_WEIGHT = 1.0f / 2147483648.0f;

// Fixed gains gl and gr, or per frame from gains (left, right) when given.
static inline void xm_mix_float_plain(const int16_t* d, uint64_t* pos, int64_t step, int frames, float* out,
                                      const float* gains, float gl, float gr) {
  uint64_t p = *pos;
  for (int f = 0; f < frames; f++) {
    uint32_t i = (uint32_t)(p >> 32);
    float w = (float)((uint32_t)p >> 1) * XM_WEIGHT;
    float x = d[i] + (float)(d[i + 1] - d[i]) * w;
    if (gains) {
      gl = gains[2 * f];
      gr = gains[2 * f + 1];
    }
    out[2 * f] += x * gl;
    out[2 * f + 1] += x * gr;
    p += (uint64_t)step;
  }
  *pos = p;
}

static inline void xm_mix_int_plain(const int16_t* d, uint64_t* pos, int64_t step, int frames, int64_t* out, int32_t l,
                                    int32_t r, int32_t il, int32_t ir) {
  uint64_t p = *pos;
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
}
