// The path-letter scene: between two red lines that open and close like a
// curtain, 32 letters of each text item ride a pair of combined sine paths,
// turned to face their way from a packed sheet of pre-turned glyphs; items fade
// in, stay their time and fade out; a logo shows above the top line as it
// closes; stars drift left in four layers; below run a tinted 32 x 32
// scroller and a rolling scroller wound about a cylinder that bounces.
//
// A title of the family is a PathtextData record: its items, scroll texts,
// fonts, logo, packed sheet, bounce table, module and the second copy's row.
#pragma once

#include "scene_common.h"
#include "shell.h"

namespace pathtext {

constexpr int LETTERS = 32, ITEMS = 89, PATH_SETS = 8;
constexpr int SHEET_W = 512, SHEET_H = 752, SHEET_BYTES = SHEET_W * SHEET_H;
constexpr int PACKED_BYTES = 43840;
constexpr int LOGO_W = 320, LOGO_H = 48;
constexpr int STARS = 120;
constexpr int STRIP_W = 432;
constexpr int FONT_A_W = 1392, FONT_A_H = 32, FONT_B_W = 1600, FONT_B_H = 47;
constexpr int TEXT_A_LENGTH = 459, TEXT_B_LENGTH = 453;
constexpr int BAND_ROWS = 160, BOUNCE_STEPS = 500;
constexpr int MODULE_BYTES = 114991;

struct PathtextData {
  const char* items;              // 89 items, each ended by "~", the last "~@"
  const char* text_a;             // scroller A: 458 characters
  const char* text_b;             // scroller B: 452 characters
  const unsigned char* font_a;    // 1392 x 32, 43 glyphs of 32 x 32
  const unsigned char* font_b;    // 1600 x 47, 50 glyphs of 32 x 47
  const unsigned char* logo;      // 320 x 48 palette indices
  const unsigned char* logo_palette;  // 16 x 3 bytes
  const unsigned char* packed_sheet;  // PACKED_BYTES
  const unsigned char* bounce;    // 500 pairs (y offset, scale byte)
  const unsigned char* module;
  int module_size;
  int second_copy_row;            // R2: 94 or 80
};
extern const PathtextData* data;

struct PathLetter {
  int column, row;  // texture: rotation x 16, glyph x 16
  int x, y;         // screen (doubled path position)
  int path_x, path_y;
};
struct PathSet {
  int phase[4], speed[4], step[4];  // A, B, C, D
  int centre_phase[2], centre_speed[2];
};
struct Star {
  float x, y;
};

extern unsigned char texture_a[512 * 512 * 4];
extern unsigned char texture_b[1024 * 1024 * 4];
extern int texture_b_dirty;
extern unsigned char* rotated_glyph_sheet;  // allocated at start, freed at exit

extern int half_width;  // W: 352 windowed, 400 in full screen
extern short sine_2048[2048];
extern unsigned char angle_table[325];

extern PathLetter letters[LETTERS];
extern PathSet path_sets[PATH_SETS];
extern int current_set;
extern int path_centre_x, path_centre_y;
extern float path_timer, path_interval, letter_alpha;
extern int fade_in, fade_out, shown, item_index, stay_time, current_stay;
extern const char* item_starts[ITEMS];
extern FrameTimer item_timer;

extern float top_line, bottom_line;
extern int top_up, top_down, bottom_down, bottom_up;
extern int logo_cut;
extern Star stars[STARS];

// Scrollers.
extern unsigned char strip_a[32 * STRIP_W], strip_b[(BAND_ROWS + 1) * STRIP_W];
extern int countdown_a, position_a, countdown_b, position_b;
extern float limit_a, timed_a, reload_a, limit_b, timed_b, reload_b;
extern float bounce_phase, scale_b;
extern int bounce_speed, y_position_b;
extern float open_speed, closed_speed;

void scene_init();
int scene_draw();
// Everything scene_init sets up but the textures, the music and the sheet.
void scene_pathtext_setup();
int scene_pathtext_unpack_sheet();  // 1 when the sheet was unpacked and converted
void scene_pathtext_load_item();
void scene_pathtext_move_letters();
void scene_pathtext_clamp_orient();
void scene_pathtext_move_curtain();
void scene_pathtext_scroll_a();
void scene_pathtext_scroll_b();
void scene_pathtext_step_a();
void scene_pathtext_step_b();
// The loop's parts: the speed constants once, the stay time each frame.
void scene_pathtext_speeds();
void scene_pathtext_stay();
void scene_pathtext_exit();

int pathtext_title_main(const PathtextData* title);

}  // namespace pathtext
