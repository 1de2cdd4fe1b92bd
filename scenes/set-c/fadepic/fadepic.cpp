// The fading picture: its conversion and fades, the bouncing scroller, the
// frame, the window procedure and the shell table.
#include "fadepic.h"

#include <cstring>

#include "scene_frame.h"
#include "wgl.h"
#include "win32.h"
#include "xm.h"

namespace fadepic {

// Fades a picture and a bouncing scroller in together and, after a click, out together. Each frame
// draw_picture moves fade_alpha on and draws the picture, then draw_scroller shifts the text mask,
// recolours it into scroll_pixels and draws it at a height from the bounce table with that same
// alpha. The picture is converted on the first frame, while the scroller is converted on each
// step. When the fade-out finishes it sets fade_done, which before_draw turns into the end of the
// loop one frame later.
const FadePicTitle* title = nullptr;
unsigned char picture_pixels[1024 * 1024 * 4];
unsigned char scroll_pixels[1024 * MASK_ROWS * 4];
const RgbaBuffer picture_buffer = {picture_pixels, 1024, 1024};
const RgbaBuffer scroll_buffer = {scroll_pixels, 1024, MASK_ROWS};
unsigned char scroll_mask[MASK_ROWS * MASK_WIDTH];
int picture_dirty, picture_converted, scroll_dirty;
int scroll_pos, scroll_countdown;
float scroll_timer, bounce_phase, fade_alpha;
int fading_in, fading_out, fade_done, loop_end;

// Two empty 1024 x 1024 textures: the picture and the scroller.
static const ShellTextureSet FADEPIC_TEXTURES = {2, {{1024, 1024, 0}, {1024, 1024, 0}}};

void scene_fadepic_reset(const FadePicTitle* t) {
  title = t;
  std::memset(picture_pixels, 0, sizeof picture_pixels);
  std::memset(scroll_pixels, 0, sizeof scroll_pixels);
  std::memset(scroll_mask, 0, sizeof scroll_mask);
  // Set although nothing is converted yet: draw_picture converts before it looks at this flag, so
  // the first upload already holds the picture.
  picture_dirty = 1;
  picture_converted = scroll_dirty = 0;
  scroll_pos = scroll_countdown = 0;
  scroll_timer = 1.0f;
  bounce_phase = fade_alpha = 0.0f;
  fading_in = 1;
  fading_out = fade_done = loop_end = 0;
}

void scene_fadepic_convert_picture() {
  std::memset(picture_pixels, 0, sizeof picture_pixels);
  for (int y = 0; y < PICTURE_ROWS; y++)
    for (int x = 0; x < PICTURE_WIDTH; x++) {
      int v = title->picture[y * PICTURE_WIDTH + x];
      // Colour 0 and numbers beyond the palette stay transparent, left as the memset above made
      // them.
      if (v == 0 || v >= title->palette_colours) continue;
      const unsigned char* c = title->palette + 3 * v;
      rgba_put(picture_buffer, x, y, c[0], c[1], c[2], 255);
    }
  picture_converted = 1;
}

void scene_fadepic_fade_step() {
  // About 15 frames for a whole fade at speed 1.
  const float step = FADE_STEP * frame_speed;
  if (fading_in) {
    // The limit is tested before the step, so alpha may pass 1 for one frame; the next call clamps
    // it and ends the fade. The fade-out ends the same way at 0.
    if (fade_alpha < 1.0f) fade_alpha += step;
    else fade_alpha = 1.0f, fading_in = 0;
  }
  if (fading_out) {
    if (fade_alpha > 0.0f) fade_alpha -= step;
    else fade_alpha = 0.0f, fading_out = 0, fade_done = 1;
  }
}

void scene_fadepic_scroll_to_rgba() {
  // Counts the black pixels of the current stroke: mask 0 1 1 1 1 0 becomes clear, black, black,
  // red, red, clear. A clear pixel restarts it, a new row does not, so a stroke that touches
  // column 639 runs on into column 0 of the next row without a new edge.
  int run = 0;  // carried from row to row
  for (int r = 0; r < MASK_ROWS; r++) {
    const unsigned char* m = scroll_mask + r * MASK_WIDTH;
    unsigned char* p = rgba_pixel(scroll_buffer, 0, r);
    // Only the 640 visible columns are converted; the 17 to their right are where glyphs enter.
    for (int x = 0; x < 640; x++, p += 4) {
      if (!m[x]) {
        run = 0;
        p[0] = p[1] = p[2] = p[3] = 0;
      } else if (run < 2) {
        run++;
        p[0] = p[1] = p[2] = 0, p[3] = 255;
      } else {
        p[0] = 187, p[1] = p[2] = 0, p[3] = 255;
      }
    }
  }
}

static void put_scroll_glyph(int column, int glyph) {
  if (glyph < 0 || glyph >= GLYPHS) return;
  for (int r = 0; r < MASK_ROWS; r++)
    for (int c = 0; c < 16; c++) {
      int x = column + c;
      if (x < 0 || x >= MASK_WIDTH) continue;
      // Clear pixels are written too, so the new cell replaces whatever the entry columns held.
      scroll_mask[r * MASK_WIDTH + x] = title->font[r * FONT_PITCH + 16 * glyph + c] ? 1 : 0;
    }
}

void scene_scroll_step() {
  scroll_countdown -= 1;
  // From 0 the countdown passes -16 on the 17th step, so glyphs come 17 columns apart: 16 of glyph
  // and one blank.
  if (scroll_countdown < -16) {
    put_scroll_glyph(640, (unsigned char)title->scroll_text[scroll_pos] - 32);
    scroll_pos += 1;
    if (scroll_pos >= title->scroll_length) scroll_pos = 0;
    scroll_countdown = 0;
  }
  for (int r = 0; r < MASK_ROWS; r++) {
    unsigned char* m = scroll_mask + r * MASK_WIDTH;
    // The last column keeps its value in the shift. Glyphs fill columns 640 to 655, so column 656
    // stays 0 and feeds in blanks behind them.
    std::memmove(m, m + 1, MASK_WIDTH - 1);
  }
  scroll_dirty = 1;
  scene_fadepic_scroll_to_rgba();
}

void scene_fadepic_scroll_advance() {
  if (fast_frame) {
    // At most one step a frame, and the remainder is dropped: at speed 0.5 the timer goes 1, 0.25,
    // -0.5, giving a step every second frame.
    scroll_timer -= frame_speed * 1.5f;
    if (scroll_timer < 0.0f) {
      scroll_timer = 1.0f;
      scene_scroll_step();
    }
  } else {
    for (int k = 0; k < 2; k++) scene_scroll_step();
  }
}

int scene_fadepic_bounce_step() {
  // The cast also covers a slightly negative phase: the wrap below tests the rounded value, so it
  // may leave something like -0.3, which truncates to entry 0.
  int v = title->bounce[(int)bounce_phase];
  bounce_phase += 2.0f * frame_speed;
  // However far a slow frame moves it, the phase comes back inside the table.
  while (scene_round(bounce_phase) >= BOUNCE_ENTRIES) bounce_phase -= (float)BOUNCE_ENTRIES;
  return v;
}

void scene_fadepic_click() {
  // A click during either fade is dropped, so a fade always runs to its end.
  if (!fading_in && !fading_out) fading_out = 1;
}

void scene_init() {
  xm_play(title->module, title->module_size, 1);
  shell_create_textures();
  centre_x = (window_width - 640) / 2;
  centre_y = (window_height - 512) / 2;
}

static void draw_picture() {
  if (!picture_converted) scene_fadepic_convert_picture();
  // Moves the alpha for the whole frame; draw_scroller relies on having been called after this.
  scene_fadepic_fade_step();
  scene_blended_textures_on();
  glBindTexture(GL_TEXTURE_2D, scene_textures[0]);
  if (picture_dirty) {
    // The picture has 255 rows; the 256th is clear and completes the quarter of the texture that
    // the quad shows.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 1024, 256, GL_RGBA, GL_UNSIGNED_BYTE, picture_pixels);
    picture_dirty = 0;
  }
  glColor4f(1, 1, 1, fade_alpha);
  scene_textured_quad(0.625f, 0.25f, (float)centre_x, (float)centre_y, (float)centre_x + 640, (float)centre_y + 512);
  scene_blended_textures_off();
}

static void draw_scroller() {
  scene_fadepic_scroll_advance();
  // Table value 0 puts the scroller 480 pixels below centre_y, its 32 pixels ending at the
  // picture's bottom edge of 512; -50 lifts it to 380.
  const int offset = scene_fadepic_bounce_step() + 240;
  scene_blended_textures_on();
  glBindTexture(GL_TEXTURE_2D, scene_textures[1]);
  if (scroll_dirty) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 1024, MASK_ROWS, GL_RGBA, GL_UNSIGNED_BYTE, scroll_pixels);
    scroll_dirty = 0;
  }
  glColor4f(1, 1, 1, fade_alpha);
  const float y = (float)(centre_y + 2 * offset);
  scene_textured_quad(0.625f, 0.015625f, (float)centre_x, y, (float)centre_x + 640, y + 32);
  scene_blended_textures_off();
}

