// The jittering pages: the start fade to white and the picture, the text
// fades and the layer that shows, the page printed three times with the
// jitter offsets, the 4 s hold, the exit fade to black and the frame.
#include "jitterpages.h"

#include <cstring>

#include "scene_frame.h"
#include "wgl.h"
#include "win32.h"
#include "xm.h"

namespace jitterpages {

// Runs a set of flags and alpha levels that scene_draw advances once a frame and then draws. After
// the start fade the pages cycle: scene_jitterpages_hold ends a hold and starts the fade-out, and
// scene_jitterpages_text_step fades the old page away, has the next one printed into the text
// buffer and fades it in, which begins the next hold. A left click starts the exit fade, whose end
// sets quit for the shell's end test. Fades and layer changes scale with the frame speed, while
// holds run on hold_timer.
const char PAGE_CHARSET[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.,':!?()-+/ ";
const JitterPagesTitle* title = nullptr;
const RgbaBuffer PICTURE = {scene_work_buffer, 512, 512};
unsigned char text_pixels[512 * 512 * 4];
const RgbaBuffer TEXT = {text_pixels, 512, 512};
// Read in threes, one entry for each layer of a character: 0 1 2, 1 2 0, 2 0 1, 1 2 0. Each group
// holds all three offsets, so a letter changes height at every layer change.
const int JITTER[JITTER_ENTRIES] = {0, 1, 2, 1, 2, 0, 2, 0, 1, 1, 2, 0};
int jitter_index = 0;
float background = 0.0f, picture_alpha = 0.0f, grey = 1.0f, text_alpha = 0.0f;
int start_fade = 1, fade_in = 0, fade_out = 0, hold = 1, exit_flag = 0, quit = 0;
int layer = 0, page_index = 0;
float layer_countdown = 3.0f;
FrameTimer hold_timer;

namespace {
float scene_jitterpages_speed() { return fast_frame ? frame_speed : 1.0f; }
}  // namespace

void scene_jitterpages_convert_picture() {
  scene_logo_to_rgba(PICTURE, title->picture, title->palette, title->colours, PICTURE_W, PICTURE_H, 0);
  if (!fullscreen) return;
  // Only 240 rows fit in full screen: the bottom right corner is shown six rows higher.
  for (int y = 240; y < PICTURE_H; y++)
    for (int x = 290; x < PICTURE_W; x++) {
      const int v = title->picture[y * PICTURE_W + x];
      const unsigned char* c = title->palette + 3 * (v < title->colours ? v : 0);
      rgba_put(PICTURE, x, y - 6, c[0], c[1], c[2], 255);
    }
}

void scene_jitterpages_reset(const JitterPagesTitle* t) {
  title = t;
  scene_clear_work_buffer();
  std::memset(text_pixels, 0, sizeof text_pixels);
  scene_jitterpages_convert_picture();
  jitter_index = 0;
  background = picture_alpha = text_alpha = 0.0f;
  grey = 1.0f;
  start_fade = hold = 1;
  fade_in = fade_out = exit_flag = quit = 0;
  layer = page_index = 0;
  layer_countdown = 3.0f;
  shell_timer_start(hold_timer);
}

void scene_jitterpages_fades() {
  const float s = 0.02f * scene_jitterpages_speed();
  if (start_fade) {
    // The background reaches full white before the picture starts to appear; at speed 1 the two
    // take about 50 frames each.
    if (background < 1.0f) {
      background += s;
      if (background > 1.0f) background = 1.0f;
    } else {
      picture_alpha += s;
      if (picture_alpha >= 1.0f) {
        picture_alpha = 1.0f;
        start_fade = 0;
        shell_timer_start(hold_timer);
      }
    }
  }
  if (exit_flag) {
    grey -= s;
    background -= s;
    picture_alpha -= s;
    text_alpha -= s;
    // Clicks are ignored during the start fade, so picture_alpha starts from 1 here and can tell
    // when the exit fade is over; text_alpha may drop below 0 earlier.
    if (picture_alpha <= 0.0f) {
      grey = background = picture_alpha = text_alpha = 0.0f;
      exit_flag = 0;
      quit = 1;
    }
  }
}

void scene_jitterpages_put_glyph(int x, int y, int glyph) {
  // The space and characters outside the charset ask for glyph 47, one past
  // the sheet's last: they leave a transparent cell.
  const bool blank = glyph < 0 || glyph >= GLYPHS;
  for (int row = 0; row < GLYPH_H; row++)
    for (int col = 0; col < GLYPH_W; col++) {
      if (x + col < 0 || x + col >= PICTURE_W) continue;
      const int v = blank ? 0 : title->font[row * SHEET_WIDTH + glyph * GLYPH_W + col];
      if (v && v < title->font_colours) {
        const unsigned char* c = title->font_palette + 3 * v;
        rgba_put(TEXT, x + col, y + row, c[0], c[1], c[2], 255);
      } else {
        rgba_put(TEXT, x + col, y + row, 0, 0, 0, 0);
      }
    }
}

void scene_jitterpages_render_page(int page) {
  std::memset(text_pixels, 0, (size_t)512 * TEXT_ROWS * 4);
  const char* text = title->pages + (size_t)page * PAGE_CHARS;
  for (int l = 0; l < PAGE_LINES; l++)
    for (int c = 0; c < PAGE_COLUMNS; c++) {
      const int glyph = scene_charset_index(text[l * PAGE_COLUMNS + c], PAGE_CHARSET);
      for (int k = 0; k < LAYERS; k++) {
        // The lowest letter row is 21 * 5 + 2 + 12 = 119, inside a layer's 126 rows, so the layers
        // do not overlap. scene_jitterpages_put_glyph checks only the columns, so a changed
        // spacing must keep to this.
        scene_jitterpages_put_glyph(96 + GLYPH_W * c, LAYER_ROWS * k + JITTER[jitter_index] + 21 * l, glyph);
        // A page takes 84 * 3 = 252 steps, 21 full rounds of the table, so each page starts at the
        // same entry.
        jitter_index = (jitter_index + 1) % JITTER_ENTRIES;
      }
    }
  fade_in = 1;
}

void scene_jitterpages_text_step() {
  if (start_fade || exit_flag) return;
  const float speed = scene_jitterpages_speed(), s = 0.02f * speed;
  if (fade_in) {
    text_alpha += s;
    if (text_alpha >= 1.0f) {
      text_alpha = 1.0f;
      fade_in = 0;
      hold = 1;
      shell_timer_start(hold_timer);
    }
  }
  if (fade_out) {
    text_alpha -= s;
    if (text_alpha <= 0.0f) {
      text_alpha = 0.0f;
      fade_out = 0;
      // Printing waits until the old page is invisible. page_index names the next page to print,
      // and the fade-in takes effect from the next frame.
      scene_jitterpages_render_page(page_index);
      page_index = (page_index + 1) % PAGES;
    }
  }
  layer_countdown -= speed;
  // At speed 1 the countdown passes 2, 1, 0 and -1, so a layer stays for four frames.
  if (layer_countdown < 0.0f) {
    layer_countdown = 3.0f;
    layer = (layer + 1) % LAYERS;
  }
}

void scene_jitterpages_hold() {
  // The first hold shows no text: the fade-out after it ends on its first step, as text_alpha is
  // still 0, and prints page 0.
  if (hold && shell_timer_elapsed(hold_timer, HOLD_SECONDS)) {
    hold = 0;
    fade_out = 1;
  }
}

int scene_jitterpages_quit() { return quit; }

void scene_jitterpages_click(UINT message, WPARAM, LPARAM) {
  if (message == WM_LBUTTONDOWN && !start_fade) exit_flag = 1;
}

void scene_init() {
  xm_play(title->module, title->module_size, 1);
  shell_create_textures();
  centre_x = (window_width - 640) / 2;
  centre_y = fullscreen ? 0 : (window_height - 512) / 2;
  scene_jitterpages_convert_picture();
}

// The hold runs from the loop's start, so that it cannot end before the start fade has.
void scene_jitterpages_start_hold() { shell_timer_start(hold_timer); }

int scene_draw() {
  glClearColor(background, background, background, background);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  scene_jitterpages_fades();
  scene_jitterpages_text_step();
  scene_blend_on();
  static int picture_uploaded = 0;
  glBindTexture(GL_TEXTURE_2D, scene_textures[0]);
  if (!picture_uploaded) {
    // The picture goes up on the first frame only; later changes to scene_work_buffer do not reach
    // the texture.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 512, 256, GL_RGBA, GL_UNSIGNED_BYTE, scene_work_buffer);
    picture_uploaded = 1;
  }
  glColor4f(grey, grey, grey, picture_alpha);
  scene_textured_quad(0.625f, 0.5f, (float)centre_x, (float)centre_y, (float)(centre_x + 640), (float)(centre_y + 512));
  glBindTexture(GL_TEXTURE_2D, scene_textures[1]);
  // During a hold the text pixels do not change, so the upload is skipped.
  if (!hold) glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 512, TEXT_ROWS, GL_RGBA, GL_UNSIGNED_BYTE, text_pixels);
  glColor4f(grey, grey, grey, text_alpha);
  scene_textured_rect(0, LAYER_ROWS * layer / 512.0f, 0.625f, LAYER_ROWS * (layer + 1) / 512.0f, (float)centre_x,
                      (float)(centre_y + 216), (float)(centre_x + 640), (float)(centre_y + 216 + 252));
  scene_blend_off();
  return 1;
}

}  // namespace jitterpages
