// The curtain: the picture and plate machine, the embossed typer, the loop's
// timers and the frame.
#include "curtain.h"

#include <cstring>

#include "scene_frame.h"
#include "wgl.h"
#include "win32.h"
#include "xm.h"

namespace curtain {

// A chain of flags in one shared state drives the show: lowering, plate_in, typing_allowed, then
// after a click plate_out, raising and exit. The loop step starts the chain and ends page holds,
// the tick types characters into the text buffer, and the move step shifts picture and plate and
// passes control from one flag to the next. The reset must come first; the frame draws the text
// and then the picture and plate over it. The three upload flags say which buffers go to their
// textures in a frame.
CurtainState state;
CurtainGeometry geometry;
const CurtainTitle* title;
unsigned char* const text_pixels = scene_work_buffer;
unsigned char picture_pixels[BUFFER_WIDTH * BUFFER_ROWS * 4];
unsigned char plate_pixels[PLATE_BUFFER_WIDTH * PLATE_BUFFER_WIDTH * 4];
unsigned char palette[COLOURS * 3];
FrameTimer timer_1, timer_2;

static const RgbaBuffer TEXT{scene_work_buffer, BUFFER_WIDTH, BUFFER_ROWS};
static const RgbaBuffer PLATE{plate_pixels, PLATE_BUFFER_WIDTH, PLATE_BUFFER_WIDTH};
static const unsigned char REST[3] = {170, 153, 51}, LOWERED[3] = {102, 102, 68};
static const int PLATE_GREY = 221;

void scene_curtain_reset(const CurtainTitle* t) {
  title = t;
  state = CurtainState{};
  state.plate_x = -32;
  state.text_upload = state.picture_upload = state.plate_upload = 1;
  // A working copy, because entry 1 is changed while the program runs and the title's data is
  // const.
  std::memcpy(palette, t->palette, sizeof palette);
  scene_clear_work_buffer();
  std::memset(picture_pixels, 0, sizeof picture_pixels);
  std::memset(plate_pixels, 0, sizeof plate_pixels);
}

float scene_curtain_typer_step() {
  if (display_refresh == design_refresh && vsync_copy) return fast_frame ? frame_speed : 1.0f;
  return fast_frame ? 0.5f * frame_speed : 1.0f;
}

float scene_curtain_machine_step() { return fast_frame ? frame_speed : 1.0f; }

void scene_curtain_convert_picture() {
  for (int y = 0; y < PICTURE_ROWS; y++)
    for (int x = 0; x < PICTURE_WIDTH; x++) {
      int i = title->picture[y * PICTURE_WIDTH + x];
      if (i == 0 || i >= COLOURS) continue;  // not drawn
      rgba_put(RgbaBuffer{picture_pixels, BUFFER_WIDTH, BUFFER_ROWS}, x, y, palette[3 * i], palette[3 * i + 1],
               palette[3 * i + 2], 255);
    }
}

static void set_entry_1(const unsigned char* colour) {
  std::memcpy(palette + 3, colour, 3);
  // The pixels hold colours, not indexes, so a palette change needs the whole picture converted
  // and uploaded again.
  scene_curtain_convert_picture();
  state.picture_upload = 1;
}

// ---------------------------------------------------------------- machine

void scene_curtain_draw_plate() {
  for (int y = 0; y < PLATE_ROWS; y++)
    for (int x = 0; x < PLATE_FILL_WIDTH; x++) rgba_put(PLATE, x, y, PLATE_GREY, PLATE_GREY, PLATE_GREY, 255);
  // k is the plate's left edge, rounded. At k = -20 columns 0 to 11 take source columns 20 to 31,
  // so the plate's right end comes in first; at -32 the loop has nothing to draw and the grey
  // remains.
  int k = scene_round(state.plate_x);
  for (int y = 0; y < PLATE_ROWS; y++)
    for (int column = 0; column <= k + 31; column++) {
      int source = column - k;
      if (source < 0 || source >= PLATE_WIDTH) continue;
      int i = title->plate[y * PLATE_WIDTH + source];
      if (i == 0 || i >= title->plate_colours)
        rgba_put(PLATE, column, y, PLATE_GREY, PLATE_GREY, PLATE_GREY, 255);
      else
        rgba_put(PLATE, column, y, title->plate_palette[3 * i], title->plate_palette[3 * i + 1],
                 title->plate_palette[3 * i + 2], 255);
    }
}

void scene_curtain_move() {
  float s = scene_curtain_machine_step();
  if (state.lowering) {
    if (palette[3] == REST[0]) set_entry_1(LOWERED);
    // At step 1 the picture goes 0, 8, up to 272 and 280, and is then set back to exactly 276, the
    // same end whatever the step size.
    if (scene_round(state.picture_y) > 275) {
      state.picture_y = LOWERED_Y;
      state.lowering = 0;
      state.plate_in = 1;
    } else {
      state.picture_y += 8 * s;
    }
  }
  if (state.raising) {
    if (scene_round(state.picture_y) < 1) {
      if (palette[3] == LOWERED[0]) set_entry_1(REST);
      state.picture_y = 0;
      state.raising = 0;
      state.exit = 1;
    } else {
      state.picture_y -= 8 * s;
    }
  }
  // Tested after lowering, so the plate starts to slide in the call that ended the lowering.
  if (state.plate_in) {
    if (scene_round(state.plate_x) < 0) {
      state.plate_x += s;
    } else {
      state.plate_x = 0;
      state.plate_in = 0;
      // At step 1 the call before this one already drew and uploaded the plate at its resting
      // place, so uploads can stop.
      state.plate_upload = 0;
      state.typing_allowed = 1;
    }
    scene_curtain_draw_plate();
  }
  if (state.plate_out) {
    if (scene_round(state.plate_x) < -31) {
      state.plate_out = 0;
      state.plate_upload = 0;
      // Raising is handled further up, so the picture starts to move on the next call.
      state.raising = 1;
    } else {
      state.plate_x -= s;
    }
    scene_curtain_draw_plate();
  }
}

void scene_curtain_step() {
  scene_curtain_move();
  float y = (float)centre_y + state.picture_y;
  glBindTexture(GL_TEXTURE_2D, scene_textures[1]);
  if (state.picture_upload) {
    // In a 512-line window two lines show one picture row, so picture_y / 2 rows have slid off the
    // bottom: at 276 there are 118 of 256 rows left to upload.
    int rows = 256 - (int)(state.picture_y * 0.5f);
    if (rows > 0)
      glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, BUFFER_WIDTH, rows, GL_RGBA, GL_UNSIGNED_BYTE, picture_pixels);
    state.picture_upload = 0;
  }
  glColor4f(1, 1, 1, 1);
  scene_textured_quad(0.625f, 0.5f, (float)centre_x, y, (float)(centre_x + geometry.width),
                      y + (float)geometry.picture_height);
  glBindTexture(GL_TEXTURE_2D, scene_textures[2]);
  if (state.plate_upload)
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, PLATE_BUFFER_WIDTH, PLATE_ROWS, GL_RGBA, GL_UNSIGNED_BYTE, plate_pixels);
  scene_textured_quad(0.25f, 0.078125f, (float)centre_x, (float)centre_y, (float)(centre_x + geometry.plate_width),
                      (float)(centre_y + geometry.plate_height));
}

