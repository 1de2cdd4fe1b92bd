// The proportional page titles run headless through their start-up dialog in
// the 720 x 576 window: the logo, the band and the first page fade in over 100
// frames, the page holds 12 seconds and the next page cross-fades in from the
// other half; a left click fades everything out, music included, and ends the
// program once logo and music are down; the module plays from the start.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "title_run.h"

using namespace title_run;

namespace {

const int CX = 8, CY = 32;                   // (720 - 704) / 2, (576 - 512) / 2
const unsigned BAND = 0x662244, WHITE = 0xFFFFFF;
const int LINE0_Y = CY + 194 + 2 * 23;       // the first text line, 12 rows high
const int HOLD_END = 1 + 101 + 720;          // page 1 is rendered about here

std::string program(const char* n) { return std::string(TITLES_BIN) + "/remake-" + n; }

// Pixels brighter than the faint first step of a fade.
int bright(const Picture& p, Box b, int dy) {
  int n = 0;
  for (int y = b.y0; y < b.y1; y++)
    for (int x = b.x0; x < b.x1; x++) {
      unsigned c = p.pixel(x, y + dy);
      n += (c >> 16) + (c >> 8 & 255) + (c & 255) > 24;
    }
  return n;
}

int count(const Picture& p, unsigned rgb, Box b, int dy) {
  int n = 0;
  for (int y = b.y0; y < b.y1; y++)
    for (int x = b.x0; x < b.x1; x++) n += p.pixel(x, y + dy) == rgb;
  return n;
}

// The white text of the first line of the shown page.
Box line0(const Picture& p, int dy) {
  Box b{1 << 30, 0, -1, 0};
  for (int y = LINE0_Y; y < LINE0_Y + 12; y++)
    for (int x = 0; x < 720; x++)
      if (p.pixel(x, y + dy) == WHITE) b.x0 = std::min(b.x0, x), b.x1 = std::max(b.x1, x + 1);
  return b;
}

class ProppagesRun : public ::testing::TestWithParam<const char*> {};

TEST_P(ProppagesRun, FadeInHoldCrossFadeAndClosingFade) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  const std::string n = GetParam(), tag = "remake-" + n;
  const int click = HOLD_END + 130;
  RecordedRun r = run_recorded(program(GetParam()), "frames=1300;input=" + std::to_string(click) + ":lclick:300:300",
                               {1, 150, HOLD_END + 120}, 1290, tag);
  EXPECT_EQ(r.run.exit_code, 0) << r.run.err;
  ASSERT_EQ(r.shots.size(), 3u);
  const std::vector<Picture>& p = r.shots;
  // The closing fade ended the program about 100 frames after the click.
  EXPECT_FALSE(r.late_shot);
  const int dy = scene_dy(p[0], 576);

  // Frame 1: everything at the first step of its fade-in.
  EXPECT_EQ(count(p[0], WHITE, Box{0, CY + 194, 720, CY + 356}, dy), 0);
  EXPECT_EQ(bright(p[0], Box{0, 0, 718, 574}, dy), 0);

  // Frame 150: the logo from column 12 of its buffer (screen x 32), the band
  // below cy + 356 in (102, 34, 68), the first line centred on the 704-wide
  // area with its shadow 2 right and 4 down.
  EXPECT_GT(lit_pixels(p[1], shifted(Box{CX + 24, CY, CX + 704, CY + 194}, dy)), 4000);
  EXPECT_EQ(lit_pixels(p[1], shifted(Box{0, CY, CX + 22, CY + 194}, dy)), 0);
  EXPECT_EQ(p[1].pixel(360, CY + 357 + 150 + dy), BAND);
  EXPECT_EQ(p[1].pixel(2, CY + 357 + dy), BAND);
  EXPECT_NE(p[1].pixel(2, CY + 354 + dy), BAND);
  Box a = line0(p[1], dy);
  ASSERT_LT(a.x0, a.x1);
  EXPECT_NEAR((a.x0 + a.x1) / 2, CX + 352, 3);
  EXPECT_GT(count(p[1], WHITE, Box{a.x0, LINE0_Y, a.x1, LINE0_Y + 12}, dy), 100);
  EXPECT_EQ(p[1].pixel(a.x0, LINE0_Y - 4 + dy), 0u);

  // Over the band the shadow shows: below and 2 right of a white pixel that
  // has no white neighbour there, black at the member's drop (2 in
  // remake-152, 4 in the others; remake-152's second page reaches the band).
  const int drop = n == "152" ? 2 : 4;
  int edges = 0, shaded = 0;
  for (int y = CY + 360; y < CY + 560; y++)
    for (int x = CX; x < CX + 700; x++)
      if (p[2].pixel(x, y + dy) == WHITE && p[2].pixel(x + 2, y + drop + dy) != WHITE) {
        edges++;
        shaded += p[2].pixel(x + 2, y + drop + dy) == 0u;
      }
  if (n == "152") {
    EXPECT_GT(edges, 20);
  }
  EXPECT_EQ(shaded, edges);

