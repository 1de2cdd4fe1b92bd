// The band scroller's work a frame (target under 0.2 ms of CPU): the fixed
// tick (ten line steps: mask shifts and band writes) and the stars' move; and
// whole runs of two titles: the start button to the first frame and a
// further frame's wall-clock time (vertical sync off; llvmpipe under Xvfb).
#include <benchmark/benchmark.h>

#include <string>

#include "../common/title_runs.h"
#include "bandscroll.h"

extern const bandscroll::BandData bandscroll_remake_258;

namespace {

void BM_BandScrollTick(benchmark::State& state) {
  using namespace bandscroll;
  band_data = &bandscroll_remake_258;
  window_width = 720;
  window_height = 576;
  fullscreen = 0;
  fast_frame = 0;
  frame_speed = 1.0f;
  scene_bands_setup();
  for (auto _ : state) {
    scene_bands_tick();
    scene_streaks_move(1.0f);
    benchmark::DoNotOptimize(band_buffer[4 * 200]);
  }
}
BENCHMARK(BM_BandScrollTick)->Unit(benchmark::kMicrosecond);

void title_runs(benchmark::State& state, const char* title) {
  bench_title_runs(state, std::string(TITLES_BIN) + "/" + title, "503");
}

}  // namespace

#define TITLE_RUNS(t) BENCHMARK_CAPTURE(title_runs, t, t)->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);
TITLE_RUNS("remake-258")
TITLE_RUNS("remake-321")

BENCHMARK_MAIN();
