// The banded text screen: the texts printed once with their shadow, the
// bands and the frame.
#include "bandpage.h"

#include <cstring>

#include "scene_frame.h"
#include "wgl.h"
#include "xm.h"

namespace bandpage {

// Shows a still page of text and logo over coloured bands. scene_bandpage_reset has to run first,
// as it stores the title and clears the pixel buffer to transparent; scene_init then prints the
// texts and logo into that buffer and works out the layout. scene_draw paints the bands again each
// frame and blends the page over them. The buffer is uploaded on the first draw only, so a later
// change to it needs upload set again.
const BandPageTitle* title;
unsigned char text_pixels[BUFFER_WIDTH * BUFFER_ROWS * 4];
int upload;
BandGeometry bands;
int quad_width, quad_height;

const unsigned char BAND_TABLE[BAND_COLOURS][3] = {
    {34, 51, 34}, {51, 68, 51}, {68, 85, 68}, {85, 102, 85}, {85, 102, 85}, {68, 85, 68}, {51, 68, 51},
    {34, 51, 34}, {0, 0, 0},    {0, 0, 0},    {34, 51, 34},  {51, 68, 51},  {68, 85, 68}, {85, 102, 85}};
static const unsigned char PLAIN[3] = {34, 51, 34};
static const int TEXT_R = 170, TEXT_G = 187, TEXT_B = 170, SHADOW_R = 0, SHADOW_G = 17, SHADOW_B = 0;

void scene_bandpage_reset(const BandPageTitle* t) {
  title = t;
  upload = 1;
  std::memset(text_pixels, 0, sizeof text_pixels);
}

void scene_bandpage_put_glyph(int x0, int y0, int x, int y, int glyph, int r, int g, int b) {
  if (glyph < 0 || glyph >= GLYPHS) return;
  const unsigned char* cell = title->font + glyph * GLYPH_SIZE * GLYPH_SIZE;
  for (int row = 0; row < GLYPH_SIZE; row++)
    for (int column = 0; column < GLYPH_SIZE; column++) {
      // Only the value 1 counts as set; other pixels stay as they were, so bands or shadow show
      // between the strokes.
      if (cell[row * GLYPH_SIZE + column] != 1) continue;
      // Counted along the buffer as one run of pixels, as the shadow's -2
      // start column reaches back to the row above; never outside the buffer.
      long index = (long)(y0 + y + row) * BUFFER_WIDTH + x0 + x + column;
      // A shadow pixel at column -2 of row 70 has index 35838, which is column 510 of row 69. Only
      // columns 0 to 319 are shown, so it stays out of sight.
      if (index < 0 || index >= (long)BUFFER_WIDTH * BUFFER_ROWS) continue;
      unsigned char* p = text_pixels + 4 * index;
      p[0] = (unsigned char)r;
      p[1] = (unsigned char)g;
      p[2] = (unsigned char)b;
      p[3] = 255;
    }
}

// Codes below 32 turn negative and codes from 127 up give 95 or more; scene_bandpage_put_glyph
// skips both.
static int glyph_of(char c) { return (unsigned char)c - 32; }

static void print_line(const char* text, int row, int x0, int y0, int r, int g, int b) {
  // Reads 40 characters without looking for a terminator, so a shorter text has to be padded.
  for (int c = 0; c < COLUMNS; c++) scene_bandpage_put_glyph(x0, y0 + row, c * GLYPH_SIZE, 0, glyph_of(text[c]), r, g, b);
}

static void print_body(int x0, int y0, int r, int g, int b) {
  int p = 0, c = 0, l = 0, s = 2;
  // p is the place in the text, c the column and l the line. After 40 columns a pass only starts a
  // new line and leaves p alone, so the same character is read again as column 0. Normal lines are
  // 10 rows apart.
  while (p < BODY_CHARACTERS) {
    char ch = scene_block_char(title->body, title->body_size, p);
    if (c < COLUMNS && ch != '~') {
      scene_bandpage_put_glyph(x0, y0, c * GLYPH_SIZE, l * (GLYPH_SIZE + s), glyph_of(ch), r, g, b);
      p++;
      c++;
      s = 2;
      continue;
    }
    if (c < COLUMNS) {  // '~'
      p += 39;
      s = 4;
    }
    c = 0;
    l++;
  }
}

void scene_bandpage_print_texts() {
  // Each shadow goes first, two rows lower and two columns to the left, so that the text
  // overwrites it where they meet.
  print_line(title->header, HEADER_ROW + 2, -2, 0, SHADOW_R, SHADOW_G, SHADOW_B);
  print_line(title->header, HEADER_ROW, 0, 0, TEXT_R, TEXT_G, TEXT_B);
  print_body(-2, BODY_ROW + 2, SHADOW_R, SHADOW_G, SHADOW_B);
  print_body(0, BODY_ROW, TEXT_R, TEXT_G, TEXT_B);
  print_line(title->footer, FOOTER_ROW + 2, -2, 0, SHADOW_R, SHADOW_G, SHADOW_B);
  print_line(title->footer, FOOTER_ROW, 0, 0, TEXT_R, TEXT_G, TEXT_B);
}

void scene_bandpage_geometry() {
  if (fullscreen) {
    int h = window_height;
    // Multiplying before dividing keeps the integer scaling from falling to 0. A height of 600
    // gives top 150, thin 2, wide1 25 and wide2 334.
    bands = BandGeometry{h * 128 / 512, h * 2 / 512, h * 20 / 512 + 2, h * 280 / 512 + 6};
    quad_width = 750;
  } else {
    bands = BandGeometry{128, 2, 20, 280};
    quad_width = window_width;
  }
  quad_height = window_height;
  centre_x = (window_width - quad_width) / 2;
}

void scene_init() {
  xm_play(title->module, title->module_size, 1);
  scene_bandpage_print_texts();
  shell_create_textures();
  scene_paletted_to_rgba(RgbaBuffer{text_pixels, BUFFER_WIDTH, BUFFER_ROWS}, 0, 0, title->logo, LOGO_WIDTH, LOGO_ROWS,
                         title->logo_palette, title->logo_colours);
  scene_bandpage_geometry();
}

static int band(int y, int height, const unsigned char* c) {
  scene_band_vertices(y, y + height, c[0], c[1], c[2]);
  // The returned row is the next band's top, so bands join without gaps. Windowed, 28 thin bands
  // of 2 and wide ones of 20, 280 and 20 fill rows 128 to 503.
  return y + height;
}

void scene_bandpage_draw_bands() {
  int y = bands.top;
  glBegin(GL_QUADS);
  for (int i = 0; i <= 3; i++) y = band(y, bands.thin, BAND_TABLE[i]);
  y = band(y, bands.wide1, PLAIN);
  // Entries 4 to 13 fade from the plain band down to black and rise again to the next one.
  for (int i = 4; i <= 13; i++) y = band(y, bands.thin, BAND_TABLE[i]);
  y = band(y, bands.wide2, PLAIN);
  for (int i = 4; i <= 13; i++) y = band(y, bands.thin, BAND_TABLE[i]);
  y = band(y, bands.wide1, PLAIN);
  for (int i = 4; i <= 7; i++) y = band(y, bands.thin, BAND_TABLE[i]);
  glEnd();
}

void scene_bandpage_draw_text() {
  glBindTexture(GL_TEXTURE_2D, scene_textures[0]);
  if (upload) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, BUFFER_WIDTH, UPLOAD_ROWS, GL_RGBA, GL_UNSIGNED_BYTE, text_pixels);
    upload = 0;
  }
  // White keeps the last band's colour from tinting the texture.
  glColor4f(1, 1, 1, 1);
  scene_textured_quad(0.625f, 0.5f, (float)centre_x, 0, (float)(centre_x + quad_width), (float)quad_height);
}

int scene_draw() {
  scene_reset_frame(SCENE_RESET_CLEAR_THEN_STATES);
  scene_bandpage_draw_bands();
  scene_blend_on();
  scene_bandpage_draw_text();
  scene_blend_off();
  return 1;
}

}  // namespace bandpage
