// The music disks: one screen from which the user picks a track (each an XM
// module kept packed and unpacked when chosen), sets the volume and picks a
// scroll text, with pictures, a dot animation, bouncing balls and a
// proportional scroller; an intro with three sound cues before it and an info
// screen on F1. Both disks run this code; a MusicdiskTitle says how they differ.
#pragma once

#include "scene_common.h"
#include "shell.h"

namespace musicdisk {

constexpr int MAX_TRACKS = 9;
constexpr int MAX_TEXTS = 32;
constexpr int NAME_LENGTH = 14;
constexpr int BALLS = 22;
constexpr int MAX_FORMATIONS = 17;
constexpr int DOT_POINTS = 4999;
constexpr int DOT_PLACEMENTS = 44;
constexpr int DOT_RAMPS = 21;
constexpr int SCROLL_GLYPHS = 91;

struct MusicdiskTrack {
  const unsigned char* blob;  // packed module with the disk's tag
  int size;
  int end_order;  // order whose row 63 moves play-all on
};

// A paletted picture: one byte a pixel (0 transparent), 3-byte RGB palette.
struct MusicdiskPicture {
  const unsigned char* pixels;
  const unsigned char* palette;
  int width, height;
};

enum MusicdiskInfoKind { INFO_TYPER, INFO_SHOW };

// What the two disks differ in besides their data.
struct MusicdiskLayout {
  int listed_texts;    // 21 / 31; the extra text follows them
  int visible_rows;    // text-list rows: 10 / 12
  int largest_scroll;  // 11 / 19
  int formation_count; // 10 / 17
  int top_pictures;    // 2 / 3 pictures take turns at the top
  int picture3_x;      // 0 / -16
  // Panel: first panel row of pages 0..2, their heights, the playing line's row,
  // the text list's first panel row.
  int page_row[3], page_height[3];
  int playing_row;
  int list_row;
  int intro_b_row, intro_c_row;  // first rows of intro pictures B and C
  int d_cues;                    // cues of the intro's D steps
  MusicdiskInfoKind info;
};
extern const MusicdiskLayout MUSICDISK_LAYOUT_021, MUSICDISK_LAYOUT_027;

struct MusicdiskTitle {
  const char* name;     // "remake-021"
  const char* caption;  // window and dialog title
  const char* tag;      // the four characters the tracks are packed with
  const MusicdiskLayout* layout;
  const unsigned char* jingle;  // the start-up dialog's tune
  int jingle_size;
  int track_count;
  const MusicdiskTrack* tracks;
  const char* track_names;  // track_count names of NAME_LENGTH characters, one a line
  // Scroll texts, one a line, each a list name of NAME_LENGTH characters and
  // a '|' first; the listed ones, then the extra one.
  const char* texts;
  int text_bytes;
  unsigned seed;  // the disk's own motion tables

  MusicdiskPicture pictures[5];  // main-screen pictures, stacked in the picture buffer
  // Intro pictures: A (320 x 256 paletted), B (white, may be empty), C (paletted).
  MusicdiskPicture intro_a, intro_b, intro_c;
  MusicdiskPicture bands[3];  // the show's band pictures (show screen)

