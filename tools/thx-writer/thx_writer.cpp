// thx-writer: builds a THX module from a text description.
//
//   thx-writer IN.txt OUT.thx
//
// Text form (one statement a line, '#' after a blank starts a comment):
//   name TEXT                    song name (the rest of the line)
//   revision 0|1
//   speed 1..4                   speed multiplier
//   restart N                    restart position
//   tracklength N                rows per track (1..64)
//   omit-track0                  track 0 is not stored (it must stay empty)
//   subsongs P P ...             first positions of the subsongs
//   position T X T X T X T X     per voice: track, transpose (one position a line)
//   track N                      then rows "NOTE INSTRUMENT EFFECT PARAM", closed by "end";
//                                NOTE C-1 = 1 ... B-5 = 60, a number or "---";
//                                EFFECT a hex digit, PARAM a hex byte; "@R NOTE ..." writes
//                                row R (rows skipped stay empty)
//   instrument N NAME            then these lines, closed by "end":
//     volume V   wavelength L (0..5)
//     attack FRAMES VOLUME   decay FRAMES VOLUME   sustain FRAMES   release FRAMES VOLUME
//     filter LOWER UPPER SPEED   square LOWER UPPER SPEED   vibrato DELAY DEPTH SPEED
//     hardcut RELEASE FRAMES     perfspeed S
//     perf WAVE NOTE FIXED CMD1 PARAM1 CMD2 PARAM2    one performance-list entry;
//          WAVE 0 keep, 1 triangle, 2 sawtooth, 3 square, 4 noise; params hex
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
using text_writer::put16;

struct Row {
  int note = 0, instrument = 0, effect = 0, param = 0;
};

struct Instrument {
  std::string name;
  int volume = 64, wave_length = 3;
  int attack[2] = {1, 64}, decay[2] = {1, 64}, sustain = 0, release[2] = {1, 0};
  int filter[3] = {0, 0, 0}, square[3] = {0, 0, 0}, vibrato[3] = {0, 0, 0};
  int hardcut[2] = {0, 0};
  int perf_speed = 1;
  std::vector<uint8_t> perf;
};

long parse(const std::string& t, int base, const char* what) {
  char* end = nullptr;
  long v = strtol(t.c_str(), &end, base);
  if (t.empty() || *end) fail(std::string("bad ") + what + " '" + t + "'");
  return v;
}

int note_of(const std::string& t) {
  static const char* NAMES[12] = {"C-", "C#", "D-", "D#", "E-", "F-", "F#", "G-", "G#", "A-", "A#", "B-"};
  if (t == "---") return 0;
  if (t.size() == 3 && t[2] >= '1' && t[2] <= '5')
    for (int s = 0; s < 12; s++)
      if (t.compare(0, 2, NAMES[s]) == 0) return 12 * (t[2] - '1') + s + 1;
  int n = (int)parse(t, 10, "note");
  if (n < 0 || n > 63) fail("note out of range");
  return n;
}

int get(std::istringstream& in, int lo, int hi, const char* what, int base = 0) {
  std::string t;
  if (!(in >> t)) fail(std::string("missing ") + what);
  long v = parse(t, base, what);
  if (v < lo || v > hi) fail(std::string(what) + " out of range");
  return (int)v;
}

// Everything the description says.
struct Description {
  std::string name = "untitled";
  int revision = 1, speed = 1, restart = 0, track_length = 16;
  bool omit0 = false;
  std::vector<int> subsongs;
  std::vector<std::vector<int>> positions;
  std::map<int, std::vector<Row>> tracks;
  std::map<int, Instrument> instruments;
};

// A row "NOTE INSTRUMENT EFFECT PARAM" (or "@ROW ...") of an open track; key is its first word.
void read_track_row(std::vector<Row>& rows, std::istringstream& in, std::string key) {
  if (key[0] == '@') {  // "@ROW NOTE ...": continue at that row
    int at = (int)parse(key.substr(1), 10, "row");
    if (at < (int)rows.size() || at >= 64) fail("rows go forward, up to 63");
    rows.resize(at);
    if (!(in >> key)) fail("missing note");
  }
  Row r;
  r.note = note_of(key);
  r.instrument = get(in, 0, 63, "instrument");
  r.effect = get(in, 0, 15, "effect", 16);
  r.param = get(in, 0, 255, "parameter", 16);
  if ((int)rows.size() >= 64) fail("a track holds 64 rows");
  rows.push_back(r);
}

