// Each bubble trainer runs headless once: the copper bands, the menu picture
// with the highlighted row under the mouse, bubbles, the info band, and the
// last row ending the program (after the slide out in the sliding members).
#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>

#include "title_run.h"

using namespace title_run;

namespace {

struct Member {
  const char* title;
  int origin, last_row;
  bool slides_in;  // from 400
};

void PrintTo(const Member& m, std::ostream* os) { *os << m.title; }

const Member MEMBERS[] = {{"remake-357", 60, 2, false}, {"remake-382", 60, 3, false}, {"remake-370", 70, 4, true},
                          {"remake-377", 60, 5, false}, {"remake-379", 60, 5, false}};

class BubbleRun : public ::testing::TestWithParam<Member> {
 protected:
  void SetUp() override {
    if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  }
};

TEST_P(BubbleRun, BandsRowBubblesAndLeave) {
  const Member& m = GetParam();
  std::string shot = tmp_path(std::string(m.title) + "-400.png");
  remove_files({shot});
  // Row 1 under the mouse; a click far down (the last row) at 420.
  std::string row1 = std::to_string(m.origin + 12);
  title_run::Run r = run(std::string(TITLES_BIN) + "/" + m.title,
                         "frames=1200;input=5:move:300:" + row1 + ",410:move:300:560,420:lclick:300:560;shot=400:" + shot,
                         std::string(m.title) + "-run");
  EXPECT_EQ(r.exit_code, 0) << r.err;
  Picture p;
  ASSERT_TRUE(p.load(shot));
  const int dy = scene_dy(p, 576), cx = 40, cy = (576 - 476) / 2 + dy, top = cy + 74;
  // The bands: dark blue at row 100 below centre_y, black under the mask from 390.
  unsigned band = p.pixel(5, cy + 100);
  EXPECT_EQ(band >> 8, 0u);
  EXPECT_GT(band & 0xFF, 0u);
  EXPECT_EQ(p.pixel(5, cy + 420), 0u);
  // The highlighted row: the pulse tints its white text (r = g < 255, b = 255).
  int tinted = 0;
  const int y0 = top + 2 * (m.origin + 10);
  for (int y = y0; y < y0 + 20; y++)
    for (int x = cx; x < cx + 640; x++) {
      unsigned v = p.pixel(x, y);
      tinted += (v & 0xFF) == 0xFF && (v >> 16) == ((v >> 8) & 0xFF) && (v >> 16) < 0xF0 && (v >> 16) >= 51;
    }
  EXPECT_GT(tinted, 30) << m.title;
  // Bubbles (light blue rings) somewhere over the picture.
  int bubble = 0;
  for (int y = top; y < top + 274; y++)
    for (int x = cx; x < cx + 640; x++) bubble += p.pixel(x, y) == 0x96C8FF;
  EXPECT_GT(bubble, 20) << m.title;
}

INSTANTIATE_TEST_SUITE_P(SetD, BubbleRun, ::testing::ValuesIn(MEMBERS),
                         [](const ::testing::TestParamInfo<Member>& i) { return std::string(i.param.title).substr(7); });

}  // namespace
