// The logo raster, the set-D frame and start of the sine-bar titles.
#include "logoraster.h"

#include <cmath>
#include <cstring>

#include "scene_frame.h"
#include "xm.h"

namespace logoraster {

using namespace sinebars;

// Recolours the logo inside the sine-bar scene's buffer frame by frame, so that bands of colour
// ripple through it. scene_init points the sine-bar code at raster_title's scene and fills the
// lists and rows; scene_draw then redraws the logo, lets the raster replace its magenta pixels,
// steps the pages and shows the buffer. raster_title has to be set before either runs. Titles
// stepped as RASTER_SET_A take their rows and their drawing from the sinebars functions instead.
const LogoRasterTitle* raster_title = nullptr;

unsigned char segment_list[SINEBARS_SEGMENT_COLOURS][3];
int raster_list[RASTER_COLOURS][3];
unsigned char raster_sine[SINEBARS_SINE_LENGTH];
int raster_rows[RASTER_ROWS][RASTER_COLOURS][3];
int phase_a = 0, phase_b = 0, phase_c = 0;
float raster_countdown = RASTER_PRESET;

// Both lambdas write through the shared n, which returns to 0 between the lists. The segments come
// to 15 + 15 + 15 + 14 = 59 entries and the raster to 15 + 12 + 15 + 12 = 54, which is
// RASTER_COLOURS, so a changed loop bound must still fit its array.
void logoraster_build_lists() {
  // Segments: red rises to 255, blue rises with it, blue falls, red falls.
  int n = 0;
  auto segment = [&n](int r, int b) {
    segment_list[n][0] = (unsigned char)r;
    segment_list[n][1] = 0;
    segment_list[n][2] = (unsigned char)b;
    n++;
  };
  for (int i = 1; i <= 15; i++) segment(17 * i, 0);
  for (int i = 1; i <= 15; i++) segment(255, 17 * i);
  for (int i = 14; i >= 0; i--) segment(255, 17 * i);
  for (int i = 14; i >= 1; i--) segment(17 * i, 0);
  // Raster: red rises; blue joins it (its second step 22); red falls under
  // blue 204; blue falls.
  n = 0;
  auto raster = [&n](int r, int b) {
    raster_list[n][0] = r;
    raster_list[n][1] = 0;
    raster_list[n][2] = b;
    n++;
  };
  for (int i = 1; i <= 15; i++) raster(17 * i, 0);
  for (int i = 1; i <= 12; i++) raster(255, i == 2 ? 22 : 17 * i);
  for (int i = 14; i >= 0; i--) raster(17 * i, 204);
  for (int i = 11; i >= 0; i--) raster(0, 17 * i);
  // One period of a cosine from 0 to 75, starting at 62 on its way down.
  for (int i = 0; i < SINEBARS_SINE_LENGTH; i++)
    raster_sine[i] = (unsigned char)std::lround(37.5 + 37.5 * std::cos(2.0 * M_PI * (i + 34.8) / 255.0));
}

void scene_sinebars_copy_rows() {
  for (auto& row : raster_rows) memcpy(row, raster_list, sizeof raster_list);
  scene_sinebars_build_colours();  // (sets the logo pointer)
}

float logoraster_step() {
  if (raster_title->stepping == RASTER_EVERY_FRAME) return frame_speed;
  return fast_frame ? frame_speed : 1.0f;
}

void scene_sinebars_recolour_logo(float step) {
  const int* list = &raster_rows[0][0][0];  // the first row, and entry 0 of the second at index 54
  const int run = window_width / 2 + 16;
  int a = phase_a, b = phase_b, c = phase_c;
  int count = 0;
  for (int j = 0; j < RASTER_ROWS; j++) {
    // The three values sum to at most 225, so the start column lies between -70 and 42; a negative
    // one begins in the texel row above. With all phases 0 the first row gets (62 + 62 + 62) / 2 -
    // 70 = 23.
    int x0 = ((raster_sine[c] + raster_sine[b] + raster_sine[a]) % 256) / 2;
    long start = (long)(RASTER_TOP + j) * SINEBARS_BUFFER_WIDTH + x0 - 70;
    int k = 22;
    for (int n = 0; n < run; n++) {
      long index = start + n;
      if (index >= 0 && index < SINEBARS_BUFFER_WIDTH * 512) {
        unsigned char* p = sinebars_buffer + 4 * index;
        // No raster colour is itself magenta, as blue stops at 204, so a recoloured pixel stays as
        // it is until the logo is drawn again.
        if (p[0] == 255 && p[1] == 0 && p[2] == 255) {
          p[0] = (unsigned char)list[3 * k];
          p[1] = (unsigned char)list[3 * k + 1];
          p[2] = (unsigned char)list[3 * k + 2];
          p[3] = 255;
        }
      }
      // count runs on from row to row while k restarts at 22. k may reach 54, which repeats entry
      // 0, before it wraps, so that colour lasts 12 pixels instead of 6.
      count = (count + 1) % 6;
      if (count == 5 && ++k > RASTER_COLOURS) k = 0;
    }
    if (a > 0) a--;
    b = (b + 4) % SINEBARS_SINE_LENGTH;
    c = (c + 125) % SINEBARS_SINE_LENGTH;
  }
  // A step of 1.0 takes 0.8 below zero at once and moves the phases every frame; a step of 0.5
  // moves them every second frame.
  raster_countdown -= step;
  if (raster_countdown < 0.0f) {
    raster_countdown = RASTER_PRESET;
    phase_a = (phase_a + 2) % SINEBARS_SINE_LENGTH;
    phase_b = (phase_b + 1) % SINEBARS_SINE_LENGTH;
    phase_c = (phase_c + 2) % SINEBARS_SINE_LENGTH;
  }
}

void scene_scroll_advance() { scene_sinebars_recolour_logo(logoraster_step()); }

void logoraster_reset() {
  logoraster_build_lists();
  sinebars_data = &raster_title->scene;
  scene_sinebars_reset();
  page_stop_line = raster_title->stop_line;
  phase_a = phase_b = phase_c = 0;
  raster_countdown = RASTER_PRESET;
  if (raster_title->stepping != RASTER_SET_A) scene_sinebars_copy_rows();
}

void scene_init() {
  logoraster_build_lists();
  sinebars_data = &raster_title->scene;
  page_stop_line = raster_title->stop_line;
  scene_sinebars_build_colours();
  // The qualified name is needed: a plain call finds this namespace's own function.
  if (raster_title->stepping == RASTER_SET_A)
    sinebars::scene_sinebars_copy_rows();
  else
    scene_sinebars_copy_rows();
  if (raster_title->module) xm_play(raster_title->module, raster_title->module_size, 1);
  scene_sinebars_set_font();
  shell_create_textures();
  centre_x = 40;
  centre_y = 48;
  if (fullscreen_copy) {
    centre_x = 0;
    centre_y = 0;
  }
}

int scene_draw() {
  if (raster_title->stepping == RASTER_SET_A) return sinebars::scene_draw();
  float step = logoraster_step();
  scene_reset_frame(SCENE_RESET_CLEAR_THEN_STATES_ORTHO);
  scene_draw_colour_segments();
  scene_sinebars_clear_box();
  scene_draw_bitmap_1bit(raster_title->scene.logo, 0, raster_title->logo_row, SINEBARS_LOGO_WIDTH, SINEBARS_LOGO_HEIGHT);
  scene_scroll_advance();
  scene_sinebars_page_step(step);
  scene_sinebars_show_buffer();
  return 1;
}

}  // namespace logoraster
