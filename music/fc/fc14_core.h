// Future Composer 1.4 replayer of the DirectSound player: the module is copied
// into fixed tables; each tick runs the replay and mixes 882 stereo frames from
// four channels with linear interpolation and hard left/right panning.
// Nothing here touches an audio device; fc14_dsound.cpp streams the sound.
#pragma once

#include <cstdint>

constexpr int FC14_VOICES = 4;
constexpr int FC14_TABLE_SLOTS = 256;
constexpr int FC14_SILENT_SLOT = 255;
constexpr int FC14_SAMPLE_BYTES = 81920;
constexpr int FC14_FRAMES_PER_TICK = 882;
constexpr int FC14_TICKS_PER_HALF = 10;
constexpr int FC14_HALF_BYTES = FC14_TICKS_PER_HALF * FC14_FRAMES_PER_TICK * 4;  // 35280
constexpr int FC14_MAX_COMMANDS = 64;

struct Fc14Voice {
  uint32_t pattern;  // offset into the pattern table
  int row_pos;
  int16_t pitch_offset;
  int volume;
  int transpose;
  int sound_transpose;
  int number;
  int note;
  int info;
  int porta, porta_toggle;
  int vol_speed, vol_counter;
  uint32_t vol_seq;  // offset into the volume-sequence table
  int vol_index;
  uint32_t freq_seq;  // offset into the frequency-sequence table
  int freq_index;
  int vol_sustain, freq_sustain;
  int vib_speed, vib_depth, vib_value, vib_delay, vib_flags;
  int bend_speed, bend_ticks, bend_toggle;
  int freq_value;
  int slide_speed, slide_ticks, slide_toggle;
  int sound;
};

struct Fc14Sound {
  uint32_t offset;         // into the sample copy
  uint32_t length;         // words
  uint32_t repeat_start;   // bytes
  uint32_t repeat_length;  // words
};

struct Fc14Channel {
  int on;
  int voice;
  int left_gain, right_gain;
  int volume;  // 0..63
  int pan;     // 255 left, 0 right
  uint32_t next_start, next_length;  // bytes
  uint32_t cur_start, cur_length;
  uint32_t frequency;
  uint64_t position;  // 32.32, relative to cur_start
  uint64_t step;
  uint32_t cur_end;
};

struct Fc14State {
  const uint8_t* module;
  int ready;
  int playing;
  int speed_counter, speed;
  uint32_t seq_size;  // line count x 16
  uint32_t seq_pos;   // bytes, in 16-byte lines
  int seq_step_counter;
  uint32_t line_count;
  uint32_t pattern_count, vol_count, freq_count;
  uint32_t sample_data;
  Fc14Voice voices[FC14_VOICES];
  Fc14Sound sounds[90];
  uint8_t lines[FC14_TABLE_SLOTS * 16];
  uint8_t patterns[FC14_TABLE_SLOTS * 64];
  uint8_t vol_seqs[FC14_TABLE_SLOTS * 64];
  uint8_t freq_seqs[FC14_TABLE_SLOTS * 64];
  int8_t samples[FC14_SAMPLE_BYTES + 2];  // two zero bytes behind for interpolation
};

extern Fc14State fc14_state;
extern Fc14Channel fc14_channels[FC14_VOICES];
extern const uint16_t FC14_PERIODS[128];

void fc14_clear_state();
void fc14_reset_channels();
// Read a module of size bytes into the tables; 1 on success, 0 when refused
// (a refused module leaves the state as it was).
int fc14_load_module(const void* module, int size);
void fc14_tick();
// One tick of replay and mixing: 882 stereo 16-bit frames.
void fc14_mix_tick(int16_t* out);
// ticks x 882 stereo frames, as the output renders one half (10 ticks).
void fc14_render_block(int16_t* out, int ticks);

// Channel writes of the replay.
void fc14_channel_period(Fc14Channel* c, int period);
void fc14_channel_volume(Fc14Channel* c, int volume);
void fc14_channel_start(Fc14Channel* c, uint32_t start);
void fc14_channel_length(Fc14Channel* c, uint32_t words);
void fc14_channel_on(Fc14Channel* c);
void fc14_channel_off(Fc14Channel* c);
