// SidMon 2 replay: wave, arpeggio and vibrato lists, envelope, bends,
// portamento and sample negation, one tick at a time.
#include "sidmon2_song.h"

using namespace sidmon2;

namespace {

// Entry 0 is a filler, since period_at raises lower indexes to 1.
const int PERIODS[73] = {0,    5760, 5424, 5120, 4832, 4560, 4304, 4064, 3840, 3616, 3424, 3232, 3048, 2880, 2712,
                         2560, 2416, 2280, 2152, 2032, 1920, 1808, 1712, 1616, 1524, 1440, 1356, 1280, 1208, 1140,
                         1076, 1016, 960,  904,  856,  808,  762,  720,  678,  640,  604,  570,  538,  508,  480,
                         453,  428,  404,  381,  360,  339,  320,  302,  285,  269,  254,  240,  226,  214,  202,
                         190,  180,  170,  160,  151,  143,  135,  127,  120,  113,  107,  101,  95};

// A lookup outside the table takes its nearest end.
int period_at(int index) { return PERIODS[index < 1 ? 1 : index > 72 ? 72 : index]; }

int wave_at(const Sm2Song* s, int i) { return i >= 0 && i < s->wave_table_size ? s->wave_table[i] : 0; }
int arpeggio_at(const Sm2Song* s, int i) { return i >= 0 && i < s->arpeggio_size ? s->arpeggio_table[i] : 0; }
int vibrato_at(const Sm2Song* s, int i) { return i >= 0 && i < s->vibrato_size ? s->vibrato_table[i] : 0; }
// A null result means no such sample, and callers then keep the sample they have.
Sample* sample_at(Sm2Song* s, int i) { return i >= 0 && i < s->sample_count ? &s->samples[i] : nullptr; }

const Instrument& instrument_of(const Sm2Song* s, const Voice& v) {
  int n = v.instrument_number >= 0 && v.instrument_number <= s->instrument_count ? v.instrument_number : 0;
  return s->instruments[n];
}

void init(Sm2Song* song) {
  // The loader stores the speed straight into base, so it is carried across the reset.
  int speed = song->base.speed;
  sidmon_song_reset(&song->base);
  song->base.speed = speed;
  // A full counter makes the very next tick read a row.
  song->base.tick_counter = speed;
  song->position = 0;
  song->row_counter = 0;
  song->pattern_length = 64;
  for (int i = 0; i < 4; i++) {
    MixerVoice* mixer = song->voices[i].mixer;
    song->voices[i] = Voice{};
    song->voices[i].mixer = mixer;
    // run_voice follows this pointer without a test, so it has to be set before the first row is
    // read.
    song->voices[i].current = &EMPTY_ROW;
    song->voices[i].instrument_number = song->instrument_count >= 1 ? 1 : 0;
    const Instrument& first = instrument_of(song, song->voices[i]);
    song->voices[i].wave_sample = sample_at(song, wave_at(song, first.wave.start));
  }
}

void take_sample(MixerVoice* mv, const Sample* s) {
  if (!s) return;
  mv->sample_pointer = s->pointer;
  mv->sample_length = s->length;
}

// Called for each voice on a row tick, before run_voice. While a wait lasts, the current row stays
// in place and its effects keep running.
void read_row(Sm2Song* song, Voice& v, int voice_number) {
  MixerVoice* mv = v.mixer;
  if (song->row_counter == 0) {
    // Track tables are stored voice by voice: with 20 positions, voice 2 at position 5 uses entry
    // 45.
    int entry = voice_number * song->track_length + song->position;
    int pattern = song->track_patterns[entry];
    v.pattern = pattern;
    v.transpose = song->track_transposes[entry];
    v.instrument_transpose = song->track_instrument_transposes[entry];
    v.row = pattern < song->pattern_count ? song->pattern_rows[pattern] : song->row_count;
    // Ends a wait left over from the last pattern, as the decrement below then gives -1 and a row
    // is read at once.
    v.row_wait = 0;
  }
  v.note_flag = 0;
  v.row_wait--;
  if (v.row_wait >= 0) return;
  const Row* row = v.row >= 0 && v.row < song->row_count ? &song->rows[v.row++] : &EMPTY_ROW;
  v.current = row;
  // A wait of 3 skips three row ticks; the fourth reads the next row.
  v.row_wait = row->wait;
  if (row->note) {
    v.note = row->note + v.transpose;
    v.note_flag = 1;
    sidmon_voice_set_enabled(mv, 0);
  }
  if (row->note) {
    // A note restarts the three lists and the envelope. This has to come before the portamento
    // code at the end, or a row with both would lose its new step.
    for (int k = 0; k < 3; k++) v.counter[k] = v.index[k] = 0;
    v.portamento_step = 0;
    v.bend_delay_counter = 0;
    v.envelope = 4;
    v.volume = 0;
    v.sustain_counter = 0;
  }
  if (row->sample) {
    // The transposed number may leave the valid range; instrument_of then gives instrument 0.
    v.instrument_number = row->sample + v.instrument_transpose;
    const Instrument& in = instrument_of(song, v);
    Sample* s = sample_at(song, wave_at(song, in.wave.start));
    if (s) v.wave_sample = s;
  }
  if (row->note) {
    const Instrument& in = instrument_of(song, v);
    // The first arpeggio entry becomes part of current_note, and later list steps are added on top
    // of it.
    v.current_note = v.note + arpeggio_at(song, in.arpeggio.start);
    v.period = period_at(v.current_note);
    sidmon_voice_set_period(mv, v.period);
    // The order matters: the voice is enabled with the whole sample set, and only then is the loop
    // range put in its place.
    take_sample(mv, v.wave_sample);
    if (v.note_flag) sidmon_voice_set_enabled(mv, 1);
    if (v.wave_sample) mv->sample_pointer = v.wave_sample->loop_pointer, mv->sample_length = v.wave_sample->loop_length;
  }
  // A portamento row: its effect byte is a note.
  if (row->effect >= 1 && row->effect < 0x70 && row->param) {
    v.portamento_target = period_at(row->effect + v.transpose);
    v.portamento_step = row->param;
  }
}

void negate(TrackerMixer* m, Sample* s) {
  // Voices can share a sample, and the flag limits it to one step a tick.
  if (s->touched) return;
  s->touched = 1;
  if (s->negation_counter) {
    s->negation_counter = (s->negation_counter - 1) & 31;
    return;
  }
  // With a speed of 3 the counter needs three ticks to reach 0, so a sample is inverted on every
  // fourth tick.
  s->negation_counter = s->negation_speed;
  if (!s->negation_direction) return;
  int at = s->pointer + s->negation_start + s->negation_position;
  // The change is made in mixer memory itself: 5 becomes -6, and a second pass over the same place
  // restores it.
  if (at >= 0 && at < SIDMON_MEMORY_SAMPLES) m->memory[at] = (int8_t)~m->memory[at];
  int next = s->negation_position + s->negation_step;
  // Direction 1 wraps at the end and direction 2 at the start; in the other cases the step turns
  // round and the position stays for one more turn. With length 4, step 1 and position 3,
  // direction 1 goes to 0, while direction 3 stays at 3 with step -1.
  if (next < 0) {
    if (s->negation_direction == 2)
      next = s->negation_length - 1;
    else
      s->negation_step = -s->negation_step, next = s->negation_position;
  } else if (next > s->negation_length - 1) {
    if (s->negation_direction == 1)
      next = 0;
    else
      s->negation_step = -s->negation_step, next = s->negation_position;
  }
  s->negation_position = next;
}

// Counts a list; true when its index stepped.
bool step_list(Voice& v, int k, const List& l) {
  if (!l.length) return false;
  if (++v.counter[k] < l.delay) return false;
  // The first step comes after the delay and later ones at the list's speed: delay 6 and speed 2
  // step on ticks 6, 8 and 10.
  v.counter[k] = l.delay - l.speed;
  // The index reaches length itself before it returns to 0, so a length of 3 covers four entries.
  v.index[k] = v.index[k] + 1 > l.length ? 0 : v.index[k] + 1;
  return true;
}

void run_voice(Sm2Song* song, Voice& v, bool row_tick) {
  MixerVoice* mv = v.mixer;
  Instrument& in = song->instruments[v.instrument_number >= 0 && v.instrument_number <= song->instrument_count
                                         ? v.instrument_number
                                         : 0];
  // The stage counts down: 4 attack, 3 decay, 2 sustain, 1 release, 0 finished.
  switch (v.envelope) {
    case 4:
      v.volume += in.attack_speed;
      if (v.volume >= in.attack_max) v.volume = in.attack_max, v.envelope = 3;
      break;
    case 3:
      if (in.decay_speed) {
        v.volume -= in.decay_speed;
        if (v.volume <= in.decay_min) v.volume = in.decay_min, v.envelope = 2;
      } else {
        // Without a decay speed the volume holds at the attack maximum through the sustain.
        v.envelope = 2;
      }
      break;
    case 2:
      if (++v.sustain_counter >= in.sustain) v.envelope = 1;
      break;
    case 1:
      v.volume -= in.release_speed;
      if (v.volume <= in.release_min) v.volume = in.release_min, v.envelope = 0;
      break;
    default:
      break;
  }
  // The envelope's volume goes to the mixer; a volume effect below shows on
  // the next tick.
  int volume = v.volume >> 2;
  if (step_list(v, 0, in.wave)) {
    Sample* s = sample_at(song, wave_at(song, in.wave.start + v.index[0]));
    if (s) v.wave_sample = s, take_sample(mv, s);
  }
  if (step_list(v, 1, in.arpeggio))
    v.period = period_at(v.current_note + arpeggio_at(song, in.arpeggio.start + v.index[1]));
  const Row* row = v.current;
  const int param = row->param;
  if (!row_tick) {
    switch (row->effect) {
      case 0x70: {
        // Parameter 0x37 cycles through 3, 0, 7 and 0 semitones above the note.
        const int offsets[4] = {param >> 4, 0, param & 15, 0};
        v.period = period_at(v.current_note + offsets[song->arpeggio_step]);
        break;
      }
      case 0x71:
        v.bend_value = -param;
        break;
      case 0x72:
        v.bend_value = param;
        break;
      case 0x73:
      case 0x74:
        // These slides act only once the envelope has finished, as it would otherwise move the
        // volume too. The factor 4 matches the shift by two used for the mixer volume.
        if (v.envelope == 0) {
          int from = v.instrument_number ? in.attack_max : v.volume;
          int to = row->effect == 0x73 ? from + 4 * param : from - 4 * param;
          v.volume = to > 255 ? 255 : to < 0 ? 0 : to;
        }
        break;
      default:
        break;
    }
  }
  switch (row->effect) {
    case 0x75:
      // Changes the shared instrument, so the new attack also holds for later notes.
      in.attack_max = in.attack_speed = param;
      break;
    case 0x76:
      song->pattern_length = param;
      break;
    case 0x7C:
      volume = param;
      // The envelope volume is set to match, capped at 255, so parameter 64 stores 255 instead of
      // 256.
      v.volume = 4 * param >= 255 ? 255 : 4 * param;
      break;
    case 0x7F:
      if (param & 15) song->base.speed = param & 15;
      break;
    default:
      break;
  }
  sidmon_voice_set_volume(mv, volume);
  // Vibrato entries are added to the kept period, so they act as relative steps, not as offsets
  // from the note.
  if (step_list(v, 2, in.vibrato)) v.period += vibrato_at(song, in.vibrato.start + v.index[2]);
  if (in.bend_speed) {
    if (v.bend_delay_counter < in.bend_delay)
      v.bend_delay_counter++;
    else
      v.bend_value += in.bend_speed;
  }
  if (v.portamento_step) {
    int target = v.portamento_target;
    if (v.period < target) {
      v.period += v.portamento_step;
      // Stopping at the target prevents overshoot: from 400 to 381 in steps of 8 gives 392, 384
      // and 381.
      if (v.period >= target) v.period = target, v.portamento_step = 0;
    } else {
      v.period -= v.portamento_step;
      if (v.period <= target) v.period = target, v.portamento_step = 0;
    }
  }
  int period = v.period + v.bend_value;
  // The bend is stored back into the period, so bend_value works as a change per tick and adds up
  // over the row. The limits are the two ends of the period table.
  v.period = period < 95 ? 95 : period > 5760 ? 5760 : period;
  sidmon_voice_set_period(mv, v.period);
}

}  // namespace

