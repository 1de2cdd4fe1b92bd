// Test helpers: fixture modules, rendering and pitch measurement.
#pragma once

#include "sidmon.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

inline std::vector<uint8_t> read_fixture(const std::string& path) {
  std::vector<uint8_t> data;
  FILE* f = fopen(path.c_str(), "rb");
  if (!f) return data;
  uint8_t chunk[4096];
  for (size_t n; (n = fread(chunk, 1, sizeof chunk, f)) > 0;) data.insert(data.end(), chunk, chunk + n);
  fclose(f);
  return data;
}

#ifdef SIDMON_FIXTURE_DIR
inline std::vector<uint8_t> fixture(const char* name) { return read_fixture(std::string(SIDMON_FIXTURE_DIR) + "/" + name); }
#endif

// A song of the given driver over the module, freed at scope end.
struct SongHolder {
  const SidmonDriver* driver;
  TrackerSong* song;
  SongHolder(int entry, const std::vector<uint8_t>& module)
      : driver(&sidmon_drivers[entry]), song(driver->create_song(module.data(), (int)module.size())) {}
  ~SongHolder() { sidmon_song_free(song); }
  SongHolder(const SongHolder&) = delete;
  SongHolder& operator=(const SongHolder&) = delete;
  // Renders `blocks` blocks of 8192 frames, interleaved stereo.
  std::vector<int16_t> render(int blocks) {
    std::vector<int16_t> pcm((size_t)blocks * SIDMON_BLOCK_FRAMES * 2);
    for (int b = 0; b < blocks; b++)
      sidmon_mixer_render(song->mixer, song, driver, pcm.data() + (size_t)b * SIDMON_BLOCK_FRAMES * 2);
    return pcm;
  }
};

// Frequency of one channel from its rising zero crossings.
inline double crossing_frequency(const std::vector<int16_t>& pcm, int channel, size_t from_frame) {
  size_t first = 0, last = 0, count = 0;
  for (size_t i = from_frame + 1; i * 2 + channel < pcm.size(); i++) {
    if (pcm[(i - 1) * 2 + channel] < 0 && pcm[i * 2 + channel] >= 0) {
      if (count == 0) first = i;
      last = i;
      count++;
    }
  }
  return count > 1 ? (count - 1) * 44100.0 / (double)(last - first) : 0.0;
}

inline double peak(const std::vector<int16_t>& pcm, int channel) {
  int p = 0;
  for (size_t i = channel; i < pcm.size(); i += 2) p = std::max(p, std::abs((int)pcm[i]));
  return p;
}
