// The sine-bar titles of set D run headless in their 720 x 576 window: the
// raster lines of 16-pixel segments round the dark blue box, the logo
// recoloured from the raster list (no magenta left), a page rising one picture
// row a frame to the title's stop line and holding there, the tune from the
// first frame (silence in the silent members); each run ends on Escape, a
// click or closing with its exit code. The page keeps time at 600 frames a
// second, and at 20 in the titles that step by the speed factor every frame;
// one title runs in full screen.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "title_endings.h"
#include "title_run.h"

using namespace title_run;

namespace {

struct Member {
  const char* name;
  bool music;
  int stop_line;
  int logo_row;
  bool every_frame;  // steps by frame_speed without the fast flag too
  bool set_a_bars;
};
const Member MEMBERS[] = {
    {"remake-433", true, 64, 82, true, false},   {"remake-437", false, 64, 82, false, false},
    {"remake-439", true, 64, 82, true, false},   {"remake-440", true, 64, 82, true, false},
    {"remake-445", false, 65, 82, true, false},  {"remake-447", true, 64, 82, true, false},
    {"remake-449", true, 66, 87, true, false},   {"remake-450", false, 65, 82, false, false},
    {"remake-452", true, 64, 82, true, false},   {"remake-453", true, 64, 82, false, false},
    {"remake-455", true, 65, 82, true, false},   {"remake-458", false, 64, 82, false, false},
    {"remake-477", false, 64, 82, false, true},
};
const int CX = 40, CY = 48;

std::string program(const std::string& name) { return std::string(TITLES_BIN) + "/" + name; }

// Top window row of white (text) pixels inside the scene quad, -1 when none.
int white_top(const Picture& p, int cx = CX, int cy = CY) {
  for (int y = cy + 26; y < cy + 506 && y < p.height; y++)
    for (int x = cx; x < cx + 640; x++)
      if (p.pixel(x, y) == 0xFFFFFFu) return y;
  return -1;
}
// The first line of every page is empty: the ink starts on bitmap row 8.
int top_at_row(double row, int cy = CY) { return cy + 26 + (int)(2 * (row + 8)); }

class LogoRasterRun : public ::testing::TestWithParam<Member> {
 protected:
  void SetUp() override {
    if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  }
};

TEST_P(LogoRasterRun, SegmentsRasterLogoPageMusicAndEnding) {
  const Member& m = GetParam();
  int index = 0;
  while (std::string(MEMBERS[index].name) != m.name) index++;
  // The run ends on Escape, on a left press or on closing, member by member.
  const RotatingEnding ending = rotating_ending(index, 101);
  RecordedRun r = run_recorded(program(m.name), std::string("frames=110") + ending.input, {10, 60, 100}, 105, m.name);
  ASSERT_EQ(r.run.exit_code, ending.exit_code) << r.run.err;
  EXPECT_EQ(r.late_shot, ending.exit_code == 0);
  ASSERT_EQ(r.shots.size(), 3u);
  const Picture& p10 = r.shots[0];
  ASSERT_EQ(p10.width, 720);
  ASSERT_EQ(p10.height, 576);

  // Raster lines on rows 204-205 and 372-373 in 16-pixel segments of one
  // colour each, the box (0, 0, 51) between them.
  for (int n = 0; 16 * n < 720; n++)
    for (int y : {CY + 156, CY + 157, CY + 324, CY + 325})
      EXPECT_EQ(p10.pixel(16 * n, y), p10.pixel(16 * n + 15, y)) << n << " row " << y;
  EXPECT_NE(p10.pixel(40, CY + 156), p10.pixel(56, CY + 156));
  EXPECT_EQ(p10.pixel(700, CY + 155), 0u);
  EXPECT_EQ(p10.pixel(700, CY + 158), 0x000033u);
  EXPECT_EQ(p10.pixel(10, CY + 323), 0x000033u);

  // The logo: its 44 picture rows from its row on hold many colours and no magenta.
  std::set<unsigned> logo;
  int magenta = 0;
  for (int y = CY + 26 + 2 * m.logo_row; y < CY + 26 + 2 * (m.logo_row + 44); y++)
    for (int x = CX; x < CX + 640; x++) {
      unsigned c = p10.pixel(x, y);
      logo.insert(c);
      magenta += c == 0xFF00FFu;
    }
  EXPECT_GT(logo.size(), 12u);
  EXPECT_EQ(magenta, 0);
  if (!m.set_a_bars) {
    // The raster's colours have no green.
    for (unsigned c : logo)
      if (c != 0xFFFFFFu && c != 0x000033u) {
        EXPECT_EQ((c >> 8) & 255, 0u) << std::hex << c;
      }
  }

  // The page rises a row a frame from 134 and holds at the stop line.
  EXPECT_NEAR(white_top(r.shots[0]), top_at_row(134 - 9), 4);
  EXPECT_NEAR(white_top(r.shots[1]), top_at_row(134 - 59), 4);
  EXPECT_NEAR(white_top(r.shots[2]), top_at_row(m.stop_line), 4);

  ASSERT_TRUE(r.wav_loaded);
  if (m.music) {
    EXPECT_GT(r.wav.rms_at(0.02, 0.3), 100.0);
    EXPECT_GT(r.wav.rms_at(1.0, 0.6), 100.0);
  } else {
    EXPECT_EQ(r.wav.rms_at(0.0, 1.6), 0.0);
  }
}

// With vertical sync off at 600 frames a second the page rises by the speed
// factor; at 20 frames a second too in the titles that step by it every frame
// (the others step a row a frame there, as the frame is slower than the display).
TEST_P(LogoRasterRun, RiseKeepsTimeAtOtherRates) {
  const Member& m = GetParam();
  if (std::string(m.name) != "remake-433" && std::string(m.name) != "remake-437") GTEST_SKIP() << "one of each stepping";
  const std::string tag = m.name;
  title_run::Run slow = run(program(m.name), "frames=40;shot=40:" + tmp_path(tag + "-r60.png"), tag + "-r60");
  title_run::Run fast = run(program(m.name), "fps=600;dialog=503,500;frames=400;shot=400:" + tmp_path(tag + "-r600.png"), tag + "-r600");
  title_run::Run low = run(program(m.name), "fps=20;dialog=503,500;frames=14;shot=14:" + tmp_path(tag + "-r20.png"), tag + "-r20");
  ASSERT_EQ(slow.exit_code, 0) << slow.err;
  ASSERT_EQ(fast.exit_code, 0) << fast.err;
  ASSERT_EQ(low.exit_code, 0) << low.err;
  Picture a, b, c;
  ASSERT_TRUE(a.load(tmp_path(tag + "-r60.png")));
  ASSERT_TRUE(b.load(tmp_path(tag + "-r600.png")));
  ASSERT_TRUE(c.load(tmp_path(tag + "-r20.png")));
  EXPECT_NEAR(white_top(a), top_at_row(134 - 39), 4);
  EXPECT_NEAR(white_top(b), white_top(a), 4);
  if (m.every_frame)
    EXPECT_NEAR(white_top(c), top_at_row(134 - 3 * 13), 6);  // 3 rows a frame, 40 rows in 2/3 s
  else
    EXPECT_NEAR(white_top(c), top_at_row(134 - 13), 4);
}

// Full screen: 640 x 480, the scene at the origin, the logo recoloured by
// the 336-pixel runs, the page rising as in the window.
TEST_P(LogoRasterRun, FullScreenSceneAtTheOrigin) {
  const Member& m = GetParam();
  if (std::string(m.name) != "remake-433") GTEST_SKIP() << "one title stands for the family";
  std::string a = tmp_path("433-full.png");
  remove_files({a});
  title_run::Run r = run(program(m.name), "dialog=505,500;frames=30;shot=30:" + a, "433-full");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  Picture p;
  ASSERT_TRUE(p.load(a));
  ASSERT_EQ(p.width, 640);
  ASSERT_EQ(p.height, 480);
  EXPECT_EQ(p.pixel(620, 155), 0u);
  EXPECT_EQ(p.pixel(620, 158), 0x000033u);
  EXPECT_NEAR(white_top(p, 0, 0), top_at_row(134 - 29, 0), 4);
  // The shorter raster run still reaches every logo pixel.
  EXPECT_EQ(count_rgb(p, Box{0, 26 + 2 * 82, 640, 26 + 2 * 126}, 0xFF00FFu), 0);
  EXPECT_GT(lit_pixels(p, Box{0, 26 + 2 * 82, 640, 26 + 2 * 126}), 1000);
}

INSTANTIATE_TEST_SUITE_P(Titles, LogoRasterRun, ::testing::ValuesIn(MEMBERS),
                         [](const ::testing::TestParamInfo<Member>& i) {
                           std::string n = i.param.name;
                           return n.substr(n.size() - 3);
                         });

}  // namespace
