// The shell tables of the multi-line scrollers: the picture start-up dialog,
// captioned "Darid Iverorad Edered", one 512 x 512 texture from the work
// buffer, no start delay. remake-188 (720 x 576, 640 x 480 in full screen)
// resumes its SC68 tune after the swap interval and runs its own loop; the
// XM stacks (720 x 576 or 736 x 576, 800 x 600) run the reference loop, the
// colour-cycle stack taking the left press only once its lines have started.
#include "multiscroll.h"
#include "sc68host.h"
#include "xm.h"

namespace multiscroll {

int multiscroll_title_main(const MultiScrollTitle* t) {
  scene_multiscroll_reset(t);
  static ShellTitle shell = {
      .window_caption = "Darid Iverorad Edered",
      .windowed_width = 720, .windowed_height = 576,
      .fullscreen_width = 800, .fullscreen_height = 600,
      .loop_form = SHELL_LOOP_A,
      .proc_variant = SHELL_PROC_ALL_MOUSE_SWALLOWED_2,
      .dialog_proc = shell_retro_dialog_proc,
      .textures = &SHELL_TEXTURES_1X512,
      .texture_buffers = {scene_work_buffer},
      .music_exit = xm_stop_at_exit,
  };
  shell.dialog_jingle = t->jingle;
  shell.dialog_jingle_size = t->jingle_size;
  if (t->kind == KIND_LINES) {
    shell.fullscreen_width = 640;
    shell.fullscreen_height = 480;
    shell.scene_init = scene_lines_init;
    shell.scene_draw = scene_lines_draw;
    shell.music_exit = sc68host_stop_at_exit;
    shell.after_scene_init = sc68host_resume;
    shell.run_loop = scene_lines_loop;
  } else if (t->kind == KIND_RED) {
    shell.scene_init = scene_red_init;
    shell.scene_draw = scene_red_draw;
  } else {
    shell.windowed_width = 736;
    shell.scene_init = scene_cycle_init;
    shell.scene_draw = scene_cycle_draw;
    shell.click_exit_flag = &started;
    shell.window_proc = scene_cycle_window_proc;
  }
  return shell_run_title(&shell);
}

}  // namespace multiscroll
