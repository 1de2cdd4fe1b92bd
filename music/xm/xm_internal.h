// Records and state shared by the loader, the engine, the mixer and the stream.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "kernel32.h"
#include "xm_playhead.h"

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

// Effect numbers of a cell (letters 0-9 then A-Z as the tracker shows them).
enum {
  XM_FX_ARPEGGIO = 0x00,
  XM_FX_PORTA_UP = 0x01,
  XM_FX_PORTA_DOWN = 0x02,
  XM_FX_TONE_PORTA = 0x03,
  XM_FX_VIBRATO = 0x04,
  XM_FX_TONE_PORTA_VOLUME_SLIDE = 0x05,
  XM_FX_VIBRATO_VOLUME_SLIDE = 0x06,
  XM_FX_TREMOLO = 0x07,
  XM_FX_SET_PANNING = 0x08,
  XM_FX_SAMPLE_OFFSET = 0x09,
  XM_FX_VOLUME_SLIDE = 0x0A,
  XM_FX_POSITION_JUMP = 0x0B,
  XM_FX_SET_VOLUME = 0x0C,
  XM_FX_PATTERN_BREAK = 0x0D,
  XM_FX_EXTENDED = 0x0E,
  XM_FX_SPEED_TEMPO = 0x0F,
  XM_FX_SET_GLOBAL_VOLUME = 0x10,     // G
  XM_FX_GLOBAL_VOLUME_SLIDE = 0x11,   // H
  XM_FX_KEY_OFF = 0x14,               // K
  XM_FX_ENVELOPE_POSITION = 0x15,     // L
  XM_FX_PANNING_SLIDE = 0x19,         // P
  XM_FX_MULTI_RETRIG = 0x1B,          // R
  XM_FX_TREMOR = 0x1D,                // T
  XM_FX_EXTRA_FINE_PORTA = 0x21,      // X
};

// The extended effects Ex, by x.
enum {
  XM_EX_FINE_PORTA_UP = 0x1,
  XM_EX_FINE_PORTA_DOWN = 0x2,
  XM_EX_VIBRATO_WAVEFORM = 0x4,
  XM_EX_SET_FINETUNE = 0x5,
  XM_EX_PATTERN_LOOP = 0x6,
  XM_EX_TREMOLO_WAVEFORM = 0x7,
  XM_EX_SET_PANNING = 0x8,
  XM_EX_RETRIGGER = 0x9,
  XM_EX_FINE_VOLUME_UP = 0xA,
  XM_EX_FINE_VOLUME_DOWN = 0xB,
  XM_EX_NOTE_CUT = 0xC,
  XM_EX_NOTE_DELAY = 0xD,
  XM_EX_PATTERN_DELAY = 0xE,
};

// How a total volume is formed from the channel, envelope, fadeout and global volume.
enum XmTotalVolume {
  XM_TOTAL_ROUNDED,     // volume limited to 0..64, rounded in floating point
  XM_TOTAL_LIMITED,     // integer, the product with the global volume limited first
  XM_TOTAL_TRUNCATED,   // integer, truncated, a negative volume counting as 0
};

// What a sample offset at or beyond the loop end does.
enum XmOffsetBeyond {
  XM_OFFSET_KEEPS_VOICE,    // the note does not start; the running voice restarts from 0
  XM_OFFSET_RESTARTS_VOICE, // the running voice restarts from 0, the note starts too
  XM_OFFSET_FROM_START,     // the note starts from the sample's beginning
};

// The tremolo's waveform and limits.
enum XmTremolo {
  XM_TREMOLO_WAVE_LIMITED,  // the shared waveform step, kept within 0..64
  XM_TREMOLO_WAVE,          // the shared waveform step, not limited
  XM_TREMOLO_TABLE,         // its own sine, ramp and square of 0..255, kept within 0..64
};

// What follows the last row of the last order.
enum XmSongEnd {
  XM_END_RESTART_IN_SONG,   // the restart position if inside the song, else order 0
  XM_END_RESTART,           // the restart position as it stands
};

// A rule set of the player: the output, the limits and every rule in which
// the layouts and the second XM player differ, named by what it changes.
struct XmLayout {
  int number;
  uint32_t rate;                 // output frames per second
  int max_channels;              // channel limit; the partner voice is channel + this
  uint32_t tick_numerator;       // samples per tick = this / BPM
  uint32_t amiga_clock;          // Amiga table: frequency = clock / period
  uint32_t min_frequency;        // lowest frequency a voice steps at
  const uint16_t* volume_table;  // master volume as a multiplier per level (else a divisor)
  int volume_levels;             // entries of that table

