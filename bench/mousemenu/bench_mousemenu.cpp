// The mouse trainer menu's work a frame (target under 0.2 ms of CPU): the row
// pick and a fade step, an option click (its state text redrawn), and the
// heaviest frame, the one that ends the fade up (the 256 page rows cleared
// and the information page printed); and whole runs of two titles: the start
// button to the first frame and a further frame's wall-clock time (vertical
// sync off; llvmpipe under Xvfb).
#include <benchmark/benchmark.h>

#include <string>

#include "../common/bench_shell.h"
#include "../common/title_runs.h"
#include "mousemenu.h"

extern const mousemenu::TrainerData mousemenu_remake_308;

namespace {

void start() {
  using namespace mousemenu;
  trainer_data = &mousemenu_remake_308;
  start_shell();
  scene_trainer_setup();
}

void BM_MouseMenuPickAndStep(benchmark::State& state) {
  using namespace mousemenu;
  start();
  for (auto _ : state) {
    fade.fade_down = 1;
    fade.grey = 100.0f;
    scene_trainer_pick_row();
    scene_trainer_step();
    benchmark::DoNotOptimize(fade.grey);
  }
}
BENCHMARK(BM_MouseMenuPickAndStep)->Unit(benchmark::kMicrosecond);

void BM_MouseMenuOptionClick(benchmark::State& state) {
  using namespace mousemenu;
  start();
  for (auto _ : state) {
    scene_trainer_option_left(3);
    scene_trainer_option_right(3);
    benchmark::DoNotOptimize(text_buffer[4 * (500 + 1024 * 54)]);
  }
}
BENCHMARK(BM_MouseMenuOptionClick)->Unit(benchmark::kMicrosecond);

void BM_MouseMenuPageChange(benchmark::State& state) {
  using namespace mousemenu;
  start();
  for (auto _ : state) {
    fade = MenuFade{255.0f, 255.0f, 0, 1, 0, 0, 0, 0};
    scene_trainer_step();
    benchmark::DoNotOptimize(text_buffer[4 * (300 + 1024 * 120)]);
  }
}
BENCHMARK(BM_MouseMenuPageChange)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCH_TITLE_RUNS("remake-308", "502");
BENCH_TITLE_RUNS("remake-260", "502");

BENCHMARK_MAIN();
