// The page typer and the vertical scroller: the pictures, the typing and its
// hold, the scroll strip and its pacing, and the frame.
#include "typerscroll.h"

#include <cstring>
#include <initializer_list>

#include "scene_frame.h"
#include "wgl.h"
#include "xm.h"

namespace typerscroll {

// Types pages of text over a picture while a narrow column of characters scrolls down beside them.
// Typer and scroller both write into scene_pixels, which is uploaded every frame and drawn over
// the picture, itself built and uploaded once. Each frame advances the scroller, then the typer. A
// finished page stops the typer until scene_typerscroll_hold, called outside the frame, clears the
// text area and lets the next page start.
const char PAGE_CHARSET[] = " ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789!?/+=().;,";
const char SCROLL_CHARSET[] = " ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789,?;.:/+=()";

TyperState typer;
ScrollerState scroller;
const TyperScrollTitle* title;
unsigned char scene_pixels[BUFFER_WIDTH * BUFFER_ROWS * 4];
unsigned char picture_pixels[BUFFER_WIDTH * BUFFER_ROWS * 4];
unsigned char strip[STRIP_WIDTH * STRIP_ROWS];
int picture_upload;
FrameTimer hold_timer;
int quad_width, quad_height;

static const RgbaBuffer SCENE{scene_pixels, BUFFER_WIDTH, BUFFER_ROWS};
static const RgbaBuffer PICTURE{picture_pixels, BUFFER_WIDTH, BUFFER_ROWS};
// Colour 0 equals the BACK colour, so the opaque cell around a glyph merges with the area that
// scene_pagetyper_clear_area fills.
static const unsigned char FONT_COLOURS[3][3] = {{34, 68, 68}, {34, 34, 0}, {255, 255, 255}};
static const int BACK_R = 34, BACK_G = 68, BACK_B = 68, CAP_RED = 187;

void scene_typerscroll_reset(const TyperScrollTitle* t) {
  title = t;
  typer = TyperState{};
  scroller = ScrollerState{0, 0, 1.0f};
  picture_upload = 1;
  std::memset(scene_pixels, 0, sizeof scene_pixels);
  std::memset(picture_pixels, 0, sizeof picture_pixels);
  std::memset(strip, 0, sizeof strip);
}

int scene_typerscroll_glyph(char c, const char* charset) {
  int i = scene_charset_index(c, charset);
  // The last character of a charset counts as not found: a comma on a page draws nothing, though
  // it still takes up its column.
  return i == (int)std::strlen(charset) - 1 ? -1 : i;
}

// ---------------------------------------------------------------- pictures

void scene_vscroll_build_pictures() {
  for (int y = 0; y < PICTURE_ROWS; y++)
    for (int x = 0; x < PICTURE_WIDTH; x++) {
      int i = title->picture[y * PICTURE_WIDTH + x];
      if (i == 0 || i >= COLOURS) continue;  // not drawn: the buffer stays transparent
      const unsigned char* c = title->palette + 3 * i;
      rgba_put(PICTURE, x, y, c[0], c[1], c[2], 255);
    }
  for (int top : {CAP_TOP, CAP_BOTTOM})
    for (int y = 0; y < CAP_ROWS; y++)
      for (int x = 0; x < CAP_WIDTH; x++) {
        // The digit becomes a palette index, and the mask keeps it within the 16 colours. Index 0
        // is drawn here, unlike in the picture, so the caps cover what lies beneath them.
        int i = (title->cap[y * CAP_WIDTH + x] - '0') & (COLOURS - 1);
        const unsigned char* c = title->palette + 3 * i;
        rgba_put(PICTURE, CAP_X + x, top + y, c[0], c[1], c[2], 255);
      }
}

// ---------------------------------------------------------------- typer

void scene_pagetyper_put_glyph(int x0, int y0, int x, int y, int glyph) {
  if (glyph < 0 || glyph >= SHEET_GLYPHS) return;
  for (int row = 0; row < PAGE_GLYPH_HEIGHT; row++)
    for (int i = 0; i < PAGE_GLYPH_WIDTH; i++) {
      if (x + i < 0 || x + i > 639 || y + row < 0 || y + row > 255) continue;
      int colour = title->page_font[row * SHEET_WIDTH + glyph * PAGE_GLYPH_WIDTH + i];
      if (colour > 2) colour = 2;
      const unsigned char* c = FONT_COLOURS[colour];
      rgba_put(SCENE, x0 + x + i, y0 + y + row, c[0], c[1], c[2], 255);
    }
}

void scene_pagetyper_type_char() {
  // Tested before the column wrap, so a full last line completes the page at once. The next page
  // is chosen here, while the finished one stays visible for the hold.
  if (typer.position >= PAGE_CHARACTERS) {
    typer.page_complete = 1;
    shell_timer_start(hold_timer);
    typer.column = typer.line = typer.position = 0;
    typer.page_index = (typer.page_index + 1) % PAGES;
    return;
  }
  // The wrap uses up a call without typing, so there is a short extra wait at the end of a full
  // line.
  if (typer.column >= COLUMNS) {
    typer.column = 0;
    typer.line++;
    return;
  }
  char c = scene_block_char(title->pages[typer.page_index], title->page_sizes[typer.page_index], typer.position);
  if (c == '~') {
    typer.position += COLUMNS - typer.column;
    typer.column = 0;
    typer.line++;
    return;
  }
  scene_pagetyper_put_glyph(PAGE_X, PAGE_Y, typer.column * PAGE_GLYPH_WIDTH, typer.line * LINE_PITCH,
                            scene_typerscroll_glyph(c, PAGE_CHARSET));
  typer.position++;
  typer.column++;
}

void scene_pagetyper_tick() {
  float step = fast_frame ? frame_speed : 2.0f;
  if (typer.page_complete) return;
  // With fast_frame off, one call adds 4 and the next types, so a character appears every second
  // call.
  if (typer.accumulator >= 2.0f) {
    scene_pagetyper_type_char();
    typer.accumulator = 0;
  } else {
    typer.accumulator += 2 * step;
  }
}

void scene_pagetyper_clear_area() {
  for (int y = CLEAR_TOP; y < CLEAR_BOTTOM; y++)
    for (int x = CLEAR_X; x < CLEAR_X + CLEAR_WIDTH; x++) rgba_put(SCENE, x, y, BACK_R, BACK_G, BACK_B, 255);
}

void scene_typerscroll_hold() {
  if (typer.page_complete && shell_timer_elapsed(hold_timer, HOLD_SECONDS)) {
    typer.page_complete = 0;
    scene_pagetyper_clear_area();
  }
}

// ---------------------------------------------------------------- scroller

void scene_vscroll_put_glyph(int row0, int col0, int glyph) {
  if (glyph < 0 || glyph >= SHEET_GLYPHS) return;
  for (int r = 0; r < SCROLL_GLYPH; r++) {
    int row = row0 + r;
    if (row < 0 || row >= STRIP_ROWS - 1) continue;  // rows 0..257
    for (int c = 0; c < SCROLL_GLYPH; c++)
      if (col0 + c >= 0 && col0 + c < STRIP_WIDTH)
        strip[row * STRIP_WIDTH + col0 + c] = title->scroll_font[r * SHEET_WIDTH + glyph * SCROLL_GLYPH + c] != 0;
  }
}

void scene_vscroll_strip_to_rgba(int x, int y) {
  for (int row = 0; row < STRIP_SHOWN; row++)
    for (int i = 0; i < STRIP_WIDTH; i++) {
      int px = x + i, py = y + row;
      if (px < 0 || px > 639) continue;
      if (strip[row * STRIP_WIDTH + i]) {
        // Reads the picture buffer, so the pictures must be built before the first scroll step.
        // Where the picture's red is 187, a set pixel takes the back colour instead of white.
        if (rgba_pixel(PICTURE, px, py)[0] == CAP_RED) rgba_put(SCENE, px, py, BACK_R, BACK_G, BACK_B, 255);
        else rgba_put(SCENE, px, py, 255, 255, 255, 255);
      } else {
        // Alpha 0 lets the picture show through and wipes what the previous step drew here.
        rgba_put(SCENE, px, py, BACK_R, BACK_G, BACK_B, 0);
      }
    }
}

void scene_scroll_step() {
  if (--scroller.countdown < -SCROLL_GLYPH) {
    int glyph = title->scroll_length > 0
                    ? scene_typerscroll_glyph(title->scroll_text[scroller.text_position], SCROLL_CHARSET)
                    : -1;
    // Unknown characters become glyph 0, the charset's leading space, and so still take up a cell.
    scene_vscroll_put_glyph(3, 0, glyph < 0 ? 0 : glyph);
    // Adding 8 instead of resetting to 0 leaves -1, so after the first glyph, which takes nine
    // steps, one enters every eight. That equals the glyph height, so cells follow each other
    // without a gap.
    scroller.countdown += SCROLL_GLYPH;
    if (++scroller.text_position >= title->scroll_length - 1) scroller.text_position = 0;
  }
  // Moves the strip down one row. Row 0 keeps its value, and since glyphs enter at row 3 it stays
  // clear.
  std::memmove(strip + STRIP_WIDTH, strip, (size_t)(STRIP_ROWS - 1) * STRIP_WIDTH);
  scene_vscroll_strip_to_rgba(STRIP_X, 0);
}

void scene_scroll_steps(float increment) {
  float sum = 0;
  do {
    scene_scroll_step();
    // At least one step runs: an increment of 0.5 gives two, and zero or less stops after the
    // first instead of looping forever.
    sum += increment;
  } while (sum < 1.0f && increment > 0);
}

void scene_scroll_timed_step(float speed) {
  // At a speed of 0.2 each call takes off 0.3, so the fourth call steps. The overshoot is dropped
  // when the countdown returns to 1.
  scroller.timed_countdown -= speed * 1.5f;
  if (scroller.timed_countdown < 0) {
    scroller.timed_countdown = 1.0f;
    scene_scroll_step();
  }
}

// ---------------------------------------------------------------- frame

void scene_init() {
  if (title->module) xm_play(title->module, title->module_size, 1);
  shell_create_textures();
  scene_vscroll_build_pictures();
  if (fullscreen) {
    quad_width = 640;
    quad_height = 512;
    centre_x = 80;
    centre_y = 44;
  } else {
    quad_width = window_width;
    quad_height = window_height;
    centre_x = (window_width - 640) / 2;
  }
}

static void draw_quad() {
  glColor4f(1, 1, 1, 1);
  // The texture corner is 640/1024 by 256/1024. Both layers use this same quad, which keeps the
  // text and scroller aligned with the picture.
  scene_textured_quad(0.625f, 0.25f, (float)centre_x, (float)centre_y, (float)(centre_x + quad_width),
                      (float)(centre_y + quad_height));
}

int scene_draw() {
  scene_reset_frame(SCENE_RESET_CLEAR_THEN_STATES, 0.13f, 0.27f, 0.27f);
  if (fast_frame) scene_scroll_timed_step(frame_speed);
  else scene_scroll_steps(1.0f);
  scene_pagetyper_tick();
  scene_blend_on();
  glBindTexture(GL_TEXTURE_2D, scene_textures[1]);
  if (picture_upload) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, BUFFER_WIDTH, UPLOAD_ROWS, GL_RGBA, GL_UNSIGNED_BYTE, picture_pixels);
    picture_upload = 0;
  }
  draw_quad();
  // The scene layer must come after the picture, since its transparent pixels are meant to show
  // it.
  glBindTexture(GL_TEXTURE_2D, scene_textures[0]);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, BUFFER_WIDTH, UPLOAD_ROWS, GL_RGBA, GL_UNSIGNED_BYTE, scene_pixels);
  draw_quad();
  scene_blend_off();
  return 1;
}

}  // namespace typerscroll
