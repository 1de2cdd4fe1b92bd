// remake-041 and remake-054 run headless in their 720 x 576 window and in
// full screen at 640 x 480: raster lines of 16-pixel segments round the dark
// blue box, the logo's gradients, a page rising one picture row a frame in
// step at 60 and 600 frames a second, the tune from the first frame; they end
// on closing, Escape and a click.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "title_run.h"

using namespace title_run;

namespace {

const char* const TITLES[] = {"remake-041", "remake-054"};
const int CX = 40, CY = 48;  // scene offset, windowed

std::string program(const std::string& name) { return std::string(TITLES_BIN) + "/" + name; }

// Top picture row of white (text) pixels inside the scene's quad (at the
// scene offset cx, cy), -1 when none.
int white_top(const Picture& p, int cx = CX, int cy = CY) {
  for (int y = cy + 26; y < cy + 506 && y < p.height; y++)
    for (int x = cx; x < cx + 640; x++)
      if (p.pixel(x, y) == 0xFFFFFFu) return y;
  return -1;
}

// The page rises one buffer row (two window rows) a frame from row 134: its
// first ink row is bitmap row 8 (the first line is empty).
int expected_top(int frame, int cy = CY) { return cy + 26 + 2 * (134 - (frame - 1) + 8); }

// The raster lines at scene offset cy over a window `width` wide: rows
// cy + 156, 157 and cy + 324, 325 in 16-pixel segments from column 0, each
// segment one colour from its first column to its last (segments 0 and 1
// share entry 8; the lower line takes the same entries); returns the colours.
std::set<unsigned> check_segments(const Picture& p, int cy, int width) {
  std::set<unsigned> colours;
  for (int n = 0; 16 * n < width; n++) {
    unsigned up = p.pixel(16 * n + 8, cy + 156);
    for (int y : {cy + 156, cy + 157, cy + 324, cy + 325}) {
      EXPECT_EQ(p.pixel(16 * n, y), up) << n << " row " << y;
      EXPECT_EQ(p.pixel(16 * n + 15, y), up) << n << " row " << y;
    }
    colours.insert(up);
  }
  EXPECT_EQ(p.pixel(8, cy + 156), p.pixel(24, cy + 156));
  // Each edge after the shared entry is a change of colour in its own column.
  for (int n = 2; 16 * n < width; n++) EXPECT_NE(p.pixel(16 * n - 1, cy + 156), p.pixel(16 * n, cy + 156)) << n;
  return colours;
}

class SinebarsRun : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  }
};

TEST_P(SinebarsRun, SegmentsBoxLogoAndRisingPage) {
  const std::string name = GetParam();
  std::string a = tmp_path(name + "-10.png"), b = tmp_path(name + "-60.png"), c = tmp_path(name + "-100.png");
  std::string wav = tmp_path(name + ".wav");
  remove_files({a, b, c, wav});
  title_run::Run r = run(program(name), "frames=100;wav=" + wav + ";shot=10:" + a + ",60:" + b + ",100:" + c, name + "-run");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  Picture p10, p60, p100;
  ASSERT_TRUE(p10.load(a));
  ASSERT_TRUE(p60.load(b));
  ASSERT_TRUE(p100.load(c));
  ASSERT_EQ(p10.width, 720);  // the client area is the requested size
  ASSERT_EQ(p10.height, 576);

  // The raster lines: rows 204-205 and 372-373 across the window in 16-pixel
  // segments (segments 0 and 1 share entry 8), the box (0, 0, 51) between them.
  EXPECT_GT(check_segments(p10, CY, 720).size(), 20u);
  EXPECT_EQ(p10.pixel(700, CY + 155), 0u);
  EXPECT_EQ(p10.pixel(700, CY + 158), 0x000033u);
  EXPECT_EQ(p10.pixel(10, CY + 323), 0x000033u);
  EXPECT_EQ(p10.pixel(700, CY + 326), 0u);

  // The logo (buffer rows 82-125) is filled with gradients: many colours, not
  // only its plain magenta.
  std::set<unsigned> logo;
  for (int y = CY + 26 + 164; y < CY + 26 + 252; y += 2)
    for (int x = CX; x < CX + 640; x++) logo.insert(p10.pixel(x, y));
  EXPECT_GT(logo.size(), 20u);

  EXPECT_NEAR(white_top(p10), expected_top(10), 4);
  EXPECT_NEAR(white_top(p60), expected_top(60), 4);
  // Frame 100: held at row 64 (reached after 70 frames).
  EXPECT_NEAR(white_top(p100), CY + 26 + 2 * (64 + 8), 4);

  Wav w;
  ASSERT_TRUE(w.load(wav));
  EXPECT_GT(w.rms_at(0.02, 0.3), 100.0);
  EXPECT_GT(w.rms_at(1.0, 0.6), 100.0);
}

