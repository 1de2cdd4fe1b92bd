// The shell table of the equalizer screens: the picture start-up dialog with
// the title's jingle, 720 x 576 windowed and 640 x 480 in full screen; a frame
// on each pass without a message, WM_QUIT and a left press leaving the loop;
// the right button held stops the big scroller; the tune resumed after the
// swap interval and stopped at exit.
#include "eqbars.h"
#include "sc68host.h"
#include "shell.h"

namespace eqbars {

int eqbars_title_main(const EqbarsData* data) {
  eqbars_data = data;
  static ShellTitle title = {
      .window_caption = "Darid Iverorad Edered",
      .windowed_width = 720, .windowed_height = 576,
      .fullscreen_width = 640, .fullscreen_height = 480,
      .loop_form = SHELL_LOOP_A,
      .proc_variant = SHELL_PROC_RIGHT_HELD,
      .dialog_proc = shell_retro_dialog_proc,
      .textures = &SHELL_TEXTURES_2X512,
      .texture_buffers = {scroll_buffer, picture_buffer},
      .scene_init = scene_init,
      .scene_draw = scene_draw,
      .music_exit = sc68host_stop,
      .after_scene_init = sc68host_resume,
  };
  title.dialog_jingle = data->jingle;
  title.dialog_jingle_size = data->jingle_size;
  return shell_run_title(&title);
}

}  // namespace eqbars
