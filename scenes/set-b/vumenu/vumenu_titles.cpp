// The shell table of the trainer menus: the picture start-up dialog with the
// title's jingle, 720 x 576 windowed and 640 x 480 in full screen, a loop
// that a left click does not end (closing, Escape or the last fade do), the
// window procedure that keeps the pointer and hands both presses to the menu;
// the SC68 members resume their tune after the swap interval.
#include "fmodstream.h"
#include "sc68host.h"
#include "shell.h"
#include "vumenu.h"

namespace vumenu {

int vumenu_title_main(const VumenuData* data) {
  vumenu_data = data;
  static ShellTitle title = {
      .window_caption = "Darid Iverorad Edered",
      .windowed_width = 720, .windowed_height = 576,
      .fullscreen_width = 640, .fullscreen_height = 480,
      .loop_form = SHELL_LOOP_B,
      .proc_variant = SHELL_PROC_OPTION_MENU,
      .dialog_proc = shell_retro_dialog_proc,
      .textures = &SHELL_TEXTURES_1X512,
      .texture_buffers = {scene_work_buffer},
      .scene_init = scene_init,
      .scene_draw = scene_draw,
      .music_exit = scene_noop,
      .end_test = scene_vumenu_finished,
      .message_hook = scene_vumenu_message,
  };
  title.dialog_jingle = data->jingle;
  title.dialog_jingle_size = data->jingle_size;
  if (data->music == VUMENU_SC68) {
    title.music_exit = sc68host_stop_at_exit;
    title.after_scene_init = sc68host_resume;
  } else if (data->music == VUMENU_MP3) {
    title.music_exit = fmodstream_stop;
  }
  return shell_run_title(&title);
}

}  // namespace vumenu
