// soundmon-writer: builds a SoundMon module from a text description.
//
//   soundmon-writer IN.txt OUT.bp
//
// Text form (one statement a line, '#' after a blank starts a comment):
//   title TEXT                   the module's title (the rest of the line, at most 26 characters)
//   version V.3|V.2|BPSM         the tag; V.2 stores synth records in the version-2 order,
//                                BPSM stores no synth tables
//   table N SHAPE BYTES [amp A]  synth table N (0..255): a signed waveform of one cycle of
//                                BYTES bytes, repeated over the table's 64 bytes
//   table N levels V V ...       synth table N of levels 0..255 as the player reads them
//                                (envelopes, LFO and MOD curves); the last level fills the rest
//   sample N NAME SHAPE WORDS [cycle BYTES] [amp A] [decay] [loop START WORDS | oneshot] [volume V]
//                                sample instrument N (1..15): WORDS 16-bit words of signed PCM,
//                                one cycle every BYTES bytes (default the whole sample), fading
//                                out with decay; looped whole unless told
//   sample N NAME data B B ... [loop START WORDS | oneshot] [volume V]
//                                a sample of the given signed bytes
//   synth N NAME                 synth instrument N, then these lines, closed by "end":
//     waveform TABLE WORDS   volume V
//     adsr CONTROL TABLE LENGTH SPEED
//     lfo CONTROL TABLE DEPTH LENGTH DELAY SPEED
//     eg CONTROL TABLE LENGTH DELAY SPEED
//     fx CONTROL SPEED DELAY
//     mod CONTROL TABLE LENGTH SPEED DELAY
//   position P IT NT  P IT NT  P IT NT  P IT NT
//                                one song position: per voice the pattern (from 1; 0 none),
//                                instrument transpose and note transpose
//   pattern N                    then up to 16 rows "NOTE INSTRUMENT EFFECT PARAM", closed
//                                by "end"; NOTE C-1 = 1 ... B-4 = 48 (C-0 = -11), a number or
//                                "---"; EFFECT a hex digit, PARAM a hex byte; "@R NOTE ..."
//                                writes row R (rows skipped stay empty)
// SHAPE: sine, square, saw, triangle, noise, silence.
#include <cmath>
#include <cstdint>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "text_writer.h"

