// The three pictures' scene state: the middle picture fading in 5 a step with
// each conversion at the previous step's level, typing only once it has
// faded in, a character every second tick, the 8 s hold, the click's outro
// (once), its switch after 4 s and its end at level 0, the alpha kept in a
// byte's range when a fast step passes 255 or 0, and a short page not read past.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "fake_clock.h"
#include "threepic.h"
#include "win32.h"
#include "xm.h"

extern const threepic::ThreePicTitle threepic_remake_443;

namespace threepic {
namespace {

const unsigned char* picture(int x, int y) { return picture_pixels + 4 * (x + (size_t)y * BUFFER_WIDTH); }
const unsigned char* text(int x, int y) { return text_pixels + 4 * (x + (size_t)y * BUFFER_WIDTH); }

// A pixel of the middle picture that is drawn (index not 0).
int drawn_middle_x(int row) {
  for (int x = 0; x < PICTURE_WIDTH; x++)
    if (threepic_remake_443.middle.pixels[row * PICTURE_WIDTH + x]) return x;
  return -1;
}

struct Pictures : ::testing::Test {
  void SetUp() override {
    fake_clock::install(1);
    fast_frame = 0;
    frame_speed = 1.0f;
    scene_threepic_reset(&threepic_remake_443);
    scene_threepic_convert_top();
  }
};

TEST_F(Pictures, MiddleFadesInAtThePreviousStepsLevelThenTypingStarts) {
  const int row = MIDDLE_ROWS - 1, x = drawn_middle_x(row);
  ASSERT_GE(x, 0);
  std::vector<int> alpha;
  for (int frame = 1; frame <= 3; frame++) {
    scene_threepic_fade_step();
    alpha.push_back(picture(x, MIDDLE_TOP + row)[3]);
  }
  EXPECT_EQ(alpha, (std::vector<int>{0, 5, 10}));
  EXPECT_EQ(state.level_copy, 15);
  EXPECT_EQ(picture(0, 0)[3] == 255 || picture(0, 0)[3] == 0, true);
  int frames = 3;
  while (state.picture_upload) {
    scene_threepic_tick();
    EXPECT_EQ(state.position, 0) << "no typing while the picture fades in";
    scene_threepic_fade_step();
    frames++;
  }
  EXPECT_EQ(frames, 52);
  EXPECT_EQ(state.level, 255);
  std::vector<int> typed;
  for (int f = 0; f < 5; f++) {
    scene_threepic_tick();
    typed.push_back(state.position);
  }
  EXPECT_EQ(typed, (std::vector<int>{0, 1, 1, 2, 2}));
}

TEST_F(Pictures, PageOf220CharactersHeldForEightSeconds) {
  state.picture_upload = 0;
  int calls = 0;
  while (!state.page_done) {
    scene_threepic_type_char();
    calls++;
  }
  EXPECT_EQ(calls, 220 + 10 + 1);
  EXPECT_EQ(state.page_index, 1);
  EXPECT_EQ(text(0, 0)[3], 255);
  EXPECT_EQ(text(159, 10 * 11 + 7)[3], 255);
  EXPECT_EQ(text(160, 0)[3], 0) << "20 columns of 8";
  EXPECT_EQ(text(5, 8)[3], 0) << "between the 8-row glyphs and the 11-row lines";
  for (int frame = 1; frame <= 480; frame++) {
    fake_clock::step(60);
    scene_threepic_loop_step();
    ASSERT_EQ(state.page_done, 1) << frame;
  }
  fake_clock::step(60);
  scene_threepic_loop_step();
  EXPECT_EQ(state.page_done, 0);
}

TEST_F(Pictures, ClickStartsTheOutroOnceWhichEndsAtLevelZero) {
  for (int f = 0; f < 30; f++) scene_threepic_fade_step();  // mid fade of the middle picture
  scene_threepic_message(WM_RBUTTONDOWN, MK_RBUTTON, 0);
  EXPECT_EQ(state.fading_in, 0);
  scene_threepic_message(WM_LBUTTONDOWN, MK_LBUTTON, 0);
  EXPECT_EQ(state.fading_in, 1);
  EXPECT_EQ(state.level, 0);
  EXPECT_EQ(state.background_blue, 0);
  state.level = 40;
  scene_threepic_message(WM_LBUTTONDOWN, MK_LBUTTON, 0);
  EXPECT_EQ(state.level, 40) << "a second click does nothing";
  state.level = 0;
  int frames = 0;
  while (scene_round(state.level) < 255) {
    scene_threepic_fade_step();
    scene_threepic_tick();
    frames++;
  }
  EXPECT_EQ(frames, 51);
  EXPECT_EQ(state.position, 0) << "typing stops in the outro";
  for (int frame = 1; frame <= 240; frame++) {
    fake_clock::step(60);
    scene_threepic_loop_step();
    ASSERT_EQ(state.fading_in, 1) << frame;
  }
  fake_clock::step(60);
  scene_threepic_loop_step();
  EXPECT_EQ(state.fading_in, 0);
  EXPECT_EQ(state.fading_out, 1);
  frames = 0;
  while (!scene_threepic_end_test()) {
    scene_threepic_fade_step();
    frames++;
  }
  EXPECT_EQ(frames, 51);
  // The music's stop, called by the click and again at exit, is harmless twice.
  xm_stop_at_exit();
  xm_stop_at_exit();
}

TEST_F(Pictures, AlphaStaysInAByteWhenAFastStepPassesEitherEnd) {
  state.fading_in = 1;
  state.level = 250;
  fast_frame = 1;
  frame_speed = 2.0f;
  scene_threepic_fade_step();
  EXPECT_EQ(state.level_copy, 260);
  state.level = 250;  // once more below 255, converted at the copy of 260
  scene_threepic_fade_step();
  int x = 0;
  while (!threepic_remake_443.outro.pixels[x]) x++;
  EXPECT_EQ(picture(x, 0)[3], 255);
  state.fading_in = 0;
  state.fading_out = 1;
  state.level = 5;
  state.level_copy = -5;
  scene_threepic_fade_step();
  EXPECT_EQ(picture(x, 0)[3], 0);
  fast_frame = 0;
  frame_speed = 1.0f;
}

TEST_F(Pictures, ShortPageIsNotReadPastAndGlyphsClipTo160) {
  ThreePicTitle shorter = threepic_remake_443;
  const std::string page(5, 'W');
  for (int p = 0; p < PAGES; p++) {
    shorter.pages[p] = page.c_str();
    shorter.page_sizes[p] = 5;
  }
  scene_threepic_reset(&shorter);
  while (!state.page_done) scene_threepic_type_char();
  int white_first = 0, white_rest = 0;
  for (int y = 0; y < 160; y++)
    for (int x = 0; x < 160; x++) {
      const unsigned char* p = text(x, y);
      bool w = p[0] == 255 && p[3] == 255;
      (y < 8 && x < 40 ? white_first : white_rest) += w;
    }
  EXPECT_GT(white_first, 50);
  EXPECT_EQ(white_rest, 0);
  std::memset(text_pixels, 0, sizeof text_pixels);
  for (int g : {-1, GLYPHS, 300}) scene_threepic_put_glyph(0, 0, 50, 50, g, 255, 255, 255);
  scene_threepic_put_glyph(0, 0, 156, 156, 'W' - 32, 255, 255, 255);
  int written = 0;
  for (int y = 0; y < 170; y++)
    for (int x = 0; x < 170; x++) written += text(x, y)[3] != 0;
  EXPECT_EQ(written, 16);
}

}  // namespace
}  // namespace threepic
