// Delta Music 1.0 song record, shared by its loader and its replay.
#pragma once

#include "sidmon.h"

namespace deltamusic1 {

// Holds the records that load fills and the replay advances: instruments, decoded rows, and the
// playing state of each voice. Instruments are reached by pointer, so voices playing the same one
// share its values, including those changed by effects.
struct Instrument {
  int attack_step, attack_delay, decay_step, decay_delay, sustain;
  int release_step, release_delay, volume;
  int vibrato_wait, vibrato_step, vibrato_length, bend_rate, portamento, sampled, table_delay;
  int arpeggio[8];
  int length, repeat_start, repeat_length;
  int wave_table[48];
  int pointer, repeat_pointer, data_length;
};

struct Row {
  int instrument, note, effect, param;
};

struct Voice {
  MixerVoice* mixer;
  const uint8_t* track;  // entries of two bytes
  int track_entries, track_position;
  int block_row, transpose, row_counter, row_timer;
  Row effect_row;
  Instrument* instrument;
  int note, bend, arpeggio_index, envelope, volume, envelope_counter, sustain_counter;
  int table_position, table_counter;
  int vibrato_wait, vibrato_counter, vibrato_range, vibrato_up, vibrato_offset;
  int portamento_period;
};

// base has to stay the first member, because deltamusic1_tick casts the TrackerSong pointer
// straight to this type.
struct Dm1Song {
  TrackerSong base;
  int block_rows;
  const uint8_t* blocks;
  Instrument* instruments[20];
  Instrument empty;
  Voice voices[4];
};

bool load(Dm1Song* song, ModuleStream* st);

}  // namespace deltamusic1
