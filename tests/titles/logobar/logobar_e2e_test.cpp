// remake-046 runs headless: the band with its bars and the logo line where the
// layout puts them, its tune from the start; it ends on closing, Escape and a
// left click (the window procedure swallows the click, the loop takes it first).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "title_run.h"

using namespace title_run;

namespace {

const std::string PROGRAM = std::string(TITLES_BIN) + "/remake-046";

class LogobarRun : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  }
};

// Where the layout puts the band and the logo line in a window of the given height.
struct Layout {
  int height;
  int bar1, bar2;       // first rows of the two bars (two rows each)
  int line_y, line_h;   // the logo line's quad
};
const Layout WINDOWED{512, 218, 288, 243, 24};
const Layout FULL_SCREEN{480, 202, 272, 227, 22};

void expect_band(const Picture& p, const Layout& l) {
  const int dy = scene_dy(p, l.height);
  // The bars, the box between them, black outside.
  for (int x : {0, 320, 630}) {
    EXPECT_EQ(p.pixel(x, l.bar1 - 1 + dy), 0u) << x;
    EXPECT_EQ(p.pixel(x, l.bar1 + dy), 0xCCCCFFu) << x;
    EXPECT_EQ(p.pixel(x, l.bar1 + 1 + dy), 0xCCCCFFu) << x;
    EXPECT_EQ(p.pixel(x, l.bar1 + 2 + dy), 0x000055u) << x;
    EXPECT_EQ(p.pixel(x, l.bar2 - 1 + dy), 0x000055u) << x;
    EXPECT_EQ(p.pixel(x, l.bar2 + dy), 0xCCCCFFu) << x;
    EXPECT_EQ(p.pixel(x, l.bar2 + 2 + dy), 0u) << x;
  }
  // The logo line: texel columns 120-200 at x 240-400, on the line's quad.
  int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
  for (int y = l.bar1 + 2 + dy; y < l.bar2 + dy; y++)
    for (int x = 0; x < p.width; x++)
      if (p.pixel(x, y) != 0x000055u) {
        x0 = std::min(x0, x), y0 = std::min(y0, y);
        x1 = std::max(x1, x + 1), y1 = std::max(y1, y + 1);
      }
  ASSERT_GT(x1, 0);
  EXPECT_GE(x0, 240);
  EXPECT_LE(x1, 404);
  EXPECT_GE(y0 - dy, l.line_y);
  EXPECT_LE(y1 - dy, l.line_y + l.line_h);
  EXPECT_GT(x1 - x0, 140);
  // Green gradient rows and the shadow colour are there.
  int green = 0, shadow = 0;
  for (int y = l.bar1 + 2 + dy; y < l.bar2 + dy; y++)
    for (int x = 240; x < 404; x++) {
      unsigned c = p.pixel(x, y);
      green += c == 0x00FF00u || c == 0xEEFFEEu;
      shadow += c == 0x223344u;
    }
  EXPECT_GT(green, 50);
  EXPECT_GT(shadow, 20);
}

TEST_F(LogobarRun, BandBarsAndLogoLine) {
  std::string shot = tmp_path("046.png"), wav = tmp_path("046.wav");
  remove_files({shot, wav});
  title_run::Run r = run(PROGRAM, "frames=30;shot=30:" + shot + ";wav=" + wav, "046-run");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  Picture p;
  ASSERT_TRUE(p.load(shot));
  // A popup without border: the client area is the whole 640 x 512 window.
  EXPECT_EQ(p.width, 640);
  EXPECT_EQ(p.height, 512);
  expect_band(p, WINDOWED);

  Wav w;
  ASSERT_TRUE(w.load(wav));
  EXPECT_GT(w.rms_at(0.02, 0.4), 100.0);
}

// Full screen: the 640 x 480 mode is taken and the band and the logo line
// follow the window height.
TEST_F(LogobarRun, FullScreenLayout) {
  std::string shot = tmp_path("046-full.png");
  remove_files({shot});
  title_run::Run r = run(PROGRAM, "dialog=505,500;frames=30;shot=30:" + shot, "046-full");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.err.find("Not Supported"), std::string::npos) << r.err;
  Picture p;
  ASSERT_TRUE(p.load(shot));
  EXPECT_EQ(p.width, 640);
  EXPECT_EQ(p.height, 480);
  expect_band(p, FULL_SCREEN);
}

TEST_F(LogobarRun, EndsOnEscapeAndOnALeftClick) {
  struct {
    const char* tag;
    const char* input;
    int exit_code;
  } endings[] = {{"escape", "input=10:key:27:down", 27}, {"click", "input=10:lclick:320:250", 1}};
  for (auto& e : endings) {
    std::string late = tmp_path(std::string("046-") + e.tag + ".png");
    remove_files({late});
    title_run::Run r = run(PROGRAM, std::string("frames=100;") + e.input + ";shot=30:" + late, std::string("046-") + e.tag);
    EXPECT_EQ(r.exit_code, e.exit_code) << e.tag << r.err;
    EXPECT_FALSE(file_exists(late)) << e.tag;
  }
}

}  // namespace
