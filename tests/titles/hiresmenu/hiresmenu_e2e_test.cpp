// remake-352 runs headless: the page one to one across and doubled down on
// dark blue with its drop shadow, the markers around the option line, a left
// click switching it on and a right click off, Space ending the program.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "title_run.h"

using namespace title_run;

namespace {

const std::string PROGRAM = std::string(TITLES_BIN) + "/remake-352";
const int CX = 40, CY = 32;
const unsigned BLUE = 0x003355;

TEST(HiresMenuRun, PageMarkersButtonsAndSpace) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  std::vector<std::string> files = {tmp_path("m352-20.png"), tmp_path("m352-40.png"), tmp_path("m352-60.png")};
  remove_files(files);
  title_run::Run r = run(PROGRAM, "frames=200;input=30:lclick:300:300,50:rdown:300:300,51:rup:300:300,70:key:0x20:down;shot=20:" + files[0] +
                       ",40:" + files[1] + ",60:" + files[2], "m352");
  EXPECT_EQ(r.exit_code, 32) << "Space ends the loop; its message's parameter " << r.err;
  Picture off, on, off_again;
  ASSERT_TRUE(off.load(files[0]));
  ASSERT_TRUE(on.load(files[1]));
  ASSERT_TRUE(off_again.load(files[2]));
  const int oy = CY + scene_dy(off, 576);
  EXPECT_EQ(off.pixel(4, oy + 480), BLUE);
  EXPECT_EQ(off.pixel(CX + 320, oy + 300), BLUE);
  // Text: white strokes with black shadow 2 right and 4 down, inside 640 x 460.
  int white = 0, black = 0;
  for (int y = oy; y < oy + 464; y++)
    for (int x = CX; x < CX + 642; x++) {
      unsigned p = off.pixel(x, y);
      white += p == 0xFFFFFF;
      black += p == 0;
    }
  EXPECT_GT(white, 2000);
  EXPECT_GT(black, 1000);
  // Markers around line 20 (texel row 160: screen 320..336), red, 244 pixels apart.
  auto red = [](unsigned p) { return p == 0xDD2222; };
  int left = 0, right = 0;
  for (int y = oy + 320; y < oy + 336; y++) {
    for (int x = CX + 202; x < CX + 218; x++) left += red(off.pixel(x, y));
    for (int x = CX + 446; x < CX + 462; x++) right += red(off.pixel(x, y));
  }
  EXPECT_GT(left, 20);
  EXPECT_GT(right, 20);
  // The state field (texel x 424: screen x 464 on) changed by the left click and back by the right.
  auto field_same = [&](const Picture& a, const Picture& b) {
    for (int y = oy + 320; y < oy + 336; y++)
      for (int x = CX + 424; x < CX + 448; x++)
        if (a.pixel(x, y) != b.pixel(x, y)) return false;
    return true;
  };
  EXPECT_FALSE(field_same(off, on));
  EXPECT_TRUE(field_same(off, off_again));
}

// remake-391: the 440-pixel page, the markers at 194 around the row under the
// mouse, the module, Space.
TEST(HiresMenuRun, Remake391RowsMarkersAndMusic) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  std::string shot = tmp_path("m391-40.png"), wav = tmp_path("m391.wav");
  remove_files({shot, wav});
  title_run::Run r = run(std::string(TITLES_BIN) + "/remake-391",
                         "frames=200;input=5:move:300:185,20:lclick:300:185,60:key:0x20:down;shot=40:" + shot + ";wav=" + wav, "m391");
  EXPECT_EQ(r.exit_code, 32) << r.err;
  Picture p;
  ASSERT_TRUE(p.load(shot));
  const int oy = CY + scene_dy(p, 576);
  auto red = [](unsigned v) { return v == 0xDD2222; };
  int left = 0, right = 0;
  const int y0 = oy + 2 * (160 + 8 * 3);  // row 3
  for (int y = y0; y < y0 + 16; y++) {
    for (int x = CX + 194; x < CX + 210; x++) left += red(p.pixel(x, y));
    for (int x = CX + 438; x < CX + 454; x++) right += red(p.pixel(x, y));
  }
  EXPECT_GT(left, 20);
  EXPECT_GT(right, 20);
  for (int y = oy + 444; y < oy + 470; y++) EXPECT_NE(p.pixel(CX + 300, y), 0xFFFFFFu) << "nothing below the 440-pixel page";
  Wav w;
  ASSERT_TRUE(w.load(wav));
  EXPECT_GT(w.rms_at(0.4, 0.3), 100.0);
}

}  // namespace
