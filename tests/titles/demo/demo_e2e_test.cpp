// remake-018 runs headless through its retro dialog: the boot window on the
// blue desktop, the loading stripes over the whole window, the music from the
// boot's end, then the parts one after another with F11 (the sprite part only
// on a press of the left button), and a press of the left button in the end
// part ends the program with 0.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "title_run.h"

using namespace title_run;

namespace {

const std::string PROGRAM = std::string(TITLES_BIN) + "/remake-018";
const int WIDTH = 720, HEIGHT = 576;
const int CX = (WIDTH - 640) / 2, CY = (HEIGHT - 512) / 2;  // 40, 32
const unsigned DESKTOP = 0x0055AA, WHITE = 0xFFFFFF, GREETINGS_BLUE = 0x001144;

// At 60 frames a second: the boot pause ends at frame 100, the stripes at 300.
const int BOOT_END = 300;

class DemoRun : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  }
};

TEST_F(DemoRun, BootPartsSkipsAndPress) {
  // Shots: boot window, stripes, part 0, part 1, the sprite part twice,
  // greetings, reveal, end part, and one after the end.
  const int shots[] = {50, 150, 400, 560, 780, 1100, 1360, 1660, 1860, 1950};
  std::vector<std::string> files;
  std::string wav = tmp_path("demo.wav");
  // F11 (0x7A) at 450 (part 0 to 1), 600 (1 to 2), 605 (2 to 3), 610 (3 to 4);
  // part 4 ends on the press at 1110 and its 100-frame fade; F11 at 1215 (5 to
  // 6), 1220 (6 to 7), 1400 (7 to 8), 1405 (8 to 9), 1410 (9 to 10), 1680 (10
  // to 11); the press in part 11 ends the program.
  std::string automation = "frames=2000;input=";
  const int f11[] = {450, 600, 605, 610, 1215, 1220, 1400, 1405, 1410, 1680};
  for (int k : f11)
    automation += std::to_string(k) + ":key:0x7A:down," + std::to_string(k + 1) + ":key:0x7A:up,";
  automation += "1110:ldown:300:300,1112:lup:300:300,";
  automation += "1900:ldown:300:300,1902:lup:300:300;wav=" + wav + ";shot=";
  for (int k : shots) {
    files.push_back(tmp_path("demo-" + std::to_string(k) + ".png"));
    automation += (k == shots[0] ? "" : ",") + std::to_string(k) + ":" + files.back();
  }
  remove_files(files);
  remove_files({wav});
  title_run::Run r = run(PROGRAM, automation, "demo");
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_FALSE(file_exists(files[9])) << "the press in the end part ends the program after that frame";

  Picture spin, page;
  ASSERT_TRUE(spin.load(files[2]));
  ASSERT_TRUE(page.load(files[3]));
  Picture boot, stripes, sprites_early, sprites_late, greet, reveal, end;
  ASSERT_TRUE(boot.load(files[0]));
  ASSERT_TRUE(stripes.load(files[1]));
  ASSERT_TRUE(sprites_early.load(files[4]));
  ASSERT_TRUE(sprites_late.load(files[5]));
  ASSERT_TRUE(greet.load(files[6]));
  ASSERT_TRUE(reveal.load(files[7]));
  ASSERT_TRUE(end.load(files[8]));
  const int dy = scene_dy(boot, HEIGHT);

  // Frame 50: the boot window, 640 x 400 at the centring offset, on the blue desktop.
  EXPECT_EQ(boot.pixel(10, 10 + dy), DESKTOP);
  EXPECT_EQ(boot.pixel(CX + 300, CY + 200 + dy), DESKTOP);
  EXPECT_EQ(boot.pixel(CX + 300, CY + dy), WHITE) << "top edge";
  EXPECT_EQ(boot.pixel(CX + 300, CY + 399 + dy), WHITE) << "bottom edge";
  EXPECT_EQ(boot.pixel(CX + 300, CY + 401 + dy), DESKTOP);
  EXPECT_EQ(boot.pixel(CX, CY + 200 + dy), WHITE) << "left edge";
  EXPECT_EQ(boot.pixel(CX + 639, CY + 200 + dy), WHITE) << "right edge";
  // The text quad shows buffer rows 50..68 doubled from y 27, columns 1:1 from
  // x 4: the cursor cell (x 148, row 59) lies at x 152..160, y 45..61.
  EXPECT_EQ(boot.pixel(CX + 155, CY + 52 + dy), 0xFF8800) << "the cursor";

  // Frame 150: stripes of (0, g, b) everywhere, also outside the scene area.
  int striped = 0, rows = 0;
  for (int y = 0; y < stripes.height; y++) {
    unsigned p = stripes.pixel(5, y);
    rows++;
    if (p != DESKTOP && (p >> 16) == 0) striped++;
  }
  EXPECT_GT(striped, rows * 9 / 10);
  EXPECT_EQ(stripes.pixel(CX + 300, CY + dy), WHITE) << "the window stays over the stripes";

  // Frame 400, part 0 for 100 frames: its opening fade is over, the two lines
  // in (0, 0, 238) across the window at y 96 and 454, glyphs between them.
  auto line_blue = [&](const Picture& p, int y) {
    int best = 0;
    for (int row = y - 1; row <= y + 1; row++)
      if (p.pixel(3, row + dy) >> 8 == 0) best = std::max(best, (int)(p.pixel(3, row + dy) & 0xFF));
    return best;
  };
  EXPECT_EQ(line_blue(spin, CY + 64), 238);
  EXPECT_EQ(line_blue(spin, CY + 422), 238);
  EXPECT_EQ(line_blue(spin, CY + 240), 0);
  EXPECT_GT(lit_pixels(spin, Box{CX, CY + 70 + dy, CX + 640, CY + 418 + dy}), 1500);
  EXPECT_TRUE(rect_empty(spin, Box{0, CY + 430 + dy, WIDTH, HEIGHT + dy}));

  // Frame 560, part 1 for 110 frames: the logo has settled; the logo above
  // (y 32..148) and below, blue bars (0, 0, b) between y 148 and 436.
  EXPECT_GT(lit_pixels(page, Box{CX + 32, CY + dy, CX + 672, CY + 116 + dy}), 3000);
  EXPECT_GT(lit_pixels(page, Box{CX + 32, CY + 404 + dy, CX + 672, CY + 512 + dy}), 3000);
  int bars = 0;
  for (int x = CX + 4; x < CX + 644; x++) {
    unsigned p = page.pixel(x, CY + 130 + dy);
    bars += p != 0 && (p >> 8) == 0;
  }
  EXPECT_GT(bars, 200);
  EXPECT_TRUE(rect_empty(page, Box{0, CY + 130 + dy, CX + 3, CY + 400 + dy}));

  // The sprite part from frame 611: the picture flashes in and fades for 102
  // frames, then one script tick a frame. Frame 780: sprite A (at x 80, 160
  // pixels wide from the top) has risen to the top and is shrinking, B falls.
  // Frame 1100: A has gone, B has landed at (96, 169), two balls bounce and the
  // scroller has run for about 55 steps: its letters darken the picture to half
  // where they ride the wave, in the band's right part (x from 64 + 2 x 200).
  const int py = CY + 6 + dy;  // the picture's top on screen
  EXPECT_GT(lit_pixels(sprites_early, Box{CX, py, CX + 640, py + 494}), 640 * 494 * 9 / 10) << "the picture";
  EXPECT_TRUE(rect_empty(sprites_early, Box{0, py + 496, WIDTH, HEIGHT + dy})) << "nothing below the picture";
  auto differing = [&](const Box& b) {
    int n = 0;
    for (int y = b.y0; y < b.y1; y++)
      for (int x = b.x0; x < b.x1; x++) n += sprites_early.pixel(x, y) != sprites_late.pixel(x, y);
    return n;
  };
  EXPECT_GT(differing(Box{CX + 160, py, CX + 320, py + 40}), 160 * 40 / 4) << "sprite A at the top, then gone";
  EXPECT_GT(differing(Box{CX + 192, py + 338, CX + 288, py + 418}), 96 * 80 / 4) << "sprite B landed";
  EXPECT_LT(differing(Box{CX + 20, py + 430, CX + 60, py + 490}), 10) << "the picture stands still";
  int halved = 0;
  for (int y = py + 320; y < py + 514; y++)
    for (int x = CX + 464; x < CX + 576; x++) {
      unsigned a = sprites_early.pixel(x, y), b = sprites_late.pixel(x, y);
      if (a == b) continue;
      bool half = true;
      for (int sh = 0; sh <= 16; sh += 8) half = half && std::abs((int)((b >> sh) & 255) - (int)((a >> sh) & 255) / 2) <= 2;
      halved += half;
    }
  EXPECT_GT(halved, 100) << "the dark letters of the wave scroller";

  // Frame 1360: the greetings page on its dark blue, its shadow 6 pixels right and down.
  EXPECT_EQ(greet.pixel(2, 2 + dy), GREETINGS_BLUE);
  EXPECT_EQ(greet.pixel(WIDTH - 3, HEIGHT - 3 + dy), GREETINGS_BLUE);
  Box text = lit_box(greet, Box{0, dy, WIDTH, HEIGHT + dy});
  ASSERT_FALSE(text.empty());
  int white = 0, shadow = 0;
  for (int y = CY + dy; y < CY + 512 + dy; y++)
    for (int x = CX; x < CX + 646; x++) {
      unsigned p = greet.pixel(x, y);
      white += p == WHITE;
      shadow += p == 0;
    }
  EXPECT_GT(white, 5000);
  EXPECT_GT(shadow, 1000);

  // Frame 1660: the reveal part, about 148 frames into its first strip: the
  // picture at the left (232 x 296), strip 0 partly shown, strip 1 not yet.
  EXPECT_GT(lit_pixels(reveal, Box{CX, CY + dy, CX + 232, CY + 296 + dy}), 232 * 296 / 3);
  Box strip0 = lit_box(reveal, Box{CX + 240, CY + 120 + dy, WIDTH, CY + 152 + dy});
  ASSERT_FALSE(strip0.empty());
  EXPECT_GE(strip0.x0, CX + 224);
  EXPECT_LT(strip0.x1, CX + 224 + 2 * 208);
  EXPECT_TRUE(rect_empty(reveal, Box{CX + 232, CY + 152 + dy, WIDTH, CY + 300 + dy}));

  // Frame 1860: the end part: the logo at the top, the colour grid (31 cells of
  // 16 pixels from x 104, rows of 12 from y 170) lit, the text not yet.
  EXPECT_GT(lit_pixels(end, Box{CX, 14 + dy, CX + 640, 176 + dy}), 3000);
  EXPECT_GT(lit_pixels(end, Box{CX + 64, 170 + dy, CX + 64 + 496, 170 + 12 * 18 + dy}), 496 * 12 * 18 / 4);
  EXPECT_TRUE(rect_empty(end, Box{0, 170 + dy, CX + 63, 170 + 12 * 18 + dy}));

  // The WAV: the dialog's jingle first, silence through the boot, the module
  // from the boot's end (a quarter second of dialog before frame 1).
  Wav w;
  ASSERT_TRUE(w.load(wav));
  EXPECT_GT(w.rms_at(0.0, 0.2), 100.0) << "the dialog's jingle";
  EXPECT_LT(w.rms_at(1.0, 4.0), 1.0) << "no music during the boot";
  double start = 0.25 + BOOT_END / 60.0;
  EXPECT_GT(w.rms_at(start + 0.05, 1.0), 300.0) << "the module plays from the boot's end";
  EXPECT_GT(w.rms_at(10.0, 5.0), 300.0);
}

}  // namespace

