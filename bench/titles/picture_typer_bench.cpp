// The set-D picture and typer scenes: their per-frame scene work without GL
// (a typed character and a scroll step, a sprite move and a strip step, a
// fade's conversion, a whole page printed) and, with a display, whole runs of
// every title in automation mode at 600 frames a second with vertical sync
// off: start to first frame, and the wall-clock time a frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../common/title_runs.h"
#include "bandpage.h"
#include "curtain.h"
#include "fadebobs.h"
#include "picpage.h"
#include "shell.h"
#include "sinesprites.h"
#include "slidetyper.h"
#include "threepic.h"
#include "typerscroll.h"
#include "xorcurve.h"

extern const picpage::PicPageTitle picpage_remake_435;
extern const typerscroll::TyperScrollTitle typerscroll_remake_441;
extern const bandpage::BandPageTitle bandpage_remake_442;
extern const slidetyper::SlideTyperTitle slidetyper_remake_436;
extern const threepic::ThreePicTitle threepic_remake_443;
extern const curtain::CurtainTitle curtain_remake_444;
extern const sinesprites::SineSpritesTitle sinesprites_remake_446;
extern const xorcurve::XorFillTitle xorcurve_remake_429;
extern const fadebobs::FadeBobsTitle fadebobs_remake_431;

