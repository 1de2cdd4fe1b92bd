// The per-frame scene work of the standalone set-C scenes, everything a frame
// computes into its pixel buffers without GL (the worst frames: a page
// printed, the wipe, the whole picture converted), and whole runs of each
// title under the display's GL.
#include <benchmark/benchmark.h>

#include <string>

#include "../common/bench_shell.h"
#include "../common/title_bench.h"
#include "eqpulse.h"
#include "fadepages.h"
#include "flyletters.h"
#include "logocycle.h"
#include "shell.h"
#include "slides.h"
#include "stills.h"
#include "wirestars.h"

extern const fadepages::FadePagesTitle fadepages_remake_185, fadepages_remake_242;
extern const flyletters::FlyLettersTitle flyletters_remake_197, flyletters_remake_205, flyletters_remake_212;
extern const stills::StillsTitle stills_remake_238;
extern const wirestars::WireStarsTitle wirestars_remake_182;
extern const eqpulse::EqPulseTitle eqpulse_remake_153;
extern const logocycle::LogoCycleTitle logocycle_remake_160;
extern const slides::SlidesData slides_remake_147;

namespace {

// A page change every frame: the text rows cleared and the next page printed.
void fadepages_page_change(benchmark::State& state, const fadepages::FadePagesTitle* t) {
  using namespace fadepages;
  start_shell_at_60hz();
  scene_fadepages_reset(t);
  for (auto _ : state) {
    fade.fade_in = 0;
    fade.fade_out = 1;
    fade.text_alpha = 0.01f;
    scene_fadepages_update();
    benchmark::DoNotOptimize(buffer_pixels[100]);
  }
}
BENCHMARK_CAPTURE(fadepages_page_change, remake_185, &fadepages_remake_185);
BENCHMARK_CAPTURE(fadepages_page_change, remake_242, &fadepages_remake_242);

// Thirty letters in flight and stamped.
void flyletters_frame(benchmark::State& state, const flyletters::FlyLettersTitle* t) {
  using namespace flyletters;
  start_shell_at_60hz();
  scene_flyletters_reset(t);
  for (auto _ : state) {
    scene_flyletters_step(nullptr);
    if (cursor_line >= FLY_WIPE_LINE) tick_count = 1.0f;
    benchmark::DoNotOptimize(text_pixels[100]);
  }
}
BENCHMARK_CAPTURE(flyletters_frame, remake_197, &flyletters_remake_197);
BENCHMARK_CAPTURE(flyletters_frame, remake_205, &flyletters_remake_205);
BENCHMARK_CAPTURE(flyletters_frame, remake_212, &flyletters_remake_212);

// The curtain's step, restarted before it completes (which starts the module).
void BM_StillsCurtainStep(benchmark::State& state) {
  start_shell_at_60hz();
  stills::scene_stills_reset(&stills_remake_238);
  for (auto _ : state) {
    if (stills::curtain.shown >= 230) stills::curtain.shown = stills::CURTAIN_START;
    stills::scene_curtain_step();
    benchmark::DoNotOptimize(stills::curtain.shown);
  }
}
BENCHMARK(BM_StillsCurtainStep);

void BM_WireStarsFrame(benchmark::State& state) {
  using namespace wirestars;
  start_shell_at_60hz();
  gfx_vector_use_title(182);
  scene_wirestars_reset(&wirestars_remake_182);
  for (auto _ : state) {
    scene_wirestars_move_stars(nullptr);
    scene_wirestars_draw_object();
    scene_scroll_advance(pacing);
    benchmark::DoNotOptimize(buffer_pixels[100]);
  }
}
BENCHMARK(BM_WireStarsFrame);

// The colours rotated and the whole picture converted, three scroll steps, the lines decayed.
void BM_EqPulseFrame(benchmark::State& state) {
  using namespace eqpulse;
  start_shell_at_60hz();
  scene_eqpulse_reset(&eqpulse_remake_153);
  for (auto _ : state) {
    scene_eqpulse_decay_lines();
    scene_eqpulse_scroll_advance();
    scene_eqpulse_cycle_step();
    benchmark::DoNotOptimize(picture_pixels[100]);
  }
}
BENCHMARK(BM_EqPulseFrame);

void BM_LogoCycleFrame(benchmark::State& state) {
  using namespace logocycle;
  start_shell_at_60hz();
  scene_logocycle_reset(&logocycle_remake_160);
  machine.stage = 2;  // past the first logo: everything runs (the module is not started)
  machine.fade_in = 0;
  for (auto _ : state) {
    machine.background_ticks = 1.0f;
    scene_logocycle_update_machine();
    scene_scroll_advance(pacing);
    scene_logocycle_feed_bobs();
    scene_logocycle_type(nullptr);
    benchmark::DoNotOptimize(main_pixels[100]);
  }
}
BENCHMARK(BM_LogoCycleFrame);

void BM_SlideScrollerFrame(benchmark::State& state) {
  using namespace slides;
  start_shell_at_60hz();
  slides_data = &slides_remake_147;
  scene_slides_setup();
  for (auto _ : state) {
    flyer_ticks = 1.0f;
    scene_slides_rotate_colours();
    scene_slides_flyers_step(nullptr);
    scene_slides_scroll_step();
    scene_slides_scroll_step();
    benchmark::DoNotOptimize(scroll_rgba[100]);
  }
}
BENCHMARK(BM_SlideScrollerFrame);

BENCH_TITLE_RUN(185);
BENCH_TITLE_RUN(197);
BENCH_TITLE_RUN(192);
BENCH_TITLE_RUN(193);
BENCH_TITLE_RUN(182);
BENCH_TITLE_RUN(153);
BENCH_TITLE_RUN(160);
BENCH_TITLE_RUN(147);

}  // namespace

BENCHMARK_MAIN();
