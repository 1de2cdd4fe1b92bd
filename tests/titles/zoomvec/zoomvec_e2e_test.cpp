// The zooming wireframe runs headless through its start-up dialog in the
// 720 x 576 window (the 704 x 512 picture at (8, 32)): blue stars running
// right behind a white plate that grows from a point at the picture's
// (176, 100) until its zoom ends at frame 151, two strips of coloured text
// below it, the second twice as fast; the module from the start. At 600 and
// 20 frames a second the landed plate turns as at 60. Escape, a left press
// and closing end it with their exit codes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "title_checks.h"
#include "title_endings.h"

using namespace title_run;

namespace {

const int CX = 8, CY = 32;  // (720 - 704) / 2, (576 - 512) / 2
const std::string PROGRAM = std::string(TITLES_BIN) + "/remake-159";

bool is_star(unsigned c) { return c == 0x000077 || c == 0x000099 || c == 0x0000BB || c == 0x0000DD; }
bool is_white(unsigned c) { return c == 0xFFFFFF; }
bool is_text(unsigned c) { return c != 0 && !is_star(c) && !is_white(c); }

// The plate's white box within the object area (picture rows 0 to 212).
Box plate_box(const Picture& p, int dy) {
  return shifted(where_box(p, shifted(Box{CX, CY, CX + 704, CY + 2 * 213}, dy), is_white), -dy);
}

// The leftmost text pixel of a strip's glyph rows (below the stars' lowest row).
int strip_left(const Picture& p, int strip, int dy) {
  const int y0 = CY + 2 * (213 + 20 * strip) + 8, y1 = CY + 2 * (213 + 20 * strip + 20);
  for (int x = CX; x < CX + 704; x++)
    for (int y = y0; y < y1; y++)
      if (is_text(p.pixel(x, y + dy))) return x;
  return -1;
}

TEST(ZoomvecRun, StarsZoomStripsAndMusic) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  RecordedRun r = run_recorded(PROGRAM, "frames=210", {1, 100, 150, 200}, 0, "remake-159");
  ASSERT_EQ(r.run.exit_code, 0) << r.run.err;
  ASSERT_EQ(r.shots.size(), 4u);
  const std::vector<Picture>& p = r.shots;
  const int dy = scene_dy(p[0], 576);
  const Box all{0, 0, 720, 576};

  // Frame 1: stars in their four blues, the plate a dot at (176, 100), no text.
  EXPECT_GT(count_where(p[0], shifted(all, dy), is_star), 150);
  Box dot = plate_box(p[0], dy);
  ASSERT_FALSE(dot.empty());
  EXPECT_NEAR((dot.x0 + dot.x1) / 2, CX + 2 * 176, 4);
  EXPECT_NEAR((dot.y0 + dot.y1) / 2, CY + 2 * 100, 4);
  EXPECT_LT(dot.x1 - dot.x0, 12);
  EXPECT_EQ(count_where(p[0], shifted(all, dy), is_text), 0);
  // Nothing but stars, wire and text anywhere.
  for (const Picture& q : p)
    EXPECT_EQ(count_where(q, shifted(all, dy), [](unsigned c) { return c != 0 && !is_star(c) && !is_white(c) && !is_text(c); }), 0);

  // The plate grows as it comes nearer; from frame 151 it stands at its
  // target distance, within the object area (the plate is 100 x 100 at
  // distance 155: up to 2 x 150 x 71 / 105 pixels across when turned).
  Box b100 = plate_box(p[1], dy), b150 = plate_box(p[2], dy), b200 = plate_box(p[3], dy);
  EXPECT_GT(b150.x1 - b150.x0, b100.x1 - b100.x0);
  EXPECT_GT(b200.x1 - b200.x0, 100);
  EXPECT_LT(b200.x1 - b200.x0, 2 * 210);
  EXPECT_GE(b200.y0, CY);
  EXPECT_LE(b200.y1, CY + 2 * 213);

  // The strips: the first frame, timed from the loop's start, is fast and
  // takes the timed path (strip 1's countdown falls below 0: one step); then
  // the fixed-step path moves strip 0 one step and strip 1 two on every
  // second frame (2, 4, ...). Each one's first glyph is written at column 352
  // on its 17th step and shifted once, so after frame 100 (50 and 101 steps)
  // it starts at 318 and 267 plus its first ink column.
  int s0 = strip_left(p[1], 0, dy), s1 = strip_left(p[1], 1, dy);
  EXPECT_GE(s0, CX + 2 * 318);
  EXPECT_LT(s0, CX + 2 * (318 + 16));
  EXPECT_GE(s1, CX + 2 * 267);
  EXPECT_LT(s1, CX + 2 * (267 + 16));
  // Frame 200: 50 and 100 steps further.
  EXPECT_EQ(strip_left(p[3], 0, dy), s0 - 2 * 50);
  EXPECT_EQ(strip_left(p[3], 1, dy), s1 - 2 * 100);

