// The still-picture titles run headless through their start-up dialog: the
// picture(s) on their quad in the 720 x 576 window, every pixel its palette
// colour or, where the index is 0, the title's background, the background
// around it; the module plays; a left press, Escape and closing end them. In
// full screen nothing is drawn for the first 1.1 s, then the picture stands
// on the member's quad of its screen. The curtain of remake-238 rolls down
// two rows every third frame, at the same pace at 600 and 20 frames a second,
// and its module starts only once the picture is complete.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "title_endings.h"
#include "title_run.h"

using namespace title_run;

namespace {

struct Quad {
  int x, y, w, h;
};

struct Member {
  const char* number;
  int width, region_rows;
  unsigned background;
  bool three;            // three pictures: rows 0, 100 and 210 (205 in full screen)
  Quad window;           // in the 720 x 576 window
  int full_w, full_h;    // the screen in full screen
  Quad full;
};

std::string program(const Member& m) { return std::string(TITLES_BIN) + "/remake-" + m.number; }

// The buffer as the title composes it, 0xRRGGBB a texel, the background
// where no picture pixel is set.
struct Composed {
  int width = 0;
  std::vector<unsigned> texels;
  unsigned at(int x, int y) const { return texels[(size_t)y * width + x]; }
};

void put_picture(Composed& c, const std::string& dir, const std::string& stem, int first_row, unsigned background) {
  const std::string pixels = read_text(dir + "/" + stem + ".idx"), palette = read_text(dir + "/" + stem + ".pal");
  const int rows = (int)(pixels.size() / c.width);
  for (int y = 0; y < rows && first_row + y < 256; y++)
    for (int x = 0; x < c.width; x++) {
      const int v = (unsigned char)pixels[(size_t)y * c.width + x];
      const unsigned char* p = (const unsigned char*)palette.data() + 3 * v;
      c.texels[(size_t)(first_row + y) * c.width + x] =
          v ? (unsigned)p[0] << 16 | (unsigned)p[1] << 8 | p[2] : background;
    }
}

Composed composed(const Member& m, bool full_screen) {
  const std::string dir = std::string(TITLES_BUILD) + "/remake-" + m.number;
  Composed c;
  c.width = m.width;
  c.texels.assign((size_t)m.width * 256, m.background);
  put_picture(c, dir, "picture", 0, m.background);
  if (m.three) {
    put_picture(c, dir, "second", 100, m.background);
    put_picture(c, dir, "third", full_screen ? 205 : 210, m.background);
  }
  return c;
}

// Sampled texels of the region against their screen pixels' centres on the
// quad; the count of mismatches and of samples.
struct Mismatch {
  int wrong = 0, checked = 0;
};
Mismatch compare_quad(const Picture& p, const Composed& c, const Member& m, Quad q, int dy) {
  Mismatch r;
  for (int ty = 1; ty < m.region_rows; ty += 7)
    for (int tx = 1; tx < m.width; tx += 5) {
      const int x = q.x + (2 * tx + 1) * q.w / (2 * m.width), y = q.y + (2 * ty + 1) * q.h / (2 * m.region_rows);
      if (y < 0 || y >= p.height - dy) continue;
      r.checked++;
      r.wrong += p.pixel(x, y + dy) != c.at(tx, ty);
    }
  return r;
}

class StillsRun : public ::testing::TestWithParam<Member> {};

TEST_P(StillsRun, PictureBackgroundMusicAndEndings) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  const Member m = GetParam();
  const std::string tag = std::string("remake-") + m.number;
  const Composed c = composed(m, false);
  RecordedRun r = run_recorded(program(m), "frames=90", {2, 90}, 0, tag);
  EXPECT_EQ(r.run.exit_code, 0) << r.run.err;
  ASSERT_EQ(r.shots.size(), 2u);
  for (const Picture& p : r.shots) {
    const int dy = scene_dy(p, 576);
    EXPECT_EQ(p.pixel(m.window.x - 20, 300 + dy), m.background) << "beside the picture";
    EXPECT_EQ(p.pixel(300, m.window.y + m.window.h + 8 + dy), m.background) << "below it";
    EXPECT_EQ(p.pixel(300, m.window.y - 4 + dy), m.background) << "above it";
    const Mismatch x = compare_quad(p, c, m, m.window, dy);
    EXPECT_GT(x.checked, 500);
    EXPECT_LE(x.wrong, x.checked / 100) << "of " << x.checked;
  }
  ASSERT_TRUE(r.wav_loaded);
  EXPECT_GT(r.wav.rms_at(0.3, 1.2), 200.0) << "the module plays";
  expect_escape_click_close_endings(program(m), tag);
}

