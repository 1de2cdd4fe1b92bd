// remake-220 runs headless through its start-up dialog in the 720 x 576
// window: the grey-blue screen (71, 71, 107), the picture doubled from
// (40, 56); one character typed a frame in black from text row 112 (screen
// row 256); the first page complete and held, wiped 3 s after its end, the
// second page typed; the module from the start; Escape, a left press and
// closing end it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "title_endings.h"
#include "title_run.h"

using namespace title_run;

namespace {

const int CX = 40, CY = 32;
const unsigned GREY_BLUE = 0x47476B, INK = 0;

std::string program() { return std::string(TITLES_BIN) + "/remake-220"; }

// Character cells (c0 .. c1, text line l) on the screen.
Box cells(int c0, int c1, int l, int dy) { return Box{CX + 16 * c0, CY + 2 * (112 + 8 * l) + dy, CX + 16 * c1, CY + 2 * (120 + 8 * l) + dy}; }

TEST(TypePagesRun, TypedHeldWipedAndTheNextPage) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  const std::string text = read_text(std::string(TITLES_BUILD) + "/remake-220/pages.txt");
  const int page_end = (int)text.find('@');  // characters of the first page, line ends included
  ASSERT_GT(page_end, 100);
  const int held = page_end + 100, next = page_end + 250;
  RecordedRun r = run_recorded(program(), "frames=" + std::to_string(next), {10, held, next}, 0, "remake-220");
  EXPECT_EQ(r.run.exit_code, 0) << r.run.err;
  ASSERT_EQ(r.shots.size(), 3u);
  const int dy = scene_dy(r.shots[0], 576);
  for (const Picture& p : r.shots) {
    EXPECT_EQ(p.pixel(10, 300 + dy), GREY_BLUE);
    EXPECT_EQ(p.pixel(700, 560 + dy), GREY_BLUE);
    EXPECT_GT(count_where(p, Box{CX, CY + 24 + dy, CX + 640, CY + 224 + dy},
                          [](unsigned c) { return c != GREY_BLUE; }), 4000) << "the picture";
  }
  // Frame 10: ten characters of "REMAKE 220 PRESENTS" typed (a frame either way).
  EXPECT_GT(count_rgb(r.shots[0], cells(0, 8, 0, dy), INK), 200);
  EXPECT_EQ(count_rgb(r.shots[0], cells(12, 40, 0, dy), INK), 0);
  EXPECT_EQ(count_rgb(r.shots[0], cells(0, 40, 1, dy), INK), 0);
  // The whole first page is held, its last line ("Have fun!") at line 12.
  EXPECT_GT(count_rgb(r.shots[1], cells(0, 9, 12, dy), INK), 200);
  EXPECT_GT(count_rgb(r.shots[1], cells(0, 40, 2, dy), INK), 500);
  // 3 s after the page's end it was wiped; the second page is being typed.
  EXPECT_EQ(count_rgb(r.shots[2], cells(0, 40, 12, dy), INK), 0);
  EXPECT_GT(count_rgb(r.shots[2], cells(0, 20, 0, dy), INK), 500) << "THE CREW OF REMAKE 220";
  ASSERT_TRUE(r.wav_loaded);
  EXPECT_GT(r.wav.rms_at(0.3, 2.0), 200.0) << "the module from the start";
}

TEST(TypePagesRun, EscapeClickAndClose) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  expect_escape_click_close_endings(program(), "remake-220");
}

}  // namespace
