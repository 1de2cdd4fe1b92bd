// The slide-page scene: a 30-character line in an 8x8 font that slides into the
// middle of the screen character by character, holds and slides out; a sine
// scroller in a 16x12 font through raster colours; and a paletted logo that
// squashes to its centre line and stretches back. The SidMon music screens
// built on it play a SidMon module instead of the SC68 tune, tint the scroller
// with their own rows and cut a 51-row logo into seven bands that bob up and
// down on their own.
#pragma once

#include "scene_common.h"
#include "shell.h"

namespace slidepage {

// The SidMon music screen's part of a title: its module (played through the
// SidMon 1 driver) and its size.
struct SidmonScreen {
  const unsigned char* module;
  int module_size;
};

// What one title of the family brings: its texts, logo and the values that
// differ between the titles.
struct SlideTitle {
  const char* const* text_pages;  // lines of exactly 30 characters
  int page_count;                 // the page index runs modulo this
  const char* scroll_text;
  int scroll_length;              // the length constant: string length + 1
  int wobble_reset;               // 1: the wobble phase goes back to 0 when the text restarts
  const unsigned char* logo;      // 320 x 56 colour indices, 0 transparent
  const unsigned char* logo_palette;  // 3 bytes R, G, B by index
  int palette_entries;
  const unsigned char* page_font;    // 8x8, 50 glyphs in the order of page_charset
  const unsigned char* scroll_font;  // 16x12, 60 glyphs in the order of scroll_charset
  // Null: the SC68 tune, the squashing 320 x 56 logo and the family's raster
  // colours. Set: the SidMon screen with its 320 x 51 logo in seven bands.
  const SidmonScreen* sidmon = nullptr;
};

// The running title; set by the title's main() before the shell starts.
extern const SlideTitle* title;

constexpr int LOGO_WIDTH = 320;
constexpr int LOGO_HEIGHT = 56;
constexpr int BAND_LOGO_HEIGHT = 51, BANDS = 7, BAND_ROWS = 7;
constexpr int LOGO_MARGIN = 12;
constexpr int LINE_LENGTH = 30;
constexpr int TARGET_SUM = 3480;
constexpr int STRIP_WIDTH = 304;
constexpr int STRIP_HEIGHT = 12;
constexpr int PAGE_GLYPHS = 50;
constexpr int SCROLL_GLYPHS = 60;

extern const char page_charset[];
extern const char scroll_charset[];

// Buffers (512 pixels wide): page, logo; the scroller uses scene_work_buffer.
extern unsigned char page_buffer[512 * 512 * 4];
extern unsigned char logo_buffer[512 * 512 * 4];

// Tables built at start.
extern int line_colours[8][35][3];
extern int raster_table[96][3];
extern int wobble[256];
extern int slide_speed[LINE_LENGTH];

// Slide state.
extern float slide_position[LINE_LENGTH];
extern int slide_state;       // 0 in from the left, 1 out to the right, 2 in from the right, 3 out to the left
extern float position_sum;
extern int target_sum;
extern int page_index;
extern int advance_flag;
extern char current_line[LINE_LENGTH + 1];

// Scroller state.
extern unsigned char strip_pixels[STRIP_HEIGHT * STRIP_WIDTH];
extern ScrollStrip strip;
extern float wobble_phase;
extern float wobble_speed;

// Logo state.
extern float logo_h;
extern float logo_top;
extern int logo_direction;
extern int logo_upload;

// The SidMon screen's bands: their phases and offsets, the step table, and
// the flag the 1/120 s band timer sets.
extern unsigned char band_phase[BANDS];
extern int band_offset[BANDS];
extern unsigned char band_step[256];
extern int band_update;
extern FrameTimer band_timer;

// Scene hooks.
void scene_init();
int scene_draw();

void scene_slidepage_init_tables();
void scene_slidepage_init_scroller();
void scene_logo_to_rgba();
void scene_clear_page_buffer();
void scene_put_glyph(int x0, int y0, int x, int y, int glyph);
void scene_slidepage_update_line();
void scene_slidepage_update_scroller();
void scene_slidepage_render_scroller(int x0, int y0);
void scene_slidepage_step_logo();  // the squash and stretch of one frame
void scene_slidepage_draw_logo();
void scene_sidmontext_init_bands();  // phases and the step table
void scene_sidmontext_step_bands();  // one update, when the band timer asked for it
void scene_sidmontext_bands();       // the step and the seven band quads
void scene_sidmontext_band_clock();  // the loop's part: the flag every 1/120 s
void scene_sidmontext_start_band_clock();

// The whole program of a slide-page title: its shell table, then the shell.
int slidepage_title_main(const SlideTitle* data);

}  // namespace slidepage
