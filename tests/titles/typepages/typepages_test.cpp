// The typewriter's scene state on remake-220's data: the five pages, the
// picture and the transparent text area, one character a frame unit (also at
// half speed), the line and page codes, the pause and its 3 s hold with the
// wipe, the clipping at the screen's right edge.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "fake_clock.h"
#include "typepages.h"

// Each test starts from a freshly reset scene, drives it either through the frame tick or by
// typing characters directly, and then reads the scene's shared globals and the pixels it wrote.
// Typing reaches the end of a page and sets the pause, and only the hold step, fed by the fake
// clock, clears it and wipes the text.
extern const typepages::TypePagesTitle typepages_remake_220;

namespace typepages {
namespace {

class TypePagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fake_clock::install(1);
    scene_typepages_reset(&typepages_remake_220);
  }
  // The pace test changes this global, so it is put back for whichever test runs next.
  void TearDown() override { frame_speed = 1.0f; }
};

// Alpha must be 0 as well: a cleared texel keeps the background's colour but is transparent.
bool background(int x, int y) {
  const unsigned char* p = rgba_pixel(SCREEN, x, y);
  return p[0] == BACKGROUND[0] && p[1] == BACKGROUND[1] && p[2] == BACKGROUND[2] && p[3] == 0;
}
// Counts opaque black texels in a half-open box; x1 and y1 are excluded.
int inked(int x0, int y0, int x1, int y1) {
  int n = 0;
  for (int y = y0; y < y1; y++)
    for (int x = x0; x < x1; x++) {
      const unsigned char* p = rgba_pixel(SCREEN, x, y);
      n += p[0] == 0 && p[1] == 0 && p[2] == 0 && p[3] == 255;
    }
  return n;
}

TEST_F(TypePagesTest, FivePagesThePictureAndAClearTextArea) {
  for (int i = 0; i < PAGES; i++) {
    const std::string page(page_start[i], std::strchr(page_start[i], '@'));
    EXPECT_NE(page.find("~"), std::string::npos) << i;
    // Pages lie back to back in one text, so the character before a page's start is the '@' that
    // closed the previous one.
    if (i > 0) { EXPECT_EQ(page_start[i][-1], '@'); }
  }
  EXPECT_NE(std::string(page_start[0]).find("REMAKE 220"), std::string::npos) << "the title names itself";
  int coloured = 0;
  for (int y = 0; y < PICTURE_H; y++)
    for (int x = 0; x < PICTURE_W; x++) {
      const int v = typepages_remake_220.picture[y * PICTURE_W + x];
      const unsigned char* p = rgba_pixel(SCREEN, x, PICTURE_ROW + y);
      // Index 0 is left out of the comparison; any other v takes three palette bytes, so v = 2
      // reads bytes 6 to 8.
      if (!v) continue;
      ASSERT_EQ(std::memcmp(p, typepages_remake_220.palette + 3 * v, 3), 0);
      ASSERT_EQ(p[3], 255);
      coloured++;
    }
  EXPECT_GT(coloured, 2000);
  EXPECT_EQ(std::memcmp(typepages_remake_220.palette, BACKGROUND, 3), 0) << "the palette starts with the background";
  for (int y = TEXT_TOP; y < TEXT_BOTTOM; y += 5)
    for (int x = 0; x < SCREEN_W; x += 3) ASSERT_TRUE(background(x, y)) << x << "," << y;
  EXPECT_EQ(rgba_pixel(SCREEN, 0, TEXT_BOTTOM)[3], 0);
}

TEST_F(TypePagesTest, OneCharacterAFrameUnitAndAtHalfSpeedEveryFrame) {
  const struct {
    float speed;
    int frames, typed;
  } cases[] = {{1.0f, 12, 12}, {0.5f, 12, 12}, {2.0f, 12, 12}, {0.25f, 12, 6}, {0.2f, 12, 4}};
  for (auto c : cases) {
    scene_typepages_reset(&typepages_remake_220);
    frame_speed = c.speed;
    for (int f = 0; f < c.frames; f++) scene_typepages_tick();
    EXPECT_EQ(position, c.typed) << c.speed;
  }
}

TEST_F(TypePagesTest, LinesPagesThePauseAndTheWipe) {
  const char* first = page_start[0];
  const int first_line = (int)(std::strchr(first, '~') - first);
  for (int i = 0; i < first_line; i++) scene_typepages_type_char();
  EXPECT_EQ(pen_x, 8 * first_line);
  EXPECT_GT(inked(0, TEXT_TOP, 8 * first_line, TEXT_TOP + 8), 20 * first_line) << "black letters";
  scene_typepages_type_char();  // the line end types nothing
  EXPECT_EQ(pen_x, 0);
  EXPECT_EQ(line_y, 8);
  EXPECT_EQ(inked(0, TEXT_TOP + 8, SCREEN_W, TEXT_TOP + 16), 0);
  while (!paused) scene_typepages_type_char();
  EXPECT_EQ(page, 1);
  EXPECT_EQ(pen_x | line_y | position, 0);
  // The page counter and pen have already moved on, but the finished page's ink must stay until
  // the hold ends.
  const int ink = inked(0, TEXT_TOP, SCREEN_W, TEXT_BOTTOM);
  scene_typepages_type_char();
  EXPECT_EQ(position, 0) << "nothing typed while paused";
  // The hold: more than 3 s on the timer, then the wipe.
  for (int f = 0; f < 180; f++) {
    // 180 steps of 1/60 s make exactly 3 s, which is not yet enough; the step after the loop
    // passes it.
    fake_clock::step(60);
    scene_typepages_hold();
    ASSERT_TRUE(paused) << f;
  }
  EXPECT_EQ(inked(0, TEXT_TOP, SCREEN_W, TEXT_BOTTOM), ink);
  fake_clock::step(60);
  scene_typepages_hold();
  EXPECT_FALSE(paused);
  EXPECT_EQ(inked(0, TEXT_TOP, SCREEN_W, TEXT_BOTTOM), 0) << "wiped";
  // After the fifth page the first follows.
  for (int p = 1; p < PAGES; p++) {
    while (!paused) scene_typepages_type_char();
    // Clearing the flag by hand skips the hold and its wipe, as only the page order matters here.
    paused = 0;
  }
  EXPECT_EQ(page, 0);
}

TEST_F(TypePagesTest, GlyphsClipAtTheScreensRightEdge) {
  // The glyph covers columns 316 to 323, so only its left half may appear.
  scene_typepages_put_glyph(316, TEXT_TOP, 'W' - 32);
  EXPECT_GT(inked(316, TEXT_TOP, 320, TEXT_TOP + 8), 0);
  for (int y = TEXT_TOP; y < TEXT_TOP + 8; y++)
    for (int x = 320; x < 324; x++) ASSERT_EQ(rgba_pixel(SCREEN, x, y)[3], 0) << x;
  scene_typepages_put_glyph(0, 252, 'W' - 32);  // rows 256.. are skipped
  // Indices are character codes less 32, so -1 and 96 stand for codes 31 and 128.
  scene_typepages_put_glyph(0, TEXT_TOP, -1);
  scene_typepages_put_glyph(0, TEXT_TOP, 96);
  EXPECT_EQ(inked(0, TEXT_TOP, 8, TEXT_TOP + 8), 0) << "glyphs outside the sheet draw nothing";
}

}  // namespace
}  // namespace typepages
