// Delta Music 1.0 replay: track lists of 16-row blocks, sampled and
// synthesised instruments, envelope, vibrato, portamento, bend, arpeggio.
#include "deltamusic_periods.h"
#include "deltamusic1_song.h"

using namespace deltamusic1;

namespace {

// Plays a loaded song one tick at a time, running the four voices in order. A voice counts down
// its row timer, reads a row when that reaches zero, then on every tick steps its wave table,
// portamento, vibrato, bend, effect and envelope before handing period and volume to its mixer
// voice. Notes come from the row blocks through the voice's track list. Speed, filter and the
// Instrument records are shared, so a change made by one voice reaches the others.
constexpr int PERIOD_COUNT = 84;
const DeltamusicPeriods<PERIOD_COUNT> PERIODS(false);

int period_at(int index) { return PERIODS.v[index < 0 ? 0 : index >= PERIOD_COUNT ? PERIOD_COUNT - 1 : index]; }

// A row outside the blocks reads as all zeros, which read_row takes as no note and no new effect.
Row row_at(const Dm1Song* s, int index) {
  if (index < 0 || index >= s->block_rows) return Row{0, 0, 0, 0};
  const uint8_t* r = s->blocks + 4 * index;
  return Row{r[0], r[1], r[2] & 31, r[3]};
}

void init(Dm1Song* song) {
  sidmon_song_reset(&song->base);
  song->base.speed = 6;
  for (Voice& v : song->voices) {
    Voice keep = v;
    v = Voice{};
    v.mixer = keep.mixer;
    v.track = keep.track;
    v.track_entries = keep.track_entries;
    // A timer of 1 makes the first tick read a row at once, because run_voice decrements before it
    // tests for zero.
    v.row_timer = 1;
    v.sustain_counter = 1;
    v.instrument = &song->empty;
  }
}

int track_word(const Voice& v, int index) { return (v.track[2 * index] << 8) | v.track[2 * index + 1]; }

void next_entry(Voice& v) {
  // The last-but-one word is the loop entry; the last one its target.
  int loop_index = v.track_entries - 1;
  // A target at or past the loop entry would leave the playable words, so it falls back to entry
  // 0.
  if (v.track_position >= loop_index || track_word(v, v.track_position) == 0xFFFF) {
    int target = track_word(v, v.track_entries);
    v.track_position = target < loop_index ? target : 0;
  }
  v.block_row = v.track[2 * v.track_position] * 16;
  v.transpose = (int8_t)v.track[2 * v.track_position + 1];
  v.track_position++;
}

void read_row(Dm1Song* song, Voice& v) {
  MixerVoice* mv = v.mixer;
  if (v.row_counter == 0) next_entry(v);
  Row row = row_at(song, v.block_row + v.row_counter);
  if (row.effect) v.effect_row = row;
  if (row.note) {
    sidmon_voice_set_enabled(mv, 0);
    // A note replaces the remembered effect even when its own is 0, which ends the old one.
    // Without a note, an effect stays in force until a later row brings another.
    v.effect_row = row;
    v.note = row.note + v.transpose;
    v.bend = 0;
    v.arpeggio_index = 0;
    v.envelope = 0;
    Instrument* in = row.instrument < 20 && song->instruments[row.instrument] ? song->instruments[row.instrument]
                                                                                 : &song->empty;
    v.instrument = in;
    if (in->sampled) mv->sample_pointer = in->pointer;
    mv->sample_length = in->length;
    v.table_position = 0;
    v.table_counter = 0;
    v.vibrato_wait = in->vibrato_wait;
    v.vibrato_counter = in->vibrato_length;
    // The counter starts in the middle of its range: with length 4 it swings between 0 and 8 from
    // 4. run_voice subtracts step times length when there is no portamento, so the offset runs
    // from -4 to +4 steps.
    v.vibrato_range = 2 * in->vibrato_length;
    v.vibrato_up = 1;
    v.volume = 0;
    v.envelope_counter = 0;
    v.sustain_counter = in->sustain;
  }
  v.row_counter = (v.row_counter + 1) & 15;
}

// Runs table entries until one selects a waveform: 0xFF jumps to the position in the next byte,
// bit 7 sets the delay, and other values pick a 32-byte segment. The guard of 48 rounds ends a
// table made only of jumps and delays.
void step_wave_table(Voice& v, Instrument* in) {
  for (int guard = 0; guard < 48; guard++) {
    int value = in->wave_table[v.table_position];
    if (value == 0xFF) {
      v.table_position = in->wave_table[(v.table_position + 1) % 48] % 48;
      continue;
    }
    v.table_position = (v.table_position + 1) % 48;
    if (value & 0x80) {
      // run_voice has already loaded table_counter with the old delay, so the new one counts from
      // the next reload.
      in->table_delay = value & 0x7F;
      continue;
    }
    int segment = in->pointer + 32 * value;
    if (32 * value + 32 <= in->data_length) v.mixer->sample_pointer = segment;
    return;
  }
}

// Runs on every tick, not once per row, so effects 2 and 3 add up: a parameter of 3 held for six
// ticks moves the bend by 18. Many cases write into the Instrument, and those values outlast the
// note.
void apply_effect(Dm1Song* song, Voice& v) {
  Instrument* in = v.instrument;
  const int p = v.effect_row.param;
  auto at_most_64 = [](int x) { return x > 64 ? 64 : x; };
  switch (v.effect_row.effect) {
    case 1: if (p & 15) song->base.speed = p & 15; break;
    case 2: v.bend -= p; break;
    case 3: v.bend += p; break;
    case 4: song->base.mixer->filter.led = p; break;
    case 5: in->vibrato_wait = p; break;
    case 6: in->vibrato_step = p, in->vibrato_length = p; break;
    case 7: in->vibrato_length = p; break;
    case 8: in->bend_rate = (int8_t)p; break;
    case 9: in->portamento = p; break;
    case 10: in->volume = 64; break;
    case 11: case 12: case 13: case 14: case 15: case 16: case 17: case 18:
      in->arpeggio[v.effect_row.effect - 11] = (int8_t)p;
      break;
    case 19: case 20: case 21: case 22:
      // Effect 20 sets entries 1 and 5, so a four-step pattern fills all eight slots.
      in->arpeggio[v.effect_row.effect - 19] = in->arpeggio[v.effect_row.effect - 15] = (int8_t)p;
      break;
    case 23: in->attack_step = at_most_64(p); break;
    case 24: in->attack_delay = p; break;
    case 25: in->decay_step = at_most_64(p); break;
    case 26: in->decay_delay = p; break;
    case 27: in->sustain &= p & 255; break;
    case 28: in->sustain = (in->sustain & 0xFF00) + p; break;
    case 29: in->release_step = at_most_64(p); break;
    case 30: in->release_delay = p; break;
    default: break;
  }
}

// True when the envelope's delay has run out this tick.
bool envelope_due(Voice& v, int delay) {
  // A delay of 2 gives one step every three calls: the step reloads 2, two calls count down, the
  // next one steps.
  if (v.envelope_counter > 0) {
    v.envelope_counter--;
    return false;
  }
  v.envelope_counter = delay;
  return true;
}

// Stages are 0 attack, 1 decay, 2 sustain, 3 release and 4 finished. The tests are separate ifs,
// so a stage that ends lets the next one start in the same tick: attack 64 with decay 4 and level
// 40 gives 60 on the first tick.
void run_envelope(Voice& v, const Instrument* in) {
  if (v.envelope == 0 && envelope_due(v, in->attack_delay)) {
    v.volume += in->attack_step;
    if (v.volume >= 64) v.volume = 64, v.envelope = 1, v.envelope_counter = 0;
  }
  if (v.envelope == 1 && envelope_due(v, in->decay_delay)) {
    v.volume -= in->decay_step;
    if (v.volume <= in->volume) v.volume = in->volume, v.envelope = 2;
  }
  if (v.envelope == 2) {
    if (v.sustain_counter > 0)
      v.sustain_counter--;
    else
      v.envelope = 3, v.envelope_counter = 0;
  }
  if (v.envelope == 3 && envelope_due(v, in->release_delay)) {
    v.volume -= in->release_step;
    if (v.volume < 0) v.volume = 0, v.envelope = 4;
  }
}

void run_voice(Dm1Song* song, Voice& v) {
  MixerVoice* mv = v.mixer;
  if (v.track_entries > 0 && --v.row_timer == 0) {
    v.row_timer = song->base.speed > 0 ? song->base.speed : 1;
    read_row(song, v);
  }
  Instrument* in = v.instrument;
  if (!in->sampled) {
    if (v.table_counter == 0) {
      v.table_counter = in->table_delay;
      step_wave_table(v, in);
    } else {
      v.table_counter--;
    }
  }
  if (in->portamento) {
    int target = v.bend + period_at(v.note);
    // Zero means no slide is under way, so the voice starts on the target itself. Later steps are
    // clamped: from 400 towards 390 by 15 gives 390, not 385.
    if (v.portamento_period == 0) {
      v.portamento_period = target;
    } else if (v.portamento_period < target) {
      v.portamento_period += in->portamento;
      if (v.portamento_period > target) v.portamento_period = target;
    } else if (v.portamento_period > target) {
      v.portamento_period -= in->portamento;
      if (v.portamento_period < target) v.portamento_period = target;
    }
  }
  if (v.vibrato_wait) {
    v.vibrato_wait--;
  } else {
    v.vibrato_offset = in->vibrato_step * v.vibrato_counter;
    if (v.vibrato_up) {
      if (++v.vibrato_counter >= v.vibrato_range) v.vibrato_counter = v.vibrato_range, v.vibrato_up = 0;
    } else {
      if (--v.vibrato_counter <= 0) v.vibrato_counter = 0, v.vibrato_up = 1;
    }
  }
  v.bend -= in->bend_rate < 0 ? -in->bend_rate : in->bend_rate;
  apply_effect(song, v);
  int period;
  if (in->portamento) {
    period = v.portamento_period;
  } else {
    period = period_at(in->arpeggio[v.arpeggio_index] + v.note) + v.bend - in->vibrato_step * in->vibrato_length;
    v.arpeggio_index = (v.arpeggio_index + 1) & 7;
    v.portamento_period = 0;
  }
  sidmon_voice_set_period(mv, period + v.vibrato_offset);
  run_envelope(v, in);
  sidmon_voice_set_volume(mv, v.volume);
  sidmon_voice_set_enabled(mv, 1);
  if (in->sampled) {
    // The loop is written only after the voice is enabled, so a new note is switched on with the
    // start and length from read_row. A repeat_start of 0 counts as no loop and leads into two
    // samples of silence.
    if (in->repeat_start) {
      mv->sample_pointer = in->repeat_pointer;
      mv->sample_length = in->repeat_length;
    } else {
      mv->sample_pointer = song->base.mixer->silence_start;
      mv->sample_length = 2;
    }
  }
}

}  // namespace

void deltamusic1_tick(TrackerSong* base) {
  if (!base->loaded) return;
  Dm1Song* song = reinterpret_cast<Dm1Song*>(base);
  for (Voice& v : song->voices) run_voice(song, v);
}

TrackerSong* deltamusic1_create_song(const uint8_t* module, int size) {
  return sidmon_create_song<Dm1Song>(module, size, 1, load, init, nullptr);
}
