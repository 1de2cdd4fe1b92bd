// The XOR ray moire's state: the wedges and the gaps between them, the line
// stepping from the lower end, the wave table and the drifting offsets, the
// window's 72-frame unroll and its roll back, the pages with their holds, and
// the presses each state accepts (none once the fifth page has gone, so no
// page past the five is printed).
#include <gtest/gtest.h>

#include <cstring>

#include "fake_clock.h"
#include "gfx_vector.h"
#include "xorrays.h"

extern const xorrays::XorRaysTitle xorrays_remake_144;

using namespace xorrays;

namespace {

class XorRaysTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fake_clock::install(1);
    fullscreen = 0;
    window_width = 704;
    window_height = 544;
    frame_speed = 1.0f;
    scene_xorrays_setup(&xorrays_remake_144);
  }
  const unsigned char* ray(int x, int y) { return rgba_pixel(RAY_BUFFER, x, y); }
  const unsigned char* text(int x, int y) { return rgba_pixel(TEXT_BUFFER, x, y); }
  // Runs the scene's per-frame state steps of a drawing pass.
  void frame() {
    fake_clock::step(60);
    scene_xorrays_hold_step();
    scene_xorrays_slide_window();
    scene_xorrays_wave_offsets();
    scene_xorrays_print_page();
  }
  void open_window(int frames = 72) {
    window_started = 1;
    window_h = 1.0f;
    for (int f = 0; f < frames; f++) frame();
  }
  int red_pixels() {
    int n = 0;
    for (int y = TEXT_AREA_Y; y < TEXT_AREA_Y + TEXT_AREA_H; y++)
      for (int x = TEXT_AREA_X; x < TEXT_AREA_X + TEXT_AREA_W; x++) n += text(x, y)[0] == 187 && text(x, y)[1] == 17;
    return n;
  }
};

TEST_F(XorRaysTest, WedgesAndTheGapsBetweenThem) {
  const int inside[][2] = {{20, 4}, {100, 4}, {630, 20}, {630, 500}, {20, 507}, {4, 60}, {319, 255}};
  const int gaps[][2] = {{65, 2}, {630, 60}, {4, 90}, {600, 508}, {4, 20}};
  for (auto& p : inside) {
    const unsigned char* c = ray(p[0], p[1]);
    EXPECT_TRUE(c[0] == 17 && c[1] == 51 && c[2] == 51 && c[3] == 255) << p[0] << "," << p[1];
  }
  for (auto& p : gaps) EXPECT_EQ(ray(p[0], p[1])[3], 0) << p[0] << "," << p[1];
  // Nothing right of column 639.
  int beyond = 0;
  for (int y = 0; y < RAY_ROWS; y++)
    for (int x = 640; x < RAY_W; x++) beyond += ray(x, y)[3] != 0;
  EXPECT_EQ(beyond, 0);
}

// A line is plotted from its lower end, both ends included, one point a
// step of the major axis; horizontal lines are drawn too.
TEST_F(XorRaysTest, LinesFromTheLowerEnd) {
  std::memset(ray_pixels, 0, sizeof ray_pixels);
  scene_xorrays_draw_line(0, 0, 10, 3, 9, 9, 9, 0);
  scene_xorrays_draw_line(0, 20, 10, 20, 9, 9, 9, 0);
  int points = 0, top = 0, bottom = 0;
  for (int y = 0; y < 30; y++)
    for (int x = 0; x < 20; x++)
      if (ray(x, y)[3]) {
        points++;
        top += y == 20;
        bottom += y <= 3;
      }
  EXPECT_EQ(points, 22);
  EXPECT_EQ(top, 11);
  EXPECT_EQ(bottom, 11);
  EXPECT_EQ(ray(0, 0)[3], 255);
  EXPECT_EQ(ray(10, 3)[3], 255);
  // Points outside 640 x 512 are dropped.
  scene_xorrays_draw_line(630, 510, 650, 520, 9, 9, 9, 0);
  EXPECT_EQ(ray(639, 511)[3], 0);
}

TEST_F(XorRaysTest, WaveTableAndOffsets) {
  EXPECT_EQ(scene_xorrays_wave(0), 0);
  EXPECT_EQ(scene_xorrays_wave(128), 2048);
  EXPECT_EQ(wave_table[384], 65536u - 2048u);
  EXPECT_EQ(scene_xorrays_wave(384), -2048);
  scene_xorrays_wave_offsets();
  EXPECT_EQ(tx, 142);
  EXPECT_EQ(ty1, 118 * scene_xorrays_wave(1) / 2048 + 118);
  EXPECT_EQ(ty2, 80 * scene_xorrays_wave(2) / 2048 + 118 + 38 * scene_xorrays_wave(1) / 2048);
  // Offsets stay inside the drawn rays: ty + H at most 512, tx + W at most 640.
  for (int f = 0; f < 2000; f++) {
    scene_xorrays_wave_offsets();
    ASSERT_GE(tx, 0);
    ASSERT_LE(tx + view_w, 640);
    ASSERT_GE(ty1, 0);
    ASSERT_LE(ty1 + view_h, 512);
    ASSERT_GE(ty2, 0);
    ASSERT_LE(ty2 + view_h, 512);
  }
  wave_phase[1] = 511.0f;
  scene_xorrays_wave_offsets();
  EXPECT_EQ(wave_phase[1], 0.0f);
}

