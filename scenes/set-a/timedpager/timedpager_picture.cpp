// The timed pager's pictures: the logo with its fade-in and fade-out, the
// fading star layers, the bands with their grey separators, and the strip
// scroller with its pause and speed codes.
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "scene_common.h"
#include "scene_frame.h"
#include "timedpager.h"
#include "wgl.h"

namespace timedpager {

// Builds the logo and scroller pixels in two RGBA buffers and draws them, with the stars and
// bands, through OpenGL. The scroller works in two stages: characters enter scroll_strip just past
// its shown width and are shifted left, then the strip is rendered into scroll_buffer, which
// scene_draw_text_quads uploads. Flags in the shared state steer the fades: the start flag ends
// when the logo is opaque, but the fade-out flag ends in the star code, so the stars must be drawn
// for a requested view change to go on. timed_data must be set before any drawing.
unsigned char logo_buffer[TIMED_LOGO_BUFFER_WIDTH * 512 * 4];
unsigned char scroll_buffer[TIMED_TEXT_BUFFER_WIDTH * 1024 * 4];
unsigned char scroll_strip[TIMED_STRIP_ROWS][TIMED_STRIP_WIDTH];
StarRecord stars[pager::PAGER_STAR_COUNT];
TimedScroll timed_scroll;

// Grey levels lost per frame at speed 1, by layer: from 119, 170 and 170 the layers need 17, 34
// and 34 steps.
static const float STAR_FADE[3] = {7.0f, 5.0f, 5.0f};

// Converts all logo rows at once. A source pixel whose four bytes are all 0 becomes transparent;
// the fourth byte counts just for that test, since alpha is written as 0 or 255.
void scene_logo_to_rgba() {
  const PagerLayout* l = timed_data->layout;
  for (int y = 0; y < l->logo_rows; y++)
    for (int x = 0; x < TIMED_LOGO_WIDTH; x++) {
      const unsigned char* word = timed_data->logo + 4 * (x + y * TIMED_LOGO_WIDTH);
      unsigned char* p = logo_buffer + 4 * (x + y * TIMED_LOGO_BUFFER_WIDTH);
      const int opaque = (word[0] | word[1] | word[2] | word[3]) != 0;
      p[0] = opaque ? word[0] : 0, p[1] = opaque ? word[1] : 0, p[2] = opaque ? word[2] : 0;
      p[3] = opaque ? 255 : 0;
    }
}

// Draws a rectangle with the bound texture; s and t are the fractions of the texture in use, as
// the pictures fill just a part of it.
static void quad(int x0, int y0, int x1, int y1, float s, float t) {
  glBegin(GL_QUADS);
  glTexCoord2f(0.0f, 0.0f);
  glVertex2i(x0, y0);
  glTexCoord2f(s, 0.0f);
  glVertex2i(x1, y0);
  glTexCoord2f(s, t);
  glVertex2i(x1, y1);
  glTexCoord2f(0.0f, t);
  glVertex2i(x0, y1);
  glEnd();
}

// One frame of the wipe: columns L and R of the picture into the logo buffer,
// then one column further out on each side.
static void wipe_step() {
  const PagerLayout* l = timed_data->layout;
  for (int column : {timed.wipe_left, timed.wipe_right}) {
    // A column outside the picture is skipped, so with an off-centre start one side can run out
    // while the other goes on.
    if (column < 0 || column >= TIMED_LOGO_WIDTH) continue;
    for (int y = 0; y < l->logo_rows; y++) {
      const unsigned char* word = timed_data->logo + 4 * (column + y * TIMED_LOGO_WIDTH);
      unsigned char* p = logo_buffer + 4 * (column + y * TIMED_LOGO_BUFFER_WIDTH);
      const int opaque = (word[0] | word[1] | word[2] | word[3]) != 0;
      p[0] = opaque ? word[0] : 0, p[1] = opaque ? word[1] : 0, p[2] = opaque ? word[2] : 0;
      p[3] = opaque ? 255 : 0;
    }
  }
  // The wipe ends after the frame that copied column 0: starting with the left column at 2, it
  // takes three frames, for 2, 1 and 0.
  if (timed.wipe_left > 0) {
    timed.wipe_left -= 1;
    timed.wipe_right += 1;
  } else {
    timed.wipe = 0;
  }
}

void scene_draw_logo() {
  const PagerLayout* l = timed_data->layout;
  const float s = frame_speed;
  // Taken before wipe_step, which clears the flag on its last step; read afterwards, it could let
  // the last columns miss the upload below.
  const int wiping = timed.wipe;
  if (wiping) wipe_step();
  if (timed.start_flag) {
    // At speed 1 the wiped logo needs about 100 frames to become opaque, the others about 50.
    timed.logo_alpha += (timed_data->member->logo_form == TIMED_LOGO_WIPE ? 0.01f : 0.02f) * s;
    if (timed.logo_alpha >= 1.0f) {
      timed.logo_alpha = 1.0f;
      timed.start_flag = 0;
    }
  }
  if (timed.fade_out) {
    if (timed.logo_alpha > 0.0f) timed.logo_alpha -= 0.02f * s;
    if (timed.logo_alpha < 0.0f) timed.logo_alpha = 0.0f;
  }
  glBindTexture(GL_TEXTURE_2D, scene_textures[1]);
  // Once the fades and the wipe are over, the texture keeps its last upload and the copy is saved.
  if (timed.start_flag || timed.fade_out || wiping)
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, TIMED_LOGO_BUFFER_WIDTH, l->logo_rows, GL_RGBA, GL_UNSIGNED_BYTE,
                    logo_buffer);
  glColor4f(1.0f, 1.0f, 1.0f, timed.logo_alpha);
  // Each texture row covers two screen rows, hence the doubled row numbers.
  quad(centre_x + 8, l->page_top + 2 * l->logo_row + 1, centre_x + 712, l->page_top + 2 * (l->logo_row + l->logo_rows) + 1,
       (float)TIMED_LOGO_WIDTH / 512.0f, (float)l->logo_rows / 512.0f);
}

