// The sprite field with its text reveal: on black, 86 shaded blue balls fly
// toward the viewer, each projected from 3D, drawn in one of 16 sizes by its
// depth, turned with the whole field by two angles and thrown back in from an
// edge when it leaves the view; a table of 104 motions changes the flight
// speed, the turning and the way the balls come back. Over the field a page
// of 40 columns in a 16 x 16 font is revealed character by character, stays,
// fades out, and the next text follows. A right click switches the tune to
// its next song.
#pragma once

#include "shell.h"

namespace spritefield {

constexpr int SPRITEFIELD_SPRITES = 86, SPRITEFIELD_MOTIONS = 104;
constexpr int SPRITEFIELD_COLUMNS = 40, SPRITEFIELD_MAX_ROWS = 23, SPRITEFIELD_MAX_TEXTS = 4;
constexpr int SPRITEFIELD_FONT_W = 320, SPRITEFIELD_FONT_H = 8;
constexpr int SPRITEFIELD_SHEET_W = 16, SPRITEFIELD_SHEET_H = 117;
constexpr int SPRITEFIELD_ABSENT_GLYPH = 37;
constexpr int SPRITEFIELD_TEXT_X = 0, SPRITEFIELD_LINE_SPACING = 22;
constexpr int SPRITEFIELD_TUNE_SIZE = 20139;
constexpr float SPRITEFIELD_TEXT_HOLD = 50 * 0.02f;

struct SpritefieldText {
  const char* text;  // 40-character lines, then '@'
  int length;        // bytes, the '@' included
};

struct SpritefieldData {
  int row_pixels;               // 320 or 512: the pixel buffer's rows
  int upload_w, upload_h;       // the part of the buffer the first frame uploads
  int cell_rows;                // rows of the text cell grid
  int text_top;                 // the page's first line, below the scene area's top
  int text_count;
  SpritefieldText texts[SPRITEFIELD_MAX_TEXTS];
  const unsigned char* font;    // 320 x 8, non-zero = set
  const unsigned char* sheet;   // 16 x 117 palette indices 0..3
  unsigned char* tune;          // writable: the song byte is changed by a right click
  int tune_size;
  const unsigned char* jingle;  // the start-up dialog's jingle
  int jingle_size;
};
extern const SpritefieldData* spritefield_data;

struct FieldSprite {
  int x, y, depth;
};
struct MotionEntry {
  int ticks, depth_step, turn_a, turn_b, respawn_mode, x_drift, y_drift;
};

extern const char field_charset[];
extern const MotionEntry motion_table[SPRITEFIELD_MOTIONS];
extern const int frame_rows[16][2];
extern unsigned char pixel_buffer[512 * 512 * 4];
extern int buffer_dirty;
extern int cosine[360];
extern FieldSprite sprites[SPRITEFIELD_SPRITES];
extern int entry_index, countdown, depth_step, turn_a, turn_b, respawn_mode, x_drift, y_drift;
extern int pos_x, pos_y, angle_a, angle_b;
extern int spread_p, spread_q, alt_y, edge_x, edge_y, alternate;
extern int random_seed;
extern float field_ticks, field_alpha;
extern int fade_in, tick_flag;
extern int glyph_cells[SPRITEFIELD_MAX_ROWS][SPRITEFIELD_COLUMNS];
extern int line_counts[SPRITEFIELD_MAX_TEXTS];
extern float reveal_point, text_alpha;
extern int text_index, text_complete, text_fade_request;
extern FrameTimer text_timer;

void scene_init();
int scene_draw();
// Everything scene_init sets up but the music and the texture (scene_init, tests).
void scene_spritefield_setup();
int scene_spritefield_random(int n);
void scene_spritefield_load_motion(int entry);
void scene_spritefield_respawn(FieldSprite& s);
void scene_spritefield_clear_cells();
// The fades of the field and of the text, each before its frame's drawing.
void scene_spritefield_field_fade();
void scene_spritefield_text_fade();
// One frame of the field; `draw` gets each ball in view (screen x, y and its
// frame; null: nothing is drawn).
void scene_spritefield_field_step(void (*draw)(int x, int y, int frame));
// One frame of the text; `draw` gets each shown cell (x, y, glyph; null: nothing).
void scene_spritefield_text_step(void (*draw)(int x, int y, int glyph));
// The main loop's part: the 0.02 s field ticks and the held text's timer.
void scene_spritefield_start_ticks();
void scene_spritefield_ticks();
// The window procedure's part: a right click (press and release) plays the next song.
void scene_spritefield_message(UINT message, WPARAM wparam, LPARAM lparam);

int spritefield_title_main(const SpritefieldData* data);

}  // namespace spritefield
