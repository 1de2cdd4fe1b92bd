// Fading text pages over a logo: a one-colour logo 640 pixels wide across the
// middle of a dark purple screen, and pages of centred 80-column text fading
// in over it one after the other, each held about six seconds; Space held
// keeps a page, releasing it moves on at once; a left click fades text and
// logo out and ends the program. Members differ by their page count, the
// height and place of their logo strip, their tune (SC68, XM or Future
// Composer 1.4) and the loop row that goes with it.
#pragma once

#include "scene_common.h"
#include "shell.h"

namespace fadepages {

constexpr int FADEPAGES_MAX_PAGES = 7, FADEPAGES_MAX_LINES = 30, FADEPAGES_COLUMNS = 80;
constexpr int FADEPAGES_BUFFER_W = 1024, FADEPAGES_BUFFER_H = 1024;
constexpr int FADEPAGES_TEXT_ROWS = 256, FADEPAGES_LOGO_TOP = 256;
constexpr int FADEPAGES_LOGO_W = 640, FADEPAGES_LOGO_STRIP = 84;  // texture rows of the strip at most
constexpr int FADEPAGES_FONT_W = 752, FADEPAGES_GLYPHS = 94;

enum FadePagesTune { FADEPAGES_SC68, FADEPAGES_XM, FADEPAGES_FC14 };

// One member: its logo, font, pages and tune.
struct FadePagesTitle {
  const char* name;
  int page_count;                // 1 to 7
  int logo_rows;                 // rows of the logo picture
  int strip_rows;                // texture rows of the strip shown (rows below the logo stay clear)
  int strip_top, strip_height;   // the strip quad's top below centre_y and its height
  FadePagesTune tune_kind;
  const unsigned char* logo;     // 640 x logo_rows palette indices, 0 transparent
  const unsigned char* palette;  // 3 bytes a colour
  const unsigned char* font;     // 752 x 8, glyph = character - 32
  const char* pages;             // lines ended by '~'; a page's last line holds '@'
  int pages_size;
  const unsigned char* tune;
  int tune_size;
  const unsigned char* jingle;   // the start-up dialog's
  int jingle_size;
};

struct FadePages {
  int page_index;
  float text_alpha, logo_alpha;
  int fade_in, logo_fading, fade_out, exit_request;
  float hold_timer;
  int space_held;
};

extern const FadePagesTitle* title;
extern FadePages fade;
extern unsigned char buffer_pixels[FADEPAGES_BUFFER_W * FADEPAGES_BUFFER_H * 4];
extern const RgbaBuffer page_buffer;
extern int upload_flag;
extern const char* page_lines[FADEPAGES_MAX_PAGES][FADEPAGES_MAX_LINES];  // null past a page's last line
extern int line_centre[FADEPAGES_MAX_PAGES][FADEPAGES_MAX_LINES];
extern int no_music;  // the start-up dialog's music flag: 1 until "Retro!"

int scene_key_down(int k);
void scene_fadepages_reset(const FadePagesTitle* t);  // state, layout, page 0 and logo (no GL, no music)
void scene_fadepages_measure();
void scene_fadepages_print_page();
void scene_fadepages_put_glyph(int x, int y, int glyph);
void scene_fadepages_update();
void scene_fadepages_click();  // the window procedure's left press
void scene_init();
int scene_draw();
void scene_fadepages_music_exit();  // the member's tune stopped (an XM one unless the dialog turned music off)

// The loop's part: the frame that starts with an exit asked for and no fade
// running is the last.
void scene_fadepages_before_draw();
int scene_fadepages_end_test();

int fadepages_title_main(const FadePagesTitle* t);

}  // namespace fadepages
