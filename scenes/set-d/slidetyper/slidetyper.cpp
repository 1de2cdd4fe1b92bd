// The sliding logo and the shuffled typer: the step size, the logo's slide,
// the typing in column order, the loop's timers and the frame.
#include "slidetyper.h"

#include <cstring>

#include "scene_frame.h"
#include "wgl.h"
#include "win32.h"
#include "xm.h"

namespace slidetyper {

// Runs a chain of stages kept in `state`: waiting for the display, sliding the logo, then typing
// and holding the pages in turn. The loop step advances the timed stages before a frame, while
// scene_draw advances the typer and the logo, so a flag set by one is read by the other on a later
// call. Glyphs are written into page_pixels in memory and uploaded to texture 0 each frame once
// the logo has arrived; the logo goes to texture 1 once. The reset has to come before scene_init,
// which reads `title`.
const unsigned char COLUMN_ORDER[COLUMNS] = {16, 9,  3,  18, 19, 35, 31, 0,  37, 10, 23, 28, 26, 39,
                                             5,  14, 36, 25, 12, 1,  21, 33, 38, 20, 15, 34, 11, 22,
                                             30, 6,  17, 32, 4,  24, 13, 27, 2,  8,  29, 7};

SlideTyperState state;
const SlideTyperTitle* title;
unsigned char page_pixels[BUFFER_WIDTH * BUFFER_ROWS * 4];
unsigned char logo_pixels[BUFFER_WIDTH * BUFFER_ROWS * 4];
FrameTimer timer_a, timer_b;

static const RgbaBuffer PAGE{page_pixels, BUFFER_WIDTH, BUFFER_ROWS};

void scene_slidetyper_reset(const SlideTyperTitle* t) {
  title = t;
  state = SlideTyperState{};
  // Makes the first scene_slidelogo_draw upload the logo, which scene_init converts after this
  // reset has cleared logo_pixels.
  state.logo_upload = 1;
  std::memset(page_pixels, 0, sizeof page_pixels);
  std::memset(logo_pixels, 0, sizeof logo_pixels);
}

float scene_slidetyper_step() {
  if (display_refresh == design_refresh && vsync_copy) return fast_frame ? frame_speed : 1.0f;
  return fast_frame ? 0.5f * frame_speed : 1.0f;
}

// ---------------------------------------------------------------- typer

void scene_shuffletyper_put_glyph(int x0, int y0, int x, int y, int glyph, int r, int g, int b) {
  scene_cell_glyph(PAGE, SceneCellFont{title->font, GLYPHS, {17, 0, 51}, 320, 200}, x0, y0, x, y, glyph, r, g, b);
}

void scene_shuffletyper_type_char() {
  // This test has to come before the line change: after the 440th character order_position is 40
  // too, and line would otherwise move on to 11. The finishing call types nothing, so a page takes
  // 440 characters, 10 line changes and this call, 451 in all.
  if (state.typed >= PAGE_CHARACTERS) {
    state.page_complete = 1;
    shell_timer_start(timer_b);
    state.line = state.order_position = state.typed = 0;
    state.page_index = (state.page_index + 1) % PAGES;
    return;
  }
  if (state.order_position >= COLUMNS) {
    state.order_position = 0;
    state.line++;
    return;
  }
  int column = COLUMN_ORDER[state.order_position];
  int at = state.line * COLUMNS + column;
  char c = scene_block_char(title->pages[state.page_index], title->page_sizes[state.page_index], at);
  // The cast keeps codes above 127 positive; they then fall past the 95 glyphs and draw nothing.
  // Unset pixels are painted as well, so a new page replaces the old one cell by cell without a
  // clear.
  scene_shuffletyper_put_glyph(0, 0, column * GLYPH_SIZE, state.line * LINE_PITCH, (unsigned char)c - 32, 255, 255,
                               255);
  state.typed++;
  state.order_position++;
}

void scene_shuffletyper_tick() {
  if (!state.arrived || state.page_complete) return;
  state.accumulator += scene_slidetyper_step();
  // The remainder is dropped after each character: at a step of 0.4 the sum reaches 0.8 on the
  // second frame, rounds to 1, and counting restarts from 0.
  if (scene_round(state.accumulator) == 1) {
    scene_shuffletyper_type_char();
    state.accumulator = 0;
  }
}

// ---------------------------------------------------------------- logo

void scene_slidelogo_move() {
  if (!state.started || state.arrived) return;
  // Zero still counts as moving, so the logo goes past its goal by up to one step before it is set
  // back to 0. From 148 at step 1 it takes 38 moves to reach -4, and the 39th call marks the
  // arrival.
  if (state.logo_y >= 0) {
    state.logo_y -= 4 * scene_slidetyper_step();
  } else {
    state.logo_y = 0;
    state.arrived = 1;
  }
}

void scene_slidelogo_draw() {
  glBindTexture(GL_TEXTURE_2D, scene_textures[1]);
  scene_slidelogo_move();
  if (state.logo_upload) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, BUFFER_WIDTH, LOGO_ROWS, GL_RGBA, GL_UNSIGNED_BYTE, logo_pixels);
    state.logo_upload = 0;
  }
  glColor4f(1, 1, 1, 1);
  float y = (float)centre_y + state.logo_y;
  // The texture part is 320 / 512 by 52 / 512, shown at double size as 640 x 104.
  scene_textured_quad(0.625f, 0.1015625f, (float)centre_x, y, (float)centre_x + 640.0f, y + 104.0f);
}

