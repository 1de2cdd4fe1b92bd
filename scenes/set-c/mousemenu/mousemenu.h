// The mouse trainer menu: a page of white 8x8 letters with a grey shadow,
// each line centred on an 80-column grid, over a background that fades from
// white to dark blue. The page's middle lines are the trainer's option rows:
// the row under the cursor shows in red, a left click switches its option on
// ("YES"), a right click off ("NAH"), and the last row (the leave row) fades to
// white, prints the information page and fades back; the next left click fades
// to white, clears the text and fades to black, and the title ends. Three
// members play a tune of their own through the sc68 host.
//
// The members differ by their data: option rows, first option line, state
// column, fade factor, pages, font and tune.
#pragma once

#include "menucore.h"
#include "scene_common.h"
#include "shell.h"

namespace mousemenu {

constexpr int TM_BUFFER_W = 1024, TM_BUFFER_ROWS = 1024;
constexpr int TM_PAGE_ROWS = 256, TM_PAGE_W = 640;
constexpr int TM_GLYPH = 8, TM_GLYPHS = 96, TM_FONT_W = TM_GLYPHS * TM_GLYPH;  // sheet rows 768 apart
constexpr int TM_PAGES = 2, TM_LINE_SLOTS = 30, TM_COLUMNS = 80, TM_LINE_PITCH = 9;
constexpr float TM_BLUE_DOWN = 136.0f;

struct TrainerData {
  const unsigned char* font;  // 768 x 8, glyph n (character n + 32) at columns 8n..8n+7
  const char* pages;          // the menu page and the information page, each ended by '@'
  int option_rows;            // rows of the menu, the last one the leave row
  int first_option_line;      // page 0's line of row 0
  int state_offset;           // x of a row's state text from its line's start
  int fade_factor;            // fade step per frame at the design rate
  const unsigned char* tune;  // null: no music
  int tune_size;
  const unsigned char* jingle;  // the start-up dialog's jingle
  int jingle_size;
};
extern const TrainerData* trainer_data;

extern unsigned char text_buffer[TM_BUFFER_W * TM_BUFFER_ROWS * 4];
extern const RgbaBuffer TEXT_BUFFER;
extern int texture_dirty;
extern const char* text_pages[TM_PAGES];
extern int page_line_x[TM_PAGES * TM_LINE_SLOTS];

struct MenuFade {
  float grey, blue;
  int fade_down, fade_up, fade_black;
  int menu_active;
  int page_index;
  int quit_request;
};
extern MenuFade fade;
extern int music_flag;    // cleared by "Retro!"
extern int tune_started;  // the sc68 host was started by scene_init

int menu_top();
int last_row();

void scene_init();
int scene_draw();
// Everything scene_init does but the tune and the texture.
void scene_trainer_setup();

void scene_trainer_measure();
void scene_trainer_print();
void scene_trainer_put_glyph(int x, int y, int dx, int dy, int glyph);
void scene_trainer_draw_state();
void scene_trainer_pick_row();
void scene_trainer_step();
void scene_trainer_option_left(int row);
void scene_trainer_option_right(int row);

// The window procedure's buttons.
void scene_trainer_left_button();
void scene_trainer_right_button();
// The loop's end: the closing was asked for and the fade to black is done.
int scene_trainer_closed();

int mousemenu_title_main(const TrainerData* data);

}  // namespace mousemenu
