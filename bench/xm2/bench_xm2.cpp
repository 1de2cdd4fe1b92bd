// Mixing cost of the second XM player: one second of output (50 blocks of 884
// frames) of a typical four-channel module, of a heavy 32-channel one, of a
// 16-channel one shaped like a FastTracker 2 song and of a module with every
// effect on a row, and the load of a module through the memory file. The share
// of one core is the time per iteration divided by one second (1 ms = 0.1 %);
// the reference player's time for the same second of the same module is the
// other side of the ratio.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "xm2_render.h"

namespace {

std::vector<uint8_t> load(const std::string& path) {
  std::vector<uint8_t> data;
  if (FILE* f = std::fopen(path.c_str(), "rb")) {
    uint8_t buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) data.insert(data.end(), buf, buf + n);
    std::fclose(f);
  }
  return data;
}

void mix_one_second(benchmark::State& state, const std::string& path) {
  std::vector<uint8_t> module = load(path);
  if (!xm2_render_open(module.data(), (int)module.size())) {
    state.SkipWithError("module not accepted");
    return;
  }
  std::vector<int16_t> out(2 * 884 * 50);
  for (auto _ : state) {
    xm2_render_frames(out.data(), 884 * 50);
    benchmark::DoNotOptimize(out.data());
  }
  xm2_render_close();
}

void BM_TypicalModule(benchmark::State& s) { mix_one_second(s, std::string(XM2_FIXTURE_DIR) + "/demo.xm"); }
void BM_Heavy32Channels(benchmark::State& s) { mix_one_second(s, std::string(XM_FIXTURE_DIR) + "/heavy32.xm"); }
void BM_Ft2Shape(benchmark::State& s) { mix_one_second(s, std::string(XM_FIXTURE_DIR) + "/ft2shape.xm"); }
void BM_EffectsRow(benchmark::State& s) { mix_one_second(s, std::string(XM_FIXTURE_DIR) + "/effects_row.xm"); }

void BM_LoadThroughMemoryFile(benchmark::State& state) {
  std::vector<uint8_t> module = load(std::string(XM_FIXTURE_DIR) + "/heavy32.xm");
  for (auto _ : state) {
    Xm2Song* s = xm2_render_open(module.data(), (int)module.size());
    benchmark::DoNotOptimize(s);
    xm2_render_close();
  }
}

}  // namespace

BENCHMARK(BM_TypicalModule)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Heavy32Channels)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Ft2Shape)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EffectsRow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadThroughMemoryFile)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
