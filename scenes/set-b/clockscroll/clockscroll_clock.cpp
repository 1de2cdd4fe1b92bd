// The clock: the module's start and restart, the countdown in wall-clock
// seconds, and the position cues of the scroller and the restart.
#include <cstdio>

#include "clockscroll.h"
#include "platform_clock.h"
#include "xm.h"

namespace clockscroll {

// Runs once before each frame: it starts the module if asked, reads its position, counts the clock
// down, acts on the position cues and draws the digits. The cues come after the count because the
// restart needs its expired result, and before the drawing so that a reset clock shows at once. A
// restart only sets music_restart; the next pass then starts the module and takes a new time base.
int clock_minutes = CLOCKSCROLL_MINUTES, clock_seconds, clock_tick, music_restart = 1;
int64_t clock_last;
char clock_text[6];
int play_order, play_row;

namespace {

// The cells overlap around the colon, for example in column 15, where the later character wins.
const int CLOCK_X[5] = {0, 8, 15, 21, 29};
const int CLOCK_CLIP = 48;

int clock_glyph(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  return c == ':' ? 10 : -1;
}

}  // namespace

void scene_clockscroll_cues(int order, int row, int expired) {
  if (scroll_stopped && order == CLOCKSCROLL_START_ORDER) {
    scroll_stopped = 0;  // a finished scroller (position -1) stays still all the same
  } else if (order == CLOCKSCROLL_RESTART_ORDER && row == CLOCKSCROLL_RESTART_ROW && expired && clock_minutes == 0 &&
             clock_seconds == 0) {
    clock_minutes = CLOCKSCROLL_MINUTES;
    clock_seconds = 0;
    // Drops the tick that an expired clock keeps set; otherwise the new countdown would lose a
    // second on the next pass.
    clock_tick = 0;
    xm_play(nullptr, 0, 0);
    music_restart = 1;
  }
}

void scene_clockscroll_draw_clock() {
  snprintf(clock_text, sizeof clock_text, "%02d:%02d", clock_minutes, clock_seconds);
  const RgbaBuffer clock = {clock_buffer, CLOCKSCROLL_CLOCK_W, CLOCKSCROLL_CLOCK_H};
  for (int k = 0; k < 5; k++) {
    int glyph = clock_glyph(clock_text[k]);
    if (glyph < 0) continue;
    // Unset pixels are written as black, which wipes the previous digit.
    for (int y = 0; y < 8; y++)
      for (int x = 0; x < 8; x++) {
        int column = CLOCK_X[k] + x;
        if (column < 0 || column >= CLOCK_CLIP) continue;
        int set = clockscroll_data->clock_font[y * CLOCKSCROLL_CLOCK_PITCH + glyph * 8 + x];
        int v = set ? 255 : 0;
        rgba_put(clock, column, y, v, v, v, 255);
      }
  }
}

int scene_clockscroll_count(int64_t now) {
  if (now >= clock_last + 1) {
    clock_tick = 1;
    // Taking now, not one second more, drops missed seconds: a gap of five seconds counts as one.
    clock_last = now;
  }
  int expired = 0;
  if (clock_tick) {
    clock_tick = 0;
    // 15:00 becomes 14:59. The tick after 00:00 borrows from both fields, and they are put back to
    // zero.
    if (--clock_seconds < 0) {
      clock_seconds = 59;
      if (--clock_minutes < 0) {
        clock_minutes = clock_seconds = 0;
        clock_tick = 1;  // from now on every pass finds the clock run out
        expired = 1;
      }
    }
  }
  return expired;
}

void scene_clockscroll_update_clock() {
  if (music_restart) {
    music_restart = 0;
    xm_play(clockscroll_data->module, clockscroll_data->module_size, 1);
    clock_last = platform_time_seconds();
  }
  // The order is in the upper 16 bits, the row in the lower 16.
  uint32_t p = xm_get_position();
  play_order = (int)(p >> 16);
  play_row = (int)(p & 0xFFFF);
  int expired = scene_clockscroll_count(platform_time_seconds());
  scene_clockscroll_cues(play_order, play_row, expired);
  scene_clockscroll_draw_clock();
}

}  // namespace clockscroll
