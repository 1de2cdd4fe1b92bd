// The big bouncing scroller under the cube, its pause marks, and the tag.
#include <cstring>

#include "flycube.h"
#include "scene_lookup.h"

namespace flycube {

// Feeds a strip of palette indexes from the text, shifts it left and paints its first 400 columns
// into the buffer rows below the tag. The bounce runs once a frame, lets the pacing call the
// scroll step, and then finds the height at which the frame code places the strip. A pause mark in
// the text stops the shifting until the timer code, run before each frame, clears pause_flag.
const char FLYCUBE_CHARSET[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ.!]^1234567890  ";

unsigned char scroll_bytes[FLYCUBE_GLYPH_H][FLYCUBE_STRIP_W];
int text_position, step_counter, spacing_adjust, pause_flag, pause_length;
float bounce_index;
int scroller_y;
ScrollPacing flycube_pacing;
FrameTimer tick_timer, pause_timer;

void scene_cube_init_scroller() {
  memset(scroll_bytes, 0, sizeof scroll_bytes);
  text_position = step_counter = spacing_adjust = pause_flag = 0;
  pause_length = 60;
  bounce_index = 0.0f;
  scroller_y = 128;
  // Two steps a frame at the display's rate, else a step whenever the
  // countdown, falling by 3 x the speed factor, runs out.
  flycube_pacing = ScrollPacing{2, 3.0f, 1.0f, 1.0f, scene_cube_scroll_step};
}

void scene_cube_draw_tag() {
  for (int y = 0; y < FLYCUBE_TAG_H; y++)
    for (int x = 0; x < FLYCUBE_TAG_W; x++)
      if (scene_bit_test(flycube_data->tag[2 * y + x / 8], 7 - x % 8))
        rgba_put(FLYCUBE_BUFFER, FLYCUBE_TAG_X + x, FLYCUBE_TAG_ROW + y, 136, 136, 255, 255);
}

void scene_cube_put_glyph(int x, int glyph) {
  if (glyph < 0 || glyph >= FLYCUBE_GLYPHS) return;  // not in the charset: nothing
  for (int row = 0; row < FLYCUBE_GLYPH_H; row++) {
    const unsigned char* from = flycube_data->font + row * FLYCUBE_FONT_PITCH + glyph * FLYCUBE_GLYPH_W;
    // Column 432 is left out and so stays zero from the initial clear; the shift in the scroll
    // step draws blank columns from it.
    for (int column = 0; column < FLYCUBE_GLYPH_W; column++)
      if (x + column >= 0 && x + column < FLYCUBE_STRIP_W - 1) scroll_bytes[row][x + column] = from[column];
  }
}

void scene_cube_render_scroller() {
  const FlycubeData* d = flycube_data;
  for (int row = 0; row < FLYCUBE_GLYPH_H; row++)
    for (int x = 0; x < FLYCUBE_CLIP_W; x++) {
      int index = scroll_bytes[row][x];
      // Index 0 and indexes beyond the palette become transparent. Writing them too erases the
      // strip's previous position.
      if (index == 0 || index >= d->scroll_palette_entries) {
        rgba_put(FLYCUBE_BUFFER, x, FLYCUBE_SCROLL_ROW + row, 0, 0, 0, 0);
        continue;
      }
      const unsigned char* c = d->scroll_palette + 3 * index;
      rgba_put(FLYCUBE_BUFFER, x, FLYCUBE_SCROLL_ROW + row, c[0], c[1], c[2], 255);
    }
}

void scene_cube_scroll_step() {
  const FlycubeData* d = flycube_data;
  if (!pause_flag) {
    step_counter -= 1;
    // From 0 the test first holds at -33, so glyphs come every 33 steps with one blank column
    // between them. After ']' or '^' it holds at -31, and the next glyph covers the last column of
    // the one before.
    if (step_counter < spacing_adjust - FLYCUBE_GLYPH_W) {
      char c = d->scroll_text[text_position];
      // Characters from 'a' up are pause marks, not glyphs: 'a' holds for 60 ticks of 0.02 s,
      // which is 1.2 s, and the others for 2.4 s.
      if (c >= 'a') {
        pause_flag = 1;
        pause_length = c == 'a' ? 60 : 120;
        shell_timer_start(pause_timer);
      } else {
        spacing_adjust = c == ']' || c == '^' ? 2 : 0;
        scene_cube_put_glyph(FLYCUBE_PUT_X, scene_charset_index(c, FLYCUBE_CHARSET, -1));
      }
      // The position moves past a mark at once, so the scroller does not meet the same mark again
      // when it resumes.
      text_position += 1;
      if (text_position >= d->scroll_length - 1) text_position = 0;
      step_counter = 0;
    }
  }
  if (!pause_flag)
    for (auto& row : scroll_bytes) memmove(row, row + 1, FLYCUBE_STRIP_W - 1);
  scene_cube_render_scroller();
}

void scene_cube_bounce() {
  float s = fast_frame ? frame_speed : 1.0f;
  scene_scroll_advance(flycube_pacing);
  bounce_index -= 8.0f * s;
  if (scene_round(bounce_index) < 0) bounce_index = 1016.0f;
  // The shifted sine spans -64..63, and the mask turns the negative difference into 77..204, so
  // the result is 36..163. A sine of 0 gives -115, then 141, then 100. The frame code doubles this
  // value.
  scroller_y = (((scene_cube_sine(bounce_index) >> 9) - 115) & 255) - 41;
}

void scene_cube_start_timers() {
  shell_timer_start(tick_timer);
  shell_timer_start(pause_timer);
}

void scene_cube_timers() {
  // The timer restarts from the present moment, so a long frame yields one tick and not several.
  if (shell_timer_elapsed(tick_timer, FLYCUBE_TICK_SECONDS)) {
    tick_flag = 1;
    shell_timer_start(tick_timer);
  }
  if (pause_flag && shell_timer_elapsed(pause_timer, (float)pause_length * FLYCUBE_TICK_SECONDS)) pause_flag = 0;
}

}  // namespace flycube
