/*
 * Draws moving stars, two rainbow lines whose colours run opposite ways, a text page whose cells
 * dissolve into the next page, and a one-row scroller with two swaying shadows. scene_init fills
 * the tables and needs title set beforehand; scene_draw then advances and draws the picture. Page
 * and scroller are written into RGBA buffers, uploaded each frame and drawn at double size over
 * tinted copies. page_changing links page and timer: the page update sets it and starts the timer,
 * and the timer check clears it when the time is up, which lets the next change begin.
 */
#include "rainbowtyper.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "sc68host.h"
#include "scene_frame.h"
#include "wgl.h"

namespace rainbowtyper {

const RainbowTitle* title = nullptr;

// A character's place here selects its glyph, so the spaces must stay: they keep ! at 41, after a
// to z at 0 to 25 and the digits at 26 to 35.
const char charset[] = "abcdefghijklmnopqrstuvwxyz0123456789     !'~()+,-./:;<=>?   ";

unsigned char page_buffer[512 * 512 * 4];
unsigned char scroll_buffer[256 * 16 * 4];
static const RgbaBuffer PAGE = {page_buffer, 512, 512};
static const RgbaBuffer SCROLL = {scroll_buffer, 256, 16};

unsigned char masks[MASK_COUNT][MASK_SIZE][MASK_SIZE];
int page_colours[PAGE_COLOUR_ROWS][3];
int rainbow_top[RAINBOW_ENTRIES][3], rainbow_bottom[RAINBOW_ENTRIES][3];
int sway_x[SWAY_ENTRIES + 1], sway_y[SWAY_ENTRIES + 1];
StarRecord stars[STAR_COUNT];

int page_index = 0;
int page_changing = 0;
int reveal_position = 0;
float reveal_accumulator = 0.0f;
unsigned char cell_switched[PAGE_ROWS][PAGE_COLUMNS];
short cell_mask[PAGE_ROWS][PAGE_COLUMNS];
FrameTimer page_timer;
unsigned char reveal_order[PAGE_CHARS][2];

float rainbow_countdown = 2.0f;
int scroll_countdown = 0;
int scroll_position = 0;
// Entries 0 and 1 are the x and y phases of the first shadow, 2 and 3 those of the second, started
// 128 table steps apart.
int sway_phase[4] = {0, 0, 128, 128};
float scroll_timed_countdown = 1.0f;
int scroll_speed = 1;

// Ones in each dissolve mask, from the full mask 0 to the sparsest.
static const int MASK_ONES[MASK_COUNT] = {256, 230, 174, 112, 52};

// A small linear congruential generator for the tables' shuffles.
static unsigned next_random(unsigned& state) {
  state = state * 1103515245u + 12345u;
  return (state >> 16) & 0x7FFF;
}

void scene_rainbow_build_tables() {
  // Every mask pixel gets a rank; mask m keeps the pixels ranked below its
  // count, so each mask holds the next sparser one.
  int rank[MASK_SIZE * MASK_SIZE];
  for (int i = 0; i < MASK_SIZE * MASK_SIZE; i++) rank[i] = i;
  unsigned state = 0x5EED;
  for (int i = MASK_SIZE * MASK_SIZE - 1; i > 0; i--) {
    int j = (int)(next_random(state) % (unsigned)(i + 1));
    int t = rank[i];
    rank[i] = rank[j];
    rank[j] = t;
  }
  for (int m = 0; m < MASK_COUNT; m++)
    for (int i = 0; i < MASK_SIZE * MASK_SIZE; i++)
      masks[m][i / MASK_SIZE][i % MASK_SIZE] = rank[i] < MASK_ONES[m] ? 1 : 0;

  // Blue brightening in steps of 17 to white at row 79, then back.
  for (int i = 0; i < PAGE_COLOUR_ROWS / 2; i++) {
    // Whole-number division holds each level for five rows: rows 0 to 4 give 0, row 5 gives 17 and
    // row 79 gives 17 x 15 = 255. Blue stays 255 throughout, which the recolouring in
    // scene_rainbow_update_page relies on.
    int level = 17 * (i * 16 / 80);
    int mirror = PAGE_COLOUR_ROWS - 1 - i;
    page_colours[i][0] = page_colours[mirror][0] = level;
    page_colours[i][1] = page_colours[mirror][1] = level;
    page_colours[i][2] = page_colours[mirror][2] = 255;
  }

  for (int i = 0; i <= SWAY_ENTRIES; i++) {
    double c = cos(2.0 * M_PI * i / SWAY_ENTRIES);
    sway_x[i] = scene_round((float)(16.0 + 4.0 * c));
    sway_y[i] = scene_round((float)(4.0 + 4.0 * c));
  }

  // The top row from the left, then the other cells in the title's order.
  int n = 0;
  for (int c = 0; c < PAGE_COLUMNS; c++, n++) {
    reveal_order[n][0] = (unsigned char)c;
    reveal_order[n][1] = 0;
  }
  for (int r = 1; r < PAGE_ROWS; r++)
    for (int c = 0; c < PAGE_COLUMNS; c++, n++) {
      reveal_order[n][0] = (unsigned char)c;
      reveal_order[n][1] = (unsigned char)r;
    }
  state = title ? title->reveal_seed : 1u;
  // j does not fall below PAGE_COLUMNS, so the top row keeps its left-to-right order. The title's
  // seed gives the same order on each run.
  for (int i = PAGE_CHARS - 1; i > PAGE_COLUMNS; i--) {
    int j = PAGE_COLUMNS + (int)(next_random(state) % (unsigned)(i - PAGE_COLUMNS + 1));
    for (int k = 0; k < 2; k++) {
      unsigned char t = reveal_order[i][k];
      reveal_order[i][k] = reveal_order[j][k];
      reveal_order[j][k] = t;
    }
  }
}

void scene_rainbow_build_palette() {
  scene_rainbow_table(rainbow_top);
  memcpy(rainbow_bottom, rainbow_top, sizeof rainbow_bottom);
}

void scene_rainbow_init_stars() {
  for (int i = 0; i < STAR_COUNT; i++) {
    stars[i].x = (float)(rand() % 640);
    // Even heights from 28 to 420, between the line pairs that start at 26 and 422.
    stars[i].y = (float)((rand() % 197) * 2 + 28);
  }
}

void scene_rainbow_draw_stars(float step) {
  glPointSize(2.0f);
  glBegin(GL_POINTS);
  for (int i = 0; i < STAR_COUNT; i++) {
    int speed = i % 6 + 1;
    stars[i].x += (float)speed * step;
    if (stars[i].x >= 640.0f) stars[i].x = 0.0f;
    // Grey by speed; the fastest would be 306, so it stays white like the next.
    unsigned char grey = (unsigned char)(speed * 51 > 255 ? 255 : speed * 51);
    glColor3ub(grey, grey, grey);
    glVertex2f((float)centre_x + stars[i].x, (float)centre_y + stars[i].y);
  }
  glEnd();
}

// With to_front set, the first colour goes to the end and the others move one entry down;
// otherwise the reverse. The moved ranges overlap, hence memmove.
static void rotate_table(int table[RAINBOW_ENTRIES][3], int to_front) {
  int keep[3];
  if (to_front) {
    memcpy(keep, table[0], sizeof keep);
    memmove(table[0], table[1], sizeof(int) * 3 * (RAINBOW_ENTRIES - 1));
    memcpy(table[RAINBOW_ENTRIES - 1], keep, sizeof keep);
  } else {
    memcpy(keep, table[RAINBOW_ENTRIES - 1], sizeof keep);
    memmove(table[1], table[0], sizeof(int) * 3 * (RAINBOW_ENTRIES - 1));
    memcpy(table[0], keep, sizeof keep);
  }
}

void scene_rainbow_draw_lines(float step) {
  glBegin(GL_LINES);
  // One segment per 16 pixels of the window; the table repeats on wider windows.
  for (int k = 0; 16 * k < window_width; k++) {
    const int* top = rainbow_top[k % RAINBOW_ENTRIES];
    const int* bottom = rainbow_bottom[k % RAINBOW_ENTRIES];
    float x0 = (float)(16 * k), x1 = (float)(16 * k + 16);
    glColor3ub((unsigned char)top[0], (unsigned char)top[1], (unsigned char)top[2]);
    for (int dy = 26; dy <= 27; dy++) {
      glVertex2f(x0, (float)(centre_y + dy));
      glVertex2f(x1, (float)(centre_y + dy));
    }
    glColor3ub((unsigned char)bottom[0], (unsigned char)bottom[1], (unsigned char)bottom[2]);
    for (int dy = 422; dy <= 423; dy++) {
      glVertex2f(x0, (float)(centre_y + dy));
      glVertex2f(x1, (float)(centre_y + dy));
    }
  }
  glEnd();
  rainbow_countdown -= step;
  if (rainbow_countdown < 0.0f) {
    // With a step of 1 the count goes 1, 0, -1, so the colours shift on every third call: left on
    // the upper lines, right on the lower.
    rainbow_countdown = 2.0f;
    rotate_table(rainbow_top, 1);
    rotate_table(rainbow_bottom, 0);
  }
}

// Columns left and right are themselves outside the drawn range. Where the mask holds 0 the old
// pixel stays, which lets two glyphs mix; elsewhere blank pixels are written too, so they erase
// the old glyph.
void scene_rainbow_put_glyph(int x, int y, int glyph, int r, int g, int b, int left, int right, int mask) {
  if (glyph < 0 || glyph >= FONT_GLYPHS || mask < 0 || mask >= MASK_COUNT) return;
  const unsigned char* src = title->font + (size_t)glyph * GLYPH_BYTES;
  for (int j = 0; j < GLYPH_WIDTH; j++) {
    int px = x + j;
    if (px <= left || px >= right) continue;
    for (int row = 0; row < GLYPH_HEIGHT; row++) {
      if (!masks[mask][row][j]) continue;
      if (src[row * GLYPH_WIDTH + j]) rgba_put(PAGE, px, y + row, r, g, b, 255);
      else rgba_put(PAGE, px, y + row, 0, 0, 0, 0);
    }
  }
}

// Switches one cell when the accumulator has reached the threshold, and otherwise only adds. With
// 1 and 1 that is every second call: one adds, the next switches and resets.
void scene_rainbow_reveal_step(float increment, float threshold) {
  if (!page_changing) return;
  if (reveal_accumulator >= threshold) {
    const unsigned char* cell = reveal_order[reveal_position];
    cell_switched[cell[1]][cell[0]] = 1;
    reveal_position = (reveal_position + 1) % PAGE_CHARS;
    reveal_accumulator = 0.0f;
  } else {
    reveal_accumulator += increment;
  }
}

void scene_rainbow_update_page() {
  if (!page_changing) {
    for (int r = 0; r < PAGE_ROWS; r++)
      for (int c = 0; c < PAGE_COLUMNS; c++) {
        cell_mask[r][c] = MASK_COUNT - 1;
        cell_switched[r][c] = 0;
      }
    page_changing = 1;
    shell_timer_start(page_timer);
    reveal_position = 0;
    page_index++;
    // The page list must end with a null entry. Entry 0 is passed over, as the index is raised
    // before its first use; with entries 1 to 3 the changes run 1 to 2, 2 to 3, then again from 1.
    if (!title->text_pages[page_index + 1]) page_index = 1;
  }
  const char* old_page = title->text_pages[page_index];
  const char* new_page = title->text_pages[page_index + 1];
  for (int r = 0; r < PAGE_ROWS; r++)
    for (int c = 0; c < PAGE_COLUMNS; c++) {
      int at = r * PAGE_COLUMNS + c;
      int x = PAGE_X + 16 * c, y = PAGE_Y + 16 * r;
      if (cell_switched[r][c]) {
        int glyph = scene_charset_index(new_page[at], charset);
        scene_rainbow_put_glyph(x, y, glyph, 255, 255, 255, PAGE_LEFT, PAGE_RIGHT, cell_mask[r][c]);
        // Starting from the sparsest mask, each call uses the next fuller one: 52, 112, 174, 230,
        // then 256 mask pixels. As the masks are nested, a pixel once replaced stays replaced.
        if (cell_mask[r][c] > 0) cell_mask[r][c]--;
      } else {
        int glyph = scene_charset_index(old_page[at], charset);
        scene_rainbow_put_glyph(x, y, glyph, 255, 255, 255, PAGE_LEFT, PAGE_RIGHT, 0);
      }
    }
  for (int i = 0; i < PAGE_COLOUR_ROWS; i++)
    for (int x = PAGE_X; x < PAGE_X + 16 * PAGE_COLUMNS; x++) {
      unsigned char* p = rgba_pixel(PAGE, x, PAGE_Y + i);
      // Blue 255 marks ink, both the white just written and pixels coloured earlier that a sparse
      // mask left in place; ground pixels hold 0.
      if (p[2] != 255) continue;
      p[0] = (unsigned char)page_colours[i][0];
      p[1] = (unsigned char)page_colours[i][1];
      p[2] = (unsigned char)page_colours[i][2];
      p[3] = 255;
    }
  if (fast_frame) scene_rainbow_reveal_step(frame_speed, 1.5f);
  else scene_rainbow_reveal_step(1.0f, 1.0f);
}

// The timer started with the change, so PAGE_SECONDS covers the dissolve as well as the time the
// page stands. Clearing the flag makes the next page update begin a new change.
void scene_rainbow_check_page_timer() {
  if (page_changing && shell_timer_elapsed(page_timer, PAGE_SECONDS)) page_changing = 0;
}

// Ground pixels are written as well as ink, so each step overwrites the one before without
// clearing the buffer. Column 0 is left out.
void scene_rainbow_put_scroll_glyph(int x, int y, int glyph) {
  if (glyph < 0 || glyph >= FONT_GLYPHS) return;
  const unsigned char* src = title->font + (size_t)glyph * GLYPH_BYTES;
  for (int j = 0; j < GLYPH_WIDTH; j++) {
    int px = x + j;
    if (px <= 0 || px >= SCROLL_WIDTH) continue;
    for (int row = 0; row < GLYPH_HEIGHT; row++) {
      if (src[row * GLYPH_WIDTH + j]) rgba_put(SCROLL, px, y + row, 255, 255, 255, 255);
      else rgba_put(SCROLL, px, y + row, 0, 0, 0, 0);
    }
  }
}

void scene_rainbow_scroll_step() {
  const char* text = title->scroll_text;
  const int length = (int)strlen(text);
  // With an empty text the modulo below would divide by zero.
  if (length == 0) return;
  scroll_countdown--;
  // scroll_countdown is the x of the leftmost glyph. At -GLYPH_WIDTH - 1 it goes back to -1 and
  // the text moves on one character, so the glyph that was at -1 is drawn there again and nothing
  // jumps.
  if (scroll_countdown < -GLYPH_WIDTH) {
    scroll_countdown += GLYPH_WIDTH;
    scroll_position++;
    if (!text[scroll_position]) scroll_position = 0;
  }
  int k = 1;
  for (int x = scroll_countdown; x < SCROLL_WIDTH; x += GLYPH_WIDTH, k++) {
    char c = text[(scroll_position + k) % length];
    scene_rainbow_put_scroll_glyph(x, 0, scene_charset_index(c, charset));
  }
  sway_phase[0] = (sway_phase[0] + 1) % SWAY_ENTRIES;
  sway_phase[1] = (sway_phase[1] + 2) % SWAY_ENTRIES;
  sway_phase[2] = (sway_phase[2] + 1) % SWAY_ENTRIES;
  sway_phase[3] = (sway_phase[3] + 2) % SWAY_ENTRIES;
}

static void scroll_timed_step(float amount) {
  scroll_timed_countdown -= amount;
  if (scroll_timed_countdown < 0.0f) {
    // With an amount of 1 the count goes 0.5, -0.5, so a step is made every second call; a larger
    // amount still makes at most one step a call.
    scroll_timed_countdown = 1.5f;
    scene_rainbow_scroll_step();
  }
}

static void scroll_fixed_steps() {
  for (int i = 0; i < scroll_speed; i++) scene_rainbow_scroll_step();
}

void scene_rainbow_update_scroller() {
  if (display_refresh == design_refresh && vsync_copy) {
    if (fast_frame) scroll_timed_step(frame_speed);
    else scroll_fixed_steps();
  } else {
    if (fast_frame) scroll_timed_step(2.0f * frame_speed);
    else scroll_fixed_steps();
  }
}

void scene_init() {
  scene_rainbow_init_stars();
  scene_rainbow_build_palette();
  sc68host_load_tune();
  sc68host_open_output();
  sc68host_resume();
  scene_rainbow_build_tables();
  shell_create_textures();
  centre_x = fullscreen ? 0 : title->centre_x;
  centre_y = fullscreen ? 0 : title->centre_y;
}

// A textured quad placed in the scene area.
static void quad(float u, float v, float x0, float y0, float x1, float y1) {
  const float cx = (float)centre_x, cy = (float)centre_y;
  scene_textured_quad(u, v, cx + x0, cy + y0, cx + x1, cy + y1);
}

int scene_draw() {
  scene_reset_frame(SCENE_RESET_CLEAR_THEN_STATES_ORTHO);

  scene_rainbow_draw_stars(frame_speed);
  scene_rainbow_draw_lines(frame_speed);

  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glEnable(GL_ALPHA_TEST);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);

