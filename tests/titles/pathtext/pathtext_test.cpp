// The path-letter scene's state on its titles' data: the tables, the items
// and their controls, the path's pace, the letters' clamp and turn, the
// curtain and the logo's cut, the packed sheet, the stay, and both scrollers.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "../fake_clock.h"
#include "gfx_decrunch.h"
#include "pathtext.h"
#include "shell.h"

extern const pathtext::PathtextData pathtext_remake_063;
extern const pathtext::PathtextData pathtext_remake_073;

namespace {

using namespace pathtext;

void reset(const PathtextData& title = pathtext_remake_063) {
  data = &title;
  fake_clock::install(0);
  window_width = 720;
  window_height = 576;
  fullscreen = 0;
  open_speed = 1.2f;
  closed_speed = 1.0f;
  path_interval = 1.4f;
  scene_pathtext_setup();
}

TEST(PathtextData, ItemsHoldThirtyTwoLettersAndTheTextsTheirLengths) {
  for (const PathtextData* t : {&pathtext_remake_063, &pathtext_remake_073}) {
    const std::string items = t->items;
    int count = 0;
    size_t at = 0;
    while (at < items.size()) {
      const size_t end = items.find('~', at);
      ASSERT_NE(end, std::string::npos);
      int letters = 0;
      for (size_t i = at; i < end; i++) letters += !(items[i] >= 'a' && items[i] <= 'u');
      EXPECT_EQ(letters, LETTERS) << "item " << count;
      count++;
      at = end + 1;
      if (at < items.size() && items[at] == '@') break;
    }
    EXPECT_EQ(count, ITEMS);
    EXPECT_EQ(items.substr(items.size() - 2), "~@");
    EXPECT_EQ((int)strlen(t->text_a), TEXT_A_LENGTH - 1);
    EXPECT_EQ((int)strlen(t->text_b), TEXT_B_LENGTH - 1);
  }
  EXPECT_EQ(pathtext_remake_063.second_copy_row, 94);
  EXPECT_EQ(pathtext_remake_073.second_copy_row, 80);
}

TEST(PathtextTables, SineAndAngleTables) {
  reset();
  EXPECT_EQ(sine_2048[0], 0);
  EXPECT_EQ(sine_2048[512], 128);
  EXPECT_EQ(sine_2048[1536], -128);
  EXPECT_EQ(angle_table[0], 0);
  EXPECT_EQ(angle_table[32], 4);   // 45 degrees: 4 of the 32 turns
  EXPECT_EQ(angle_table[324], 7);  // just below 84.4 degrees: rnd(7.5 - a little)
  for (int t = 1; t < 325; t++) EXPECT_GE(angle_table[t], angle_table[t - 1]);
}

TEST(PathtextSheet, UnpacksWithTheTitlesTagAndNotWithoutIt) {
  reset();
  memset(texture_b, 0, sizeof texture_b);
  ASSERT_EQ(scene_pathtext_unpack_sheet(), 1);
  ASSERT_NE(rotated_glyph_sheet, nullptr);
  int set = 0;
  for (int i = 0; i < SHEET_BYTES; i++) set += rotated_glyph_sheet[i] != 0;
  EXPECT_GT(set, 10000);
  EXPECT_EQ(texture_b[4 * 0 + 3], 0);
  int logo = 0;
  for (int y = 0; y < LOGO_H; y++)
    for (int x = 512; x < 832; x++) logo += texture_b[4 * (y * 1024 + x) + 3] != 0;
  EXPECT_GT(logo, 1000);
  scene_pathtext_exit();
  EXPECT_EQ(rotated_glyph_sheet, nullptr);
  // Another tag: nothing is unpacked, the texture stays empty.
  static unsigned char other[PACKED_BYTES];
  memcpy(other, pathtext_remake_063.packed_sheet, PACKED_BYTES);
  memcpy(other, "PP20", 4);
  static PathtextData copy;
  copy = pathtext_remake_063;
  copy.packed_sheet = other;
  reset(copy);
  memset(texture_b, 0, sizeof texture_b);
  EXPECT_EQ(scene_pathtext_unpack_sheet(), 0);
  EXPECT_EQ(rotated_glyph_sheet, nullptr);
  int lit = 0;
  for (size_t i = 3; i < sizeof texture_b; i += 4) lit += texture_b[i] != 0;
  EXPECT_EQ(lit, 0);
}

TEST(PathtextItems, ControlsSetThePathStayAndCurtainAndTheListWrapsToItemOne) {
  reset();
  // Item 0 (spaces): every letter a space, drawn as nothing.
  for (const PathLetter& l : letters) EXPECT_LT(l.row, 0);
  EXPECT_EQ(item_index, 1);
  EXPECT_TRUE(shown);
  EXPECT_TRUE(fade_in);
  static char items[ITEMS * 40 + 1];
  std::string text;
  for (int i = 0; i < ITEMS; i++) {
    std::string letters32 = i == 1 ? "ckp" : i == 2 ? "hrq" : "";
    letters32 += std::string(16, 'A') + std::string(16, '0');
    text += letters32 + "~";
  }
  text += "@";
  strcpy(items, text.c_str());
  static PathtextData copy;
  copy = pathtext_remake_063;
  copy.items = items;
  reset(copy);
  scene_pathtext_load_item();  // item 1: "c", "k", "p"
  EXPECT_EQ(current_set, 2);
  EXPECT_EQ(current_stay, 240);
  EXPECT_TRUE(top_down);
  EXPECT_EQ(letters[0].row, 16 * 10);  // 'A'
  EXPECT_EQ(letters[16].row, 0);       // '0'
  scene_pathtext_load_item();  // item 2: "h", "r", "q"
  EXPECT_EQ(current_set, 7);
  EXPECT_EQ(current_stay, 800);
  EXPECT_TRUE(top_up);
  EXPECT_FALSE(top_down);
  item_index = ITEMS - 1;
  scene_pathtext_load_item();  // the last: its "~@" sends the list back to item 1
  EXPECT_EQ(item_index, 1);
}

TEST(PathtextItems, AnItemStaysItsTimeFromItsLoadThenFadesOutAndTheNextFadesIn) {
  reset();
  ASSERT_EQ(current_stay, 3);  // item 0: 0.06 s
  for (int frame = 1; frame <= 3; frame++) {
    fake_clock::step(60);
    scene_pathtext_stay();
  }
  EXPECT_TRUE(shown);  // 0.05 s
  fake_clock::step(60);
  scene_pathtext_stay();
  EXPECT_FALSE(shown);
  EXPECT_TRUE(fade_out);
  fade_in = 0;
  letter_alpha = 1.0f;
  int frames = 0;
  while (fade_out && frames < 100) {
    scene_pathtext_move_letters();
    frames++;
  }
  EXPECT_NEAR(frames, 51, 1);  // 50 steps of 0.02 (one more for the float's remainder), then the next item
  EXPECT_EQ(item_index, 2);
  EXPECT_TRUE(fade_in);
}

TEST(PathtextPath, AtInterval14ThePathMovesOnTwoFramesOutOfThree) {
  reset();
  int moves = 0;
  for (int frame = 0; frame < 30; frame++) {
    const int before = path_sets[current_set].phase[0];
    scene_pathtext_move_letters();
    moves += path_sets[current_set].phase[0] != before;
  }
  EXPECT_EQ(moves, 15);  // the timer runs 1, 2 (move, 0), 1, 2 ...: every second frame at 1.4
  path_interval = 1.0f;
  moves = 0;
  for (int frame = 0; frame < 30; frame++) {
    const int before = path_sets[current_set].phase[0];
    scene_pathtext_move_letters();
    moves += path_sets[current_set].phase[0] != before;
  }
  EXPECT_EQ(moves, 30);
}

TEST(PathtextLetters, ClampedLettersStayAndTheirTurnsFollowTheClampedPlaces) {
  reset();
  for (PathLetter& l : letters) {
    l.x = 300;
    l.y = 200;
  }
  scene_pathtext_clamp_orient();
  for (int k = 0; k < LETTERS - 1; k++) EXPECT_EQ(letters[k].column, 0);  // same place: turn 0
  // Straight down, straight up, to the left.
  letters[1].y = 260;
  letters[2].y = 140;
  letters[3].x = 200;
  letters[3].y = 140;
  scene_pathtext_clamp_orient();
  EXPECT_EQ(letters[0].column, 16 * 24);
  EXPECT_EQ(letters[1].column, 16 * 8);
  EXPECT_EQ(letters[2].column, 16 * 16);
  // Far above the top line (at 12: rows below rnd(24) - 30 = -6 are clamped).
  letters[5].y = -500;
  letters[6].x = 5000;
  scene_pathtext_clamp_orient();
  EXPECT_EQ(letters[5].y, -6);
  EXPECT_EQ(letters[6].x, 2 * 352 - 32);
  EXPECT_EQ(letters[31].column, 0);  // the last letter keeps its turn
}

TEST(PathtextCurtain, TheTopLineClosesAtOneAFrameAndTheLogoGrowsRowByRow) {
  reset();
  EXPECT_EQ(logo_cut, 50);
  top_down = 1;
  int frames = 0;
  while (top_down && frames < 100) {
    scene_pathtext_move_curtain();
    EXPECT_EQ(logo_cut, 62 - (int)top_line);
    frames++;
  }
  EXPECT_EQ(frames, 51);  // 50 moves, then the stop
  EXPECT_EQ(top_line, 62.0f);
  EXPECT_EQ(logo_cut, 0);
  top_up = 1;
  while (top_up) scene_pathtext_move_curtain();
  EXPECT_EQ(top_line, 12.0f);
}

TEST(PathtextScrollerA, AGlyphEntersEvery33StepsAndControlsSetTheSpeed) {
  static PathtextData copy;
  copy = pathtext_remake_063;
  static char text[TEXT_A_LENGTH];
  memset(text, 'A', TEXT_A_LENGTH - 1);
  text[TEXT_A_LENGTH - 1] = 0;
  text[1] = 'd';
  copy.text_a = text;
  reset(copy);
  for (int i = 0; i < 33; i++) scene_pathtext_step_a();
  EXPECT_EQ(position_a, 1);
  EXPECT_EQ(limit_a, 1.0f);
  for (int i = 0; i < 33; i++) scene_pathtext_step_a();
  EXPECT_EQ(position_a, 3);  // the control and its glyph
  EXPECT_EQ(limit_a, 2.0f);
  EXPECT_EQ(timed_a, 2.0f);
  EXPECT_EQ(reload_a, 2.0f);
  // Two steps a frame at 2.0.
  const int before = countdown_a;
  scene_pathtext_scroll_a();
  EXPECT_EQ(countdown_a, before - 2);
  // The text restarts after its 458th character.
  position_a = TEXT_A_LENGTH - 2;
  countdown_a = -32;
  scene_pathtext_step_a();
  EXPECT_EQ(position_a, 0);
}

TEST(PathtextScrollerB, TheBandRollsTwoCopiesAndItsControlsMoveTheBottomLine) {
  for (const PathtextData* t : {&pathtext_remake_063, &pathtext_remake_073}) {
    static PathtextData copy;
    copy = *t;
    static char text[TEXT_B_LENGTH];
    memset(text, 'H', TEXT_B_LENGTH - 1);
    text[TEXT_B_LENGTH - 1] = 0;
    text[0] = 'p';
    copy.text_b = text;
    reset(copy);
    EXPECT_EQ(scale_b, 0.0f);
    countdown_b = -32;
    scene_pathtext_step_b();  // the first glyph: written at rows 0 and R2, rolled up one
    EXPECT_TRUE(bottom_up);
    EXPECT_FALSE(bottom_down);
    EXPECT_EQ(limit_b, closed_speed);
    // Before the first step the scale was 0: every row of the band at row 79.
    int first = -1, second = -1;
    for (int r = 0; r < BAND_ROWS && second < 0; r++) {
      int lit = 0;
      for (int x = 0; x < half_width + 32; x++) lit += strip_b[r * STRIP_W + x] != 0;
      if (lit && first < 0) first = r;
      if (lit && first >= 0 && r > first + FONT_B_H) second = r;
    }
    EXPECT_GE(first, 0);
    EXPECT_NEAR(second - first, t->second_copy_row, 3) << t->second_copy_row;
    int drawn_rows = 0;
    for (int r = 32; r < 112; r++) {
      int lit = 0;
      for (int x = 0; x < half_width; x++) lit += texture_a[4 * (r * 512 + x) + 3] != 0;
      drawn_rows += lit != 0;
      if (lit) { EXPECT_EQ(r, 32 + 79); }
    }
    EXPECT_LE(drawn_rows, 1);
    // The spare row always equals row 0 after a roll.
    EXPECT_EQ(memcmp(strip_b, strip_b + BAND_ROWS * STRIP_W, STRIP_W), 0);
    // The restart of the text brings the open speed back.
    position_b = TEXT_B_LENGTH - 2;
    countdown_b = -32;
    scene_pathtext_step_b();
    EXPECT_EQ(position_b, 0);
    EXPECT_EQ(limit_b, open_speed);
  }
}

TEST(PathtextScrollerB, TheBounceRunsItsTableAndWraps) {
  reset();
  for (int step = 0; step < 2000; step++) {
    scene_pathtext_step_b();
    EXPECT_GE(y_position_b, 137);
    EXPECT_LE(y_position_b, 137 + 40);
    EXPECT_GE(scale_b, 0.1f - 1e-4f);
    EXPECT_LE(scale_b, 3.1f + 1e-4f);
    EXPECT_LE(scene_round(bounce_phase), BOUNCE_STEPS - 1);
  }
}

}  // namespace
