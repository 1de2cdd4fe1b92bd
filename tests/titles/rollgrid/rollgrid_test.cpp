// The rolling-letter scene's state on remake-224's data: the tile table's
// start and its step every other accumulator run, the glyph a letter shows
// as the count rises, the roll frozen by the right button, the settle at 41
// (also after a long frame), the 10 s page timer and the buffer's layout.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "fake_clock.h"
#include "rollgrid.h"

extern const rollgrid::RollGridTitle rollgrid_remake_224;

namespace rollgrid {
namespace {

class RollGridTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fake_clock::install(1);
    scene_rollgrid_reset(&rollgrid_remake_224);
  }
  void TearDown() override {
    frame_speed = 1.0f;
    right_button_down = 0;
  }
};

TEST_F(RollGridTest, TheTileTableStartsAtItsPhasesAndStepsEveryThirdFrame) {
  const int expected[GRID_ROWS][GRID_COLUMNS] = {
      {1, 5, 10, 15, 20, 25, 18, 7}, {5, 10, 15, 20, 25, 18, 7, 1}, {10, 15, 20, 25, 18, 7, 1, 5},
      {15, 20, 25, 18, 7, 1, 5, 10}, {5, 10, 15, 20, 25, 18, 7, 1}, {25, 18, 7, 1, 5, 10, 15, 20},
      {10, 15, 20, 25, 18, 7, 1, 5}};
  EXPECT_EQ(std::memcmp(tile_frame, expected, sizeof expected), 0);
  // At speed 1 the accumulator runs 0.5, 1.0, then a step: every third frame.
  for (int f = 0; f < 2; f++) scene_rollgrid_tick_tiles();
  EXPECT_EQ(tile_frame[0][0], 1);
  scene_rollgrid_tick_tiles();
  EXPECT_EQ(tile_frame[0][0], 2);
  EXPECT_EQ(tile_accumulator, 0.0f);
  // 29 wraps to 0.
  tile_frame[3][3] = FILM_FRAMES - 1;
  tile_accumulator = 1.0f;
  scene_rollgrid_tick_tiles();
  EXPECT_EQ(tile_frame[3][3], 0);
}

TEST_F(RollGridTest, LettersRollFromFortyGlyphsOnToTheirOwn) {
  const struct {
    float count;
    char c;
    int glyph;
  } cases[] = {{0, 'A', 'A' - 32 + 40}, {0.9f, 'A', 'A' - 32 + 40}, {1, 'A', 'A' - 32 + 39},
               {20.5f, 'Z', 'Z' - 32 + 20}, {40, 'A', 'A' - 32}, {40, '!', 1}, {0, '~' , -1}, {0, 'x', -1},
               {0, 'g', 111}, {0, 'w', -1}};
  for (auto c : cases) {
    roll_count = c.count;
    EXPECT_EQ(scene_rollgrid_glyph(c.c), c.glyph) << c.c << " at " << c.count;
  }
}

TEST_F(RollGridTest, TheRollSettlesAtFortyOneFreezesWhileHeldAndWaitsTenSeconds) {
  int frames = 0;
  while (!roll_done && frames < 1000) {
    scene_rollgrid_roll();
    frames++;
  }
  EXPECT_EQ(frames, 162) << "about 162 frames at speed 1";
  EXPECT_EQ(roll_count, 40.0f);
  scene_rollgrid_roll();
  EXPECT_EQ(roll_count, 40.0f) << "a settled page does not roll";
  // The page timer: 10 s after the settle the next page starts rolling.
  for (int f = 0; f < 600; f++) {
    fake_clock::step(60);
    scene_rollgrid_page_timer();
    ASSERT_EQ(page_index, 0) << f;
  }
  fake_clock::step(60);
  scene_rollgrid_page_timer();
  EXPECT_EQ(page_index, 1);
  EXPECT_FALSE(roll_done);
  EXPECT_EQ(roll_count, 0.0f);
  // Held right button: the count stays where it is, and goes on once let go.
  for (int f = 0; f < 10; f++) scene_rollgrid_roll();
  right_button_down = 1;
  for (int f = 0; f < 50; f++) scene_rollgrid_roll();
  EXPECT_EQ(roll_count, 2.5f);
  right_button_down = 0;
  scene_rollgrid_roll();
  EXPECT_EQ(roll_count, 2.75f);
  // After the third page the first follows.
  roll_done = 1;
  page_index = 2;
  shell_timer_start(page_timer);
  for (int f = 0; f < 602; f++) fake_clock::step(60);
  scene_rollgrid_page_timer();
  EXPECT_EQ(page_index, 0);
}

