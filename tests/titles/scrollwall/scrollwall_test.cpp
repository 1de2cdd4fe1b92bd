// The wall's scene state on remake-204's data: the nineteen texts and their
// counters, the start delay, the counted and timed stepping, the glyph put in
// every nine pixel steps, the wrap of a text, the lines drawn under the
// picture.
#include <gtest/gtest.h>

#include <cstring>

#include "scrollwall.h"

// Declared outside the namespace because the object is a global one; inside scrollwall the same
// line would name a different symbol and fail to link.
extern const scrollwall::ScrollWallTitle scrollwall_remake_204;

namespace scrollwall {
namespace {

class ScrollWallTest : public ::testing::Test {
 protected:
  // The wall and the work buffer are globals shared by the tests. The buffer is cleared as well
  // because the drawing test expects alpha 0 wherever nothing was put.
  void SetUp() override {
    scene_scrollwall_reset(&scrollwall_remake_204);
    scene_clear_work_buffer();
    fast_frame = 0;
    frame_speed = 1.0f;
  }
  // The timed test leaves the fast flag set and a speed of 1000; restoring both keeps them from
  // reaching a later test.
  void TearDown() override {
    fast_frame = 0;
    frame_speed = 1.0f;
  }
  // The pixel steps line n has taken (before its text wraps): nine for each
  // glyph put in, and the countdown since the last.
  static int steps_of(int n) { return 9 * wall[n].position - wall[n].countdown; }
};

TEST_F(ScrollWallTest, NineteenTextsInTheCharsetAndTheirCounters) {
  for (int n = 0; n < WALL_LINES; n++) {
    const WallLine& line = wall[n];
    ASSERT_GT(line.wrap, 20) << n;
    // wrap is one more than the number of characters shown, so the last index checked is wrap - 2.
    for (int i = 0; i < line.wrap - 1; i++)
      ASSERT_GE(scene_charset_index(line.text[i], WALL_CHARSET), 0) << n << ":" << i;
    EXPECT_NE(line.text[0], ' ') << "every line starts with a letter";
    // A faster line gets a shorter countdown: speed 8 gives 1, speed 1 gives 8.
    EXPECT_EQ(line.timer, 9.0f - LINE_SPEED[n]);
    EXPECT_EQ(line.reload, line.timer);
    EXPECT_EQ(line.position, 0);
  }
  EXPECT_EQ(first_active, 18);
  EXPECT_EQ(scene_charset_index(' ', WALL_CHARSET), 26) << "the space is glyph 26, not a missing character";
}

TEST_F(ScrollWallTest, OnlyTheBottomLineRunsUntilTheDelayHasPassed) {
  // The check comes before the tick, so the 136th tick itself must be the one that lowers
  // first_active.
  for (int frame = 1; frame <= 136; frame++) {
    ASSERT_EQ(first_active, 18) << frame;
    scene_scrollwall_tick();
  }
  EXPECT_EQ(first_active, 0) << "136 frames at speed 1";
  // No line moves more than 8 steps in a tick, too few to bring the countdown round to 0 again, so
  // 0 proves the line stood still.
  for (int n = 0; n < 18; n++) EXPECT_EQ(wall[n].countdown, 0) << n << " has not moved";
  // Line 18 moved five pixels each of the 136 frames: 680 steps, a glyph each nine.
  EXPECT_EQ(wall[18].position, (680 / 9) % (wall[18].wrap - 1));
}

TEST_F(ScrollWallTest, CountedSteppingMovesEachLineItsSpeedInPixels) {
  // Skips the start delay, so that one tick moves all the lines.
  first_active = 0;
  scene_scrollwall_tick();
  for (int n = 0; n < WALL_LINES; n++) EXPECT_EQ(steps_of(n), LINE_SPEED[n]) << n;
  EXPECT_EQ(steps_of(7), 8) << "the fastest line";
  EXPECT_EQ(steps_of(0), 1);
}

TEST_F(ScrollWallTest, TimedSteppingMovesALineAtMostOnceAFrame) {
  first_active = 0;
  fast_frame = 1;
  const struct {
    float speed;
    int frames;
  } cases[] = {{0.1f, 20}, {1.0f, 5}, {10.0f, 3}, {1000.0f, 2}};
  for (auto c : cases) {
    // The reset must leave fast_frame alone: it is set once, before the loop.
    scene_scrollwall_reset(&scrollwall_remake_204);
    first_active = 0;
    frame_speed = c.speed;
    float timer[WALL_LINES];
    int steps[WALL_LINES] = {};
    for (int n = 0; n < WALL_LINES; n++) timer[n] = 9.0f - LINE_SPEED[n];
    for (int f = 0; f < c.frames; f++) {
      int before[WALL_LINES];
      for (int n = 0; n < WALL_LINES; n++) before[n] = steps_of(n);
      scene_scrollwall_tick();
      for (int n = 0; n < WALL_LINES; n++) {
        timer[n] -= 6.5f * c.speed;
        if (timer[n] < 0) {
          timer[n] = 9.0f - LINE_SPEED[n];
          steps[n]++;
        }
        const int moved = steps_of(n) - before[n];
        ASSERT_TRUE(moved == 0 || moved == 1) << c.speed << " line " << n;
      }
    }
    for (int n = 0; n < WALL_LINES; n++) EXPECT_EQ(steps_of(n), steps[n]) << c.speed << " line " << n;
  }
}

TEST_F(ScrollWallTest, AGlyphEntersEveryNineStepsAndTheTextWraps) {
  WallLine& line = wall[18];
  const int length = line.wrap - 1;
  const unsigned char* font = scrollwall_remake_204.font;
  // Two rounds beyond the text's length show its first two characters entering again.
  for (int k = 0; k < length + 2; k++) {
    for (int s = 0; s < 9; s++) scene_scrollwall_step_line(18);
    ASSERT_EQ(line.countdown, 0);
    // position is the next character to enter, already back at 0 after the last one; the glyph
    // compared below is therefore k, not k + 1.
    ASSERT_EQ(line.position, (k + 1) % length) << k;
    const int glyph = scene_charset_index(line.text[k % length], WALL_CHARSET);
    for (int row = 0; row < LINE_ROWS; row++)
      for (int c = 0; c < 8; c++)
        ASSERT_EQ(line.pixels[row][GLYPH_COLUMN - 1 + c], font[row * SHEET_WIDTH + glyph * 8 + c])
            << "glyph " << k << " row " << row;
    // Eight glyph columns and this empty one make up the nine steps.
    for (int row = 0; row < LINE_ROWS; row++) ASSERT_EQ(line.pixels[row][327], 0) << "the gap column";
  }
}

TEST_F(ScrollWallTest, LinesDrawnInTheirColoursUnderThePicture) {
  scene_scrollwall_convert_picture();
  int coloured = 0;
  for (int y = 0; y < PICTURE_H; y++)
    for (int x = 0; x < PICTURE_W; x++) {
      const int v = scrollwall_remake_204.picture[y * PICTURE_W + x];
      const unsigned char* p = rgba_pixel(SCENE_WORK_BUFFER, x, y);
      ASSERT_EQ(p[3], v ? 255 : 0);
      if (v) {
        ASSERT_EQ(std::memcmp(p, scrollwall_remake_204.palette + 3 * v, 3), 0);
        coloured++;
      }
    }
  // Without this an all-zero picture would pass the loop above.
  EXPECT_GT(coloured, 1000);
  first_active = 0;
  // Even the slowest line moves 60 pixels, enough for several glyphs. The buffer isn't cleared
  // between ticks, so each tick must also erase the pixels its text has left.
  for (int f = 0; f < 60; f++) scene_scrollwall_tick();
  for (int n = 0; n < WALL_LINES; n++) {
    int lit = 0;
    for (int row = 0; row < LINE_ROWS; row++)
      for (int j = 0; j < SHOWN_COLUMNS; j++) {
        const unsigned char* p = rgba_pixel(SCENE_WORK_BUFFER, LINE_X + j, LINE_Y + LINE_ROWS * n + row);
        // Screen column j shows text column j + 1; column 0 of the line is never seen.
        if (wall[n].pixels[row][j + 1]) {
          ASSERT_EQ(p[3], 255);
          ASSERT_EQ(std::memcmp(p, LINE_COLOUR[n], 3), 0) << n;
          lit++;
        } else {
          ASSERT_EQ(p[3], 0);
        }
      }
    EXPECT_GT(lit, 20) << n;
    // Nothing beside the drawn columns.
    EXPECT_EQ(rgba_pixel(SCENE_WORK_BUFFER, LINE_X - 1, LINE_Y + LINE_ROWS * n)[3], 0);
    EXPECT_EQ(rgba_pixel(SCENE_WORK_BUFFER, LINE_X + SHOWN_COLUMNS, LINE_Y + LINE_ROWS * n)[3], 0);
  }
}

TEST_F(ScrollWallTest, GlyphsOutsideTheSheetDrawNothing) {
  for (int glyph : {-1, 27, 1000}) {
    scene_scrollwall_put_glyph(0, glyph);
    for (int row = 0; row < LINE_ROWS; row++)
      for (int c = 0; c < 8; c++) ASSERT_EQ(wall[0].pixels[row][GLYPH_COLUMN + c], 0) << glyph;
  }
}

}  // namespace
}  // namespace scrollwall