// At 600 frames a second with vertical sync off the page rises by the speed
// factor: after one second it stands where the 60 fps run has it.
TEST_P(SinebarsRun, RiseKeepsTimeAtSixHundredFramesASecond) {
  const std::string name = GetParam();
  std::string slow = tmp_path(name + "-slow.png"), fast = tmp_path(name + "-fast.png");
  remove_files({slow, fast});
  title_run::Run r1 = run(program(name), "frames=60;shot=60:" + slow, name + "-slow");
  title_run::Run r2 = run(program(name), "fps=600;dialog=503,500;frames=600;shot=600:" + fast, name + "-fast");
  ASSERT_EQ(r1.exit_code, 0) << r1.err;
  ASSERT_EQ(r2.exit_code, 0) << r2.err;
  Picture a, b;
  ASSERT_TRUE(a.load(slow));
  ASSERT_TRUE(b.load(fast));
  int ta = white_top(a), tb = white_top(b);
  ASSERT_GT(ta, 0);
  EXPECT_NEAR(tb, ta, 4);  // within a buffer row of the rounding down
}

TEST_P(SinebarsRun, EndsOnEscapeAndOnALeftClickButNotOnMoves) {
  const std::string name = GetParam();
  struct {
    const char* tag;
    const char* input;
    int exit_code;
  } endings[] = {{"escape", "input=5:move:100:100,10:key:27:down", 27},
                 {"click", "input=5:move:100:100,10:lclick:300:300", 1},
                 {"moves", "input=5:move:100:100,6:move:200:200", 0}};
  for (auto& e : endings) {
    std::string late = tmp_path(name + "-" + e.tag + ".png");
    remove_files({late});
    title_run::Run r = run(program(name), std::string("frames=40;") + e.input + ";shot=30:" + late, name + "-" + e.tag);
    EXPECT_EQ(r.exit_code, e.exit_code) << e.tag << r.err;
    EXPECT_EQ(file_exists(late), e.exit_code == 0) << e.tag;
  }
}

// Full screen: the 640 x 480 mode is taken; the scene sits at the origin, its
// raster lines of 16-pixel segments span the 640 columns round the box, and
// the page rises as in the window.
TEST_P(SinebarsRun, FullScreenSceneAtTheOrigin) {
  const std::string name = GetParam();
  std::string a = tmp_path(name + "-full-10.png"), b = tmp_path(name + "-full-60.png");
  remove_files({a, b});
  title_run::Run r = run(program(name), "dialog=505,500;frames=60;shot=10:" + a + ",60:" + b, name + "-full");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.err.find("Not Supported"), std::string::npos) << r.err;
  Picture p10, p60;
  ASSERT_TRUE(p10.load(a));
  ASSERT_TRUE(p60.load(b));
  ASSERT_EQ(p10.width, 640);
  ASSERT_EQ(p10.height, 480);
  EXPECT_GT(check_segments(p10, 0, 640).size(), 20u);
  EXPECT_EQ(p10.pixel(620, 155), 0u);
  EXPECT_EQ(p10.pixel(620, 158), 0x000033u);
  EXPECT_EQ(p10.pixel(10, 323), 0x000033u);
  EXPECT_EQ(p10.pixel(620, 326), 0u);
  EXPECT_NEAR(white_top(p10, 0, 0), expected_top(10, 0), 4);
  EXPECT_NEAR(white_top(p60, 0, 0), expected_top(60, 0), 4);
}

INSTANTIATE_TEST_SUITE_P(Titles, SinebarsRun, ::testing::ValuesIn(TITLES),
                         [](const ::testing::TestParamInfo<const char*>& i) {
                           std::string n = i.param;
                           return n.substr(n.size() - 3);
                         });

}  // namespace
