// Cost of one second of sound from each Future Composer player's replayer on
// the fixture song: one iteration is one second of sound, so its time over
// one second is the share of one core the player takes.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <vector>

#include "fc14_core.h"
#include "fc_core.h"

static std::vector<uint8_t> read_module(const char* name) {
  std::vector<uint8_t> data;
  std::string path = std::string(MODULE_FIXTURE_DIR) + "/" + name;
  if (FILE* f = fopen(path.c_str(), "rb")) {
    int c;
    while ((c = fgetc(f)) != EOF) data.push_back((uint8_t)c);
    fclose(f);
  }
  return data;
}

// One second: 22050 stereo frames, 11.5 buffers of 1920 frames.
static void BM_FcWaveOutPlayerSecond(benchmark::State& state, const char* name) {
  std::vector<uint8_t> m = read_module(name);
  if (!fc_load(m.data(), (int)m.size(), 0)) {
    state.SkipWithError("fixture missing");
    return;
  }
  fc_reset_channels();
  uint8_t buffer[FC_RENDER_BYTES];
  for (auto _ : state) {
    for (int frames = 0; frames < 22050; frames += FC_RENDER_BYTES / 4) fc_render_into(buffer);
    benchmark::DoNotOptimize(buffer);
  }
  fc_unload();
}
BENCHMARK_CAPTURE(BM_FcWaveOutPlayerSecond, smod, "fc-song.fc")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FcWaveOutPlayerSecond, fc14, "fc14-song.fc")->Unit(benchmark::kMicrosecond);

// One second: 50 ticks of 882 stereo frames at 44100 Hz.
static void BM_Fc14DirectSoundPlayerSecond(benchmark::State& state) {
  std::vector<uint8_t> m = read_module("fc14-song.fc");
  fc14_clear_state();
  fc14_reset_channels();
  if (!fc14_load_module(m.data(), (int)m.size())) {
    state.SkipWithError("fixture missing");
    return;
  }
  fc14_state.ready = fc14_state.playing = 1;
  static int16_t block[FC14_HALF_BYTES / 2];
  for (auto _ : state) {
    for (int half = 0; half < 5; half++) fc14_render_block(block, FC14_TICKS_PER_HALF);
    benchmark::DoNotOptimize(block);
  }
}
BENCHMARK(BM_Fc14DirectSoundPlayerSecond)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
