// The THX menu's scene state on remake-397's data: the option toggle and its
// state field, the row that stays 0 wherever the mouse is, the pages and the
// buttons of each, the range-checked glyph writer, and the scroller's pace,
// pause and restart.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "../fake_clock.h"
#include "shell_internal.h"
#include "thxmenu.h"
#include "win32.h"

extern const thxmenu::ThxMenuTitle thxmenu_remake_397;

using namespace thxmenu;

namespace {

const unsigned char* text_pixel(int x, int y) { return text_buffer + 4 * (x + y * THXMENU_BUFFER_WIDTH); }
// Set (white) pixels of an 8 x 8 cell of the text buffer.
int cell_pixels(int x, int y) {
  int n = 0;
  for (int r = 0; r < 8; r++)
    for (int c = 0; c < 8; c++) n += text_pixel(x + c, y + r)[3] == 255;
  return n;
}

void start(const ThxMenuTitle& t = thxmenu_remake_397) {
  scene_thxmenu_reset(&t);
  window_width = 736;
  window_height = 576;
  fullscreen = 0;
  frame_speed = 1.0f;
  fast_frame = 0;
  picture_start_row = 0;
  text_split_row = THXMENU_TEXT_BASE;
  fake_ms_clock::install();
  fake_ms_clock::now = 100000;
  scene_print_page();
}
LRESULT send(UINT message) { return scene_thxmenu_window_proc(NULL, message, 0, 0); }

// The state field: "ON " has a blank third cell, "OFF" does not.
int third_state_cell() { return cell_pixels(THXMENU_STATE_COLUMN + 16, THXMENU_MENU_TOP); }

TEST(ThxMenuOption, LeftButtonTogglesTheFieldAnywhere) {
  start();
  EXPECT_GT(third_state_cell(), 0);  // the page shows "OFF" from the start
  for (int y : {0, 132, 139, 140, 400, 2000, -50}) {
    thxmenu::cursor_y = y;
    scene_thxmenu_pick_row();
    EXPECT_EQ(menu_row, 0) << y;
  }
  texture_dirty = 0;
  send(WM_LBUTTONDOWN);
  EXPECT_EQ(menu_option.on[0], 1);
  EXPECT_EQ(texture_dirty, 1);
  EXPECT_EQ(third_state_cell(), 0);  // "ON "
  EXPECT_GT(cell_pixels(THXMENU_STATE_COLUMN, THXMENU_MENU_TOP), 0);
  send(WM_LBUTTONDOWN);
  EXPECT_EQ(menu_option.on[0], 0);
  EXPECT_GT(third_state_cell(), 0);
  // The fixed line takes no option; rows outside the table nothing at all.
  scene_menu_option_up(1);
  EXPECT_EQ(menu_edit_row, 1);
  scene_menu_option_up(7);
  scene_menu_option_up(-1);
  EXPECT_EQ(menu_edit_row, 1);
  EXPECT_EQ(scene_exit_requested, 0);
}

TEST(ThxMenuPages, RightButtonShowsTheInformationPageThenLeftEnds) {
  start();
  send(WM_RBUTTONDOWN);
  EXPECT_EQ(menu_active, 0);
  EXPECT_EQ(page_index, 1);
  send(WM_RBUTTONDOWN);  // nothing more on the information page
  EXPECT_EQ(page_index, 1);
  EXPECT_EQ(scene_exit_requested, 0);
  const int before = menu_option.on[0];
  send(WM_LBUTTONDOWN);
  EXPECT_EQ(menu_option.on[0], before);
  EXPECT_EQ(scene_exit_requested, 1);
}

TEST(ThxMenuText, GlyphsRangeCheckedAndClipped) {
  start();
  memset(text_buffer, 0, (size_t)THXMENU_BUFFER_WIDTH * 256 * 4);
  for (int g : {-1, -200, 59, 96, 1000}) scene_thxmenu_put_glyph(0, 0, g);
  EXPECT_EQ(cell_pixels(0, 0), 0);
  scene_thxmenu_put_glyph(636, 0, '#' - 32);  // columns 640 on are skipped
  int beyond = 0;
  for (int x = 640; x < 650; x++)
    for (int y = 0; y < 8; y++) beyond += text_pixel(x, y)[3] != 0;
  EXPECT_EQ(beyond, 0);
  EXPECT_GT(cell_pixels(632, 0), 0);
  // Every cell is rewritten whole: a space clears what was there.
  scene_thxmenu_put_glyph(100, 50, '#' - 32);
  EXPECT_GT(cell_pixels(100, 50), 0);
  scene_thxmenu_put_glyph(100, 50, 0);
  EXPECT_EQ(cell_pixels(100, 50), 0);
}

TEST(ThxMenuText, FullScreenMovesTheTextUpTenRows) {
  start();
  memset(text_buffer, 0, (size_t)THXMENU_BUFFER_WIDTH * 256 * 4);
  text_split_row = THXMENU_TEXT_BASE - 10;
  scene_print_page();
  int above = 0, at = 0;
  for (int x = 0; x < 640; x++) above += text_pixel(x, 105)[3] != 0, at += text_pixel(x, 106)[3] + text_pixel(x, 108)[3] != 0;
  EXPECT_EQ(above, 0);
  EXPECT_GT(at, 0);
}

TEST(ThxMenuScroller, NineStepsACharacterPauseAndRestart) {
  start();
  // The first character enters after 9 steps, then one every 9.
  for (int i = 0; i < 8; i++) scene_thxmenu_scroll_step();
  EXPECT_EQ(scroller.position, 0);
  scene_thxmenu_scroll_step();
  EXPECT_EQ(scroller.position, 1);
  for (int i = 0; i < 9; i++) scene_thxmenu_scroll_step();
  EXPECT_EQ(scroller.position, 2);
  // Two steps a frame at the design rate.
  scene_thxmenu_update_scroller();
  EXPECT_EQ(scroller.countdown, -2);
  // '@' pauses: no steps until the loop clears the flag after 6 s.
  const char* at = strchr(thxmenu_remake_397.scroll_text, '@');
  ASSERT_NE(at, nullptr);
  scroller.position = (int)(at - thxmenu_remake_397.scroll_text);
  scroller.countdown = 0;
  for (int i = 0; i < 9; i++) scene_thxmenu_scroll_step();
  EXPECT_EQ(scroller.scroll_paused, 1);
  const int position = scroller.position;
  scene_thxmenu_update_scroller();
  EXPECT_EQ(scroller.position, position);
  fake_ms_clock::now += 6000;
  scene_thxmenu_scroll_pause();
  EXPECT_EQ(scroller.scroll_paused, 1);  // more than 6 s
  fake_ms_clock::now += 1;
  scene_thxmenu_scroll_pause();
  EXPECT_EQ(scroller.scroll_paused, 0);
  // After the 972nd character the text starts again.
  scroller.position = 971;
  scroller.countdown = 0;
  for (int i = 0; i < 9; i++) scene_thxmenu_scroll_step();
  EXPECT_EQ(scroller.position, 0);
  // With the fast flag the countdown (2.0 at start) falls by the frame step.
  start();
  fast_frame = 1;
  frame_speed = 1.5f;
  scene_thxmenu_update_scroller();
  EXPECT_EQ(scroller.countdown, 0);
  scene_thxmenu_update_scroller();  // below 0: one step, reloaded with 1
  EXPECT_EQ(scroller.countdown, -1);
  EXPECT_FLOAT_EQ(scroller.timed_countdown, 1.0f);
}

}  // namespace
