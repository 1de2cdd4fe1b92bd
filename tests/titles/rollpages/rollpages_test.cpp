// The rolling-letter pages' state: the wave table, the logo unpacked under
// its own tag only, letters rolling one code a tick toward their page, blank
// positions left alone, the hold of 500 passes, the right button that holds
// both, and the page change that starts the roll from the page just shown.
#include <gtest/gtest.h>

#include <cstring>

#include "fake_clock.h"
#include "rollpages.h"

extern const rollpages::RollPagesTitle rollpages_remake_143;

using namespace rollpages;

namespace {

class RollPagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fake_clock::install(1);
    fullscreen = 0;
    window_width = 720;
    window_height = 576;
    right_button_down = 0;
    ASSERT_EQ(scene_rollpages_setup(&rollpages_remake_143), 1);
  }
  // A drawing pass at 60 frames a second with a tick.
  void pass(int tick = 1) {
    fake_clock::step(60);
    scene_rollpages_pass();
    tick_flag = tick;
    scene_rollpages_roll_letters();
  }
  // The glyph a page's character at (line, column) targets, -1 for a blank.
  int target(int page, int line, int column) {
    const char* c = page_start[page] + line * 41 + column;
    return *c == ' ' ? -1 : (unsigned char)*c - 32;
  }
};

TEST_F(RollPagesTest, WaveTableAndPlacement) {
  EXPECT_EQ(wave_table[0], 129);
  EXPECT_EQ(wave_table[127], 255);
  EXPECT_EQ(wave_table[383], 0);
  EXPECT_EQ(wave_table[511], 127);
  EXPECT_EQ(wave_table[1025], wave_table[513]);
  for (int i = 0; i < WAVE_ENTRIES; i++) ASSERT_TRUE(wave_table[i] >= 0 && wave_table[i] <= 255);
  EXPECT_EQ(centre_x, 8);
  EXPECT_EQ(centre_y, 32);
  EXPECT_EQ(text_x, 192);
  fullscreen = 1;
  scene_rollpages_setup(&rollpages_remake_143);
  EXPECT_EQ(centre_x, 0);
  EXPECT_EQ(text_x, 160);
  EXPECT_EQ(logo_offset, 32);
  fullscreen = 0;
}

// The logo comes out of its blob into rows 8..519 in (0, 0, 255); under
// another tag nothing is unpacked.
TEST_F(RollPagesTest, LogoUnpackedUnderItsTagOnly) {
  int set = 0;
  for (int y = 0; y < LOGO_H; y++)
    for (int x = 0; x < LOGO_W; x++) {
      const unsigned char* p = rgba_pixel(BUFFER, x, 8 + y);
      bool on = logo_pixels[y * LOGO_W + x] != 0;
      set += on;
      ASSERT_EQ(p[3], on ? 255 : 0);
      if (on) { ASSERT_EQ(p[2], 255); }
    }
  EXPECT_GT(set, 10000);
  EXPECT_EQ(rgba_pixel(BUFFER, LOGO_W, 100)[3], 0);
  RollPagesTitle other = rollpages_remake_143;
  other.tag = "QZWB";
  EXPECT_EQ(scene_rollpages_setup(&other), 0);
  int lit = 0;
  for (int y = 8; y < 520; y++) lit += rgba_pixel(BUFFER, 300, y)[3] != 0;
  EXPECT_EQ(lit, 0);
}

// One code a tick toward the target; a letter at its target stays; frames
// without a tick leave the letters; blanks keep their cells.
TEST_F(RollPagesTest, LettersRollOneCodeATick) {
  int line = 1, column = -1;
  for (int c = 0; c < 40 && column < 0; c++)
    if (target(0, line, c) > 5) column = c;
  ASSERT_GE(column, 0);
  const int t = target(0, line, column);
  pass();
  EXPECT_EQ(cells[line][column], 1);
  pass(0);
  EXPECT_EQ(cells[line][column], 1);
  for (int f = 0; f < t + 10; f++) pass();
  EXPECT_EQ(cells[line][column], t);
  EXPECT_EQ(cells[0][0], 0);  // line 0 of page 0 is blank
}

// The hold starts when the page is first written and counts 500 passes once
// 0.02 s have gone by; then the cells take the page just shown and the next
// page's letters roll from there.
TEST_F(RollPagesTest, HoldOfFiveHundredPassesThenTheNextPage) {
  pass();
  EXPECT_EQ(page_done, 1);
  for (int f = 0; f < 500; f++) pass();
  EXPECT_EQ(page_index, 0);
  EXPECT_EQ(hold_counter, 1);
  pass();
  pass();
  EXPECT_EQ(page_index, 1);
  EXPECT_EQ(page_done, 1);  // the new page is written in the same pass
  EXPECT_EQ(hold_counter, HOLD_PASSES);
  // A cell of page 0 that page 1 changes: it was at page 0's letter and moves one code.
  for (int l = 0; l < 8; l++)
    for (int c = 0; c < 40; c++) {
      int a = target(0, l, c), b = target(1, l, c);
      if (a >= 0 && b >= 0 && a != b) {
        EXPECT_EQ(cells[l][c], a + (b > a ? 1 : -1)) << l << "," << c;
        return;
      }
    }
  ADD_FAILURE() << "no letter changes between pages 0 and 1";
}

// The right button freezes the rolling once the page has started and stops
// the hold countdown; before the first write it keeps the page from starting.
TEST_F(RollPagesTest, RightButtonHoldsRollAndHold) {
  pass();
  right_button_down = 1;
  unsigned short before[CELL_LINES][CELL_COLUMNS];
  std::memcpy(before, cells, sizeof before);
  for (int f = 0; f < 700; f++) pass();
  EXPECT_EQ(std::memcmp(before, cells, sizeof before), 0);
  EXPECT_EQ(page_index, 0);
  EXPECT_EQ(hold_counter, HOLD_PASSES);
  right_button_down = 0;
  for (int f = 0; f < 502; f++) pass();
  EXPECT_EQ(page_index, 1);
  // Nine pages of 502 passes each (the first pass of a page does not count:
  // 0.02 s have not passed), then the first again.
  for (int p = 0; p < 8; p++)
    for (int f = 0; f < 502; f++) pass();
  EXPECT_EQ(page_index, 0);
}

}  // namespace
