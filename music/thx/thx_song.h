// THX modules: the song record built by the loader, the generated waveform set,
// and the replay that advances the song one frame at a time. Nothing here
// touches an audio device; the output classes (thx_output.h) mix the voices.
#pragma once

#include <cstdint>

constexpr int THX_VOICES = 4;
constexpr int THX_BLOCK = 6520;                    // bytes of one filter block
constexpr int THX_BLOCKS = 63;                     // 31 low-pass, unfiltered, 31 high-pass
constexpr int THX_WAVES_BYTES = THX_BLOCK * THX_BLOCKS;  // 410760
constexpr int THX_TRIANGLES = 0;
constexpr int THX_SAWTOOTHS = 252;
constexpr int THX_SQUARES = 504;
constexpr int THX_NOISE = 4600;
constexpr int THX_NOISE_SAMPLES = 1920;
constexpr int THX_VOICE_BUFFER = 640;

struct ThxWaves {
  int8_t data[THX_WAVES_BYTES];
};

struct ThxRow {
  int note, instrument, effect, parameter;
};

struct ThxPosition {
  int track[THX_VOICES];
  int transpose[THX_VOICES];
};

struct ThxPerfEntry {
  int command1, command2, waveform, fixed, note, param1, param2;
};

struct ThxInstrument {
  char* name;
  int volume, wave_length;
  int attack_frames, attack_volume, decay_frames, decay_volume, sustain_frames, release_frames,
      release_volume;
  int filter_lower, filter_upper, filter_speed;
  int square_lower, square_upper, square_speed;
  int vibrato_delay, vibrato_depth, vibrato_speed;
  int hardcut_release, hardcut_frames;
  int perf_speed, perf_length;
  ThxPerfEntry* perf;
};

struct ThxVoice {
  int track_on;
  int track, transpose, next_track, next_transpose;
  int instrument;  // 0 = none, else 1..count
  int track_note, instrument_note, fixed_note;
  int env_volume;  // 8.8
  int attack_frames, attack_step, decay_frames, decay_step, sustain_frames, release_frames, release_step;
  int note_max_volume, perf_sub_volume, track_master_volume;
  int volume_slide_up, volume_slide_down;
  int period_slide_speed, period_slide_period, period_slide_limit, period_slide_on, period_slide_with_limit;
  int perf_slide_speed, perf_slide_period, perf_slide_on;
  int vibrato_delay, vibrato_depth, vibrato_speed, vibrato_current, vibrato_period;
  int hardcut_release, hardcut_frames, hardcut_release_frames;
  int note_cut_wait, note_cut_on, note_delay_wait, note_delay_on;
  int square_on, square_init, square_wait, square_lower, square_upper, square_pos, square_sign,
      square_sliding_in, square_ignore, plant_square;
  int filter_on, filter_init, filter_wait, filter_lower, filter_upper, filter_pos, filter_sign,
      filter_speed, filter_sliding_in;
  int perf_current, perf_speed, perf_wait;
  const ThxInstrument* perf_instrument;
  int waveform, wave_length, new_waveform, plant_period;
  const int8_t* audio_source;
  int audio_period, audio_volume;
  int voice_volume, voice_period;
  int8_t square_buffer[128];
  int8_t voice_buffer[THX_VOICE_BUFFER + 1];
};

struct ThxSong {
  char* name;
  int restart, position_count, track_length, highest_track, instrument_count, subsong_count;
  int revision, speed_multiplier;
  ThxPosition* positions;
  ThxRow* tracks;  // (highest_track + 1) x track_length rows
  ThxInstrument* instruments;  // instrument_count + 1 records, record 0 empty
  int* subsongs;
  ThxWaves* waves;
  int owns_waves;
  ThxVoice voices[THX_VOICES];
  // play state
  int position, next_position, row, tempo, step_wait, pattern_break, position_jump, jump_row;
  int main_volume, playing, frame_count;
  uint32_t noise_state;
  const int8_t* square_source;
  // waveform sources: unfiltered triangle, sawtooth and noise bases
  const int8_t* triangle_base;
  const int8_t* sawtooth_base;
  const int8_t* noise_base;
};

extern const int THX_PERIODS[61];
extern const int THX_VIBRATO[64];
extern const int THX_WAVE_OFFSETS[6];

ThxSong* thx_song_create();
// With waves null the song generates and owns its own set; 0 when out of memory.
int thx_song_attach_waves(ThxSong* song, ThxWaves* waves);
int thx_song_load(ThxSong* song, const void* data, int size);
int thx_song_select_subsong(ThxSong* song, int number);
// Free the name and the tables (and an owned waveform set); the record stays.
void thx_song_release(ThxSong* song);
void thx_song_play_frame(ThxSong* song);
// Release the song, free an owned waveform set and the record itself.
void thx_song_free(ThxSong* song);

void thx_waves_generate(ThxWaves* waves);
void thx_voice_reset(ThxVoice* v);
