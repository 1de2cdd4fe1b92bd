// sidmon-writer: builds a SidMon 1 module from a text description: a block
// of replay code holding the instruction pattern that locates the song
// (LEA d(PC),A0; ADDA.L -44(A0),A0), the eleven section offsets in front of
// the song base, and the sections behind it.
//
//   sidmon-writer IN.txt OUT.sid
//
// Text form (one statement a line, '#' at the start or after a blank starts a
// comment; in a note name such as C#2 it is a sharp):
//   displacement HEX          the LEA displacement (sets the replay version;
//                             default: just far enough past the code block)
//   speed N                   ticks per line - 1
//   patternlength N           lines per pattern
//   songlength N              stored as is (default: tracks per voice + 1)
//   mix 1|2 SRC1 SRC2 DEST SPEED
//   builtin                   three built-in drum samples in the code block
//                             (instruments "kick", "hat", "snare" after the module's)
//   waveform N sine|triangle|saw|square|pulse|noise|zero [AMPLITUDE]   N from 1
//   wavelist N W T W T ...    wave list N (pairs of waveform, delay; 255 n jumps)
//   sample NAME LENGTH LOOPSTART kick|hat|snare|tone   (sample block; LOOPSTART 0: none)
//   instrument NAME wave W | sample S      then these lines, closed by "end":
//     arpeggio A A ...  attack SPEED MAX  decay SPEED MIN  sustain TIME
//     release SPEED MIN  phase SHIFT SPEED  finetune F  pitchfall P
//   pattern NAME              then rows "NOTE INSTRUMENT LINES [EFFECT PARAM]",
//                             closed by "end"; NOTE C-2 (= 46, period 428) or a
//                             number, "---" none, "===" hold; INSTRUMENT a name or
//                             "-"; LINES how many lines the row lasts (1 or more)
//   track VOICE PATTERN TRANSPOSE   appended to the voice's track list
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

using namespace text_writer;

