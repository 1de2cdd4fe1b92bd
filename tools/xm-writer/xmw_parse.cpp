// Reads the module description. Line by line:
//   name "Title"  channels N  speed N  bpm N  linear yes|no  restart N
//   orders 0 1 2 ...          stored_patterns N (write fewer than defined)
//   instrument "name"         then, for it:
//     volenv X:Y X:Y ... [sustain S] [loop A B]   panenv (same)
//     fadeout N  autovibrato TYPE SWEEP DEPTH RATE  map LO-HI SAMPLE (1-based)
//     sample "name" wave=... len=... bits=8|16 loop=none|forward|pingpong|kind3 ...
//   pattern N rows R [empty]  then rows:  ROW | cell | cell ...
//     cell: NOTE [INS [VOL [FX]]]: C-4 / C#4 / === (key off) / ---;
//     instrument decimal or ..; volume-column byte in hex or ..; effect as
//     one character 0-9 A-Z and two hex digits, or ...
// '#' at the start or after a blank starts a comment; in C#4 it is a sharp,
// and in a quoted name it is kept.
#include <cctype>
#include <cstdlib>
#include <sstream>

#include "text_writer.h"
#include "xmw.h"

namespace {

using text_writer::split_words;

// Turns description lines into an XmwModule in a single pass. xmw_parse remembers the instrument
// or pattern opened last, and the lines below it fill that object; opening one kind closes the
// other. Rows go through parse_cell and parse_note, envelopes through parse_envelope, and sample
// options to xmw_synth. The first error stops the pass, leaving the module partly filled. Numbers
// read through to_int may be decimal, 0x hex or octal with a leading 0, and text that is no number
// counts as 0.
int to_int(const std::string& s) { return (int)std::strtol(s.c_str(), nullptr, 0); }

bool parse_note(const std::string& t, uint8_t* note) {
  if (t == "---" || t == "..." || t == "..") return *note = 0, true;
  if (t == "===" || t == "off") return *note = 97, true;
  if (t.size() == 3) {
    static const char* names = "C-C#D-D#E-F-F#G-G#A-A#B-";
    // Notes count from 1 at C-0, as 0 means no note: C-4 gives 4 * 12 + 0 + 1 = 49, and C#4 gives
    // 50.
    for (int k = 0; k < 12; k++) {
      if (t[0] == names[2 * k] && t[1] == names[2 * k + 1] && std::isdigit((unsigned char)t[2])) {
        *note = (uint8_t)((t[2] - '0') * 12 + k + 1);
        return true;
      }
    }
  }
  // A raw note number such as n97 reaches values that have no name.
  if (t.size() > 1 && t[0] == 'n') return *note = (uint8_t)to_int(t.substr(1)), true;
  return false;
}

// Blank text leaves the cell as it is. Instruments are read in base 10, so 08 is eight and not a
// broken octal number. A fifth word makes the cell an error.
bool parse_cell(const std::string& text, XmwCell* c) {
  std::vector<std::string> w = split_words(text);
  if (w.empty()) return true;
  if (!parse_note(w[0], &c->note)) return false;
  if (w.size() > 1 && w[1] != "..") c->instrument = (uint8_t)std::strtol(w[1].c_str(), nullptr, 10);
  if (w.size() > 2 && w[2] != "..") c->volume = (uint8_t)std::strtol(w[2].c_str(), nullptr, 16);
  if (w.size() > 3 && w[3] != "...") {
    if (w[3].size() != 3) return false;
    char e = (char)std::toupper((unsigned char)w[3][0]);
    // Letters carry on after the digits: A0F is effect 10 with parameter 15.
    c->effect = (uint8_t)(std::isdigit((unsigned char)e) ? e - '0' : e - 'A' + 10);
    c->param = (uint8_t)std::strtol(w[3].substr(1).c_str(), nullptr, 16);
  }
  return w.size() <= 4;
}

// Word 0 is the keyword, so reading starts at 1. A sustain or loop without its numbers falls
// through to the point branch, where the missing colon rejects it.
bool parse_envelope(const std::vector<std::string>& w, XmwEnvelope* e) {
  e->on = 1;
  for (size_t i = 1; i < w.size(); i++) {
    if (w[i] == "sustain" && i + 1 < w.size()) {
      e->sustain = to_int(w[++i]);
    } else if (w[i] == "loop" && i + 2 < w.size()) {
      e->loop_start = to_int(w[++i]);
      e->loop_end = to_int(w[++i]);
    } else {
      size_t colon = w[i].find(':');
      if (colon == std::string::npos) return false;
      e->points.push_back({to_int(w[i].substr(0, colon)), to_int(w[i].substr(colon + 1))});
    }
  }
  return true;
}

}  // namespace

