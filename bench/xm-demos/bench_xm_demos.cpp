// CPU time of one frame of scene work (everything but the GL calls) in the
// heaviest part of each XM-cued demo. Target: under 0.2 ms a frame.
#include <benchmark/benchmark.h>

#include "fourpart.h"
#include "intro.h"
#include "shell.h"
#include "vecdots.h"

extern const fourpart::FourpartTitle fourpart_remake_009;
extern const intro::IntroTitle intro_remake_056;
extern const vecdots::VecdotsTitle vecdots_remake_062;

// The cube grid of remake-009 with every tile shown, turning.
static void BM_FourpartCubeGrid(benchmark::State& state) {
  fourpart::title = &fourpart_remake_009;
  frame_speed = 1.0f;
  fourpart::scene_fourpart_init_grid();
  fourpart::scene_fourpart_init_state();
  fourpart::scene_fourpart_enter_part(4);
  fourpart::play_order = 7;
  for (auto _ : state) {
    fourpart::scene_fourpart_cube_grid();
    if (!fourpart::fade_in_running) fourpart::fade_in_running = 1, fourpart::wave_position = 0.0f;
  }
}
BENCHMARK(BM_FourpartCubeGrid)->Unit(benchmark::kMicrosecond);

// remake-062's cube grid in row waves, the dot lines and the scroller.
static void BM_VecdotsCubesAndText(benchmark::State& state) {
  vecdots::title = &vecdots_remake_062;
  frame_speed = 1.0f;
  fast_frame = 0;
  vecdots::scene_vecdots_init_state();
  vecdots::scene_vecdots_init_tables();
  vecdots::scene_vecdots_init_cubes();
  vecdots::scene_vecdots_init_text();
  vecdots::logo_dropping = 0;
  vecdots::stage = vecdots::STAGE_TEXT;
  for (auto _ : state) {
    vecdots::scene_vecdots_draw_object();
    vecdots::scene_vecdots_scroller();
    if (vecdots::line_needed && !vecdots::screen_complete) vecdots::scene_vecdots_build_text();
    if (vecdots::screen_complete) vecdots::screen_complete = 0;
  }
}
BENCHMARK(BM_VecdotsCubesAndText)->Unit(benchmark::kMicrosecond);

// remake-062's ending: the colour fade and the travelling cube close up.
static void BM_VecdotsEnding(benchmark::State& state) {
  vecdots::title = &vecdots_remake_062;
  frame_speed = 1.0f;
  vecdots::scene_vecdots_init_state();
  vecdots::scene_vecdots_init_tables();
  vecdots::scene_vecdots_init_cubes();
  vecdots::logo_dropping = 0;
  vecdots::stage = vecdots::STAGE_ENDING;
  for (auto _ : state) {
    vecdots::scene_vecdots_draw_object();
    if (vecdots::ending_finished) {
      vecdots::ending_finished = 0;
      vecdots::travel_distance = 2600.0f;
      vecdots::colour_fade_done = 0;
      vecdots::cycle_sweeps = 0;
    }
  }
}
BENCHMARK(BM_VecdotsEnding)->Unit(benchmark::kMicrosecond);

// remake-056's phase 2: the balls and the page typer.
static void BM_IntroBallsAndTyper(benchmark::State& state) {
  intro::title = &intro_remake_056;
  frame_speed = 1.0f;
  intro::scene_intro_init_state();
  intro::scene_part = 2;
  intro::typer.speed = 0.2f;
  for (auto _ : state) {
    intro::scene_intro_typer();
    intro::scene_intro_rotate_bobs();
    if (intro::typer.paused) intro::typer.paused = 0, intro::typer.wiping = 1;
  }
}
BENCHMARK(BM_IntroBallsAndTyper)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
