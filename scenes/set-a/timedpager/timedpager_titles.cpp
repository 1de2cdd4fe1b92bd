// The timed pager members: their layouts, what each changes, and the shell
// table they run with.
#include "sc68host.h"
#include "timedpager.h"

namespace timedpager {

const PagerLayout TIMED_LAYOUT_013 = {
    720, 576, 800, 600, 40,
    40, -30, 4,
    {0, 414, 474, 0},
    720, 288, 83,
    10, 19,
    8, 8,
    91, 1, 1,
    396, 182,
};
const PagerLayout TIMED_LAYOUT_014 = {
    720, 576, 800, 600, 40,
    40, -30, 4,
    {0, 398, 458, 0},
    720, 288, 83,
    10, 19,
    8, 7,
    91, 1, 1,
    396, 182,
};

// Rows 0..5 (170, 68 + 17k, 68 + 17k), rows 6 and 7 grey, rows 8 and 9 dark blue.
#define RASTER                                                                                              \
  {                                                                                                         \
    {170, 68, 68}, {170, 85, 85}, {170, 102, 102}, {170, 119, 119}, {170, 136, 136}, {170, 153, 153},     \
        {170, 170, 170}, {170, 170, 170}, {0, 0, 81}, {0, 0, 81}                                            \
  }
#define SPEEDS {7, 6, 5, 4, 3, 5, 6, 7}

// options, all-options slot, number maximum and row, second-page option,
// words, line pitch extra, upload every frame, scroller form, fixed pixels,
// pause code, value and seconds, speed code and table, scroller quad top,
// strip rows, raster colours.
const TimedMember TIMED_MEMBER_013 = {4, 3, 5, 56, 4, {"Off", "On "}, 3, 0, TIMED_SCROLL_SPEED_TABLE, 0,
                                      '^', 50, 3.0f, '~', SPEEDS, 436, 0, 11, RASTER};
const TimedMember TIMED_MEMBER_014 = {8, 0, 0, 56, 8, {"OFF", "ON "}, 3, 1, TIMED_SCROLL_FIXED, 2,
                                      'a', 300, 6.0f, 0, SPEEDS, 420, 1, 9, RASTER};
const TimedMember TIMED_MEMBER_026 = {5, 4, 4, 58, 4, {"Off", "On "}, 2, 0, TIMED_SCROLL_SPEED_TABLE, 0,
                                      '^', 50, 3.0f, '~', SPEEDS, 436, 0, 11, RASTER};
const TimedMember TIMED_MEMBER_030 = {5, 0, 0, 56, 5, {"OFF", "ON "}, 3, 1, TIMED_SCROLL_FIXED, 2,
                                      'a', 300, 6.0f, 0, SPEEDS, 420, 1, 9, RASTER};

#undef RASTER
#undef SPEEDS

int timed_title_main(const TimedData* data) {
  timed_data = data;
  scene_timed_reset();
  const PagerLayout* l = data->layout;
  static ShellTitle t;
  t.window_caption = "Darid Iverorad Edered";
  t.windowed_width = l->screen_width;
  t.windowed_height = l->screen_height;
  t.fullscreen_width = l->full_width;
  t.fullscreen_height = l->full_height;
  t.loop_form = SHELL_LOOP_A;
  t.window_flags = SHELL_WINDOW_NO_ORTHO;
  t.dialog_variant = SHELL_DIALOG_PLAIN;
  t.textures = &SHELL_TEXTURES_1024_512_1024;
  t.texture_buffers[0] = text_buffer;
  t.texture_buffers[1] = logo_buffer;
  t.texture_buffers[2] = scroll_buffer;
  t.scene_init = scene_init;
  t.scene_draw = scene_draw;
  t.music_exit = sc68host_stop_at_exit;
  t.window_proc = scene_pager_window_proc;
  t.run_loop = scene_pager_win_main;
  return shell_run_title(&t);
}

}  // namespace timedpager
