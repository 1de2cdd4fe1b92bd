// The multi-part demo: a boot screen drawn like a command-line window on a blue
// desktop with loading stripes, then twelve parts one after another while one
// XM module plays. Everything is drawn in software into the work buffer and
// shown as textured quads, plus GL points, lines and quads for stars and bars.
// The title brings its own main loop (hold timer, tick production, F12) and
// window procedure (WM_SIZE, F11 part skip, both mouse buttons).
//
// Part handlers (scene_part): 0 spinning text, 1/5/9 text page, 2 vector frame,
// 3 wave typer, 4 sprites, 6 hexagram, 7 greetings, 8 zoom, 10 reveal, 11 end.
#pragma once

#include "scene_common.h"
#include "shell.h"
#include "win32_types.h"

namespace demo {

// ---------------------------------------------------------------- title data

// A font sheet with its glyphs side by side: glyph n at columns n x width ..
// (n + 1) x width - 1 of rows 0 .. height - 1, one byte a pixel, non-zero = set.
struct SheetFont {
  const unsigned char* pixels;
  int sheet_width;
  int width, height;
};

// A paletted picture: one index a byte, rows one after the other; a 3-byte
// R, G, B palette.
struct PalettedPicture {
  const unsigned char* pixels;
  const unsigned char* palette;
  int width, height;
  int colours;
};

constexpr int BOOT_GADGET_WIDTH = 51, BOOT_GADGET_HEIGHT = 20;
constexpr int BOOT_SIZER_WIDTH = 14, BOOT_SIZER_HEIGHT = 16;
constexpr int BOOT_TITLE_CHARS = 10, BOOT_LINE_CHARS = 24;
constexpr int GREETINGS_LINES = 28, GREETINGS_COLUMNS = 40;
constexpr int REVEAL_PAGES = 2, REVEAL_LINES = 4, REVEAL_COLUMNS = 26;
constexpr int END_PAGES = 7, END_LINES = 5, END_COLUMNS = 15;
constexpr int GRADIENT_ENTRIES = 225;
constexpr int SPIN_PAGES = 5, SPIN_GLYPHS = 30;
constexpr int TEXT_PAGES = 3, TEXT_LINES = 5, TEXT_COLUMNS = 20;
constexpr int STARS = 66;
constexpr int VECTOR_PAGES = 6;
constexpr int WAVE_PAGES = 4, WAVE_LINES = 2, WAVE_COLUMNS = 16, WAVE_COLOURS = 135;

struct DemoTitle {
  // Boot screen: the 8 x 8 font (glyph n = character code n), the title-bar
  // gadget (palette indices 0..3, 0 transparent), the one-bit sizing gadget,
  // the window title and the two text lines.
  SheetFont boot_font;
  const unsigned char* boot_gadget;  // 51 x 20 digits '0'..'3', the boot palette's indices
  const unsigned char* boot_sizer;   // 14 x 16 digits, '1' = set
  const char* boot_title;            // 10 characters
  const char* boot_lines;            // 2 x 24 characters

  SheetFont page_font;     // 8 x 8, glyph = code - 32
  SheetFont tall_font;     // 8 x 16, glyph = code - 32
  SheetFont white_font;    // 16 x 16, glyph = position in the charset
  const unsigned char* gradient;  // 225 Amiga colours, big-endian words 0x0RGB

  const char* greetings;   // 28 lines of 40
  PalettedPicture reveal_picture;  // 148 x 148
  const char* reveal_pages;        // 2 pages of 4 lines of 26
  PalettedPicture end_logo;        // 320 x 81, 32 colours
  const char* end_pages[END_PAGES];  // 5 lines of 15 each