// The page quad uses whatever texture is bound on entry, so the caller has to bind the page text
// first; the scroller's texture is bound after it.
void scene_draw_text_quads() {
  const PagerLayout* l = timed_data->layout;
  const TimedMember* m = timed_data->member;
  const int top = l->page_top + l->text_quad_offset;
  glColor4f(1.0f, 1.0f, 1.0f, timed.page_alpha);
  quad(centre_x, top, centre_x + l->text_width, top + 2 * l->text_rows, (float)l->text_width / 1024.0f,
       (float)l->text_rows / 1024.0f);
  glBindTexture(GL_TEXTURE_2D, scene_textures[2]);
  const int rows = m->scroll_rows_shown;
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, TIMED_TEXT_BUFFER_WIDTH, rows, GL_RGBA, GL_UNSIGNED_BYTE, scroll_buffer);
  // The scroller stays opaque through page changes and fades with the page once left_click has set
  // scroller_fade.
  glColor4f(1.0f, 1.0f, 1.0f, timed_scroll.scroller_fade ? timed.page_alpha : 1.0f);
  quad(centre_x + 8, l->page_top + m->scroll_quad_top, centre_x + 712, l->page_top + m->scroll_quad_top + 2 * rows,
       (float)TIMED_STRIP_SHOWN / 1024.0f, (float)rows / 1024.0f);
}

// Places 24 stars in each of three layers, so the array must hold at least 72 records;
// window_width and star_range must not be 0, as both are divisors.
void scene_stars_init() {
  const PagerLayout* l = timed_data->layout;
  for (int layer = 1; layer <= 3; layer++)
    for (int k = 0; k < 24; k++) {
      StarRecord& s = stars[(layer - 1) * 24 + k];
      s.x = (float)(rand() % window_width);
      s.y = (float)(rand() % l->star_range);
      s.layer = layer;
    }
  memcpy(timed.star_levels, timed_data->member->star_start, sizeof timed.star_levels);
}

