// SidMon 1 replay: sequencer, instrument effects and waveform mixing, one
// tick at a time.
#include <cmath>

#include "sidmon1_song.h"

namespace {

// Periods fall by a semitone from entry to entry and halve every twelve, as from 5760 to 2880.
const int ROW0[67] = {5760, 5424, 5120, 4832, 4560, 4304, 4064, 3840, 3616, 3424, 3232, 3048, 2880, 2712,
                      2560, 2416, 2280, 2152, 2032, 1920, 1808, 1712, 1616, 1524, 1440, 1356, 1280, 1208,
                      1140, 1076, 1016, 960,  904,  856,  808,  762,  720,  678,  640,  604,  570,  538,
                      508,  480,  452,  428,  404,  381,  360,  339,  320,  302,  285,  269,  254,  240,
                      226,  214,  202,  190,  180,  170,  160,  151,  143,  135,  127};

// Builds one flat table: index 0 holds 0, seven rows of 67 periods fill 1 to 469, three single
// values take 470 to 472 and a second copy of row 0 ends it at 539. The finetune is added to the
// note, so 67 more reaches the same note one row on: index 8 holds 3840 and index 75 holds 4028.
struct PeriodTable {
  int v[SIDMON1_PERIODS];
  PeriodTable() : v{} {
    static const int FIRST[7] = {0, 4028, 3993, 3957, 3921, 3886, 3851};
    static const int LAST[7] = {0, 134, 133, 132, 131, 130, 128};
    for (int p = 0; p < 67; p++) v[1 + p] = ROW0[p];
    // Finetune rows 1 to 6: each period a little below the one a semitone up.
    for (int r = 1; r <= 6; r++) {
      // The factor takes 4064, entry 6 of row 0, to this row's first period. In row 1 the
      // following entry is 3840 * 4028 / 4064, rounded to 3806. Entries 0 to 6 of these rows stay
      // 0.
      const double factor = FIRST[r] / 4064.0;
      for (int p = 7; p < 67; p++) {
        int x = (int)std::lround(ROW0[p - 1] * factor);
        // The two clamps hold the period between its row 0 neighbours, so the row keeps falling
        // even at the top, where neighbours lie only a few units apart.
        if (x > ROW0[p - 1] - 1) x = ROW0[p - 1] - 1;
        if (x < ROW0[p]) x = ROW0[p];
        v[1 + 67 * r + p] = x;
      }
      v[1 + 67 * r + 7] = FIRST[r];
      v[1 + 67 * r + 66] = LAST[r];
    }
    v[470] = 6848, v[471] = 6464, v[472] = 6096;
    for (int p = 0; p < 67; p++) v[473 + p] = ROW0[p];
  }
};

const PeriodTable PERIODS;

inline int period_at(int index) { return sidmon_table_at(PERIODS.v, SIDMON1_PERIODS, index); }

// The casts turn a negative index into a huge one, so one comparison covers both ends. An index
// outside reads as 0.
inline int memory_at(const TrackerMixer* m, int index) {
  return (unsigned)index < (unsigned)SIDMON_MEMORY_SAMPLES ? m->memory[index] : 0;
}

// Used for a row position outside the song. Having neither note nor sample, it makes read_row step
// on and leave the line counter at 0.
const Sidmon1Row EMPTY_ROW = {0, 0, 0, 0, 0};

const Sidmon1Row& row_at(const Sidmon1Song* song, int index) {
  return index >= 0 && index < song->row_count ? song->rows[index] : EMPTY_ROW;
}

const Sidmon1Track& track_at(const Sidmon1Song* song, int index) {
  static const Sidmon1Track EMPTY_TRACK = {0, 0};
  return index >= 0 && index < song->track_count ? song->tracks[index] : EMPTY_TRACK;
}

// Numbers run from 0 to instrument_count inclusive, and a bad one falls back to the empty
// instrument 0. The reference is writable because an effect in read_row changes the instrument
// itself.
Sidmon1Instrument& instrument_of(Sidmon1Song* song, const Sidmon1Voice& v) {
  int i = v.instrument >= 0 && v.instrument <= song->instrument_count ? v.instrument : 0;
  return song->instruments[i];
}

// A list is eight pairs of waveform number and time; a bad list number gives list 0.
const int* wave_list(const Sidmon1Song* song, int n) {
  if (n < 0 || n >= song->wave_list_count) n = 0;
  return song->wave_lists + 16 * n;
}

// Starts the voice's instrument: a sample plays from its start, a waveform
// instrument starts its wave list.
void start_instrument(Sidmon1Song* song, Sidmon1Voice& v, const Sidmon1Instrument& in) {
  if (in.waveform >= 16) {
    // The scratch fields carry the new range to the end of run_voice, which copies them to the
    // mixer in the same tick.
    song->scratch_pointer = in.pointer;
    song->scratch_length = in.length;
    v.loop_pointer = in.loop_pointer;
    v.loop_length = in.loop_length;
    v.sample_state = 1;
  } else {
    const int* list = wave_list(song, in.waveform);
    v.wave_index = 0;
    v.wave_list = in.waveform;
    song->scratch_length = 32;
    // A waveform is 32 samples long, so waveform 3 starts at memory index 96.
    song->scratch_pointer = list[0] * 32;
    v.wave_timer = list[1];
  }
}

// Runs when the voice's line counter has reached 0. A row with a sample or a note reloads that
// counter with its wait; one with neither leaves it at 0, so the next line reads the next row.
void read_row(Sidmon1Song* song, Sidmon1Voice& v) {
  const Sidmon1Row& row = row_at(song, v.row_position);
  const Sidmon1Track& track = track_at(song, v.track_position);
  if (row.sample) {
    if (v.sample_state) {
      v.sample_state = 0;
      sidmon_voice_set_enabled(v.mixer, 0);
    }
    v.instrument = row.sample;
    start_instrument(song, v, instrument_of(song, v));
    v.line_counter = row.lines;
    v.pitch_fall_total = v.bend_total = v.envelope_phase = 0;
  } else {
    if (row.note == 0) {
      v.row_position++;
      return;
    }
    v.line_counter = row.lines;
    if (v.sample_state) {
      const Sidmon1Instrument& in = instrument_of(song, v);
      if (in.waveform >= 16) {
        sidmon_voice_set_enabled(v.mixer, 0);
        start_instrument(song, v, in);
      }
    }
  }
  if (row.note) {
    v.line_counter = row.lines;
    // Note 255 only sets the wait: pitch, envelope and effects carry on untouched.
    if (row.note != 255) {
      Sidmon1Instrument& in = instrument_of(song, v);
      v.note = row.note + track.transpose;
      v.phase_timer = in.phase_speed;
      v.envelope = v.bend_speed = v.pitch_fall_total = v.bend_total = v.envelope_phase = 0;
      switch (row.effect) {
        case 0:
          if (row.param) {
            // This writes to the shared instrument, so later notes on it, from other voices too,
            // keep the new attack.
            in.attack_speed = in.attack_max = row.param;
            // A zero timer lets run_voice step the wave list in this same tick.
            v.wave_timer = 0;
          }
          break;
        case 2:
          song->base.speed = row.param;
          v.wave_timer = 0;
          break;
        case 3:
          song->pattern_length = row.param;
          v.wave_timer = 0;
          break;
        default:
          // Any other effect number is itself the note to slide to, with the parameter as signed
          // speed.
          v.bend_target = row.effect + track.transpose;
          v.bend_speed = row.param;
      }
    }
  }
  v.row_position++;
}

// Phases go 0 attack, 2 decay, 4 sustain, 6 release and 8 done. With attack speed and maximum both
// 64, the first tick gives 64 and stays in phase 0; the second passes the maximum, is cut back to
// 64 and starts the decay.
void run_envelope(Sidmon1Voice& v, const Sidmon1Instrument& in) {
  int e = v.envelope;
  switch (v.envelope_phase) {
    case 0:
      e += in.attack_speed;
      if (e > in.attack_max) e = in.attack_max, v.envelope_phase = 2;
      break;
    case 2:
      e -= in.decay_speed;
      if (e <= in.decay_min || e < -256) {
        e = in.decay_min;
        v.envelope_phase = 4;
        v.sustain_counter = in.sustain;
      }
      break;
    case 4:
      v.sustain_counter--;
      // The counter drops before the test, so a sustain of 1 ends at once and a sustain of 0 runs
      // for 256 ticks.
      if (v.sustain_counter == 0 || v.sustain_counter == -256) v.envelope_phase = 6;
      break;
    case 6:
      e -= in.release_speed;
      if (e <= in.release_min || e < -256) e = in.release_min, v.envelope_phase = 8;
      break;
    default:
      break;
  }
  v.envelope = e;
}

void run_voice(Sidmon1Song* song, Sidmon1Voice& v) {
  TrackerMixer* m = song->base.mixer;
  // A pointer of -1 and a length or period of 0 mean no change, and the mixer then keeps its old
  // value.
  song->scratch_pointer = -1;
  song->scratch_length = 0;
  song->scratch_period = 0;
  song->scratch_envelope = 0;
  if (song->base.tick_counter == 0) {
    if (song->new_track) {
      // The flags were set at the end of the previous tick. The row position must be refreshed
      // here, before read_row uses it.
      v.track_position = song->loop ? v.first_track : v.track_position + 1;
      v.row_position = song->patterns[track_at(song, v.track_position).pattern];
      if (song->line_reset) v.line_counter = 0;
    }
    // A wait of 3 uses up three lines, so the next row is read on the fourth.
    if (v.line_counter)
      v.line_counter--;
    else
      read_row(song, v);
  }
  Sidmon1Instrument& in = instrument_of(song, v);
  run_envelope(v, in);

  // The step moves before it is used, and a new note does not reset it.
  v.arpeggio_index = (v.arpeggio_index + 1) & 15;
  int period = period_at(in.finetune + v.note + in.arpeggio[v.arpeggio_index]);
  if (v.bend_speed) {
    // A speed of 4 gives steps of -4 and a rising pitch; 252 reads as -4 and gives steps of 4. The
    // period is rebuilt from the note on each tick, so the distance covered has to be kept in
    // bend_total.
    int step = -(int)(int8_t)v.bend_speed;
    int target = period_at(in.finetune + v.bend_target);
    v.bend_total += step;
    period += v.bend_total;
    if ((step < 0 && period <= target) || (step > 0 && period >= target)) {
      // Making the target the current note keeps the pitch there once bend_total is cleared.
      v.note = v.bend_target;
      period = target;
      v.bend_speed = 0;
      v.bend_total = 0;
    }
  }
  if (in.phase_shift) {
    if (v.phase_timer) {
      v.phase_timer--;
    } else {
      v.phase_index = (v.phase_index + 1) & 31;
      // The waveform numbered phase_shift serves as a vibrato shape once the delay has run out. A
      // sample of 127 adds 31 to the period.
      period += memory_at(m, in.phase_shift * 32 + v.phase_index) >> 2;
    }
  }
  v.pitch_fall_total -= in.pitch_fall;
  // With a fall of 100 the total runs -100, -200, then -300 wrapped to -44.
  if (v.pitch_fall_total < -256) v.pitch_fall_total += 256;
  period += v.pitch_fall_total;
  v.period = period;
  song->scratch_period = period;

  if (v.sample_state == 0) {
    if (v.wave_timer) {
      v.wave_timer--;
    } else {
      const int* list = wave_list(song, v.wave_list);
      // A list of jumps alone ends after 16 steps.
      for (int guard = 0; v.wave_index < 16 && guard < 16; guard++) {
        int w = list[v.wave_index], t = list[v.wave_index + 1];
        if (w == 255) {
          // Value 255 is a jump. Clearing the low bit keeps the index on the first half of a pair,
          // so the read of the second half stays inside the 16 entries.
          v.wave_index = t & ~1;
        } else {
          song->scratch_pointer = w * 32;
          v.wave_timer = t;
          v.wave_index += 2;
          break;
        }
      }
    }
  }

  MixerVoice* mv = v.mixer;
  if (song->scratch_pointer >= 0) mv->sample_pointer = song->scratch_pointer;
  if (song->scratch_period) sidmon_voice_set_period(mv, song->scratch_period);
  if (song->scratch_length) mv->sample_length = song->scratch_length;
  // A fixed instrument volume overrides the envelope, whose value is divided by four for the
  // mixer.
  sidmon_voice_set_volume(mv, in.volume ? in.volume : v.envelope >> 2);
  sidmon_voice_set_enabled(mv, 1);
}

// Averages source1 with a rotated source2 and moves the rotation on by one each time. The counter
// is reloaded and then lowered in the same call, so a speed of 3 mixes on every third tick.
void run_mix(TrackerMixer* m, Sidmon1Mix& mix) {
  if (!mix.speed) return;
  if (mix.counter == 0) {
    mix.counter = mix.speed;
    mix.index = (mix.index + 1) & 31;
    int32_t* mem = m->memory;
    // At index 1, sample 0 is the average of source1[0] and source2[2]. Samples are written from
    // 31 down, which matters if the destination is also a source, as later steps then read mixed
    // values.
    for (int k = 0; k < 32; k++)
      mem[mix.destination * 32 + 31 - k] =
          (mem[mix.source2 * 32 + ((mix.index - k) & 31)] + mem[mix.source1 * 32 + 31 - k]) >> 1;
  }
  mix.counter--;
}

}  // namespace

