// The trainer list's scene state on remake-037's data: the sizes in both
// modes, the colour tables, the selection and the buttons, the option words
// and line colours, the highlight bar's turning points, and the scroller's
// pause and restart.
#include <gtest/gtest.h>

#include <cstring>

#include "trainerlist.h"
#include "../fake_clock.h"
#include "shell_internal.h"
#include "win32.h"

extern const trainerlist::ListData list_remake_037;

// The scene links the host, which reads the title's tune: none here.
const unsigned char* sc68host_title_tune = nullptr;
int sc68host_title_tune_size = 0;

using namespace trainerlist;

namespace {

unsigned rgb(const unsigned char* c) { return (unsigned)c[0] << 16 | (unsigned)c[1] << 8 | c[2]; }

void start() {
  list_data = &list_remake_037;
  scene_list_reset();
  window_width = 704;
  window_height = 512;
  scene_list_layout(704, 0);
  scene_list_colour_tables();
  frame_speed = 1.0f;
  fast_frame = 0;
}

TEST(ListLayout, SizesInTheWindowAndInFullScreen) {
  scene_list_layout(704, 0);
  const ListLayout& l = list_layout;
  EXPECT_EQ(l.unit, 16);
  EXPECT_EQ(l.y0, 4);
  EXPECT_EQ(l.y1, 48);
  EXPECT_EQ(l.y2, 438);
  EXPECT_EQ(l.y3, 84);
  EXPECT_EQ(l.text_top, 52);
  EXPECT_EQ(l.row_height, 32);
  EXPECT_EQ(l.star_x_range, 640);
  EXPECT_EQ(l.star_y_range, 384);
  EXPECT_EQ(l.text_quad_height, 512);
  EXPECT_EQ(l.scroll_quad_height, 44);
  scene_list_layout(800, 1);
  EXPECT_EQ(l.unit, 3 + 15);
  EXPECT_EQ(l.y0, 5);
  EXPECT_EQ(l.y2, 547);
  EXPECT_EQ(l.row_height, 40);
  EXPECT_EQ(l.scroll_quad_height, 56);
}

TEST(ListColours, RainbowAndHighlightTables) {
  start();
  EXPECT_EQ(rgb(rainbow[0]), 0x00FFFFu);
  EXPECT_EQ(rgb(rainbow[3]), 0x00FFFFu);
  EXPECT_EQ(rgb(rainbow[4]), 0x00FFEEu);
  EXPECT_EQ(rgb(rainbow[18]), 0x001100u);
  for (int i = 19; i < 27; i++) EXPECT_EQ(rgb(rainbow[i]), 0u) << i;
  EXPECT_EQ(rgb(rainbow[27]), 0x000011u);
  EXPECT_EQ(rgb(rainbow[28]), 0x001122u);
  EXPECT_EQ(rgb(rainbow[41]), 0x00EEFFu);
  EXPECT_EQ(rgb(rainbow[44]), 0x00FFFFu);
  EXPECT_EQ(rgb(rainbow[45]), 0x00FF00u);
  EXPECT_EQ(rgb(highlight[0]), 0u);
  EXPECT_EQ(rgb(highlight[15]), 0x0000FFu);
  EXPECT_EQ(rgb(highlight[16]), 0x0000EEu);
  EXPECT_EQ(rgb(highlight[30]), 0u);
}

LRESULT send(UINT message) { return scene_list_window_proc(NULL, message, 0, 0); }

TEST(ListMouse, SelectionButtonsAndTheStartLine) {
  start();
  const struct {
    int y, selection;
  } rows[] = {{0, 0}, {84, 0}, {115, 0}, {116, 1}, {84 + 32 * 9 + 31, 9}, {84 + 320, 10}, {2000, 10}};
  for (auto& r : rows) {
    list.mouse_y = r.y;
    EXPECT_EQ(scene_list_selection(), r.selection) << r.y;
  }
  list.mouse_y = 84 + 32 * 3;
  list.dirty = 0;
  send(WM_LBUTTONDOWN);
  EXPECT_EQ(list.option_on[4], 0);
  EXPECT_EQ(list.dirty, 1);
  send(WM_LBUTTONDOWN);
  EXPECT_EQ(list.option_on[4], 0);
  send(WM_RBUTTONDOWN);
  EXPECT_EQ(list.option_on[4], 1);
  EXPECT_EQ(list.quit, 0);
  list.mouse_y = 84 + 32 * 10;
  send(WM_RBUTTONDOWN);
  EXPECT_EQ(list.quit, 1);
  EXPECT_EQ(scene_list_quit(), 1);
}

TEST(ListText, WordsAndLineColours) {
  start();
  memset(list_text_buffer, 0, 1024 * 256 * 4);
  list.mouse_y = 84 + 32 * 2;  // the third option chosen
  list.selection = 2;
  list.option_on[5] = 0;
  scene_list_render_text();
  EXPECT_EQ(list.rerender, 0);
  // Colours by line: heading (0, g, b), options (r, 0, 0), the chosen line
  // as the palette has it, the start line (r, g, 0).
  auto line_colours = [](int line, unsigned& any) {
    int n = 0;
    any = 0;
    for (int y = 16 * line; y < 16 * line + 16; y++)
      for (int x = 0; x < 512; x++) {
        const unsigned char* p = list_text_buffer + 4 * (x + y * 1024);
        if (!p[3]) continue;
        n++;
        any |= rgb(p);
      }
    return n;
  };
  unsigned c;
  EXPECT_GT(line_colours(0, c), 50);
  EXPECT_EQ(c & 0xFF0000u, 0u);
  EXPECT_GT(line_colours(1, c), 50);
  EXPECT_EQ(c & 0x00FFFFu, 0u);
  EXPECT_GT(line_colours(3, c), 50);
  EXPECT_NE(c & 0x00FF00u, 0u);
  EXPECT_GT(line_colours(11, c), 50);
  EXPECT_EQ(c & 0x0000FFu, 0u);
  // The words at x 512: "YES" on, " NO" off (its first cell blank).
  auto cell = [](int line, int k) {
    int n = 0;
    for (int y = 16 * line; y < 16 * line + 16; y++)
      for (int x = 512 + 16 * k; x < 528 + 16 * k; x++) n += list_text_buffer[4 * (x + y * 1024) + 3] == 255;
    return n;
  };
  EXPECT_GT(cell(4, 0), 10);
  EXPECT_EQ(cell(5, 0), 0);
  EXPECT_GT(cell(5, 1), 10);
  // Glyph numbers outside the strip and pixels outside 640 x 256 draw nothing.
  memset(list_text_buffer, 0, 1024 * 300 * 4);
  scene_list_put_glyph(0, 0, -1, 1);
  scene_list_put_glyph(0, 0, 60, 1);
  scene_list_put_glyph(632, 250, 'M' - 32, 1);
  int outside = 0, inside = 0;
  for (int y = 0; y < 300; y++)
    for (int x = 0; x < 1024; x++) {
      const bool in = x >= 632 && x < 640 && y >= 250 && y < 256;
      (in ? inside : outside) += list_text_buffer[4 * (x + y * 1024) + 3] != 0;
    }
  EXPECT_EQ(outside, 0);
  EXPECT_GT(inside, 0);
}

TEST(ListBar, DriftsBetweenItsTurningPoints) {
  start();
  float low = 1e9f, high = -1e9f;
  for (int i = 0; i < 400; i++) {
    scene_list_draw_lines();
    low = list.bar_x < low ? list.bar_x : low;
    high = list.bar_x > high ? list.bar_x : high;
  }
  EXPECT_FLOAT_EQ(high, 704.0f - 25 - 375);
  EXPECT_FLOAT_EQ(low, -3.0f - 45);
}

TEST(ListScroller, PausesTwoSecondsAndRestarts) {
  start();
  fake_ms_clock::install();
  const char* text = list_remake_037.scroll_text;
  const int pause_at = (int)(strchr(text, 'a') - text);
  int steps = 0;
  while (!list_scroll.paused && steps < 100000) scene_list_scroll_step(), steps++;
  ASSERT_TRUE(list_scroll.paused);
  EXPECT_EQ(list_scroll.position, pause_at + 1);  // past the pause code
  EXPECT_EQ(list_scroll.pause_counter, 300);
  EXPECT_EQ(steps, 17 + 16 * pause_at);  // 17 pixels for the first character, 16 for each later one
  unsigned char before[LIST_STRIP_ROWS][LIST_STRIP_WIDTH];
  memcpy(before, list_scroll.strip, sizeof before);
  scene_list_scroll_frame();
  EXPECT_EQ(memcmp(before, list_scroll.strip, sizeof before), 0);
  fake_ms_clock::now += 1999;
  scene_list_pause_timer();
  EXPECT_EQ(list_scroll.pause_counter, 300);
  fake_ms_clock::now += 2;
  scene_list_pause_timer();
  EXPECT_EQ(list_scroll.pause_counter, 0);
  scene_list_scroll_step();
  EXPECT_EQ(list_scroll.paused, 0);
  EXPECT_EQ(list_scroll.position, pause_at + 2);  // the next character at once
  // The text restarts at 1092.
  for (int i = 0; i < 2 * 1093 * 17; i++) {
    scene_list_scroll_step();
    if (list_scroll.paused) list_scroll.pause_counter = 0;
    ASSERT_LT(list_scroll.position, 1092);
  }
  // Rows 1..21 become the palette's colours, row 0 stays transparent.
  memset(list_scroll.strip, 1, sizeof list_scroll.strip);
  list_scroll.pause_counter = 1;
  list_scroll.paused = 1;
  scene_list_scroll_step();
  EXPECT_EQ(list_scroll_buffer[3], 0);
  EXPECT_EQ(list_scroll_buffer[4 * 512 + 3], 255);
  EXPECT_EQ(rgb(list_scroll_buffer + 4 * 512 * 21), rgb(list_remake_037.palette + 3));
}

}  // namespace
