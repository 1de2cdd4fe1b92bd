// The bands, the pictures, the blink and the frame.
#include "bands.h"

#include <cstring>

#include "scene_frame.h"
#include "wgl.h"
#include "xm.h"

namespace bands {

const BandsData* bands_data = nullptr;

unsigned char picture_buffer[512 * 512 * 4];
unsigned char text_buffer[256 * 256 * 4];
unsigned char scroller_buffer[1024 * 1024 * 4];

int band_state, show_layers = 1;
// The moving edges: band_a is the width of the top band, band_b the lower edge of the left band
// relative to centre_y, band_c the left edge of the bottom band in window pixels.
float band_a, band_b = BANDS_LEFT_TOP, band_c, step_a = 2.0f, step_c = 2.5f;
int band_x = 32, picture_x, scroller_x;
int blink_count;
FrameTimer blink_timer;

namespace {

// Index 0 and indices past the palette are skipped, not cleared, so the target must be zeroed
// beforehand for them to be transparent.
void paletted(const RgbaBuffer& b, int x0, int y0, const unsigned char* picture, int w, int h,
              const unsigned char* palette, int entries) {
  for (int y = 0; y < h; y++)
    for (int x = 0; x < w; x++) {
      int v = picture[y * w + x];
      if (v == 0 || v >= entries) continue;
      rgba_put(b, x0 + x, y0 + y, palette[3 * v], palette[3 * v + 1], palette[3 * v + 2], 255);
    }
}

void band_quad(int r, int g, int b, int x0, int y0, int x1, int y1) {
  glColor3ub((GLubyte)r, (GLubyte)g, (GLubyte)b);
  scene_flat_quad((float)x0, (float)y0, (float)x1, (float)y1);
}

}  // namespace

void scene_bands_fast_steps() {
  step_a = 3.0f;
  step_c = 4.0f;
}

// Each edge moves at its own rate and is set to its exact end value once its rounded position
// arrives; the equality tests that change the state depend on that. At s = 1 and the slower steps
// the top band needs about 328 calls for 656 pixels, the left band 132 for 264. A close that
// interrupts the opening simply starts from the current positions.
void scene_bands_move(float s) {
  const float width = (float)window_width;
  if (band_state == BANDS_OPENING) {
    if (scene_round(band_a) < BANDS_TOP_WIDTH) band_a += step_a * s; else band_a = BANDS_TOP_WIDTH;
    if (scene_round(band_b) < BANDS_LEFT_BOTTOM) band_b += 2.0f * s; else band_b = BANDS_LEFT_BOTTOM;
    if (scene_round(band_c) > 0) band_c -= step_c * s; else band_c = 0.0f;
    if (band_a == BANDS_TOP_WIDTH && band_b == BANDS_LEFT_BOTTOM && band_c == 0.0f) {
      band_state = BANDS_OPEN;
      blink_count = 0;
      shell_timer_start(blink_timer);
    }
  } else if (band_state == BANDS_CLOSING) {
    // The top band drops straight to 0 once its rounded width is 16 or less.
    if (scene_round(band_a) > 16) band_a -= step_a * s; else band_a = 0.0f;
    if (scene_round(band_b) > BANDS_LEFT_TOP) band_b -= 2.0f * s; else band_b = BANDS_LEFT_TOP;
    if (scene_round(band_c) < window_width) band_c += step_c * s; else band_c = width;
    if (band_a == 0.0f && band_b == BANDS_LEFT_TOP && band_c == width) band_state = BANDS_CLOSED;
  }
}

void scene_bands_before_draw() {
  // Counts one tick per call at most, each at least 1/60 s. The layers are hidden for ticks 1 to
  // 4, 6 to 9, 12 to 14 and 18 to 19, and tick 20 leaves them visible and starts the typing and
  // scrolling.
  if (band_state == BANDS_OPEN && shell_timer_elapsed(blink_timer, 0.016666668f)) {
    shell_timer_start(blink_timer);
    blink_count++;
    if (blink_count == 1 || blink_count == 6 || blink_count == 12 || blink_count == 18) show_layers = 0;
    if (blink_count == 5 || blink_count == 10 || blink_count == 15) show_layers = 1;
    if (blink_count == 20) {
      show_layers = 1;
      band_state = BANDS_RUNNING;
    }
  }
  // Hold lengths are in units of 0.02 s, so 350 lasts 7 seconds. Clearing the flag lets scene_draw
  // type again.
  if (hold_flag && shell_timer_elapsed(hold_timer, (float)hold_length * 0.02f)) hold_flag = 0;
}

// Works from any state; the layers vanish at once because scene_draw shows them just in the open
// and running states.
void scene_bands_left_press() { band_state = BANDS_CLOSING; }

int scene_bands_closed() { return band_state == BANDS_CLOSED; }

// Needs the final window size and the fullscreen flag, from which the positions are derived: a
// width of 720 gives picture_x 8 and scroller_x 24.
void scene_bands_setup() {
  band_x = fullscreen ? 72 : 32;
  if (fullscreen) scene_bands_fast_steps();
  picture_x = (window_width - 704) / 2;
  scroller_x = (window_width - 672) / 2;
  centre_y = (window_height - 550) / 2;
  band_state = BANDS_OPENING;
  show_layers = 1;
  band_a = 0.0f;
  band_b = BANDS_LEFT_TOP;
  band_c = (float)window_width;
  blink_count = 0;
  memset(picture_buffer, 0, sizeof picture_buffer);
  memset(text_buffer, 0, sizeof text_buffer);
  memset(scroller_buffer, 0, sizeof scroller_buffer);
  memset(scroll_bytes, 0, sizeof scroll_bytes);
  const RgbaBuffer picture = {picture_buffer, 512, 512};
  // The first picture fills rows 0 to 130 and the second follows at row 131, both indented by 16
  // columns.
  paletted(picture, 16, 0, bands_data->picture_a, BANDS_PICTURE_A_W, BANDS_PICTURE_A_H, bands_data->palette_a,
           bands_data->palette_a_entries);
  paletted(picture, 16, BANDS_PICTURE_A_H, bands_data->picture_b, BANDS_PICTURE_B_W, BANDS_PICTURE_B_H,
           bands_data->palette_b, bands_data->palette_b_entries);
  scene_bands_render_scroller();
  scroll_counter = scroll_position = 0;
  scroll_pacing.countdown = scroll_pacing.reload;
  type_page = type_line = pen_x = hold_flag = clear_flag = line_done = 0;
  step_timer = 1.0f;
  text_upload = 1;
  const char* at = bands_data->pages;
  const char* end = at + bands_data->pages_size;
  // Records where each line begins inside the page text, without copying or altering it. "AB~C~"
  // gives offsets 0 and 3; when the text runs out, the remaining entries point to its end.
  for (auto& start : line_starts) {
    start = at;
    while (at < end && *at != '~') at++;
    if (at < end) at++;
  }
}

void scene_init() {
  shell_create_textures();
  xm_play(bands_data->module, bands_data->module_size, 1);
  scene_bands_setup();
  // Comes after the setup has painted picture_buffer; the pictures do not change later, so one
  // upload is enough.
  glBindTexture(GL_TEXTURE_2D, scene_textures[1]);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 512, 275, GL_RGBA, GL_UNSIGNED_BYTE, picture_buffer);
}

