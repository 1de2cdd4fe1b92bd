// Flying-letter typer between two lines: a dark blue band framed by two white
// lines across the window, a small picture at its left, and pages of 15 lines
// of 30 characters built up letter by letter, each letter flying in from a
// point near the band's bottom left to its place, where it is stamped into
// the page; after 15 lines the page is wiped row by row and the next follows.
// Members differ by their pages (how many), picture, font and tune (an SC68
// tune, or none).
#pragma once

#include "scene_common.h"
#include "shell.h"

namespace flyletters {

constexpr int FLY_SLOTS = 30, FLY_PATH = 64, FLY_MAX_PAGES = 9, FLY_PAGE_CHARS = 450;
constexpr int FLY_TEXT_W = 320, FLY_TEXT_H = 200, FLY_FONT_W = 944, FLY_GLYPHS = 59;
constexpr int FLY_PICTURE_W = 32, FLY_PICTURE_H = 150;
constexpr int FLY_START_X = 50, FLY_START_Y = 140, FLY_LINE_END = 290, FLY_WIPE_LINE = 120;
constexpr int FLY_BAND_TOP = 36, FLY_BAND_BOTTOM = 204;

// One member: its font, picture, pages and tune.
struct FlyLettersTitle {
  const char* name;
  const unsigned char* font;     // 944 x 8, glyph n at columns 16n .. 16n + 7, glyph = character - 32
  const unsigned char* picture;  // 32 x 150 indices into the picture palette, 0 transparent
  const char* pages;             // page_count pages of 450 characters, back to back
  int page_count;                // 1 to 9
  const unsigned char* tune;     // null: the member plays no music
  int tune_size;
  const unsigned char* jingle;   // the start-up dialog's
  int jingle_size;
};

struct FlyingLetter {
  int glyph;  // 0: nothing
  float step;
};
struct LetterPoint {
  int x, y;
};

extern const FlyLettersTitle* title;
extern unsigned char text_pixels[FLY_TEXT_W * FLY_TEXT_H * 4];
extern unsigned char font_pixels[FLY_FONT_W * 8 * 4];
extern const RgbaBuffer text_buffer, font_buffer;
extern int text_upload, font_upload;
extern FlyingLetter letters[FLY_SLOTS];
extern LetterPoint letter_paths[FLY_SLOTS][FLY_PATH];
extern int cursor_x, cursor_line, page_index, char_index;
extern float wipe_row, tick_count;
extern const unsigned char PICTURE_PALETTE[8][3];
extern int no_music;  // the start-up dialog's music flag: 1 until "Retro!"

// Everything scene_init sets up but the music and the textures (scene_init, tests).
void scene_flyletters_reset(const FlyLettersTitle* t);
void scene_flyletters_init_picture();
void scene_flyletters_init_font();
void scene_flyletters_start_letter(int slot);
void scene_flyletters_stamp_glyph(int x, int line, int glyph);
// One frame of the letters (or of the wipe); `draw` gets each letter in
// flight (path point and glyph; null: none).
void scene_flyletters_step(void (*draw)(int x, int y, int glyph));
void scene_init();
int scene_draw();
void scene_flyletters_music_exit();  // the tune stopped (nothing for a silent member)
void scene_flyletters_resume();

// The loop's part: a tick each 1/60 s on the title's timer, at most one a frame.
void scene_flyletters_start_ticks();
void scene_flyletters_ticks();

int flyletters_title_main(const FlyLettersTitle* t);

}  // namespace flyletters
