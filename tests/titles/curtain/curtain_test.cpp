// The curtain's scene state: the picture lowered 8 a step with palette entry
// 1 changed from the first step, snapped to 276; the plate sliding in a pixel
// a step and its image entering from the left; the embossed glyph; a page of
// 640 characters and its 6.9 s hold; the click only while typing; the plate
// out, the picture raised and the exit flag; a short page not read past.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "fake_clock.h"
#include "curtain.h"
#include "win32.h"

extern const curtain::CurtainTitle curtain_remake_444;
extern const curtain::CurtainTitle curtain_remake_448;

namespace curtain {
namespace {

unsigned rgba(const unsigned char* buffer, int width, int x, int y) {
  const unsigned char* p = buffer + 4 * (x + (size_t)y * width);
  return (unsigned)p[0] << 24 | p[1] << 16 | p[2] << 8 | p[3];
}
unsigned text(int x, int y) { return rgba(text_pixels, BUFFER_WIDTH, x, y); }

struct Curtain : ::testing::Test {
  void SetUp() override {
    fake_clock::install(1);
    window_width = 640;
    window_height = 512;
    fullscreen = 0;
    vsync_copy = 1;
    fast_frame = 0;
    frame_speed = 1.0f;
    scene_curtain_reset(&curtain_remake_444);
    scene_curtain_convert_picture();
  }
  void TearDown() override { vsync_copy = 0; }
};

TEST_F(Curtain, LoweringChangesEntryOneThenPlateSlidesInThenTypingIsAllowed) {
  ASSERT_EQ(palette[3], 170);
  state.lowering = 1;
  state.picture_upload = 0;
  scene_curtain_move();
  EXPECT_EQ(palette[3], 102);
  EXPECT_EQ(palette[4], 102);
  EXPECT_EQ(palette[5], 68);
  EXPECT_EQ(state.picture_upload, 1);
  EXPECT_EQ(state.picture_y, 8);
  int frames = 1;
  while (state.lowering) {
    scene_curtain_move();
    frames++;
  }
  EXPECT_EQ(frames, 36) << "35 steps of 8 to 280, then snapped";
  EXPECT_EQ(state.picture_y, LOWERED_Y);
  EXPECT_EQ(state.plate_in, 1);
  frames = 0;
  while (!state.typing_allowed) {
    scene_curtain_move();
    frames++;
  }
  EXPECT_EQ(frames, 32) << "the plate's first step runs with the lowering's last";
  EXPECT_EQ(state.plate_x, 0);
  EXPECT_EQ(state.plate_upload, 0);
  // At x 0 the whole plate image shows, on the plate grey; past it the grey fill.
  for (int y = 0; y < PLATE_ROWS; y++)
    for (int x = 0; x < PLATE_WIDTH; x++) {
      int i = curtain_remake_444.plate[y * PLATE_WIDTH + x];
      unsigned want = 0xDDDDDDFFu;
      if (i) {
        const unsigned char* c = curtain_remake_444.plate_palette + 3 * i;
        want = (unsigned)c[0] << 24 | c[1] << 16 | c[2] << 8 | 255;
      }
      ASSERT_EQ(rgba(plate_pixels, PLATE_BUFFER_WIDTH, x, y), want) << x << "," << y;
    }
  EXPECT_EQ(rgba(plate_pixels, PLATE_BUFFER_WIDTH, 50, 5), 0xDDDDDDFFu);
}

TEST_F(Curtain, PlateImageEntersFromTheLeftEdge) {
  state.plate_x = -16;
  scene_curtain_draw_plate();
  for (int y = 0; y < PLATE_ROWS; y++)
    for (int x = 0; x < 32; x++) {
      unsigned got = rgba(plate_pixels, PLATE_BUFFER_WIDTH, x, y);
      if (x >= 16) {
        ASSERT_EQ(got, 0xDDDDDDFFu) << x;
        continue;
      }
      int i = curtain_remake_444.plate[y * PLATE_WIDTH + x + 16];
      if (!i) {
        ASSERT_EQ(got, 0xDDDDDDFFu);
      }
    }
}

TEST_F(Curtain, EmbossedGlyphLightWhereItsWhiteCopyLiesUnderIt) {
  int glyph = 'W' - 32;
  scene_curtain_put_glyph(0, 1, 0, 0, glyph, 0);
  scene_curtain_put_glyph(0, 0, 0, 0, glyph, 1);
  const unsigned char* cell = curtain_remake_444.font + glyph * 64;
  for (int y = 0; y < 9; y++)
    for (int x = 0; x < 8; x++) {
      bool set = y < 8 && cell[y * 8 + x] == 1, above = y > 0 && cell[(y - 1) * 8 + x] == 1;
      unsigned want = set ? (above ? 0x8899AAFFu : 0x335566FFu) : (above ? 0xFFFFFFFFu : 0u);
      ASSERT_EQ(text(x, y), want) << x << "," << y;
    }
  // Outside the font nothing; clipped to 320 x 256.
  scene_clear_work_buffer();
  for (int g : {-1, GLYPHS, 300}) scene_curtain_put_glyph(0, 0, 100, 100, g, 0);
  scene_curtain_put_glyph(0, 0, 316, 252, glyph, 0);
  int outside = 0, inside = 0;
  for (int y = 0; y < 270; y++)
    for (int x = 0; x < 330; x++)
      if (text(x, y)) (x >= 316 && x < 320 && y >= 252 && y < 256 ? inside : outside)++;
  EXPECT_EQ(outside, 0);
  EXPECT_GT(inside, 0);
}

TEST_F(Curtain, PageOf640CharactersHeldForSixPointNineSeconds) {
  state.typing_allowed = 1;
  int calls = 0;
  while (!state.page_done) {
    scene_curtain_tick();
    calls++;
  }
  EXPECT_EQ(calls, 640 + 15 + 1);
  EXPECT_EQ(state.text_upload, 0);
  EXPECT_EQ(state.page_index, 1);
  int ink = 0;
  for (int y = 0; y < 9; y++)
    for (int x = 0; x < 320; x++) ink += text(x, y) != 0;
  EXPECT_GT(ink, 100);
  state.started = 1;
  for (int frame = 1; frame <= 414; frame++) {
    fake_clock::step(60);
    scene_curtain_loop_step();
    ASSERT_EQ(state.page_done, 1) << frame;
  }
  fake_clock::step(60);
  scene_curtain_loop_step();
  EXPECT_EQ(state.page_done, 0);
  EXPECT_EQ(state.text_upload, 1);
  int any = 0;
  for (int y = 0; y < 256; y++)
    for (int x = 0; x < 320; x++) any += text(x, y) != 0;
  EXPECT_EQ(any, 0) << "the text buffer is cleared at the page change";
}

TEST_F(Curtain, ClickOnlyWhileTypingThenPlateOutRaisingAndExit) {
  scene_curtain_message(WM_LBUTTONDOWN, MK_LBUTTON, 0);
  EXPECT_EQ(state.plate_out, 0) << "not before typing is allowed";
  state.lowering = 1;
  while (!state.typing_allowed) scene_curtain_move();
  for (int i = 0; i < 50; i++) scene_curtain_tick();
  scene_curtain_message(WM_RBUTTONDOWN, MK_RBUTTON, 0);
  EXPECT_EQ(state.plate_out, 0);
  scene_curtain_message(WM_LBUTTONDOWN, MK_LBUTTON, 0);
  EXPECT_EQ(state.plate_out, 1);
  EXPECT_EQ(state.plate_upload, 1);
  EXPECT_EQ(state.typing_allowed, 0);
  EXPECT_EQ(text(4, 4), 0u) << "the text is cleared";
  int frames = 0;
  while (state.plate_out) {
    scene_curtain_move();
    frames++;
  }
  EXPECT_EQ(frames, 33);
  EXPECT_EQ(state.raising, 1);
  frames = 0;
  while (!state.exit) {
    scene_curtain_move();
    frames++;
  }
  EXPECT_EQ(frames, 36);
  EXPECT_EQ(state.picture_y, 0);
  EXPECT_EQ(palette[3], 170) << "entry 1 back at rest";
  EXPECT_EQ(scene_curtain_end_test(), 1);
}

TEST_F(Curtain, ShortPageIsNotReadPast) {
  CurtainTitle shorter = curtain_remake_448;
  const std::string page(10, 'W');
  for (int p = 0; p < PAGES; p++) {
    shorter.pages[p] = page.c_str();
    shorter.page_sizes[p] = (int)page.size();
  }
  scene_curtain_reset(&shorter);
  state.typing_allowed = 1;
  while (!state.page_done) scene_curtain_tick();
  int first = 0, rest = 0;
  for (int y = 0; y < 256; y++)
    for (int x = 0; x < 320; x++)
      if (text(x, y)) (y < 9 && x < 80 ? first : rest)++;
  EXPECT_GT(first, 100);
  EXPECT_EQ(rest, 0);
}

TEST_F(Curtain, GeometryOfTheWindowAndTheFullScreen) {
  scene_curtain_geometry();
  EXPECT_EQ(geometry.width, 640);
  EXPECT_EQ(geometry.plate_width, 64);
  EXPECT_EQ(geometry.plate_height, 20);
  EXPECT_EQ(centre_x, 0);
  EXPECT_EQ(centre_y, 0);
  fullscreen = 1;
  window_width = 800;
  window_height = 600;
  scene_curtain_geometry();
  EXPECT_EQ(geometry.width, 750);
  EXPECT_EQ(geometry.picture_height, 600);
  EXPECT_EQ(geometry.plate_width, 75);
  EXPECT_EQ(geometry.plate_height, 23);
  EXPECT_EQ(centre_x, 25);
  EXPECT_EQ(centre_y, 0);
  fullscreen = 0;
}

}  // namespace
}  // namespace curtain
