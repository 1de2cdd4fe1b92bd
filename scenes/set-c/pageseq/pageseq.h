// The page sequence: a 640 x 220 picture logo fades in once, then the title's
// text pages (2 to 6) take turns over it in white 8x8 letters, each line
// centred on an 80-column grid and the page centred in its 22 line rows. A
// page fades in, stays for its hold time or until Enter, fades out, and the
// next follows (after the last the first). A left click while a page is shown
// fades the page and then the logo out, and the title ends. No music of its
// own: only the start-up dialog's jingle sounds.
//
// The members differ only by their data: page count, hold times, pages, font
// and logo.
#pragma once

#include "scene_common.h"
#include "shell.h"

namespace pageseq {

constexpr int SEQ_BUFFER_W = 1024, SEQ_BUFFER_ROWS = 1024;
constexpr int SEQ_PAGE_ROWS = 256;                   // rows 0..255: the page
constexpr int SEQ_LOGO_ROW = 256, SEQ_LOGO_W = 640, SEQ_LOGO_H = 220;  // rows 256..475: the logo
constexpr int SEQ_UPLOAD_ROWS = SEQ_LOGO_ROW + SEQ_LOGO_H;
constexpr int SEQ_PAGE_W = 640;
constexpr int SEQ_GLYPH = 8, SEQ_GLYPHS = 94, SEQ_FONT_W = SEQ_GLYPHS * SEQ_GLYPH;  // sheet rows 752 apart
constexpr int SEQ_MAX_PAGES = 6, SEQ_LINE_SLOTS = 30;
constexpr int SEQ_COLUMNS = 80, SEQ_LINE_ROWS = 22, SEQ_LINE_PITCH = 10, SEQ_PAGE_TOP = 20;
constexpr float SEQ_FADE = 0.02f, SEQ_HOLD_RATE = 0.4f;
constexpr int SEQ_KEY_ENTER = 13;

struct PageSeqData {
  const unsigned char* font;     // 752 x 8, glyph n (character n + 32) at columns 8n..8n+7, non-zero = set
  const unsigned char* logo;     // 640 x 220 palette indices, 0 transparent
  const unsigned char* palette;  // 3-byte RGB entries, entry 0 unused
  int palette_entries;
  const char* pages;             // the pages one after another, each ended by '@'; NUL-terminated
  int page_count;                // 2 to 6
  float hold_times[SEQ_MAX_PAGES];  // units of 0.4 x step
  const unsigned char* jingle;   // the start-up dialog's jingle
  int jingle_size;
};
extern const PageSeqData* pageseq_data;

// rows 0..255 the page, 256..475 the logo
extern unsigned char text_buffer[SEQ_BUFFER_W * SEQ_BUFFER_ROWS * 4];
extern const RgbaBuffer TEXT_BUFFER;
extern int texture_dirty;

extern const char* text_pages[SEQ_MAX_PAGES];
extern int page_line_x[SEQ_MAX_PAGES * SEQ_LINE_SLOTS];
extern int page_y[SEQ_MAX_PAGES];

struct PageSequence {
  int page_index;
  float page_alpha, logo_alpha;
  int fading_in, logo_fading_in, fading_out;
  int quit_request;
  float hold_timer;
};
extern PageSequence seq;
extern int music_flag;  // cleared by "Retro!"; nothing stops music at exit

void scene_init();
int scene_draw();
// Everything scene_init does but the texture: state, pages, logo, placement.
void scene_seq_setup();

void scene_seq_measure();
void scene_seq_print();
void scene_seq_put_glyph(int x, int y, int dx, int dy, int glyph);
void scene_seq_step();
void scene_seq_draw_logo();
void scene_logo640_to_rgba();

// The window procedure's left press: accepted only while neither fading in
// nor fading out; it starts the closing fade.
void scene_seq_left_click();
// The loop's end: the closing was asked for and its fades are done.
int scene_seq_closed();

extern ShellTitle pageseq_title;  // the shell table every member runs
int pageseq_title_main(const PageSeqData* data);

}  // namespace pageseq
