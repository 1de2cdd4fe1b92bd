// How many seconds of a typical Atari and Amiga tune the library renders per second of
// CPU, in the hosts' two ways: 11025 frames a call, and one frame a call.
#include <benchmark/benchmark.h>
#include <stdio.h>
#include <string.h>
#include <string>
#include <vector>
#include "api68.h"

// Gives an empty vector when the file can't be opened, which render_tune reports as a skipped
// benchmark.
static std::vector<uint8_t> bench_tune(const char* name) {
  std::string path = std::string(LIB68_TEST_TUNES) + "/" + name + ".sc68";
  std::vector<uint8_t> data;
  FILE* f = fopen(path.c_str(), "rb");
  if (!f) return data;
  uint8_t buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof(buf), f)) > 0) data.insert(data.end(), buf, buf + n);
  fclose(f);
  return data;
}

static void render_tune(benchmark::State& state, const char* name) {
  // Must divide 11025, or the inner loop would render more frames than are counted: 11025 makes
  // one call an iteration, 1 makes 11025.
  const int chunk = (int)state.range(0);
  std::vector<uint8_t> tune = bench_tune(name);
  api68_init_t init;
  memset(&init, 0, sizeof(init));
  api68_t* api = api68_init(&init);
  // The order matters: the null test comes before api is used, and a nonzero result from load or
  // play counts as failure.
  if (!api || tune.empty() || api68_load_mem(api, tune.data(), (int)tune.size()) || api68_play(api, 1)) {
    state.SkipWithError("tune not loaded");
    api68_shutdown(api);
    return;
  }
  std::vector<int16_t> pcm(11025 * 2);
  // One frame rendered ahead of the loop keeps that one-time cost out of the measured time.
  api68_process(api, pcm.data(), 1);   // init runs here
  int64_t frames = 0;
  for (auto _ : state) {
    for (int done = 0; done < 11025; done += chunk) api68_process(api, pcm.data(), chunk);
    frames += 11025;
    benchmark::DoNotOptimize(pcm.data());
  }
  // An iteration adds 11025 / 44100 = 0.25 s of sound, and kIsRate divides the total by CPU time,
  // so 100 means 1% of a core.
  state.counters["audio_s_per_cpu_s"] =
      benchmark::Counter((double)frames / 44100.0, benchmark::Counter::kIsRate);
  api68_shutdown(api);
}

static void BM_AtariTune(benchmark::State& s) { render_tune(s, "busy_atari"); }
static void BM_AmigaTune(benchmark::State& s) { render_tune(s, "busy_amiga"); }
BENCHMARK(BM_AtariTune)->Arg(11025)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AmigaTune)->Arg(11025)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
