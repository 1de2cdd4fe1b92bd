// The jittering pages' scene state on remake-236's data: the start fade and
// the clicks it ignores, the exit fade to the quit flag, the text fades and
// the 4 s hold, the three layers with their jitter offsets, the transparent
// cells of the space (glyph 47, past the sheet) and of unknown characters,
// the layer pacing, and the full-screen corner moved up six rows.
#include <gtest/gtest.h>

#include <cstring>

#include "fake_clock.h"
#include "jitterpages.h"
#include "win32.h"

extern const jitterpages::JitterPagesTitle jitterpages_remake_236;

namespace jitterpages {
namespace {

class JitterPagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fake_clock::install(1);
    fullscreen = 0;
    scene_jitterpages_reset(&jitterpages_remake_236);
  }
  void TearDown() override {
    frame_speed = 1.0f;
    fast_frame = 0;
    fullscreen = 0;
  }
};

// The top row of the set pixels of a cell in layer k, -1 when it is empty.
int cell_top(int k, int line, int column) {
  for (int y = LAYER_ROWS * k + 21 * line; y < LAYER_ROWS * k + 21 * line + 21; y++)
    for (int x = 96 + GLYPH_W * column; x < 96 + GLYPH_W * (column + 1); x++)
      if (rgba_pixel(TEXT, x, y)[3]) return y - LAYER_ROWS * k - 21 * line;
  return -1;
}

TEST_F(JitterPagesTest, TheStartFadeWhitensThenShowsThePictureAndIgnoresClicks) {
  for (int f = 0; f < 50; f++) {
    scene_jitterpages_click(WM_LBUTTONDOWN, 1, 0);
    scene_jitterpages_fades();
  }
  EXPECT_FALSE(exit_flag) << "clicks during the start fade are ignored";
  EXPECT_NEAR(background, 1.0f, 1e-4);
  EXPECT_EQ(picture_alpha, 0.0f);
  int frames = 0;
  while (start_fade && frames < 100) {
    scene_jitterpages_fades();
    frames++;
  }
  EXPECT_NEAR(frames, 51, 1);
  EXPECT_EQ(picture_alpha, 1.0f);
  scene_jitterpages_click(WM_LBUTTONUP, 0, 0);
  EXPECT_FALSE(exit_flag);
  scene_jitterpages_click(WM_LBUTTONDOWN, 1, 0);
  EXPECT_TRUE(exit_flag);
  // The exit: everything falls together; the quit flag once the picture is gone.
  text_alpha = 1.0f;
  frames = 0;
  while (!quit && frames < 100) {
    scene_jitterpages_fades();
    scene_jitterpages_text_step();
    frames++;
  }
  EXPECT_NEAR(frames, 50, 1);
  EXPECT_EQ(grey + background + picture_alpha + text_alpha, 0.0f);
  EXPECT_FALSE(exit_flag);
  EXPECT_TRUE(scene_jitterpages_quit());
}

TEST_F(JitterPagesTest, TheFirstHoldRendersPageZeroThenFadeInHoldFadeOut) {
  start_fade = 0;
  // The hold runs 4 s from its start.
  for (int f = 0; f < 240; f++) {
    fake_clock::step(60);
    scene_jitterpages_hold();
    ASSERT_TRUE(hold) << f;
  }
  fake_clock::step(60);
  scene_jitterpages_hold();
  EXPECT_FALSE(hold);
  EXPECT_TRUE(fade_out);
  scene_jitterpages_text_step();  // at alpha 0 the fade-out ends at once and renders page 0
  EXPECT_FALSE(fade_out);
  EXPECT_TRUE(fade_in);
  EXPECT_EQ(page_index, 1);
  EXPECT_GE(cell_top(0, 0, 2), 0) << "page 0 printed";
  int frames = 1;
  while (fade_in && frames < 100) {
    scene_jitterpages_text_step();
    frames++;
  }
  EXPECT_NEAR(frames, 51, 1);
  EXPECT_TRUE(hold);
  EXPECT_EQ(text_alpha, 1.0f);
  // After the eleventh page the first follows.
  page_index = PAGES - 1;
  fade_out = 1;
  text_alpha = 0.01f;
  scene_jitterpages_text_step();
  EXPECT_EQ(page_index, 0);
}

