// Helpers shared by the audio tests: tones, WAV reading and measurements.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

inline int16_t tone_sample(double frequency, double amplitude, long n, int rate = 44100) {
  return (int16_t)std::lround(amplitude * std::sin(2.0 * M_PI * frequency * (double)n / rate));
}

// The interleaved 16-bit stereo samples of a 44100 Hz WAV written by the layer.
inline std::vector<int16_t> read_wav(const std::string& path) {
  std::vector<int16_t> samples;
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return samples;
  uint8_t header[44];
  if (std::fread(header, 1, 44, f) == 44) {
    uint32_t bytes = header[40] | (header[41] << 8) | (header[42] << 16) | ((uint32_t)header[43] << 24);
    samples.resize(bytes / 2);
    size_t got = std::fread(samples.data(), 2, samples.size(), f);
    samples.resize(got);
  }
  std::fclose(f);
  return samples;
}

// One channel (0 left, 1 right) of interleaved stereo, from frame `from`.
inline std::vector<double> channel_of(const std::vector<int16_t>& stereo, int channel, size_t from = 0,
                                      size_t count = SIZE_MAX) {
  std::vector<double> out;
  for (size_t i = from; i < stereo.size() / 2 && out.size() < count; i++) out.push_back(stereo[i * 2 + channel]);
  return out;
}

// Sign changes from negative to non-negative.
inline int rising_crossings(const std::vector<double>& x) {
  int n = 0;
  for (size_t i = 1; i < x.size(); i++)
    if (x[i - 1] < 0 && x[i] >= 0) n++;
  return n;
}

inline double rms(const std::vector<double>& x) {
  double s = 0;
  for (double v : x) s += v * v;
  return x.empty() ? 0 : std::sqrt(s / (double)x.size());
}

// The largest step between neighbouring samples: a gap or a jump in a tone
// shows as a step far above the tone's own slope.
inline double largest_step(const std::vector<double>& x) {
  double m = 0;
  for (size_t i = 1; i < x.size(); i++) m = std::fmax(m, std::fabs(x[i] - x[i - 1]));
  return m;
}