// The fade-out request ends once every level is 0: the levels are restored
// (not on the way to the end) and all take this frame's step down.
static void fade_stars(float s) {
  const TimedMember* m = timed_data->member;
  float* level = timed.star_levels;
  const int grey = m->star_form == TIMED_STARS_GREY;
  // The levels are tested before this frame's step, so zeros are noticed one call after they are
  // reached.
  const int out = grey ? scene_round(level[0]) == 0 && scene_round(level[1]) == 0 && scene_round(level[2]) == 0
                       : level[0] == 0.0f && level[1] == 0.0f && level[2] == 0.0f;
  if (out) {
    // Clearing this flag lets scene_timed_transitions carry out the pending view change on the
    // next pass of the main loop.
    timed.fade_out = 0;
    if (!(timed_menu.menu_left && timed_menu.exit_request)) memcpy(level, m->star_restored, sizeof timed.star_levels);
  }
  // With the grey levels restored to 119, 170 and 255, speed 1 leaves 112, 165 and 250 after this
  // call.
  for (int i = 0; i < 3; i++) {
    if (grey) {
      if (scene_round(level[i]) >= 1)
        level[i] -= s * STAR_FADE[i];
      else
        level[i] = 0.0f;
    } else {
      if (level[i] > 0.0f) level[i] -= 0.02f * s;
      // Setting exactly 0 matters, because the end test above compares this form's levels with
      // 0.0f.
      if (level[i] <= 0.0f) level[i] = 0.0f;
    }
  }
}

// The grey form holds levels from 0 to 255 and needs the clamp before the cast to a byte; the
// other form holds fractions, with red dropped for cyan stars.
static void star_colour(float level) {
  const TimedMember* m = timed_data->member;
  if (m->star_form == TIMED_STARS_GREY) {
    const unsigned char g = (unsigned char)(level < 0.0f ? 0 : level > 255.0f ? 255 : (int)level);
    glColor3ub(g, g, g);
  } else {
    glColor4f(m->stars_cyan ? 0.0f : level, level, level, 1.0f);
  }
}

// Moves and draws in one pass. Layers 1, 2 and 3 move 2, 4 and 6 pixels per frame at speed 1,
// which gives the field its depth.
void scene_stars_draw() {
  const PagerLayout* l = timed_data->layout;
  const float s = frame_speed;
  if (timed.fade_out) fade_stars(s);
  glPointSize(2.0f);
  glBegin(GL_POINTS);
  for (StarRecord& star : stars) {
    // Stars above the field's top row are neither moved nor drawn; when the option page sets that
    // row to 0, they go on from where they stood.
    if (star.y < (float)star_field_top) continue;
    star.x += (float)(star.layer * 2) * s;
    if (scene_round(star.x) >= window_width) star.x = 0.0f;
    star_colour(timed.star_levels[star.layer - 1]);
    glVertex2f(star.x, (float)l->page_top + 2.0f + star.y);
  }
  glEnd();
}

static void band(int top, int bottom, int r, int g, int b) {
  const int y0 = timed_data->layout->page_top;
  scene_band_vertices(y0 + top, y0 + bottom, r, g, b);
}

// Separators come after the bands because they overlap them by a row: with marks 0, 414 and 474
// the bands cover 2 to 414 and 416 to 474, the separators 1 to 3, 415 to 417 and 475 to 477.
void scene_pager_draw_bands() {
  const int* mark = timed_data->layout->marks;
  const TimedMember* m = timed_data->member;
  glBegin(GL_QUADS);
  const int menu = timed_menu.menu_shown;
  for (int i = 0; i < m->band_count; i++) {
    const unsigned char* c = i < m->menu_bands && menu ? m->menu_band : m->bands[i];
    band(mark[i] + 2, mark[i + 1], c[0], c[1], c[2]);
  }
  // The bands the option page joins into one keep no separator between them.
  for (int i = 0; i <= m->band_count; i++)
    if (!menu || i == 0 || i >= m->menu_bands) band(mark[i] + 1, mark[i] + 3, m->separator[0], m->separator[1], m->separator[2]);
  glEnd();
}

// ---------------------------------------------------------------- scroller

