// Cost of one 20 ms tick of the snake game on its own pictures (no window):
//   REMAKE_AUTOMATION=fps=50 build/bin/snake_bench
// Tick/<screen>: snake_draw_screen on the title, high-score, rules and game
// screens (the game running with one snake; a full redraw every 50th tick).
// Present: the tick's frame copied onto a window DC and presented, as the
// window's paint does (needs an X server: xvfb-run).
#include "snake.h"
#include "zirkonfall.h"

#include <benchmark/benchmark.h>

#include <cstring>

namespace {

bool ready() {
  static bool made = false;
  if (!made) {
    zirkonfall_set_data();
    made = snake_init_graphics(nullptr);
  }
  return made;
}

void tick(benchmark::State& state) {
  if (!ready()) {
    state.SkipWithError("no graphics");
    return;
  }
  snake_screen = (uint8_t)state.range(0);
  if (snake_screen == 3) snake_start_game();
  snake_redraw = 1;
  int n = 0;
  for (auto _ : state) {
    if (++n % 50 == 0) snake_redraw = 1;
    if (snake_screen == 3 && snake_game_state != 1) snake_start_game();
    snake_draw_screen();
  }
}
BENCHMARK(tick)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);

void present(benchmark::State& state) {
  if (!ready()) {
    state.SkipWithError("no graphics");
    return;
  }
  HWND w = CreateWindowExA(0, "STATIC", "bench", WS_POPUP | WS_VISIBLE, 0, 0, SNAKE_FRAME_W, SNAKE_FRAME_H, nullptr,
                           nullptr, nullptr, nullptr);
  if (!w) {
    state.SkipWithError("no window");
    return;
  }
  BITMAPINFO info;
  std::memset(&info, 0, sizeof info);
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = SNAKE_FRAME_W;
  info.bmiHeader.biHeight = -SNAKE_FRAME_H;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  for (auto _ : state) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(w, &paint);
    SetDIBitsToDevice(dc, 0, 0, SNAKE_FRAME_W, SNAKE_FRAME_H, 0, 0, 0, SNAKE_FRAME_H, snake_frame, &info, DIB_RGB_COLORS);
    EndPaint(w, &paint);
  }
  DestroyWindow(w);
}
BENCHMARK(present)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
