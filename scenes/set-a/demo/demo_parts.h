// The state of the demo's parts that the sequencer resets and the tests read.
#pragma once

#include "gfx_vector.h"

namespace demo {

// Demo part 0, the spinning text pages.
struct SpinGlyph {
  int x, y, z, screen_x, screen_y, glyph;
};
struct SpintextState {
  SpinGlyph glyphs[30];
  float a1, a2, a3;  // 1024 steps a turn
  int rotating, stage, counter;
  float distance;
  int faded;
  int page, all_done;
  int opening;
  float alpha, line_level;
};
extern SpintextState spintext;
void spintext_reset();
void spintext_step();

// Parts 1, 5 and 9, the text page between two logos over vertical bars.
struct TextpageState {
  int page;  // the next page to print, 0..2
  float logo_palette[32 * 3];
  int flashing_up, fading_down;
  float level;
  float bar_colours[16][3];
  float drop;
  int ending;
  float wobble_phase, bar_phase;
  int offsets[5];
  unsigned char slots[320][3];
};
extern TextpageState textpage;
extern int wobble_table[100];
extern int bar_positions[300];
void textpage_reset();
void textpage_step();

// The vector object of parts 2 and 6.
struct VectorObjectMode {
  float angles[3];        // degrees
  float speeds[3];        // degrees a frame unit while flying in
  int start_distance, target_distance;
  int vertex_count;
  float vertices[8][3];
  int edge_count;
  int edges[32][2];       // vertex pairs; (-1, -1) ends a face (mode 0)
  unsigned char colour[3];  // mode 0's face colour
};
extern const VectorObjectMode VECTOR_MODES[2];
constexpr int VECTOR_MASK_ROWS = 300;
struct ProjectedXY {
  float x, y;
};
struct VectorEngine {
  int mode;
  float angles[3], speeds[3];
  float distance;
  int flying_in, flying_out;
  ProjectedXY points[8];
  SpanRow spans[256];
  unsigned short mask[320 * VECTOR_MASK_ROWS];  // column by column: (x, y) at x x 300 + y
};
extern VectorEngine vector_engine;
void scene_demovec_init_object(int mode);
void scene_demovec_draw_object();
// One edge into the exclusive-or mask: one flip a scan line crossed.
void scene_demovec_mask_edge(int x0, int y0, int x1, int y1);

// Demo part 2, the vector frame with warp stars and typed pages.
constexpr int WARP_STARS = 120;
struct WarpStar {
  float x, y, z;
  int speed;
  unsigned char colour;
};
struct VecpartState {
  WarpStar stars[WARP_STARS];
  int fading_in;
  float text_alpha;
  int position, page, line, column;
  int cursor_on, done;
};
extern VecpartState vecpart;
void vecpart_reset();
// One frame of the part's logic; 0 on the fade-in frames that draw nothing else.
int vecpart_step();
// Star i (0..119) flies from z = i + 1.
void vecpart_respawn(int i);

// Demo part 4, the sprite show over the picture and its wave scroller.
struct SpriteA {
  int active, frame, ticks, x, y, height, top;
};
struct SpriteB {
  int started, frame, ticks, x, y;
};
struct BallObject {
  int x, y, row, h_index, v_index, h_step, v_step, h_limit, h_restart, v_limit, v_restart, x_add, y_add;
};
struct SpriteC {
  int started, count, count_timer, set, height, growing, cycle_timer;
  BallObject objects[5];
};
struct SpritepartState {
  float palette[32 * 3];
  unsigned char target_palette[32 * 3];
  int flashing_up, fading_down;
  float level, alpha;
  SpriteA a;
  SpriteB b;
  SpriteC c;
  int scrolling;  // started by sprite C's second ball
  float scroll_timer;
  int column_countdown, text_position;
  int ending;
};
constexpr int BALL_HORIZONTAL_ENTRIES = 640, BALL_BOUNCE_ENTRIES = 128;
extern SpritepartState spritepart;
extern int ball_horizontal[BALL_HORIZONTAL_ENTRIES], ball_bounce[BALL_BOUNCE_ENTRIES], ball_bounce2[BALL_BOUNCE_ENTRIES];
extern const char SPRITE_CHARSET[];
extern const int SPRITE_B_SHEET_X[13], SPRITE_B_OFFSET_Y[13];
void spritepart_reset();
// One frame of the part's logic (set-up on its first frame), without drawing.
void spritepart_step();
// One tick of the three sprite scripts.
void spritepart_scripts_step();
// One scroll step of the mask: a new glyph every nine, the rows one to the left.
void spritepart_scroll_step();
// The scroll font's glyph of c: its charset position, 44 the space, 43 when absent.
int spritepart_glyph(char c);

// Demo part 6, the hexagram over the blue floor under the strip scroller.
constexpr int HEX_STRIP_WIDTH = 328, HEX_STRIP_ROWS = 9;
struct HexpartState {
  unsigned char strip[HEX_STRIP_ROWS][HEX_STRIP_WIDTH];
  int opening;
  float line_level;
  float lines[9], bands[6];
  int position, countdown;
  float timed;
  int ended;
};
extern HexpartState hexpart;
void hexpart_reset();
void hexpart_step();
void hexpart_scroll_step();

// Demo part 3, the logo and wave typer; the mask and wave table are shared with part 4.
constexpr int MASK_WIDTH = 272, MASK_ROWS = 40;
struct WavetyperState {
  float logo_palette[32 * 3];
  int flashing_up, fading_down;
  float level;
  int done;
  int page, line, column;
  unsigned char colours[WAVE_COLOURS][3];
  float star_x[32], star_y[32];
};
extern WavetyperState wavetyper;
extern unsigned char typer_mask[MASK_ROWS * MASK_WIDTH];
extern int wave_table[108];
extern float wave_phase;
void wavetyper_reset();
void wavetyper_step();
// One typer step: types, holds, wipes and turns the pages.
void wavetyper_typer_step();
// Renders the mask's rows riding the wave into the wave buffer (colour_of
// null: white).
void scene_wave_render(int x, int first_row, int rows, float phase_speed, int divisor,
                       const unsigned char (*colours)[3]);

// Demo part 7, the greetings page.
struct GreetingsState {
  int appearing;
  float alpha;
  float green, blue;  // of the background
  int ending;
};
extern GreetingsState greetings;
void greetings_reset();
// One frame of the part's logic (set-up on its first frame), without drawing.
void greetings_step();

// Demo part 8, the zooming picture.
struct ZoomState {
  int appearing, ending;
  float alpha;
  int step;  // 0, 2, 4, 6: size table entry step / 2
  int zooming_in, zooming_out, cycles;
};
extern ZoomState zoom;
extern const int ZOOM_SIZES[4][2];
void zoom_reset();
void zoom_step();

// Demo part 10, the picture with revealed lines.
struct RevealState {
  int appearing, ending;
  float alpha;
  int page;
  int strips_done;   // complete strips of the page, 0..5
  int widths[5];
  int hold_armed;
};
extern RevealState reveal;
void reveal_reset();
void reveal_step();

// Demo part 11, the end part.
constexpr int GRID_COLUMNS = 31, GRID_ROWS = 19;
constexpr int GRID_TABLE = 405;
struct EndpartState {
  float logo_palette[32 * 3];
  int flashing_up, fading_down;
  float level;
  unsigned char colour_table[GRID_TABLE][3];
  unsigned char grid[GRID_ROWS][GRID_COLUMNS][6][3];
  int grid_start;
  int grid_ready;
  int refills;
  int page;
  int lines_in;
  float positions[5];
  int hold_armed;
};
extern EndpartState endpart;
void endpart_reset();
void endpart_step();
// One refill of the colour grid from the colour table.
void endpart_refill_grid();
// Loads end page k (0..6): its lines into the work buffer at their start positions.
void endpart_load_page(int k);
// The text step: lines slide in, hold, wipe, next page.
void endpart_text_step();

}  // namespace demo