  // Start and stream.
  int flag_word;                 // the mode is a flag word; play once, hold, position and jump work
  int device_checked_at_write;   // a device that cannot be opened (or take the ring) stops the
                                 // start only when the ring is written, after the module loaded
  // Loader and sources.
  int checks_magic;              // only a module starting "Exte" is loaded
  int strict_headers;            // sample header size as stored (at most 40), sample length below
                                 // 2^22, a song without length, patterns or channels refused
  int packed_16bit_refused;      // a 4-bit packed 16-bit sample fails the load
  int cellless_patterns;         // a pattern with no packed data has no cells and is passed over
  int guard_at_loop_end;         // the interpolation's extra point sits at the loop end
  int seek_outside_ignored;      // a seek outside the module leaves the position (else limited)
  // Rows.
  int volume_column_porta_keeps_note;  // Fx in the volume column keeps the old note and instrument
  int key_off_is_255;            // key-off is the stored 255 only; every other note above 96 plays
  int break_row_limit;           // D: a row above this becomes row 0 (0: no limit)
  int pending_row_as_set;        // a row set by an effect is taken without a test
  int play_once_ends;            // a play-once song ends after its last order
  XmSongEnd song_end;
  // Effects.
  int shared_porta_memory;       // 1xx and 2xx keep one memory
  int tremolo_nibbles_apart;     // 7xy: x and y each set only when non-zero
  XmTremolo tremolo;
  uint8_t tremolo_keep_bits;     // waveform-control bits that keep the tremolo position at a trigger
  XmOffsetBeyond offset_beyond;
  int fine_volume_one_memory;    // EA and EB share a memory of y; EA stops at 64, EB at 0
  int global_volume_min, global_volume_max;  // G and H keep the global volume within these
  int porta_up_floor;            // 1xx stops at this period
  int porta_down_floor;          // 2xx stops at this period (0: none)
  int linear_arpeggio_step;      // period offset per semitone of the arpeggio on the linear table
  int delay_keeps_panning;       // ED: the delayed note starts without taking the sample's panning
  int trigger_resets_tremor;     // an instrument trigger restarts the tremor counter
  // Vibrato, tables and the voice update.
  int vibrato_wave_step;         // vibrato through the shared waveform step, advanced within each call
  int truncated_tables;          // sine and Amiga tables truncate toward zero, periods divide so too
  int ramp_wraps;                // the vibrato ramp wraps at 256 instead of stopping at 255
  int volume_min, volume_max;    // the channel volume kept within these before the total
  XmTotalVolume total_volume;
  int pan_span_divides;          // the panning envelope's span divides toward zero (else shifts)
  int silent_period_40hz;        // a period at or below 0 steps at 40 Hz (else: not updated at 0)
  double linear_base;            // frequency of period 4608 on the linear table
  int linear_single_precision;   // linear table through 1/768 in single precision, truncated
  // Mixer.
  int integer_mixer;             // mixes into integers (1/64 steps, volumes in 1/128), with its rules
  int volume_fraction_bits;      // fractional bits of the float mixer's current volumes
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

struct XmSong : XmPlayhead {
  XmPattern* patterns;
  XmInstrument* instruments;
  uint32_t samples_left;
  uint32_t milliseconds;
  int channel_count;
  uint32_t samples_per_tick;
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

// The stream thread writes the statistics, the main thread reads them.
struct XmStatsEntry {
  std::atomic<uint32_t> levels;
  std::atomic<uint32_t> word;    // first layout: time; second: position
};

struct XmStats {
  std::atomic<int> play_index;
  std::atomic<uint32_t> milliseconds;  // second layout's song clock
  XmStatsEntry entries[XM_BLOCKS];
};

struct XmState;

// Reading the module.
struct XmSourceOps {
  intptr_t (*open)(XmState* xm, const void* source);
  uint32_t (*read)(XmState* xm, void* destination, uint32_t count);
  uint32_t (*seek)(XmState* xm, int32_t offset, int origin);
  void (*close)(XmState* xm, intptr_t handle);
  uint32_t (*remaining)(XmState* xm);  // bytes left after the position
};

// One player instance: the rules in force, the song and its channels and
// voices, the module heap, the source being read, the block production and
// its statistics. The stream plays xm_player; the offline render has its own,
// and each song of the second XM player owns one.
struct XmState {
  XmState();                     // as xm_state_init leaves it
  XmState(const XmState&) = delete;
  XmState& operator=(const XmState&) = delete;

