// The band scroller's work a frame (target under 0.2 ms of CPU): the fixed
// tick (ten line steps: mask shifts and band writes) and the stars' move; and
// whole runs of two titles: the start button to the first frame and a
// further frame's wall-clock time (vertical sync off; llvmpipe under Xvfb).
#include <benchmark/benchmark.h>

#include <string>

#include "../common/bench_shell.h"
#include "../common/title_runs.h"
#include "bandscroll.h"

extern const bandscroll::BandData bandscroll_remake_258;

namespace {

void BM_BandScrollTick(benchmark::State& state) {
  using namespace bandscroll;
  band_data = &bandscroll_remake_258;
  start_shell();
  scene_bands_setup();
  for (auto _ : state) {
    scene_bands_tick();
    scene_streaks_move(1.0f);
    benchmark::DoNotOptimize(band_buffer[4 * 200]);
  }
}
BENCHMARK(BM_BandScrollTick)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCH_TITLE_RUNS("remake-258", "503");
BENCH_TITLE_RUNS("remake-321", "503");

BENCHMARK_MAIN();