  // Demo part 0: 5 pages of 30 characters (3 lines of 10) and the 16 x 16 font
  // coloured by the gradient (glyph = code - 32, 59 glyphs in a 944-wide sheet).
  const char* spin_pages;
  SheetFont coloured_font;
  // Parts 1, 5, 9: 3 pages of 5 lines of 20 and the 320 x 58 logo of 32 colours.
  const char* text_pages;
  PalettedPicture page_logo;
  // Demo part 3: 4 pages of 2 lines of 16 (the white font's charset), the 320 x 87
  // logo of 32 colours and 135 wave colours (big-endian 0x0RGB words).
  const char* wave_pages;
  PalettedPicture wave_logo;
  const unsigned char* wave_colours;
  // Demo part 2: six pages of up to 12 lines of 40, '~' a new line, '@' the page's end.
  const char* vector_pages;
  // Demo part 6: the scroll text ('~' marks where the part ends), its 8 x 9 font of
  // 60 glyphs (palette indices, glyph = code - 32, 480-wide sheet) and the
  // font's 3-byte palette.
  const char* hex_scroll;
  SheetFont hex_font;
  const unsigned char* hex_font_palette;
  int hex_font_colours;
  // Demo part 4: the 320 x 247 picture of up to 32 colours; its three sprite
  // sheets in the picture's palette (index 0 transparent): A 160 x 155, B 384 x 40,
  // C 16 x 384; the 9-row font of 16-pixel cells (glyph = position in the
  // sprite charset, 760-wide sheet) and the scroll text.
  PalettedPicture sprite_picture;
  PalettedPicture sprite_sheets[3];
  SheetFont scroll_font;
  const char* sprite_scroll;
  int sprite_scroll_length;
  // Sprite C's five objects: x, y, frame row, horizontal index, vertical index,
  // horizontal step, vertical step, horizontal limit, horizontal restart x,
  // vertical limit, vertical restart y, x addend, y addend.
  int ball_records[5][13];
  // Demo part 8: the 240 x 112 picture that zooms.
  PalettedPicture zoom_picture;
  // The speed class of each of the 66 streak stars, digits '1' to '3'.
  const unsigned char* star_classes;

