// The flying lit cube: on a very dark blue ground a flat-shaded cube in
// cyan, yellow and magenta turns and flies along a sine path towards and away
// from the viewer; under it a scroller of 32 x 50 glyphs bounces up and down;
// two lines of colour segments frame the scene and a small tag sits at its
// bottom right. Holding the right button freezes the flight.
#pragma once

#include "litcube.h"
#include "scene_common.h"
#include "scene_pacing.h"
#include "shell.h"

namespace flycube {

using namespace litcube;

constexpr int FLYCUBE_CUBE_ROWS = 256, FLYCUBE_TAG_ROW = 256, FLYCUBE_SCROLL_ROW = 264;
constexpr int FLYCUBE_UPLOAD_ROWS = 314;
constexpr int FLYCUBE_CLIP_W = 400;
constexpr int FLYCUBE_SINE_ENTRIES = 1019;
constexpr int FLYCUBE_GLYPH_W = 32, FLYCUBE_GLYPH_H = 50, FLYCUBE_GLYPHS = 41;
constexpr int FLYCUBE_FONT_PITCH = FLYCUBE_GLYPH_W * FLYCUBE_GLYPHS;  // 1312
constexpr int FLYCUBE_STRIP_W = 433, FLYCUBE_PUT_X = 400;
constexpr int FLYCUBE_TAG_W = 16, FLYCUBE_TAG_H = 8, FLYCUBE_TAG_X = 344;
constexpr int FLYCUBE_BAR_COLOURS = 48;
constexpr float FLYCUBE_TICK_SECONDS = 0.02f;
extern const char FLYCUBE_CHARSET[];

struct FlycubeData {
  const unsigned short* sine;        // FLYCUBE_SINE_ENTRIES words, above 0x7FFF negative
  const unsigned char (*palette)[3]; // 3 groups x 16 shades
  const unsigned char* font;         // 1312 x 50 palette indexes
  const unsigned char* scroll_palette;  // RGB entries, 0 transparent
  int scroll_palette_entries;
  const char* scroll_text;
  int scroll_length;                 // characters plus one
  const unsigned char* tag;          // 16 x 8 bits, rows of two bytes, the leftmost pixel the top bit
  const unsigned char* module;
  int module_size;
  const unsigned char* jingle;       // the start-up dialog's jingle
  int jingle_size;
};
extern const FlycubeData* flycube_data;

extern unsigned char flycube_buffer[512 * 512 * 4];
extern const RgbaBuffer FLYCUBE_BUFFER;
extern Cube flycube_cube;
extern CubeView flycube_view;
extern float eye_distance, cube_depth, x_position, y_position;
extern float sine_index[3];
extern int tick_flag, freeze_flag;

extern unsigned char scroll_bytes[FLYCUBE_GLYPH_H][FLYCUBE_STRIP_W];
extern int text_position, step_counter, spacing_adjust, pause_flag, pause_length;
extern float bounce_index;
extern int scroller_y;
extern ScrollPacing flycube_pacing;
extern FrameTimer tick_timer, pause_timer;

void scene_init();
int scene_draw();
// Everything scene_init sets up but the music and the texture (scene_init, tests).
void scene_flycube_setup();
void scene_cube_init_object();
void scene_cube_draw_bars();
void scene_cube_draw_object();
void scene_cube_plot(int x, int y, int r, int g, int b, int span);
// The table value at index i (truncated, held inside the table) read as signed.
int scene_cube_sine(float index);
void scene_cube_draw_tag();
void scene_cube_init_scroller();
void scene_cube_bounce();
void scene_cube_scroll_step();
void scene_cube_put_glyph(int x, int glyph);
void scene_cube_render_scroller();

// The main loop's part: the tick timer and the end of a pause.
void scene_cube_start_timers();
void scene_cube_timers();

int flycube_title_main(const FlycubeData* data);

}  // namespace flycube
