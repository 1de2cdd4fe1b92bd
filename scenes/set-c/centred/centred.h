// Centred text pages: screens of 8x8 text, each line centred on an 80-column
// grid, printed with a black drop shadow into a 1024-wide text buffer. The
// swinging forms show the nine lines of a page as nine strips, twice as high,
// whose heights follow a stored wave like a rolling drum; the still forms show
// one page of up to 22 lines as a 640 x 400 picture. In the cycling form four
// pages take turns: a page fades in, stays until the right button asks for
// the next, fades out, and the next is printed. No music of its own: only the
// start-up dialog's jingle sounds.
//
// The members differ by their form, pages, font and colours.
#pragma once

#include "scene_common.h"
#include "shell.h"

namespace centred {

enum CentredForm {
  FORM_CYCLE,       // four pages on the swinging strips, faded in turn
  FORM_SWING_HALF,  // one page swinging, the wave 0.5 a frame (frame_speed x 0.5 with the fast flag)
  FORM_SWING,       // one page swinging, the wave frame_speed x 0.5 a frame
  FORM_STILL,       // one still page
  FORM_LETTERBOX,   // one still page between two black bands
};

constexpr int PAGE_BUFFER_W = 1024, PAGE_BUFFER_ROWS = 1024;
constexpr int PAGE_W = 640, PAGE_COLUMNS = 80, GLYPH = 8, LINE_PITCH = 9, LINE_SLOTS = 30;
constexpr int SWING_ROWS = 256, STILL_ROWS = 200;
constexpr int CYCLE_PAGES = 4, STRIPS = 9;
constexpr int WAVE_FRAMES = 512, WAVE_PERIOD = 64, WAVE_ENTRIES = WAVE_FRAMES * STRIPS;
constexpr int WAVE_TOP = 20, WAVE_BOTTOM = 203;
constexpr int WIDE_FONT_W = 768, NARROW_FONT_W = 472;  // 96 glyphs (32..127) or 59 (32..90)

struct CentredData {
  CentredForm form;
  const unsigned char* font;  // glyph n at columns 8n..8n+7 of 8 rows, font_w bytes apart
  int font_w;
  const char* pages;          // the pages one after another, each ended by '@'; NUL-terminated
  unsigned char clear[3];     // clear colour
  unsigned char text[3];      // text colour
  const unsigned char* jingle;  // the start-up dialog's jingle
  int jingle_size;
};
extern const CentredData* centred_data;

extern unsigned char text_buffer[PAGE_BUFFER_W * PAGE_BUFFER_ROWS * 4];
extern const RgbaBuffer TEXT_BUFFER;
extern int texture_dirty;

extern const char* text_pages[CYCLE_PAGES];
extern int page_line_x[CYCLE_PAGES * LINE_SLOTS];

struct PageCycle {
  int page_index;
  float page_alpha;
  int fading_in;
  int page_change_request;
  int page_written;
  float wave_accumulator;
};
extern PageCycle cycle;

extern int line_wave_table[WAVE_ENTRIES];
extern int wave_index;
extern int strip_y[STRIPS];
extern float wave_tick;  // the single-page swinging forms' accumulator
extern int music_flag;   // cleared by "Retro!"; no music plays

void scene_init();
int scene_draw();
// Everything scene_init does but the texture: state, pages printed, placement.
void scene_pages_setup();

int page_count();       // 4 in the cycling form, 1 in the others
int page_rows();        // 256 on the swinging strips, 200 on the still pages
int page_top();         // buffer row of a page's shadow pass: 2, or 0 on the still pages
bool swinging();
void scene_pages_measure();
void scene_pages_print();
void scene_pages_put_glyph(int x, int y, int dx, int dy, int glyph, int shadow);
void scene_pages_wave_step();
void scene_pages_cycle_step();
void scene_pages_wave_tick();
void scene_pages_fill_wave();

// The window procedure's right press: a page change is asked for only while
// the page is not fading in and no request is pending.
void scene_pages_right_click();

// Letterbox bands: rows [0, band_top_end) and [band_bottom, window height), and the text top below centre_y.
extern int band_top_end, band_bottom, still_top;

int centred_title_main(const CentredData* data);

}  // namespace centred
