// The table tools' output: a run of 32-bit little-endian ints.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// Writes the ints to `path`; false when the file cannot be written whole.
inline bool write_ints(const std::string& path, const std::vector<int32_t>& v) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  bool ok = true;
  for (int32_t x : v) {
    unsigned char b[4] = {(unsigned char)x, (unsigned char)(x >> 8), (unsigned char)(x >> 16), (unsigned char)(x >> 24)};
    ok = ok && std::fwrite(b, 1, 4, f) == 4;
  }
  return std::fclose(f) == 0 && ok;
}