// ---------------------------------------------------------------- typer

void scene_curtain_put_glyph(int x0, int y0, int x, int y, int glyph, int mode) {
  if (glyph < 0 || glyph >= GLYPHS) return;
  const unsigned char* cell = title->font + glyph * GLYPH_SIZE * GLYPH_SIZE;
  for (int row = 0; row < GLYPH_SIZE; row++)
    for (int i = 0; i < GLYPH_SIZE; i++) {
      if (cell[row * GLYPH_SIZE + i] != 1) continue;
      if (x + i < 0 || x + i > 319 || y + row < 0 || y + row > 255) continue;
      int px = x0 + x + i, py = y0 + y + row;
      if (mode == 0) rgba_put(TEXT, px, py, 255, 255, 255, 255);
      else if (rgba_pixel(TEXT, px, py)[0] == 255) rgba_put(TEXT, px, py, 136, 153, 170, 255);
      else rgba_put(TEXT, px, py, 51, 85, 102, 255);
    }
}

void scene_curtain_type_char() {
  // Checked before the line break, so reaching position 640 ends the page instead of opening a
  // 17th line.
  if (state.position > PAGE_CHARACTERS - 1) {
    state.page_done = 1;
    state.text_upload = 0;
    shell_timer_start(timer_2);
    state.position = state.column = state.line = 0;
    state.page_index = (state.page_index + 1) % PAGES;
    return;
  }
  if (state.column >= COLUMNS) {
    // A line break takes a typing step of its own and places no character.
    state.column = 0;
    state.line++;
    return;
  }
  char c = scene_block_char(title->pages[state.page_index], title->page_sizes[state.page_index], state.position);
  int glyph = (unsigned char)c - 32;
  // The white copy goes one row lower and must come first, since mode 1 looks for it. A vertical
  // stroke seven rows high ends up dark in row 0, light in rows 1 to 6 and white in row 7.
  scene_curtain_put_glyph(0, 1, state.column * GLYPH_SIZE, state.line * GLYPH_SIZE, glyph, 0);
  scene_curtain_put_glyph(0, 0, state.column * GLYPH_SIZE, state.line * GLYPH_SIZE, glyph, 1);
  state.position++;
  state.column++;
}