bool xmw_parse(const std::string& text, XmwModule* m, std::string* error) {
  std::istringstream in(text);
  text_writer::LineReader reader(in);
  int& line_no = text_writer::line_no;
  // The counter lives outside this call, so it is reset before fail can quote it.
  line_no = 0;
  // At most one of these is set. Both point into vectors that may move when they grow, so each is
  // taken again after its vector has grown.
  XmwInstrument* ins = nullptr;
  XmwPattern* pat = nullptr;
  auto fail = [&](const std::string& why) {
    *error = "line " + std::to_string(line_no) + ": " + why;
    return false;
  };
  while (reader.next()) {
    const std::string& line = reader.line;
    size_t bar = line.find('|');
    // Rows are cut from the raw line and not from its words, because the blanks between bars
    // decide which channel a cell belongs to.
    if (pat && bar != std::string::npos) {
      std::string head = line.substr(0, bar);
      if (split_words(head).size() != 1) return fail("row number expected before '|'");
      int row = to_int(split_words(head)[0]);
      if (row < 0 || row >= pat->rows) return fail("row outside the pattern");
      std::vector<std::string> cells;
      size_t at = bar + 1;
      // The text after the last bar is a cell too, even when blank, so a closing bar counts as one
      // more channel against the limit below.
      while (true) {
        size_t next = line.find('|', at);
        cells.push_back(line.substr(at, next == std::string::npos ? std::string::npos : next - at));
        if (next == std::string::npos) break;
        at = next + 1;
      }
      // Cells are stored row by row: with 4 channels, row 2 cell 1 is index 9. An extra cell would
      // land in the next row.
      if ((int)cells.size() > m->channels) return fail("more cells than channels");
      for (size_t c = 0; c < cells.size(); c++)
        if (!parse_cell(cells[c], &pat->cells[row * m->channels + c])) return fail("bad cell: " + cells[c]);
      continue;
    }
    const std::vector<std::string>& w = reader.words;
    const std::string& k = w[0];
    if (k == "name" && w.size() > 1) m->name = w[1];
    else if (k == "channels" && w.size() > 1) m->channels = to_int(w[1]);
    else if (k == "speed" && w.size() > 1) m->speed = to_int(w[1]);
    else if (k == "bpm" && w.size() > 1) m->bpm = to_int(w[1]);
    else if (k == "linear" && w.size() > 1) m->linear = w[1] == "yes" || w[1] == "1";
    else if (k == "restart" && w.size() > 1) m->restart = to_int(w[1]);
    else if (k == "stored_patterns" && w.size() > 1) m->stored_patterns = to_int(w[1]);
    else if (k == "orders") {
      // Several orders lines add up to one list.
      for (size_t i = 1; i < w.size(); i++) m->orders.push_back(to_int(w[i]));
    } else if (k == "instrument") {
      m->instruments.emplace_back();
      ins = &m->instruments.back();
      ins->name = w.size() > 1 ? w[1] : "";
      pat = nullptr;
    } else if (k == "pattern" && w.size() >= 2) {
      int n = to_int(w[1]);
      if (n < 0 || n > 255) return fail("pattern number outside 0..255");
      // Skipped numbers become default patterns: starting with pattern 3 also creates 0 to 2, with
      // 64 rows and no cells.
      if ((int)m->patterns.size() <= n) m->patterns.resize(n + 1);
      pat = &m->patterns[n];
      ins = nullptr;
      for (size_t i = 2; i < w.size(); i++) {
        if (w[i] == "rows" && i + 1 < w.size()) pat->rows = to_int(w[++i]);
        else if (w[i] == "empty") pat->empty = 1;
        else return fail("unknown pattern option " + w[i]);
      }
      // Checked before the size is computed, as a negative row count would turn into a huge
      // unsigned one.
      if (pat->rows < 0 || pat->rows > 256) return fail("rows outside 0..256");
      // The grid uses the channel count known now, so the channels line has to come before the
      // patterns. Naming a pattern again clears its cells.
      pat->cells.assign((size_t)pat->rows * m->channels, XmwCell());
    } else if (ins && (k == "volenv" || k == "panenv")) {
      if (!parse_envelope(w, k == "volenv" ? &ins->volume : &ins->panning)) return fail("bad envelope");
    } else if (ins && k == "fadeout" && w.size() > 1) {
      ins->fadeout = to_int(w[1]);
    } else if (ins && k == "autovibrato" && w.size() > 4) {
      ins->vib_type = to_int(w[1]);
      ins->vib_sweep = to_int(w[2]);
      ins->vib_depth = to_int(w[3]);
      ins->vib_rate = to_int(w[4]);
    } else if (ins && k == "map" && w.size() > 2) {
      // A single number is a range of one. Samples are stored from 0, so map 0-47 2 puts 1 into
      // entries 0 to 47; anything past 95 is dropped.
      size_t dash = w[1].find('-');
      int lo = to_int(w[1].substr(0, dash));
      int hi = dash == std::string::npos ? lo : to_int(w[1].substr(dash + 1));
      for (int n = lo; n <= hi && n < 96; n++)
        if (n >= 0) ins->note_map[n] = (uint8_t)(to_int(w[2]) - 1);
    } else if (ins && k == "sample") {
      ins->samples.emplace_back();
      XmwSample* s = &ins->samples.back();
      s->name = w.size() > 1 ? w[1] : "";
      // Skips the keyword and, if there is one, the name.
      std::vector<std::string> opts(w.begin() + (w.size() > 1 ? 2 : 1), w.end());
      std::string why;
      if (!xmw_synth(s, opts, &why)) return fail(why);
    } else {
      // Known keywords also end here when their arguments are missing or no instrument is open.
      return fail("unknown line: " + k);
    }
  }
  // Without orders or patterns the module still plays one blank 64-row pattern.
  if (m->orders.empty()) m->orders.push_back(0);
  if (m->patterns.empty()) {
    m->patterns.emplace_back();
    m->patterns[0].cells.assign((size_t)64 * m->channels, XmwCell());
  }
  return true;
}
