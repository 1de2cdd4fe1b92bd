// The palette fades' scene state on remake-245's data: the start fade and
// its 3 s hold, one palette step a tick, the pale phase ending in text mode,
// the pages faded in, held 5 s and out, the click refused before the pages
// and taken during them, the fade back and to black ending in the quit flag,
// and the backdrop in the logo's last colour throughout.
#include <gtest/gtest.h>

#include <cstring>

#include "fake_clock.h"
#include "palfade.h"

extern const palfade::PalFadeTitle palfade_remake_245;

namespace palfade {
namespace {

class PalFadeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fake_clock::install(1);
    scene_palfade_reset(&palfade_remake_245);
  }
  // One frame as the loop runs it: the frame step, the hold, the scene's steps.
  static void frame() {
    fake_clock::step(60);
    scene_palfade_hold();
    scene_palfade_start_step();
    scene_palfade_text_step();
  }
  static int frames_until(int (*done)()) {
    for (int f = 1; f <= 5000; f++) {
      frame();
      if (done()) return f;
    }
    return -1;
  }
  static void expect_backdrop_follows_the_logo() {
    const int last = palfade_remake_245.logo[LOGO_W * LOGO_H - 1];
    EXPECT_EQ(std::memcmp(backdrop_pixels, palette_bytes + 3 * last, 3), 0);
    EXPECT_EQ(std::memcmp(backdrop_pixels + 4 * (32 * 32 - 1), palette_bytes + 3 * last, 3), 0);
  }
};

TEST_F(PalFadeTest, StartFadeHoldPalePhaseAndPages) {
  const int faded_in = frames_until([] { return start_fade == 0 ? 1 : 0; });
  EXPECT_NEAR(faded_in, 51, 1) << "0.02 a frame to 1 or more, then exactly 1 a frame later";
  EXPECT_EQ(logo_alpha, 1.0f);
  EXPECT_EQ(backdrop_alpha, 1.0f);
  EXPECT_EQ(pagescroll::hold_flag, 1);
  EXPECT_EQ(pagescroll::hold_length, START_HOLD);
  const int pale = frames_until([] { return pale_phase; });
  EXPECT_NEAR(pale, 181, 1) << "more than 3 s";
  expect_backdrop_follows_the_logo();
  // One palette step a tick, every second frame at speed 1: the countdown
  // runs from 2 on the frame the phase starts and the next, and colour 14's
  // blue needs twelve steps from 0 to C.
  const int text = frames_until([] { return text_mode; });
  EXPECT_EQ(palette_bytes[44], 204);
  EXPECT_EQ(palette[14], PALE_SET[14]);
  EXPECT_EQ(text, 2 * 12);
  expect_backdrop_follows_the_logo();
  // The first page fades in over 50 frames and is held 5 s.
  frame();
  EXPECT_EQ(pagescroll::page_rendered, 1);
  EXPECT_EQ(pagescroll::page_index, 1);
  const int page_in = frames_until([] { return pagescroll::hold_flag; });
  EXPECT_NEAR(page_in, 50, 1);
  EXPECT_EQ(pagescroll::hold_length, 250);
  const int page_out = frames_until([] { return pagescroll::page_fade_out; });
  EXPECT_NEAR(page_out, 301, 1) << "more than 5 s";
  const int next = frames_until([] { return pagescroll::page_index == 2 ? 1 : 0; });
  EXPECT_NEAR(next, 51, 2) << "faded out, and the next page";
}

TEST_F(PalFadeTest, AClickIsRefusedBeforeThePagesAndEndsThemAfter) {
  scene_palfade_click();
  EXPECT_EQ(return_phase, 0) << "during the start fade";
  frames_until([] { return pale_phase; });
  scene_palfade_click();
  EXPECT_EQ(return_phase, 0) << "during the pale phase";
  frames_until([] { return text_mode; });
  for (int f = 0; f < 100; f++) frame();  // the page is held
  ASSERT_EQ(pagescroll::hold_flag, 1);
  scene_palfade_click();
  EXPECT_EQ(text_mode, 0);
  EXPECT_EQ(return_phase, 1);
  EXPECT_EQ(pagescroll::hold_flag, 0) << "the page hold cannot start the pale phase again";
  scene_palfade_click();  // outside text mode: nothing more
  const int back = frames_until([] { return black_phase; });
  EXPECT_EQ(palette_bytes[44], 0);
  EXPECT_EQ(palette[14], START_SET[14]);
  EXPECT_LE(back, 2 * 13);
  expect_backdrop_follows_the_logo();
  const int dark = frames_until(scene_palfade_quit);
  EXPECT_GT(dark, 0) << "the fade to black ends";
  EXPECT_EQ(palette_bytes[0], 0);
  EXPECT_EQ(pale_phase, 0);
  expect_backdrop_follows_the_logo();
}

TEST_F(PalFadeTest, ThePaletteStepsOnceATickAtEverySpeed) {
  pale_phase = 1;
  start_fade = 0;
  const struct {
    float speed;
    int frames, steps;
  } cases[] = {{1.0f, 20, 9}, {0.1f, 40, 2}, {3.0f, 10, 5}};
  for (auto c : cases) {
    for (int i = 0; i < COLOURS; i++) palette[i] = START_SET[i];
    palette_countdown = 2.0f;
    frame_speed = c.speed;
    int steps = 0;
    for (int f = 0; f < c.frames; f++) {
      const float countdown = palette_countdown;
      scene_palfade_step_palette();
      steps += countdown <= 0;
    }
    EXPECT_EQ(steps, c.steps) << c.speed;
  }
  frame_speed = 1.0f;
}

}  // namespace
}  // namespace palfade
