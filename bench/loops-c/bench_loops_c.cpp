// Whole runs of the set-C titles that run other families' scenes: start to
// the first frame and a further frame's wall-clock time (llvmpipe under Xvfb).
#include <benchmark/benchmark.h>

#include "../common/title_bench.h"

namespace {

#define TITLE_RUN(n)                                                                                \
  void BM_Run##n(benchmark::State& state) { bench_title_run(state, TITLES_BIN, "remake-" #n, ""); } \
  BENCHMARK(BM_Run##n)->Iterations(1)->Unit(benchmark::kMillisecond);
TITLE_RUN(201)
TITLE_RUN(205)
TITLE_RUN(208)
TITLE_RUN(212)
TITLE_RUN(214)
TITLE_RUN(230)
TITLE_RUN(232)
TITLE_RUN(233)
TITLE_RUN(234)
TITLE_RUN(235)
TITLE_RUN(238)
TITLE_RUN(240)
TITLE_RUN(242)
TITLE_RUN(243)
TITLE_RUN(246)
TITLE_RUN(270)
#undef TITLE_RUN

}  // namespace

BENCHMARK_MAIN();
