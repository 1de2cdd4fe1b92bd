// Future Composer 1.0-1.4 player (the waveOut player's replayer): loader, 50 Hz
// replay and the four-channel Amiga mixer. Nothing here touches an audio device;
// fc_waveout.cpp streams the rendered sound.
#pragma once

#include <cstdint>

constexpr int FC_VOICES = 4;
constexpr int FC_SOUNDS = 90;
constexpr int FC_SAMPLES = 10;
constexpr int FC_BUILTIN_WAVES = 47;
constexpr int FC_BUILTIN_WAVE_BYTES = 1344;
constexpr int FC_ROOM = 520;                 // zeroed room behind the module copy
constexpr int FC_SAMPLES_PER_TICK = 882;     // 44100 / 50
constexpr int FC_MIX_BYTES = 3840;           // 8-bit samples per rendered buffer
constexpr int FC_RENDER_BYTES = 7680;        // 1920 stereo 16-bit frames at 22050 Hz
constexpr int FC_MAX_COMMANDS = 64;          // command bytes taken per step at most

// One emulated Amiga sound channel. Pointers are offsets into the module copy.
struct FcChannel {
  uint32_t start;
  uint32_t length;  // words
  int period;
  int volume;
  int dma;
  uint32_t current;
  uint32_t end;
  uint32_t repeat;
  uint32_t repeat_end;
  int repeat_flag;
  int effective_volume;
  int last_period;
  uint32_t step;      // 16.16
  uint32_t fraction;  // accumulator of the 16-bit fraction
};

struct FcSound {
  uint32_t start;          // offset into the module copy
  uint32_t length;         // words
  uint32_t repeat_start;   // bytes
  uint32_t repeat_length;  // words
};

struct FcVoice {
  FcChannel channel;
  int dma_bit;
  uint32_t seq_start, seq_end, seq_pos;
  uint32_t pattern;
  uint32_t row_pos;
  int transpose;
  int sound_transpose;
  int freq_value;  // current transpose value of the frequency sequence
  int note;
  int bend_speed, bend_ticks, bend_toggle;
  int porta_speed, porta_toggle;
  int16_t pitch_offset;
  uint32_t vol_seq;
  int vol_index;
  int slide_speed, slide_ticks, slide_toggle;
  int vol_sustain;
  int vol_speed, vol_counter;
  uint32_t freq_seq;
  int freq_index;
  int freq_sustain;
  int vib_flag, vib_delay, vib_speed, vib_depth, vib_value;
  int volume;
  int period;
  uint32_t sound_start;
  uint32_t repeat_start;
  uint32_t repeat_length;
  int repeat_countdown;
};

struct FcPlayer {
  uint8_t* data;       // module copy, silent sequence, room and built-in waves
  uint32_t size;       // the module's own size
  uint32_t data_len;   // bytes in data
  int playing;
  int speed, speed_counter;
  int seq_step_counter;
  int dma_mask;
  int is_smod, is_fc14;
  uint32_t header_size;  // 100 or 180
  uint32_t seq_length;
  uint32_t patterns, pattern_count;
  uint32_t freq_seqs, freq_count;
  uint32_t vol_seqs, vol_count;
  uint32_t sample_data, wave_data;
  uint32_t silent;  // offset of the silent sequence
  uint32_t sound_count;
  FcSound sounds[FC_SOUNDS];
  FcVoice voices[FC_VOICES];
  uint32_t tick_countdown;  // mixer samples until the next tick
  const char* name;
};

extern FcPlayer fc_player;
extern const uint16_t FC_PERIODS[128];

// The 47 built-in waveforms (1344 bytes) and their byte offsets and lengths in words.
void fc_build_waveforms(int8_t out[FC_BUILTIN_WAVE_BYTES]);
extern const uint16_t FC_WAVE_OFFSETS[FC_BUILTIN_WAVES];
extern const uint8_t FC_WAVE_WORDS[FC_BUILTIN_WAVES];

// Load a module into fc_player (a copy is made); 1 on success, 0 when refused.
int fc_load(const void* module, int size, int first_line);
void fc_unload();
void fc_reset_channels();

void fc_tick();
void fc_fill(int8_t* out, int n);          // n signed 8-bit samples at 44100 Hz
void fc_render_into(uint8_t* out);           // FC_RENDER_BYTES of 22050 Hz stereo 16-bit
void fc_pack_pairs(const int8_t* in, int n, int16_t* out);  // n bytes -> n/2 stereo frames
void fc_channel_set_period(FcChannel* c, int period);