  const XmLayout* layout;
  XmPlayhead* playhead;          // the song's, or the second player's song record
  XmSong song;
  XmChannel channels[XM_MAX_CHANNELS];
  XmVoice voices[XM_MAX_VOICES];
  XmStats stats;
  char title[21];
  std::atomic<HANDLE> heap;      // a self-stopping stream releases it on its own thread
  int write_index;
  std::atomic<int> volume_divisor;         // set by the main thread, read at each block
  std::atomic<uint32_t> volume_multiplier;
  std::atomic<uint8_t> hold;     // set and cleared by the main thread, read at each block
  std::atomic<int> jump_order;   // an order the main thread asks for, -1 none
  uint8_t play_once;
  int jump_seen;                 // a B or D came earlier in this row
  // Source.
  const XmSourceOps* source;
  const uint8_t* mem_data;
  uint32_t mem_size, mem_position;
  FILE* file;
  uint32_t file_size;
  // Block production and loading.
  float mix_floats[XM_BLOCK_FRAMES * 2];
  int64_t mix_ints[XM_BLOCK_FRAMES * 2];
  uint8_t packed_buffer[65536];
};

// Puts a record into its first state: the first layout, the memory source, no
// module, unity volume to be set at the first start.
void xm_state_init(XmState* xm);

// ---- state (xm_state.cpp) ----
extern XmState xm_player;       // the stream's instance
extern XmState xm_offline;      // the offline render's (xm_render.cpp)
extern const XmSample xm_empty_sample;
extern const XmInstrument xm_empty_instrument;

const XmLayout* xm_layout_get(int number);
// The second XM player's rules: the first layout with its listed differences.
const XmLayout* xm_layout_player2();
void* xm_alloc(XmState* xm, size_t bytes);

// ---- sources (xm_source.cpp) ----
extern const XmSourceOps xm_memory_ops;
extern const XmSourceOps xm_file_ops;
void xm_memory_set(XmState* xm, const void* data, uint32_t size);

// ---- loader (xm_load.cpp) ----
int xm_load_module(XmState* xm, const uint8_t* header);
// An instrument's note map, envelopes, auto-vibrato and fadeout from the bytes
// that follow its sample count, with the envelopes' counts and indices kept
// inside the points the engine holds (both players read instruments so).
void xm_parse_instrument(XmInstrument* ins, const uint8_t* body);

// ---- engine (xm_engine.cpp, xm_channel.cpp) ----
void xm_engine_reset(XmState* xm);
void xm_engine_start(XmState* xm);
void xm_engine_tick(XmState* xm);
void xm_set_bpm(XmState* xm, int bpm);
void xm_trigger_instrument(XmState* xm, XmChannel* ch, const XmSample* s);
void xm_envelope_step(XmChannel* ch, const XmInstrument* ins, int panning);
void xm_set_envelope_position(XmChannel* ch, const XmInstrument* ins, int p);
void xm_vibrato(XmState* xm, XmChannel* ch);
void xm_vibrato_advance(XmState* xm, XmChannel* ch);
void xm_tremolo(XmState* xm, XmChannel* ch);
void xm_tremor(XmChannel* ch);
void xm_tone_porta(XmChannel* ch);
int32_t xm_amiga_period(const XmState* xm, int real_note, const XmSample* s);
void xm_update_voice(XmState* xm, XmChannel* ch, const XmSample* s, const XmInstrument* ins);

// ---- mixer and block production (xm_mixer.cpp, xm_mix_loops.cpp, xm_convert.cpp, xm_block.cpp) ----
// One pass of a voice through its sample from *pos (32.32, advanced),
// frames frames of linear interpolation added into out (left, right). Floats:
// fixed gains, or gains that grow by il and ir after every frame. Integers:
// volumes l and r in 1/128 steps that grow by il and ir after every frame.
void xm_mix_float(const XmSample* s, uint64_t* pos, int64_t step, int frames, float* out, float gl, float gr);
void xm_mix_float_ramp(const XmSample* s, uint64_t* pos, int64_t step, int frames, float* out, float gl, float gr,
                       float il, float ir);
void xm_mix_int(const XmSample* s, uint64_t* pos, int64_t step, int frames, int64_t* out, int32_t l, int32_t r,
                int32_t il, int32_t ir);
// A mixed block (count values, left first) to 16-bit samples: floats rounded to
// the nearest (ties to even), limited, times 16 / divisor; integers in 1/16320
// steps rounded half up, limited, times mult / 32768. The magnitudes of the
// even and odd samples are added to left and right.
void xm_convert_floats(const float* in, int16_t* out, int count, int divisor, uint32_t* left, uint32_t* right);
void xm_convert_ints(const int64_t* in, int16_t* out, int count, int64_t mult, uint32_t* left, uint32_t* right);
extern int xm_mix_wide;  // the sample loops run eight frames at a time (AVX2); set at start-up
void xm_mix_voices(XmState* xm, float* fout, int64_t* iout, int frames);
int xm_mix_block(XmState* xm, int16_t* out);  // 1 when a play-once song ended
int xm_open_module(XmState* xm, const void* source);
void xm_release_module(XmState* xm);
void xm_reset_stats(XmState* xm);
// The second layout's jump (xm_jump_to_order) on a given instance: taken at its next tick.
void xm_jump(XmState* xm, int n);
