// The timed pager members: their layouts, what each changes, and the shell
// table they run with.
#include <cstring>

#include "sc68host.h"
#include "xm.h"
#include "timedpager.h"

namespace timedpager {

// Holds the settings that set the pager titles apart and starts a title with them. Each member is
// built by copying a common row and changing fields: timed_base is the root, and
// timed_fixed_scroller and shadowed_base start from it, so a change there reaches the rows built
// on it. timed_title_main makes a title's data current, resets the state and picks the shell table
// by the kind of music. Those tables share the buffers, window procedure and main loop and differ
// in the music exit function.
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
// Differs from the layout above in its two inner marks, which are 16 rows higher, and in one size,
// 7 instead of 8.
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

// Four marks bound three bands, so this goes with a member whose band_count is 3; the two-band
// layouts leave the fourth mark at 0.
const PagerLayout TIMED_LAYOUT_019 = {
    720, 576, 800, 600, 40,
    40, -30, 4,
    {0, 176, 396, 458},
    720, 288, 83,
    10, 19,
    8, 8,
    91, 1, 1,
    396, 182,
};
const PagerLayout TIMED_LAYOUT_032 = {
    720, 576, 800, 600, 40,
    40, -30, 4,
    {0, 176, 396, 458},
    720, 288, 83,
    10, 19,
    8, 7,
    91, 1, 1,
    396, 182,
};

// Rows 0..5 (170, 68 + 17k, 68 + 17k), rows 6 and 7 grey, rows 8 and 9 dark blue.
static const unsigned char RASTER_013[TIMED_STRIP_ROWS][3] = {
    {170, 68, 68},   {170, 85, 85},   {170, 102, 102}, {170, 119, 119}, {170, 136, 136},
    {170, 153, 153}, {170, 170, 170}, {170, 170, 170}, {0, 0, 81},      {0, 0, 81}};
// Rows 0 and 1 (170, 68, 68), then (170, 68 + 17k, 68 + 17k) to grey at row 7, rows 8 and 9 dark blue.
static const unsigned char RASTER_019[TIMED_STRIP_ROWS][3] = {
    {170, 68, 68},   {170, 68, 68},   {170, 85, 85},   {170, 102, 102}, {170, 119, 119},
    {170, 136, 136}, {170, 153, 153}, {170, 170, 170}, {0, 0, 81},      {0, 0, 81}};
// Pixels per step, indexed by the number of speed codes read so far: 7 at the start of the text, 3
// after four codes, 7 again after seven.
static const int SPEEDS[8] = {7, 6, 5, 4, 3, 5, 6, 7};

static void set3(unsigned char* c, int r, int g, int b) {
  c[0] = (unsigned char)r, c[1] = (unsigned char)g, c[2] = (unsigned char)b;
}
static void set3(float* c, float a, float b, float d) { c[0] = a, c[1] = b, c[2] = d; }

// The timed pager of remake-013: what every member starts from.
static TimedMember timed_base() {
  // Zeroed first, so what is not set below is off or black: the select-all and digit keys,
  // leave_at_click, round_fade, the cyan stars and both grounds.
  TimedMember m = {};
  m.typed_pages = 3;
  m.option_count = 4, m.all_count = 3;
  // number_start is the text number_format gives for 1; both need three characters, as the option
  // page prints three.
  m.number_max = 5, m.number_row_extra = 56, m.number_format = "%03d", m.number_start = "001";
  // An option number, counted from 1: while that option is off, a click on the option page leads
  // out instead of to the second page.
  m.second_page_option = 4;
  // Padded to three letters, because the printer reads three without looking for an end.
  m.words[0] = "Off", m.words[1] = "On ";
  m.word_column = 63;
  m.tilde_extra = m.line_extra = m.menu_tilde_extra = m.option_pitch_extra = 3;
  m.upload = TIMED_UPLOAD_DIRTY;
  m.glyph_form = TIMED_GLYPH_BEVEL;
  m.typer_form = TIMED_TYPER_FADE;
  m.option_form = TIMED_OPTIONS_BY_LINE;
  m.scroll_form = TIMED_SCROLL_SPEED_TABLE, m.scroll_pixels = 1, m.steps_per_frame = 1;
  // pause_value just has to be non-zero to hold the scroller; pause_seconds sets the length.
  m.pause_code = '^', m.pause_value = 50, m.pause_seconds = 3.0f, m.speed_code = '~';
  memcpy(m.speed_table, SPEEDS, sizeof SPEEDS);
  m.scroll_quad_top = 436, m.strip_first_row = 0, m.strip_last_row = 11;
  memcpy(m.raster, RASTER_013, sizeof RASTER_013);
  m.star_form = TIMED_STARS_GREY;
  // The first fade-out starts from these levels and later ones from star_restored, so the third
  // layer comes back brighter, 255 against 170.
  set3(m.star_start, 119.0f, 170.0f, 170.0f);
  set3(m.star_restored, 119.0f, 170.0f, 255.0f);
  m.logo_form = TIMED_LOGO_FADE;
  m.type_rate = 0.5f, m.scroll_rows_shown = TIMED_STRIP_ROWS, m.music = TIMED_MUSIC_SC68;
  // On the option page menu_band replaces the colour of the first menu_bands bands; with 1, no
  // separator is dropped.
  m.band_count = 2, m.menu_bands = 1;
  set3(m.bands[0], 0, 0, 17), set3(m.bands[1], 0, 0, 51), set3(m.menu_band, 0, 0, 0);
  set3(m.separator, 170, 170, 170);
  return m;
}

// remake-014 and remake-030: "ON " / "OFF", the text texture uploaded every
// frame, a 2-pixel scroller that pauses 6.0 s at 'a'.
static TimedMember timed_fixed_scroller(int options) {
  TimedMember m = timed_base();
  // The last option doubles as the switch for the second page. A number_max of 0 turns off the
  // number row and its keys. An option above TIMED_MAX_OPTIONS could not be switched.
  m.option_count = options, m.all_count = 0, m.number_max = 0, m.second_page_option = options;
  m.words[0] = "OFF", m.words[1] = "ON ";
  m.upload = TIMED_UPLOAD_EVERY_FRAME;
  m.scroll_form = TIMED_SCROLL_FIXED, m.scroll_pixels = 2;
  // The speed code is not looked at in the fixed form, which moves scroll_pixels on each step.
  m.pause_code = 'a', m.pause_value = 300, m.pause_seconds = 6.0f, m.speed_code = 0;
  // Buffer rows outside 1 to 9 are skipped when the strip is rendered, which trims the lowest
  // shadow rows.
  m.scroll_quad_top = 420, m.strip_first_row = 1, m.strip_last_row = 9;
  return m;
}

// The shadowed trainer of remake-019.
static TimedMember shadowed_base() {
  TimedMember m = timed_base();
  m.option_count = 5, m.all_count = 5, m.select_all_key = 1, m.digit_keys = 1;
  m.number_max = 20, m.number_row_extra = 100, m.number_format = " %02d", m.number_start = " 01";
  // With leave_at_click the second-page option is judged when the click comes; without it, after
  // the fade-out.
  m.second_page_option = 5, m.leave_at_click = 1;
  m.word_column = 64;
  // With a glyph height of 8 the option pitch is 9, so option 1 is 4 * 9 + 51 = 87 rows below the
  // origin row and option 2 is at 96.
  m.tilde_extra = 0, m.line_extra = 1, m.menu_tilde_extra = 0, m.option_pitch_extra = 1, m.option_offset = 51;
  m.upload = TIMED_UPLOAD_DIRTY_OR_FADE;
  m.glyph_form = TIMED_GLYPH_SHADOW;
  set3(m.shadow, 34, 34, 34), set3(m.ink, 187, 187, 187);
  set3(m.page_ground, 17, 0, 34), set3(m.menu_ground, 0, 0, 17);
  m.typer_form = TIMED_TYPER_HOLD_EACH;
  m.option_form = TIMED_OPTIONS_WHOLE;
  // Five steps of one pixel move the text 5 pixels per frame at speed 1; a '^' with a digit in the
  // text, or a digit key, replaces the 5.
  m.scroll_form = TIMED_SCROLL_STEPS, m.scroll_pixels = 1, m.steps_per_frame = 5;
  m.pause_code = '~', m.pause_value = 300, m.pause_seconds = 6.0f, m.speed_code = '^';
  m.scroll_quad_top = 421, m.strip_first_row = 0, m.strip_last_row = 10;
  memcpy(m.raster, RASTER_019, sizeof RASTER_019);
  m.star_form = TIMED_STARS_FRACTION;
  // This star form takes fractions from 0 to 1 and fades by 0.02 a frame, so 0.47 is gone after 24
  // steps at speed 1.
  set3(m.star_start, 0.47f, 0.47f, 0.67f);
  set3(m.star_restored, 0.47f, 0.47f, 0.67f);
  m.logo_form = TIMED_LOGO_WIPE;
  m.band_count = 3;
  set3(m.bands[2], 0, 0, 51);
  return m;
}

// Gives a fresh copy on each call, which a caller can change. It also works while other files'
// constants are being built, when the order against the constants below is not fixed.
TimedMember timed_pager_row() { return timed_base(); }
TimedMember timed_shadowed_row() { return shadowed_base(); }

const TimedMember TIMED_MEMBER_013 = timed_base();
const TimedMember TIMED_MEMBER_014 = timed_fixed_scroller(8);
const TimedMember TIMED_MEMBER_026 = [] {
  TimedMember m = timed_base();
  // second_page_option stays at 4, so option 5 does not decide about the second page.
  m.option_count = 5, m.all_count = 4, m.number_max = 4, m.number_row_extra = 58;
  m.tilde_extra = m.line_extra = m.menu_tilde_extra = m.option_pitch_extra = 2;
  return m;
}();
const TimedMember TIMED_MEMBER_030 = timed_fixed_scroller(5);
const TimedMember TIMED_MEMBER_019 = shadowed_base();
const TimedMember TIMED_MEMBER_020 = [] {
  TimedMember m = shadowed_base();
  m.option_count = 3, m.all_count = 3;
  // One digit is enough up to 6, and two leading blanks keep the text three characters long.
  m.number_max = 6, m.number_row_extra = 82, m.number_format = "  %1d", m.number_start = "  1";
  m.second_page_option = 3;
  return m;
}();
// remake-032: the typer changes pages without a fade, the option page and the
// scroller of the timed pager, the logo fades in, cyan stars.
const TimedMember TIMED_MEMBER_032 = [] {
  TimedMember m = shadowed_base();
  m.typed_pages = 4;
  m.all_count = 0, m.select_all_key = 0, m.digit_keys = 0, m.number_max = 0;
  // -1 stands for no such option, so a click on the option page leads to the second page whatever
  // is switched on.
  m.second_page_option = -1, m.leave_at_click = 0;
  m.words[0] = "OFF", m.words[1] = "ON ";
  m.word_column = 63;
  m.line_extra = m.menu_tilde_extra = m.option_pitch_extra = 3, m.option_offset = 0;
  set3(m.shadow, 51, 51, 51), set3(m.ink, 170, 170, 170);
  // This typer turns pages without setting page_fade, so round_fade affects just the fades a click
  // asks for.
  m.typer_form = TIMED_TYPER_NO_FADE, m.round_fade = 1;
  m.option_form = TIMED_OPTIONS_BY_LINE;
  // The pause of 6.0 seconds and the raster are still those of the shadowed row.
  m.scroll_form = TIMED_SCROLL_FIXED, m.scroll_pixels = 2, m.pause_code = 'a', m.speed_code = 0;
  m.strip_first_row = 1, m.strip_last_row = 9;
  set3(m.star_start, 0.33f, 0.4f, 0.8f);
  set3(m.star_restored, 0.33f, 0.4f, 0.8f);
  m.stars_cyan = 1;
  m.logo_form = TIMED_LOGO_FADE;
  set3(m.bands[0], 0, 0, 51), set3(m.bands[1], 17, 0, 34), set3(m.menu_band, 0, 0, 17);
  return m;
}();

// The shell table of every member: windows, plain dialog, three textures,
// the pager's window procedure and main loop.
static constexpr ShellTitle timed_shell_title(void (*music_exit)()) {
  ShellTitle t = {};
  t.window_caption = "Darid Iverorad Edered";
  t.windowed_width = 720;
  t.windowed_height = 576;
  t.fullscreen_width = 800;
  t.fullscreen_height = 600;
  t.loop_form = SHELL_LOOP_A;
  t.window_flags = SHELL_WINDOW_NO_ORTHO;
  t.dialog_variant = SHELL_DIALOG_PLAIN;
  t.textures = &SHELL_TEXTURES_1024_512_1024;
  // The drawing code relies on this order: it binds scene_textures[1] for the logo and
  // scene_textures[2] for the scroller.
  t.texture_buffers[0] = text_buffer;
  t.texture_buffers[1] = logo_buffer;
  t.texture_buffers[2] = scroll_buffer;
  t.scene_init = scene_init;
  t.scene_draw = scene_draw;
  t.music_exit = music_exit;
  t.window_proc = scene_pager_window_proc;
  t.run_loop = scene_pager_win_main;
  return t;
}
static constexpr ShellTitle TIMED_SHELL = timed_shell_title(sc68host_stop_at_exit);
static constexpr ShellTitle TIMED_SHELL_XM = timed_shell_title(xm_stop_at_exit);
static constexpr ShellTitle TIMED_SHELL_SILENT = timed_shell_title(scene_noop);

int timed_title_main(const TimedData* data) {
  // Set before anything else, as the pager's functions read the layout and the member through this
  // pointer; the data must outlive the run.
  timed_data = data;
  scene_timed_reset();
  switch (data->member->music) {
    case TIMED_MUSIC_XM:
      return shell_run_title(&TIMED_SHELL_XM);
    case TIMED_MUSIC_NONE:
      return shell_run_title(&TIMED_SHELL_SILENT);
    case TIMED_MUSIC_SC68:
      break;
  }
  // A music value without a case of its own ends up here too, with the SC68 table.
  return shell_run_title(&TIMED_SHELL);
}

}  // namespace timedpager
