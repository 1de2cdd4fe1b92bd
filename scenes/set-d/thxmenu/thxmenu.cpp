// The THX menu's start, frame, window procedure and shell table.
#include <cstring>

#include "menukit.h"
#include "mmsystem.h"
#include "scene_common.h"
#include "scene_frame.h"
#include "thx_waveout.h"
#include "thxmenu.h"
#include "wgl.h"
#include "win32.h"

namespace thxmenu {

// Draws a menu screen from two textures, one for the picture and text and one for the scroll
// strip, over a list of grey bands. The window procedure changes the shared menu state and the
// next frame reads it: a left click changes the option while the menu is open, a right click
// closes it and turns the page, and after that a left click asks to exit. The reset has to run
// first, since scene_init takes the tune from thxmenu_title. Full screen shifts the picture's
// start row, and the bands, the text split and the scroller follow it.
const ThxMenuTitle* thxmenu_title = nullptr;
MenuOption menu_option;
int menu_active = 1, page_index = 0, menu_row = 0, menu_edit_row = 0, scene_exit_requested = 0;
int cursor_x = 0, cursor_y = 0;
int picture_start_row = 0, text_split_row = THXMENU_TEXT_BASE, scroll_x = 0;

// Lines of the grey bands (the first a pixel offset, the others in line
// units of 2 from the picture's start row) and their colours.
static const menukit::CopperEntry BANDS[THXMENU_BANDS] = {
    {220, 0, 0, 0}, {232, 51, 51, 51}, {233, 34, 34, 34}, {249, 51, 51, 51}, {250, 0, 0, 0}};
// The working copy that scene_init shifts; it is copied afresh from BANDS there, so the shift is
// not added twice.
static menukit::CopperEntry bands[THXMENU_BANDS];

void scene_thxmenu_reset(const ThxMenuTitle* title) {
  thxmenu_title = title;
  memset(&menu_option, 0, sizeof menu_option);
  menu_option.max[0] = 0;
  menu_option.max[1] = -1;
  menu_active = 1;
  page_index = menu_row = menu_edit_row = scene_exit_requested = 0;
  cursor_x = cursor_y = 0;
  memset(&scroller, 0, sizeof scroller);
  scroller.glyph_width = 8;
  scroller.timed_countdown = 2.0f;
  memset(scroll_strip, 0, sizeof scroll_strip);
  memset(text_buffer, 0, (size_t)THXMENU_BUFFER_WIDTH * 256 * 4);
  memset(scroll_buffer, 0, (size_t)THXMENU_BUFFER_WIDTH * THXMENU_STRIP_ROWS * 4);
  texture_dirty = 1;
}

void scene_init() {
  shell_create_textures();
  centre_x = (window_width - 640) / 2;
  scroll_x = (window_width - 736) / 2;
  centre_y = (window_height - 512) / 2;
  picture_start_row = 0;
  text_split_row = THXMENU_TEXT_BASE;
  // Full screen is 640 x 480, where the centring formulas would give -16 for centre_y and -48 for
  // scroll_x. The origin is pinned to 0 instead, and 10 rows are taken off the split to match the
  // new start row.
  if (fullscreen) {
    centre_x = scroll_x = centre_y = 0;
    picture_start_row = 10;
    text_split_row = THXMENU_TEXT_BASE - 10;
  }
  scene_thxmenu_picture_to_rgba();
  scene_print_page();
  memcpy(bands, BANDS, sizeof bands);
  for (int i = 1; i < THXMENU_BANDS; i++) bands[i].line -= picture_start_row;
  // Asks Windows for a timer resolution of 1 ms, before the tune starts.
  timeBeginPeriod(1);
  thx_tune = thxmenu_title->tune;
  thx_tune_size = thxmenu_title->tune_size;
  // The tune pointer and size are set before thx_start, and the output is opened only if that call
  // reports success.
  if (thx_start()) thx_output_start();
}

void scene_thxmenu_pick_row() {
  int row = (cursor_y - THXMENU_MENU_TOP) / 8;
  // The two clamps together make the row 0 wherever the cursor is. A second option line would need
  // a higher upper limit here.
  if (row < 0) row = 0;
  if (row > 0) row = 0;  // one option line
  menu_row = row;
}

int scene_draw() {
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);

  // Comes before the drawing, so the highlight below uses the row picked in this frame.
  scene_thxmenu_pick_row();
  menukit::scene_draw_copper_list(menukit::CopperList{bands, THXMENU_BANDS}, window_width, centre_y, 2);
  scene_thxmenu_update_scroller();

