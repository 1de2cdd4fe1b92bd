// Scene work a frame of the set-D menu and effect scenes (target under 0.2 ms
// of CPU), the GL calls left out; and, with a display, whole runs of one
// title of each family (frame under 2 ms, start to first frame under 300 ms).
#include <benchmark/benchmark.h>

#include <string>

#include "../common/title_bench.h"
#include "bobpatterns.h"
#include "dissolve.h"
#include "scene_common.h"
#include "thxmenu.h"
#include "timedpager.h"
#include "ynmenu.h"

extern const thxmenu::ThxMenuTitle thxmenu_remake_397;
extern const ynmenu::YnMenuTitle ynmenu_remake_402;
extern const bobpatterns::BobTitle bobpatterns_remake_424;
extern const dissolve::DissolveTitle dissolve_remake_426;
extern const timedpager::TimedData timed_remake_428;

// The pager links the sc68 host; no tune here.
const unsigned char* sc68host_title_tune = nullptr;
int sc68host_title_tune_size = 0;

namespace {

void design_rate() {
  fullscreen = 0;
  frame_speed = 1.0f;
  fast_frame = 0;
}

// Two scroll steps with the strip's rendering, and the menu row.
void BM_ThxMenuScrollerAndRow(benchmark::State& state) {
  using namespace thxmenu;
  design_rate();
  scene_thxmenu_reset(&thxmenu_remake_397);
  for (auto _ : state) {
    scene_thxmenu_pick_row();
    scene_thxmenu_update_scroller();
    scroller.scroll_paused = 0;
    benchmark::DoNotOptimize(scroll_buffer[100]);
  }
}
BENCHMARK(BM_ThxMenuScrollerAndRow)->Unit(benchmark::kMicrosecond);

// The 40 glints (each restoring and drawing its cell).
void BM_YnMenuGlints(benchmark::State& state) {
  using namespace ynmenu;
  design_rate();
  scene_ynmenu_reset(&ynmenu_remake_402);
  scene_ynmenu_picture_to_rgba();
  for (GlintRecord& g : glints) g.delay = 0.0f;
  for (auto _ : state) {
    scene_ynmenu_update_glints();
    benchmark::DoNotOptimize(scene_buffer[4 * (512 * 20 + 100)]);
  }
}
BENCHMARK(BM_YnMenuGlints)->Unit(benchmark::kMicrosecond);

// The bobs' frame: the work buffer cleared, 29 balls drawn and moved, two
// scrollers (three steps with their strip renderings).
void BM_BobPatternsFrame(benchmark::State& state) {
  using namespace bobpatterns;
  design_rate();
  scene_bobs_reset(&bobpatterns_remake_424);
  scene_bobs_layout();
  scene_bobs_init();
  machine.pattern_hold = 0;
  for (int i = 0; i < 200; i++) scene_bobs_pattern_step();  // out at full size
  for (auto _ : state) {
    scene_clear_work_buffer();
    scene_bobs_pattern_step();
    machine.pattern_hold = 0;
    scene_bobs_draw_sprites();
    scene_bobs_move();
    scene_bobs_update_scrollers();
    benchmark::DoNotOptimize(scene_work_buffer[4 * (512 * 120 + 150)]);
  }
}
BENCHMARK(BM_BobPatternsFrame)->Unit(benchmark::kMicrosecond);

// The page controller (print, reveal, erase in turn) and the wave scroller's three layers.
void BM_DissolvePageAndScroller(benchmark::State& state) {
  using namespace dissolve;
  design_rate();
  scene_dissolve_reset(&dissolve_remake_426);
  scene_make_colour_rows();
  scene_set_start_values();
  for (auto _ : state) {
    scene_dissolve_page_step();
    if (page.hold_wait) page.hold_wait = 0, page.erasing = 1;
    scene_dissolve_update_scroller();
    scroll.scroll_paused = 0;
    benchmark::DoNotOptimize(display_buffer[4 * (512 * 50 + 100)]);
  }
}
BENCHMARK(BM_DissolvePageAndScroller)->Unit(benchmark::kMicrosecond);

// The trainer pager's typer (one character a tick) and scroller.
void BM_TrainerPagerTypeAndScroll(benchmark::State& state) {
  using namespace timedpager;
  design_rate();
  timed_data = &timed_remake_428;
  window_width = 720;
  window_height = 576;
  scene_timed_reset();
  for (auto _ : state) {
    timed.typing_paused = 0;
    scene_pager_tick();
    if (timed.hold) timed.hold_running = 0;
    scene_pager_scroll();
    benchmark::DoNotOptimize(text_buffer[4 * (1024 * 120 + 100)]);
  }
}
BENCHMARK(BM_TrainerPagerTypeAndScroll)->Unit(benchmark::kMicrosecond);

void run(benchmark::State& state, const char* title) { bench_title_run(state, TITLES_BIN, title, ""); }
void BM_ThxMenuRun(benchmark::State& state) { run(state, "remake-397"); }
void BM_YnMenuRun(benchmark::State& state) { run(state, "remake-402"); }
void BM_BobPatternsRun(benchmark::State& state) { run(state, "remake-424"); }
void BM_DissolveRun(benchmark::State& state) { run(state, "remake-426"); }
void BM_TrainerPagerRun(benchmark::State& state) { run(state, "remake-428"); }
void BM_SilentPagerRun(benchmark::State& state) { run(state, "remake-461"); }
BENCHMARK(BM_ThxMenuRun)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_YnMenuRun)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BobPatternsRun)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DissolveRun)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TrainerPagerRun)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SilentPagerRun)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
BENCHMARK_MAIN();
