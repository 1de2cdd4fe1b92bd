// fc-writer: builds a Future Composer module ("SMOD" for 1.0-1.3 or "FC14"
// for 1.4) from a text description.
//
//   fc-writer IN.txt OUT.fc
//
// Text form (one statement a line, '#' after a blank starts a comment):
//   format SMOD|FC14
//   sample N SHAPE WORDS [amp A] [loop START_BYTES LENGTH_WORDS | oneshot]
//   sample N data B B B ... [loop START_BYTES LENGTH_WORDS | oneshot]
//   pack N SHAPE WORDS [, SHAPE WORDS ...]   sample N as an "SSMP" pack of entries
//   wave N SHAPE WORDS [amp A]               "FC14" waveform N (0..79)
//   vol N B B B ...                          volume sequence N: speed, frequency
//                                            sequence, vibrato speed, depth, delay, values
//   freq N B B B ...                         frequency sequence N
//   pattern N                                then up to 32 rows "NOTE INFO", closed by "end";
//                                            a row "stop" (FC14) ends the pattern early;
//                                            "@R NOTE INFO" writes row R (rows between stay empty)
//   seq P T S  P T S  P T S  P T S  SPEED     one sequence line (4 voices, speed byte)
// SHAPE: sine, square, saw, triangle, noise, silence. Byte tokens: numbers
// (decimal, -n, 0xNN, $NN), note names (C-0 = 0 ... B-9), and the commands
// loop=E0 end=E1 snd=E2 vib=E3 chg=E4 jmp=E7 sus=E8 pck=E9 bend=EA slide=EA
// fix=0x80 (add to a note: a fixed note). A pattern NOTE is a note name, a
// number or "---"; INFO a byte (volume sequence, +0x40 portamento off, +0x80 on).
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "text_writer.h"