  scene_blend_on();
  glBindTexture(GL_TEXTURE_2D, scene_textures[0]);
  // The picture and text are uploaded only when marked as changed, while the scroll strip further
  // down goes up every frame.
  if (texture_dirty) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, THXMENU_BUFFER_WIDTH, 256, GL_RGBA, GL_UNSIGNED_BYTE, text_buffer);
    texture_dirty = 0;
  }
  const float u = 1.0f / 1024.0f, cx = (float)centre_x, cy = (float)centre_y, split = (float)text_split_row;
  glColor4f(1, 1, 1, 1);
  scene_textured_rect(0, 0, 320 * u, split * u, cx, cy, cx + 640, cy + 232);
  // The text is 640 texels wide and drawn 1:1 across, with its 140 rows doubled to 280 pixels; the
  // picture above uses 320 texels for the same width.
  scene_textured_rect(0, split * u, 640 * u, (split + 140) * u, cx, cy + 232, cx + 640, cy + 512);
  if (menu_active) {
    // The source row moves with picture_start_row, but the screen position does not: the split
    // moves by the same amount, and the text area begins at cy + 232 in both modes.
    const float top = (float)(THXMENU_MENU_TOP + 8 * menu_row - picture_start_row);
    // The current row is drawn a second time in grey over the white text, which marks it without
    // changing text_buffer.
    glColor4f(0.73333335f, 0.73333335f, 0.73333335f, 1);
    const float y0 = cy + 2.0f * (THXMENU_MENU_TOP + 8 * menu_row);
    scene_textured_rect(0, top * u, 640 * u, (top + 8) * u, cx, y0, cx + 640, y0 + 16);
  }
  glBindTexture(GL_TEXTURE_2D, scene_textures[1]);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, THXMENU_BUFFER_WIDTH, THXMENU_STRIP_ROWS, GL_RGBA, GL_UNSIGNED_BYTE,
                  scroll_buffer);
  glColor4f(1, 1, 1, 1);
  const float sy = cy + 2.0f * (THXMENU_SCROLL_ROW - picture_start_row), sx = (float)scroll_x;
  scene_textured_rect(0, 0, 736 * u, 8 * u, sx, sy, sx + 736, sy + 16);
  scene_blend_off();
  glFlush();
  return 1;
}

LRESULT CALLBACK scene_thxmenu_window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_MOUSEMOVE: {
      const int64_t pos = scene_get_cursor_pos();
      // The position comes packed, with x in the low 32 bits and y in the high 32. Going through
      // uint32_t and then int32_t keeps negative coordinates: a high half of FFFFFFFF gives y =
      // -1.
      cursor_x = (int32_t)(uint32_t)((uint64_t)pos & 0xFFFFFFFFu);
      cursor_y = (int32_t)(uint32_t)((uint64_t)pos >> 32);
      return 0;
    }
    case WM_LBUTTONDOWN:
      if (menu_active)
        scene_menu_option_up(menu_row);
      else
        scene_exit_requested = 1;
      return 0;
    case WM_RBUTTONDOWN:
      // Works once: closing the menu blocks further right clicks, so page_index goes from 0 to 1
      // and no further.
      if (menu_active) {
        menu_active = 0;
        page_index += 1;
        scene_print_page();
      }
      return 0;
  }
  // The mouse messages handled above return 0 and do not reach the shell; the rest gets its usual
  // treatment.
  return shell_window_proc(window, message, wparam, lparam);
}

static int exit_test() { return scene_exit_requested; }

int thxmenu_title_main(const ThxMenuTitle* title) {
  scene_thxmenu_reset(title);
  static const ShellTitle shell = {
      .window_caption = "Darid Iverorad Edered",
      .question_caption = "Rozad Oreru Zezoda",
      .windowed_width = 736, .windowed_height = 576,
      .fullscreen_width = 640, .fullscreen_height = 480,
      .loop_form = SHELL_LOOP_B,
      .window_flags = SHELL_WINDOW_ARROW_CURSOR,
      .dialog_proc = shell_retro_dialog_proc,
      .textures = &SHELL_TEXTURES_2X1024,
      .texture_buffers = {text_buffer, scroll_buffer},
      .scene_init = scene_init,
      .scene_draw = scene_draw,
      .music_exit = thx_stop,
      .before_draw = scene_thxmenu_scroll_pause,
      .end_test = exit_test,
      .window_proc = scene_thxmenu_window_proc,
  };
  return shell_run_title(&shell);
}

}  // namespace thxmenu