  // After the hold the second page has cross-faded in: its first line is centred too and longer.
  Box b = line0(p[2], dy);
  ASSERT_LT(b.x0, b.x1);
  EXPECT_NEAR((b.x0 + b.x1) / 2, CX + 352, 3);
  EXPECT_GT(b.x1 - b.x0, a.x1 - a.x0 + 40);

  // After the dialog's jingle (a quarter of a second) the module fades in,
  // plays, and is faded out when the program ends 100 frames after the click.
  ASSERT_TRUE(r.wav_loaded);
  const Wav& w = r.wav;
  const double seconds = (double)w.frames() / w.rate, lead = 0.25;
  EXPECT_NEAR(seconds - lead, (click + 100) / 60.0, 0.1);
  const double full = w.rms_at(lead + click / 60.0 - 1.0, 1.0);
  EXPECT_GT(full, 100.0);
  EXPECT_LT(w.rms_at(lead + 0.05, 0.05), full / 8);
  EXPECT_LT(w.rms_at(seconds - 0.1, 0.1), full / 2);
}

INSTANTIATE_TEST_SUITE_P(Titles, ProppagesRun, ::testing::Values("081", "085", "120", "124", "152", "154"));

// Full screen: the 640 x 480 frame with the scene at (0, 0), the logo from
// column 0 and the lines centred on 320 pixels (shown doubled).
TEST(ProppagesFullScreen, SceneAtTheTopLeft) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  std::string shot = tmp_path("remake-120-fullscreen.png");
  remove_files({shot});
  title_run::Run r = run(program("120"), "dialog=503,500;frames=150;shot=150:" + shot, "remake-120-fullscreen");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  Picture p;
  ASSERT_TRUE(p.load(shot));
  ASSERT_EQ(p.width, 640);
  EXPECT_EQ(p.pixel(320, 400), BAND);
  EXPECT_NE(p.pixel(320, 354), BAND);
  Box line{1 << 30, 0, -1, 0};
  for (int y = 194 + 46; y < 194 + 58; y++)
    for (int x = 0; x < 640; x++)
      if (p.pixel(x, y) == WHITE) line.x0 = std::min(line.x0, x), line.x1 = std::max(line.x1, x + 1);
  ASSERT_LT(line.x0, line.x1);
  EXPECT_NEAR((line.x0 + line.x1) / 2, 320, 3);
  EXPECT_GT(lit_pixels(p, Box{0, 0, 24, 194}), 0);  // the logo's first columns
}

// With vertical sync off the fades step by the speed factor: after 1.6 s a run
// at 600 and one at 20 frames a second show the band and the page as the
// 60 fps run does at frame 96.
TEST(ProppagesTiming, StaysInStepAtSixHundredAndTwentyFramesASecond) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  struct {
    const char* tag;
    const char* automation;
    int frame;
  } runs[] = {{"60", "", 96}, {"600", "fps=600;dialog=502,500;", 960}, {"20", "fps=20;dialog=502,500;", 32}};
  Picture p[3];
  for (int i = 0; i < 3; i++) {
    std::string shot = tmp_path(std::string("remake-081-fps") + runs[i].tag + ".png");
    remove_files({shot});
    std::string f = std::to_string(runs[i].frame);
    title_run::Run r = run(program("081"), std::string(runs[i].automation) + "frames=" + f + ";shot=" + f + ":" + shot,
                           std::string("remake-081-fps") + runs[i].tag);
    ASSERT_EQ(r.exit_code, 0) << runs[i].tag << r.err;
    ASSERT_TRUE(p[i].load(shot)) << runs[i].tag;
  }
  const int dy = scene_dy(p[0], 576);
  const unsigned ref = p[0].pixel(360, 500 + dy);
  EXPECT_EQ(ref >> 16, 102u);
  for (int i = 1; i < 3; i++) {
    const unsigned c = p[i].pixel(360, 500 + dy);
    EXPECT_EQ(c >> 16, 102u) << runs[i].tag;
    EXPECT_NEAR((int)(c >> 8 & 255), (int)(ref >> 8 & 255), 3) << runs[i].tag;
    EXPECT_NEAR((int)(c & 255), (int)(ref & 255), 3) << runs[i].tag;
    Box a = line0(p[0], dy), b = line0(p[i], dy);
    EXPECT_EQ(a.x0, b.x0) << runs[i].tag;
  }
}

TEST(ProppagesRun, EscapeAndClosingEndAtOnce) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  EXPECT_EQ(escape_and_close_faults(program("081"), "remake-081"), "");
}

}  // namespace
