// The scene work of one frame in the pager families, without the GL calls:
// the pager's header print and typer tick (and its option page), the timed
// pager's scroller and typer, the shadowed trainer's scroller at its fastest
// digit, and the trainer list's text and scroller. Target: under 0.2 ms each.
#include <benchmark/benchmark.h>

#include "pager.h"
#include "timedpager.h"
#include "trainerlist.h"

extern const pager::PagerData pager_remake_012;
extern const timedpager::TimedData timed_remake_013, timed_remake_019;
extern const trainerlist::ListData list_remake_037;

const unsigned char* sc68host_title_tune = nullptr;
int sc68host_title_tune_size = 0;

namespace {

void screen() {
  window_width = 720;
  window_height = 576;
  frame_speed = 1.0f;
  fast_frame = 0;
}

void BM_PagerTypedPageFrame(benchmark::State& state) {
  screen();
  pager::pager_data = &pager_remake_012;
  pager::scene_pager_reset();
  for (auto _ : state) {
    pager::scene_print_page();
    pager::scene_pager_tick();
    if (pager::page_cursor.page_done) pager::page_cursor.hold_value = 0;
  }
}
BENCHMARK(BM_PagerTypedPageFrame);

void BM_PagerOptionPageFrame(benchmark::State& state) {
  screen();
  pager::pager_data = &pager_remake_012;
  pager::scene_pager_reset();
  pager::scene_pager_open_menu();
  for (auto _ : state) pager::scene_pager_tick();
}
BENCHMARK(BM_PagerOptionPageFrame);

void BM_TimedPagerFrame(benchmark::State& state) {
  screen();
  timedpager::timed_data = &timed_remake_013;
  timedpager::scene_timed_reset();
  for (auto _ : state) {
    timedpager::scene_pager_scroll();
    timedpager::timed.typing_paused = 0;
    timedpager::scene_pager_tick();
  }
}
BENCHMARK(BM_TimedPagerFrame);

void BM_ShadowedScrollerNineSteps(benchmark::State& state) {
  screen();
  timedpager::timed_data = &timed_remake_019;
  timedpager::scene_timed_reset();
  for (auto _ : state) {
    timedpager::timed_scroll.steps_per_frame = 9;
    timedpager::timed_scroll.pause_value = 0;
    timedpager::scene_pager_scroll();
  }
}
BENCHMARK(BM_ShadowedScrollerNineSteps);

// A frame of the trainer list: the scroller, and on frames where the mouse
// moved (argument 1) the whole page rendered again.
void BM_TrainerListFrame(benchmark::State& state) {
  screen();
  window_width = 704;
  window_height = 512;
  trainerlist::list_data = &list_remake_037;
  trainerlist::scene_list_reset();
  trainerlist::scene_list_layout(704, 0);
  for (auto _ : state) {
    if (state.range(0)) trainerlist::list.rerender = trainerlist::list.dirty = 1;
    trainerlist::scene_list_render_text();
    trainerlist::scene_list_scroll_frame();
    trainerlist::list_scroll.pause_counter = 0;
  }
}
BENCHMARK(BM_TrainerListFrame)->Arg(0)->Arg(1);

}  // namespace

BENCHMARK_MAIN();
