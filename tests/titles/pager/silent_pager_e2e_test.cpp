// remake-461 runs headless: silent, its page typed under the header, a left
// click that does nothing on the typed pages, the option page after a right
// click with F1 and F2 switching its two options, and then a click of either
// button ending it (with the button's wParam); Escape and closing as usual.
#include <gtest/gtest.h>

#include <string>

#include "title_run.h"

using namespace title_run;

namespace {

const int HEIGHT = 576;
int screen_row(int buffer_row) { return 10 + 2 * buffer_row; }
std::string program() { return std::string(TITLES_BIN) + "/remake-461"; }

// Grey (170) pixels of the first cell (column 62) of option-page row `row`: none for " ON".
int first_cell(const Picture& p, int row) {
  const int y = screen_row(21 + 10 * row) + scene_dy(p, HEIGHT);
  return count_rgb(p, Box{62 * 8, y, 63 * 8, y + 14}, 0xAAAAAA);
}

TEST(SilentPagerRun, TypedPagesOptionPageAndEndings) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  RecordedRun r = run_recorded(program(),
                               "frames=260;input=40:lclick:300:300,100:rdown:300:300,101:rup:300:300,"
                               "200:key:113:down,201:key:113:up",
                               {90, 240}, 0, "remake-461");
  ASSERT_EQ(r.run.exit_code, 0) << r.run.err;  // the left click on the typed pages did not end it
  ASSERT_EQ(r.shots.size(), 2u);
  const Picture &typed = r.shots[0], &menu = r.shots[1];
  const int dy = scene_dy(typed, HEIGHT);
  EXPECT_GT(count_rgb(typed, Box{0, screen_row(111) + dy, 720, screen_row(211) + dy}, 0xAAAAAA), 200);
  EXPECT_GT(first_cell(menu, 7), 5);   // option 1 "OFF" on row 7
  EXPECT_EQ(first_cell(menu, 8), 0);   // option 2 " ON" after F2 on row 8
  ASSERT_TRUE(r.wav_loaded);
  EXPECT_EQ(r.wav.rms(0, r.wav.frames()), 0.0);

  // With the option page shown, a right or a left press ends it with its wParam.
  const struct {
    const char* name;
    const char* press;
    int code;
  } presses[] = {{"left", "ldown", 1}, {"right", "rdown", 2}};
  for (auto& p : presses) {
    EndingRun end = run_ending(program(), std::string("remake-461-") + p.name, 200,
                               std::string("input=30:rdown:300:300,31:rup:300:300,120:") + p.press + ":300:300;", 150);
    EXPECT_EQ(end.exit_code, p.code) << p.name << end.err;
    EXPECT_FALSE(end.late_shot) << p.name;
  }
  EXPECT_EQ(escape_and_close_faults(program(), "remake-461"), "");
}

}  // namespace
