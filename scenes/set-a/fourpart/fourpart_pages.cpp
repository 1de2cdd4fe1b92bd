// The text pages of the four-part demo: ten-line pages that fade in line by
// line and wait for the music or a timer (parts 0 and 3), twenty-line closing
// pages that the mouse turns (parts 5 and 6), and the large coloured pages
// over the cube grid (part 4).
#include <cstring>

#include "fourpart.h"
#include "shell.h"
#include "wgl.h"

namespace fourpart {

// Drives the text pages as a state machine held in `pages`, with scene_part choosing the stepper
// in scene_fourpart_pages. A stepper renders a page into text_buffer when pages.rendered is 0,
// then changes per-line levels that scene_fourpart_draw_pages applies to one textured strip per
// line. Turning a page means moving pages.page and clearing rendered. scene_fourpart_enter_part
// also sets the line count that the renderer, the fades and the drawing share, and
// scene_fourpart_init_state must run before the first step.
const char SMALL_CHARSET[] = " ABCDEFGHIJKLMNOPQRSTUVWXYZ!+0123456789(),.'-";
const char LARGE_CHARSET[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ[]+*-0123456789#$%@ ";

Pages pages;

namespace {

const float FADE = 0.06666667f;

float up(float v, float by) { return v + by >= 1.0f ? 1.0f : v + by; }
float down(float v, float by) { return v - by <= 0.0f ? 0.0f : v - by; }

void set_layout() {
  if (scene_part == 4) {
    pages.lines = 5, pages.columns = 20, pages.top = 208;
  } else if (scene_part >= 5) {
    pages.lines = 20, pages.columns = 40, pages.top = 108;
  } else {
    pages.lines = 10, pages.columns = 40, pages.top = 236;
  }
}

// The page sizes here must agree with set_layout. Parts 0 and 3 share one run of text: page 2, the
// first of part 3, starts at character 800.
const char* page_text(int page) {
  if (scene_part == 4) return title->grid_pages + (size_t)page * 5 * 20;
  if (scene_part >= 5) return title->closing_pages + (size_t)page * 20 * 40;
  return title->text_pages + (size_t)page * 10 * 40;
}

// One sweep of a part 4, 5 or 6 page: P += s up to the line count; lines
// k < trunc(P) move `value` by `by` (and `other` by -by) toward `to`. Returns 1
// when the sweep has ended (P at the line count, the last line at `to`).
int sweep(float* value, float* other, float to, float s) {
  float n = (float)pages.lines;
  pages.sweep = pages.sweep + s >= n ? n : pages.sweep + s;
  int reached = (int)pages.sweep;
  for (int k = 0; k < reached && k < pages.lines; k++) {
    value[k] = to > 0.5f ? up(value[k], FADE * s) : down(value[k], FADE * s);
    if (other) other[k] = to > 0.5f ? down(other[k], FADE * s) : up(other[k], FADE * s);
  }
  // The exact comparison works because up and down clamp to 1.0f and 0.0f. The position is then
  // reset because the next stage uses the same field.
  if (pages.sweep >= n && value[pages.lines - 1] == to) {
    pages.sweep = 0.0f;
    return 1;
  }
  return 0;
}

// Lines fade in one at a time, then page_wait holds the page, then all lines fade out together.
// The flag is not cleared here, so the page stays for as long as it is set.
void ten_line_pages(float s) {
  if (!pages.rendered) scene_fourpart_render_page(pages.page);
  if (pages.fading_in) {
    if (pages.k >= pages.lines) {  // one empty step after the last line
      pages.k = 0;
      pages.fading_in = 0;
      page_wait_length = scene_part == 0 && pages.page == 0 ? 100 : 147;
      page_wait = 1;
      shell_timer_start(page_timer);
      return;
    }
    pages.alpha[pages.k] = up(pages.alpha[pages.k], FADE * s);
    if (pages.alpha[pages.k] >= 1.0f) pages.k += 1;
    return;
  }
  if (page_wait) return;
  for (int k = 0; k < pages.lines; k++) pages.alpha[k] = down(pages.alpha[k], FADE * s);
  if (pages.alpha[0] > 0.0f) return;
  for (float& a : pages.alpha) a = 0.0f;
  pages.rendered = 0;
  pages.page += 1;
  // Pages 0 and 1 belong to part 0 and pages 2 and 3 to part 3, so counts 2 and 4 end a part.
  // Entering parts 1 to 3 keeps pages.page, which lets part 3 go on where part 0 stopped.
  if (pages.page == 2 || pages.page == 4) scene_fourpart_enter_part(scene_part + 1);
}

void closing_pages(float s) {
  if (!pages.rendered) scene_fourpart_render_page(pages.page);
  if (right_pressed && pages.rendered && !pages.fading_in && !pages.fading_out) pages.fading_out = 1;
  if (left_pressed && scene_part == 5 && !pages.fading_in && !pages.fading_out) {
    pages.fading_out = 1;
    // Part 6 has the same layout as part 5, so scene_part can be set directly. The fade-out that
    // follows then ends in the quit request.
    scene_part = 6;
  }
  if (pages.fading_in) {
    if (sweep(pages.alpha, nullptr, 1.0f, s)) pages.fading_in = 0;
  } else if (pages.fading_out) {
    if (scene_part == 6)
      for (float& c : line_colour) c = down(c, FADE * s);
    if (sweep(pages.alpha, nullptr, 0.0f, s)) {
      pages.fading_out = 0;
      pages.fading_in = 1;
      pages.page = (pages.page + 1) % 3;
      pages.rendered = 0;
      if (scene_part == 6) {
        for (float& c : line_colour) c = 0.0f;
        quit_request = 1;
      }
    }
  }
}

// Each page passes through four stages: the white copy brightens from black, the coloured copy
// crossfades in, the white copy covers it again, and that copy darkens to black. Between the
// second and third the page rests until pages.hold passes 390.
void grid_pages(float s) {
  if (pages.finished || fade_in_running || fade_out_running) return;
  int any_stage = pages.fading_in || pages.colour_in || pages.colour_out || pages.white_out;
  // A click skips the remaining pages by presetting hold to 390, so the increment below passes the
  // limit and starts the usual fade-out; skip then ends the pages once it is done.
  if (left_pressed && !any_stage) {
    pages.hold = 390.0f;
    pages.skip = 1;
    pages.page = 7;
    pages.sweep = 0.0f;
    pages.colour_out = 1;
    any_stage = 1;
  }
  // Holding the left button freezes the count only while the page rests; a running stage goes on
  // counting.
  if (any_stage || !left_down) pages.hold += s;
  if (pages.hold > 390.0f) {
    pages.hold = 0.0f;
    pages.sweep = 0.0f;
    pages.fading_in = pages.colour_in = pages.white_out = 0;
    pages.colour_out = 1;
  }
  if (!pages.rendered && pages.fading_in) scene_fourpart_render_page(pages.page);
  if (pages.fading_in) {
    // hold starts at 0 on entering part 4, so the first page waits 9 units; later pages have
    // passed that while the previous one faded out.
    if (pages.hold >= 9.0f && sweep(pages.white_level, nullptr, 1.0f, s)) {
      pages.fading_in = 0;
      pages.colour_in = 1;
    }
  } else if (pages.colour_in) {
    if (sweep(pages.alpha, pages.white_alpha, 1.0f, s)) pages.colour_in = 0;
  } else if (pages.colour_out) {
    if (sweep(pages.white_alpha, nullptr, 1.0f, s)) {
      pages.colour_out = 0;
      pages.white_out = 1;
    }
  } else if (pages.white_out) {
    if (sweep(pages.white_level, nullptr, 0.0f, s)) {
      pages.white_out = 0;
      // The next page needs the same start as in scene_fourpart_enter_part: white copy opaque but
      // black, coloured copy invisible.
      for (int k = 0; k < 5; k++) pages.white_alpha[k] = 1.0f, pages.white_level[k] = 0.0f, pages.alpha[k] = 0.0f;
      pages.fading_in = 1;
      pages.rendered = 0;
      pages.page += 1;
      if (pages.page > 7 || pages.skip) {
        memset(text_buffer, 0, (size_t)4 * BUFFER_WIDTH * 496);
        text_dirty = 1;
        pages.page = 0;
        pages.finished = 1;
        scene_fourpart_fade_out_wave_start();
      }
    }
  }
}

void quad(float u0, float v0, float u1, float v1, int x0, int y0, int x1, int y1) {
  glTexCoord2f(u0, v0);
  glVertex2i(x0, y0);
  glTexCoord2f(u1, v0);
  glVertex2i(x1, y0);
  glTexCoord2f(u1, v1);
  glVertex2i(x1, y1);
  glTexCoord2f(u0, v1);
  glVertex2i(x0, y1);
}

}  // namespace

void scene_fourpart_enter_part(int part) {
  scene_part = part;
  if (part == 4) {
    memset(&pages, 0, sizeof pages);
    for (float& w : pages.white_alpha) w = 1.0f;
    pages.fading_in = 1;
  }
  // This comes after the memset, which wipes the line count, column count and top as well.
  set_layout();
}

void scene_fourpart_init_state() {
  memset(&pages, 0, sizeof pages);
  scene_part = 0;
  page_wait = 0;
  page_wait_length = 120;
  quit_request = 0;
  lines_on = 0;
  line_colour[0] = 0.06666667f, line_colour[1] = 0.0f, line_colour[2] = 0.2f;
  left_down = right_down = left_pressed = right_pressed = 0;
  memset(&logo, 0, sizeof logo);
  // The first band has no predecessor to start it, and without this flag the chain in part_1 would
  // never begin.
  logo.band_start[0] = 1;
  memset(strip, 0, sizeof strip);
  scroll_countdown = 0;
  scroll_position = 0;
  scroll_timed = 1.0f;
  set_layout();
}

// Only ink pixels are written, so the target must be cleared beforehand. Glyph numbers outside the
// sheet draw nothing, and pixels outside 320 x 512 are dropped.
void scene_fourpart_put_glyph(int x0, int y0, int x, int y, int glyph, int coloured) {
  if (glyph < 0) return;
  const int large = scene_part == 4;
  const int w = large ? LARGE_GLYPH_W : 8, h = large ? LARGE_GLYPH_H : 6;
  const int sheet = large ? LARGE_FONT_WIDTH : SMALL_FONT_WIDTH;
  if (glyph >= sheet / w) return;
  const unsigned char* font = large ? title->large_font : title->small_font;
  for (int row = 0; row < h; row++)
    for (int col = 0; col < w; col++) {
      int px = x0 + x + col, py = y0 + y + row;
      if (px < 0 || px >= 320 || py < 0 || py >= 512) continue;
      if (!font[row * sheet + glyph * w + col]) continue;
      unsigned char* p = text_buffer + 4 * (py * BUFFER_WIDTH + px);
      const unsigned char* c = coloured ? title->row_colours + 3 * row : nullptr;
      p[0] = c ? c[0] : 255;
      p[1] = c ? c[1] : 255;
      p[2] = c ? c[2] : 255;
      p[3] = 255;
    }
}

void scene_fourpart_render_page(int page) {
  memset(text_buffer, 0, (size_t)4 * BUFFER_WIDTH * 496);
  const char* text = page_text(page);
  for (int l = 0; l < pages.lines; l++)
    for (int c = 0; c < pages.columns; c++) {
      char ch = text[l * pages.columns + c];
      if (scene_part == 4) {
        if (ch == ' ') continue;
        int g = scene_charset_index(ch, LARGE_CHARSET);
        scene_fourpart_put_glyph(16 + 16 * c, 24 * l, 0, 0, g, 1);
        // The white copy lies 240 rows lower, clear of the coloured one, which takes rows 0 to
        // 119.
        scene_fourpart_put_glyph(16 + 16 * c, 240 + 24 * l, 0, 0, g, 0);
      } else {
        scene_fourpart_put_glyph(8 * c, 8 * l, 0, 0, scene_charset_index(ch, SMALL_CHARSET), 0);
      }
    }
  pages.rendered = 1;
  text_dirty = 1;
  pages.fading_in = 1;
}

void scene_fourpart_pages() {
  const float s = frame_speed;
  if (scene_part == 4)
    grid_pages(s);
  else if (scene_part >= 5)
    closing_pages(s);
  else
    ten_line_pages(s);
}

void scene_fourpart_draw_pages() {
  glBindTexture(GL_TEXTURE_2D, scene_textures[0]);
  if (text_dirty) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, BUFFER_WIDTH, 496, GL_RGBA, GL_UNSIGNED_BYTE, text_buffer);
    text_dirty = 0;
  }
  const int X = text_x;
  glBegin(GL_QUADS);
  if (scene_part == 4) {
    if (!pages.finished)
      for (int k = 0; k < 5; k++) {
        const unsigned char* e = line_colours[k];
        int y = centre_y + 208 + 48 * k;
        glColor4f(e[0] / 255.0f, e[1] / 255.0f, e[2] / 255.0f, pages.alpha[k]);
        quad(0.0f, 24.0f * k / 512, 0.625f, (24.0f * k + 24) / 512, X, y, X + 640, y + 48);
        float w = pages.white_level[k];
        glColor4f(w, w, w, pages.white_alpha[k]);
        quad(0.0f, (240.0f + 24 * k) / 512, 0.625f, (264.0f + 24 * k) / 512, X, y, X + 640, y + 48);
      }
  } else {
    for (int k = 0; k < pages.lines; k++) {
      // Ten-line pages use colours 0 to 9 and twenty-line pages 10 to 29.
      const unsigned char* e = line_colours[pages.lines - 10 + k];
      int y = centre_y + pages.top + 16 * k;
      glColor4f(e[0] / 255.0f, e[1] / 255.0f, e[2] / 255.0f, pages.alpha[k]);
      quad(0.0f, 8.0f * k / 512, 0.625f, 8.0f * (k + 1) / 512, X, y, X + 640, y + 16);
    }
  }
  glEnd();
}

}  // namespace fourpart
