// The shell table of the sprite spiral: the picture start-up dialog (picture
// 0x68, "Retro!" clearing the title's music flag) with the title's jingle;
// "Rozad Oreru-Zezoda", 720 x 576 windowed and 640 x 480 in full screen; one
// message a pass, WM_QUIT and a left press leaving the loop; the speed factor
// without the fast flag, summed frame by frame; the right button's state kept;
// one empty 512 x 512 texture. Without vertical sync the sprites tick at a
// fifth of their rate. No music plays, so none is stopped at exit.
#include "spiral.h"

namespace spiral {

namespace {

void after_scene_init() {
  if (!vsync) sprite_rate = SPIRAL_RATE_NO_VSYNC;
}

void add_frame_speed() { speed_total += frame_speed; }

}  // namespace

ShellTitle spiral_title = {
    .window_caption = "Rozad Oreru-Zezoda",
    .windowed_width = 720, .windowed_height = 576,
    .fullscreen_width = 640, .fullscreen_height = 480,
    .loop_form = SHELL_LOOP_A,
    .loop_flags = SHELL_LOOP_NO_FAST,
    .proc_variant = SHELL_PROC_RIGHT_HELD_2,
    .dialog_proc = shell_retro_dialog_proc,
    .dialog_picture = 0x68,
    .dialog_music_flag = &music_flag,
    .textures = &SHELL_TEXTURES_1X512_EMPTY,
    .scene_init = scene_init,
    .scene_draw = scene_draw,
    .music_exit = scene_noop,
    .after_scene_init = after_scene_init,
    .before_loop = scene_mark_start_tick,
    .before_draw = add_frame_speed,
};

int spiral_title_main(const SpiralData* data) {
  spiral_data = data;
  ShellTitle& title = spiral_title;
  title.dialog_jingle = data->jingle;
  title.dialog_jingle_size = data->jingle_size;
  return shell_run_title(&title);
}

}  // namespace spiral
