// Reading, writing and compiling scores.
#include "score.h"

#include "../../data/replay/tunekit_format.h"

#include <cmath>
#include <cstdlib>
#include <map>
#include <sstream>

namespace {

// Semitone names in pitch order, two characters each, so that an octave digit makes a
// three-character note name. Reading a note and naming one both index this table.
const char* NOTE_LETTERS[12] = {"C-", "C#", "D-", "D#", "E-", "F-", "F#", "G-", "G#", "A-", "A#", "B-"};

// Splits a line at blanks and tabs. A quote opens a quoted word only where a word starts, so it
// can hold blanks or be empty; without a closing quote it runs to the end of the line.
std::vector<std::string> words_of(const std::string& line) {
  std::vector<std::string> out;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) i++;
    if (i >= line.size()) break;
    if (line[i] == '"') {
      size_t end = line.find('"', i + 1);
      if (end == std::string::npos) end = line.size();
      out.push_back(line.substr(i + 1, end - i - 1));
      i = end + 1;
    } else {
      size_t end = i;
      while (end < line.size() && line[end] != ' ' && line[end] != '\t') end++;
      out.push_back(line.substr(i, end - i));
      i = end;
    }
  }
  return out;
}

// Accepts a word only if strtol consumes it to the end. Base 0 makes 0x10 sixteen and 010 eight.
// On failure *v keeps its old value, so the defaults of optional settings survive.
bool to_int(const std::string& s, int* v) {
  if (s.empty()) return false;
  char* end = nullptr;
  long x = std::strtol(s.c_str(), &end, 0);
  if (*end) return false;
  *v = (int)x;
  return true;
}

// Reads comma-separated integers such as 15,12,8. An empty item between commas fails in to_int,
// while a single comma at the end is passed over because getline finds nothing after it. An empty
// list is a failure.
bool int_list(const std::string& s, std::vector<int>* out) {
  out->clear();
  std::stringstream ss(s);
  std::string item;
  while (std::getline(ss, item, ',')) {
    int v;
    if (!to_int(item, &v)) return false;
    out->push_back(v);
  }
  return !out->empty();
}

// score_parse looks kinds up by word and score_write searches the same map by value, so a kind
// added here can be both read and written.
const std::map<std::string, int> WAVE_KINDS = {
    {"square", WAVE_SQUARE}, {"saw", WAVE_SAW},     {"triangle", WAVE_TRIANGLE}, {"pulse", WAVE_PULSE},
    {"organ", WAVE_ORGAN},   {"noise", WAVE_NOISE}, {"kick", WAVE_KICK},         {"pluck", WAVE_PLUCK}};

// Reads the items after the instrument's name, either bare words or key=value. The limits of 16
// volume steps and 8 arpeggio steps belong to the fixed record that score_compile fills. Items not
// named keep the defaults of ScoreInstrument.
bool parse_instrument(const std::vector<std::string>& w, ScoreInstrument* ins, std::string* err) {
  ins->name = w[1];
  // The default tone flag is cleared first, so that an instrument with just noise or env does not
  // get a tone as well; the end of the function restores it when no source was named.
  ins->flags = 0;
  for (size_t i = 2; i < w.size(); i++) {
    const std::string& item = w[i];
    size_t eq = item.find('=');
    // Without an '=' eq is npos, and substr then takes the whole item as the key.
    std::string key = item.substr(0, eq), value = eq == std::string::npos ? "" : item.substr(eq + 1);
    std::vector<int> list;
    bool ok = true;
    if (key == "tone") ins->flags |= INS_TONE;
    else if (key == "noise") ins->flags |= INS_NOISE;
    else if (key == "env") { ins->flags |= INS_ENVELOPE; ok = to_int(value, &ins->envelope_shape); }
    else if (key == "vol") { ok = int_list(value, &ins->volume) && ins->volume.size() <= 16; }
    else if (key == "sustain") ok = to_int(value, &ins->sustain);
    else if (key == "release") ok = to_int(value, &ins->release);
    else if (key == "noiseperiod") ok = to_int(value, &ins->noise_period);
    else if (key == "noiseframes") ok = to_int(value, &ins->noise_frames);
    else if (key == "arp") ok = int_list(value, &ins->arpeggio) && ins->arpeggio.size() <= 8;
    else if (key == "arpspeed") ok = to_int(value, &ins->arp_speed);
    else if (key == "vib") {
      // Delay, speed and depth come together; they are stored after the count is checked, so list
      // is never indexed past its end.
      ok = int_list(value, &list) && list.size() == 3;
      if (ok) { ins->vib_delay = list[0]; ins->vib_speed = list[1]; ins->vib_depth = list[2]; }
    } else if (key == "sweep") ok = to_int(value, &ins->sweep);
    else if (key == "fine") ok = to_int(value, &ins->fine);
    else if (key == "sample") ins->sample = value;
    else ok = false;
    if (!ok) {
      *err = "instrument " + ins->name + ": bad item '" + item + "'";
      return false;
    }
  }
  if (ins->flags == 0) ins->flags = INS_TONE;
  return true;
}

