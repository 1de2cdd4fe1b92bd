// The bouncing cube title runs headless through its start-up dialog in the
// 720 x 576 window: the dark blue screen with the lighter panel rectangle,
// the logo on top, the disc bouncing at 1.8 table rows a frame (a bounce of
// 150 frames), the first page typed a character every second frame, held for
// 7 s and wiped a row every second frame; the module plays from the start; a
// left press, Escape and closing end it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "title_endings.h"
#include "title_run.h"

using namespace title_run;

namespace {

const std::string PROGRAM = std::string(TITLES_BIN) + "/remake-066";
const int CX = 40, CY = 26;                  // (720 - 640) / 2, (576 - 524) / 2
const unsigned BACKGROUND = 0x000044, PANEL = 0x112266, GLYPHS = 0xEEEEFF, SHADOW = 0x000033;
const int BALL_X = CX + 164, BALL_Y = CY + 10;  // the ball texture, two pixels a texel

// The ball's drawing: every pixel right of the panel's left half and below
// the logo that is neither the background, the panel rectangle nor text.
Box ball_box(const Picture& p, int dy) {
  Box b{1 << 30, 1 << 30, -1, -1};
  for (int y = CY + 72; y < BALL_Y + 512 && y + dy < p.height; y++)
    for (int x = CX + 250; x < CX + 676; x++) {
      unsigned c = p.pixel(x, y + dy);
      if (c == BACKGROUND || c == PANEL || c == GLYPHS || c == SHADOW) continue;
      if (x < b.x0) b.x0 = x;
      if (x >= b.x1) b.x1 = x + 1;
      if (y < b.y0) b.y0 = y;
      if (y >= b.y1) b.y1 = y + 1;
    }
  return b;
}

int count(const Picture& p, unsigned rgb, Box b, int dy) {
  int n = 0;
  for (int y = b.y0; y < b.y1; y++)
    for (int x = b.x0; x < b.x1; x++) n += p.pixel(x, y + dy) == rgb;
  return n;
}

TEST(CubebounceRun, BounceTyperHoldWipeAndMusic) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  const int frames[] = {1, 91, 151, 560, 720};
  std::string shots, wav = tmp_path("remake-066.wav");
  std::vector<std::string> files{wav};
  for (int f : frames) {
    files.push_back(tmp_path("remake-066-" + std::to_string(f) + ".png"));
    shots += (shots.empty() ? "" : ",") + std::to_string(f) + ":" + files.back();
  }
  remove_files(files);
  title_run::Run r = run(PROGRAM, "frames=730;wav=" + wav + ";shot=" + shots, "remake-066-main");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  Picture p[5];
  for (int i = 0; i < 5; i++) ASSERT_TRUE(p[i].load(files[i + 1])) << files[i + 1];
  int dy = scene_dy(p[0], 576);

  // The background and the panel rectangle from (cx + 62, cy + 72) to the
  // window's bottom less cy.
  EXPECT_EQ(p[0].pixel(CX + 20, 300 + dy), BACKGROUND);
  EXPECT_EQ(p[0].pixel(CX + 61, 300 + dy), BACKGROUND);
  EXPECT_EQ(p[0].pixel(CX + 62, 300 + dy), PANEL);
  EXPECT_EQ(p[0].pixel(CX + 70, CY + 72 + dy), PANEL);
  EXPECT_EQ(p[0].pixel(CX + 70, CY + 71 + dy), BACKGROUND);
  EXPECT_EQ(p[0].pixel(CX + 70, 576 - CY - 1 + dy), PANEL);
  EXPECT_EQ(p[0].pixel(CX + 70, 576 - CY + dy), BACKGROUND);
  // The logo in the panel's top 36 texel rows.
  int logo = 0;
  for (int y = CY; y < CY + 72; y++)
    for (int x = CX; x < CX + 448; x++) logo += p[0].pixel(x, y + dy) != BACKGROUND;
  EXPECT_GT(logo, 2000);

  // Frame one: the disc at height 165 (the table's second row) with radii 67
  // and 65 bounds the drawing; the cube, 47 texels at most from the centre,
  // stays inside.
  Box b1 = ball_box(p[0], dy);
  EXPECT_NEAR(b1.x0, BALL_X + 2 * (128 - 67), 2);
  EXPECT_NEAR(b1.x1, BALL_X + 2 * (128 + 67) + 2, 2);
  EXPECT_NEAR(b1.y0, BALL_Y + 2 * (165 - 65), 2);
  EXPECT_NEAR(b1.y1, BALL_Y + 2 * (165 + 65) + 2, 2);
  // Frame 91 is the top of the leap, 63 rows above 163; frame 151 starts the
  // next bounce where frame one was.
  Box b91 = ball_box(p[1], dy), b151 = ball_box(p[2], dy);
  EXPECT_NEAR((b91.y0 + b91.y1) / 2, BALL_Y + 2 * (163 - 63), 10);
  EXPECT_NEAR((b151.y0 + b151.y1) / 2, (b1.y0 + b1.y1) / 2, 6);

