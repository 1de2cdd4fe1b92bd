// remake-245 runs headless through its start-up dialog in the 720 x 576
// window: the logo doubled to 448 x 290 at (136, 143) over the cream backdrop
// (the start set's colour 0) fades in over 50 frames; 3 s later its palette
// turns pale (colour 14 from (68, 34, 0) to (221, 204, 204)) and the first
// page fades in in black; a left press brings the start colours back and
// fades everything to black, and the program ends on its own; the module
// from the start; Escape and closing end it as well.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "title_checks.h"
#include "title_run.h"

using namespace title_run;

namespace {

const int CX = 136, CY = 143;
const unsigned CREAM = 0xEEEEDD, BROWN = 0x442200, PALE = 0xDDCCCC;

std::string program() { return std::string(TITLES_BIN) + "/remake-245"; }

// How many of the sampled logo pixels of colour `index` show `rgb`, of how many.
std::pair<int, int> logo_colour(const Picture& p, const std::string& logo, int index, unsigned rgb, int dy,
                                int cx = CX, int cy = CY) {
  int hit = 0, n = 0;
  for (int y = 1; y < 145; y += 2)
    for (int x = 1; x < 224; x += 2)
      if ((unsigned char)logo[y * 224 + x] == index) {
        n++;
        hit += p.pixel(cx + 2 * x + 1, cy + 2 * y + 1 + dy) == rgb;
      }
  return {hit, n};
}

TEST(PalFadeRun, FadesPagesAndTheClickToBlack) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  const std::string logo = read_text(std::string(TITLES_BUILD) + "/remake-245/logo.idx");
  ASSERT_EQ(logo.size(), 224u * 145u);
  RecordedRun r = run_recorded(program(), "frames=600;input=400:lclick:300:300", {100, 340, 440}, 590, "remake-245");
  ASSERT_EQ(r.shots.size(), 3u) << r.run.err;
  const int dy = scene_dy(r.shots[0], 576);
  // Frame 100: the start colours.
  EXPECT_EQ(r.shots[0].pixel(10, 10 + dy), CREAM);
  EXPECT_EQ(r.shots[0].pixel(710, 560 + dy), CREAM);
  auto brown = logo_colour(r.shots[0], logo, 14, BROWN, dy);
  EXPECT_GT(brown.second, 200);
  EXPECT_GE(brown.first, brown.second * 9 / 10);
  EXPECT_EQ(count_rgb(r.shots[0], Box{CX, CY + 32 + dy, CX + 448, CY + 322 + dy}, 0), 0) << "no page yet";
  // Frame 340: pale, and the first page in black.
  EXPECT_EQ(r.shots[1].pixel(10, 10 + dy), CREAM);
  auto pale = logo_colour(r.shots[1], logo, 14, PALE, dy);
  EXPECT_GE(pale.first, pale.second * 8 / 10);
  EXPECT_GT(count_rgb(r.shots[1], Box{CX, CY + 32 + dy, CX + 448, CY + 322 + dy}, 0), 500) << "the page";
  // Frame 440: fading to black after the click.
  const unsigned dark = r.shots[2].pixel(10, 10 + dy);
  EXPECT_LT(dark >> 16, 0xEEu);
  EXPECT_FALSE(r.late_shot) << "ended on its own after the fade to black";
  EXPECT_EQ(r.run.exit_code, 0) << r.run.err;
  ASSERT_TRUE(r.wav_loaded);
  EXPECT_GT(r.wav.rms_at(0.3, 2.0), 200.0) << "the module from the start";
}

// In full screen the logo is centred in the 640 x 480 frame, at (96, 95).
TEST(PalFadeRun, FullScreenCentred) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  const std::string logo = read_text(std::string(TITLES_BUILD) + "/remake-245/logo.idx");
  RecordedRun r = run_recorded(program(), "dialog=503,500;frames=102", {100}, 0, "remake-245-full");
  EXPECT_EQ(r.run.exit_code, 0) << r.run.err;
  ASSERT_EQ(r.shots.size(), 1u);
  ASSERT_EQ(r.shots[0].width, 640);
  auto brown = logo_colour(r.shots[0], logo, 14, BROWN, 0, 96, 95);
  EXPECT_GT(brown.second, 200);
  EXPECT_GE(brown.first, brown.second * 9 / 10);
  EXPECT_EQ(r.shots[0].pixel(5, 5), CREAM);
  EXPECT_EQ(r.shots[0].pixel(635, 475), CREAM);
}

TEST(PalFadeRun, EscapeAndClose) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  for (auto e : {std::pair<const char*, int>{"input=10:key:27:down;", 27}, {"", 0}}) {
    const std::string tag = std::string("remake-245-") + (e.second ? "escape" : "close");
    const std::string late = tmp_path(tag + ".png");
    remove_files({late});
    title_run::Run ended = run(program(), std::string("frames=30;") + e.first + "shot=20:" + late, tag);
    EXPECT_EQ(ended.exit_code, e.second) << tag << ended.err;
    EXPECT_EQ(file_exists(late), e.second == 0) << tag;
  }
}

// With vertical sync off the start fade moves by the speed factor: half a
// second in, the backdrop has the same level at 600 and at 20 frames a
// second as at 60.
TEST(PalFadeTiming, StartFadeInStepAtSixHundredAndTwentyFramesASecond) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  const std::vector<RateRun> runs = {
      {"60", "dialog=502,500;", 30}, {"600", "fps=600;dialog=502,500;", 300}, {"20", "fps=20;dialog=502,500;", 10}};
  std::vector<Picture> shots = shots_at_rates(program(), "remake-245", runs);
  int red[3];
  for (int i = 0; i < 3; i++) {
    ASSERT_GT(shots[(size_t)i].width, 0) << runs[(size_t)i].tag;
    red[i] = (int)(shots[(size_t)i].pixel(10, 10 + scene_dy(shots[(size_t)i], 576)) >> 16);
  }
  // The shot of frame N shows N - 1 steps: 0.58 at 60, within one step of
  // the slower rate (0.06 at 20 frames a second) at the others.
  EXPECT_NEAR(red[0], 0xEE * 0.58, 3) << "0.02 a frame";
  EXPECT_NEAR(red[1], red[0], 0xEE * 0.02 + 1);
  EXPECT_NEAR(red[2], red[0], 0xEE * 0.06 + 1);
  EXPECT_GT(red[1], red[2]) << "the faster rate is nearer the half second";
}

}  // namespace
