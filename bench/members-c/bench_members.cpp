// The set-C members of set-B families: the zooming wireframe's scene work in
// one frame, without GL (the landed plate turning, the stars, both strips
// stepping and converted, the colour lists), and each member's start button
// to first frame and the time a further frame adds.
#include <benchmark/benchmark.h>

#include <string>

#include "../common/title_runs.h"
#include "../common/bench_shell.h"
#include "scene_common.h"
#include "zoomvec.h"

extern const zoomvec::ZoomvecData zoomvec_remake_159;

namespace {

void BM_ZoomvecFrame(benchmark::State& state) {
  start_shell();
  zoomvec::zoomvec_data = &zoomvec_remake_159;
  zoomvec::scene_zoomvec_setup();
  for (int f = 0; f < 200; f++) zoomvec::scene_zoomvec_draw_object();
  for (auto _ : state) {
    zoomvec::scene_zoomvec_move_stars();
    zoomvec::scene_zoomvec_draw_object();
    zoomvec::scene_zoomvec_advance();
    benchmark::DoNotOptimize(scene_work_buffer[0]);
  }
}
BENCHMARK(BM_ZoomvecFrame);

// Vertical sync off: 502 in the picture dialogs; remake-179's plain dialog
// has its radio button at 503.
void title_runs(benchmark::State& state, const char* title) {
  const std::string off = std::string(title) == "remake-179" ? "503" : "502";
  bench_title_runs(state, std::string(TITLES_BIN) + "/" + title, off);
}

}  // namespace

#define TITLE_RUNS(t) BENCHMARK_CAPTURE(title_runs, t, t)->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);
TITLE_RUNS("remake-149")
TITLE_RUNS("remake-156")
TITLE_RUNS("remake-159")
TITLE_RUNS("remake-166")
TITLE_RUNS("remake-171")
TITLE_RUNS("remake-172")
TITLE_RUNS("remake-173")
TITLE_RUNS("remake-175")
TITLE_RUNS("remake-179")
TITLE_RUNS("remake-187")

BENCHMARK_MAIN();
