// remake-386 and remake-398 run headless: the web's lines and the page in
// their colours and places, the music (the SC68 tune too), the ending.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "title_run.h"

using namespace title_run;

namespace {

// Runs two built programs headless with scripted input, then judges them by what they leave
// behind: the exit code, a PNG of frame 60 and a WAV of the sound. The picture checks count exact
// colours inside boxes placed by CX, CY and the vertical shift from scene_dy. Without a DISPLAY
// variable both tests skip.
const int CX = 40, CY = 32;

int count(const Picture& p, int x0, int y0, int x1, int y1, unsigned colour) {
  int n = 0;
  for (int y = y0; y < y1; y++)
    for (int x = x0; x < x1; x++) n += p.pixel(x, y) == colour;
  return n;
}

TEST(StaticPageRun, LineWebOverThePage) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  std::string shot = tmp_path("m386.png"), wav = tmp_path("m386.wav");
  // Leftovers of an earlier run go first, or a program that wrote nothing could still pass the
  // load checks below.
  remove_files({shot, wav});
  title_run::Run r = run(std::string(TITLES_BIN) + "/remake-386", "frames=100;input=80:key:0x1B:down;shot=60:" + shot + ";wav=" + wav, "m386");
  // 27 is 0x1B, the code of the key sent at frame 80, well before the limit of 100 frames.
  EXPECT_EQ(r.exit_code, 27) << r.err;
  Picture p;
  ASSERT_TRUE(p.load(shot));
  const int oy = CY + scene_dy(p, 576);
  EXPECT_EQ(p.pixel(2, oy + 2), 0x001122u) << "the background";
  EXPECT_GT(count(p, CX, oy, CX + 640, oy + 512, 0x445566), 500) << "the web";
  EXPECT_GT(count(p, CX, oy + 120, CX + 640, oy + 340, 0xEEEEEE), 500) << "the page";
  // No page colour in scene rows 0 to 117, so the text starts no higher than row 118.
  EXPECT_EQ(count(p, CX, oy, CX + 640, oy + 118, 0xEEEEEE), 0);
  Wav w;
  ASSERT_TRUE(w.load(wav));
  EXPECT_GT(w.rms_at(0.3, 0.5), 300.0);
}

TEST(StaticPageRun, ShadedFontWithItsTune) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  std::string shot = tmp_path("m398.png"), wav = tmp_path("m398.wav");
  remove_files({shot, wav});
  title_run::Run r = run(std::string(TITLES_BIN) + "/remake-398", "frames=150;input=120:lclick:300:300;shot=60:" + shot + ";wav=" + wav, "m398");
  EXPECT_EQ(r.exit_code, 0) << "ExitProcess(0) after the shutdown " << r.err;
  Picture p;
  ASSERT_TRUE(p.load(shot));
  const int oy = CY + scene_dy(p, 576);
  // Glyph rows doubled from y 40: the top rows white, the lowest 17.
  EXPECT_GT(count(p, CX, oy + 40, CX + 640, oy + 552, 0xFFFFFF), 100);
  EXPECT_GT(count(p, CX, oy + 40, CX + 640, oy + 552, 0x111111), 100);
  EXPECT_EQ(count(p, CX, oy, CX + 640, oy + 40, 0xFFFFFF), 0);
  Wav w;
  ASSERT_TRUE(w.load(wav));
  EXPECT_GT(w.rms_at(0.5, 1.0), 100.0) << "the tune opened paused is resumed before the loop";
}

}  // namespace
