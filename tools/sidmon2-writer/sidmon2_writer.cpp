// sidmon2-writer: builds a small SidMon 2 module (one position, one
// instrument, one looping sample, one pattern per voice).
//
//   sidmon2-writer IN.txt OUT.sd2
//
// Text form ('#' at the start or after a blank starts a comment; in a note name
// such as C#2 it is a sharp):
//   speed N                      ticks per row
//   sample square|saw|sine WORDS one cycle of WORDS x 2 bytes, looping whole
//   negate START LENGTH SPEED DIRECTION STEP     (in words; the sample's negation)
//   envelope ATTACKMAX ATTACKSPEED DECAYMIN DECAYSPEED SUSTAIN RELEASEMIN RELEASESPEED
//   arpeggio SPEED DELAY V V ...   the instrument's arpeggio list (offsets)
//   vibrato SPEED DELAY V V ...    the instrument's vibrato list (period steps)
//   bend SPEED DELAY
//   row VOICE NOTE INSTRUMENT LINES [EFFECT PARAM]   NOTE C-2 (= 46) or a number
//                                or "---"; INSTRUMENT 1 or 0; a voice's rows fill
//                                its 64-line pattern (the rest waits)
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "text_writer.h"

using namespace text_writer;

namespace {

int note_of(const std::string& t) { return (int)note_number(t); }


struct Row {
  int note, instrument, lines, effect, param;
};

// One row in the packed form, then wait rows for the lines it lasts.
void pack(std::vector<uint8_t>& out, const Row& r) {
  int lines = r.lines;
  if (r.note) {
    out.push_back((uint8_t)r.note);
    if (r.effect || r.instrument) {
      out.push_back((uint8_t)r.instrument);
      if (r.effect) {
        out.push_back((uint8_t)r.effect);
        out.push_back((uint8_t)r.param);
        lines -= 1;
      } else {
        out.push_back((uint8_t)~(lines - 1));
        lines = 0;
      }
    } else {
      out.push_back((uint8_t)~(lines - 1));
      lines = 0;
    }
  } else if (r.effect) {
    if (r.effect >= 0x70) {
      out.push_back((uint8_t)r.effect);
    } else {
      out.push_back(0);
      out.push_back((uint8_t)r.effect);
    }
    out.push_back((uint8_t)r.param);
    lines -= 1;
  }
  while (lines > 0) {
    int w = lines > 128 ? 128 : lines;
    out.push_back((uint8_t)~(w - 1));
    lines -= w;
  }
}

// Everything the description says.
struct Description {
  int speed = 6, words = 16;
  std::string kind = "square";
  int negate[5] = {0, 0, 0, 0, 0};
  int envelope[7] = {255, 255, 255, 0, 0, 0, 0};
  int arp_speed = 0, arp_delay = 0, vib_speed = 0, vib_delay = 0, bend[2] = {0, 0};
  std::vector<int> arp, vib;
  std::vector<Row> rows[4];
};

Description read_description(std::istream& in) {
  Description d;
  LineReader reader(in);
  while (reader.next()) {
    const std::vector<std::string>& w = reader.words;
    const std::string& k = w[0];
    auto at = [&](size_t i) { return i < w.size() ? (int)number(w[i]) : (fail("missing value"), 0); };
    if (k == "speed") d.speed = at(1);
    else if (k == "sample") d.kind = w.at(1), d.words = at(2);
    else if (k == "negate") for (int i = 0; i < 5; i++) d.negate[i] = at((size_t)i + 1);
    else if (k == "envelope") for (int i = 0; i < 7; i++) d.envelope[i] = at((size_t)i + 1);
    else if (k == "arpeggio" || k == "vibrato") {
      std::vector<int>& list = k == "arpeggio" ? d.arp : d.vib;
      (k == "arpeggio" ? d.arp_speed : d.vib_speed) = at(1);
      (k == "arpeggio" ? d.arp_delay : d.vib_delay) = at(2);
      for (size_t i = 3; i < w.size(); i++) list.push_back(number(w[i]));
      if (list.size() > 16) fail("a list holds 16 entries");
    } else if (k == "bend") d.bend[0] = at(1), d.bend[1] = at(2);
    else if (k == "row") {
      if (w.size() != 5 && w.size() != 7) fail("row VOICE NOTE INSTRUMENT LINES [EFFECT PARAM]");
      int v = at(1);
      if (v < 0 || v > 3) fail("voice 0..3");
      Row r{note_of(w[2]), at(3), at(4), w.size() == 7 ? at(5) : 0, w.size() == 7 ? at(6) : 0};
      if (r.lines < 1) fail("a row lasts a line or more");
      d.rows[v].push_back(r);
    } else fail("unknown statement '" + k + "'");
  }
  line_no = 0;
  return d;
}

void check(Description& d) {
  if (d.words < 1 || d.words > 32767) fail("sample words 1..32767");
  if (d.kind != "square" && d.kind != "saw" && d.kind != "sine") fail("sample kind square, saw or sine");
  for (const auto& voice : d.rows) {
    int lines = 0;
    for (const Row& r : voice) lines += r.lines;
    if (lines > 64) fail("a voice's rows last more than 64 lines");
  }
}

// The header, the position, the instrument, the sample header, the patterns
// and the sample data.
std::vector<uint8_t> write_module(const Description& d) {
  std::vector<uint8_t> out(90, 0);
  out[2] = 0;  // one position
  out[3] = (uint8_t)d.speed;
  out[4] = (uint8_t)((1 << 6) >> 8);
  out[5] = (uint8_t)(1 << 6);
  set32(out, 14, 4);
  set32(out, 26, 32);
  set32(out, 30, 16);
  set32(out, 34, 16);
  set32(out, 38, 16);
  const char* sig = "SIDMON II - THE MIDI VERSION";
  for (int i = 0; i < 28; i++) out[58 + (size_t)i] = (uint8_t)sig[i];
  for (int v = 0; v < 4; v++) out.push_back((uint8_t)v);  // pattern numbers
  for (int v = 0; v < 4; v++) out.push_back(0);           // transposes
  for (int v = 0; v < 4; v++) out.push_back(0);           // instrument transposes
  // The instrument: wave list 0 (one entry), arpeggio and vibrato lists 0.
  int arp_len = d.arp.empty() ? 0 : (int)d.arp.size() - 1, vib_len = d.vib.empty() ? 0 : (int)d.vib.size() - 1;
  for (int x : {0, 0, 0, 0, 0, arp_len, d.arp_speed, d.arp_delay, 0, vib_len, d.vib_speed, d.vib_delay}) out.push_back((uint8_t)x);
  out.push_back((uint8_t)(int8_t)d.bend[0]);
  out.push_back((uint8_t)d.bend[1]);
  out.push_back(0), out.push_back(0);
  for (int x : d.envelope) out.push_back((uint8_t)x);
  out.insert(out.end(), 9, 0);
  std::vector<uint8_t> wave(16, 0), arps(16, 0), vibs(16, 0);
  for (size_t i = 0; i < d.arp.size(); i++) arps[i] = (uint8_t)(int8_t)d.arp[i];
  for (size_t i = 0; i < d.vib.size(); i++) vibs[i] = (uint8_t)(int8_t)d.vib[i];
  out.insert(out.end(), wave.begin(), wave.end());
  out.insert(out.end(), arps.begin(), arps.end());
  out.insert(out.end(), vibs.begin(), vibs.end());
  // The sample header.
  out.insert(out.end(), 4, 0);
  put16(out, d.words);
  put16(out, 0);
  put16(out, d.words);
  for (int i = 0; i < 4; i++) put16(out, d.negate[i]);
  put16(out, d.negate[4]);
  put32(out, 0);
  put16(out, 0);
  out.insert(out.end(), 6 + 32, 0);
  // Pattern offsets, then the packed rows.
  std::vector<uint8_t> packed;
  std::vector<int> offsets;
  for (int v = 0; v < 4; v++) {
    offsets.push_back((int)packed.size());
    int lines = 0;
    for (const Row& r : d.rows[v]) pack(packed, r), lines += r.lines;
    if (lines < 64) pack(packed, Row{0, 0, 64 - lines, 0, 0});
  }
  for (int o : offsets) put16(out, o);
  set32(out, 50, (uint32_t)packed.size());
  out.insert(out.end(), packed.begin(), packed.end());
  if (out.size() & 1) out.push_back(0);
  const int bytes = 2 * d.words;
  for (int i = 0; i < bytes; i++) {
    double ph = (double)i / bytes, v = 0;
    if (d.kind == "square") v = ph < 0.5 ? 1 : -1;
    else if (d.kind == "saw") v = 2 * ph - 1;
    else if (d.kind == "sine") v = std::sin(2 * M_PI * ph);
    out.push_back((uint8_t)(int8_t)std::lround(v * 100));
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  return run_writer(argc, argv, "sidmon2-writer", "OUT.sd2", read_description, check, write_module);
}
