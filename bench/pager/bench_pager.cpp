// The scene work of one frame in the pager families, without the GL calls:
// the pager's header print and typer tick (and its option page), the timed
// pager's scroller and typer, the shadowed trainer's scroller at its fastest
// digit, and the trainer list's text and scroller. Target: under 0.2 ms each.
// With a display, whole runs of the pager members remake-324 and remake-347
// (frame under 2 ms, start to first frame under 300 ms).
#include <benchmark/benchmark.h>

#include <string>

#include "../common/bench_shell.h"
#include "../common/title_bench.h"
#include "pager.h"
#include "timedpager.h"
#include "trainerlist.h"

extern const pager::PagerData pager_remake_012, pager_remake_324, pager_remake_347;
extern const timedpager::TimedData timed_remake_013, timed_remake_019;
extern const trainerlist::ListData list_remake_037;

const unsigned char* sc68host_title_tune = nullptr;
int sc68host_title_tune_size = 0;

namespace {

// The members by argument: remake-012 (three steps a tick), remake-324 (two,
// cyan), remake-347 (three, early-ending lines).
const pager::PagerData* const PAGER_MEMBERS[] = {&pager_remake_012, &pager_remake_324, &pager_remake_347};

void BM_PagerTypedPageFrame(benchmark::State& state) {
  start_shell();
  pager::pager_data = PAGER_MEMBERS[state.range(0)];
  pager::scene_pager_reset();
  for (auto _ : state) {
    pager::scene_print_page();
    pager::scene_pager_tick();
    if (pager::page_cursor.page_done) pager::page_cursor.hold_value = 0;
  }
}
BENCHMARK(BM_PagerTypedPageFrame)->Arg(0)->Arg(1)->Arg(2);

void BM_PagerOptionPageFrame(benchmark::State& state) {
  start_shell();
  pager::pager_data = PAGER_MEMBERS[state.range(0)];
  pager::scene_pager_reset();
  pager::scene_pager_open_menu();
  for (auto _ : state) pager::scene_pager_tick();
}
BENCHMARK(BM_PagerOptionPageFrame)->Arg(0)->Arg(1)->Arg(2);

void BM_TimedPagerFrame(benchmark::State& state) {
  start_shell();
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
  start_shell();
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
  start_shell();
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

void BM_Remake324Run(benchmark::State& state) { bench_title_run(state, TITLES_BIN, "remake-324", ""); }
void BM_Remake347Run(benchmark::State& state) { bench_title_run(state, TITLES_BIN, "remake-347", ""); }
BENCHMARK(BM_Remake324Run)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Remake347Run)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
