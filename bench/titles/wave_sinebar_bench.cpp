// The wave-scroller and set-D sine-bar scenes: their per-frame scene work
// without GL (the scroller's steps and three wave layers, the coloured page
// and the logo fade; the box, the logo, the raster and the page), and, with a
// display, whole runs of titles of both families in automation mode: start
// to first frame, and the wall-clock time a frame.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "../common/title_bench.h"
#include "logoraster.h"
#include "shell.h"
#include "wavescroll.h"

extern const wavescroll::WaveTitle wavescroll_remake_407;
extern const logoraster::LogoRasterTitle logoraster_remake_433;

namespace {

void window(int width, int height) {
  fullscreen = 0;
  window_width = width;
  window_height = height;
  frame_speed = 1.0f;
  fast_frame = 0;
}

// A frame with the page shown and the logo fading, the heaviest: the page
// printed in its colours, the fade's cells stepped, the work buffer cleared
// and the scroller's three layers written.
void BM_WaveScrollerFrame(benchmark::State& state) {
  using namespace wavescroll;
  window(720, 576);
  wave_title = &wavescroll_remake_407;
  scene_fcintro_reset();
  for (int i = 0; i < 200; i++) scene_fcintro_update_scroller();  // letters on the line
  text_shown = 1;
  logo_fading = 1;
  for (auto _ : state) {
    page_hold = 0;
    scene_fcintro_draw_page(1.0f);
    scene_fcintro_update_scroller();
    logo_sub_count = 2.0f;  // a colour step every frame
    if (logo_level > 250.0f) logo_level = 0.0f;
    scene_fcintro_fade_logo(1.0f);
    benchmark::DoNotOptimize(scene_work_buffer[4 * (100 + 512 * 50)]);
  }
}
BENCHMARK(BM_WaveScrollerFrame)->Unit(benchmark::kMicrosecond);

// The box cleared, the logo plotted, the raster over its 79 rows, the page copied.
void BM_LogoRasterFrame(benchmark::State& state) {
  using namespace logoraster;
  window(720, 576);
  raster_title = &logoraster_remake_433;
  logoraster_reset();
  for (auto _ : state) {
    sinebars::scene_sinebars_clear_box();
    sinebars::scene_draw_bitmap_1bit(raster_title->scene.logo, 0, 82, 320, 44);
    scene_scroll_advance();
    sinebars::scene_sinebars_page_step(1.0f);
    benchmark::DoNotOptimize(sinebars::sinebars_buffer[4 * (100 + 512 * 100)]);
  }
}
BENCHMARK(BM_LogoRasterFrame)->Unit(benchmark::kMicrosecond);

void title_run(benchmark::State& state, const char* title, const char* answer) {
  bench_title_run(state, TITLES_BIN, title, answer);
}
void BM_WaveOriginalRun(benchmark::State& state) { title_run(state, "remake-406", ""); }
void BM_WaveRemixRun(benchmark::State& state) { title_run(state, "remake-407", ""); }
void BM_LogoRasterRun(benchmark::State& state) { title_run(state, "remake-433", ""); }
void BM_SilentSineBarRun(benchmark::State& state) { title_run(state, "remake-477", ""); }
BENCHMARK(BM_WaveOriginalRun)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WaveRemixRun)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LogoRasterRun)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SilentSineBarRun)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