TEST_F(RollGridTest, ALongFrameStillSettlesThePage) {
  const float speeds[] = {3.0f, 6.0f, 10.0f};
  for (float s : speeds) {
    roll_done = 0;
    roll_count = 0.0f;
    frame_speed = s;
    for (int f = 0; f < 200 && !roll_done; f++) scene_rollgrid_roll();
    EXPECT_TRUE(roll_done) << s;
    EXPECT_EQ(roll_count, 40.0f) << s;
  }
}

TEST_F(RollGridTest, TheBufferHoldsLogoFontAndFilm) {
  const RollGridTitle& t = rollgrid_remake_224;
  int logo = 0;
  for (int y = 0; y < LOGO_H; y++)
    for (int x = 0; x < LOGO_W; x++) {
      const int v = t.logo[y * LOGO_W + x];
      const unsigned char* p = rgba_pixel(BUFFER, x, y);
      if (!v || v >= t.colours) {
        ASSERT_EQ(p[3], 0) << x << "," << y;
        continue;
      }
      ASSERT_EQ(std::memcmp(p, t.palette + 3 * v, 3), 0);
      logo++;
    }
  EXPECT_GT(logo, 3000) << "the title's name";
  // 'A' (glyph 33) in the font row, in (204, 204, 238).
  int set = 0;
  for (int y = 0; y < 8; y++)
    for (int x = 0; x < 8; x++) {
      const unsigned char* p = rgba_pixel(BUFFER, 33 * 8 + x, FONT_ROW + y);
      const bool on = t.font[y * SHEET_WIDTH + 33 * 8 + x] != 0;
      ASSERT_EQ(p[3], on ? 255 : 0);
      if (on) {
        EXPECT_EQ(p[0] == 204 && p[1] == 204 && p[2] == 238, true);
      }
      set += on;
    }
  EXPECT_GT(set, 10);
  EXPECT_EQ(rgba_pixel(BUFFER, 0, FONT_ROW)[3], 0) << "the space is blank";
  // Every film frame has a tile in pure blue, narrow at the quarter turns.
  auto width = [&](int frame) {
    int n = 0;
    for (int x = 0; x < FILM_W; x++) n += rgba_pixel(BUFFER, x, FILM_ROW + FILM_FRAME_H * frame + 12)[3] != 0;
    return n;
  };
  for (int f = 0; f < FILM_FRAMES; f++) EXPECT_GT(width(f), 0) << f;
  EXPECT_GT(width(0), width(7));
  const unsigned char* blue = rgba_pixel(BUFFER, FILM_W / 2, FILM_ROW + 12);
  EXPECT_TRUE(blue[0] == 0 && blue[1] == 0 && blue[2] == 255 && blue[3] == 255);
  EXPECT_EQ(rgba_pixel(BUFFER, FILM_W, FILM_ROW + 12)[3], 0);
}

TEST_F(RollGridTest, ThreePagesNamingTheTitle) {
  for (int i = 0; i < PAGES; i++) {
    const std::string page(page_start[i], std::strchr(page_start[i], '@'));
    EXPECT_NE(page.find("224"), std::string::npos) << i;
  }
}

}  // namespace
}  // namespace rollgrid
