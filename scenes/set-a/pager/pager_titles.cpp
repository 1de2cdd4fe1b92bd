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

// typed pages, options, option row, number maximum, option-page ink, header
// ink and ground, star greys, stars gated by fast_frame, system keys, loop form.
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

#undef WHITE
#undef GREY
#undef BLUE
#undef STARS

namespace {

// What the members share: the pager's window, dialog, textures and window
// procedure; they differ in the refused-mode question and in whose loop runs
// (the pager's own, or the shell's with the page-hold timer).
constexpr ShellTitle pager_shell_title(const char* question_caption, int own_loop, void (*music_exit)()) {
  ShellTitle t = {};
  t.window_caption = "Darid Iverorad Edered";
  t.question_caption = question_caption;
  t.windowed_width = 720;
  t.windowed_height = 576;
  t.fullscreen_width = 800;
  t.fullscreen_height = 600;
  t.loop_form = SHELL_LOOP_A;
  t.window_flags = SHELL_WINDOW_NO_ORTHO;
  t.dialog_variant = SHELL_DIALOG_OPTION_COPIES;
  t.textures = &SHELL_TEXTURES_1024_512;
  t.texture_buffers[0] = text_buffer;
  t.texture_buffers[1] = logo_buffer;
  t.scene_init = scene_init;
  t.scene_draw = scene_draw;
  t.music_exit = music_exit;
  t.window_proc = scene_pager_window_proc;
  if (own_loop)
    t.run_loop = scene_pager_win_main;
  else
    t.before_draw = scene_pager_hold_timer;
  return t;
}

constexpr ShellTitle PAGER_SHELL_012 = pager_shell_title("Rozad Oreru Zezoda", 1, sc68host_stop_at_exit);
constexpr ShellTitle PAGER_SHELL_OWN_LOOP = pager_shell_title(nullptr, 1, sc68host_stop_at_exit);
constexpr ShellTitle PAGER_SHELL_LOOP = pager_shell_title(nullptr, 0, sc68host_stop_at_exit);
constexpr ShellTitle PAGER_SHELL_SILENT = pager_shell_title(nullptr, 1, scene_noop);

}  // namespace

int pager_title_main(const PagerData* data) {
  pager_data = data;
  const PagerMember* m = data->member;
  if (m->question_caption) return shell_run_title(&PAGER_SHELL_012);
  if (m->silent) return shell_run_title(&PAGER_SHELL_SILENT);
  return shell_run_title(m->loop_form == PAGER_LOOP_B ? &PAGER_SHELL_LOOP : &PAGER_SHELL_OWN_LOOP);
}

}  // namespace pager
