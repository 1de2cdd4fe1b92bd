// The shell tables of the wave-scroller titles: the titles that play their
// Future Composer 1.4 original, and the titles whose remix dialog chooses
// between the XM remix and the original.
#include "fc14.h"
#include "shell.h"
#include "wavescroll.h"

namespace wavescroll {

// A 720 x 576 window (640 x 480 in full screen) whose client area is exactly
// that size; a left click, closing or Escape end the loop; the loop runs the
// scroller's pause and the page hold before each frame.
#define WAVESCROLL_SHELL_ROWS                                                             \
  .window_caption = "Darid Iverorad Edered", .windowed_width = 720, .windowed_height = 576, \
  .fullscreen_width = 640, .fullscreen_height = 480, .loop_form = SHELL_LOOP_A,             \
  .proc_variant = SHELL_PROC_BASE, .window_flags = SHELL_WINDOW_ADJUST_RECT | SHELL_WINDOW_NO_ORTHO

static const ShellTitle original_title = {
    WAVESCROLL_SHELL_ROWS,
    .dialog_variant = SHELL_DIALOG_OPTION_COPIES_START,
    .textures = &SHELL_TEXTURES_3X512,
    .texture_buffers = {text_buffer, logo_buffer, scene_work_buffer},
    .scene_init = scene_init,
    .scene_draw = scene_draw,
    .music_exit = fc14_stop_at_exit,
    .before_draw = scene_fcintro_timers,
};

static const ShellTitle remix_title = {
    WAVESCROLL_SHELL_ROWS,
    .dialog_variant = SHELL_DIALOG_OPTION_COPIES,
    .dialog_proc = shell_remix_dialog_proc,
    .textures = &SHELL_TEXTURES_3X512,
    .texture_buffers = {text_buffer, logo_buffer, scene_work_buffer},
    .scene_init = scene_init,
    .scene_draw = scene_draw,
    .music_exit = music_stop_at_exit,
    .before_draw = scene_fcintro_timers,
};

int wavescroll_title_main(const WaveTitle* title) {
  wave_title = title;
  return shell_run_title(title->remix ? &remix_title : &original_title);
}

}  // namespace wavescroll
