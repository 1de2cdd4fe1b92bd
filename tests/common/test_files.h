// Files in tests: whole files as bytes, and the samples of the 16-bit WAV files
// the audio layer and the render tools write.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

inline std::vector<uint8_t> test_read_file(const std::string& path) {
  std::vector<uint8_t> data;
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return data;
  uint8_t buf[65536];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) data.insert(data.end(), buf, buf + n);
  std::fclose(f);
  return data;
}

// The interleaved samples behind the 44-byte header.
inline std::vector<int16_t> test_read_wav(const std::string& path) {
  std::vector<uint8_t> f = test_read_file(path);
  std::vector<int16_t> samples;
  for (size_t i = 44; i + 1 < f.size(); i += 2) samples.push_back((int16_t)(f[i] | f[i + 1] << 8));
  return samples;
}
