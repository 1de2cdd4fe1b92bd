// Mixing cost of the XM player: one second of output of a typical four-channel
// module and of a heavy 32-channel one, in both layouts. The share of one core
// is the time per iteration divided by one second (1 ms = 0.1 %).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "xm_render.h"

namespace {

std::vector<uint8_t> load(const char* name) {
  std::vector<uint8_t> data;
  std::string path = std::string(XM_FIXTURE_DIR) + "/" + name + ".xm";
  if (FILE* f = std::fopen(path.c_str(), "rb")) {
    uint8_t buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) data.insert(data.end(), buf, buf + n);
    std::fclose(f);
  }
  return data;
}

void mix_one_second(benchmark::State& state, const char* name, int layout) {
  std::vector<uint8_t> module = load(name);
  if (!xm_render_open(module.data(), (uint32_t)module.size(), layout, 0)) {
    state.SkipWithError("module not accepted");
    return;
  }
  const int frames = (int)xm_render_rate();
  std::vector<int16_t> out(2 * frames);
  for (auto _ : state) {
    xm_render_frames(out.data(), frames);
    benchmark::DoNotOptimize(out.data());
  }
  xm_render_close();
}

void BM_TypicalModule44100(benchmark::State& s) { mix_one_second(s, "demo", 1); }
void BM_Heavy32Channels44100(benchmark::State& s) { mix_one_second(s, "heavy32", 1); }
void BM_TypicalModule48000(benchmark::State& s) { mix_one_second(s, "demo", 2); }
void BM_Heavy32Channels48000(benchmark::State& s) { mix_one_second(s, "heavy32", 2); }

}  // namespace

BENCHMARK(BM_TypicalModule44100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Heavy32Channels44100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TypicalModule48000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Heavy32Channels48000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