void scene_scroll_put_glyph(int x, int glyph) {
  const PagerLayout* l = timed_data->layout;
  if (glyph < 0 || glyph >= timed_data->font_glyphs) return;  // no such glyph in the sheet
  const int w = l->glyph_width, h = l->glyph_height;
  // The sheet has one byte per pixel and stores the glyphs one after another, so glyph n starts at
  // n * w * h.
  const unsigned char* sheet = timed_data->font + (size_t)glyph * w * h;
  // Zero pixels are written too, which wipes what was in the cell; at most 8 by 8 pixels are
  // copied, even from a larger font.
  for (int r = 0; r < 8 && r < h && r < TIMED_STRIP_ROWS; r++)
    for (int c = 0; c < 8 && c < w; c++)
      if (x + c >= 0 && x + c < TIMED_STRIP_WIDTH) scroll_strip[r][x + c] = sheet[r * w + c] ? 1 : 0;
}

// Renders the strip from buffer row y down, in one colour or, when the colour is null, in the
// member's own colour for each strip row. Blank pixels are left alone, so text can be laid over
// its shadow. x + TIMED_STRIP_SHOWN must not pass the buffer width.
void scene_scroll_strip_to_rgba(int x, int y, const unsigned char* colour) {
  const TimedMember* m = timed_data->member;
  for (int r = 0; r < TIMED_STRIP_ROWS; r++) {
    const int row = y + r;
    if (row < m->strip_first_row || row > m->strip_last_row) continue;
    const unsigned char* c = colour ? colour : m->raster[r];
    unsigned char* p = scroll_buffer + 4 * ((size_t)row * TIMED_TEXT_BUFFER_WIDTH + x);
    for (int i = 0; i < TIMED_STRIP_SHOWN; i++, p += 4)
      if (scroll_strip[r][i]) p[0] = c[0], p[1] = c[1], p[2] = c[2], p[3] = 255;
  }
}

// Source and target overlap, so this has to be memmove; the last column keeps its old value.
static void shift_strip() {
  for (int r = 0; r < TIMED_STRIP_ROWS; r++) memmove(scroll_strip[r], scroll_strip[r] + 1, TIMED_STRIP_WIDTH - 1);
}

// One pixel of scrolling; 0 once a pause has begun (the rest of the frame's
// pixels wait for its end instead of reading on).
static int scroll_pixel() {
  TimedScroll& s = timed_scroll;
  const TimedMember* m = timed_data->member;
  s.countdown -= 1;
  int go_on = 1;
  // A character is due every eight pixels: the countdown falls to -9, the read adds 8 and leaves
  // -1, and eight more pixels bring it to -9 again.
  if (s.countdown < -8) {
    const char ch = timed_data->scroll_text[s.position];
    if (ch == m->pause_code && !s.paused) {
      s.paused = 1;
      s.pause_value = m->pause_value;
      // The timer and the wait byte hand the pause over to scene_timed_wait_bytes, which clears
      // pause_value when the time is up.
      shell_timer_start(timer_b);
      s.wait_byte = 3;
      go_on = 0;
    } else if (m->scroll_form == TIMED_SCROLL_SPEED_TABLE && ch == m->speed_code) {
      s.speed_index += 1;
    } else {
      scene_scroll_put_glyph(TIMED_STRIP_SHOWN, (unsigned char)ch - 32);
    }
    s.position += 1;
    // A pause leaves the countdown where it is, so the next character is read on the first pixel
    // after it.
    if (!s.paused) {
      s.countdown += 8;
      // The last byte of the text is left out: with a scroll_length of 100, position 99 starts
      // over at 0, and the speed table with it.
      if (s.position >= timed_data->scroll_length - 1) {
        s.position = s.paused = s.pause_value = s.speed_index = 0;
      }
    }
  }
  shift_strip();
  return go_on;
}

static int pixels_per_step() {
  const TimedMember* m = timed_data->member;
  if (m->scroll_form == TIMED_SCROLL_FIXED) return m->scroll_pixels;
  int i = timed_scroll.speed_index;
  if (i > 7) i = 7;  // more speed codes than table entries keep the last
  return m->speed_table[i];
}

