// Proportional text pages revealed through a pattern: a paletted logo on the
// left, a framed box, and six pages of proportional text on the right, each
// revealed band by band through a 400 x 256 dissolve pattern, held, hidden
// through the same pattern turned by 180 degrees and followed by the next;
// everything fades in from black once at the start.
#pragma once

#include "scene_common.h"
#include "shell.h"

namespace patternpages {

constexpr int PAGES = 6, LINE_SLOTS = 30, BANDS = 13;
constexpr int TEXT_WIDTH = 400, TEXT_ROWS = 104, LINE_PITCH = 10;
constexpr int LOGO_WIDTH = 216, LOGO_ROWS = 103, LOGO_TOP = 104;
constexpr int PATTERN_ROWS = 256, FONT_PITCH = 1280, GLYPH_ROWS = 8, GLYPH_CELL = 16;
constexpr int CHARSET_LENGTH = 78, NO_GLYPH = 78;
constexpr float SHOW_HOLD = 350.0f, HIDE_HOLD = 30.0f;

struct PatternPagesTitle {
  const char* name;
  const char* pages;              // six NUL-terminated pages, lines ended by '~'
  int pages_size;                 // bytes of all six
  const unsigned char* font;      // 1280 x 8, glyph n at columns 16n .. 16n + 15, non-zero = set
  const unsigned char* logo;      // 216 x 103 colour numbers
  const unsigned char* palette;   // 3 bytes a colour
  int colours;
  const unsigned char* pattern;   // 400 x 256, non-zero = set
  const unsigned char* module;
  int module_size;
  const unsigned char* jingle;    // the picture start-up dialog's tune
  int jingle_size;
};

extern const char CHARSET[];  // 78 characters, the space last
extern const unsigned char WIDTHS[80];
extern const float BAND_START[BANDS];

extern const PatternPagesTitle* title;
extern unsigned char buffer_pixels[512 * 512 * 4];
extern const RgbaBuffer BUFFER;
extern unsigned char text_mask[TEXT_ROWS][TEXT_WIDTH];
extern unsigned char reveal_pattern[2 * PATTERN_ROWS][TEXT_WIDTH];
extern const char* text_pages[PAGES];
extern int line_start[PAGES * LINE_SLOTS];
extern float band_counter[BANDS];
extern int page_index, pattern_phase, hidden;
extern float hold;
extern float grey, green, blue, alpha;
extern int fading, whole_image_dirty, texture_dirty;
// The start-up dialog's music flag: 1 until "Retro!" starts the title with music.
extern int skip_music;

int scene_patternpages_char_index(char c);
void scene_patternpages_convert_logo();
void scene_patternpages_layout();
void scene_patternpages_put_glyph(int x, int y, int glyph);
void scene_patternpages_render_page();
void scene_patternpages_reveal();
void scene_patternpages_step();
void scene_patternpages_fade_in();
void scene_patternpages_draw_box();

// Everything scene_init does after the music and the texture.
void scene_patternpages_setup(const PatternPagesTitle* t);
void scene_init();
int scene_draw();
int patternpages_title_main(const PatternPagesTitle* t);

}  // namespace patternpages