  glBindTexture(GL_TEXTURE_2D, scene_textures[0]);
  scene_rainbow_update_page();
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 512, 240, GL_RGBA, GL_UNSIGNED_BYTE, page_buffer);
  glColor4f(0.0f, 0.0f, 0.56f, 1.0f);
  // 0.625 and 0.46875 of 512 select 320 x 240 texels, spread over 640 x 480 pixels. The dark copy
  // lies two pixels up and left and must come first, or it would cover the text.
  quad(0.625f, 0.46875f, 30.0f, 28.0f, 670.0f, 508.0f);
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  quad(0.625f, 0.46875f, 32.0f, 30.0f, 672.0f, 510.0f);

  glBindTexture(GL_TEXTURE_2D, scene_textures[1]);
  scene_rainbow_update_scroller();
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 256, 16, GL_RGBA, GL_UNSIGNED_BYTE, scroll_buffer);
  // The y phase steps by 2 and the x phase by 1, so a shadow swings twice in height for each swing
  // sideways. The first shadow's left edge stays within 124 to 132 and its top within 370 to 378;
  // the second's within 120 to 128 and 380 to 388. The text itself stands still and is drawn last,
  // over both.
  const float x1 = (float)sway_x[sway_phase[0]], y1 = (float)sway_y[sway_phase[1]];
  const float x2 = (float)sway_x[sway_phase[2]], y2 = (float)sway_y[sway_phase[3]];
  glColor4f(0.0f, 0.0f, 0.56f, 1.0f);
  quad(1.0f, 1.0f, 112.0f + x1, 370.0f + y1, 624.0f + x1, 402.0f + y1);
  glColor4f(0.0f, 0.0f, 0.44f, 1.0f);
  quad(1.0f, 1.0f, 108.0f + x2, 380.0f + y2, 620.0f + x2, 412.0f + y2);
  glColor4f(0.0f, 0.0f, 1.0f, 1.0f);
  quad(1.0f, 1.0f, 128.0f, 376.0f, 640.0f, 408.0f);

  glFlush();
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_ALPHA_TEST);
  glDisable(GL_BLEND);
  return 1;
}

}  // namespace rainbowtyper
