// The DirectDraw scene with grey bands, a proportional scroller and a
// gradient band: a logo at the top, six overlapping bands of a grey skyline
// scrolling sideways at six speeds above their squashed upside-down
// reflection, a proportional scroller that stops once at a marked place, and
// a colour gradient behind whatever is still black in the middle.
#pragma once

#include <cstdint>

#include "ddshell.h"

namespace ddbands {

constexpr int LOGO_WIDTH = 320, LOGO_HEIGHT = 74;
constexpr int PICTURE_WIDTH = 640, PICTURE_HEIGHT = 156, DOUBLED_WIDTH = 2 * PICTURE_WIDTH;
constexpr int BANDS = 6, BAND_ROWS = 26, REFLECTION_ROWS = 14;
constexpr int FONT_WIDTH = 728, FONT_HEIGHT = 46, FONT_GLYPHS = 43, FONT_SPACE = 26;
constexpr int GRADIENT_ROWS = 126;
constexpr int PAUSE_FRAMES = 100;
constexpr char PAUSE_MARK = '@';

// The font's alphabet, and each glyph's width in columns.
extern const char PROP_ALPHABET[FONT_GLYPHS + 1];
extern const int PROP_WIDTHS[FONT_GLYPHS];

// Band k's speed (columns a frame) and greys (g stands for g x 0x010101).
struct BandRow {
  int speed, grey, reflection_grey;
};
extern const BandRow BAND_TABLE[BANDS];
// The gradient band's colours (0x00RRGGBB) from its top, in runs of rows.
struct GradientRun {
  uint32_t colour;
  int rows;
};
constexpr int GRADIENT_RUN_COUNT = 49;
extern const GradientRun GRADIENT_RUNS[GRADIENT_RUN_COUNT];

// One program's data: its logo (320 x 74 words 0x00BBGGRR, 0 transparent),
// band picture (640 x 156 bytes, non-zero set), proportional font (728 x 46
// words 0x00BBGGRR, above 0 set) and scroll text (capitals, NUL-ended, '@'
// marking the pause).
struct BandsTitle {
  const uint32_t* logo;
  const unsigned char* picture;
  const uint32_t* font;
  const char* scroll;
};

struct BandsState {
  const BandsTitle* title;
  // Sizes after the scene is scaled.
  float speed;
  int right_limit, scroller_row, gradient_row, band_row, reflection_row;
  unsigned char doubled[PICTURE_HEIGHT * DOUBLED_WIDTH];
  uint32_t font[FONT_WIDTH * FONT_HEIGHT];  // red and blue exchanged
  int glyph_offset[FONT_GLYPHS];
  uint32_t gradient[GRADIENT_ROWS];  // row r's colour
  int band_position[BANDS];
  // The scroller: the first character drawn, its position and when it has
  // gone past the left edge; the pause.
  int text_pointer;
  float scroll_x;
  int threshold;
  int pause_counter;
  unsigned char pause_latch;
};

extern BandsState bands;

// Before the start-up dialog: the unscaled sizes.
void scene_dd_reset(const BandsTitle* title);
void dd_scale_scene();
void dd_scene_init();
void scene_dd_double_picture();
void scene_dd_prop_offsets();
// The glyph a character is drawn with (the space for one not in the alphabet).
int scene_dd_prop_glyph(char c);
void scene_dd_blit_keyed();
void scene_dd_bands();
void scene_dd_prop_scroller();
void scene_dd_fill_band();
// One frame of the scene (the shell clears before and presents after it).
void scene_dd_frame();

// The shell's record for a program of this scene.
DdProgram bands_program(const char* title, const unsigned char* module, int module_size);

}  // namespace ddbands
