// Whole runs of a title in automation mode at 600 frames a second, on the X
// display of the environment (Mesa's llvmpipe under Xvfb): from the start
// button to the first frame (a run of 1 frame less a run cancelled in the
// dialog: process start, dialog and exit), and the wall-clock time a further
// frame adds (from a run of 1 + 300 frames). `options` are the dialog's
// controls clicked before its start button (vertical sync off: no swap waits).
#pragma once

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "program_run.h"

inline void bench_title_runs(benchmark::State& state, const std::string& program, const std::string& options) {
  if (!getenv("DISPLAY")) {
    state.SkipWithError("no X display");
    return;
  }
  const std::string clicks = "fps=600;dialog=" + options + (options.empty() ? "" : ",");
  double first = 0, frame = 0;
  for (auto _ : state) {
    double cancelled = program_run_seconds(program, clicks + "501;frames=1");
    double one = program_run_seconds(program, clicks + "500;frames=1");
    double many = program_run_seconds(program, clicks + "500;frames=301");
    if (cancelled < 0 || one < 0 || many < 0) {
      state.SkipWithError("the title failed");
      return;
    }
    first = one > cancelled ? one - cancelled : 0.0;
    frame = (many - one) / 300.0;
    state.SetIterationTime(frame);
  }
  state.counters["start_to_first_frame_ms"] = first * 1000;
}

// The whole runs of the program `program` with the dialog's `options`, under
// the name title_runs/<title> (BENCH_TITLE_RUNS).
inline void title_runs(benchmark::State& state, const std::string& program, const std::string& options) {
  bench_title_runs(state, program, options);
}

// Registers the whole runs of title `title` (a string literal, a program in
// TITLES_BIN) with the dialog's `options`: `times` iterations, in milliseconds.
#define BENCH_TITLE_RUNS_TIMES(title, options, times)                                           \
  BENCHMARK_CAPTURE(title_runs, title, std::string(TITLES_BIN) + "/" + title, options)         \
      ->UseManualTime()                                                                        \
      ->Iterations(times)                                                                      \
      ->Unit(benchmark::kMillisecond)

// The same, two iterations.
#define BENCH_TITLE_RUNS(title, options) BENCH_TITLE_RUNS_TIMES(title, options, 2)
