// remake-236 runs headless through its start-up dialog in the 720 x 576
// window (scene at (40, 32)): the screen whitening from black (a click then
// is ignored), the 320 x 246 picture doubled from the corner, then page 0's
// letters from (232, 248) in the font's colours, their rows jittering by
// the table from one shown layer to the next; a left click fades everything
// to black and the program ends; at 600 frames a second the fades keep in
// step; Escape and closing end it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "title_checks.h"

using namespace title_run;

namespace {

const std::string PROGRAM = std::string(TITLES_BIN) + "/remake-236";
const std::string DATA = std::string(TITLES_BUILD) + "/remake-236/";
const int CX = 40, CY = 32;
const int JITTER[12] = {0, 1, 2, 1, 2, 0, 2, 0, 1, 1, 2, 0};

unsigned rgb(const std::string& palette, int i) {
  return (unsigned)(unsigned char)palette[3 * i] << 16 | (unsigned)(unsigned char)palette[3 * i + 1] << 8 |
         (unsigned char)palette[3 * i + 2];
}

int picture_wrong(const Picture& p, int cy) {
  const std::string picture = read_text(DATA + "picture.idx"), palette = read_text(DATA + "picture.pal");
  int wrong = 0;
  for (int y = 0; y < 246; y += 3)
    for (int x = 0; x < 320; x += 3) {
      const int v = (unsigned char)picture[(size_t)(y * 320 + x)];
      if (v) wrong += p.pixel(CX + 2 * x, cy + 2 * y) != rgb(palette, v);
    }
  return wrong;
}

bool ink(unsigned c) { return c == 0xFFFFFF; }  // the font's first colour; the picture has no white

Box cell(int cy, int line, int column) {
  return Box{CX + 2 * (96 + 16 * column), cy + 216 + 42 * line, CX + 2 * (112 + 16 * column), cy + 216 + 42 * line + 42};
}

TEST(JitterPagesRun, FadesPictureJitteringPageAndTheClickThatEndsIt) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  // Page 0 is printed 4 s after the start fade (frame 100) and fades in for 50 frames.
  const std::vector<int> frames = {20, 120, 460, 464, 468, 540};
  RecordedRun r = run_recorded(PROGRAM, "frames=700;input=30:lclick:300:300,500:lclick:300:300", frames, 650,
                               "remake-236");
  ASSERT_EQ(r.run.exit_code, 0) << r.run.err;
  ASSERT_EQ(r.shots.size(), frames.size());
  EXPECT_FALSE(r.late_shot) << "ended after the exit fade";
  const int dy = scene_dy(r.shots[0], 576), cy = CY + dy;
  // Frame 20: a uniform grey of 20 x 0.02.
  const unsigned grey = r.shots[0].pixel(5, cy + 5);
  EXPECT_NEAR((int)(grey & 0xFF), 102, 6);
  EXPECT_EQ(count_where(r.shots[0], Box{0, cy, 720, cy + 512}, [&](unsigned c) { return c != grey; }), 0);
  // Frame 120: the picture on white, no text.
  EXPECT_EQ(picture_wrong(r.shots[1], cy), 0);
  EXPECT_EQ(r.shots[1].pixel(5, cy + 5), 0xFFFFFFu);
  EXPECT_EQ(count_where(r.shots[1], Box{CX, cy + 216, CX + 640, cy + 468}, ink), 0);
  // Page 0: letters where the page has them, none in the spaces.
  const std::string pages = read_text(DATA + "pages.txt");
  ASSERT_GE(pages.size(), 11u * 84u);
  int letters = 0;
  for (int l = 0; l < 6; l++)
    for (int c = 0; c < 14; c++) {
      const int n = count_where(r.shots[2], cell(cy, l, c), ink);
      if (pages[(size_t)(l * 14 + c)] == ' ') {
        EXPECT_EQ(n, 0) << l << "," << c;
      } else {
        letters += n > 20;
      }
    }
  EXPECT_GT(letters, 30);
  // Three consecutive layers: each letter's top row moves by twice the table's offsets.
  for (int c = 0; c < 14; c++) {
    if (pages[(size_t)c] == ' ') continue;
    std::vector<int> tops, want;
    for (int k = 2; k < 5; k++) tops.push_back(where_box(r.shots[(size_t)k], cell(cy, 0, c), ink).y0);
    for (int k = 0; k < 3; k++) want.push_back(2 * JITTER[(3 * c + k) % 12]);
    const int tmin = *std::min_element(tops.begin(), tops.end()), wmin = *std::min_element(want.begin(), want.end());
    std::vector<int> got;
    for (int t : tops) got.push_back(t - tmin);
    for (int& w : want) w -= wmin;
    std::sort(got.begin(), got.end());
    std::sort(want.begin(), want.end());
    EXPECT_EQ(got, want) << "column " << c;
  }
  // 40 frames into the exit fade: darker picture and text, the white gone grey.
  EXPECT_LT((int)(r.shots[5].pixel(5, cy + 5) & 0xFF), 120);
  EXPECT_EQ(count_where(r.shots[5], Box{CX, cy + 216, CX + 640, cy + 468}, ink), 0);
  ASSERT_TRUE(r.wav_loaded);
  EXPECT_GT(r.wav.rms_at(0.3, 3.0), 200.0) << "the module from the start";
}

TEST(JitterPagesRun, TheFadesKeepInStepAt600) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  // Half a second in, the background stands at 0.6 at both rates (the first
  // two frames of a run take no step); at 20 frames a second (no fast flag)
  // the fades take one step a frame.
  const std::vector<RateRun> runs = {
      {"60", "dialog=502,500;", 32}, {"600", "fps=600;dialog=502,500;", 300}, {"20", "fps=20;dialog=502,500;", 10}};
  std::vector<Picture> shots = shots_at_rates(PROGRAM, "remake-236", runs);
  ASSERT_EQ(shots.size(), 3u);
  for (const Picture& p : shots) ASSERT_GT(p.width, 0);
  EXPECT_NEAR((int)(shots[0].pixel(5, 5) & 0xFF), 153, 3);
  EXPECT_NEAR((int)(shots[1].pixel(5, 5) & 0xFF), 153, 3);
  EXPECT_NEAR((int)(shots[2].pixel(5, 5) & 0xFF), 41, 3);
}

TEST(JitterPagesRun, EscapeAndClose) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  expect_endings(PROGRAM, "remake-236",
                 {{"escape", "input=10:key:27:down;", 27}, {"close", "", 0}, {"early-click", "input=10:lclick:300:300;", 0}});
}

}  // namespace
