// Measures on rendered 16-bit stereo sound: pitch from rising zero crossings, level as RMS.
#pragma once
#include <math.h>
#include <stdint.h>
#include <vector>

struct Tone { double freq, rms; int crossings; };

// Channel ch (0 left, 1 right) of frames [from, end).
inline Tone measure_tone(const std::vector<int16_t>& pcm, int ch, size_t from, double rate) {
  size_t frames = pcm.size() / 2;
  double first = -1, last = -1, sum = 0;
  int n = 0;
  for (size_t i = from; i < frames; i++) {
    double x = pcm[i * 2 + ch];
    sum += x * x;
    if (i > from) {
      double p = pcm[(i - 1) * 2 + ch];
      if (p < 0 && x >= 0) {
        double t = (i - 1) + (-p) / (x - p);   // crossing between the two samples
        if (first < 0) first = t;
        last = t;
        n++;
      }
    }
  }
  Tone r;
  r.crossings = n;
  r.freq = n > 1 ? (n - 1) * rate / (last - first) : 0;
  r.rms = sqrt(sum / (double)(frames - from));
  return r;
}

// Level of frequency f in the channel (single-bin DFT), as an RMS amplitude.
inline double measure_bin(const std::vector<int16_t>& pcm, int ch, size_t from, double rate, double f) {
  double re = 0, im = 0;
  size_t frames = pcm.size() / 2, n = frames - from;
  for (size_t i = from; i < frames; i++) {
    double w = 0.5 - 0.5 * cos(2 * M_PI * (double)(i - from) / (double)n);   // Hann
    double ph = 2 * M_PI * f * (double)i / rate;
    re += pcm[i * 2 + ch] * w * cos(ph);
    im += pcm[i * 2 + ch] * w * sin(ph);
  }
  return sqrt(re * re + im * im) / (double)n * 2 / sqrt(2.0) * 2;   // Hann gain 0.5
}
