// The SoundMon replayer: once a tick (50 a second of output) the per-tick
// effects of the four voices, and every `speed` ticks one pattern row per
// voice, driving the mixer's voices. Synth instruments play from a 32-byte
// waveform per voice that the replayer reshapes tick by tick.
#pragma once

#include <cstdint>

#include "soundmon_mixer.h"
#include "soundmon_module.h"

constexpr int SOUNDMON_LOWEST_NOTE = -35, SOUNDMON_HIGHEST_NOTE = 48;
constexpr int SOUNDMON_CLOCK = 3506176;
constexpr int SOUNDMON_WAVE_BYTES = 32;
constexpr int SOUNDMON_TICKS_PER_SECOND = 50;

extern const uint16_t SOUNDMON_PERIODS[SOUNDMON_HIGHEST_NOTE - SOUNDMON_LOWEST_NOTE + 1];  // note -35 first
extern const int SOUNDMON_VIBRATO[8];

struct SoundMonVoiceState {
  int8_t note;
  uint8_t instrument;
  uint16_t period;
  uint8_t effect, param;
  int8_t autoslide;
  uint8_t autoarpeggio, vibrato_depth, volume;
  uint16_t adsr_position, eg_position, mod_position, lfo_position;
  uint8_t adsr_counter, eg_counter, mod_counter, lfo_counter, fx_counter;
  uint8_t adsr_control, lfo_control, eg_control, mod_control, fx_control;
  int restart, new_note;
};

struct SoundMonReplay {
  const SoundMonModule* module;
  SoundMonMixer* mixer;
  int position, row, jump;
  uint16_t speed;
  int16_t tick;
  int16_t arpeggio_phase;
  int vibrato_phase;
  SoundMonVoiceState voices[SOUNDMON_VOICES];
  uint8_t waves[SOUNDMON_VOICES][SOUNDMON_WAVE_BYTES];
};

// Position 0, row 0, speed 6, tick counter -16 (the first row sounds on the
// 22nd tick), all voices cleared.
void soundmon_replay_reset(SoundMonReplay* p, const SoundMonModule* module, SoundMonMixer* mixer);
// The period of a note; 0 outside -35..48.
int soundmon_period(int note);
// The rate (source bytes a second, as a 16-bit value) of a period; 0 for 0.
int soundmon_rate(int period);

void soundmon_tick(SoundMonReplay* p);
void soundmon_tick_effects(SoundMonReplay* p);
void soundmon_read_row(SoundMonReplay* p);
void soundmon_start_notes(SoundMonReplay* p);
void soundmon_arpeggio(SoundMonReplay* p, int voice, int value);
void soundmon_slide(SoundMonReplay* p, int voice, int value);
void soundmon_vibrato(SoundMonReplay* p, int voice);
void soundmon_synth_step(SoundMonReplay* p, int voice);
void soundmon_wave_average(SoundMonReplay* p, int voice);
void soundmon_wave_transform(SoundMonReplay* p, int voice, int table, int step, int inverted);
