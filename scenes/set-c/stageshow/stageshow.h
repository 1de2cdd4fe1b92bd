// A staged picture show: after a second an intro picture fades in and the
// module starts; at the song's second order the background turns dark blue
// while the picture fades out; then a framed panel slides across, a side
// picture drops in beside it and text pages dissolve in and out of the panel
// in a growing disc, four pages a picture, one started at each pattern start.
// The side pictures take turns 0, 1, 2, 1, 0, ...; a left click stops the
// music, fades to black and shows an end picture for three seconds.
#pragma once

#include <cstdint>

#include "scene_common.h"
#include "shell.h"

namespace stageshow {

constexpr int PICTURE_WIDTH = 320, PICTURE_ROWS = 256, SIDE_WIDTH = 128;
constexpr int TEXT_WIDTH = 128, TEXT_ROWS = 170;
constexpr int FONT_PITCH = 400, GLYPH_ROWS = 17, GLYPH_ABSENT = 48;
constexpr int PAGES = 13, PAGE_LINES = 10, PAGE_COLUMNS = 16, PAGE_CHARS = PAGE_LINES * PAGE_COLUMNS;
constexpr int DROP_ENTRIES = 76;

struct Picture {
  const unsigned char* pixels;   // palette numbers
  const unsigned char* palette;  // 3 bytes a colour
  int colours;
};

struct StageShowTitle {
  const char* name;
  Picture intro, end, side[3];   // 320 x 256, 320 x 256, 128 x 256 each
  const unsigned char* font;     // 400 x 17, text palette numbers
  const char* pages;             // 13 x 160 characters
  const unsigned char* dissolve;  // 128 x 170 levels 0..15
  const unsigned char* module;
  int module_size;
  const unsigned char* jingle;   // the picture start-up dialog's tune
  int jingle_size;
};

extern const char CHARSET[];
extern const int DROP_IN[DROP_ENTRIES];
extern const StageShowTitle* title;
extern unsigned char picture_pixels[512 * 512 * 4], text_pixels[512 * 512 * 4];
extern const RgbaBuffer picture_buffer, text_buffer;
extern unsigned char text_bitmap[TEXT_ROWS * TEXT_WIDTH];

// The show's state (start values in scene_stageshow_reset).
struct ShowState {
  int stage, fade, exit, exit_fade;
  float picture_alpha, exit_alpha, red, blue;  // background: green follows red
  int reload_request, picture_upload, text_upload;
  int wait_armed, wait_length;  // units of 0.02 s
  int music_started;
  // The panel.
  int panel_init, colour_stage, slide;
  float panel_x;
  int left_stop, right_stop;
  float backdrop_green, panel_blue, panel_grey, edge_grey;
  // The side pictures.
  int current;
  int direction;
  int dropping;
  float drop_index;
  float side_x[3], side_y[3];
  // The text.
  int text_on, page_showing, dissolving, erasing, level;
  float level_timer;
  int pages_on_picture, next_page, text_x, text_y;
  int loop_end;
};
extern ShowState show;
extern FrameTimer wait_timer;

void scene_stageshow_reset(const StageShowTitle* t);
void scene_stageshow_load_picture();
void scene_stageshow_load_side_pictures();
void scene_stageshow_update_picture();
void scene_stageshow_text_tick(uint32_t position);
void scene_stageshow_new_page();
void scene_stageshow_put_glyph(int x, int y, int glyph);
void scene_stageshow_dissolve_step();
void scene_stageshow_panel_step();  // the panel's colours and slide (drawing apart)
void scene_stageshow_click();
// The loop's work before a frame: the end, the exit fade, the music cue and the waits.
void scene_stageshow_loop_step(uint32_t position);
void scene_init();
int scene_draw();
int stageshow_title_main(const StageShowTitle* t);

}  // namespace stageshow
