// The tracker player: format drivers (Delta Music 1.0 and 2.0, SidMon 1 and
// 2) that load a module and advance it one 50 Hz tick at a time, a float
// mixer that emulates the four Amiga sound voices with the output filter, and
// a big-endian reader over the module that never reads outside it.
#pragma once

#include <cstdint>

constexpr int SIDMON_MEMORY_SAMPLES = 1 << 20;
constexpr int SIDMON_BLOCK_FRAMES = 8192;
constexpr int SIDMON_TICK_FRAMES = 882;
constexpr int SIDMON_BLOCK_BYTES = SIDMON_BLOCK_FRAMES * 4;

// Reader over a module in memory; all multi-byte values are big-endian.
// A read that would leave the data returns 0 for the missing bytes and sets
// `overrun`; loaders refuse a module once it is set.
struct ModuleStream {
  const uint8_t* data;
  int length;
  int position;
  int overrun;
};

void sidmon_stream_open(ModuleStream* s, const uint8_t* data, int length);
int sidmon_stream_length(const ModuleStream* s);
int sidmon_stream_remaining(const ModuleStream* s);
int sidmon_stream_tell(const ModuleStream* s);
int sidmon_stream_seek(ModuleStream* s, int position);
void sidmon_stream_skip(ModuleStream* s, int n);
int sidmon_stream_read_u8(ModuleStream* s);
int sidmon_stream_read_s8(ModuleStream* s);
int sidmon_stream_read_u16(ModuleStream* s);
int sidmon_stream_read_s16(ModuleStream* s);
uint32_t sidmon_stream_read_u32(ModuleStream* s);
int sidmon_stream_read_bytes(ModuleStream* s, uint8_t* buffer, int n);
// True when [position, position + n) lies inside the data.
bool sidmon_stream_has(const ModuleStream* s, int64_t position, int64_t n);

struct TrackerSong;

struct MixerVoice {
  MixerVoice* next;
  double pan;
  int delay;
  int sample_pointer;
  int sample_length;
  int enabled;
  int position;
  int end;
  int period;
  int volume;
  double timer;
  double left;
  double right;
};

struct MixFrame {
  double left;
  double right;
};

struct MixBuffer {
  TrackerSong* owner;
  int samples_per_tick;
  MixFrame frames[SIDMON_BLOCK_FRAMES];
  int samples_left;
};

struct OutputFilter {
  int led;
  int forced;  // -1: the second stage stays off
  double left[5];
  double right[5];
};

struct TrackerMixer {
  MixBuffer* buffer;
  OutputFilter filter;
  int32_t* memory;  // SIDMON_MEMORY_SAMPLES signed 8-bit samples
  int fill;
  int full;  // a store did not fit: the module is refused
  MixerVoice voices[4];
  int silence_start;
  int silence_length;
  double clock;
  double master;
};

// Blocks a song owns besides its record (lists of the loaded module).
constexpr int SIDMON_SONG_BLOCKS = 32;

struct TrackerSong {
  int loaded;
  int speed;
  MixBuffer* buffer;
  int tick_counter;
  TrackerMixer* mixer;
  void* blocks[SIDMON_SONG_BLOCKS];
  int block_count;
};

struct SidmonDriver {
  TrackerSong* (*create_song)(const uint8_t* module, int size);
  void (*release_song)(TrackerSong* song);
  void (*tick)(TrackerSong* song);
  TrackerMixer* (*get_mixer)(TrackerSong* song);
};

// Delta Music 1.0, Delta Music 2.0, SidMon 1, SidMon 2, in that order.
extern const SidmonDriver sidmon_drivers[4];
enum { SIDMON_DRIVER_DM1 = 0, SIDMON_DRIVER_DM2 = 1, SIDMON_DRIVER_SIDMON1 = 2, SIDMON_DRIVER_SIDMON2 = 3 };

// Mixer and voices.
TrackerMixer* sidmon_mixer_create();
void sidmon_mixer_reset(TrackerMixer* m);
int sidmon_mixer_store(TrackerMixer* m, ModuleStream* s, int length, int position);
void sidmon_mixer_set_master(TrackerMixer* m, int value);
void sidmon_mixer_render(TrackerMixer* m, TrackerSong* song, const SidmonDriver* driver, int16_t* output);
void sidmon_filter_run(OutputFilter* f, MixFrame* frame);
void sidmon_voice_set_enabled(MixerVoice* v, int on);
void sidmon_voice_set_period(MixerVoice* v, int value);
void sidmon_voice_set_volume(MixerVoice* v, int value);
void sidmon_voice_reset(MixerVoice* v);
TrackerMixer* sidmon_get_mixer(TrackerSong* song);

// Common song steps of every driver's create operation.
TrackerSong* sidmon_song_alloc(int record_size);
void* sidmon_song_block(TrackerSong* song, int64_t count, int size);  // zeroed, owned by the song
void sidmon_song_reset(TrackerSong* song);
void sidmon_song_attach_buffer(TrackerSong* song);
void sidmon_song_finish(TrackerSong* song);  // attach the buffer, give it to the mixer, reset
void sidmon_song_release(TrackerSong* song);  // driver operation 2: songs live on
// Frees a song with its mixer, buffer and lists (tools and tests; the
// titles keep their song to the end of the process).
void sidmon_song_free(TrackerSong* song);

// A driver's create operation: allocates its song record (which begins with
// the TrackerSong and holds four voices wired to the mixer's), loads the
// module and starts it (`loaded` is the value the song's loaded field takes),
// attaches the buffer, then runs `started` on a loaded song. Null when the
// buffer cannot be had.
template <class Song>
TrackerSong* sidmon_create_song(const uint8_t* module, int size, int loaded, bool (*load)(Song*, ModuleStream*),
                                void (*init)(Song*), void (*started)(TrackerSong*)) {
  TrackerSong* base = sidmon_song_alloc(sizeof(Song));
  if (!base) return nullptr;
  Song* song = reinterpret_cast<Song*>(base);
  for (int i = 0; i < 4; i++) song->voices[i].mixer = &base->mixer->voices[i];
  ModuleStream s;
  sidmon_stream_open(&s, module, size);
  const bool ok = load(song, &s);
  if (ok) {
    base->loaded = loaded;
    init(song);
  }
  sidmon_song_finish(base);
  if (ok && started) started(base);
  if (!base->buffer) {
    sidmon_song_free(base);
    return nullptr;
  }
  return base;
}

// The drivers' own operations.
TrackerSong* sidmon1_create_song(const uint8_t* module, int size);
void sidmon1_tick(TrackerSong* song);
TrackerSong* sidmon2_create_song(const uint8_t* module, int size);
void sidmon2_tick(TrackerSong* song);
TrackerSong* deltamusic1_create_song(const uint8_t* module, int size);
void deltamusic1_tick(TrackerSong* song);
TrackerSong* deltamusic2_create_song(const uint8_t* module, int size);
void deltamusic2_tick(TrackerSong* song);

// Clamped table lookup shared by the drivers: 0 outside the table.
inline int sidmon_table_at(const int* table, int count, int index) {
  return index >= 0 && index < count ? table[index] : 0;
}
