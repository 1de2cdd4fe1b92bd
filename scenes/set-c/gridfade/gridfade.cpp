// The text layer: the logo, the two cross-fading text lines and their holds;
// the frame and the shell table of the spinning-grid title.
#include "gridfade.h"

#include <cstring>

#include "scene_frame.h"
#include "wgl.h"
#include "win32.h"
#include "xm.h"

namespace gridfade {

// Each text line owns two 16-row slots in text_pixels and shows them at the same place on screen,
// so a new text can be written into the unseen slot and faded in over the old one.
// scene_gridfade_fade_lines writes and fades, then sets a hold; scene_gridfade_hold_step, run
// before each frame, counts the hold down and so lets the next text in. Both lines draw from the
// shared text_index. scene_gridfade_reset must come first, as the rest reads title.
const GridFadeTitle* title = nullptr;
unsigned char text_pixels[512 * 512 * 4];
const RgbaBuffer text_buffer = {text_pixels, 512, 512};
int texture_dirty = 1, text_index = 0;
TextLine lines[2];
int object_x = 0, row_base = 93;

void scene_gridfade_reset(const GridFadeTitle* t) {
  title = t;
  std::memset(text_pixels, 0, sizeof text_pixels);
  std::memset(object_pixels, 0, sizeof object_pixels);
  texture_dirty = 1;
  text_index = 0;
  lines[0] = {0, 0, 0, 0.0f, 0.0f, 1.0f, 0};
  lines[1] = {0, 0, 1, 30.0f, 0.0f, 1.0f, 0};
  scene_gridfade_init_objects();
}

void scene_gridfade_put_glyph(int x0, int slot_row, int x, int line_offset, int glyph) {
  if (glyph < 0 || glyph >= FONT_GLYPHS) return;
  const unsigned char* g = title->font + glyph * 256;
  for (int i = 0; i < 16; i++)
    for (int j = 0; j < 16; j++) {
      int column = x0 + x + j, row = slot_row + line_offset + i;
      // Keeps glyphs inside the part of the texture that is shown, 320 columns and the rows up to
      // the last slot's end at 118.
      if (column < 0 || column > 319 || row < 0 || row > 118) continue;
      if (g[i * 16 + j])
        rgba_put(text_buffer, column, row, 255, 255, 255, 255);
      else
        rgba_put(text_buffer, column, row, 0, 0, 0, 0);
    }
}

void scene_gridfade_write_line(int line) {
  TextLine& l = lines[line];
  const int slot_row = 55 + 16 * line + (l.slot_toggle ? 32 : 0);
  const char* text = title->lines + (size_t)text_index * LINE_CHARS;
  for (int k = 0; k < LINE_CHARS; k++) {
    if (text[k] == '^') {
      scene_gridfade_put_glyph(0, slot_row, 16 * k, 0, 0);
      if (line == 1) {
        l.long_hold = 1;
        // With both alphas at 1 the new text is there in full at once and only the old one fades.
        l.first_alpha = l.second_alpha = 1.0f;
      }
    } else {
      scene_gridfade_put_glyph(0, slot_row, 16 * k, 0, (unsigned char)text[k] - 32);
    }
  }
  text_index += 1;
  // Entries 0 and 1 are therefore shown only once, and the list needs at least three entries for
  // index 2 to be valid.
  if (text_index >= title->line_count) text_index = 2;  // the null entry: on at entry 2
  l.slot_toggle = 1 - l.slot_toggle;
  texture_dirty = 1;
}

void scene_gridfade_fade_lines() {
  // About 1/102 a frame at a frame_speed of 1, so a full fade takes some 102 frames.
  const float d = FADE_RATE * frame_speed;
  for (int n = 0; n < 2; n++) {
    TextLine& l = lines[n];
    // Neither fading nor holding means the line is due for a new text; its fade begins with the
    // next frame.
    if (!l.fading) {
      if (!l.holding) {
        scene_gridfade_write_line(n);
        l.fading = 1;
      }
      continue;
    }
    float& f = l.first_alpha;
    float& s = l.second_alpha;
    int ended;
    // After the flip, 1 means the first slot has just been written, so the first fades in and the
    // second out.
    if (l.slot_toggle == 1) {
      s = s > 0.0f ? s - d : 0.0f;
      f = f < 1.0f ? f + d : 1.0f;
      // An alpha may overshoot by less than d for one frame; the next frame pins it to exactly 1,
      // which makes the == test work. After a '^' text f is 1 from the start, so the fade ends as
      // soon as s rounds to 0, about half way.
      ended = scene_round(s) == 0 && f == 1.0f;
      if (ended) s = 0.0f, f = 1.0f;
    } else {
      s = s < 1.0f ? s + d : 1.0f;
      f = f > 0.0f ? f - d : 0.0f;
      ended = scene_round(s) == 1 && f == 0.0f;
      if (ended) s = 1.0f, f = 0.0f;
    }
    if (!ended) continue;
    l.fading = 0;
    if (!l.holding) {
      l.holding = 1;
      l.hold_time = 80.0f;
      if (n == 1 && l.long_hold) l.hold_time = 105.0f, l.long_hold = 0;
    }
  }
}

void scene_gridfade_hold_step() {
  for (TextLine& l : lines) {
    if (!l.holding) continue;
    // Half a unit a frame at a frame_speed of 1: the usual hold of 80 lasts about 160 frames and
    // the long one of 105 about 210.
    if (l.hold_time > 0.0f) l.hold_time -= 0.5f * frame_speed;
    else l.holding = 0;
  }
}

void scene_init() {
  xm_play(title->module, title->module_size, 1);
  shell_create_textures();
  // The objects were set up with the title; the placement follows the window.
  centre_x = (window_width - 640) / 2;
  centre_y = (window_height - 512) / 2;
  object_x = (window_width - 720) / 2;
  row_base = 93;
  if (fullscreen) centre_y = 0, row_base = 77;
  for (int y = 0; y < LOGO_ROWS; y++)
    for (int x = 0; x < LOGO_WIDTH; x++) {
      unsigned v = title->logo[y * LOGO_WIDTH + x] & 15;
      // Colour 0 is left transparent so that the band shows through the logo.
      if (!v) continue;
      const unsigned char* c = title->logo_palette + 3 * v;
      rgba_put(text_buffer, x, y, c[0], c[1], c[2], 255);
    }
  lines[0].fading = lines[0].holding = 0;
}

int scene_draw() {
  scene_reset_frame(SCENE_RESET_CLEAR_THEN_STATES, 0, 0, 0);
  scene_gridfade_fade_lines();
  scene_gridfade_draw_objects();
  const float w = (float)window_width, cx = (float)centre_x, cy = (float)centre_y;
  glColor3ub(0, 0, 34);
  glBegin(GL_QUADS);
  glVertex2f(0, 0);
  glVertex2f(w, 0);
  glVertex2f(w, cy + 114);
  glVertex2f(0, cy + 114);
  glEnd();
  glColor3ub(255, 255, 255);
  glLineWidth(2.0f);
  glBegin(GL_LINES);
  glVertex2f(0, cy + 114);
  glVertex2f(w, cy + 114);
  glEnd();
  scene_blended_textures_on();
  glBindTexture(GL_TEXTURE_2D, scene_textures[0]);
  if (texture_dirty) {
    // 119 rows are the 55 of the logo and four slots of 16.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 512, 119, GL_RGBA, GL_UNSIGNED_BYTE, text_pixels);
    texture_dirty = 0;
  }
  glBegin(GL_QUADS);
  glColor4f(1, 1, 1, 1);
  scene_rect_vertices(0, 0, 0.625f, 0.107421875f, cx, cy, cx + 640, cy + 110);
  // Slots A and B (line 0), then C and D (line 1): 16 texture rows each.
  const int slot_rows[4] = {55, 87, 71, 103};
  const float alphas[4] = {lines[0].first_alpha, lines[0].second_alpha, lines[1].first_alpha, lines[1].second_alpha};
  for (int s = 0; s < 4; s++) {
    const float y0 = cy + (s < 2 ? 148 : 180);
    glColor4f(1, 1, 1, alphas[s]);
    scene_rect_vertices(0, slot_rows[s] / 512.0f, 0.625f, (slot_rows[s] + 16) / 512.0f, cx, y0, cx + 640, y0 + 32);
  }
  glEnd();
  glBindTexture(GL_TEXTURE_2D, scene_textures[1]);
  // No dirty flag here, because scene_gridfade_draw_objects redraws the layer every frame.
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 512, 256, GL_RGBA, GL_UNSIGNED_BYTE, object_pixels);
  const float ox = (float)object_x, oy = cy + 2.0f * (float)row_base;
  glColor4f(1, 1, 1, 1);
  scene_textured_quad(0.703125f, 0.5f, ox, oy, ox + 720, oy + 512);
  scene_blended_textures_off();
  glFlush();
  return 1;
}

