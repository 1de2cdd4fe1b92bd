// The standalone set-C scenes' own work in one frame, without GL: the framed
// page's two scroll steps, the three-layer page re-rendered, a typed
// character, the cube drawn and a character typed, the fading picture's
// scroller and bounce, the grid and outline drawn with the text fades, the
// staged show's dissolve and panel; and, with a display, whole runs of every
// title in automation mode: start to first frame, and the wall-clock time a frame.
#include <benchmark/benchmark.h>

#include "../common/bench_shell.h"
#include "../common/title_bench.h"
#include "artpage.h"
#include "cmytext.h"
#include "cubetyper.h"
#include "fadepic.h"
#include "gridfade.h"
#include "shell.h"
#include "stageshow.h"
#include "typefade.h"

extern const artpage::ArtPageTitle artpage_remake_186, artpage_remake_246;
extern const cmytext::CmyTextTitle cmytext_remake_194, cmytext_remake_233;
extern const typefade::TypeFadeTitle typefade_remake_191;
extern const cubetyper::CubeTyperTitle cubetyper_remake_161;
extern const fadepic::FadePicTitle fadepic_remake_150;
extern const gridfade::GridFadeTitle gridfade_remake_155;
extern const stageshow::StageShowTitle stageshow_remake_162;

namespace {

void artpage_scroller(benchmark::State& state, const artpage::ArtPageTitle* t) {
  start_shell();
  artpage::scene_artpage_reset(t);
  artpage::scene_artpage_measure();
  for (auto _ : state) {
    artpage::scene_scroll_advance();
    benchmark::DoNotOptimize(artpage::buffer_pixels[4 * (100 + 1024 * 200)]);
  }
}
BENCHMARK_CAPTURE(artpage_scroller, remake_186, &artpage_remake_186);
BENCHMARK_CAPTURE(artpage_scroller, remake_246, &artpage_remake_246);

// The worst frame: the countdown runs out and the three layers are rendered.
void cmytext_render(benchmark::State& state, const cmytext::CmyTextTitle* t) {
  start_shell();
  cmytext::scene_cmytext_reset(t);
  for (auto _ : state) {
    cmytext::render_countdown = 1.0f;
    cmytext::scene_cmytext_update();
    benchmark::DoNotOptimize(cmytext::buffer_pixels[4 * (100 + 512 * 100)]);
  }
}
BENCHMARK_CAPTURE(cmytext_render, remake_194, &cmytext_remake_194);
BENCHMARK_CAPTURE(cmytext_render, remake_233, &cmytext_remake_233);

void BM_TypeFadeTyping(benchmark::State& state) {
  start_shell();
  typefade::scene_typefade_reset(&typefade_remake_191);
  typefade::fade_in = 0;
  typefade::window_alpha = 1.0f;
  for (auto _ : state) {
    typefade::scene_typepages_update();
    typefade::hold = 0;
    benchmark::DoNotOptimize(typefade::buffer_pixels[4 * (200 + 512 * 40)]);
  }
}
BENCHMARK(BM_TypeFadeTyping);

void BM_CubeTyperFrame(benchmark::State& state) {
  start_shell();
  cubetyper::scene_cubetyper_reset(&cubetyper_remake_161);
  cubetyper::slide_x = 67.0f;
  cubetyper::arrived = 1;
  for (auto _ : state) {
    cubetyper::scene_cubetyper_update_object();
    cubetyper::scene_cubetyper_pace_typer();
    cubetyper::hold = 0;
    benchmark::DoNotOptimize(cubetyper::buffer_pixels[4 * (160 + 512 * 78)]);
  }
}
BENCHMARK(BM_CubeTyperFrame);

void BM_FadePicScroller(benchmark::State& state) {
  start_shell();
  fadepic::scene_fadepic_reset(&fadepic_remake_150);
  fadepic::scene_fadepic_convert_picture();
  for (auto _ : state) {
    fadepic::scene_fadepic_fade_step();
    fadepic::scene_fadepic_scroll_advance();
    benchmark::DoNotOptimize(fadepic::scene_fadepic_bounce_step());
  }
}
BENCHMARK(BM_FadePicScroller);

void BM_GridFadeFrame(benchmark::State& state) {
  start_shell();
  gridfade::scene_gridfade_reset(&gridfade_remake_155);
  for (auto _ : state) {
    gridfade::scene_gridfade_hold_step();
    gridfade::scene_gridfade_fade_lines();
    gridfade::scene_gridfade_draw_objects();
    benchmark::DoNotOptimize(gridfade::object_pixels[4 * (180 + 512 * 75)]);
  }
}
BENCHMARK(BM_GridFadeFrame);

// A dissolve level written into the text buffer, and the panel's step.
void BM_StageShowDissolve(benchmark::State& state) {
  using namespace stageshow;
  start_shell();
  scene_stageshow_reset(&stageshow_remake_162);
  show.stage = 4;
  show.colour_stage = 0;
  show.slide = 0;
  show.text_on = 1;
  scene_stageshow_new_page();
  for (auto _ : state) {
    show.dissolving = 1;
    scene_stageshow_dissolve_step();
    scene_stageshow_panel_step();
    benchmark::DoNotOptimize(text_pixels[4 * (60 + 512 * 80)]);
  }
}
BENCHMARK(BM_StageShowDissolve);

// Start to the first frame, and the wall-clock time a frame.
BENCH_TITLE_RUN(186);
BENCH_TITLE_RUN(194);
BENCH_TITLE_RUN(196);
BENCH_TITLE_RUN(191);
BENCH_TITLE_RUN(228);
BENCH_TITLE_RUN(161);
BENCH_TITLE_RUN(150);
BENCH_TITLE_RUN(155);
BENCH_TITLE_RUN(162);

}  // namespace
BENCHMARK_MAIN();
