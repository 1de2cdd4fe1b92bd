// The particle fountain: on dark blue, a framed box on the left holds a
// fountain of single-pixel particles thrown 8 a frame from a moving emitter,
// changing colour as they fly, the colour ramps cross-fading from set to set;
// on the right a small logo and a page of centred light blue text that fades
// in; the right button fades the page out and brings the next; Space switches
// the fountain between 200 and 120 particles.
#pragma once

#include <cstdint>

#include "scene_common.h"
#include "shell.h"

namespace fountain {

constexpr int FOUNTAIN_PARTICLES = 200, FOUNTAIN_FEW = 120;
constexpr int FOUNTAIN_SINE = 512;
constexpr int FOUNTAIN_PAGE_W = 352, FOUNTAIN_PAGE_H = 200;
constexpr int FOUNTAIN_LOGO_W = 208, FOUNTAIN_LOGO_H = 14;
constexpr int FOUNTAIN_PAGES = 4, FOUNTAIN_PAGE_LINES = 30;
constexpr int FOUNTAIN_FONT_W = 784, FOUNTAIN_GLYPHS = 98;
constexpr int FOUNTAIN_COLOURS = 64;

struct FountainData {
  const unsigned char* logo;          // 208 x 14 palette indices, 0 transparent
  const unsigned char* logo_palette;  // RGB triples
  int logo_palette_entries;
  const unsigned char* font;          // 784 x 8, glyph = code - 32, non-zero = set
  const char* pages[FOUNTAIN_PAGES];  // NUL-terminated, lines split by '~'
  const uint16_t* colours;            // 64 12-bit colours, 8 ramps of 8
  uint32_t random_start[3];           // s1, s2, out
  const unsigned char* tune;
  int tune_size;
  const unsigned char* jingle;       // the start-up dialog's jingle
  int jingle_size;
};
extern const FountainData* fountain_data;

struct Particle {
  int x, y, direction;
  float radius;
};

extern unsigned char pixel_buffer[512 * 512 * 4];
extern int sine[FOUNTAIN_SINE];
extern Particle particles[FOUNTAIN_PARTICLES];
extern int particle_count;
extern float current_colours[8][3];
extern int target_set;
extern float colour_countdown, colour_ticks;
extern float spawn_slot, angles[4];
extern uint32_t random_s1, random_s2, random_out;
extern int first_frame, page_upload;

// The pages.
extern const char* page_starts[FOUNTAIN_PAGES];
extern int line_offsets[FOUNTAIN_PAGES][FOUNTAIN_PAGE_LINES];
extern int page_index, page_fade_in, page_shown, page_fade_out;
extern float page_alpha;

void scene_init();
int scene_draw();
// Everything scene_init sets up but the music and the texture (scene_init, tests).
void scene_fountain_setup();
void scene_dots_random();
// One frame of the fountain by speed s; `plot` receives each point drawn (null: GL points).
void scene_dots_update(float s, void (*plot)(int x, int y, const float* rgb) = nullptr);
void scene_dots_centre_lines();
void scene_dots_render_page();
void scene_dots_page_fade(float s);
void scene_dots_right_press();
void scene_dots_space();

int fountain_title_main(const FountainData* data);

}  // namespace fountain