// Reads a sample's key=value items in the same way as parse_instrument, but a bare word has no
// meaning here and is refused, since it matches no key or has an empty value.
bool parse_sample(const std::vector<std::string>& w, ScoreSample* s, std::string* err) {
  s->name = w[1];
  for (size_t i = 2; i < w.size(); i++) {
    size_t eq = w[i].find('=');
    std::string key = w[i].substr(0, eq), value = eq == std::string::npos ? "" : w[i].substr(eq + 1);
    bool ok;
    if (key == "kind") {
      auto it = WAVE_KINDS.find(value);
      ok = it != WAVE_KINDS.end();
      if (ok) s->kind = it->second;
    } else if (key == "length") ok = to_int(value, &s->length);
    else if (key == "decay") ok = to_int(value, &s->decay);
    else if (key == "colour") ok = to_int(value, &s->colour);
    else if (key == "sweep") ok = to_int(value, &s->sweep);
    else ok = false;
    if (!ok) {
      *err = "sample " + s->name + ": bad item '" + w[i] + "'";
      return false;
    }
  }
  return true;
}

// Reads one cell: an optional note or "off" first, then instrument names and commands in any
// order. There is one command slot, so the last command given wins. Instruments are looked up
// among those already parsed, which is why they must stand before the patterns that use them.
bool parse_cell(const std::string& text, const Score& score, ScoreCell* cell, std::string* err) {
  std::vector<std::string> w = words_of(text);
  *cell = ScoreCell();
  if (w.empty() || w[0] == "...") return true;
  size_t i = 0;
  if (w[0] == "off") {
    cell->note = NOTE_OFF;
    i = 1;
  } else if (w[0].size() == 3 && score_note_number(w[0]) > 0) {
    // A note name in first place is taken as a note before instrument names are tried.
    cell->note = score_note_number(w[0]);
    i = 1;
  }
  for (; i < w.size(); i++) {
    const std::string& t = w[i];
    int v;
    bool found = false;
    // Instrument names are tried before commands, so an instrument called v8 hides the volume
    // command of that spelling. The stored number is one higher than the index because 0 means
    // keep the current one.
    for (size_t k = 0; k < score.instruments.size(); k++) {
      if (score.instruments[k].name == t) {
        cell->instrument = (int)k + 1;
        found = true;
      }
    }
    if (found) continue;
    if (t.size() > 1 && t[0] == 'v' && to_int(t.substr(1), &v)) {
      cell->command = CMD_VOLUME;
      cell->parameter = v;
    } else if (t.size() > 3 && t.compare(0, 3, "cue") == 0 && to_int(t.substr(3), &v)) {
      cell->command = CMD_CUE;
      cell->parameter = v;
    } else if (t.size() > 5 && t.compare(0, 5, "slide") == 0 && to_int(t.substr(5), &v)) {
      cell->command = CMD_SLIDE;
      // Slides are signed but kept as a byte: slide-3 is stored as 253, and score_write casts it
      // back to -3.
      cell->parameter = v & 0xff;
    } else {
      *err = "cell '" + text + "': unknown word '" + t + "'";
      return false;
    }
  }
  return true;
}

// Finds the first pattern of that name, or returns -1.
int pattern_index(const Score& s, const std::string& name) {
  for (size_t i = 0; i < s.patterns.size(); i++)
    if (s.patterns[i].name == name) return (int)i;
  return -1;
}

}  // namespace

// Numbers run from 1 for C-0 to 96 for B-7, and C#4 gives 4 * 12 + 1 + 1 = 50. Anything else gives
// 0, which callers take as "not a note".
int score_note_number(const std::string& name) {
  if (name.size() != 3 || name[2] < '0' || name[2] > '7') return 0;
  for (int k = 0; k < 12; k++)
    if (name.compare(0, 2, NOTE_LETTERS[k]) == 0) return (name[2] - '0') * 12 + k + 1;
  return 0;
}

