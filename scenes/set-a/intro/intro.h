// The intro sequence scene: three phases that follow the XM module. Phase 0
// shows a 640 x 512 picture (stored packed) with a stencil typer beside it
// whose letters are holes through a black layer; at order 6 of the module the
// screen fades to white (phase 1); phase 2 shows a logo at double height, five
// bit-plane balls turning as one flat figure above it and a page typer below
// it whose pages pause, wipe away and follow one another.
#pragma once

#include "scene_common.h"
#include "shell.h"

namespace intro {

constexpr int PICTURE_WIDTH = 640, PICTURE_HEIGHT = 512;
constexpr int PICTURE_BYTES = PICTURE_WIDTH * PICTURE_HEIGHT;  // 327680
constexpr int LOGO_WIDTH = 640, LOGO_HEIGHT = 136;
constexpr int BALL_SIZE = 40;
constexpr int PAGES = 10;
constexpr int GLYPH = 16, FONT_WIDTH = 704;  // 44 glyphs side by side
constexpr int TYPER_WIDTH = 1024, TYPER_ROWS = 256, TYPER_COLUMNS = 576;
constexpr int PICTURE_BUFFER_WIDTH = 1024;
constexpr int CANVAS_WIDTH = 256, CANVAS_ROWS = 102, BALL_TEXTURE_ROWS = 128;
constexpr int BALLS = 5;
extern const char CHARSET[];  // "ABCDEFGHIJKLMNOPQRSTUVWXYZ.,/:'?!1234567890 "

struct IntroTitle {
  const unsigned char* packed_picture;  // the picture's PackedBlob
  int packed_size;
  const char* packed_tag;               // its four-character tag
  const unsigned char* logo;            // 640 x 136 colour indices, 0 transparent
  const unsigned char* ball;            // 40 x 40, non-zero = the disc
  const unsigned char* colours;         // 3 bytes an entry; ball value v uses entry v + 4
  int colour_entries;
  const unsigned char* font;            // 704 x 16, one byte a pixel
  const char* const* pages;             // 10 pages: '~' new line, '@' end of page
  const unsigned char* module;
  int module_size;
};
extern const IntroTitle* title;

extern int scene_part;     // the phase, 0 to 2
extern int music_off;      // 1 until the dialog is left with its start button
extern int click_ends;     // the loop's left click ends the program (phase 2)
extern int scene_left, scene_top;
extern float grey;

extern unsigned char* picture_indices;  // PICTURE_BYTES from the heap, null when not unpacked
extern unsigned char picture_buffer[PICTURE_BUFFER_WIDTH * 1024 * 4];
extern unsigned char typer_buffer[TYPER_WIDTH * TYPER_ROWS * 4];
extern unsigned char ball_buffer[CANVAS_WIDTH * BALL_TEXTURE_ROWS * 4];
extern unsigned char planes[CANVAS_WIDTH * CANVAS_ROWS];
extern int picture_dirty, typer_dirty;

struct Typer {
  int page, position, column, line_offset;
  float accumulator, speed;
  int row_pass;  // phase 0: 0 = even rows next, 1 = odd rows
  int paused, wiping, wipe_row;
};
extern Typer typer;
extern FrameTimer pause_timer;  // the 3 seconds a phase-2 page stays

extern float ball_angle[3], bounce_angle;
extern int bounce_offset;
extern int sine_table[450];

void scene_init();
int scene_draw();
void scene_intro_exit();  // the music stops (when it was started), the picture is freed

void scene_intro_init_state();
int scene_intro_unpack_picture();  // 1 when the picture was unpacked into the picture buffer
void scene_intro_logo_to_picture();
void scene_intro_phase_step();
void scene_intro_typer();
void scene_intro_print_glyph(int glyph);
void scene_intro_wipe_step();
void scene_intro_page_pause();  // the main loop's rule: a phase-2 page pause ends after 3 s with a wipe
void scene_intro_rotate_bobs();
void scene_intro_draw_bob(int ball, int x, int y);
void scene_intro_planes_to_rgba();

// The whole program of an intro title: its shell table, then the shell.
int intro_title_main(const IntroTitle* data, const unsigned char* jingle, int jingle_size);

}  // namespace intro
