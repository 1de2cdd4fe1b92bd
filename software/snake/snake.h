// Zirkon Falls: a snake game for one or two players, drawn with GDI into a
// 704 x 564 memory bitmap in a borderless popup window, with an XM tune and a
// high-score file. The shell (snake_shell.cpp) owns the window and its 20 ms
// tick; the game (snake_game.cpp, snake_food.cpp), the screens
// (snake_screens.cpp), the texts and the table (snake_text.cpp,
// snake_scores.cpp) and the about box (snake_about.cpp) are called from it.
#pragma once

#include <cstdint>

#include "gdi32.h"
#include "user32.h"

// ---- the program's data (set by the program before snake_win_main) ----
struct SnakeBlob {
  const unsigned char* data;
  unsigned size;
};
struct SnakeData {
  SnakeBlob tune;
  SnakeBlob logo, playfield, wall_mask, panel, text_font, digit_font, scroll_font, keys, fire;
  SnakeBlob option_plain[4], option_lit[4];  // one player, two players, p2 keys, p2 joystick
  SnakeBlob rules;        // 24 lines of up to 40 characters, one a line
  SnakeBlob scroll_text;  // the bottom scroller's text
  SnakeBlob about_text;   // the about panel's text
  SnakeBlob eat_sound;    // WAVE resource 129
};
extern SnakeData snake_data;

// ---- frame geometry ----
const int SNAKE_FRAME_W = 704, SNAKE_FRAME_H = 564;
const int SNAKE_FIELD_Y = 102, SNAKE_FIELD_H = 360;

// ---- shell state ----
extern uint8_t snake_screen;      // 0 title, 1 high scores, 2 rules, 3 game
extern uint8_t snake_game_state;  // 0 none, 1 running, 2 paused, 3 over
extern uint8_t snake_name_entry;
extern int snake_redraw;
extern uint8_t snake_players;
extern uint8_t p2_joystick, keyboard_join_block;
extern int16_t snake_screen_countdown;
extern int snake_music_on, snake_sound_on, snake_minimised, snake_tray_menu_open;
extern const int16_t SNAKE_SCREEN_TICKS[4];
extern HWND snake_window;

// ---- pictures and surfaces ----
// The frame's pixels (0x00RRGGBB, 704 a row) and the decoded pictures'
// pixels; a picture that could not be decoded is null and reads as black.
extern uint32_t* snake_frame;
extern HDC snake_frame_dc;
extern const uint32_t* snake_field_pixels;  // 704 x 360
extern const uint32_t* snake_wall_pixels;   // 704 x 360
// A decoded picture selected into a DC of its own.
struct SnakePicture {
  HBITMAP bitmap;
  HDC dc;
  int width, height;
  const uint32_t* pixels;
};
enum SnakePictureId {
  PIC_LOGO, PIC_FIELD, PIC_WALL, PIC_PANEL, PIC_TEXT_FONT, PIC_DIGIT_FONT, PIC_SCROLL_FONT, PIC_KEYS, PIC_FIRE,
  PIC_OPTION_PLAIN, PIC_OPTION_LIT = PIC_OPTION_PLAIN + 4, PIC_COUNT = PIC_OPTION_LIT + 4
};
extern SnakePicture snake_pictures[PIC_COUNT];

// ---- the game ----
struct SnakeSegment {
  int x, y;
  SnakeSegment* toward_head;
  SnakeSegment* toward_tail;
};
struct SnakeState {
  uint8_t direction;  // 0 up, 1 right, 2 down, 3 left
  int look_x, look_y;
  int segment_count;
  uint8_t pending_growth;
  int growing, alive, crashed;
  SnakeSegment* head;
  SnakeSegment* tail;
};
struct FoodItem {
  int x, y, previous_x, previous_y;
  int16_t timer;
  uint32_t colour;
  int fade;
  int hidden;  // no free spot was found: not drawn, not eaten
};
struct PlayerPanel {
  uint32_t score;
  int join_x, join_y;
  uint8_t join_ins;
  int waiting;
};
extern SnakeState snake_one, snake_two;
extern FoodItem snake_food[3];
extern PlayerPanel snake_panel[2];
extern uint32_t todays_best;
extern int snake_growth_countdown;
extern int snake_step_toggle;

