// remake-189 and remake-190: stacks of scroll lines that fill the screen. The
// red stack runs from the start; the colour-cycle stack shows its title
// picture in cycling colours until a right press starts the lines, and then
// follows the mouse's height over the stack.
#include <cstring>

#include "multiscroll.h"
#include "scene_frame.h"
#include "wgl.h"
#include "win32.h"
#include "xm.h"

namespace multiscroll {

// Drives two full-screen stacks on the shared line routines: each init starts the music, creates
// the texture and runs its setup, and each draw advances the lines, uploads the buffer and shows
// it doubled on one quad. Both setups rely on scene_multiscroll_reset having loaded the form and
// countdowns. In the second stack the window messages set `started` and `mouse_y`, which the next
// frame reads to choose between still picture and moving lines and to place the view.
int strip_width = 320, quad_width = 640;
int started = 0, view_top = 0, mouse_y = 0, upload_flag = 0;

namespace {

void begin_texture() {
  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glEnable(GL_ALPHA_TEST);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // The upload works on the bound texture, so the draws call this before glTexSubImage2D.
  glBindTexture(GL_TEXTURE_2D, scene_textures[0]);
}

void end_texture() {
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_ALPHA_TEST);
  glDisable(GL_BLEND);
}

// Countdowns and reloads become `base` minus themselves.
void turn_countdowns(float base) {
  for (int n = 0; n < form->lines; n++) {
    // Faster lines get shorter waits: with base 11, 10 steps become a reload of 1 and 1 step a
    // reload of 10. A second call would undo the first, so it runs once after each reset.
    timed_countdown[n] = base - timed_countdown[n];
    timed_reload[n] = base - timed_reload[n];
  }
}

}  // namespace

void scene_red_init() {
  xm_play(title->tune, title->tune_size, 1);
  shell_create_textures();
  scene_red_setup();
}

void scene_red_setup() {
  strip_width = fullscreen ? 360 : 320;
  quad_width = 2 * strip_width;
  glyph_column = strip_width;
  // Columns 2 .. strip width + 9 move left, within the 369-byte row.
  shift_last = strip_width + 9 < form->row_length - 1 ? strip_width + 9 : form->row_length - 1;
  // A strip of 320 gives column 329; one of 360 would give 369 and is held at 368, since the shift
  // would otherwise pull in the first byte of the next row.
  centre_x = (window_width - quad_width) / 2;
  centre_y = (window_height - 560) / 2;
  scene_clear_work_buffer();
  turn_countdowns(11.0f);
}

int scene_red_draw() {
  scene_reset_frame(SCENE_RESET_CLEAR_THEN_STATES);
  scene_multiscroll_advance();
  begin_texture();
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 512, 280, GL_RGBA, GL_UNSIGNED_BYTE, scene_work_buffer);
  glBegin(GL_QUADS);
  glColor4f(1, 1, 1, 1);
  scene_rect_vertices(0, 0, (float)strip_width / 512.0f, 280.0f / 512.0f, centre_x, centre_y, centre_x + quad_width, centre_y + 560);
  glEnd();
  end_texture();
  return 1;
}

void scene_multiscroll_picture_to_mask() {
  // The picture takes the place of the lines' pixels, six rows to a line, so it shows in the line
  // colours. Nothing clears it when the lines start, and they carry it off to the left at their
  // own speeds.
  for (int y = 0; y < 215; y++)
    for (int x = 0; x < 320; x++) mask[(size_t)y * (size_t)form->row_length + 24 + (size_t)x] = title->picture_a[y * 320 + x];
}

void scene_cycle_init() {
  xm_play(title->tune, title->tune_size, 1);
  shell_create_textures();
  scene_cycle_setup();
}

void scene_cycle_setup() {
  centre_x = (window_width - 736) / 2;
  centre_y = (window_height - 540) / 2;
  scene_clear_work_buffer();
  turn_countdowns(8.0f);
  started = 0;
  offsets_off = 1;
  view_top = mouse_y = 0;
  upload_flag = 0;
  scene_multiscroll_picture_to_mask();
  for (int n = 0; n < form->lines; n++) scene_multiscroll_line_to_rgba(n);
}

void scene_multiscroll_frame() {
  // The lines stand still here, but the colour phase moves on, so they are all redrawn to show the
  // new colours.
  if (!started)
    for (int n = 0; n < form->lines; n++) scene_multiscroll_line_to_rgba(n);
  else
    scene_multiscroll_advance();
  view_top = (mouse_y - 100) / 2;
  if (view_top < 0) view_top = 0;
  // The view is 270 rows high, and 96 + 270 = 366 is the end of the 61 lines of 6 rows. A mouse
  // height of 200 gives 50; from 292 on it stays at 96.
  if (view_top > 6 * 16) view_top = 6 * 16;
  colour_phase += frame_speed * 0.5f;
  // Going back to 0 here keeps the phase plus the line number inside the doubled colour table.
  if (scene_round(colour_phase) >= CYCLE_COLOURS) colour_phase = 0.0f;
  upload_flag = 1;
}

int scene_cycle_draw() {
  scene_reset_frame(SCENE_RESET_CLEAR_THEN_STATES);
  scene_multiscroll_frame();
  begin_texture();
  if (upload_flag) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 512, 366, GL_RGBA, GL_UNSIGNED_BYTE, scene_work_buffer);
    upload_flag = 0;
  }
  glBegin(GL_QUADS);
  glColor4f(1, 1, 1, 1);
  scene_rect_vertices(0, (float)view_top / 512.0f, 368.0f / 512.0f, (float)(view_top + 270) / 512.0f, centre_x, centre_y,
       centre_x + 736, centre_y + 540);
  glEnd();
  end_texture();
  return 1;
}

void scene_cycle_message(UINT message) {
  if (message == WM_RBUTTONDOWN && !started) {
    offsets_off = 0;
    started = 1;
  } else if (message == WM_MOUSEMOVE && started) {
    // The cursor's y is taken from the upper 32 bits of the packed position. Until the first move
    // after the start it stays 0, which shows the top of the stack.
    mouse_y = (int)(scene_get_cursor_pos() >> 32);
  }
}

LRESULT CALLBACK scene_cycle_window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_RBUTTONDOWN:
    case WM_MOUSEMOVE:
      scene_cycle_message(message);
      return 0;
    case WM_CREATE:
    case WM_TIMER:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
      // Returning 0 for WM_CREATE lets the window creation go on; the other messages here end
      // without reaching the shell's procedure.
      return 0;
    default:
      return shell_window_proc(window, message, wparam, lparam);
  }
}

}  // namespace multiscroll
