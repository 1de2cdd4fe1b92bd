// The mosaic: the cell records, four cells revealed a tick in the title's
// order, the exit colour fade, the outlined pages and their fades, and the
// frame's cell quads and text quad.
#include "mosaic.h"

#include <cstring>

#include "scene_frame.h"
#include "scene_hold_fade.h"
#include "wgl.h"
#include "xm.h"

namespace mosaic {

// Builds the cell pictures and fades the text pages one frame at a time. scene_draw clears to the
// background colour, advances and draws the cells, then advances the text and lays its texture
// over them. A finished picture sets complete and a faded-in page sets hold;
// scene_mosaic_before_draw clears these when their timers run out, which starts the next picture
// or the fade-out. scene_mosaic_reset has to run before scene_init, because the module, font, maps
// and order are all reached through title.
const MosaicTitle* title = nullptr;
unsigned char text_pixels[TEXT_W * TEXT_H * 4];
const RgbaBuffer TEXT = {text_pixels, TEXT_W, TEXT_H};
CellRecord cells[COLUMNS][ROWS];
int picture = 0, revealed = 0, complete = 0, first_frame = 1, grid_rows = ROWS;
float tick = 0.0f, cell_w = 16.0f, cell_h = 16.0f;
const char* page_start[PAGES];
int page = 0, margin = 4, text_upload = 0;
float text_alpha = 0.0f;
int fade_in = 0, hold = 0, fade_out = 0;
float colours[6];
int exit_flag = 0, colour_fade = 0, end_after_frame = 0;
float music_level = 64.0f;

void scene_mosaic_reset(const MosaicTitle* t) {
  title = t;
  const int found = scene_find_pages(t->pages, '@', PAGES, page_start);
  // With fewer pages than PAGES the found ones repeat: two found pages give the sequence 0, 1, 0.
  for (int i = found; i < PAGES; i++) page_start[i] = page_start[found ? i % found : 0];
  std::memset(cells, 0, sizeof cells);
  picture = revealed = complete = 0;
  first_frame = 1;
  grid_rows = ROWS;
  tick = 0.0f;
  cell_w = cell_h = 16.0f;
  page = 0;
  margin = 4;
  text_upload = 0;
  text_alpha = 0.0f;
  fade_in = hold = fade_out = 0;
  for (int i = 0; i < 3; i++) {
    colours[i] = BACKGROUND[i];
    colours[3 + i] = CELL_COLOUR[i];
  }
  exit_flag = colour_fade = end_after_frame = 0;
  music_level = 64.0f;
}

void scene_mosaic_setup() {
  // Rendered before margin changes below, so page 0 keeps its margin of 4 even in full screen.
  scene_mosaic_render_page();
  centre_x = (window_width - 704) / 2;
  centre_y = (window_height - 576) / 2;
  if (fullscreen) {
    centre_x = centre_y = 0;
    margin = 0;
    grid_rows = ROWS_FULLSCREEN;
    // Cells are drawn at twice their size, so 22 columns of 320 / 22 fill 640 pixels and 17 rows
    // of 240 / 17 fill 480.
    cell_w = 320.0f / 22.0f;
    cell_h = 240.0f / 17.0f;
  }
}

void scene_mosaic_clear_cells() { std::memset(cells, 0, sizeof cells); }

void scene_mosaic_put_glyph(int x, int y, int glyph) {
  // Glyph 59 ends exactly at column 480 and is the last one accepted.
  if (glyph < 0 || glyph * 8 + 8 > SHEET_WIDTH) return;
  const unsigned char* sheet = title->font + glyph * 8;
  // The outline first, so that the letter's own pixels lie over it.
  static const int AROUND[4][2] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
  for (int row = 0; row < 8; row++)
    for (int col = 0; col < 8; col++) {
      if (!sheet[row * SHEET_WIDTH + col]) continue;
      for (const auto& d : AROUND) {
        const int px = x + col + d[0], py = y + row + d[1];
        if (px >= 0 && px < TEXT_W && py >= 0 && py < TEXT_H) rgba_put(TEXT, px, py, 0, 0, 0, 255);
      }
    }
  for (int row = 0; row < 8; row++)
    for (int col = 0; col < 8; col++) {
      const int px = x + col, py = y + row;
      if (sheet[row * SHEET_WIDTH + col] && px >= 0 && px < TEXT_W && py >= 0 && py < TEXT_H)
        rgba_put(TEXT, px, py, 255, 255, 255, 255);
    }
}

void scene_mosaic_render_page() {
  std::memset(text_pixels, 0, sizeof text_pixels);
  int line = 0, k = 0;
  // A page ends at its '@' or at the end of the whole text, so the last page needs no '@'.
  for (const char* c = page_start[page]; *c && *c != '@'; c++) {
    if (*c == '~') {
      line++;
      k = 0;
      continue;
    }
    scene_mosaic_put_glyph(margin + 8 * k, 8 * line, (unsigned char)*c - 32);
    k++;
  }
  // The pixels reach the texture in scene_draw, since this also runs from scene_mosaic_setup; the
  // fade-in starts with the new page.
  text_upload = 1;
  fade_in = 1;
}

void scene_mosaic_text_step() {
  // A held page stands still until the timer clears hold, but an exit has to fade it out at once.
  if (!exit_flag && hold) return;
  if (fade_in) scene_fade_in_to_hold(text_alpha, 0.02f, fade_in, hold, text_timer);
  if (fade_out) {
    // The page changes only after alpha has reached 0, so the swap is not seen. At frame speed 1
    // the fade from 1.0 takes about 50 frames.
    if (text_alpha <= 0.0f) {
      text_alpha = 0.0f;
      fade_out = 0;
      page = (page + 1) % PAGES;
      scene_mosaic_render_page();
    } else {
      text_alpha -= 0.02f * frame_speed;
    }
  }
}

static void reveal_four() {
  for (int n = 0; n < 4 && revealed < CELLS; n++) {
    const int column = title->order[2 * revealed], row = title->order[2 * revealed + 1];
    // Counted before the range test, so a pair outside the grid uses up its turn and the count
    // still reaches CELLS.
    revealed++;
    if (column >= COLUMNS || row >= ROWS) continue;
    CellRecord& cell = cells[column][row];
    // Empty cells are stored as well, because the previous picture's cells stay in place until
    // their turn comes. All 396 pairs take 99 calls.
    cell.visible = title->maps[picture][column + COLUMNS * row];
    cell.x = (float)column * cell_w;
    cell.y = (float)row * cell_h;
  }
  if (revealed == CELLS) {
    complete = 1;
    shell_timer_start(picture_timer);
  }
}

void scene_mosaic_step() {
  if (first_frame) {
    scene_mosaic_clear_cells();
    first_frame = 0;
  }
  if (exit_flag && colour_fade) {
    // A component that went below 0 is set to 0 on the next frame.
    int left = 0;
    for (float& c : colours) {
      c = c > 0.0f ? c - 0.01f * frame_speed : 0.0f;
      // A component just below 0 still counts, so colour_fade clears only when all six are exactly
      // 0. The exit waits for that and for the text fade.
      left += c != 0.0f;
    }
    if (!left) colour_fade = 0;
  }
  if (!complete) {
    // At frame speed 1 one frame fills the tick and the next reveals, so four cells appear every
    // second frame.
    if (tick >= 1.0f) {
      tick = 0.0f;
      reveal_four();
    } else {
      tick += frame_speed;
    }
  }
}

// From a centre of 0, a 16 x 16 cell at (16, 16) covers x 32 to 64 and y 34 to 66.
void scene_mosaic_draw_cell(float x, float y) {
  scene_flat_quad((float)centre_x + 2 * x, (float)centre_y + 2 + 2 * y, (float)centre_x + 2 * (x + cell_w),
                  (float)centre_y + 2 + 2 * (y + cell_h));
}

void scene_mosaic_draw_cells() {
  glColor3f(colours[3], colours[4], colours[5]);
  for (int row = 0; row < grid_rows; row++)
    for (int column = 0; column < COLUMNS; column++)
      if (cells[column][row].visible) scene_mosaic_draw_cell(cells[column][row].x, cells[column][row].y);
  // The corner cell below a shortened grid.
  if (revealed == CELLS && title->maps[picture][18 + COLUMNS * 17])
    scene_mosaic_draw_cell(18 * cell_w, 17 * cell_h);
}

void scene_init() {
  xm_set_volume(64);
  xm_play(title->module, title->module_size, 1);
  shell_create_textures();
  scene_mosaic_setup();
}

int scene_draw() {
  scene_reset_frame(SCENE_RESET_CLEAR_THEN_STATES, colours[0], colours[1], colours[2]);
  glDepthFunc(GL_LEQUAL);
  scene_mosaic_step();
  scene_mosaic_draw_cells();
  scene_mosaic_text_step();
  scene_blend_on();
  glBindTexture(GL_TEXTURE_2D, scene_textures[0]);
  // Tested after scene_mosaic_text_step, so a page rendered there is uploaded in the same frame.
  if (text_upload) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, TEXT_W, TEXT_H, GL_RGBA, GL_UNSIGNED_BYTE, text_pixels);
    text_upload = 0;
  }
  glColor4f(1, 1, 1, text_alpha);
  // The page takes 352 / 512 = 0.6875 by 288 / 512 = 0.5625 of the texture and is shown at twice
  // its size.
  scene_textured_quad(0.6875f, 0.5625f, (float)centre_x, (float)centre_y, (float)(centre_x + 704),
                      (float)(centre_y + 576));
  scene_blend_off();
  glFlush();
  return 1;
}

}  // namespace mosaic
