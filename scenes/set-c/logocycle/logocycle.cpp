// The logo machine and ground, the gradient scroller, the bob chain, the
// typer, and the frame.
#include <algorithm>
#include <cstring>

#include "logocycle.h"
#include "scene_frame.h"
#include "wgl.h"
#include "xm.h"

namespace logocycle {

// Drives the logo cycle and paints it. scene_draw first lets scene_logocycle_update_machine move
// the fades, then reads the same machine for the ground colours, the logo's alpha and the stage
// that lets the scroller, bobs and typer run. Logos, bobs and scroller share main_pixels: the
// scroller rewrites rows 0 to 15, while the rows below are filled by scene_logocycle_reset. That
// reset has to come first, because the functions here read title without a test. The tick counters
// and the end of a hold come from scene_logocycle_loop_step, between frames.
const LogoCycleTitle* title = nullptr;
unsigned char main_pixels[512 * 512 * 4];
unsigned char font_pixels[1024 * 1024 * 4];
const RgbaBuffer main_buffer = {main_pixels, 512, 512};
const RgbaBuffer font_buffer = {font_pixels, 1024, 1024};
int first_upload = 1, font_upload = 1;
unsigned char gradient_rgb[LC_GRADIENT][3];
unsigned char scroll_mask[LC_MASK_ROWS][LC_MASK_W];
int glyph_countdown = 0, scroll_pos = 0;
ScrollPacing pacing = {1, 1.5f, 1.0f, 1.0f, scene_logocycle_scroll_step};
LogoMachine machine;
int bob_x[LC_BOBS], bob_y[LC_BOBS], x_index = 0, y_index = 0;
unsigned char typer_grid[LC_ROWS][LC_COLUMNS];
float typing_position = 0.0f;
int typer_page = 0;
int logo_offset = 6;
const float LOGO_HOLD[LC_LOGOS] = {500, 600, 600};
int module_started = 0;

// The bob palette: variant v, value k (1 .. 3) in pair v / 2, darker a pair.
static void bob_colour(int v, int k, unsigned char rgb[3]) {
  // The darkest case is k = 1 in pair 3, 119 - 51 = 68, so the blue stays above zero before the
  // cast.
  const int pair = v / 2;
  static const int BASE[4][3] = {{0, 0, 0}, {34, 0, 119}, {17, 0, 170}, {0, 0, 221}};
  rgb[0] = (unsigned char)BASE[k][0];
  rgb[1] = 0;
  rgb[2] = (unsigned char)(BASE[k][2] - 17 * pair);
}

static void init_pictures() {
  for (int n = 0; n < LC_LOGOS; n++)
    scene_logo_to_rgba(main_buffer, title->logos[n], title->palettes[n], title->palette_colours[n], LC_LOGO_W, LC_LOGO_H,
                       LC_LOGO_TOP + LC_LOGO_H * n);
  for (int v = 0; v < LC_BOBS; v++)
    for (int y = 0; y < 16; y++)
      for (int x = 0; x < 16; x++) {
        const int k = title->bob[y * 16 + x] - '0';
        // Other characters leave the pixel as the reset cleared it, fully transparent.
        if (k < 1 || k > 3) continue;
        unsigned char c[3];
        bob_colour(v, k, c);
        rgba_put(main_buffer, 16 * v + x, LC_BOB_ROW + y, c[0], c[1], c[2], 255);
      }
}

void scene_logocycle_reset(const LogoCycleTitle* t) {
  title = t;
  memset(main_pixels, 0, sizeof main_pixels);
  memset(font_pixels, 0, sizeof font_pixels);
  memset(scroll_mask, 0, sizeof scroll_mask);
  memset(typer_grid, 0, sizeof typer_grid);
  memset(bob_x, 0, sizeof bob_x);
  memset(bob_y, 0, sizeof bob_y);
  first_upload = font_upload = 1;
  glyph_countdown = scroll_pos = 0;
  pacing.countdown = 1.0f;
  // Only fade_in is set, so the first frame starts on logo 0 with a black ground and alpha 0.
  machine = LogoMachine{0, 0, 0.0f, 0, 0, 1, 0, 0, 0.0f, 0.0f};
  x_index = y_index = 0;
  typing_position = 0.0f;
  typer_page = 0;
  module_started = 0;
  for (int i = 0; i < LC_GRADIENT; i++) {
    // Each 4-bit channel times 17 spans 0 to 255: the bytes 0F 80 give 255, 136, 0.
    const int word = t->gradient[2 * i] << 8 | t->gradient[2 * i + 1];
    gradient_rgb[i][0] = (unsigned char)(((word >> 8) & 15) * 17);
    gradient_rgb[i][1] = (unsigned char)(((word >> 4) & 15) * 17);
    gradient_rgb[i][2] = (unsigned char)((word & 15) * 17);
  }
  init_pictures();
  for (int y = 0; y < 8; y++)
    for (int x = 0; x < LC_TYPER_FONT_W; x++)
      if (t->typer_font[y * LC_TYPER_FONT_W + x]) rgba_put(font_buffer, x, y, 187, 34, 68, 255);
}

void scene_logocycle_update_machine() {
  LogoMachine& m = machine;
  const int target_g = title->backgrounds[m.logo_index][0], target_b = title->backgrounds[m.logo_index][1];
  if (m.fade_in) {
    if (m.background_ticks >= 1.0f) {
      m.background_ticks = 0.0f;
      // The climb can pass the target for one tick: from 0 towards 34 it reaches 33, then 36, and
      // the next tick sets 34.
      m.green = m.green < target_g ? m.green + 3 : target_g;
      m.blue = m.blue < target_b ? m.blue + 3 : target_b;
    }
    if (m.logo_alpha < 1.0f) m.logo_alpha += frame_speed * 0.01f;
    if (m.logo_alpha >= 1.0f) {
      m.logo_alpha = 1.0f;
      // Stage becomes 1 only at the first full logo and is turned into 2 further down in the same
      // call. Later fades stay at 2, so the module is started once.
      m.stage = std::min(2, m.stage + 1);
      m.fade_in = 0;
      m.hold = 1;
      scene_logocycle_start_hold();
    }
  }
  if (m.fade_out) {
    if (m.background_ticks >= 1.0f) {
      m.background_ticks = 0.0f;
      m.green = m.green > 0 ? m.green - 3 : 0;
      m.blue = m.blue > 0 ? m.blue - 3 : 0;
    }
    if (m.logo_alpha > 0.0f) m.logo_alpha -= frame_speed * 0.01f;
    if (m.logo_alpha <= 0.0f) {
      m.logo_alpha = 0.0f;
      // The index moves only at alpha 0, so the change of picture is not seen. The new fade begins
      // with the next call, because its branch lies above this one.
      m.logo_index = (m.logo_index + 1) % LC_LOGOS;
      m.fade_out = 0;
      m.fade_in = 1;
    }
  }
  if (m.stage == 1) {
    m.stage = 2;
    xm_play(title->module, title->module_size, 1);
    module_started = 1;
  }
}

static void put_glyph(int x, int row, int glyph) {
  if (glyph < 0 || glyph >= 60) return;
  for (int r = 0; r < 16 && row + r < LC_MASK_ROWS; r++)
    for (int c = 0; c < 8; c++)
      if (x + c >= 0 && x + c < LC_MASK_W) scroll_mask[row + r][x + c] = title->scroll_font[r * LC_SCROLL_FONT_W + 8 * glyph + c];
}

static void mask_to_rgba() {
  for (int r = 0; r < LC_MASK_ROWS; r++)
    for (int c = 0; c < LC_MASK_W; c++) {
      if (!scroll_mask[r][c]) {
        rgba_put(main_buffer, c, r, 0, 0, 0, 0);
        continue;
      }
      // Row 0 runs 8 entries ahead of row 8 and every 8 columns add one, which slants the colours.
      // Row 0, column 319 gives 8 + 39 = 47, held to the last entry, 44.
      const int i = std::min(LC_GRADIENT - 1, std::max(0, 8 - r) + c / 8);
      rgba_put(main_buffer, c, r, gradient_rgb[i][0], gradient_rgb[i][1], gradient_rgb[i][2], 255);
    }
}

void scene_logocycle_scroll_step() {
  // Every ninth step puts a glyph into columns 320 to 327, just right of the 320 shown. The move
  // below leaves column 327 as it was, so the ninth column of each glyph's space repeats its last
  // one.
  if (--glyph_countdown < -8) {
    put_glyph(320, 0, (unsigned char)title->scroll_text[scroll_pos] - 32);
    if (++scroll_pos >= title->scroll_length) scroll_pos = 0;
    glyph_countdown = 0;
  }
  for (auto& row : scroll_mask) memmove(row, row + 1, LC_MASK_W - 1);
  mask_to_rgba();
}

static void feed_bob(int b) {
  bob_x[b] = title->x_table[x_index];
  bob_y[b] = title->y_table[y_index];
  if (++x_index >= LC_X_TABLE) x_index = 92;
  if (++y_index >= LC_Y_TABLE) y_index = 60;
}

void scene_logocycle_feed_bobs() {
  // A bob keeps the last entry it is given: bob 7 ends on the start entry, bob 6 two further on
  // and bob 0 fourteen further on.
  static const int ORDER[15] = {7, 6, 6, 5, 5, 4, 4, 3, 3, 2, 2, 1, 1, 0, 0};
  for (int b : ORDER) feed_bob(b);
  // Fifteen reads less 14 move the chain one entry a tick. From 437 the last read takes entry 451
  // and wraps to 92, so the rewind gives 78. A wrap point below 14 would make the index negative.
  x_index -= 14;
  y_index -= 14;
}

void scene_logocycle_type(void (*draw)(int column, int row, int glyph)) {
  const int at = scene_round(typing_position);
  const char* page = title->pages + typer_page * LC_PAGE_CHARS;
  for (int r = 0; r < LC_ROWS; r++)
    for (int c = 0; c < LC_COLUMNS; c++) {
      // A blank or a character outside the font stores 0, which is not drawn, so typing it wipes
      // what the previous page left in the cell.
      if (at == LC_COLUMNS * r + c) {
        const int g = (unsigned char)page[LC_COLUMNS * r + c] - 32;
        typer_grid[r][c] = (unsigned char)(g >= 0 && g < 96 ? g : 0);
      }
      if (typer_grid[r][c] && draw) draw(c, r, typer_grid[r][c]);
    }
  // No cell matches from 385 on, so the page turns. The grid is not cleared, and the next page is
  // typed over the old one.
  if (at >= LC_PAGE_CHARS) {
    typing_position = 0.0f;
    typer_page = (typer_page + 1) % LC_PAGES;
  } else {
    typing_position += frame_speed * 0.15f;
  }
}

void scene_init() {
  shell_create_textures();
  centre_x = (window_width - 640) / 2;
  centre_y = fullscreen ? 0 : (window_height - 512) / 2;
  // In full screen 344 plus the logo's 136 lines end exactly at 480, which leaves no room for the
  // window's six extra pixels.
  logo_offset = fullscreen ? 0 : 6;
  // The pictures, the gradient and the typer font are set up by
  // scene_logocycle_reset before the window opens; the music starts with
  // the first logo in.
}

static void draw_bob(int b) {
  const float x = (float)(centre_x + 2 * bob_x[b] + 320), y = (float)(centre_y + 2 * bob_y[b] + 102);
  scene_rect_vertices(16 * b / 512.0f, 236 / 512.0f, (16 * b + 16) / 512.0f, 252 / 512.0f, x, y, x + 32, y + 32);
}

static void draw_cell(int c, int r, int g) {
  const float x = (float)(centre_x + 40 + 16 * c), y = (float)(centre_y + 70 + 24 * r);
  scene_rect_vertices(8 * g / 1024.0f, 0.0f, (8 * g + 8) / 1024.0f, 1 / 128.0f, x, y, x + 16, y + 16);
}

static void draw_ground() {
  const float w = (float)window_width, cy = (float)centre_y;
  const float g = machine.green / 255.0f, b = machine.blue / 255.0f;
  glLineWidth(2);
  glColor3f(0, g, b);
  scene_flat_quad(0, 0, w, cy + 46);
  glColor3ub(68, 0, 34);
  scene_flat_quad(0, cy + 46, w, cy + 344);
  glColor3f(0, g, b);
  scene_flat_quad(0, cy + 346, w, (float)window_height);
  glColor3ub(102, 0, 51);
  glBegin(GL_LINES);
  glVertex2f(0, cy + 46);
  glVertex2f(w, cy + 46);
  glVertex2f(0, cy + 344);
  glVertex2f(w, cy + 344);
  glEnd();
}

int scene_draw() {
  scene_reset_frame(SCENE_RESET_CLEAR_THEN_STATES);
  scene_logocycle_update_machine();
  draw_ground();
  if (machine.stage >= 1) scene_scroll_advance(pacing);
  scene_blend_on();
  glBindTexture(GL_TEXTURE_2D, scene_textures[0]);
  // The first upload takes in the logos and bobs, which end at row 251; afterwards only the
  // scroller's 16 rows change.
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 512, first_upload ? 256 : 16, GL_RGBA, GL_UNSIGNED_BYTE, main_pixels);
  first_upload = 0;
  const float cx = (float)centre_x, cy = (float)centre_y;
  glColor4f(1, 1, 1, 1);
  scene_textured_quad(0.625f, 1 / 32.0f, cx, cy, cx + 640, cy + 32);
  const int n = machine.logo_index;
  glColor4f(1, 1, 1, machine.logo_alpha);
  const float top = cy + 344 + logo_offset;
  scene_textured_rect(0, (68 * n + 32) / 512.0f, 0.625f, (68 * n + 100) / 512.0f, cx, top, cx + 640, top + 136);
  if (machine.stage >= 1) {
    if (machine.bob_ticks >= 1.0f) {
      // Set to zero rather than lowered by one, so a slow frame moves the chain by one entry at
      // most.
      machine.bob_ticks = 0.0f;
      scene_logocycle_feed_bobs();
    }
    glColor4f(1, 1, 1, 1);
    glBegin(GL_QUADS);
    // Bob 0 is fed but not drawn. Bob 1 is the furthest along of those drawn and goes last, so it
    // lies on top.
    for (int b = 7; b >= 1; b--) draw_bob(b);
    glEnd();
    glBindTexture(GL_TEXTURE_2D, scene_textures[1]);
    if (font_upload) {
      glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 1024, 8, GL_RGBA, GL_UNSIGNED_BYTE, font_pixels);
      font_upload = 0;
    }
    glBegin(GL_QUADS);
    // draw_cell runs between glBegin and glEnd, so it may only emit vertices.
    scene_logocycle_type(draw_cell);
    glEnd();
  }
  scene_blend_off();
  glFlush();
  return 1;
}

}  // namespace logocycle
