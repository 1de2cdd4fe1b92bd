// The bouncing logo over rasters runs headless through its plain start-up
// dialog in the 800 x 600 window: raster lines of two rows from the window
// top to its bottom, their colours the title's table read from the bounce
// value of the frame before; the logo sinking 368 rows in 90 frames and back
// at the top after 180; the scroller 82 rows below the logo's top; the tune
// from the start; a left press ends the title at once with 1, Escape with 27,
// closing with 0.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "title_endings.h"
#include "title_run.h"

using namespace title_run;

namespace {

struct Member {
  const char* number;
  unsigned letters;  // scroll palette entry 1
};
const Member MEMBERS[] = {{"281", 0xFFEE77}, {"319", 0xAAFFFF}};

std::string program(const Member& m) { return std::string(TITLES_BIN) + "/remake-" + m.number; }

// The title's raster colours as the build made them (0x0RGB words), in 8-bit form.
std::vector<unsigned> rasters(const Member& m) {
  std::ifstream in(std::string(TITLES_BUILD) + "/remake-" + m.number + "/rasters.bin", std::ios::binary);
  std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<unsigned> c;
  for (size_t i = 0; i + 1 < b.size(); i += 2)
    c.push_back((unsigned)(17 * (b[i] & 15)) << 16 | (unsigned)(17 * (b[i + 1] >> 4)) << 8 | 17u * (b[i + 1] & 15));
  return c;
}

// The raster offset of a frame: the table entry that line 0 shows when lines
// 1 to 298 (scene rows 2i, picture rows 2i + dy) show entries offset + i,
// read at column 2 where neither logo nor scroller reaches; -1 when no
// offset fits.
int raster_offset(const Picture& p, const std::vector<unsigned>& table) {
  const int n = (int)table.size(), dy = scene_dy(p, 600);
  for (int o = 0; o < n; o++) {
    int bad = 0;
    for (int i = 1; i < 299 && bad < 3; i++) bad += p.pixel(2, 2 * i + dy) != table[(o + i) % n];
    if (bad < 3) return o;
  }
  return -1;
}

// The logo's top: the first row with a run of its black outline (the rasters
// have no black) between columns 48 and 752.
int logo_top(const Picture& p) {
  for (int y = 0; y < p.height; y++) {
    int black = 0;
    for (int x = 48; x < 752; x++) black += p.pixel(x, y) == 0;
    if (black >= 4) return y;
  }
  return -1;
}

TEST(RasterLogoRun, RastersLogoArcScrollerMusicAndEndings) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  for (const Member& m : MEMBERS) {
    const std::vector<unsigned> table = rasters(m);
    ASSERT_EQ(table.size(), std::string(m.number) == "281" ? 63u : 384u) << m.number;
    std::string tag = std::string("remake-") + m.number, wav = tmp_path(tag + ".wav");
    remove_files({wav});
    title_run::Run r;
    std::vector<Picture> p = run_shots(program(m), tag, "frames=182;wav=" + wav + ";", {1, 2, 46, 47, 91, 92, 181}, r);
    ASSERT_EQ(r.exit_code, 0) << m.number << r.err;
    ASSERT_EQ(p.size(), 7u) << m.number;
    // The 800 x 600 window's client area, a little smaller than the window.
    ASSERT_GE(p[0].width, 790);
    ASSERT_GE(p[0].height, 580);

    // Frame 1 draws the lines from entry 0 and the logo at the arc's start.
    EXPECT_EQ(raster_offset(p[0], table), 0) << m.number;
    const int top0 = logo_top(p[0]);
    ASSERT_GE(top0, 0) << m.number;
    ASSERT_LT(top0, 79) << m.number;  // the lettering inside the 158 doubled rows
    // Frame k shows the logo at arc row k - 1; frame k + 1's lines start at
    // that row's value.
    for (int s : {2, 4}) {
      const int top = logo_top(p[s]), b = (top - top0) / 2;
      EXPECT_EQ((top - top0) % 2, 0) << m.number;
      EXPECT_EQ(raster_offset(p[s + 1], table), b % (int)table.size()) << m.number << " shot " << s;
    }
    // Half way the logo is 368 rows down; after 180 frames back at the top.
    EXPECT_EQ(logo_top(p[4]) - top0, 2 * 184) << m.number;
    EXPECT_EQ(logo_top(p[6]), top0) << m.number;

    // The scroller's letters lie in the 48 rows from 82 below the logo's top
    // (outside the columns of the logo's second part, drawn over it in gold).
    for (int s : {2, 4}) {
      const int y0 = logo_top(p[s]) - top0 + 82 + scene_dy(p[s], 600);
      int inside = 0, outside = 0;
      for (int y = 0; y < 600; y++)
        for (int x = 0; x < p[s].width; x++)
          if ((x < 268 || x >= 534) && p[s].pixel(x, y) == m.letters) (y >= y0 && y < y0 + 48 ? inside : outside)++;
      EXPECT_GT(inside, 200) << m.number;
      EXPECT_EQ(outside, 0) << m.number;
    }

    Wav w;
    ASSERT_TRUE(w.load(wav)) << m.number;
    EXPECT_GT(w.rms_at(0.2, 0.5), 100.0) << m.number;
    EXPECT_GT(w.rms_at(2.0, 1.0), 100.0) << m.number;
  }
  // A left press ends the title before another frame is drawn.
  expect_escape_click_close_endings(program(MEMBERS[0]), "remake-281");
}

// With vertical sync off, 2 s at 600 frames a second bring the logo where the
// 60 fps run has it at frame 121; at 20 frames a second (slow frames step
// once) frame 41 shows it where frame 41 of the 60 fps run does. The first
// frames of a run measure no time and may count as fast: within two steps
// of the arc (about 6 rows each there).
TEST(RasterLogoTiming, TheBounceFollowsTheSpeedFactorOnFastFramesOnly) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  const Member& m = MEMBERS[1];
  title_run::Run r;
  std::vector<Picture> ref = run_shots(program(m), "remake-319-fps60", "frames=121;", {41, 121}, r);
  ASSERT_EQ(ref.size(), 2u) << r.err;
  std::vector<Picture> fast = run_shots(program(m), "remake-319-fps600", "fps=600;dialog=503,500;frames=1201;", {1201}, r);
  ASSERT_EQ(fast.size(), 1u) << r.err;
  std::vector<Picture> slow = run_shots(program(m), "remake-319-fps20", "fps=20;dialog=503,500;frames=41;", {41}, r);
  ASSERT_EQ(slow.size(), 1u) << r.err;
  EXPECT_NEAR(logo_top(fast[0]), logo_top(ref[1]), 12);
  EXPECT_NEAR(logo_top(slow[0]), logo_top(ref[0]), 8);
}

}  // namespace
