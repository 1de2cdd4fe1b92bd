// remake-402 runs headless: the picture at double size with the text and
// the marker, the colour bars behind, the answers written by the buttons, no
// sound after the start-up dialog, and the endings (a click on the exit row,
// Escape, closing).
#include <gtest/gtest.h>

#include <string>

#include "title_run.h"

using namespace title_run;

namespace {

const int HEIGHT = 576, CX = 40, CY = 118;
std::string program() { return std::string(TITLES_BIN) + "/remake-402"; }

// Opaque text pixels of the answer cell of menu row `row` (column 11 of line row + 2), at double size.
int answer_lit(const Picture& p, int row) {
  const int x = CX + 2 * (48 + 176), y = CY + 2 * (84 + 14 * (row + 2)) + scene_dy(p, HEIGHT);
  return count_where(p, Box{x, y, x + 32, y + 26}, [](unsigned c) { return c == 0xEEEEFF || c == 0x99BBDD; });
}

TEST(YnMenuRun, AnswersBarsSilenceAndEndings) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  RecordedRun r = run_recorded(program(),
                               "frames=200;input=100:move:300:90,101:lclick:300:90,140:move:300:120,141:rdown:300:120,"
                               "142:rup:300:120",
                               {90, 190}, 0, "remake-402");
  ASSERT_EQ(r.run.exit_code, 0) << r.run.err;
  ASSERT_EQ(r.shots.size(), 2u);
  const Picture &before = r.shots[0], &after = r.shots[1];
  const int dy = scene_dy(before, HEIGHT);
  // The picture's text lines at double size: lit pixels over the scene, none left of it.
  EXPECT_GT(lit_pixels(before, Box{CX, CY + 2 * 84 + dy, CX + 640, CY + 2 * 168 + dy}), 5000);
  EXPECT_EQ(lit_pixels(before, Box{0, CY + dy, CX - 1, CY + 340 + dy}), 0);
  // The marker on row 0 (line 2) at column 263 in frame 90, on row 1 later.
  const auto marker = [&](const Picture& p, int row) {
    const int y = CY + 2 * (84 + 14 * (row + 2)) + dy;
    return lit_pixels(p, Box{CX + 2 * 263, y, CX + 2 * 271, y + 28});
  };
  EXPECT_GT(marker(before, 0), 20);
  EXPECT_GT(marker(after, 1), 20);
  // The answers: "Y" on row 0, "N" on row 1, drawn over the '?' of the text.
  EXPECT_NE(answer_lit(after, 0), answer_lit(before, 0));
  EXPECT_NE(answer_lit(after, 1), answer_lit(before, 1));
  // The bars: additive red, green and blue rows between 2.5 x 118 and that + 150.
  // Seen left of the picture's lettering (its background is transparent).
  const int coloured = count_where(before, Box{CX, 295 + dy, CX + 40, 446 + dy}, [](unsigned c) {
    return (c >> 16 & 255) != (c >> 8 & 255) || (c >> 8 & 255) != (c & 255);
  });
  EXPECT_GT(coloured, 1000);
  EXPECT_EQ(lit_pixels(before, Box{0, 295 + dy, CX - 1, 446 + dy}), 0);  // only across the scene
  ASSERT_TRUE(r.wav_loaded);
  EXPECT_EQ(r.wav.rms_at(0.5, 2.5), 0.0);  // the jingle only plays while the dialog is open

  EndingRun end = run_ending(program(), "remake-402-leave", 100, "input=30:move:300:300,31:lclick:300:300;", 60);
  EXPECT_EQ(end.exit_code, 0) << end.err;
  EXPECT_FALSE(end.late_shot);
  EXPECT_EQ(escape_and_close_faults(program(), "remake-402"), "");
}

}  // namespace
