// The wipe-pages scene's state on its titles' data: the pages and their
// centring, the typer's pace, the hold and the right click, the wipe, the
// sprite's hops and the interlude's start and fade.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "../fake_clock.h"
#include "shell.h"
#include "wipepages.h"

extern const wipepages::WipepagesData wipepages_remake_088;
extern const wipepages::WipepagesData wipepages_remake_107;
extern const wipepages::WipepagesData wipepages_remake_102;
extern const wipepages::WipepagesData wipepages_remake_170;

namespace {

using namespace wipepages;

const WipepagesData* const TITLES[] = {&wipepages_remake_088, &wipepages_remake_107, &wipepages_remake_102,
                                       &wipepages_remake_170};

void reset(const WipepagesData& title, const char* page0 = nullptr) {
  static WipepagesData copy;
  copy = title;
  if (page0) copy.pages[0] = page0;
  data = &copy;
  fake_clock::install(1);
  window_width = 720;
  window_height = 576;
  speed_factor = 0.8f;
  scene_wipepages_setup();
}

int lit(int x0, int y0, int x1, int y1) {
  int n = 0;
  for (int y = y0; y < y1; y++)
    for (int x = x0; x < x1; x++) n += page_buffer[4 * (y * PAGE_ROWS + x) + 3] != 0;
  return n;
}

TEST(WipepagesData, PagesFitTheirFifteenLinesOf320Pixels) {
  for (const WipepagesData* t : TITLES)
    for (int p = 0; p < t->page_count; p++) {
      const std::string page = t->pages[p];
      const size_t at = page.find('@');
      ASSERT_NE(at, std::string::npos);
      EXPECT_EQ(page.substr(at), "@~");
      int lines = 0, width = 0;  // every line ends with its "~"
      for (size_t i = 0; i < at; i++) {
        if (page[i] == '~') {
          lines++;
          width = 0;
          continue;
        }
        EXPECT_TRUE(page[i] == 'a' || glyph_number(page[i]) != 0) << "no glyph for " << page[i];
        width += char_width(page[i]);
        EXPECT_LE(width, PAGE_W) << p;
      }
      EXPECT_LE(lines, LINES_PER_PAGE);
    }
  const int sizes[] = {299, 246, 382};
  for (const WipepagesData* t : {&wipepages_remake_088, &wipepages_remake_107})
    for (int p = 0; p < 3; p++) EXPECT_EQ((int)strlen(t->pages[p]), sizes[p]);
  EXPECT_EQ(wipepages_remake_102.page_count, 5);
  EXPECT_EQ(wipepages_remake_088.tune_size, 18772);
  EXPECT_EQ(wipepages_remake_088.second_tune_size, 10127);
  EXPECT_EQ(wipepages_remake_102.tune_size, 21963);
  EXPECT_EQ(wipepages_remake_170.page_count, 2);
  EXPECT_EQ(wipepages_remake_170.tune_size, 13017);
  EXPECT_EQ(wipepages_remake_170.second_tune_size, 10127);
  EXPECT_EQ(std::string(wipepages_remake_170.pages[0]).rfind("remake 170~", 0), 0u);
}

// remake-170's two pages alternate: each '@' turns to the other.
TEST(WipepagesTyper, TwoPagesAlternate) {
  reset(wipepages_remake_170);
  for (int next : {1, 0, 1, 0}) {
    int frames = 0;
    while (!page_hold && frames < 5000) scene_wipepages_logo_step(), frames++;
    ASSERT_TRUE(page_hold);
    EXPECT_EQ(page_index, next);
    page_hold = 0;
    while (type_position == 0 && frames < 20000) scene_wipepages_logo_step(), frames++;
  }
}

TEST(WipepagesFont, TablesByCharacterCode) {
  EXPECT_EQ(glyph_number('a'), 0);
  EXPECT_EQ(glyph_number('z'), 25);
  EXPECT_EQ(glyph_number(' '), 29);
  EXPECT_EQ(glyph_number('0'), 30);
  EXPECT_EQ(glyph_number(':'), 42);
  EXPECT_EQ(glyph_number('!'), 48);
  EXPECT_EQ(glyph_number('='), 59);
  EXPECT_EQ(glyph_number('}'), 65);
  EXPECT_EQ(glyph_number('~'), -1);
  const char widths[][2] = {{'a', 7}, {'c', 6}, {'f', 5}, {'i', 4}, {'l', 4}, {'1', 5}, {':', 3}, {' ', 3},
                            {'~', 4}, {'[', 8}, {'|', 5}, {'A', 0}, {'@', 0}, {'/', 0}, {'\t', 0}};
  for (const auto& w : widths) EXPECT_EQ(char_width(w[0]), w[1]) << w[0];
  EXPECT_EQ(char_width((char)200), 0);
}

TEST(WipepagesTyper, LinesAreCentredCountingSpacesAsThreeButTypedFour) {
  reset(wipepages_remake_088, "ab cd~i~@~");
  EXPECT_EQ(line_centre[0], (320 - (7 + 7 + 3 + 6 + 7)) / 2);
  EXPECT_EQ(line_centre[1], (320 - 4) / 2);
  EXPECT_EQ(line_centre[2], 160);  // the empty line after the last '~'
  // One character every two frames: "ab" by frame 4, the space by 6, "c" by 8.
  for (int frame = 1; frame <= 8; frame++) scene_wipepages_logo_step();
  EXPECT_EQ(type_position, 4);
  EXPECT_EQ(x_cursor, 7 + 7 + 4 + 6);
  // 'c' stands 4 pixels on from "ab", one more than the centring counted.
  const int x_c = line_centre[0] + 18;
  EXPECT_GT(lit(x_c, TYPE_Y, x_c + 8, TYPE_Y + GLYPH_H), 0);
  EXPECT_EQ(lit(line_centre[0] + 15, TYPE_Y, line_centre[0] + 18, TYPE_Y + GLYPH_H), 0);
  // "d", '~', "i", '~', '@': the next page, held.
  for (int frame = 9; frame <= 18; frame++) scene_wipepages_logo_step();
  EXPECT_TRUE(page_hold);
  EXPECT_EQ(page_index, 1);
  EXPECT_EQ(type_position, 0);
  EXPECT_GT(lit(line_centre[1], TYPE_Y + 12, line_centre[1] + 8, TYPE_Y + 23), 0);
}

TEST(WipepagesTyper, AHeldPageWaitsItsTimeOrARightClickThenSlidesAwayAndIsCleared) {
  for (int by_click = 0; by_click < 2; by_click++) {
    reset(wipepages_remake_107, "ab~@~");
    scene_wipepages_right_click();  // typing: nothing
    EXPECT_FALSE(wipe_active);
    int frames = 0;
    while (!page_hold && frames < 100) {
      fake_clock::step(60);
      scene_wipepages_hold();
      scene_wipepages_logo_step();
      frames++;
    }
    ASSERT_TRUE(page_hold);
    EXPECT_EQ(frames, 8);
    if (by_click) {
      scene_wipepages_right_click();
    } else {
      // 342 x 0.02 s: 410 frames at 60 a second are 6.8333 s, the 411th passes it.
      for (int frame = 1; frame <= 410; frame++) {
        fake_clock::step(60);
        scene_wipepages_hold();
        ASSERT_TRUE(page_hold) << frame;
      }
      fake_clock::step(60);
      scene_wipepages_hold();
    }
    EXPECT_FALSE(page_hold);
    EXPECT_TRUE(wipe_active);
    scene_wipepages_right_click();  // wiping: nothing more
    EXPECT_TRUE(wipe_active);
    // The wipe moves 8 every typer step from the curve's offset up to 256,
    // then clears the page.
    const float start = wipe_offset;
    EXPECT_GE(start, 53 + 9);
    EXPECT_LE(start, 77 + 9);
    int steps = 0;
    while (wipe_active && steps < 100) {
      scene_wipepages_type_step();
      steps++;
    }
    EXPECT_EQ(steps, (int)((256.0f - start + 7.0f) / 8.0f) + 1);
    EXPECT_EQ(wipe_offset, 0.0f);
    EXPECT_EQ(lit(0, 0, PAGE_W, PAGE_H), 0);
    EXPECT_TRUE(page_dirty);
  }
}

TEST(WipepagesSprite, TwoHopsPerCycleTheSecondAtHalfPace) {
  reset(wipepages_remake_088);
  // First hop: from phase 0 by 0.8 x 44 a frame until it passes 511.
  int frames = 0;
  float x0 = sprite_x;
  while (!second_hop && frames < 100) {
    scene_wipepages_sprite();
    frames++;
  }
  EXPECT_EQ(frames, 15);  // 35.2 a frame: 15 x 35.2 = 528 > 511
  EXPECT_FLOAT_EQ(std::abs(sprite_x - x0), 15.0f);
  EXPECT_EQ(sprite_y, 227);
  // Second hop: from 131 to 381, moving every other frame.
  x0 = sprite_x;
  frames = 0;
  while (second_hop && frames < 100) {
    scene_wipepages_sprite();
    frames++;
  }
  EXPECT_EQ(frames, 8);  // 131 + 8 x 35.2 = 412.6 > 381
  EXPECT_FLOAT_EQ(std::abs(sprite_x - x0), 4.0f);
  EXPECT_TRUE(resting);
  EXPECT_EQ(sprite_y, 237);
  // Resting until the logo's curve wraps.
  x0 = sprite_x;
  for (int frame = 0; frame < 50; frame++) scene_wipepages_sprite();
  EXPECT_EQ(sprite_x, x0);
  EXPECT_EQ(sprite_y, 237);
  hop_request = 1;
  scene_wipepages_sprite();
  EXPECT_TRUE(hop_allowed);
  EXPECT_FALSE(resting);
}

TEST(WipepagesSprite, ABounceKeepsTheReversedDirectionToTheEndOfTheSecondHop) {
  reset(wipepages_remake_088);
  sprite_x = 300.0f;  // at the right side moving right
  go_left = 0;
  scene_wipepages_sprite();
  EXPECT_TRUE(bounced);
  EXPECT_FLOAT_EQ(sprite_x, 299.0f);
  while (!second_hop) scene_wipepages_sprite();
  const float x = sprite_x;
  while (second_hop) scene_wipepages_sprite();
  EXPECT_LT(sprite_x, x);
  EXPECT_FALSE(bounced);
}

TEST(WipepagesInterlude, CStartsItOnceFadesToBlackThenRed) {
  reset(wipepages_remake_088);
  scene_wipepages_char('x');
  EXPECT_FALSE(interlude);
  scene_wipepages_char('C');
  EXPECT_TRUE(interlude);
  EXPECT_TRUE(interlude_fading);
  EXPECT_EQ(walker_x, 360.0f);
  EXPECT_EQ(walker_y, (576 / 2 - 14) / 2);
  walker_frame = 5;
  scene_wipepages_char('c');  // during the interlude: nothing
  EXPECT_EQ(walker_frame, 5);
  // A held page is not cut short in the interlude.
  page_hold = 1;
  scene_wipepages_right_click();
  EXPECT_TRUE(page_hold);
  page_hold = 0;
  scene_alpha = 1.0f;
  // 50 frames of fade (the last one taking alpha to about 0), then the red
  // rises from about 0 to 0.533 in 27.
  int fade = 0;
  while (scene_alpha > 0.0f && fade < 100) {
    scene_wipepages_interlude_step();
    fade++;
  }
  EXPECT_NEAR(fade, 50, 1);
  EXPECT_NEAR(clear_colour[1], 0.0f, 0.03f);
  int red = 0;
  while (clear_colour[0] < 0.533333f && red < 100) {
    scene_wipepages_interlude_step();
    red++;
  }
  EXPECT_NEAR(red, 27, 1);
  // The walker moves only once the fade is over.
  const float x = walker_x;
  scene_wipepages_sprite();
  EXPECT_EQ(walker_x, x);
}

TEST(WipepagesInterlude, TheWalkerStepsAFrameEveryFourFramesAndTheSC68TitleHasNone) {
  reset(wipepages_remake_088);
  interlude = 1;
  interlude_fading = 0;
  for (int frame = 1; frame <= 8; frame++) scene_wipepages_sprite();
  // The clock runs 0.8 a frame and turns past 2.5 on the fourth.
  EXPECT_EQ(walker_frame, 2);
  EXPECT_NEAR(walker_x, 360.0f - 8 * 0.8f * 2.2f, 1e-3);
  reset(wipepages_remake_102);
  scene_wipepages_char('c');
  EXPECT_FALSE(interlude);
}

}  // namespace
