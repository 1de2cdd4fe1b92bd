// The lit cube with a picture logo: on a dark red ground a navy band between
// two light grey lines holds a flat-shaded cube that flies in and keeps
// turning; above it a 320 x 40 logo and 40-column pages typed in white, faded
// in once the cube has arrived, each page held for ten seconds and wiped by a
// typed blank page. A click lets the page finish, wipes it, fades logo and
// text out and sends the cube away before the program ends.
#pragma once

#include "litcube.h"
#include "shell.h"

namespace vecpic {

using namespace litcube;

constexpr int VECPIC_PAGE_LINES = 11, VECPIC_PAGE_COLUMNS = 40;
constexpr int VECPIC_PAGE_CHARS = VECPIC_PAGE_LINES * VECPIC_PAGE_COLUMNS;  // 440
constexpr int VECPIC_TEXT_PAGES = 3, VECPIC_WIPE_PAGE = 3;
constexpr int VECPIC_LOGO_WIDTH = 320, VECPIC_LOGO_HEIGHT = 40, VECPIC_LOGO_ROW = 256;
constexpr int VECPIC_TEXT_ROW = 351;
constexpr float VECPIC_REST_DISTANCE = 250.0f, VECPIC_FAR_DISTANCE = 750.0f;
constexpr float VECPIC_HOLD_SECONDS = 500 * 0.02f;

struct VecpicData {
  // How a member differs from the family's first title.
  const unsigned char (*ramp)[3];     // the cube's 16 shades, dark to light
  unsigned char ink[3];               // the typed glyphs' colour
  int red_sky;                        // a red sky fades in above the band with logo and text
  int steps_by_speed;                 // every step by the speed factor, whatever the fast flag says
  const unsigned char* logo;          // 320 x 40 palette indices, 0 transparent
  const unsigned char* logo_palette;  // 16 colours of 3 bytes
  const unsigned char* font;          // 768 x 8 sheet, glyph = code - 32, 1 = set
  const char* pages;                  // three pages of 440 characters
  const unsigned char* module;
  int module_size;
  const unsigned char* jingle;        // the start-up dialog's jingle
  int jingle_size;
};
extern const VecpicData* vecpic_data;

extern unsigned char vecpic_buffer[512 * 512 * 4];
extern Cube vecpic_cube;
extern const CubeView VECPIC_VIEW;
extern const unsigned char VECPIC_RAMP[16][3], VECPIC_DARK_RAMP[16][3];
extern int page_index, next_page, type_count, type_column, type_line, page_hold;
extern float type_accum, text_alpha, sky_level;
extern int cube_arriving, text_fading_in, wipe_for_exit, text_fading_out, cube_leaving, quit_requested;
extern FrameTimer hold_timer;

void scene_init();
int scene_draw();
// Everything scene_init sets up but the music and the texture (scene_init, tests).
void scene_vecpic_setup();
void scene_vecpic_init_object();
void scene_vecpic_convert_logo();
void scene_vecpic_plot(int x, int y, int r, int g, int b, int span_mode);
void scene_vecpic_update_object(float step);
void scene_typewriter_tick(float step);
void scene_vecpic_type_char();
void scene_vecpic_put_glyph(int x0, int y0, int dx, int dy, int glyph, int r, int g, int b);
void scene_vecpic_draw_bars();
// The frame's step: the speed factor on a fast frame (on every frame where the
// member says so), else 1.
float scene_vecpic_step();
// The loop's part: the hold ends after 10 s on the hold timer.
void scene_vecpic_hold_timer();
// The loop ends after the frame in which the ending is over.
int scene_vecpic_finished();

int vecpic_title_main(const VecpicData* data);

}  // namespace vecpic
