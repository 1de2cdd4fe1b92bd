// The band scroller: the four scroll lines and their masks, the band buffer,
// the streak stars, the logo, and the frame.
#include "bandscroll.h"

#include <cstdlib>
#include <cstring>

#include "sc68host.h"
#include "scene_frame.h"
#include "wgl.h"

namespace bandscroll {

// Moves four one-bit text masks to the left at different speeds, copies them as four strips into
// one texture and shows each strip in several bands of different blues. scene_draw moves and draws
// the streaks first, then steps the texts, then blends the logo and the bands over the streaks.
// band_data and the window size must be set before scene_init or scene_bands_setup, since the
// reset reads both. Glyph numbers follow the order of this string, which must match the font
// sheet.
const char BS_CHARSET[] = " 0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ()!':,.-ijklmnop/><abcd+~";
const int BS_LINE_OF_BAND[BS_BANDS] = {0, 1, 2, 3, 2, 1, 0, 1, 2, 3, 2, 1, 0};
const unsigned char BS_BAND_COLOURS[BS_BANDS] = {34, 68, 68, 68, 102, 102, 102, 136, 136, 136, 170, 170, 170};
static_assert(sizeof BS_CHARSET - 1 == BS_GLYPHS, "62 glyphs");

const BandData* band_data = nullptr;
ScrollLine scroll_lines[BS_LINES];
StreakStar streak_stars[BS_STARS];
unsigned char logo_buffer[BS_BUFFER_W * BS_BUFFER_ROWS * 4];
unsigned char band_buffer[BS_BUFFER_W * BS_BUFFER_ROWS * 4];
const RgbaBuffer LOGO_BUFFER = {logo_buffer, BS_BUFFER_W, BS_BUFFER_ROWS};
const RgbaBuffer BAND_BUFFER = {band_buffer, BS_BUFFER_W, BS_BUFFER_ROWS};
int logo_dirty = 1, bands_dirty = 1;
int logo_x = 0, logo_y = 0;

namespace {

const int FIXED_STEPS[BS_LINES] = {4, 3, 2, 1};

// The charset's position of c; -1 (nothing drawn) when it is missing and
// also for the charset's last character.
int glyph_of(char c) {
  // '~' is at index 61 and becomes -1, which leaves the mask as it is, whereas a space is glyph 0
  // and overwrites its columns.
  int i = scene_charset_index(c, BS_CHARSET);
  return i == BS_GLYPHS - 1 ? -1 : i;
}

int characters(int line) {
  int n = band_data->text_sizes[line] - 1;
  // The last counted character is left out of the loop; the minimum of 1 keeps text_index at 0 for
  // an empty text.
  return n < 1 ? 1 : n;
}

void reset() {
  memset(logo_buffer, 0, sizeof logo_buffer);
  memset(band_buffer, 0, sizeof band_buffer);
  for (int k = 0; k < BS_LINES; k++) {
    ScrollLine& l = scroll_lines[k];
    l.text_index = 0;
    l.countdown = 0;
    l.timer = (float)(k + 1);
    memset(l.mask, 0, sizeof l.mask);
  }
  logo_dirty = bands_dirty = 1;
  const BandData& d = *band_data;
  scene_logo_to_rgba(LOGO_BUFFER, d.logo, d.palette, d.palette_entries, BS_LOGO_W, BS_LOGO_H, 0);
  scene_streaks_init();
  centre_x = (window_width - BS_SCENE_W) / 2;
  centre_y = (window_height - BS_SCENE_H) / 2;
  logo_x = (window_width - 640) / 2;
  logo_y = centre_y;
}

}  // namespace

void scene_bands_put_glyph(int col, int offset, int glyph, int line) {
  if (glyph < 0 || glyph >= BS_GLYPHS || line < 0 || line >= BS_LINES) return;
  unsigned char* mask = scroll_lines[line].mask;
  const unsigned char* sheet = band_data->font + glyph * BS_GLYPH;
  for (int row = 0; row < BS_GLYPH; row++) {
    int r = offset + row;
    if (r < 0 || r >= BS_MASK_ROWS) continue;
    for (int column = 0; column < BS_GLYPH; column++) {
      int c = col + column;
      if (c < 0 || c >= BS_MASK_W) continue;
      // Zeros are written too, so a new glyph replaces whatever its cell held.
      mask[r * BS_MASK_W + c] = sheet[row * BS_FONT_W + column] ? 1 : 0;
    }
  }
}

void scene_bands_write_band(int line) {
  const unsigned char* mask = scroll_lines[line].mask;
  for (int r = 0; r < BS_MASK_ROWS; r++) {
    unsigned char* p = rgba_pixel(BAND_BUFFER, 0, line * BS_MASK_ROWS + r);
    for (int c = 0; c < BS_VISIBLE; c++, p += 4) {
      bool set = mask[r * BS_MASK_W + c] != 0;
      p[0] = 0;
      // Green is set with blue, but the band's colour has a green of 0, so modulation leaves only
      // the blue; the alpha makes unset pixels transparent.
      p[1] = p[2] = p[3] = set ? 255 : 0;
    }
  }
}

void scene_bands_scroll_line(int line) {
  ScrollLine& l = scroll_lines[line];
  // From 0 the first glyph comes on the 17th step. Adding 16 then leaves -1, so later ones follow
  // every 16 steps; setting 0 instead would make that 17.
  if (--l.countdown < -16) {
    const char* text = band_data->texts[line];
    scene_bands_put_glyph(BS_NEW_GLYPH_COLUMN, 0, glyph_of(text[l.text_index]), line);
    l.countdown += 16;
    if (++l.text_index >= characters(line)) l.text_index = 0;
  }
  // Each row moves one column left and its last byte stays as it was, so new content comes only
  // from the glyph written above.
  for (int r = 0; r < BS_MASK_ROWS; r++) memmove(l.mask + r * BS_MASK_W, l.mask + r * BS_MASK_W + 1, BS_MASK_W - 1);
  scene_bands_write_band(line);
}

void scene_bands_scroll_fixed() {
  for (int k = 0; k < BS_LINES; k++)
    for (int s = 0; s < FIXED_STEPS[k]; s++) scene_bands_scroll_line(k);
}

void scene_bands_scroll_timed(float speed) {
  for (int k = 0; k < BS_LINES; k++) {
    ScrollLine& l = scroll_lines[k];
    l.timer -= 3.5f * speed;
    if (l.timer < 0.0f) {
      l.timer = (float)(k + 1);
      scene_bands_scroll_line(k);
    }
  }
}

void scene_bands_tick() {
  if (fast_frame) scene_bands_scroll_timed(frame_speed);
  else scene_bands_scroll_fixed();
  bands_dirty = 1;
}

void scene_streaks_init() {
  for (StreakStar& s : streak_stars) {
    // Even positions from 0 to 798.
    s.x = (float)((rand() % 400) * 2);
    s.y = (float)(rand() % BS_FIELD_H);
    s.layer = rand() % 4;
  }
}

void scene_streaks_move(float speed) {
  for (StreakStar& s : streak_stars) {
    // Layer 0 would stand still, so it counts as 0.5; scene_streaks_draw uses the same value for
    // the length.
    float l = s.layer ? (float)s.layer : 0.5f, v = l * speed;
    s.x += 2.0f * v;
    // At speed 1 a streak is 6v long, so it wraps as its right end reaches the edge. Layer 3 moves
    // 6 a frame, wraps 18 before the edge and restarts at -6.
    if (s.x >= BS_SCENE_W - 6.0f * v) s.x = -2.0f * v;
  }
}

void scene_streaks_draw(float speed) {
  scene_streaks_move(speed);
  glLineWidth(2.0f);
  glBegin(GL_LINES);
  for (const StreakStar& s : streak_stars) {
    const float l = s.layer ? (float)s.layer : 0.5f;
    const float x = (float)centre_x + s.x, y = (float)centre_y + s.y;
    // The three segments brighten to the right, the direction of travel, and layer 0 ends in a
    // dimmer grey.
    const int greys[3] = {68, 136, s.layer ? 255 : 85};
    for (int k = 0; k < 3; k++) {
      glColor3ub((GLubyte)greys[k], (GLubyte)greys[k], (GLubyte)greys[k]);
      glVertex2f(x + 2.0f * l * k, y);
      glVertex2f(x + 2.0f * l * (k + 1), y);
    }
  }
  glEnd();
}

void scene_bands_draw_logo() {
  glBindTexture(GL_TEXTURE_2D, scene_textures[0]);
  // The upload goes to the bound texture, so the bind comes first; the logo's pixels change only
  // in reset, which sets the flag.
  scene_upload_if_dirty(&logo_dirty, logo_buffer, BS_BUFFER_W, BS_LOGO_H);
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  scene_textured_rect(0.0f, 0.0f, 0.625f, (float)BS_LOGO_H / BS_BUFFER_ROWS, (float)logo_x, (float)logo_y,
                      (float)(logo_x + 640), (float)(logo_y + 2 * BS_LOGO_H));
}

void scene_bands_draw_bands() {
  glBindTexture(GL_TEXTURE_2D, scene_textures[1]);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, BS_BUFFER_W, BS_BAND_ROWS, GL_RGBA, GL_UNSIGNED_BYTE, band_buffer);
  bands_dirty = 0;
  glBegin(GL_QUADS);
  for (int k = 0; k < BS_BANDS; k++) {
    const int line = BS_LINE_OF_BAND[k];
    const float y = (float)(centre_y + BS_BANDS_TOP + BS_BAND_H * k);
    glColor4f(0.0f, 0.0f, BS_BAND_COLOURS[k] / 256.0f, 1.0f);
    // The texture rows depend on the line, not the band, so bands sharing a line show the same
    // text at the same position.
    scene_rect_vertices(0.0f, (float)(BS_MASK_ROWS * line) / BS_BUFFER_ROWS, (float)BS_VISIBLE / BS_BUFFER_W,
                        (float)(BS_MASK_ROWS * (line + 1)) / BS_BUFFER_ROWS, (float)centre_x, y,
                        (float)(centre_x + BS_SCENE_W), y + BS_BAND_H);
  }
  glEnd();
}

void scene_bands_setup() { reset(); }

void scene_init() {
  sc68host_start(band_data->tune, band_data->tune_size);
  shell_create_textures();
  // Clears the masks and marks the logo dirty, so the first frame fills its new texture.
  reset();
}

int scene_draw() {
  scene_reset_frame(SCENE_RESET_CLEAR_THEN_STATES);
  // Ordinary frames move the streaks by a fixed speed of 1, matching the fixed steps that
  // scene_bands_tick takes then.
  scene_streaks_draw(fast_frame ? frame_speed : 1.0f);
  scene_bands_tick();
  scene_blend_on();
  scene_bands_draw_logo();
  scene_bands_draw_bands();
  scene_blend_off();
  return 1;
}

}  // namespace bandscroll