// One line of an open instrument other than "end".
void read_instrument_line(Instrument& i, std::istringstream& in, const std::string& key) {
  if (key == "volume") i.volume = get(in, 0, 64, "volume");
  else if (key == "wavelength") i.wave_length = get(in, 0, 5, "wave length");
  else if (key == "attack") { i.attack[0] = get(in, 0, 255, "frames"); i.attack[1] = get(in, 0, 64, "volume"); }
  else if (key == "decay") { i.decay[0] = get(in, 0, 255, "frames"); i.decay[1] = get(in, 0, 64, "volume"); }
  else if (key == "sustain") i.sustain = get(in, 0, 255, "frames");
  else if (key == "release") { i.release[0] = get(in, 0, 255, "frames"); i.release[1] = get(in, 0, 64, "volume"); }
  else if (key == "filter") { i.filter[0] = get(in, 0, 63, "lower"); i.filter[1] = get(in, 0, 63, "upper"); i.filter[2] = get(in, 0, 63, "speed"); }
  else if (key == "square") { i.square[0] = get(in, 0, 255, "lower"); i.square[1] = get(in, 0, 255, "upper"); i.square[2] = get(in, 0, 255, "speed"); }
  else if (key == "vibrato") { i.vibrato[0] = get(in, 0, 255, "delay"); i.vibrato[1] = get(in, 0, 15, "depth"); i.vibrato[2] = get(in, 0, 255, "speed"); }
  else if (key == "hardcut") { i.hardcut[0] = get(in, 0, 1, "release"); i.hardcut[1] = get(in, 0, 7, "frames"); }
  else if (key == "perfspeed") i.perf_speed = get(in, 0, 255, "speed");
  else if (key == "perf") {
    int wave = get(in, 0, 7, "waveform");
    std::string t;
    if (!(in >> t)) fail("missing note");
    int note = note_of(t);
    int fixed = get(in, 0, 1, "fixed flag");
    int c1 = get(in, 0, 7, "command 1"), p1 = get(in, 0, 255, "parameter 1", 16);
    int c2 = get(in, 0, 7, "command 2"), p2 = get(in, 0, 255, "parameter 2", 16);
    if ((int)i.perf.size() >= 4 * 255) fail("a performance list holds 255 entries");
    i.perf.push_back((uint8_t)(c2 << 5 | c1 << 2 | wave >> 1));
    i.perf.push_back((uint8_t)((wave & 1) << 7 | fixed << 6 | note));
    i.perf.push_back((uint8_t)p1);
    i.perf.push_back((uint8_t)p2);
  } else fail("unknown instrument statement '" + key + "'");
}

// One statement outside tracks and instruments; opens them.
void read_statement(Description& d, std::istringstream& in, const std::string& key, int* open_track,
                    int* open_instrument) {
  if (key == "name") {
    std::getline(in >> std::ws, d.name);
  } else if (key == "revision") d.revision = get(in, 0, 1, "revision");
  else if (key == "speed") d.speed = get(in, 1, 4, "speed");
  else if (key == "restart") d.restart = get(in, 0, 4095, "restart");
  else if (key == "tracklength") d.track_length = get(in, 1, 64, "track length");
  else if (key == "omit-track0") d.omit0 = true;
  else if (key == "subsongs") {
    std::string t;
    while (in >> t) d.subsongs.push_back((int)parse(t, 10, "subsong"));
  } else if (key == "position") {
    std::vector<int> p;
    for (int v = 0; v < 4; v++) {
      p.push_back(get(in, 0, 255, "track"));
      p.push_back(get(in, -128, 127, "transpose"));
    }
    d.positions.push_back(p);
  } else if (key == "track") {
    *open_track = get(in, 0, 255, "track number");
    d.tracks[*open_track].clear();
  } else if (key == "instrument") {
    *open_instrument = get(in, 1, 63, "instrument number");
    std::string n;
    std::getline(in >> std::ws, n);
    d.instruments[*open_instrument].name = n;
  } else fail("unknown statement '" + key + "'");
}

