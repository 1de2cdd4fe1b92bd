// The rolling-letter pages: the wave, the bands and the logo rows they pick,
// the letter cells rolling from page to page, the page hold and the frame.
#include "rollpages.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "gfx_decrunch.h"
#include "scene_frame.h"
#include "wgl.h"
#include "xm.h"

namespace rollpages {

// Draws rippling blue bands, a logo woven into them and a text page whose letters step from their
// old codes to the new page's. scene_rollpages_pass runs before a frame and decides whether a tick
// is due; scene_draw then moves the wave, draws the logo from the same phases and steps the
// letters. The tick travels in tick_flag, which the text step clears, so the background has to be
// drawn before the text.
const RollPagesTitle* title = nullptr;
unsigned char texture_pixels[BUFFER_W * BUFFER_ROWS * 4];
const RgbaBuffer BUFFER = {texture_pixels, BUFFER_W, BUFFER_ROWS};
int texture_dirty = 1;
unsigned char* logo_pixels = nullptr;
int wave_table[WAVE_ENTRIES];
int phase_a = 0, phase_b = 0;
unsigned short cells[CELL_LINES][CELL_COLUMNS];
const char* page_start[PAGES];
int page_index = 0, page_done = 0, hold_counter = HOLD_PASSES, tick_flag = 0;
int no_music = 1;
int text_x = 192, text_y = 171, logo_offset = 0;
FrameTimer page_timer, tick_timer;

// Lies in 0 to 510, since an entry is 0 to 255. The phases stay below 512 and i below 208, so the
// highest index is 511 + 207 = 718, inside the table without wrapping.
int scene_rollpages_wave_sum(int i) { return wave_table[phase_b + i] + wave_table[phase_a + i]; }

void scene_rollpages_set_targets(int page) {
  int line = 0, column = 0;
  for (const char* c = page_start[page]; *c && *c != '@' && line < CELL_LINES; c++) {
    if (*c == '~') {
      line++;
      column = 0;
      continue;
    }
    // A blank leaves the cell's old code in place, so a later letter there rolls on from it.
    if (*c != ' ' && column < CELL_COLUMNS) cells[line][column] = (unsigned short)((unsigned char)*c - 32);
    column++;
  }
}

// Each non-blank character of the page moves its cell one code toward it
// (on a tick, unless the roll is held); blanks are not drawn and keep their cells.
template <class Draw>
static void walk_page(int roll, Draw draw) {
  int line = 0, column = 0;
  for (const char* c = page_start[page_index]; *c && *c != '@' && line < CELL_LINES; c++) {
    if (*c == '~') {
      line++;
      column = 0;
      continue;
    }
    if (*c != ' ' && column < CELL_COLUMNS) {
      unsigned short& cell = cells[line][column];
      const int target = (unsigned char)*c - 32;
      // From 'A' (33) to 'D' (36) a cell takes three ticks, showing B and C on the way; the draw
      // call gets the code after the step.
      if (roll) cell = (unsigned short)(cell < target ? cell + 1 : cell > target ? cell - 1 : cell);
      draw(line, column, cell);
    }
    column++;
  }
}

// Uses up the tick and, on the first write with the right button up, marks the page done and
// starts its timer. page_done thus means written once, not that the letters have arrived: the roll
// runs inside the hold.
static void end_write() {
  tick_flag = 0;
  if (!right_button_down && !page_done) {
    page_done = 1;
    shell_timer_start(page_timer);
  }
}

void scene_rollpages_roll_letters() {
  walk_page(tick_flag && !(right_button_down && page_done), [](int, int, int) {});
  end_write();
}

void scene_rollpages_pass() {
  if (page_done && !right_button_down && shell_timer_elapsed(page_timer, 0.02f)) {
    // 500 passes through the test above bring the counter to 0 and the next one changes the page;
    // with the right button down the count stands still.
    if (hold_counter > 0) {
      hold_counter--;
    } else {
      hold_counter = HOLD_PASSES;
      page_done = 0;
      // Puts the outgoing page's letters straight into the cells, finishing any roll, before the
      // index moves on. In the other order the new page would appear at once, with nothing left to
      // roll.
      scene_rollpages_set_targets(page_index);
      page_index = (page_index + 1) % PAGES;
    }
  }
  if (shell_timer_elapsed(tick_timer, 0.016666668f)) {
    shell_timer_start(tick_timer);
    // A flag, not a count: however late the pass, wave and letters move one step.
    tick_flag = 1;
  }
}

int scene_rollpages_setup(const RollPagesTitle* t) {
  title = t;
  for (int i = 0; i < WAVE_ENTRIES; i++)
    wave_table[i] = (int)std::floor(127.5 + 127.5 * std::sin(2.0 * M_PI * (i + 1) / 512.0));
  phase_a = phase_b = 0;
  std::memset(cells, 0, sizeof cells);
  // A page not found in the text becomes a bare '@', which shows nothing but still takes its turn.
  for (int p = scene_find_pages(t->pages, '@', PAGES, page_start); p < PAGES; p++) page_start[p] = "@";
  page_index = page_done = tick_flag = 0;
  hold_counter = HOLD_PASSES;
  texture_dirty = 1;
  // 8 font rows and 512 logo rows, the same 520 that scene_draw uploads.
  std::memset(texture_pixels, 0, (size_t)BUFFER_W * 520 * 4);
  // The font in rows 0..7.
  for (int y = 0; y < 8; y++)
    for (int x = 0; x < 1536; x++)
      if (t->font[y * 1536 + x]) rgba_put(BUFFER, x, y, 255, 255, 0, 255);
  // The logo, unpacked, in rows 8..519.
  std::memset(gfx_packed_tag, 0, sizeof gfx_packed_tag);
  std::strncpy(gfx_packed_tag, t->tag, 4);
  int ok = 0;
  const int length = gfx_packed_length((const char*)t->logo, t->logo_size);
  // The copy below reads exactly 704 x 512 bytes, so any other length is refused and ok stays 0.
  if (length == LOGO_BYTES) {
    std::free(logo_pixels);
    logo_pixels = (unsigned char*)std::calloc((size_t)length, 1);
    ok = logo_pixels && gfx_decrunch(t->logo, logo_pixels, t->logo_size, length);
  }
  if (ok)
    for (int y = 0; y < LOGO_H; y++)
      for (int x = 0; x < LOGO_W; x++)
        if (logo_pixels[y * LOGO_W + x]) rgba_put(BUFFER, x, 8 + y, 0, 0, 255, 255);
  // The 704-pixel logo is wider than the 640-pixel screen, so it starts 32 columns in; the text
  // moves left by the same 32 and keeps its place on the logo.
  if (fullscreen) {
    centre_x = centre_y = 0;
    text_x = 160;
    logo_offset = 32;
  } else {
    centre_x = (window_width - LOGO_W) / 2;
    centre_y = (window_height - LOGO_H) / 2;
    text_x = 192;
    logo_offset = 0;
  }
  text_y = 171;
  shell_timer_start(tick_timer);
  return ok;
}

void scene_init() {
  if (!no_music) xm_play(title->module, title->module_size, 1);
  shell_create_textures();
  scene_rollpages_setup(title);
}

void scene_rollpages_exit() {
  xm_stop_at_exit_unless(no_music);
  std::free(logo_pixels);
  logo_pixels = nullptr;
}

static void background() {
  glLineWidth(2.0f);
  glBegin(GL_QUADS);
  scene_band_vertices(centre_y + 12, centre_y + 14, 255, 255, 0);
  scene_band_vertices(centre_y + 430, centre_y + 432, 255, 255, 0);
  glEnd();
  // The phases run opposite ways, and & 511 wraps them: 0 - 8 becomes 504. They move before both
  // band loops, so the bands and the logo of one frame use the same sums.
  if (tick_flag) {
    phase_a = (phase_a - 8) & 511;
    phase_b = (phase_b + 3) & 511;
  }
  glBegin(GL_QUADS);
  for (int i = 0; i < BANDS; i++) {
    const int y = 16 + 2 * i, s = scene_rollpages_wave_sum(i);
    // The sum gives 16 shades: 100 >> 5 = 3, so blue is 51.
    scene_band_vertices(centre_y + y - 2, centre_y + y, 0, 0, 17 * (s >> 5));
  }
  glEnd();
}

static void logo() {
  glBegin(GL_QUADS);
  const float u0 = (float)logo_offset / 2048.0f, u1 = (float)(logo_offset + LOGO_W) / 2048.0f;
  for (int i = 0; i < BANDS; i++) {
    const int y = 16 + 2 * i, s = scene_rollpages_wave_sum(i);
    // The complement of the band's shade: for a sum of 100, 15 - 3 = 12 gives 204, so the logo
    // stands out from its band.
    glColor4f(0, 0, (float)(17 * ((~(s >> 5)) & 15)) / 255.0f, 1);
    // The 8 skips the font rows: a sum of 100 samples buffer row 108, which is logo row 100.
    const float v0 = (float)(s + 8) / 1024.0f, v1 = (float)(s + 9) / 1024.0f;
    scene_rect_vertices(u0, v0, u1, v1, centre_x, centre_y + y - 2, centre_x + LOGO_W, centre_y + y);
  }
  glEnd();
}

static void write_page() {
  glBegin(GL_QUADS);
  glColor4f(1, 1, 1, 1);
  walk_page(tick_flag && !(right_button_down && page_done), [](int line, int column, int g) {
    const int x = centre_x + text_x + 8 * column, y = centre_y + text_y + 16 * line;
    const float u0 = (float)(8 * g) / 2048.0f, u1 = (float)(8 * g + 8) / 2048.0f, v1 = 8.0f / 1024.0f;
    scene_rect_vertices(u0, 0, u1, v1, x, y, x + 8, y + 16);
  });
  glEnd();
  end_write();
}

int scene_draw() {
  glClearColor(0, 0, 0, 1);
  glClearDepth(1.0);
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDepthFunc(GL_LEQUAL);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  background();
  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glEnable(GL_ALPHA_TEST);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glBindTexture(GL_TEXTURE_2D, scene_textures[0]);
  // The texels do not change after setup, so one upload is enough.
  if (texture_dirty) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, BUFFER_W, 520, GL_RGBA, GL_UNSIGNED_BYTE, texture_pixels);
    texture_dirty = 0;
  }
  logo();
  write_page();
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_ALPHA_TEST);
  glDisable(GL_BLEND);
  glFlush();
  return 1;
}

}  // namespace rollpages
