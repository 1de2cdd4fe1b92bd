// The sunburst's text layer: the centred six-line menu with its two option
// lines that F1 and F2 change, and the proportional scroller.
#include <cstdio>
#include <cstring>

#include "scene_lookup.h"
#include "sunburst.h"
#include "win32.h"

namespace sunburst {

// Lays out and draws proportional text in the work buffer, below the rows that the fans use. Both
// the menu and the scroller turn a character into a charset index, then use that index for the
// font cell and for the advance. The menu is drawn once at layout, and afterwards only an option
// line is redrawn when its key is pressed. The scroller keeps its own strip of palette indices,
// shifts it one column a step and copies it out again.
const char SB_CHARSET[] = "abcdefghijklmnopqrstuvwxyz0123456789.,:'ABCDEFGHIJKLMNOPQRSTUVWXYZ!?`()-+  ";

// Left x of each line, not its middle. It is set at layout and kept when an option line's text
// changes, so that line does not shift.
int line_centre[SB_MENU_LINES];
int lives_on;
unsigned start_level;
unsigned char scroll_strip[SB_STRIP_H][SB_STRIP_W];
int scroll_position, scroll_countdown, glyph_gap;
ScrollPacing scroll_pacing;

namespace {

const int LINE_ROWS[SB_MENU_LINES] = {20, 40, 60, 80, 100, 180};
const unsigned char PALETTE[4][3] = {{0, 0, 0}, {119, 119, 119}, {255, 187, 255}, {255, 255, 255}};

// Puts a line's glyphs from pen x 0 at the line's centred x.
void put_line(int line, const char* text, int length) {
  // Glyphs must go from left to right: each one writes its full 16-column cell, blank pixels
  // included, and the next glyph overwrites what reaches past the advance.
  int pen = 0;
  for (int i = 0; i < length; i++) {
    int g = scene_sunburst_glyph(text[i]);
    scene_sunburst_put_glyph(line_centre[line], SB_MENU_TOP, pen, LINE_ROWS[line], g);
    pen += scene_sunburst_width(g);
  }
}

}  // namespace

int scene_sunburst_glyph(char c) { return scene_charset_index(c, SB_CHARSET, -1); }

int scene_sunburst_width(int glyph) {
  // A character outside the charset arrives as -1 and gets no advance, so it takes no room in a
  // line.
  return glyph >= 0 && glyph < SB_GLYPHS ? sunburst_data->widths[glyph] : 0;
}

void scene_sunburst_put_glyph(int x_origin, int y_origin, int x, int y, int glyph) {
  if (glyph < 0 || glyph >= SB_CELLS) return;
  const unsigned char* font = sunburst_data->font;
  for (int r = 0; r < SB_CELL_H; r++)
    for (int c = 0; c < SB_CELL_W; c++) {
      int X = x_origin + x + c;
      if (X < 0 || X >= fan_w) continue;
      int p = font[r * SB_FONT_PITCH + glyph * SB_CELL_W + c] & 3;
      if (p)
        rgba_put(SCENE_WORK_BUFFER, X, y_origin + y + r, PALETTE[p][0], PALETTE[p][1], PALETTE[p][2], 255);
      else
        rgba_put(SCENE_WORK_BUFFER, X, y_origin + y + r, 0, 0, 0, 0);
    }
}

void scene_sunburst_layout_menu() {
  const char* t = sunburst_data->menu;
  for (int line = 0; line < SB_MENU_LINES && *t && *t != '@'; line++) {
    int sum = 0;
    const char* end = t;
    while (*end && *end != '~' && *end != '@') sum += scene_sunburst_width(scene_sunburst_glyph(*end++));
    // A 200-wide line in a 352-wide strip starts at (352 - 200) / 2 = 76. A line wider than the
    // strip starts below 0 and is cut at the edge by the glyph writer.
    line_centre[line] = (strip_width - sum) / 2;
    // Steps over '~' but stays on '@' or the NUL, so the loop condition ends the walk there.
    t = *end == '~' ? end + 1 : end;
  }
  scene_sunburst_render_menu();
}

void scene_sunburst_render_menu() {
  const char* t = sunburst_data->menu;
  for (int line = 0; line < SB_MENU_LINES && *t && *t != '@'; line++) {
    const char* end = t;
    while (*end && *end != '~' && *end != '@') end++;
    put_line(line, t, (int)(end - t));
    t = *end == '~' ? end + 1 : end;
  }
}

void scene_sunburst_option_text(int which, char out[24]) {
  if (which == 1)
    std::snprintf(out, 24, "%s", lives_on ? "F1 Unlimited lives ON " : "F1 Unlimited lives OFF");
  else
    std::snprintf(out, 24, "F2 Start at level %02u ", start_level);
}

void scene_sunburst_option_key(int which) {
  if (which == 2)
    start_level = (start_level + 1) % 50;
  else if (which == 1)
    lives_on = !lives_on;
  else
    return;
  char text[24];
  scene_sunburst_option_text(which, text);
  // Only the work buffer changes here; the next frame's upload makes the new text visible.
  put_line(which == 1 ? 3 : 4, text, (int)std::strlen(text));
}

void scene_sunburst_scroll_step() {
  scroll_countdown--;
  // glyph_gap is the advance of the glyph placed last. With a gap of 9 the countdown goes from 0
  // to -10 before the next one enters, which is 10 steps. An unknown character sets the gap to 0
  // and so costs a single step.
  if (scroll_countdown < -glyph_gap) {
    int g = scene_sunburst_glyph(sunburst_data->scroll[scroll_position]);
    // Placed just right of the shown columns, so the glyph slides in one column a step.
    scene_sunburst_put_scroll_glyph(0, strip_width, 0, g);
    glyph_gap = scene_sunburst_width(g);
    scroll_position++;
    // The stored length counts the NUL, so the position wraps before reaching it.
    if (scroll_position >= sunburst_data->scroll_length - 1) scroll_position = 0;
    scroll_countdown = 0;
  }
  for (auto& row : scroll_strip) std::memmove(row, row + 1, (size_t)strip_width + 15);
  scene_sunburst_draw_scroll_strip(0, SB_SCROLL_ROW);
}

void scene_sunburst_put_scroll_glyph(int x, int x_offset, int y, int glyph) {
  if (glyph < 0 || glyph >= SB_CELLS) return;
  const unsigned char* font = sunburst_data->font;
  for (int r = 0; r < SB_CELL_H; r++)
    for (int c = 0; c < SB_CELL_W; c++) {
      int X = x + x_offset + c, Y = y + r;
      // The strip holds 16 hidden columns beyond strip_width, room for exactly one entering cell.
      if (X < 0 || X > strip_width + 15 || Y >= SB_STRIP_H) continue;
      scroll_strip[Y][X] = font[r * SB_FONT_PITCH + glyph * SB_CELL_W + c];
    }
}

void scene_sunburst_draw_scroll_strip(int x, int y) {
  for (int r = 0; r < SB_STRIP_H; r++)
    for (int i = 0; i < strip_width; i++) {
      int p = scroll_strip[r][i] & 3;
      if (p)
        rgba_put(SCENE_WORK_BUFFER, x + i, y + r, PALETTE[p][0], PALETTE[p][1], PALETTE[p][2], 255);
      else
        rgba_put(SCENE_WORK_BUFFER, x + i, y + r, 0, 0, 0, 0);
    }
}

LRESULT CALLBACK scene_sunburst_window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  LRESULT result = shell_window_proc(window, message, wparam, lparam);
  // The shell handles the message first and its result is returned unchanged. Holding a key
  // repeats WM_KEYDOWN, so the option keeps changing.
  if (message == WM_KEYDOWN && (wparam == VK_F1 || wparam == VK_F2)) scene_sunburst_option_key(wparam == VK_F1 ? 1 : 2);
  return result;
}

}  // namespace sunburst
