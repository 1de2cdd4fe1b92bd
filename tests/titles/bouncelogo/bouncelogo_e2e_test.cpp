// remake-360 runs headless: the dark red bands, the logo at its bounce row,
// the salmon page centred, the emblem at the bottom left, the music, and the
// click that slides the emblem out and ends the program.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "title_run.h"

using namespace title_run;

namespace {

TEST(BounceLogoRun, BandsLogoPageEmblemAndClick) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  std::string shot = tmp_path("m360.png"), wav = tmp_path("m360.wav");
  remove_files({shot, wav});
  title_run::Run r = run(std::string(TITLES_BIN) + "/remake-360", "frames=400;input=150:lclick:300:300;shot=100:" + shot + ";wav=" + wav, "m360");
  EXPECT_EQ(r.exit_code, 0) << r.err;
  Picture p;
  ASSERT_TRUE(p.load(shot));
  const int oy = 32 + scene_dy(p, 576), cx = 40;
  const unsigned band = p.pixel(2, oy + 200);
  EXPECT_TRUE((band & 0xFFFF) == 0 && (band >> 16) >= 0x21 && (band >> 16) <= 0x22) << std::hex << band << " the brighter band";
  int salmon = 0, emblem = 0;
  for (int y = oy; y < oy + 512; y++)
    for (int x = cx; x < cx + 640; x++) salmon += p.pixel(x, y) == 0xFFAA88;
  for (int y = oy + 412; y < oy + 436; y++)
    for (int x = cx; x < cx + 80; x++) emblem += p.pixel(x, y) != p.pixel(cx + 300, oy + 420);
  EXPECT_GT(salmon, 500);
  EXPECT_GT(emblem, 40);
  Wav w;
  ASSERT_TRUE(w.load(wav));
  EXPECT_GT(w.rms_at(0.5, 1.0), 300.0);
}

}  // namespace
