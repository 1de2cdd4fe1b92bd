// The animated picture runs headless through its picture start-up dialog in
// the 720 x 576 window: the picture in its palette, two pixels a pixel, at
// (40, 32 + 8) outside the ten regions; the strip from (8, 454) 704 wide and
// 66 high in the font's colours, moving 8 pixels a frame (4 steps); the
// scroll text's first '~' (character 42, handled on step 33 + 32 x 42)
// holding the strip still for a second; the tune from the first frame. A
// left press, Escape and closing end it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "title_checks.h"

using namespace title_run;

namespace {

const std::string PROGRAM = std::string(TITLES_BIN) + "/remake-183";
const std::string DATA = std::string(TITLES_BUILD) + "/remake-183/";
const int CX = 40, CY = 32, STRIP_Y = 32 + 422;
const struct {
  int x, y, w, h;
} REGIONS[10] = {{192, 41, 48, 33}, {112, 23, 48, 17}, {80, 36, 32, 20},  {144, 127, 48, 39}, {128, 103, 32, 17},
                 {176, 193, 16, 7}, {128, 173, 32, 23}, {112, 40, 64, 47}, {64, 104, 32, 61},  {96, 146, 32, 50}};

bool in_region(int x, int y) {
  for (auto& r : REGIONS)
    if (x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h) return true;
  return false;
}

int strip_mismatch(const Picture& a, const Picture& b, int dy, int shift) {
  int wrong = 0;
  for (int y = STRIP_Y + dy; y < STRIP_Y + 66 + dy; y++)
    for (int x = 8; x < 700 - shift; x++) wrong += b.pixel(x, y) != a.pixel(x + shift, y);
  return wrong;
}

TEST(AnimPicRun, PictureStripPauseAndMusic) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  RecordedRun r = run_recorded(PROGRAM, "frames=420", {60, 61, 350, 400, 420}, 0, "remake-183");
  ASSERT_EQ(r.run.exit_code, 0) << r.run.err;
  ASSERT_EQ(r.shots.size(), 5u);
  const Picture& p = r.shots[0];
  const int dy = scene_dy(p, 576);
  const std::string picture = read_text(DATA + "picture.idx"), palette = read_text(DATA + "palette.rgb");
  ASSERT_EQ(picture.size(), 320u * 200u);
  ASSERT_EQ(palette.size(), 96u);
  int wrong = 0, checked = 0;
  for (int y = 0; y < 200; y += 3)
    for (int x = 0; x < 320; x += 3) {
      if (in_region(x, 4 + y)) continue;
      int i = (unsigned char)picture[(size_t)(y * 320 + x)] & 31;
      unsigned want = i ? (unsigned)(unsigned char)palette[3 * i] << 16 | (unsigned)(unsigned char)palette[3 * i + 1] << 8 |
                              (unsigned char)palette[3 * i + 2]
                        : 0;
      checked++;
      wrong += p.pixel(CX + 2 * x, CY + 2 * (4 + y) + dy) != want;
    }
  EXPECT_GT(checked, 5000);
  EXPECT_EQ(wrong, 0);
  // The strip's glyphs in the font colours (body (187, 153, 0)), nothing of
  // them above the strip.
  EXPECT_GT(count_rgb(p, Box{8, STRIP_Y + dy, 712, STRIP_Y + 66 + dy}, 0xBB9900), 500);
  EXPECT_EQ(count_rgb(p, Box{0, dy, 720, STRIP_Y + dy}, 0xBB9900), 0);
  // Four steps a frame: 8 pixels.
  EXPECT_EQ(strip_mismatch(p, r.shots[1], dy, 8), 0);
  EXPECT_GT(strip_mismatch(p, r.shots[1], dy, 0), 100);
  // Paused from frame 346 for a second: 350 and 400 alike, 420 moved on.
  EXPECT_EQ(strip_mismatch(r.shots[2], r.shots[3], dy, 0), 0);
  EXPECT_GT(strip_mismatch(r.shots[3], r.shots[4], dy, 0), 100);

  ASSERT_TRUE(r.wav_loaded);
  EXPECT_GT(r.wav.rms_at(0.2, 1.0), 100.0);
  EXPECT_GT(r.wav.rms_at(5.5, 1.0), 100.0);
}

TEST(AnimPicRun, EndsOnALeftPressEscapeAndClosing) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  expect_endings(PROGRAM, "remake-183", click_escape_close());
}

// The pause is timed on the clock, whatever the frame rate: at 20 frames a
// second (four fixed steps a frame, the '~' on frame 345) the strip stands
// still for 20 frames, a second.
TEST(AnimPicTiming, PauseLastsASecondAtTwentyFramesASecond) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  const struct {
    const char* tag;
    const char* items;
    int still_from, still_to, moved;
  } runs[] = {{"20", "fps=20;dialog=502,500;frames=372", 347, 365, 372}};
  for (auto& rate : runs) {
    RecordedRun r = run_recorded(PROGRAM, rate.items, {rate.still_from, rate.still_to, rate.moved}, 0,
                                 std::string("remake-183-fps") + rate.tag);
    ASSERT_EQ(r.run.exit_code, 0) << rate.tag << r.run.err;
    ASSERT_EQ(r.shots.size(), 3u) << rate.tag;
    const int dy = scene_dy(r.shots[0], 576);
    EXPECT_EQ(strip_mismatch(r.shots[0], r.shots[1], dy, 0), 0) << rate.tag;
    EXPECT_GT(strip_mismatch(r.shots[1], r.shots[2], dy, 0), 100) << rate.tag;
  }
}

}  // namespace
