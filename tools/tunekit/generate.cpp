// The composer behind every title's own tune. Everything follows from the
// seed: key, mode, tempo, progression, rhythms, melody and sounds.
#include "generate.h"

#include "../../data/replay/tunekit_format.h"

#include <algorithm>
#include <cstdint>

namespace {

struct Rng {
  uint64_t s;
  explicit Rng(const std::string& seed) : s(1469598103934665603ull) {
    for (unsigned char c : seed) s = (s ^ c) * 1099511628211ull;
    if (!s) s = 1;
    for (int i = 0; i < 4; i++) next();
  }
  uint64_t next() {
    s ^= s >> 12;
    s ^= s << 25;
    s ^= s >> 27;
    return s * 2685821657736338717ull;
  }
  int below(int n) { return (int)(next() % (uint64_t)n); }
  bool chance(int percent) { return below(100) < percent; }
  template <class T>
  const T& pick(const std::vector<T>& v) { return v[(size_t)below((int)v.size())]; }
};

const std::vector<int> MINOR = {0, 2, 3, 5, 7, 8, 10};
const std::vector<int> MAJOR = {0, 2, 4, 5, 7, 9, 11};
const std::vector<std::vector<int>> MINOR_PROGRESSIONS = {
    {0, 5, 2, 6}, {0, 3, 6, 2}, {0, 6, 5, 6}, {0, 3, 4, 0}, {0, 5, 3, 4}, {0, 2, 6, 3}, {0, 5, 6, 4}};
const std::vector<std::vector<int>> MAJOR_PROGRESSIONS = {
    {0, 4, 5, 3}, {0, 5, 3, 4}, {5, 3, 0, 4}, {0, 3, 4, 3}, {0, 3, 0, 4}, {0, 2, 3, 4}};

// Onsets of a 16-step bar for the lead ('x' strikes, '-' holds, '.' rests).
const std::vector<std::string> LEAD_RHYTHMS = {
    "x-x-x---x-x-x---", "x---x-x-x---x-x-", "x--x--x-x-x-x---", "x-xx-xx-x-------",
    "x-----x-x-x-x-x-", "x---x---x-xxx---", "x--x--x---x-x-x-", "x-x---x-x---x-x-"};
const std::vector<std::string> CADENCE_RHYTHMS = {"x-x-x-----------", "x---x-----------", "x-x-x-x-x-------",
                                                  "x---------------"};
const std::vector<std::string> BASS_RHYTHMS = {"x-x-x-x-x-x-x-x-", "x--x--x-x--x--x-", "x-xxx-xxx-xxx-xx",
                                               "x---x-x-x---x-x-", "x-x-x-xxx-x-x-xx"};

struct Plan {
  int root;             // pitch class of the key
  const std::vector<int>* scale;
  std::vector<int> verse, bridge;  // progressions (scale degrees)
  int speed;
};

// Scale degree (any integer) to a semitone offset from the key's root.
int degree_semitones(const Plan& p, int degree) {
  int octave = degree >= 0 ? degree / 7 : -((-degree + 6) / 7);
  int d = degree - octave * 7;
  return octave * 12 + (*p.scale)[(size_t)d];
}

// Note number (1 = C-0) of a scale degree above the key's root in an octave.
int note_of(const Plan& p, int degree, int octave) { return octave * 12 + p.root + degree_semitones(p, degree) + 1; }

bool chord_is_minor(const Plan& p, int degree) {
  int third = degree_semitones(p, degree + 2) - degree_semitones(p, degree);
  return third == 3;
}

struct Voices {
  int lead, bass, chord_minor, chord_major, kick, snare, hat;
};

void set(ScorePattern& pat, int channels, int row, int channel, int note, int instrument, int command = 0,
         int parameter = 0) {
  ScoreCell& c = pat.cells[(size_t)(row * channels + channel)];
  c.note = note;
  c.instrument = instrument;
  c.command = command;
  c.parameter = parameter;
}

// A lead phrase over four bars: a two-bar motif, its answer, and a cadence.
void write_lead(Rng& rng, const Plan& p, const std::vector<int>& chords, ScorePattern& pat, int ch, int channel,
                int instrument, int octave, bool variation) {
  std::string motif = rng.pick(LEAD_RHYTHMS), answer = variation ? rng.pick(LEAD_RHYTHMS) : motif;
  std::string cadence = rng.pick(CADENCE_RHYTHMS);
  int degree = chords[0] + 2 * rng.below(3);
  for (int bar = 0; bar < 4; bar++) {
    const std::string& rhythm = bar == 3 ? cadence : (bar == 2 ? answer : motif);
    int chord = chords[(size_t)bar];
    for (int step = 0; step < 16; step++) {
      int row = bar * 16 + step;
      char r = rhythm[(size_t)step];
      if (r == '.' || r == '-') {
        bool last_held = step + 1 < 16 && rhythm[(size_t)step + 1] == '-';
        if (r == '.' && step > 0 && rhythm[(size_t)step - 1] != '.' && !last_held) set(pat, ch, row, channel, NOTE_OFF, 0);
        continue;
      }
      bool strong = step % 8 == 0;
      if (strong || (bar == 3 && step == 0)) {
        // Strong beats take a chord tone near the line's last note.
        int best = degree, best_distance = 99;
        for (int k = -7; k <= 14; k++) {
          int d = chord + k;
          int rel = ((d - chord) % 7 + 7) % 7;
          if (rel != 0 && rel != 2 && rel != 4) continue;
          int distance = std::abs(d - degree) + (rng.chance(30) ? rng.below(3) : 0);
          if (distance < best_distance) {
            best_distance = distance;
            best = d;
          }
        }
        degree = best;
      } else {
        static const int steps[] = {-2, -1, -1, 1, 1, 2, 0, 3, -3};
        degree += steps[rng.below(9)];
      }
      degree = std::max(-2, std::min(9, degree));
      if (bar == 3 && step == 0) degree = chord + (rng.chance(50) ? 0 : 2);
      set(pat, ch, row, channel, note_of(p, degree, octave), instrument);
    }
  }
  set(pat, ch, 63, channel, NOTE_OFF, 0);
}

void write_bass(Rng& rng, const Plan& p, const std::vector<int>& chords, ScorePattern& pat, int ch, int channel,
                int instrument, int octave) {
  std::string rhythm = rng.pick(BASS_RHYTHMS);
  bool octave_jumps = rng.chance(50);
  for (int bar = 0; bar < 4; bar++) {
    int root = chords[(size_t)bar];
    int n = 0;
    for (int step = 0; step < 16; step++) {
      if (rhythm[(size_t)step] != 'x') continue;
      int note = note_of(p, root, octave);
      if (octave_jumps && (n % 2 == 1)) note += 12;
      else if (!octave_jumps && n % 4 == 3) note = note_of(p, root + 4, octave);
      set(pat, ch, bar * 16 + step, channel, note, instrument);
      n++;
    }
  }
}

// Drums: kick on the beats (or one and three), snare on two and four, hats between.
void write_drums(Rng& rng, ScorePattern& pat, int ch, int channel, const Voices& v, int kick_note, int snare_note,
                 int hat_note, bool busy, bool fill) {
  bool four_floor = rng.chance(40);
  for (int row = 0; row < 64; row++) {
    int step = row % 16;
    bool fill_bar = fill && row >= 48;
    if (step == 0 || step == 8 || (four_floor && step % 4 == 0) || (!four_floor && step == 10 && rng.chance(50)))
      set(pat, ch, row, channel, kick_note, v.kick);
    else if (step == 4 || step == 12 || (fill_bar && step % 2 == 0) || (step == 15 && rng.chance(20)))
      set(pat, ch, row, channel, snare_note, v.snare);
    else if (busy && v.hat && step % 2 == 0)
      set(pat, ch, row, channel, hat_note, v.hat);
  }
}

// The YM's third voice plays the chords as arpeggios between the drum strikes.
void write_chord_arps(const Plan& p, const std::vector<int>& chords, ScorePattern& pat, int ch, int channel,
                      const Voices& v, int octave, bool between_drums) {
  for (int bar = 0; bar < 4; bar++) {
    int chord = chords[(size_t)bar];
    int instrument = chord_is_minor(p, chord) ? v.chord_minor : v.chord_major;
    for (int step = 0; step < 16; step += 2) {
      int row = bar * 16 + step;
      if (between_drums && pat.cells[(size_t)(row * ch + channel)].note) continue;
      if (!between_drums && step % 8 != 0) continue;
      set(pat, ch, row, channel, note_of(p, chord, octave), instrument);
    }
  }
}

ScoreInstrument instrument(const std::string& name, std::vector<int> volume, int sustain, int release) {
  ScoreInstrument i;
  i.name = name;
  i.volume = volume;
  i.sustain = sustain;
  i.release = release;
  return i;
}

Voices add_ym_instruments(Rng& rng, Score& s) {
  Voices v{};
  ScoreInstrument lead = instrument("lead", {13, 13, 12, 12, 11}, 4, 6);
  lead.vib_delay = 8 + rng.below(8);
  lead.vib_speed = 3 + rng.below(3);
  lead.vib_depth = 3 + rng.below(4);
  if (rng.chance(30)) lead.arpeggio = {0, 12}, lead.arp_speed = 1, lead.volume = {12, 12, 11, 11, 10};
  ScoreInstrument bass = instrument("bass", {14, 14, 13, 12, 12, 11}, 5, 20);
  if (rng.chance(55)) {
    bass.flags = INS_TONE | INS_ENVELOPE;
    bass.envelope_shape = rng.chance(50) ? 8 : 10;
  }
  ScoreInstrument minor = instrument("arpmin", {10, 9, 8, 7, 6, 5}, 255, 16);
  minor.arpeggio = {0, 3, 7};
  ScoreInstrument major = instrument("arpmaj", {10, 9, 8, 7, 6, 5}, 255, 16);
  major.arpeggio = {0, 4, 7};
  minor.arp_speed = major.arp_speed = 1 + rng.below(2);
  ScoreInstrument kick = instrument("kick", {15, 14, 12, 9, 6, 3, 1, 0}, 255, 32);
  kick.sweep = 14;
  ScoreInstrument snare = instrument("snare", {14, 13, 11, 9, 7, 5, 3, 1, 0}, 255, 32);
  snare.flags = INS_TONE | INS_NOISE;
  snare.noise_period = 6 + rng.below(4);
  snare.sweep = 8;
  s.instruments = {lead, bass, minor, major, kick, snare};
  v.lead = 1, v.bass = 2, v.chord_minor = 3, v.chord_major = 4, v.kick = 5, v.snare = 6, v.hat = 0;
  return v;
}

Voices add_paula_instruments(Rng& rng, Score& s) {
  Voices v{};
  auto sample = [](const std::string& name, int kind, int length, int decay, int colour, int sweep) {
    ScoreSample m;
    m.name = name, m.kind = kind, m.length = length, m.decay = decay, m.colour = colour, m.sweep = sweep;
    return m;
  };
  static const int lead_waves[] = {WAVE_SQUARE, WAVE_PULSE, WAVE_TRIANGLE, WAVE_ORGAN};
  static const int bass_waves[] = {WAVE_SAW, WAVE_SQUARE, WAVE_TRIANGLE};
  s.samples = {sample("leadwave", lead_waves[rng.below(4)], 0, 0, 4 + rng.below(8), 0),
               sample("basswave", bass_waves[rng.below(3)], 0, 0, 0, 0),
               sample("chordwave", rng.chance(50) ? WAVE_ORGAN : WAVE_PULSE, 0, 0, 6, 0),
               sample("kick", WAVE_KICK, 5, 2, 0, 28 + rng.below(8)),
               sample("snare", WAVE_NOISE, 5, 2, 1, 0),
               sample("hat", WAVE_NOISE, 3, 0, 0, 0)};
  bool pluck = rng.chance(30);
  if (pluck) s.samples[0] = sample("leadwave", WAVE_PLUCK, 6, 0, 0, 0);
  ScoreInstrument lead = instrument("lead", {12, 13, 13, 12, 12, 11}, 5, 5);
  lead.sample = "leadwave";
  lead.vib_delay = 8 + rng.below(6);
  lead.vib_speed = 3 + rng.below(3);
  lead.vib_depth = 4 + rng.below(4);
  ScoreInstrument bass = instrument("bass", {14, 14, 13, 12, 11, 10}, 5, 12);
  bass.sample = "basswave";
  ScoreInstrument minor = instrument("arpmin", {9, 9, 8, 8, 7}, 4, 3);
  minor.arpeggio = {0, 3, 7};
  minor.sample = "chordwave";
  ScoreInstrument major = minor;
  major.name = "arpmaj";
  major.arpeggio = {0, 4, 7};
  minor.arp_speed = major.arp_speed = 2;
  ScoreInstrument kick = instrument("kick", {15}, 255, 16);
  kick.sample = "kick";
  ScoreInstrument snare = instrument("snare", {13}, 255, 16);
  snare.sample = "snare";
  ScoreInstrument hat = instrument("hat", {8}, 255, 16);
  hat.sample = "hat";
  s.instruments = {lead, bass, minor, major, kick, snare, hat};
  v.lead = 1, v.bass = 2, v.chord_minor = 3, v.chord_major = 4, v.kick = 5, v.snare = 6, v.hat = 7;
  return v;
}

}  // namespace

