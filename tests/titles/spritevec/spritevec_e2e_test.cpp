// The wave-page titles run headless through their start-up dialog in the
// 720 x 576 window: the two thin purple-blue lines, the logo flying in from
// far away to the scene's centre, the text strips uncovered from the right
// where the scripted wave puts their edges, the sprite in the bottom right
// corner; the module from the start; closing, a left press and Escape end them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "title_endings.h"
#include "title_run.h"

using namespace title_run;

namespace {

const int CX = 40, CY = 32;  // (720 - 640) / 2, (576 - 512) / 2
struct Member {
  const char* number;
  int ramp;  // steps of the amplitude's first climb: 48, or 64 in the wider, slower wave
};
const Member MEMBERS[] = {{"095", 48}, {"111", 48}, {"127", 48}, {"149", 64}, {"167", 48}};
// The colours of text colour sets 1 to 3 (set 0 is white and grey-blue), and
// remake-149's and remake-167's.
const unsigned TEXT_COLOURS[] = {0x88CCFF, 0x112255, 0xFFDD77, 0x442200, 0xFF77BB, 0x440022,
                                 0x88FFCC, 0x115522, 0xFFCC88, 0x552200, 0xCC88FF, 0x220044,
                                 0xAAFFAA, 0x114411, 0xFFBB77, 0x441100, 0xBBAAFF, 0x221155};

std::string program(const std::string& n) { return std::string(TITLES_BIN) + "/remake-" + n; }

bool near_rgb(unsigned c, int r, int g, int b) {
  return std::abs((int)(c >> 16) - r) <= 1 && std::abs((int)((c >> 8) & 255) - g) <= 1 && std::abs((int)(c & 255) - b) <= 1;
}
bool is_text(unsigned c) {
  for (unsigned t : TEXT_COLOURS)
    if (c == t) return true;
  return false;
}
// The logo's copies: greys and blues.
bool is_logo(unsigned c) {
  int r = c >> 16, g = (c >> 8) & 255, b = c & 255;
  return c != 0 && ((r == g && g == b) || (r == 0 && g == 0));
}

struct Shape {
  Box box{1 << 30, 1 << 30, -1, -1};
  double mx = 0, my = 0;
  int n = 0;
};
Shape logo_shape(const Picture& p, int dy, int x_limit = CX + 640) {
  Shape s;
  for (int y = CY + 40; y < CY + 440; y++)
    for (int x = CX; x < x_limit; x++)
      if (is_logo(p.pixel(x, y + dy))) {
        s.box.x0 = std::min(s.box.x0, x), s.box.x1 = std::max(s.box.x1, x + 1);
        s.box.y0 = std::min(s.box.y0, y), s.box.y1 = std::max(s.box.y1, y + 1);
        s.mx += x, s.my += y, s.n++;
      }
  if (s.n) s.mx /= s.n, s.my /= s.n;
  return s;
}

// Where the wave puts strip k's left edge after n script steps at the design
// rate: the centre and amplitude of the script (the amplitude climbing for
// `ramp` steps), the phase 24 a step from 0 and restarting after 2048.
int wave_width(int n, int k, int ramp) {
  int centre = 0, amplitude = 0;
  if (n >= 5) amplitude = 4 * std::min(n - 4, ramp);
  if (n >= ramp + 6) centre = std::min(n - ramp - 5, 319);
  int i = (24 * ((n - 1) % 86) + 128 * k) % 2048;
  int s = (int)std::lround(16384.0 * std::sin(2.0 * M_PI * i / 2048.0));
  int v = centre + (((s >> 8) * amplitude) >> 8);
  if (v > 320) v = 640 - v;
  if (v < 0) v = 0;
  return v;
}


TEST(SpritevecRun, LinesLogoWaveSpriteAndMusic) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  for (const Member& m : MEMBERS) {
    const char* n = m.number;
    std::string tag = std::string("remake-") + n, wav = tmp_path(tag + ".wav");
    remove_files({wav});
    title_run::Run r;
    std::vector<Picture> p = run_shots(program(n), tag, "frames=410;wav=" + wav + ";", {1, 200, 400}, r);
    ASSERT_EQ(r.exit_code, 0) << n << r.err;
    ASSERT_EQ(p.size(), 3u) << n;
    int dy = scene_dy(p[0], 576);

    // The lines: rows 10 to 18 and 438 to 446 in three shades (the colour
    // bytes over 256), black between.
    const struct {
      int y, r, g, b;
    } rows[] = {{9, 0, 0, 0},       {10, 135, 68, 254}, {13, 102, 51, 220}, {17, 68, 34, 186}, {18, 0, 0, 0},
                {439, 135, 68, 254}, {441, 102, 51, 220}, {445, 68, 34, 186}, {446, 0, 0, 0}};
    for (auto& row : rows)
      EXPECT_TRUE(near_rgb(p[0].pixel(5, CY + row.y + dy), row.r, row.g, row.b))
          << n << ": row " << row.y << std::hex << " " << p[0].pixel(5, CY + row.y + dy);

    // The logo far away at first, at the scene's centre (160, 105) of the
    // logo texture, drawn from row 18 on; 200 frames later at depth 448.
    Shape s1 = logo_shape(p[0], dy), s200 = logo_shape(p[1], dy, CX + 470);
    ASSERT_GT(s1.n, 20) << n;
    EXPECT_NEAR(s1.mx, CX + 320, 6) << n;
    EXPECT_NEAR(s1.my, CY + 20 + 210, 6) << n;
    EXPECT_LT(s1.box.x1 - s1.box.x0, 2 * 2 * 17) << n;  // 110 x 300 / 2040 texels each side
    EXPECT_GT(s200.box.x1 - s200.box.x0, 2 * (s1.box.x1 - s1.box.x0)) << n;
    EXPECT_LE(s200.box.x1 - s200.box.x0, 2 * 2 * 82) << n;  // 121 (the corners) x 300 / 448
    EXPECT_NEAR(s200.mx, CX + 320, 16) << n;

    // The text: nothing at first; at frame 400 (200 script steps) no strip
    // shows text left of its wave edge, and text stands in several strips.
    int text0 = 0;
    for (int y = CY; y < CY + 416; y++)
      for (int x = CX; x < CX + 640; x++) text0 += is_text(p[0].pixel(x, y + dy));
    EXPECT_EQ(text0, 0) << n;
    int strips_with_text = 0;
    for (int k = 0; k < 26; k++) {
      int edge = CX + 2 * (320 - wave_width(200, k, m.ramp)), left = 1 << 30;
      for (int y = CY + 16 * k; y < CY + 16 * k + 16; y++)
        for (int x = CX; x < CX + 640; x++)
          if (is_text(p[2].pixel(x, y + dy))) left = std::min(left, x);
      if (left == 1 << 30) continue;
      strips_with_text++;
      EXPECT_GE(left, edge) << n << ": strip " << k;
    }
    EXPECT_GE(strips_with_text, 5) << n;

    // The sprite: 31 x 16 texels from (576, 396), nothing else in that corner.
    int inside = 0, outside = 0;
    for (int y = CY + 380; y < CY + 436; y++)
      for (int x = CX + 540; x < CX + 640; x++) {
        bool in = x >= CX + 576 && x < CX + 638 && y >= CY + 396 && y < CY + 428;
        (in ? inside : outside) += p[0].pixel(x, y + dy) != 0;
      }
    EXPECT_GT(inside, 100) << n;
    EXPECT_EQ(outside, 0) << n;

    Wav w;
    ASSERT_TRUE(w.load(wav)) << n;
    EXPECT_GT(w.rms_at(0.5, 1.0), 100.0) << n;
    EXPECT_GT(w.rms_at(5.0, 1.0), 100.0) << n;
  }
}

