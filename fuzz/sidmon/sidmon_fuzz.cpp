// Feeds arbitrary bytes to one driver's loader, then runs its replay and the
// mixer for a few blocks. SIDMON_FUZZ_DRIVER selects the table entry.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "sidmon.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > (1 << 20)) return 0;
  std::vector<uint8_t> module(data, data + size);  // exactly `size` bytes
  const SidmonDriver* driver = &sidmon_drivers[SIDMON_FUZZ_DRIVER];
  TrackerSong* song = driver->create_song(module.data(), (int)size);
  if (!song) return 0;
  static int16_t pcm[SIDMON_BLOCK_FRAMES * 2];
  for (int b = 0; b < (song->loaded ? 3 : 1); b++) sidmon_mixer_render(song->mixer, song, driver, pcm);
  sidmon_song_free(song);
  return 0;
}
