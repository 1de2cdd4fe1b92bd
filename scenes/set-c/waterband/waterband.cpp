// The wobbling band: the pictures and text in the work buffer, the strips'
// rows from the two wave phases, the red lines, and the frame's quads.
#include "waterband.h"

#include <cstring>
#include <initializer_list>

#include "scene_frame.h"
#include "wgl.h"
#include "xm.h"

namespace waterband {

// Builds all pictures and the text once in a 512 x 512 work buffer, then draws every frame as
// quads cut from that one texture. The reset picks the layout, decodes the wave table and fills
// the buffer, and its upload flag makes the next frame send the buffer to the texture. The wobble
// comes from texture coordinates alone: each strip looks up its picture row from two phases, which
// move on after the band is drawn. A title must have been set by a reset before scene_init runs,
// since that reads it for the music and resets again for the real display mode.
const char PAGE_CHARSET[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789!'()-,./? ";
// The strips are 2 pixels high and start 2 below band_top, so text_height is twice strips:
// windowed, 126 + 352 ends at 478, just above the lower line at 480.
const Layout WINDOWED = {176, 352, 124, 480, 506, 0, 0};
const Layout FULLSCREEN = {168, 336, 108, 448, 452, 0, 3};
const WaterBandTitle* title = nullptr;
const RgbaBuffer SCREEN = {scene_work_buffer, 512, 512};
Layout layout = WINDOWED;
int wave[WAVE_ENTRIES];
float phase_a = 0.0f, phase_b = 0.0f;
int upload = 1;

// Skipped rows are cut off the top and the rest moves up to y0. Index 0 and indices beyond the
// palette leave the buffer pixel as it was, so the palette is never read past its end.
static void put_paletted(const Paletted& p, int width, int rows, int x0, int y0, int skip_rows) {
  for (int y = skip_rows; y < rows; y++)
    for (int x = 0; x < width; x++) {
      const int v = p.pixels[y * width + x];
      if (v == 0 || v >= p.colours) continue;
      const unsigned char* c = p.palette + 3 * v;
      rgba_put(SCREEN, x0 + x, y0 + y - skip_rows, c[0], c[1], c[2], 255);
    }
}

void scene_waterband_convert_pictures() {
  put_paletted(title->logo, LOGO_W, LOGO_H, LOGO_X, 0, layout.logo_first_row);
  put_paletted(title->picture, PICTURE_W, PICTURE_H, 0, PICTURE_TOP, 0);
  // The band's first columns again to its right, so that the strips' 336
  // texture columns wrap round the picture.
  for (int y = PICTURE_TOP; y < PICTURE_TOP + PICTURE_H; y++)
    std::memcpy(rgba_pixel(SCREEN, PICTURE_W, y), rgba_pixel(SCREEN, 0, y), 4 * PICTURE_REPEAT);
  put_paletted(title->sprite, SPRITE_W, SPRITE_H, SPRITE_X, 0, 0);
}

// The space, at 45, and unknown characters both become 46, which the glyph writer skips; 'A' gives
// 0.
int scene_waterband_char_index(char c) {
  const int i = scene_charset_index(c, PAGE_CHARSET);
  return i < 0 || i == GLYPHS - 1 ? GLYPHS : i;
}

void scene_waterband_put_glyph(int x, int y, int glyph) {
  // The space and characters outside the charset have no glyph on the sheet.
  if (glyph < 0 || glyph >= GLYPHS - 1) return;
  for (int row = 0; row < 8; row++)
    for (int col = 0; col < 8; col++) {
      const int px = x + col, py = y + row;
      if (px < 0 || px >= TEXT_RIGHT || py < 0 || py >= 512) continue;
      // Ink is opaque black and the rest of the cell alpha 0; the half shade comes later from the
      // draw colour.
      rgba_put(SCREEN, px, py, 0, 0, 0, title->font[row * SHEET_WIDTH + glyph * 8 + col] ? 255 : 0);
    }
}

void scene_waterband_render_text() {
  for (int l = 0; l < title->lines; l++)
    for (int c = 0; c < TEXT_COLUMNS; c++) {
      const char ch = title->text[l * TEXT_COLUMNS + c];
      if (ch == ' ') continue;
      // Lines are 9 rows apart, and the frame shows only as many text rows as there are strips.
      // Windowed, 176 rows hold 19 lines, the last ending at row 170.
      scene_waterband_put_glyph(layout.text_offset + 8 * c, TEXT_TOP + TEXT_PITCH * l,
                                scene_waterband_char_index(ch));
    }
}

void scene_waterband_reset(const WaterBandTitle* t, int full) {
  title = t;
  layout = full ? FULLSCREEN : WINDOWED;
  // Changes the working copy only; the constant layout keeps its 0.
  if (full) layout.text_offset = t->fullscreen_text_offset;
  for (int k = 0; k < WAVE_ENTRIES; k++) {
    const unsigned char* b = t->wave + 4 * k;
    // Joined byte by byte, so neither the host's byte order nor the data's alignment matters; the
    // unsigned shifts keep the top byte from overflowing an int.
    wave[k] = (int)((uint32_t)b[0] | (uint32_t)b[1] << 8 | (uint32_t)b[2] << 16 | (uint32_t)b[3] << 24);
  }
  phase_a = phase_b = 0.0f;
  upload = 1;
  clicked = 0;
  music_level = 64.0f;
  scene_clear_work_buffer();
  scene_waterband_convert_pictures();
  scene_waterband_render_text();
}

// One index walks down the table and the other up, both wrapping at 256. Entries of 200 and 100
// sum to 300, which wraps to 44 and gives row 106. The remainder keeps the sign, so the sums must
// not be negative for the row to stay inside the picture.
void scene_waterband_strip_rows(int* rows) {
  int i = (int)phase_b, j = (int)phase_a;
  for (int k = 0; k < layout.strips; k++) {
    rows[k] = (wave[i] + wave[j]) % 256 + PICTURE_TOP;
    i = i == 0 ? 255 : i - 1;
    j = (j + 1) % 256;
  }
}

// Both phases stay within 0..255, so their integer parts are valid table indices. The second runs
// twice as fast as the first and downwards; what passes an end is dropped, not carried over.
void scene_waterband_advance() {
  phase_a += 0.5f * frame_speed;
  if (phase_a > 255.0f) phase_a = 0.0f;
  phase_b -= frame_speed;
  if (phase_b < 0.0f) phase_b = 255.0f;
}

// The strips' vertices, inside the caller's run of quads.
void scene_waterband_draw_band() {
  int rows[MOST_STRIPS];
  scene_waterband_strip_rows(rows);
  const float x0 = (float)centre_x, x1 = (float)(centre_x + 672), u = 336.0f / 512.0f;
  for (int k = 0; k < layout.strips; k++) {
    const float y = (float)(centre_y + layout.band_top + 2 * k + 2);
    scene_rect_vertices(0.0f, rows[k] / 512.0f, u, (rows[k] + 2) / 512.0f, x0, y, x1, y + 2);
  }
  // Moving the phases here ties the wave to drawing: a second call in one frame would advance it
  // twice.
  scene_waterband_advance();
}

void scene_waterband_draw_lines() {
  glLineWidth(2.0f);
  glColor3ub(255, 0, 0);
  glBegin(GL_LINES);
  for (int y : {layout.band_top, layout.lower_line}) {
    glVertex2f(0.0f, (float)(centre_y + y));
    glVertex2f((float)window_width, (float)(centre_y + y));
  }
  glEnd();
}

void scene_init() {
  xm_set_volume(64);
  xm_play(title->module, title->module_size, 1);
  shell_create_textures();
  // The scene is 672 x 536, so a 720 x 576 window puts its origin at 24, 20.
  centre_x = (window_width - 672) / 2;
  centre_y = (window_height - 536) / 2;
  if (fullscreen) centre_x = centre_y = 0;
  // Done again because the first reset assumed a window; the layout and text offset depend on the
  // mode.
  scene_waterband_reset(title, fullscreen);
}

int scene_draw() {
  scene_reset_frame(SCENE_RESET_CLEAR_THEN_STATES, 0.13333334f, 0.06666667f, 0.26666668f);
  glDepthFunc(GL_LEQUAL);
  scene_waterband_draw_lines();
  scene_blend_on();
  glBindTexture(GL_TEXTURE_2D, scene_textures[0]);
  if (upload) {
    // Sends only the rows in use, 318 plus the strips: 494 windowed, 486 in full screen.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 512, layout.strips + TEXT_TOP, GL_RGBA, GL_UNSIGNED_BYTE,
                    scene_work_buffer);
    upload = 0;
  }
  const float cx = (float)centre_x, cy = (float)centre_y;
  // The lines left red as the current colour, which would tint the textures.
  glColor4f(1, 1, 1, 1);
  glBegin(GL_QUADS);
  scene_rect_vertices(8 / 512.0f, 0.0f, 328 / 512.0f, 62 / 512.0f, cx, cy, cx + 640, cy + 124);
  scene_waterband_draw_band();
  scene_rect_vertices(328 / 512.0f, 0.0f, 359 / 512.0f, 15 / 512.0f, cx + 570, cy + layout.sprite_y, cx + 632,
                      cy + layout.sprite_y + 30);
  // Applies only to the text quad that follows, so the text must stay last, over the finished
  // band.
  glColor4f(1, 1, 1, 0.5f);
  const float top = cy + layout.band_top + 2;
  scene_rect_vertices(0.0f, TEXT_TOP / 512.0f, 336 / 512.0f, (TEXT_TOP + layout.strips) / 512.0f, cx, top, cx + 672,
                      top + layout.text_height);
  glEnd();
  scene_blend_off();
  glFlush();
  return 1;
}

}  // namespace waterband
