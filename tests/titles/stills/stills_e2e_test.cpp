// remake-192 and remake-193 run headless through their start-up dialog: the
// picture doubled to 640 x 512 at (40, 32) of the 720 x 576 window, every
// pixel its palette colour or, where the index is 0, the title's background
// (grey 240 or black), the background around it; the module plays; a left
// press, Escape and closing end them. In full screen nothing is drawn for
// the first 1.1 s, then the picture fills 750 x 600 of 800 x 600.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "title_endings.h"
#include "title_run.h"

using namespace title_run;

namespace {

struct Member {
  const char* number;
  int width;
  unsigned background;
};

std::string program(const Member& m) { return std::string(TITLES_BIN) + "/remake-" + m.number; }

class StillsRun : public ::testing::TestWithParam<Member> {};

// The colour the picture gives at picture pixel (x, y).
unsigned expected(const std::string& picture, const std::string& palette, const Member& m, int x, int y) {
  const int v = (unsigned char)picture[(size_t)y * m.width + x];
  if (v == 0) return m.background;
  const unsigned char* c = (const unsigned char*)palette.data() + 3 * v;
  return (unsigned)c[0] << 16 | (unsigned)c[1] << 8 | c[2];
}

TEST_P(StillsRun, PictureBackgroundMusicAndEndings) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  const Member m = GetParam();
  const std::string tag = std::string("remake-") + m.number;
  const std::string dir = std::string(TITLES_BUILD) + "/" + tag;
  const std::string picture = read_text(dir + "/picture.idx"), palette = read_text(dir + "/picture.pal");
  ASSERT_EQ(picture.size(), (size_t)m.width * 256);
  RecordedRun r = run_recorded(program(m), "frames=90", {2, 90}, 0, tag);
  EXPECT_EQ(r.run.exit_code, 0) << r.run.err;
  ASSERT_EQ(r.shots.size(), 2u);
  for (const Picture& p : r.shots) {
    const int dy = scene_dy(p, 576);
    EXPECT_EQ(p.pixel(20, 300 + dy), m.background) << "beside the picture";
    EXPECT_EQ(p.pixel(300, 560 + dy), m.background) << "below it";
    // The screen rows and columns of picture pixel (x, y): the picture's
    // 640 or 320 columns stretched over 640, its 256 rows doubled.
    const int scale_x = 640 / m.width;
    int wrong = 0, checked = 0;
    for (int y = 1; y < 256; y += 7)
      for (int x = 1; x < m.width; x += 5) {
        checked++;
        wrong += p.pixel(40 + scale_x * x + scale_x / 2, 32 + 2 * y + 1 + dy) != expected(picture, palette, m, x, y);
      }
    EXPECT_LE(wrong, checked / 100) << "of " << checked;
  }
  ASSERT_TRUE(r.wav_loaded);
  EXPECT_GT(r.wav.rms_at(0.3, 1.2), 200.0) << "the module plays";
  expect_escape_click_close_endings(program(m), tag);
}

TEST_P(StillsRun, FullScreenWaitsThenFills750By600) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  const Member m = GetParam();
  const std::string tag = std::string("remake-") + m.number + "-full";
  RecordedRun r = run_recorded(program(m), "dialog=503,500;frames=80", {60, 70}, 0, tag);
  EXPECT_EQ(r.run.exit_code, 0) << r.run.err;
  ASSERT_EQ(r.shots.size(), 2u);
  EXPECT_EQ(r.shots[0].width, 800);
  EXPECT_EQ(lit_pixels(r.shots[0], Box{0, 0, 800, 600}), 0) << "nothing drawn within 1.1 s";
  const Picture& p = r.shots[1];
  EXPECT_EQ(p.pixel(10, 300), m.background);
  EXPECT_EQ(p.pixel(790, 300), m.background);
  Box b = where_box(p, Box{0, 0, 800, 600}, [&m](unsigned c) { return c != m.background; });
  EXPECT_GE(b.x0, 25);
  EXPECT_LE(b.x1, 775);
  EXPECT_GT(b.x1 - b.x0, 600);
}

INSTANTIATE_TEST_SUITE_P(Titles, StillsRun, ::testing::Values(Member{"192", 320, 0xF0F0F0}, Member{"193", 640, 0}),
                         [](const ::testing::TestParamInfo<Member>& i) { return std::string("remake") + i.param.number; });

}  // namespace
