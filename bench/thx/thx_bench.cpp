// Cost of one second of the THX fixture song through the output's render and
// 16-bit conversion (25 buffers of 2 frames): one iteration is one second of
// sound, so its time over one second is the share of one core.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "thx_output.h"
#include "thx_song.h"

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

static void BM_ThxPlayerSecond(benchmark::State& state) {
  std::vector<uint8_t> m = read_module("thx-song.thx");
  ThxSong* song = thx_song_create();
  if (!thx_song_attach_waves(song, nullptr) || !thx_song_load(song, m.data(), (int)m.size()) ||
      !thx_song_select_subsong(song, 0)) {
    thx_song_free(song);
    state.SkipWithError("fixture missing");
    return;
  }
  ThxOutput out;
  out.init(44100, 16, 2, 1.0f, 50);
  out.play(song);
  std::vector<int16_t> pcm(out.mix_length());
  for (auto _ : state) {
    for (int b = 0; b < 25; b++) {
      out.render();
      out.convert(pcm.data());
    }
    benchmark::DoNotOptimize(pcm.data());
  }
  thx_song_free(song);
}
BENCHMARK(BM_ThxPlayerSecond)->Unit(benchmark::kMicrosecond);

// The one-time generation of the 410760-byte waveform set at start.
static void BM_ThxWaveformSet(benchmark::State& state) {
  static ThxWaves waves;
  for (auto _ : state) {
    thx_waves_generate(&waves);
    benchmark::DoNotOptimize(waves.data);
  }
}
BENCHMARK(BM_ThxWaveformSet)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
