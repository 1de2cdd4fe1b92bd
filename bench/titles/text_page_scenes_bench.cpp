// The silent text-page scenes: the per-frame scene work of the faded pages
// (a print step with the fade and the row colouring), the wiped pages (a wipe
// step reprinting the page), the option pages (an option redrawn), without
// GL; and, with a display, whole runs of one title of each family in
// automation mode: start to first frame, and the wall-clock time a frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include "../common/title_bench.h"

#include "fadepage.h"
#include "optpage.h"
#include "shell.h"
#include "wipepage.h"

extern const fadepage::FadePageData fadepage_remake_471;
extern const wipepage::WipePageData wipepage_remake_467;
extern const optpage::OptPageData optpage_remake_464;

namespace {

void window(int width, int height) {
  fullscreen = 0;
  window_width = width;
  window_height = height;
  display_pending = 0;
}

// The tick pair of two frames: one print step of a whole page at a fade level.
void BM_FadePagePrintStep(benchmark::State& state) {
  using namespace fadepage;
  window(720, 576);
  scene_fadepage_reset(&fadepage_remake_471);
  for (auto _ : state) {
    scene_fadepage_tick();
    scene_fadepage_tick();
    if (fadepage_state.fade_hold) fadepage_state.fade_hold = 0;
    benchmark::DoNotOptimize(text_buffer[4 * (100 + 512 * 80)]);
  }
}
BENCHMARK(BM_FadePagePrintStep);

// A wipe step: the whole page printed again with fewer glyph columns.
void BM_WipePageWipeStep(benchmark::State& state) {
  using namespace wipepage;
  window(720, 576);
  scene_wipepage_reset(&wipepage_remake_467);
  scene_wipepage_convert_picture();
  for (auto _ : state) {
    wipepage_state.glyph_columns = 8 - (int)(state.iterations() % 8);
    scene_wipepage_print_page();
    benchmark::DoNotOptimize(text_buffer[4 * (100 + 512 * 100)]);
  }
}
BENCHMARK(BM_WipePageWipeStep);

// An option key: three value cells wiped and redrawn with their shadow.
void BM_OptPageOptionKey(benchmark::State& state) {
  using namespace optpage;
  window(720, 544);
  scene_optpage_reset(&optpage_remake_464);
  scene_optpage_print_page();
  for (auto _ : state) {
    scene_optpage_set_option(1);
    scene_optpage_set_option(4);
    benchmark::DoNotOptimize(text_buffer[4 * (500 + 1024 * 100)]);
  }
}
BENCHMARK(BM_OptPageOptionKey);

void title_run(benchmark::State& state, const char* title, const char* answer) {
  bench_title_run(state, TITLES_BIN, title, answer);
}
void BM_FadePageRun(benchmark::State& state) { title_run(state, "remake-468", ""); }
void BM_WipePageRun(benchmark::State& state) { title_run(state, "remake-469", ""); }
void BM_OptPageRun(benchmark::State& state) { title_run(state, "remake-478", "msgbox=no;"); }
BENCHMARK(BM_FadePageRun)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WipePageRun)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OptPageRun)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
BENCHMARK_MAIN();
