// Mixing cost of the XM player: one second of output of a typical four-channel
// module, of a heavy 32-channel one, of a 16-channel one shaped like a
// FastTracker 2 song (envelopes, long samples, every loop kind) and of a
// module with every effect on a row, in both layouts; and the voice mixer's sample loops and the block conversion
// alone, eight frames at a time and plainly. The share of one core is the time
// per iteration divided by one second (1 ms = 0.1 %); the reference player's
// time for the same second of the same module is the other side of the ratio.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "xm_internal.h"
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
void BM_Ft2Shape44100(benchmark::State& s) { mix_one_second(s, "ft2shape", 1); }
void BM_EffectsRow44100(benchmark::State& s) { mix_one_second(s, "effects_row", 1); }
void BM_TypicalModule48000(benchmark::State& s) { mix_one_second(s, "demo", 2); }
void BM_Heavy32Channels48000(benchmark::State& s) { mix_one_second(s, "heavy32", 2); }
void BM_Ft2Shape48000(benchmark::State& s) { mix_one_second(s, "ft2shape", 2); }
void BM_EffectsRow48000(benchmark::State& s) { mix_one_second(s, "effects_row", 2); }

// One voice's pass of 1024 frames through a long sample at a given step
// (range(0), in 1/100), with fixed gains, a ramp or integer volumes
// (range(1): 0, 1, 2), eight frames at a time or plainly (range(2)).
void BM_SampleLoop(benchmark::State& state) {
  std::vector<int16_t> data(200000 + 1 + XM_SAMPLE_PAD);
  std::mt19937 rng(1);
  for (int16_t& d : data) d = (int16_t)rng();
  XmSample s = {};
  s.length = 200000;
  s.data = data.data();
  const int64_t step = (int64_t)(state.range(0) / 100.0 * 4294967296.0);
  const int kind = (int)state.range(1);
  const int kept = xm_mix_wide;
  xm_mix_wide = xm_mix_wide && state.range(2);
  static float floats[2 * XM_BLOCK_FRAMES];
  static int64_t ints[2 * XM_BLOCK_FRAMES];
  for (auto _ : state) {
    uint64_t p = (uint64_t)1000 << 32;
    if (kind == 0)
      xm_mix_float(&s, &p, step, XM_BLOCK_FRAMES, floats, 0.3f, 0.2f);
    else if (kind == 1)
      xm_mix_float_ramp(&s, &p, step, XM_BLOCK_FRAMES, floats, 0.3f, 0.2f, 1e-4f, -1e-4f);
    else
      xm_mix_int(&s, &p, step, XM_BLOCK_FRAMES, ints, 12000, 9000, 0, 0);
    benchmark::DoNotOptimize(p);
  }
  xm_mix_wide = kept;
  state.SetItemsProcessed(state.iterations() * XM_BLOCK_FRAMES);
}

// One block's conversion to 16-bit: floats (range(0) 0) or integers (1).
void BM_BlockConversion(benchmark::State& state) {
  static float floats[2 * XM_BLOCK_FRAMES];
  static int64_t ints[2 * XM_BLOCK_FRAMES];
  static int16_t out[2 * XM_BLOCK_FRAMES];
  std::mt19937 rng(2);
  for (int i = 0; i < 2 * XM_BLOCK_FRAMES; i++) {
    floats[i] = (float)((int)(rng() % 80000) - 40000) * 0.37f;
    ints[i] = (int64_t)(rng() % 1200000000) - 600000000;
  }
  const int kept = xm_mix_wide;
  xm_mix_wide = xm_mix_wide && state.range(1);
  for (auto _ : state) {
    uint32_t left = 0, right = 0;
    if (state.range(0) == 0)
      xm_convert_floats(floats, out, 2 * XM_BLOCK_FRAMES, 16, &left, &right);
    else
      xm_convert_ints(ints, out, 2 * XM_BLOCK_FRAMES, 0x8000, &left, &right);
    benchmark::DoNotOptimize(out);
    benchmark::DoNotOptimize(left + right);
  }
  xm_mix_wide = kept;
}

}  // namespace

BENCHMARK(BM_TypicalModule44100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Heavy32Channels44100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Ft2Shape44100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EffectsRow44100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TypicalModule48000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Heavy32Channels48000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Ft2Shape48000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EffectsRow48000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SampleLoop)
    ->ArgNames({"step%", "kind", "wide"})
    ->ArgsProduct({{76, 150, 370, -76}, {0, 1, 2}, {1, 0}})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BlockConversion)->ArgNames({"ints", "wide"})->ArgsProduct({{0, 1}, {1, 0}})->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
