// The bubble trainer's page machine, options, glyphs and window procedure.
#include <cstring>

#include "bubblemenu.h"
#include "win32.h"

namespace bubblemenu {

// Text pages are turned into pixels in one shared text buffer and cycle through showing, holding
// and fading. Drawing a page starts its hold; the loop step counts the hold down and sets fading;
// the page step lowers info_rg and info_blue and, one call after fading ends, draws the next page.
// The window procedure shares paused and info_blue with that cycle, and the forms redraw an option
// word through a callback that takes its row from menu_edit_row.
const MenuForm BUBBLE_FORM = {"YES", ".NO", "%02d ", 0, 1, scene_bubblemenu_draw_option_state};
const MenuForm BUBBLE_COUNTER_FORM = {"YES", ".NO", "%03d", 0, 1, scene_bubblemenu_draw_option_state};

// The position is the glyph number, so the order must match the font: A is 0, the digits start at
// 26 and the space is 50.
static const char CHARSET[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789+,'./()!?-:>\xB0_ ";

const char* text_pages[MAX_PAGES];
int row_base = 0, holding = 0, fading = 0, paused = 0, hold_count = 200;
FrameTimer page_timer;

// The glyph of c: its place in the charset, the space (50) for anything else.
int scene_bubblemenu_glyph(char c) {
  // The zero byte is turned away first, because strchr would find the string's own terminator.
  const char* p = c ? std::strchr(CHARSET, c) : nullptr;
  if (!p || p[1] == 0) return 50;
  return (int)(p - CHARSET);
}

// 7 rows of 8 pixels: set white, clear transparent; nothing outside the buffer.
void scene_bubblemenu_put_glyph(int x, int y, int glyph) {
  if (glyph < 0 || glyph > 50) return;
  for (int r = 0; r < 7; r++)
    for (int c = 0; c < 8; c++) {
      unsigned char v = title->font[r * 408 + 8 * glyph + c] ? 255 : 0;
      rgba_put(text_buffer, x + c, y + r, v, v, v, v);
    }
}

void scene_bubblemenu_draw_option_state() {
  const char* text = menu_state_text(menu_edit_row);
  int y = title->row_origin + 10 * menu_edit_row;
  // Clearing the three cells first keeps a longer old word from showing behind a shorter one.
  rgba_clear_rect(text_buffer, 288, y, 288 + 24, y + 7);
  for (int i = 0; i < 3 && text[i]; i++) scene_bubblemenu_put_glyph(288 + 8 * i, y, scene_bubblemenu_glyph(text[i]));
  texture_dirty = 1;
}

void scene_bubblemenu_next_page() {
  rgba_clear_rect(text_buffer, 0, row_base, 320, row_base + 23);
  info_rg = info_blue = 255;
  const char* end = title->text + title->text_size;
  int x = 0, y = 0;
  for (const char* c = text_pages[page_index]; c && c < end && *c != '@'; c++) {
    if (*c == '~') {
      x = 0;
      y += 10;
      continue;
    }
    scene_bubblemenu_put_glyph(x, row_base + y, scene_bubblemenu_glyph(*c));
    x += 8;
  }
  if (++page_index >= title->page_count) page_index = 1;  // page 0 shows once
  texture_dirty = 1;
  holding = 1;
  hold_count = 200;
  shell_timer_start(page_timer);
}

void scene_bubblemenu_first_page() {
  row_base = 0;
  page_index = 0;
  scene_bubblemenu_next_page();
  // The first page stays at the top; from here on pages overwrite the strip at row 140. Dropping
  // the hold lets the page step draw the next page as soon as the menu is active.
  row_base = 140;
  holding = 0;
  for (int r = 0; r < option_count; r++)
    if (title->starts_on[r]) {
      option_on[r] = 1;
      menu_edit_row = r;
      scene_bubblemenu_draw_option_state();
    }
}

void scene_bubblemenu_page_step() {
  if (!menu_active) return;
  if (!holding && !fading) {
    scene_bubblemenu_next_page();
  } else if (fading) {
    // Red and green fall first, then blue; at 0 the next page follows.
    const float step = 4 * frame_speed;
    // info_rg ends by being set to exactly 0, so this test can hand over to blue. At frame_speed 1
    // it goes 255, 251, down to 3, -1 and then 0, which takes 65 calls.
    if (info_rg != 0) {
      if (scene_round(info_rg) > 0)
        info_rg -= step;
      else
        info_rg = 0;
    } else if (scene_round(info_blue) > 0) {
      info_blue -= step;
    } else {
      info_blue = 0;
      fading = 0;
    }
  }
}

void scene_bubblemenu_loop_step() {
  if (!vsync) bubble_pacing = 0.25f;
  if (holding && !paused && shell_timer_elapsed(page_timer, 1.0f)) {
    // A pause freezes the count, since paused skips this branch; the 200th counted call starts the
    // fade.
    if (--hold_count <= 0) {
      holding = 0;
      fading = 1;
    }
  }
}

int scene_bubblemenu_leave_test() { return leave; }

LRESULT CALLBACK scene_bubblemenu_window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_CREATE:
      if (fullscreen)
        SetTimer(window, 1, 1100, NULL);
      else
        scene_started = 1;
      return 0;
    case WM_TIMER:
      if (fullscreen) {
        // A window timer keeps firing until it is killed, and one tick is enough to set the start.
        KillTimer(window, 1);
        scene_started = 1;
      }
      return 0;
    case WM_KEYDOWN:
      if (wparam < 256) key_down[wparam] = 1;
      if (wparam == VK_SPACE && !paused && !fading) {
        paused = 1;
        info_blue = 0;  // the held page turns yellow
      } else {
        paused = 0;
        info_blue = 255;
      }
      if (wparam == VK_NUMPAD1) bubble_interval = 1.0f;
      if (wparam == VK_NUMPAD2) bubble_interval = 2.0f;
      if (wparam == VK_NUMPAD3) bubble_interval = 3.0f;
      if (wparam == 'Q' && title->q_leaves) leave = 1;
      return 0;
    case WM_MOUSEMOVE: {
      int64_t pos = scene_get_cursor_pos();
      cursor_x = (int32_t)(uint32_t)((uint64_t)pos & 0xFFFFFFFFu);
      cursor_y = (int32_t)(uint32_t)((uint64_t)pos >> 32);
      return 0;
    }
    case WM_LBUTTONDOWN:
      if (!menu_active) return 0;
      if (menu_row == title->last_row) {
        if (title->slides) {
          closing = 1;
          // With menu_active cleared, further clicks and page steps do nothing while closing is
          // set.
          menu_active = 0;
          margin = 0;
        } else {
          leave = 1;
        }
      } else {
        scene_menu_option_up(menu_row);
      }
      return 0;
    case WM_RBUTTONDOWN:
      if (menu_active) scene_menu_option_down(menu_row);
      return 0;
  }
  return shell_window_proc(window, message, wparam, lparam);
}

}  // namespace bubblemenu
