// remake-182 runs headless through its start-up dialog in the 720 x 576
// window: the dots in their three greys over black, the white object in the
// upper part of the 640 x 480 area at (40, 48), the scroller's white text
// with its (85, 85, 85) shadow on rows 201 .. 209 of the old screen; the tune
// from the start; a left press, Escape and closing end it. The object turns
// by the speed factor with the fast flag (600 frames a second) and by a fixed
// step without it (20).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "title_endings.h"
#include "title_run.h"

using namespace title_run;

namespace {

const int CX = 40, CY = 48;  // (720 - 640) / 2, (576 - 480) / 2

std::string program() { return std::string(TITLES_BIN) + "/remake-182"; }

// Old-screen rows y0 .. y1 across the scene area.
Box rows(int y0, int y1, int dy) { return Box{CX, CY + 2 * y0 + dy, CX + 640, CY + 2 * y1 + dy}; }

TEST(WireStarsRun, DotsObjectScrollerMusicAndEndings) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  RecordedRun r = run_recorded(program(), "frames=120", {120}, 0, "remake-182");
  EXPECT_EQ(r.run.exit_code, 0) << r.run.err;
  ASSERT_EQ(r.shots.size(), 1u);
  const Picture& p = r.shots[0];
  const int dy = scene_dy(p, 576);
  EXPECT_GT(count_rgb(p, rows(0, 240, dy), 0x777777), 20) << "the slow layer";
  EXPECT_GT(count_rgb(p, rows(0, 240, dy), 0xBBBBBB), 20);
  EXPECT_GT(count_rgb(p, rows(0, 100, dy), 0xFFFFFF), 500) << "the object";
  EXPECT_GT(count_rgb(p, rows(201, 210, dy), 0xFFFFFF), 300) << "the scroll text";
  EXPECT_GT(count_rgb(p, rows(200, 210, dy), 0x555555), 100) << "its shadow";
  // The scroller enters from the right: after 120 steps its text reaches
  // no further left than column 320 - 120 + 9.
  Box text = where_box(p, rows(201, 210, dy), [](unsigned c) { return c == 0x555555; });
  EXPECT_GE(text.x0, CX + 2 * 200);
  ASSERT_TRUE(r.wav_loaded);
  EXPECT_GT(r.wav.rms_at(0.5, 1.5), 200.0) << "the tune from the start";
  expect_escape_click_close_endings(program(), "remake-182");
}

// White pixels of the object's rows in `a` with no white pixel within four
// pixels in `b`.
int unmatched(const Picture& a, const Picture& b) {
  const int da = scene_dy(a, 576), db = scene_dy(b, 576);
  int n = 0;
  for (int y = 0; y < 200; y++)
    for (int x = CX; x < CX + 640; x++) {
      if (a.pixel(x, CY + y + da) != 0xFFFFFF) continue;
      bool near = false;
      for (int v = -4; v <= 4 && !near; v++)
        for (int u = -4; u <= 4 && !near; u++) near = b.pixel(x + u, CY + y + v + db) == 0xFFFFFF;
      n += !near;
    }
  return n;
}
int differing(const Picture& a, const Picture& b) { return unmatched(a, b) + unmatched(b, a); }

TEST(WireStarsRun, TheObjectAtSixHundredAndTwentyFramesASecond) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  RecordedRun base = run_recorded(program(), "frames=60", {19, 60}, 0, "remake-182-fps60");
  RecordedRun fast = run_recorded(program(), "fps=600;dialog=502,500;frames=592", {592}, 0, "remake-182-fps600");
  RecordedRun slow = run_recorded(program(), "fps=20;dialog=502,500;frames=20", {20}, 0, "remake-182-fps20");
  ASSERT_EQ(base.shots.size(), 2u);
  ASSERT_EQ(fast.shots.size(), 1u);
  ASSERT_EQ(slow.shots.size(), 1u);
  const int lit = count_rgb(base.shots[1], rows(0, 100, scene_dy(base.shots[1], 576)), 0xFFFFFF);
  // Frame k draws the object turned by (k - 1) x 1.5 degrees at 60; at 600
  // by (k - 2) x 0.15 (the first frame, with no time before it, takes no
  // step): frame 592 shows what frame 60 shows.
  EXPECT_LT(differing(base.shots[1], fast.shots[0]), lit / 10);
  // At 20 the fast flag is clear: a fixed step a frame, after a first frame
  // without any (no time has passed before it, and vsync is off), so frame
  // 20 shows what frame 19 shows at 60.
  EXPECT_LT(differing(base.shots[0], slow.shots[0]), lit / 10);
  EXPECT_GT(differing(base.shots[0], base.shots[1]), lit / 4) << "it does turn";
}

}  // namespace
