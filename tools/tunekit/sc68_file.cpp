// SC68 writer. Chunk sizes and integers are little-endian.
#include "sc68_file.h"

#include <cstring>

namespace {

const char IDENT[56] = "SC68 Music-file / (c) (BeN)jamin Gerard / SasHipA-Dev  ";

void put32(std::vector<uint8_t>& f, uint32_t v) {
  for (int i = 0; i < 4; i++) f.push_back((uint8_t)(v >> (8 * i)));
}

void chunk(std::vector<uint8_t>& f, const char* id, const void* data, size_t size) {
  f.insert(f.end(), id, id + 4);
  put32(f, (uint32_t)size);
  const uint8_t* p = static_cast<const uint8_t*>(data);
  f.insert(f.end(), p, p + size);
}

void int_chunk(std::vector<uint8_t>& f, const char* id, uint32_t v) {
  uint8_t b[4] = {(uint8_t)v, (uint8_t)(v >> 8), (uint8_t)(v >> 16), (uint8_t)(v >> 24)};
  chunk(f, id, b, 4);
}

// A NUL-terminated string chunk, padded with NULs to `size` bytes (at least the string's).
void string_chunk(std::vector<uint8_t>& f, const char* id, const std::string& s, size_t size) {
  std::vector<uint8_t> b(s.begin(), s.end());
  b.resize(size > s.size() ? size : s.size() + 1, 0);
  chunk(f, id, b.data(), b.size());
}

std::vector<uint8_t> build(const Sc68Track& t, size_t disk_name_size, size_t padding) {
  std::vector<uint8_t> f(IDENT, IDENT + 56);
  f.insert(f.end(), {'S', 'C', '6', '8', 0, 0, 0, 0});
  string_chunk(f, "SCFN", t.disk_name, disk_name_size);
  chunk(f, "SCMU", nullptr, 0);
  if (!t.track_name.empty() && t.track_name != t.disk_name) string_chunk(f, "SCMN", t.track_name, 0);
  if (!t.author.empty()) string_chunk(f, "SCAN", t.author, 0);
  if (t.d0) int_chunk(f, "SCD0", t.d0);
  int_chunk(f, "SCAT", t.load_address);
  int_chunk(f, "SCFQ", t.rate);
  int_chunk(f, "SCTY", t.hardware);
  if (t.frames) int_chunk(f, "SCFR", t.frames);
  std::vector<uint8_t> data = t.data;
  data.resize(data.size() + padding, 0);
  chunk(f, "SCDA", data.data(), data.size());
  chunk(f, "SCEF", nullptr, 0);
  uint32_t rest = (uint32_t)(f.size() - 64);
  std::memcpy(&f[60], &rest, 4);  // the SC68 chunk covers the rest of the file (little-endian host)
  return f;
}

}  // namespace

bool sc68_write(const Sc68Track& t, std::vector<uint8_t>* file, std::string* error) {
  size_t name_size = t.disk_name.size() + 1;
  if (t.file_offset >= 0 && t.data_byte >= 0) {
    // Grow the disk name's chunk until the chosen data byte lands on its offset.
    std::vector<uint8_t> f = build(t, name_size, 0);
    size_t data_start = f.size() - 8 - t.data.size();  // the SCDA data ends where SCEF starts
    long want = (long)t.file_offset - t.data_byte;
    if ((long)data_start > want) {
      *error = "the chunks before the data are too long to place its byte at offset " + std::to_string(t.file_offset);
      return false;
    }
    name_size += (size_t)(want - (long)data_start);
  }
  std::vector<uint8_t> f = build(t, name_size, 0);
  if (t.file_size) {
    if ((int)f.size() > t.file_size) {
      *error = "the tune needs " + std::to_string(f.size()) + " bytes, more than its size " + std::to_string(t.file_size);
      return false;
    }
    f = build(t, name_size, (size_t)t.file_size - f.size());
  }
  *file = f;
  return true;
}
