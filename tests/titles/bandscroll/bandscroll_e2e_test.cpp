// Every band scroller runs headless through its plain dialog in the
// 720 x 576 window (the 800-wide scene 40 pixels over each side): the doubled
// logo at (40, 0); thirteen 34-row bands from row 98 in their blue levels,
// the bands of one line alike (0, 6 and 12 for line 0); a line's first glyph
// comes into the window after 37 of its steps (placed at column 400, shown
// from texel 379) and the lines move 8, 6, 4 and 2 pixels a frame; the tune
// plays from the start; a left click ends the title (exit code 1, the
// button's wParam), so do Escape (27) and closing (0).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "title_checks.h"
#include "title_run.h"

using namespace title_run;

namespace {

const int TITLES[] = {258, 263, 274, 275, 277, 279, 305, 313, 317, 321};
const int LINE_OF_BAND[13] = {0, 1, 2, 3, 2, 1, 0, 1, 2, 3, 2, 1, 0};
const int BAND_BLUE[13] = {34, 68, 68, 68, 102, 102, 102, 136, 136, 136, 170, 170, 170};

// The text of a band: pixels of no red and green and some blue (stars are grey).
bool text_at(const Picture& p, int x, int y) {
  unsigned c = p.pixel(x, y);
  return (c & 0xFFFF00) == 0 && (c & 0xFF) != 0;
}
// Band k's rows on screen.
Box band(int k, int top, int width) { return Box{0, top + 98 + 34 * k, width, top + 98 + 34 * k + 34}; }
int text_pixels(const Picture& p, Box b) {
  int n = 0;
  for (int y = b.y0; y < b.y1; y++)
    for (int x = b.x0; x < b.x1; x++) n += text_at(p, x, y);
  return n;
}
// How far band b of `later` lies left of the same band of `earlier`: the
// shift (0..40) under which the most text pixels agree.
int shift_left(const Picture& earlier, const Picture& later, Box b) {
  int best = -1, best_score = -1;
  for (int s = 0; s <= 40; s++) {
    int score = 0;
    for (int y = b.y0; y < b.y1; y++)
      for (int x = b.x0; x + s < b.x1; x++) score += text_at(later, x, y) && text_at(earlier, x + s, y);
    if (score > best_score) best = s, best_score = score;
  }
  return best;
}

struct Ending {
  const char* input;
  int exit_code;
};
const Ending ENDINGS[] = {{"input=70:lclick:300:300;", 1}, {"input=70:key:27:down;", 27}, {"", 0}};

using BandScrollRun = DisplayRun<int>;

TEST_P(BandScrollRun, LogoBandsSpeedsTuneAndEnding) {
  const int n = TITLES[GetParam()];
  const Ending& e = ENDINGS[GetParam() % 3];
  const std::string name = "remake-" + std::to_string(n);
  const bool ends_early = e.input[0] != 0;
  RecordedRun r = run_recorded(std::string(TITLES_BIN) + "/" + name, std::string("frames=120;") + e.input,
                               {8, 12, 30, 60, 61}, ends_early ? 71 : 0, name);
  ASSERT_EQ(r.run.exit_code, e.exit_code) << name << r.run.err;
  ASSERT_EQ(r.shots.size(), 5u) << name;
  const Picture& p = r.shots[3];
  ASSERT_EQ(p.width, 718);
  const int top = scene_dy(p, 576);

  // The logo inside its doubled quad; nothing but stars between it and the bands.
  EXPECT_GT(lit_pixels(p, shifted(Box{40, 0, 680, 76}, top)), 1500) << name;
  EXPECT_EQ(text_pixels(p, Box{0, 0, 718, top + 98}), 0) << name;
  EXPECT_EQ(text_pixels(p, Box{0, top + 98 + 13 * 34, 718, p.height}), 0) << name;

  // Each band in its blue level, the bands of one line alike.
  for (int k = 0; k < 13; k++) {
    const Box b = band(k, top, 718);
    int wrong = 0, right = 0;
    for (int y = std::max(b.y0, 0); y < b.y1; y++)
      for (int x = 0; x < 718; x++) {
        if (!text_at(p, x, y)) continue;
        int blue = (int)(p.pixel(x, y) & 0xFF);
        (std::abs(blue - BAND_BLUE[k]) <= 1 ? right : wrong)++;
      }
    EXPECT_GT(right, 200) << name << " band " << k;
    EXPECT_EQ(wrong, 0) << name << " band " << k;
    const int twin = LINE_OF_BAND[k] == 0 ? 6 : k < 6 ? 12 - k : k;  // band of the same line below
    if (twin == k || band(twin, top, 718).y1 > p.height) continue;
    int differ = 0;
    for (int y = 0; y < 34; y++)
      for (int x = 0; x < 718; x++)
        differ += text_at(p, x, b.y0 + y) != text_at(p, x, band(twin, top, 718).y0 + y);
    EXPECT_EQ(differ, 0) << name << " bands " << k << ", " << twin;
  }

  // The first glyph comes in after 37 steps: line 0 (4 a frame) by frame 10,
  // line 3 (one a frame) not before frame 37.
  EXPECT_EQ(text_pixels(r.shots[0], band(0, top, 718)), 0) << name;
  EXPECT_GT(text_pixels(r.shots[1], band(0, top, 718)), 0) << name;
  EXPECT_EQ(text_pixels(r.shots[2], band(3, top, 718)), 0) << name;
  // Speeds: 8, 6, 4 and 2 pixels a frame for lines 0..3.
  for (int line = 0; line < 4; line++)
    EXPECT_EQ(shift_left(r.shots[3], r.shots[4], band(line, top, 718)), 8 - 2 * line) << name << " line " << line;

  EXPECT_EQ(r.late_shot, false) << name;
  ASSERT_TRUE(r.wav_loaded) << name;
  EXPECT_GT(r.wav.rms_at(0.2, 1.0), 100.0) << name;
}

// In full screen the 800 x 600 frame holds the whole scene 12 rows down, the
// logo from x 80 and the bands from x 0 to 800: a glyph shows at the right
// edge soon after it enters (texel 399 is x 798).
TEST(BandScrollScreens, FullScreen) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  RecordedRun r = run_recorded(std::string(TITLES_BIN) + "/remake-305", "dialog=505,500;frames=60", {7, 60}, 0, "r305-full");
  ASSERT_EQ(r.run.exit_code, 0) << r.run.err;
  ASSERT_EQ(r.shots.size(), 2u);
  const Picture& p = r.shots[1];
  ASSERT_EQ(p.width, 800);
  ASSERT_EQ(p.height, 600);
  EXPECT_GT(lit_pixels(p, Box{80, 12, 720, 88}), 1500);
  EXPECT_EQ(text_pixels(p, Box{0, 0, 800, 110}), 0);
  EXPECT_EQ(text_pixels(p, Box{0, 110 + 13 * 34, 800, 600}), 0);
  EXPECT_GT(text_pixels(p, Box{0, 110, 800, 110 + 34}), 200);
  EXPECT_GT(text_pixels(r.shots[0], Box{760, 110, 800, 110 + 34}), 0);  // line 0 after 28 steps
}

