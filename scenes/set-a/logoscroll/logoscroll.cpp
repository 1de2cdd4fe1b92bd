/*
 * Runs the scene as a small state machine driven from scene_draw. scene_init starts the music,
 * resets the state, creates the textures, then expands the logo and computes the layout that
 * drawing relies on. Each frame gives the bars, scroller and typer their turn before it advances
 * the fades. opening holds the typer back until logo and scroller have faded in, and scroller_on
 * releases bars and scroller; closing overrides opening and ends in quit_flag, which
 * scene_logoscroll_end_test reports. scene_logoscroll_loop_timers has to be called too, or the
 * typer stays on its first finished page.
 */
#include "logoscroll.h"

#include <cstring>

#include "sc68host.h"
#include "scene_frame.h"
#include "wgl.h"

namespace logoscroll {

const LogoScrollTitle* title = nullptr;

unsigned char typer_buffer[256 * 256 * 4];
unsigned char logo_buffer[1024 * 1024 * 4];
unsigned char bar_table[BAR_COLOURS][3];
static const RgbaBuffer TYPER = {typer_buffer, 256, 256};
static const RgbaBuffer LOGO = {logo_buffer, 1024, 1024};

float background_rb, background_g, logo_alpha, scroller_alpha, typer_alpha;
int opening, scroller_on, closing, quit_flag, logo_uploads;
unsigned char strip[BIG_GLYPH][STRIP_WIDTH];
int column_countdown, text_position;
float scroll_countdown;
unsigned char top_list[BAR_LIST][3], bottom_list[BAR_LIST][3];
float bar_countdown;
int bar_index;
int typer_page, typer_position, typer_column, typer_line, row_step, roll_down;
int page_wait, typer_uploads;
float typer_countdown, typer_reload;
FrameTimer page_timer;
int scroller_x, bar_y1, bar_y2;

// The four runs fill 16 + 15 + 15 + 13 = 59 entries, exactly BAR_COLOURS: black to green, on to
// white, back to green and down to (0, 34, 0). Wrapping to entry 0, black, closes the cycle.
void scene_logoscroll_build_table() {
  int n = 0;
  for (int k = 0; k <= 15; k++, n++) bar_table[n][0] = 0, bar_table[n][1] = (unsigned char)(17 * k), bar_table[n][2] = 0;
  for (int j = 1; j <= 15; j++, n++)
    bar_table[n][0] = bar_table[n][2] = (unsigned char)(17 * j), bar_table[n][1] = 255;
  for (int j = 14; j >= 0; j--, n++)
    bar_table[n][0] = bar_table[n][2] = (unsigned char)(17 * j), bar_table[n][1] = 255;
  for (int j = 1; j <= 13; j++, n++) bar_table[n][0] = bar_table[n][2] = 0, bar_table[n][1] = (unsigned char)(255 - 17 * j);
}

void scene_logoscroll_reset() {
  background_rb = background_g = logo_alpha = scroller_alpha = 0.0f;
  typer_alpha = 1.0f;
  opening = 1;
  scroller_on = closing = quit_flag = 0;
  logo_uploads = 1;
  memset(strip, 0, sizeof strip);
  column_countdown = 0;
  text_position = 0;
  scroll_countdown = 1.0f;
  memset(top_list, 0, sizeof top_list);
  memset(bottom_list, 0, sizeof bottom_list);
  bar_countdown = 1.0f;
  bar_index = 0;
  typer_page = typer_position = typer_column = typer_line = row_step = 0;
  roll_down = 1;
  page_wait = 0;
  typer_uploads = 1;
  typer_countdown = typer_reload = 1.0f;
  memset(typer_buffer, 0, sizeof typer_buffer);
  scene_logoscroll_build_table();
}

void scene_logoscroll_layout() {
  if (fullscreen) {
    // The same centre that the windowed formulas give for 800 x 600; 32 centres the 736-pixel
    // scroller in that width.
    centre_x = 80;
    centre_y = 44;
    scroller_x = 32;
  } else {
    centre_x = (window_width - 640) / 2;
    centre_y = (window_height - 512) / 2;
    scroller_x = 0;
  }
  bar_y1 = 392 + centre_y;
  bar_y2 = 472 + centre_y;
}

// Colour `index` of a palette of `count` entries as opaque RGBA; black past its end.
static void palette_put(const RgbaBuffer& b, int x, int y, const unsigned char* palette, int count, int index) {
  if (index < count) rgba_put(b, x, y, palette[3 * index], palette[3 * index + 1], palette[3 * index + 2], 255);
  else rgba_put(b, x, y, 0, 0, 0, 255);
}

void scene_logoscroll_expand_logo() {
  for (int y = 0; y < LOGO_HEIGHT; y++)
    for (int x = 0; x < LOGO_WIDTH; x++) {
      int index = title->logo[y * LOGO_WIDTH + x];
      // Index 0 is handled here because palette_put would make it opaque.
      if (index == 0) rgba_put(LOGO, x, y, 0, 0, 0, 0);
      else palette_put(LOGO, x, y, title->logo_palette, title->logo_colours, index);
    }
}

// The top list takes new colours at its right end and shifts left, the bottom list does the
// reverse, so the two lines run in opposite directions. The shifted ranges overlap, hence memmove.
static void push_colour(const unsigned char* c) {
  memmove(top_list[0], top_list[1], 3 * (BAR_LIST - 1));
  memcpy(top_list[BAR_LIST - 1], c, 3);
  memmove(bottom_list[1], bottom_list[0], 3 * (BAR_LIST - 1));
  memcpy(bottom_list[0], c, 3);
}

void scene_logoscroll_move_bars(float step) {
  bar_countdown -= step;
  // At step 1 the countdown goes 1, 0, -1, so the lists move on every second call.
  if (bar_countdown >= 0.0f) return;
  bar_countdown = 1.0f;
  static const unsigned char BLACK[3] = {0, 0, 0};
  if (closing) {
    // Black drains the colours out: after 60 pushes both lists are empty.
    push_colour(BLACK);
  } else {
    push_colour(bar_table[bar_index]);
    bar_index = (bar_index + 1) % BAR_COLOURS;
  }
}

static void draw_bars(float step) {
  glColor3ub(0, 0, 0);
  scene_flat_quad(0.0f, (float)bar_y1, (float)window_width, (float)bar_y2);
  if (!scroller_on) return;
  for (int i = 0; 16 * i < window_width; i++) {
    // Segments 0 and 1 share entry 0; from there the index runs on and wraps, so segment 61 shows
    // entry 0 again.
    int entry = i == 0 ? 0 : (i - 1) % BAR_LIST;
    glColor3ub(top_list[entry][0], top_list[entry][1], top_list[entry][2]);
    scene_flat_quad((float)(16 * i), (float)(bar_y1 + 2), (float)(16 * i + 16), (float)(bar_y1 + 4));
    glColor3ub(bottom_list[entry][0], bottom_list[entry][1], bottom_list[entry][2]);
    scene_flat_quad((float)(16 * i), (float)(bar_y2 - 4), (float)(16 * i + 16), (float)(bar_y2 - 2));
  }
  scene_logoscroll_move_bars(step);
}

void scene_logoscroll_scroll_step() {
  column_countdown--;
  // Reached first on step 33 and then every 32 steps, since adding 32 leaves -1. The new letter
  // goes into the hidden columns 368 to 399 just when the one before it fills 336 to 367.
  if (column_countdown < -BIG_GLYPH) {
    int glyph = (unsigned char)title->scroll_text[text_position] - 32;
    for (int y = 0; y < BIG_GLYPH; y++)
      for (int x = 0; x < BIG_GLYPH; x++)
        strip[y][STRIP_SHOWN + x] =
            glyph >= 0 && glyph < BIG_GLYPHS ? title->big_font[y * BIG_SHEET_WIDTH + glyph * BIG_GLYPH + x] : 0;
    column_countdown += BIG_GLYPH;
    text_position++;
    if (text_position >= title->scroll_length - 1) text_position = 0;
  }
  // The last column keeps its old value, but the next letter overwrites such leftovers before they
  // come into view.
  for (int y = 0; y < BIG_GLYPH; y++) memmove(&strip[y][0], &strip[y][1], STRIP_WIDTH - 1);
}

void scene_logoscroll_scroller(float step) {
  memset(scene_work_buffer, 0, 512 * 4 * BIG_GLYPH);
  if (fast_frame) {
    // At frame_speed 0.25 the countdown goes 1, 0.375, -0.25, so the text moves one column every
    // second call.
    scroll_countdown -= 2.5f * frame_speed;
    if (scroll_countdown < 0.0f) {
      scroll_countdown = 1.0f;
      scene_logoscroll_scroll_step();
    }
  } else {
    scene_logoscroll_scroll_step();
    scene_logoscroll_scroll_step();
  }
  (void)step;
  for (int y = 0; y < BIG_GLYPH; y++)
    for (int x = 0; x < STRIP_SHOWN; x++)
      palette_put(SCENE_WORK_BUFFER, x, y, title->big_palette, title->big_colours, strip[y][x]);
}

// Pages lie end to end at a fixed length, so a short page has to be padded to 476 characters.
static const char* page_text(int page) { return title->pages + (size_t)page * TYPER_PAGE; }

void scene_logoscroll_typer_step() {
  // Tested before the column wrap: after the last cell, position 476 and column 28 are reached
  // together, and the page end has to win.
  if (typer_position > TYPER_PAGE - 1) {
    page_wait = 1;
    shell_timer_start(page_timer);
    typer_uploads = 0;
    typer_column = typer_line = typer_position = row_step = 0;
    typer_page = (typer_page + 1) % TYPER_PAGES;
    return;
  }
  if (typer_column > TYPER_COLUMNS - 1) {
    typer_column = 0;
    row_step = 0;
    typer_line++;
    return;
  }
  char c = page_text(typer_page)[typer_position];
  char before = page_text((typer_page + TYPER_PAGES - 1) % TYPER_PAGES)[typer_position];
  // The buffer is not cleared between pages, so an old letter must be rolled out even by a space.
  // If both are spaces, one step passes the cell.
  if (c == ' ' && before == ' ') {
    // The direction flips once per cell, skipped or not. As 476 is even, a given cell rolls the
    // same way on every page.
    roll_down = !roll_down;
    row_step = 0;
    typer_position++;
    typer_column++;
    return;
  }
  int glyph = (unsigned char)c - 32;
  const int x0 = 8 * typer_column, y0 = 8 * typer_line;
  const int sheet = title->small_glyphs * 8;
  auto glyph_pixel = [&](int row, int col) {
    return glyph >= 0 && glyph < title->small_glyphs ? title->small_font[row * sheet + glyph * 8 + col] : 0;
  };
  for (int col = 0; col < 8; col++) {
    if (roll_down) {
      // Copying from the bottom up reads each row before it is overwritten. Glyph row 7 enters
      // first, so after eight steps row 0 is on top.
      for (int row = 7; row > 0; row--) memcpy(rgba_pixel(TYPER, x0 + col, y0 + row), rgba_pixel(TYPER, x0 + col, y0 + row - 1), 4);
      palette_put(TYPER, x0 + col, y0, title->small_palette, title->small_colours, glyph_pixel(7 - row_step, col));
    } else {
      for (int row = 0; row < 7; row++) memcpy(rgba_pixel(TYPER, x0 + col, y0 + row), rgba_pixel(TYPER, x0 + col, y0 + row + 1), 4);
      palette_put(TYPER, x0 + col, y0 + 7, title->small_palette, title->small_colours, glyph_pixel(row_step, col));
    }
  }
  row_step++;
  if (row_step == 8) {
    roll_down = !roll_down;
    row_step = 0;
    typer_position++;
    typer_column++;
  }
}

void scene_logoscroll_schedule_typer(float step) {
  if (opening || closing || page_wait) return;
  // At step 1 this branch settles to one typer step per call (0.3 - 1 < 0), as does the last
  // branch (1 - 2 < 0), so a letter takes eight calls.
  if (display_refresh == design_refresh && vsync) {
    typer_countdown -= step;
    typer_reload = 0.3f;
  } else if (fast_frame) {
    typer_countdown -= frame_speed;
  } else {
    typer_reload = 1.0f;
    typer_countdown -= 2.0f;
  }
  if (typer_countdown < 0.0f) {
    typer_countdown = typer_reload;
    scene_logoscroll_typer_step();
  }
}

// Lowers a level by `amount`, 0 once it is 0 or less.
static void fall(float& level, float amount) {
  level -= amount;
  if (level <= 0.0f) level = 0.0f;
}

void scene_logoscroll_fades(float step) {
  // At step 1 a full fade takes 128 calls.
  const float d = step / 128.0f;
  if (closing) {
    fall(scroller_alpha, d);
    if (logo_alpha > 0.0f) {
      fall(background_rb, d);
      fall(background_g, d);
      logo_alpha -= d;
      typer_alpha = 0.0f;
    }
    // Closing during the opening starts from the level reached, so a half-faded logo needs only 64
    // calls at step 1.
    if (logo_alpha <= 0.0f) {
      logo_alpha = 0.0f;
      logo_uploads = typer_uploads = 0;
      quit_flag = 1;
    }
    return;
  }
  if (!opening) return;
  if (logo_alpha < 1.0f) {
    background_rb += d;
    // The caps are 51/128 and 59.5/128: at step 1 the background is finished by call 60, the logo
    // at call 128.
    if (background_rb > 0.3984375f) background_rb = 0.3984375f;
    background_g += d;
    if (background_g > 0.46484375f) background_g = 0.46484375f;
    logo_alpha += d;
  }
  if (logo_alpha >= 1.0f) {
    logo_alpha = 1.0f;
    // The texture holds the logo by now, so uploads can stop. scroller_alpha starts rising in this
    // same call and, at step 1, ends the opening at call 255.
    logo_uploads = 0;
    scroller_on = 1;
    scroller_alpha += d;
    if (scroller_alpha >= 1.0f) {
      scroller_alpha = 1.0f;
      opening = 0;
    }
  }
}

void scene_logoscroll_loop_timers() {
  if (page_wait && shell_timer_elapsed(page_timer, PAGE_WAIT_SECONDS)) {
    page_wait = 0;
    // Uploads resume together with the typing, or the new page would change the buffer without
    // showing.
    typer_uploads = 1;
  }
}

int scene_logoscroll_end_test() { return quit_flag; }

void scene_init() {
  sc68host_load_tune();
  sc68host_open_output();
  sc68host_resume();
  scene_logoscroll_reset();
  shell_create_textures();
  scene_logoscroll_expand_logo();
  scene_logoscroll_layout();
}

int scene_draw() {
  const float step = fast_frame ? frame_speed : 1.0f;
  // Uses the levels left by the frame before, as the fades run further down.
  glClearColor(background_rb, background_g, background_rb, logo_alpha);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  draw_bars(step);
  if (scroller_on) scene_logoscroll_scroller(step);
  scene_logoscroll_schedule_typer(step);

  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glEnable(GL_ALPHA_TEST);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  const float cx = (float)centre_x, cy = (float)centre_y;
  glBindTexture(GL_TEXTURE_2D, scene_textures[2]);
  // Stands before the fades, which may clear logo_uploads in this very frame.
  if (logo_uploads) glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 1024, LOGO_HEIGHT, GL_RGBA, GL_UNSIGNED_BYTE, logo_buffer);
  scene_logoscroll_fades(step);
  glColor4f(1.0f, 1.0f, 1.0f, logo_alpha);
  scene_textured_quad(0.625f, 0.1484375f, cx, cy + 50.0f, cx + 640.0f, cy + 304.0f);

  glBindTexture(GL_TEXTURE_2D, scene_textures[1]);
  if (typer_uploads) glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 256, 152, GL_RGBA, GL_UNSIGNED_BYTE, typer_buffer);
  glColor4f(1.0f, 1.0f, 1.0f, typer_alpha);
  // 224 x 152 texels are shown at 224 x 304, so the letters are doubled in height only.
  scene_textured_quad(0.875f, 0.59375f, cx + 400.0f, cy + 66.0f, cx + 624.0f, cy + 370.0f);

  glBindTexture(GL_TEXTURE_2D, scene_textures[0]);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 512, BIG_GLYPH, GL_RGBA, GL_UNSIGNED_BYTE, scene_work_buffer);
  glColor4f(1.0f, 1.0f, 1.0f, scroller_alpha);
  // 368 x 32 texels at double size leave 8 rows of the 80-row band free above and below.
  scene_textured_quad(0.71875f, 0.0625f, (float)scroller_x, (float)(bar_y1 + 8), (float)(scroller_x + 736), (float)(bar_y1 + 72));

  glDisable(GL_TEXTURE_2D);
  glDisable(GL_ALPHA_TEST);
  glDisable(GL_BLEND);
  return 1;
}

}  // namespace logoscroll
