// The title slide with spiralling glyphs: a 320 x 75 picture at the top
// (shown 640 x 150), below it a dark blue band framed by two gradient lines,
// in the band a page of title text whose lines are tinted by 40 slowly
// rotating colours, and over the band a stream of shadowed 16 x 16
// characters of a scroll text that spiral inward along a damped path,
// shrinking from 16 to 3 pixels before they vanish.
#pragma once

#include "shell.h"

namespace slides {

constexpr int SLIDES_PICTURE_W = 320, SLIDES_PICTURE_H = 75, SLIDES_BUFFER_H = 256;
constexpr int SLIDES_TITLE_GLYPHS = 56, SLIDES_TITLE_SHEET_W = 448;
constexpr int SLIDES_STRIP_W = 960, SLIDES_STRIP_H = 16;
constexpr int SLIDES_SLOTS = 80, SLIDES_SLOTS_FILLED = 81;
constexpr int SLIDES_PATH = 802;
constexpr int SLIDES_LINE_COLOURS = 40, SLIDES_BAR_COLOURS = 59, SLIDES_TEXT_LINES = 20;
constexpr int SLIDES_BLANK_FLYER = 54, SLIDES_SPACE_FLYER = 53;

enum SlidesMusic { SLIDES_XM, SLIDES_SC68 };
// The slide of the first members, and the reworked slide with a bottom
// scroller: bands cycling the title's bar colours in opposite directions,
// flyers from a vertical glyph strip shrinking over 20 frames.
enum SlidesForm { SLIDES_FORM_SLIDE, SLIDES_FORM_SCROLLER };

struct SlidesData {
  const unsigned char* picture;  // 320 x 75 palette indices, 0 transparent
  const unsigned char* palette;
  int colours;
  const unsigned char* title_font;  // 448 x 8, non-zero = set
  const char* title_text;           // NUL-terminated, lines ended by '~'
  const unsigned char* strip_mask;  // 960 x 16, non-zero = set
  const char* flyer_text;
  int flyer_length;
  const int* path;                  // 802 entries: two runs of 400 values, each ended by -1
  const unsigned short* line_colours;  // 40 12-bit colours
  int music;                        // SlidesMusic
  const unsigned char* tune;
  int tune_size;
  const unsigned char* jingle;      // the start-up dialog's jingle
  int jingle_size;
  // The scroller form (left out by the slide form):
  int form;                          // SlidesForm
  const unsigned short* bar_amiga;   // 59 12-bit bar colours
  const char* scroll_text;           // the bottom scroller's text in the title charset
  int scroll_length;
};
extern const SlidesData* slides_data;

struct FlyerSlot {
  int glyph, frame;
  float timer, x_index, y_index;
};

extern const char title_charset[], flyer_charset[];
extern unsigned char picture_buffer[SLIDES_PICTURE_W * SLIDES_BUFFER_H * 4];
extern unsigned char strip_buffer[SLIDES_STRIP_W * SLIDES_STRIP_H * 4];
extern int picture_dirty, strip_dirty, colours_dirty;
extern FlyerSlot slots[SLIDES_SLOTS_FILLED];
extern unsigned char line_rgb[SLIDES_LINE_COLOURS][3];
extern unsigned char bar_colours[SLIDES_BAR_COLOURS][3];
extern float rotation_countdown, flyer_ticks;
extern int flyer_position;
extern int band_bottom, line_offset;
extern int no_music;  // the start-up dialog's music flag: 1 until "Retro!"

void scene_init();
int scene_draw();
// Everything scene_init sets up but the music and the textures (scene_init, tests).
void scene_slides_setup();
void scene_slides_build_strip();
void scene_slides_render_text();
void scene_slides_convert_colours();
int scene_slides_next_char();
// The colour rotation of one frame.
void scene_slides_rotate_colours();
// One frame of the flyers; `draw` gets each shown flyer (screen x, y, size, glyph; null: nothing).
void scene_slides_flyers_step(void (*draw)(int x, int y, int size, int glyph));
int scene_slides_flyer_size(int frame);  // 0: not drawn
// The picture quad (640 x 150 from row `top`) and the 20 tinted text lines
// (18 rows each from row `top`), their texture uploaded when dirty.
void scene_slides_draw_picture(float top);
void scene_slides_draw_text_lines(float top);
// The main loop's part: the 0.02 s flyer ticks.
void scene_slides_start_ticks();
void scene_slides_ticks();
void scene_slides_stop_music();

// ---- the scroller form ----
constexpr int SLIDES_VSTRIP_W = 16, SLIDES_VSTRIP_GLYPHS = 34, SLIDES_VSTRIP_H = 16 * SLIDES_VSTRIP_GLYPHS;
constexpr int SLIDES_SCROLL_ROWS = 8, SLIDES_SCROLL_COLUMNS = 408, SLIDES_SCROLL_RGBA_W = 400;
extern const char vstrip_charset[];
extern float bar_offset_top, bar_offset_bottom;
extern unsigned char scroll_bytes[SLIDES_SCROLL_ROWS][SLIDES_SCROLL_COLUMNS];
extern unsigned char scroll_rgba[SLIDES_SCROLL_RGBA_W * SLIDES_SCROLL_ROWS * 4];
extern int scroll_dirty, scroll_counter, scroll_position, scroll_width, scroller_x;
void scene_slides_build_vstrip();
void scene_slides_scroll_step();
void scene_slides_scroller_setup();  // the form's part of scene_slides_setup
int scene_slides_scroller_draw();
// The bar colour of segment i at an offset: the non-negative remainder modulo 59.
const unsigned char* scene_slides_bar(float offset, int i);

int slides_title_main(const SlidesData* data);

}  // namespace slides
