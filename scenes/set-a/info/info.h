// The info screen: a text page rendered once at full horizontal resolution in
// a dark box between thin bars, a 320 x 70 logo at double size below it, and
// the title's tune. Nothing moves.
#pragma once

#include "shell.h"

namespace info {

constexpr int INFO_TEXT_WIDTH = 1024;  // text buffer row, pixels
constexpr int INFO_LOGO_BUFFER_WIDTH = 512;
constexpr int INFO_LOGO_WIDTH = 320, INFO_LOGO_HEIGHT = 70;

// How a member draws its text.
enum InfoInk {
  INFO_INK_EDGED,  // two passes: a lighter top-left edge and a dark blue shadow
  INFO_INK_PLAIN,  // one pass
};

// One member of the family: its layout, colours and text form.
struct InfoLayout {
  int text_x, logo_x, y;                       // windowed
  int full_text_x, full_logo_x, full_y;        // full screen
  unsigned char box[3], bar[3];
  int bar_count;                               // 2 or 3
  int bar_rows[3], full_bar_rows[3];
  int lines, columns, pitch;
  int start_row, full_start_row;
  int quad_width, texel_rows;
  int logo_row, full_logo_row;
  InfoInk ink;
  unsigned char ink_colour[3], ink_highlight[3];  // pass 1 (and the one pass)
  int highlight_first, highlight_last;            // lines drawn in the highlight colour
  unsigned char edge_colour[3], edge_highlight[3], shadow_colour[3];  // pass 2 of the edged form
};

extern const InfoLayout INFO_LAYOUT_045;  // remake-045 and remake-050
extern const InfoLayout INFO_LAYOUT_047;  // remake-047 and remake-057
extern const InfoLayout INFO_LAYOUT_049;

// The title's data.
struct InfoData {
  const InfoLayout* layout;
  const unsigned char* logo;  // 320 x 70 of 0x00BBGGRR (red, green, blue, unused bytes)
  const unsigned char* font;  // 8 x 8 glyphs, glyph n at 64 n; glyph = code - 32
  int font_glyphs;
  const char* text;           // lines x columns characters
};
extern const InfoData* info_data;

extern unsigned char info_text_buffer[INFO_TEXT_WIDTH * 1024 * 4];
extern unsigned char info_logo_buffer[INFO_LOGO_BUFFER_WIDTH * 512 * 4];
extern int info_changed;
// Layout state.
extern int info_text_x, info_logo_x, info_y, info_logo_row, info_start_row;
extern int info_bar_rows[3];

void scene_init();
int scene_draw();
void scene_info_draw_bars();
void scene_info_render_text();
void scene_info_copy_logo();
void scene_info_apply_layout(int full_screen);  // layout state from the member table
// One glyph into the text buffer; per ink pixel the colour comes from `shade`.
typedef void (*InfoShade)(unsigned char* pixel, int line);
void scene_put_glyph(int code, int x, int y, int line, InfoShade shade);

// remake-049's window hides the pointer only in full screen: the shell's window
// hid it in both modes, so a windowed run shows it again (once, after the
// window exists).
void scene_info_pointer_for_mode();

// The entry of the members that ask "Start FullScreen ?" instead of the
// start-up dialog. Returns the exit code.
int info_run_question_title(const ShellTitle* title);
// The whole program of a member: its shell table by layout, then its entry.
int info_title_main(const InfoData* data);

}  // namespace info
