// The per-frame scene work of the rainbow page typer, the typer and sprite
// scene (both timings), the logo typer, the logo scroll scene and the vector
// trainer: everything a frame computes into its pixel buffers, without GL.
#include <benchmark/benchmark.h>

#include <cstring>

#include "logoscroll.h"
#include "logotyper.h"
#include "rainbowtyper.h"
#include "shell.h"
#include "typersprite.h"
#include "vectortrainer.h"

const unsigned char* sc68host_title_tune = nullptr;
int sc68host_title_tune_size = 0;

extern const rainbowtyper::RainbowTitle rainbowtyper_remake_017;
extern const typersprite::TyperTitle typersprite_remake_040, typersprite_remake_053;
extern const logotyper::LogoTitle logotyper_remake_060;
extern const logoscroll::LogoScrollTitle logoscroll_remake_025;
extern const vectortrainer::VectorTrainerTitle vectortrainer_remake_028;

namespace {

void fixed_rate() {
  display_refresh = 60;
  vsync = vsync_copy = 1;
  frame_speed = 1.0f;
  fast_frame = 0;
  display_ready = 1;
  exit_requested = 0;
}

// A page change redraws every cell and recolours the page every frame.
void BM_RainbowTyperFrame(benchmark::State& state) {
  using namespace rainbowtyper;
  fixed_rate();
  title = &rainbowtyper_remake_017;
  scene_rainbow_build_tables();
  scene_rainbow_build_palette();
  scene_rainbow_init_stars();
  for (auto _ : state) {
    scene_rainbow_check_page_timer();
    scene_rainbow_update_page();
    scene_rainbow_update_scroller();
    benchmark::DoNotOptimize(page_buffer[4 * (30 + 512 * 10)]);
  }
}
BENCHMARK(BM_RainbowTyperFrame);

// Typing with the right button held (20 characters a step) and the sprite moving.
void typer_frame(benchmark::State& state, const typersprite::TyperTitle* data) {
  using namespace typersprite;
  fixed_rate();
  title = data;
  window_width = 704;
  window_height = 576;
  scene_typersprite_reset();
  scene_typersprite_layout();
  for (auto _ : state) {
    tick_held = 0;
    if (typer_waiting) typer_waiting = 0, typer_wiping = 1;
    typer_chars_per_step = 20;
    scene_typersprite_typer();
    scene_typersprite_move_sprite(1.0f);
    if (sprite_state == 0) sprite_state = 1, sprite_y = 276.0f;
    scene_typersprite_build_sprite();
    benchmark::DoNotOptimize(text_buffer[100]);
  }
}
void BM_TyperSpriteFrame(benchmark::State& state) { typer_frame(state, &typersprite_remake_040); }
void BM_TyperSpriteFrameLocked(benchmark::State& state) { typer_frame(state, &typersprite_remake_053); }
BENCHMARK(BM_TyperSpriteFrame);
BENCHMARK(BM_TyperSpriteFrameLocked);

// A typer step and a pulse step that converts the whole logo again.
void BM_LogoTyperFrame(benchmark::State& state) {
  using namespace logotyper;
  fixed_rate();
  title = &logotyper_remake_060;
  window_width = 640;
  window_height = 480;
  scene_logotyper_reset();
  scene_logotyper_layout();
  for (auto _ : state) {
    if (typer_stopped) typer_stopped = 0;
    if (!fading_down && !fading_up) fading_down = 1;
    scene_logotyper_typer(1.0f);
    scene_logotyper_pulse(1.0f);
    benchmark::DoNotOptimize(logo_buffer[100]);
  }
}
BENCHMARK(BM_LogoTyperFrame);

// The big scroller rebuilt, the bars moved and a typer row step.
void BM_LogoScrollFrame(benchmark::State& state) {
  using namespace logoscroll;
  fixed_rate();
  title = &logoscroll_remake_025;
  window_width = 736;
  window_height = 576;
  scene_logoscroll_reset();
  scene_logoscroll_layout();
  opening = 0;
  scroller_on = 1;
  for (auto _ : state) {
    page_wait = 0;
    scene_logoscroll_scroller(1.0f);
    scene_logoscroll_move_bars(1.0f);
    scene_logoscroll_schedule_typer(1.0f);
    benchmark::DoNotOptimize(typer_buffer[100]);
  }
}
BENCHMARK(BM_LogoScrollFrame);

// The cube rotated, sorted and filled into its cleared buffer, and the logo
// animation with the small logo redrawn.
void BM_VectorTrainerFrame(benchmark::State& state) {
  using namespace vectortrainer;
  fixed_rate();
  title = &vectortrainer_remake_028;
  window_width = 720;
  window_height = 576;
  scene_vectrainer_reset();
  scene_vectrainer_layout();
  for (auto _ : state) {
    memset(object_buffer, 0, 512 * 256 * 4);
    scene_vectrainer_cube(1.0f);
    scene_vectrainer_animate(1.0f);
    scene_vectrainer_draw_small_logo();
    benchmark::DoNotOptimize(object_buffer[100]);
  }
}
BENCHMARK(BM_VectorTrainerFrame);

}  // namespace

BENCHMARK_MAIN();
