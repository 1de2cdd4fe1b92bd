// The wave-scroller scene: state, set-up and the frame.
#include "wavescroll.h"

#include <cmath>
#include <cstring>

#include "fc14.h"
#include "scene_frame.h"
#include "scene_random.h"
#include "wgl.h"
#include "win32.h"
#include "xm.h"

namespace wavescroll {

// Keeps the state of a scrolling intro, fills its tables and composes each frame. wave_title must
// be set before scene_init, because the tables and the music come from it. In each pass
// scene_fcintro_timers releases the pause and the page hold; scene_draw then moves the stars,
// writes the page into text_buffer, the scroller into scene_work_buffer and the logo into
// logo_buffer, and shows them as three textures at double size. The scroll text directs the show:
// scene_fcintro_scroll_step reads its codes and sets the flags for page, logo fade and pause.
const WaveTitle* wave_title = nullptr;

unsigned char text_buffer[WAVE_BUFFER_BYTES];
unsigned char logo_buffer[WAVE_BUFFER_BYTES];

int text_colours[WAVE_TEXT_ROWS][3];
int gradient_rows[WAVE_GRADIENT_ROWS][3];
int wave_sine[WAVE_SINE_ENTRIES];
// One byte per letter pixel, 1 where set. Columns 0 to 319 are shown; a new letter enters in the
// hidden columns 320 to 335 and is shifted left from there.
unsigned char scroll_mask[WAVE_MASK_ROWS * WAVE_MASK_WIDTH];
WaveStar stars[WAVE_STARS];
int fade_a[WAVE_LOGO_A_ROWS * WAVE_LOGO_WIDTH][3];
int fade_b[WAVE_LOGO_B_ROWS * WAVE_LOGO_WIDTH][3];

// logo_upload starts at 1 so that the first frame sends the part of picture B that is visible
// before the fade.
int text_shown = 0, logo_fading = 0, logo_upload = 1;
float logo_level = 0.0f, logo_sub_count = 0.0f, page_phase = 0.0f;
int page_hold = 0, page_stamp_request = 0;
int scroll_position = 0;
float scroll_countdown = 0.0f, wave_phase = 0.0f, timed_countdown = WAVE_TIMED_PRESET;
int scroll_paused = 0, scroll_pause_units = 0;
int scroll_length = 0;

const int STAR_COLOURS[3][3] = {{85, 153, 204}, {51, 119, 170}, {136, 187, 238}};
const int DARK_EDGE[3] = {0, 102, 170}, LIGHT_EDGE[3] = {136, 238, 255};

// The gradient the letters' face runs through, red in the high byte: a fall
// from pink to purple and back, 49 entries.
static const unsigned GRADIENT_LIST[WAVE_GRADIENT_LIST] = {
    0xff77dd, 0xee666c, 0xdd55bb, 0xcc44aa, 0xbb3399, 0x991177, 0x881066, 0x770f55, 0x660e44, 0x550d3b,
    0x440c33, 0x330b2b, 0x2a0a26, 0x220922, 0x2a0a2a, 0x330b33, 0x440c44, 0x550d55, 0x660e66, 0x770f77,
    0x881088, 0x991199, 0xaa22aa, 0xbb33bb, 0xcc44cc, 0xdd55dd, 0xee66ee, 0xff77ff, 0xee66ee, 0xdd55dd,
    0xcc44cc, 0xbb33bb, 0xaa22aa, 0x991199, 0x881088, 0x770f77, 0x660e66, 0x550d55, 0x440c44, 0x330b33,
    0x440c44, 0x550d55, 0x660e66, 0x770f77, 0x881088, 0x991199, 0xbb33aa, 0xdd55cc, 0xee66dd,
};

static FrameTimer pause_timer;   // the scroller's pause
static FrameTimer page_stamp;    // the page hold's time stamp

void scene_fcintro_build_text_colours() {
  for (int r = 0; r < WAVE_TEXT_ROWS; r++)
    for (int c = 0; c < 3; c++) text_colours[r][c] = wave_title->colour_list[3 * r + c];
}

// Each speed gets 25 stars, with x from 0 to 639 and y an even number from 16 to 418. The order of
// the two random draws matters: swapping them changes the whole field for a given sequence.
void scene_fcintro_init_stars() {
  static const int speeds[3] = {1, 2, 4};
  for (int layer = 0; layer < 3; layer++)
    for (int i = 0; i < 25; i++) {
      WaveStar& s = stars[25 * layer + i];
      s.x = (float)(scene_rand() % 640);
      s.y = (float)((scene_rand() % 202) * 2 + 16);
      s.speed = speeds[layer];
    }
}

// White is 15 x 17, so the fade's steps of 17 meet every multiple of 17 exactly and reach black
// after 15 steps.
void scene_fcintro_reset_logo_fade() {
  for (auto& cell : fade_a) cell[0] = cell[1] = cell[2] = 255;
  for (auto& cell : fade_b) cell[0] = cell[1] = cell[2] = 255;
}

void scene_fcintro_set_constants() {
  for (int r = 0; r < WAVE_GRADIENT_ROWS; r++) {
    // The list repeats down the rows, so row 49 starts again at entry 0. Entry 0, 0xff77dd,
    // unpacks to 255, 119, 221.
    unsigned c = GRADIENT_LIST[r % WAVE_GRADIENT_LIST];
    gradient_rows[r][0] = (int)(c >> 16);
    gradient_rows[r][1] = (int)((c >> 8) & 255);
    gradient_rows[r][2] = (int)(c & 255);
  }
  scroll_length = wave_title->scroll_length;
  // One entry per degree, cut toward zero. The peak lands just under 43 and is stored as 42, which
  // the row arithmetic in scene_fcintro_strip_to_buffer depends on.
  for (int i = 0; i < WAVE_SINE_ENTRIES; i++) wave_sine[i] = (int)(std::sin(i * 0.01745329444) * 43.0);
}

// Unlike scene_init this starts no music and creates no textures, but it does clear the buffers
// and counters.
void scene_fcintro_reset() {
  memset(text_buffer, 0, sizeof text_buffer);
  memset(logo_buffer, 0, sizeof logo_buffer);
  scene_clear_work_buffer();
  memset(scroll_mask, 0, sizeof scroll_mask);
  text_shown = logo_fading = 0;
  logo_upload = 1;
  logo_level = logo_sub_count = page_phase = 0.0f;
  page_hold = page_stamp_request = 0;
  scroll_position = 0;
  scroll_countdown = wave_phase = 0.0f;
  timed_countdown = WAVE_TIMED_PRESET;
  scroll_paused = scroll_pause_units = 0;
  scene_fcintro_build_text_colours();
  scene_fcintro_init_stars();
  scene_fcintro_reset_logo_fade();
  scene_fcintro_set_constants();
}

static void wave_start_original() {
  fc14_init(GetForegroundWindow());
  fc14_load_module(wave_title->fc14_module, wave_title->fc14_size);
  fc14_start();
}

void scene_init() {
  // Without a remix the original plays only if music_started is set; with one, play_original_tune
  // picks between the two tunes.
  if (!wave_title->remix) {
    if (music_started) wave_start_original();
  } else if (play_original_tune == 0) {
    xm_play(wave_title->remix, wave_title->remix_size, 1);
  } else {
    wave_start_original();
  }
  scene_fcintro_build_text_colours();
  scene_fcintro_init_stars();
  shell_create_textures();
  scene_fcintro_reset_logo_fade();
  scene_fcintro_set_constants();
  // Centres a 640 x 480 picture: a 720 x 576 window gives offsets of 40 and 48.
  centre_x = (window_width - 640) / 2;
  centre_y = (window_height - 480) / 2;
}

void scene_fcintro_timers() {
  if (scroll_paused && shell_timer_elapsed(pause_timer, scroll_pause_units * 0.02f)) {
    scroll_paused = 0;
    scroll_pause_units = 0;
  }
  if (page_hold) {
    // scene_fcintro_draw_page only asks for the stamp; the timer starts here on the next pass,
    // before the elapsed test, so that test never uses the stamp of an earlier hold.
    if (page_stamp_request) {
      shell_timer_start(page_stamp);
      page_stamp_request = 0;
    }
    if (shell_timer_elapsed(page_stamp, 0.025f)) page_hold = 0;
  }
}

float scene_fcintro_step() { return fast_frame ? frame_speed : 1.0f; }

// Gives the same step as scene_fcintro_step when vsync is on and the display runs at the design
// rate; otherwise a fast frame counts double.
float scene_fcintro_page_step() {
  if (display_refresh == design_refresh && vsync) return fast_frame ? frame_speed : 1.0f;
  return fast_frame ? 2.0f * frame_speed : 1.0f;
}

void scene_fcintro_draw_stars(float s) {
  glPointSize(2.0f);
  glBegin(GL_POINTS);
  for (WaveStar& star : stars) {
    // Speeds 1, 2 and 4 move a star 2, 3 and 5 pixels per unit of s.
    star.x += (float)(star.speed + 1) * s;
    if (star.x >= 640.0f) star.x = 0.0f;
    const int* c = STAR_COLOURS[star.speed == 1 ? 0 : star.speed == 2 ? 1 : 2];
    glColor3ub((unsigned char)c[0], (unsigned char)c[1], (unsigned char)c[2]);
    glVertex2f(centre_x + star.x, centre_y + star.y);
  }
  glEnd();
}

// Only set pixels are written and nothing is erased. This works because the page text stays the
// same: each call recolours the same pixels.
void scene_fcintro_put_page_glyph(int x, int y, int glyph, int r, int g, int b) {
  if (glyph < 0 || glyph >= wave_title->page_glyphs) return;  // no glyph: nothing drawn
  const unsigned char* src = wave_title->page_font + glyph * WAVE_PAGE_GLYPH_W * WAVE_PAGE_GLYPH_H;
  for (int row = 0; row < WAVE_PAGE_GLYPH_H; row++) {
    int offset = y + row;  // row offset below the page's top line
    if (offset < 0 || offset > window_height / 2 - 1) continue;
    for (int col = 0; col < WAVE_PAGE_GLYPH_W; col++) {
      int px = x + col;
      if (px < 0 || px > window_width - 1 || px >= WAVE_BUFFER_WIDTH) continue;
      if (src[row * WAVE_PAGE_GLYPH_W + col]) {
        // The page begins at buffer row 102, which is 204 pixels down once doubled.
        unsigned char* p = text_buffer + 4 * (px + (102 + offset) * WAVE_BUFFER_WIDTH);
        p[0] = (unsigned char)r;
        p[1] = (unsigned char)g;
        p[2] = (unsigned char)b;
        p[3] = 255;
      }
    }
  }
}

// Line k takes colour row base + k, so raising the phase by one moves every colour up a line. The
// page is rewritten on each call, but the phase moves only when no hold is running.
void scene_fcintro_draw_page(float p) {
  int base = (int)page_phase;
  for (int k = 0; k < WAVE_PAGE_LINES; k++) {
    const int* c = text_colours[base + k];  // the phase stays below 79: rows up to 86
    for (int col = 0; col < WAVE_PAGE_COLUMNS; col++) {
      int code = (unsigned char)wave_title->page_text[k * WAVE_PAGE_COLUMNS + col];
      scene_fcintro_put_page_glyph(8 * col, 12 * k, code - 32, c[0], c[1], c[2]);
    }
  }
  if (page_hold == 0) {
    page_hold = 1;
    page_stamp_request = 1;
    if (scene_round(page_phase) < 77)
      page_phase += p;
    else
      page_phase = 0.0f;
  }
}

void scene_fcintro_put_scroll_glyph(int glyph) {
  // The terminating zero and characters without a glyph draw nothing.
  if (glyph < 0 || glyph >= wave_title->scroll_glyphs) return;
  const unsigned char* src = wave_title->scroll_font + glyph * WAVE_GLYPH * WAVE_GLYPH;
  for (int row = 0; row < WAVE_MASK_ROWS; row++)
    for (int col = 0; col < WAVE_GLYPH; col++) {
      // The letter goes into the hidden columns, so it slides in one column per step instead of
      // appearing whole.
      int c = WAVE_MASK_VISIBLE + col;
      if (c < 0 || c >= WAVE_MASK_WIDTH) continue;
      scroll_mask[row * WAVE_MASK_WIDTH + c] = src[row * WAVE_GLYPH + col] ? 1 : 0;
    }
}

// Moves the letters one column left, first reading the next character when the previous one has
// moved in. From 0 the countdown drops below -16 on step 17; adding 16 leaves -1, so the next read
// comes 16 steps later.
void scene_fcintro_scroll_step() {
  scroll_countdown -= 1.0f;
  if (scroll_countdown < -16.0f) {
    // Positions past the text's end read its terminating zero.
    int code = scroll_position < scroll_length - 1 ? (unsigned char)wave_title->scroll_text[scroll_position] : 0;
    if (code == 'a') {
      scroll_paused = 1;
      scroll_pause_units = WAVE_PAUSE_UNITS;
      shell_timer_start(pause_timer);
    } else if (code == 'b') {
      logo_fading = 1;
      text_shown = 1;
    } else {
      scene_fcintro_put_scroll_glyph(code - 32);
    }
    scroll_position++;
    // After an 'a' the countdown is not refilled, so the first step after the pause reads the next
    // character at once.
    if (!scroll_paused) {
      scroll_countdown += 16.0f;
      // With 5 characters scroll_length is 6: positions 0 to 4 are letters, 5 is the zero, and 6
      // wraps to 0.
      if (scroll_position > scroll_length - 1) {
        scroll_position = 0;
        wave_phase = 0.0f;
        scroll_paused = 0;
        scroll_pause_units = 0;
      }
    }
  }
  for (int row = 0; row < WAVE_MASK_ROWS; row++) {
    unsigned char* m = scroll_mask + row * WAVE_MASK_WIDTH;
    // The last column keeps its value, so it is repeated leftward when no new letter is written.
    memmove(m, m + 1, WAVE_MASK_WIDTH - 1);
  }
}

// Draws the visible mask in one colour, each column lowered by its wave value. A blue of 0 selects
// the gradient instead of r, g, b, so a plain colour passed here needs a blue above 0.
void scene_fcintro_strip_to_buffer(int row_offset, int r, int g, int b) {
  for (int i = 0; i < WAVE_MASK_ROWS; i++)
    for (int j = 0; j < WAVE_MASK_VISIBLE; j++) {
      if (scroll_mask[i * WAVE_MASK_WIDTH + j] != 1) continue;
      // At column 100 with phase 4 the index is 114, the sine entry 39 and w 82, so the letter's
      // top row takes gradient row 82, which is list entry 33.
      int index = (int)((j + wave_phase) * 1.1f) % WAVE_SINE_ENTRIES;
      int w = (int)(wave_sine[index] + 43.0f);
      // w is at most 85, so the lowest row is 3 + 15 + 85 = 103, the last one scene_draw uploads.
      // A taller wave needs a larger upload and more gradient rows.
      int row = row_offset + i + w;
      const int* c = b == 0 ? gradient_rows[i + w] : nullptr;
      unsigned char* p = scene_work_buffer + 4 * (j + row * WAVE_BUFFER_WIDTH);
      p[0] = (unsigned char)(c ? c[0] : r);
      p[1] = (unsigned char)(c ? c[1] : g);
      p[2] = (unsigned char)(c ? c[2] : b);
      p[3] = 255;
    }
}

void scene_fcintro_update_scroller() {
  scene_clear_work_buffer();
  if (fast_frame) {
    wave_phase += 4.0f * frame_speed;
    if (!scroll_paused) {
      // This counts calls, not time: from 2 it falls below zero on the third call, so the letters
      // move one column every third fast frame.
      timed_countdown -= 1.0f;
      if (timed_countdown < 0.0f) {
        timed_countdown = WAVE_TIMED_PRESET;
        scene_fcintro_scroll_step();
      }
    }
  } else {
    wave_phase += 4.0f;
    // Two columns per frame; the pause is tested before each, so an 'a' in the first step stops
    // the second.
    for (float sum = 0.0f; !scroll_paused && sum < 2.0f; sum += 1.0f) scene_fcintro_scroll_step();
  }
  // The order makes the relief: the gradient face is drawn last and covers the edges, leaving the
  // light one a row above it and the dark one a row below.
  scene_fcintro_strip_to_buffer(3, DARK_EDGE[0], DARK_EDGE[1], DARK_EDGE[2]);
  scene_fcintro_strip_to_buffer(1, LIGHT_EDGE[0], LIGHT_EDGE[1], LIGHT_EDGE[2]);
  scene_fcintro_strip_to_buffer(2, 0, 0, 0);
}

// One picture pixel of the logo: its fade cell moves 17 toward the source
// colour on a colour step; the cell's colour goes into the buffer.
static void wave_logo_pixel(const unsigned char* src, int* cell, unsigned char* dst, bool colour_step) {
  if (colour_step)
    for (int c = 0; c < 3; c++) {
      // A channel that is no multiple of 17 settles on the next multiple above: for 100 the cell
      // falls to 102, then goes to 85 and back to 102 within one step.
      if (cell[c] > src[c]) cell[c] -= 17;
      if (cell[c] < src[c]) cell[c] += 17;
    }
  dst[0] = (unsigned char)cell[0];
  dst[1] = (unsigned char)cell[1];
  dst[2] = (unsigned char)cell[2];
  dst[3] = 255;
}

static bool wave_source_set(const unsigned char* src) { return src[0] | src[1] | src[2] | src[3]; }

void scene_fcintro_fade_logo(float s) {
  // The level is not lowered again, so when the text wraps and a second 'b' sets logo_fading, the
  // finished logo stays as it is.
  if (scene_round(logo_level) >= 255) return;
  // With s at 1 the count runs 0, 1, 2, so every third frame is a colour step.
  bool colour_step = scene_round(logo_sub_count) == 2;
  if (logo_fading)
    for (int i = 0; i < WAVE_LOGO_A_ROWS * WAVE_LOGO_WIDTH; i++) {
      const unsigned char* src = wave_title->logo_a + 4 * i;
      if (!wave_source_set(src)) continue;
      int x = i % WAVE_LOGO_WIDTH, y = i / WAVE_LOGO_WIDTH;
      wave_logo_pixel(src, fade_a[i], logo_buffer + 4 * (x + y * WAVE_BUFFER_WIDTH), colour_step);
    }
  for (int i = 0; i < WAVE_LOGO_B_ROWS * WAVE_LOGO_WIDTH; i++) {
    const unsigned char* src = wave_title->logo_b + 4 * i;
    if (!wave_source_set(src)) continue;
    int x = i % WAVE_LOGO_WIDTH, y = i / WAVE_LOGO_WIDTH;
    unsigned char* dst = logo_buffer + 4 * (x + (WAVE_LOGO_B_TOP + y) * WAVE_BUFFER_WIDTH);
    // The first ten rows of picture B appear in full colour from the start; its other three wait
    // for the fade.
    if (y < 10) {
      dst[0] = src[0];
      dst[1] = src[1];
      dst[2] = src[2];
      dst[3] = 255;
    } else if (logo_fading) {
      wave_logo_pixel(src, fade_b[i], dst, colour_step);
    }
  }
  if (logo_fading) {
    if (colour_step) {
      logo_level += s;
      logo_sub_count = 0.0f;
      // The colours settled after at most 15 colour steps, so the last step needs no upload.
      if (scene_round(logo_level) >= 255) {
        logo_fading = 0;
        logo_upload = 0;
      } else {
        logo_upload = 1;
      }
    } else {
      logo_sub_count += s;
    }
  }
}

void scene_fcintro_draw_logo(float s) {
  scene_fcintro_fade_logo(s);
  glBindTexture(GL_TEXTURE_2D, scene_textures[1]);
  if (logo_upload) {
    // 206 rows reach exactly to the end of picture B, 193 + 13.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, WAVE_BUFFER_WIDTH, 206, GL_RGBA, GL_UNSIGNED_BYTE, logo_buffer);
    logo_upload = 0;
  }
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  scene_textured_quad(0.625f, 0.40234375f, (float)centre_x, (float)(centre_y + 8), (float)(centre_x + 640),
                      (float)(centre_y + 420));
}

int scene_draw() {
  float s = scene_fcintro_step();
  scene_reset_frame(SCENE_RESET_STATES_THEN_CLEAR);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  shell_set_ortho_2d();

  scene_fcintro_draw_stars(s);
  // The flag is tested before the scroller runs, so a 'b' read in this frame shows the page from
  // the next one, while the logo fade starts at once.
  if (text_shown) scene_fcintro_draw_page(scene_fcintro_page_step());
  scene_fcintro_update_scroller();

  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glEnable(GL_ALPHA_TEST);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  glBindTexture(GL_TEXTURE_2D, scene_textures[0]);
  // Once the page is shown, scene_fcintro_draw_page leaves the hold at 1, so the text is sent
  // every frame.
  if (page_hold == 1) glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, WAVE_BUFFER_WIDTH, 240, GL_RGBA, GL_UNSIGNED_BYTE, text_buffer);
  // The texture limits are 320 / 512 and 240 / 512, which doubles each buffer pixel; the other two
  // quads keep the same scale.
  scene_textured_quad(0.625f, 0.46875f, (float)centre_x, (float)centre_y, (float)(centre_x + 640), (float)(centre_y + 480));
  glBindTexture(GL_TEXTURE_2D, scene_textures[2]);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, WAVE_BUFFER_WIDTH, 104, GL_RGBA, GL_UNSIGNED_BYTE, scene_work_buffer);
  scene_textured_quad(0.625f, 0.203125f, (float)centre_x, (float)(centre_y + 200), (float)(centre_x + 640),
                      (float)(centre_y + 408));
  scene_fcintro_draw_logo(s);
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_ALPHA_TEST);
  glDisable(GL_BLEND);
  return 1;
}

}  // namespace wavescroll
