// remake-150 runs headless through its water dialog: the picture fades in
// over 15 frames with its rows doubled at (40, 32), the red scroller bounces
// at rows 2 x (table value + 240), the module plays from the start; a left
// press fades everything out and the program ends one black frame after; the
// bounce and fade keep time at 600 and 20 frames a second; Escape ends it with 27.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "title_checks.h"
#include "title_run.h"

using namespace title_run;

namespace {

const std::string PROGRAM = std::string(TITLES_BIN) + "/remake-150";
const std::string DATA = std::string(TITLES_BUILD) + "/remake-150/";

std::vector<int> bounce_table() {
  std::vector<int> t;
  std::string s = read_text(std::string(REMAKE_SOURCE_DIR) + "/data/titles/remake-150/bounce.txt");
  size_t at = 0;
  while (at < s.size()) {
    size_t comma = s.find(',', at);
    t.push_back(std::atoi(s.substr(at, comma - at).c_str()));
    if (comma == std::string::npos) break;
    at = comma + 1;
  }
  return t;
}

Box red_rows(const Picture& p) {
  return where_box(p, Box{40, 0, 680, p.height}, [](unsigned c) { return c == 0xBB0000; });
}

TEST(FadePicRun, PictureScrollerMusicAndTheClick) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  RecordedRun r = run_recorded(PROGRAM, "frames=200;input=40:lclick:300:300", {8, 30, 45}, 100, "remake-150");
  ASSERT_EQ(r.shots.size(), 3u) << r.run.err;
  EXPECT_EQ(r.run.exit_code, 0) << r.run.err;
  EXPECT_FALSE(r.late_shot) << "ended after the fade-out";
  const std::string picture = read_text(DATA + "picture.idx"), palette = read_text(DATA + "palette.bin");
  ASSERT_EQ(picture.size(), 640u * 255u);
  const int oy = 32 + scene_dy(r.shots[0], 576);
  // Frame 30: the picture at full strength, outside the scroller's rows.
  const std::vector<int> bounce = bounce_table();
  ASSERT_EQ(bounce.size(), 156u);
  const int top = oy + 2 * (bounce[(size_t)(2 * 29 % 156)] + 240);
  int wrong = 0;
  for (int y = 0; y < 255; y += 3)
    for (int x = 0; x < 640; x += 3) {
      int sy = oy + 2 * y;
      if (sy >= top - 1 && sy < top + 33) continue;
      unsigned char v = (unsigned char)picture[(size_t)(y * 640 + x)];
      unsigned want = v ? (unsigned)(unsigned char)palette[3 * v] << 16 | (unsigned)(unsigned char)palette[3 * v + 1] << 8 |
                              (unsigned char)palette[3 * v + 2]
                        : 0;
      wrong += r.shots[1].pixel(40 + x, sy) != want || r.shots[1].pixel(40 + x, sy + 1) != want;
    }
  EXPECT_EQ(wrong, 0);
  // The scroller's red within its 32 rows at the bounce of frame 30.
  Box red = red_rows(r.shots[1]);
  EXPECT_GE(red.y0, top);
  EXPECT_LE(red.y1, top + 32);
  EXPECT_GT(red.y1 - red.y0, 16);
  // Frame 8: half-way in, the picture dimmer; frame 45: fading out, dimmer again.
  auto level = [&](const Picture& p) {
    double sum = 0;
    for (int y = oy + 10; y < oy + 200; y += 4)
      for (int x = 50; x < 670; x += 4) sum += p.pixel(x, y) >> 16;
    return sum;
  };
  double full = level(r.shots[1]);
  EXPECT_NEAR(level(r.shots[0]) / full, 8.0 / 15, 0.08);
  EXPECT_NEAR(level(r.shots[2]) / full, 1.0 - 5.0 / 15, 0.08);
  ASSERT_TRUE(r.wav_loaded);
  EXPECT_GT(r.wav.rms_at(0.1, 0.5), 100.0);
}

TEST(FadePicRun, BounceAndFadeKeepTimeAtOtherRates) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  // Two seconds in: the bounce within a frame's worth (near the table's
  // lowest, where it changes slowly). The scroller itself runs by steps a
  // frame, so the rates show different letters; their tops stand alike.
  std::vector<Picture> shots = shots_at_rates(PROGRAM, "remake-150", {{"60", "", 120},
                                                                       {"600", "fps=600;dialog=502,500;", 1200},
                                                                       {"20", "fps=20;dialog=502,500;", 40}});
  Box b[3];
  for (int i = 0; i < 3; i++) {
    ASSERT_GT(shots[(size_t)i].width, 0);
    b[i] = red_rows(shots[(size_t)i]);
  }
  ASSERT_GT(b[0].y1, b[0].y0);
  for (int i = 1; i < 3; i++) EXPECT_NEAR(b[i].y0, b[0].y0, 6) << i;
}

TEST(FadePicRun, FullScreenPictureAtItsOrigin) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  // "FullScreen" (503) ticked: 800 x 600 with the picture at (80, 44).
  RecordedRun r = run_recorded(PROGRAM, "dialog=503,500;frames=30", {30}, 0, "remake-150-full");
  ASSERT_EQ(r.shots.size(), 1u) << r.run.err;
  const Picture& p = r.shots[0];
  ASSERT_EQ(p.width, 800);
  ASSERT_EQ(p.height, 600);
  const std::string picture = read_text(DATA + "picture.idx"), palette = read_text(DATA + "palette.bin");
  int wrong = 0;
  for (int y = 0; y < 180; y += 4)
    for (int x = 0; x < 640; x += 4) {
      unsigned char v = (unsigned char)picture[(size_t)(y * 640 + x)];
      unsigned want = v ? (unsigned)(unsigned char)palette[3 * v] << 16 | (unsigned)(unsigned char)palette[3 * v + 1] << 8 |
                              (unsigned char)palette[3 * v + 2]
                        : 0;
      wrong += p.pixel(80 + x, 44 + 2 * y) != want;
    }
  EXPECT_EQ(wrong, 0);
  EXPECT_TRUE(rect_empty(p, Box{0, 0, 800, 44}));
}

TEST(FadePicRun, EscapeAndClose) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  expect_endings(PROGRAM, "remake-150", {{"escape", "input=10:key:27:down;", 27}, {"close", "", 0}});
}

}  // namespace
