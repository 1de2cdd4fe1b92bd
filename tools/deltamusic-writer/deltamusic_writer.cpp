// deltamusic-writer: builds a small Delta Music 1.0 or 2.0 module: one
// instrument, one 16-row block per voice, each voice's track list looping
// over its block.
//
//   deltamusic-writer IN.txt OUT
//
// Text form ('#' at the start or after a blank starts a comment; in a note name
// such as C#2 it is a sharp):
//   format dm1|dm2
//   sampled 0|1                  a sampled instrument (looping sample) or a
//                                synthesised one (a waveform segment)
//   wave square|saw|sine         one cycle of 32 samples
//   set FIELD VALUE              an instrument field (below)
//   row VOICE INDEX NOTE [EFFECT PARAM]   NOTE a table index or a note name, C-2
//                                being period 428, one semitone an index;
//                                rows name the instrument
//   dm1 fields: attackstep attackdelay decaystep decaydelay sustain releasestep
//     releasedelay volume vibratowait vibratostep vibratolength bendrate
//     portamento tabledelay
//   dm2 fields: volspeed vollevel volsustain (all five volume triples),
//     vibspeed vibdelay vibsustain (all five vibrato triples), pitchbend,
//     wavespeed
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "text_writer.h"

using namespace text_writer;

namespace {


struct Row {
  int note = 0, effect = 0, param = 0;
};

std::vector<uint8_t> cycle(const std::string& kind, int length) {
  std::vector<uint8_t> out;
  for (int i = 0; i < length; i++) {
    double ph = (double)(i % 32) / 32, v = 0;
    if (kind == "square") v = ph < 0.5 ? 1 : -1;
    else if (kind == "saw") v = 2 * ph - 1;
    else if (kind == "sine") v = std::sin(2 * M_PI * ph);
    else fail("wave square, saw or sine");
    out.push_back((uint8_t)(int8_t)std::lround(v * 100));
  }
  return out;
}

// Everything the description says. Row notes are kept as written: their
// table index depends on the format, which may come later.
struct Description {
  std::string format = "dm1", wave = "square";
  int sampled = 0;
  std::map<std::string, int> fields;
  Row rows[4][16];
  std::string notes[4][16];
  int note_lines[4][16] = {};
};

Description read_description(std::istream& in) {
  Description d;
  LineReader reader(in);
  while (reader.next()) {
    const std::vector<std::string>& w = reader.words;
    if (w[0] == "format") d.format = w.at(1);
    else if (w[0] == "sampled") d.sampled = number(w.at(1));
    else if (w[0] == "wave") d.wave = w.at(1);
    else if (w[0] == "set" && w.size() == 3) d.fields[w[1]] = number(w[2]);
    else if (w[0] == "row" && (w.size() == 4 || w.size() == 6)) {
      int v = number(w[1]), i = number(w[2]);
      if (v < 0 || v > 3 || i < 0 || i > 15) fail("voice 0..3, row 0..15");
      d.notes[v][i] = w[3];
      d.note_lines[v][i] = line_no;
      Row& r = d.rows[v][i];
      if (w.size() == 6) r.effect = number(w[4]), r.param = number(w[5]);
    } else fail("unknown statement '" + w[0] + "'");
  }
  line_no = 0;
  return d;
}

// A note name to the format's table index: period 428 (C-2) sits at index 48
// of the 1.0 table and 49 of the 2.0 one, one semitone an index.
int table_index(const std::string& t, const std::string& format) {
  const bool named = t.size() == 3 && (t[1] == '-' || t[1] == '#') && std::isdigit((unsigned char)t[2]) &&
                     std::isalpha((unsigned char)t[0]);
  if (!named) return (int)number(t);
  return (int)note_number(t) - 46 + (format == "dm1" ? 48 : 49);
}

void check(Description& d) {
  if (d.format != "dm1" && d.format != "dm2") fail("format dm1 or dm2");
  for (int v = 0; v < 4; v++)
    for (int i = 0; i < 16; i++) {
      if (d.notes[v][i].empty()) continue;
      line_no = d.note_lines[v][i];
      d.rows[v][i].note = table_index(d.notes[v][i], d.format);
    }
  line_no = 0;
}

std::vector<uint8_t> write_module(const Description& d) {
  auto field = [&](const char* name, int fallback) { return d.fields.count(name) ? d.fields.at(name) : fallback; };
  std::vector<uint8_t> out;
  if (d.format == "dm1") {
    std::vector<uint8_t> tracks[4], blocks, instrument;
    for (int v = 0; v < 4; v++) {
      tracks[v] = {(uint8_t)v, 0, 0xFF, 0xFF, 0, 0};  // block v, then loop to entry 0
      for (const Row& r : d.rows[v]) {
        blocks.push_back(0);
        blocks.push_back((uint8_t)r.note);
        blocks.push_back((uint8_t)r.effect);
        blocks.push_back((uint8_t)r.param);
      }
    }
    for (int x : {field("attackstep", 64), field("attackdelay", 0), field("decaystep", 0), field("decaydelay", 0)})
      instrument.push_back((uint8_t)x);
    put16(instrument, field("sustain", 1000));
    for (int x : {field("releasestep", 0), field("releasedelay", 0), field("volume", 64), field("vibratowait", 0),
                  field("vibratostep", 0), field("vibratolength", 0), field("bendrate", 0), field("portamento", 0),
                  d.sampled, field("tabledelay", 0)})
      instrument.push_back((uint8_t)x);
    instrument.insert(instrument.end(), 8, 0);  // arpeggio
    const int length = d.sampled ? 256 : 32;
    put16(instrument, length);
    put16(instrument, 0);
    put16(instrument, length / 2);
    if (d.sampled) {
      // A sample that loops from its second cycle on.
      instrument[26] = 0, instrument[27] = 32;  // repeat start 32
      instrument[28] = 0, instrument[29] = (uint8_t)((length - 32) / 2);
      std::vector<uint8_t> data = cycle(d.wave, length);
      instrument.insert(instrument.end(), data.begin(), data.end());
    } else {
      std::vector<uint8_t> table(48, 0);  // segment 0 throughout
      instrument.insert(instrument.end(), table.begin(), table.end());
      std::vector<uint8_t> data = cycle(d.wave, 32);
      instrument.insert(instrument.end(), data.begin(), data.end());
    }
    out = {'A', 'L', 'L', ' '};
    for (auto& t : tracks) put32(out, (uint32_t)t.size());
    put32(out, (uint32_t)blocks.size());
    put32(out, (uint32_t)instrument.size());
    for (int i = 1; i < 20; i++) put32(out, 0);
    for (auto& t : tracks) out.insert(out.end(), t.begin(), t.end());
    out.insert(out.end(), blocks.begin(), blocks.end());
    out.insert(out.end(), instrument.begin(), instrument.end());
  } else {
    out.assign(3014, 0);
    out.push_back('.'), out.push_back('F'), out.push_back('N'), out.push_back('L');
    std::vector<uint8_t> arpeggios(1024, 0);
    for (int t = 0; t < 64; t++) arpeggios[(size_t)t * 16 + 1] = 0x80;  // offset 0, then restart
    out.insert(out.end(), arpeggios.begin(), arpeggios.end());
    for (int v = 0; v < 4; v++) put16(out, 0), put16(out, 2);  // loop 0, one entry
    for (int v = 0; v < 4; v++) out.push_back((uint8_t)v), out.push_back(0);
    put32(out, 4 * 16 * 4);
    for (int v = 0; v < 4; v++)
      for (const Row& r : d.rows[v]) {
        out.push_back((uint8_t)r.note);
        out.push_back(0);
        out.push_back((uint8_t)(r.note || r.effect || r.param ? r.effect + 1 : 0));
        out.push_back((uint8_t)r.param);
      }
    const int INSTRUMENT_BYTES = 88;
    for (int i = 1; i < 128; i++) put16(out, INSTRUMENT_BYTES);  // no further instruments
    put16(out, INSTRUMENT_BYTES);                                // the end mark
    const int length = d.sampled ? 256 : 32;
    put16(out, length / 2);
    put16(out, d.sampled ? 32 : 0);
    put16(out, d.sampled ? (length - 32) / 2 : length / 2);
    for (int t = 0; t < 5; t++) {
      out.push_back((uint8_t)field("volspeed", 64));
      out.push_back((uint8_t)field("vollevel", 252));
      out.push_back((uint8_t)field("volsustain", 0));
    }
    for (int t = 0; t < 5; t++) {
      out.push_back((uint8_t)field("vibspeed", 0));
      out.push_back((uint8_t)field("vibdelay", 0));
      out.push_back((uint8_t)field("vibsustain", 0));
    }
    put16(out, field("pitchbend", 0));
    out.push_back(d.sampled ? 0xFF : 0);
    out.push_back((uint8_t)(d.sampled ? 0 : field("wavespeed", 0)));
    for (int i = 0; i < 48; i++) out.push_back(1);  // segment 1 throughout
    // Waveforms: segment 0 (the noise) and segment 1.
    put32(out, 512);
    out.insert(out.end(), 256, 0);
    std::vector<uint8_t> seg = cycle(d.wave, 256);
    out.insert(out.end(), seg.begin(), seg.end());
    out.insert(out.end(), 64, 0);
    for (int i = 0; i < 8; i++) put32(out, 0);
    std::vector<uint8_t> sample = cycle(d.wave, length);
    out.insert(out.end(), sample.begin(), sample.end());
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  return run_writer(argc, argv, "deltamusic-writer", "OUT", read_description, check, write_module);
}