// ---------------------------------------------------------------- loop and window

void scene_slidetyper_loop_step() {
  if (display_ready) {
    if (!state.timer_a_running) {
      shell_timer_start(timer_a);
      state.timer_a_running = 1;
    }
    if (!state.started && shell_timer_elapsed(timer_a, START_SECONDS)) state.started = 1;
  }
  if (state.page_complete && shell_timer_elapsed(timer_b, HOLD_SECONDS)) state.page_complete = 0;
  if (state.started && state.arrived && !state.music_started) {
    xm_play(title->module, title->module_size, 1);
    state.music_started = 1;
  }
}

void scene_slidetyper_message(UINT message, WPARAM, LPARAM) {
  if (message == WM_LBUTTONDOWN && state.arrived && state.page_complete) state.quit_request = 1;
}

// ---------------------------------------------------------------- frame

void scene_init() {
  shell_create_textures();
  scene_paletted_to_rgba(RgbaBuffer{logo_pixels, BUFFER_WIDTH, BUFFER_ROWS}, 0, 0, title->logo, LOGO_WIDTH, LOGO_ROWS,
                         title->logo_palette, title->logo_colours);
  centre_x = (window_width - 640) / 2;
  centre_y = (window_height - 400) / 2;
  // logo_y is an offset from centre_y, so 0 is the top of the 640 x 400 area. In a 576 high window
  // centre_y is 88 and the offset starts at 236 - 88 = 148.
  state.logo_y = (float)((window_height - 104) / 2 - centre_y);
}

int scene_draw() {
  scene_reset_frame(SCENE_RESET_CLEAR_THEN_STATES, 0.07f, 0.0f, 0.2f);
  // The typer runs before the logo moves, so the page is first typed and drawn in the frame after
  // the arrival.
  scene_shuffletyper_tick();
  scene_blend_on();
  if (state.arrived) {
    glBindTexture(GL_TEXTURE_2D, scene_textures[0]);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, BUFFER_WIDTH, PAGE_ROWS, GL_RGBA, GL_UNSIGNED_BYTE, page_pixels);
    glColor4f(1, 1, 1, 1);
    scene_textured_quad(0.625f, 0.390625f, (float)centre_x, (float)centre_y + 174, (float)centre_x + 640,
                        (float)centre_y + 574);
  }
  scene_slidelogo_draw();
  scene_blend_off();
  return 1;
}

}  // namespace slidetyper
