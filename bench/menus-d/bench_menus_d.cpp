// Scene work a frame of the set-D menu and page scenes (target under 0.2 ms of
// CPU), the GL calls left out.
#include <benchmark/benchmark.h>

#include "bouncelogo.h"
#include "bubblemenu.h"
#include "patternstrips.h"
#include "pulsebar.h"
#include "ringscroll.h"
#include "screencycle.h"
#include "typepage.h"
#include "shell.h"
#include "../common/title_runs.h"
#include "staticpage.h"

extern const bubblemenu::BubbleMenuTitle bubblemenu_remake_357;
extern const patternstrips::PatternStripsTitle patternstrips_remake_381;
extern const bouncelogo::BounceLogoTitle bouncelogo_remake_360;
extern const staticpage::StaticPageTitle staticpage_remake_386;
extern const pulsebar::PulseBarTitle pulsebar_remake_373;
extern const ringscroll::RingScrollTitle ringscroll_remake_494;
extern const typepage::TypePageTitle typepage_remake_451;
extern const screencycle::ScreenCycleTitle screencycle_remake_456;

namespace {

void BM_BubbleTrainerBubblesAndPages(benchmark::State& state) {
  using namespace bubblemenu;
  frame_speed = 1.0f;
  scene_bubblemenu_reset(&bubblemenu_remake_357);
  scene_bubblemenu_first_page();
  menu_active = 1;
  for (auto _ : state) {
    bubble_timer = 0;  // a bubble step every frame, the worst case
    scene_bubblemenu_animate();
    scene_bubblemenu_page_step();
    if (holding) holding = 0, fading = 1;
    benchmark::DoNotOptimize(bubbles[3].x);
  }
}
BENCHMARK(BM_BubbleTrainerBubblesAndPages)->Unit(benchmark::kMicrosecond);

void BM_PatternStripsMotionAndFade(benchmark::State& state) {
  using namespace patternstrips;
  frame_speed = 1.0f;
  scene_patternstrips_reset(&patternstrips_remake_381);
  for (auto _ : state) {
    scene_strips_move();
    scene_speed_rotation();
    scene_text_fade();
    if (holding) fading_out = 1;
    benchmark::DoNotOptimize(strip_offsets[7]);
  }
}
BENCHMARK(BM_PatternStripsMotionAndFade)->Unit(benchmark::kMicrosecond);

void BM_BouncingLogoMotionAndWipe(benchmark::State& state) {
  using namespace bouncelogo;
  frame_speed = 1.0f;
  scene_bouncelogo_reset(&bouncelogo_remake_360);
  scene_bouncelogo_build();
  scene_bouncelogo_measure();
  opening = 0;
  for (auto _ : state) {
    scene_bouncelogo_motion();
    if (printed) printed = 0, wiping = 1;
    scene_bouncelogo_page_step();
    benchmark::DoNotOptimize(text_pixels[400]);
  }
}
BENCHMARK(BM_BouncingLogoMotionAndWipe)->Unit(benchmark::kMicrosecond);

void BM_LineWeb(benchmark::State& state) {
  using namespace staticpage;
  frame_speed = 1.0f;
  scene_staticpage_reset(&staticpage_remake_386);
  for (auto _ : state) {
    scene_web_step();
    benchmark::DoNotOptimize(buffer_pixels[4 * (125 + 512 * 125)]);
  }
}
BENCHMARK(BM_LineWeb)->Unit(benchmark::kMicrosecond);

void BM_PulseBarOptionChange(benchmark::State& state) {
  using namespace pulsebar;
  scene_pulsebar_reset(&pulsebar_remake_373);
  scene_pulsebar_build();
  for (auto _ : state) {
    scene_menu_option_up((int)(state.iterations() % 9));
    benchmark::DoNotOptimize(text_pixels[4 * (248 + 512 * 80)]);
  }
}
BENCHMARK(BM_PulseBarOptionChange)->Unit(benchmark::kMicrosecond);

}  // namespace

// The ring scroller's CPU side of a frame: the raster and pulse steps, a
// scroller shift with a glyph fed in, and the ring points of a bitmap with
// every point set (the most a frame can draw).
void BM_RingScrollerSteps(benchmark::State& state) {
  using namespace ringscroll;
  frame_speed = 1.0f;
  scene_ringscroll_reset(&ringscroll_remake_494);
  scene_ringscroll_build_ring();
  int points = 0;
  for (auto _ : state) {
    scene_ringscroll_raster_step();
    scene_ringscroll_pulse_step();
    ringscroll::state.scroll_accumulator = 1;
    ringscroll::state.glyph_countdown = 1;
    scene_ringscroll_scroll_step();
    for (int j = 0; j < 8; j++)
      for (int k = 0; k < 128; k++) {
        int x, y;
        points += scene_ringscroll_point(j, k, &x, &y);
      }
    benchmark::DoNotOptimize(points);
  }
}
BENCHMARK(BM_RingScrollerSteps)->Unit(benchmark::kMicrosecond);

// The typed page's busiest tick: three characters typed and their rows
// recoloured, the stars moved (the page starts again when it is complete).
void BM_TypedPageTick(benchmark::State& state) {
  using namespace typepage;
  frame_speed = 1.0f;
  window_width = 720;
  window_height = 576;
  scene_typepage_reset(&typepage_remake_451);
  typepage::state.tick_accumulator = 2;
  for (auto _ : state) {
    if (typepage::state.typed >= PAGE_CHARACTERS) {
      typepage::state.typed = typepage::state.line = typepage::state.column = 0;
    }
    scene_typepage_tick();
    scene_typepage_stars_move();
    benchmark::DoNotOptimize(text_pixels[4 * 1024 * 20]);
  }
}
BENCHMARK(BM_TypedPageTick)->Unit(benchmark::kMicrosecond);

// The screen cycle's heaviest frames: printing a page, and a blinds wipe step.
void BM_ScreenCyclePrintAndWipe(benchmark::State& state) {
  using namespace screencycle;
  frame_speed = 1.0f;
  scene_screencycle_reset(&screencycle_remake_456);
  for (auto _ : state) {
    scene_screencycle_print_page();
    screencycle::state.wipe = 1;
    scene_screencycle_transition(1.0f);
    screencycle::state.page_index = (screencycle::state.page_index + 1) % PAGES;
    benchmark::DoNotOptimize(page_pixels[100]);
  }
}
BENCHMARK(BM_ScreenCyclePrintAndWipe)->Unit(benchmark::kMicrosecond);

void BM_RingScrollerTitle(benchmark::State& state) {
  bench_title_runs(state, std::string(TITLES_BIN) + "/remake-494", "502");
}
BENCHMARK(BM_RingScrollerTitle)->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);

// The plain start-up dialog's "VSyncOff" is 503.
void BM_TypedPageTitle(benchmark::State& state) { bench_title_runs(state, std::string(TITLES_BIN) + "/remake-451", "503"); }
BENCHMARK(BM_TypedPageTitle)->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);
void BM_ScreenCycleTitle(benchmark::State& state) { bench_title_runs(state, std::string(TITLES_BIN) + "/remake-456", "503"); }
BENCHMARK(BM_ScreenCycleTitle)->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
