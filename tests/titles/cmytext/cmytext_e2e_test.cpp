// The three-layer page titles run headless: a white screen, the first page
// rendered from the second frame on in its three layers (palette colours at
// the jitter of the render, rows doubled, 480 x 480 at (120, 48)), re-placed
// every third frame; after 6.5 s the page fades to white, then the next page
// fades in; remake-194 and remake-196 silent, remake-233 its module from the
// start, remake-208 and remake-234 their WAVE sound looped past its length;
// Escape 27, a left press 1, closing 0.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "title_endings.h"
#include "title_run.h"

using namespace title_run;

namespace {

const char CHARSET[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.,':!?()-+/*<> ";
const signed char JY[6][3] = {{0, -1, -2}, {-1, 0, -2}, {-1, -2, 0}, {-2, -1, 0}, {-1, -2, 0}, {-1, 0, -2}};
const signed char JX[9][3] = {{0, 0, 0}, {0, 1, 0}, {1, 0, 1}, {1, 1, 1}, {0, 1, 0}, {0, 0, 0}, {1, 1, 1}, {1, 0, 1}, {0, 0, 0}};
const unsigned PALETTE[8] = {0xFFFFFF, 0x00FFFF, 0xFF00FF, 0x0000FF, 0xFFFF00, 0x00FF00, 0xFF0000, 0x000000};

// The 480 x 240 layer masks of a page rendered with jitter rows (y, x).
std::vector<unsigned char> layers(const std::string& font, const std::string& pages, int page, int m) {
  std::vector<unsigned char> mask(480 * 240, 0);
  for (int l = 0; l < 13; l++)
    for (int c = 0; c < 60; c++) {
      const char* at = strchr(CHARSET, pages[(size_t)(780 * page + 60 * l + c)]);
      if (!at) continue;
      int g = (int)(at - CHARSET);
      for (int k = 0; k < 3; k++)
        for (int r = 0; r < 9; r++)
          for (int i = 0; i < 8; i++) {
            int x = 8 * c + JX[m % 9][k] + i, y = 14 * l + JY[m % 6][k] + 2 + r;
            if (x < 480 && y >= 0 && y < 240 && font[(size_t)(r * 408 + 8 * g + i)]) mask[(size_t)(y * 480 + x)] |= (unsigned char)(1 << k);
          }
    }
  return mask;
}

int page_wrong(const Picture& p, int oy, const std::vector<unsigned char>& mask) {
  int wrong = 0;
  for (int y = 0; y < 240; y++)
    for (int x = 0; x < 480; x++) {
      unsigned want = PALETTE[mask[(size_t)(y * 480 + x)]];
      wrong += p.pixel(120 + x, oy + 2 * y) != want || p.pixel(120 + x, oy + 2 * y + 1) != want;
    }
  return wrong;
}

enum Sound { SILENT, MODULE, LOOP };
struct Member {
  const char* name;
  int pages;
  Sound sound;
  double loop_seconds;  // the WAVE sound's length
};
void PrintTo(const Member& m, std::ostream* os) { *os << m.name; }

class CmyTextRun : public ::testing::TestWithParam<Member> {};

TEST_P(CmyTextRun, PagesJitterFadesAndSilence) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  const Member m = GetParam();
  const std::string name = m.name, program = std::string(TITLES_BIN) + "/" + name;
  const std::string data = std::string(TITLES_BUILD) + "/" + name + "/";
  RecordedRun r = run_recorded(program, "frames=500", {1, 10, 11, 420, 500}, 0, name);
  ASSERT_EQ(r.run.exit_code, 0) << r.run.err;
  ASSERT_EQ(r.shots.size(), 5u);
  const std::string font = read_text(data + "font.bin"), pages = read_text(data + "pages.txt");
  ASSERT_EQ(pages.size(), (size_t)m.pages * 780u);
  const int oy = 48 + scene_dy(r.shots[0], 576);
  // Frame 1 is all white: nothing rendered yet.
  EXPECT_EQ(count_rgb(r.shots[0], Box{0, 0, r.shots[0].width, r.shots[0].height}, 0xFFFFFF),
            r.shots[0].width * r.shots[0].height);
  // Renders at frames 2, 5, 8, ...: render m with jitter rows m mod 6 and m mod 9.
  EXPECT_EQ(page_wrong(r.shots[1], oy, layers(font, pages, 0, 2)), 0) << "frame 10, render 2";
  EXPECT_EQ(page_wrong(r.shots[2], oy, layers(font, pages, 0, 3)), 0) << "frame 11, render 3";
  EXPECT_GT(count_rgb(r.shots[1], Box{120, oy, 600, oy + 480}, 0x000000), 1000) << "all three layers";
  // Frame 420: the first page fading out over white.
  const Picture& f = r.shots[3];
  int grey = count_where(f, Box{120, oy, 600, oy + 480}, [](unsigned c) {
    unsigned r8 = c >> 16, g = c >> 8 & 255, b = c & 255;
    return r8 == g && g == b && r8 > 20 && r8 < 240;
  });
  EXPECT_GT(grey, 1000);
  EXPECT_EQ(count_rgb(f, Box{120, oy, 600, oy + 480}, 0x000000), 0);
  // Frame 500: the second page, faded in again.
  EXPECT_EQ(page_wrong(r.shots[4], oy, layers(font, pages, 1, (500 - 2) / 3)), 0);
  ASSERT_TRUE(r.wav_loaded);
  switch (m.sound) {
    case SILENT: EXPECT_LT(r.wav.rms_at(1.0, 6.0), 1.0) << "no music"; break;
    case MODULE:
      EXPECT_GT(r.wav.rms_at(0.1, 1.0), 50.0) << "the module from the first frame";
      EXPECT_GT(r.wav.rms_at(5.0, 2.0), 50.0);
      break;
    case LOOP:
      EXPECT_GT(r.wav.rms_at(0.1, 1.0), 50.0) << "the WAVE sound from before the first frame";
      EXPECT_GT(r.wav.rms_at(m.loop_seconds + 0.5, 1.5), 50.0) << "looped past its end";
      break;
  }
}

TEST_P(CmyTextRun, FullScreenQuadAtTheTop) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  // "FullScreen" (503) ticked: 640 x 480, the 480 x 480 quad at (80, 0).
  const std::string name = GetParam().name;
  RecordedRun r = run_recorded(std::string(TITLES_BIN) + "/" + name, "dialog=503,500;frames=10", {10}, 0, name + "-full");
  ASSERT_EQ(r.shots.size(), 1u) << r.run.err;
  const Picture& p = r.shots[0];
  ASSERT_EQ(p.width, 640);
  ASSERT_EQ(p.height, 480);
  Box ink = where_box(p, Box{0, 0, 640, 480}, [](unsigned c) { return c != 0xFFFFFF; });
  EXPECT_GE(ink.x0, 80);
  EXPECT_LE(ink.x1, 560);
  EXPECT_GE(ink.y0, 0);
  EXPECT_LT(ink.y0, 60) << "the page's second line starts near the top";
}

TEST_P(CmyTextRun, EscapeClickAndClose) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  expect_escape_click_close_endings(std::string(TITLES_BIN) + "/" + GetParam().name, GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(Titles, CmyTextRun,
                         ::testing::Values(Member{"remake-194", 3, SILENT, 0}, Member{"remake-196", 3, SILENT, 0},
                                           Member{"remake-233", 2, MODULE, 0}, Member{"remake-234", 2, LOOP, 4.0},
                                           Member{"remake-208", 3, LOOP, 3.0}),
                         [](const ::testing::TestParamInfo<Member>& i) {
                           std::string n = i.param.name;
                           return n.substr(n.find('-') + 1);
                         });

}  // namespace
