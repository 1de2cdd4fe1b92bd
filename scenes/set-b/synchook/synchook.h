// The music-synchronised meter screen: two small labels at the top, two rows
// of colour-cycling copper lines around a credits typer, four swinging level
// meters that light up with the music, 63 stars, a cosine-wave scroller and a
// perspective text floor at the bottom. The meters follow the flag byte that
// the tune's own replay code keeps behind "EQUA": each of its four low bits
// re-arms one meter, read by the sc68 host's per-frame hook.
#pragma once

#include <atomic>

#include "scene_frame.h"
#include "scene_pacing.h"
#include "shell.h"

namespace synchook {

constexpr int SH_METERS = 4, SH_METER_W = 48, SH_METER_H = 32, SH_METER_SLOTS = 48, SH_METER_FRAMES = 46;
constexpr int SH_STARS = 63, SH_RAMP = 192, SH_SWING = 256;
constexpr int SH_GLYPH = 16, SH_GLYPHS = 60, SH_FONT_PITCH = 960;
constexpr int SH_WAVE_STRIP = 336, SH_WAVE_SHOWN = 320, SH_WAVE_ROWS = 114, SH_WAVE_TABLE = 256;
constexpr int SH_FLOOR_W = 320, SH_FLOOR_H = 86, SH_FLOOR_STRIP = 95, SH_FLOOR_COLUMNS = 6;
constexpr int SH_TYPER_LINE = 19, SH_TYPER_LINES = 39, SH_MASKS = 8, SH_LABEL_PATH = 512;
constexpr int SH_TEXTURES = 8;
constexpr float SH_PAUSE_UNIT = 0.02f, SH_HOLD_SECONDS = 2 * 0.02f, SH_FLOOR_PACE = 0.011764706f;
extern const char SH_MARKER[4];  // "EQUA"

// What the members of the family differ in.
struct SynchookVariant {
  SceneFrameReset reset;   // the frame's first step: clear colour, depth and states
  int wave_steps;          // slow path: steps until the increments reach this
  float wave_increment;
  float wave_k;            // fast path: the countdown falls by frame_speed x this
};

struct SynchookData {
  SynchookVariant variant;
  const unsigned char* big_font;    // 960 x 16, glyph = code - 32
  const unsigned char* small_font;  // 960 x 8, 6 x 8 glyphs in 16-pixel cells
  const char* wave_text;
  int wave_length;   // characters + 1
  const char* floor_text;
  int floor_length;  // characters + 1
  const char* const* typer_lines;  // SH_TYPER_LINES lines of 19 characters, then null
  const unsigned char* meter_sprite;  // 32 rows x 48 slots x 48 columns
  const unsigned char* floor_map;     // 320 x 86 of 1..6
  const unsigned char* masks;         // 8 masks of 16 x 16 in rows of 128
  const unsigned char* label_path;    // 512 offsets
  const unsigned char* upper_label;   // 320 x 5, non-zero set
  const unsigned char* lower_label;
  const unsigned char* tune;
  int tune_size;
};
extern const SynchookData* synchook_data;

struct Star {
  float x, y;
};

// Layout values (windowed; full screen in scene_init).
extern int layout_shift, copper_row_1, copper_row_2, typer_y, label_y, star_base;

// Meters: the level is raised by the hook on the audio thread.
extern float meter_phase[SH_METERS], meter_frame[SH_METERS];
extern std::atomic<float> meter_levels[SH_METERS];
extern int meter_x[SH_METERS];
extern int meter_swing_table[SH_SWING];
extern unsigned char meter_buffers[SH_METERS][64 * 64 * 4];

extern unsigned char copper_ramp[SH_RAMP][3];
extern int copper_a, copper_b, copper_toggle, copper_hold;
extern float copper_accumulator;
extern FrameTimer copper_timer;
extern Star stars[SH_STARS];
extern unsigned int synchook_textures[SH_TEXTURES];

// Text effects.
extern unsigned char typer_buffer[512 * 512 * 4], floor_buffer[512 * 512 * 4], label_buffer[512 * 512 * 4],
    wave_buffer[512 * 512 * 4];
extern int wave_length, wave_pos;
extern float wave_countdown, wave_phase;
extern unsigned char wave_strip[SH_GLYPH][SH_WAVE_STRIP];
extern int wave_table[SH_WAVE_TABLE];
extern int row_colours[SH_WAVE_ROWS][3];
extern ScrollPacing wave_pacing;
extern unsigned char floor_strip[SH_FLOOR_STRIP][SH_FLOOR_COLUMNS];
extern unsigned char floor_shade[SH_FLOOR_H];
extern int floor_pos, floor_fetch, floor_rotation, floor_direction, floor_glyph_since_drift;
extern int floor_paused, pause_time, floor_hold, floor_dirty;
extern FrameTimer pause_timer, floor_timer;
extern int typing, typer_line, typer_column, typer_x, typer_hold, typer_dirty;
extern short mask_step;
extern float typer_alpha;
extern FrameTimer typer_timer;
extern float label_phase;
extern int label_dirty;

void scene_init();
int scene_draw();
// Everything scene_init sets up but the music and the textures.
void scene_synchook_setup();
int scene_synchook_hook(int value);
// The hook's reading of a memory image.
void scene_synchook_read_flags(const unsigned char* memory, int size);
void scene_synchook_create_textures();
void scene_synchook_delete_textures();
void scene_synchook_init_stars();
void scene_synchook_move_meters(float s);
void scene_synchook_render_meters(float s);
void scene_synchook_draw_meters();
void scene_synchook_copper_step();
void scene_synchook_draw_copper();
void scene_synchook_move_stars();
void scene_synchook_draw_stars();

void scene_synchook_init_labels();
void scene_synchook_build_row_colours();
void scene_synchook_update_wave();
void scene_synchook_wave_step();
void scene_synchook_render_wave();
void scene_synchook_floor_step();
void scene_synchook_slide_label();
void scene_synchook_draw_floor_labels();
void scene_synchook_typer_step();
void scene_synchook_draw_typer();
void scene_synchook_draw_wave();

// The loop's part: the hold flags cleared by their timers.
void scene_synchook_start_timers();
void scene_synchook_timers();
void scene_synchook_exit();

int synchook_title_main(const SynchookData* data);

}  // namespace synchook