void sidmon2_tick(TrackerSong* base) {
  Sm2Song* song = reinterpret_cast<Sm2Song*>(base);
  if (!base->loaded) return;
  song->arpeggio_step = (song->arpeggio_step + 1) & 3;
  bool row_tick = false;
  if (++base->tick_counter >= base->speed) {
    base->tick_counter = 0;
    row_tick = true;
    // Bends last for one row, so they are cleared before the new rows are read.
    for (Voice& v : song->voices) v.bend_value = 0;
    for (int i = 0; i < 4; i++) read_row(song, song->voices[i], i);
    // Moves on only after all four voices have read, since read_row uses row_counter 0 as the sign
    // of a new position.
    if (++song->row_counter >= song->pattern_length) {
      song->row_counter = 0;
      if (++song->position >= song->song_length) song->position = 0;
    }
  }
  // The marks are cleared before the loop below, so each sample in use gets its one negation step
  // in this tick.
  for (int i = 0; i < song->sample_count; i++) song->samples[i].touched = 0;
  for (Voice& v : song->voices)
    if (v.wave_sample) negate(base->mixer, v.wave_sample);
  for (Voice& v : song->voices) run_voice(song, v, row_tick);
}

static void started(TrackerSong* base) {
  // Makes the first tick after the start a row tick, whatever the counter held.
  base->tick_counter = base->speed;
}

TrackerSong* sidmon2_create_song(const uint8_t* module, int size) {
  return sidmon_create_song<Sm2Song>(module, size, 2, load, init, started);
}