namespace {

void window(int width, int height) {
  fullscreen = 0;
  window_width = width;
  window_height = height;
  frame_speed = 1.0f;
  fast_frame = 0;
}

// The heaviest frame of each scene.
void BM_TyperScrollFrame(benchmark::State& state) {
  using namespace typerscroll;
  window(640, 512);
  scene_typerscroll_reset(&typerscroll_remake_441);
  scene_vscroll_build_pictures();
  for (auto _ : state) {
    scene_scroll_steps(1.0f);
    typer.accumulator = 2.0f;  // a character every frame
    typer.page_complete = 0;
    scene_pagetyper_tick();
    benchmark::DoNotOptimize(scene_pixels[4 * (623 + 1024 * 100)]);
  }
}
BENCHMARK(BM_TyperScrollFrame)->Unit(benchmark::kMicrosecond);

void BM_PicturePagePrint(benchmark::State& state) {
  using namespace picpage;
  window(640, 512);
  scene_picpage_reset(&picpage_remake_435);
  scene_picpage_convert_picture();
  for (auto _ : state) {
    picpage::state.shown = 0;
    scene_picpage_tick();
    benchmark::DoNotOptimize(scene_pixels[4 * 100]);
  }
}
BENCHMARK(BM_PicturePagePrint)->Unit(benchmark::kMicrosecond);

void BM_BandedTextsPrint(benchmark::State& state) {
  using namespace bandpage;
  window(640, 512);
  scene_bandpage_reset(&bandpage_remake_442);
  for (auto _ : state) {
    scene_bandpage_print_texts();
    benchmark::DoNotOptimize(text_pixels[4 * (512 * 90)]);
  }
}
BENCHMARK(BM_BandedTextsPrint)->Unit(benchmark::kMicrosecond);

void BM_SlideTyperFrame(benchmark::State& state) {
  using namespace slidetyper;
  window(720, 576);
  scene_slidetyper_reset(&slidetyper_remake_436);
  slidetyper::state.arrived = 1;
  for (auto _ : state) {
    slidetyper::state.page_complete = 0;
    scene_shuffletyper_tick();
    scene_slidelogo_move();
    benchmark::DoNotOptimize(page_pixels[4 * 100]);
  }
}
BENCHMARK(BM_SlideTyperFrame)->Unit(benchmark::kMicrosecond);

// A frame of the outro's fade: the whole 320 x 256 picture converted.
void BM_ThreePicturesFadeFrame(benchmark::State& state) {
  using namespace threepic;
  window(720, 576);
  scene_threepic_reset(&threepic_remake_443);
  threepic::state.fading_in = 1;
  for (auto _ : state) {
    threepic::state.level = 100;
    scene_threepic_fade_step();
    scene_threepic_tick();
    benchmark::DoNotOptimize(picture_pixels[4 * 100]);
  }
}
BENCHMARK(BM_ThreePicturesFadeFrame)->Unit(benchmark::kMicrosecond);

// A frame of the lowering: the picture converted again (the first step's
// colour change), the plate drawn and a character typed.
void BM_CurtainFrame(benchmark::State& state) {
  using namespace curtain;
  window(640, 512);
  scene_curtain_reset(&curtain_remake_444);
  for (auto _ : state) {
    curtain::state.lowering = 1;
    curtain::state.picture_y = 0;
    palette[3] = 170;
    curtain::state.plate_in = 1;
    curtain::state.plate_x = -10;
    scene_curtain_move();
    curtain::state.typing_allowed = 1;
    curtain::state.accumulator = 0;
    curtain::state.page_done = 0;
    scene_curtain_tick();
    benchmark::DoNotOptimize(picture_pixels[4 * 100]);
  }
}
BENCHMARK(BM_CurtainFrame)->Unit(benchmark::kMicrosecond);

void BM_SineSpritesFrame(benchmark::State& state) {
  using namespace sinesprites;
  window(640, 512);
  scene_sinesprites_reset(&sinesprites_remake_446);
  scene_sprites_build();
  for (auto _ : state) {
    scene_scroll_advance();
    scene_sprites_move();
    benchmark::DoNotOptimize(strip_pixels[4 * 100]);
  }
}
BENCHMARK(BM_SineSpritesFrame)->Unit(benchmark::kMicrosecond);

// The curve mode: the screen and the edges cleared, 64 edge lines, the fill,
// and the scroller's step.
void BM_XorFillCurveFrame(benchmark::State& state) {
  using namespace xorcurve;
  window(720, 576);
  SCENEXORCURVEKEEP_reset(&xorcurve_remake_429);
  xorcurve::state.mode = 1;
  for (auto _ : state) {
    xorcurve::state.mode_timer = 0;
    SCENEXORCURVEKEEP_effect();
    scene_scroll_steps(1.0f);
    benchmark::DoNotOptimize(scene_pixels[4 * (160 + 512 * 128)]);
  }
}
BENCHMARK(BM_XorFillCurveFrame)->Unit(benchmark::kMicrosecond);

// The main part: the bob buffer cleared, 25 balls moved and drawn, three
// scroll steps, and a colour cycle's conversion.
void BM_FadeBobsMainFrame(benchmark::State& state) {
  using namespace fadebobs;
  window(720, 576);
  scene_fadebobs_reset(&fadebobs_remake_431);
  scene_bobs_set_start();
  fadebobs::state.main_part = 1;
  for (auto _ : state) {
    scene_bobs_update();
    scene_scroll_advance();
    fadebobs::state.cycle_countdown = -1;
    scene_fadepic_cycle_colours();
    benchmark::DoNotOptimize(picture_pixels[4 * 100]);
  }
}
BENCHMARK(BM_FadeBobsMainFrame)->Unit(benchmark::kMicrosecond);

// Vertical sync off: "VSyncOff" (503) in the plain dialogs, the "VSync" box
// (502) unticked in remake-429's picture dialog.
void title_runs(benchmark::State& state, const char* title, const char* options = "503") {
  bench_title_runs(state, std::string(TITLES_BIN) + "/" + title, options);
}
void BM_Run435(benchmark::State& s) { title_runs(s, "remake-435"); }
void BM_Run441(benchmark::State& s) { title_runs(s, "remake-441"); }
void BM_Run454(benchmark::State& s) { title_runs(s, "remake-454"); }
void BM_Run442(benchmark::State& s) { title_runs(s, "remake-442"); }
void BM_Run436(benchmark::State& s) { title_runs(s, "remake-436"); }
void BM_Run443(benchmark::State& s) { title_runs(s, "remake-443"); }
void BM_Run444(benchmark::State& s) { title_runs(s, "remake-444"); }
void BM_Run448(benchmark::State& s) { title_runs(s, "remake-448"); }
void BM_Run446(benchmark::State& s) { title_runs(s, "remake-446"); }
void BM_Run429(benchmark::State& s) { title_runs(s, "remake-429", "502"); }
void BM_Run431(benchmark::State& s) { title_runs(s, "remake-431"); }
// Whole runs on a shared machine: three repetitions, with their median and
// their least beside the mean.
double least(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }
#define TITLE_RUN(f) \
  BENCHMARK(f)->Iterations(1)->Repetitions(3)->ComputeStatistics("min", least)->UseManualTime()->Unit(benchmark::kMillisecond)
TITLE_RUN(BM_Run435);
TITLE_RUN(BM_Run441);
TITLE_RUN(BM_Run454);
TITLE_RUN(BM_Run442);
TITLE_RUN(BM_Run436);
TITLE_RUN(BM_Run443);
TITLE_RUN(BM_Run444);
TITLE_RUN(BM_Run448);
TITLE_RUN(BM_Run446);
TITLE_RUN(BM_Run429);
TITLE_RUN(BM_Run431);

}  // namespace

BENCHMARK_MAIN();
