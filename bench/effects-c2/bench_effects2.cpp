// The per-frame scene work of the rolling-letter, jittering-page,
// checkerboard and rising-logo scenes, everything a frame computes without
// GL (the busiest frames), and whole runs of each title under the display's
// GL with vertical sync off.
#include <benchmark/benchmark.h>

#include <string>

#include "../common/bench_shell.h"
#include "../common/title_runs.h"
#include "jitterpages.h"
#include "logorise.h"
#include "rollgrid.h"
#include "shell.h"
#include "xorfill.h"

extern const rollgrid::RollGridTitle rollgrid_remake_224;
extern const jitterpages::JitterPagesTitle jitterpages_remake_236;
extern const xorfill::XorFillTitle xorfill_remake_251;
extern const logorise::LogoRiseTitle logorise_remake_254;

namespace {

// A rolling page: the tiles step, every letter of the page looked up, the count moves on.
void BM_RollGridFrame(benchmark::State& state) {
  using namespace rollgrid;
  start_shell_at_60hz();
  scene_rollgrid_reset(&rollgrid_remake_224);
  for (auto _ : state) {
    tile_accumulator = 1.0f;
    scene_rollgrid_tick_tiles();
    int sum = 0;
    for (const char* p = page_start[page_index]; *p && *p != '@'; p++) sum += scene_rollgrid_glyph(*p);
    roll_done = 0;
    if (roll_count > 39.0f) roll_count = 0.0f;
    scene_rollgrid_roll();
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_RollGridFrame);

// The busiest frame: a page printed in its three layers, with the fades and the text step.
void BM_JitterPagesPageFrame(benchmark::State& state) {
  using namespace jitterpages;
  start_shell_at_60hz();
  scene_jitterpages_reset(&jitterpages_remake_236);
  start_fade = 0;
  int page = 0;
  for (auto _ : state) {
    scene_jitterpages_fades();
    fade_out = 0;
    scene_jitterpages_render_page(page);
    page = (page + 1) % PAGES;
    scene_jitterpages_text_step();
    benchmark::DoNotOptimize(text_pixels[4 * (512 * 30 + 120)]);
  }
}
BENCHMARK(BM_JitterPagesPageFrame);

// The board turned, outlined and filled, a roll tick with its columns and the stars.
void BM_XorFillFrame(benchmark::State& state) {
  using namespace xorfill;
  start_shell_at_60hz();
  scene_xorfill_reset(&xorfill_remake_251);
  angles[0] = 30.0f;
  angles[1] = 20.0f;
  angles[2] = 10.0f;
  for (auto _ : state) {
    roll_waiting = 0;
    scene_roll_tick();
    scene_xorfill_draw_object();
    scene_xorfill_move_stars(1.0f);
    benchmark::DoNotOptimize(fill_pixels[4 * (512 * 100 + 180)]);
  }
}
BENCHMARK(BM_XorFillFrame);

// After the phase: the logo step, a scroller step with its conversion, and both star passes.
void BM_LogoRiseFrame(benchmark::State& state) {
  using namespace logorise;
  start_shell_at_60hz();
  scene_logorise_reset(&logorise_remake_254);
  scene_logorise_place_stars();
  rising = 0;
  phase_on = 1;
  for (auto _ : state) {
    scene_logorise_step();
    scene_sine_tick();
    scene_logorise_move_stars(0, nullptr);
    scene_logorise_move_stars(1, nullptr);
    benchmark::DoNotOptimize(scroller_pixels[4 * (256 * 30 + 100)]);
  }
}
BENCHMARK(BM_LogoRiseFrame);

// The vertical-sync box (502) cleared before the start button.
BENCH_TITLE_RUNS_TIMES("remake-224", "502", 1);
BENCH_TITLE_RUNS_TIMES("remake-236", "502", 1);
BENCH_TITLE_RUNS_TIMES("remake-251", "502", 1);
BENCH_TITLE_RUNS_TIMES("remake-254", "502", 1);

}  // namespace

BENCHMARK_MAIN();
