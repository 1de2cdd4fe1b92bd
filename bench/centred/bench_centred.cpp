// The centred pages' work a frame (target under 0.2 ms of CPU): a cycle step
// on a shown page (one wave step), and the heaviest frame, the one that turns
// the page (the whole 1024 x 1024 text buffer cleared and the next page
// printed); the wave text pages' step (one render of the 320 letters); and
// whole runs of three titles: the start button to the first frame and a
// further frame's wall-clock time (vertical sync off; llvmpipe under Xvfb).
#include <benchmark/benchmark.h>

#include <string>

#include "../common/bench_shell.h"
#include "../common/title_runs.h"
#include "centred.h"
#include "wavetext.h"

extern const centred::CentredData centred_remake_249;
extern const wavetext::WaveTextData wavetext_remake_310;

namespace {

void BM_CentredShownStep(benchmark::State& state) {
  using namespace centred;
  centred_data = &centred_remake_249;
  start_shell();
  scene_pages_setup();
  for (auto _ : state) {
    cycle.fading_in = cycle.page_change_request = 0;
    scene_pages_cycle_step();
    benchmark::DoNotOptimize(strip_y[0]);
  }
}
BENCHMARK(BM_CentredShownStep)->Unit(benchmark::kMicrosecond);

void BM_CentredPageTurn(benchmark::State& state) {
  using namespace centred;
  centred_data = &centred_remake_249;
  start_shell();
  scene_pages_setup();
  for (auto _ : state) {
    cycle.fading_in = 0;
    cycle.page_change_request = 1;
    cycle.page_alpha = 0.01f;
    scene_pages_cycle_step();
    benchmark::DoNotOptimize(text_buffer[4 * (300 + 1024 * 20)]);
  }
}
BENCHMARK(BM_CentredPageTurn)->Unit(benchmark::kMicrosecond);

void BM_WaveTextStep(benchmark::State& state) {
  using namespace wavetext;
  wavetext_data = &wavetext_remake_310;
  start_shell();
  scene_wavetext_setup();
  for (auto _ : state) {
    wave.fading_in = wave.page_change_request = 0;
    scene_wavetext_step();
    benchmark::DoNotOptimize(text_buffer[4 * (100 + 512 * 50)]);
  }
}
BENCHMARK(BM_WaveTextStep)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCH_TITLE_RUNS("remake-249", "502");
BENCH_TITLE_RUNS("remake-326", "502");
BENCH_TITLE_RUNS("remake-310", "502");

BENCHMARK_MAIN();