// Nothing moves before the start timer; then the window unrolls in 72 frames,
// and page 0 is printed in the frame the opening ends.
TEST_F(XorRaysTest, WindowUnrollsInSeventyTwoFrames) {
  for (int f = 0; f < 10; f++) frame();
  EXPECT_EQ(window_h, 0.0f);
  EXPECT_EQ(window_y, 272.0f);
  window_started = 1;
  window_h = 1.0f;
  for (int f = 0; f < 71; f++) frame();
  EXPECT_EQ(window_opening, 1);
  EXPECT_EQ(red_pixels(), 0);
  frame();
  EXPECT_EQ(window_opening, 0);
  EXPECT_EQ(window_y, 128.0f);
  EXPECT_EQ(window_h, 144.0f);
  EXPECT_EQ(page_written, 1);
  EXPECT_EQ(page_waiting, 1);
  EXPECT_GT(red_pixels(), 100);
}

// Page holds of 4, 8, 8, 12 and 196 s; a press turns the page at once and the
// hold starts again when the next page is printed.
TEST_F(XorRaysTest, PageHoldsAndPresses) {
  scene_xorrays_click();  // before the window opens: nothing
  EXPECT_EQ(page_index, 0);
  open_window();
  ASSERT_EQ(page_written, 1);
  for (int f = 0; f < 239; f++) frame();
  EXPECT_EQ(page_index, 0);
  for (int f = 0; f < 3; f++) frame();
  EXPECT_EQ(page_index, 1);
  EXPECT_EQ(page_written, 1);
  scene_xorrays_click();
  EXPECT_EQ(page_index, 2);
  EXPECT_EQ(page_waiting, 0);
  frame();
  EXPECT_EQ(page_written, 1);
  for (int f = 0; f < 470; f++) frame();
  EXPECT_EQ(page_index, 2);
  for (int f = 0; f < 15; f++) frame();
  EXPECT_EQ(page_index, 3);
  scene_xorrays_click();
  frame();
  scene_xorrays_click();  // the fifth page: the window closes
  EXPECT_EQ(page_index, 5);
  EXPECT_EQ(window_closing, 1);
  EXPECT_EQ(red_pixels(), 0);
  scene_xorrays_click();
  EXPECT_EQ(page_index, 5);
  for (int f = 0; f < 72; f++) frame();
  EXPECT_EQ(window_closed, 1);
  EXPECT_EQ(window_h, 0.0f);
  // After the window has closed and before the loop ends, a press changes nothing.
  scene_xorrays_click();
  scene_xorrays_next_page();
  frame();
  EXPECT_EQ(page_index, 5);
  EXPECT_EQ(red_pixels(), 0);
}

TEST_F(XorRaysTest, FullScreenPlacement) {
  fullscreen = 1;
  window_width = 640;
  window_height = 480;
  scene_xorrays_setup(&xorrays_remake_144);
  EXPECT_EQ(view_w, 320);
  EXPECT_EQ(view_h, 240);
  EXPECT_EQ(ray_x, 0);
  EXPECT_EQ(ray_y, 0);
  EXPECT_EQ(text_x, 64);
  EXPECT_EQ(strip_y, 452);
  // From 272 up to 128 - 32: 88 frames, the height held at 144 from the 72nd.
  open_window(87);
  EXPECT_EQ(window_opening, 1);
  EXPECT_EQ(window_h, 144.0f);
  frame();
  EXPECT_EQ(window_opening, 0);
  EXPECT_EQ(window_y, 96.0f);
  fullscreen = 0;
}

TEST_F(XorRaysTest, WindowShapeAndBitmap) {
  int window = 0, holes = 0;
  for (int y = 0; y < 144; y++)
    for (int x = 0; x < 256; x++) {
      const unsigned char* c = text(x, y);
      if (xorrays_remake_144.window_mask[y * 256 + x]) {
        holes++;
        EXPECT_EQ(c[3], 0);
      } else {
        window += c[0] == 221 && c[1] == 204 && c[2] == 238 && c[3] == 255;
      }
    }
  EXPECT_EQ(window + holes, 256 * 144);
  EXPECT_GT(holes, 200);
  int bits = 0;
  for (int y = 0; y < 6; y++)
    for (int x = 0; x < 31; x++) bits += text(x, 144 + y)[0] == 221 && text(x, 144 + y)[1] == 170;
  EXPECT_GT(bits, 10);
}

}  // namespace
