// remake-018: the multi-part demo, with the retro start-up dialog and its jingle.
#include "demo.h"
#include "r018_dialog.h"
#include "shell.h"
#include "win32.h"
#include "xm.h"

extern const demo::DemoTitle demo_remake_018;
static_assert(R018_JINGLE_SIZE == 601, "the dialog jingle is a 601-byte tune");

static const ShellTitle remake_018 = {
    .window_caption = "Rizur Evez Ividid",
    .question_caption = "Rozad Oreru Zezoda",
    .windowed_width = demo::WINDOW_WIDTH, .windowed_height = demo::WINDOW_HEIGHT,
    .fullscreen_width = demo::FULLSCREEN_WIDTH, .fullscreen_height = demo::FULLSCREEN_HEIGHT,
    .loop_form = SHELL_LOOP_B,
    .window_flags = SHELL_WINDOW_ARROW_CURSOR,
    .dialog_proc = shell_retro_dialog_proc,
    .dialog_jingle = r018_jingle,
    .dialog_jingle_size = (int)R018_JINGLE_SIZE,
    .textures = &SHELL_TEXTURES_512_256_512,
    .texture_buffers = {scene_work_buffer, demo::wave_pixels, demo::overlay_pixels},
    .scene_init = demo::scene_init,
    .scene_draw = demo::scene_draw,
    .music_exit = xm_stop_at_exit,
    .before_loop = demo::demo_before_loop,
    .window_proc = demo::demo_window_proc,
    .run_loop = demo::demo_run_loop,
};

int main() {
  demo::title = &demo_remake_018;
  shell_run_title(&remake_018);
  // The demo always ends with 0, whichever way it was left.
  ExitProcess(0);
}
