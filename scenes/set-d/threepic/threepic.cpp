// Three pictures: their conversions at the fade level, the fade, the typer,
// the outro's timers and the frame.
#include "threepic.h"

#include <cstring>

#include "scene_frame.h"
#include "wgl.h"
#include "win32.h"
#include "xm.h"

namespace threepic {

// Shows a header and a fading picture with typed pages, until a left click replaces them with an
// outro that fades in and out. All pictures share one pixel buffer and texture, and the outro
// overwrites the rows of the other two, so there is no way back. `level` drives each fade, and
// picture_upload marks a running fade as well as a needed upload, which is why the typer waits for
// it. The message hook starts the outro, the loop step turns it round, and the end test reports
// when it has faded away. The reset has to run before scene_init, which reads `title`.
ThreePicState state;
const ThreePicTitle* title;
unsigned char text_pixels[BUFFER_WIDTH * BUFFER_ROWS * 4];
unsigned char picture_pixels[BUFFER_WIDTH * BUFFER_ROWS * 4];
FrameTimer timer_1, timer_2;

static const RgbaBuffer PICTURES{picture_pixels, BUFFER_WIDTH, BUFFER_ROWS};
static const RgbaBuffer TEXT{text_pixels, BUFFER_WIDTH, BUFFER_ROWS};

void scene_threepic_reset(const ThreePicTitle* t) {
  title = t;
  state = ThreePicState{};
  // Set from the start, so the header is uploaded in the first frame and the typer is held back
  // until the middle picture has faded in.
  state.picture_upload = 1;
  state.background_blue = 0.133f;
  std::memset(text_pixels, 0, sizeof text_pixels);
  std::memset(picture_pixels, 0, sizeof picture_pixels);
}

float scene_threepic_step() { return fast_frame ? frame_speed : 1.0f; }

// A picture into the buffer from row `top` with the given alpha; index 0
// (and an index past the palette) gives `blank`.
static void convert(const Picture& p, int rows, int top, int alpha, const unsigned char* blank) {
  // The level may step past either end of 0..255; the alpha stays in a byte's range.
  alpha = alpha < 0 ? 0 : alpha > 255 ? 255 : alpha;
  for (int y = 0; y < rows; y++)
    for (int x = 0; x < PICTURE_WIDTH; x++) {
      // Index 0 is transparent whatever the level, so a fade changes only the coloured pixels.
      int i = p.pixels[y * PICTURE_WIDTH + x];
      if (i == 0 || i >= p.colours) rgba_put(PICTURES, x, top + y, blank[0], blank[1], blank[2], blank[3]);
      else rgba_put(PICTURES, x, top + y, p.palette[3 * i], p.palette[3 * i + 1], p.palette[3 * i + 2], alpha);
    }
}

// The blue 34 is 0.133 * 255, the same as background_blue; the outro uses black because the click
// sets the background to 0.
static const unsigned char BLUE_CLEAR[4] = {0, 0, 34, 0}, CLEAR[4] = {0, 0, 0, 0};

void scene_threepic_convert_top() { convert(title->header, HEADER_ROWS, 0, 255, BLUE_CLEAR); }
// Rows 88..255, below the header, so both pictures fit in the 256 rows that are uploaded and drawn
// as one.
void scene_threepic_convert_middle() { convert(title->middle, MIDDLE_ROWS, MIDDLE_TOP, state.level_copy, BLUE_CLEAR); }
void scene_threepic_convert_outro() { convert(title->outro, OUTRO_ROWS, 0, state.level_copy, CLEAR); }

void scene_threepic_fade_step() {
  float s = scene_threepic_step();
  if (state.fading_in) {
    if (scene_round(state.level) < 255) {
      state.level += 5 * s;
      state.picture_upload = 1;
      scene_threepic_convert_outro();
    } else {
      state.level = 255;
      state.picture_upload = 0;
    }
  } else if (state.fading_out) {
    // At a step of 1 the level falls by 5 a frame, so 255 takes 51 frames. Other steps can carry
    // it below 0, which convert clamps for the alpha and the end test accepts.
    if (scene_round(state.level) > 0) {
      state.level -= 5 * s;
      state.picture_upload = 1;
      scene_threepic_convert_outro();
    } else {
      state.level = 0;
    }
  } else if (scene_round(state.level) < 255) {
    state.level += 5 * s;
    scene_threepic_convert_middle();
  } else {
    state.level = 255;
    state.picture_upload = 0;
  }
  // Taken after the conversions, so each of them uses the level of the frame before.
  state.level_copy = (int)state.level;
}

void scene_threepic_fade() {
  scene_threepic_fade_step();
  glBindTexture(GL_TEXTURE_2D, scene_textures[1]);
  if (state.picture_upload)
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, BUFFER_WIDTH, 256, GL_RGBA, GL_UNSIGNED_BYTE, picture_pixels);
  glColor4f(1, 1, 1, 1);
  scene_textured_quad(0.625f, 0.5f, (float)centre_x, (float)centre_y, (float)centre_x + 640, (float)centre_y + 512);
}

