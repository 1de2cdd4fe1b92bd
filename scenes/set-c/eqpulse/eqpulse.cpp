// The colour cycle of the picture, the music hook that lights the pulse
// lines, the frame, and the shell table: the picture start-up dialog with
// the title's jingle, "Darid Iverorad Edered", 720 x 576 windowed and 800 x
// 600 in full screen, the reference loop (a left press ends it), the right
// button held pausing the scroller, the tune resumed after the swap interval
// and stopped at exit.
#include <cstring>

#include "eqpulse.h"
#include "sc68host.h"
#include "scene_frame.h"
#include "scene_marker.h"
#include "wgl.h"

namespace eqpulse {

const EqPulseTitle* title = nullptr;
unsigned char cycle_picture[EQ_PICTURE_W * EQ_PICTURE_H];
unsigned char cycle_colours[6][3];
float cycle_time = 0.0f;
unsigned char picture_pixels[512 * 512 * 4], scroll_pixels[512 * 512 * 4];
const RgbaBuffer picture_buffer = {picture_pixels, 512, 512};
const RgbaBuffer scroll_buffer = {scroll_pixels, 512, 512};
int picture_dirty = 1, scroll_dirty = 1;
float pulse_lines[EQ_LINES];

static const unsigned char START_COLOURS[6][3] = {{255, 255, 255}, {255, 255, 255}, {255, 255, 255},
                                                  {255, 0, 0},     {255, 0, 0},     {255, 0, 0}};

// The copper gradient of the logo rows, from runs of (count, colour).
static const struct {
  int count;
  unsigned char r, g, b;
} COPPER_RUNS[] = {{4, 0x00, 0x00, 0x55}, {2, 0x11, 0x11, 0x66}, {2, 0x11, 0x11, 0x77}, {2, 0x22, 0x22, 0x88},
                   {2, 0x33, 0x33, 0x99}, {2, 0x44, 0x44, 0x99}, {2, 0x66, 0x66, 0xAA}, {2, 0x77, 0x77, 0xBB},
                   {2, 0x99, 0x99, 0xCC}, {2, 0xBB, 0xBB, 0xDD}, {2, 0xDD, 0xDD, 0xEE}, {5, 0xFF, 0xFF, 0xFF},
                   {8, 0xEE, 0xEE, 0xEE}, {3, 0xFF, 0xDD, 0xFF}, {4, 0xFF, 0xAA, 0xFF}, {4, 0xFF, 0x88, 0xFF},
                   {4, 0xFF, 0x66, 0xFF}, {3, 0xCC, 0x44, 0xEE}, {4, 0xAA, 0x33, 0xCC}, {4, 0x77, 0x22, 0xBB},
                   {4, 0x55, 0x11, 0x99}, {16, 0x33, 0x00, 0x88}};
unsigned char logo_copper[EQ_COPPER][3];

static void build_copper() {
  int i = 0;
  for (const auto& run : COPPER_RUNS)
    for (int k = 0; k < run.count && i < EQ_COPPER; k++, i++) {
      logo_copper[i][0] = run.r;
      logo_copper[i][1] = run.g;
      logo_copper[i][2] = run.b;
    }
}

// Colour sets A, B.
static const unsigned char COLOUR_SETS[8][2][3] = {
    {{0, 0, 0}, {0, 255, 0}},         {{255, 0, 0}, {0, 0, 0}},       {{0, 0, 0}, {255, 255, 0}},
    {{102, 0, 255}, {0, 0, 68}},      {{255, 255, 255}, {170, 170, 170}}, {{255, 255, 255}, {85, 85, 85}},
    {{102, 136, 170}, {0, 0, 0}},     {{255, 0, 255}, {255, 255, 0}}};
// The set applied at each thousand of cycle_time (-1: the time starts again).
static const int SET_AT_KEY[10] = {0, 1, 2, 3, 4, 1, 5, 6, 7, -1};

// The picture: diagonal stripes of six colours (values 2 .. 7), the logo
// (value 1) in its rows.
static void compose_picture() {
  const int w = title->stripe_width > 0 ? title->stripe_width : 8;
  for (int y = 0; y < EQ_PICTURE_H; y++)
    for (int x = 0; x < EQ_PICTURE_W; x++) {
      unsigned char v = (unsigned char)(2 + (x + y) / w % 6);
      if (y >= EQ_LOGO_TOP && y < EQ_LOGO_TOP + EQ_LOGO_ROWS && title->logo[(y - EQ_LOGO_TOP) * EQ_PICTURE_W + x]) v = 1;
      cycle_picture[y * EQ_PICTURE_W + x] = v;
    }
}

void scene_eqpulse_picture_to_rgba() {
  for (int y = 0; y < EQ_CONVERTED_ROWS; y++)
    for (int x = 0; x < EQ_PICTURE_W; x++) {
      const int v = cycle_picture[y * EQ_PICTURE_W + x];
      const unsigned char* c = nullptr;
      if (v == 1 && y - 114 >= 0 && y - 114 < EQ_COPPER) c = logo_copper[y - 114];
      else if (v >= 2 && v <= 7) c = cycle_colours[v - 2];
      if (c)
        rgba_put(picture_buffer, x, y, c[0], c[1], c[2], 255);
      else
        rgba_put(picture_buffer, x, y, 0, 0, 0, 0);
    }
}

void scene_eqpulse_switch_colour_set() {
  const int k = scene_round(cycle_time);
  if (k < 1000 || k > 10000 || k % 1000) return;
  const int set = SET_AT_KEY[k / 1000 - 1];
  if (set < 0) {
    cycle_time = 0.0f;
    return;
  }
  const int a_count = set == 0 ? 5 : 3;
  for (int i = 0; i < 6; i++) memcpy(cycle_colours[i], COLOUR_SETS[set][i < a_count ? 0 : 1], 3);
}

void scene_eqpulse_rotate_colours() {
  unsigned char last[3];
  memcpy(last, cycle_colours[5], 3);
  for (int i = 5; i >= 1; i--) memcpy(cycle_colours[i], cycle_colours[i - 1], 3);
  memcpy(cycle_colours[0], last, 3);
  scene_eqpulse_picture_to_rgba();
  picture_dirty = 1;
}

void scene_eqpulse_cycle_step() {
  cycle_time += frame_speed;
  scene_eqpulse_switch_colour_set();
  scene_eqpulse_rotate_colours();
}

// Runs where the host renders (the audio thread once the device runs): the
// lines of each raised flag are lit and the flag is cleared for the tune to
// raise it again. The scan never reads past the end of the emulated memory.
int scene_eqpulse_hook(int) {
  int size = 0;
  unsigned char* memory = sc68host_get_replay_memory(&size);
  scene_eqpulse_read_flags(memory, size);
  return 0;
}

void scene_eqpulse_read_flags(unsigned char* memory, int size) {
  const int at = scene_find_marker(memory, size, "EQU3", 4);
  if (at < 0) return;
  unsigned char* q = memory + at;
  static const struct {
    int first, count, bright;
  } GROUPS[4] = {{0, 5, 2}, {5, 4, 6}, {9, 4, 10}, {13, 2, 14}};
  for (int f = 0; f < 4; f++) {
    if (!q[f]) continue;
    for (int k = GROUPS[f].first; k < GROUPS[f].first + GROUPS[f].count; k++)
      pulse_lines[k] = k == GROUPS[f].bright ? 1.0f : 0.8666667f;
    q[f] = 0;
  }
}

void scene_eqpulse_decay_lines() {
  for (float& v : pulse_lines) {
    if (v > 0.0f)
      v -= frame_speed * 0.09f;
    else
      v = 0.0f;
  }
}

void scene_eqpulse_reset(const EqPulseTitle* t) {
  title = t;
  build_copper();
  memcpy(cycle_colours, START_COLOURS, sizeof cycle_colours);
  cycle_time = 0.0f;
  memset(picture_pixels, 0, sizeof picture_pixels);
  memset(scroll_pixels, 0, sizeof scroll_pixels);
  memset(scroll_mask, 0, sizeof scroll_mask);
  memset(pulse_lines, 0, sizeof pulse_lines);
  scroll_pos = scroll_countdown = scroll_paused = 0;
  pacing.countdown = 2.0f;
  compose_picture();
  scene_eqpulse_picture_to_rgba();
  picture_dirty = scroll_dirty = 1;
}

void scene_init() {
  sc68host_set_frame_callback(scene_eqpulse_hook, 0);
  sc68host_start(title->tune, title->tune_size);
  shell_create_textures();
  // The picture is converted by scene_eqpulse_reset before the window opens.
  centre_x = (window_width - 640) / 2;
  centre_y = (window_height - 512) / 2;
}

int scene_draw() {
  scroll_paused = right_button_down;
  scene_reset_frame(SCENE_RESET_CLEAR_THEN_STATES);
  scene_eqpulse_decay_lines();
  glLineWidth(2.0f);
  glBegin(GL_LINES);
  for (int k = 0; k < EQ_LINES; k++) {
    const float v = pulse_lines[k] > 0.0f ? pulse_lines[k] : 0.0f;
    const float y = (float)(centre_y + 482 + 2 * k);
    glColor3f(v, 0.0f, 0.0f);
    glVertex2f(0.0f, y);
    glVertex2f((float)window_width, y);
  }
  glEnd();
  scene_eqpulse_scroll_advance();
  scene_blend_on();
  scene_eqpulse_cycle_step();
  glBindTexture(GL_TEXTURE_2D, scene_textures[0]);
  if (picture_dirty) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 512, 256, GL_RGBA, GL_UNSIGNED_BYTE, picture_pixels);
    picture_dirty = 0;
  }
  glColor4f(1, 1, 1, 1);
  const float cx = (float)centre_x, cy = (float)centre_y;
  scene_textured_quad(0.625f, 0.5f, cx, cy, cx + 640, cy + 512);
  glBindTexture(GL_TEXTURE_2D, scene_textures[1]);
  if (scroll_dirty) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 512, 16, GL_RGBA, GL_UNSIGNED_BYTE, scroll_pixels);
    scroll_dirty = 0;
  }
  glColor4f(1, 1, 1, 1);
  scene_textured_quad(0.625f, 0.03125f, cx, cy + 480, cx + 640, cy + 512);
  scene_blend_off();
  glFlush();
  return 1;
}

int eqpulse_title_main(const EqPulseTitle* t) {
  scene_eqpulse_reset(t);
  static ShellTitle shell = {
      .window_caption = "Darid Iverorad Edered",
      .windowed_width = 720, .windowed_height = 576,
      .fullscreen_width = 800, .fullscreen_height = 600,
      .loop_form = SHELL_LOOP_A,
      .proc_variant = SHELL_PROC_RIGHT_HELD,
      .dialog_proc = shell_retro_dialog_proc,
      .textures = &SHELL_TEXTURES_2X512,
      .texture_buffers = {picture_pixels, scroll_pixels},
      .scene_init = scene_init,
      .scene_draw = scene_draw,
      .music_exit = sc68host_stop_at_exit,
      .after_scene_init = sc68host_resume,
  };
  shell.dialog_jingle = t->jingle;
  shell.dialog_jingle_size = t->jingle_size;
  return shell_run_title(&shell);
}

}  // namespace eqpulse
