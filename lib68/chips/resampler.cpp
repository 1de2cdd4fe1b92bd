#include "resampler.h"
#include <math.h>
#include <string.h>

// Transition band: a tenth of the output rate, ending at the output Nyquist frequency,
// so everything that would fold back into the audible band is in the stop band.
static const int RESAMPLE_PHASES = 128;
static const double RESAMPLE_BLACKMAN_WIDTH = 5.5;   // transition width x taps, in units of fs

static double resample_cutoff(double in_rate, double out_rate) {
  double nyq = 0.5 * (in_rate < out_rate ? in_rate : out_rate);
  return nyq * 0.9;   // centre of the transition band [0.8, 1.0] x Nyquist
}

int resample_taps(double in_rate, double out_rate) {
  double nyq = 0.5 * (in_rate < out_rate ? in_rate : out_rate);
  double band = 0.2 * nyq;
  int taps = (int)ceil(RESAMPLE_BLACKMAN_WIDTH * in_rate / band);
  if (taps < 8) taps = 8;
  return (taps + 3) & ~3;
}

size_t resample_kernel_floats(int taps) { return (size_t)(RESAMPLE_PHASES + 1) * taps; }
size_t resample_history_floats(int taps, int channels) { return (size_t)2 * taps * channels; }

void resample_init(Resampler* r, double in_rate, double out_rate, int channels,
                   float* kernel_mem, float* hist_mem) {
  r->channels = channels;
  r->taps = resample_taps(in_rate, out_rate);
  r->phases = RESAMPLE_PHASES;
  r->hist = hist_mem;
  r->step = (uint64_t)(in_rate / out_rate * 4294967296.0 + 0.5);
  if (kernel_mem) {
    const double pi = 3.14159265358979323846;
    double fc = resample_cutoff(in_rate, out_rate) / in_rate;   // cycles per input sample
    int n = r->taps, half = n / 2;
    for (int p = 0; p <= RESAMPLE_PHASES; p++) {
      double frac = (double)p / RESAMPLE_PHASES;
      float* row = kernel_mem + (size_t)p * n;
      double sum = 0;
      for (int j = 0; j < n; j++) {
        double x = j - half + 1 - frac;          // distance from the output instant
        double s = x == 0 ? 2 * fc : sin(2 * pi * fc * x) / (pi * x);
        double t = x / half;                      // -1 .. 1 over the window
        double win = fabs(t) >= 1 ? 0 : 0.42 + 0.5 * cos(pi * t) + 0.08 * cos(2 * pi * t);
        row[j] = (float)(s * win);
        sum += s * win;
      }
      for (int j = 0; j < n; j++) row[j] = (float)(row[j] / sum);
    }
  }
  r->kernel = kernel_mem;
  resample_clear(r);
}

void resample_clear(Resampler* r) {
  memset(r->hist, 0, sizeof(float) * resample_history_floats(r->taps, r->channels));
  r->w = 0;
  r->count = 0;
  r->next = 0;
}

int resample_run(Resampler* r, const float* in, int n, float* out) {
  const int taps = r->taps, half = taps / 2, ch = r->channels;
  float* h0 = r->hist;
  float* h1 = r->hist + 2 * taps;
  int produced = 0;
  for (int i = 0; i < n; i++) {
    h0[r->w] = h0[r->w + taps] = in[i * ch];
    if (ch == 2) h1[r->w] = h1[r->w + taps] = in[i * ch + 1];
    if (++r->w == taps) r->w = 0;
    r->count++;
    // Output k sits at input time next/2^32; it needs the inputs up to floor(t) + half.
    while ((r->next >> 32) + (uint64_t)half < r->count) {
      int phase = (int)(((r->next & 0xFFFFFFFFu) * (uint64_t)r->phases + 0x80000000u) >> 32);
      const float* k = r->kernel + (size_t)phase * taps;
      const float* a = h0 + r->w;   // oldest input first
      float acc = 0;
      for (int j = 0; j < taps; j++) acc += a[j] * k[j];
      out[produced * ch] = acc;
      if (ch == 2) {
        const float* b = h1 + r->w;
        float acc2 = 0;
        for (int j = 0; j < taps; j++) acc2 += b[j] * k[j];
        out[produced * ch + 1] = acc2;
      }
      produced++;
      r->next += r->step;
    }
  }
  return produced;
}
