// The demo's sequencer and shared routines: boot timing, the loop's hold, tick
// and F12 work, the window procedure's keys and buttons, wipes, fades to black,
// the glyph writers' range checks and the charset lookup.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <thread>

#include "demo.h"
#include "demo_parts.h"
#include "win32.h"

extern const demo::DemoTitle demo_remake_018;

namespace demo {
namespace {

// The title's data without its module, so that the boot's end starts no music.
DemoTitle silent_title() {
  DemoTitle t = demo_remake_018;
  t.module = nullptr;
  t.module_size = 0;
  return t;
}

class Demo : public ::testing::Test {
 protected:
  void SetUp() override {
    data = silent_title();
    title = &data;
    fullscreen = 0;
    vsync = 1;
    frame_speed = 1.0f;
    std::memset(key_down, 0, sizeof key_down);
    demo_reset();
    scene_clear_work_buffer();
  }
  DemoTitle data;
};

// Frames until the boot ends: the 100-unit pause, then 200 units of stripes.
int boot_frames(float speed) {
  frame_speed = speed;
  int n = 0;
  while (!demo_started && n < 100000) {
    scene_boot_tick(0);
    n++;
  }
  return n;
}

TEST_F(Demo, BootLastsThreeHundredUnitsAtAnySpeed) {
  struct Case {
    float speed;
    int frames;
  } cases[] = {{1.0f, 300}, {0.5f, 600}, {3.0f, 101}, {10.0f, 30}};
  for (const Case& c : cases) {
    demo_reset();
    EXPECT_EQ(boot_frames(c.speed), c.frames) << "speed " << c.speed;
    EXPECT_EQ(scene_part, 0);
    EXPECT_EQ(background_rgb[1], 0);
    EXPECT_EQ(background_rgb[2], 0);
    EXPECT_EQ(work_dirty, 1);
  }
}

TEST_F(Demo, StartValues) {
  EXPECT_EQ(fixed_step_mode, 0) << "vertical sync on: ticks follow the speed factor";
  vsync = 0;
  demo_reset();
  EXPECT_EQ(fixed_step_mode, 1);
  EXPECT_EQ(background_rgb[1], 85);
  EXPECT_EQ(background_rgb[2], 170);
  for (int f : first_entry) EXPECT_EQ(f, 1);
  EXPECT_EQ(layout, &LAYOUT_WINDOWED);
  fullscreen = 1;
  demo_reset();
  EXPECT_EQ(layout, &LAYOUT_FULLSCREEN);
  EXPECT_EQ(layout->boot_height, 480);
  EXPECT_EQ(layout->grid_rows, 17);
}

LRESULT key(UINT message, WPARAM vk) { return demo_window_proc(nullptr, message, vk, 0); }

TEST_F(Demo, F11SkipsAPartExceptInPartsFourAndEleven) {
  for (int part = 0; part < PART_COUNT; part++) {
    demo_reset();
    scene_part = part;
    first_entry[HANDLER_TEXTPAGE] = 0;
    key(WM_KEYDOWN, VK_F11);
    key(WM_KEYUP, VK_F11);
    int skips = part != 4 && part != LAST_PART;
    EXPECT_EQ(scene_part, part + skips) << "part " << part;
    EXPECT_EQ(first_entry[HANDLER_TEXTPAGE], skips) << "part " << part;
  }
  // Held F11: every further key-down skips again; a key other than F11 alone does not.
  demo_reset();
  key(WM_KEYDOWN, VK_F11);
  key(WM_KEYDOWN, 'A');
  EXPECT_EQ(scene_part, 2);
  key(WM_KEYUP, VK_F11);
  key(WM_KEYDOWN, 'A');
  EXPECT_EQ(scene_part, 2);
}

TEST_F(Demo, ButtonsAndKeysReachTheState) {
  struct Case {
    UINT message;
    int* flag;
    int value;
  } cases[] = {{WM_LBUTTONDOWN, &left_button, 1}, {WM_LBUTTONUP, &left_button, 0},
               {WM_RBUTTONDOWN, &right_button, 1}, {WM_RBUTTONUP, &right_button, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(demo_window_proc(nullptr, c.message, 0, 0), 0);
    EXPECT_EQ(*c.flag, c.value);
  }
  key(WM_KEYDOWN, VK_F12);
  EXPECT_EQ(key_down[VK_F12], 1);
  key(WM_KEYUP, VK_F12);
  EXPECT_EQ(key_down[VK_F12], 0);
  EXPECT_EQ(demo_window_proc(nullptr, WM_SYSCOMMAND, SC_SCREENSAVE, 0), 0);
  EXPECT_EQ(demo_window_proc(nullptr, WM_SYSCOMMAND, SC_MONITORPOWER, 0), 0);
  window_active = 1;
  demo_window_proc(nullptr, WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, 1), 0);
  EXPECT_EQ(window_active, 0);
  demo_window_proc(nullptr, WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, 0), 0);
  EXPECT_EQ(window_active, 1) << "losing the focus keeps the demo drawing";
}

TEST_F(Demo, LoopStepTicksHoldAndF12) {
  // Speed-factor ticks: frame_speed a pass; the second accumulator only in part 11.
  frame_speed = 0.5f;
  demo_loop_step();
  EXPECT_FLOAT_EQ(demo_ticks, 0.5f);
  EXPECT_FLOAT_EQ(part11_ticks, 0);
  scene_part = LAST_PART;
  demo_loop_step();
  EXPECT_FLOAT_EQ(demo_ticks, 1.0f);
  EXPECT_FLOAT_EQ(part11_ticks, 0.5f);
  // F12 switches to fixed steps: one tick once 1/60 s has passed, none before.
  key_down[VK_F12] = 1;
  shell_timer_start(tick_timer);
  demo_loop_step();
  EXPECT_EQ(fixed_step_mode, 1);
  EXPECT_EQ(key_down[VK_F12], 0);
  EXPECT_FLOAT_EQ(demo_ticks, 1.0f);
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  demo_loop_step();
  EXPECT_FLOAT_EQ(demo_ticks, 2.0f);
  EXPECT_FLOAT_EQ(part11_ticks, 1.5f);
  demo_loop_step();
  EXPECT_FLOAT_EQ(demo_ticks, 2.0f) << "the tick timer was restarted";
  // The hold: nothing until its time has passed, then over and the wipe on.
  scene_demo_arm_hold(50);
  demo_loop_step();
  EXPECT_EQ(hold_running, 1);
  EXPECT_EQ(hold_over, 0);
  scene_demo_arm_hold(0);
  std::this_thread::sleep_for(std::chrono::milliseconds(2));
  demo_loop_step();
  EXPECT_EQ(hold_running, 0);
  EXPECT_EQ(hold_over, 1);
  EXPECT_EQ(wipe_active, 1);
}

TEST_F(Demo, FadeToBlackStepsThePartOnceTheLevelHasReachedOne) {
  scene_part = 3;
  int frames = 0;
  while (!scene_demo_fade_out_step()) frames++;
  // 0.01 a frame in floats: a hundred steps leave the level just below 1.
  EXPECT_EQ(frames, 101);
  EXPECT_EQ(scene_part, 4);
  EXPECT_EQ(fade_out_level, 1.0f);
}

TEST_F(Demo, WipeSteps) {
  struct Case {
    int count, half_height, x, top, both;
    int steps;      // steps while the wipe is active
    int first_row, last_row;  // rows cleared
  } cases[] = {
      {208, 64, 116, 60, 0, 65, 60, 124},  // top down
      {480, 40, 0, 81, 1, 41, 81, 161},    // converging from both ends
  };
  for (const Case& c : cases) {
    for (int y = 0; y < 200; y++)
      for (int x = 0; x < 512; x++) rgba_put(work_buffer, x, y, 9, 9, 9, 9);
    wipe_active = 1;
    wipe_row = 0;
    int steps = 0;
    while (wipe_active && steps < 1000) {
      scene_demo_wipe_step(c.count, c.half_height, c.x, c.top, 1, c.both);
      steps++;
    }
    EXPECT_EQ(steps, c.steps);
    EXPECT_EQ(wipe_row, 0);
    for (int y = 0; y < 200; y++) {
      bool cleared = y >= c.first_row && y <= c.last_row;
      EXPECT_EQ(rgba_pixel(work_buffer, c.x, y)[3], cleared ? 0 : 9) << "row " << y;
      EXPECT_EQ(rgba_pixel(work_buffer, c.x + c.count - 1, y)[3], cleared ? 0 : 9) << "row " << y;
      if (c.x > 0) { EXPECT_EQ(rgba_pixel(work_buffer, c.x - 1, y)[3], 9); }
      if (c.x + c.count < 512) { EXPECT_EQ(rgba_pixel(work_buffer, c.x + c.count, y)[3], 9); }
    }
  }
  // A mask wipe leaves rows outside the mask alone.
  unsigned char mask[40][272];
  std::memset(mask, 1, sizeof mask);
  wipe_active = 1;
  wipe_row = 0;
  while (wipe_active) scene_demo_wipe_step(256, 20, 0, 0, 0, 1, &mask[0][0], 272, 40);
  for (int y = 0; y < 40; y++) {
    EXPECT_EQ(mask[y][0], 0);
    EXPECT_EQ(mask[y][255], 0);
    EXPECT_EQ(mask[y][256], 1);
  }
}

int lit(int x0, int y0, int x1, int y1) {
  int n = 0;
  for (int y = y0; y < y1; y++)
    for (int x = x0; x < x1; x++) n += rgba_pixel(work_buffer, x, y)[3] != 0;
  return n;
}

TEST_F(Demo, GlyphWritersDrawNothingOutsideTheirSheets) {
  static const unsigned char white[3] = {255, 255, 255};
  struct Case {
    const char* name;
    void (*draw)(int glyph);
    int in_sheet, past_sheet;
  } cases[] = {
      {"boot", [](int g) { scene_demo_boot_glyph(0, 0, g, white, 1); }, 'A', 192},
      {"page", [](int g) { scene_demo_page_glyph(0, 0, g); }, 'A', 32 + 97},
      {"tall", [](int g) { scene_demo_tall_glyph(0, 0, g); }, 'A', 32 + 60},
      {"white", [](int g) { scene_demo_white_glyph(0, 0, g); }, 0, 760 / 16},
  };
  for (const Case& c : cases) {
    scene_clear_work_buffer();
    c.draw(c.in_sheet);
    EXPECT_GT(lit(0, 0, 16, 16), 0) << c.name;
    scene_clear_work_buffer();
    c.draw(c.past_sheet);
    c.draw(c.past_sheet + 1000);
    c.draw(-1);
    c.draw(-1000);
    EXPECT_EQ(lit(0, 0, 512, 512), 0) << c.name;
  }
  // Clipping: the page writer stops at column 319, the white one at 479.
  scene_clear_work_buffer();
  for (int x = 300; x < 330; x += 8) scene_demo_boot_glyph(x, 0, 32, white, 1);
  EXPECT_GT(lit(300, 0, 320, 8), 0);
  EXPECT_EQ(lit(320, 0, 512, 8), 0);
  scene_demo_white_glyph(470, 20, 0);
  EXPECT_EQ(lit(480, 20, 512, 36), 0);
}

TEST_F(Demo, CharsetLookup) {
  struct Case {
    char c;
    int index;
  } cases[] = {{'A', 0}, {'Z', 25}, {'!', 26}, {'.', 32}, {'0', 33}, {'9', 42}, {' ', 43}, {'a', 43}, {'?', 43}, {'\0', 43}};
  for (const Case& c : cases) EXPECT_EQ(scene_demo_charset_index(c.c), c.index) << "'" << c.c << "'";
}

TEST_F(Demo, BootScreenPicture) {
  scene_boot_build();
  // The title in inverse video at row 40: the space between letters is lit.
  EXPECT_GT(lit(0, 40, 80, 48), 8 * 8 * 10 / 3);
  // The text lines at rows 50 and 59, the cursor a whole lit cell at x 148.
  EXPECT_GT(lit(4, 50, 212, 58), 0);
  EXPECT_EQ(lit(148, 59, 156, 67), 64);
  EXPECT_EQ(rgba_pixel(work_buffer, 150, 60)[0], 255);
  EXPECT_EQ(rgba_pixel(work_buffer, 150, 60)[1], 136);
  // Nothing right of column 319.
  EXPECT_EQ(lit(320, 0, 512, 70), 0);
}

}  // namespace
}  // namespace demo
