// The multi-line scrollers: a stack of independent one-line scrollers, each
// with its own text, colour and speed, drawn into one RGBA buffer and shown
// doubled. Three members differ by a form table:
// - LINES (remake-188): 25 lines of an 8 x 6 font in a yellow-to-pink ramp
//   over a one-colour picture, with a dark shadow; Escape flips to a second
//   picture shown alone, and back;
// - RED (remake-189): 35 lines of an 8 x 8 font in a red ramp filling the screen;
// - CYCLE (remake-190): 61 lines of a 6 x 5 font in cycling colours under a
//   still title picture until a right click starts them; the mouse then
//   scrolls the view over the stack and a left click ends the program.
#pragma once

#include "scene_common.h"
#include "shell.h"

namespace multiscroll {

enum MultiScrollKind { KIND_LINES, KIND_RED, KIND_CYCLE };

constexpr int MAX_LINES = 61;
constexpr int MASK_BYTES = 366 * 377;  // the largest mask: 61 lines of 6 rows of 377 bytes
constexpr int CYCLE_COLOURS = 75;

// How a member lays out its lines.
struct MultiScrollForm {
  int lines;
  int rows;           // mask rows of a line
  int row_length;     // bytes of a mask row
  int glyph_w, glyph_h;
  int glyph_below;    // a glyph is written when the countdown falls below this
  int glyph_column;   // windowed; RED: the strip width
  int shift_first;    // first column that moves one place left
  int visible;        // columns drawn; RED: the strip width
  int source_first;   // mask column of the first drawn pixel
  int buffer_top;     // buffer row of line 0
  float timed_k;
  int absent_glyph;   // glyph of a character not found, or the charset's last
  // Glyph n of the font at byte n x glyph_step (+ skip_bytes from glyph
  // skip_from on), rows `stride` bytes apart.
  int glyph_step, stride, skip_from, skip_bytes;
  int glyph_count;
  const char* charset;
  int steps[MAX_LINES];
  float countdowns[MAX_LINES];  // before the member's init turns them
  float reloads[MAX_LINES];
  unsigned char colours[MAX_LINES][3];  // fixed line colours (LINES, RED)
};
// The form of a kind (built on first use).
const MultiScrollForm* scene_multiscroll_form(MultiScrollKind kind);

// A member's own data.
struct MultiScrollTitle {
  MultiScrollKind kind;
  const char* texts;  // the line texts one after another, each ended by '~'
  int texts_size;
  const unsigned char* font;
  int font_size;
  const unsigned char* picture_a;  // LINES: 320 x 256; CYCLE: the 320 x 215 title picture
  const unsigned char* picture_b;  // LINES: 320 x 256
  const unsigned char* tune;
  int tune_size;
  const unsigned char* jingle;
  int jingle_size;
};
extern const MultiScrollTitle* title;
extern const MultiScrollForm* form;

// Line state.
extern unsigned char mask[MASK_BYTES];
extern const char* line_text[MAX_LINES];
extern int line_length[MAX_LINES];  // characters + 1
extern int text_position[MAX_LINES];
extern int glyph_countdown[MAX_LINES];
extern int steps_per_frame[MAX_LINES];
extern float timed_countdown[MAX_LINES], timed_reload[MAX_LINES];
extern int spacing;       // buffer rows between lines
extern int shift_last;    // last column that moves one place left
extern int glyph_column;  // column a new glyph goes to

extern const RgbaBuffer BUFFER;  // the 512 x 512 work buffer

// Member state.
extern int picture_flag, redraw_flag, scroller_off;  // LINES
extern int flip_requested;                           // LINES: an Escape press waits
extern int strip_width, quad_width;                  // RED
extern int started, offsets_off, view_top, mouse_y, upload_flag;  // CYCLE
extern float colour_phase;
extern unsigned char cycle[2 * CYCLE_COLOURS][3];

// Everything the member's init sets up before the music and textures: the
// form, the line texts, the countdowns and the mask.
void scene_multiscroll_reset(const MultiScrollTitle* t);

// The shared line routines.
void scene_multiscroll_put_glyph(int column, int n, int glyph);
void scene_multiscroll_line_to_rgba(int n);
// One step: the glyph countdown and the shift (scene_multiscroll_shift), then
// the line drawn into the buffer.
void scene_multiscroll_shift(int n);
void scene_multiscroll_step(int n);
void scene_multiscroll_steps(float increment);
void scene_multiscroll_timed(float x);
void scene_multiscroll_advance();
int scene_multiscroll_glyph(char c);

// LINES.
void scene_multiscroll_draw_picture();
void scene_lines_init();
void scene_lines_setup();  // all of the init after the music and the texture
int scene_lines_draw();
WPARAM scene_lines_loop();

// RED.
void scene_red_init();
void scene_red_setup();
int scene_red_draw();

// CYCLE.
void scene_multiscroll_picture_to_mask();
void scene_multiscroll_frame();
void scene_cycle_init();
void scene_cycle_setup();
int scene_cycle_draw();
void scene_cycle_message(UINT message);
LRESULT CALLBACK scene_cycle_window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

int multiscroll_title_main(const MultiScrollTitle* t);

}  // namespace multiscroll