int scene_draw() {
  scene_reset_frame(SCENE_RESET_CLEAR_THEN_STATES, 0, 0, 0);
  draw_picture();
  draw_scroller();
  glFlush();
  return 1;
}

// The shell's procedure with the left press given to the scene and WM_CREATE,
// WM_TIMER and WM_MOUSEMOVE answered with 0.
static LRESULT CALLBACK scene_fadepic_window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_LBUTTONDOWN:
      scene_fadepic_click();
      return 0;
    case WM_CREATE:
    case WM_TIMER:
    case WM_MOUSEMOVE:
      return 0;
    default:
      return shell_window_proc(window, message, wparam, lparam);
  }
}

// The fade's end, seen before a frame, ends the loop after that frame.
static void before_draw() {
  // The frame that sets fade_done is followed by one more, drawn at alpha 0, before the loop
  // stops.
  if (fade_done) loop_end = 1;
}
static int end_test() { return loop_end; }

// The water start-up dialog with the title's jingle; "Darid Iverorad Edered",
// 720 x 576 windowed, 800 x 600 in full screen; a message and a frame each
// pass, a left press dispatched; the module on the player's second layout.
static ShellTitle fadepic_shell = {
    .window_caption = "Darid Iverorad Edered",
    .windowed_width = 720, .windowed_height = 576,
    .fullscreen_width = 800, .fullscreen_height = 600,
    .loop_form = SHELL_LOOP_C,
    .dialog_proc = shell_water_dialog_proc,
    .textures = &FADEPIC_TEXTURES,
    .scene_init = scene_init,
    .scene_draw = scene_draw,
    .music_exit = xm_stop_at_exit,
    .before_draw = before_draw,
    .end_test = end_test,
    .window_proc = scene_fadepic_window_proc,
};

int fadepic_title_main(const FadePicTitle* t) {
  scene_fadepic_reset(t);
  // Chosen before the shell runs, because scene_init starts the module.
  xm_use_layout(2);
  fadepic_shell.dialog_jingle = t->jingle;
  fadepic_shell.dialog_jingle_size = t->jingle_size;
  return shell_run_title(&fadepic_shell);
}

}  // namespace fadepic
