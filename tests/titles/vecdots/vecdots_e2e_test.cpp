// remake-062 runs headless: the logo drops alone, the seventh bounce (frame
// 318) starts the cubes and the music, the grid's 11 x 9 cubes sit 64 window
// pixels apart inside the 672 x 548 scene area, text lines land row by row
// over them and the scroller runs at the bottom; a left click fades the text,
// the colours fade to the target ramp and the travelling cube's arrival ends
// the program; Escape and closing end it at once.
#include <gtest/gtest.h>

#include <string>

#include "title_run.h"

using namespace title_run;

namespace {

const std::string PROGRAM = std::string(TITLES_BIN) + "/remake-062";
const int WINDOW_H = 576;
const int CX = 24, CY = 14;         // (720 - 672) / 2, (576 - 548) / 2
const int START_FRAME = 318;        // the frame after the seventh bounce
const int CLICK_FRAME = 400;
// 34 frames of text fade (the click's frame the first), 248 of colour fade
// from the next frame on, and 274 of flight (2600 to 135 by 9) from the frame
// the colour fade ends in.
const int LAST_FRAME = CLICK_FRAME + 34 + 248 + 274 - 2;

bool white(unsigned c) { return (c >> 16) >= 0xD8 && ((c >> 8) & 255) >= 0xD8 && (c & 255) >= 0xD8; }
int count(const Picture& p, Box b, bool (*test)(unsigned)) {
  int n = 0;
  for (int y = b.y0; y < b.y1; y++)
    for (int x = b.x0; x < b.x1; x++) n += test(p.pixel(x, y));
  return n;
}
bool greenish(unsigned c) { return ((c >> 8) & 255) > (c >> 16) + 40; }

class VecdotsRun : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  }
};

