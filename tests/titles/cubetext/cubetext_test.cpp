// The cube over typed pages, on the scene's state: the half-sine path table;
// a run of the path in 512 frames at 60 Hz with vertical sync (569 at 0.9 a
// frame otherwise); the four shapes of the counter's low bits and its wrap
// at 255; the pause that lets the path run on; the typer's character a frame,
// its lines and the page end's hold of 7.0 or 10.2 s; the scroll of 4 rows a
// frame to the other half, its clear and the logo's rows; the cover grey where
// the cube lies over writing; the glyphs' clip; the music fade of 128 frames
// after a click, with the right button no longer heard.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "cubetext.h"
#include "fake_clock.h"
#include "win32.h"

extern const cubetext::CubeTextTitle cubetext_remake_180;

namespace cubetext {
namespace {

class CubeText : public ::testing::Test {
 protected:
  void SetUp() override {
    fake_clock::install(1);
    window_width = 720, window_height = 576, fullscreen = 0;
    scene_cubetext_setup(&cubetext_remake_180);
    shell_timer_start(hold_timer);
  }
  // One pass of the loop at 60 a second without the GL part of the draw.
  void frame() {
    fake_clock::step(60);
    scene_cubetext_hold_test();
    std::memset(object_pixels, 0, (size_t)1024 * 256 * 4);
    scene_cubetext_draw_object();
    scene_cubetext_update_text();
    scene_cubetext_draw_logo();
  }
  const unsigned char* text_px(int x, int y) { return rgba_pixel(TEXT, x, y); }
  const unsigned char* obj_px(int x, int y) { return rgba_pixel(OBJECT, x, y); }
};

TEST_F(CubeText, PathTableIsAHalfSine) {
  EXPECT_NEAR(path_table[0], 101, 1);
  EXPECT_NEAR(path_table[255], 32767, 1);
  EXPECT_NEAR(path_table[256], 32767, 1);
  EXPECT_NEAR(path_table[511], 100, 1);
  for (int i = 1; i < 256; i++) EXPECT_GE(path_table[i], path_table[i - 1]);
}

// Sideways (x 160 -> 478 -> 160 at y 64), up and down (y 64 -> 191), both,
// then still at (160, 64); each run 512 frames at the design rate.
TEST_F(CubeText, FourShapesOfFiveHundredTwelveFrames) {
  float most_x = 0, most_y = 0;
  int frames = 0;
  while (shape == 1) {
    frame(), frames++;
    most_x = std::fmax(most_x, centre_x_f);
    most_y = std::fmax(most_y, centre_y_f);
  }
  EXPECT_EQ(frames, 512);
  EXPECT_EQ(most_x, 478.0f);
  EXPECT_EQ(most_y, 64.0f);
  const struct {
    int shape;
    float x, y;
  } peaks[] = {{2, 160, 191}, {3, 478, 191}, {4, 160, 64}};
  for (const auto& p : peaks) {
    ASSERT_EQ(shape, p.shape);
    most_x = most_y = 0;
    for (int f = 0; f < 512; f++) {
      frame();
      most_x = std::fmax(most_x, centre_x_f);
      most_y = std::fmax(most_y, centre_y_f);
    }
    EXPECT_EQ(most_x, p.x) << p.shape;
    EXPECT_EQ(most_y, p.y) << p.shape;
  }
  shape = 254;
  path_index = 511.0f;
  frame();
  EXPECT_EQ(shape, 0);
  EXPECT_EQ(path_index, 0.0f);
}

TEST_F(CubeText, WithoutVerticalSyncTheCubeSteps09AFrame) {
  vsync = 0;
  int frames = 0;
  while (shape == 1 && frames < 1000) {
    fake_clock::now += fake_clock::FREQUENCY / 60;  // no frame step: the fast flag stays clear
    scene_cubetext_draw_object();
    frames++;
  }
  EXPECT_EQ(frames, 569);
}

TEST_F(CubeText, PauseFreezesTheCubeWhileThePathRunsOn) {
  for (int f = 0; f < 100; f++) frame();
  float x = centre_x_f, a2 = cube.angles[1];
  scene_cubetext_button(WM_RBUTTONDOWN);
  for (int f = 0; f < 50; f++) frame();
  EXPECT_EQ(centre_x_f, x);
  EXPECT_EQ(cube.angles[1], a2);
  EXPECT_EQ(path_index, 150.0f);
  scene_cubetext_button(WM_RBUTTONUP);
  frame();
  EXPECT_GT(centre_x_f, x + 20) << "the cube jumps to where the path has got to";
}

// One character a frame; page 0 ends after its 21 lines; the hold before
// page 1 is 7.0 s, then 64 frames of scroll at 4 rows a frame.
TEST_F(CubeText, TypingHoldAndScrollToTheOtherHalf) {
  const char* p0 = pages[0];
  int chars = (int)(std::strchr(p0, '@') - p0);
  int frames = 0;
  while (!holding) frame(), frames++;
  EXPECT_EQ(frames, chars + 1);
  EXPECT_EQ(page, 1);
  int held = 0;
  while (holding) frame(), held++;
  EXPECT_NEAR(held, 420, 1) << "350 x 0.02 s";
  EXPECT_EQ(scrolling, 1);
  int scrolled = 0;
  while (scrolling) frame(), scrolled++;
  EXPECT_EQ(scrolled, 64) << "the hold's last frame scrolls first, 63 more steps of 4 rows, then the frame that lands";
  EXPECT_EQ(scroll, 256.0f);
  EXPECT_EQ(base_row, 336);
  EXPECT_EQ(direction, -1);
  EXPECT_EQ(logo_row, 450);
  // The top half was cleared, the logo drawn at view row 194 of the bottom.
  for (int y = 0; y < 256; y += 3)
    for (int x = 0; x < 640; x += 5) ASSERT_EQ(text_px(x, y)[3], 0) << x << "," << y;
  int logo = 0;
  for (int y = 450; y < 512; y++)
    for (int x = 0; x < 640; x++) logo += text_px(x, y)[0] == 255;
  EXPECT_GT(logo, 1000);
  // Page 1 goes into the bottom half; after it a hold of 10.2 s.
  while (!holding) frame();
  EXPECT_EQ(page, 0);
  held = 0;
  while (holding) frame(), held++;
  EXPECT_NEAR(held, 612, 1) << "510 x 0.02 s";
  while (scrolling) frame();
  EXPECT_EQ(scroll, 0.0f);
  EXPECT_EQ(base_row, 80);
  EXPECT_EQ(logo_row, 0);
}

TEST_F(CubeText, LinesAndGlyphsOfThePage) {
  // Line 1 of page 0 at row 88, glyph after glyph 8 pixels apart.
  const char* p0 = pages[0];
  ASSERT_EQ(p0[0], '~');
  int n = (int)(std::strchr(p0 + 1, '~') - (p0 + 1));
  for (int f = 0; f < 1 + n; f++) frame();
  EXPECT_EQ(line, 1);
  EXPECT_EQ(column, n);
  int ink = 0;
  for (int y = 88; y < 96; y++)
    for (int x = 0; x < 8 * n; x++) ink += text_px(x, y)[0] == 255;
  EXPECT_GT(ink, 4 * n);
  for (int y = 88; y < 96; y++)
    for (int x = 8 * n; x < 640; x++) EXPECT_EQ(text_px(x, y)[3], 0);
  // A glyph at x 636 keeps to columns 636..639.
  std::memset(text_pixels, 0, sizeof text_pixels);
  scene_cubetext_put_glyph(636, 300, 'M' - 'A' + 26, 255, 255, 255);
  for (int y = 300; y < 308; y++)
    for (int x = 640; x < 644; x++) EXPECT_EQ(text_px(x, y)[3], 0);
  scene_cubetext_put_glyph(0, 300, -1, 255, 255, 255);  // no glyph: nothing
}

TEST_F(CubeText, TheCubeTurnsGreyOverWriting) {
  // Writing all over the view: every cube pixel is the cover grey.
  for (int y = 0; y < 256; y++)
    for (int x = 0; x < 640; x++) rgba_put(TEXT, x, y, 255, 255, 255, 255);
  scene_cubetext_draw_object();
  int cube_pixels = 0;
  for (int y = 0; y < 256; y++)
    for (int x = 0; x < 640; x++) {
      const unsigned char* p = obj_px(x, y);
      if (!p[3]) continue;
      cube_pixels++;
      ASSERT_TRUE(p[0] == 85 && p[1] == 85 && p[2] == 85) << x << "," << y;
    }
  EXPECT_GT(cube_pixels, 5000);
  // Without writing: the purple shades.
  std::memset(text_pixels, 0, sizeof text_pixels);
  std::memset(object_pixels, 0, (size_t)1024 * 256 * 4);
  scene_cubetext_draw_object();
  for (int y = 0; y < 256; y++)
    for (int x = 0; x < 640; x++) {
      const unsigned char* p = obj_px(x, y);
      if (!p[3]) continue;
      bool shade = false;
      for (const auto& s : SHADES) shade |= p[0] == s[0] && p[1] == s[1] && p[2] == s[2];
      ASSERT_TRUE(shade) << x << "," << y;
    }
}

TEST_F(CubeText, AClickFadesTheMusicOutIn128Frames) {
  EXPECT_EQ(scene_cubetext_fade_test(), 0);
  scene_cubetext_button(WM_LBUTTONDOWN);
  EXPECT_EQ(paused, 1);
  scene_cubetext_button(WM_RBUTTONUP);
  EXPECT_EQ(paused, 1) << "the right button no longer works";
  int frames = 1;
  while (!scene_cubetext_fade_test()) frames++;
  EXPECT_EQ(frames, 128);
  EXPECT_EQ(volume, 0.0f);
}

TEST_F(CubeText, PlacedInTheWindowAndInFullScreen) {
  EXPECT_EQ(centre_x, 40);
  EXPECT_EQ(centre_y, 32);
  EXPECT_EQ(logo_gap, 194);
  window_width = 640, window_height = 480, fullscreen = 1;
  scene_cubetext_setup(&cubetext_remake_180);
  EXPECT_EQ(centre_x, 0);
  EXPECT_EQ(centre_y, -16);
  EXPECT_EQ(logo_top, 6);
  EXPECT_EQ(logo_row, 6);
  EXPECT_EQ(logo_gap, 180);
}

// Long frames at any speed keep every read and write inside the buffers: the
// scroll stops at the half's edge (0 or 256) however far a frame's step goes.
TEST_F(CubeText, FramesAtManySpeedsStayInside) {
  for (float speed : {0.1f, 3.0f, 57.0f, 500.0f}) {
    frame_speed = speed;
    fast_frame = 1;
    for (int f = 0; f < 300; f++) {
      fake_clock::now += fake_clock::FREQUENCY;
      scene_cubetext_hold_test();
      scene_cubetext_draw_object();
      scene_cubetext_update_text();
      scene_cubetext_draw_logo();
      ASSERT_TRUE(scroll >= 0.0f && scroll <= 256.0f) << speed << " " << scroll;
    }
  }
}

}  // namespace
}  // namespace cubetext
