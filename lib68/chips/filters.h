// The analogue stages after the chips, run at the output rate.
#pragma once
#include <math.h>
#include <string.h>

// One-pole high-pass: the output coupling capacitor that removes the chips' DC level.
struct HighPass { float a, x1, y1; };
inline void highpass_init(HighPass* f, double cutoff, double rate) {
  f->a = (float)(1.0 / (1.0 + 2 * 3.14159265358979 * cutoff / rate));
  f->x1 = f->y1 = 0;
}
inline float highpass_run(HighPass* f, float x) {
  float y = f->a * (f->y1 + x - f->x1);
  f->x1 = x; f->y1 = y;
  return y;
}

// Two-pole Butterworth low-pass (bilinear transform): the Amiga's switchable "LED" filter.
struct LowPass2 { float b0, b1, b2, a1, a2, x1, x2, y1, y2; };
inline void lowpass2_init(LowPass2* f, double cutoff, double rate) {
  double k = tan(3.14159265358979 * cutoff / rate), q = 0.70710678118654752;
  double norm = 1 / (1 + k / q + k * k);
  f->b0 = (float)(k * k * norm); f->b1 = 2 * f->b0; f->b2 = f->b0;
  f->a1 = (float)(2 * (k * k - 1) * norm);
  f->a2 = (float)((1 - k / q + k * k) * norm);
  f->x1 = f->x2 = f->y1 = f->y2 = 0;
}
inline float lowpass2_run(LowPass2* f, float x) {
  float y = f->b0 * x + f->b1 * f->x1 + f->b2 * f->x2 - f->a1 * f->y1 - f->a2 * f->y2;
  f->x2 = f->x1; f->x1 = x; f->y2 = f->y1; f->y1 = y;
  return y;
}

// Both sides of interleaved stereo frames at once, a lane each: the same operations in the
// same order as each side through its own filter.
// A frame goes in and out as one 8-byte pair (the other lanes 0), never through memory.
typedef float StereoLanes __attribute__((vector_size(16)));
typedef float StereoPair __attribute__((vector_size(8)));
inline StereoLanes stereo_load(const float* frame) {
  StereoPair p;
  memcpy(&p, frame, sizeof(p));
  const StereoPair zero = {0, 0};
  return __builtin_shufflevector(p, zero, 0, 1, 2, 3);
}
inline void stereo_store(float* frame, StereoLanes v) {
  StereoPair p = __builtin_shufflevector(v, v, 0, 1);
  memcpy(frame, &p, sizeof(p));
}

// n frames from in through l and r into out (which may be in).
inline void highpass_run_stereo(HighPass* l, HighPass* r, const float* in, float* out, int n) {
  const StereoLanes a = {l->a, r->a, 0, 0};
  StereoLanes x1 = {l->x1, r->x1, 0, 0}, y1 = {l->y1, r->y1, 0, 0};
  for (int i = 0; i < n; i++) {
    StereoLanes x = stereo_load(in + i * 2);
    y1 = a * (y1 + x - x1);
    x1 = x;
    stereo_store(out + i * 2, y1);
  }
  l->x1 = x1[0]; r->x1 = x1[1];
  l->y1 = y1[0]; r->y1 = y1[1];
}

// n frames through l and r in place; the filters follow the frames whether they are heard
// or not: `heard` 0 leaves the frames as they came. Either way they are scaled by gain.
inline void lowpass2_run_stereo(LowPass2* l, LowPass2* r, float* f, int n, int heard, float gain) {
  const StereoLanes b0 = {l->b0, r->b0, 0, 0}, b1 = {l->b1, r->b1, 0, 0}, b2 = {l->b2, r->b2, 0, 0};
  const StereoLanes a1 = {l->a1, r->a1, 0, 0}, a2 = {l->a2, r->a2, 0, 0};
  StereoLanes x1 = {l->x1, r->x1, 0, 0}, x2 = {l->x2, r->x2, 0, 0};
  StereoLanes y1 = {l->y1, r->y1, 0, 0}, y2 = {l->y2, r->y2, 0, 0};
  for (int i = 0; i < n; i++) {
    StereoLanes x = stereo_load(f + i * 2);
    StereoLanes y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    stereo_store(f + i * 2, (heard ? y : x) * gain);
  }
  l->x1 = x1[0]; l->x2 = x2[0]; l->y1 = y1[0]; l->y2 = y2[0];
  r->x1 = x1[1]; r->x2 = x2[1]; r->y1 = y1[1]; r->y2 = y2[1];
}