  const unsigned char* small_font;      // 50 glyphs of 8 x 7 side by side, 400 x 7
  const unsigned char* scroll_font;     // 91 cells of 8 x 8 side by side (728 x 8), values 0..3
  const unsigned char* scroll_widths;   // 91 bytes
  const unsigned char* scroll_colours;  // 8 rows x 4 RGB
  const unsigned char* cues[3];         // WAVE images of resources 104..106
  int cue_sizes[3];
  const char* info_text;  // the typer's text, NUL-terminated (typer screen)
};

extern const MusicdiskTitle* title;

// ---------------------------------------------------------------- program state

extern int scene_part;  // 0 intro, 1 music start, 2 main screen, 3 info screen
extern int musicdisk_scale, musicdisk_mini, musicdisk_play_all;
extern int musicdisk_panel_open, musicdisk_panel_page;
extern int musicdisk_hover_track, musicdisk_list_row, musicdisk_list_scroll;
extern int musicdisk_track, musicdisk_volume, musicdisk_saved_volume;
extern float musicdisk_fade;
extern int musicdisk_fading, musicdisk_fade_target, musicdisk_hold;
extern unsigned char* musicdisk_module;
extern int musicdisk_module_length;
extern int musicdisk_text, musicdisk_extra_text, musicdisk_saved_text;
extern int musicdisk_waiting;
extern float musicdisk_wait_units;
extern int musicdisk_grey;
extern FrameTimer timer_a, timer_b, timer_c;
extern int pointer_x, pointer_y;
extern int intro_step;  // steps taken (-1 before the first)

// Buffers: main and info 512 x 512, picture 512 x 512, panel 256 x 256.
extern unsigned char main_pixels[512 * 512 * 4], info_pixels[512 * 512 * 4];
extern unsigned char picture_pixels[512 * 512 * 4], panel_pixels[256 * 256 * 4];
extern const RgbaBuffer MAIN_BUFFER, INFO_BUFFER, PICTURE_BUFFER, PANEL_BUFFER;
extern int panel_changed, picture_changed, info_changed;
extern const ShellTextureSet MUSICDISK_TEXTURES;

// ---------------------------------------------------------------- control

void scene_musicdisk_reset();  // start values of every state (tests, start-up)
void scene_musicdisk_action(int code);
void scene_musicdisk_load_track();
void scene_musicdisk_stop_track();
void scene_musicdisk_switch_track(int track);
void scene_musicdisk_set_volume(int v);
void scene_musicdisk_volume_from_pointer();
void scene_musicdisk_hover();
void scene_musicdisk_pick_track();  // left click on the track list
void scene_musicdisk_pick_text();   // left click on the text list
void scene_musicdisk_right_click();
void scene_musicdisk_loop_step();   // the main loop's work before scene_draw
void scene_musicdisk_intro_step();
void scene_musicdisk_cue(int resource);
void scene_musicdisk_wait(float units);

LRESULT CALLBACK scene_musicdisk_window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
WPARAM scene_musicdisk_run_loop();
void scene_musicdisk_after_dialog();  // Mini: scale, play-all, the halved window
void scene_musicdisk_before_loop();
void scene_musicdisk_exit();
int scene_musicdisk_main(const MusicdiskTitle* disk);

// ---------------------------------------------------------------- main screen

extern int centre_x_scene, scroll_row;
extern float picture_level;
extern int picture_fading_in, picture_fading_out, picture_hold, picture_index;
extern float dot_duration_factor;
void scene_init();
int scene_draw();
void scene_musicdisk_draw_panel(int page);
void scene_musicdisk_draw_volume_bar(int volume);
void scene_musicdisk_draw_playing_line(int track, int page);
void scene_musicdisk_draw_text_list();
void scene_musicdisk_picture_fade();
void scene_musicdisk_clear_main();
void scene_musicdisk_draw_picture(const RgbaBuffer& buffer, const MusicdiskPicture& p, int first_row);
// The 8 x 7 glyph of c (code - 42, a space glyph 0): -1 for codes the sheet lacks.
int scene_musicdisk_small_glyph(char c);

// ---------------------------------------------------------------- effects

struct BallRecord {
  int x, z, phase, direction, palette;
};
struct BallOut {
  int x, y, frame, palette, active;
};
extern unsigned char scroll_strip[8][329];
extern int glyph_offset[SCROLL_GLYPHS];
extern int scroll_pos, scroll_count, scroll_paused, scroll_speed, scroll_rate_index;
extern signed char scroll_last_width;
extern float scroll_rate_count[4];
extern BallRecord ball_live[BALLS];
extern BallOut ball_out[BALLS];
extern int ball_count, ball_last, ball_visible, ball_ticks, ball_formation, ball_tick;
extern float dot_phase[2], dot_index[2];
extern int dot_next;

void scene_musicdisk_glyph_offsets();
void scene_musicdisk_scroll_reset();
void scene_musicdisk_scroll_tick();
void scene_musicdisk_scroll_step();
void scene_musicdisk_dots_step();
void scene_musicdisk_dots_next();
void scene_musicdisk_balls_step();
void scene_musicdisk_balls_reset();
void scene_musicdisk_draw_ball(int frame, int palette, int x, int y);
void scene_musicdisk_build_tables();  // the disk's motion tables and sprites
int scene_musicdisk_text_length(int text);
const char* scene_musicdisk_text_at(int text);

// Tables the set-up builds from the disk's seed.
extern int dot_points[DOT_POINTS + 1][2];
extern unsigned short dot_ramps[DOT_RAMPS][50];
struct DotPlacement {
  int line, column, base_row, duration, ramp;
};
extern DotPlacement dot_placements[DOT_PLACEMENTS];
extern BallRecord ball_formations[MAX_FORMATIONS][BALLS];
extern signed char ball_bob[52];
extern int ball_scale[85];  // z from -24 to 60 at index z + 24
extern unsigned char ball_sprites[15][256];
extern unsigned char ball_palettes[4][5][3];

// ---------------------------------------------------------------- info screens

void scene_musicdisk_info_init();
void scene_musicdisk_info_step();   // software part of the frame
void scene_musicdisk_info_under();  // before the main quad
void scene_musicdisk_info_quads();  // after the main quad
float scene_musicdisk_info_alpha(); // main quad alpha in state 3
void scene_musicdisk_info_click();
extern int info_hold;

// Typer screen.
extern int typer_pos, typer_column, typer_line, typer_char_delay, typer_blink, typer_end, typer_done;
extern float typer_char_count, typer_pause, typer_blink_count, info_alpha;
extern float wave_count, info_ball_count;
extern int wave_mode;
void scene_musicdisk_typer_init();
void scene_musicdisk_typer_tick();
void scene_musicdisk_info_grid();
void scene_musicdisk_typer_quads();

// Vector object show.
extern int show_object, show_phase, bands_behind, stars_fading_in, stars_fading_out;
extern float show_count, show_y, show_hold, band_alpha[4];
void scene_musicdisk_seed_stars();
void scene_musicdisk_show_init();
void scene_musicdisk_stars();
void scene_musicdisk_show_step();
void scene_musicdisk_draw_bands();
void scene_musicdisk_show_click();
void scene_musicdisk_rotate(float x, float y, float z, float a0, float a1, float a2, float* ox, float* oy, float* oz);

}  // namespace musicdisk
