// The analogue stages after the chips, run at the output rate.
#pragma once
#include <math.h>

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
