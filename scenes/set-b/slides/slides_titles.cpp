// The shell table of the title slides: the picture start-up dialog with the
// title's jingle and music flag, 720 x 576 windowed and 640 x 480 in full
// screen, the reference loop; the SC68 member resumes its tune after the swap
// interval; the flyer tick timer starts before the loop (ticking every 0.02 s,
// or every 1/60 s in the scroller form).
#include "sc68host.h"
#include "shell.h"
#include "slides.h"

namespace slides {

int slides_title_main(const SlidesData* data) {
  slides_data = data;
  static ShellTitle title = {
      .window_caption = "Rozad Oreru-Zezoda",
      .windowed_width = 720, .windowed_height = 576,
      .fullscreen_width = 640, .fullscreen_height = 480,
      .loop_form = SHELL_LOOP_A,
      .proc_variant = SHELL_PROC_RIGHT_HELD_2,
      .dialog_proc = shell_retro_dialog_proc,
      .dialog_picture = 0x68,
      .dialog_music_flag = &no_music,
      .textures = &SHELL_TEXTURES_512_1024_EMPTY,
      .scene_init = scene_init,
      .scene_draw = scene_draw,
      .music_exit = scene_slides_stop_music,
      .before_loop = scene_slides_start_ticks,
      .before_draw = scene_slides_ticks,
  };
  title.dialog_jingle = data->jingle;
  title.dialog_jingle_size = data->jingle_size;
  if (data->music == SLIDES_SC68) title.after_scene_init = sc68host_resume;
  // The scroller form: a third texture for the scroller, the strip standing upright.
  static const ShellTextureSet SCROLLER_TEXTURES = {3, {{512, 512, 0}, {1024, 1024, 0}, {512, 512, 0}}};
  if (data->form == SLIDES_FORM_SCROLLER) title.textures = &SCROLLER_TEXTURES;
  return shell_run_title(&title);
}

}  // namespace slides
