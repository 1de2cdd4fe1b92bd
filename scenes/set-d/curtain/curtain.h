// Curtain picture, sliding plate and embossed page typer: a 320 x 256
// paletted picture covers the screen; a second after the window is ready the
// music starts and the picture slides down 276 pixels (one palette colour
// changing while it is lowered), a 32 x 10 plate slides in at the top left,
// then pages of 16 lines of 40 characters are typed behind the opening in a
// two-tone embossed font, each held 6.9 s, four in turn. A left click while
// typing clears the text, slides the plate out and the picture back up; with
// the picture back at the top the program ends.
#pragma once

#include "scene_common.h"
#include "shell.h"

namespace curtain {

constexpr int COLUMNS = 40, LINES = 16, PAGE_CHARACTERS = COLUMNS * LINES;  // 640
constexpr int PAGES = 4, GLYPH_SIZE = 8, GLYPHS = 95;                        // characters 32..126
constexpr int PICTURE_WIDTH = 320, PICTURE_ROWS = 256, COLOURS = 16;
constexpr int PLATE_WIDTH = 32, PLATE_ROWS = 10, PLATE_BUFFER_WIDTH = 128, PLATE_FILL_WIDTH = 64;
constexpr int BUFFER_WIDTH = 512, BUFFER_ROWS = 512;
constexpr float LOWERED_Y = 276, START_SECONDS = 1.0f, HOLD_SECONDS = 6.9f, EXIT_SECONDS = 1.0f;

struct CurtainTitle {
  const char* name;
  const unsigned char* module;
  int module_size;
  const unsigned char* font;     // GLYPHS glyphs of 8 x 8 bytes (1 = set)
  const unsigned char* picture;  // 320 x 256 palette indexes
  const unsigned char* palette;  // 16 colours of 3 bytes, entry 1 (170, 153, 51)
  const unsigned char* plate;    // 32 x 10 palette indexes
  const unsigned char* plate_palette;
  int plate_colours;
  const char* pages[PAGES];      // fixed blocks of 640 characters...
  int page_sizes[PAGES];         // ...whose text may be shorter
};

struct CurtainState {
  float picture_y, plate_x;
  int lowering, plate_in, plate_out, raising, typing_allowed, page_done, exit;
  int page_index, position, column, line;
  float accumulator;
  int text_upload, picture_upload, plate_upload;
  int started, timer_running;
};

struct CurtainGeometry {
  int width, picture_height, plate_width, plate_height;
};

extern CurtainState state;
extern CurtainGeometry geometry;
extern const CurtainTitle* title;
extern unsigned char* const text_pixels;  // the work buffer
extern unsigned char picture_pixels[BUFFER_WIDTH * BUFFER_ROWS * 4];
extern unsigned char plate_pixels[PLATE_BUFFER_WIDTH * PLATE_BUFFER_WIDTH * 4];
extern unsigned char palette[COLOURS * 3];
extern FrameTimer timer_1, timer_2;

void scene_curtain_reset(const CurtainTitle* t);
float scene_curtain_typer_step();
float scene_curtain_machine_step();
void scene_curtain_convert_picture();
// The machine's state changes for one frame (without drawing).
void scene_curtain_move();
void scene_curtain_step();
void scene_curtain_draw_plate();
void scene_curtain_tick();
void scene_curtain_type_char();
// Glyph `glyph`'s set pixels at (x0 + x, y0 + y) of the text buffer: mode 0
// white; mode 1 light where the pixel is already white, dark elsewhere;
// clipped to 320 x 256 before the base; nothing outside the font.
void scene_curtain_put_glyph(int x0, int y0, int x, int y, int glyph, int mode);
void scene_curtain_geometry();
// Before each frame: the start a second after the window is ready, the page hold.
void scene_curtain_loop_step();
int scene_curtain_end_test();
// The window procedure's left press: the ending, only while typing is allowed.
void scene_curtain_message(UINT message, WPARAM wparam, LPARAM lparam);
// The music's stop at exit, then a second's wait before the window goes.
void scene_curtain_music_exit();

void scene_init();
int scene_draw();

int curtain_title_main(const CurtainTitle* t);

}  // namespace curtain
