// The dissolving pages: pictures, colour rows, the page writer, the reveal
// and erase steps, the page controller, the wave scroller and the requests
// of the window procedure and the loop.
#include <cstring>

#include "dissolve.h"
#include "gfx_random.h"
#include "scene_common.h"

namespace dissolve {

// Pages of text are written whole into an off-screen buffer and then copied to the display buffer
// one pixel of every character cell at a time; erasing clears them the same way. The page step
// runs the cycle of print, reveal, hold, erase and next page, steered by the flags in page.
// Clicks, keys and the hold timer set those flags and leave the drawing to the step. The scroller
// works apart from this, shifting a mask left and painting it along a wave into the work buffer.
// Reset comes first because it stores the title the rest reads.
const char DISSOLVE_CHARSET[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ 0123456789.,!?()-+*:;'<>#/%";
const DissolveTitle* dissolve_title = nullptr;
unsigned char display_buffer[512 * 512 * 4];
unsigned char logo_buffer[512 * 512 * 4];
unsigned char sprite_buffer[64 * 64 * 4];
unsigned char page_buffer[PAGE_WIDTH * PAGE_HEIGHT * 4];
unsigned char scroll_mask[MASK_ROWS][MASK_WIDTH];
PageState page;
ScrollState scroll;
StarRecord stars[STAR_COUNT];
FrameTimer timer_a, timer_b;

static unsigned char colour_rows[3][PAGE_LINES][3];  // dark, light, lighter: R, G, B
static const RgbaBuffer DISPLAY = {display_buffer, 512, 512};
static const RgbaBuffer LOGO = {logo_buffer, 512, 512};
static const RgbaBuffer PAGE = {page_buffer, PAGE_WIDTH, PAGE_HEIGHT};

void scene_dissolve_reset(const DissolveTitle* title) {
  dissolve_title = title;
  memset(&page, 0, sizeof page);
  // Page 0 is a real page, so -1 stands for no saved page.
  page.saved_page = -1;
  page.display_dirty = 1;
  page.logo_dirty = 1;
  memset(&scroll, 0, sizeof scroll);
  memset(scroll_mask, 0, sizeof scroll_mask);
  memset(display_buffer, 0, (size_t)512 * 200 * 4);
  memset(page_buffer, 0, sizeof page_buffer);
}

void scene_make_colour_rows() {
  for (int list = 0; list < 3; list++)
    for (int k = 0; k < PAGE_LINES; k++) {
      // Red sits in the low byte: 0x336699 becomes 153, 102, 51.
      const unsigned int c = dissolve_title->colours[list][k];
      colour_rows[list][k][0] = (unsigned char)(c & 255);
      colour_rows[list][k][1] = (unsigned char)(c >> 8 & 255);
      colour_rows[list][k][2] = (unsigned char)(c >> 16 & 255);
    }
}

static void picture_to(const RgbaBuffer& b, const unsigned char* picture, int w, int h, const unsigned char* palette,
                       int colours, int x0, int y0) {
  for (int y = 0; y < h; y++)
    for (int x = 0; x < w; x++) {
      const int i = picture[y * w + x];
      // Empty pixels are written as transparent, so the special picture also wipes the part of the
      // logo beneath it.
      if (i == 0 || i >= colours)
        rgba_put(b, x0 + x, y0 + y, 0, 0, 0, 0);
      else
        rgba_put(b, x0 + x, y0 + y, palette[3 * i], palette[3 * i + 1], palette[3 * i + 2], 255);
    }
}

void scene_build_pictures() {
  const DissolveTitle* t = dissolve_title;
  picture_to(LOGO, t->logo, LOGO_WIDTH, LOGO_HEIGHT, t->palette1, t->palette1_colours, 0, 0);
  picture_to(RgbaBuffer{sprite_buffer, 64, 64}, t->sprite, SPRITE_WIDTH, SPRITE_HEIGHT, t->palette2,
             t->palette2_colours, 0, 0);
}

// The special page's picture goes into the logo's lower right corner.
void scene_dissolve_special_picture() {
  const DissolveTitle* t = dissolve_title;
  picture_to(LOGO, t->special, SPECIAL_WIDTH, SPECIAL_HEIGHT, t->palette1, t->palette1_colours,
             LOGO_WIDTH - SPECIAL_WIDTH - 4, LOGO_HEIGHT - SPECIAL_HEIGHT - 2);
}

void scene_scatter_stars() {
  for (StarRecord& s : stars) {
    s.x = (float)(gfx_rand() % 320 * 2);
    s.y = (float)(gfx_rand() % 114 * 2);
  }
}

void scene_set_start_values() {
  // These values have to be set after scene_dissolve_reset, which zeroes the whole scroll state.
  scroll.wave_phase = 1439.0f;
  scroll.timed_countdown = 1.0f;
  scroll.countdown = 0.0f;
}

// ---------------------------------------------------------------- pages

static void put_glyph(int x, int y, int glyph_x, int glyph_y, int glyph, int line, int main_pass) {
  const DissolveTitle* t = dissolve_title;
  if (glyph < 0 || glyph >= t->page_glyphs) return;
  const unsigned char* g = t->page_font + glyph * 64;
  for (int i = 0; i < 8; i++)
    for (int j = 0; j < 8; j++) {
      if (!g[i * 8 + j]) continue;
      if (glyph_x + j < 0 || glyph_x + j > 319 || glyph_y + i < 0 || glyph_y + i > 199) continue;
      if (x + j < 0 || x + j >= PAGE_WIDTH || y + i < 0 || y + i >= PAGE_HEIGHT) continue;
      unsigned char* p = rgba_pixel(PAGE, x + j, y + i);
      const unsigned char* c = colour_rows[0][line];
      // The main pass reads what the dark pass left: a red of 136 or 102 is taken as shadow and
      // gets the second colour list, other values the third. Changing the dark list's reds changes
      // this choice.
      if (main_pass) c = p[0] == 136 || p[0] == 102 ? colour_rows[1][line] : colour_rows[2][line];
      p[0] = c[0], p[1] = c[1], p[2] = c[2], p[3] = 255;
    }
}

void scene_dissolve_print_page() {
  memset(page_buffer, 0, sizeof page_buffer);
  const char* text = dissolve_title->pages + page.page_index * PAGE_LINES * PAGE_COLUMNS;
  for (int k = 0; k < PAGE_LINES; k++)
    for (int c = 0; c < PAGE_COLUMNS; c++) {
      const int g = scene_charset_index(text[k * PAGE_COLUMNS + c], DISSOLVE_CHARSET);
      // The dark pass lies one pixel right and down and must be written before the main pass,
      // which tests for it.
      put_glyph(9 + 8 * c, 1 + 10 * k, 8 * c, 10 * k, g, k, 0);
      put_glyph(8 + 8 * c, 10 * k, 8 * c, 10 * k, g, k, 1);
    }
  page.page_ready = 1;
}

// One dissolve step over every cell of the 11 lines; `copy` takes the page
// buffer's pixel (clear where its red is 0), else the pixel is cleared.
static void dissolve_pixel(int row, int column, int copy) {
  for (int k = 0; k < PAGE_LINES; k++)
    for (int c = 0; c < 40; c++) {
      const int x = 8 * c + 7 - column, y = row + 10 * k;
      unsigned char* d = rgba_pixel(DISPLAY, x, y);
      const unsigned char* s = rgba_pixel(PAGE, x, y);
      // Red doubles as the mark for a drawn pixel, so a page colour with red 0 would not appear.
      if (copy && s[0])
        memcpy(d, s, 4);
      else
        memset(d, 0, 4);
    }
  page.display_dirty = 1;
}

// One pixel of every cell at the dissolve phase, then a step of the phase;
// 1 once it has run through the 64 pixels (its rounded value at 64 or
// beyond, so that no step size runs past the end of the order table).
static int dissolve_run(float p, int reveal) {
  int i = (int)page.phase;
  if (i > DISSOLVE_STEPS - 1) i = DISSOLVE_STEPS - 1;
  if (!reveal && page.erase_direction) i = DISSOLVE_STEPS - 1 - i;
  const unsigned char* pair = dissolve_title->order[reveal ? page.reveal_variant : page.erase_variant][i];
  dissolve_pixel(pair[0], pair[1], reveal);
  page.phase += p;
  if (scene_round(page.phase) < DISSOLVE_STEPS) return 0;
  // Reveal and erase share this phase, so it must be back at 0 for whichever comes next.
  page.phase = 0.0f;
  return 1;
}

void scene_dissolve_reveal_step(float p) {
  if (dissolve_run(p, 1)) {
    page.reveal_done = 1;
    page.reveal_variant = (page.reveal_variant + 1) % DISSOLVE_VARIANTS;
  }
}

void scene_dissolve_erase_step(float p) {
  if (dissolve_run(p, 0)) {
    page.erase_direction ^= 1;
    page.erase_done = 1;
    page.erase_variant = (page.erase_variant + 1) % DISSOLVE_VARIANTS;
  }
}

void scene_dissolve_page_step() {
  const float p = fast_frame ? frame_speed : 1.0f;
  if (page.erasing) {
    scene_dissolve_erase_step(p);
    if (page.erase_done) {
      page.hold_wait = page.erasing = 0;
      if (!page.special_page_request) {
        // After the special page the sequence resumes past the page it replaced: a saved page 2
        // leads to page 3, wrapping at PAGE_COUNT.
        if (page.saved_page >= 0) {
          page.page_index = (page.saved_page + 1) % PAGE_COUNT;
          page.saved_page = -1;
        } else {
          page.page_index = (page.page_index + 1) % PAGE_COUNT;
        }
      } else {
        page.saved_page = page.page_index;
        page.page_index = SPECIAL_PAGE;
        scene_dissolve_special_picture();
        page.logo_dirty = 1;
        page.special_page_request = 0;
      }
      page.display_dirty = 1;
      // With these and hold_wait at 0, the code below prints the new page and takes its first
      // reveal step in this same call.
      page.page_ready = page.reveal_done = page.erase_done = 0;
    }
  }
  if (page.hold_wait) return;
  if (!page.page_ready) scene_dissolve_print_page();
  if (page.page_ready && !page.reveal_done) {
    scene_dissolve_reveal_step(p);
  } else if (page.reveal_done) {
    shell_timer_start(timer_b);
    page.hold_wait = 1;
    page.display_dirty = 0;
  }
}

int scene_dissolve_page_shown() { return page.page_ready && page.reveal_done; }

void scene_dissolve_click() {
  // Ignored until the page is fully revealed, since an erase begun earlier would pick up the
  // reveal's phase midway.
  if (scene_dissolve_page_shown()) page.erasing = 1;
}
void scene_dissolve_special_key() {
  if (scene_dissolve_page_shown() && !page.special_page_request) page.special_page_request = page.erasing = 1;
}
void scene_dissolve_joystick_button(WPARAM buttons) {
  if (buttons & 0x0F) page.special_page_request = page.erasing = 1;
}

// ---------------------------------------------------------------- scroller

static void put_scroll_glyph(int x, int glyph) {
  const DissolveTitle* t = dissolve_title;
  if (glyph < 0 || glyph >= t->scroll_glyphs) return;
  const unsigned char* g = t->scroll_font + glyph * 256;
  for (int r = 0; r < MASK_ROWS; r++)
    for (int c = 0; c < 16; c++)
      if (x + c >= 0 && x + c < MASK_WIDTH) scroll_mask[r][x + c] = g[r * 16 + c] ? 1 : 0;
}

void scene_dissolve_scroll_step() {
  ScrollState& s = scroll;
  s.countdown -= 1.0f;
  // From 0 the first glyph comes on step 17; adding 16 then gives, without pauses, one for every
  // 16 steps, the width of a glyph.
  if (s.countdown < -16.0f) {
    const char ch = dissolve_title->scroll_text[s.position];
    // The x is not drawn. The countdown is not topped up either, so the first step after the pause
    // takes the next character at once.
    if (ch == 'x') {
      if (!s.scroll_paused) {
        shell_timer_start(timer_a);
        s.scroll_paused = 1;
        s.pause_units = SCROLL_PAUSE_UNITS;
      }
    } else {
      // Column 320 is the first one right of the visible 0 to 319, so the glyph slides into view
      // with the shifts below.
      put_scroll_glyph(320, (unsigned char)ch - 32);
    }
    s.position += 1;
    if (!s.scroll_paused) {
      s.countdown += 16.0f;
      // With a length of 100 the position wraps on reaching 99, so the character at index 99 is
      // not read.
      if (s.position > dissolve_title->scroll_length - 2) {
        s.position = 0;
        s.wave_phase = 0.0f;
        s.scroll_paused = s.pause_units = 0;
      }
    }
  }
  for (int r = 0; r < MASK_ROWS; r++) memmove(scroll_mask[r], scroll_mask[r] + 1, MASK_WIDTH - 1);
}

void scene_dissolve_strip_to_buffer(int offset, const unsigned char* colour) {
  const int* wave = dissolve_title->wave;
  for (int i = 1; i < MASK_ROWS; i++)
    for (int j = 0; j < 320; j++) {
      if (offset + j < 0 || offset + j > 319 || scroll_mask[i][j] != 1) continue;
      const int w = wave[(int)(j + scroll.wave_phase) % WAVE_ENTRIES] / 2;
      unsigned char* p = rgba_pixel(SCENE_WORK_BUFFER, offset + j, i + w);
      if (p[0] == 0) p[0] = colour[0], p[1] = colour[1], p[2] = colour[2], p[3] = 255;
    }
}

void scene_dissolve_update_scroller() {
  static const unsigned char LAYERS[3][3] = {{153, 153, 255}, {238, 238, 255}, {68, 68, 136}};
  scene_clear_work_buffer();
  if (fast_frame) {
    scroll.wave_phase += 2.5f * frame_speed;
    if (!scroll.scroll_paused) {
      scroll.timed_countdown -= 1.5f * frame_speed;
      // At most one step is taken a call: frame_speed 1 gives 1 - 1.5 = -0.5 and a step on each
      // frame, while 0.5 gives 0.25 and then -0.5, a step on every second frame.
      if (scroll.timed_countdown < 0.0f) {
        scroll.timed_countdown = 1.0f;
        scene_dissolve_scroll_step();
      }
    }
  } else {
    scroll.wave_phase += 2.5f;
    if (!scroll.scroll_paused) scene_dissolve_scroll_step();
  }
  // A strip fills empty pixels only, so the first has precedence. A run in mask columns 10 to 13
  // covers 11 to 14; the second strip then adds 10 as a light left edge and the third 15 as a dark
  // right edge.
  scene_dissolve_strip_to_buffer(1, LAYERS[0]);
  scene_dissolve_strip_to_buffer(0, LAYERS[1]);
  scene_dissolve_strip_to_buffer(2, LAYERS[2]);
}

void scene_dissolve_timers() {
  if (page.hold_wait && shell_timer_elapsed(timer_b, HOLD_SECONDS)) {
    page.hold_wait = 0;
    page.erasing = 1;
  }
  // One pause unit is 0.02 seconds, so 50 units would hold the text for one second.
  if (scroll.scroll_paused && shell_timer_elapsed(timer_a, scroll.pause_units * 0.02f)) scroll.scroll_paused = 0;
}

}  // namespace dissolve