TEST_P(StillsRun, FullScreenWaitsThenFillsItsQuad) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  const Member m = GetParam();
  const std::string tag = std::string("remake-") + m.number + "-full";
  RecordedRun r = run_recorded(program(m), "dialog=503,500;frames=80", {60, 70}, 0, tag);
  EXPECT_EQ(r.run.exit_code, 0) << r.run.err;
  ASSERT_EQ(r.shots.size(), 2u);
  EXPECT_EQ(r.shots[0].width, m.full_w);
  EXPECT_EQ(r.shots[0].height, m.full_h);
  EXPECT_EQ(lit_pixels(r.shots[0], Box{0, 0, m.full_w, m.full_h}), 0) << "nothing drawn within 1.1 s";
  const Picture& p = r.shots[1];
  Box b = where_box(p, Box{0, 0, m.full_w, m.full_h}, [&m](unsigned c) { return c != m.background; });
  EXPECT_GE(b.x0, m.full.x);
  EXPECT_LE(b.x1, m.full.x + m.full.w);
  EXPECT_GE(b.y0, m.full.y < 0 ? 0 : m.full.y);
  const Mismatch x = compare_quad(p, composed(m, true), m, m.full, 0);
  EXPECT_GT(x.checked, 500);
  EXPECT_LE(x.wrong, x.checked / 100) << "of " << x.checked;
}

INSTANTIATE_TEST_SUITE_P(
    Titles, StillsRun,
    ::testing::Values(Member{"192", 320, 256, 0xF0F0F0, false, {40, 32, 640, 512}, 800, 600, {25, 0, 750, 600}},
                      Member{"193", 640, 256, 0, false, {40, 32, 640, 512}, 800, 600, {25, 0, 750, 600}},
                      Member{"201", 320, 256, 0, false, {40, 32, 640, 512}, 800, 600, {25, 0, 750, 600}},
                      Member{"230", 320, 256, 0, false, {40, 32, 640, 512}, 800, 600, {25, 0, 750, 600}},
                      Member{"214", 320, 110, 0, false, {200, 186, 320, 220}, 640, 480, {160, 138, 320, 220}},
                      Member{"232", 320, 256, 0, true, {40, 32, 640, 512}, 640, 480, {0, 0, 640, 512}}),
    [](const ::testing::TestParamInfo<Member>& i) { return std::string("remake") + i.param.number; });

// ---------------------------------------------------------------- the curtain

const Member CURTAIN = {"238", 320, 256, 0, false, {40, 32, 640, 512}, 640, 480, {0, -16, 640, 512}};

// Mismatching samples of a frame against the curtain with `shown` rows
// revealed: texture rows 10.. on the first 2 x shown rows, ten strips of two
// rows below them showing the rows above the edge in turn, the background
// below; sampled every third row and seventh column.
int curtain_mismatch(const Picture& p, const Composed& c, int shown, bool strips, int dy) {
  const int x0 = 40, y0 = 32;
  int wrong = 0;
  for (int y = 1; y < 2 * shown + 40; y += 3)
    for (int x = 3; x < 640; x += 7) {
      unsigned want = 0;
      if (y < 2 * shown)
        want = c.at(x / 2, 10 + y / 2);
      else if (strips && y < 2 * shown + 20)
        want = c.at(x / 2, shown - (y - 2 * shown) / 2 + 10);
      wrong += p.pixel(x0 + x, y0 + y + dy) != want;
    }
  return wrong;
}

// The revealed row count whose curtain a frame matches best, from 40 to 60.
int curtain_shown(const Picture& p, const Composed& c, int dy) {
  int best = -1, best_wrong = 1 << 30;
  for (int s = 40; s <= 60; s++) {
    const int w = curtain_mismatch(p, c, s, true, dy);
    if (w < best_wrong) best = s, best_wrong = w;
  }
  return best;
}

