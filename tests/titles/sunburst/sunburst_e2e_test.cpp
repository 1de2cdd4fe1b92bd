// The sunburst trainer runs headless through the plain start-up dialog in
// the 720 x 576 window (the 704 x 576 scene at (8, 0)): the blue fans over
// the whole scene, the centred white menu lines, the scroller at the bottom
// of the text layer, F1 and F2 changing their lines, the module playing from
// the start; a left press, Escape and closing end it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "title_endings.h"
#include "title_run.h"

using namespace title_run;

namespace {

const std::string PROGRAM = std::string(TITLES_BIN) + "/remake-079";
const int CX = 8;
const unsigned BLUE = 0x0000FF, WHITE = 0xFFFFFF;

// Window rows of menu line l (text rows from 302, line rows 20 .. 180, the
// text layer starting at row 300 and shown doubled).
const int LINE_ROWS[6] = {20, 40, 60, 80, 100, 180};
Box line_box(int l) { return Box{CX, 2 * (2 + LINE_ROWS[l]), CX + 704, 2 * (2 + LINE_ROWS[l]) + 20}; }

Box white_box(const Picture& p, Box r, int dy) {
  return where_box(p, shifted(r, dy), [](unsigned c) { return c == WHITE; });
}

TEST(SunburstRun, FansMenuOptionsScrollerAndMusic) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  const int frames[] = {60, 90, 110, 200};
  std::string shots, wav = tmp_path("remake-079.wav");
  std::vector<std::string> files{wav};
  for (int f : frames) {
    files.push_back(tmp_path("remake-079-" + std::to_string(f) + ".png"));
    shots += (shots.empty() ? "" : ",") + std::to_string(f) + ":" + files.back();
  }
  remove_files(files);
  // F1 once; F2 held: three key-down messages (the keyboard's repeat).
  title_run::Run r = run(PROGRAM,
                         "frames=210;wav=" + wav + ";shot=" + shots +
                             ";input=100:key:0x70:down,101:key:0x70:up,102:key:0x71:down,103:key:0x71:down,"
                             "104:key:0x71:down,105:key:0x71:up",
                         "remake-079-main");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  Picture p[4];
  for (int i = 0; i < 4; i++) ASSERT_TRUE(p[i].load(files[i + 1])) << files[i + 1];
  int dy = scene_dy(p[0], 576);

  // The fans fill about half of the scene in blue, nothing beside it.
  Box scene{CX, 0, CX + 704, 576};
  int blue = count_rgb(p[0], shifted(scene, dy), BLUE);
  EXPECT_GT(blue, 704 * 576 / 4);
  EXPECT_LT(blue, 704 * 576 * 3 / 4);
  EXPECT_EQ(lit_pixels(p[0], shifted(Box{0, 0, CX, 576 + dy}, 0)), 0);
  EXPECT_EQ(lit_pixels(p[0], shifted(Box{CX + 704, 0, 720, 576 + dy}, 0)), 0);
  // The pattern moves: frame 200 differs from frame 60.
  EXPECT_NE(count_rgb(p[3], shifted(scene, dy), BLUE), blue);

  // The menu lines in white, each centred on the scene's middle column.
  for (int l = 0; l < 6; l++) {
    Box b = white_box(p[0], line_box(l), dy);
    ASSERT_FALSE(b.empty()) << l;
    EXPECT_NEAR((b.x0 + b.x1) / 2, CX + 352, 10) << l;
  }
  EXPECT_TRUE(white_box(p[0], Box{CX, 2 * (2 + 122), CX + 704, 2 * (2 + 170)}, dy).empty()) << "between the lines";
  // The scroller at text-layer rows 500 to 509: its first glyphs at the right.
  Box strip{CX, 400, CX + 704, 420};
  Box s = white_box(p[0], strip, dy);
  ASSERT_FALSE(s.empty());
  EXPECT_GT(s.x0, CX + 704 - 2 * 70);

