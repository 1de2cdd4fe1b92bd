// Whole runs of the set-C titles that run other families' scenes: start to
// the first frame and a further frame's wall-clock time (llvmpipe under Xvfb).
#include <benchmark/benchmark.h>

#include "../common/title_bench.h"

namespace {

BENCH_TITLE_RUN(201);
BENCH_TITLE_RUN(205);
BENCH_TITLE_RUN(208);
BENCH_TITLE_RUN(212);
BENCH_TITLE_RUN(214);
BENCH_TITLE_RUN(230);
BENCH_TITLE_RUN(232);
BENCH_TITLE_RUN(233);
BENCH_TITLE_RUN(234);
BENCH_TITLE_RUN(235);
BENCH_TITLE_RUN(238);
BENCH_TITLE_RUN(240);
BENCH_TITLE_RUN(242);
BENCH_TITLE_RUN(243);
BENCH_TITLE_RUN(246);
BENCH_TITLE_RUN(270);

}  // namespace

BENCHMARK_MAIN();
