// The second XM player: reads a module through five file callbacks into a song
// record the caller holds, and streams one song at a time from a mixing thread
// through a two-second ring of 100 blocks on the waveOut device.
#pragma once

#include <cstddef>
#include <cstdint>

#include "xm_playhead.h"

struct XmInstrument;
struct XmSample;
struct XmPattern;
struct XmState;
typedef XmInstrument Xm2Instrument;  // the records of the shared XM engine
typedef XmSample Xm2Sample;

typedef void* (*Xm2OpenFn)(const char* name);
typedef void (*Xm2CloseFn)(void* handle);
typedef int (*Xm2ReadFn)(void* buffer, int count, void* handle);
typedef void (*Xm2SeekFn)(void* handle, int offset, int origin);  // 0 start, 1 current, 2 end
typedef int (*Xm2TellFn)(void* handle);

struct Xm2FileCallbacks {
  Xm2OpenFn open;
  Xm2CloseFn close;
  Xm2ReadFn read;
  Xm2SeekFn seek;
  Xm2TellFn tell;
};

// Fills a sample's data instead of the file: buffer, byte count, bits,
// instrument index, sample index.
typedef void (*Xm2SampleCallback)(void* buffer, int bytes, int bits, int instrument, int sample);

// One pattern: rows x channel count cells of 5 bytes {note, instrument,
// volume, effect, parameter}; note 0 none, 1..96 a note, 255 key-off.
struct Xm2Pattern {
  int32_t rows;
  uint8_t* cells;
};

struct Xm2Song;
typedef void (*Xm2TickFn)(Xm2Song* song);

// The song record. Scenes read the pattern table (first word), the channel
// count and the order table; with 4-byte pointers those sit at bytes 0, 20
// and 40, and the field order keeps them there. The header comes first; the
// engine's fields (global volume and slide memory, tick, speed, BPM, row,
// order, pattern delay, pending row and order) follow as the playhead the
// engine advances in place.
struct Xm2SongHeader {
  Xm2Pattern* patterns;
  Xm2Instrument* instruments;
  int32_t samples_left;
  int32_t samples_per_tick;
  uint16_t song_length;
  uint16_t restart;
  uint16_t channel_count;
  int32_t used_patterns;
  int32_t pattern_slots;
  uint16_t instrument_count;
  uint16_t flags;                // bit 0: linear frequency table
  uint16_t default_speed;
  uint16_t default_bpm;
  uint8_t orders[256];
  int32_t default_global_volume;
};

struct Xm2Song : Xm2SongHeader, XmPlayhead {
  Xm2TickFn tick_function;
  Xm2SampleCallback sample_callback;
  // The engine's view of the pattern table (same cells).
  XmPattern* engine_patterns;
  // The song's own engine record: channels, voices and the module as the engine reads it.
  XmState* engine;
};

static_assert(offsetof(Xm2SongHeader, channel_count) == 2 * sizeof(void*) + 12, "channel count after the header words");
static_assert(offsetof(Xm2SongHeader, orders) == 2 * sizeof(void*) + 32, "order table after the header fields");
static_assert(sizeof(Xm2Pattern) == 2 * sizeof(void*), "a pattern entry is two words");

// The title's memory file.
struct Xm2MemFile {
  int length;
  int position;
  uint8_t* data;
};

void xm2_set_file_callbacks(Xm2OpenFn open, Xm2CloseFn close, Xm2ReadFn read, Xm2SeekFn seek, Xm2TellFn tell);
extern Xm2FileCallbacks xm2_file_callbacks;

// The module the memory file copies at each open (the title's embedded bytes).
void xm2_memfile_set_module(const void* data, int length);
void* xm2_memfile_open(const char* name);
void xm2_memfile_close(void* handle);
int xm2_memfile_read(void* buffer, int count, void* handle);
void xm2_memfile_seek(void* handle, int offset, int origin);
int xm2_memfile_tell(void* handle);

Xm2Song* xm2_load_song(const char* name, Xm2SampleCallback sample_callback);
bool xm2_free_song(Xm2Song* song);
void xm2_set_bpm(Xm2Song* song, int bpm);
bool xm2_play(Xm2Song* song);
bool xm2_stop(Xm2Song* song);
int xm2_get_order(Xm2Song* song);
int xm2_get_row(Xm2Song* song);
// The order and row of the block now playing, read together from one block
// (two separate calls may straddle a block change); false and 0, 0 when
// nothing plays.
bool xm2_get_position(Xm2Song* song, int* order, int* row);
