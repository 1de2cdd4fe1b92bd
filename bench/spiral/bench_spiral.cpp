// The sprite spiral's work a frame (target under 0.2 ms of CPU): a scroll
// step with the strip turned into pixels, and a spiral tick with the turn
// machine and 24 sprite places; and whole runs of two titles: the start
// button to the first frame and a further frame's wall-clock time (vertical
// sync off; llvmpipe under Xvfb).
#include <benchmark/benchmark.h>

#include <string>

#include "../common/title_runs.h"
#include "spiral.h"

extern const spiral::SpiralData spiral_remake_184;

namespace {

void BM_SpiralSceneWork(benchmark::State& state) {
  using namespace spiral;
  spiral_data = &spiral_remake_184;
  window_width = 720;
  window_height = 576;
  fullscreen = 0;
  scene_spiral_setup();
  frame_speed = 1.0f;
  for (auto _ : state) {
    scene_scroll_timed_step(scroll_pacing, frame_speed);
    scene_spiral_update();
    benchmark::DoNotOptimize(spiral_buffer[4 * 300]);
    benchmark::DoNotOptimize(sprites[5].x);
  }
}
BENCHMARK(BM_SpiralSceneWork)->Unit(benchmark::kMicrosecond);

void title_runs(benchmark::State& state, const char* title) {
  bench_title_runs(state, std::string(TITLES_BIN) + "/" + title, "502");
}

}  // namespace

#define TITLE_RUNS(t) BENCHMARK_CAPTURE(title_runs, t, t)->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);
TITLE_RUNS("remake-184")
TITLE_RUNS("remake-241")

BENCHMARK_MAIN();
