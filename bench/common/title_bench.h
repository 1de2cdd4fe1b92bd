// A whole-run benchmark of a title in automation mode: start (its dialog or
// question answered at once) to the first frame, and the wall-clock time of a
// frame over 300 more, under the display's GL (llvmpipe under Xvfb).
#pragma once

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "program_run.h"

// `bin` is the folder of the programs; `answer` automation items that end
// with ';' (or nothing).
inline void bench_title_run(benchmark::State& state, const std::string& bin, const char* title, const char* answer) {
  if (!getenv("DISPLAY")) {
    state.SkipWithError("no X display");
    return;
  }
  const std::string program = bin + "/" + title;
  double first = 0.0, frame = 0.0;
  for (auto _ : state) {
    double one = program_run_seconds(program, std::string(answer) + "frames=1");
    double many = program_run_seconds(program, std::string(answer) + "frames=301");
    if (one < 0 || many < 0) {
      state.SkipWithError("the title failed");
      return;
    }
    first = one;
    frame = (many - one) / 300.0;
  }
  state.counters["start_to_first_frame_ms"] = first * 1000.0;
  state.counters["frame_ms"] = frame * 1000.0;
}

// Registers BM_Run<n>: one whole run of title remake-<n> (a program in
// TITLES_BIN), nothing answered, in milliseconds.
#define BENCH_TITLE_RUN(n)                                                                          \
  void BM_Run##n(benchmark::State& state) { bench_title_run(state, TITLES_BIN, "remake-" #n, ""); } \
  BENCHMARK(BM_Run##n)->Iterations(1)->Unit(benchmark::kMillisecond)
