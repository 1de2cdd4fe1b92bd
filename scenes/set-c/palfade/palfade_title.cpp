// The palette fades' shell table: the picture start-up dialog (picture 0x67)
// with the title's jingle, "Darid Iverorad Edered", 720 x 576 windowed and
// 640 x 480 in full screen, the text, logo and backdrop textures (256 x 256,
// 256 x 256, 32 x 32) from their buffers; a loop that only a quit message,
// Escape or the scene's quit flag (after the swap) ends; the hold before each
// frame; the left press to the scene, other mouse messages swallowed; the
// module stopped at exit.
#include "palfade.h"
#include "user32.h"
#include "xm.h"

namespace palfade {

namespace {

const ShellTextureSet TEXTURES = {3, {{256, 256, 1}, {256, 256, 1}, {32, 32, 1}}};

void on_message(UINT message, WPARAM, LPARAM) {
  if (message == WM_LBUTTONDOWN) scene_palfade_click();
}

}  // namespace

int palfade_title_main(const PalFadeTitle* t) {
  scene_palfade_reset(t);
  static ShellTitle shell = {
      .window_caption = "Darid Iverorad Edered",
      .windowed_width = 720, .windowed_height = 576,
      .fullscreen_width = 640, .fullscreen_height = 480,
      .loop_form = SHELL_LOOP_B,
      .proc_variant = SHELL_PROC_LEFT_CLICK_STARTS_ENDING,
      .dialog_proc = shell_retro_dialog_proc,
      .textures = &TEXTURES,
      .texture_buffers = {pagescroll::page_buffer, logo_pixels, backdrop_pixels},
      .scene_init = scene_init,
      .scene_draw = scene_draw,
      .music_exit = xm_stop_at_exit,
      .before_draw = scene_palfade_hold,
      .end_test = scene_palfade_quit,
      .message_hook = on_message,
  };
  shell.dialog_jingle = t->pages.jingle;
  shell.dialog_jingle_size = t->pages.jingle_size;
  return shell_run_title(&shell);
}

}  // namespace palfade
