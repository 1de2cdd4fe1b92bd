// The four-part demo: set-up, the frame and the main loop's per-frame work.
#include "fourpart.h"

#include <cstring>

#include "shell.h"
#include "wgl.h"
#include "win32.h"
#include "xm.h"

namespace fourpart {

// Connects the demo to the shell: fourpart_title_main stores the title's data and hands over a
// table of hooks. scene_fourpart_before_draw reads the music position, ends page waits and starts
// the music, while scene_draw draws what scene_part calls for. The window procedure only records
// the display and button flags that those two read.
const FourpartTitle* title = nullptr;

int scene_part = 0;
int play_order = 0, play_row = 0;
int page_wait = 0;
FrameTimer page_timer;
// Counted in fiftieths of a second: 120 makes 2.4 seconds.
int page_wait_length = 120;
int left_down = 0, right_down = 0, left_pressed = 0, right_pressed = 0;
int quit_request = 0, music_on = 0;
int lines_on = 0;
float line_colour[3] = {0.06666667f, 0.0f, 0.2f};
int text_x = 40;

unsigned char text_buffer[BUFFER_WIDTH * 512 * 4];
unsigned char logo_buffer[BUFFER_WIDTH * 512 * 4];
unsigned char cube_buffer[BUFFER_WIDTH * 512 * 4];
int text_dirty = 0, logo_dirty = 0, cube_dirty = 0;
unsigned char line_colours[30][3];

static int previous_left = 0, previous_right = 0;

// Entries 0-10 white, then a ramp down to (85, 85, 255), that twice, and back up to white.
static void make_line_colours() {
  for (int i = 0; i <= 10; i++) line_colours[i][0] = line_colours[i][1] = line_colours[i][2] = 255;
  // Steps of 17 take entries 11 to 19 from 221 to 85; entry 20 repeats 85, and entries 21 to 28
  // climb from 102 back to 221.
  int v = 221;
  for (int i = 11; i <= 19; i++, v -= 17) line_colours[i][0] = line_colours[i][1] = (unsigned char)v;
  line_colours[20][0] = line_colours[20][1] = 85;
  v = 102;
  for (int i = 21; i <= 28; i++, v += 17) line_colours[i][0] = line_colours[i][1] = (unsigned char)v;
  line_colours[29][0] = line_colours[29][1] = 255;
  for (int i = 11; i < 30; i++) line_colours[i][2] = 255;
}

void scene_init() {
  shell_create_textures();
  scene_fourpart_init_grid();
  make_line_colours();
  scene_fourpart_init_state();
  // A 720 x 576 window gives (4, 0) and text_x 40; 800 x 600 gives (44, 12) and text_x 80.
  centre_x = (window_width - 712) / 2;
  centre_y = (window_height - 576) / 2;
  text_x = (window_width - 640) / 2;
  xm_use_layout(2);
}

void scene_fourpart_exit() { xm_stop_at_exit(); }

void scene_fourpart_before_draw() {
  uint32_t position = xm_get_position();
  // The order is in the upper 16 bits and the row in the lower: 0x0001003C is order 1, row 60.
  play_order = (int)(position >> 16);
  play_row = (int)(position & 0xFFFF);
  if (page_wait) {
    // This one page waits for the music instead of the timer. Both conditions must hold together,
    // so order 2 at row 10 does not end the wait.
    if (scene_part == 0 && pages.page == 1) {
      if (play_order >= 1 && play_row >= 60) page_wait = 0;
    } else if (shell_timer_elapsed(page_timer, (float)page_wait_length * 0.02f)) {
      page_wait = 0;
    }
  }
  // music_on makes this happen once; without it the module would start again on every frame.
  if (!music_on && display_ready) {
    xm_play(title->module, title->module_size, 1);
    music_on = 1;
  }
}

int scene_fourpart_quit() { return quit_request; }

LRESULT CALLBACK scene_fourpart_window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_CREATE:
      // In full screen the display counts as ready only after 2.5 seconds, when the timer message
      // arrives and stops its own timer. In a window it is ready at once.
      if (fullscreen)
        SetTimer(window, 1, 2500, NULL);
      else
        display_ready = 1;
      return 0;
    case WM_TIMER:
      if (fullscreen) KillTimer(window, 1);
      display_ready = 1;
      return 0;
    case WM_MOUSEMOVE:
      return 0;
    case WM_LBUTTONDOWN:
      left_down = 1;
      return 0;
    case WM_LBUTTONUP:
      left_down = 0;
      return 0;
    case WM_RBUTTONDOWN:
      right_down = 1;
      return 0;
    case WM_RBUTTONUP:
      right_down = 0;
      return 0;
    default:
      return shell_window_proc(window, message, wparam, lparam);
  }
}

int scene_draw() {
  // A press lasts for a single frame: it needs the button down now and up on the previous draw.
  // The previous values must therefore be stored after both tests.
  left_pressed = left_down && !previous_left;
  right_pressed = right_down && !previous_right;
  previous_left = left_down;
  previous_right = right_down;

  glClearColor(0.06666667f, 0.0f, 0.2f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  // The grid comes before the page code because it clears text_buffer; run later, it would wipe
  // anything put there in the same frame.
  if (scene_part == 4) scene_fourpart_cube_grid();
  if (scene_part == 2) scene_fourpart_draw_scroller();
  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glEnable(GL_ALPHA_TEST);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  if (scene_part == 4) scene_fourpart_draw_tiles();
  if (scene_part == 0 || scene_part == 3 || scene_part == 4 || scene_part == 5 || scene_part == 6) {
    scene_fourpart_pages();
    scene_fourpart_draw_pages();
  }
  // scene_part is read again here, so a change made by the page code already counts in this frame.
  if (scene_part == 1 || scene_part == 2 || scene_part == 4) {
    scene_fourpart_logos();
    scene_fourpart_draw_logos();
  }
  glDisable(GL_TEXTURE_2D);
  if (lines_on) {
    glLineWidth(2.0f);
    glColor3f(line_colour[0], line_colour[1], line_colour[2]);
    glBegin(GL_LINES);
    glVertex2i(0, centre_y + 104);
    glVertex2i(window_width, centre_y + 104);
    glVertex2i(0, centre_y + 432);
    glVertex2i(window_width, centre_y + 432);
    glEnd();
  }
  glFlush();
  return 1;
}

// Not constant, because fourpart_title_main fills in the jingle before the run.
static ShellTitle fourpart_shell_title = {
    .window_caption = "Darid Iverorad Edered",
    .windowed_width = 720, .windowed_height = 576,
    .fullscreen_width = 800, .fullscreen_height = 600,
    .loop_form = SHELL_LOOP_C,
    .loop_flags = SHELL_LOOP_DRAW_WHEN_READY,
    .dialog_proc = shell_water_dialog_proc,
    .textures = &SHELL_TEXTURES_3X512_EMPTY,
    .scene_init = scene_init,
    .scene_draw = scene_draw,
    .music_exit = scene_fourpart_exit,
    .before_draw = scene_fourpart_before_draw,
    .end_test = scene_fourpart_quit,
    .window_proc = scene_fourpart_window_proc,
};

int fourpart_title_main(const FourpartTitle* data, const unsigned char* jingle, int jingle_size) {
  // Set before the shell starts, since the hooks read through it. Only the pointer is kept, so the
  // data must outlive the run.
  title = data;
  fourpart_shell_title.dialog_jingle = jingle;
  fourpart_shell_title.dialog_jingle_size = jingle_size;
  return shell_run_title(&fourpart_shell_title);
}

}  // namespace fourpart
