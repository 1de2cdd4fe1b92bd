// The bouncing-sprite trainer menu: on white, a 720 x 460 picture (a logo in
// its top 146 rows, below a white frame whose holes show 304 copper lines
// sliding through a colour table), two 64 x 89 sprites bouncing with squash
// frames, a sparkle shown in turn at six places, a page of 16 x 16 text with
// trainer options the function keys toggle, and a 632 x 72 scroller of 32-pixel
// glyphs bouncing near the bottom and standing 2.5 s at each "@".
#pragma once

#include "scene_common.h"
#include "scene_pacing.h"
#include "shell.h"

namespace fonttext {

constexpr int FONTTEXT_PICTURE_W = 720, FONTTEXT_PICTURE_H = 460, FONTTEXT_LOGO_ROWS = 146;
constexpr int FONTTEXT_PICTURE_X = 42;
constexpr int FONTTEXT_MAIN_UPLOAD_ROWS = 972, FONTTEXT_TEXT_ROW = 662;
constexpr int FONTTEXT_SPRITES_W = 512, FONTTEXT_SPRITES_H = 89, FONTTEXT_SPARKLE_W = 320, FONTTEXT_SPARKLE_H = 32;
constexpr int FONTTEXT_MENU_GLYPHS = 66, FONTTEXT_MENU_PITCH = 66 * 16;
constexpr int FONTTEXT_PAGE_ROWS = 11, FONTTEXT_PAGE_COLUMNS = 26, FONTTEXT_PAGE_SIZE = 286;
constexpr int FONTTEXT_SCROLL_GLYPHS = 60, FONTTEXT_SCROLL_PITCH = 60 * 32, FONTTEXT_SCROLL_H = 72;
constexpr int FONTTEXT_MASK_W = 665, FONTTEXT_VISIBLE = 632;
constexpr int FONTTEXT_TEXT_LENGTH = 515;
constexpr int FONTTEXT_COPPER_ENTRIES = 912, FONTTEXT_COPPER_LINES = 304, FONTTEXT_COPPER_TURN = 464;
constexpr int FONTTEXT_SCROLL_BOUNCE_STEPS = 38, FONTTEXT_SPRITE_BOUNCE_STEPS = 40;
constexpr int FONTTEXT_SCROLL_PAUSE = 125, FONTTEXT_SPARKLE_PAUSE = 40;  // ticks of 0.02 s
extern const char FONTTEXT_MENU_CHARSET[], FONTTEXT_SCROLL_CHARSET[];

// One title of the family: its data and how its menu behaves.
struct FonttextData {
  const unsigned char* logo;          // 720 x 146 palette indices
  const unsigned char* frame;         // 720 x 314: 1 in the holes, 0 elsewhere
  const unsigned char* palette;       // RGB triples; entry 0 is taken as white
  int palette_entries;
  const unsigned char* sprites;       // 512 x 89 palette indices
  const unsigned char* sparkle;       // 320 x 32 palette indices
  const unsigned char* menu_font;     // 1056 x 16, 0 or 1
  const char* pages;                  // page_count pages of 286 characters
  int page_count;                     // 1 or 2
  const unsigned char* scroll_font;   // 1920 x 72, 1 = set
  const char* scroll_text;            // 515 characters and a NUL
  const unsigned char* module;
  int module_size;
  int option_row;      // text row of option 0: option k (1..) is on row option_row + k
  int option_count;    // on/off options on F1 up
  int number_row;      // row of the number option on F6/F7 (1..4), 0 for none
  int menu_gated;      // keys act only while the menu is active; a first left press ends the menu
  const unsigned char* jingle;       // the start-up dialog's jingle
  int jingle_size;
};
extern const FonttextData* fonttext_data;

extern unsigned char main_buffer[1024 * 1024 * 4];
extern unsigned char sprite_buffer[512 * 128 * 4];
extern unsigned char scroll_buffer[1024 * 128 * 4];
extern unsigned char scroll_mask[FONTTEXT_MASK_W * FONTTEXT_SCROLL_H];
extern unsigned char palette[16][3];
extern int main_dirty, sprite_dirty;
extern unsigned char copper_table[FONTTEXT_COPPER_ENTRIES][3];
extern float copper_offset;
extern int copper_up;

// The menu.
extern int option_states[8];
extern int number_option;
extern int menu_active, menu_left;

// The scroller and its bounce.
extern int scroll_pos, scroll_countdown, glyph_advance, scroll_running, scroll_paused;
extern ScrollPacing scroll_pacing;
extern float bounce_phase;
extern int scroller_y;
extern const unsigned char SCROLL_BOUNCE[FONTTEXT_SCROLL_BOUNCE_STEPS + 1];

// The sprites and the sparkle.
extern float sprite_phase[2];
extern int sprite_y[2], sprite_frame[2];
extern int sparkle_index, sparkle_paused;
extern float sparkle_time;
extern FrameTimer scroll_timer, sparkle_timer;
extern const unsigned char SPRITE_BOUNCE[FONTTEXT_SPRITE_BOUNCE_STEPS];
extern const int SPARKLE_PLACES[6][2];

void scene_init();
int scene_draw();
// Everything scene_init sets up but the music and the textures (scene_init, tests).
void scene_fonttext_setup();
void scene_fonttext_pictures_to_rgba();
void scene_fonttext_build_copper();
// The copper's move by k and the first table entry its lines show.
void scene_fonttext_move_copper(float k);
int scene_fonttext_copper_base();
void scene_fonttext_print_page(int page);
void scene_fonttext_put_glyph(int x0, int y0, int x, int y, int glyph);
// The function key `key` (a virtual-key code) on the menu.
void scene_fonttext_key(int key);
void scene_fonttext_toggle_option(int option);
// A left press on the menu (the gated titles): the menu ends, page 1 shows.
void scene_fonttext_left_press();
void scene_fonttext_scroll_advance();
void scene_fonttext_scroll_step();
// The strip's mask into the scroll buffer: set (34, 17, 136), clear white and transparent.
void scene_fonttext_scroll_to_rgba();
void scene_fonttext_scroll_bounce(float k);
void scene_fonttext_update_sprites(float k);
// The main loop's part: the scroll and sparkle pauses end on their timers.
void scene_fonttext_before_draw();
void scene_fonttext_start_timers();

int fonttext_title_main(const FonttextData* data);

}  // namespace fonttext
