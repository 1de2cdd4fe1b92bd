// Whole frames and start-up of the set-B titles in automation mode, on the X
// display of the environment (Mesa's llvmpipe under Xvfb): from the start
// button to the first frame (a run of 1 frame less a run cancelled in the
// dialog: process start, dialog and exit), and the time a further frame adds
// (from a run of 1 + 300 frames, with vertical sync off so that no swap waits).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include "../common/program_run.h"

namespace {

// frames 0: cancelled in the dialog ("or Die!").
double run_seconds(const std::string& title, int frames) {
  // Vertical sync off: 502 in the picture dialogs; the plain dialog of
  // remake-064, -065, -068, -079, -080, -087, -103, -118, -132, -141, -148 and -164 has its radio button at 503.
  // remake-072 asks its screen mode in a message box and keeps vertical sync on.
  bool plain = title == "remake-080" || title == "remake-103" || title == "remake-132" || title == "remake-141" ||
               title == "remake-064" || title == "remake-068" || title == "remake-079" || title == "remake-087" ||
               title == "remake-118" || title == "remake-065" || title == "remake-148" || title == "remake-164";
  std::string off = plain ? "503" : "502";
  std::string dialog = "dialog=" + off + (frames ? ",500" : ",501");
  if (title == "remake-072") dialog = "msgbox=no";
  return program_run_seconds(std::string(TITLES_BIN) + "/" + title,
                             "fps=600;" + dialog + ";frames=" + std::to_string(frames ? frames : 1));
}

void BM_TitleStartToFirstFrame(benchmark::State& state, const char* title) {
  for (auto _ : state) {
    double cancelled = run_seconds(title, 0), s = run_seconds(title, 1);
    if (s < 0 || cancelled < 0) state.SkipWithError("the title failed");
    state.SetIterationTime(s > cancelled ? s - cancelled : 0.0);
  }
}

void BM_TitleFrame(benchmark::State& state, const char* title) {
  const int frames = 300;
  for (auto _ : state) {
    double one = run_seconds(title, 1), many = run_seconds(title, 1 + frames);
    if (one < 0 || many < 0) state.SkipWithError("the title failed");
    state.SetIterationTime((many - one) / frames);
  }
}

}  // namespace

#define TITLE_BENCH(t)                                                                                     \
  BENCHMARK_CAPTURE(BM_TitleStartToFirstFrame, t, t)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond); \
  BENCHMARK_CAPTURE(BM_TitleFrame, t, t)->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);

TITLE_BENCH("remake-080")
TITLE_BENCH("remake-089")
TITLE_BENCH("remake-066")
TITLE_BENCH("remake-092")
TITLE_BENCH("remake-113")
TITLE_BENCH("remake-099")
TITLE_BENCH("remake-103")
TITLE_BENCH("remake-104")
TITLE_BENCH("remake-132")
TITLE_BENCH("remake-141")
TITLE_BENCH("remake-064")
TITLE_BENCH("remake-068")
TITLE_BENCH("remake-082")
TITLE_BENCH("remake-084")
TITLE_BENCH("remake-142")
TITLE_BENCH("remake-083")
TITLE_BENCH("remake-091")
TITLE_BENCH("remake-096")
TITLE_BENCH("remake-108")
TITLE_BENCH("remake-117")
TITLE_BENCH("remake-139")
TITLE_BENCH("remake-087")
TITLE_BENCH("remake-118")
TITLE_BENCH("remake-079")
TITLE_BENCH("remake-131")
TITLE_BENCH("remake-123")
TITLE_BENCH("remake-093")
TITLE_BENCH("remake-122")
TITLE_BENCH("remake-129")
TITLE_BENCH("remake-125")
TITLE_BENCH("remake-119")
TITLE_BENCH("remake-136")
BENCHMARK_CAPTURE(BM_TitleFrame, "remake-072", "remake-072")->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);
TITLE_BENCH("remake-088")
TITLE_BENCH("remake-102")
TITLE_BENCH("remake-106")
TITLE_BENCH("remake-065")
TITLE_BENCH("remake-067")
TITLE_BENCH("remake-063")
TITLE_BENCH("remake-081")
TITLE_BENCH("remake-094")
TITLE_BENCH("remake-097")
TITLE_BENCH("remake-110")
TITLE_BENCH("remake-116")
TITLE_BENCH("remake-121")
TITLE_BENCH("remake-101")
TITLE_BENCH("remake-112")
TITLE_BENCH("remake-135")
TITLE_BENCH("remake-095")
TITLE_BENCH("remake-111")
TITLE_BENCH("remake-127")
TITLE_BENCH("remake-163")
TITLE_BENCH("remake-167")
TITLE_BENCH("remake-105")
TITLE_BENCH("remake-114")
TITLE_BENCH("remake-074")
TITLE_BENCH("remake-077")
TITLE_BENCH("remake-086")
TITLE_BENCH("remake-109")
TITLE_BENCH("remake-115")
TITLE_BENCH("remake-145")
TITLE_BENCH("remake-148")
TITLE_BENCH("remake-152")
TITLE_BENCH("remake-164")
TITLE_BENCH("remake-165")
TITLE_BENCH("remake-168")
TITLE_BENCH("remake-169")
TITLE_BENCH("remake-170")
TITLE_BENCH("remake-174")
TITLE_BENCH("remake-176")
TITLE_BENCH("remake-177")
TITLE_BENCH("remake-178")
TITLE_BENCH("remake-181")
TITLE_BENCH("remake-198")

BENCHMARK_MAIN();
