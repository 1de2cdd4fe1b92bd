// The logo bar's state: the layout from the window size and the logo with its
// row colours over the shadow, on remake-046's logo and a fixture.
#include <gtest/gtest.h>

#include <cstring>

#include "logobar.h"

extern const unsigned char* const logobar_remake_046;

// The scene links the host, which reads the title's tune: none here.
const unsigned char* sc68host_title_tune = nullptr;
int sc68host_title_tune_size = 0;

using namespace logobar;

namespace {

const unsigned char* pixel(int x, int y) { return logobar_buffer + 4 * (x + y * LOGOBAR_BUFFER_WIDTH); }

TEST(LogobarLayout, WindowedAndFullScreen) {
  struct {
    int w, h, x, y, width, height, r1, r2;
  } cases[] = {{640, 512, 0, 243, 640, 24, 218, 288}, {640, 480, 0, 227, 640, 22, 202, 272}};
  for (auto& c : cases) {
    scene_logobar_layout(c.w, c.h);
    EXPECT_EQ(quad_x, c.x);
    EXPECT_EQ(quad_y, c.y);
    EXPECT_EQ(quad_width, c.width);
    EXPECT_EQ(quad_height, c.height);
    EXPECT_EQ(bar_row_1, c.r1);
    EXPECT_EQ(bar_row_2, c.r2);
  }
}

// The shadow lies one pixel right of and below the logo, which covers it.
TEST(LogobarLogo, RowColoursOverTheShadow) {
  static unsigned char logo[LOGOBAR_LOGO_WIDTH * LOGOBAR_LOGO_HEIGHT];
  memset(logo, 0, sizeof logo);
  logo[0] = 1;                            // (0, 0)
  logo[1] = 1;                            // (1, 0)
  logo[5 * LOGOBAR_LOGO_WIDTH + 79] = 1;  // (79, 5)
  memset(logobar_buffer, 0, sizeof logobar_buffer);
  logobar_logo = logo;
  scene_logobar_draw_logo();
  EXPECT_EQ(memcmp(pixel(120, 0), "\x00\xff\x00\xff", 4), 0);
  EXPECT_EQ(memcmp(pixel(121, 0), "\x00\xff\x00\xff", 4), 0);
  EXPECT_EQ(memcmp(pixel(121, 1), "\x22\x33\x44\xff", 4), 0);
  EXPECT_EQ(memcmp(pixel(122, 1), "\x22\x33\x44\xff", 4), 0);
  EXPECT_EQ(memcmp(pixel(199, 5), "\xee\xff\xee\xff", 4), 0);  // row 5: the lightest green
  EXPECT_EQ(memcmp(pixel(200, 6), "\x22\x33\x44\xff", 4), 0);
  EXPECT_EQ(pixel(120, 1)[3], 0);
  EXPECT_EQ(pixel(119, 0)[3], 0);
}

TEST(LogobarLogo, Remake046LogoFitsItsRows) {
  memset(logobar_buffer, 0, sizeof logobar_buffer);
  logobar_logo = logobar_remake_046;
  scene_logobar_draw_logo();
  int lit = 0;
  for (int y = 0; y < 512; y++)
    for (int x = 0; x < 512; x++)
      if (pixel(x, y)[3]) {
        lit++;
        EXPECT_TRUE(x >= 120 && x <= 200 && y <= 11) << x << "," << y;
      }
  EXPECT_GT(lit, 200);
}

}  // namespace
