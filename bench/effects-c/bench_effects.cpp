// The per-frame scene work of the set-C effect scenes, everything a frame
// computes into its pixel buffers without GL (the busiest frames), and whole
// runs of each title under the display's GL with vertical sync off.
#include <benchmark/benchmark.h>

#include <string>

#include "../common/bench_shell.h"
#include "../common/title_runs.h"
#include "ballfloor.h"
#include "dotbuild.h"
#include "mosaic.h"
#include "palfade.h"
#include "scrollwall.h"
#include "shell.h"
#include "typepages.h"
#include "waterband.h"

extern const scrollwall::ScrollWallTitle scrollwall_remake_204;
extern const typepages::TypePagesTitle typepages_remake_220;
extern const dotbuild::DotBuildTitle dotbuild_remake_239;
extern const palfade::PalFadeTitle palfade_remake_245;
extern const mosaic::MosaicTitle mosaic_remake_209;
extern const waterband::WaterBandTitle waterband_remake_217;
extern const ballfloor::BallFloorTitle ballfloor_remake_218;

namespace {

// All nineteen lines running: 90 pixel steps, each line drawn again after each.
void BM_ScrollWallFrame(benchmark::State& state) {
  using namespace scrollwall;
  start_shell_at_60hz();
  scene_scrollwall_reset(&scrollwall_remake_204);
  first_active = 0;
  for (auto _ : state) {
    scene_scrollwall_tick();
    benchmark::DoNotOptimize(scene_work_buffer[4 * (512 * 100 + 100)]);
  }
}
BENCHMARK(BM_ScrollWallFrame);

// A character typed every frame, and a page wiped once a page.
void BM_TypePagesFrame(benchmark::State& state) {
  using namespace typepages;
  start_shell_at_60hz();
  scene_typepages_reset(&typepages_remake_220);
  for (auto _ : state) {
    scene_typepages_tick();
    if (paused) {
      paused = 0;
      scene_typepages_clear_text();
    }
    benchmark::DoNotOptimize(scene_work_buffer[4 * (512 * 120 + 10)]);
  }
}
BENCHMARK(BM_TypePagesFrame);

// All 320 dots in flight: a tick each frame, the picture restarted when built.
void BM_DotBuildFrame(benchmark::State& state) {
  using namespace dotbuild;
  start_shell_at_60hz();
  scene_dotbuild_reset(&dotbuild_remake_239);
  for (int t = 0; t < 400; t++) {
    tick_accumulator = 1.0f;
    scene_dotbuild_step(nullptr);
  }
  static int sum;
  for (auto _ : state) {
    if (list_finished) scene_dotbuild_reset(&dotbuild_remake_239), active = MOST_ACTIVE;
    tick_accumulator = 1.0f;
    scene_dotbuild_step([](int x, int y) { sum += x + y; });
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_DotBuildFrame);

// A palette step with the logo and backdrop converted again, and a page
// rendered in the same frame.
void BM_PalFadeFrame(benchmark::State& state) {
  using namespace palfade;
  start_shell_at_60hz();
  scene_palfade_reset(&palfade_remake_245);
  start_fade = 0;
  for (auto _ : state) {
    pale_phase = 1;
    palette_countdown = 0.0f;
    scene_palfade_step_palette();
    pagescroll::scene_pagescroll_render_page();
    benchmark::DoNotOptimize(logo_pixels[4 * (256 * 70 + 100)]);
  }
}
BENCHMARK(BM_PalFadeFrame);

// Four cells revealed and a page rendered with its outlines in the same
// frame, the picture started again when built.
void BM_MosaicFrame(benchmark::State& state) {
  using namespace mosaic;
  start_shell_at_60hz();
  scene_mosaic_reset(&mosaic_remake_209);
  scene_mosaic_setup();
  for (auto _ : state) {
    if (complete) complete = revealed = 0;
    tick = 1.0f;
    scene_mosaic_step();
    scene_mosaic_render_page();
    benchmark::DoNotOptimize(text_pixels[4 * (352 * 80 + 130)]);
  }
}
BENCHMARK(BM_MosaicFrame);

// The 176 strips' rows and the phases' step.
void BM_WaterBandFrame(benchmark::State& state) {
  using namespace waterband;
  start_shell_at_60hz();
  scene_waterband_reset(&waterband_remake_217, 0);
  int rows[MOST_STRIPS];
  for (auto _ : state) {
    scene_waterband_strip_rows(rows);
    scene_waterband_advance();
    benchmark::DoNotOptimize(rows[100]);
  }
}
BENCHMARK(BM_WaterBandFrame);

// The layer cleared, the 33 balls drawn and the text line's fade.
void BM_BallFloorFrame(benchmark::State& state) {
  using namespace ballfloor;
  start_shell_at_60hz();
  scene_ballfloor_reset(&ballfloor_remake_218);
  for (auto _ : state) {
    scene_ballfloor_step();
    scene_ballfloor_text_step();
    hold = 0;
    benchmark::DoNotOptimize(buffer_pixels[4 * (320 * 50 + 160)]);
  }
}
BENCHMARK(BM_BallFloorFrame);

// The vertical-sync box (502) cleared before the start button.
BENCH_TITLE_RUNS_TIMES("remake-204", "502", 1);
BENCH_TITLE_RUNS_TIMES("remake-220", "502", 1);
BENCH_TITLE_RUNS_TIMES("remake-239", "502", 1);
BENCH_TITLE_RUNS_TIMES("remake-245", "502", 1);
BENCH_TITLE_RUNS_TIMES("remake-209", "502", 1);
BENCH_TITLE_RUNS_TIMES("remake-217", "502", 1);
BENCH_TITLE_RUNS_TIMES("remake-226", "502", 1);
BENCH_TITLE_RUNS_TIMES("remake-218", "502", 1);

}  // namespace

BENCHMARK_MAIN();
