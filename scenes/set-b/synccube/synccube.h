// The music-synchronised demo screen: a 160 x 100 animation loops between two
// dark blue side outlines and a 32-pixel scroller with one pause runs along
// the bottom; the tune's first cue brings a 320 x 60 animation fading in with
// its half-transparent mirror image, the second a filled cube tumbling along
// a long path with a pulsing distance. The cues are the byte after "EQU2" in
// the tune's own memory, read by the sc68 host's per-frame hook.
#pragma once

#include <atomic>

#include "litcube.h"
#include "scene_pacing.h"
#include "shell.h"

namespace synccube {

using namespace litcube;

constexpr int SYNC_A_FRAMES = 8 * 2, SYNC_A_WIDTH = 320, SYNC_A_HEIGHT = 60;
constexpr int SYNC_B_FRAMES = 8, SYNC_B_WIDTH = 160, SYNC_B_HEIGHT = 100;
constexpr int SYNC_PATH_STEPS = 2560, SYNC_DEPTHS = 255;
constexpr int SYNC_STRIP_ROWS = 32, SYNC_STRIP_WIDTH = 385, SYNC_STRIP_SHOWN = 352;
constexpr int SYNC_GLYPH = 32, SYNC_GLYPHS = 60, SYNC_FONT_PITCH = SYNC_GLYPH * SYNC_GLYPHS;
constexpr int SYNC_PICTURE_ROWS = 224, SYNC_STRIP_ROW = 224;
constexpr char SYNC_PAUSE = 'a';
constexpr float SYNC_PAUSE_SECONDS = 60 * 0.02f;
extern const unsigned char SYNC_MARKER[4];  // "EQU2"

struct SynccubeData {
  const unsigned char* anim_a;          // 16 frames of 320 x 60 palette indices, 0 not drawn
  const unsigned char* anim_a_palette;  // 3-byte colours
  int anim_a_colours;
  const unsigned char* anim_b;          // 8 frames of 160 x 100 words: red, green, blue, unused
  const unsigned char* path;            // 2560 (x, y) int pairs, 32-bit little-endian
  const unsigned char* depths;          // 255 ints
  const unsigned char* font;            // 1920 x 32 palette indices, glyph = code - 32
  const char* scroll_text;
  int scroll_length;                    // characters + 1 (the NUL)
  const unsigned char* tune;
  int tune_size;
};
extern const SynccubeData* synccube_data;

extern unsigned char synccube_buffer[512 * 512 * 4];
extern std::atomic<int> sync_pictures, sync_cube, picture_fade;
extern int upright_alpha, reflection_alpha;
extern float fade_tick, anim_a_position, anim_b_position;
extern Cube sync_cube_object;
extern CubeView sync_view;
extern int cube_path_pos, depth_phase, depth_rate, depth_counter;
extern float path_tick;
extern unsigned char scroll_strip[SYNC_STRIP_ROWS][SYNC_STRIP_WIDTH];
extern int text_position, glyph_countdown, scroll_paused;
extern ScrollPacing scroll_pacing;
extern FrameTimer pause_timer;
extern int picture_x, scroller_x;

void scene_init();
int scene_draw();
// Everything scene_init sets up but the music and the texture (scene_init, tests).
void scene_synccube_setup();
int scene_synccube_sync_hook(int value);
// The scan of the hook over a memory image: the cue byte after the first
// marker that has one inside the image, -1 when there is none.
int scene_synccube_find_cue(const unsigned char* memory, int size);
void scene_synccube_init_object();
void scene_synccube_update_pictures(float step);
void scene_synccube_draw_pictures();
void scene_synccube_draw_object(float step);
// The depth of a path step's phase (phases below 0 are taken modulo 255
// upwards).
float scene_synccube_distance(int phase);
void scene_synccube_fill_spans(int r, int g, int b);
void scene_scroll_step();
void scene_synccube_put_scroll_glyph(int x, int x_offset, int y, int glyph);
void scene_synccube_draw_scroll_strip(int x, int y);
// The loop's part: the scroller goes on after 1.2 s at its pause.
void scene_synccube_pause_timer();
void scene_synccube_resume();

int synccube_title_main(const SynccubeData* data);

}  // namespace synccube
