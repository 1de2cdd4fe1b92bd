// The shell table of the flip-cell titles: the picture start-up dialog with
// the title's jingle, 720 x 576 windowed and 640 x 480 in full screen; a
// message and a frame each pass, WM_QUIT stopping the loop; drawing once the
// 1100 ms start delay of a full screen has passed; a left click fades the
// layer and the music out, and the loop ends once the fade is done.
#include "shell.h"
#include "tiles.h"
#include "xm.h"

namespace tiles {

int tiles_title_main(const TilesData* data) {
  tiles_data = data;
  static ShellTitle title = {
      .window_caption = "Darid Iverorad Edered",
      .windowed_width = 720, .windowed_height = 576,
      .fullscreen_width = 640, .fullscreen_height = 480,
      .loop_form = SHELL_LOOP_C,
      .loop_flags = SHELL_LOOP_DRAW_WHEN_READY,
      .proc_variant = SHELL_PROC_DELAY_1100_LEFT_FADE,
      .dialog_proc = shell_retro_dialog_proc,
      .textures = &SHELL_TEXTURES_1X512,
      .texture_buffers = {pixel_buffer},
      .scene_init = scene_init,
      .scene_draw = scene_draw,
      .music_exit = xm_stop_at_exit,
      .before_loop = scene_tiles_start_ticks,
      .before_draw = scene_tiles_ticks,
      .end_test = scene_tiles_ended,
      .message_hook = scene_tiles_message,
  };
  title.dialog_jingle = data->jingle;
  title.dialog_jingle_size = data->jingle_size;
  return shell_run_title(&title);
}

}  // namespace tiles
