// The sine-bar scene: segments, box, the logo's wobbling gradients and the
// page machine.
#include "sinebars.h"

#include <cstring>

#include "scene_frame.h"
#include "wgl.h"

namespace sinebars {

// Composes the scene in a software RGBA buffer that is uploaded and drawn at double size, over
// segment lines and a blue band drawn straight to the window. Each frame clears the box in the
// buffer, stamps the logo in magenta, swaps that magenta for shifted gradients and then writes the
// page text on top, so the order of these calls matters. The pages follow a small state machine of
// rising, holding and leaving; its flags are shared with the hold timer, which runs outside the
// draw. The title data must be set before any of this is called.
const SinebarsData* sinebars_data = nullptr;

// Two periods of 128 steps of the bounce curve, read mod 255.
const unsigned char SINEBARS_SINE_TABLE[255] = {
    62, 59, 56, 53, 50, 47, 45, 42, 40, 37, 35, 33, 30, 28, 26, 24,
    22, 20, 19, 17, 16, 14, 13, 11, 10, 9, 8, 7, 6, 5, 4, 3,
    2, 2, 1, 1, 1, 0, 0, 0, 0, 2, 4, 6, 7, 9, 11, 13,
    15, 16, 18, 20, 22, 24, 25, 27, 29, 30, 32, 34, 35, 37, 39, 40,
    42, 43, 45, 46, 48, 49, 50, 52, 53, 54, 56, 57, 58, 59, 60, 61,
    62, 63, 64, 65, 66, 67, 68, 69, 69, 70, 71, 71, 72, 72, 73, 73,
    74, 74, 74, 74, 75, 75, 75, 75, 75, 75, 75, 75, 74, 74, 73, 72,
    72, 71, 70, 69, 68, 68, 67, 66, 65, 65, 64, 63, 63, 62, 62, 62,
    62, 59, 56, 53, 50, 47, 45, 42, 40, 37, 35, 33, 30, 28, 26, 24,
    22, 20, 19, 17, 16, 14, 13, 11, 10, 9, 8, 7, 6, 5, 4, 3,
    2, 2, 1, 1, 1, 0, 0, 0, 0, 2, 4, 6, 7, 9, 11, 13,
    15, 16, 18, 20, 22, 24, 25, 27, 29, 30, 32, 34, 35, 37, 39, 40,
    42, 43, 45, 46, 48, 49, 50, 52, 53, 54, 56, 57, 58, 59, 60, 61,
    62, 63, 64, 65, 66, 67, 68, 69, 69, 70, 71, 71, 72, 72, 73, 73,
    74, 74, 74, 74, 75, 75, 75, 75, 75, 75, 75, 75, 74, 74, 73, 72,
    72, 71, 70, 69, 68, 68, 67, 66, 65, 65, 64, 63, 63, 62, 62,
};


// Rows outside the cleared box start at alpha 0, so with blending on the window drawing behind
// them shows through.
unsigned char sinebars_buffer[SINEBARS_BUFFER_WIDTH * 512 * 4];
unsigned char segment_table_upper[SINEBARS_SEGMENT_TABLE][3];
unsigned char segment_table_lower[SINEBARS_SEGMENT_TABLE][3];
unsigned char bar_table_a[SINEBARS_BAR_COLOURS][3];
unsigned char bar_table_b[SINEBARS_BAR_COLOURS][3];
int bar_phase_a = 0, bar_phase_b = 0, bar_phase_c = 0;
// Counts down in units of the frame step and reloads without carrying the remainder. At step 1 the
// phases move on every call (0.8 - 1 < 0); at step 0.5 they move on every second call.
float bar_timer = 0.8f;
static const float BAR_TIMER_RELOAD = 0.8f;
int page_index = 0;
// One byte per pixel, 0 or 255. It holds the rendered page, so glyphs are looked up once per page
// rather than in each frame.
unsigned char text_bitmap[SINEBARS_TEXT_WIDTH * SINEBARS_TEXT_HEIGHT];
float page_y = SINEBARS_PAGE_START_Y;
// page_hold_count acts as a flag, not a counter: it is set to 240 when a hold begins and drops
// straight to 0 once the timer has run out.
int page_render = 1, page_holding = 0, page_hold_count = 0, page_hold_start = 0, page_leaving = 0;
float page_slide_right = 0.0f, page_slide_left = 0.0f;
FrameTimer page_hold_timer;

static const unsigned char* sinebars_logo = nullptr;
static const unsigned char* sinebars_font = nullptr;
int page_stop_line = SINEBARS_PAGE_TOP_Y;

// Needs sinebars_data to be set, because the last three calls read through it. page_stop_line
// keeps its current value, so a title's own stop line survives a reset.
void scene_sinebars_reset() {
  memset(sinebars_buffer, 0, sizeof sinebars_buffer);
  bar_phase_a = bar_phase_b = bar_phase_c = 0;
  bar_timer = BAR_TIMER_RELOAD;
  page_index = 0;
  memset(text_bitmap, 0, sizeof text_bitmap);
  page_y = SINEBARS_PAGE_START_Y;
  page_render = 1;
  page_holding = page_hold_count = page_hold_start = page_leaving = 0;
  page_slide_right = page_slide_left = 0.0f;
  scene_sinebars_build_colours();
  scene_sinebars_copy_rows();
  scene_sinebars_set_font();
}

void scene_sinebars_set_font() { sinebars_font = sinebars_data->font; }

// The source list has 59 entries, so the table's last entry, 59, is set to black separately. The
// logo pointer is also taken here, which makes this call a precondition for drawing.
void scene_sinebars_build_colours() {
  memcpy(segment_table_upper, sinebars_data->segment_colours, SINEBARS_SEGMENT_COLOURS * 3);
  memcpy(segment_table_lower, sinebars_data->segment_colours, SINEBARS_SEGMENT_COLOURS * 3);
  memset(segment_table_upper[SINEBARS_SEGMENT_COLOURS], 0, 3);
  memset(segment_table_lower[SINEBARS_SEGMENT_COLOURS], 0, 3);
  sinebars_logo = sinebars_data->logo;
}

void scene_sinebars_copy_rows() {
  // Only the first pointer is tested, so a title that gives bar_colours_a must give bar_colours_b
  // too. On return both tables keep what they held.
  if (!sinebars_data->bar_colours_a) return;  // a title that recolours its logo otherwise
  memcpy(bar_table_a, sinebars_data->bar_colours_a, sizeof bar_table_a);
  memcpy(bar_table_b, sinebars_data->bar_colours_b, sizeof bar_table_b);
}

// Starting comes before testing, so a new hold is never measured against the previous page's start
// time. Clearing page_hold_count is the signal that lets scene_sinebars_page_step begin the slide
// out.
void scene_sinebars_hold_timer() {
  if (page_hold_start) {
    shell_timer_start(page_hold_timer);
    page_hold_start = 0;
  }
  if (page_holding && shell_timer_elapsed(page_hold_timer, 4.0f)) page_hold_count = 0;
}

// Segments 0 and 1 both give entry 8, then the entries count up: segment 2 gives 9, segment 52
// gives the black entry 59 and segment 53 wraps to 0.
int scene_sinebars_segment_entry(int n) { return n == 0 ? 8 : (7 + n) % SINEBARS_SEGMENT_TABLE; }

// A one-pixel line over columns x0 .. x1 - 1 of row y. It runs from the centre
// of its first pixel to the centre of the one after its last: ends on pixel
// edges are ties of the line rule, which the projection's rounding decides
// one column either way.
static void sinebars_line(int x0, int x1, int y) {
  glVertex2f(x0 + 0.5f, y + 0.5f);
  glVertex2f(x1 + 0.5f, y + 0.5f);
}

void scene_draw_colour_segments() {
  glBegin(GL_LINES);
  for (int n = 0, x = 0; x < window_width; n++, x += 16) {
    int e = scene_sinebars_segment_entry(n);
    const unsigned char* up = segment_table_upper[e];
    const unsigned char* low = segment_table_lower[e];
    glColor3ub(up[0], up[1], up[2]);
    sinebars_line(x, x + 16, centre_y + 156);
    sinebars_line(x, x + 16, centre_y + 157);
    glColor3ub(low[0], low[1], low[2]);
    sinebars_line(x, x + 16, centre_y + 324);
    sinebars_line(x, x + 16, centre_y + 325);
  }
  glEnd();
  // The band spans the full window width, while the buffer's picture is only 640 wide. It has the
  // same colour as the cleared box, so the margins beside the picture match it.
  glColor3ub(0, 0, 51);
  glBegin(GL_QUADS);
  glVertex2i(0, centre_y + 158);
  glVertex2i(window_width, centre_y + 158);
  glVertex2i(window_width, centre_y + 324);
  glVertex2i(0, centre_y + 324);
  glEnd();
}

void scene_sinebars_clear_box() {
  // Buffer row y lands at centre_y + 26 + 2y, so rows 66 to 148 cover centre_y + 158 up to
  // centre_y + 324, exactly the height of the band behind them.
  for (int y = 66; y <= 148; y++) {
    unsigned char* p = sinebars_buffer + 4 * y * SINEBARS_BUFFER_WIDTH;
    for (int x = 0; x < 320; x++, p += 4) {
      p[0] = 0;
      p[1] = 0;
      p[2] = 51;
      p[3] = 255;
    }
  }
}

void scene_put_pixel(int x, int y, int r, int g, int b) {
  // Clipped to the window and to the buffer.
  if (x < 0 || y < 0 || x >= window_width || y >= window_height || x >= SINEBARS_BUFFER_WIDTH || y >= 512) return;
  unsigned char* p = sinebars_buffer + 4 * (x + y * SINEBARS_BUFFER_WIDTH);
  p[0] = (unsigned char)r;
  p[1] = (unsigned char)g;
  p[2] = (unsigned char)b;
  p[3] = 255;
}

// The data has one byte per pixel, and zero bytes leave the buffer alone. Magenta is a key colour
// here: sinebars_fill_row looks for exactly 255, 0, 255 and replaces it.
void scene_draw_bitmap_1bit(const unsigned char* data, int x, int y, int width, int height) {
  for (int row = 0; row < height; row++)
    for (int col = 0; col < width; col++)
      if (data[row * width + col]) scene_put_pixel(x + col, y + row, 255, 0, 255);
}

// Recolours the magenta pixels of one row, six pixels to a list entry, starting with entry 22 at
// column x0 - 70. The entry advances on skipped columns too, so the gradient moves with x0: for x0
// = 0, column 0 is j = 70, eleven runs on, and gets entry 33.
static void sinebars_fill_row(int row, int x0, const unsigned char (*list)[3]) {
  unsigned char* line = sinebars_buffer + 4 * row * SINEBARS_BUFFER_WIDTH;
  int i = 22, run = 0;
  int last = window_width / 2 + 15;
  for (int j = 0; j <= last; j++) {
    int x = x0 - 70 + j;
    // Columns left of the buffer or past its row are skipped.
    if (x >= 0 && x < SINEBARS_BUFFER_WIDTH) {
      unsigned char* p = line + 4 * x;
      if (p[0] == 255 && p[1] == 0 && p[2] == 255) {
        // i can reach 54, one past the list; the modulo turns that into entry 0.
        const unsigned char* c = list[i % SINEBARS_BAR_COLOURS];
        p[0] = c[0];
        p[1] = c[1];
        p[2] = c[2];
        p[3] = 255;
      }
    }
    if (++run == 6) {
      run = 0;
      if (++i > SINEBARS_BAR_COLOURS) i = 0;
    }
  }
}

// Works on local copies of the phases, so the walk down the bars leaves the starting phases alone;
// those advance only when bar_timer runs out. The 40 bars are row pairs from 63 to 142, which
// contain the logo's rows 82 to 125.
void scene_sinebars_step(float step) {
  const unsigned char* sine = sinebars_data->sine_table;
  int a = bar_phase_a, b = bar_phase_b, c = bar_phase_c;
  for (int k = 0; k < SINEBARS_BARS; k++) {
    int r = 63 + 2 * k;
    // The modulo bounds the sum, so x0 stays within 0 to 127 whatever the table holds.
    int s = (sine[c] + sine[b] + sine[a]) % 256;
    int x0 = s / 2;
    sinebars_fill_row(r, x0, bar_table_a);
    sinebars_fill_row(r + 1, x0, bar_table_b);
    // This phase stops at 0 instead of wrapping: starting from 10, bars 10 to 39 all read entry 0.
    // The other two phases wrap round the table.
    if (a > 0) a--;
    b = (b + 4) % SINEBARS_SINE_LENGTH;
    c = (c + 125) % SINEBARS_SINE_LENGTH;
  }
  bar_timer -= step;
  if (bar_timer < 0.0f) {
    bar_timer = BAR_TIMER_RELOAD;
    bar_phase_a = (bar_phase_a + 2) % SINEBARS_SINE_LENGTH;
    bar_phase_b = (bar_phase_b + 1) % SINEBARS_SINE_LENGTH;
    bar_phase_c = (bar_phase_c + 2) % SINEBARS_SINE_LENGTH;
  }
}

void scene_sinebars_fill_text(unsigned char value) { memset(text_bitmap, value, sizeof text_bitmap); }

// Only sets pixels, so the bitmap must be cleared first or the previous page would remain
// underneath.
void scene_sinebars_render_page() {
  const char* page = sinebars_data->pages[page_index];
  for (int i = 0; i < SINEBARS_PAGE_LINES; i++)
    for (int j = 0; j < SINEBARS_PAGE_COLUMNS; j++) {
      // The cast keeps codes above 127 positive where char is signed. For example 'A' is 65,
      // giving glyph 33 and font offset 2112.
      int glyph = (unsigned char)page[i * SINEBARS_PAGE_COLUMNS + j] - 32;
      if (glyph < 0 || glyph >= sinebars_data->font_glyphs) continue;  // no glyph: nothing drawn
      const unsigned char* g = sinebars_font + 64 * glyph;
      for (int row = 0; row < 8; row++)
        for (int col = 0; col < 8; col++)
          if (g[row * 8 + col]) text_bitmap[(8 * i + row) * SINEBARS_TEXT_WIDTH + 8 * j + col] = 255;
    }
}

static void sinebars_text_pixel(int x, int row) {
  if (x < 0 || x > window_width / 2 - 1 || x >= SINEBARS_BUFFER_WIDTH) return;
  unsigned char* p = sinebars_buffer + 4 * (x + row * SINEBARS_BUFFER_WIDTH);
  p[0] = p[1] = p[2] = p[3] = 255;
}

// While a page leaves, even rows are drawn from x rightwards and odd rows lose their first
// columns: with left = 100, bitmap column 100 lands at column 0.
void scene_sinebars_copy_text(int x, int y) {
  int left = (int)page_slide_left;
  for (int row = 0; row < SINEBARS_TEXT_HEIGHT; row++) {
    int buffer_row = y + row;
    // The box is cleared only down to row 148, so text written below it would stay in the buffer.
    // It also makes pages emerge from the bottom edge: at y = 134 just the first 15 rows are
    // drawn.
    if (buffer_row < 0 || buffer_row >= SINEBARS_TEXT_FLOOR) continue;
    const unsigned char* bits = text_bitmap + row * SINEBARS_TEXT_WIDTH;
    if (page_leaving && (row & 1)) {
      for (int i = left < 0 ? 0 : left; i < SINEBARS_TEXT_WIDTH; i++)
        if (bits[i]) sinebars_text_pixel(i - left, buffer_row);
    } else {
      for (int i = 0; i < SINEBARS_TEXT_WIDTH; i++)
        if (bits[i]) sinebars_text_pixel(x + i, buffer_row);
    }
  }
}

void scene_sinebars_page_step(float step) {
  if (page_render) {
    scene_sinebars_fill_text(0);
    scene_sinebars_render_page();
    page_render = 0;
  }
  scene_sinebars_copy_text((int)page_slide_right, (int)page_y);

  if (page_y > page_stop_line) {
    page_y -= step;
    if (page_holding && page_hold_count == 0) {
      page_holding = 0;
      page_leaving = 1;
    }
    if (!page_leaving) return;
  } else {
    // This branch also runs once more after leaving has begun and arms another hold. The slide
    // continues regardless, since page_leaving stays set, and the page change clears page_holding.
    if (!page_holding) {
      page_hold_count = 240;
      page_holding = 1;
      page_hold_start = 1;
    } else if (page_hold_count == 0) {
      page_holding = 0;
      page_leaving = 1;
    }
    if (!page_leaving) return;
  }

  page_slide_right += 4.0f * step;
  page_slide_left += 4.0f * step;
  // 320 is the width of the text, so by now the even rows have moved out to the right and the odd
  // rows have run out of columns. At step 1 this takes 80 calls.
  if (page_slide_right >= 320.0f) {
    page_render = 1;
    page_y = SINEBARS_PAGE_START_Y;
    page_holding = 0;
    page_index++;
    // The null pointer that ends the list sends the index back to 0, so the list needs at least
    // one page.
    if (!sinebars_data->pages[page_index]) page_index = 0;
    page_leaving = 0;
    page_slide_right = 0.0f;
    page_slide_left = 0.0f;
  }
}

void scene_sinebars_show_buffer() {
  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_ALPHA_TEST);
  glBindTexture(GL_TEXTURE_2D, scene_textures[0]);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, SINEBARS_BUFFER_WIDTH, 240, GL_RGBA, GL_UNSIGNED_BYTE, sinebars_buffer);
  // Under the default texture environment the current colour multiplies the texture, and the band
  // left it dark blue; white shows the buffer unchanged.
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  glBegin(GL_QUADS);
  glTexCoord2f(0.0f, 0.0f);
  glVertex2i(centre_x, centre_y + 26);
  // 0.625 is 320 / 512 and 0.46875 is 240 / 512, so a 320 x 240 part of the texture fills 640 x
  // 480. Buffer columns from 320 on are outside the quad.
  glTexCoord2f(0.625f, 0.0f);
  glVertex2i(centre_x + 640, centre_y + 26);
  glTexCoord2f(0.625f, 0.46875f);
  glVertex2i(centre_x + 640, centre_y + 506);
  glTexCoord2f(0.0f, 0.46875f);
  glVertex2i(centre_x, centre_y + 506);
  glEnd();
  glFlush();
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_ALPHA_TEST);
  glDisable(GL_BLEND);
}

int scene_draw() {
  float step = fast_frame ? frame_speed : 1.0f;
  scene_reset_frame(SCENE_RESET_CLEAR_THEN_STATES_ORTHO);

  scene_draw_colour_segments();
  scene_sinebars_clear_box();
  scene_draw_bitmap_1bit(sinebars_logo, 0, 82, SINEBARS_LOGO_WIDTH, SINEBARS_LOGO_HEIGHT);
  scene_sinebars_step(step);
  scene_sinebars_page_step(step);
  scene_sinebars_show_buffer();
  return 1;
}

}  // namespace sinebars
