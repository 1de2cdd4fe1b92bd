// The shell table of the countdown music screen: the picture start-up dialog,
// 720 x 576 windowed and 800 x 600 in full screen, no start delay, the
// reference loop (a left press, Escape or closing ends it); the clock and the
// position cues run before every frame; mouse messages are swallowed.
#include "clockscroll.h"
#include "xm.h"

namespace clockscroll {

namespace {

// The picture and the scroller from their buffers; the clock's texture, 64
// rows high over a buffer of 16, starts empty and takes 16 rows a frame.
const ShellTextureSet TEXTURES = {3, {{1024, CLOCKSCROLL_PICTURE_ROWS, 1}, {1024, CLOCKSCROLL_SCROLL_ROWS, 1}, {64, 64, 0}}};

}  // namespace

int clockscroll_title_main(const ClockscrollData* data) {
  clockscroll_data = data;
  xm_use_layout(3);  // the second layout with the shorter volume table
  static ShellTitle title = {
      .window_caption = "Darid Iverorad Edered",
      .windowed_width = 720, .windowed_height = 576,
      .fullscreen_width = 800, .fullscreen_height = 600,
      .loop_form = SHELL_LOOP_A,
      .proc_variant = SHELL_PROC_ALL_MOUSE_SWALLOWED_2,
      .dialog_proc = shell_retro_dialog_proc,
      .textures = &TEXTURES,
      .texture_buffers = {picture_buffer, scroll_buffer},
      .scene_init = scene_init,
      .scene_draw = scene_draw,
      .music_exit = xm_stop_at_exit,
      .before_draw = scene_clockscroll_update_clock,
  };
  title.dialog_jingle = data->jingle;
  title.dialog_jingle_size = data->jingle_size;
  return shell_run_title(&title);
}

}  // namespace clockscroll
