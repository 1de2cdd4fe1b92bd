// The shell table of the slide-page titles: the reference entry form; the
// SidMon screens stop their module at the end and start and poll the band
// timer.
#include "sc68host.h"
#include "shell.h"
#include "sidmon_player.h"
#include "slidepage.h"

namespace slidepage {

static ShellTitle slidepage_shell_title = {
    .window_caption = "Darid Iverorad Edered",
    .windowed_width = 640, .windowed_height = 480,
    .fullscreen_width = 640, .fullscreen_height = 480,
    .loop_form = SHELL_LOOP_A,
    .loop_flags = SHELL_LOOP_START_DELAY,
    .proc_variant = SHELL_PROC_BASE,
    .dialog_variant = SHELL_DIALOG_PLAIN,
    .textures = &SHELL_TEXTURES_3X512,
    .texture_buffers = {page_buffer, logo_buffer, scene_work_buffer},
    .scene_init = scene_init,
    .scene_draw = scene_draw,
    .music_exit = sc68host_stop_at_exit,
};

int slidepage_title_main(const SlideTitle* data) {
  title = data;
  if (data->sidmon) {
    slidepage_shell_title.music_exit = sidmon_stop_at_exit;
    slidepage_shell_title.before_loop = scene_sidmontext_start_band_clock;
    slidepage_shell_title.before_draw = scene_sidmontext_band_clock;
  }
  return shell_run_title(&slidepage_shell_title);
}

}  // namespace slidepage