namespace {

struct Instrument {
  std::string name;
  uint32_t wave = 1;
  uint8_t arpeggio[16] = {};
  int attack[2] = {64, 255}, decay[2] = {0, 255}, sustain = 0, release[2] = {0, 0};
  int phase[2] = {0, 0}, finetune = 0, pitchfall = 0;
};

struct Row {
  int note = 0, instrument = 0, lines = 1, effect = 0, param = 0;
};

struct Sample {
  std::string name;
  int length = 0, loop = 0;
  std::vector<int8_t> data;
};

// Note names: C-2 is table index 46 (period 428); one semitone per index.
int parse_note(const std::string& t) { return t == "===" ? 255 : (int)note_number(t); }

// Everything the description says, in the order it says it.
struct Description {
  long displacement = -1;
  int speed = 5, pattern_length = 16, song_length = -1;
  int mix[2][4] = {};
  bool builtin = false;
  std::map<int, std::vector<int8_t>> waveforms;
  std::map<int, std::vector<int>> wavelists;
  std::vector<Sample> samples;
  std::vector<Instrument> instruments;
  std::vector<std::string> pattern_names;
  std::vector<std::vector<Row>> patterns;
  std::vector<std::pair<int, int>> tracks[4];
};

std::vector<int8_t> generate(const std::string& kind, int length, int amplitude, int period) {
  std::vector<int8_t> out((size_t)length);
  uint32_t noise = 0x1234567;
  for (int i = 0; i < length; i++) {
    double ph = (double)(i % period) / period, v = 0;
    double decay = std::exp(-4.0 * i / length);
    noise = noise * 1103515245u + 12345u;
    double rnd = ((noise >> 16) & 0x7FFF) / 16384.0 - 1.0;
    if (kind == "sine") v = std::sin(2 * M_PI * ph);
    else if (kind == "triangle") v = ph < 0.5 ? 4 * ph - 1 : 3 - 4 * ph;
    else if (kind == "saw") v = 2 * ph - 1;
    else if (kind == "square") v = ph < 0.5 ? 1 : -1;
    else if (kind == "pulse") v = ph < 0.25 ? 1 : -1;
    else if (kind == "noise") v = rnd;
    else if (kind == "zero") v = 0;
    else if (kind == "tone") v = std::sin(2 * M_PI * i / 32.0);
    else if (kind == "kick") v = std::sin(2 * M_PI * (i * (0.02 + 0.04 * decay))) * decay;
    else if (kind == "hat") v = rnd * std::exp(-8.0 * i / length);
    else if (kind == "snare") v = (0.7 * rnd + 0.3 * std::sin(2 * M_PI * i / 40.0)) * decay;
    else fail("unknown wave kind '" + kind + "'");
    int s = (int)std::lround(v * amplitude);
    out[(size_t)i] = (int8_t)(s < -128 ? -128 : s > 127 ? 127 : s);
  }
  return out;
}

// A pattern's rows name instruments, which may be described after them: the
// rows are kept with their lines and resolved once everything is read.
struct PendingRow {
  int pattern, line;
  std::vector<std::string> words;
};

// Instrument numbers: the module's from 1, then the built-in drums.
int instrument_number(const Description& d, const std::string& name) {
  if (name == "-") return 0;
  for (size_t j = 0; j < d.instruments.size(); j++)
    if (d.instruments[j].name == name) return (int)j + 1;
  static const char* DRUMS[3] = {"kick", "hat", "snare"};
  for (int j = 0; d.builtin && j < 3; j++)
    if (name == DRUMS[j]) return (int)d.instruments.size() + 1 + j;
  fail("unknown instrument '" + name + "'");
}

// One line of an open instrument.
void read_instrument_line(Instrument& i, const std::vector<std::string>& w) {
  const std::string& k = w[0];
  auto arg = [&](size_t n) { return n < w.size() ? (int)number(w[n]) : (fail("missing value"), 0); };
  if (k == "arpeggio") for (size_t n = 1; n < w.size() && n <= 16; n++) i.arpeggio[n - 1] = (uint8_t)arg(n);
  else if (k == "attack") i.attack[0] = arg(1), i.attack[1] = arg(2);
  else if (k == "decay") i.decay[0] = arg(1), i.decay[1] = arg(2);
  else if (k == "sustain") i.sustain = arg(1);
  else if (k == "release") i.release[0] = arg(1), i.release[1] = arg(2);
  else if (k == "phase") i.phase[0] = arg(1), i.phase[1] = arg(2);
  else if (k == "finetune") i.finetune = arg(1);
  else if (k == "pitchfall") i.pitchfall = arg(1);
  else fail("unknown instrument line '" + k + "'");
}

// One statement outside instruments and patterns; opens them.
void read_statement(Description& d, const std::vector<std::string>& w, Instrument** open_instrument,
                    int* open_pattern) {
  const std::string& k = w[0];
  if (k == "displacement") d.displacement = number(w.at(1));
  else if (k == "speed") d.speed = (int)number(w.at(1));
  else if (k == "patternlength") d.pattern_length = (int)number(w.at(1));
  else if (k == "songlength") d.song_length = (int)number(w.at(1));
  else if (k == "builtin") d.builtin = true;
  else if (k == "mix") {
    if (w.size() != 6) fail("mix N SRC1 SRC2 DEST SPEED");
    int n = (int)number(w[1]) - 1;
    if (n < 0 || n > 1) fail("mix 1 or 2");
    for (int j = 0; j < 4; j++) d.mix[n][j] = (int)number(w[2 + j]);
  } else if (k == "waveform") {
    if (w.size() < 3) fail("waveform N KIND [AMPLITUDE]");
    int n = (int)number(w[1]);
    if (n < 1 || n > 15) fail("waveform number 1..15");
    d.waveforms[n] = generate(w[2], 32, w.size() > 3 ? (int)number(w[3]) : 100, 32);
  } else if (k == "wavelist") {
    int n = (int)number(w.at(1));
    std::vector<int> v;
    for (size_t j = 2; j < w.size(); j++) v.push_back((int)number(w[j]));
    if (v.size() > 16) fail("a wave list holds 16 values");
    d.wavelists[n] = v;
  } else if (k == "sample") {
    if (w.size() != 5) fail("sample NAME LENGTH LOOPSTART KIND");
    Sample s;
    s.name = w[1];
    s.length = (int)number(w[2]);
    s.loop = (int)number(w[3]);
    s.data = generate(w[4], s.length, 110, 32);
    d.samples.push_back(s);
  } else if (k == "instrument") {
    if (w.size() != 4) fail("instrument NAME wave W | sample S");
    Instrument i;
    i.name = w[1];
    if (w[2] == "wave") i.wave = (uint32_t)number(w[3]);
    else if (w[2] == "sample") i.wave = (uint32_t)number(w[3]);
    else fail("wave or sample");
    d.instruments.push_back(i);
    *open_instrument = &d.instruments.back();
  } else if (k == "pattern") {
    d.pattern_names.push_back(w.at(1));
    d.patterns.emplace_back();
    *open_pattern = (int)d.patterns.size() - 1;
  } else if (k == "track") {
    if (w.size() != 4) fail("track VOICE PATTERN TRANSPOSE");
    int v = (int)number(w[1]);
    if (v < 0 || v > 3) fail("voice 0..3");
    int p = -1;
    for (size_t j = 0; j < d.pattern_names.size(); j++)
      if (d.pattern_names[j] == w[2]) p = (int)j;
    if (p < 0) fail("unknown pattern '" + w[2] + "'");
    d.tracks[v].push_back({p, (int)number(w[3])});
  } else {
    fail("unknown statement '" + k + "'");
  }
}

Description read_description(std::istream& in) {
  Description d;
  std::vector<PendingRow> rows;
  Instrument* open_instrument = nullptr;
  int open_pattern = -1;
  LineReader reader(in);
  while (reader.next()) {
    const std::vector<std::string>& w = reader.words;
    if (open_pattern >= 0) {
      if (w[0] == "end") {
        open_pattern = -1;
        continue;
      }
      if (w.size() != 3 && w.size() != 5) fail("row needs NOTE INSTRUMENT LINES [EFFECT PARAM]");
      rows.push_back({open_pattern, line_no, w});
    } else if (open_instrument) {
      if (w[0] == "end") open_instrument = nullptr;
      else read_instrument_line(*open_instrument, w);
    } else {
      read_statement(d, w, &open_instrument, &open_pattern);
    }
  }
  for (const PendingRow& p : rows) {
    line_no = p.line;
    const auto& w = p.words;
    Row row;
    row.note = parse_note(w[0]);
    row.instrument = instrument_number(d, w[1]);
    row.lines = (int)number(w[2]);
    if (row.lines < 1 || row.lines > 256) fail("a row lasts 1 to 256 lines");
    if (w.size() == 5) row.effect = (int)number(w[3]), row.param = (int)number(w[4]);
    d.patterns[(size_t)p.pattern].push_back(row);
  }
  line_no = 0;
  return d;
}

// What the module needs beyond reading: reports a mistake with its line where it has one.
void check(Description& d) {
  if (d.patterns.empty()) fail("no pattern");
  for (auto& t : d.tracks)
    if (t.empty()) fail("every voice needs a track");
  for (auto& p : d.patterns)
    if (p.empty()) fail("an empty pattern");
  if (d.song_length < 0) d.song_length = (int)d.tracks[0].size() + 1;
}

// The module: the replay code block, the section offsets and the sections.
std::vector<uint8_t> write_module(const Description& d) {
  // The song sections, relative to the base.
  std::vector<uint8_t> song;
  uint32_t off[11];
  off[0] = 0;
  for (int v = 0; v < 4; v++) {
    off[v] = (uint32_t)song.size();
    for (const auto& t : d.tracks[v]) {
      put32(song, (uint32_t)t.first);
      song.push_back(0);
      song.push_back((uint8_t)(int8_t)t.second);
    }
  }
  off[4] = (uint32_t)song.size();
  for (const Instrument& i : d.instruments) {
    put32(song, i.wave);
    for (uint8_t a : i.arpeggio) song.push_back(a);
    for (int x : {i.attack[0], i.attack[1], i.decay[0], i.decay[1], i.sustain, 0, i.release[0], i.release[1],
                  i.phase[0], i.phase[1], i.finetune, i.pitchfall})
      song.push_back((uint8_t)x);
  }
  off[5] = (uint32_t)song.size();
  int waveform_count = d.waveforms.empty() ? 0 : d.waveforms.rbegin()->first;
  for (int n = 1; n <= waveform_count; n++) {
    std::vector<int8_t> wave = d.waveforms.count(n) ? d.waveforms.at(n) : std::vector<int8_t>(32);
    for (int8_t s : wave) song.push_back((uint8_t)s);
  }
  off[6] = (uint32_t)song.size();
  for (int m = 0; m < 2; m++) put32(song, (uint32_t)d.mix[m][0]);
  for (int m = 0; m < 2; m++) put32(song, (uint32_t)d.mix[m][1]);
  for (int m = 0; m < 2; m++) put32(song, (uint32_t)d.mix[m][2]);
  put32(song, (uint32_t)d.pattern_length);
  put32(song, (uint32_t)d.song_length);
  put32(song, (uint32_t)d.speed);
  put32(song, (uint32_t)d.mix[0][3]);
  put32(song, (uint32_t)d.mix[1][3]);
  off[7] = (uint32_t)song.size();
  // Lists 1 .. the highest used, each 16 bytes; a list not given plays its
  // own waveform: (n, 255), then a jump out of the list.
  int lists = waveform_count;
  if (!d.wavelists.empty() && d.wavelists.rbegin()->first > lists) lists = d.wavelists.rbegin()->first;
  for (int n = 1; n <= lists; n++) {
    std::vector<int> v = d.wavelists.count(n) ? d.wavelists.at(n) : std::vector<int>{n, 255, 255, 16};
    v.resize(16, 0);
    for (int x : v) song.push_back((uint8_t)x);
  }
  off[8] = (uint32_t)song.size();
  std::vector<uint32_t> starts;
  uint32_t row_index = 0;
  for (const auto& p : d.patterns) {
    starts.push_back(row_index);
    for (const Row& r : p) {
      song.push_back((uint8_t)r.note);
      song.push_back((uint8_t)r.instrument);
      song.push_back((uint8_t)r.effect);
      song.push_back((uint8_t)r.param);
      song.push_back((uint8_t)(r.lines - 1));
      row_index++;
    }
  }
  off[9] = (uint32_t)song.size();
  for (uint32_t s : starts) put32(song, s * 5);
  put32(song, 0);  // the list's end
  if (!d.builtin) {  // the sample block, empty when the module has no samples
    off[10] = (uint32_t)song.size();
    uint32_t header_size = (uint32_t)d.samples.size() * 32;
    put32(song, header_size);
    uint32_t at = 0;
    for (const Sample& s : d.samples) {
      put32(song, at);
      put32(song, s.loop ? at + (uint32_t)s.loop : 0);
      put32(song, at + (uint32_t)s.length);
      char name[20] = {};
      strncpy(name, s.name.c_str(), sizeof name - 1);
      for (char c : name) song.push_back((uint8_t)c);
      at += (uint32_t)s.length;
    }
    for (const Sample& s : d.samples)
      for (int8_t x : s.data) song.push_back((uint8_t)x);
  } else {
    off[10] = 1;
  }

  // The replay code in front: NOPs with the locating pattern at 0x20 and, for
  // the built-in drums, LEA d(PC),A6 at 1820 with the drums behind it.
  std::vector<uint8_t> code;
  const int PATTERN_AT = 0x20;
  for (int i = 0; i < PATTERN_AT; i += 2) put16(code, 0x4E71);
  put16(code, 0x41FA);
  put16(code, 0);  // displacement, set below
  put16(code, 0xD1E8);
  put16(code, 0xFFD4);
  put16(code, 0x4E75);
  if (d.builtin) {
    while (code.size() < 1820) put16(code, 0x4E71);
    put16(code, 0x4DFA);
    const int DRUM_AT = 1840;
    put16(code, DRUM_AT - 1822);
    while (code.size() < DRUM_AT) put16(code, 0x4E71);
    static const int LENGTHS[3] = {1166, 408, 908};
    static const char* KINDS[3] = {"kick", "hat", "snare"};
    for (int j = 0; j < 3; j++) {
      for (int8_t s : generate(KINDS[j], LENGTHS[j], 120, 32)) code.push_back((uint8_t)s);
      code.insert(code.end(), (size_t)LENGTHS[j], 0);  // the replay skips as much again
    }
  }
  long needed = (long)code.size() + 44 - (PATTERN_AT + 2);
  long displacement = d.displacement < 0 ? (needed + 1) & ~1L : d.displacement;
  if (displacement < needed || displacement > 0xFFFF) fail("the displacement must leave room for the code block");
  set16(code, PATTERN_AT + 2, (int)displacement);
  const size_t base = PATTERN_AT + 2 + (size_t)displacement;
  std::vector<uint8_t> out = code;
  while (out.size() < base - 44) put16(out, 0x4E71);
  out.resize(base - 44);
  for (uint32_t o : off) put32(out, o);
  out.insert(out.end(), song.begin(), song.end());

  return out;
}

}  // namespace

int main(int argc, char** argv) {
  return run_writer(argc, argv, "sidmon-writer", "OUT.sid", read_description, check, write_module);
}
