// SidMon 1 song record, shared by its loader and its replay.
#pragma once

#include "sidmon.h"

// The pattern number indexes Sidmon1Song::patterns; transpose is added to notes and slide targets.
struct Sidmon1Track {
  int pattern;
  int transpose;
};

// Zero means no note or no sample, and note 255 only renews the wait held in lines.
struct Sidmon1Row {
  int note, sample, effect, param, lines;
};

struct Sidmon1Instrument {
  int waveform;  // 0..15 waveform, 16 and above a sample number
  int arpeggio[16];
  int attack_speed, attack_max, decay_speed, decay_min, sustain;
  int release_speed, release_min, phase_shift, phase_speed, finetune, pitch_fall;
  int length, loop_offset, loop_length, volume, pointer, loop_pointer;
};

// Source and destination are waveform numbers, and a speed of 0 turns the mix off.
struct Sidmon1Mix {
  int speed, counter, index, destination, source1, source2;
};

struct Sidmon1Voice {
  MixerVoice* mixer;
  int first_track;
  int track_position, row_position, instrument, loop_pointer, loop_length;
  int note, line_counter, period, envelope, bend_target, bend_speed, arpeggio_index;
  int envelope_phase, bend_total, pitch_fall_total, sustain_counter, phase_index, phase_timer;
  // The state is 0 for a waveform, 1 for a sample just started, 2 a tick later and 3 once its loop
  // is set.
  int wave_index, wave_list, wave_timer, sample_state;
};

struct Sidmon1Song {
  // Must stay first, since the tick function casts a TrackerSong pointer to this type.
  TrackerSong base;
  int version;
  Sidmon1Track* tracks;
  int track_count;
  Sidmon1Row* rows;
  int row_count;
  int* patterns;
  int pattern_count;
  Sidmon1Instrument* instruments;  // [0] is empty
  int instrument_count;
  int waveform_count;
  int* wave_lists;  // 16 integers a list
  int wave_list_count;
  // Loaded values, kept apart because effects change the live speed and pattern length.
  int settings_speed, settings_pattern_length;
  int song_length, pattern_length, song_position, line_counter, new_track, loop;
  Sidmon1Mix mix[2];
  int wave_negate, line_reset;
  Sidmon1Voice voices[4];
  int scratch_pointer, scratch_length, scratch_period, scratch_envelope;
};

// 1 + 7 * 67 + 3 + 67 entries.
constexpr int SIDMON1_PERIODS = 540;
extern const int* sidmon1_periods;

bool sidmon1_load(Sidmon1Song* song, ModuleStream* s);
void sidmon1_init(Sidmon1Song* song);
