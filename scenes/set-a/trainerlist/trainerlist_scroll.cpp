// The trainer list's scroller: a strip of palette indexes with 12 x 16
// glyphs, one pixel a step, pausing two seconds at each pause code.
#include <cstring>

#include "trainerlist.h"

namespace trainerlist {

// Moves text leftwards through a strip of palette indexes and converts the shown part to RGBA
// after each step. New glyphs go into the 16 hidden columns to the right of the 352 shown, and the
// shifts carry them into view. A pause code freezes the shifting until scene_list_pause_timer
// finds the timer run out and zeroes pause_counter.
ListScroll list_scroll;
FrameTimer pause_timer;
unsigned char list_scroll_buffer[LIST_SCROLL_BUFFER_WIDTH * 512 * 4];

static void strip_to_rgba() {
  const ListData* d = list_data;
  for (int r = 1; r < LIST_STRIP_ROWS; r++)
    for (int x = 0; x < LIST_STRIP_SHOWN; x++) {
      unsigned char* p = list_scroll_buffer + 4 * (x + r * LIST_SCROLL_BUFFER_WIDTH);
      const int index = list_scroll.strip[r][x];
      if (index == 0 || index >= d->palette_entries) {
        p[0] = p[1] = p[2] = p[3] = 0;
        continue;
      }
      const unsigned char* c = d->palette + 3 * index;
      p[0] = c[0], p[1] = c[1], p[2] = c[2], p[3] = 255;
    }
}

static void put_glyph(int glyph) {
  if (glyph < 0 || glyph >= LIST_FONT_GLYPHS) return;  // no such glyph in the strip
  for (int j = 0; j < LIST_FONT_ROWS; j++)
    for (int i = 0; i < 12; i++) list_scroll.strip[j][LIST_STRIP_SHOWN + i] = list_data->font[j * LIST_FONT_ROW + glyph * 16 + i];
}

void scene_list_scroll_step() {
  ListScroll& s = list_scroll;
  if (s.pause_counter == 0) {
    s.paused = 0;
  } else if (s.paused) {
    strip_to_rgba();
    return;
  }
  s.counter -= 1;
  // The counter falls by one a step and gains 16 per glyph, so glyphs start 16 pixels apart
  // although each is 12 wide.
  if (s.counter < -16) {
    const char ch = list_data->scroll_text[s.position];
    if (ch == 'a') {
      s.paused = 1;
      s.pause_counter = 300;
      shell_timer_start(pause_timer);
      s.pause_wait = 1;
    } else {
      put_glyph((unsigned char)ch - 32);
    }
    s.position += 1;
    // A pause code leaves the counter below -16, so the first step after the pause reads the next
    // character at once.
    if (!s.paused) {
      s.counter += 16;
      if (s.position >= list_data->scroll_length - 1) s.position = s.paused = s.pause_counter = 0;
    }
  }
  for (int r = 0; r < LIST_STRIP_ROWS; r++) memmove(s.strip[r], s.strip[r] + 1, LIST_STRIP_WIDTH - 1);
  strip_to_rgba();
}

void scene_list_scroll_frame() {
  if (fast_frame) {
    // With frame_speed at 0.25 the timer goes 0.5, 0, -0.5, so one step runs every third frame.
    list_scroll.step_timer -= 2.0f * frame_speed;
    if (list_scroll.step_timer < 0.0f) {
      list_scroll.step_timer = 1.0f;
      scene_list_scroll_step();
    }
  } else {
    scene_list_scroll_step();
    scene_list_scroll_step();
  }
}

void scene_list_pause_timer() {
  if (list_scroll.pause_wait && shell_timer_elapsed(pause_timer, LIST_PAUSE_SECONDS)) {
    list_scroll.pause_counter = 0;
    list_scroll.pause_wait = 0;
  }
}

}  // namespace trainerlist
