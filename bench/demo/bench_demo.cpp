// Cost of remake-018. BM_Part*: the scene's own work of one frame of a part
// (its state, software drawing into the work and wave buffers), without GL.
// BM_Program*: the whole program in automation mode: frames=1 is the start-up
// (process, dialog, window, GL set-up, first frame); the per-frame time is the
// difference of a 601-frame and a 1-frame run over 600 frames, wall-clock,
// with whatever GL the display has (Mesa's llvmpipe under Xvfb).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include "../common/program_run.h"

#include "demo.h"
#include "demo_parts.h"

extern const demo::DemoTitle demo_remake_018;

namespace {

using namespace demo;

void start_part(int part) {
  title = &demo_remake_018;
  fullscreen = 0;
  vsync = 1;
  frame_speed = 1.0f;
  demo_reset();
  demo_started = 1;
  scene_part = part;
}

template <void (*step)()>
void part_frames(benchmark::State& state, int part) {
  start_part(part);
  step();
  for (auto _ : state) {
    demo_ticks += 1.0f;
    part11_ticks += 1.0f;
    if (scene_part != part) {  // the part ended: start it again
      start_part(part);
    }
    step();
    // Parts 3 and 11 only type and slide once their logo has settled.
    benchmark::DoNotOptimize(work_buffer.bytes);
  }
}

void BM_PartSpinText(benchmark::State& s) { part_frames<spintext_step>(s, 0); }
void BM_PartTextPage(benchmark::State& s) { part_frames<textpage_step>(s, 1); }
void BM_PartWaveTyper(benchmark::State& s) { part_frames<wavetyper_step>(s, 3); }
void BM_PartGreetings(benchmark::State& s) { part_frames<greetings_step>(s, 7); }
void BM_PartReveal(benchmark::State& s) { part_frames<reveal_step>(s, 10); }
void BM_PartEnd(benchmark::State& s) { part_frames<endpart_step>(s, LAST_PART); }

double run_seconds(int frames) { return program_run_seconds(DEMO_PROGRAM, "frames=" + std::to_string(frames)); }

void BM_ProgramStartToFirstFrame(benchmark::State& state) {
  for (auto _ : state) {
    double t = run_seconds(1);
    if (t < 0) {
      state.SkipWithError("the program failed (no display?)");
      return;
    }
    state.SetIterationTime(t);
  }
}

void BM_ProgramFrame(benchmark::State& state) {
  for (auto _ : state) {
    double one = run_seconds(1), many = run_seconds(601);
    if (one < 0 || many < 0) {
      state.SkipWithError("the program failed (no display?)");
      return;
    }
    state.SetIterationTime((many - one) / 600);
  }
}

}  // namespace

BENCHMARK(BM_PartSpinText)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PartTextPage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PartWaveTyper)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PartGreetings)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PartReveal)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PartEnd)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ProgramStartToFirstFrame)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProgramFrame)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