// The inverse of score_note_number: for 50, 49 % 12 picks "C#" and 49 / 12 gives octave 4. Numbers
// outside the period table become "...".
std::string score_note_name(int note) {
  if (note == NOTE_OFF) return "off";
  if (note < 1 || note > PERIOD_NOTES) return "...";
  return std::string(NOTE_LETTERS[(note - 1) % 12]) + char('0' + (note - 1) / 12);
}

// Works line by line in two states: while a pattern lacks rows, lines with words are its rows;
// otherwise the first word names a statement. Order matters, as names are resolved at once: chip
// before the patterns, whose width it sets, instruments before the cells naming them, and patterns
// before order. On failure *score holds what was read so far.
bool score_parse(const std::string& text, Score* score, std::string* err) {
  *score = Score();
  std::stringstream in(text);
  std::string line;
  int line_no = 0;
  ScorePattern* pattern = nullptr;
  // The argument may be *err itself, as after parse_cell; the new text is complete before the
  // assignment replaces the old one.
  auto fail = [&](const std::string& what) {
    *err = "line " + std::to_string(line_no) + ": " + what;
    return false;
  };
  while (std::getline(in, line)) {
    line_no++;
    // A comment starts with '#' at the start of a line or after a blank (a '#'
    // inside a word is a sharp: "C#4").
    for (size_t i = 0; i < line.size(); i++)
      if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) {
        line.resize(i);
        break;
      }
    // The pattern is full at rows times channels cells, for example 64 * 3 = 192 on the ym. From
    // then on lines are statements again, with no closing keyword.
    if (pattern && (int)pattern->cells.size() < pattern->rows * score->channels()) {
      // A row of the open pattern: one cell per channel, separated by '|'.
      if (words_of(line).empty()) continue;
      std::stringstream cells(line);
      std::string cell_text;
      int c = 0;
      // getline yields no cell when nothing at all follows the last '|', so an empty last cell
      // needs a blank or "..." after it.
      while (std::getline(cells, cell_text, '|')) {
        ScoreCell cell;
        if (c >= score->channels()) return fail("too many cells in a row");
        if (!parse_cell(cell_text, *score, &cell, err)) return fail(*err);
        pattern->cells.push_back(cell);
        c++;
      }
      if (c != score->channels()) return fail("a row needs " + std::to_string(score->channels()) + " cells");
      continue;
    }
    std::vector<std::string> w = words_of(line);
    if (w.empty()) continue;
    const std::string& k = w[0];
    int v = 0;
    if (k == "title" && w.size() == 2) score->title = w[1];
    else if (k == "author" && w.size() == 2) score->author = w[1];
    else if (k == "chip" && w.size() == 2 && (w[1] == "ym" || w[1] == "paula")) score->chip = w[1];
    else if (k == "rate" && w.size() == 2 && to_int(w[1], &score->rate) && score->rate > 0) {}
    else if (k == "speed" && w.size() == 2 && to_int(w[1], &score->speed) && score->speed > 0) {}
    else if (k == "load" && w.size() == 2 && to_int(w[1], &v) && v >= 0x1000 && v < 0x70000 && !(v & 1)) score->load = (uint32_t)v;
    else if (k == "song-byte-at" && w.size() == 2 && to_int(w[1], &score->song_byte_at)) {}
    else if (k == "start-value-at" && w.size() == 2 && to_int(w[1], &score->start_value_at)) {}
    else if (k == "size" && w.size() == 2 && to_int(w[1], &score->file_size)) {}
    else if (k == "marker" && w.size() >= 3 && w[1].size() == 4) {
      // The tag has exactly four characters because score_compile stores four bytes. Offset and
      // stride may be left out and then keep their defaults.
      score->marker_tag = w[1];
      static const std::map<std::string, int> modes = {
          {"mask", MARKER_MASK}, {"voice", MARKER_VOICE}, {"sticky", MARKER_STICKY}, {"cue", 4}};
      auto it = modes.find(w[2]);
      if (it == modes.end()) return fail("marker mode must be mask, voice, sticky or cue");
      // score_write turns this number back into its word by indexing an array, so the mode values
      // and the order of that array must agree.
      score->marker_mode = it->second;
      if (w.size() > 3 && !to_int(w[3], &score->marker_offset)) return fail("bad marker offset");
      if (w.size() > 4 && !to_int(w[4], &score->marker_stride)) return fail("bad marker stride");
    } else if (k == "instrument" && w.size() >= 2) {
      ScoreInstrument ins;
      if (!parse_instrument(w, &ins, err)) return fail(*err);
      score->instruments.push_back(ins);
    } else if (k == "sample" && w.size() >= 2) {
      ScoreSample s;
      if (!parse_sample(w, &s, err)) return fail(*err);
      score->samples.push_back(s);
    } else if (k == "pattern" && w.size() == 3 && to_int(w[2], &v) && v > 0 && v <= 256) {
      score->patterns.push_back(ScorePattern{w[1], v, {}});
      // push_back may move the patterns, so the pointer is taken again after each one. Nothing
      // else adds to this vector while the pointer is in use.
      pattern = &score->patterns.back();
    } else if (k == "order" && w.size() >= 2) {
      // Several order lines add up to one order, which holds pattern indexes instead of names.
      for (size_t i = 1; i < w.size(); i++) {
        int p = pattern_index(*score, w[i]);
        if (p < 0) return fail("order names an unknown pattern '" + w[i] + "'");
        score->order.push_back(p);
      }
    } else if (k == "loop" && w.size() == 2 && to_int(w[1], &score->loop)) {}
    else if (k == "songs" && w.size() == 4) {
      for (int i = 0; i < 3; i++)
        if (!to_int(w[i + 1], &score->songs[i])) return fail("songs takes three order indexes");
    } else return fail("cannot read '" + line + "'");
  }
  // Catches a text that ends inside a pattern, which the loop above cannot notice.
  if (pattern && (int)pattern->cells.size() < pattern->rows * score->channels()) {
    *err = "pattern " + pattern->name + " is short of rows";
    return false;
  }
  if (score->order.empty()) {
    *err = "the score has no order";
    return false;
  }
  return true;
}