TEST_F(JitterPagesTest, ThreeLayersJitterByTheTable) {
  const char* page = jitterpages_remake_236.pages;
  for (int start : {0, 5}) {
    jitter_index = start;
    scene_jitterpages_render_page(0);
    EXPECT_EQ(jitter_index, start) << "84 glyphs of 3 layers take the index round 21 times";
    int checked = 0;
    for (int l = 0; l < PAGE_LINES; l++)
      for (int c = 0; c < PAGE_COLUMNS; c++) {
        if (page[l * PAGE_COLUMNS + c] == ' ') continue;
        const int g = l * PAGE_COLUMNS + c;
        const int t0 = cell_top(0, l, c) - JITTER[(start + 3 * g) % JITTER_ENTRIES];
        for (int k = 1; k < LAYERS; k++)
          ASSERT_EQ(cell_top(k, l, c) - JITTER[(start + 3 * g + k) % JITTER_ENTRIES], t0) << l << "," << c << "," << k;
        checked++;
      }
    EXPECT_GT(checked, 30);
  }
}

TEST_F(JitterPagesTest, SpacesAndUnknownCharactersLeaveTransparentCells) {
  EXPECT_EQ(scene_charset_index(' ', PAGE_CHARSET), GLYPHS) << "the space asks for glyph 47";
  EXPECT_EQ(scene_charset_index('a', PAGE_CHARSET), -1);
  for (int glyph : {GLYPHS, -1, 1000}) {
    scene_jitterpages_put_glyph(96, 0, 0);  // an 'A' first
    EXPECT_GE(cell_top(0, 0, 0), 0);
    scene_jitterpages_put_glyph(96, 0, glyph);
    EXPECT_EQ(cell_top(0, 0, 0), -1) << glyph;
  }
  // Glyphs are cut at column 320.
  scene_jitterpages_put_glyph(312, 0, 'W' - 'A');
  for (int y = 0; y < GLYPH_H; y++) EXPECT_EQ(rgba_pixel(TEXT, 320, y)[3], 0);
}

TEST_F(JitterPagesTest, TheShownLayerChangesEveryFourFramesOrByTheSpeed) {
  start_fade = 0;
  const struct {
    int fast;
    float speed;
    int frames, layer;
  } cases[] = {{0, 1.0f, 4, 1}, {0, 1.0f, 3, 0}, {0, 1.0f, 12, 0}, {0, 0.1f, 8, 2}, {1, 0.5f, 8, 1}, {1, 2.0f, 4, 2}};
  for (auto c : cases) {
    layer = 0;
    layer_countdown = 3.0f;
    fast_frame = c.fast;
    frame_speed = c.speed;
    for (int f = 0; f < c.frames; f++) scene_jitterpages_text_step();
    EXPECT_EQ(layer, c.layer) << c.fast << " " << c.speed << " " << c.frames;
  }
}

TEST_F(JitterPagesTest, FullScreenShowsTheBottomRightCornerSixRowsHigher) {
  const JitterPagesTitle& t = jitterpages_remake_236;
  fullscreen = 1;
  scene_jitterpages_convert_picture();
  for (int y = 240; y < PICTURE_H; y++)
    for (int x = 290; x < PICTURE_W; x++) {
      const unsigned char* p = rgba_pixel(PICTURE, x, y - 6);
      ASSERT_EQ(std::memcmp(p, t.palette + 3 * t.picture[y * PICTURE_W + x], 3), 0);
      ASSERT_EQ(p[3], 255);
    }
  const int v = t.picture[236 * PICTURE_W + 100];
  if (v) {
    EXPECT_EQ(std::memcmp(rgba_pixel(PICTURE, 100, 236), t.palette + 3 * v, 3), 0) << "the rest stays";
  }
}

}  // namespace
}  // namespace jitterpages
