// Scene work a frame of the set-C standalone scenes (target under 0.2 ms of
// CPU): the multi-line scrollers' steps, the XOR moire's offsets and window,
// the shaded cube, the animated picture's regions and strip, the rolling
// letters; the moire's one-off wedge fill; and whole runs of each title:
// start to the first frame and a further frame's wall-clock time (vertical
// sync off; llvmpipe under Xvfb).
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

#include "../common/bench_shell.h"
#include "../common/title_runs.h"
#include "animpic.h"
#include "cubemenu.h"
#include "multiscroll.h"
#include "rollpages.h"
#include "xorrays.h"

extern const multiscroll::MultiScrollTitle multiscroll_remake_188, multiscroll_remake_189, multiscroll_remake_190;
extern const xorrays::XorRaysTitle xorrays_remake_144;
extern const cubemenu::CubeMenuTitle cubemenu_remake_151;
extern const animpic::AnimPicTitle animpic_remake_183;
extern const rollpages::RollPagesTitle rollpages_remake_143;

namespace {

void multiscroll_frames(benchmark::State& state, const multiscroll::MultiScrollTitle* t) {
  using namespace multiscroll;
  start_shell();
  scene_multiscroll_reset(t);
  if (t->kind == KIND_LINES) scene_lines_setup();
  if (t->kind == KIND_RED) scene_red_setup();
  if (t->kind == KIND_CYCLE) {
    window_width = 736;
    scene_cycle_setup();
    started = 1;
    offsets_off = 0;
  }
  for (auto _ : state) {
    if (t->kind == KIND_CYCLE)
      scene_multiscroll_frame();
    else
      scene_multiscroll_advance();
    benchmark::DoNotOptimize(scene_work_buffer[4 * 100]);
  }
}
BENCHMARK_CAPTURE(multiscroll_frames, lines_188, &multiscroll_remake_188)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(multiscroll_frames, red_189, &multiscroll_remake_189)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(multiscroll_frames, cycle_190, &multiscroll_remake_190)->Unit(benchmark::kMicrosecond);

void BM_XorRaysFrame(benchmark::State& state) {
  using namespace xorrays;
  window_width = 704;
  window_height = 544;
  frame_speed = 1.0f;
  scene_xorrays_setup(&xorrays_remake_144);
  window_started = 1;
  for (auto _ : state) {
    scene_xorrays_slide_window();
    scene_xorrays_wave_offsets();
    scene_xorrays_print_page();
    if (page_written) page_written = 0;  // a page printed every frame: the worst case
    benchmark::DoNotOptimize(tx + ty1 + ty2);
  }
}
BENCHMARK(BM_XorRaysFrame)->Unit(benchmark::kMicrosecond);

void BM_XorRaysWedgesAtStart(benchmark::State& state) {
  for (auto _ : state) {
    xorrays::scene_xorrays_draw_rays();
    benchmark::DoNotOptimize(xorrays::ray_pixels[4 * (20 + 1024 * 4)]);
  }
}
BENCHMARK(BM_XorRaysWedgesAtStart)->Unit(benchmark::kMillisecond);

void BM_ShadedCubeFrame(benchmark::State& state) {
  using namespace cubemenu;
  start_shell();
  scene_cubemenu_setup(&cubemenu_remake_151);
  for (int f = 0; f < 200; f++) scene_cubemenu_draw_object();  // near and tumbling
  for (auto _ : state) {
    std::memset(scene_buffer, 0, (size_t)256 * 512 * 4);
    scene_cubemenu_draw_object();
    benchmark::DoNotOptimize(scene_buffer[4 * (160 + 512 * 128)]);
  }
}
BENCHMARK(BM_ShadedCubeFrame)->Unit(benchmark::kMicrosecond);

void BM_AnimatedPictureFrame(benchmark::State& state) {
  using namespace animpic;
  start_shell();
  scene_animpic_setup(&animpic_remake_183);
  for (auto _ : state) {
    for (float& c : region_countdown) c = 0.0f;  // every region copies a frame: the worst case
    scene_animpic_tick_regions();
    pause_flag = 0;
    scene_animpic_update_strip();
    benchmark::DoNotOptimize(strip_pixels[4 * 100]);
  }
}
BENCHMARK(BM_AnimatedPictureFrame)->Unit(benchmark::kMicrosecond);

void BM_RollingLettersFrame(benchmark::State& state) {
  using namespace rollpages;
  window_width = 720;
  window_height = 576;
  scene_rollpages_setup(&rollpages_remake_143);
  for (auto _ : state) {
    tick_flag = 1;
    scene_rollpages_pass();
    scene_rollpages_roll_letters();
    int sum = 0;
    for (int i = 0; i < BANDS; i++) sum += scene_rollpages_wave_sum(i);
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_RollingLettersFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

// The vertical-sync box (502) cleared before the start button.
BENCH_TITLE_RUNS("remake-143", "502");
BENCH_TITLE_RUNS("remake-144", "502");
BENCH_TITLE_RUNS("remake-151", "502");
BENCH_TITLE_RUNS("remake-183", "502");
BENCH_TITLE_RUNS("remake-188", "502");
BENCH_TITLE_RUNS("remake-189", "502");
BENCH_TITLE_RUNS("remake-190", "502");

BENCHMARK_MAIN();