  // The first page: no text at first, typed by frame 560 (77 steps of two
  // frames, held 420), wiped by frame 720 (its four lines gone after 44 rows).
  Box text{CX + 96, CY + 112, CX + 416, CY + 112 + 2 * 44};
  EXPECT_EQ(count(p[0], GLYPHS, text, dy), 0);
  EXPECT_GT(count(p[3], GLYPHS, text, dy), 1500);
  EXPECT_GT(count(p[3], GLYPHS, Box{CX + 96, CY + 112 + 2 * 33, CX + 416, CY + 112 + 2 * 43}, dy), 50);
  EXPECT_EQ(count(p[4], GLYPHS, text, dy), 0);

  // The module plays from the first frame.
  Wav w;
  ASSERT_TRUE(w.load(wav));
  EXPECT_GT(w.rms_at(0.5, 1.0), 100.0);
  EXPECT_GT(w.rms_at(8.0, 1.0), 100.0);
}

// With vertical sync off the bounce, spin and squash step by the speed factor:
// after 1.5 s a run at 600 and one at 20 frames a second show the disc where
// the 60 fps run has it at frame 90. The typer steps once its pace passes 1.5
// (rounded above 1) and then starts from 0, so its rate follows the frame
// rate's steps (a step every 2 units at 60, 1.5 at 600, 3 at 20): the first
// page has typed its first line at all three.
TEST(CubebounceTiming, StaysInStepAtSixHundredAndTwentyFramesASecond) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  struct {
    const char* tag;
    const char* automation;
    int frame;
  } runs[] = {{"60", "", 90}, {"600", "fps=600;dialog=502,500;", 900}, {"20", "fps=20;dialog=502,500;", 30}};
  Picture p[3];
  for (int i = 0; i < 3; i++) {
    std::string shot = tmp_path(std::string("remake-066-fps") + runs[i].tag + ".png");
    remove_files({shot});
    std::string f = std::to_string(runs[i].frame);
    title_run::Run r = run(PROGRAM, std::string(runs[i].automation) + "frames=" + f + ";shot=" + f + ":" + shot,
                           std::string("remake-066-fps") + runs[i].tag);
    ASSERT_EQ(r.exit_code, 0) << runs[i].tag << r.err;
    ASSERT_TRUE(p[i].load(shot)) << runs[i].tag;
  }
  int dy = scene_dy(p[0], 576);
  Box ref = ball_box(p[0], dy);
  Box first_line{CX + 96, CY + 112, CX + 416, CY + 112 + 20};
  for (int i = 1; i < 3; i++) {
    Box b = ball_box(p[i], dy);
    EXPECT_NEAR((b.y0 + b.y1) / 2, (ref.y0 + ref.y1) / 2, 8) << runs[i].tag;
    EXPECT_NEAR(b.y1 - b.y0, ref.y1 - ref.y0, 12) << runs[i].tag;
  }
  for (int i = 0; i < 3; i++) EXPECT_GT(count(p[i], GLYPHS, first_line, dy), 500) << runs[i].tag;
}

// Full screen: the 640 x 480 frame with the scene at (0, 0); the panel
// rectangle runs to the frame's bottom, the ball quad from (164, 10).
TEST(CubebounceRun, FullScreenPlacesTheSceneAtTheTopLeft) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  std::string shot = tmp_path("remake-066-fullscreen.png");
  remove_files({shot});
  title_run::Run r = run(PROGRAM, "dialog=503,500;frames=1;shot=1:" + shot, "remake-066-fullscreen");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  Picture p;
  ASSERT_TRUE(p.load(shot));
  ASSERT_EQ(p.width, 640);
  ASSERT_EQ(p.height, 480);
  EXPECT_EQ(p.pixel(20, 300), BACKGROUND);
  EXPECT_EQ(p.pixel(61, 300), BACKGROUND);
  EXPECT_EQ(p.pixel(62, 300), PANEL);
  EXPECT_EQ(p.pixel(70, 71), BACKGROUND);
  EXPECT_EQ(p.pixel(70, 72), PANEL);
  EXPECT_EQ(p.pixel(70, 479), PANEL);
  // The disc's left edge in its centre row (height 165, radius 67).
  int row = 10 + 2 * 165, left = -1;
  for (int x = 250; x < 640 && left < 0; x++)
    if (p.pixel(x, row) != BACKGROUND && p.pixel(x, row) != PANEL) left = x;
  EXPECT_NEAR(left, 164 + 2 * (128 - 67), 2);
}

TEST(CubebounceRun, EndsOnALeftPressEscapeAndClosing) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  expect_escape_click_close_endings(PROGRAM, "remake-066");
}

}  // namespace