// Without vertical sync at 600 frames a second the lines step by their
// countdowns: line 0 every third frame, line 3 every twelfth (8 and 2 pixels
// in 12 frames); at 20 the fixed steps run, 8 and 2 pixels a frame.
TEST(BandScrollScreens, At600And20FramesASecond) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  const std::string program = std::string(TITLES_BIN) + "/remake-313";
  RecordedRun at600 = run_recorded(program, "fps=600;dialog=503,500;frames=612", {600, 612}, 0, "r313-600");
  RecordedRun at20 = run_recorded(program, "fps=20;dialog=503,500;frames=61", {60, 61}, 0, "r313-20");
  for (const RecordedRun* r : {&at600, &at20}) {
    ASSERT_EQ(r->run.exit_code, 0) << r->run.err;
    ASSERT_EQ(r->shots.size(), 2u);
  }
  const int top = scene_dy(at600.shots[0], 576);
  EXPECT_EQ(shift_left(at600.shots[0], at600.shots[1], band(0, top, 718)), 8);
  EXPECT_EQ(shift_left(at600.shots[0], at600.shots[1], band(3, top, 718)), 2);
  EXPECT_EQ(shift_left(at20.shots[0], at20.shots[1], band(0, top, 718)), 8);
  EXPECT_EQ(shift_left(at20.shots[0], at20.shots[1], band(3, top, 718)), 2);
}

// Escape and closing on a member whose parameterised run ends by a click.
TEST(BandScrollEndings, EscapeAndClose) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  EXPECT_EQ(escape_and_close_faults(std::string(TITLES_BIN) + "/remake-258", "bs-end-258"), "");
}

INSTANTIATE_TEST_SUITE_P(Titles, BandScrollRun, ::testing::Range(0, (int)(sizeof TITLES / sizeof TITLES[0])),
                         [](const ::testing::TestParamInfo<int>& i) { return "remake_" + std::to_string(TITLES[i.param]); });

}  // namespace
