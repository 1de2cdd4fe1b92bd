// The start and the shell table of the set-A sine-bar titles.
#include "sc68host.h"
#include "shell.h"
#include "sinebars.h"

namespace sinebars {

void scene_init() {
  scene_sinebars_build_colours();
  scene_sinebars_copy_rows();
  sc68host_load_tune();
  sc68host_open_output();
  sc68host_resume();
  scene_sinebars_set_font();
  centre_x = 40;
  centre_y = 48;
  shell_create_textures();
  if (fullscreen_copy) {
    centre_x = 0;
    centre_y = 0;
  }
}

// Mouse moves are removed from the queue; the loop runs the page-hold timer
// before each frame.
static const ShellTitle sinebars_shell_title = {
    .window_caption = "Darid Iverorad Edered",
    .windowed_width = 720, .windowed_height = 576,
    .fullscreen_width = 640, .fullscreen_height = 480,
    .loop_form = SHELL_LOOP_D,
    .loop_flags = SHELL_LOOP_START_DELAY,
    .proc_variant = SHELL_PROC_MOUSEMOVE_SWALLOWED,
    .window_flags = SHELL_WINDOW_ADJUST_RECT | SHELL_WINDOW_NO_ORTHO,
    .dialog_variant = SHELL_DIALOG_OPTION_COPIES,
    .textures = &SHELL_TEXTURES_1X512,
    .texture_buffers = {sinebars_buffer},
    .scene_init = scene_init,
    .scene_draw = scene_draw,
    .music_exit = sc68host_stop_at_exit,
    .before_draw = scene_sinebars_hold_timer,
};

int sinebars_title_main(const SinebarsData* data) {
  sinebars_data = data;
  return shell_run_title(&sinebars_shell_title);
}

}  // namespace sinebars