// The steps form's pixel: '~' pauses, '^' and a digit set the steps per
// frame (and stop the shifting for the rest of the frame); returns 1 then.
static int steps_pixel() {
  TimedScroll& s = timed_scroll;
  const TimedMember* m = timed_data->member;
  int caret = 0;
  s.countdown -= m->scroll_pixels;
  if (s.countdown < -8) {
    const char ch = timed_data->scroll_text[s.position];
    if (ch == m->pause_code) {
      s.paused = 1;
      s.pause_value = m->pause_value;
      shell_timer_start(timer_b);
      s.wait_byte = 3;
    } else if (ch == m->speed_code) {
      caret = 1;
      s.position += 1;
      const char digit = timed_data->scroll_text[s.position];
      // A 0 is accepted as well: scroll_steps_form then makes no repetitions until something else
      // sets the steps, such as a digit key where the member allows it.
      if (digit >= '0' && digit <= '9') s.steps_per_frame = digit - '0';  // anything else keeps the speed
    } else {
      scene_scroll_put_glyph(TIMED_STRIP_SHOWN, (unsigned char)ch - 32);
    }
    s.position += 1;
    if (!s.paused) {
      s.countdown += 8;
      if (s.position >= timed_data->scroll_length - 1) s.position = s.paused = s.pause_value = 0;
    }
  }
  return caret;
}

// The strip is rendered from rows 1 and 2, so its lowest row is TIMED_STRIP_ROWS + 1 and two extra
// rows take it in.
static void clear_scroll_rows() {
  // Only the rows the strip is rendered into are ever written.
  memset(scroll_buffer, 0, (size_t)4 * TIMED_TEXT_BUFFER_WIDTH * (TIMED_STRIP_ROWS + 2));
}

static const unsigned char SCROLL_SHADE[3] = {51, 51, 51};

// Each repetition clears the buffer and renders the strip again, so only the
// last rendering shows: it is made once, after the repetitions.
static void scroll_steps_form() {
  TimedScroll& s = timed_scroll;
  int caret_met = 0, repeats = 0;
  // The bound is read again each time, so a digit code works within the frame: a 2 read in the
  // first of five repetitions ends the loop after two.
  for (int repeat = 0; repeat < s.steps_per_frame; repeat++, repeats++) {
    if (s.pause_value == 0)
      s.paused = 0;
    else if (s.paused)
      continue;
    s.accumulator += frame_speed;
    if (scene_round(s.accumulator) >= 1) {
      s.accumulator = 0.0f;
      if (steps_pixel()) caret_met = 1;
      if (!caret_met)
        for (int r = 0; r < TIMED_STRIP_ROWS; r++)
          memmove(scroll_strip[r], scroll_strip[r] + timed_data->member->scroll_pixels,
                  TIMED_STRIP_WIDTH - timed_data->member->scroll_pixels);
    }
  }
  if (!repeats) return;  // no steps per frame: nothing at all, not even drawing
  clear_scroll_rows();
  scene_scroll_strip_to_rgba(1, 2, SCROLL_SHADE);
  scene_scroll_strip_to_rgba(0, 1, nullptr);
}

void scene_pager_scroll() {
  TimedScroll& s = timed_scroll;
  if (timed_data->member->scroll_form == TIMED_SCROLL_STEPS) {
    scroll_steps_form();
    return;
  }
  clear_scroll_rows();
  int run = 1;
  // The value is not counted down; it matters just whether it is 0, and pause_seconds gives the
  // real length.
  if (s.pause_value == 0)
    s.paused = 0;
  else if (s.paused)
    run = 0;
  if (run) {
    s.accumulator += frame_speed;
    if (scene_round(s.accumulator) >= 1) {
      // The remainder is dropped: at a frame_speed of 0.4 the strip moves on every second frame.
      s.accumulator = 0.0f;
      // The step length is asked for again before each pixel, so a speed code met on the way
      // changes the current step too.
      for (int k = 0; k < pixels_per_step(); k++)
        if (!scroll_pixel()) break;
    }
  }
  // The grey shadow goes first, one pixel right and one row down, because the coloured text must
  // cover it.
  scene_scroll_strip_to_rgba(1, 2, SCROLL_SHADE);
  scene_scroll_strip_to_rgba(0, 1, nullptr);
}

}  // namespace timedpager
