// The page sequence's work a frame (target under 0.2 ms of CPU): a step of
// the fade and hold machine on a shown page, and the heaviest frame, the one
// that turns the page (the 256 page rows cleared and the next page printed);
// and whole runs of two titles: the start button to the first frame and a
// further frame's wall-clock time (vertical sync off; llvmpipe under Xvfb).
#include <benchmark/benchmark.h>

#include <string>

#include "../common/bench_shell.h"
#include "../common/title_runs.h"
#include "pageseq.h"

extern const pageseq::PageSeqData pageseq_remake_252;

namespace {

void start() {
  using namespace pageseq;
  pageseq_data = &pageseq_remake_252;
  start_shell();
  scene_seq_setup();
}

void BM_PageSeqShownStep(benchmark::State& state) {
  using namespace pageseq;
  start();
  for (auto _ : state) {
    seq.fading_in = seq.fading_out = 0;
    seq.hold_timer = 0.0f;
    scene_seq_step();
    benchmark::DoNotOptimize(seq.hold_timer);
  }
}
BENCHMARK(BM_PageSeqShownStep)->Unit(benchmark::kMicrosecond);

void BM_PageSeqPageTurn(benchmark::State& state) {
  using namespace pageseq;
  start();
  for (auto _ : state) {
    seq.fading_in = 0;
    seq.fading_out = 1;
    seq.page_alpha = 0.01f;
    scene_seq_step();
    benchmark::DoNotOptimize(text_buffer[4 * (300 + 1024 * 120)]);
  }
}
BENCHMARK(BM_PageSeqPageTurn)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCH_TITLE_RUNS("remake-252", "502");
BENCH_TITLE_RUNS("remake-306", "502");

BENCHMARK_MAIN();
