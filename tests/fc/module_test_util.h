// Helpers of the Future Composer and THX tests: fixture modules, measurements
// of rendered sound and deterministic damage to modules.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

inline std::vector<uint8_t> read_fixture(const std::string& name) {
  std::vector<uint8_t> data;
  std::string path = std::string(MODULE_FIXTURE_DIR) + "/" + name;
  FILE* f = fopen(path.c_str(), "rb");
  if (!f) return data;
  uint8_t chunk[4096];
  size_t n;
  while ((n = fread(chunk, 1, sizeof chunk, f)) > 0) data.insert(data.end(), chunk, chunk + n);
  fclose(f);
  return data;
}

// Every step-th sample from offset: one channel of interleaved sound.
template <typename T>
std::vector<double> take_channel(const std::vector<T>& samples, int step, int offset, size_t from = 0) {
  std::vector<double> out;
  for (size_t i = from * step + offset; i < samples.size(); i += step) out.push_back((double)samples[i]);
  return out;
}

inline double pitch_by_crossings(const std::vector<double>& x, int rate) {
  int n = 0;
  for (size_t i = 1; i < x.size(); i++)
    if (x[i - 1] < 0 && x[i] >= 0) n++;
  return x.empty() ? 0 : n * (double)rate / (double)x.size();
}

// The strongest frequency between lo and hi Hz (1 Hz steps, a plain DFT).
inline double pitch_by_spectrum(const std::vector<double>& x, int rate, double lo, double hi) {
  double best = 0, best_f = 0;
  for (double f = lo; f <= hi; f += 1.0) {
    double re = 0, im = 0, w = 2 * M_PI * f / rate;
    for (size_t i = 0; i < x.size(); i++) {
      re += x[i] * cos(w * (double)i);
      im += x[i] * sin(w * (double)i);
    }
    double p = re * re + im * im;
    if (p > best) {
      best = p;
      best_f = f;
    }
  }
  return best_f;
}

inline double rms_of(const std::vector<double>& x) {
  double s = 0;
  for (double v : x) s += v * v;
  return x.empty() ? 0 : sqrt(s / (double)x.size());
}

inline double peak_of(const std::vector<double>& x) {
  double m = 0;
  for (double v : x) m = fmax(m, fabs(v));
  return m;
}

// A small deterministic generator for damaging modules.
struct TestRandom {
  uint32_t state;
  uint32_t next() {
    state = state * 1664525u + 1013904223u;
    return state >> 8;
  }
};

// Variants of a module: every prefix length in steps, single bytes set to
// extreme values, and random multi-byte damage.
inline std::vector<std::vector<uint8_t>> damaged_variants(const std::vector<uint8_t>& m, int random_count) {
  std::vector<std::vector<uint8_t>> out;
  for (size_t len = 0; len < m.size(); len += 1 + len / 16) out.emplace_back(m.begin(), m.begin() + len);
  for (size_t at = 0; at < m.size() && at < 200; at++)
    for (uint8_t value : {0x00, 0x7F, 0x80, 0xFF}) {
      std::vector<uint8_t> v = m;
      v[at] = value;
      out.push_back(v);
    }
  TestRandom r{12345};
  for (int i = 0; i < random_count; i++) {
    std::vector<uint8_t> v = m;
    int hits = 1 + (int)(r.next() % 8);
    for (int h = 0; h < hits; h++) v[r.next() % v.size()] = (uint8_t)r.next();
    out.push_back(v);
  }
  return out;
}