// Writes samples and instruments before patterns, and patterns before order, because score_parse
// resolves names as it reads. It indexes cells, instruments and patterns directly, so the score's
// indexes must be in range and its patterns complete.
std::string score_write(const Score& s) {
  std::ostringstream o;
  o << "title \"" << s.title << "\"\nauthor \"" << s.author << "\"\nchip " << s.chip << "\nrate " << s.rate
    << "\nspeed " << s.speed << "\n";
  char buf[32];
  std::snprintf(buf, sizeof buf, "0x%x", s.load);
  o << "load " << buf << "\n";
  if (!s.marker_tag.empty()) {
    static const char* modes[] = {"", "mask", "voice", "sticky", "cue"};
    o << "marker " << s.marker_tag << " " << modes[s.marker_mode] << " " << s.marker_offset << " " << s.marker_stride << "\n";
  }
  if (s.song_byte_at >= 0) o << "song-byte-at " << s.song_byte_at << "\n";
  if (s.start_value_at >= 0) o << "start-value-at " << s.start_value_at << "\n";
  if (s.file_size) o << "size " << s.file_size << "\n";
  for (const ScoreSample& m : s.samples) {
    std::string kind;
    // Searches the map by value to get the word for the kind.
    for (auto& it : WAVE_KINDS)
      if (it.second == m.kind) kind = it.first;
    o << "sample " << m.name << " kind=" << kind << " length=" << m.length << " decay=" << m.decay
      << " colour=" << m.colour << " sweep=" << m.sweep << "\n";
  }
  auto list = [](const std::vector<int>& v) {
    std::string r;
    for (size_t i = 0; i < v.size(); i++) r += (i ? "," : "") + std::to_string(v[i]);
    return r;
  };
  for (const ScoreInstrument& i : s.instruments) {
    o << "instrument " << i.name;
    if (i.flags & INS_TONE) o << " tone";
    if (i.flags & INS_NOISE) o << " noise noiseperiod=" << i.noise_period << " noiseframes=" << i.noise_frames;
    if (i.flags & INS_ENVELOPE) o << " env=" << i.envelope_shape;
    o << " vol=" << list(i.volume) << " sustain=" << i.sustain << " release=" << i.release;
    if (!i.arpeggio.empty()) o << " arp=" << list(i.arpeggio) << " arpspeed=" << i.arp_speed;
    // The vibrato is left out when its depth is 0, whatever its delay and speed.
    if (i.vib_depth) o << " vib=" << i.vib_delay << "," << i.vib_speed << "," << i.vib_depth;
    if (i.sweep) o << " sweep=" << i.sweep;
    if (i.fine) o << " fine=" << i.fine;
    if (!i.sample.empty()) o << " sample=" << i.sample;
    o << "\n";
  }
  int ch = s.channels();
  for (const ScorePattern& p : s.patterns) {
    o << "pattern " << p.name << " " << p.rows << "\n";
    for (int r = 0; r < p.rows; r++) {
      for (int c = 0; c < ch; c++) {
        // Cells lie row after row: with 3 channels, row 2, channel 1 is cell 7.
        const ScoreCell& cell = p.cells[r * ch + c];
        std::string t = score_note_name(cell.note);
        if (cell.instrument) t += " " + s.instruments[cell.instrument - 1].name;
        if (cell.command == CMD_VOLUME) t += " v" + std::to_string(cell.parameter);
        if (cell.command == CMD_CUE) t += " cue" + std::to_string(cell.parameter);
        if (cell.command == CMD_SLIDE) t += " slide" + std::to_string((int8_t)cell.parameter);
        o << (c ? " | " : " ") << t;
      }
      o << "\n";
    }
  }
  o << "order";
  for (int p : s.order) o << " " << s.patterns[p].name;
  o << "\nloop " << s.loop << "\nsongs " << s.songs[0] << " " << s.songs[1] << " " << s.songs[2] << "\n";
  return o.str();
}

