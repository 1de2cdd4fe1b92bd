// Delta Music 2.0 song record, shared by its loader and its replay.
#pragma once

#include "sidmon.h"

namespace deltamusic2 {

struct Triple {
  int a, b, c;  // volume: speed, level, sustain; vibrato: speed, delay, sustain
};

struct Instrument {
  int length, repeat_start, repeat_length;
  Triple volume[5], vibrato[5];
  int pitch_bend, sampled, number;  // number: sample, or the wave table speed
  int wave_table[48];
  int pointer, repeat_pointer;
};

struct Voice {
  MixerVoice* mixer;
  const uint8_t* track;
  int track_start, loop_position, track_length, track_position;
  int block_row, transpose, row_counter;
  Instrument* instrument;
  int note, target_period, current_period, portamento;
  int vibrato_value, vibrato_index, vibrato_delay, vibrato_sustain, vibrato_reverse;
  int volume, volume_index, volume_sustain, volume_max;
  int wave_counter, wave_position;
  int bend, arpeggio_table, arpeggio_index;
};

struct Dm2Song {
  TrackerSong base;
  int8_t arpeggios[1024];
  uint8_t* blocks;
  int block_rows;
  Instrument* instruments;  // [0..last]
  int last_instrument;
  Instrument empty;
  uint32_t noise;
  Voice voices[4];
};

bool load(Dm2Song* song, ModuleStream* st);

}  // namespace deltamusic2
