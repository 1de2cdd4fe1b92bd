// The staged intros run headless through their start-up dialog in the
// 720 x 576 window: the red dot crossing the dark blue screen, the framed bar,
// the fade to black with the logo strip and tag, the stripes over the wavy
// logo, then the typed page under the logo; the module plays from the start;
// a left press ends the program. In full screen nothing is drawn until the
// 1280 ms start delay has passed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "title_run.h"

using namespace title_run;

namespace {

const int CX = 40, CY = 32;  // (720 - 640) / 2, (576 - 512) / 2
const unsigned BLUE = 0x112233, RED = 0xAA0000, GREY = 0xEEEEEE;

std::string program(const std::string& n) { return std::string(TITLES_BIN) + "/remake-" + n; }

int count(const Picture& p, unsigned rgb, Box b, int dy) {
  int n = 0;
  for (int y = b.y0; y < b.y1; y++)
    for (int x = b.x0; x < b.x1; x++) n += p.pixel(x, y + dy) == rgb;
  return n;
}

struct Member {
  const char* number;
  int tag_x;  // where the tag is drawn: 640 less twice its width
};

class StagedRun : public ::testing::TestWithParam<Member> {};

TEST_P(StagedRun, StagesTypedPageMusicAndLeftPress) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  const Member m = GetParam();
  const std::string tag = std::string("remake-") + m.number;
  RecordedRun r = run_recorded(program(m.number), "frames=1030;input=1010:lclick:300:300", {60, 280, 700, 1000}, 1020, tag);
  EXPECT_EQ(r.run.exit_code, 1) << r.run.err;  // the left press's wParam
  EXPECT_FALSE(r.late_shot);
  ASSERT_EQ(r.shots.size(), 4u);
  const std::vector<Picture>& p = r.shots;
  const int dy = scene_dy(p[0], 576);

  // Frame 60: the dark blue screen and the 4-pixel red dot at x -12 + 3 x 60.
  EXPECT_EQ(p[0].pixel(CX + 10, CY + 100 + dy), BLUE);
  EXPECT_EQ(p[0].pixel(CX + 600, CY + 400 + dy), BLUE);
  int reds = count(p[0], RED, Box{CX + 160, CY + 255, CX + 176, CY + 270}, dy);
  EXPECT_GE(reds, 9);
  EXPECT_EQ(count(p[0], RED, Box{0, 0, CX + 160, 574}, dy), 0);

  // Frame 280, 61 frames into the opening: the bar 390 wide from row
  // cy + 233 to cy + 281 (its bottom edge at 332 - 61), the screen round it blue.
  EXPECT_GT(count(p[1], BLUE, Box{CX + 400, CY + 200, CX + 640, CY + 300}, dy), 20000);
  int bar = 0;
  for (int y = CY + 234; y < CY + 280; y++)
    for (int x = CX; x < CX + 390; x++) bar += p[1].pixel(x, y + dy) != BLUE;
  EXPECT_GT(bar, 390 * 44);
  EXPECT_EQ(p[1].pixel(CX + 200, CY + 231 + dy), BLUE);
  EXPECT_EQ(p[1].pixel(CX + 200, CY + 283 + dy), BLUE);
  EXPECT_EQ(p[1].pixel(CX + 392, CY + 250 + dy), BLUE);

  // Frame 700: black, the logo strip at the top and the stripes half taken away.
  EXPECT_EQ(p[2].pixel(CX + 10, CY + 115 + dy), 0u);
  EXPECT_GT(lit_pixels(p[2], shifted(Box{CX, CY, CX + 640, CY + 112}, dy)), 2500);

  // Frame 1000: the first page's lines in light grey from (cx + 80, cy + 224),
  // each text row shown two screen rows high; the tag at the bottom right.
  EXPECT_GT(count(p[3], GREY, Box{CX + 80, CY + 224, CX + 640, CY + 240}, dy), 100);
  EXPECT_EQ(count(p[3], GREY, Box{CX, CY + 224, CX + 80, CY + 400}, dy), 0);
  EXPECT_GT(lit_pixels(p[3], shifted(Box{CX + m.tag_x, CY + 478, CX + 640, CY + 502}, dy)), 100);

  ASSERT_TRUE(r.wav_loaded);
  EXPECT_GT(r.wav.rms_at(2.0, 1.0), 100.0);
  EXPECT_GT(r.wav.rms_at(15.0, 1.0), 100.0);
}

INSTANTIATE_TEST_SUITE_P(Titles, StagedRun, ::testing::Values(Member{"097", 504}, Member{"140", 500},
                                                         Member{"172", 504}, Member{"173", 504}),
                         [](const ::testing::TestParamInfo<Member>& i) { return std::string("remake") + i.param.number; });

// The dot moves by the speed factor: after 2.5 s it has crossed to x
// -12 + 3 x 150 = 438 at 60 frames a second, and as far at 600 and at 20
// (within one step of the 20 fps run, 9 pixels; the point is 4 wide).
TEST(StagedTiming, TheDotStaysInStepAtSixHundredAndTwentyFramesASecond) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  const struct {
    const char* tag;
    const char* automation;
    int frame;
  } runs[] = {{"60", "", 150}, {"600", "fps=600;dialog=502,500;", 1500}, {"20", "fps=20;dialog=502,500;", 50}};
  for (const auto& rr : runs) {
    const std::string f = std::to_string(rr.frame);
    RecordedRun r = run_recorded(program("097"), std::string(rr.automation) + "frames=" + f, {rr.frame}, 0,
                                 std::string("remake-097-fps") + rr.tag);
    ASSERT_EQ(r.run.exit_code, 0) << rr.tag << r.run.err;
    ASSERT_EQ(r.shots.size(), 1u) << rr.tag;
    const int dy = scene_dy(r.shots[0], 576);
    int red = -1;
    for (int x = 0; x < 718 && red < 0; x++)
      for (int y = CY + 255; y < CY + 270; y++)
        if (r.shots[0].pixel(x, y + dy) == RED) red = x;
    EXPECT_NEAR(red, CX + 438 - 2, 10) << rr.tag;
  }
}

// Full screen: no frame is drawn before the 1280 ms timer (77 frames); then
// the scene runs from the frame's top left with the dot at row 262.
TEST(StagedFullScreen, WaitsForTheStartDelay) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  std::string early = tmp_path("remake-097-full-70.png"), shot = tmp_path("remake-097-full-140.png");
  remove_files({early, shot});
  title_run::Run r = run(program("097"), "dialog=503,500;frames=140;shot=70:" + early + ",140:" + shot, "remake-097-full");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  Picture a, b;
  ASSERT_TRUE(a.load(early));
  ASSERT_TRUE(b.load(shot));
  ASSERT_EQ(b.width, 640);
  EXPECT_EQ(count(a, BLUE, Box{0, 0, 640, 480}, 0), 0);
  EXPECT_EQ(b.pixel(10, 100), BLUE);
  // Drawing began about frame 78: the dot has moved some 62 frames by 140.
  int red = -1;
  for (int x = 0; x < 640 && red < 0; x++)
    for (int y = 255; y < 270; y++)
      if (b.pixel(x, y) == RED) red = x;
  EXPECT_NEAR(red, -12 + 3 * 62, 10);
}

TEST(StagedRun, EscapeAndClosingEnd) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  for (const char* n : {"140", "172"}) EXPECT_EQ(escape_and_close_faults(program(n), std::string("remake-") + n), "");
}

}  // namespace
