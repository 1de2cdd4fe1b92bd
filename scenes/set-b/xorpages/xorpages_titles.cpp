// The shell table of the XOR-layer titles: the picture start-up dialog with
// the title's jingle, 720 x 576 windowed and 800 x 600 in full screen, the
// reference loop (closing, a left press or Escape end it), three textures
// (the object and text layer, the fixed shape with the picture, the
// animation atlas); the page timer starts after the set-up, and a held page
// is cleared once its 10 s are up.
#include "shell.h"
#include "xm.h"
#include "xorpages.h"

namespace xorpages {

namespace {

void start_page_timer() { shell_timer_start(page_timer); }

}  // namespace

int xorpages_title_main(const XorpagesData* data) {
  xorpages_data = data;
  static ShellTitle title = {
      .window_caption = "Darid Iverorad Edered",
      .windowed_width = 720, .windowed_height = 576,
      .fullscreen_width = 800, .fullscreen_height = 600,
      .loop_form = SHELL_LOOP_A,
      .dialog_proc = shell_retro_dialog_proc,
      .textures = &SHELL_TEXTURES_2X512_1024,
      .texture_buffers = {object_buffer, mask_buffer, anim_atlas},
      .scene_init = scene_init,
      .scene_draw = scene_draw,
      .music_exit = xm_stop_at_exit,
      .after_scene_init = start_page_timer,
      .before_draw = scene_xorpages_hold,
  };
  title.dialog_jingle = data->jingle;
  title.dialog_jingle_size = data->jingle_size;
  return shell_run_title(&title);
}

}  // namespace xorpages
