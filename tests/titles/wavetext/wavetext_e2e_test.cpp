// Every wave-text title runs headless through its picture dialog in the
// 720 x 576 window: its scene of 640 x 380 from (40, 98), the logo across
// rows 160 to 217 of it, the page fading in over 50 frames in its ramp's
// colours, a right press at frame 62 fading it out (the next page and mode by
// frame 170); its tune plays from the first frame. remake-310 shows black
// above and below the scene and ends by itself after the fade-out of its
// fifth page; remake-335 ends on a left press (exit code 1, its wParam),
// remake-337 on Escape (27).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "title_checks.h"
#include "title_run.h"

using namespace title_run;

namespace {

struct Title {
  int number;
  const char* ending;
  int frames, exit_code, late;
  unsigned top_row;  // the colour above the scene
};
const char PRESSES[] = "62:rdown:300:300,63:rup:300:300,170:rdown:300:300,171:rup:300:300,280:rdown:300:300,"
                       "281:rup:300:300,390:rdown:300:300,391:rup:300:300,500:rdown:300:300,501:rup:300:300";
const Title TITLES[] = {
    {310, "", 800, 0, 700, 0x000000},  // the fifth fade-out ends it near frame 550
    {335, ",560:lclick:300:300", 800, 1, 600, 0x111133},
    {337, ",560:key:27:down", 800, 27, 600, 0x111133},
};
const unsigned BACKGROUND = 0x111133;

// Pixels far from the clear colour: the logo, and the page at full strength
// (at a quarter of it, none of its colours gets this far).
bool strong(unsigned c) {
  const int r = (int)(c >> 16) - 0x11, g = (int)((c >> 8) & 255) - 0x11, b = (int)(c & 255) - 0x33;
  return c != 0x000000 && (std::abs(r) > 80 || std::abs(g) > 80 || std::abs(b) > 80);
}

using WaveTextRun = DisplayRun<int>;

TEST_P(WaveTextRun, LogoPagesTuneAndEnding) {
  const Title& t = TITLES[GetParam()];
  const std::string name = "remake-" + std::to_string(t.number);
  RecordedRun r = run_recorded(std::string(TITLES_BIN) + "/" + name,
                               "frames=" + std::to_string(t.frames) + ";input=" + PRESSES + t.ending, {1, 60, 100, 170},
                               t.late, name);
  ASSERT_EQ(r.run.exit_code, t.exit_code) << name << r.run.err;
  EXPECT_FALSE(r.late_shot) << name;
  ASSERT_EQ(r.shots.size(), 4u) << name;
  const Picture& shown = r.shots[1];
  const int dy = scene_dy(shown, 576);
  const Box scene = shifted(Box{40, 98, 680, 478}, dy), logo = shifted(Box{40, 258, 680, 316}, dy);
  const Box all{0, 0, shown.width, shown.height};

  EXPECT_EQ(shown.pixel(5, 50), t.top_row) << name;
  EXPECT_EQ(shown.pixel(5, shown.height - 20), t.top_row) << name;
  EXPECT_EQ(shown.pixel(5, 200), BACKGROUND) << name;
  // Frame 1: the logo whole, the page at a 50th of its strength.
  const int logo_only = count_where(r.shots[0], logo, strong);
  EXPECT_GT(logo_only, 1000) << name;
  EXPECT_EQ(count_where(r.shots[0], all, strong), logo_only) << name;
  // Frames 60 and 170: a page shown, all of it inside the scene.
  for (const Picture* p : {&r.shots[1], &r.shots[3]}) {
    const int lit = count_where(*p, all, strong);
    EXPECT_GT(lit, logo_only + 2000) << name;
    EXPECT_EQ(count_where(*p, scene, strong), lit) << name;
  }
  // Frame 100: the page at a quarter of its strength, only the logo strong
  // (where the page lies over it, the page blends into it).
  EXPECT_LT(count_where(r.shots[2], all, strong), logo_only + 200) << name;
  EXPECT_GT(count_where(r.shots[2], scene, [](unsigned c) { return c != BACKGROUND; }), logo_only + 2000) << name;

  // The tune from the first frame.
  ASSERT_TRUE(r.wav_loaded) << name;
  EXPECT_GT(r.wav.rms_at(1.0, 3.0), 100.0) << name;
  EXPECT_GT(r.wav.rms_at(5.0, 8.0), 100.0) << name;
}

INSTANTIATE_TEST_SUITE_P(Titles, WaveTextRun, ::testing::Range(0, 3),
                         [](const ::testing::TestParamInfo<int>& i) { return "remake_" + std::to_string(TITLES[i.param].number); });

// Without vertical sync at 600 frames a second the fast flag is set and the
// fades and the wave scale by 0.1: frames 10, 600, 1000 and 1700 show what
// frames 1, 60, 100 and 170 show at 60 (the page at a 50th of its strength,
// page 0 shown, the fade-out after the press at 620 three quarters done, the
// next page shown); a step that did not scale would have shown the next page
// at full strength by frame 1000.
TEST(WaveTextScreens, At600FramesASecondInStepWith60) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  RecordedRun r = run_recorded(std::string(TITLES_BIN) + "/remake-335",
                               "fps=600;dialog=502,500;frames=1700;input=620:rdown:300:300,621:rup:300:300",
                               {10, 600, 1000, 1700}, 0, "r335-600");
  ASSERT_EQ(r.run.exit_code, 0) << r.run.err;
  ASSERT_EQ(r.shots.size(), 4u);
  const int dy = scene_dy(r.shots[1], 576);
  const Box scene = shifted(Box{40, 98, 680, 478}, dy), logo = shifted(Box{40, 258, 680, 316}, dy);
  const Box all{0, 0, r.shots[0].width, r.shots[0].height};
  const int logo_only = count_where(r.shots[0], logo, strong);
  EXPECT_GT(logo_only, 1000);
  EXPECT_EQ(count_where(r.shots[0], all, strong), logo_only);
  for (const Picture* p : {&r.shots[1], &r.shots[3]}) {
    const int lit = count_where(*p, all, strong);
    EXPECT_GT(lit, logo_only + 2000);
    EXPECT_EQ(count_where(*p, scene, strong), lit);
  }
  EXPECT_LT(count_where(r.shots[2], all, strong), logo_only + 200);
}

}  // namespace
