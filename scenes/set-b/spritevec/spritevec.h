// The wave-revealed pages with the shaded logo: two thin purple-blue lines
// near the top and bottom; a flat logo of 39 triangles flies in from far away
// and turns, grey where it faces the viewer and blue where it shows its back,
// drawn three times for a raised look; a page of coloured text whose 26 strips
// are uncovered from the right by a sine wave that a small motion script
// steers; and a sprite in the bottom right corner. Holding the right button
// turns the logo with the mouse.
#pragma once

#include "gfx_vector.h"
#include "scene_common.h"

namespace spritevec {

constexpr int SPRITEVEC_VERTICES = 45, SPRITEVEC_LIST = 156;
constexpr int SPRITEVEC_LOGO_ROWS = 208, SPRITEVEC_CLEAR_ROWS = 256, SPRITEVEC_SPAN_ROWS = 256;
constexpr int SPRITEVEC_STRIPS = 26, SPRITEVEC_STRIP_SLOTS = 27;
constexpr int SPRITEVEC_GLYPH_W = 8, SPRITEVEC_GLYPH_H = 7, SPRITEVEC_GLYPHS = 59;
constexpr int SPRITEVEC_FONT_PITCH = SPRITEVEC_GLYPH_W * SPRITEVEC_GLYPHS;  // 472
constexpr int SPRITEVEC_SPRITE_W = 31, SPRITEVEC_SPRITE_H = 16, SPRITEVEC_SPRITE_ROW = 256;
constexpr int SPRITEVEC_SPRITE_COLOURS = 15;  // palette entries 0 .. 14
constexpr int SPRITEVEC_TEXT_UPLOAD_ROWS = 272;
constexpr int SPRITEVEC_SINE = 2048;

// One record of the motion script.
struct MotionCommand {
  int duration;  // -1 ends the script
  int operation; // MOTION_SET, MOTION_ADD, MOTION_NEXT_PAGE
  int value;
  unsigned char target;  // MOTION_CENTRE, MOTION_AMPLITUDE, other: none
};
enum { MOTION_SET = 0, MOTION_ADD = 1, MOTION_NEXT_PAGE = 2 };
enum { MOTION_CENTRE = 0, MOTION_AMPLITUDE = 1, MOTION_NONE = 2 };
// The family's script, and the one whose wave grows wider and moves more
// slowly (two pages).
extern const MotionCommand SPRITEVEC_SCRIPT[];
extern const MotionCommand SPRITEVEC_WIDE_SCRIPT[];

struct SpritevecData {
  int number;                          // remake-NNN: the vector kit's form of the title
  int pages;                           // pages of the text, each ended by '^'
  const char* page_text;               // rows ended by '~'
  const unsigned char* row_colour_sets;  // 26 bytes a page
  const unsigned char* font;           // 472 x 7, values 0 .. 7, glyph = code - 32
  const unsigned char* sprite;         // 31 x 16 palette indexes, 0 transparent
  const unsigned char* sprite_palette; // RGB entries 0 .. 14
  int sprite_palette_entries;
  const unsigned char* text_palette;   // RGB entries from 15 on: colour g of set c is entry 15 + 7c + g
  int colour_sets;
  const Vertex3* vertices;             // 45, z = 0
  const int (*polygons)[2];            // 156 pairs, (-1, -1) closing each triangle
  const unsigned char* module;
  int module_size;
  const unsigned char* jingle;         // the start-up dialog's jingle
  int jingle_size;
  const MotionCommand* script;         // the motion script that steers the wave
};
extern const SpritevecData* spritevec_data;

extern unsigned char text_buffer_bytes[512 * 512 * 4];
extern const RgbaBuffer& work_buffer;
extern const RgbaBuffer TEXT_BUFFER;
extern int text_dirty;

extern Vertex3 object_vertices[SPRITEVEC_VERTICES];
extern int object_list[SPRITEVEC_LIST][2];
extern ProjectedPoint projected[SPRITEVEC_VERTICES];
extern float angle1, angle2, angle3, depth;
extern int fill_rgb[3];

extern int wave_sine[SPRITEVEC_SINE];
extern float wave_phase, strip_start[SPRITEVEC_STRIP_SLOTS], strip_width[SPRITEVEC_STRIP_SLOTS];
extern int command_index, wave_centre, wave_amplitude, page_index;
extern float command_timer, tick_accumulator;

void scene_init();
int scene_draw();
// Everything scene_init sets up but the music and the textures (scene_init, tests).
void scene_spritevec_setup();

void scene_draw_copper_list();
void scene_script_tick();
void scene_spritevec_script_step();
void scene_spritevec_wave_rows();
void scene_spritevec_init_sprite();
void scene_spritevec_render_text();
void scene_spritevec_put_glyph(int x, int y, int glyph, int colour_set);
void scene_spritevec_reset_rows();
void scene_spritevec_init_object();
void scene_spritevec_shade();
void scene_spritevec_draw_object();
void scene_spritevec_plot(int x, int y, int r, int g, int b, int span);
// Palette entry i: the sprite's colours below 15, the text colours from 15 on.
const unsigned char* scene_spritevec_colour(int i);

int spritevec_title_main(const SpritevecData* data);

}  // namespace spritevec
