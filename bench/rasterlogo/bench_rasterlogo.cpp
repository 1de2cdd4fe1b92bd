// Scene work a frame of the bouncing logo over rasters (target under 0.2 ms of
// CPU), the GL calls left out: the colours of the 300 raster lines, the
// scroller's two steps and its conversion, the arc's advance. With a display,
// whole runs of remake-281 and remake-319 (frame under 2 ms, start to first
// frame under 300 ms).
#include <benchmark/benchmark.h>

#include <string>

#include "../common/bench_shell.h"
#include "../common/title_bench.h"
#include "rasterlogo.h"

extern const rasterlogo::RasterLogoTitle rasterlogo_remake_281, rasterlogo_remake_319;

namespace {

const rasterlogo::RasterLogoTitle* const MEMBERS[] = {&rasterlogo_remake_281, &rasterlogo_remake_319};

void BM_RasterLogoFrame(benchmark::State& state) {
  using namespace rasterlogo;
  start_shell(800, 600);
  scene_rasterlogo_reset(MEMBERS[state.range(0)]);
  int sum = 0;
  for (auto _ : state) {
    for (int i = 0; i < window_height / 2; i++) {
      int c[3];
      scene_bounce_raster_colour(i, c);
      sum += c[0] + c[1] + c[2];
    }
    scene_bounce_scroll_tick();
    scene_bounce_advance();
    benchmark::DoNotOptimize(sum);
    benchmark::DoNotOptimize(scene_work_buffer[100]);
  }
}
BENCHMARK(BM_RasterLogoFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_Remake281Run(benchmark::State& state) { bench_title_run(state, TITLES_BIN, "remake-281", ""); }
void BM_Remake319Run(benchmark::State& state) { bench_title_run(state, TITLES_BIN, "remake-319", ""); }
BENCHMARK(BM_Remake281Run)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Remake319Run)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