  const unsigned char* module;  // the XM module and its size in bytes
  int module_size;
};

extern const DemoTitle* title;

// ---------------------------------------------------------------- layout

// Values that differ between the windowed and the full-screen layout.
struct DemoLayout {
  int boot_height;
  int part2_star_x;
  int part1_shift;
  int part4_y_offset;
  int part4_first_row;
  int logo_top, grid_offset;
  int grid_rows;
  int line_pitch, text_top;
};
extern const DemoLayout LAYOUT_WINDOWED, LAYOUT_FULLSCREEN;
extern const DemoLayout* layout;

constexpr int WINDOW_WIDTH = 720, WINDOW_HEIGHT = 576;
constexpr int FULLSCREEN_WIDTH = 640, FULLSCREEN_HEIGHT = 480;
constexpr int SCENE_WIDTH = 640, SCENE_HEIGHT = 512;

// ---------------------------------------------------------------- buffers

extern const RgbaBuffer& work_buffer;  // 512 x 512, the shared work buffer
extern unsigned char wave_pixels[256 * 256 * 4];
extern unsigned char overlay_pixels[512 * 512 * 4];
extern const RgbaBuffer wave_buffer, overlay_buffer;
extern int work_dirty, wave_dirty, overlay_uploaded;

enum DemoTexture { WORK_TEXTURE = 0, WAVE_TEXTURE = 1, OVERLAY_TEXTURE = 2 };

// ---------------------------------------------------------------- sequencer

constexpr int PART_COUNT = 12;
constexpr int LAST_PART = 11;

extern int demo_started;
extern int scene_part;
// First-entry flags, one per handler (index = the handler's first part).
enum DemoHandler {
  HANDLER_SPINTEXT, HANDLER_TEXTPAGE, HANDLER_VECFRAME, HANDLER_WAVETYPER, HANDLER_SPRITES,
  HANDLER_HEXAGRAM, HANDLER_GREETINGS, HANDLER_ZOOM, HANDLER_REVEAL, HANDLER_ENDPART, HANDLER_COUNT
};
extern int first_entry[HANDLER_COUNT];
extern float demo_ticks, part11_ticks;
extern int fixed_step_mode;
extern int hold_running, hold_over;
extern int hold_time;  // units of 0.02 s
extern int wipe_active, wipe_row;
extern float fade_out_level;
extern float background_rgb[3];
extern int left_button, right_button;
extern FrameTimer hold_timer, tick_timer;

// Puts the sequencer, the layout and every part back to their start (for a
// new run and for the tests).
void demo_reset();

// Arms the hold for hold_time units.
void scene_demo_arm_hold(int units);
// One frame of a part's fade to black: when the level has reached 1 the next
// part follows (returns 1, the level stays 1); else it rises by 0.01 x speed.
int scene_demo_fade_out_step();
// One wipe step: clears row top + wipe_row (and with from_both_ends also
// top + 2 x half_height - wipe_row), count pixels from x; in the work buffer
// (in_work_buffer) or in the given one-bit mask of mask_width bytes a row and
// mask_rows rows (rows outside it are left).
void scene_demo_wipe_step(int count, int half_height, int x, int top, int in_work_buffer, int from_both_ends,
                          unsigned char* mask = nullptr, int mask_width = 0, int mask_rows = 0);
// Takes a tick: 1 (and the accumulator back to 0) once it has reached `need`.
int scene_demo_take_tick(float need);

// Palette fade-in and blit of a paletted picture.
void scene_demo_fade_picture(float* palette_floats, const unsigned char* target_palette, const unsigned char* pixels,
                             int* fading_down, int* flashing_up, float* level, int width, int height, int x, int y,
                             int colours, int clear_alpha);
// The black overlay at fade_out_level over (x, y) .. (x + 2 w, y + 2 h).
void scene_demo_fade_overlay(int x, int y, int width, int height);

// Uploads the first rows of the work buffer when work_dirty is set.
void scene_demo_upload_work(int rows);
// One textured quad from the bound texture: texture (u0, v0)..(u1, v1) on
// screen (x0, y0)..(x1, y1).
void scene_demo_quad(float u0, float v0, float u1, float v1, float x0, float y0, float x1, float y1);
// An untextured quad.
void scene_demo_fill(float x0, float y0, float x1, float y1);

// ---------------------------------------------------------------- glyph writers

// Each writer draws nothing for a glyph index outside its sheet.
void scene_demo_boot_glyph(int x, int y, int code, const unsigned char* colour, int inverse);
void scene_demo_page_glyph(int x, int y, int code);
void scene_demo_tall_glyph(int x, int y, int code);
void scene_demo_white_glyph(int x, int y, int glyph);
// Position of c in the 16 x 16 white font's charset; 43 (the space) for a
// character not in it or matching only at the last position.
int scene_demo_charset_index(char c);
extern const char WHITE_CHARSET[];

// ---------------------------------------------------------------- boot screen

extern const unsigned char BOOT_PALETTE[4][3];
void scene_boot_build();
void scene_boot_tick(int stripes);
void scene_boot_draw_window();
extern float boot_countdown, boot_counter;

// ---------------------------------------------------------------- shared tables and stars

// The 1280-entry sine table (entry i = round(1024 sin(2 pi (i + 1) / 1024)); the
// cosine of index i is entry i + 256) and the gradient as 3-byte colours.
extern int sine_table[1280];
extern unsigned char gradient_rgb[GRADIENT_ENTRIES][3];
void scene_demo_build_tables();
// Entry i of a table of big-endian 0x0RGB words as 3 bytes (each nibble x 17).
void scene_demo_amiga_rgb(const unsigned char* words, int i, unsigned char* rgb);
// A paletted picture into the work buffer at (x, y) from column first_column on
// (index 0 and indexes past the palette leave the pixel).
void scene_demo_blit_picture(const PalettedPicture& picture, int x, int y, int first_column);

// Streak stars of parts 0 and 6 and the four star brightnesses.
struct StreakStar {
  float x, y;
};
extern StreakStar streak_stars[STARS];
extern float star_brightness[4];
void scene_demo_stars_setup(int range);
void scene_demo_stars_move();
void scene_demo_stars_draw(int top);
// The brightnesses b1..b3 step toward 102, 170, 238; 1 once all are there.
int scene_demo_stars_fade_in(float step);
// The 16 x 16 glyph coloured by the gradient row by screen row, set pixels only,
// clipped to 0..319 x 0..179.
void scene_demo_coloured_glyph(int x, int y, int glyph);

// ---------------------------------------------------------------- parts

void scene_spintext_draw();
void scene_textpage_draw();
void scene_wavetyper_draw();
void scene_spritepart_draw();
void scene_vecpart_draw();
void scene_hexpart_draw();
void scene_greetings_draw();
void scene_zoompart_draw();
void scene_reveal_draw();
void scene_endpart_draw();

// ---------------------------------------------------------------- title hooks

void scene_init();
int scene_draw();
WPARAM demo_run_loop();
void demo_before_loop();
LRESULT CALLBACK demo_window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
// One pass's sequencer work of the main loop: the hold timer, F12 and the ticks.
void demo_loop_step();

}  // namespace demo