  // F1 changed line 3 (OFF to ON), F2 line 4 (00 to 03); line 2 stays.
  auto differ = [&](Box b) {
    int n = 0;
    for (int y = b.y0; y < b.y1; y++)
      for (int x = b.x0; x < b.x1; x++) n += (p[1].pixel(x, y + dy) == WHITE) != (p[2].pixel(x, y + dy) == WHITE);
    return n;
  };
  EXPECT_GT(differ(line_box(3)), 30);
  EXPECT_GT(differ(line_box(4)), 30);
  EXPECT_EQ(differ(line_box(2)), 0);

  Wav w;
  ASSERT_TRUE(w.load(wav));
  EXPECT_GT(w.rms_at(0.5, 1.0), 100.0);
  EXPECT_GT(w.rms_at(2.5, 1.0), 100.0);
}

TEST(SunburstRun, EndsOnALeftPressEscapeAndClosing) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  expect_escape_click_close_endings(PROGRAM, "remake-079");
}

// With vertical sync off the fans move a quarter path entry a frame at 60,
// and by the speed factor at 600 frames a second: after 2 s both show the
// same pattern. At 20 frames a second the step stays 1.0 (slower, as
// designed) and the frame is still whole.
TEST(SunburstTiming, FansStayInStepAtSixHundred) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  struct {
    const char* tag;
    const char* automation;
    int frame;
  } runs[] = {{"60", "dialog=503,500;", 120}, {"600", "fps=600;dialog=503,500;", 1200}, {"20", "fps=20;dialog=503,500;", 40}};
  Picture p[3];
  for (int i = 0; i < 3; i++) {
    std::string tag = std::string("remake-079-fps") + runs[i].tag;
    std::string shot = tmp_path(tag + ".png");
    remove_files({shot});
    std::string f = std::to_string(runs[i].frame);
    title_run::Run r = run(PROGRAM, std::string(runs[i].automation) + "frames=" + f + ";shot=" + f + ":" + shot, tag);
    ASSERT_EQ(r.exit_code, 0) << tag << r.err;
    ASSERT_TRUE(p[i].load(shot)) << tag;
  }
  int dy = scene_dy(p[0], 576);
  Box fans{CX, 2 * (2 + 122), CX + 704, 2 * (2 + 170)};
  int differ = 0, total = 0;
  for (int y = fans.y0; y < fans.y1; y++)
    for (int x = fans.x0; x < fans.x1; x++, total++)
      differ += (p[0].pixel(x, y + dy) == BLUE) != (p[1].pixel(x, y + dy) == BLUE);
  EXPECT_LT(differ, total / 30);
  EXPECT_GT(count_rgb(p[2], shifted(Box{CX, 0, CX + 704, 576}, dy), BLUE), 704 * 576 / 4);
}

// Full screen: the 800 x 600 frame holds the denser 400 x 300 scene doubled
// from its top left corner.
TEST(SunburstRun, FullScreenFillsTheFrame) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  std::string shot = tmp_path("remake-079-fullscreen.png");
  remove_files({shot});
  title_run::Run r = run(PROGRAM, "dialog=505,500;frames=30;shot=30:" + shot, "remake-079-fullscreen");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  Picture p;
  ASSERT_TRUE(p.load(shot));
  ASSERT_EQ(p.width, 800);
  ASSERT_EQ(p.height, 600);
  int left = count_rgb(p, Box{0, 0, 100, 600}, BLUE), right = count_rgb(p, Box{700, 0, 800, 600}, BLUE);
  EXPECT_GT(left, 100 * 600 / 5);
  EXPECT_GT(right, 100 * 600 / 5);
  Box b = white_box(p, Box{0, 2 * (2 + 60), 800, 2 * (2 + 60) + 20}, 0);
  EXPECT_NEAR((b.x0 + b.x1) / 2, 400, 10);
}

}  // namespace
