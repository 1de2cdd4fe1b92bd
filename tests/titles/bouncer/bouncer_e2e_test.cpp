// The bouncing letters run headless through their start-up dialog in the
// 720 x 576 window (the scene at (8, 18)): the water's seven lines and floor,
// the logo picture twice its size at (80, 30), the 29 bobs from their path
// tables, letters entering from the right; the letters stand still while the
// right button is held and move again after; the tune from the first frame; a
// left press, Escape and closing end it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "title_checks.h"

using namespace title_run;

namespace {

const std::string PROGRAM = std::string(TITLES_BIN) + "/remake-136";
const std::string DATA = std::string(TITLES_BUILD) + "/remake-136/";
const int CX = 8, CY = 18;

// The letter pixels (grey, pink or the ramp's blues) of the strip above the waterline.
std::vector<int> letter_pixels(const Picture& p, int dy) {
  std::vector<int> at;
  for (int y = CY + 124; y < CY + 124 + 2 * 184; y++)
    for (int x = CX; x < CX + 704; x++) {
      unsigned c = p.pixel(x, y + dy);
      if (c == 0xFF9B9B || c == 0x777777) at.push_back(y * 1000 + x);
    }
  return at;
}

TEST(BouncerRun, WaterPicturesBobsLettersHoldAndMusic) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  const int frames[] = {1, 160, 200, 240};
  std::string shots, wav = tmp_path("remake-136.wav");
  std::vector<std::string> files{wav};
  for (int f : frames) {
    files.push_back(tmp_path("remake-136-" + std::to_string(f) + ".png"));
    shots += (shots.empty() ? "" : ",") + std::to_string(f) + ":" + files.back();
  }
  remove_files(files);
  title_run::Run r = run(PROGRAM, "frames=240;input=150:rdown:300:300,201:rup:300:300;wav=" + wav + ";shot=" + shots,
                         "remake-136-main");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  Picture p[4];
  for (int i = 0; i < 4; i++) ASSERT_TRUE(p[i].load(files[i + 1])) << files[i + 1];
  const int dy = scene_dy(p[0], 576);

  // The floor from cy + 490 down, the lines above it.
  EXPECT_EQ(p[0].pixel(3, CY + 495 + dy), 0x000066u);
  EXPECT_EQ(p[0].pixel(3, 570 + dy), 0x000066u);
  for (int i = 0; i < 7; i++) {
    unsigned c = p[0].pixel(3, CY + 478 + 2 * i + dy);
    EXPECT_TRUE(c == (unsigned)(17 * (i + 1)) || c == (unsigned)(17 * i)) << i << " " << std::hex << c;
  }

  // The logo picture twice its size at (80, cy + 12): grey levels where it is set.
  const std::string picture1 = read_text(DATA + "picture1.idx");
  const unsigned greys[7] = {0xAAAAAA, 0x999999, 0x888888, 0x777777, 0x666666, 0x555555, 0};
  int wrong = 0, checked = 0;
  for (int y = 0; y < 56; y += 3)
    for (int x = 0; x < 272; x += 5) {
      int v = (unsigned char)picture1[(size_t)(y * 272 + x)];
      if (v < 1 || v > 6) continue;
      checked++;
      wrong += p[0].pixel(80 + 2 * x, CY + 12 + 2 * y + dy) != greys[v - 1];
    }
  EXPECT_GT(checked, 50);
  EXPECT_EQ(wrong, 0);

  // The last bob of frame 1 (drawn over the others): angles 25, 30, 38 and 24
  // steps of the chain on from 0, X = bob_x[c] + bob_x[d], Y = bob_y[a] + bob_y[b].
  const std::string bob = read_text(DATA + "bob.idx");
  auto cos_entry = [](int i) {
    int k = i < 512 ? i : 1023 - i;
    return (int)std::lround(16380.0 * std::cos(M_PI * k / 512.0));
  };
  auto path_x = [&](int k) { return 84 + ((cos_entry(k) * 272) >> 16); };
  auto path_y = [&](int k) { return 42 + ((cos_entry(k) * 168) >> 16); };
  const int n = 28;
  int bx = path_x(38 * n % 1024) + path_x(24 * n % 1024), by = path_y(25 * n % 1024) + path_y(30 * n % 1024);
  const unsigned bob_colours[3] = {0x0000DD, 0x000099, 0x000055};
  wrong = checked = 0;
  for (int y = 0; y < 15; y++)
    for (int x = 0; x < 16; x++) {
      int v = (unsigned char)bob[(size_t)(y * 16 + x)];
      if (!v) continue;
      checked++;
      wrong += p[0].pixel(2 * bx + 2 * x, CY + 122 + 2 * by + 2 * y + dy) != bob_colours[v - 1];
    }
  EXPECT_GT(checked, 20);
  EXPECT_EQ(wrong, 0);

  // Letters are in by frame 160; held from 150 to 201 they do not move.
  std::vector<int> a = letter_pixels(p[1], dy), b = letter_pixels(p[2], dy), c = letter_pixels(p[3], dy);
  EXPECT_GT(a.size(), 100u);
  EXPECT_EQ(a, b);
  EXPECT_NE(b, c);

  Wav w;
  ASSERT_TRUE(w.load(wav));
  EXPECT_GT(w.rms_at(0.3, 1.0), 100.0);
  EXPECT_GT(w.rms_at(2.5, 1.0), 100.0);
}

TEST(BouncerRun, EndsOnALeftPressEscapeAndClosing) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  expect_endings(PROGRAM, "remake-136", click_escape_close());
}

// With vertical sync off the stars move by the speed factor: after 1.5 s a
// run at 600 and one at 20 frames a second have their stars where the 60 fps
// run has them (in the band above the logo, where nothing else is drawn).
TEST(BouncerTiming, StarsStayInStepAtSixHundredAndTwentyFramesASecond) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  const std::vector<RateRun> runs = {{"60", "dialog=502,500;", 90}, {"600", "fps=600;dialog=502,500;", 900}, {"20", "fps=20;dialog=502,500;", 30}};
  std::vector<Picture> shots = shots_at_rates(PROGRAM, "remake-136", runs);
  std::vector<int> columns[3];
  for (int i = 0; i < 3; i++) {
    const Picture& p = shots[(size_t)i];
    ASSERT_GT(p.width, 0) << runs[(size_t)i].tag;
    int dy = scene_dy(p, 576);
    for (int x = 0; x < 720; x++)
      for (int y = CY + 16; y < CY + 22; y++)
        if (p.pixel(x, y + dy) != 0) {
          columns[i].push_back(x);
          break;
        }
  }
  ASSERT_FALSE(columns[0].empty());
  for (int i = 1; i < 3; i++) {
    ASSERT_EQ(columns[i].size(), columns[0].size()) << runs[(size_t)i].tag;
    // Within one frame's step of the slower run (up to 6 and 18 pixels, warped
    // by the field's curve up to twice).
    const int tolerance = i == 1 ? 12 : 40;
    for (size_t k = 0; k < columns[0].size(); k++) EXPECT_NEAR(columns[i][k], columns[0][k], tolerance) << runs[(size_t)i].tag;
  }
}

}  // namespace
