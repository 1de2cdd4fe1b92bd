// The rolling-letter pages: the buffer of logo, font and tile film, the tile
// frames stepping every other accumulator run, the band, the grid and the
// page whose letters roll a quarter glyph a frame unit into place.
#include "rollgrid.h"

#include <algorithm>

#include "scene_frame.h"
#include "wgl.h"
#include "xm.h"

namespace rollgrid {

// Shows text pages whose letters roll through the font into place, over a grid of animated tiles
// below a logo. Logo, font and tile film share one pixel buffer and thus one texture, so band,
// grid and page are drawn with a single binding. scene_draw steps the tiles, draws band and page,
// and advances the roll at the end of the page. When the roll settles it starts page_timer, and
// scene_rollgrid_page_timer later turns the page and starts the roll again. scene_rollgrid_reset
// must run first to set title and the page pointers.
const RollGridTitle* title = nullptr;
unsigned char texture_pixels[BUFFER_W * BUFFER_ROWS * 4];
const RgbaBuffer BUFFER = {texture_pixels, BUFFER_W, BUFFER_ROWS};
int texture_dirty = 1;
int tile_frame[GRID_ROWS][GRID_COLUMNS];
const float ROW_TINT[GRID_ROWS] = {51, 68, 85, 102, 119, 136, 153};
float tile_accumulator = 0.0f;
const char* page_start[PAGES];
int page_index = 0, roll_done = 0;
float roll_count = 0.0f;
int skip_music = 1;
FrameTimer page_timer;

namespace {
const int SEQUENCE[GRID_COLUMNS] = {1, 5, 10, 15, 20, 25, 18, 7};
// The place in SEQUENCE where each grid row begins, so that neighbouring rows do not show the same
// frames side by side.
const int ROW_START[GRID_ROWS] = {0, 1, 2, 3, 1, 5, 2};
constexpr float PAGE_X = 16, PAGE_Y = 104, PITCH = 8, LINE_PITCH = 16;
}  // namespace

void scene_rollgrid_convert() {
  scene_logo_to_rgba(BUFFER, title->logo, title->palette, title->colours, LOGO_W, LOGO_H, 0);
  for (int y = 0; y < 8; y++)
    for (int x = 0; x < SHEET_WIDTH; x++)
      if (title->font[y * SHEET_WIDTH + x]) rgba_put(BUFFER, x, FONT_ROW + y, 204, 204, 238, 255);
  for (int y = 0; y < FILM_FRAMES * FILM_FRAME_H; y++)
    for (int x = 0; x < FILM_W; x++)
      if (title->film[y * FILM_W + x]) rgba_put(BUFFER, x, FILM_ROW + y, 0, 0, 255, 255);
  texture_dirty = 1;
}

void scene_rollgrid_reset(const RollGridTitle* t) {
  title = t;
  const int found = scene_find_pages(t->pages, '@', PAGES, page_start);
  // With fewer pages than slots the found ones repeat: with 3 found, slot 3 takes page 0 and slot
  // 4 page 1. At least one page must be found, as the remainder by 0 is undefined.
  for (int i = found; i < PAGES; i++) page_start[i] = page_start[i % found];
  // A row starting at 5 shows frames 25, 18, 7, then wraps to 1, 5 and so on.
  for (int i = 0; i < GRID_ROWS; i++)
    for (int j = 0; j < GRID_COLUMNS; j++) tile_frame[i][j] = SEQUENCE[(ROW_START[i] + j) % GRID_COLUMNS];
  tile_accumulator = 0.0f;
  page_index = roll_done = 0;
  roll_count = 0.0f;
  right_button_down = 0;
  std::fill_n(texture_pixels, sizeof texture_pixels, (unsigned char)0);
  scene_rollgrid_convert();
}

void scene_rollgrid_tick_tiles() {
  // At frame_speed 1 two calls fill the accumulator and the third moves the tiles. What lies above
  // 1 is dropped, so a long frame still moves them by only one film frame.
  if (tile_accumulator >= 1.0f) {
    tile_accumulator = 0.0f;
    for (auto& row : tile_frame)
      for (int& v : row) v = v == FILM_FRAMES - 1 ? 0 : v + 1;
  } else {
    tile_accumulator += 0.5f * frame_speed;
  }
}

int scene_rollgrid_glyph(char c) {
  // The index falls by one for each whole count and ends at the character code minus 32 when the
  // count is 40: 'A', code 65, starts at 73 and settles at 33. An index outside the font returns
  // -1, so such a letter is not drawn until it rolls into range.
  const int glyph = (unsigned char)c - (int)roll_count + 8;
  return glyph >= 0 && glyph < FONT_GLYPHS ? glyph : -1;
}

void scene_rollgrid_roll() {
  // Holding the right button freezes the letters where they are, and a settled page stays until
  // the page timer clears roll_done.
  if (right_button_down || roll_done) return;
  roll_count += 0.25f * frame_speed;
  // A long frame may carry the count past 41 in one step; it settles all the same.
  if (scene_round(roll_count) >= 41) {
    // Glyphs use the whole part of the count, so 40 is the value at which each letter shows
    // itself.
    roll_count = 40.0f;
    roll_done = 1;
    shell_timer_start(page_timer);
  }
}

void scene_rollgrid_page_timer() {
  // The timer has meaning only after the roll has started it, so roll_done is tested first.
  if (roll_done && shell_timer_elapsed(page_timer, PAGE_SECONDS)) {
    roll_done = 0;
    roll_count = 0.0f;
    page_index = (page_index + 1) % PAGES;
  }
}

static void scene_rollgrid_draw_glyph(int glyph, float x, float y) {
  const float u = 8.0f * glyph / BUFFER_W;
  scene_rect_vertices(u, (float)FONT_ROW / BUFFER_ROWS, u + 8.0f / BUFFER_W, (FONT_ROW + 8.0f) / BUFFER_ROWS, x, y,
                      x + 8, y + 16);
}

static void scene_rollgrid_draw_page() {
  glColor4f(1, 1, 1, 0.9f);
  glBegin(GL_QUADS);
  int line = 0, column = 0;
  for (const char* p = page_start[page_index]; *p && *p != '@'; p++) {
    if (*p == '~') {
      line++;
      column = 0;
      continue;
    }
    // A space is left out here, since otherwise it would show other glyphs while rolling; it still
    // takes up its column.
    const int glyph = *p == ' ' ? -1 : scene_rollgrid_glyph(*p);
    if (glyph >= 0)
      scene_rollgrid_draw_glyph(glyph, centre_x + PAGE_X + PITCH * column, centre_y + PAGE_Y + LINE_PITCH * line);
    column++;
  }
  glEnd();
  // Advancing after the last letter keeps one count for the whole page, so all letters of a frame
  // are at the same stage.
  scene_rollgrid_roll();
}

static void scene_rollgrid_draw_band() {
  glColor4f(1, 1, 1, 1);
  scene_textured_rect(0, 0, 0.625f, (float)LOGO_H / BUFFER_ROWS, (float)centre_x, (float)centre_y,
                      (float)(centre_x + 640), (float)(centre_y + 104));
  glBegin(GL_QUADS);
  for (int i = 0; i < GRID_ROWS; i++) {
    // The film pixels are pure blue at 255, so the tint alone sets how bright a row is: from 51 in
    // the top row up to 153.
    glColor4f(0, 0, ROW_TINT[i] / 255.0f, 1);
    for (int j = 0; j < GRID_COLUMNS; j++) {
      const int v = tile_frame[i][j];
      const float x = (float)(centre_x + 80 * j), y = (float)(centre_y + 104 + 48 * i);
      // The film frames lie below each other in the buffer, so the frame number picks the rows and
      // the columns stay the same.
      scene_rect_vertices(0, (float)(FILM_ROW + FILM_FRAME_H * v) / BUFFER_ROWS, (float)FILM_W / BUFFER_W,
                          (float)(FILM_ROW + FILM_FRAME_H * (v + 1)) / BUFFER_ROWS, x, y, x + 80, y + 48);
    }
  }
  glEnd();
}

void scene_init() {
  if (!skip_music) xm_play(title->module, title->module_size, 1);
  shell_create_textures();
  scene_rollgrid_convert();
  centre_x = fullscreen ? 0 : (window_width - 640) / 2;
  centre_y = fullscreen ? 0 : (window_height - 512) / 2;
}

void scene_rollgrid_exit() { xm_stop_at_exit_unless(skip_music); }

int scene_draw() {
  scene_reset_frame(SCENE_RESET_STATES_THEN_CLEAR_OPAQUE);
  glColor4f(0, 0, 17.0f / 255.0f, 1);
  // Fills the area from just above the grid to the window's lower edge with dark blue, which shows
  // through where tiles have no pixels. It must come before the band and the page.
  scene_flat_quad(0, (float)(centre_y + 102), (float)window_width, (float)window_height);
  scene_rollgrid_tick_tiles();
  scene_blend_on();
  glBindTexture(GL_TEXTURE_2D, scene_textures[0]);
  if (texture_dirty) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, BUFFER_W, UPLOAD_ROWS, GL_RGBA, GL_UNSIGNED_BYTE, texture_pixels);
    texture_dirty = 0;
  }
  scene_rollgrid_draw_band();
  scene_rollgrid_draw_page();
  scene_blend_off();
  glFlush();
  return 1;
}

}  // namespace rollgrid
