// The motion-vector trainer intro in three acts: a flat word drawn in green
// lines flies in from the distance on a ballistic curve and lands; a star
// field fades in; then the music starts, an option menu comes up, three
// copper-coloured scroll lines run along the bottom, six logo letters wobble
// and the line object runs through seven rotation phases, cross-fading to a
// second object after each cycle. The menu's last row stops the music and
// shows an information page; a click fades it out and ends the program.
#pragma once

#include "scene_common.h"
#include "scene_pacing.h"
#include "shell.h"

#include <cstdint>

namespace motionvec {

constexpr int MV_BUFFER_BYTES = 512 * 512 * 4;
constexpr int MV_STARS = 125, MV_STAR_LEVELS = 4;
constexpr int MV_LETTERS = 6, MV_LETTER_GLYPHS = 46, MV_LETTER_PITCH = 16 * MV_LETTER_GLYPHS;
constexpr int MV_STRIPS = 3, MV_STRIP_ROWS = 17, MV_STRIP_COLUMNS = 337;
constexpr int MV_COPPER_COLOURS = 48, MV_RAMP = 32;
constexpr int MV_BAND_W = 320, MV_BAND_H = 5;
constexpr int MV_PANEL_LINES = 29, MV_PANEL_COLUMNS = 40, MV_PAGE_COLUMNS = 52;
constexpr int MV_MAX_OPTIONS = 22;
constexpr int MV_MAX_VERTICES = 32, MV_MAX_EDGES = 22;

// The letters' and copper lines' charset; a space gives glyph 45.
extern const char MV_COPPER_CHARSET[];
// The menu's charset (glyph 39, the space, for anything else) and the
// information page's (glyph 48, '@', for anything else).
extern const char MV_MENU_CHARSET[];
extern const char MV_PAGE_CHARSET[];

struct Vertex3f {
  float x, y, z;
};
struct MotionObject {
  const Vertex3f* vertices;
  int vertex_count;
  const int (*edges)[2];
  int edge_count;
};
// The two objects: the six-letter word, and the two-letter word with its
// pointed figure (vertices 14 and 16 its tip).
extern const MotionObject MV_OBJECTS[2];
extern const unsigned char MV_STAR_CLASSES[MV_STARS];

// One option row: maximum 0 is an on/off option; a blank row (a line of
// text between options) reacts to nothing.
struct MenuOptionDef {
  unsigned value, minimum, maximum;
  unsigned blank;
};

// How fast a title moves: by the step (frame_speed while fast_frame is set,
// else 1.0) or by frame_speed whatever fast_frame says, and the multiples of
// that pace for the object's fades, turns and swing and the letters' wobble,
// for the star levels' rise in stage 1, and (of the step) for the information
// page's fades.
struct MotionvecPacing {
  int follows_speed;
  float motion_rate, star_rise, page_fade;
};

struct MotionvecData {
  const unsigned char* tune;
  int tune_size;
  const char* copper_texts[MV_STRIPS];  // NUL-terminated
  int copper_lengths[MV_STRIPS];        // stored lengths, the NUL counted
  const char* panel;                    // 29 lines of 40 characters
  const unsigned char* panel_glyphs;    // 8 x 6 glyphs side by side
  int panel_glyph_pitch;                // bytes a sheet row (320 or 392)
  const char* panel_charset;
  int panel_absent;                     // glyph of a character not in the charset
  int option_count;                     // the leave row comes after the options
  int first_option_line;                // panel line of option row 0
  int reprint_all;                      // the value pass prints every row, not only the last changed
  MenuOptionDef options[MV_MAX_OPTIONS];
  int menu_top, menu_top_full;
  const char* page;                     // page_lines lines of 52 characters
  int page_lines;
  const unsigned char* page_glyphs;     // 49 glyphs of 8 x 6, 392 bytes a row
  const unsigned char* letter_glyphs;   // 46 glyphs of 16 x 16, 736 bytes a row
  const char* letter_word;              // six characters of the copper charset
  const unsigned char* band_mask;       // 320 x 5
  MotionvecPacing pacing;
};
extern const MotionvecData* motionvec_data;

// ---------------------------------------------------------------- buffers, frame

extern unsigned char copper_buffer[MV_BUFFER_BYTES], object_buffer[MV_BUFFER_BYTES], panel_buffer[MV_BUFFER_BYTES];
extern const RgbaBuffer COPPER, OBJECT, PANEL;
extern int copper_dirty, panel_dirty;
extern int panel_width[2];  // texture columns shown, and their width on screen
extern unsigned char scene_part;
// This frame's step, the title's pace (the step or frame_speed) and the
// object's motion step (its pace times its motion rate).
extern float step, pace, motion_step;
// The frame's three steps from frame_speed and fast_frame.
void scene_motionvec_frame_steps();

// ---------------------------------------------------------------- the object

extern int motion_phase;
extern float spin_z, spin_y, spin_x, spin_step[3];
extern float object_depth, object_scale, object_top, drop_clock, object_alpha, depth_offset;
extern int object_index, alpha_fade_in, alpha_fade_out, phase_request, phase_first, phase_timer_running, swing_up;
extern Vertex3f object_vertices[2][MV_MAX_VERTICES];
extern FrameTimer phase_timer, hold_timer, repeat_timer;

void scene_init();
int scene_draw();
// Everything scene_init sets up after the music and the textures.
void scene_motionvec_setup();
void scene_motionvec_load_objects();
void scene_motionvec_object();
void scene_motionvec_next_phase();
void scene_motionvec_swing(float s);
void scene_motionvec_plot(int x, int y, int r, int g, int b);
// Whether the phase's end condition holds for the current angles.
int scene_motionvec_phase_done(int phase);

// ---------------------------------------------------------------- decorations

extern float star_x[MV_STARS], star_y[MV_STARS], star_levels[MV_STAR_LEVELS];
extern float letter_x_phase[MV_LETTERS], letter_y_phase[MV_LETTERS];
extern int letter_x[MV_LETTERS], letter_y[MV_LETTERS], wobble_scale, letter_lift;
extern unsigned char x_wave[360], y_wave[360];
extern unsigned char copper_strip[MV_STRIPS][MV_STRIP_ROWS][MV_STRIP_COLUMNS];
extern int copper_position[MV_STRIPS], copper_countdown[MV_STRIPS];
extern int copper_y;
extern unsigned char band_level;
extern float band_countdown;
extern int band_hold, hold_length, band_row;

void scene_starfield_init();
void scene_motionvec_letters_init();
void scene_motionvec_copper_init();
// The grey level of a star class (the brightest level for classes 4 and 5).
float scene_motionvec_star_grey(int star_class);
void scene_motionvec_stars_fade();
// Stage 1's fade of the star levels; the brightest reaching 238 starts stage 2.
void scene_motionvec_star_levels_step();
void scene_motionvec_draw_stars(float speed);
void scene_motionvec_wobble();
void scene_motionvec_copper_step(int strip);
void scene_motionvec_copper_steps(float increment);
void scene_motionvec_copper_timed(float speed);
// The three strips' pacing by fast_frame, then copper_dirty.
void scene_motionvec_copper_advance();
void scene_motionvec_band_fade();
void scene_motionvec_draw_logo();
void scene_motionvec_stamp_letter(int x, int y, int glyph, int value);

// ---------------------------------------------------------------- menu, page, input

extern int menu_row, menu_top, panel_text_top, last_option;
extern int left_held, right_held, page_fade_in, page_fade_out, quit_request, music_resumed;
extern int menu_printed, page_printed;
extern unsigned option_value[MV_MAX_OPTIONS];
extern int option_on[MV_MAX_OPTIONS];
extern char option_text[MV_MAX_OPTIONS][4];

void scene_motionvec_menu_init();
void scene_motionvec_menu_cursor();
void scene_motionvec_menu_row();
void scene_motionvec_menu_text();
void scene_motionvec_info_page();
void scene_motionvec_option_up(int row);
void scene_motionvec_option_down(int row);
// The three-character value text of option row r (4 bytes with the NUL).
void scene_motionvec_value_text(int row, char out[4]);
void scene_motionvec_leave_menu();
void scene_motionvec_put_glyph_rows(int x_origin, int y_origin, int x, int y, int glyph);
void scene_motionvec_put_glyph_green(int x_origin, int y_origin, int x, int y, int glyph);

// The window procedure's side: the pointer in stage 2, the presses and releases.
void scene_motionvec_mouse(UINT message);
LRESULT CALLBACK scene_motionvec_window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
// The main loop's timers before each frame (resume, band hold, phase
// request, the held buttons' repeat).
void scene_motionvec_timers();
int scene_motionvec_finished();

int motionvec_title_main(const MotionvecData* data);

}  // namespace motionvec
