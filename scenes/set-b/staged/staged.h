// The staged intro with typed pages, in seven stages on a 640 x 512 scene: a
// red dot crosses a dark blue screen; a framed bar opens and its picture
// slides in; the background fades to black; a logo strip slides in from the
// right and a small tag slides into view; black stripes are taken away from
// both ends to uncover a wavy logo; then pages of light-grey text are typed a
// character at a time under the logo, each held two seconds and wiped by a
// curtain of scanlines closing towards the middle.
#pragma once

#include "shell.h"

namespace staged {

constexpr int STAGED_BUFFER = 1024;
constexpr int STAGED_PAGE_ROWS = 200, STAGED_PICTURE_ROWS = 206;
constexpr int STAGED_STRIPES = 200;
constexpr int STAGED_GLYPHS = 60, STAGED_SHEET_W = 480;
constexpr int STAGED_LOGO_ROWS = 56, STAGED_WAVE_ROW = 56, STAGED_WAVE_ROWS = 128;
constexpr int STAGED_BAR_ROW = 184, STAGED_TAG_ROW = 194, STAGED_TAG_H = 12, STAGED_TAG_COLUMN = 70;
constexpr int STAGED_MAX_PAGES = 8;
constexpr float STAGED_PAGE_HOLD = 100 * 0.02f;

// A paletted picture: one index a byte, 3-byte colours.
struct StagedPicture {
  const unsigned char* pixels;
  int width, height;
  const unsigned char* palette;
  int colours;
};

struct StagedData {
  const char* pages;  // the pages one after another, lines ended by '~', each page by '@'
  int page_count;
  StagedPicture logo;     // 640 x 56, the logo strip
  StagedPicture wave;     // 640 x 128, the wavy logo
  StagedPicture tag;      // 68 or 70 x 12
  int tag_transparent;    // the tag's transparent index (3, or 0)
  const unsigned char* grey;  // 70 x 8, non-zero = set, in the bar's picture
  const unsigned char* bar;   // 390 x 10 palette indices: the frame bar, its edges and middle
  const unsigned char* bar_palette;
  int bar_colours;
  const unsigned char* font;  // 480 x 8, glyph = code - 32, non-zero = lit
  const unsigned char* module;
  int module_size;
  const unsigned char* jingle;  // the start-up dialog's jingle
  int jingle_size;
};
extern const StagedData* staged_data;

extern unsigned char page_buffer[STAGED_BUFFER * STAGED_BUFFER * 4];
extern unsigned char picture_buffer[STAGED_BUFFER * STAGED_BUFFER * 4];
extern int page_dirty, picture_dirty;
extern int wobble_table[512];
extern int stripe_flags[STAGED_STRIPES];
extern int stage;
extern float clear_r, clear_g, clear_b;
extern float dot_x, dot_y, frame_top, frame_bottom, frame_gap, bar_slide, logo_slide, cover_edge, tag_slide;
extern int tag_row, stripe_low, stripe_high;
extern int typer_column, line_offset, text_position, typer_x, typer_y, page_index;
extern float accumulator, accumulator_rate;
extern int curtain_a, curtain_b, curtain_active, busy;
extern float wobble_p1, wobble_p2;
extern int music_off;  // the start-up dialog's music flag: 1 until "Retro!"

void scene_init();
int scene_draw();
// Everything scene_init sets up but the music and the textures (scene_init, tests).
void scene_staged_setup();
void scene_staged_load_pictures();
// One frame's accumulator: true when a tick runs.
bool scene_staged_tick();
// The stage step of stages 0 to 4; `dot` gets the red dot's screen place (null: not drawn).
void scene_staged_step(void (*dot)(int x, int y));
// The stripes' step of stage 5: the stripes at the cursors go, `stripe` gets
// each one left (null: nothing drawn), and on this frame's accumulator tick
// the cursors move on.
void scene_staged_stripes_step(bool tick, void (*stripe)(int k));
void scene_staged_typer(bool tick);
// The glyph at (x + 8 column, y + line) of the page buffer.
void scene_staged_put_glyph(int x, int y, int column, int line, int glyph);
void scene_staged_curtain_step(bool tick);
// The main loop's part: a page held 2 s lets the curtain run.
void scene_staged_hold();

int staged_title_main(const StagedData* data);

}  // namespace staged