const int* sidmon1_periods = PERIODS.v;

void sidmon1_init(Sidmon1Song* song) {
  sidmon_song_reset(&song->base);
  song->base.speed = song->settings_speed;
  song->base.tick_counter = song->base.speed;
  song->pattern_length = song->settings_pattern_length;
  song->song_position = 1;
  song->loop = 0;
  song->line_counter = -1;
  song->new_track = 0;
  for (Sidmon1Mix& mix : song->mix) mix.counter = mix.index = 0;
  for (Sidmon1Voice& v : song->voices) {
    // The mixer link and first track are not song state, so they are carried across the clearing.
    MixerVoice* mixer = v.mixer;
    int first = v.first_track;
    v = Sidmon1Voice{};
    v.mixer = mixer;
    v.first_track = first;
    v.loop_pointer = -1;
    v.period = 39321;
    v.track_position = first;
    v.row_position = song->patterns[track_at(song, first).pattern];
    v.instrument = row_at(song, v.row_position).sample;
  }
}

void sidmon1_tick(TrackerSong* base) {
  // The cast relies on base being the first member of Sidmon1Song.
  Sidmon1Song* song = reinterpret_cast<Sidmon1Song*>(base);
  if (!base->loaded) return;
  for (Sidmon1Voice& v : song->voices) run_voice(song, v);

  base->tick_counter++;
  // The voices have now seen both flags; those set below are for the next tick.
  song->new_track = 0;
  song->loop = 0;
  // The counter runs from 0 to the speed inclusive, so speed 5 gives six ticks a line.
  if (base->tick_counter > base->speed) {
    base->tick_counter = 0;
    song->line_counter++;
    if (song->line_counter >= song->pattern_length) {
      song->line_counter = 0;
      song->new_track = 1;
      song->song_position++;
      if (song->song_position >= song->song_length) {
        song->loop = 1;
        song->song_position = 1;
      }
    }
  }
  TrackerMixer* m = base->mixer;
  run_mix(m, song->mix[0]);
  run_mix(m, song->mix[1]);
  if (song->wave_negate) m->memory[32 + song->mix[0].index] = -m->memory[32 + song->mix[0].index];
  for (Sidmon1Voice& v : song->voices) {
    if (v.sample_state == 1) {
      v.sample_state = 2;
    } else if (v.sample_state == 2) {
      v.sample_state = 3;
      // The loop range replaces the start range at the end of the tick after the one that started
      // the sample.
      v.mixer->sample_pointer = v.loop_pointer;
      v.mixer->sample_length = v.loop_length;
    }
  }
}

static void started(TrackerSong* base) {
  // The first tick ends the initial line: the count starts at the speed.
  base->tick_counter = base->speed;
}

TrackerSong* sidmon1_create_song(const uint8_t* module, int size) {
  return sidmon_create_song<Sidmon1Song>(module, size, 1, sidmon1_load, sidmon1_init, started);
}
