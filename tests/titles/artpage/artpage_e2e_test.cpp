// remake-186 and remake-246 run headless: the blue screen, the page in (238, 255, 238) with
// its rows doubled at the line centres, its dark blue shadow two pixels to
// the lower right, the scroller two pixels a frame at rows 197..204, the
// tune from the start, and the endings (Escape 27, a left press 1, closing 0).
#include <gtest/gtest.h>

#include <string>

#include "title_endings.h"
#include "title_run.h"

using namespace title_run;

namespace {

class ArtPageRun : public ::testing::TestWithParam<const char*> {
 protected:
  std::string name() const { return GetParam(); }
  std::string program() const { return std::string(TITLES_BIN) + "/" + name(); }
  std::string data() const { return std::string(TITLES_BUILD) + "/" + name() + "/"; }
};
const unsigned TEXT = 0xEEFFEE, BLUE = 0x0044AA;

bool shadow(unsigned c) {
  int r = (int)(c >> 16), g = (int)(c >> 8 & 255), b = (int)(c & 255);
  return r >= 30 && r <= 33 && g >= 33 && g <= 35 && b >= 78 && b <= 81;
}

TEST_P(ArtPageRun, PageShadowScrollerAndTune) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  RecordedRun r = run_recorded(program(), "frames=60", {20, 45}, 0, name());
  ASSERT_EQ(r.run.exit_code, 0) << r.run.err;
  ASSERT_EQ(r.shots.size(), 2u);
  const std::string font = read_text(data() + "font.bin"), page = read_text(data() + "page.txt"),
                    scroll = read_text(data() + "scroll.txt");
  const std::string own = "REMAKE-" + name().substr(7);
  EXPECT_NE(page.find(own), std::string::npos);
  EXPECT_EQ(scroll.compare(0, own.size(), own), 0);
  ASSERT_EQ(font.size(), 768u * 8u);
  const Picture& p = r.shots[0];
  const int cx = 40, cy = 32 + scene_dy(p, 576);
  EXPECT_EQ(p.pixel(5, cy + 5), BLUE);
  EXPECT_EQ(p.pixel(715, cy + 500), BLUE);

  // Every line at its centre: set pixels in the text colour on both doubled
  // rows, clear ones not; a clear pixel whose upper-left neighbour two pixels
  // away is set shows the shadow.
  int wrong = 0, shadows = 0, line = 0;
  size_t at = 0;
  while (at < page.size() && line < 23) {
    size_t end = page.find_first_of("~@", at);
    std::string text = page.substr(at, end - at);
    int n = (int)text.size(), x0 = (80 - n - n % 2) * 8 / 2;
    for (int c = 0; c < n; c++)
      for (int j = 0; j < 8; j++)
        for (int i = 0; i < 8; i++) {
          bool set = font[(size_t)(j * 768 + 8 * (text[c] - 32) + i)] != 0;
          int x = cx + x0 + 8 * c + i, y = cy + 2 * (8 * line + j);
          for (int k = 0; k < 2; k++) {
            unsigned got = p.pixel(x, y + k);
            if (set) wrong += got != TEXT;
            else wrong += got == TEXT;
          }
          unsigned below = p.pixel(x + 2, y + 2);
          if (set && below != TEXT) shadows += shadow(below), wrong += !shadow(below);
        }
    if (page[end] == '@') break;
    at = end + 1;
    line++;
  }
  EXPECT_EQ(line, 22);
  EXPECT_EQ(wrong, 0);
  EXPECT_GT(shadows, 100);

  // The scroller: the first frame runs fast (no time has passed before it),
  // so its timed countdown only falls from 2 to 1; every later frame takes
  // two steps. Glyph k went in at step 9 (k + 1) and has moved a column a step since.
  for (int s = 0; s < 2; s++) {
    const int steps = 2 * ((s == 0 ? 20 : 45) - 1);
    int mismatches = 0, checked = 0;
    for (int k = 0; 9 * (k + 1) <= steps; k++) {
      int left = 640 - (steps - 9 * (k + 1)) - 1;
      for (int j = 0; j < 8; j++)
        for (int i = 0; i < 8; i++) {
          int x = left + i;
          if (x < 0 || x >= 640) continue;
          bool set = font[(size_t)(j * 768 + 8 * (scroll[(size_t)k] - 32) + i)] != 0;
          unsigned got = r.shots[(size_t)s].pixel(cx + x, cy + 2 * (197 + j));
          mismatches += set != (got == TEXT);
          checked++;
        }
    }
    EXPECT_GT(checked, 200);
    EXPECT_EQ(mismatches, 0) << "frame " << (s == 0 ? 20 : 45);
  }
  ASSERT_TRUE(r.wav_loaded);
  EXPECT_GT(r.wav.rms_at(0.1, 0.8), 100.0) << "the tune from the first frame";
}

TEST_P(ArtPageRun, FullScreenPageAtTheTop) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  // "FullScreen" (503) ticked: 640 x 480 with the page from row 0.
  RecordedRun r = run_recorded(program(), "dialog=503,500;frames=3", {2}, 0, name() + "-full");
  ASSERT_EQ(r.shots.size(), 1u) << r.run.err;
  const Picture& p = r.shots[0];
  ASSERT_EQ(p.width, 640);
  ASSERT_EQ(p.height, 480);
  // The frame's top line (page line 1, rows 8..15) doubled from row 16: its
  // first lit row is that of its glyphs' highest set pixel.
  const std::string font = read_text(data() + "font.bin"), page = read_text(data() + "page.txt");
  const std::string line = page.substr(page.find('~') + 1, 66);
  int first = 8;
  for (char c : line)
    for (int j = 0; j < 8; j++)
      for (int i = 0; i < 8; i++)
        if (font[(size_t)(j * 768 + 8 * (c - 32) + i)] && j < first) first = j;
  Box b = where_box(p, Box{0, 0, 640, 480}, [](unsigned c) { return c == TEXT; });
  EXPECT_EQ(b.y0, 16 + 2 * first);
  EXPECT_GE(b.x0, (80 - 66) * 8 / 2);
  EXPECT_LT(b.x0, (80 - 66) * 8 / 2 + 8);
}

TEST_P(ArtPageRun, EscapeClickAndClose) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  expect_escape_click_close_endings(program(), name());
}

INSTANTIATE_TEST_SUITE_P(Titles, ArtPageRun, ::testing::Values("remake-186", "remake-246"),
                         [](const ::testing::TestParamInfo<const char*>& i) { return std::string(i.param).substr(7); });

}  // namespace
