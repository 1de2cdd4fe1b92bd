// Rendering speed of the tracker player: one 8192-frame block of the titles'
// SidMon tune (what one buffer completion renders), and song creation.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "sidmon.h"

namespace {

std::vector<uint8_t> load_tune() {
  std::vector<uint8_t> data;
  FILE* f = fopen(SIDMON_TUNE, "rb");
  if (!f) return data;
  uint8_t chunk[4096];
  for (size_t n; (n = fread(chunk, 1, sizeof chunk, f)) > 0;) data.insert(data.end(), chunk, chunk + n);
  fclose(f);
  return data;
}

void BM_RenderBlock(benchmark::State& state) {
  std::vector<uint8_t> tune = load_tune();
  const SidmonDriver* driver = &sidmon_drivers[SIDMON_DRIVER_SIDMON1];
  TrackerSong* song = driver->create_song(tune.data(), (int)tune.size());
  if (!song || !song->loaded) {
    state.SkipWithError("the tune does not load");
    return;
  }
  static int16_t pcm[SIDMON_BLOCK_FRAMES * 2];
  for (auto _ : state) {
    sidmon_mixer_render(song->mixer, song, driver, pcm);
    benchmark::DoNotOptimize(pcm[0]);
  }
  state.SetItemsProcessed(state.iterations() * SIDMON_BLOCK_FRAMES);
  // How many times faster than real time one block renders.
  state.counters["realtime_x"] = benchmark::Counter(
      (double)state.iterations() * SIDMON_BLOCK_FRAMES / 44100.0, benchmark::Counter::kIsRate);
  sidmon_song_free(song);
}
BENCHMARK(BM_RenderBlock);

void BM_CreateSong(benchmark::State& state) {
  std::vector<uint8_t> tune = load_tune();
  for (auto _ : state) {
    TrackerSong* song = sidmon_drivers[SIDMON_DRIVER_SIDMON1].create_song(tune.data(), (int)tune.size());
    benchmark::DoNotOptimize(song);
    sidmon_song_free(song);
  }
}
BENCHMARK(BM_CreateSong);

}  // namespace

BENCHMARK_MAIN();
