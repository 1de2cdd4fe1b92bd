#include "wav_file.h"

#include <cstdio>
#include <vector>

namespace {
void put(std::vector<uint8_t>& out, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; i++) out.push_back((uint8_t)(v >> (8 * i)));
}
}  // namespace

bool wav_file_write(const char* path, int rate, int channels, const int16_t* samples, size_t count) {
  const uint32_t data = (uint32_t)(count * 2);
  std::vector<uint8_t> f;
  f.reserve(44 + data);
  f.insert(f.end(), {'R', 'I', 'F', 'F'});
  put(f, 36 + data, 4);
  f.insert(f.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  put(f, 16, 4);
  put(f, 1, 2);  // PCM
  put(f, (uint32_t)channels, 2);
  put(f, (uint32_t)rate, 4);
  put(f, (uint32_t)(rate * channels * 2), 4);
  put(f, (uint32_t)(channels * 2), 2);
  put(f, 16, 2);
  f.insert(f.end(), {'d', 'a', 't', 'a'});
  put(f, data, 4);
  for (size_t i = 0; i < count; i++) put(f, (uint16_t)samples[i], 2);  // little-endian on any host
  FILE* out = std::fopen(path, "wb");
  if (!out) return false;
  bool ok = std::fwrite(f.data(), 1, f.size(), out) == f.size();
  return std::fclose(out) == 0 && ok;
}
