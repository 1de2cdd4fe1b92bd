// The shell tables and window procedure of the wipe-pages titles: the picture
// start-up dialog, 720 x 576 windowed and 640 x 480 in full screen, a loop
// that a left press, Escape or closing ends; each frame the page hold and the
// interlude move on before the scene is drawn. A right click cuts a held page
// short; 'c' starts the interlude of the titles that have one.
#include "sc68host.h"
#include "shell.h"
#include "win32.h"
#include "wipepages.h"
#include "xm.h"

namespace wipepages {

void scene_wipepages_speed() { speed_factor = (display_refresh == design_refresh && vsync) ? 0.8f : 0.6f; }

void scene_wipepages_hold() {
  if (page_hold && shell_timer_elapsed(page_timer, 0.02f * HOLD_TICKS)) {
    wipe_active = 1;
    page_hold = 0;
  }
}

void scene_wipepages_interlude_step() {
  if (!interlude) return;
  if (interlude_fading) {
    const float fade = 0.02f * frame_speed;
    if (scene_alpha > 0.0f) {
      scene_alpha -= fade;
      for (int i = 0; i < 3; i++) clear_colour[i] -= fade;
    } else if (clear_colour[0] < 0.533333f) {
      clear_colour[0] += fade;
    } else {
      xm_play(nullptr, 0, 1);
      xm_play(data->second_tune, data->second_tune_size, 1);
      clear_colour[1] = clear_colour[2] = 0.0f;
      interlude_fading = 0;
      scene_alpha = 1.0f;
      shell_timer_start(interlude_timer);
    }
  } else if (shell_timer_elapsed(interlude_timer, 3.6f)) {
    scene_alpha = 0.0f;
    for (int i = 0; i < 3; i++) clear_colour[i] = 1.0f;
    xm_play(nullptr, 0, 1);
    xm_play(data->tune, data->tune_size, 1);
    interlude = 0;
  }
}

void scene_wipepages_char(int c) {
  if (!data->walker || interlude || (c != 'c' && c != 'C')) return;
  walker_frame = 0;
  interlude = 1;
  interlude_fading = 1;
  walker_clock = 0.0f;
  walker_x = (float)(window_width / 2);
}

void scene_wipepages_right_click() {
  if (page_hold && !interlude) {
    wipe_active = 1;
    page_hold = 0;
  }
}

namespace {

LRESULT CALLBACK window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_RBUTTONUP:
      return 0;
    case WM_RBUTTONDOWN:
      scene_wipepages_right_click();
      return 0;
    case WM_CHAR:
      scene_wipepages_char((int)wparam);
      return DefWindowProcA(window, message, wparam, lparam);
    default:
      return shell_window_proc(window, message, wparam, lparam);
  }
}

void before_draw() {
  scene_wipepages_hold();
  scene_wipepages_interlude_step();
}

void resume_tune() { sc68host_resume(); }

ShellTitle wipepages_shell_title = {
    .window_caption = "Darid Iverorad Edered",
    .windowed_width = 720, .windowed_height = 576,
    .fullscreen_width = 640, .fullscreen_height = 480,
    .loop_form = SHELL_LOOP_A,
    .proc_variant = SHELL_PROC_CREATE_TIMER_MOVES_LEFT_UP_SWALLOWED,
    .dialog_proc = shell_retro_dialog_proc,
    .textures = &SHELL_TEXTURES_512_256,
    .texture_buffers = {page_buffer, small_buffer},
    .scene_init = scene_init,
    .scene_draw = scene_draw,
    .music_exit = xm_stop_at_exit,
    .before_loop = scene_wipepages_speed,
    .before_draw = before_draw,
    .window_proc = window_proc,
};

}  // namespace

int wipepages_title_main(const WipepagesData* title) {
  data = title;
  if (title->sc68) {
    wipepages_shell_title.textures = &SHELL_TEXTURES_512_64;
    wipepages_shell_title.music_exit = sc68host_stop_at_exit;
    wipepages_shell_title.after_scene_init = resume_tune;
  }
  return shell_run_title(&wipepages_shell_title);
}

}  // namespace wipepages
