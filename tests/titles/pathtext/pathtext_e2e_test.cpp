// The path-letter titles run headless in their 720 x 576 window (scene at
// (8, 32), half-width 352): the curtain's red lines 2 pixels thick at window
// rows 24 and 520 across the window; the first item (spaces) shows nothing,
// the next fades in within 60 frames, its letters white between the lines;
// the stars grey between the lines only; scroller A in rows 268 .. 332 in its
// row colours; scroller B's grey and white below it; the module from the
// start. Each item fades in (50 frames) before it may fade out: item 1 loads
// about frame 101 and stays 4.8 s from its load; the "p" of item 2 (loaded
// about frame 441) closes the top line at one a frame down to row 124, and by
// frame 540 the logo stands above it at x 40 .. 680, y 26 .. 122. A left press ends the program with 1, Escape with 27, closing
// with 0.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "title_endings.h"
#include "title_run.h"

using namespace title_run;

namespace {

const int WINDOW_H = 576;
const unsigned RED = 0xFF0000;

int count_if(const Picture& p, Box b, bool (*test)(unsigned)) {
  int n = 0;
  for (int y = b.y0 < 0 ? 0 : b.y0; y < b.y1 && y < p.height; y++)
    for (int x = b.x0 < 0 ? 0 : b.x0; x < b.x1 && x < p.width; x++) n += test(p.pixel(x, y));
  return n;
}
bool white(unsigned c) { return c == 0xFFFFFF; }
bool red(unsigned c) { return c == RED; }
bool star_grey(unsigned c) { return c == 0x777777 || c == 0xAAAAAA || c == 0xDDDDDD; }

const unsigned ROWS_A[] = {0x000022, 0x110044, 0x221166, 0x332277, 0x445599, 0x5544AA, 0x6666BB, 0x443399,
                           0x221155, 0x332266, 0x440077, 0x550077, 0x440066, 0x330055, 0x220044, 0x110033};

class PathtextRun : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  }
};

TEST_P(PathtextRun, CurtainLettersStarsScrollersAndModule) {
  const std::string name = std::string("remake-") + GetParam();
  const std::string program = std::string(TITLES_BIN) + "/" + name;
  const int shots[] = {2, 90, 300, 540};
  std::vector<std::string> files;
  std::string automation = "frames=541;wav=" + tmp_path(name + ".wav") + ";shot=";
  for (int k : shots) {
    files.push_back(tmp_path(name + "-" + std::to_string(k) + ".png"));
    automation += (k == shots[0] ? "" : ",") + std::to_string(k) + ":" + files.back();
  }
  files.push_back(tmp_path(name + ".wav"));
  remove_files(files);
  title_run::Run r = run(program, automation, name);
  ASSERT_EQ(r.exit_code, 0) << r.err;
  Picture p[4];
  for (int i = 0; i < 4; i++) ASSERT_TRUE(p[i].load(files[i])) << files[i];
  const int dy = scene_dy(p[0], WINDOW_H);

  for (int i = 0; i < 3; i++) {
    // The lines: two rows of red across the window at 24 and 520 (window rows,
    // not centred); scroller B's band, drawn after them, covers part of the
    // bottom one once it has rows to show.
    for (int line : {24, 520}) {
      if (line == 520 && i > 0) continue;
      const int n = count_if(p[i], Box{0, line - 2 + dy, p[i].width, line + 2 + dy}, red);
      EXPECT_GE(n, 2 * (p[i].width - 4)) << shots[i] << " line " << line;
      EXPECT_LE(n, 2 * p[i].width) << shots[i] << " line " << line;
    }
    // Nothing above the top line but the stars of the scene (none there).
    EXPECT_EQ(lit_pixels(p[i], Box{0, 0, p[i].width, 22 + dy}), 0) << shots[i];
    // Stars only between the lines.
    EXPECT_GT(count_if(p[i], Box{0, 26 + dy, p[i].width, 518 + dy}, star_grey), 20) << shots[i];
    EXPECT_EQ(count_if(p[i], Box{0, 522 + dy, p[i].width, 576}, star_grey), 0) << shots[i];
  }
  // The first item is spaces; by frame 300 the second stands, white.
  const Box between{0, 26 + dy, 720, 518 + dy};
  EXPECT_LT(count_if(p[0], Box{8, 26 + dy, 8 + 704, 268 + dy}, white), 10);
  EXPECT_GT(count_if(p[2], between, white), 500);
  // Scroller A: its colours in rows 268 .. 332, between x 8 and 712.
  const std::set<unsigned> rows_a(std::begin(ROWS_A), std::end(ROWS_A));
  int in_a = 0, outside_a = 0;
  for (int y = 0; y < p[2].height; y++)
    for (int x = 0; x < p[2].width; x++) {
      const unsigned c = p[2].pixel(x, y);
      if (!rows_a.count(c) || c == 0x000022) continue;
      const bool inside = y >= 268 + dy && y < 332 + dy && x >= 8 && x < 712;
      (inside ? in_a : outside_a)++;
    }
  EXPECT_GT(in_a, 1000);
  EXPECT_EQ(outside_a, 0);
  // Scroller B: grey 136 and white in its band, below scroller A.
  EXPECT_GT(count_if(p[2], Box{8, 332 + dy, 712, 576}, [](unsigned c) { return c == 0x888888; }), 200);

  // The top line closed at 124, the logo above it.
  EXPECT_GE(count_if(p[3], Box{0, 122 + dy, p[3].width, 126 + dy}, red), 2 * (p[3].width - 4));
  EXPECT_EQ(count_if(p[3], Box{0, 20 + dy, p[3].width, 28 + dy}, red), 0);
  int logo = 0, beside = 0;
  for (int y = 0; y < 121 + dy; y++)
    for (int x = 0; x < p[3].width; x++) {
      const unsigned c = p[3].pixel(x, y);
      if (!c || star_grey(c) || white(c) || red(c)) continue;
      (x >= 40 && x < 680 && y >= 26 + dy ? logo : beside)++;
    }
  EXPECT_GT(logo, 3000);
  EXPECT_EQ(beside, 0);

  Wav wav;
  ASSERT_TRUE(wav.load(files.back()));
  EXPECT_GT(wav.rms_at(0.4, 1.5), 300.0);
  EXPECT_GT(wav.rms_at(3.0, 1.5), 300.0);
}