TEST(StillsCurtainRun, RollsDownThenStartsTheModule) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  const Composed c = composed(CURTAIN, false);
  // Frame 90: 30 periods of three frames, 50 rows shown; frame 400: complete
  // (233, after frame 366 = 6.1 s), the strips gone.
  RecordedRun r = run_recorded(program(CURTAIN), "frames=450", {90, 400, 4}, 0, "remake-238");
  EXPECT_EQ(r.run.exit_code, 0) << r.run.err;
  ASSERT_EQ(r.shots.size(), 3u);
  const int dy = scene_dy(r.shots[0], 576);
  // Frame 4: the count is -8, the picture quad one row high (32..33) under
  // the strips, which stand above the picture's top from row 32 - 16 and
  // show texture rows 0..9.
  int early_wrong = 0;
  for (int y = 0; y < 60; y++)
    for (int x = 1; x < 640; x += 3) {
      const unsigned want = y >= 16 && y < 36 ? c.at(x / 2, (y - 16) / 2) : 0;
      early_wrong += r.shots[2].pixel(40 + x, y + dy) != want;
    }
  EXPECT_LE(early_wrong, 20);
  EXPECT_LE(curtain_mismatch(r.shots[0], c, 50, true, dy), 20);
  EXPECT_EQ(curtain_shown(r.shots[0], c, dy), 50);
  EXPECT_LE(curtain_mismatch(r.shots[1], c, 233, false, dy), 60);
  ASSERT_TRUE(r.wav_loaded);
  EXPECT_LT(r.wav.rms_at(0.5, 5.0), 5.0) << "no module while the curtain rolls";
  EXPECT_GT(r.wav.rms_at(6.6, 0.6), 200.0) << "the module once the picture is complete";
  expect_escape_click_close_endings(program(CURTAIN), "remake-238");
}

// Between 1.5 s and 1.55 s the curtain shows 50 rows at 60, 600 and 20
// frames a second (vertical sync off at the two other rates: the speed factor
// from the frame time). The first frame of a run without vertical sync
// measures no time, which at 20 frames a second is a whole period.
TEST(StillsCurtainRun, SamePaceAtEveryRate) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  const Composed c = composed(CURTAIN, false);
  struct Rate {
    const char* tag;
    std::string items;
    int frame;
    int slack;  // rows the first unmeasured frame may cost
  } rates[] = {{"60", "", 91, 0}, {"600", "fps=600;dialog=502,500;", 915, 0}, {"20", "fps=20;dialog=502,500;", 31, 2}};
  for (const Rate& rate : rates) {
    RecordedRun r = run_recorded(program(CURTAIN), rate.items + "frames=" + std::to_string(rate.frame), {rate.frame},
                                 0, std::string("remake-238-") + rate.tag);
    EXPECT_EQ(r.run.exit_code, 0) << r.run.err;
    ASSERT_EQ(r.shots.size(), 1u) << rate.tag;
    const int shown = curtain_shown(r.shots[0], c, scene_dy(r.shots[0], 576));
    EXPECT_LE(shown, 50) << rate.tag;
    EXPECT_GE(shown, 50 - rate.slack) << rate.tag;
  }
}

TEST(StillsCurtainRun, FullScreenWaitsThenRollsFromTheTop) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  RecordedRun r = run_recorded(program(CURTAIN), "dialog=503,500;frames=120", {60, 120}, 0, "remake-238-full");
  EXPECT_EQ(r.run.exit_code, 0) << r.run.err;
  ASSERT_EQ(r.shots.size(), 2u);
  EXPECT_EQ(r.shots[0].width, 640);
  EXPECT_EQ(r.shots[0].height, 480);
  EXPECT_EQ(lit_pixels(r.shots[0], Box{0, 0, 640, 480}), 0) << "nothing drawn within 1.1 s";
  // Drawing began with the frame after the 1.1 s timer, some 54 frames
  // before the last (18 periods, 26 rows): the curtain's top is above the
  // screen (centre_y -16), its strips' bottom row 2 x 26 + 20 - 16 = 56.
  Box b = lit_box(r.shots[1]);
  EXPECT_FALSE(b.empty());
  EXPECT_LT(b.y0, 10) << "the picture's rows from the screen's top";
  EXPECT_GT(b.y1, 2 * 20 - 16);
  EXPECT_LE(b.y1, 2 * 30 + 20 - 16);
}

}  // namespace