namespace {

using text_writer::fail;
using text_writer::put16;

struct Row {
  int note = 0, instrument = 0, effect = 0, param = 0;
};

struct Instrument {
  bool synth = false;
  std::string name;
  int volume = 64;
  std::vector<int8_t> data;              // sample
  int loop_start = 0, loop_words = -1;   // -1: the whole sample
  int waveform = 0, waveform_words = 16;  // synth
  int adsr[4] = {0, 0, 0, 1};             // control, table, length, speed
  int lfo[6] = {0, 0, 0, 0, 0, 1};        // control, table, depth, length, delay, speed
  int eg[5] = {0, 0, 0, 0, 1};            // control, table, length, delay, speed
  int fx[3] = {0, 1, 0};                  // control, speed, delay
  int mod[5] = {0, 0, 0, 1, 0};           // control, table, length, speed, delay
};

struct Description {
  std::string title = "untitled";
  std::string version = "V.3";
  std::map<int, std::vector<int8_t>> tables;
  std::map<int, Instrument> instruments;
  std::vector<std::vector<int>> positions;
  std::map<int, std::vector<Row>> patterns;
};

long get(std::istringstream& in, long lo, long hi, const char* what, int base = 0) {
  std::string t;
  if (!(in >> t)) fail(std::string("missing ") + what);
  char* end = nullptr;
  long v = std::strtol(t.c_str(), &end, base);
  if (*end) fail(std::string("bad ") + what + " '" + t + "'");
  if (v < lo || v > hi) fail(std::string(what) + " out of range");
  return v;
}

int note_of(const std::string& t) {
  static const char* NAMES[12] = {"C-", "C#", "D-", "D#", "E-", "F-", "F#", "G-", "G#", "A-", "A#", "B-"};
  if (t == "---") return 0;
  if (t.size() == 3 && t[2] >= '0' && t[2] <= '4')
    for (int s = 0; s < 12; s++)
      if (t.compare(0, 2, NAMES[s]) == 0) return 12 * (t[2] - '1') + s + 1;
  long n = text_writer::number(t);
  if (n < -128 || n > 127) fail("note out of range");
  return (int)n;
}

// One cycle of the shape every `cycle` bytes, `bytes` long, of amplitude amp.
std::vector<int8_t> shape(const std::string& kind, int bytes, int cycle, int amp, bool decay) {
  std::vector<int8_t> out(bytes);
  uint32_t seed = 12345;
  for (int i = 0; i < bytes; i++) {
    double x = (double)(i % cycle) / cycle, v = 0;
    if (kind == "sine") v = std::sin(2 * M_PI * x);
    else if (kind == "square") v = x < 0.5 ? 1 : -1;
    else if (kind == "saw") v = 2 * x - 1;
    else if (kind == "triangle") v = x < 0.5 ? 4 * x - 1 : 3 - 4 * x;
    else if (kind == "noise") { seed = seed * 1103515245u + 12345u; v = ((seed >> 16) & 0xFF) / 127.5 - 1; }
    else if (kind != "silence") fail("unknown shape '" + kind + "'");
    if (decay) v *= std::exp(-4.0 * i / bytes);
    long s = std::lround(v * amp);
    out[i] = (int8_t)(s < -128 ? -128 : s > 127 ? 127 : s);
  }
  return out;
}

// "[loop START WORDS | oneshot] [volume V]" and the shape options after a sample.
void sample_options(std::istringstream& in, Instrument& s) {
  std::string t;
  while (in >> t) {
    if (t == "loop") {
      s.loop_start = (int)get(in, 0, 65535, "loop start");
      s.loop_words = (int)get(in, 0, 65535, "loop length");
    } else if (t == "oneshot") {
      s.loop_start = 0;
      s.loop_words = 1;
    } else if (t == "volume") {
      s.volume = (int)get(in, 0, 64, "volume");
    } else {
      fail("unknown sample option '" + t + "'");
    }
  }
}

void read_sample(Description& d, std::istringstream& in) {
  int n = (int)get(in, 1, 15, "instrument number");
  Instrument s;
  std::string kind;
  if (!(in >> s.name >> kind)) fail("a sample needs a name and a shape");
  if (kind == "data") {
    std::string t;
    std::streampos mark = in.tellg();
    while (in >> t) {
      if (t == "loop" || t == "oneshot" || t == "volume") {
        in.seekg(mark);
        break;
      }
      long v = text_writer::number(t);
      if (v < -128 || v > 127) fail("a sample byte is -128..127");
      s.data.push_back((int8_t)v);
      mark = in.tellg();
    }
    in.clear();
    if (s.data.size() % 2) s.data.push_back(0);
  } else {
    int words = (int)get(in, 1, 65535, "length in words"), cycle = 2 * words, amp = 100;
    bool decay = false;
    std::string t;
    std::streampos mark = in.tellg();
    while (in >> t) {
      if (t == "cycle") cycle = (int)get(in, 2, 131070, "cycle");
      else if (t == "amp") amp = (int)get(in, 0, 127, "amplitude");
      else if (t == "decay") decay = true;
      else {
        in.seekg(mark);
        break;
      }
      mark = in.tellg();
    }
    in.clear();
    s.data = shape(kind, 2 * words, cycle, amp, decay);
  }
  sample_options(in, s);
  if (s.data.empty()) fail("a sample needs data");
  d.instruments[n] = s;
}

void read_synth_line(Instrument& i, std::istringstream& in, const std::string& key) {
  if (key == "waveform") {
    i.waveform = (int)get(in, 0, 255, "waveform table");
    i.waveform_words = (int)get(in, 1, 65535, "waveform length");
  } else if (key == "volume") i.volume = (int)get(in, 0, 64, "volume");
  else if (key == "adsr") for (int k = 0; k < 4; k++) i.adsr[k] = (int)get(in, 0, k == 2 ? 65535 : 255, "adsr value");
  else if (key == "lfo") for (int k = 0; k < 6; k++) i.lfo[k] = (int)get(in, 0, k == 3 ? 65535 : 255, "lfo value");
  else if (key == "eg") for (int k = 0; k < 5; k++) i.eg[k] = (int)get(in, 0, k == 2 ? 65535 : 255, "eg value");
  else if (key == "fx") for (int k = 0; k < 3; k++) i.fx[k] = (int)get(in, 0, 255, "fx value");
  else if (key == "mod") for (int k = 0; k < 5; k++) i.mod[k] = (int)get(in, 0, k == 2 ? 65535 : 255, "mod value");
  else fail("unknown synth statement '" + key + "'");
}

void read_table(Description& d, std::istringstream& in) {
  int n = (int)get(in, 0, 255, "table number");
  std::string kind;
  if (!(in >> kind)) fail("missing table shape");
  std::vector<int8_t> t;
  if (kind == "levels") {
    std::string w;
    while (in >> w) {
      long v = text_writer::number(w);
      if (v < 0 || v > 255) fail("a level is 0..255");
      t.push_back((int8_t)(uint8_t)(v - 128));
    }
    if (t.empty() || t.size() > 64) fail("a table holds 1 to 64 levels");
    t.resize(64, t.back());
  } else {
    int cycle = (int)get(in, 2, 64, "cycle"), amp = 127;
    std::string w;
    if (in >> w) {
      if (w != "amp") fail("unknown table option '" + w + "'");
      amp = (int)get(in, 0, 127, "amplitude");
    }
    t = shape(kind, 64, cycle, amp, false);
  }
  d.tables[n] = t;
}

void read_row(std::vector<Row>& rows, std::istringstream& in, std::string key) {
  if (key[0] == '@') {
    int at = (int)text_writer::number(key.substr(1));
    if (at < (int)rows.size() || at >= 16) fail("rows go forward, up to 15");
    rows.resize(at);
    if (!(in >> key)) fail("missing note");
  }
  Row r;
  r.note = note_of(key);
  r.instrument = (int)get(in, 0, 15, "instrument");
  r.effect = (int)get(in, 0, 15, "effect", 16);
  r.param = (int)get(in, 0, 255, "parameter", 16);
  if (rows.size() >= 16) fail("a pattern holds 16 rows");
  rows.push_back(r);
}

Description read_description(std::istream& file) {
  Description d;
  int open_pattern = -1, open_synth = -1;
  text_writer::LineReader reader(file);
  while (reader.next()) {
    std::istringstream in(reader.line);
    std::string key;
    in >> key;
    if (open_pattern >= 0) {
      if (key == "end") open_pattern = -1;
      else read_row(d.patterns[open_pattern], in, key);
    } else if (open_synth >= 0) {
      if (key == "end") open_synth = -1;
      else read_synth_line(d.instruments[open_synth], in, key);
    } else if (key == "title") {
      std::getline(in >> std::ws, d.title);
    } else if (key == "version") {
      in >> d.version;
      if (d.version != "V.3" && d.version != "V.2" && d.version != "BPSM") fail("version is V.3, V.2 or BPSM");
    } else if (key == "table") {
      read_table(d, in);
    } else if (key == "sample") {
      read_sample(d, in);
    } else if (key == "synth") {
      open_synth = (int)get(in, 1, 15, "instrument number");
      Instrument s;
      s.synth = true;
      in >> s.name;
      d.instruments[open_synth] = s;
    } else if (key == "position") {
      std::vector<int> p;
      for (int v = 0; v < 4; v++) {
        p.push_back((int)get(in, 0, 65535, "pattern"));
        p.push_back((int)get(in, -128, 127, "instrument transpose"));
        p.push_back((int)get(in, -128, 127, "note transpose"));
      }
      d.positions.push_back(p);
    } else if (key == "pattern") {
      open_pattern = (int)get(in, 1, 65535, "pattern number");
      d.patterns[open_pattern].clear();
    } else {
      fail("unknown statement '" + key + "'");
    }
  }
  if (open_pattern >= 0 || open_synth >= 0) fail("a pattern or synth instrument is not closed by end");
  text_writer::line_no = 0;
  return d;
}

void check(Description& d) {
  if (d.title.size() > 26) fail("the title has at most 26 characters");
  if (d.positions.empty()) fail("no position");
  if (d.positions.size() > 65535) fail("too many positions");
  if (d.version == "BPSM" && !d.tables.empty()) fail("a BPSM module holds no synth tables");
  int tables = d.tables.empty() ? 0 : d.tables.rbegin()->first + 1;
  for (const auto& [n, i] : d.instruments) {
    if (i.name.size() > 24) fail("instrument " + std::to_string(n) + ": a name has at most 24 characters");
    if (!i.synth) {
      int words = (int)i.data.size() / 2;
      if (words > 65535) fail("instrument " + std::to_string(n) + ": a sample has at most 65535 words");
      int loop = i.loop_words < 0 ? words : i.loop_words;
      if (i.loop_start + 2 * loop > 2 * words) fail("instrument " + std::to_string(n) + ": the loop runs past the sample");
    } else if (i.waveform >= tables || i.waveform * 64 + 2 * i.waveform_words > tables * 64) {
      fail("instrument " + std::to_string(n) + ": its waveform runs past the tables");
    }
  }
}

void put_record(std::vector<uint8_t>& m, const Instrument& i, bool v2) {
  uint8_t r[32] = {0};
  if (!i.synth) {
    for (size_t k = 0; k < i.name.size(); k++) r[k] = (uint8_t)i.name[k];
    int words = (int)i.data.size() / 2;
    int loop = i.loop_words < 0 ? words : i.loop_words;
    r[24] = (uint8_t)(words >> 8), r[25] = (uint8_t)words;
    r[26] = (uint8_t)(i.loop_start >> 8), r[27] = (uint8_t)i.loop_start;
    r[28] = (uint8_t)(loop >> 8), r[29] = (uint8_t)loop;
    r[31] = (uint8_t)i.volume;
    m.insert(m.end(), r, r + 32);
    return;
  }
  r[0] = 0xFF;
  r[1] = (uint8_t)i.waveform;
  r[2] = (uint8_t)(i.waveform_words >> 8), r[3] = (uint8_t)i.waveform_words;
  r[4] = (uint8_t)i.adsr[0], r[5] = (uint8_t)i.adsr[1];
  r[6] = (uint8_t)(i.adsr[2] >> 8), r[7] = (uint8_t)i.adsr[2], r[8] = (uint8_t)i.adsr[3];
  r[9] = (uint8_t)i.lfo[0], r[10] = (uint8_t)i.lfo[1], r[11] = (uint8_t)i.lfo[2];
  r[12] = (uint8_t)(i.lfo[3] >> 8), r[13] = (uint8_t)i.lfo[3];
  if (v2) {
    // Version 2: LFO delay and speed at 15 and 16, EG at 17, 18, 20..21, 23
    // and 24, the volume at 25; no FX and no MOD.
    r[15] = (uint8_t)i.lfo[4], r[16] = (uint8_t)i.lfo[5];
    r[17] = (uint8_t)i.eg[0], r[18] = (uint8_t)i.eg[1];
    r[20] = (uint8_t)(i.eg[2] >> 8), r[21] = (uint8_t)i.eg[2];
    r[23] = (uint8_t)i.eg[3], r[24] = (uint8_t)i.eg[4];
    r[25] = (uint8_t)i.volume;
  } else {
    r[14] = (uint8_t)i.lfo[4], r[15] = (uint8_t)i.lfo[5];
    r[16] = (uint8_t)i.eg[0], r[17] = (uint8_t)i.eg[1];
    r[18] = (uint8_t)(i.eg[2] >> 8), r[19] = (uint8_t)i.eg[2];
    r[20] = (uint8_t)i.eg[3], r[21] = (uint8_t)i.eg[4];
    r[22] = (uint8_t)i.fx[0], r[23] = (uint8_t)i.fx[1], r[24] = (uint8_t)i.fx[2];
    r[25] = (uint8_t)i.mod[0], r[26] = (uint8_t)i.mod[1], r[27] = (uint8_t)i.mod[3], r[28] = (uint8_t)i.mod[4];
    r[29] = (uint8_t)i.volume;
    r[30] = (uint8_t)(i.mod[2] >> 8), r[31] = (uint8_t)i.mod[2];
  }
  m.insert(m.end(), r, r + 32);
}

// Header, instrument records, song, patterns 1 to the highest the song
// names, synth tables, sample data.
std::vector<uint8_t> write_module(const Description& d) {
  std::vector<uint8_t> m(26, 0);
  for (size_t k = 0; k < d.title.size(); k++) m[k] = (uint8_t)d.title[k];
  const int tables = d.tables.empty() ? 0 : d.tables.rbegin()->first + 1;
  if (d.version == "BPSM") {
    m.insert(m.end(), {'B', 'P', 'S', 'M'});
  } else {
    m.insert(m.end(), d.version.begin(), d.version.end());
    m.push_back((uint8_t)tables);
  }
  put16(m, (int)d.positions.size());
  for (int n = 1; n <= 15; n++)
    put_record(m, d.instruments.count(n) ? d.instruments.at(n) : Instrument(), d.version == "V.2");
  int highest = 0;
  for (const auto& p : d.positions)
    for (int v = 0; v < 4; v++) {
      put16(m, p[3 * v]);
      m.push_back((uint8_t)p[3 * v + 1]);
      m.push_back((uint8_t)p[3 * v + 2]);
      if (p[3 * v] > highest) highest = p[3 * v];
    }
  for (int n = 1; n <= highest; n++) {
    std::vector<Row> rows = d.patterns.count(n) ? d.patterns.at(n) : std::vector<Row>();
    rows.resize(16);
    for (const Row& r : rows) {
      m.push_back((uint8_t)r.note);
      m.push_back((uint8_t)(r.instrument << 4 | r.effect));
      m.push_back((uint8_t)r.param);
    }
  }
  for (int n = 0; n < tables; n++) {
    std::vector<int8_t> t = d.tables.count(n) ? d.tables.at(n) : std::vector<int8_t>(64, 0);
    m.insert(m.end(), t.begin(), t.end());
  }
  for (int n = 1; n <= 15; n++)
    if (d.instruments.count(n) && !d.instruments.at(n).synth)
      m.insert(m.end(), d.instruments.at(n).data.begin(), d.instruments.at(n).data.end());
  return m;
}

}  // namespace

int main(int argc, char** argv) {
  return text_writer::run_writer(argc, argv, "soundmon-writer", "OUT.bp", read_description, check, write_module);
}
