// What the tracker-module writers share: reading a description line by line,
// reporting a mistake with its line, numbers and note names of the text
// descriptions, big-endian output.
#pragma once

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <istream>
#include <string>
#include <vector>

namespace text_writer {

inline const char* writer_program = "module writer";  // the name mistakes are reported with
inline int line_no = 0;                               // the description's line being read

[[noreturn]] inline void fail(const std::string& what) {
  std::fprintf(stderr, "%s: line %d: %s\n", writer_program, line_no, what.c_str());
  std::exit(1);
}

// A '#' at the line's start or after a blank starts a comment that runs to the
// end of the line; inside a word ("C#2") it is a sharp, and inside a quoted
// word it is kept.
inline std::string strip_comment(const std::string& line) {
  bool quoted = false;
  for (size_t i = 0; i < line.size(); i++) {
    if (line[i] == '"') quoted = !quoted;
    else if (line[i] == '#' && !quoted && (i == 0 || std::isspace((unsigned char)line[i - 1])))
      return line.substr(0, i);
  }
  return line;
}

// The words of a line (without its comment), split at blanks; a word that
// starts with '"' runs to the next '"' and keeps its blanks, without the quotes.
inline std::vector<std::string> split_words(const std::string& line) {
  const std::string text = strip_comment(line);
  std::vector<std::string> words;
  size_t i = 0;
  while (i < text.size()) {
    if (std::isspace((unsigned char)text[i])) {
      i++;
      continue;
    }
    std::string w;
    if (text[i] == '"') {
      size_t end = text.find('"', i + 1);
      if (end == std::string::npos) end = text.size();
      w = text.substr(i + 1, end - i - 1);
      i = end + 1;
    } else {
      while (i < text.size() && !std::isspace((unsigned char)text[i])) w += text[i++];
    }
    words.push_back(w);
  }
  return words;
}

// Reads a description statement by statement: lines without words (blank or
// all comment) are passed over; line_no follows the lines read.
struct LineReader {
  std::istream& in;
  std::string line;                // the statement's line without its comment
  std::vector<std::string> words;  // its words

  explicit LineReader(std::istream& source) : in(source) {}

  bool next() {
    std::string raw;
    while (std::getline(in, raw)) {
      line_no++;
      line = strip_comment(raw);
      words = split_words(line);
      if (!words.empty()) return true;
    }
    return false;
  }
};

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

// A writer's whole run, "PROGRAM IN.txt OUT": the description read, checked
// and written as a module. Mistakes end the program with code 1, a wrong
// command line with code 2.
template <class Description>
int run_writer(int argc, char** argv, const char* program, const char* output_name,
               Description (*read)(std::istream&), void (*check)(Description&),
               std::vector<uint8_t> (*write)(const Description&)) {
  writer_program = program;
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s IN.txt %s\n", program, output_name);
    return 2;
  }
  std::ifstream in(argv[1]);
  if (!in) {
    std::fprintf(stderr, "%s: cannot read %s\n", program, argv[1]);
    return 1;
  }
  Description d = read(in);
  check(d);
  const std::vector<uint8_t> out = write(d);
  FILE* f = std::fopen(argv[2], "wb");
  if (!f || std::fwrite(out.data(), 1, out.size(), f) != out.size() || std::fclose(f) != 0) {
    std::fprintf(stderr, "%s: cannot write %s\n", program, argv[2]);
    return 1;
  }
  return 0;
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
