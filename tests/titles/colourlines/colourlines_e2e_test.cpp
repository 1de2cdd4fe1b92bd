// remake-365 runs headless: the picture and the page doubled at the centring
// offset, the highlight band over the row under the mouse in its own colours,
// a click on the third row ending the program; in full screen 24 rows down.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "title_run.h"

using namespace title_run;

namespace {

const std::string PROGRAM = std::string(TITLES_BIN) + "/remake-365";

int count(const Picture& p, int x0, int y0, int x1, int y1, bool (*f)(unsigned)) {
  int n = 0;
  for (int y = y0; y < y1; y++)
    for (int x = x0; x < x1; x++) n += f(p.pixel(x, y));
  return n;
}
bool highlight(unsigned v) { return v == 0xFFCC77 || v == 0xCC9944 || v == 0x885500; }

TEST(ColourLinesRun, PageHighlightAndLeave) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  std::string shot = tmp_path("m365.png"), full = tmp_path("m365-fs.png");
  remove_files({shot, full});
  title_run::Run r = run(PROGRAM, "frames=200;input=5:move:300:100,50:lclick:300:140;shot=30:" + shot, "m365");
  EXPECT_EQ(r.exit_code, 0) << r.err;
  Picture p;
  ASSERT_TRUE(p.load(shot));
  const int oy = 32 + scene_dy(p, 576);
  EXPECT_NE(p.pixel(100, oy + 350), 0u) << "the picture";
  EXPECT_EQ(p.pixel(100, oy + 420), 0u);
  // Row 0 (texel 96: screen 192..208) shows its word in the highlight colours.
  EXPECT_GT(count(p, 40 + 576, oy + 192, 40 + 640, oy + 208, highlight), 20);
  EXPECT_EQ(count(p, 40 + 576, oy + 208, 40 + 640, oy + 240, highlight), 0);
  title_run::Run f = run(PROGRAM, "dialog=503,500;frames=20;shot=10:" + full, "m365-fs");
  EXPECT_EQ(f.exit_code, 0) << f.err;
  Picture q;
  ASSERT_TRUE(q.load(full));
  EXPECT_EQ(q.pixel(100, 20), 0u) << "24 rows above the picture in full screen";
  EXPECT_NE(q.pixel(100, 30), 0u);
}

}  // namespace