INSTANTIATE_TEST_SUITE_P(Titles, PathtextRun, ::testing::Values("063", "073"),
                         [](const ::testing::TestParamInfo<const char*>& i) { return std::string("remake_") + i.param; });

// Full screen (800 x 600): the scene at (0, 32), half-width 400, so the
// scrollers 800 wide (scroller A's colours out to x 800) and the lines across
// the screen; the same at 600 and at 20 frames a second with vertical sync
// off (the curtain, the fades and the stays keep time; the path and the
// scrollers step by their own pace).
TEST(PathtextFullScreen, WiderScenesAtEveryRate) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  const std::string program = std::string(TITLES_BIN) + "/remake-063";
  struct {
    const char* tag;
    const char* items;
    int frame;
    bool letters;  // the second item stands by then (from about 2.5 s on)
  } runs[] = {{"60", "dialog=503,500;", 300, true}, {"600", "fps=600;dialog=502,503,500;", 900, false},
              {"20", "fps=20;dialog=502,503,500;", 100, true}};
  const std::set<unsigned> rows_a(std::begin(ROWS_A), std::end(ROWS_A));
  for (auto& rate : runs) {
    const std::string shot = tmp_path(std::string("remake-063-fs-") + rate.tag + ".png");
    remove_files({shot});
    title_run::Run r = run(program, std::string(rate.items) + "frames=" + std::to_string(rate.frame) + ";shot=" +
                                        std::to_string(rate.frame) + ":" + shot,
                           std::string("remake-063-fs-") + rate.tag);
    ASSERT_EQ(r.exit_code, 0) << rate.tag << r.err;
    Picture p;
    ASSERT_TRUE(p.load(shot)) << rate.tag;
    ASSERT_EQ(p.width, 800);
    ASSERT_EQ(p.height, 600);
    EXPECT_GE(count_if(p, Box{0, 22, 800, 26}, red), 2 * 796) << rate.tag;
    int right = 0, in_band = 0;
    for (int y = 0; y < 600; y++)
      for (int x = 0; x < 800; x++)
        if (rows_a.count(p.pixel(x, y)) && p.pixel(x, y) != 0x000022) {
          in_band += y >= 32 + 236 && y < 32 + 300;
          if (x > right) right = x;
        }
    EXPECT_GT(in_band, 1000) << rate.tag;
    EXPECT_GT(right, 712) << rate.tag;  // beyond the windowed scene's 704 columns
    if (rate.letters) { EXPECT_GT(count_if(p, Box{0, 26, 800, 518}, white), 300) << rate.tag; }
  }
}

TEST(PathtextEnd, LeftPressEscapeAndClosing) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  const std::string program = std::string(TITLES_BIN) + "/remake-063";
  expect_escape_click_close_endings(program, "remake-063");
}

}  // namespace