Score generate_score(const GenerateOptions& o) {
  Rng rng(o.seed);
  Score s;
  s.chip = o.chip;
  const int ch = s.channels();
  Plan p;
  p.root = rng.pick(std::vector<int>{0, 2, 4, 5, 7, 9});
  bool minor = rng.chance(65);
  p.scale = minor ? &MINOR : &MAJOR;
  p.verse = rng.pick(minor ? MINOR_PROGRESSIONS : MAJOR_PROGRESSIONS);
  do {
    p.bridge = rng.pick(minor ? MINOR_PROGRESSIONS : MAJOR_PROGRESSIONS);
  } while (p.bridge == p.verse && rng.chance(90));
  p.speed = o.speed ? o.speed : 5 + rng.below(3);
  s.speed = p.speed;
  Voices v = s.chip == "paula" ? add_paula_instruments(rng, s) : add_ym_instruments(rng, s);
  const bool ym = s.chip != "paula";
  // Channels: YM lead 0, bass 1, drums and chords 2; Paula drums 0, bass 1, chords 2, lead 3.
  const int lead_ch = ym ? 0 : 3, bass_ch = 1, drum_ch = ym ? 2 : 0, chord_ch = 2;
  const int lead_octave = ym ? 4 : 3, bass_octave = ym ? 2 : 1, chord_octave = ym ? 4 : 3;
  const int kick_note = ym ? 37 : 49, snare_note = ym ? 49 : 49, hat_note = 61;

  auto new_pattern = [&](const std::string& name) {
    ScorePattern pat;
    pat.name = name;
    pat.rows = 64;
    pat.cells.assign((size_t)(64 * ch), ScoreCell());
    return pat;
  };
  // Intro: bass and drums on the verse chords.
  ScorePattern intro = new_pattern("intro");
  write_drums(rng, intro, ch, drum_ch, v, kick_note, snare_note, hat_note, false, true);
  write_bass(rng, p, p.verse, intro, ch, bass_ch, v.bass, bass_octave);
  // Verse A and its variation.
  ScorePattern a1 = new_pattern("verse1"), a2 = new_pattern("verse2");
  for (ScorePattern* pat : {&a1, &a2}) {
    bool second = pat == &a2;
    write_drums(rng, *pat, ch, drum_ch, v, kick_note, snare_note, hat_note, true, second);
    write_bass(rng, p, p.verse, *pat, ch, bass_ch, v.bass, bass_octave);
    if (ym) write_chord_arps(p, p.verse, *pat, ch, chord_ch, v, chord_octave, true);
    else write_chord_arps(p, p.verse, *pat, ch, chord_ch, v, chord_octave, false);
  }
  Rng melody = rng;  // the variation starts from the same motif
  write_lead(melody, p, p.verse, a1, ch, lead_ch, v.lead, lead_octave, false);
  Rng melody2 = rng;
  write_lead(melody2, p, p.verse, a2, ch, lead_ch, v.lead, lead_octave, true);
  rng.next();
  // Bridge: the other progression, a new phrase.
  ScorePattern b = new_pattern("bridge");
  write_drums(rng, b, ch, drum_ch, v, kick_note, snare_note, hat_note, !ym, true);
  write_bass(rng, p, p.bridge, b, ch, bass_ch, v.bass, bass_octave);
  if (ym) write_chord_arps(p, p.bridge, b, ch, chord_ch, v, chord_octave, true);
  else write_chord_arps(p, p.bridge, b, ch, chord_ch, v, chord_octave, false);
  write_lead(rng, p, p.bridge, b, ch, lead_ch, v.lead, lead_octave + (rng.chance(40) ? 1 : 0), true);
  s.patterns = {intro, a1, a2, b};
  int sections = o.sections ? o.sections : 1 + rng.below(2);
  s.order = {0};
  for (int i = 0; i < sections; i++) {
    s.order.push_back(1);
    s.order.push_back(2);
    s.order.push_back(3);
  }
  s.order.push_back(1);
  s.order.push_back(2);
  s.loop = 1;
  s.songs[0] = 0;
  s.songs[1] = 3;  // the bridge
  s.songs[2] = 2;  // the second verse
  return s;
}