// The logo's flight and turn step by the speed factor at every rate: after
// 2 s the 600 and the 20 frames a second runs (vertical sync off) show it
// where the 60 fps run does at frame 121.
TEST(SpritevecTiming, TheLogoStaysInStepAtSixHundredAndTwentyFramesASecond) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  title_run::Run r;
  std::vector<Picture> ref = run_shots(program("095"), "remake-095-fps60", "frames=121;", {121}, r);
  ASSERT_EQ(ref.size(), 1u) << r.err;
  int dy = scene_dy(ref[0], 576);
  Shape a = logo_shape(ref[0], dy);
  const struct {
    const char* tag;
    const char* items;
    int frame;
  } runs[] = {{"600", "fps=600;dialog=502,500;frames=1201;", 1201}, {"20", "fps=20;dialog=502,500;frames=41;", 41}};
  for (auto& run_ : runs) {
    std::vector<Picture> p = run_shots(program("095"), std::string("remake-095-fps") + run_.tag, run_.items, {run_.frame}, r);
    ASSERT_EQ(p.size(), 1u) << run_.tag << r.err;
    Shape b = logo_shape(p[0], dy);
    EXPECT_NEAR(b.box.x0, a.box.x0, 6) << run_.tag;
    EXPECT_NEAR(b.box.x1, a.box.x1, 6) << run_.tag;
    EXPECT_NEAR(b.box.y0, a.box.y0, 6) << run_.tag;
    EXPECT_NEAR(b.box.y1, a.box.y1, 6) << run_.tag;
  }
}

TEST(SpritevecRun, FullScreenAndTheEndings) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  title_run::Run r;
  std::vector<Picture> p = run_shots(program("111"), "remake-111-fullscreen", "dialog=503,500;frames=1;", {1}, r);
  ASSERT_EQ(r.exit_code, 0) << r.err;
  ASSERT_EQ(p.size(), 1u);
  ASSERT_EQ(p[0].width, 640);
  ASSERT_EQ(p[0].height, 480);
  EXPECT_TRUE(near_rgb(p[0].pixel(5, 10), 135, 68, 254));
  EXPECT_TRUE(near_rgb(p[0].pixel(5, 439), 135, 68, 254));
  Shape s = logo_shape(p[0], 0);
  EXPECT_NEAR(s.mx, 320, 6);  // the scene from (0, 0)
  expect_escape_click_close_endings(program("127"), "remake-127");
  expect_escape_click_close_endings(program("149"), "remake-149");
}

}  // namespace
