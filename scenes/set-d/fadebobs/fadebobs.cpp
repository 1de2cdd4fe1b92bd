// The fading pictures, the balls and the big scroller: the phases, the fades
// and the colour cycle, the ball paths, the strip and the frame.
#include "fadebobs.h"

#include <cmath>
#include <cstring>

#include "scene_frame.h"
#include "wgl.h"
#include "xm.h"

namespace fadebobs {

// Runs a two-phase show from one shared state record. The loop step turns elapsed time into flags,
// and the draw step reads them to choose between title fades and the main part, where balls,
// colour cycle and scroller run together. The end of the fade-out sets main_part, which swaps the
// picture and starts the music once. Pixel buffers are rewritten in memory and marked with upload
// flags, which are cleared once the texture has been refreshed. The reset must come before
// scene_init, because it builds the path tables and loads the starting counters.
FadeBobsState state;
const FadeBobsTitle* title;
Ball balls[BALLS];
int path_x[PATH], path_y[PATH];
unsigned char picture_pixels[BUFFER_WIDTH * BUFFER_ROWS * 4];
// This is an alias, not a buffer of its own: clearing the work buffer erases the balls.
unsigned char* const bob_pixels = scene_work_buffer;
unsigned char strip_pixels[BUFFER_WIDTH * BUFFER_ROWS * 4];
unsigned char strip[STRIP_ROWS * STRIP_WIDTH];
FrameTimer timer_a, tick_timer, pause_timer;

static const RgbaBuffer PICTURE{picture_pixels, BUFFER_WIDTH, BUFFER_ROWS};
// Reload values for the four speed countdowns. A countdown fires on passing below zero, so 800
// lasts 801 moves.
static const int PRESETS[4] = {800, 400, 600, 300};
static const int SPEED_A[16] = {9, 7, 6, 5, 2, 7, 6, 4, 4, 5, 7, 5, 3, 12, 6, 2};
static const int SPEED_B[16] = {6, 1, 3, 7, 9, 5, 4, 12, 6, 7, 3, 5, 6, 7, 4, 2};
static const unsigned char BALL_COLOURS[4][3] = {{0, 0, 0}, {0, 0, 255}, {34, 17, 255}, {170, 170, 255}};

void scene_fadebobs_reset(const FadeBobsTitle* t) {
  title = t;
  state = FadeBobsState{};
  // Colours in current are left at zero by the line above, so the first fade starts from black.
  state.fade_counter = 256;
  state.cycle_countdown = 1.0f;
  state.timed_countdown = 2.0f;
  state.height = 256;
  state.scroller_row = 452;
  for (int k = 0; k < 4; k++) state.countdowns[k] = PRESETS[k];
  // The cycle rotates this copy, since the title's palette is constant.
  for (int i = 0; i < MAIN_COLOURS; i++) std::memcpy(state.cycled[i], t->main_palette + 3 * i, 3);
  for (int i = 0; i < PATH; i++) {
    // One full cosine turn in 1024 entries: x runs from 304 at entry 0 through 152 at 256 to 0 at
    // 512. The maximum 304 plus a 16-pixel ball just fits the 320-wide picture.
    path_x[i] = (int)std::lround(152 + 152 * std::cos(2 * M_PI * i / PATH));
    path_y[i] = (int)std::lround(120 + 120 * std::cos(2 * M_PI * i / PATH));
  }
  std::memset(picture_pixels, 0, sizeof picture_pixels);
  std::memset(strip_pixels, 0, sizeof strip_pixels);
  std::memset(strip, 0, sizeof strip);
  scene_clear_work_buffer();
}

int scene_fadebobs_every_frame() { return display_refresh == design_refresh && vsync_copy; }

// ---------------------------------------------------------------- pictures

static void convert(const unsigned char* pixels, int first_row, int rows, const unsigned char (*palette)[3],
                    int colours) {
  // Source rows from first_row on land at buffer row 0. Rows beyond the given number keep their
  // old pixels.
  for (int y = 0; y < rows; y++)
    for (int x = 0; x < PICTURE_WIDTH; x++) {
      int i = pixels[(first_row + y) * PICTURE_WIDTH + x];
      // Index 0 is transparent, and so is an index past the palette, which would otherwise read
      // outside it.
      if (i == 0 || i >= colours) rgba_put(PICTURE, x, y, 0, 0, 0, 0);
      else rgba_put(PICTURE, x, y, palette[i][0], palette[i][1], palette[i][2], 255);
    }
}

void scene_fadepic_convert() {
  // In full screen start_row is 9, so rows 9 to 255 are used, 247 in all.
  convert(title->title_picture, state.start_row, TITLE_ROWS - state.start_row, state.current, title->title_colours);
}

void scene_fadepic_convert_cycled() {
  // The main picture loses its rows at the bottom instead: with start_row 9, rows 0 to 215 are
  // converted.
  convert(title->main_picture, 0, MAIN_ROWS - state.start_row, state.cycled, MAIN_COLOURS);
}

void scene_fadepic_fade_in() {
  // Starting at 256, 257 calls fade and the next one reports completion. The counter is reloaded
  // because the fade-out shares it.
  if (state.fade_counter < 0) {
    state.fade_done = 1.0f;
    state.fade_counter = 256;
    return;
  }
  // Two passes of one raise a channel by at most 2 a call and still stop exactly on an odd target:
  // 255 is reached in the 128th call.
  for (int pass = 0; pass < 2; pass++)
    for (int i = 0; i < title->title_colours; i++)
      for (int c = 0; c < 3; c++)
        if (state.current[i][c] != title->title_palette[3 * i + c]) state.current[i][c]++;
  state.fade_counter--;
  scene_fadepic_convert();
  state.picture_upload = 1;
}

void scene_fadepic_fade_out() {
  if (state.fade_counter < 0) {
    state.fade_done = 0;
    state.main_part = 1;
    return;
  }
  // The zero test keeps the unsigned channels from wrapping round to 255.
  for (int pass = 0; pass < 2; pass++)
    for (auto& colour : state.current)
      for (unsigned char& c : colour)
        if (c) c--;
  state.fade_counter--;
  scene_fadepic_convert();
  state.picture_upload = 1;
}

void scene_fadepic_cycle_colours() {
  state.cycle_countdown -= fast_frame ? 0.5f * frame_speed : 1.0f;
  // Without fast_frame the countdown goes 1, 0, -1, so the colours move on every second call.
  if (state.cycle_countdown >= 0.0f) return;
  state.cycle_countdown = 1.0f;
  unsigned char last[3];
  std::memcpy(last, state.cycled[7], 3);
  // Works from the top down so each entry is read before it is overwritten; old entry 7 was saved
  // and goes into entry 2.
  for (int k = 7; k > 2; k--) std::memcpy(state.cycled[k], state.cycled[k - 1], 3);
  std::memcpy(state.cycled[2], last, 3);
  scene_fadepic_convert_cycled();
  state.picture_upload = 1;
}

// Whether a paced step runs this frame: every frame at the design rate with
// vertical sync, else once the tick has run out (and the tick starts again).
static int paced_step() {
  if (scene_fadebobs_every_frame()) return 1;
  // The tick is used up by whoever asks first. Fades and balls can share it because the fades ask
  // only before the main part and the balls only during it.
  if (state.tick) return 0;
  shell_timer_start(tick_timer);
  state.tick = 1;
  return 1;
}

void scene_fadepic_phase_update() {
  if (state.main_part) {
    scene_fadepic_cycle_colours();
    return;
  }
  if (!state.started || !paced_step()) return;
  if (state.fading_out) scene_fadepic_fade_out();
  else scene_fadepic_fade_in();
  if (state.main_part) {
    // The main picture has fewer rows than the title, so without clearing, opaque title rows would
    // remain beneath it. This block runs once, since later calls leave at the top.
    std::memset(picture_pixels, 0, sizeof picture_pixels);
    scene_fadepic_convert_cycled();
    state.picture_upload = 1;
    xm_play(title->module, title->module_size, 1);
  }
}

// ---------------------------------------------------------------- balls

void scene_bobs_set_start() {
  for (int k = 0; k < BALLS; k++)
    balls[k] = Ball{35 * (k + 1), 29 * (k + 1), 69 + 29 * k, 89 + 29 * k, 152, (state.height - 16) / 2};
}

void scene_bobs_move() {
  for (int k = 0; k < 4; k++)
    if (--state.countdowns[k] < 0) {
      state.countdowns[k] = PRESETS[k];
      state.indices[k] = (state.indices[k] + 1) % 16;
    }
  // All balls advance by the same four speeds, so the distances between them along the paths never
  // change.
  int s0 = SPEED_A[state.indices[0]], s1 = SPEED_B[state.indices[1]], s2 = SPEED_A[state.indices[2]],
      s3 = SPEED_B[state.indices[3]];
  for (Ball& b : balls) {
    b.a = (b.a + s0) % PATH;
    b.b = (b.b + s1) % PATH;
    b.c = (b.c + s2) % PATH;
    b.d = (b.d + s3) % PATH;
    // The mean of two table values stays in 0 to 304: entries 0 and 512 give (304 + 0) / 2 = 152.
    b.x = (path_x[b.a] + path_x[b.c]) / 2;
    int v = path_y[b.b] + path_y[b.d];
    // The sum spans 0 to 480; scaled and shifted it becomes 16 to 466, so y runs from 8 to 233
    // instead of 0 to 240.
    if (fullscreen) v = v * 225 / 240 + 16;
    b.y = v / 2;
  }
}

void scene_bobs_update() {
  // The balls are redrawn each frame even when they do not move, because this wipes them.
  scene_clear_work_buffer();
  if (paced_step()) scene_bobs_move();
  RgbaBuffer bobs{bob_pixels, BUFFER_WIDTH, BUFFER_ROWS};
  for (const Ball& b : balls)
    for (int row = 0; row < BALL; row++)
      for (int column = 0; column < BALL; column++) {
        // The mask keeps the digit within the four colours. Digit 0 is skipped, leaving earlier
        // balls visible there.
        int i = (title->ball[row * BALL + column] - '0') & 3;
        if (!i) continue;
        rgba_put(bobs, b.x + column, b.y + row, 0, BALL_COLOURS[i][1], BALL_COLOURS[i][2], 255);
      }
  state.bob_upload = 1;
}

// ---------------------------------------------------------------- scroller

void scene_bigscroll_put_glyph(int x, int glyph) {
  if (glyph < 0 || glyph >= SHEET_GLYPHS) return;  // no glyph: the slot keeps its bytes
  for (int row = 0; row < GLYPH; row++)
    for (int i = 0; i < GLYPH; i++)
      if (x + i >= 0 && x + i < STRIP_WIDTH)
        strip[row * STRIP_WIDTH + x + i] = title->font[row * SHEET_WIDTH + glyph * GLYPH + i];
}

void scene_bigscroll_strip_to_rgba(int x, int y) {
  RgbaBuffer buffer{strip_pixels, BUFFER_WIDTH, BUFFER_ROWS};
  for (int row = 0; row < STRIP_ROWS; row++)
    for (int i = 0; i < STRIP_SHOWN; i++) {
      // The remainder keeps the palette index in range; index 0 becomes transparent so the picture
      // shows through.
      int index = strip[row * STRIP_WIDTH + i] % STRIP_COLOURS;
      const unsigned char* c = title->strip_palette[index];
      rgba_put(buffer, x + i, y + row, c[0], c[1], c[2], index ? 255 : 0);
    }
}

void scene_scroll_step() {
  // The first character comes after 33 steps. The counter then restarts at -1, so the next follow
  // every 32 steps, one glyph width.
  if (--state.counter < -GLYPH) {
    char c = title->scroll_length > 0 ? title->scroll_text[state.text_position] : ' ';
    if (c == '^') {
      // The marker takes up a slot without writing a glyph. Steps already under way in this frame
      // still finish, as the pause is tested only in scene_scroll_advance.
      state.pause = 1;
      shell_timer_start(pause_timer);
    } else {
      // Written into the 32 hidden columns right of the visible 320; the shift below brings its
      // first column into view at once.
      scene_bigscroll_put_glyph(STRIP_SHOWN, (unsigned char)c - FIRST_CODE);
    }
    state.counter += GLYPH;
    // Wraps before the last counted character: a length of 5 shows positions 0 to 3.
    if (++state.text_position >= title->scroll_length - 1) state.text_position = 0;
  }
  for (int row = 0; row < STRIP_ROWS; row++) {
    unsigned char* p = strip + row * STRIP_WIDTH;
    // The last column keeps its byte, so a slot without a new glyph is filled with copies of the
    // previous glyph's right edge.
    std::memmove(p, p + 1, STRIP_WIDTH - 1);
  }
  scene_bigscroll_strip_to_rgba(0, 0);
}

void scene_scroll_steps(float increment) {
  float sum = 0;
  do {
    scene_scroll_step();
    // An increment of 1 gives three steps. Zero or less gives one, where the sum alone would never
    // end the loop.
    sum += increment;
  } while (sum < 3.0f && increment > 0);
}

void scene_scroll_timed_step(float speed) {
  state.timed_countdown -= speed;
  if (state.timed_countdown < 0) {
    // The overshoot is dropped, so a call moves the strip by at most one pixel.
    state.timed_countdown = 2.0f;
    scene_scroll_step();
  }
}

void scene_scroll_advance() {
  if (state.pause) return;
  if (fast_frame) scene_scroll_timed_step(10 * frame_speed);
  else scene_scroll_steps(1.0f);
  state.strip_upload = 1;
}

// ---------------------------------------------------------------- loop

void scene_fadebobs_loop_start() { shell_timer_start(timer_a); }

void scene_fadebobs_loop_step() {
  if (!state.main_part) {
    if (!state.started) {
      if (shell_timer_elapsed(timer_a, START_SECONDS)) {
        state.started = 1;
        // Restarted here so that the fade-out delay counts from the start of the fade-in.
        shell_timer_start(timer_a);
      }
    } else if (!state.fading_out && state.fade_done == 1.0f && shell_timer_elapsed(timer_a, FADE_OUT_SECONDS)) {
      state.fading_out = 1;
    }
  }
  // 125 units of 0.02 s make a pause of 2.5 s.
  if (state.pause && shell_timer_elapsed(pause_timer, PAUSE_UNITS * 0.02f)) state.pause = 0;
  if (state.tick && shell_timer_elapsed(tick_timer, TICK_SECONDS)) state.tick = 0;
}

// ---------------------------------------------------------------- frame

void scene_init() {
  shell_create_textures();
  if (fullscreen) {
    // Nine source rows are 18 screen pixels at double size, the same amount by which the scroller
    // moves up.
    state.start_row = 9;
    state.scroller_row = 452 - 18;
    state.height = 240;
  }
  scene_fadepic_convert();
  scene_bobs_set_start();
  centre_x = (window_width - 640) / 2;
  centre_y = (window_height - 512) / 2;
}

static void upload(int texture, int* flag, int rows, const unsigned char* pixels) {
  // Bound even when nothing is uploaded, because the caller draws its quad with this texture next.
  glBindTexture(GL_TEXTURE_2D, scene_textures[texture]);
  if (*flag) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, BUFFER_WIDTH, rows, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    *flag = 0;
  }
}

int scene_draw() {
  scene_reset_frame(SCENE_RESET_CLEAR_THEN_STATES);
  if (state.main_part) {
    scene_bobs_update();
    scene_scroll_advance();
  }
  scene_blend_on();
  // May set main_part, which is why the flag is tested again below instead of being remembered
  // from above.
  scene_fadepic_phase_update();
  upload(0, &state.picture_upload, 256, picture_pixels);
  glColor4f(1, 1, 1, 1);
  float cx = (float)centre_x, cy = (float)centre_y;
  scene_textured_quad(0.625f, 0.5f, cx, cy, cx + 640, cy + 512);
  if (state.main_part) {
    upload(2, &state.strip_upload, STRIP_ROWS, strip_pixels);
    float sy = cy + (float)state.scroller_row;
    scene_textured_quad(0.625f, 33.0f / 512, cx, sy, cx + 640, sy + 66);
    // Drawn last, so the balls pass in front of the scroller.
    upload(1, &state.bob_upload, 256, bob_pixels);
    scene_textured_quad(0.625f, 0.5f, cx, cy, cx + 640, cy + 512);
  }
  scene_blend_off();
  return 1;
}

}  // namespace fadebobs
