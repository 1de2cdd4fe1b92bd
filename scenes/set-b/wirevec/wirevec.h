// The wireframe-object cracktro: a white wire object turning in the upper part
// of the old 320 x 256 screen, 20 stars drifting over it, 100 colour lines with
// eight bouncing 13-line bars behind, three grey bands at the bottom and an
// 8-pixel scroller with a black drop shadow on them; shown doubled. Members may
// drop the bands and the shadow (the bars alone behind), or everything behind
// (all on black), and draw the object and the stars in a colour of their own.
#pragma once

#include "gfx_vector.h"
#include "scene_pacing.h"
#include "shell.h"

namespace wirevec {

constexpr int WIREVEC_SCREEN_WIDTH = 320, WIREVEC_SCREEN_HEIGHT = 256;
constexpr int WIREVEC_STRIP_ROW = 228;             // 212 in full screen
constexpr int WIREVEC_STRIP_ROWS = 22, WIREVEC_STRIP_WIDTH = 330;
constexpr int WIREVEC_STRIP_PUT = 320;             // a new glyph's first column
constexpr int WIREVEC_STRIP_PUT_END = 328;         // glyph columns stay below it
constexpr int WIREVEC_GLYPH = 8, WIREVEC_GLYPHS = 96;
constexpr int WIREVEC_FONT_PITCH = WIREVEC_GLYPH * WIREVEC_GLYPHS;  // 768
constexpr int WIREVEC_STARS = 20;
constexpr int WIREVEC_LINES = 100, WIREVEC_GROUPS = 8, WIREVEC_GROUP_LINES = 13;
constexpr int WIREVEC_POSITIONS = 61;
constexpr int WIREVEC_MAX_VERTICES = 32, WIREVEC_MAX_EDGES = 32;

// A wire object of the family: vertices and edges (pairs of vertex indices).
struct WirevecObject {
  const Vertex3* vertices;
  int vertex_count;
  const int (*edges)[2];
  int edge_count;
};
extern const WirevecObject WIREVEC_PLATE;  // the plate with two openings
extern const WirevecObject WIREVEC_LOGO;   // the flat letters of remake-092
extern const WirevecObject WIREVEC_LETTERING;  // the flat lettering at z 50 of the plain-backdrop screen
extern const WirevecObject WIREVEC_SIGN_247;   // the framed "R-247" lettering
extern const WirevecObject WIREVEC_SIGN_248;   // the underlined "R-248" lettering

enum WirevecMusic { WIREVEC_SC68, WIREVEC_XM };

// What the members differ in.
struct WirevecData {
  const WirevecObject* object;
  float projection_scale, depth_offset;  // p = scale x r / (rz + depth_offset)
  int x_offset, y_offset;                // added to the projected ints
  float angle_rates[3];                  // degrees per frame unit
  float angle_start[3];
  int diagonal_stars;                    // stars also fall, restarting at y 440
  const char* scroll_text;
  int scroll_length;                     // characters + 1
  float countdown_start;                 // the scroller's timed countdown and its reload
  const unsigned char* font;             // 768 x 8 sheet, glyph = code - 32
  WirevecMusic music;
  const unsigned char* tune;             // the SC68 image or the XM module
  int tune_size;
  const unsigned char* jingle;           // the start-up dialog's jingle
  int jingle_size;
  int plain_backdrop;                    // no colour lines, grey bands or scroller shadow: all on black
  int glyph_spacing;                     // steps from one glyph to the next (8, or 10 with blank columns)
  int shift_columns;                     // strip bytes 1 .. shift_columns move left a step (327 or 329)
  int bars_only;                         // the colour lines, without the grey bands and the scroller shadow
  unsigned char colour[3];               // the object's lines and the stars
};
extern const WirevecData* wirevec_data;

struct WirevecStar {
  int speed;
  float x, y;
};

extern int strip_row, band_offset;
extern unsigned char scroll_strip[WIREVEC_STRIP_ROWS][WIREVEC_STRIP_WIDTH];
extern int text_position, glyph_countdown;
extern ScrollPacing scroll_pacing;
extern Vertex3 object_vertices[WIREVEC_MAX_VERTICES];
extern int object_edges[WIREVEC_MAX_EDGES][2];
extern int vertex_count, edge_count;
extern ProjectedPoint projected[WIREVEC_MAX_VERTICES];
extern float object_angles[3];
extern int line_colour[3];
extern WirevecStar stars[WIREVEC_STARS];
extern unsigned char bar_colours[WIREVEC_LINES][3];
extern unsigned char group_colours[WIREVEC_GROUPS][WIREVEC_GROUP_LINES][3];
extern const unsigned char group_positions[WIREVEC_POSITIONS];
extern float group_phases[WIREVEC_GROUPS];

void scene_init();
int scene_draw();
// The start values of everything scene_init sets up except the music and the
// texture (scene_init and the tests).
void scene_wirevec_setup();
void scene_wirevec_init_object();
// An object's vertices and edges into the scene's tables, white lines.
void scene_wirevec_load_object(const WirevecObject* object);
void scene_wirevec_init_stars();
void scene_wirevec_clear();
// Rows 0 to rows - 1 of the work buffer cleared (the object's area).
void scene_wirevec_clear_rows(int rows);
void scene_put_pixel(int x, int y, int r, int g, int b);
void scene_wirevec_draw_object();
void scene_wirevec_move_stars();
void scene_wirevec_draw_stars();
void scene_wirevec_cycle_colours(int group);
void scene_wirevec_draw_bars();
void scene_wirevec_put_glyph(int x, int glyph);
void scene_scroll_step();
void scene_wirevec_strip_to_rgba();

// The whole program of a member: its shell table, then the shell.
int wirevec_title_main(const WirevecData* data);

}  // namespace wirevec
