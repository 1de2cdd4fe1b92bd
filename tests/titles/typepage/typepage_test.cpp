// The typed page's scene state: remake-451 typing three characters a tick
// from its second tick on, remake-457 typing bursts of three every third
// frame through its loop's busy flag, the rows' colours taking the fresh ink,
// the page ending where a short text ends, the stars' steps and wrap, and the
// glyph writer's clipping.
#include <gtest/gtest.h>

#include <set>

#include "fake_clock.h"
#include "typepage.h"

extern const typepage::TypePageTitle typepage_remake_451;
extern const typepage::TypePageTitle typepage_remake_457;

namespace typepage {
namespace {

struct Page : ::testing::Test {
  void SetUp() override {
    fake_clock::install(1);
    window_width = 720;
    window_height = 576;
    fullscreen = 0;
  }
  static const unsigned char* pixel(int x, int y) { return text_pixels + 4 * (x + (size_t)y * BUFFER_WIDTH); }
};

TEST_F(Page, SteadyMemberTypesThreeATickFromItsSecondTick) {
  scene_typepage_reset(&typepage_remake_451);
  scene_typepage_tick();
  EXPECT_EQ(state.typed, 0);
  for (int tick = 2; tick <= 10; tick++) {
    scene_typepage_tick();
    EXPECT_EQ(state.typed, 3 * (tick - 1));
    EXPECT_EQ(state.upload, 1);
    state.upload = 0;  // the draw uploads and clears it
  }
  int ticks = 10;
  while (state.typed < PAGE_CHARACTERS && ticks < 1000) {
    scene_typepage_tick();
    ticks++;
  }
  EXPECT_EQ(ticks, 559) << "1672 characters, three a tick, from the second tick";
  EXPECT_EQ(state.line, LINES);
  EXPECT_EQ(state.column, 0);
  scene_typepage_tick();
  EXPECT_EQ(state.typed, PAGE_CHARACTERS);
  EXPECT_EQ(state.upload, 0) << "nothing more to upload once the page is complete";
}

TEST_F(Page, FreshInkTakesItsRowsColour) {
  scene_typepage_reset(&typepage_remake_451);
  for (int i = 0; i < 700; i++) scene_typepage_tick();
  std::set<unsigned> colours;
  int ink = 0;
  for (int r = 0; r < TEXT_ROWS; r++)
    for (int x = 0; x < COLUMNS * GLYPH_WIDTH; x++) {
      const unsigned char* p = pixel(x, TEXT_TOP + r);
      if (!p[3]) continue;
      unsigned c = (unsigned)p[0] << 16 | p[1] << 8 | p[2];
      ASSERT_EQ(c, typepage_remake_451.row_colours[r]) << "row " << r << " x " << x;
      colours.insert(c);
      ink++;
    }
  EXPECT_GT(ink, 5000);
  EXPECT_GT(colours.size(), 50u);
  EXPECT_EQ(typepage_remake_451.row_colours[0], 0x008888u);
}

TEST_F(Page, BurstMemberTypesThreeEveryThirdFrame) {
  scene_typepage_reset(&typepage_remake_457);
  std::vector<int> typed;
  for (int frame = 1; frame <= 12; frame++) {
    fake_clock::step(60);
    scene_typepage_loop_step();
    scene_typepage_tick();
    typed.push_back(state.typed);
  }
  EXPECT_EQ(typed, (std::vector<int>{0, 3, 3, 3, 6, 6, 6, 9, 9, 9, 12, 12}));
  EXPECT_EQ(state.upload, 1) << "uploaded on every frame until the page is complete";
  // With the fast flag the accumulator climbs by 2 x frame_speed instead of 4.
  scene_typepage_reset(&typepage_remake_457);
  fast_frame = 1;
  frame_speed = 0.25f;
  for (int frame = 1; frame <= 4; frame++) scene_typepage_tick();
  EXPECT_EQ(state.typed, 0);
  scene_typepage_tick();
  EXPECT_EQ(state.typed, 3);
  fast_frame = 0;
  frame_speed = 1.0f;
}

TEST_F(Page, ShortPageEndsWhereItsTextDoes) {
  TypePageTitle shorter = typepage_remake_451;
  shorter.page_size = 100;
  scene_typepage_reset(&shorter);
  for (int i = 0; i < 100; i++) scene_typepage_tick();
  EXPECT_EQ(state.typed, 100);
  EXPECT_EQ(state.upload, 0);
}

TEST_F(Page, StarsStepByLayerAndWrapOnTheSameFrame) {
  scene_typepage_reset(&typepage_remake_457);
  scene_typepage_stars_init();
  for (const StarRecord& s : stars) {
    EXPECT_GE(s.x, 0);
    EXPECT_LT(s.x, SCREEN_WIDTH);
    EXPECT_EQ((int)s.y % 2, 0);
    EXPECT_LT(s.y, 396);
  }
  EXPECT_EQ(stars[0].layer, 1);
  EXPECT_EQ(stars[STAR_COUNT - 1].layer, 3);
  stars[0].x = 10;
  stars[STAR_COUNT - 1].x = 715;
  frame_speed = 0.5f;  // not fast: remake-457's stars step 1
  scene_typepage_stars_move();
  EXPECT_EQ(stars[0].x, 12);
  EXPECT_EQ(stars[STAR_COUNT - 1].x, 0) << "721 restarts at 0";
  scene_typepage_reset(&typepage_remake_451);  // remake-451's follow frame_speed
  stars[0].x = 10;
  stars[0].layer = 2;
  scene_typepage_stars_move();
  EXPECT_EQ(stars[0].x, 12);
  frame_speed = 1.0f;
}

TEST_F(Page, GlyphsClipToTheWindowAndTheFont) {
  scene_typepage_reset(&typepage_remake_451);
  scene_put_glyph(0, TEXT_TOP, 716, 0, 'W' - 31, 170, 34, 34);  // half past the 720-wide window
  int inside = 0;
  for (int y = 0; y < 20; y++) {
    for (int x = 716; x < 720; x++) inside += pixel(x, y)[3] != 0;
    for (int x = 720; x < 730; x++) EXPECT_EQ(pixel(x, y)[3], 0);
  }
  EXPECT_GT(inside, 0);
  for (int n : {0, -5, GLYPHS + 1, 200}) {
    scene_typepage_reset(&typepage_remake_451);
    scene_put_glyph(0, TEXT_TOP, 100, 0, n, 170, 34, 34);
    int any = 0;
    for (int y = 0; y < 20; y++)
      for (int x = 100; x < 108; x++) any += pixel(x, y)[3] != 0;
    EXPECT_EQ(any, 0) << n;
  }
}

}  // namespace
}  // namespace typepage
