// The shell table of the sprite field titles: the picture start-up dialog
// with the title's jingle, 720 x 576 windowed and 640 x 480 in full screen; a
// message and a frame each pass, WM_QUIT and a left press stopping the loop
// after that pass's frame; drawing once the 1100 ms start delay of a full
// screen has passed; the tune resumes after the swap interval, and a right
// click switches its song; the 0.02 s tick timer starts before the loop.
#include "sc68host.h"
#include "shell.h"
#include "spritefield.h"

namespace spritefield {

int spritefield_title_main(const SpritefieldData* data) {
  spritefield_data = data;
  static ShellTitle title = {
      .window_caption = "Darid Iverorad Edered",
      .windowed_width = 720, .windowed_height = 576,
      .fullscreen_width = 640, .fullscreen_height = 480,
      .loop_form = SHELL_LOOP_C,
      .loop_flags = SHELL_LOOP_CLICK_STOPS | SHELL_LOOP_DRAW_WHEN_READY,
      .proc_variant = SHELL_PROC_DELAY_1100_RIGHT_TUNE,
      .dialog_proc = shell_retro_dialog_proc,
      .textures = &SHELL_TEXTURES_1X512,
      .texture_buffers = {pixel_buffer},
      .scene_init = scene_init,
      .scene_draw = scene_draw,
      .music_exit = sc68host_stop_at_exit,
      .after_scene_init = sc68host_resume,
      .before_loop = scene_spritefield_start_ticks,
      .before_draw = scene_spritefield_ticks,
      .message_hook = scene_spritefield_message,
  };
  title.dialog_jingle = data->jingle;
  title.dialog_jingle_size = data->jingle_size;
  if (data->row_pixels != 512) title.textures = &SHELL_TEXTURES_1X512_EMPTY;
  return shell_run_title(&title);
}

}  // namespace spritefield