void scene_curtain_tick() {
  if (!state.typing_allowed || state.page_done) return;
  state.accumulator += scene_curtain_typer_step();
  if (scene_round(state.accumulator) == 1) {
    scene_curtain_type_char();
    // The remainder is dropped, not carried over: at a step of 0.4 the sums are 0.4 and 0.8, so a
    // character comes on the second frame.
    state.accumulator = 0;
  }
}

// ---------------------------------------------------------------- loop and window

void scene_curtain_loop_step() {
  // The started flag lets the start happen once; the clock begins at the first call that finds the
  // display ready.
  if (display_ready && !state.started) {
    if (!state.timer_running) {
      shell_timer_start(timer_1);
      state.timer_running = 1;
    }
    if (shell_timer_elapsed(timer_1, START_SECONDS)) {
      state.lowering = state.started = 1;
      xm_play(title->module, title->module_size, 1);
    }
  }
  if (state.page_done && shell_timer_elapsed(timer_2, HOLD_SECONDS)) {
    state.page_done = 0;
    scene_clear_work_buffer();
    // Uploads were stopped for the hold; without this the old page would stay in the texture.
    state.text_upload = 1;
  }
}

int scene_curtain_end_test() { return state.exit; }

void scene_curtain_message(UINT message, WPARAM, LPARAM) {
  if (message != WM_LBUTTONDOWN || !state.typing_allowed) return;
  // Plate uploads ended when the plate came to rest and must resume for the slide out.
  state.plate_out = state.plate_upload = 1;
  state.typing_allowed = 0;
  state.text_upload = 1;
  scene_clear_work_buffer();
}

void scene_curtain_music_exit() {
  xm_stop_at_exit();
  shell_timer_start(timer_1);
  // Polled with short sleeps, so the wait lets the clock (and other threads) run.
  while (!shell_timer_elapsed(timer_1, EXIT_SECONDS)) Sleep(10);
}

// ---------------------------------------------------------------- frame

void scene_curtain_geometry() {
  geometry.width = fullscreen ? 750 : window_width;
  geometry.picture_height = window_height;
  // A 640 x 512 window gives a plate of 64 x 20, twice its source size; 800 x 600 in full screen
  // gives 75 x 23 and a left margin of 25.
  geometry.plate_width = geometry.width / 10;
  geometry.plate_height = window_height * 20 / 512;
  centre_x = (window_width - geometry.width) / 2;
  centre_y = fullscreen ? 0 : (window_height - 512) / 2;
}

void scene_init() {
  shell_create_textures();
  scene_curtain_convert_picture();
  scene_curtain_geometry();
}

int scene_draw() {
  scene_reset_frame(SCENE_RESET_CLEAR_THEN_STATES, 0.87f, 0.87f, 0.87f);
  // Ticks before the upload, so a character typed now is visible in this frame.
  scene_curtain_tick();
  scene_blend_on();
  glBindTexture(GL_TEXTURE_2D, scene_textures[0]);
  if (state.text_upload)
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, BUFFER_WIDTH, 256, GL_RGBA, GL_UNSIGNED_BYTE, text_pixels);
  glColor4f(1, 1, 1, 1);
  scene_textured_quad(0.625f, 0.5f, (float)centre_x, (float)centre_y, (float)(centre_x + geometry.width),
                      (float)(centre_y + 512));
  scene_curtain_step();
  scene_blend_off();
  return 1;
}

}  // namespace curtain
