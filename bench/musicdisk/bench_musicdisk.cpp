// The music disks' cost. Scene work (no GL): a main-screen frame (balls,
// scroller, picture fade, the loop's timers and play-all test), a typer info
// frame and a vector show frame; target under 0.2 ms each. Under an X server
//   xvfb-run -a -s "-screen 0 1024x768x24" build/bin/musicdisk_bench
// also times the programs in automation mode with Mesa's llvmpipe: a whole
// main-screen frame (target under 2 ms) and the start up to the first frame
// (target under 300 ms; the dialog's quarter second is virtual time).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include "../common/program_run.h"

#include "musicdisk.h"

extern const musicdisk::MusicdiskTitle musicdisk_remake_021, musicdisk_remake_027;

namespace {

using namespace musicdisk;

void start(const MusicdiskTitle* disk) {
  title = disk;
  scene_musicdisk_reset();
  musicdisk_scale = 2;
  frame_speed = 1.0f;
  fast_frame = 0;
  window_width = 720;
  window_height = 576;
  scene_musicdisk_build_tables();
  scene_musicdisk_glyph_offsets();
  scene_musicdisk_scroll_reset();
  scene_musicdisk_balls_reset();
  scene_part = 2;
}

void BM_MainScreenWork(benchmark::State& state) {
  start(&musicdisk_remake_021);
  for (auto _ : state) {
    ball_tick = 1;
    scene_musicdisk_balls_step();
    scene_musicdisk_scroll_tick();
    scene_musicdisk_picture_fade();
  }
}
BENCHMARK(BM_MainScreenWork);

void BM_TyperInfoWork(benchmark::State& state) {
  start(&musicdisk_remake_021);
  scene_musicdisk_action(1);
  for (auto _ : state) {
    scene_musicdisk_typer_tick();
    scene_musicdisk_info_grid();
    if (scene_part != 3) scene_musicdisk_action(1);
  }
}
BENCHMARK(BM_TyperInfoWork);

void BM_VectorShowWork(benchmark::State& state) {
  start(&musicdisk_remake_027);
  scene_musicdisk_action(1);
  for (auto _ : state) {
    scene_musicdisk_show_step();
    if (scene_part != 3) scene_musicdisk_action(1);
  }
}
BENCHMARK(BM_VectorShowWork);

double run_seconds(const std::string& program, const std::string& automation) {
  return program_run_seconds(program, automation);
}

// Wall-clock per main-screen frame: the difference of two runs that differ by
// `extra` frames after the intro.
void BM_WholeFrame(benchmark::State& state, const char* name) {
  if (!getenv("DISPLAY")) {
    state.SkipWithError("no X display");
    return;
  }
  const std::string program = std::string(TITLES_BIN) + "/" + name;
  const int intro = 1400, extra = 1200;
  for (auto _ : state) {
    double a = run_seconds(program, "frames=" + std::to_string(intro));
    double b = run_seconds(program, "frames=" + std::to_string(intro + extra) + ";input=" + std::to_string(intro + 10) +
                                        ":move:300:200");
    state.SetIterationTime((b - a) / extra);
  }
}
BENCHMARK_CAPTURE(BM_WholeFrame, remake_021, "remake-021")->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WholeFrame, remake_027, "remake-027")->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

// Process start, dialog and window to the first frame (one frame drawn).
void BM_StartToFirstFrame(benchmark::State& state, const char* name) {
  if (!getenv("DISPLAY")) {
    state.SkipWithError("no X display");
    return;
  }
  const std::string program = std::string(TITLES_BIN) + "/" + name;
  for (auto _ : state) state.SetIterationTime(run_seconds(program, "frames=1"));
}
BENCHMARK_CAPTURE(BM_StartToFirstFrame, remake_021, "remake-021")->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StartToFirstFrame, remake_027, "remake-027")->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
