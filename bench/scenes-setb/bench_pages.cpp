// The text-page scenes' own work in one frame, without GL: the state steps
// and the software drawing into their buffers, at the design step, each with
// a tick every frame (the most work a frame does).
#include <benchmark/benchmark.h>

#include "checker.h"
#include "proppages.h"
#include "slides.h"
#include "spritefield.h"
#include "staged.h"
#include "tiles.h"

// Each benchmark points its scene's global data pointer at one of these before calling that
// scene's setup.
extern const proppages::ProppagesData proppages_remake_120;
extern const checker::CheckerData checker_remake_094;
extern const spritefield::SpritefieldData spritefield_remake_137;
extern const tiles::TilesData tiles_remake_121;
extern const slides::SlidesData slides_remake_110;
extern const staged::StagedData staged_remake_097;

// These stay outside the unnamed namespace because they need external linkage for other objects to
// refer to them. Here they describe no tune: a null pointer with size 0.
const unsigned char* sc68host_title_tune = nullptr;
int sc68host_title_tune_size = 0;

namespace {

// Called first in each benchmark, so a scene starts from the same 720 x 576 windowed state
// whichever benchmark ran before it. The speed of 1.0 matches the step of 1.0f passed to the page
// scene.
void start_shell() {
  window_width = 720;
  window_height = 576;
  fullscreen = 0;
  fast_frame = 0;
  frame_speed = 1.0f;
}

// A page rendered every frame: more than the cross-fades ever ask.
void BM_ProppagesFrame(benchmark::State& state) {
  start_shell();
  proppages::proppages_data = &proppages_remake_120;
  // Setup stays outside the timed loop. The library may call this function several times with
  // growing iteration counts, so setup must bear being repeated in one process.
  proppages::scene_proppages_setup();
  for (auto _ : state) {
    proppages::scene_proppages_band_step(1.0f);
    // Cleared on every pass, so that a fade or hold left by the previous cycle doesn't carry into
    // this one.
    proppages::page_fading = proppages::page_hold = 0;
    proppages::scene_proppages_page_cycle(1.0f);
    benchmark::DoNotOptimize(proppages::page_buffer[0]);
  }
}
// With no unit given the times print in nanoseconds: 0.2 ms reads as 200000.
BENCHMARK(BM_ProppagesFrame);

void BM_CheckerFrame(benchmark::State& state) {
  start_shell();
  checker::checker_data = &checker_remake_094;
  checker::scene_checker_setup();
  for (auto _ : state) {
    // Set by hand on each pass, because no timing code runs in this loop to raise the ticks.
    checker::board_tick = checker::dot_tick = 1;
    checker::scene_checker_board_step();
    checker::scene_checker_dots_step(nullptr);
    benchmark::DoNotOptimize(checker::page_buffer[0]);
  }
}
BENCHMARK(BM_CheckerFrame);

void BM_SpritefieldFrame(benchmark::State& state) {
  start_shell();
  spritefield::spritefield_data = &spritefield_remake_137;
  spritefield::scene_spritefield_setup();
  for (auto _ : state) {
    spritefield::field_ticks = 1.0f;
    spritefield::scene_spritefield_text_fade();
    spritefield::scene_spritefield_text_step(nullptr);
    spritefield::scene_spritefield_field_fade();
    spritefield::scene_spritefield_field_step(nullptr);
    benchmark::DoNotOptimize(spritefield::sprites[0]);
  }
}
BENCHMARK(BM_SpritefieldFrame);

void BM_TilesFrame(benchmark::State& state) {
  start_shell();
  tiles::tiles_data = &tiles_remake_121;
  tiles::scene_tiles_setup();
  // Set after setup, so setup can't overwrite it.
  tiles::logo_phase = 0;
  for (auto _ : state) {
    tiles::type_ticks = tiles::cell_ticks = 1.0f;
    tiles::scene_tiles_type_step();
    tiles::scene_tiles_fades();
    tiles::scene_tiles_cells_step();
    benchmark::DoNotOptimize(tiles::pixel_buffer[0]);
  }
}
BENCHMARK(BM_TilesFrame);

void BM_SlidesFrame(benchmark::State& state) {
  start_shell();
  slides::slides_data = &slides_remake_110;
  slides::scene_slides_setup();
  for (auto _ : state) {
    slides::flyer_ticks = 1.0f;
    slides::scene_slides_rotate_colours();
    slides::scene_slides_flyers_step(nullptr);
    benchmark::DoNotOptimize(slides::slots[0]);
  }
}
BENCHMARK(BM_SlidesFrame);

// The typer's stage, with its curtain running every other page.
void BM_StagedFrame(benchmark::State& state) {
  start_shell();
  staged::staged_data = &staged_remake_097;
  staged::scene_staged_setup();
  staged::stage = 6;
  for (auto _ : state) {
    // Reset before each call, so the typer is entered with this at 0 whatever the last call left.
    staged::busy = 0;
    staged::scene_staged_typer(true);
    benchmark::DoNotOptimize(staged::page_buffer[0]);
  }
}
BENCHMARK(BM_StagedFrame);

}  // namespace

BENCHMARK_MAIN();
