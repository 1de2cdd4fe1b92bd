// Scene work a frame of the set-C menus and demo scenes (target under 0.2 ms
// of CPU): the typed window's object frame and a text step, an option change
// of the trainer menu, the stencilled scroller, the fading window's step; and
// whole runs of each title: the start button to the first frame and a further
// frame's wall-clock time (vertical sync off; llvmpipe under Xvfb).
#include <benchmark/benchmark.h>

#include <string>

#include "../common/title_runs.h"
#include "coppermenu.h"
#include "dotspheres.h"
#include "fadewindow.h"
#include "optmenu.h"
#include "typevector.h"

extern const typevector::TypeVectorTitle typevector_remake_343;
extern const optmenu::OptMenuTitle optmenu_remake_346;
extern const coppermenu::CopperMenuTitle coppermenu_remake_350;
extern const fadewindow::FadeWindowTitle fadewindow_remake_351;
extern const dotspheres::DotSpheresTitle dotspheres_remake_340;

namespace {

void BM_TypedWindowObjectAndText(benchmark::State& state) {
  using namespace typevector;
  frame_speed = 1.0f;
  scene_typevector_reset(&typevector_remake_343);
  scene_object_restart();
  text_pause = 0;
  for (auto _ : state) {
    scene_object_frame();
    scene_text_window_tick();
    text_pause = 0;
    benchmark::DoNotOptimize(object_pixels[4 * (240 + 400 * 107)]);
  }
}
BENCHMARK(BM_TypedWindowObjectAndText)->Unit(benchmark::kMicrosecond);

void BM_TrainerMenuOptionChange(benchmark::State& state) {
  using namespace optmenu;
  scene_optmenu_reset(&optmenu_remake_346);
  scene_menu_refresh();
  frame_speed = 1.0f;
  for (auto _ : state) {
    scene_menu_option_up((int)(state.iterations() % 4));
    scene_logo_bounce();
    benchmark::DoNotOptimize(text_pixels[4 * (264 + 512 * 56)]);
  }
}
BENCHMARK(BM_TrainerMenuOptionChange)->Unit(benchmark::kMicrosecond);

void BM_StencilledScrollerAndFade(benchmark::State& state) {
  coppermenu::scene_coppermenu_reset(&coppermenu_remake_350);
  fadewindow::scene_fadewindow_reset(&fadewindow_remake_351);
  fast_frame = 0;
  frame_speed = 1.0f;
  for (auto _ : state) {
    menukit::scene_scroll_advance(coppermenu::scroller);
    fadewindow::scene_fade_step();
    if (!fadewindow::fading_in && !fadewindow::fading_out) fadewindow::fading_out = 1;
    if (fadewindow::fade_done) fadewindow::fade_done = 0, fadewindow::fading_in = 1;
    benchmark::DoNotOptimize(coppermenu::scroll_pixels[4 * 100]);
  }
}
BENCHMARK(BM_StencilledScrollerAndFade)->Unit(benchmark::kMicrosecond);

void BM_DotSpheresLineFades(benchmark::State& state) {
  using namespace dotspheres;
  scene_dotspheres_reset(&dotspheres_remake_340);
  scene_print_page();
  frame_speed = 1.0f;
  for (auto _ : state) {
    scene_line_fades();
    if (fade_done) fade_done = 0, fading_out = 1;
    benchmark::DoNotOptimize(line_alpha[5]);
  }
}
BENCHMARK(BM_DotSpheresLineFades)->Unit(benchmark::kMicrosecond);

// options: the dialog's vertical-sync control.
void title_runs(benchmark::State& state, const char* title, const char* options) {
  bench_title_runs(state, std::string(TITLES_BIN) + "/" + title, options);
}

}  // namespace

#define TITLE_RUNS(t, d) BENCHMARK_CAPTURE(title_runs, t, t, d)->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);
TITLE_RUNS("remake-340", "502")
TITLE_RUNS("remake-343", "503")
TITLE_RUNS("remake-346", "502")
TITLE_RUNS("remake-348", "502")
TITLE_RUNS("remake-349", "502")
TITLE_RUNS("remake-350", "503")
TITLE_RUNS("remake-351", "503")
TITLE_RUNS("remake-352", "502")

BENCHMARK_MAIN();