// The picture start-up dialog; "Darid Iverorad Edered", 720 x 576 windowed,
// 640 x 480 in full screen; a message and a frame each pass, WM_QUIT and a
// left press ending the loop after the pass; the hold timers before each
// frame; the 1100 ms start-delay procedure (the loop draws at once).
static ShellTitle gridfade_shell = {
    .window_caption = "Darid Iverorad Edered",
    .windowed_width = 720, .windowed_height = 576,
    .fullscreen_width = 640, .fullscreen_height = 480,
    .loop_form = SHELL_LOOP_C,
    .loop_flags = SHELL_LOOP_CLICK_STOPS,
    .proc_variant = SHELL_PROC_DELAY_1100,
    .dialog_proc = shell_retro_dialog_proc,
    .textures = &SHELL_TEXTURES_2X512_EMPTY,
    .scene_init = scene_init,
    .scene_draw = scene_draw,
    .music_exit = xm_stop_at_exit,
    .before_draw = scene_gridfade_hold_step,
};

int gridfade_title_main(const GridFadeTitle* t) {
  // The title has to be set before the shell runs, since scene_init reads its module and logo.
  scene_gridfade_reset(t);
  gridfade_shell.dialog_jingle = t->jingle;
  gridfade_shell.dialog_jingle_size = t->jingle_size;
  return shell_run_title(&gridfade_shell);
}

}  // namespace gridfade
