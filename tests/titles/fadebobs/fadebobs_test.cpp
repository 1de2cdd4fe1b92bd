// The fading pictures' scene state: the start 2 s into the loop, the fade-in
// of 257 steps reaching the target palette, the fade-out 4 s after the
// fade-in began, paced steps (every frame at the design rate with vertical
// sync, else once a 1/60 s tick), the colour cycle, the balls' start and
// move, the scroller's pause of 2.5 s on '^' and glyphs outside the font.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "fadebobs.h"
#include "fake_clock.h"

extern const fadebobs::FadeBobsTitle fadebobs_remake_431;

namespace fadebobs {
namespace {

struct Fade : ::testing::Test {
  void SetUp() override {
    fake_clock::install(1);
    window_width = 720;
    window_height = 576;
    fullscreen = 0;
    vsync_copy = 1;
    fast_frame = 0;
    frame_speed = 1.0f;
    scene_fadebobs_reset(&fadebobs_remake_431);
    scene_bobs_set_start();
    scene_fadebobs_loop_start();
  }
  void TearDown() override { vsync_copy = 0; }
  // One frame: the loop's timers, then the phase machine.
  void frame(int fps = 60) {
    fake_clock::step(fps);
    scene_fadebobs_loop_step();
    state.main_part ? (void)0 : scene_fadepic_phase_update();
  }
};

TEST_F(Fade, StartThenFadeInThenFadeOutFourSecondsLater) {
  int frames = 0;
  while (!state.started) {
    frame();
    frames++;
  }
  EXPECT_EQ(frames, 121);
  EXPECT_LE(state.current[1][0], 2) << "the start frame runs the first step (two passes of + 1)";
  int fade = 0;
  while (state.fade_done != 1.0f) {
    frame();
    fade++;
  }
  EXPECT_EQ(fade, 257) << "257 steps with the start frame's, then the step that finds the counter below 0";
  for (int i = 0; i < fadebobs_remake_431.title_colours; i++)
    for (int c = 0; c < 3; c++) ASSERT_EQ(state.current[i][c], fadebobs_remake_431.title_palette[3 * i + c]);
  int wait = 0;
  while (!state.fading_out) {
    frame();
    wait++;
  }
  EXPECT_EQ(fade + wait, 258) << "the fade took longer than 4 s: the fade-out follows at once";
  int out = 0;
  while (!state.main_part) {
    scene_fadepic_phase_update();
    out++;
  }
  EXPECT_EQ(out, 257) << "with the first step in the frame that set the flag, 258";
  for (auto& colour : state.current)
    for (unsigned char c : colour) ASSERT_EQ(c, 0);
}

TEST_F(Fade, StepsAreTickPacedAwayFromTheDesignRate) {
  vsync_copy = 0;
  state.started = 1;
  int steps = 0;
  for (int f = 0; f < 600; f++) {  // one second at 600 frames a second
    int before = state.fade_counter;
    fake_clock::step(600);
    scene_fadebobs_loop_step();
    scene_fadepic_phase_update();
    steps += state.fade_counter != before;
  }
  EXPECT_GE(steps, 54);
  EXPECT_LE(steps, 60);
}

TEST_F(Fade, ColoursTwoToSevenRotateUp) {
  unsigned char before[8][3];
  std::memcpy(before, state.cycled, sizeof before);
  state.main_part = 1;
  scene_fadepic_cycle_colours();  // 1.0 - 1.0 = 0: not yet below 0
  EXPECT_EQ(std::memcmp(before, state.cycled, sizeof before), 0);
  scene_fadepic_cycle_colours();
  EXPECT_EQ(std::memcmp(state.cycled[3], before[2], 3), 0);
  EXPECT_EQ(std::memcmp(state.cycled[2], before[7], 3), 0);
  EXPECT_EQ(std::memcmp(state.cycled[1], before[1], 3), 0);
  EXPECT_EQ(state.picture_upload, 1);
  EXPECT_EQ(fadebobs_remake_431.main_palette[3 * 2], 187);
  EXPECT_EQ(fadebobs_remake_431.main_palette[3 * 5 + 1], 187);
}

TEST_F(Fade, BallsStartAndMoveOnTheirPaths) {
  EXPECT_EQ(balls[0].a, 35);
  EXPECT_EQ(balls[24].d, 89 + 29 * 24);
  EXPECT_EQ(balls[3].y, 120);
  scene_bobs_move();
  const Ball& b = balls[0];
  EXPECT_EQ(b.a, 35 + 9);
  EXPECT_EQ(b.b, 29 + 6);
  EXPECT_EQ(b.x, (path_x[b.a] + path_x[b.c]) / 2);
  EXPECT_EQ(b.y, (path_y[b.b] + path_y[b.d]) / 2);
  EXPECT_EQ(path_x[0], 304);
  EXPECT_EQ(path_y[512], 0);
}

TEST_F(Fade, PauseOnTheMarkerForTwoAndAHalfSeconds) {
  FadeBobsTitle t = fadebobs_remake_431;
  t.scroll_text = "A^B ";
  t.scroll_length = 4;
  scene_fadebobs_reset(&t);
  for (int s = 0; s < 66; s++) scene_scroll_step();
  EXPECT_EQ(state.pause, 1) << "the second slot is the marker";
  int frames = 0;
  while (state.pause) {
    fake_clock::step(60);
    scene_fadebobs_loop_step();
    frames++;
  }
  EXPECT_EQ(frames, 151);
  // Glyphs outside the font (codes below 30 or past 90) draw nothing.
  std::memset(strip, 9, sizeof strip);
  scene_bigscroll_put_glyph(STRIP_SHOWN, -5);
  scene_bigscroll_put_glyph(STRIP_SHOWN, SHEET_GLYPHS);
  EXPECT_EQ(strip[STRIP_SHOWN], 9);
}

}  // namespace
}  // namespace fadebobs
