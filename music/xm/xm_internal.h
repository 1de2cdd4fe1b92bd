// Records and state shared by the loader, the engine, the mixer and the stream.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>

#include "kernel32.h"

enum {
  XM_MAX_CHANNELS = 64,          // the second layout's limit; the first holds 32
  XM_MAX_VOICES = 2 * XM_MAX_CHANNELS,
  XM_MAX_ORDERS = 256,
  XM_MAX_SAMPLES = 16,
  XM_ENV_POINTS = 12,
  XM_BLOCK_FRAMES = 1024,
  XM_BLOCKS = 16,
  XM_BLOCK_BYTES = XM_BLOCK_FRAMES * 4,
  XM_RING_BYTES = XM_BLOCKS * XM_BLOCK_BYTES,
  XM_SAMPLE_PAD = 4,             // zero points after the extra point
  XM_RAMP_FRAMES = 128,
};

// Update flags of a channel.
enum {
  XM_UPD_PERIOD = 1,
  XM_UPD_VOLUME = 2,
  XM_UPD_PANNING = 4,
  XM_UPD_START = 8,
  XM_UPD_OFFSET_RANGE = 16,
};

// What differs between the two layouts of the player.
struct XmLayout {
  int number;
  uint32_t rate;                 // output frames per second
  int max_channels;              // channel limit; the partner voice is channel + this
  uint32_t tick_numerator;       // samples per tick = this / BPM
  uint32_t amiga_clock;          // Amiga table: frequency = clock / period
  uint32_t min_frequency;        // floor of the first layout
  const uint16_t* volume_table;  // second layout: multiplier per level
  int volume_levels;             // entries of that table
  int second;                    // the second layout's rules
  int player2;                   // the rules of the second XM player (music/xm2)
};

struct XmSample {
  uint32_t length;
  uint32_t loop_start;
  uint32_t loop_length;
  uint8_t volume;
  int8_t finetune;
  uint8_t is16;
  uint8_t panning;
  int8_t relative_note;
  uint8_t packing;
  uint8_t loop_kind;
  uint8_t spare;
  int16_t* data;                 // length + 1 + XM_SAMPLE_PAD points
};

struct XmEnvPoint {
  uint16_t x;
  uint16_t y;
};

struct XmInstrument {
  uint32_t sample_count;
  XmSample* samples[XM_MAX_SAMPLES];
  uint8_t note_map[96];
  XmEnvPoint vol_env[XM_ENV_POINTS];
  XmEnvPoint pan_env[XM_ENV_POINTS];
  uint8_t vol_points, pan_points;
  uint8_t vol_sustain, vol_loop_start, vol_loop_end;
  uint8_t pan_sustain, pan_loop_start, pan_loop_end;
  uint8_t vol_type, pan_type;
  uint8_t vib_type, vib_sweep, vib_depth, vib_rate;
  uint32_t fadeout;              // stored value doubled
};

struct XmPattern {
  uint16_t rows;
  uint16_t packed_size;
  uint8_t* cells;                // rows x channels cells of 5 bytes, or none
};

struct XmSong {
  XmPattern* patterns;
  XmInstrument* instruments;
  uint32_t samples_left;
  int global_volume;
  int tick;
  int speed;
  int order;
  int row;
  int pattern_delay;
  int pending_order;
  int pending_row;
  uint32_t milliseconds;
  int channel_count;
  uint8_t global_slide_memory;
  uint32_t samples_per_tick;
  int bpm;                       // as last set by xm_set_bpm
  int ended;                     // a play-once song reached its end
  // Header fields kept from the module.
  uint16_t song_length;
  uint16_t restart;
  uint16_t stored_channels;
  uint16_t pattern_slots;
  uint16_t instrument_count;
  uint16_t flags;
  uint16_t default_tempo;
  uint16_t default_bpm;
  uint8_t orders[XM_MAX_ORDERS];
};

struct XmVoice {
  int32_t number;
  int32_t total_volume;
  int32_t panning;
  uint32_t start_offset;
  int32_t target_right;
  int32_t target_left;
  uint32_t position;
  uint32_t step_fraction;
  uint32_t step_integer;
  int32_t last_target_right;
  int32_t last_target_left;
  float ramp_inc_right;
  float ramp_inc_left;
  const XmSample* sample;
  uint32_t fraction;
  int32_t direction;
  int32_t current_right;         // first layout 0..255, second in 1/128 steps
  int32_t current_left;
  int32_t ramp_frames;
  int32_t iramp_right;           // second layout's integer increments
  int32_t iramp_left;
};

