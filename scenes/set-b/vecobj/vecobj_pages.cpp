// The typed pages: the font strip and the emblem in the texture, the glyph
// grid typed cell by cell, and the hold between pages.
#include <cstring>

#include "vecobj.h"
#include "wgl.h"

namespace vecobj {

// Types pages of text into a grid of glyph numbers and draws that grid from the font strip in the
// shared texture. The typing step fills one cell at a time and, at the end of a page, sets
// page_done and starts page_timer; the timer routine later clears the flag and moves to the next
// page. The grid is not emptied in between, so a new page replaces the old one cell by cell.
int glyph_grid[VECOBJ_LINES][VECOBJ_COLUMNS];
int page_index, page_done;
float type_position;
FrameTimer page_timer, tick_timer;

namespace {
// Each row is 17 brighter than the one above in every channel.
const unsigned char EMBLEM_ROWS[VECOBJ_EMBLEM_H][3] = {{85, 85, 119},   {102, 102, 136}, {119, 119, 153},
                                                       {136, 136, 170}, {153, 153, 187}, {170, 170, 204}};
}  // namespace

void scene_vecobj_emblem() {
  for (int y = 0; y < VECOBJ_EMBLEM_H; y++)
    for (int x = 0; x < VECOBJ_EMBLEM_W; x++)
      if (vecobj_data->emblem[y * VECOBJ_EMBLEM_W + x]) {
        const unsigned char* c = EMBLEM_ROWS[y];
        rgba_put(vecobj_buffer, VECOBJ_EMBLEM_X + x, VECOBJ_EMBLEM_ROW + y, c[0], c[1], c[2], 255);
      }
}

void scene_vecobj_font_init() {
  memset(glyph_grid, 0, sizeof glyph_grid);
  page_index = page_done = 0;
  type_position = 0.0f;
  for (int y = 0; y < VECOBJ_FONT_H; y++)
    for (int x = 0; x < VECOBJ_FONT_W; x++)
      if (vecobj_data->font[y * VECOBJ_FONT_W + x]) rgba_put(vecobj_buffer, x, VECOBJ_FONT_ROW + y, 85, 85, 170, 255);
}

void scene_vecobj_type_step() {
  const char* page = vecobj_data->page_text + VECOBJ_PAGE_CHARS * page_index;
  int position = scene_round(type_position);
  // Position 400 is past the grid and writes nothing. A space stores 0, which is what wipes an old
  // character from the previous page.
  if (position >= 0 && position < VECOBJ_PAGE_CHARS)
    glyph_grid[position / VECOBJ_COLUMNS][position % VECOBJ_COLUMNS] = (unsigned char)page[position] - 32;
  if (!page_done) {
    if (position >= VECOBJ_PAGE_CHARS) {
      type_position = (float)VECOBJ_PAGE_CHARS;
      page_done = 1;
      shell_timer_start(page_timer);
    } else {
      // At half a cell a step, a page of 400 characters takes about 800 steps.
      type_position += 0.5f * frame_speed;
    }
  }
}

void scene_vecobj_type_page() {
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  glBegin(GL_QUADS);
  for (int r = 0; r < VECOBJ_LINES; r++)
    for (int c = 0; c < VECOBJ_COLUMNS; c++) {
      int g = glyph_grid[r][c];
      if (g <= 0 || g >= VECOBJ_GLYPHS) continue;  // nothing, or past the strip
      // Glyphs are 8 x 12 texels drawn at 16 x 24; glyph 33 spans texels 264 to 272, and 40
      // columns fill the 640 width.
      float u0 = 8.0f * g / 512.0f, u1 = (8.0f * g + 8.0f) / 512.0f, v0 = 90.0f / 512.0f, v1 = 102.0f / 512.0f;
      float x = (float)(centre_x + 16 * c), y = (float)(centre_y + text_top + 30 * r);
      glTexCoord2f(u0, v0);
      glVertex2f(x, y);
      glTexCoord2f(u1, v0);
      glVertex2f(x + 16.0f, y);
      glTexCoord2f(u1, v1);
      glVertex2f(x + 16.0f, y + 24.0f);
      glTexCoord2f(u0, v1);
      glVertex2f(x, y + 24.0f);
    }
  glEnd();
}

void scene_vecobj_timers() {
  if (page_done && shell_timer_elapsed(page_timer, VECOBJ_HOLD_SECONDS)) {
    page_done = 0;
    type_position = 0.0f;
    // Wraps to the first page after the last; pages must not be 0.
    page_index = (page_index + 1) % vecobj_data->pages;
  }
  if (shell_timer_elapsed(tick_timer, VECOBJ_TICK_SECONDS)) {
    // At most one tick is counted per call, however long the frame took.
    tick_count += 1.0f;
    shell_timer_start(tick_timer);
  }
}

}  // namespace vecobj
