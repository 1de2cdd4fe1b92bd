// What the tracker-module writers share: reporting a mistake with its line,
// numbers and note names of the text descriptions, big-endian output.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace text_writer {

inline const char* writer_program = "module writer";  // the name mistakes are reported with
inline int line_no = 0;                               // the description's line being read

[[noreturn]] inline void fail(const std::string& what) {
  std::fprintf(stderr, "%s: line %d: %s\n", writer_program, line_no, what.c_str());
  std::exit(1);
}

// Decimal, 0x hexadecimal or 0 octal; the whole word must be a number.
inline long number(const std::string& t) {
  char* end = nullptr;
  long v = std::strtol(t.c_str(), &end, 0);
  if (t.empty() || *end) fail("bad number '" + t + "'");
  return v;
}

// "---" is no note; C-2 is period-table index 46, one semitone an index; any
// other word is the index as a number.
inline long note_number(const std::string& t) {
  if (t == "---") return 0;
  static const char* NAMES[12] = {"C-", "C#", "D-", "D#", "E-", "F-", "F#", "G-", "G#", "A-", "A#", "B-"};
  if (t.size() == 3 && t[2] >= '0' && t[2] <= '9')
    for (int i = 0; i < 12; i++)
      if (t.compare(0, 2, NAMES[i]) == 0) return 46 + (t[2] - '2') * 12 + i;
  return number(t);
}

inline void put16(std::vector<uint8_t>& b, int v) {
  b.push_back((uint8_t)(v >> 8));
  b.push_back((uint8_t)v);
}
inline void put32(std::vector<uint8_t>& b, uint32_t v) {
  put16(b, (int)(v >> 16));
  put16(b, (int)(v & 0xFFFF));
}
inline void set16(std::vector<uint8_t>& b, size_t at, int v) {
  b[at] = (uint8_t)(v >> 8);
  b[at + 1] = (uint8_t)v;
}
inline void set32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
  set16(b, at, (int)(v >> 16));
  set16(b, at + 2, (int)(v & 0xFFFF));
}

}  // namespace text_writer
