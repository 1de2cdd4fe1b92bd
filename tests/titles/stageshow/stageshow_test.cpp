// The staged show's state, frame by frame with a fake clock and play
// position: the 1 s wait and the 20-frame fade-in, the cue at order 1 row 0,
// the 51-frame colour rise, the panel's 85 frames of colour and 16-pixel
// slide, the drop-in sequences (also when a step jumps past an end marker),
// pages only at a pattern's row 0 with 256 frames to appear and 256 to go,
// the pictures' turns 0, 1, 2, 1, 0 with the panel at 34 or 196, and the
// click's ending through stages 5 to 8.
#include <gtest/gtest.h>

#include "fake_clock.h"
#include "stageshow.h"

extern const stageshow::StageShowTitle stageshow_remake_162;

namespace stageshow {
namespace {

uint32_t position = 0;

// One pass of the loop and the frame's state steps (drawing apart).
void frame() {
  scene_stageshow_loop_step(position);
  scene_stageshow_text_tick(show.text_on ? position : 0);
  if (show.stage == 4) scene_stageshow_panel_step();
  scene_stageshow_update_picture();
  fake_clock::now += fake_clock::FREQUENCY / 60;
}

template <class F>
int frames_until(F done, int most) {
  int n = 0;
  while (!done() && n < most) frame(), n++;
  return n;
}

class StageShow : public ::testing::Test {
 protected:
  void SetUp() override {
    fake_clock::install(1);
    frame_speed = 1.0f;
    scene_stageshow_reset(&stageshow_remake_162);
    shell_timer_start(wait_timer);
    position = 0;
    show.music_started = 1;  // the module is the player's business
  }
  void to_stage_4() {
    frames_until([] { return show.stage == 1; }, 200);
    position = 1u << 16;
    frames_until([] { return show.stage == 4; }, 400);
    position = 0;
  }
};

TEST_F(StageShow, IntroCueAndColourRise) {
  int n = frames_until([] { return show.fade == 1; }, 200);
  EXPECT_NEAR(n, 61, 1) << "1 s wait";
  n = frames_until([] { return show.stage == 1; }, 200);
  EXPECT_NEAR(n, 21, 1) << "0.05 a frame";
  frames_until([] { return false; }, 30);
  EXPECT_EQ(show.stage, 1) << "waits for the song";
  position = (1u << 16) | 1;
  frame();
  EXPECT_EQ(show.stage, 1) << "row 1 is not the cue";
  position = 1u << 16;
  frame();
  EXPECT_EQ(show.stage, 2);
  n = frames_until([] { return show.stage == 3; }, 200);
  EXPECT_NEAR(n, 52, 1);
  EXPECT_EQ(show.red, 17.0f);
  EXPECT_EQ(show.blue, 51.0f);
  n = frames_until([] { return show.stage == 4; }, 200);
  EXPECT_NEAR(n, 61, 1) << "1 s wait";
  EXPECT_EQ(show.picture_alpha, 1.0f);
}

TEST_F(StageShow, PanelSlideDropInAndPages) {
  to_stage_4();
  int n = frames_until([] { return show.colour_stage == 0; }, 200);
  EXPECT_NEAR(n, 86, 1);
  EXPECT_EQ(show.backdrop_green, 85.0f);
  EXPECT_EQ(show.edge_grey, 255.0f);
  n = frames_until([] { return show.dropping == 1; }, 200);
  EXPECT_NEAR(n, 13, 1) << "(224 - 34) / 16";
  EXPECT_EQ(show.panel_x, 34.0f);
  n = frames_until([] { return show.text_on == 1; }, 200);
  EXPECT_NEAR(n, 41, 1) << "entries 1 to 40";
  EXPECT_EQ(show.side_y[0], 0.0f);
  // A page only at row 0 of an order above 0.
  frame();
  EXPECT_EQ(show.page_showing, 0);
  position = (2u << 16) | 5;
  frame();
  EXPECT_EQ(show.page_showing, 0);
  position = 2u << 16;
  frame();
  EXPECT_EQ(show.page_showing, 1);
  EXPECT_EQ(show.text_x, 40);
  position = (2u << 16) | 1;
  n = frames_until([] { return show.erasing == 1; }, 600);
  EXPECT_NEAR(n, 255, 2) << "16 levels of 16 frames";
  n = frames_until([] { return show.page_showing == 0; }, 600);
  EXPECT_NEAR(n, 256, 2);
  // Three more pages, then the next picture with the panel on the right.
  for (int p = 0; p < 3; p++) {
    position = 3u << 16;
    frame();
    position = (3u << 16) | 1;
    frames_until([] { return show.page_showing == 0; }, 1000);
  }
  EXPECT_EQ(show.current, 1);
  EXPECT_EQ(show.text_on, 0);
  EXPECT_EQ(show.side_y[0], 256.0f);
  frames_until([] { return show.text_on == 1; }, 400);
  EXPECT_EQ(show.panel_x, 196.0f);
  EXPECT_GE(show.drop_index, 75.0f) << "the second sequence";
  position = 4u << 16;
  frame();
  EXPECT_EQ(show.text_x, 136);
}

TEST_F(StageShow, PicturesTakeTurns) {
  to_stage_4();
  const int want[] = {1, 2, 1, 0, 1};
  for (int w : want) {
    show.pages_on_picture = 3;
    frames_until([] { return show.text_on == 1; }, 400);
    position = 5u << 16;
    frame();
    position = (5u << 16) | 1;
    frames_until([] { return show.page_showing == 0; }, 1000);
    EXPECT_EQ(show.current, w);
  }
}

TEST_F(StageShow, BigStepsStayInsideTheDropInTable) {
  to_stage_4();
  frame_speed = 60.0f;
  for (int f = 0; f < 200; f++) {
    frame();
    ASSERT_GE(show.side_y[show.current], 0.0f);
    ASSERT_LE(show.side_y[show.current], 256.0f);
  }
  frame_speed = 1.0f;
}

TEST_F(StageShow, ClickEndsThroughStagesFiveToEight) {
  to_stage_4();
  scene_stageshow_click();
  EXPECT_EQ(show.exit_fade, 1);
  EXPECT_EQ(show.text_on, 0);
  show.exit_fade = 0;
  scene_stageshow_click();
  EXPECT_EQ(show.exit_fade, 0) << "a second click does nothing";
  show.exit_fade = 1;
  int n = frames_until([] { return show.stage == 5; }, 200);
  EXPECT_NEAR(n, 51, 1);
  n = frames_until([] { return show.stage == 6; }, 200);
  EXPECT_NEAR(n, 61, 1);
  n = frames_until([] { return show.wait_armed == 1; }, 200);
  EXPECT_NEAR(n, 21, 1) << "the end picture fades in";
  n = frames_until([] { return show.stage == 7; }, 400);
  EXPECT_NEAR(n, 181, 1) << "3 s";
  n = frames_until([] { return show.loop_end == 1; }, 400);
  EXPECT_NEAR(n, 52, 2) << "the fade-out, then the end";
}

TEST_F(StageShow, CharactersOutsideTheCharsetPrintBlank) {
  EXPECT_EQ(scene_charset_index('a', CHARSET), 0);
  EXPECT_EQ(scene_charset_index('\xE5', CHARSET), 28);
  EXPECT_EQ(scene_charset_index(' ', CHARSET), 48);
  static StageShowTitle t = stageshow_remake_162;
  static char pages[PAGES * PAGE_CHARS];
  for (char& c : pages) c = 'Z';  // not in the charset
  t.pages = pages;
  scene_stageshow_reset(&t);
  scene_stageshow_new_page();
  int lit = 0;
  for (unsigned char v : text_bitmap) lit += v != 0;
  EXPECT_EQ(lit, 0);
}

}  // namespace
}  // namespace stageshow
