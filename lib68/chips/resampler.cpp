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

// Four lanes at a time (taps are a multiple of 4); the history window is unaligned.
typedef float Lanes __attribute__((vector_size(16)));

static inline Lanes lanes_load(const float* p) {
  Lanes v;
  memcpy(&v, p, sizeof(v));
  return v;
}

static inline float lanes_sum(Lanes v) { return (v[0] + v[1]) + (v[2] + v[3]); }

static float dot(const float* a, const float* k, int taps) {
  Lanes acc0 = {0, 0, 0, 0}, acc1 = {0, 0, 0, 0};
  int j = 0;
  for (; j + 8 <= taps; j += 8) {
    acc0 += lanes_load(a + j) * lanes_load(k + j);
    acc1 += lanes_load(a + j + 4) * lanes_load(k + j + 4);
  }
  for (; j < taps; j += 4) acc0 += lanes_load(a + j) * lanes_load(k + j);
  return lanes_sum(acc0 + acc1);
}

static void dot2(const float* a, const float* b, const float* k, int taps, float* ra, float* rb) {
  Lanes acc_a = {0, 0, 0, 0}, acc_b = {0, 0, 0, 0};
  for (int j = 0; j < taps; j += 4) {
    Lanes kv = lanes_load(k + j);
    acc_a += lanes_load(a + j) * kv;
    acc_b += lanes_load(b + j) * kv;
  }
  *ra = lanes_sum(acc_a);
  *rb = lanes_sum(acc_b);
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
      if (ch == 2) dot2(h0 + r->w, h1 + r->w, k, taps, &out[produced * 2], &out[produced * 2 + 1]);
      else out[produced] = dot(h0 + r->w, k, taps);   // window: oldest input first
      produced++;
      r->next += r->step;
    }
  }
  return produced;
}
