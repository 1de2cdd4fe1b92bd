// remake-373 runs headless: the purple-blue bands at the top and bottom, the
// pulsing bar behind the row under the mouse, the emblem, the information page
// after the leave row, and a left click there ending the program.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "title_run.h"

using namespace title_run;

namespace {

TEST(PulseBarRun, BandsBarPagesAndLeave) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  std::string menu = tmp_path("m373-40.png"), info = tmp_path("m373-80.png");
  remove_files({menu, info});
  title_run::Run r = run(std::string(TITLES_BIN) + "/remake-373",
                         "frames=200;input=5:move:300:100,60:move:300:170,61:lclick:300:170,100:lclick:300:170;shot=40:" + menu +
                             ",80:" + info,
                         "m373");
  EXPECT_EQ(r.exit_code, 0) << r.err;
  Picture a, b;
  ASSERT_TRUE(a.load(menu));
  ASSERT_TRUE(b.load(info));
  const int oy = 32 + scene_dy(a, 576);
  // Bands: (0x88, 0x44, 0xFF) / 256 from line 5 (10 pixels below the top) a line high.
  auto near = [](unsigned v, int r, int g, int b) {
    return std::abs((int)(v >> 16) - r) <= 2 && std::abs((int)((v >> 8) & 255) - g) <= 2 && std::abs((int)(v & 255) - b) <= 2;
  };
  bool band = false;
  for (int y = oy + 9; y < oy + 13; y++) band = band || near(a.pixel(2, y), 0x88, 0x44, 0xFF);
  EXPECT_TRUE(band) << std::hex << a.pixel(2, oy + 10);
  // The bar behind row 2 (client y 100: texel rows 96..104, screen 192..208), blue only, full width.
  unsigned bar = a.pixel(2, oy + 200);
  EXPECT_EQ(bar >> 8, 0u);
  EXPECT_GT(bar & 0xFF, 0u);
  EXPECT_EQ(a.pixel(2, oy + 232), 0u) << "no bar on the other rows";
  // The information page has no bar.
  EXPECT_EQ(b.pixel(2, oy + 200) & 0xFF, 0u);
  EXPECT_EQ(b.pixel(2, oy + 336) & 0xFF, 0u);
}

}  // namespace