bool snake_is_snake_colour(uint32_t c);
uint32_t snake_colour_over(uint32_t background);
uint32_t snake_field_at(int x, int frame_y);  // background pixel (black outside)
bool snake_wall_at(int x, int frame_y);       // wall, or outside the field

void snake_new_game();
void snake_spawn(SnakeState* s, int x, int y, int direction);
void snake_set_direction(SnakeState* s, int direction);
void snake_step(SnakeState* s, uint32_t* score);
void snake_draw_body(const SnakeState* s);
void snake_free_snakes();
void snake_use_join_in(bool keyboard);
void snake_srand(unsigned seed);
int snake_rand();  // 0..32767
void snake_food_respawn(FoodItem* f, int kind);
void snake_food_fade_step(FoodItem* f, int kind);
void snake_food_fill(const FoodItem* f);
int16_t snake_food_timer_reload(int kind);

// ---- screens ----
bool snake_init_graphics(HWND window);
void snake_draw_screen();
void snake_release_graphics();
void snake_start_game();  // screen 3, state 1, redraw, new game

// ---- texts, scroller, table ----
struct CellFont {
  int cell_w, cell_h, gap;
  const char* alphabet;
  int alphabet_length;
  SnakePictureId strip;
};
extern CellFont snake_text_font, snake_digit_font;
void snake_fonts_init();
int snake_glyph_index(const CellFont& f, char c);
void snake_print(const CellFont& f, const char* text, int x, int y, DWORD rop);
void snake_print_lines(const CellFont& f, const char* lines, int x, int y, int n, DWORD rop);
void snake_scroller_step();
void snake_scroller_reset();
bool snake_scroller_make();  // the 736 x 50 strip
void snake_scroller_release();
void snake_high_score_heading(uint32_t pulse_red);
void snake_draw_high_scores();
void snake_draw_rules_text();
void snake_name_entry_char(unsigned ch);
void snake_name_entry_cursor_home();

// The table: 10 entries in rank order and a successor whose score is 0.
const int SNAKE_TABLE_SIZE = 10, SNAKE_NAME_LENGTH = 25;
const uint32_t SNAKE_MAX_SCORE = 999999999u;  // the most "%09lu" prints in nine digits
struct HighScoreEntry {
  char name[SNAKE_NAME_LENGTH + 1];
  uint32_t score;
};
extern HighScoreEntry snake_table[SNAKE_TABLE_SIZE + 1];
void snake_table_reset();
// Whether a score earns a place: at least the tenth entry's.
bool snake_table_qualifies(uint32_t score);
// Inserts the score with a blank name in rank order (above equal scores) and
// starts the name entry on it; the table as it was is kept for Escape. False
// when the score earns no place.
bool snake_name_entry_start(uint32_t score);
// Enter keeps the typed name; Escape puts the table back as it was.
void snake_name_entry_finish(bool keep);
int snake_name_entry_rank();    // 1..10, 0 when no entry is taken
int snake_name_entry_column();  // -1 after a start, 0..25
// Reads a file image of the table record by record: the whole records it
// holds, ten at most, take the first places and the entries it does not reach
// stay as they were; names are cut to the text font's alphabet, scores held to
// what the table prints, and the table is sorted. The number of records read.
int snake_table_from_bytes(const unsigned char* bytes, long size);
void snake_table_to_bytes(unsigned char out[290]);
void snake_load_high_scores();
int snake_save_high_scores();  // 1 on success
extern const char* snake_score_file;  // "hiscores.dat"

// ---- shell ----
int snake_win_main();
LRESULT CALLBACK snake_window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
void snake_quit_prompt(HWND window);
HMENU snake_load_menu();  // menu 127; the caller destroys it
void snake_menu_states(HMENU menu);
void snake_popup_menu(HWND window, int x, int y);
void snake_tray_callback(HWND window, LPARAM event);
// A box that tells the player a piece of snake could not be made, once until a
// piece is made again.
void snake_report_alloc_failure();

// ---- about box ----
void snake_about_open(HWND owner);  // the modal about box
// A static control as a web link (blue, underlined under the pointer, the
// hand cursor); its parent's and its own procedures are subclassed.
void snake_make_link(HWND link);
void snake_make_link_item(HWND dialog, int id);
INT_PTR CALLBACK snake_about_dialog_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);
