// The text of the vector dots scene: lines formed by flying dots that land in
// the text buffer, and the 16 x 14 scroller under them.
#include <cstring>

#include "shell.h"
#include "vecdots.h"
#include "wgl.h"

namespace vecdots {

float dot_target[MAX_DOTS][2];
Dot dots[MAX_DOTS];
int dot_count = 0;
unsigned char line_bitmap[LINE_HEIGHT * LINE_WIDTH];
int line_number = 0, dot_stage = 0, dots_on = 0, line_needed = 1, screen_complete = 0;
float dot_accumulator = 0.0f;
int text_position = 0;
int screen_held = 0;
FrameTimer hold_timer;

// The landed lines: the text buffer's rows above the scroller.
constexpr int HELD_ROWS = 236;

unsigned char strip[SCROLL_GLYPH_H * STRIP_WIDTH];
int strip_countdown = 0, scroll_position = 0;
float scroll_timed_countdown = 1.0f;

void scene_vecdots_init_text() {
  memset(dots, 0, sizeof dots);
  memset(strip, 0, sizeof strip);
  dot_count = 0;
  line_number = 0;
  dot_stage = 0;
  dots_on = 0;
  line_needed = 1;
  screen_complete = 0;
  screen_held = 0;
  text_position = 0;
}

void scene_vecdots_build_text() {
  memset(line_bitmap, 0, sizeof line_bitmap);
  int from_point = 0;
  int n = 0;
  // A line takes at most 36 characters, marks included. The end mark sends the next line back to
  // the start of the text.
  for (int taken = 0; taken < 36; taken++) {
    char c = title->text[text_position];
    if (c == '@' || c == 0) {
      text_position = 0;
      break;
    }
    text_position++;
    if (c == '~') break;
    if (c == '^') {
      from_point = 1;
      continue;
    }
    // Codes from 'a' up share the capitals' glyphs: 'A' is 65 - 32 = 33 and 'a' is 97 - 64 = 33.
    int glyph = (unsigned char)c < 'a' ? (unsigned char)c - 32 : (unsigned char)c - 64;
    if (glyph >= 0 && glyph < TEXT_FONT_WIDTH / 8)
      for (int y = 0; y < 8; y++)
        for (int x = 0; x < 8; x++) {
          int column = 48 + 8 * n + x;
          if (column > 335) continue;
          line_bitmap[y * LINE_WIDTH + column] = title->text_font[y * TEXT_FONT_WIDTH + 8 * glyph + x] ? 1 : 0;
        }
    n++;
  }
  int found = 0;
  for (int y = 0; y < LINE_HEIGHT; y++)
    for (int x = 0; x < 288; x++)
      if (line_bitmap[y * LINE_WIDTH + x] && found < MAX_DOTS) {
        dot_target[found][0] = (float)x;
        dot_target[found][1] = (float)y;
        found++;
      }
  // The last target found gets no dot; an empty line has none at all.
  dot_count = found > 0 ? found - 1 : 0;
  for (int i = 0; i < dot_count; i++) {
    // Without the '^' mark the dots start where the line before left them, so the letters of one
    // line fly apart into the next.
    if (from_point) {
      dots[i].x = 144.0f;
      dots[i].y = 16.0f;
    }
    // A sixteenth of the way for each of the 16 steps: from 144 to 48 is -6 a step.
    dots[i].dx = (dot_target[i][0] - dots[i].x) / 16.0f;
    dots[i].dy = (dot_target[i][1] - dots[i].y) / 16.0f;
  }
  dots_on = 1;
  line_needed = 0;
}

void scene_vecdots_land_line() {
  int top = 8 * line_number + 20;
  for (int y = 0; y < LINE_HEIGHT; y++)
    for (int x = 0; x < 336; x++) {
      unsigned char* p = text_buffer + 4 * ((top + y) * BUFFER_WIDTH + x);
      int set = line_bitmap[y * LINE_WIDTH + x];
      p[0] = p[1] = p[2] = set ? 255 : 0;
      p[3] = set ? 221 : 0;
    }
  text_dirty = 1;
  line_number++;
  dot_stage = 0;
  dots_on = 0;
  line_needed = 1;
}

void scene_vecdots_draw_dots(int as_points) {
  if (!as_points) {
    for (int i = 0; i < dot_count; i++) {
      int x = (int)dots[i].x, y = (int)dots[i].y + 8 * line_number + 20;
      if (x < 0 || y < 0 || x >= BUFFER_WIDTH || y >= TEXT_ROWS) continue;
      unsigned char* p = text_buffer + 4 * (y * BUFFER_WIDTH + x);
      p[0] = p[1] = p[2] = 255;
      p[3] = 221;
    }
    text_dirty = 1;
    // The dots move no further, and a repeated call plots them in the same places.
    dot_stage = 16;
    return;
  }
  glPointSize(2.0f);
  glColor4f(1.0f, 1.0f, 1.0f, 0.8666667f);
  glBegin(GL_POINTS);
  // At frame_speed 1 the accumulator passes 0, 1 and 2, so the dots move every third frame and a
  // line takes 48 frames.
  int moving = dot_accumulator >= 2.0f && dot_stage < 16;
  for (int i = 0; i < dot_count; i++) {
    if (moving) {
      dots[i].x += dots[i].dx;
      dots[i].y += dots[i].dy;
    }
    // This is twice the buffer position that the line lands at, plus 1 to centre the 2-pixel point
    // on its doubled pixel.
    glVertex2f((float)centre_x + 1.0f + 2.0f * dots[i].x, (float)centre_y + 41.0f + 16.0f * line_number + 2.0f * dots[i].y);
  }
  glEnd();
  if (dot_accumulator < 2.0f) {
    dot_accumulator += frame_speed;
  } else {
    dot_accumulator = 0.0f;
    if (dot_stage < 16) dot_stage++;
  }
  if (dot_stage >= 16) scene_vecdots_land_line();
}

void scene_vecdots_text_driver() {
  if (screen_complete) return;
  if (line_needed) {
    if (line_number > LAST_LINE) {
      line_number = 0;
      // Without a hold this stays set, and the finished screen remains.
      screen_complete = 1;
      if (title->member.screen_hold_ticks > 0) {
        dot_count = 0;
        screen_held = 1;
        shell_timer_start(hold_timer);
      }
      return;
    }
    scene_vecdots_build_text();
    // An empty line has nothing to fly, so it lands at once and blanks its rows.
    if (dot_count == 0) {
      scene_vecdots_land_line();
      return;
    }
  }
  if (dots_on) scene_vecdots_draw_dots(1);
}

// Ticks are 0.02 s, so 250 of them hold the screen for 5 s. line_number is already 0 by then, and
// the next line starts at the top.
void scene_vecdots_hold() {
  if (!screen_held || !shell_timer_elapsed(hold_timer, 0.02f * (float)title->member.screen_hold_ticks)) return;
  screen_held = 0;
  screen_complete = 0;
  line_needed = 1;
  memset(text_buffer, 0, (size_t)4 * BUFFER_WIDTH * HELD_ROWS);
  text_dirty = 1;
}

// Each step shifts the strip one column to the left. A new glyph enters every 17 steps, its 16
// columns plus one blank, at columns 336 to 351, just right of the visible part.
void scene_vecdots_scroll_step() {
  strip_countdown -= 1;
  if (strip_countdown < -16) {
    unsigned char c = (unsigned char)title->scroll_text[scroll_position];
    int glyph = c <= '`' ? c - 32 : c - 64;
    if (glyph >= 0 && glyph < SCROLL_FONT_WIDTH / SCROLL_GLYPH_W)
      for (int y = 0; y < SCROLL_GLYPH_H; y++)
        for (int x = 0; x < SCROLL_GLYPH_W && 336 + x <= 351; x++)
          strip[y * STRIP_WIDTH + 336 + x] = title->scroll_font[y * SCROLL_FONT_WIDTH + SCROLL_GLYPH_W * glyph + x] ? 1 : 0;
    scroll_position++;
    // With a length of 100 the positions run from 0 to 98.
    if (scroll_position >= title->scroll_length - 1) scroll_position = 0;
    strip_countdown = 0;
  }
  // Source and target overlap, hence memmove. The last column is never written after set-up, so
  // blanks follow the glyph in.
  for (int y = 0; y < SCROLL_GLYPH_H; y++) memmove(strip + y * STRIP_WIDTH, strip + y * STRIP_WIDTH + 1, STRIP_WIDTH - 1);
}

void scene_vecdots_scroller() {
  if (fast_frame) {
    // At most one step a frame: at frame_speed 1 each frame steps, at 0.5 every second one.
    scroll_timed_countdown -= 1.5f * frame_speed;
    if (scroll_timed_countdown < 0.0f) {
      scroll_timed_countdown = 1.0f;
      scene_vecdots_scroll_step();
    }
  } else {
    scene_vecdots_scroll_step();
    scene_vecdots_scroll_step();
  }
  // Clear pixels are written as well as set ones, so these rows need no wiping beforehand.
  for (int y = 0; y < SCROLL_GLYPH_H; y++)
    for (int x = 0; x < 336; x++) {
      unsigned char* p = text_buffer + 4 * ((246 + y) * BUFFER_WIDTH + x);
      int set = strip[y * STRIP_WIDTH + x];
      p[0] = p[1] = p[2] = p[3] = set ? 255 : 0;
    }
  text_dirty = 1;
}

}  // namespace vecdots