TEST_F(VecdotsRun, DropGridTextEndingAndMusic) {
  const int shots[] = {200, START_FRAME - 1, START_FRAME + 1, 390, 700, LAST_FRAME, LAST_FRAME + 1};
  std::vector<std::string> files;
  std::string automation = "frames=" + std::to_string(LAST_FRAME + 40) + ";input=" + std::to_string(CLICK_FRAME) +
                           ":lclick:300:300;wav=" + tmp_path("remake-062.wav") + ";shot=";
  for (int k : shots) {
    files.push_back(tmp_path("remake-062-" + std::to_string(k) + ".png"));
    automation += (k == shots[0] ? "" : ",") + std::to_string(k) + ":" + files.back();
  }
  files.push_back(tmp_path("remake-062.wav"));
  remove_files(files);
  title_run::Run r = run(PROGRAM, automation, "remake-062");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  Picture p[6];
  for (int i = 0; i < 6; i++) ASSERT_TRUE(p[i].load(files[i])) << files[i];
  // The arrival ends the program on its own: no frame after it.
  EXPECT_FALSE(file_exists(files[6]));
  const int dy = scene_dy(p[0], WINDOW_H);

  // Dropping: only the logo strip, at x centre_x + 18 .. + 82.
  for (int i = 0; i < 2; i++) {
    Box lit = lit_box(p[i]);
    ASSERT_FALSE(lit.empty());
    EXPECT_GE(lit.x0, CX + 18);
    EXPECT_LE(lit.x1, CX + 82);
  }
  // Stage 1: a cube on every grid place, (16 + 32 c, 16 + 32 r) at double size;
  // nothing outside the scene area.
  for (int i = 2; i < 4; i++) {
    for (int r = 0; r < 9; r++)
      for (int c = 1; c < 10; c++) {  // column 0 lies under the logo
        int x = CX + 32 + 64 * c, y = CY + 32 + 64 * r + dy;
        EXPECT_GT(lit_pixels(p[i], Box{x - 3, y - 3, x + 4, y + 4}), 40) << "frame " << shots[i] << " cube " << c << "," << r;
      }
    Box lit = lit_box(p[i]);
    EXPECT_GE(lit.x0, CX);
    EXPECT_LE(lit.x1, CX + 672);
    EXPECT_GE(lit.y0, CY + dy);
    EXPECT_LE(lit.y1, CY + 548 + dy);
    EXPECT_GT(count(p[i], Box{CX, CY, CX + 672, CY + 548}, greenish), 5000);
  }
  // By frame 390 the first line (landed at text row 20) stands in white from
  // column 48, and the scroller runs in text rows 246..259.
  Box line0{CX, CY + 40 + dy, CX + 672, CY + 56 + dy};
  EXPECT_GT(count(p[3], line0, white), 100);
  EXPECT_EQ(count(p[3], Box{CX, line0.y0, CX + 96, line0.y1}, white), 0);
  EXPECT_GT(count(p[3], Box{CX, CY + 492 + dy, CX + 672, CY + 520 + dy}, white), 500);
  EXPECT_EQ(count(p[2], Box{CX, CY + 492 + dy, CX + 672, CY + 520 + dy}, white), 0);
  // The ending: every cube's colours gone toward the target ramp's reds, no
  // text, and at the end the travelling cube close up.
  for (int i = 4; i < 6; i++) {
    EXPECT_LT(count(p[i], Box{CX, CY, CX + 672, CY + 548}, greenish), 200) << shots[i];
    EXPECT_EQ(count(p[i], Box{CX, CY + 492 + dy, CX + 672, CY + 520 + dy}, white), 0);
  }
  EXPECT_GT(lit_pixels(p[5], Box{CX + 200, CY + 200, CX + 472, CY + 348}), 20000);

  // The music starts with the cubes (after the dialog's quarter second and its jingle).
  Wav wav;
  ASSERT_TRUE(wav.load(files.back()));
  const double start = 0.25 + (START_FRAME - 1) / 60.0;
  EXPECT_LT(wav.rms_at(0.5, start - 0.6), 1.0);
  EXPECT_GT(wav.rms_at(start + 0.1, 2.0), 500.0);
  EXPECT_GT(wav.rms_at(start + 8.0, 2.0), 500.0);

  // Full screen (800 x 600, taken without asking): the scene at (64, 26), so
  // from the stage change on the frames are the windowed ones moved 40 right
  // and 12 down, on the same frames (the drop does not depend on the layout).
  const std::string full[2] = {tmp_path("remake-062-fs-" + std::to_string(START_FRAME + 1) + ".png"),
                               tmp_path("remake-062-fs-390.png")};
  remove_files({full[0], full[1]});
  title_run::Run fr = run(PROGRAM,
                          "dialog=503,500;frames=390;shot=" + std::to_string(START_FRAME + 1) + ":" + full[0] +
                              ",390:" + full[1],
                          "remake-062-fs");
  ASSERT_EQ(fr.exit_code, 0) << fr.err;
  EXPECT_EQ(fr.err.find("Use Windowed Mode Instead?"), std::string::npos) << fr.err;
  for (int i = 0; i < 2; i++) {
    Picture f;
    ASSERT_TRUE(f.load(full[i])) << full[i];
    ASSERT_EQ(f.width, 800);
    ASSERT_EQ(f.height, 600);
    const Picture& w = p[2 + i];
    int moved = 0, outside = 0;
    for (int y = 0; y < f.height; y++)
      for (int x = 0; x < f.width; x++) {
        const int wx = x - 40, wy = y - 12 + dy;
        if (wx >= 0 && wx < w.width && wy >= 0 && wy < w.height)
          moved += f.pixel(x, y) != w.pixel(wx, wy);
        else
          outside += f.pixel(x, y) != 0;
      }
    EXPECT_EQ(moved, 0) << i;
    EXPECT_EQ(outside, 0) << i;
  }
}

TEST_F(VecdotsRun, EscapeAndClose) {
  EXPECT_EQ(run(PROGRAM, "frames=400;input=350:key:27:down", "remake-062-escape").exit_code, 27);
  EXPECT_EQ(run(PROGRAM, "frames=20;input=10:lclick:300:300", "remake-062-close").exit_code, 0);
}

}  // namespace
