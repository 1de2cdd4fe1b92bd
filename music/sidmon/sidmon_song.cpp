// The song record's common steps and the driver table.
#include "sidmon.h"

#include <cstdlib>

// Allocates, completes and frees the memory behind a song, and lists the four format drivers. A
// loader gets a zeroed record with its mixer from sidmon_song_alloc, takes its tables from
// sidmon_song_block, and calls sidmon_song_finish after storing its samples. The song owns all of
// it, and sidmon_song_free gives it back in one go.
TrackerSong* sidmon_song_alloc(int record_size) {
  TrackerSong* song = static_cast<TrackerSong*>(std::calloc(1, (size_t)record_size));
  if (!song) return nullptr;
  song->mixer = sidmon_mixer_create();
  if (!song->mixer) {
    std::free(song);
    return nullptr;
  }
  return song;
}

// The song keeps the pointer, so callers must not free the block themselves. Null means a bad
// count, a full block list or no memory.
void* sidmon_song_block(TrackerSong* song, int64_t count, int size) {
  if (count < 0 || count > (1 << 24) || song->block_count >= SIDMON_SONG_BLOCKS) return nullptr;
  // A count of 0 still allocates one element, so null keeps meaning failure.
  void* block = std::calloc((size_t)(count > 0 ? count : 1), (size_t)size);
  if (block) song->blocks[song->block_count++] = block;
  return block;
}

void sidmon_song_reset(TrackerSong* song) { song->speed = 6; }

void sidmon_song_attach_buffer(TrackerSong* song) {
  song->tick_counter = 0;
  MixBuffer* b = static_cast<MixBuffer*>(std::calloc(1, sizeof(MixBuffer)));
  if (!b) return;
  b->owner = song;
  b->samples_per_tick = SIDMON_TICK_FRAMES;
  song->buffer = b;
}

void sidmon_song_finish(TrackerSong* song) {
  sidmon_song_attach_buffer(song);
  song->mixer->buffer = song->buffer;
  // The reset needs the buffer attached to clear it, and reserves its silence after the stored
  // samples. It can set full itself, so the check has to follow.
  sidmon_mixer_reset(song->mixer);
  // A module whose samples did not fit is refused: it renders silence.
  if (song->mixer->full) song->loaded = 0;
}

void sidmon_song_release(TrackerSong*) {}

// Also accepts a record whose loading stopped halfway, since unset pointers are null.
void sidmon_song_free(TrackerSong* song) {
  if (!song) return;
  for (int i = 0; i < song->block_count; i++) std::free(song->blocks[i]);
  if (song->mixer) std::free(song->mixer->memory);
  std::free(song->mixer);
  std::free(song->buffer);
  std::free(song);
}

const SidmonDriver sidmon_drivers[4] = {
    {deltamusic1_create_song, sidmon_song_release, deltamusic1_tick, sidmon_get_mixer},
    {deltamusic2_create_song, sidmon_song_release, deltamusic2_tick, sidmon_get_mixer},
    {sidmon1_create_song, sidmon_song_release, sidmon1_tick, sidmon_get_mixer},
    {sidmon2_create_song, sidmon_song_release, sidmon2_tick, sidmon_get_mixer},
};
