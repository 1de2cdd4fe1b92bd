// remake-224 runs headless through the picture start-up dialog ("Retro!"
// switches the music on) in the 720 x 576 window (scene at (40, 32)): the
// logo in rows 0..103, the (0, 0, 17) band from row 134 down, 7 x 8 tiles
// of 80 x 48 in blue; the page's 8 x 8 glyphs shown 8 x 16 from (56, 136),
// settled on their own letters 162 frames after a roll starts (later by the
// frames the right button holds them), the next page 10 s after; at 600 and
// 20 frames a second the roll keeps in step; in full screen the scene sits
// at (0, 0); a left press, Escape and closing end it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "title_checks.h"
#include "title_endings.h"

using namespace title_run;

namespace {

const std::string PROGRAM = std::string(TITLES_BIN) + "/remake-224";
const std::string DATA = std::string(TITLES_BUILD) + "/remake-224/";
const int CX = 40, CY = 32, SHEET = 896;
const unsigned BAND = 0x000011;

bool text(unsigned c) { return (c >> 16) > 120; }  // the letters are the only red on the grid

std::vector<std::string> page_lines(const std::string& pages, int page) {
  size_t at = 0;
  for (int p = 0; p < page; p++) at = pages.find('@', at) + 1;
  std::vector<std::string> lines;
  const std::string body = pages.substr(at, pages.find('@', at) - at);
  size_t s = 0;
  for (size_t e; (e = body.find('~', s)) != std::string::npos; s = e + 1) lines.push_back(body.substr(s, e - s));
  return lines;
}

// Pixels of a page's lines that disagree with its settled letters (glyph = code - 32).
int page_wrong(const Picture& p, int cx, int cy, const std::vector<std::string>& lines, const std::string& font) {
  int wrong = 0;
  for (size_t l = 0; l < lines.size(); l++)
    for (size_t c = 0; c < lines[l].size(); c++) {
      const int g = (unsigned char)lines[l][c] - 32;
      for (int i = 0; i < 16; i++)
        for (int j = 0; j < 8; j++) {
          const bool set = g > 0 && font[(size_t)((i / 2) * SHEET + 8 * g + j)] != 0;
          wrong += text(p.pixel(cx + 16 + 8 * (int)c + j, cy + 104 + 16 * (int)l + i)) != set;
        }
    }
  return wrong;
}

Box page_box(int cx, int cy) { return Box{cx + 16, cy + 104, cx + 640, cy + 104 + 16 * 14}; }

TEST(RollGridRun, LogoTilesRollHoldPagesAndMusic) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  const std::string pages = read_text(DATA + "pages.txt"), font = read_text(DATA + "font.bin");
  ASSERT_EQ(font.size(), (size_t)SHEET * 8);
  // The right button holds the roll from frame 40 to 80: page 0 settles at
  // frame 203, page 1 starts 600 frames later and settles 162 frames after that.
  RecordedRun r = run_recorded(PROGRAM, "frames=1050;input=40:rdown:300:300,80:rup:300:300", {50, 75, 120, 205, 780, 1050},
                               0, "remake-224");
  ASSERT_EQ(r.run.exit_code, 0) << r.run.err;
  ASSERT_EQ(r.shots.size(), 6u);
  const int dy = scene_dy(r.shots[0], 576), cy = CY + dy;
  for (const Picture& p : r.shots) {
    EXPECT_GT(lit_pixels(p, Box{CX, cy, CX + 640, cy + 104}), 8000) << "the logo";
    EXPECT_EQ(p.pixel(10, cy + 200), BAND);
    EXPECT_EQ(p.pixel(700, cy + 500), BAND);
    EXPECT_EQ(p.pixel(10, cy + 50), 0u);
    // The tiles: pure blues, at most 153 bright.
    int blue = 0;
    for (int y = cy + 104 + 336 - 48; y < cy + 104 + 336; y += 2)
      for (int x = CX; x < CX + 640; x += 2) {
        const unsigned c = p.pixel(x, y);
        ASSERT_EQ(c & 0xFFFF00, 0u) << x << "," << y;
        blue += (c & 0xFF) > 17;
        EXPECT_LE(c & 0xFF, 153u);
      }
    EXPECT_GT(blue, 500);
  }
  const std::vector<std::string> page0 = page_lines(pages, 0), page1 = page_lines(pages, 1);
  ASSERT_EQ(page0.size(), 14u);
  // Held from frame 40 to 80: the letters stand still, not yet settled.
  EXPECT_EQ(count_where(r.shots[0], page_box(CX, cy), text), count_where(r.shots[1], page_box(CX, cy), text));
  EXPECT_GT(page_wrong(r.shots[1], CX, cy, page0, font), 1000);
  EXPECT_GT(page_wrong(r.shots[2], CX, cy, page0, font), 200) << "still rolling at frame 120";
  EXPECT_EQ(page_wrong(r.shots[3], CX, cy, page0, font), 0) << "settled";
  EXPECT_EQ(page_wrong(r.shots[4], CX, cy, page0, font), 0) << "held 10 s";
  EXPECT_EQ(page_wrong(r.shots[5], CX, cy, page1, font), 0) << "the second page";
  ASSERT_TRUE(r.wav_loaded);
  EXPECT_GT(r.wav.rms_at(0.5, 3.0), 200.0) << "the module from the start";
}

TEST(RollGridRun, TheRollKeepsInStepAt600And20FramesASecond) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  // About 2 s in, the roll count lies between 30 and 31 at all three rates.
  const std::vector<RateRun> runs = {
      {"60", "dialog=502,500;", 123}, {"600", "fps=600;dialog=502,500;", 1222}, {"20", "fps=20;dialog=502,500;", 42}};
  std::vector<Picture> shots = shots_at_rates(PROGRAM, "remake-224", runs);
  ASSERT_EQ(shots.size(), 3u);
  for (const Picture& p : shots) ASSERT_GT(p.width, 0);
  const int dy = scene_dy(shots[0], 576);
  const Box box = page_box(CX, CY + dy);
  int differ = 0;
  for (int k = 1; k < 3; k++)
    for (int y = box.y0; y < box.y1; y++)
      for (int x = box.x0; x < box.x1; x++) differ += text(shots[0].pixel(x, y)) != text(shots[k].pixel(x, y));
  EXPECT_EQ(differ, 0);
  EXPECT_GT(count_where(shots[0], box, text), 2000);
}

TEST(RollGridRun, FullScreenAtTheCorner) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  const std::string pages = read_text(DATA + "pages.txt"), font = read_text(DATA + "font.bin");
  title_run::Run r;
  std::vector<Picture> shots = run_shots(PROGRAM, "remake-224-full", "dialog=503,500;frames=170;", {170}, r);
  ASSERT_EQ(shots.size(), 1u) << r.err;
  EXPECT_EQ(shots[0].width, 640);
  EXPECT_EQ(page_wrong(shots[0], 0, 0, page_lines(pages, 0), font), 0) << "drawn from the start, settled";
  EXPECT_EQ(shots[0].pixel(5, 120), BAND);
  EXPECT_EQ(shots[0].pixel(5, 100), 0u);
}

TEST(RollGridRun, EscapeClickAndClose) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  expect_escape_click_close_endings(PROGRAM, "remake-224");
}

}  // namespace