Description read_description(std::istream& file) {
  Description d;
  int open_track = -1, open_instrument = -1;
  text_writer::LineReader reader(file);
  while (reader.next()) {
    std::istringstream in(reader.line);
    std::string key;
    in >> key;
    if (open_track >= 0) {
      if (key == "end") open_track = -1;
      else read_track_row(d.tracks[open_track], in, key);
    } else if (open_instrument >= 0) {
      if (key == "end") open_instrument = -1;
      else read_instrument_line(d.instruments[open_instrument], in, key);
    } else {
      read_statement(d, in, key, &open_track, &open_instrument);
    }
  }
  line_no = 0;
  return d;
}

void check(Description& d) {
  if (d.positions.empty()) fail("no position");
  if (d.positions.size() > 4095) fail("too many positions");
  if (d.omit0 && d.tracks.count(0))
    for (const Row& r : d.tracks.at(0))
      if (r.note || r.instrument || r.effect || r.param) fail("track 0 is omitted but not empty");

}

// The header, the positions, the tracks, the instruments and the names.
std::vector<uint8_t> write_module(const Description& d) {
  int highest = d.tracks.empty() ? 0 : d.tracks.rbegin()->first;
  int count = d.instruments.empty() ? 0 : d.instruments.rbegin()->first;
  std::vector<uint8_t> m = {'T', 'H', 'X', (uint8_t)d.revision, 0, 0};
  int npos = (int)d.positions.size();
  m.push_back((uint8_t)((d.omit0 ? 0x80 : 0) | (d.speed - 1) << 5 | npos >> 8));
  m.push_back((uint8_t)npos);
  put16(m, d.restart);
  m.push_back((uint8_t)d.track_length);
  m.push_back((uint8_t)highest);
  m.push_back((uint8_t)count);
  m.push_back((uint8_t)d.subsongs.size());
  for (int s : d.subsongs) put16(m, s);
  for (const auto& p : d.positions)
    for (int v : p) m.push_back((uint8_t)v);
  for (int t = d.omit0 ? 1 : 0; t <= highest; t++) {
    std::vector<Row> rows = d.tracks.count(t) ? d.tracks.at(t) : std::vector<Row>();
    rows.resize(d.track_length);
    for (const Row& r : rows) {
      m.push_back((uint8_t)(r.note << 2 | r.instrument >> 4));
      m.push_back((uint8_t)((r.instrument & 15) << 4 | r.effect));
      m.push_back((uint8_t)r.param);
    }
  }
  for (int n = 1; n <= count; n++) {
    Instrument i = d.instruments.count(n) ? d.instruments.at(n) : Instrument();
    int fs = i.filter[2];
    uint8_t b[22] = {0};
    b[0] = (uint8_t)i.volume;
    b[1] = (uint8_t)((fs & 31) << 3 | i.wave_length);
    b[2] = (uint8_t)i.attack[0]; b[3] = (uint8_t)i.attack[1];
    b[4] = (uint8_t)i.decay[0]; b[5] = (uint8_t)i.decay[1];
    b[6] = (uint8_t)i.sustain;
    b[7] = (uint8_t)i.release[0]; b[8] = (uint8_t)i.release[1];
    b[12] = (uint8_t)((fs >> 5) << 7 | i.filter[0]);
    b[13] = (uint8_t)i.vibrato[0];
    b[14] = (uint8_t)(i.hardcut[0] << 7 | i.hardcut[1] << 4 | i.vibrato[1]);
    b[15] = (uint8_t)i.vibrato[2];
    b[16] = (uint8_t)i.square[0]; b[17] = (uint8_t)i.square[1]; b[18] = (uint8_t)i.square[2];
    b[19] = (uint8_t)i.filter[1];
    b[20] = (uint8_t)i.perf_speed;
    b[21] = (uint8_t)(i.perf.size() / 4);
    m.insert(m.end(), b, b + 22);
    m.insert(m.end(), i.perf.begin(), i.perf.end());
  }
  size_t names = m.size();
  if (names > 0xFFFF) fail("module too large");
  m[4] = (uint8_t)(names >> 8);
  m[5] = (uint8_t)names;
  m.insert(m.end(), d.name.begin(), d.name.end());
  m.push_back(0);
  for (int n = 1; n <= count; n++) {
    std::string s = d.instruments.count(n) ? d.instruments.at(n).name : "";
    m.insert(m.end(), s.begin(), s.end());
    m.push_back(0);
  }
  return m;
}

}  // namespace

int main(int argc, char** argv) {
  return text_writer::run_writer(argc, argv, "thx-writer", "OUT.thx", read_description, check, write_module);
}
