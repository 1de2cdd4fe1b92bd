// SidMon 2 song record, shared by its loader and its replay.
#pragma once

#include "sidmon.h"

namespace sidmon2 {

struct List {
  int start, length, speed, delay;
};

struct Instrument {
  List wave, arpeggio, vibrato;
  int bend_speed, bend_delay;
  int attack_max, attack_speed, decay_min, decay_speed, sustain, release_min, release_speed;
};

struct Sample {
  int pointer, length, loop_pointer, loop_length;
  int negation_start, negation_length, negation_speed, negation_direction, negation_step;
  int negation_position, negation_counter;
  int touched;  // negated already this tick
};

struct Row {
  int note, sample, effect, param, wait;
};

struct Voice {
  MixerVoice* mixer;
  int pattern, transpose, instrument_transpose;
  int row;  // next row to read
  const Row* current;
  int instrument_number;
  Sample* wave_sample;
  int note_flag, note, period, volume, current_note, envelope, sustain_counter;
  int bend_value, bend_delay_counter, portamento_target, portamento_step;
  int counter[3], index[3];  // wave, arpeggio, vibrato lists
  int row_wait;
};

struct Sm2Song {
  TrackerSong base;
  int song_length, position, row_counter, pattern_length, arpeggio_step;
  int track_length;  // entries per voice
  uint8_t* track_patterns;
  int8_t* track_transposes;
  int8_t* track_instrument_transposes;
  Instrument* instruments;  // [0] empty
  int instrument_count;
  uint8_t* wave_table;
  int wave_table_size;
  int8_t* arpeggio_table;
  int arpeggio_size;
  int8_t* vibrato_table;
  int vibrato_size;
  Sample* samples;
  int sample_count;
  int* pattern_rows;  // first row of each pattern
  int pattern_count;
  Row* rows;
  int row_count;
  Voice voices[4];
};

inline const Row EMPTY_ROW = {0, 0, 0, 0, 0};

bool load(Sm2Song* song, ModuleStream* st);

}  // namespace sidmon2
