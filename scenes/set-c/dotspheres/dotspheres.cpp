// The text page with its line fades, the tag, the band, the start and the frame.
#include <cstring>
#include <initializer_list>

#include "dotspheres.h"
#include "scene_frame.h"
#include "wgl.h"
#include "xm.h"

namespace dotspheres {

// Prints a text page into a pixel buffer and draws it as one quad per line, so that each line can
// carry its own alpha. The fades run as a cycle over shared flags: lines fade in singly, the last
// one sets fade_done and starts the timer, scene_hold_step later swaps that for fading_out, and
// the end of the fade-out prints the other page. scene_draw advances this cycle, uploads the
// buffer when a print has marked it dirty, and draws the spheres last, on top.
const DotSpheresTitle* title = nullptr;
unsigned char text_pixels[TEXT_WIDTH * TEXT_HEIGHT * 4];
const RgbaBuffer text_buffer = {text_pixels, TEXT_WIDTH, TEXT_HEIGHT};
int texture_dirty = 1;
float line_alpha[LINES];
int current_line = 1, fading_in = 1, fading_out = 0, fade_done = 0, page_index = 0;
FrameTimer hold_timer;

static const unsigned char TEXT_COLOUR[3] = {221, 238, 255}, TAG_COLOUR[3] = {102, 17, 34};

// A glyph takes 48 bytes, so 'A' (65 - 32 = 33) starts at byte 1584. Unset font pixels are written
// as transparent, so a glyph replaces whatever its cell held. Glyph numbers outside the font are
// skipped and pixels outside the buffer clipped.
void scene_put_glyph(int x0, int y0, int x, int y, int glyph, const unsigned char* colour) {
  if (glyph < 0 || glyph >= title->font_glyphs) return;
  const unsigned char* g = title->font + 48 * glyph;
  for (int row = 0; row < 6; row++)
    for (int col = 0; col < 8; col++) {
      int px = x0 + x + col, py = y0 + y + row;
      if (px < 0 || px >= TEXT_WIDTH || py < 0 || py >= TEXT_HEIGHT) continue;
      if (g[row * 8 + col])
        rgba_put(text_buffer, px, py, colour[0], colour[1], colour[2], 255);
      else
        rgba_put(text_buffer, px, py, 0, 0, 0, 0);
    }
}

// Line by line at (8 x column, 7 x line): '~' ends a line, '@' ends one that is
// shown at once, a zero byte (or the page's end) the page; at most 19 lines.
void scene_print_page() {
  // Only the rows above TAG_ROW are cleared (19 lines x 7 = 133), so the tag, written once by
  // scene_init, survives each page change.
  std::memset(text_pixels, 0, (size_t)4 * TEXT_WIDTH * TAG_ROW);
  const char* page = title->pages[page_index & 1];
  const int size = title->page_sizes[page_index & 1];
  int line = 0, column = 0;
  for (int i = 0; i < size && page[i] && line < LINES; i++) {
    char c = page[i];
    if (c == '~' || c == '@') {
      if (c == '@') line_alpha[line] = 1.0f;
      line++;
      column = 0;
      continue;
    }
    scene_put_glyph(0, 0, 8 * column, 7 * line, (unsigned char)c - 32, TEXT_COLOUR);
    column++;
  }
  texture_dirty = 1;
}

void scene_line_fades() {
  const float s = frame_speed / 32.0f;
  if (fade_done) return;
  if (fading_in) {
    float& a = line_alpha[current_line];
    // At a frame_speed of 1 a line takes 32 frames. A line that '@' has already set to 1 is
    // clamped at once and costs a single frame before the next one starts.
    a += s;
    if (a >= 1.0f) {
      a = 1.0f;
      if (current_line == LINES - 1) {
        fading_in = 0;
        fade_done = 1;
        shell_timer_start(hold_timer);
      } else {
        current_line++;
      }
    }
  } else if (fading_out) {
    for (float& a : line_alpha) a = a - s > 0 ? a - s : 0.0f;
    if (line_alpha[LINES - 1] <= 0.0f) {
      fading_out = 0;
      current_line = 0;
      page_index = (page_index + 1) % 2;
      // Printed only after the fade-out has brought the lines to zero; earlier, the alpha of 1
      // given to '@' lines would be faded away again.
      scene_print_page();
      fading_in = 1;
    }
  }
}

void scene_hold_step() {
  // The flag is tested first, so the timer is read only after scene_line_fades has started it.
  // Clearing fade_done lets the fades run again.
  if (fade_done && shell_timer_elapsed(hold_timer, 200 * 0.02f)) {
    fading_out = 1;
    fade_done = 0;
  }
}

void scene_dotspheres_reset(const DotSpheresTitle* t) {
  title = t;
  std::memset(text_pixels, 0, sizeof text_pixels);
  texture_dirty = 1;
  for (float& a : line_alpha) a = 0;
  current_line = 1;
  fading_in = 1;
  fading_out = fade_done = 0;
  page_index = 0;
  // Makes the next scene_spheres_move rebuild the spheres, which also puts their angles back.
  spheres_built = 0;
  bounce_phase = 0;
}

void scene_init() {
  xm_play(title->module, title->module_size, 1);
  shell_create_textures();
  for (float& a : line_alpha) a = 0;
  scene_print_page();
  for (int i = 0; i < 8 && title->tag[i]; i++)
    scene_put_glyph(248, TAG_ROW, 8 * i, 0, (unsigned char)title->tag[i] - 32, TAG_COLOUR);
  centre_x = (window_width - 640) / 2;
  centre_y = (window_height - 512) / 2;
  if (fullscreen) centre_x = centre_y = 0;
}

int scene_draw() {
  glClearColor(0, 0, 0, 0);
  glClearDepth(1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  const float w = (float)window_width, cx = (float)centre_x, cy = (float)centre_y;
  glColor3ub(51, 17, 34);
  glBegin(GL_QUADS);
  glVertex2f(0, cy + 116);
  glVertex2f(w, cy + 116);
  glVertex2f(w, cy + 396);
  glVertex2f(0, cy + 396);
  glEnd();
  glLineWidth(2);
  glColor3ub(102, 85, 119);
  glBegin(GL_LINES);
  for (float y : {cy + 114, cy + 396}) {
    glVertex2f(0, y);
    glVertex2f(w, y);
  }
  glEnd();
  // Comes before the upload because the end of a fade-out reprints the page and sets
  // texture_dirty; the new text then reaches the texture in the same frame.
  scene_line_fades();
  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_ALPHA_TEST);
  glBindTexture(GL_TEXTURE_2D, scene_textures[0]);
  if (texture_dirty) {
    glPixelStorei(GL_UNPACK_ROW_LENGTH, TEXT_WIDTH);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, TEXT_WIDTH, TEXT_HEIGHT, GL_RGBA, GL_UNSIGNED_BYTE, text_pixels);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    texture_dirty = 0;
  }
  glBegin(GL_QUADS);
  for (int i = 0; i < LINES; i++) {
    glColor4f(1, 1, 1, line_alpha[i]);
    float y = cy + 126 + 14 * i;
    // Texels are doubled: 7 rows become 14 window lines, so the 19 lines fill 126 to 392, inside
    // the band from 116 to 396.
    scene_rect_vertices_512(0, (float)(7 * i), 320, (float)(7 * i + 7), cx, y, cx + 640, y + 14);
  }
  glColor4f(1, 1, 1, 1);
  scene_rect_vertices_512(0, TAG_ROW, 320, TAG_ROW + 6, cx, cy + 400, cx + 640, cy + 412);
  glEnd();
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_ALPHA_TEST);
  glDisable(GL_BLEND);
  scene_spheres_move();
  glFlush();
  return 1;
}

int dotspheres_title_main(const DotSpheresTitle* t) {
  scene_dotspheres_reset(t);
  static ShellTitle shell = {
      .window_caption = "Rozad Oreru-Zezoda",
      .windowed_width = 720, .windowed_height = 576,
      .fullscreen_width = 640, .fullscreen_height = 480,
      .loop_form = SHELL_LOOP_A,
      .dialog_proc = shell_retro_dialog_proc,
      .dialog_picture = 0x68,
      .textures = &SHELL_TEXTURES_1X512_EMPTY,
      .scene_init = scene_init,
      .scene_draw = scene_draw,
      .music_exit = xm_stop_at_exit,
      .before_draw = scene_hold_step,
  };
  // Assigned outside the initialiser because a static is initialised only once, while the jingle
  // depends on t.
  shell.dialog_jingle = t->jingle;
  shell.dialog_jingle_size = t->jingle_size;
  return shell_run_title(&shell);
}

}  // namespace dotspheres
