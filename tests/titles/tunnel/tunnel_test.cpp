// The tunnel scene's state on its titles' data: the picture's 32 sharpening
// steps, the panel's slide (its first position reads the curve's last entry),
// the hold, the pages and the underscore, the ring that keeps copy and paste
// aligned, the jitter and the colour drift.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "../fake_clock.h"
#include "shell.h"
#include "tunnel.h"

extern const tunnel::TunnelData tunnel_remake_106;
extern const tunnel::TunnelData tunnel_remake_134;

namespace {

using namespace tunnel;

void reset(const TunnelData& title) {
  data = &title;
  fake_clock::install(1);
  window_width = 720;
  window_height = 576;
  fullscreen = 0;
  scene_tunnel_setup();
}

TEST(TunnelPicture, SharpensInThirtyTwoStepsOfThreeFramesThenTheTunnelStarts) {
  reset(tunnel_remake_106);
  EXPECT_EQ(centre_x, 40);
  EXPECT_EQ(centre_y, 32);
  EXPECT_EQ(panel_x, 184);
  EXPECT_EQ(page_index, 1);  // page 0 printed at start
  int frames = 0;
  int sharp_at = -1;
  while (tunnel_phase == 0 && frames < 1000) {
    fake_clock::step(60);
    scene_tunnel_mosaic_step();
    frames++;
    if (sharp_at < 0 && mosaic_block[0] == 1 && mosaic_block[1] == 1) sharp_at = frames;
  }
  EXPECT_EQ(frames, 96);
  EXPECT_EQ(sharp_at, 93);  // the 31st step
  EXPECT_TRUE(text_hold);
  // The colours have moved 8 x 32 steps: at their targets.
  const int targets[3][3] = {{255, 255, 255}, {187, 187, 187}, {102, 102, 102}};
  for (int e = 1; e < 4; e++)
    for (int c = 0; c < 3; c++) EXPECT_EQ(mosaic_palette[e][c], targets[e - 1][c]);
}

TEST(TunnelPicture, CoarseBlocksShowTheirTopLeftPixel) {
  reset(tunnel_remake_106);
  mosaic_block[0] = 16;
  mosaic_block[1] = 16;
  scene_tunnel_mosaic_step();
  for (int y = 0; y < PICTURE_H; y += 7)
    for (int x = 0; x < PICTURE_W; x += 5) {
      const int bx = 16 * (x / 16), by = 16 * (y / 16);
      EXPECT_EQ(memcmp(picture_image + 4 * (y * 256 + x), picture_image + 4 * (by * 256 + bx), 4), 0) << x << "," << y;
    }
  EXPECT_TRUE(picture_dirty);
}

TEST(TunnelPanel, HeldTenSecondsSlidesInReadingTheCurvesLastEntryThenOut) {
  reset(tunnel_remake_106);
  tunnel_phase = 1;
  text_hold = 1;
  shell_timer_start(text_timer);
  for (int frame = 1; frame <= 600; frame++) {
    fake_clock::step(60);
    scene_tunnel_hold();
    scene_tunnel_wipe_step();
    ASSERT_TRUE(text_hold) << frame;
  }
  EXPECT_EQ(wipe_offset, 248.0f);
  fake_clock::step(60);
  scene_tunnel_hold();
  EXPECT_FALSE(text_hold);
  // Sliding in from position 63: the first step stands at the curve's end.
  scene_tunnel_wipe_step();
  EXPECT_EQ(wipe_offset, (float)wipe_curve[WIPE_STEPS - 1]);
  int frames = 1;
  while (!text_hold && frames < 200) {
    scene_tunnel_wipe_step();
    frames++;
  }
  EXPECT_EQ(frames, 64);  // 63 steps of the curve, then the stop
  EXPECT_EQ(wipe_offset, 0.0f);
  EXPECT_EQ(wipe_direction, 1);
  // Out again after the hold: 63 steps, then the next page is printed hidden.
  text_hold = 0;
  frames = 0;
  while (wipe_direction == 1 && frames < 200) {
    scene_tunnel_wipe_step();
    frames++;
  }
  EXPECT_EQ(frames, 64);
  EXPECT_EQ(wipe_offset, 248.0f);
  EXPECT_EQ(page_index, 2);
}

TEST(TunnelPanel, LargeStepsStayInsideTheCurve) {
  reset(tunnel_remake_106);
  tunnel_phase = 1;
  for (float speed : {0.3f, 3.0f, 10.0f, 70.0f}) {
    frame_speed = speed;
    for (int i = 0; i < 400; i++) {
      text_hold = 0;
      scene_tunnel_wipe_step();
      EXPECT_GE(wipe_offset, 0.0f);
      EXPECT_LE(wipe_offset, 248.0f);
    }
  }
}

// The glyph drawn at the page's first character position.
std::vector<unsigned char> cell(int line, int column) {
  std::vector<unsigned char> v;
  for (int y = 0; y < GLYPH_SIZE; y++)
    for (int x = 0; x < GLYPH_SIZE; x++) {
      const unsigned char* p = page_image + 4 * ((page_origin_y + 9 * line + y) * 256 + 8 * column + x);
      v.insert(v.end(), p, p + 4);
    }
  return v;
}

TEST(TunnelPages, SixPagesInTurnAndRemake134DrawsUnderscoreWithGlyph95) {
  for (const TunnelData* t : {&tunnel_remake_106, &tunnel_remake_134}) {
    reset(*t);
    for (int k = 0; k < PAGES; k++) scene_tunnel_print_page();
    EXPECT_EQ(page_index, 1);
    EXPECT_EQ((int)strlen(t->pages), PAGES * PAGE_CHARS);
  }
  EXPECT_EQ(tunnel_remake_106.underscore_glyph, '_' - 32);
  EXPECT_EQ(tunnel_remake_134.underscore_glyph, 95);
  static TunnelData probe;
  probe = tunnel_remake_134;
  static char text[PAGES * PAGE_CHARS + 1];
  memset(text, ' ', sizeof text - 1);
  text[0] = '_';
  probe.pages = text;
  reset(probe);
  const std::vector<unsigned char> underscore = cell(0, 0);
  memset(page_image, 0, sizeof page_image);
  scene_tunnel_put_glyph(0, page_origin_y, 95);
  EXPECT_EQ(cell(0, 0), underscore);
  // White glyph bytes, black ring: only those two colours, opaque.
  int white = 0;
  for (size_t i = 0; i < underscore.size(); i += 4)
    if (underscore[i + 3]) {
      EXPECT_TRUE(underscore[i] == 255 || underscore[i] == 0);
      white += underscore[i] == 255;
    }
  EXPECT_GT(white, 3);
}

TEST(TunnelCanvas, CopyAndPasteConsumeTheRingForEveryCellInsideOrOut) {
  reset(tunnel_remake_106);
  int ring = 0;
  scene_tunnel_copy_block(-40, -40, BLOCK, BLOCK, &ring);  // wholly outside
  EXPECT_EQ(ring, BLOCK * BLOCK);
  scene_tunnel_copy_block(500, 500, BLOCK, BLOCK, &ring);  // partly outside
  EXPECT_EQ(ring, 2 * BLOCK * BLOCK);
  ring = RING_BYTES - 10;
  scene_tunnel_paste_block(0, 0, &ring);
  EXPECT_EQ(ring, BLOCK * BLOCK - 10);  // wrapped
  // Row 0 and column 0 are never written.
  memset(tunnel_canvas, 0, sizeof tunnel_canvas);
  memset(block_ring, 3, sizeof block_ring);
  ring = 0;
  scene_tunnel_paste_block(0, 0, &ring);
  EXPECT_EQ(tunnel_canvas[0], 0);
  EXPECT_EQ(tunnel_canvas[5], 0);
  EXPECT_EQ(tunnel_canvas[5 * CANVAS_W], 0);
  EXPECT_EQ(tunnel_canvas[CANVAS_W + 1], 3);
  // Nothing is pasted beyond column 511.
  ring = 0;
  scene_tunnel_paste_block(500, 10, &ring);
  EXPECT_EQ(tunnel_canvas[10 * CANVAS_W + 511], 3);
  EXPECT_EQ(tunnel_canvas[10 * CANVAS_W + 512], 0);
}

TEST(TunnelCanvas, OneTickAFrameAtMostTheSeedAtTheCentreAndTheColoursDrift) {
  reset(tunnel_remake_106);
  EXPECT_EQ(tick_count, 1);  // the set-up's step
  frame_speed = 5.0f;
  scene_tunnel_step();
  EXPECT_EQ(tick_count, 2);
  frame_speed = 0.5f;
  scene_tunnel_step();
  EXPECT_EQ(tick_count, 2);
  scene_tunnel_step();
  EXPECT_EQ(tick_count, 3);
  // The centre marker at (158, 125).
  EXPECT_EQ(tunnel_image[4 * (125 * 512 + 158) + 3], 0);
  EXPECT_EQ(tunnel_image[4 * (125 * 512 + 159) + 3], 255);
  EXPECT_EQ(tunnel_image[4 * (126 * 512 + 158) + 0], 68);
  // The targets of two slots change places every 255 ticks.
  frame_speed = 1.0f;
  int before[3][3];
  memcpy(before, tunnel_targets, sizeof before);
  while (swap_count != 0 || tick_count < 10) scene_tunnel_step();
  EXPECT_EQ(tunnel_targets[0][0], before[1][0]);
  EXPECT_EQ(tunnel_targets[1][0], before[0][0]);
  EXPECT_EQ(swap_slot, 1);
}

}  // namespace
