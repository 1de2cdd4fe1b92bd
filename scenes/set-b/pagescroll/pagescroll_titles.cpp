// The shell table of the picture pages: the water start-up dialog, 720 x 576
// windowed and 640 x 480 in full screen, a loop that only a quit message or
// Escape ends, frames drawn once the display is ready (2.5 s after creation in
// full screen), a left press to the scene, and the end once the last fade is over.
#include "pagescroll.h"
#include "user32.h"
#include "xm.h"

namespace pagescroll {

namespace {

void on_message(UINT message, WPARAM, LPARAM) {
  if (message == WM_LBUTTONDOWN) scene_pagescroll_click();
}

}  // namespace

int pagescroll_title_main(const PagescrollData* data) {
  pagescroll_data = data;
  xm_use_layout(2);
  static ShellTitle title = {
      .window_caption = "Darid Iverorad Edered",
      .windowed_width = 720, .windowed_height = 576,
      .fullscreen_width = 640, .fullscreen_height = 480,
      .loop_form = SHELL_LOOP_B,
      .loop_flags = SHELL_LOOP_DRAW_WHEN_READY,
      .proc_variant = SHELL_PROC_DELAY_2500_LEFT_TITLE,
      .dialog_proc = shell_water_dialog_proc,
      .textures = &SHELL_TEXTURES_512_256,
      .texture_buffers = {picture_buffer, page_buffer},
      .scene_init = scene_init,
      .scene_draw = scene_draw,
      .music_exit = xm_stop_at_exit,
      .before_draw = scene_pagescroll_before_draw,
      .end_test = scene_pagescroll_end_test,
      .message_hook = on_message,
  };
  title.dialog_jingle = data->jingle;
  title.dialog_jingle_size = data->jingle_size;
  return shell_run_title(&title);
}

}  // namespace pagescroll
