// Interpreter speed on a replay-routine-like loop (replay_loop.h).
#include <benchmark/benchmark.h>

#include "replay_loop.h"

namespace {

void BM_ReplayLoop(benchmark::State& state) {
  replay_loop::Loop loop;
  replay_loop::setup(&loop);
  uint64_t cycles = 0;
  // The CPU state carries over, so each iteration resumes the loop where the previous frame
  // stopped.
  for (auto _ : state) cycles += replay_loop::frame(&loop);
  benchmark::DoNotOptimize(loop.cpu.d[1]);
  // Instructions are derived from cycles, at 135 per measured pass, so the interrupt's cycles
  // count at the loop's average rate.
  state.counters["instr_per_s"] =
      benchmark::Counter(replay_loop::instructions(&loop, cycles), benchmark::Counter::kIsRate);
  state.counters["emulated_MHz"] = benchmark::Counter((double)cycles / 1e6, benchmark::Counter::kIsRate);
  state.counters["cycles_per_instr"] = loop.cycles_per_pass / replay_loop::INSTRUCTIONS_PER_PASS;
}
BENCHMARK(BM_ReplayLoop);

}  // namespace