struct XmChannel {
  uint8_t note_index;
  uint8_t spare;
  uint8_t flags;
  uint8_t instrument_index;
  XmVoice* voice;
  int32_t period;
  int32_t volume;
  int32_t volume_offset;
  int32_t period_offset;
  int32_t panning;
  int32_t vol_env_tick, vol_env_index, vol_env_slope;
  int32_t pan_env_index, pan_env_tick, pan_env_slope;
  int32_t autovib_sweep, autovib_pos;
  uint8_t key_off, vol_env_done, pan_env_done, tremor_counter;
  int32_t vol_env_fixed, vol_env_value;
  int32_t pan_env_fixed, pan_env_value;
  int32_t fadeout_volume;
  int32_t note_period;
  int32_t offset_memory;
  int32_t porta_target;
  int32_t loop_row, loop_counter;
  uint8_t real_note;
  uint8_t last_effect;
  uint8_t porta_down_mem, porta_up_mem, xfine_down_mem, xfine_up_mem;
  uint8_t vol_slide_mem, pan_slide_mem, retrig_vol_mem, retrig_interval_mem;
  uint8_t tone_porta_speed;
  int8_t vib_pos;
  uint8_t vib_speed, vib_depth;
  int8_t trem_pos;
  uint8_t trem_speed, trem_depth;
  uint8_t tremor_on, tremor_off;
  uint8_t wave_control;
  int8_t fine_vol_mem;
  uint8_t fine_up_mem, fine_down_mem;
  // Tick effects of the row, taken from its cell.
  uint8_t cell_volume, cell_effect, cell_param;
  int32_t kept_volume, kept_period, kept_panning;
};

struct XmStatsEntry {
  uint32_t levels;
  uint32_t word;                 // first layout: time; second: position
};

struct XmStats {
  int play_index;
  uint32_t milliseconds;         // second layout's song clock
  XmStatsEntry entries[XM_BLOCKS];
};

// Reading the module.
struct XmSourceOps {
  intptr_t (*open)(const void* source);
  uint32_t (*read)(void* destination, uint32_t count);
  uint32_t (*seek)(int32_t offset, int origin);
  void (*close)(intptr_t handle);
  uint32_t (*remaining)();       // bytes left after the position
};

// ---- state (xm_state.cpp) ----
extern const XmLayout* xm_layout;
extern XmSong xm_song;
extern XmChannel xm_channels[XM_MAX_CHANNELS];
extern XmVoice xm_voices[XM_MAX_VOICES];
extern XmStats xm_stats;
extern char xm_title[21];
extern HANDLE xm_heap;
extern int xm_write_index;
extern int xm_volume_divisor;
extern uint32_t xm_volume_multiplier;
// Set and cleared by the main thread, read by the stream thread at each block.
extern std::atomic<uint8_t> xm_hold;
extern uint8_t xm_play_once;
extern const XmSourceOps* xm_source;
extern const XmSample xm_empty_sample;
extern const XmInstrument xm_empty_instrument;

const XmLayout* xm_layout_get(int number);
// The second XM player's rules: the first layout with its listed differences.
const XmLayout* xm_layout_player2();
void* xm_alloc(size_t bytes);

// ---- sources (xm_source.cpp) ----
extern const XmSourceOps xm_memory_ops;
extern const XmSourceOps xm_file_ops;
void xm_memory_set(const void* data, uint32_t size);

// ---- loader (xm_load.cpp) ----
int xm_load_module(const uint8_t* header);
// An instrument's note map, envelopes, auto-vibrato and fadeout from the bytes
// that follow its sample count, with the envelopes' counts and indices kept
// inside the points the engine holds (both players read instruments so).
void xm_parse_instrument(XmInstrument* ins, const uint8_t* body);

// ---- engine (xm_engine.cpp, xm_channel.cpp) ----
void xm_engine_reset();
void xm_engine_start();
void xm_engine_tick();
void xm_set_bpm(int bpm);
void xm_trigger_instrument(XmChannel* ch, const XmSample* s);
void xm_envelope_step(XmChannel* ch, const XmInstrument* ins, int panning);
void xm_set_envelope_position(XmChannel* ch, const XmInstrument* ins, int p);
void xm_vibrato(XmChannel* ch);
void xm_vibrato_advance(XmChannel* ch);
void xm_tremolo(XmChannel* ch);
void xm_tremor(XmChannel* ch);
void xm_tone_porta(XmChannel* ch);
int32_t xm_amiga_period(int real_note, const XmSample* s);
void xm_update_voice(XmChannel* ch, const XmSample* s, const XmInstrument* ins);

// ---- mixer and block production (xm_mixer.cpp, xm_block.cpp) ----
void xm_mix_voices(float* fout, int64_t* iout, int frames);
int xm_mix_block(int16_t* out);  // 1 when a play-once song ended
int xm_open_module(const void* source);
void xm_release_module();
void xm_reset_stats();
