// The trainer menus' state: the copper's sweep and its table at any frame
// speed, the scroller's bounce and its end marker, the sprites' bounce and
// squash frames, the sparkle's turns and pauses, the scroller's steps, marks
// and pause, the right button's hold, and each title's option keys, number
// field and menu exit.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "fonttext.h"
#include "../fake_clock.h"

extern const fonttext::FonttextData fonttext_remake_093;
extern const fonttext::FonttextData fonttext_remake_122;
extern const fonttext::FonttextData fonttext_remake_129;
extern const fonttext::FonttextData fonttext_remake_171;

using namespace fonttext;

namespace {

class FonttextTest : public ::testing::Test {
 protected:
  void SetUp() override { use(&fonttext_remake_093); }
  void use(const FonttextData* d) {
    fonttext_data = d;
    fake_clock::install(1);
    window_width = 720;
    window_height = 576;
    frame_speed = 1.0f;
    fast_frame = 0;
    scene_fonttext_setup();
  }
  // The text cell (column c, row r) holds the menu glyph of character ch.
  bool cell_shows(int c, int r, char ch) {
    const char* at = strchr(FONTTEXT_MENU_CHARSET, ch);
    int glyph = at && at[1] ? (int)(at - FONTTEXT_MENU_CHARSET) : 65;
    for (int i = 0; i < 16; i++)
      for (int j = 0; j < 16; j++) {
        const unsigned char* p = main_buffer + 4 * ((161 + 16 * c + j) + 1024 * (662 + 22 * r + i));
        bool set = fonttext_data->menu_font[i * FONTTEXT_MENU_PITCH + glyph * 16 + j] != 0;
        if (set != (p[3] == 255)) return false;
        if (set && !(p[0] == 170 && p[1] == 136 && p[2] == 153)) return false;
      }
    return true;
  }
  bool field_shows(int r, const char* text) {
    for (int p = 0; p < 3; p++)
      if (!cell_shows(23 + p, r, text[p])) return false;
    return true;
  }
};

TEST_F(FonttextTest, CopperTableAndSweep) {
  for (int i = 0; i < FONTTEXT_COPPER_ENTRIES; i++) {
    bool band = i >= 366 && i < 424;
    if (!band) {
      ASSERT_EQ(copper_table[i][0] + copper_table[i][1] + copper_table[i][2], 3 * 238) << i;
    }
  }
  EXPECT_EQ(copper_table[366][0], 0xEE);
  EXPECT_EQ(copper_table[367][1], 0xDD);
  EXPECT_EQ(copper_table[423][2], 0xDD);
  EXPECT_EQ(0, memcmp(copper_table[402], copper_table[403], 3));
  // At speed 1: down to 464 in 464 frames, a frame to turn, back to 0.
  int f = 0;
  while (!copper_up && f < 2000) scene_fonttext_move_copper(1.0f), f++;
  EXPECT_EQ(f, 465);
  EXPECT_EQ(copper_offset, 464.0f);
  while (copper_up && f < 2000) scene_fonttext_move_copper(1.0f), f++;
  EXPECT_EQ(f, 465 + 465);
  EXPECT_EQ(copper_offset, 0.0f);
}

TEST_F(FonttextTest, CopperLinesNeverLeaveTheTableAtAnyFrameSpeed) {
  for (float k : {1.0f, 3.0f, 37.5f, 150.0f, 400.0f}) {
    scene_fonttext_setup();
    for (int f = 0; f < 300; f++) {
      scene_fonttext_move_copper(k);
      int base = scene_fonttext_copper_base();
      ASSERT_GE(base, 0) << k;
      ASSERT_LE(base + FONTTEXT_COPPER_LINES, FONTTEXT_COPPER_ENTRIES) << k;
      if (copper_offset >= 0.0f && copper_offset <= 608.0f) {
        ASSERT_EQ(base, (int)copper_offset) << k;
      }
    }
  }
}

TEST_F(FonttextTest, ScrollerBounceWrapsOnItsMarkerOrPastIt) {
  int ys[80];
  for (int f = 0; f < 80; f++) scene_fonttext_scroll_bounce(1.0f), ys[f] = scroller_y;
  EXPECT_EQ(ys[0], 390 + 3 * 7);
  EXPECT_EQ(ys[14], 390 + 3 * 12);  // entry 7
  EXPECT_EQ(ys[75], 390 + 3 * 6);   // entry 37, the last before the marker
  EXPECT_EQ(ys[76], 390 + 3 * 7);   // the marker: back to the first entry
  // Frame speeds that step over the marker still come back to the table's start.
  for (float k : {3.0f, 7.0f, 50.0f}) {
    bounce_phase = 0.0f;
    for (int f = 0; f < 100; f++) {
      scene_fonttext_scroll_bounce(k);
      ASSERT_GE(scroller_y, 390 + 3 * 2) << k;
      ASSERT_LE(scroller_y, 390 + 3 * 12) << k;
    }
  }
}

TEST_F(FonttextTest, SpritesBounceOutOfStepWithSquashFrames) {
  scene_fonttext_update_sprites(1.0f);
  EXPECT_EQ(sprite_y[0], 155 + 140);
  EXPECT_EQ(sprite_frame[0], 3);
  EXPECT_EQ(sprite_y[1], 47 + 140);  // ten steps ahead
  EXPECT_EQ(sprite_frame[1], 0);
  int frames_seen[4] = {0, 0, 0, 0};
  for (int f = 1; f < 160; f++) {
    scene_fonttext_update_sprites(1.0f);
    int v = sprite_y[0] - 140;
    int want = v == 131 ? 1 : v == 143 ? 2 : v == 155 ? 3 : 0;
    ASSERT_EQ(sprite_frame[0], want) << f;
    frames_seen[want]++;
  }
  for (int k = 0; k < 4; k++) EXPECT_GT(frames_seen[k], 0) << k;
  // A bounce lasts 80 frames (40 entries, half a step a frame).
  scene_fonttext_setup();
  scene_fonttext_update_sprites(1.0f);
  int first = sprite_y[0];
  for (int f = 0; f < 80; f++) scene_fonttext_update_sprites(1.0f);
  EXPECT_EQ(sprite_y[0], first);
}

TEST_F(FonttextTest, SparkleTurnsAndPausesForFortyTicks) {
  int f = 0;
  while (!sparkle_paused && f < 200) scene_fonttext_update_sprites(1.0f), f++;
  EXPECT_EQ(f, 84);  // 0.125 a frame rounds above 10 at 10.5
  EXPECT_EQ(sparkle_index, 1);
  for (int k = 0; k < 47; k++) {
    fake_clock::step(60);
    scene_fonttext_before_draw();
    ASSERT_EQ(sparkle_paused, 1) << k;
  }
  for (int k = 0; k < 2; k++) fake_clock::step(60), scene_fonttext_before_draw();  // 0.8 s
  EXPECT_EQ(sparkle_paused, 0);
}

TEST_F(FonttextTest, ScrollStepsMarksAndPause) {
  const char* text = fonttext_data->scroll_text;
  int mark = (int)(strchr(text, '@') - text);
  // Four steps a frame; the first glyph goes in at the 33rd step.
  scene_fonttext_scroll_advance();
  EXPECT_EQ(scroll_countdown, -4);
  for (int k = 0; k < 7; k++) scene_fonttext_scroll_advance();
  EXPECT_EQ(scroll_pos, 0);
  scene_fonttext_scroll_advance();
  EXPECT_EQ(scroll_pos, 1);
  EXPECT_EQ(scroll_countdown, -3);
  // Run to the mark: the scroll stands, the countdown at -33.
  int f = 0;
  while (scroll_running && f < 100000) scene_fonttext_scroll_advance(), f++;
  EXPECT_EQ(scroll_pos, mark + 1);
  EXPECT_EQ(scroll_countdown, -33);
  unsigned char before[sizeof scroll_mask];
  memcpy(before, scroll_mask, sizeof before);
  for (int k = 0; k < 10; k++) scene_fonttext_scroll_advance();
  EXPECT_EQ(0, memcmp(before, scroll_mask, sizeof before));
  // 2.5 s later it runs again and the next glyph goes in at once.
  fake_clock::now = 0;
  shell_timer_start(scroll_timer);
  for (int k = 0; k < 150; k++) {
    fake_clock::step(60);
    scene_fonttext_before_draw();
    ASSERT_EQ(scroll_running, 0) << k;
  }
  fake_clock::step(60);
  scene_fonttext_before_draw();
  EXPECT_EQ(scroll_running, 1);
  scene_fonttext_scroll_step();
  EXPECT_EQ(scroll_pos, mark + 2);
  EXPECT_EQ(scroll_countdown, 0);
}

TEST_F(FonttextTest, RightButtonHoldsTheScrollNotItsBounce) {
  for (int k = 0; k < 20; k++) scene_fonttext_scroll_advance();
  scroll_paused = 1;
  int countdown = scroll_countdown;
  float phase = bounce_phase;
  for (int k = 0; k < 10; k++) scene_fonttext_scroll_advance();
  EXPECT_EQ(scroll_countdown, countdown);
  EXPECT_FLOAT_EQ(bounce_phase, phase + 5.0f);
}

TEST_F(FonttextTest, OptionKeysOfEachTitle) {
  struct {
    const FonttextData* data;
    int first_row, options;
  } titles[] = {{&fonttext_remake_093, 6, 2}, {&fonttext_remake_122, 5, 5}, {&fonttext_remake_129, 5, 5},
                {&fonttext_remake_171, 5, 5}};
  for (auto& t : titles) {
    use(t.data);
    for (int k = 0; k < t.options; k++) EXPECT_TRUE(field_shows(t.first_row + k, "OFF")) << k;
    scene_fonttext_key(0x70);  // F1
    EXPECT_TRUE(field_shows(t.first_row, "ON ")) << t.first_row;
    EXPECT_EQ(option_states[0], 1);
    scene_fonttext_key(0x70);
    EXPECT_TRUE(field_shows(t.first_row, "OFF"));
    scene_fonttext_key(0x6F + t.options);  // the last option
    EXPECT_TRUE(field_shows(t.first_row + t.options - 1, "ON "));
    // A key beyond the options changes nothing.
    unsigned char before[1024 * 4 * 260];
    memcpy(before, main_buffer + 4 * 1024 * 662, sizeof before);
    scene_fonttext_key(0x70 + t.options);
    if (t.data != &fonttext_remake_122) {
      EXPECT_EQ(0, memcmp(before, main_buffer + 4 * 1024 * 662, sizeof before));
    }
  }
}

TEST_F(FonttextTest, NumberFieldStaysInItsThreeCharactersAndLimits) {
  use(&fonttext_remake_122);
  EXPECT_TRUE(field_shows(10, "  1"));
  scene_fonttext_key(0x76);  // F7 at 1: printed again, unchanged
  EXPECT_EQ(number_option, 1);
  EXPECT_TRUE(field_shows(10, "  1"));
  for (int k = 0; k < 5; k++) scene_fonttext_key(0x75);  // F6 up to 4
  EXPECT_EQ(number_option, 4);
  EXPECT_TRUE(field_shows(10, "  4"));
  EXPECT_TRUE(cell_shows(22, 10, fonttext_data->pages[10 * 26 + 22]));  // the cell before the field
  scene_fonttext_key(0x76);
  EXPECT_TRUE(field_shows(10, "  3"));
  // remake-129 has no number: F6 does nothing.
  use(&fonttext_remake_129);
  unsigned char before[1024 * 4 * 260];
  memcpy(before, main_buffer + 4 * 1024 * 662, sizeof before);
  scene_fonttext_key(0x75);
  EXPECT_EQ(0, memcmp(before, main_buffer + 4 * 1024 * 662, sizeof before));
}

TEST_F(FonttextTest, GatedMenusEndOnALeftPressAndThenIgnoreTheKeys) {
  for (const FonttextData* d : {&fonttext_remake_122, &fonttext_remake_129, &fonttext_remake_171}) {
    use(d);
    scene_fonttext_left_press();
    EXPECT_EQ(menu_active, 0);
    EXPECT_EQ(menu_left, 1);
    for (int c = 0; c < 26; c++) ASSERT_TRUE(cell_shows(c, 3, d->pages[286 + 3 * 26 + c])) << c;
    unsigned char before[1024 * 4 * 260];
    memcpy(before, main_buffer + 4 * 1024 * 662, sizeof before);
    scene_fonttext_key(0x70);
    EXPECT_EQ(option_states[0], 0);
    EXPECT_EQ(0, memcmp(before, main_buffer + 4 * 1024 * 662, sizeof before));
  }
  // remake-093's keys work at any time; a left press is the loop's (it ends the program).
  use(&fonttext_remake_093);
  scene_fonttext_left_press();
  EXPECT_EQ(menu_left, 0);
  scene_fonttext_key(0x71);
  EXPECT_EQ(option_states[1], 1);
}

}  // namespace
