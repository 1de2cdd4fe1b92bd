// The own work of one frame of the key trainers, music-position scenes and
// single titles of set B, without GL: the state steps and the software
// drawing into their buffers at the fixed rate, in each scene's busiest state.
#include <benchmark/benchmark.h>

#include "../common/bench_shell.h"

#include <cstring>

#include "bands.h"
#include "bouncer.h"
#include "clockscroll.h"
#include "fonttext.h"
#include "fountain.h"
#include "pagescroll.h"

extern const clockscroll::ClockscrollData clockscroll_remake_131;
extern const pagescroll::PagescrollData pagescroll_remake_123;
extern const fonttext::FonttextData fonttext_remake_093;
extern const fountain::FountainData fountain_remake_125;
extern const bands::BandsData bands_remake_119;
extern const bouncer::BouncerData bouncer_remake_136;

namespace {

// The scroller running and the clock redrawn.
void BM_ClockscrollFrame(benchmark::State& state) {
  start_shell();
  clockscroll::clockscroll_data = &clockscroll_remake_131;
  clockscroll::scene_clockscroll_setup();
  clockscroll::scroll_stopped = 0;
  for (auto _ : state) {
    if (clockscroll::scroll_pos == -1) clockscroll::scroll_pos = 0, clockscroll::scroll_stopped = 0;
    clockscroll::scene_clockscroll_count(0);
    clockscroll::scene_clockscroll_cues(3, 0, 0);
    clockscroll::scene_clockscroll_draw_clock();
    clockscroll::scene_clockscroll_scroll_advance();
    benchmark::DoNotOptimize(clockscroll::scroll_buffer[0]);
  }
}
BENCHMARK(BM_ClockscrollFrame);

// A colour fade step every frame (the picture rendered again) and a page fading.
void BM_PagescrollFrame(benchmark::State& state) {
  start_shell();
  pagescroll::pagescroll_data = &pagescroll_remake_123;
  pagescroll::scene_pagescroll_setup();
  pagescroll::picture_fade_in = 0;
  pagescroll::page_mode = 1;
  for (auto _ : state) {
    pagescroll::fade_b = 1;
    pagescroll::hold_flag = 0;
    pagescroll::scene_pagescroll_sync(0);
    pagescroll::scene_pagescroll_page_step();
    benchmark::DoNotOptimize(pagescroll::picture_buffer[0]);
  }
}
BENCHMARK(BM_PagescrollFrame);

void BM_FonttextFrame(benchmark::State& state) {
  start_shell();
  fonttext::fonttext_data = &fonttext_remake_093;
  fonttext::scene_fonttext_setup();
  for (auto _ : state) {
    fonttext::scroll_running = 1;
    fonttext::scene_fonttext_move_copper(1.0f);
    benchmark::DoNotOptimize(fonttext::scene_fonttext_copper_base());
    fonttext::scene_fonttext_scroll_advance();
    fonttext::scene_fonttext_update_sprites(1.0f);
    benchmark::DoNotOptimize(fonttext::scroll_buffer[0]);
  }
}
BENCHMARK(BM_FonttextFrame);

void no_plot(int, int, const float*) {}

void BM_FountainFrame(benchmark::State& state) {
  start_shell();
  fountain::fountain_data = &fountain_remake_125;
  fountain::scene_fountain_setup();
  for (int f = 0; f < 30; f++) fountain::scene_dots_update(1.0f, no_plot);  // every slot in flight
  for (auto _ : state) {
    fountain::scene_dots_update(1.0f, no_plot);
    fountain::scene_dots_page_fade(1.0f);
    benchmark::DoNotOptimize(fountain::particles[0]);
  }
}
BENCHMARK(BM_FountainFrame);

// Running: the scroller's two steps and the typer printing a line.
void BM_BandsFrame(benchmark::State& state) {
  start_shell();
  bands::bands_data = &bands_remake_119;
  bands::scene_bands_setup();
  bands::band_state = bands::BANDS_RUNNING;
  for (auto _ : state) {
    bands::hold_flag = 0;
    bands::scene_bands_move(1.0f);
    scene_scroll_advance(bands::scroll_pacing);
    bands::scene_bands_type_line();
    benchmark::DoNotOptimize(bands::scroller_buffer[0]);
  }
}
BENCHMARK(BM_BandsFrame);

void BM_BouncerFrame(benchmark::State& state) {
  start_shell();
  bouncer::bouncer_data = &bouncer_remake_136;
  bouncer::scene_bouncer_setup();
  for (int f = 0; f < 400; f++) bouncer::scene_bouncer_step();  // the strip full of letters
  for (auto _ : state) {
    bouncer::scene_bouncer_move_stars(1.0f);
    bouncer::scene_bouncer_step();
    benchmark::DoNotOptimize(bouncer::pixel_buffer[0]);
  }
}
BENCHMARK(BM_BouncerFrame);

}  // namespace

BENCHMARK_MAIN();