namespace {

// With vertical sync off (the dialog's VSync box, 502, clicked before Start),
// at 20 frames a second the boot runs on the speed factor (3 units a frame)
// and ends in step with the 60 fps run: the module is heard from about 5 s on.
TEST_F(DemoRun, BootKeepsTimeAtTwentyFramesASecond) {
  std::string wav = tmp_path("demo-20.wav"), shot = tmp_path("demo-20-40.png");
  remove_files({wav, shot});
  title_run::Run r = run(PROGRAM, "dialog=502,500;fps=20;frames=130;shot=40:" + shot + ";wav=" + wav, "demo-20");
  EXPECT_EQ(r.exit_code, 0) << r.err;
  Picture stripes;
  ASSERT_TRUE(stripes.load(shot));
  // Frame 40 (2 s): the pause (100 units, 34 frames) is over, the stripes run.
  int striped = 0;
  for (int y = 0; y < stripes.height; y++) striped += stripes.pixel(5, y) != DESKTOP;
  EXPECT_GT(striped, stripes.height * 9 / 10);
  Wav w;
  ASSERT_TRUE(w.load(wav));
  // 34 frames of pause and 67 of stripes: the module starts at frame 101, 5.05 s.
  EXPECT_LT(w.rms_at(1.0, 4.0), 1.0);
  EXPECT_GT(w.rms_at(0.5 + 101 / 20.0 + 0.05, 1.0), 300.0) << "two dialog clicks, half a second";
}

}  // namespace
