// The yes/no menu's writers: picture, text, marker, answers and glints; the
// joystick poll, the window procedure and the shell table.
#include <cstring>

#include "gfx_random.h"
#include "mmsystem.h"
#include "scene_common.h"
#include "win32.h"
#include "ynmenu.h"

namespace ynmenu {

// Keeps the menu as a 320 x 170 image in scene_buffer and changes it in place. scene_ynmenu_reset
// stores the title data that the rest reads, so it comes first; picture, text and marker are then
// written in that order. After that, mouse messages move the marker and write answers, while the
// glints repaint small cells. Finished changes set texture_dirty, which makes the frame code
// upload the image, and a click on the exit row sets scene_exit_requested.
const char YN_CHARSET[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789+-()!.?@ ";
const YnMenuTitle* yn_title = nullptr;
unsigned char scene_buffer[YN_BUFFER_WIDTH * 512 * 4];
int texture_dirty = 1;
GlintRecord glints[YN_GLINTS];
StarRecord stars[YN_STARS];
float bar_phase[3];
int bar_base = 0, bars_paused = 0;
int menu_row = 0, cursor_x = 0, cursor_y = 0, scene_exit_requested = 0;

static const RgbaBuffer SCENE = {scene_buffer, YN_BUFFER_WIDTH, 512};
static int inside(int x, int y) { return x >= 0 && x < YN_PICTURE_WIDTH && y >= 0 && y < YN_PICTURE_HEIGHT; }

void scene_ynmenu_reset(const YnMenuTitle* title) {
  yn_title = title;
  // A working copy, because scene_ynmenu_update_glints changes the records as they run.
  memcpy(glints, title->glints, sizeof glints);
  memset(stars, 0, sizeof stars);
  memset(bar_phase, 0, sizeof bar_phase);
  bars_paused = 0;
  menu_row = cursor_x = cursor_y = scene_exit_requested = 0;
  memset(scene_buffer, 0, (size_t)YN_BUFFER_WIDTH * YN_PICTURE_HEIGHT * 4);
  texture_dirty = 1;
}

int scene_ynmenu_glyph_index(char c) {
  const int i = scene_charset_index(c, YN_CHARSET);
  return i < 0 ? YN_GLYPHS - 1 : i;
}

void scene_ynmenu_init_stars() {
  for (StarRecord& s : stars) {
    gfx_rand();  // the first x is drawn and replaced by the third draw
    s.y = gfx_rand() % 180;
    // Gives even values from 0 to 612, below the 614 past which drawing wraps a star.
    s.x = (float)(gfx_rand() % 307 * 2);
  }
}

static const unsigned char* picture_colour(int x, int y) {
  int i = yn_title->picture[y * YN_PICTURE_WIDTH + x];
  if (i >= yn_title->palette_entries) i = 0;
  return yn_title->palette + 3 * i;
}

void scene_ynmenu_picture_to_rgba() {
  for (int y = 0; y < YN_PICTURE_HEIGHT; y++)
    for (int x = 0; x < YN_PICTURE_WIDTH; x++) {
      const unsigned char* c = picture_colour(x, y);
      // Transparency goes by the raw index: 0 lets the stars and bars show through, while an index
      // past the palette takes colour 0 but stays opaque.
      rgba_put(SCENE, x, y, c[0], c[1], c[2], yn_title->picture[y * YN_PICTURE_WIDTH + x] ? 255 : 0);
    }
}

// Glyph numbers outside the font draw nothing.
void scene_ynmenu_put_glyph(int x, int y, int glyph) {
  if (glyph < 0 || glyph >= YN_GLYPHS) return;
  const signed char* g = yn_title->font + glyph * YN_GLYPH_WIDTH * YN_GLYPH_HEIGHT;
  for (int r = 0; r < YN_GLYPH_HEIGHT; r++)
    for (int c = 0; c < YN_GLYPH_WIDTH; c++) {
      // Both the pixel and its offset from the text origin must lie in the picture, so nothing is
      // drawn left of x 48 or above y 84.
      if (!inside(x - YN_TEXT_X + c, y - YN_TEXT_Y + r) || !inside(x + c, y + r)) continue;
      const int v = g[r * YN_GLYPH_WIDTH + c];
      // Values outside 1 to 4 clear the pixel, so a new letter fully replaces the one before it.
      // Setting texture_dirty is left to the caller.
      if (v > 0 && v < 5)
        rgba_put(SCENE, x + c, y + r, yn_title->colours[v][0], yn_title->colours[v][1], yn_title->colours[v][2], 255);
      else
        rgba_put(SCENE, x + c, y + r, 0, 0, 0, 0);
    }
}

void scene_ynmenu_print_text() {
  // The last text column covers x 256 to 271 and with it the marker at 263, so the text has to be
  // printed before the marker is drawn.
  for (int l = 0; l < YN_LINES; l++)
    for (int c = 0; c < YN_COLUMNS; c++)
      scene_ynmenu_put_glyph(YN_TEXT_X + 16 * c, YN_TEXT_Y + YN_LINE_PITCH * l,
                             scene_ynmenu_glyph_index(yn_title->text[l * YN_COLUMNS + c]));
  texture_dirty = 1;
}

void scene_ynmenu_draw_marker() {
  // Each menu row takes 32 units of cursor height from 80 down: cursor_y 150 gives 70 / 32 = row
  // 2. Positions above or below the menu are held at rows 0 and 3.
  int row = (cursor_y - 80) / 32;
  if (row < 0) row = 0;
  if (row > YN_ROWS - 1) row = YN_ROWS - 1;
  menu_row = row;
  rgba_clear_rect(SCENE, YN_MARKER_COLUMN, 112, YN_MARKER_COLUMN + YN_MARKER_WIDTH, 168);
  const int top = YN_TEXT_Y + YN_LINE_PITCH * (menu_row + 2);
  for (int r = 0; r < YN_MARKER_HEIGHT; r++)
    for (int c = 0; c < YN_MARKER_WIDTH; c++) {
      const int v = yn_title->marker[r * YN_MARKER_WIDTH + c];
      if (v > 0 && v < 5 && inside(YN_MARKER_COLUMN + c, top + r))
        rgba_put(SCENE, YN_MARKER_COLUMN + c, top + r, yn_title->colours[v][0], yn_title->colours[v][1],
                 yn_title->colours[v][2], 255);
    }
  texture_dirty = 1;
}

void scene_ynmenu_set_answer(int row, int left_button) {
  // Rows 2 and 3 take no answer. Row 1 writes its letter at x 48 + 176 = 224, y 84 + 42 = 126.
  if (row < 0 || row > 1) return;
  scene_ynmenu_put_glyph(YN_TEXT_X + 16 * 11, YN_TEXT_Y + YN_LINE_PITCH * (row + 2),
                         scene_ynmenu_glyph_index(left_button ? 'Y' : 'N'));
  texture_dirty = 1;
}

// ---------------------------------------------------------------- glints

static void glint_cell(int x0, int y0, const unsigned char* frame) {
  for (int r = 0; r < YN_GLINT_HEIGHT; r++)
    for (int c = 0; c < YN_GLINT_WIDTH; c++) {
      const int x = x0 + c, y = y0 + r;
      if (!inside(x, y)) continue;
      const int v = frame ? frame[r * YN_GLINT_WIDTH + c] : 0;
      const unsigned char* colour = v > 0 && v < 5 ? yn_title->glint_palette[v] : picture_colour(x, y);
      rgba_put(SCENE, x, y, colour[0], colour[1], colour[2], 255);
    }
}

void scene_ynmenu_draw_glint(const GlintRecord& g) {
  // The picture is put back at the old place first, so where the two cells overlap the new frame
  // survives. x 129 maps to pixel 0 and each unit is 4 pixels; parts off the picture are clipped.
  glint_cell(4 * g.previous_x - 516, g.previous_y - 84, nullptr);
  int frame = (int)g.phase;
  if (frame < 0) frame = 0;
  if (frame > YN_GLINT_FRAMES - 1) frame = YN_GLINT_FRAMES - 1;
  glint_cell(4 * g.x - 516, g.y - 84, yn_title->glint_sheet + frame * YN_GLINT_WIDTH * YN_GLINT_HEIGHT);
  texture_dirty = 1;
}

void scene_ynmenu_update_glints() {
  for (GlintRecord& g : glints) {
    // A waiting glint is still drawn, at its current phase. The wait of 72 to 215 drops by a
    // quarter per call at frame speed 1, so it lasts 288 to 860 calls.
    if (g.delay > 0.0f) {
      g.delay -= frame_speed * 0.25f;
      scene_ynmenu_draw_glint(g);
      continue;
    }
    scene_ynmenu_draw_glint(g);
    g.phase += frame_speed * 0.5f;
    if (scene_round(g.phase) >= YN_GLINT_FRAMES) {
      // The old place is saved before a new x is drawn, so the next draw can restore the picture
      // there; y never changes.
      g.previous_x = g.x;
      g.previous_y = g.y;
      g.phase = 0.0f;
      g.delay = (float)(gfx_rand() % 144 + 72);
      g.x = gfx_rand() % 144 + 72;
    }
  }
}

// ---------------------------------------------------------------- input

void scene_ynmenu_poll_joystick() {
  JOYINFO info;
  if (joyGetPos(JOYSTICKID1, &info) == JOYERR_NOERROR) scene_ynmenu_joystick_step(info);
}

void scene_ynmenu_joystick_step(const JOYINFO& info) {
  // Only the two ends of the axis count, and a held stick moves one row per call. bars_paused is
  // rewritten with each reading, so releasing the buttons lets the bars go on.
  if (info.wYpos == 0 && menu_row > 0) menu_row -= 1;
  if (info.wYpos == 65535 && menu_row < YN_ROWS - 1) menu_row += 1;
  bars_paused = (info.wButtons & (JOY_BUTTON1 | JOY_BUTTON2 | JOY_BUTTON3 | JOY_BUTTON4 | JOY_BUTTON5 | JOY_BUTTON6)) ? 1 : 0;
}

LRESULT CALLBACK scene_ynmenu_window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_MOUSEMOVE: {
      const int64_t pos = scene_get_cursor_pos();
      cursor_x = (int32_t)(uint32_t)((uint64_t)pos & 0xFFFFFFFFu);
      cursor_y = (int32_t)(uint32_t)((uint64_t)pos >> 32);
      scene_ynmenu_draw_marker();
      return 0;
    }
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
      if (menu_row == YN_EXIT_ROW)
        scene_exit_requested = 1;
      else
        scene_ynmenu_set_answer(menu_row, message == WM_LBUTTONDOWN);
      return 0;
    case WM_CREATE:
    case WM_TIMER:
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
      return 0;
  }
  return shell_window_proc(window, message, wparam, lparam);
}

}  // namespace ynmenu