namespace {

// Stores a word high byte first, the 68000's order, at a place that must already exist in d.
void put16(std::vector<uint8_t>& d, size_t at, int v) {
  d[at] = (uint8_t)(v >> 8);
  d[at + 1] = (uint8_t)v;
}

// Period of a note for the chip: the YM divides 2 MHz by 16 x period; Paula
// plays 3546895 / period bytes a second of a 32-byte cycle.
int note_period(const std::string& chip, int note) {
  // Note 58 is A-4, 440 Hz, and each 12 notes double the frequency. For it the ym gets 125000 /
  // 440, rounded to 284, and paula 3546895 / 14080, rounded to 252.
  double f = 440.0 * std::pow(2.0, (note - 1 - 57) / 12.0);
  double p = chip == "paula" ? 3546895.0 / (32.0 * f) : 125000.0 / f;
  long r = std::lround(p);
  // Keeps the period within 12 bits. On the ym C-0 would need about 7645 and is held at 4095, so
  // the lowest notes share one period.
  return (int)(r < 1 ? 1 : (r > 4095 ? 4095 : r));
}

}  // namespace

// Lays out one block: header, instruments, rows, period table, samples. The order is unrolled into
// consecutive rows, so a pattern played twice is stored twice. Failure returns an empty vector
// with *err set. The frame count runs from song 0's first row to the end: 64 rows at speed 6 make
// 384 frames.
std::vector<uint8_t> score_compile(const Score& s, uint32_t* frames_per_loop, std::string* err) {
  const int ch = s.channels();
  std::vector<int> row_of_order;  // first row of each order entry
  int rows = 0;
  for (int p : s.order) {
    // Orders of 64, 32 and 64 rows start at rows 0, 64 and 96, with 160 rows in total.
    row_of_order.push_back(rows);
    rows += s.patterns[p].rows;
  }
  // The limit reckons with four channels even when the chip has three.
  if (rows > 65535 / (CELL_SIZE * 4)) {
    *err = "the song is too long";
    return {};
  }
  // Turns an order index into its first row; an index outside the order falls back to row 0, which
  // covers loop and songs, as score_parse does not check their range.
  auto order_row = [&](int index) { return index >= 0 && index < (int)row_of_order.size() ? row_of_order[index] : 0; };
  // Cells and the header hold instrument numbers in one byte, with 0 taken, which leaves 255.
  if (s.instruments.size() > 255 || s.samples.size() > 16) {
    *err = "too many instruments or samples";
    return {};
  }
  size_t instruments_at = SONG_HEADER_SIZE;
  size_t rows_at = instruments_at + s.instruments.size() * INSTRUMENT_SIZE;
  size_t periods_at = rows_at + (size_t)rows * ch * CELL_SIZE;
  size_t samples_at = periods_at + PERIOD_NOTES * 2;
  size_t total = samples_at + s.samples.size() * SAMPLE_SIZE;
  // Offsets and the total are stored as 16-bit words, so the whole block must stay within their
  // range.
  if (total > 65534) {
    *err = "the song data exceeds 64 KiB";
    return {};
  }
  std::vector<uint8_t> d(total, 0);
  d[0] = (uint8_t)s.speed;
  d[1] = (uint8_t)ch;
  put16(d, 2, rows);
  put16(d, 4, order_row(s.loop));
  for (int i = 0; i < 3; i++) put16(d, 6 + 2 * i, order_row(s.songs[i]));
  d[12] = (uint8_t)s.instruments.size();
  if (!s.marker_tag.empty()) {
    d[13] = (uint8_t)s.marker_mode;
    d[14] = (uint8_t)s.marker_offset;
    d[15] = (uint8_t)s.marker_stride;
    // The tag is stored with its bits inverted, 'A' (0x41) as 0xBE, so its plain text does not
    // occur here.
    for (int i = 0; i < 4; i++) d[16 + i] = (uint8_t)~s.marker_tag[i];
  }
  // The section offsets count from the start of the song data; 0 stands for no samples.
  put16(d, 20, (int)instruments_at);
  put16(d, 22, (int)rows_at);
  put16(d, 24, (int)periods_at);
  put16(d, 26, s.samples.empty() ? 0 : (int)samples_at);
  d[28] = (uint8_t)s.samples.size();
  put16(d, 30, (int)total);
  for (size_t i = 0; i < s.instruments.size(); i++) {
    const ScoreInstrument& in = s.instruments[i];
    uint8_t* r = &d[instruments_at + i * INSTRUMENT_SIZE];
    r[0] = (uint8_t)in.volume.size();
    // Larger values are capped because a plain cast would turn 256 into 0, while 255 means hold
    // the last step.
    r[1] = (uint8_t)std::min(in.sustain, 255);
    r[2] = (uint8_t)in.release;
    r[3] = (uint8_t)in.flags;
    r[4] = (uint8_t)in.noise_period;
    r[5] = (uint8_t)in.noise_frames;
    r[6] = (uint8_t)in.arpeggio.size();
    r[7] = (uint8_t)in.arp_speed;
    // Steps occupy bytes 8 to 15, so a ninth would run into the vibrato delay at 16.
    for (size_t a = 0; a < in.arpeggio.size(); a++) r[8 + a] = (uint8_t)(int8_t)in.arpeggio[a];
    r[16] = (uint8_t)in.vib_delay;
    r[17] = (uint8_t)in.vib_speed;
    r[18] = (uint8_t)in.vib_depth;
    r[19] = (uint8_t)(int8_t)in.sweep;
    r[20] = (uint8_t)in.envelope_shape;
    r[21] = 0xff;  // no sample
    // With at most 16 samples no index can equal the 0xff marker, so 0xff after the search means
    // that nothing matched.
    for (size_t k = 0; k < s.samples.size(); k++)
      if (s.samples[k].name == in.sample) r[21] = (uint8_t)k;
    if (!in.sample.empty() && r[21] == 0xff) {
      *err = "instrument " + in.name + " names an unknown sample";
      return {};
    }
    r[22] = (uint8_t)(int8_t)in.fine;
    for (size_t v = 0; v < in.volume.size(); v++) r[24 + v] = (uint8_t)std::max(0, std::min(15, in.volume[v]));
  }
  size_t at = rows_at;
  // Copies cells in playing order. The rows section is filled exactly when each pattern holds rows
  // times channels cells, as score_parse ensures.
  for (int p : s.order)
    for (const ScoreCell& c : s.patterns[p].cells) {
      d[at] = (uint8_t)c.note;
      d[at + 1] = (uint8_t)c.instrument;
      d[at + 2] = (uint8_t)c.command;
      d[at + 3] = (uint8_t)c.parameter;
      at += CELL_SIZE;
    }
  for (int n = 1; n <= PERIOD_NOTES; n++) put16(d, periods_at + 2 * (n - 1), note_period(s.chip, n));
  for (size_t k = 0; k < s.samples.size(); k++) {
    const ScoreSample& m = s.samples[k];
    uint8_t* r = &d[samples_at + k * SAMPLE_SIZE];
    r[0] = (uint8_t)m.kind;
    r[1] = (uint8_t)m.length;
    r[2] = (uint8_t)m.decay;
    r[3] = (uint8_t)m.colour;
    // put16 takes a position in d, not in the record, hence the repeated offset; the sweep is the
    // record's one 16-bit value.
    put16(d, samples_at + k * SAMPLE_SIZE + 4, m.sweep);
  }
  *frames_per_loop = (uint32_t)(rows - order_row(s.songs[0])) * (uint32_t)s.speed;
  return d;
}
