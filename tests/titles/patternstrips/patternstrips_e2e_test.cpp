// remake-381 and remake-395 run headless: the strip rows in their own colours
// where the pattern is set, the page faded in over them by frame 150, the
// music, and a left click ending the program.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "title_run.h"

using namespace title_run;

namespace {

const int CX = 40, CY = 32;

class StripsRun : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  }
};

TEST_P(StripsRun, RowsPageMusicAndClick) {
  const std::string title = GetParam();
  std::string shot = tmp_path(title + "-150.png"), wav = tmp_path(title + ".wav");
  remove_files({shot, wav});
  title_run::Run r = run(std::string(TITLES_BIN) + "/" + title, "frames=300;input=200:lclick:300:300;shot=150:" + shot + ";wav=" + wav, title);
  EXPECT_EQ(r.exit_code, 1) << "the left press's parameter " << r.err;
  Picture p;
  ASSERT_TRUE(p.load(shot));
  const int oy = CY + scene_dy(p, 576);
  // Each strip row is one colour (where the pattern is set) or black; rows
  // differ from row to row down the 420 pixels, and nothing below them.
  int coloured_rows = 0;
  for (int row = 0; row < 210; row++) {
    unsigned colour = 0;
    bool one = true;
    for (int x = CX + 400; x < CX + 640; x++) {
      unsigned v = p.pixel(x, oy + 2 * row + 1);
      if (v == 0 || v == 0xFFFFFF) continue;
      if (!colour) colour = v;
      one = one && v == colour;
    }
    coloured_rows += one && colour != 0;
  }
  EXPECT_GT(coloured_rows, 150) << title;
  EXPECT_TRUE(rect_empty(p, Box{0, oy + 424, 720, oy + 500}));
  // The page in white at full alpha by frame 150 (100 frames of fade-in).
  int white = 0;
  for (int y = oy; y < oy + 60; y++)
    for (int x = CX; x < CX + 640; x++) white += p.pixel(x, y) == 0xFFFFFF;
  EXPECT_GT(white, 300) << title;
  Wav w;
  ASSERT_TRUE(w.load(wav));
  EXPECT_GT(w.rms_at(1.0, 1.0), 300.0);
}

INSTANTIATE_TEST_SUITE_P(Titles, StripsRun, ::testing::Values("remake-381", "remake-395"),
                         [](const ::testing::TestParamInfo<const char*>& i) { return std::string(i.param).substr(7); });

}  // namespace
