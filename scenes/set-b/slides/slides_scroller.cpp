// The scroller form of the title slide: the vertical glyph strip of its
// flyers, the two bands cycling the bar colours in opposite directions, and
// the colour-graded scroller below the band.
#include <cstring>

#include "scene_common.h"
#include "scene_frame.h"
#include "scene_lookup.h"
#include "scene_pacing.h"
#include "slides.h"
#include "wgl.h"

namespace slides {

// Supplies what the scroller form does differently: an upright glyph strip, two colour bands that
// move against each other and a pixel scroller under the main band. Text enters scroll_bytes one
// glyph at a time beyond the visible columns, is shifted left a column per step, and is then
// coloured into scroll_rgba for upload. The draw routine borrows the picture, text and flyer
// routines of the slide form, and scene_slides_setup must have run before it.
const char vstrip_charset[] = "? abcdefghijklmnopqrstuvwxyz*,-./:";
float bar_offset_top = 0.0f, bar_offset_bottom = 0.0f;
unsigned char scroll_bytes[SLIDES_SCROLL_ROWS][SLIDES_SCROLL_COLUMNS];
unsigned char scroll_rgba[SLIDES_SCROLL_RGBA_W * SLIDES_SCROLL_ROWS * 4];
int scroll_dirty = 1, scroll_counter = 0, scroll_position = 0, scroll_width = 352, scroller_x = 0;

namespace {

const unsigned char VSTRIP_PALETTE[4][3] = {{0, 0, 0}, {102, 51, 153}, {204, 153, 255}, {153, 102, 204}};
const unsigned char ROW_COLOURS[SLIDES_SCROLL_ROWS][3] = {{0, 102, 136},   {17, 119, 153},  {51, 136, 170},
                                                         {85, 153, 187},  {119, 170, 204}, {153, 187, 221},
                                                         {187, 204, 238}, {221, 221, 255}};
const RgbaBuffer SCROLL = {scroll_rgba, SLIDES_SCROLL_RGBA_W, SLIDES_SCROLL_ROWS};
ScrollPacing pacing = {2, 1.5f, 1.0f, 1.0f, scene_slides_scroll_step};
unsigned char bar_rgb[SLIDES_BAR_COLOURS][3];

// Copies clear pixels as well as set ones, so the glyph fully replaces what the columns held;
// columns outside the buffer are skipped.
void put_scroll_glyph(int x, int glyph) {
  for (int r = 0; r < 8; r++)
    for (int c = 0; c < 8; c++)
      if (x + c >= 0 && x + c < SLIDES_SCROLL_COLUMNS)
        scroll_bytes[r][x + c] = slides_data->title_font[r * SLIDES_TITLE_SHEET_W + 8 * glyph + c];
}

void render_scroller() {
  for (int r = 0; r < SLIDES_SCROLL_ROWS; r++)
    for (int c = 0; c < scroll_width; c++)
      if (scroll_bytes[r][c])
        rgba_put(SCROLL, c, r, ROW_COLOURS[r][0], ROW_COLOURS[r][1], ROW_COLOURS[r][2], 255);
      else
        rgba_put(SCROLL, c, r, 0, 0, 0, 0);
  scroll_dirty = 1;
}

// (window_width / 4) x 2 segments of 16 pixels at row y (twice, at y and y2, when y2 >= 0).
void bar_segments(float offset, float y, float y2) {
  // At a width of 720 this gives 360 segments, or 5760 pixels, so the line runs well past the
  // right edge.
  const int count = window_width / 4 * 2;
  glBegin(GL_LINES);
  for (int i = 0; i < count; i++) {
    const unsigned char* c = scene_slides_bar(offset, i);
    glColor3ub(c[0], c[1], c[2]);
    glVertex2f((float)(16 * i), y), glVertex2f((float)(16 * i + 16), y);
    if (y2 >= 0) glVertex2f((float)(16 * i), y2), glVertex2f((float)(16 * i + 16), y2);
  }
  glEnd();
}

void draw_flyer(int x, int y, int size, int glyph) {
  scene_rect_vertices(0.0f, 16 * glyph / 1024.0f, 0.015625f, (16 * glyph + 16) / 1024.0f, (float)x, (float)y,
                      (float)(x + 2 * size), (float)(y + 2 * size));
}

}  // namespace

// The cast drops the fraction, so an offset moving by 0.5 a frame changes the colours every second
// frame. With 59 colours, offset -1 and segment 0 give entry 58.
const unsigned char* scene_slides_bar(float offset, int i) { return bar_rgb[scene_wrap((int)offset + i, SLIDES_BAR_COLOURS)]; }

// Each set mask pixel marks the byte one place on in row order with 1; then
// each set pixel marks the byte one row down with 3 where that holds 1 or 2,
// else 2. The glyph's own pixels keep what the marks give them.
void scene_slides_build_vstrip() {
  static unsigned char work[SLIDES_VSTRIP_H][SLIDES_VSTRIP_W];
  memset(work, 0, sizeof work);
  const unsigned char* m = slides_data->strip_mask;
  auto set = [m](int x, int y) { return m[y * SLIDES_VSTRIP_W + x] != 0; };
  // A lone pixel at (0, 0) ends as 1 at (1, 0) and 2 at (0, 1). Pixels at (1, 0) and (0, 1) both
  // mark (1, 1), which becomes 3.
  for (int y = 0; y < SLIDES_VSTRIP_H; y++)
    for (int x = 0; x < SLIDES_VSTRIP_W; x++)
      if (set(x, y)) {
        const int at = y * SLIDES_VSTRIP_W + x + 1;  // one place on in row order
        if (at < SLIDES_VSTRIP_W * SLIDES_VSTRIP_H) work[at / SLIDES_VSTRIP_W][at % SLIDES_VSTRIP_W] = 1;
      }
  for (int y = 0; y + 1 < SLIDES_VSTRIP_H; y++)
    for (int x = 0; x < SLIDES_VSTRIP_W; x++)
      if (set(x, y)) {
        unsigned char& w = work[y + 1][x];
        w = (w == 1 || w == 2) ? 3 : 2;
      }
  // Rows here are 16 pixels wide, so the slide form's STRIP view, with rows of 960, cannot address
  // this layout.
  const RgbaBuffer strip = {strip_buffer, SLIDES_VSTRIP_W, SLIDES_VSTRIP_H};
  for (int y = 0; y < SLIDES_VSTRIP_H; y++)
    for (int x = 0; x < SLIDES_VSTRIP_W; x++)
      if (work[y][x]) {
        const unsigned char* c = VSTRIP_PALETTE[work[y][x]];
        rgba_put(strip, x, y, c[0], c[1], c[2], 255);
      }
  strip_dirty = 1;
}

void scene_slides_scroll_step() {
  // Counting from 0, the eighth step reaches -8 and brings in the next glyph, matching the glyph
  // width of 8 columns. The position wraps before the last character that scroll_length counts.
  if (--scroll_counter < -7) {
    const char c = slides_data->scroll_text[scroll_position];
    put_scroll_glyph(scroll_width, scene_charset_index(c, title_charset, 0));
    if (++scroll_position >= slides_data->scroll_length - 1) scroll_position = 0;
    scroll_counter = 0;
  }
  // Moves scroll_width + 7 bytes, so the 8 columns beyond the visible part feed in from the right.
  // The last column has no source and repeats itself, but those copies are overwritten by the next
  // glyph before they can become visible. At a width of 400 the last byte read is column 407, the
  // end of the row.
  for (auto& row : scroll_bytes) memmove(row, row + 1, (size_t)scroll_width + 7);
  render_scroller();
}

void scene_slides_scroller_setup() {
  for (int i = 0; i < SLIDES_BAR_COLOURS; i++) {
    const unsigned c = slides_data->bar_amiga[i];
    bar_rgb[i][0] = (unsigned char)((c >> 8 & 15) * 17);
    bar_rgb[i][1] = (unsigned char)((c >> 4 & 15) * 17);
    bar_rgb[i][2] = (unsigned char)((c & 15) * 17);
  }
  bar_offset_top = bar_offset_bottom = 0.0f;
  memset(scroll_bytes, 0, sizeof scroll_bytes);
  memset(scroll_rgba, 0, sizeof scroll_rgba);
  scroll_dirty = 1;
  scroll_counter = scroll_position = 0;
  pacing.countdown = 1.0f;
  // The centring stays in full screen (centre_y is -16 there); the scroller
  // is 400 wide there and cut at both sides.
  scroll_width = fullscreen ? 400 : 352;
  // Each column is shown two pixels wide. A 720-pixel window gives 8, while 640 pixels in full
  // screen give -80.
  scroller_x = (window_width - (fullscreen ? 800 : 704)) / 2;
}

int scene_slides_scroller_draw() {
  scene_reset_frame(SCENE_RESET_STATES_THEN_CLEAR);
  const float cy = (float)centre_y, w = (float)window_width;

  scene_slides_rotate_colours();
  glLineWidth(2.0f);
  glColor3ub(0, 0, 51);
  scene_flat_quad(0.0f, cy + 4, w, cy + 494);
  bar_segments(bar_offset_top, cy + 2, -1.0f);
  bar_offset_top += 0.5f * frame_speed;

  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  scene_slides_draw_picture(cy + 6);

  glBindTexture(GL_TEXTURE_2D, scene_textures[1]);
  if (strip_dirty) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, SLIDES_VSTRIP_W, SLIDES_VSTRIP_H, GL_RGBA, GL_UNSIGNED_BYTE, strip_buffer);
    strip_dirty = 0;
  }
  glBegin(GL_QUADS);
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  scene_slides_flyers_step(draw_flyer);
  glEnd();

  scene_slides_draw_text_lines(cy + 166);
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_BLEND);

  // The text lines reach cy + 526, beyond the band's end at cy + 494, so black covers the rest.
  // The bar lines and the scroller must come after it or they would be hidden too.
  glColor3ub(0, 0, 0);
  scene_flat_quad(0.0f, cy + 494, w, (float)window_height);
  bar_segments(bar_offset_bottom, cy + 494, cy + 516);
  bar_offset_bottom -= 0.5f * frame_speed;

  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  // Stepping comes before the dirty check, so a shifted scroller is uploaded and shown in the same
  // frame.
  if (fast_frame)
    scene_scroll_timed_step(pacing, frame_speed);
  else
    scene_scroll_steps(pacing, 1.0f);
  glBindTexture(GL_TEXTURE_2D, scene_textures[2]);
  if (scroll_dirty) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, SLIDES_SCROLL_RGBA_W, SLIDES_SCROLL_ROWS, GL_RGBA, GL_UNSIGNED_BYTE,
                    scroll_rgba);
    scroll_dirty = 0;
  }
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  const float sx = (float)scroller_x;
  scene_textured_rect(0.0f, 0.0f, scroll_width / 512.0f, 8 / 512.0f, sx, cy + 498, sx + 2 * scroll_width, cy + 514);
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_BLEND);
  glFlush();
  return 1;
}

}  // namespace slides