// ---------------------------------------------------------------- typer

void scene_threepic_put_glyph(int x0, int y0, int x, int y, int glyph, int r, int g, int b) {
  scene_cell_glyph(TEXT, SceneCellFont{title->font, GLYPHS, {0, 0, 34}, 160, 160}, x0, y0, x, y, glyph, r, g, b);
}

void scene_threepic_type_char() {
  // Checked before the column test, because the last character leaves column at 20 as well. The
  // finished page stays in text_pixels through the hold and is then overwritten cell by cell.
  if (state.position >= PAGE_CHARACTERS) {
    state.page_done = 1;
    shell_timer_start(timer_1);
    state.column = state.line = state.position = 0;
    state.page_index = (state.page_index + 1) % PAGES;
    return;
  }
  if (state.column >= COLUMNS) {
    state.column = 0;
    state.line++;
    return;
  }
  char c = scene_block_char(title->pages[state.page_index], title->page_sizes[state.page_index], state.position);
  scene_threepic_put_glyph(0, 0, state.column * GLYPH_SIZE, state.line * LINE_PITCH, (unsigned char)c - 32, 255,
                           255, 255);
  state.position++;
  state.column++;
}

void scene_threepic_tick() {
  if (state.fading_in || state.fading_out || state.picture_upload || state.page_done) return;
  // The test comes before the addition, so at step 1 a character appears every second frame: one
  // frame raises the sum to 1, the next types and clears it.
  if (state.accumulator >= 1.0f) {
    scene_threepic_type_char();
    state.accumulator = 0;
  } else {
    state.accumulator += scene_threepic_step();
  }
}

// ---------------------------------------------------------------- loop and window

void scene_threepic_loop_step() {
  if (state.page_done && shell_timer_elapsed(timer_1, HOLD_SECONDS)) state.page_done = 0;
  // The 4 seconds count from the click and so include the fade in. If they end early, the fade out
  // starts from the level reached so far.
  if (state.fading_in && shell_timer_elapsed(timer_2, OUTRO_SECONDS)) {
    state.fading_in = 0;
    state.fading_out = 1;
  }
}

int scene_threepic_end_test() { return state.fading_out && state.level <= 0; }

void scene_threepic_message(UINT message, WPARAM, LPARAM) {
  // Later clicks are ignored once the outro runs; otherwise they would restart its fade and its
  // timer.
  if (message != WM_LBUTTONDOWN || state.fading_in || state.fading_out) return;
  xm_stop_at_exit();  // called again on the way out, where it finds nothing playing
  state.fading_in = 1;
  // Both copies are cleared because the middle picture may have left them as high as 255, and the
  // outro would then start visible.
  state.level = 0;
  state.level_copy = 0;
  state.background_blue = 0;
  shell_timer_start(timer_2);
}

// ---------------------------------------------------------------- frame

void scene_init() {
  xm_play(title->module, title->module_size, 1);
  shell_create_textures();
  // Only the header is converted here; the middle picture is converted by the fade from the first
  // frame on.
  scene_threepic_convert_top();
  centre_x = (window_width - 640) / 2;
  centre_y = (window_height - 512) / 2;
}

int scene_draw() {
  scene_reset_frame(SCENE_RESET_CLEAR_THEN_STATES, 0.0f, 0.0f, state.background_blue);
  scene_threepic_tick();
  scene_blend_on();
  if (!state.fading_in && !state.fading_out) {
    glBindTexture(GL_TEXTURE_2D, scene_textures[0]);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, BUFFER_WIDTH, TEXT_ROWS, GL_RGBA, GL_UNSIGNED_BYTE, text_pixels);
    glColor4f(1, 1, 1, 1);
    scene_textured_quad(0.625f, 0.3125f, (float)centre_x, (float)centre_y + 176, (float)centre_x + 640,
                        (float)centre_y + 496);
  }
  // Drawn after the text, so the picture lies over it. Both begin 176 pixels down (2 * 88), and
  // the text shows where the middle picture is transparent.
  scene_threepic_fade();
  scene_blend_off();
  return 1;
}

}  // namespace threepic
