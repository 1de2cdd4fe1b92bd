// The XOR-layer scene's state: the animation's cells, the object's path and
// its group order with the depths left in place, its fills inside the layer,
// the typer's ticks, line breaks, page end and hold, the blank, and the
// layers built at start.
#include <gtest/gtest.h>

#include <cstring>

#include "../fake_clock.h"
#include "xorpages.h"

// Defined outside this file; the suite passes their addresses as test parameters, so each test
// reads its expected values from the same tables the scene uses.
extern const xorpages::XorpagesData xorpages_remake_074;
extern const xorpages::XorpagesData xorpages_remake_077;

using namespace xorpages;

namespace {

// Four bytes, red, green, blue and alpha; the tests take a non-zero alpha as drawn. Object and
// typed text share this surface, the text from row 282 down.
const unsigned char* obj(int x, int y) { return rgba_pixel(OBJECT, x, y); }

class XorpagesTest : public ::testing::TestWithParam<const XorpagesData*> {
 protected:
  void SetUp() override {
    // The data pointer, window size and speed are globals, set before the setup call because it
    // derives the placement from them.
    xorpages_data = GetParam();
    window_width = 720;
    window_height = 576;
    frame_speed = 1.0f;
    scene_xorpages_setup();
  }
};

// Half the space left around the 704 x 564 scene: (720 - 704) / 2 = 8 and (576 - 564) / 2 = 6,
// then 48 and 18 at 800 x 600. A resize takes effect through another setup call.
TEST_P(XorpagesTest, PlacementWindowedAndFullScreen) {
  EXPECT_EQ(centre_x, 8);
  EXPECT_EQ(centre_y, 6);
  window_width = 800;
  window_height = 600;
  scene_xorpages_setup();
  EXPECT_EQ(centre_x, 48);
  EXPECT_EQ(centre_y, 18);
}

// Cells run down a column of five before the next: index = column * 5 + row, so 7 is column 1, row
// 2. The first step already leaves cell 0, which returns after cell 9.
TEST_P(XorpagesTest, TheAnimationChangesEverySecondFrameThroughItsTwoColumns) {
  const struct {
    int index, column, row;
  } expected[] = {{1, 0, 1}, {1, 0, 1}, {2, 0, 2}, {2, 0, 2}, {3, 0, 3}, {3, 0, 3}, {4, 0, 4}, {4, 0, 4},
                  {5, 1, 0}, {5, 1, 0}, {6, 1, 1}, {6, 1, 1}, {7, 1, 2}, {7, 1, 2}, {8, 1, 3}, {8, 1, 3},
                  {9, 1, 4}, {9, 1, 4}, {0, 0, 0}, {0, 0, 0}};
  for (auto& e : expected) {
    scene_xorpages_step_animation();
    EXPECT_EQ(frame_index, e.index);
    EXPECT_EQ(cell_column, e.column);
    EXPECT_EQ(cell_row, e.row);
  }
}

TEST_P(XorpagesTest, ThePathReadsItsTablesAndRestartsAfterThreeHundredEntries) {
  const XorpagesData* d = GetParam();
  scene_xorpages_draw_object();
  EXPECT_EQ(x_offset, d->paths[1][0] * 2 - 60);
  EXPECT_EQ(y_offset, d->paths[0][0] + 15);
  EXPECT_EQ(distance, (float)(1200 - d->paths[2][0] * 8));
  scene_xorpages_draw_object();
  scene_xorpages_draw_object();
  EXPECT_EQ(x_offset, d->paths[1][1] * 2 - 60);  // half an entry a frame
  path_position[0] = 299.0f;
  scene_xorpages_draw_object();
  EXPECT_EQ(path_position[0], 0.0f);  // 299.5 rounds above 299
  // Four draws have run by now, so at speed 1 each adds 1 to this angle and takes 0.5 from the
  // other.
  EXPECT_EQ(angles[1], 4.0f);
  EXPECT_EQ(angles[0], -2.0f);
}

TEST_P(XorpagesTest, OnePassOrdersTheGroupsWithTheDepthsLeftInPlace) {
  // Unturned, the sides at z = -90 and +90 have depths -360 and +360, the
  // others 0: the pass swaps the first two groups and, the depths staying in
  // place, nothing more.
  QuadRecord before[XORPAGES_GROUPS][XORPAGES_GROUP_RECORDS];
  // Drawing reorders the groups in place, so the order before it has to be saved.
  memcpy(before, groups, sizeof before);
  scene_xorpages_draw_object();
  EXPECT_EQ(memcmp(groups[0], before[1], sizeof groups[0]), 0);
  EXPECT_EQ(memcmp(groups[1], before[0], sizeof groups[1]), 0);
  for (int g = 2; g < XORPAGES_GROUPS; g++) EXPECT_EQ(memcmp(groups[g], before[g], sizeof groups[g]), 0) << g;
}

// At half an entry a draw the 300-entry path takes about 600 draws, so 700 cover it all and its
// restart.
TEST_P(XorpagesTest, TheObjectFillsStayInsideItsLayer) {
  int drawn = 0;
  for (int f = 0; f < 700; f++) {
    // Cleared before each draw, so that the count below holds one frame's pixels only.
    rgba_clear_rect(OBJECT, 0, 0, 512, XORPAGES_H);
    scene_xorpages_draw_object();
    int n = 0;
    for (int y = 0; y < XORPAGES_TEXT_ROW; y++)
      for (int x = 0; x < 512; x++)
        if (obj(x, y)[3]) {
          ASSERT_LT(x, XORPAGES_W) << f;
          n++;
        }
    drawn += n > 100;
  }
  EXPECT_EQ(drawn, 700);
}

TEST_P(XorpagesTest, TheTyperTypesAPageLineByLineThenHoldsItTenSeconds) {
  const XorpagesData* d = GetParam();
  int frames_per_char = d->tick_limit + 1;
  int ticks = 0, frames = 0;
  while (!page_done && frames < 10000) {
    // Packs count, line and page flag into one number, so a call that typed, broke a line or ended
    // the page shows as a change.
    int before = typer_count + 1000 * typer_line + 100000 * page_done;
    scene_xorpages_typer_tick();
    frames++;
    ticks += before != typer_count + 1000 * typer_line + 100000 * page_done;
  }
  // 484 characters, 10 line breaks and the page end.
  EXPECT_EQ(ticks, 495);
  // One action every tick_limit + 1 calls: a limit of 3 would give 495 * 4 = 1980, well under the
  // loop's bound of 10000.
  EXPECT_EQ(frames, 495 * frames_per_char);
  EXPECT_EQ(typer_hold, 1);
  EXPECT_EQ(typer_page, 1);
  // Typed in (0, 102, 85): the first line's characters at rows 282 to 290.
  int lit = 0;
  for (int y = 282; y < 291; y++)
    for (int x = 0; x < 352; x++) {
      const unsigned char* p = obj(x, y);
      if (p[3]) {
        ASSERT_TRUE(p[0] == 0 && p[1] == 102 && p[2] == 85) << x << "," << y;
        lit++;
      }
    }
  EXPECT_GT(lit, 50);
  // Held: nothing more is typed until the loop clears the page after 10 s.
  for (int f = 0; f < 100; f++) scene_xorpages_typer_tick();
  EXPECT_EQ(typer_count, 0);
  // The fake clock goes in before the timer starts, so both the start and the hold are measured in
  // fake time: 10 s at 60 steps a second is 600 steps.
  fake_clock::install(1);
  shell_timer_start(page_timer);
  int held = 0;
  while (typer_hold && held < 2000) {
    fake_clock::step(60);
    scene_xorpages_hold();
    held++;
  }
  EXPECT_NEAR(held, 600, 1);
  EXPECT_EQ(page_done, 0);
  for (int y = 282; y < 392; y++)
    for (int x = 0; x < 352; x++) {
      const unsigned char* p = obj(x, y);
      ASSERT_TRUE(p[0] == 0 && p[1] == 0 && p[2] == 51 && p[3] == 0) << x << "," << y;
    }
}

TEST_P(XorpagesTest, TheBlankAndGlyphsOutsideTheSheetDrawNothing) {
  scene_xorpages_clear_text();
  scene_xorpages_put_glyph(0, 282, 100, 10, -1, 0, 102, 85);
  scene_xorpages_put_glyph(0, 282, 100, 10, XORPAGES_GLYPHS, 0, 102, 85);
  // Column 348 leaves 352 - 348 = 4 columns of the 8; the row is 282 + 10 = 292.
  scene_xorpages_put_glyph(0, 282, 348, 10, 0, 0, 102, 85);  // "A" at the right edge: 4 columns
  for (int y = 0; y < 512; y++)
    for (int x = 0; x < 512; x++)
      if (obj(x, y)[3]) { ASSERT_TRUE(x >= 348 && x < 352 && y >= 292 && y < 301) << x << "," << y; }
}

TEST_P(XorpagesTest, TheLayersAreBuiltOnceInTheirPlaces) {
  const XorpagesData* d = GetParam();
  int shape = 0, frame9 = 0, picture = 0;
  for (int y = 0; y < XORPAGES_H; y++)
    for (int x = 0; x < XORPAGES_W; x++) {
      const unsigned char* p = rgba_pixel(MASK, x, y);
      bool set = d->shape[y * XORPAGES_W + x] != 0;
      ASSERT_EQ(p[3] != 0, set) << x << "," << y;
      if (set) { ASSERT_TRUE(p[0] == 0 && p[1] == 0 && p[2] == 102); }
      shape += set;
    }
  for (int y = 0; y < XORPAGES_FRAME_H; y++)
    for (int x = 0; x < XORPAGES_W; x++) {
      bool set = d->frames[9][y * XORPAGES_W + x] != 0;
      // Frame 9 is column 1, row 4 of the atlas: x = 352, y = 4 * 141 = 564.
      ASSERT_EQ(rgba_pixel(ATLAS, 352 + x, 564 + y)[3] != 0, set) << x << "," << y;
      frame9 += set;
    }
  // The picture shares the mask surface with the shape, in the 49 rows directly below it.
  for (int y = 282; y < 331; y++)
    for (int x = 0; x < XORPAGES_W; x++) picture += rgba_pixel(MASK, x, y)[3] != 0;
  // These minimums keep empty tables from passing the comparisons above.
  EXPECT_GT(shape, 1000);
  EXPECT_GT(frame9, 500);
  EXPECT_GT(picture, 1000);
}

}  // namespace

// Runs every test once per title; in the test names the suffix /0 is 074 and /1 is 077.
INSTANTIATE_TEST_SUITE_P(Members, XorpagesTest, ::testing::Values(&xorpages_remake_074, &xorpages_remake_077));
