// The pattern strips with their wave of speeds, and the fading text pages.
#include <cstring>

#include "patternstrips.h"
#include "wgl.h"
#include "xm.h"

namespace patternstrips {

// Scrolls rows of a small bitmap behind text pages that fade in and out. scene_patternstrips_reset
// must run first, because scene_init and the drawing read title and the tables it fills.
// scene_draw then moves the strips, draws them, rotates their speeds and steps the fade, while
// scene_hold_step, hooked in as before_draw, turns a finished hold into a fade-out. Both pixel
// arrays are edited in memory and uploaded only when pattern_dirty or texture_dirty is set.
const PatternStripsTitle* title = nullptr;
const unsigned char SPEED_RAMP[STRIPS] = {0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 3, 3, 4, 5, 7, 9, 10, 12, 14, 15,
                                          15, 15, 15, 15, 15, 14, 12, 10, 9, 7, 5, 4, 3, 3, 2, 2, 2, 1, 1, 1, 1};
float strip_offsets[STRIPS];
int strip_speeds[STRIPS];
unsigned char row_rgb[STRIPS * STRIP_ROWS][3];
float rotation_countdown = 3;
unsigned char pattern_pixels[424 * STRIP_ROWS * 4];
unsigned char text_pixels[TEXT_WIDTH * TEXT_HEIGHT * 4];
const RgbaBuffer text_buffer = {text_pixels, TEXT_WIDTH, TEXT_HEIGHT};
int pattern_dirty = 1, texture_dirty = 1;
// A page goes through fading_in, holding and fading_out; holding stays set during the fade-out,
// and both are cleared together when it ends.
int page_index = 0, fading_in = 1, holding = 0, fading_out = 0;
float text_alpha = 0;
FrameTimer hold_timer;

static int image_width() { return title->layout == PATTERN_REPEATING ? PATTERN_WIDTH : 424; }

void scene_patternstrips_reset(const PatternStripsTitle* t) {
  title = t;
  for (int j = 0; j < STRIPS; j++) {
    strip_offsets[j] = SPEED_RAMP[j];
    strip_speeds[j] = SPEED_RAMP[j];
  }
  for (int i = 0; i < STRIPS * STRIP_ROWS; i++) {
    // Two bytes make one word, and a 4-bit channel times 17 spans 0 to 255: bytes 0x0F 0x80 give
    // 0x0F80, stored as 255, 136, 0.
    int w = t->colours[2 * i] << 8 | t->colours[2 * i + 1];
    row_rgb[i][0] = (unsigned char)(((w >> 8) & 15) * 17);
    row_rgb[i][1] = (unsigned char)(((w >> 4) & 15) * 17);
    row_rgb[i][2] = (unsigned char)((w & 15) * 17);
  }
  rotation_countdown = 3;
  std::memset(text_pixels, 0, sizeof text_pixels);
  page_index = 0;
  fading_in = 1;
  holding = fading_out = 0;
  text_alpha = 0;
  pattern_dirty = texture_dirty = 1;
}

// Set pattern pixels white, the others clear: one copy, or nine 47 apart.
void scene_build_pattern() {
  std::memset(pattern_pixels, 0, sizeof pattern_pixels);
  const int copies = title->layout == PATTERN_REPEATING ? 1 : 9, w = image_width();
  for (int c = 0; c < copies; c++)
    for (int y = 0; y < STRIP_ROWS; y++)
      for (int x = 0; x < PATTERN_WIDTH; x++) {
        if (title->pattern[y * PATTERN_WIDTH + x] != '1') continue;
        // The step of 47 leaves a clear column after each 46-pixel pattern; the ninth copy ends at
        // 47 * 8 + 45 = 421, inside the 424 columns.
        int px = 47 * c + x;
        if (px >= w) continue;
        std::memset(&pattern_pixels[4 * (y * w + px)], 255, 4);
      }
  pattern_dirty = 1;
}

// Set glyph pixels ORed white into the page; nothing outside 320 x 210.
void scene_put_glyph(int x, int y, int glyph) {
  // This test guards the font lookup: characters below the space arrive as negative numbers, those
  // from 128 up as 96 or more.
  if (glyph < 0 || glyph >= 96) return;
  for (int r = 0; r < 8; r++)
    for (int c = 0; c < 8; c++) {
      int px = x + c, py = y + r;
      if (px < 0 || px >= TEXT_WIDTH || py < 0 || py >= TEXT_HEIGHT) continue;
      if (title->font[r * 768 + 8 * glyph + c]) std::memset(rgba_pixel(text_buffer, px, py), 255, 4);
    }
}

// Lays the page out in 8 x 8 cells on a cleared buffer, stopping at its size or a zero byte,
// whichever comes first, and restarts the fade from alpha 0.
void scene_print_page() {
  std::memset(text_pixels, 0, sizeof text_pixels);
  const char* page = title->pages[page_index % PAGES];
  const int size = title->page_sizes[page_index % PAGES];
  int x = 0, y = 0;
  for (int i = 0; i < size && page[i]; i++) {
    if (page[i] == '~') {
      x = 0;
      y += 8;
      continue;
    }
    if (page[i] != ' ') scene_put_glyph(x, y, (unsigned char)page[i] - 32);
    x += 8;
  }
  texture_dirty = 1;
  text_alpha = 0;
  fading_in = 1;
}

void scene_strips_move() {
  for (int j = 0; j < STRIPS; j++) {
    strip_offsets[j] += frame_speed * strip_speeds[j];
    // An offset of 93.6 rounds to 94 and becomes -0.4, which the cast in scene_draw truncates to
    // 0, so the strip restarts at texel 0. One subtraction is enough only while a step stays below
    // 94.
    if (scene_round(strip_offsets[j]) > 93) strip_offsets[j] -= 94;
  }
}

// At frame_speed 1 three calls bring the countdown to 0 and the fourth rotates, so the ramp is
// back in place after 42 * 4 = 168 calls. The offsets stay where they are, so no strip jumps.
void scene_speed_rotation() {
  if (rotation_countdown > 0) {
    rotation_countdown -= frame_speed;
    return;
  }
  rotation_countdown = 3;
  int first = strip_speeds[0];
  // Each strip takes the speed of the one after it; the first speed is saved beforehand because
  // this move overwrites it.
  std::memmove(strip_speeds, strip_speeds + 1, sizeof(int) * (STRIPS - 1));
  strip_speeds[STRIPS - 1] = first;
}

// A fade takes about 100 calls at frame_speed 1. During the hold neither fade flag is set and
// alpha stays at 1.
void scene_text_fade() {
  if (fading_in) {
    text_alpha += 0.01f * frame_speed;
    if (text_alpha >= 1) {
      text_alpha = 1;
      fading_in = 0;
      holding = 1;
      shell_timer_start(hold_timer);
    }
  } else if (fading_out) {
    text_alpha -= 0.01f * frame_speed;
    if (text_alpha <= 0) {
      text_alpha = 0;
      fading_out = holding = 0;
      // The index must advance before the print, which reads it and sets fading_in for the new
      // page; page 3 is followed by page 0.
      page_index = (page_index + 1) % PAGES;
      scene_print_page();
    }
  }
}

void scene_hold_step() {
  if (holding && !fading_out && shell_timer_elapsed(hold_timer, 250 * 0.02f)) fading_out = 1;
}

void scene_init() {
  xm_play(title->module, title->module_size, 1);
  shell_create_textures();
  scene_build_pattern();
  centre_x = (window_width - 640) / 2;
  centre_y = (window_height - 512) / 2;
  // A 640 x 480 screen would give (480 - 512) / 2 = -16 and push the top off the screen, so
  // fullscreen starts at the corner.
  if (fullscreen) centre_x = centre_y = 0;
  scene_print_page();
}

int scene_draw() {
  glClearColor(0, 0, 0, 0);
  glClearDepth(1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_ALPHA_TEST);
  glBindTexture(GL_TEXTURE_2D, scene_textures[0]);
  const int w = image_width();
  if (pattern_dirty) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, w, STRIP_ROWS, GL_RGBA, GL_UNSIGNED_BYTE, pattern_pixels);
    pattern_dirty = 0;
  }
  const float size = title->layout == PATTERN_REPEATING ? 48.0f : 512.0f;
  const float cx = (float)centre_x, cy = (float)centre_y;
  scene_strips_move();
  glBegin(GL_QUADS);
  for (int j = 0, y = 0; j < STRIPS; j++)
    for (int k = 0; k < STRIP_ROWS; k++, y += 2) {
      const unsigned char* c = row_rgb[STRIP_ROWS * j + k];
      glColor4ub(c[0], c[1], c[2], 255);
      // Halving after the cast moves the pattern by whole texels: offset 31.7 gives 31 / 2 = 15.
      // The largest u, 46, plus 320 is 366, within the 424 columns of the nine-copy image.
      float u = (float)((int)strip_offsets[j] / 2);
      glTexCoord2f(u / size, k / size);
      glVertex2f(cx, cy + y);
      glTexCoord2f((u + 320) / size, k / size);
      glVertex2f(cx + 640, cy + y);
      glTexCoord2f((u + 320) / size, (k + 1) / size);
      glVertex2f(cx + 640, cy + y + 2);
      glTexCoord2f(u / size, (k + 1) / size);
      glVertex2f(cx, cy + y + 2);
    }
  glEnd();
  scene_speed_rotation();
  // Stepping the fade before the upload test lets a newly printed page reach the texture in the
  // same frame, while its alpha is 0.
  scene_text_fade();
  glBindTexture(GL_TEXTURE_2D, scene_textures[1]);
  if (texture_dirty) {
    glPixelStorei(GL_UNPACK_ROW_LENGTH, TEXT_WIDTH);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, TEXT_WIDTH, TEXT_HEIGHT, GL_RGBA, GL_UNSIGNED_BYTE, text_pixels);
    // Back to 0, or a later pattern upload, with rows of 46 or 424 pixels, would be read as rows
    // of 320.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    texture_dirty = 0;
  }
  glColor4f(1, 1, 1, text_alpha);
  glBegin(GL_QUADS);
  glTexCoord2f(0, 0);
  glVertex2f(cx, cy);
  glTexCoord2f(320.0f / 512, 0);
  glVertex2f(cx + 640, cy);
  glTexCoord2f(320.0f / 512, 210.0f / 512);
  glVertex2f(cx + 640, cy + 420);
  glTexCoord2f(0, 210.0f / 512);
  glVertex2f(cx, cy + 420);
  glEnd();
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_ALPHA_TEST);
  glDisable(GL_BLEND);
  glFlush();
  return 1;
}

int patternstrips_title_main(const PatternStripsTitle* t) {
  scene_patternstrips_reset(t);
  static ShellTitle shell = {
      .window_caption = "Rozad Oreru-Zezoda",
      .windowed_width = 720, .windowed_height = 576,
      .fullscreen_width = 640, .fullscreen_height = 480,
      .loop_form = SHELL_LOOP_A,
      .dialog_proc = shell_retro_dialog_proc,
      .dialog_picture = 0x68,
      .scene_init = scene_init,
      .scene_draw = scene_draw,
      .music_exit = xm_stop_at_exit,
      .before_draw = scene_hold_step,
  };
  // The static initialiser runs once, so what depends on the title is assigned on each call.
  shell.textures = t->layout == PATTERN_REPEATING ? &SHELL_TEXTURES_48_512_EMPTY : &SHELL_TEXTURES_2X512_EMPTY;
  shell.dialog_jingle = t->jingle;
  shell.dialog_jingle_size = t->jingle_size;
  return shell_run_title(&shell);
}

}  // namespace patternstrips
