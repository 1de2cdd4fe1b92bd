// The shadowed trainers run headless: the logo wiped open from its centre (or
// faded in), the shadowed page typed once it is open, the bands, the
// scroller; the option page with its words after the stars' fade-out, and the
// left click that leaves it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "title_run.h"

using namespace title_run;

namespace {

struct Shadowed {
  const char* name;
  bool wipe;
  unsigned bands[3], ink;
  int word_column, option_row;  // option 1's row in text rows below the option page's origin
  bool second_page;             // the left click on the option page shows page 1 (remake-032)
};

const Shadowed SHADOWED[] = {
    {"remake-019", true, {0x000011, 0x000033, 0x000033}, 0xBBBBBB, 64, 4 * 9 + 51, false},
    {"remake-020", true, {0x000011, 0x000033, 0x000033}, 0xBBBBBB, 64, 4 * 9 + 51, false},
    {"remake-032", false, {0x000033, 0x110022, 0x000033}, 0xAAAAAA, 63, 4 * 10, true},
};

const int WIDTH = 720, HEIGHT = 576, TOP = 40;
const int MARKS[4] = {0, 176, 396, 458};
int screen_row(int buffer_row) { return 10 + 2 * buffer_row; }

std::string program(const Shadowed& m) { return std::string(TITLES_BIN) + "/" + m.name; }
int count(const Picture& p, Box r, unsigned c) {
  int n = 0;
  for (int y = r.y0; y < r.y1; y++)
    for (int x = r.x0; x < r.x1; x++) n += p.pixel(x, y + scene_dy(p, HEIGHT)) == c;
  return n;
}
double row_share(const Picture& p, int y, unsigned c) { return count(p, Box{0, y, WIDTH - 2, y + 1}, c) / 718.0; }
// The columns of the logo's pixels over the first band.
Box logo_box(const Picture& p, unsigned band) {
  Box b{1 << 30, 1 << 30, -1, -1};
  for (int y = TOP + 9; y < TOP + 175; y++)
    for (int x = 0; x < WIDTH - 2; x++)
      if (p.pixel(x, y + scene_dy(p, HEIGHT)) != band)
        b.x0 = std::min(b.x0, x), b.x1 = std::max(b.x1, x + 1), b.y0 = std::min(b.y0, y), b.y1 = std::max(b.y1, y + 1);
  return b.x1 < 0 ? Box{} : b;
}

class ShadowedRun : public ::testing::TestWithParam<Shadowed> {
 protected:
  void SetUp() override {
    if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  }
};

TEST_P(ShadowedRun, LogoOpensThenThePageIsTyped) {
  const Shadowed& m = GetParam();
  std::string a = tmp_path(std::string(m.name) + "-60.png"), b = tmp_path(std::string(m.name) + "-300.png"),
              wav = tmp_path(std::string(m.name) + ".wav");
  remove_files({a, b, wav});
  title_run::Run r = run(program(m), "frames=300;shot=60:" + a + ",300:" + b + ";wav=" + wav, m.name);
  ASSERT_EQ(r.exit_code, 0) << r.err;
  Picture p, q;
  ASSERT_TRUE(p.load(a));
  ASSERT_TRUE(q.load(b));
  const Box page{0, screen_row(20 + 91), WIDTH, screen_row(20 + 91 + 100)};
  Box early = logo_box(p, m.bands[0]), late = logo_box(q, m.bands[0]);
  ASSERT_FALSE(late.empty());
  EXPECT_GE(late.x0, 8);
  EXPECT_LE(late.x1, 712);
  if (m.wipe) {
    // 60 frames: columns 116..236 of the picture, drawn from x 8 at double width;
    // the page waits for the wipe (177 frames).
    ASSERT_FALSE(early.empty());
    EXPECT_GE(early.x0, 8 + 2 * 116);
    EXPECT_LE(early.x1, 8 + 2 * 237);
    EXPECT_EQ(count(p, page, m.ink), 0);
    EXPECT_GT(late.x1 - late.x0, early.x1 - early.x0 + 100);
  }
  EXPECT_GT(count(q, page, m.ink), 100);
  for (int mark : MARKS) EXPECT_GT(row_share(q, TOP + mark + 1, 0xAAAAAA), 0.98) << mark;
  EXPECT_GT(row_share(q, TOP + 200, m.bands[1]), 0.9);
  EXPECT_GT(row_share(q, TOP + 410, m.bands[2]), 0.97);
  // The scroller quad, page top + 421 to 441, its first rows red.
  const Box scroller{8, TOP + 421, 712, TOP + 441};
  EXPECT_GT(count(q, scroller, 0xAA4444) + count(q, scroller, 0xAA5555), 20);
  Wav w;
  ASSERT_TRUE(w.load(wav));
  EXPECT_GT(w.rms_at(0.02, 0.3), 100.0);
}

TEST_P(ShadowedRun, OptionPageThenTheLeftClick) {
  const Shadowed& m = GetParam();
  std::string menu = tmp_path(std::string(m.name) + "-options.png"), second = tmp_path(std::string(m.name) + "-keys.png"),
              late = tmp_path(std::string(m.name) + "-after.png");
  remove_files({menu, second, late});
  const int open = m.wipe ? 200 : 70;  // after the wipe or the fade-in
  auto at = [&](int k) { return std::to_string(open + k); };
  // The stars fade out in about 40 frames; remake-032 prints its option page a
  // line every other frame.
  std::string input = "input=" + at(0) + ":rdown:300:300," + at(1) + ":rup:300:300," + at(100) + ":key:112:down," +
                      at(101) + ":key:112:up," + at(125) + ":lclick:300:300," + at(235) + ":lclick:300:300";
  title_run::Run r = run(program(m), "frames=" + at(450) + ";" + input + ";shot=" + at(115) + ":" + menu + "," + at(225) +
                                         ":" + second + "," + at(365) + ":" + late,
                         std::string(m.name) + "-options");
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_FALSE(file_exists(late));
  EXPECT_EQ(file_exists(second), m.second_page);
  Picture p;
  ASSERT_TRUE(p.load(menu));
  auto third_cell = [&](int option) {
    const int row = 21 + m.option_row + (option - 1) * (m.wipe ? 9 : 10);
    int n = 0;  // grey glyph pixels over the band (at the page alpha)
    for (int y = screen_row(row); y < screen_row(row + 8); y++)
      for (int x = (m.word_column + 2) * 8; x < (m.word_column + 3) * 8; x++) {
        unsigned c = p.pixel(x, y + scene_dy(p, HEIGHT));
        const int r = (int)(c >> 16), b = (int)(c & 255);
        n += r > 0x20 && r - b < 8 && b - r < 8;
      }
    return n;
  };
  EXPECT_EQ(third_cell(1), 0);  // switched on: "On " / "ON "
  EXPECT_GT(third_cell(2), 5);  // "Off" / "OFF"
}

INSTANTIATE_TEST_SUITE_P(Titles, ShadowedRun, ::testing::ValuesIn(SHADOWED),
                         [](const ::testing::TestParamInfo<Shadowed>& i) {
                           std::string n = i.param.name;
                           return n.substr(n.size() - 3);
                         });

}  // namespace
