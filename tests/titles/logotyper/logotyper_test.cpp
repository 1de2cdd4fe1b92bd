// The logo typer's state: the page rules ('~' and full lines), the page end
// that a '~' can jump past, glyph and column clipping, the three pulses and
// the page wait with its right-button skip, the frame step at several rates
// and the layout.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "logotyper.h"
#include "scene_common.h"
#include "shell.h"
#include "../fake_clock.h"
#include "win32.h"

const unsigned char* sc68host_title_tune = nullptr;
int sc68host_title_tune_size = 0;

extern const logotyper::LogoTitle logotyper_remake_060;

namespace {

using namespace logotyper;

std::string test_pages;
LogoTitle test_title;

// A title with the pages given (each padded to 600 characters with `fill`).
const LogoTitle* with_pages(const std::string& first, char fill = 'x') {
  test_pages.clear();
  for (int p = 0; p < PAGE_COUNT; p++) {
    std::string text = p == 0 ? first : std::string();
    text.resize(PAGE_CHARS, fill);
    test_pages += text;
  }
  test_title = logotyper_remake_060;
  test_title.pages = test_pages.c_str();
  return &test_title;
}

void reset(const LogoTitle* data, int vsync_on = 1) {
  title = data;
  fake_clock::install(vsync_on);
  window_width = 640;
  window_height = 480;
  fullscreen = 0;
  scene_logotyper_reset();
  scene_logotyper_layout();
}

// One pass of the loop at `fps` without drawing: timers, typer, pulse.
void frame(int fps) {
  fake_clock::step(fps);
  scene_logotyper_loop_timers();
  scene_logotyper_typer(scene_logotyper_step());
  scene_logotyper_pulse(scene_logotyper_step());
}

bool inked(int x, int y) { return text_buffer[4 * (x + 512 * y) + 3] == 255; }

// The title's pages: four of 600 characters, every '~' after one blank at
// column 2 of a line, and the title's name in them.
TEST(LogoTyperData, PagesFollowTheirFormat) {
  std::string pages(logotyper_remake_060.pages, PAGE_COUNT * PAGE_CHARS);
  EXPECT_NE(pages.find("remake-060"), std::string::npos);
  for (size_t i = 0; i < pages.size(); i++)
    if (pages[i] == '~') {
      EXPECT_EQ(i % PAGE_COLUMNS, 1u) << i;
      EXPECT_EQ(pages[i - 1], ' ') << i;
    }
  EXPECT_GE(logotyper_remake_060.font_glyphs, 95);
  EXPECT_LE(logotyper_remake_060.palette_entries, PALETTE_ENTRIES);
}

// A '~' moves the read position by 39 in all and starts a new line: the
// character 39 places after it is the next one printed, at column 0.
TEST(LogoTyperPage, TildeSkipsThirtyNinePlaces) {
  std::string text = "a~";
  text.resize(40, ' ');
  text += "b";
  reset(with_pages(text, ' '));
  scene_logotyper_type_one();  // a
  scene_logotyper_type_one();  // ~
  EXPECT_EQ(read_position, 40);
  EXPECT_EQ(column, 0);
  EXPECT_EQ(line, 1);
  scene_logotyper_type_one();  // b at column 0 of line 1
  int ink = 0;
  for (int y = 10; y < 18; y++)
    for (int x = 0; x < 8; x++) ink += inked(x, y);
  EXPECT_GT(ink, 0);
}

// A page whose lines are all full takes 615 steps: 600 characters, 14 line
// ends and the page end.
TEST(LogoTyperPage, FullPageTakes615Steps) {
  reset(with_pages(""));
  int steps = 0;
  while (!typer_stopped && steps < 2000) {
    scene_logotyper_type_one();
    steps++;
  }
  EXPECT_EQ(steps, 615);
  EXPECT_EQ(page, 1);
  EXPECT_EQ(pulses_to_come, 2);
  EXPECT_EQ(fading_down, 1);
}

// A '~' late on the last line takes the read position past 600: the page
// still ends there, and nothing is read beyond it.
TEST(LogoTyperPage, TildePastTheEndStillEndsThePage) {
  std::string text(PAGE_CHARS - 1, 'x');
  text += '~';
  reset(with_pages(text));
  int steps = 0;
  while (!typer_stopped && steps < 2000) {
    scene_logotyper_type_one();
    steps++;
  }
  EXPECT_TRUE(typer_stopped);
  EXPECT_LT(steps, 700);
  EXPECT_EQ(read_position, 0);
  EXPECT_EQ(page, 1);
}

// Glyph numbers outside the font draw nothing; glyphs at the edges of the
// 320 x 200 text are clipped, also left of and above it.
TEST(LogoTyperGlyph, RangeCheckedAndClipped) {
  reset(&logotyper_remake_060);
  scene_logotyper_print_glyph(8, 8, -1);
  scene_logotyper_print_glyph(8, 8, 500);
  for (int y = 0; y < 512; y++)
    for (int x = 0; x < 512; x++) ASSERT_FALSE(inked(x, y));
  scene_logotyper_print_glyph(-4, -4, 'W' - 32);
  scene_logotyper_print_glyph(316, 196, 'W' - 32);
  for (int y = 0; y < 512; y++)
    for (int x = 0; x < 512; x++)
      if (x >= TEXT_WIDTH || y >= TEXT_HEIGHT) {
        ASSERT_FALSE(inked(x, y)) << x << "," << y;
      }
}

// After a page the white pulses to blue and back (51 steps of 5 each way) and
// again 1.5 s after each pulse has ended; the page stands 5 s, so at 60 frames
// a second two pulses fit before the text is cleared and the next page typed.
TEST(LogoTyperPulse, ThreePulsesAndTheWait) {
  reset(with_pages(""));
  while (!typer_stopped) frame(60);
  int pulses = 0, frames = 0, was_down = 0;
  int lowest = 255;
  while (typer_stopped && frames < 1000) {
    frame(60);
    frames++;
    lowest = std::min(lowest, pulse_level);
    if (fading_down && !was_down) pulses++;
    was_down = fading_down;
    EXPECT_EQ(pulse_level % 5, 0);
    EXPECT_EQ(palette[PULSE_ENTRY][0], pulse_level);
    EXPECT_EQ(palette[PULSE_ENTRY][2], 255);
  }
  EXPECT_EQ(pulses, 2);
  EXPECT_EQ(lowest, 0);
  EXPECT_EQ(frames, 5 * 60 + 1);
  EXPECT_EQ(clear_request, 0);  // the frame that restarted the typer cleared the text
  for (int y = 0; y < TEXT_HEIGHT; y++)
    for (int x = 0; x < TEXT_WIDTH; x++) ASSERT_FALSE(inked(x, y));
}

// A right click while typing does nothing; on a finished page it starts the
// next one at once.
TEST(LogoTyperInput, RightClickTurnsOnlyAFinishedPage) {
  reset(with_pages(""));
  frame(60);
  scene_logotyper_message(WM_RBUTTONDOWN, 0, 0);
  EXPECT_EQ(clear_request, 0);
  while (!typer_stopped) frame(60);
  scene_logotyper_message(WM_RBUTTONUP, 0, 0);
  EXPECT_TRUE(typer_stopped);
  scene_logotyper_message(WM_RBUTTONDOWN, 0, 0);
  EXPECT_FALSE(typer_stopped);
  EXPECT_EQ(clear_request, 1);
}

// One act a frame at 60 with vertical sync and at 600 without (half the speed
// factor, rounded up at one half); one a frame at 20.
TEST(LogoTyperStep, ActsPerSecondAtSeveralRates) {
  struct {
    int fps, vsync_on, acts;
  } rates[] = {{60, 1, 60}, {600, 0, 60}, {20, 0, 20}};
  for (auto& r : rates) {
    reset(with_pages(""), r.vsync_on);
    for (int f = 0; f < r.fps; f++) frame(r.fps);
    EXPECT_NEAR(read_position + line, r.acts, 2) << r.fps;
  }
}

// Full screen draws both layers 750 wide at x 25; a quad wider than the window
// is narrowed to it, never left of it.
TEST(LogoTyperLayout, FullScreenAndNarrowWindows) {
  reset(&logotyper_remake_060);
  window_width = 800;
  window_height = 600;
  fullscreen = 1;
  scene_logotyper_layout();
  EXPECT_EQ(quad_width, 750);
  EXPECT_EQ(quad_x, 25);
  EXPECT_EQ(text_top, 131);
  EXPECT_EQ(text_height, 468);
  window_width = 640;
  window_height = 480;
  scene_logotyper_layout();
  EXPECT_EQ(quad_x, 0);
  EXPECT_EQ(quad_width, 640);
}

}  // namespace