int scene_draw() {
  glClearColor(0.2f, 0.0f, 0.26666668f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  scene_bands_move(frame_speed);
  glLineWidth(2.0f);
  const int cy = centre_y;
  band_quad(34, 0, 51, band_x, cy, band_x + scene_round(band_a), cy + BANDS_LEFT_TOP);
  band_quad(17, 17, 85, band_x, cy + BANDS_LEFT_TOP, band_x + 124, cy + scene_round(band_b));
  band_quad(34, 34, 102, scene_round(band_c), cy + 526, window_width, cy + 552);
  // A hold pauses the typing while the scroller keeps moving.
  if (band_state == BANDS_RUNNING) {
    scene_scroll_advance(scroll_pacing);
    if (!hold_flag) scene_bands_type_line();
  }
  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  if ((band_state == BANDS_OPEN || band_state == BANDS_RUNNING) && show_layers) {
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    const float px = (float)picture_x, sx = (float)scroller_x, fy = (float)cy;
    glBindTexture(GL_TEXTURE_2D, scene_textures[1]);
    scene_textured_quad(352.0f / 512.0f, 275.0f / 512.0f, px, fy, px + 704, fy + 550);
    glBindTexture(GL_TEXTURE_2D, scene_textures[2]);
    // Uploaded on each visible frame because the strip scrolls; its 13 rows are stretched to 26
    // pixels while its width stays 1 to 1.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 1024, BANDS_STRIP_ROWS, GL_RGBA, GL_UNSIGNED_BYTE, scroller_buffer);
    scene_textured_quad(0.65625f, 13.0f / 1024.0f, sx, fy + 526, sx + 672, fy + 552);
    glBindTexture(GL_TEXTURE_2D, scene_textures[0]);
    // The flag is cleared just when the layers are drawn, so a change made while they are hidden
    // is kept for later.
    if (text_upload) {
      glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 256, BANDS_TEXT_ROWS, GL_RGBA, GL_UNSIGNED_BYTE, text_buffer);
      text_upload = 0;
    }
    scene_textured_quad(1.0f, 155.0f / 256.0f, px + 188, fy + 262, px + 700, fy + 572);
  }
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_BLEND);
  return 1;
}

}  // namespace bands
