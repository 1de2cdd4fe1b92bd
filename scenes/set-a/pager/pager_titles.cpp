// The pager members: the layout they share, what each changes, and the shell
// table every member runs with.
#include "pager.h"
#include "sc68host.h"

namespace pager {

const PagerLayout PAGER_LAYOUT_012 = {
    720, 576, 800, 600, 40,
    40, -30, 205,
    {0, 180, 396, 490},
    720, 288, 70,
    10, 19,
    8, 7,
    91, 1, 1,
    394, 180,
};

#define WHITE {255, 255, 255}
#define GREY {170, 170, 170}
#define BLUE {0, 0, 51}
#define STARS {85, 102, 102}
#define CYAN {0, 136, 136}

// typed pages, options, option row, number maximum, option-page ink, header
// ink and ground, star greys, stars gated by fast_frame, system keys, loop form,
// refused-mode question, no tune, typer steps a tick, page ink, page band,
// separator lines, start-up dialog, upload mark kept at a page's completion.
extern const PagerMember PAGER_MEMBER_012 = {3, 2, 6, 0, GREY, WHITE, BLUE, STARS, 1, 0, PAGER_LOOP_A, "Rozad Oreru Zezoda"};
extern const PagerMember PAGER_MEMBER_015 = {6, 2, 4, 9, GREY, WHITE, BLUE, STARS, 0, 1, PAGER_LOOP_B, nullptr};
extern const PagerMember PAGER_MEMBER_016 = {3, 10, 4, 0, GREY, WHITE, BLUE, STARS, 1, 1, PAGER_LOOP_A, nullptr};
extern const PagerMember PAGER_MEMBER_024 = {6, 5, 6, 6, {85, 51, 153}, GREY, BLUE, STARS, 0, 1, PAGER_LOOP_C, nullptr};
extern const PagerMember PAGER_MEMBER_044 = {6, 4, 6, 0, GREY, WHITE, BLUE, STARS, 0, 1, PAGER_LOOP_B, nullptr};
extern const PagerMember PAGER_MEMBER_048 = {6, 5, 4, 0, GREY, WHITE, BLUE, STARS, 0, 1, PAGER_LOOP_B, nullptr};
extern const PagerMember PAGER_MEMBER_051 = {6, 3, 4, 0, GREY, WHITE, BLUE, STARS, 0, 1, PAGER_LOOP_B, nullptr};
extern const PagerMember PAGER_MEMBER_058 = {6, 1, 6, 0, GREY, GREY, BLUE, STARS, 0, 1, PAGER_LOOP_B, nullptr};
extern const PagerMember PAGER_MEMBER_059 = {6, 4, 4, 0, GREY, WHITE, BLUE, STARS, 0, 1, PAGER_LOOP_B, nullptr};
// Silent, two options; with the option page shown a click of either button ends it.
extern const PagerMember PAGER_MEMBER_461 = {3, 2, 6, 0, GREY, WHITE, BLUE, STARS, 0, 1, PAGER_LOOP_D, nullptr, 1};
// remake-324 types two characters a step in cyan over a black band between
// grey lines, shows a page's last characters through its hold, starts from
// the plain dialog and ends on a right click on its option page.
extern const PagerMember PAGER_MEMBER_324 = {4, 1, 6, 0, CYAN, WHITE, BLUE, STARS, 0, 1, PAGER_LOOP_E, nullptr, 0,
                                             2, CYAN, {0, 0, 0}, {119, 119, 119}, SHELL_DIALOG_PLAIN, 1};
// remake-347 plays no tune.
extern const PagerMember PAGER_MEMBER_347 = {6, 9, 4, 0, GREY, GREY, GREY, STARS, 0, 1, PAGER_LOOP_B, nullptr, 1};

#undef WHITE
#undef GREY
#undef BLUE
#undef STARS
#undef CYAN

namespace {

// What the members share: the pager's window, textures and window procedure;
// they differ in the start-up dialog, the refused-mode question, the music
// exit and in whose loop runs (the pager's own, or the shell's with the
// page-hold timer).
ShellTitle pager_shell_title(const PagerMember* m) {
  ShellTitle t = {};
  t.window_caption = "Darid Iverorad Edered";
  t.question_caption = m->question_caption;
  t.windowed_width = 720;
  t.windowed_height = 576;
  t.fullscreen_width = 800;
  t.fullscreen_height = 600;
  t.loop_form = SHELL_LOOP_A;
  t.window_flags = SHELL_WINDOW_NO_ORTHO;
  t.dialog_variant = m->dialog;
  t.textures = &SHELL_TEXTURES_1024_512;
  t.texture_buffers[0] = text_buffer;
  t.texture_buffers[1] = logo_buffer;
  t.scene_init = scene_init;
  t.scene_draw = scene_draw;
  t.music_exit = m->silent ? scene_noop : sc68host_stop_at_exit;
  t.window_proc = scene_pager_window_proc;
  if (m->loop_form == PAGER_LOOP_B)
    t.before_draw = scene_pager_hold_timer;
  else
    t.run_loop = scene_pager_win_main;
  return t;
}

}  // namespace

int pager_title_main(const PagerData* data) {
  pager_data = data;
  static ShellTitle title;
  title = pager_shell_title(data->member);
  return shell_run_title(&title);
}

}  // namespace pager