  ASSERT_TRUE(r.wav_loaded);
  EXPECT_GT(r.wav.rms_at(0.5, 1.0), 100.0);
  EXPECT_GT(r.wav.rms_at(3.0, 0.5), 100.0);
}

// The zoom, the turn and the stars move by the speed factor: at 4 s the
// landed plate of a run at 600 and of one at 20 frames a second (vertical
// sync off) stands where the 60 fps run has it, the 20 fps run within two of
// its steps (its first frames are timed from the loop's start).
TEST(ZoomvecTiming, TheLandedPlateStaysInStepAtSixHundredAndTwenty) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  const std::vector<RateRun> runs = {{"60", "", 240}, {"600", "fps=600;dialog=502,500;", 2400}, {"20", "fps=20;dialog=502,500;", 80}};
  std::vector<Picture> shots = shots_at_rates(PROGRAM, "remake-159", runs);
  Box b[3];
  for (int i = 0; i < 3; i++) {
    ASSERT_GT(shots[(size_t)i].width, 0) << runs[(size_t)i].tag;
    b[i] = plate_box(shots[(size_t)i], scene_dy(shots[(size_t)i], 576));
    ASSERT_FALSE(b[i].empty()) << runs[(size_t)i].tag;
  }
  EXPECT_NEAR(b[1].x0, b[0].x0, 4);
  EXPECT_NEAR(b[1].y0, b[0].y0, 4);
  EXPECT_NEAR(b[1].x1, b[0].x1, 4);
  EXPECT_NEAR(b[2].x0, b[0].x0, 16);
  EXPECT_NEAR(b[2].y0, b[0].y0, 16);
  EXPECT_NEAR(b[2].x1, b[0].x1, 16);
}

// Full screen: the 704 x 512 picture centred on the 640-pixel frame (from
// x -32) at its top, the strips 16 picture rows higher, the stars' range 386
// rows. Where the display refuses the mode, the answer "yes" runs the title
// windowed at 640 x 480 with the picture centred there (16 rows above the top).
TEST(ZoomvecRun, FullScreenPlacesThePictureAtTheTop) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  std::string shot = tmp_path("remake-159-full.png");
  remove_files({shot});
  title_run::Run r = run(PROGRAM, "dialog=503,500;frames=100;shot=100:" + shot, "remake-159-full");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  Picture p;
  ASSERT_TRUE(p.load(shot));
  ASSERT_GE(p.width, 638);
  const int dy = scene_dy(p, 480);
  const bool refused = r.err.find("Fullscreen Mode Is Not Supported") != std::string::npos;
  const int cx = -32, cy = refused ? -16 : 0, rows = refused ? 213 : 197;
  // Strip 0 after frame 100 as windowed: from picture column 318 plus its ink.
  int left = -1;
  for (int x = 0; x < p.width && left < 0; x++)
    for (int y = cy + 2 * rows + 8; y < cy + 2 * (rows + 20); y++)
      if (is_text(p.pixel(x, y + dy))) {
        left = x;
        break;
      }
  EXPECT_GE(left, cx + 2 * 318);
  EXPECT_LT(left, cx + 2 * (318 + 16));
  // Nothing of the strips above their first row.
  int above = 0;
  for (int y = cy + 2 * rows - 40; y < cy + 2 * rows; y++)
    for (int x = 0; x < p.width; x++) above += is_text(p.pixel(x, y + dy));
  EXPECT_EQ(above, 0);
  // The stars stay within 2 x 0 + 386 rows (a point 2 pixels high).
  int low_stars = 0;
  for (int y = 390; y < 480; y++)
    for (int x = 0; x < p.width; x++) low_stars += is_star(p.pixel(x, y + dy));
  if (!refused) { EXPECT_EQ(low_stars, 0); }
}

TEST(ZoomvecRun, EscapeALeftPressAndClosingEndIt) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  expect_escape_click_close_endings(PROGRAM, "remake-159");
}

}  // namespace