namespace {

using text_writer::fail;
using text_writer::line_no;

struct Sample {
  std::vector<uint8_t> data;
  uint32_t repeat_start = 0, repeat_words = 0;
  bool present = false;
};

int note_value(const std::string& t, bool* ok) {
  static const char* NAMES[12] = {"C-", "C#", "D-", "D#", "E-", "F-", "F#", "G-", "G#", "A-", "A#", "B-"};
  *ok = false;
  if (t.size() != 3 || !isdigit((unsigned char)t[2])) return 0;
  for (int s = 0; s < 12; s++)
    if (t.compare(0, 2, NAMES[s]) == 0) {
      *ok = true;
      return 12 * (t[2] - '0') + s;
    }
  return 0;
}

int byte_value(const std::string& t) {
  static const std::map<std::string, int> WORDS = {
      {"loop", 0xE0}, {"end", 0xE1}, {"snd", 0xE2}, {"vib", 0xE3}, {"chg", 0xE4}, {"jmp", 0xE7},
      {"sus", 0xE8},  {"pck", 0xE9}, {"bend", 0xEA}, {"slide", 0xEA}, {"fix", 0x80}};
  auto w = WORDS.find(t);
  if (w != WORDS.end()) return w->second;
  bool ok;
  int n = note_value(t, &ok);
  if (ok) return n;
  if (t.size() > 4 && t.compare(0, 4, "fix+") == 0) return 0x80 | byte_value(t.substr(4));
  char* end = nullptr;
  long v = t[0] == '$' ? strtol(t.c_str() + 1, &end, 16) : strtol(t.c_str(), &end, 0);
  if (!end || *end || v < -128 || v > 255) fail("bad byte '" + t + "'");
  return (int)(v & 0xFF);
}

std::vector<uint8_t> shape(const std::string& kind, int bytes, int amp) {
  std::vector<uint8_t> out(bytes);
  uint32_t seed = 12345;
  for (int i = 0; i < bytes; i++) {
    double x = (double)i / bytes;
    double v = 0;
    if (kind == "sine") v = sin(2 * M_PI * x);
    else if (kind == "square") v = x < 0.5 ? 1 : -1;
    else if (kind == "saw") v = 2 * x - 1;
    else if (kind == "triangle") v = x < 0.5 ? 4 * x - 1 : 3 - 4 * x;
    else if (kind == "noise") { seed = seed * 1103515245u + 12345u; v = ((seed >> 16) & 0xFF) / 127.5 - 1; }
    else if (kind != "silence") fail("unknown shape '" + kind + "'");
    int s = (int)lround(v * amp);
    out[i] = (uint8_t)(int8_t)(s < -128 ? -128 : s > 127 ? 127 : s);
  }
  return out;
}

void put32(std::vector<uint8_t>& m, size_t at, uint32_t v) {
  m[at] = v >> 24; m[at + 1] = v >> 16; m[at + 2] = v >> 8; m[at + 3] = v;
}
void put16(std::vector<uint8_t>& m, size_t at, uint32_t v) { m[at] = v >> 8; m[at + 1] = v; }

int number(std::istringstream& in, const char* what) {
  std::string t;
  if (!(in >> t)) fail(std::string("missing ") + what);
  return byte_value(t);
}

int integer(std::istringstream& in, const char* what) {
  std::string t;
  if (!(in >> t)) fail(std::string("missing ") + what);
  char* end = nullptr;
  long v = strtol(t.c_str(), &end, 0);
  if (*end) fail(std::string("bad ") + what);
  return (int)v;
}

// "[amp A] [loop S L | oneshot]" after a sample's data.
void sample_options(std::istringstream& in, Sample& s, int* amp) {
  std::string t;
  uint32_t words = (uint32_t)s.data.size() / 2;
  s.repeat_start = 0;
  s.repeat_words = words;
  while (in >> t) {
    if (t == "amp" && amp) *amp = integer(in, "amplitude");
    else if (t == "loop") {
      s.repeat_start = (uint32_t)integer(in, "repeat start");
      s.repeat_words = (uint32_t)integer(in, "repeat length");
    } else if (t == "oneshot") {
      s.repeat_start = 0;
      s.repeat_words = 1;
    } else fail("unknown option '" + t + "'");
  }
}

// Everything the description says.
struct Description {
  bool fc14 = false;
  Sample samples[10];
  std::vector<uint8_t> waves[80];
  std::map<int, std::vector<uint8_t>> vols, freqs, patterns;
  std::vector<uint8_t> sequence;
};

// A row "NOTE INFO" (or "@ROW NOTE INFO") of an open pattern; key is its first word.
void read_pattern_row(std::vector<uint8_t>& p, std::istringstream& in, std::string key, int* row) {
  if (key[0] == '@') {  // "@ROW NOTE INFO": continue at that row
    *row = (int)strtol(key.c_str() + 1, nullptr, 10);
    if (!(in >> key)) fail("missing note after " + key);
  }
  if (*row < 0 || *row >= 32) fail("more than 32 rows");
  int note = 0, info = 0;
  if (key == "stop") note = 0x49;
  else if (key != "---") note = byte_value(key);
  std::string t;
  if (in >> t) info = byte_value(t);
  p[2 * *row] = (uint8_t)note;
  p[2 * *row + 1] = (uint8_t)info;
  (*row)++;
}

// One statement outside patterns; key is its first word.
void read_statement(Description& d, std::istringstream& in, const std::string& key, int* open_pattern,
                    int* pattern_row) {
  if (key == "format") {
    std::string f;
    in >> f;
    if (f == "FC14") d.fc14 = true;
    else if (f != "SMOD") fail("format is SMOD or FC14");
  } else if (key == "sample" || key == "wave") {
    int n = integer(in, "number");
    std::string kind;
    in >> kind;
    Sample s;
    int amp = 110;
    if (kind == "data") {
      std::string t;
      std::streampos mark;
      while (true) {
        mark = in.tellg();
        if (!(in >> t)) break;
        if (t == "loop" || t == "oneshot" || t == "amp") { in.seekg(mark); break; }
        s.data.push_back((uint8_t)byte_value(t));
      }
      if (s.data.size() % 2) s.data.push_back(0);
      sample_options(in, s, nullptr);
    } else {
      int words = integer(in, "length in words");
      std::streampos mark = in.tellg();
      std::string t;
      while (in >> t) if (t == "amp") amp = integer(in, "amplitude");
      in.clear();
      in.seekg(mark);
      s.data = shape(kind, 2 * words, amp);
      sample_options(in, s, &amp);
    }
    if (s.data.size() / 2 < 2) fail("a sound needs at least 2 words");
    if (key == "wave") {
      if (!d.fc14 || n < 0 || n >= 80) fail("waves are FC14 only, numbered 0..79");
      if (s.data.size() / 2 > 128) fail("a wave holds at most 128 words");
      d.waves[n] = s.data;
    } else {
      if (n < 0 || n >= 10) fail("samples are numbered 0..9");
      s.present = true;
      d.samples[n] = s;
    }
  } else if (key == "pack") {
    int n = integer(in, "number");
    if (n < 0 || n >= 10) fail("samples are numbered 0..9");
    std::string rest;
    std::getline(in, rest);
    std::vector<uint8_t> dir(320, 0), body;
    std::istringstream entries(rest);
    std::string part;
    int e = 0;
    while (std::getline(entries, part, ',')) {
      std::istringstream pin(part);
      std::string kind;
      int words = 0;
      if (!(pin >> kind >> words) || words < 2) fail("pack entry is SHAPE WORDS");
      if (e >= 20) fail("a pack holds 20 entries");
      uint8_t* d = dir.data() + 16 * e;
      uint32_t off = (uint32_t)body.size();
      d[0] = off >> 24; d[1] = off >> 16; d[2] = off >> 8; d[3] = off;
      d[4] = words >> 8; d[5] = words; d[6] = 0; d[7] = 0; d[8] = words >> 8; d[9] = words;
      std::vector<uint8_t> w = shape(kind, 2 * words, 110);
      body.insert(body.end(), w.begin(), w.end());
      e++;
    }
    Sample s;
    s.present = true;
    s.data = {'S', 'S', 'M', 'P'};
    s.data.insert(s.data.end(), dir.begin(), dir.end());
    s.data.insert(s.data.end(), body.begin(), body.end());
    if (s.data.size() % 2) s.data.push_back(0);
    s.repeat_start = 0;
    s.repeat_words = 0;
    d.samples[n] = s;
  } else if (key == "vol" || key == "freq") {
    int n = integer(in, "number");
    if (n < 0 || n > 255) fail("sequence numbers are 0..255");
    std::vector<uint8_t> seq;
    std::string t;
    while (in >> t) seq.push_back((uint8_t)byte_value(t));
    if (seq.size() > 64) fail("a sequence holds 64 bytes");
    seq.resize(64, 0xE1);
    (key == "vol" ? d.vols : d.freqs)[n] = seq;
  } else if (key == "pattern") {
    *open_pattern = integer(in, "number");
    if (*open_pattern < 0 || *open_pattern > 255) fail("pattern numbers are 0..255");
    d.patterns[*open_pattern] = std::vector<uint8_t>(64, 0);
    *pattern_row = 0;
  } else if (key == "seq") {
    for (int i = 0; i < 13; i++) d.sequence.push_back((uint8_t)number(in, "sequence byte"));
  } else {
    fail("unknown statement '" + key + "'");
  }
}

Description read_description(std::istream& file) {
  Description d;
  int open_pattern = -1, pattern_row = 0;
  text_writer::LineReader reader(file);
  while (reader.next()) {
    std::istringstream in(reader.line);
    std::string key;
    in >> key;
    if (open_pattern < 0) read_statement(d, in, key, &open_pattern, &pattern_row);
    else if (key == "end") open_pattern = -1;
    else read_pattern_row(d.patterns[open_pattern], in, key, &pattern_row);
  }
  line_no = 0;
  return d;
}

void check(Description& d) {
  if (d.sequence.empty()) fail("no sequence line");
}

// The header, the sequence, the pattern, frequency and volume tables, the
// samples and (FC14) the waves.
std::vector<uint8_t> write_module(const Description& d) {
  auto count_of = [](const std::map<int, std::vector<uint8_t>>& m) { return m.empty() ? 0 : m.rbegin()->first + 1; };
  uint32_t header = d.fc14 ? 180 : 100;
  std::vector<uint8_t> m(header, 0);
  memcpy(m.data(), d.fc14 ? "FC14" : "SMOD", 4);
  m.insert(m.end(), d.sequence.begin(), d.sequence.end());
  // Numbers left out between defined ones get a silent filler.
  auto table = [&](const std::map<int, std::vector<uint8_t>>& t, size_t len_at, std::vector<uint8_t> filler) {
    filler.resize(64, 0xE1);
    uint32_t off = (uint32_t)m.size(), count = (uint32_t)count_of(t);
    for (uint32_t i = 0; i < count; i++) {
      auto e = t.find((int)i);
      const std::vector<uint8_t>& block = e != t.end() ? e->second : filler;
      m.insert(m.end(), block.begin(), block.end());
    }
    put32(m, len_at - 4, off);
    put32(m, len_at, 64 * count);
  };
  put32(m, 4, (uint32_t)d.sequence.size());
  table(d.patterns, 12, std::vector<uint8_t>(64, 0));
  table(d.freqs, 20, {0xE1});
  table(d.vols, 28, {1, 0, 0, 0, 0, 0, 0xE1});
  put32(m, 32, (uint32_t)m.size());
  for (int i = 0; i < 10; i++) {
    const Sample& s = d.samples[i];
    uint32_t words = (uint32_t)s.data.size() / 2;
    put16(m, 40 + 6 * i, words);
    put16(m, 42 + 6 * i, s.repeat_start);
    put16(m, 44 + 6 * i, s.repeat_words);
    m.insert(m.end(), s.data.begin(), s.data.end());
    if (d.fc14 && words) m.insert(m.end(), 2, 0);
  }
  if (d.fc14) {
    put32(m, 36, (uint32_t)m.size());
    for (int i = 0; i < 80; i++) {
      m[100 + i] = (uint8_t)(d.waves[i].size() / 2);
      m.insert(m.end(), d.waves[i].begin(), d.waves[i].end());
    }
  }
  return m;
}

}  // namespace

int main(int argc, char** argv) {
  return text_writer::run_writer(argc, argv, "fc-writer", "OUT.fc", read_description, check, write_module);
}
