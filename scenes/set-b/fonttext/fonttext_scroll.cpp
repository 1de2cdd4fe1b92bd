// The bouncing scroller, the bouncing sprites and the sparkle.
#include <cstdint>
#include <cstring>

#include "fonttext.h"
#include "scene_lookup.h"

namespace fonttext {

const char FONTTEXT_SCROLL_CHARSET[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ1234567890.,+!abcdefghijklmnopqrs ";

unsigned char scroll_mask[FONTTEXT_MASK_W * FONTTEXT_SCROLL_H];
// scroll_running is cleared by an '@' in the text and set again by the timer, while scroll_paused
// follows the right button. Either one stops the strip independently of the other.
int scroll_pos, scroll_countdown, glyph_advance = 32, scroll_running = 1, scroll_paused;
ScrollPacing scroll_pacing = {4, 4.0f, 1.0f, 1.0f, scene_fonttext_scroll_step};
float bounce_phase;
int scroller_y;
const unsigned char SCROLL_BOUNCE[FONTTEXT_SCROLL_BOUNCE_STEPS + 1] = {
    7, 7, 8, 9, 10, 11, 11, 12, 12, 12, 12, 12, 12, 12, 11, 10, 10, 9, 8, 7,
    7, 6, 5, 4, 4,  3,  2,  2,  2,  2,  2,  2,  2,  3,  3,  4,  5,  6, 0};

// The second sprite runs ten table entries ahead of the first: at the start they take 155 and 47.
float sprite_phase[2] = {0.0f, 10.0f};
int sprite_y[2], sprite_frame[2];
int sparkle_index, sparkle_paused;
float sparkle_time;
FrameTimer scroll_timer, sparkle_timer;
const unsigned char SPRITE_BOUNCE[FONTTEXT_SPRITE_BOUNCE_STEPS] = {
    155, 143, 131, 120, 108, 97, 86, 75, 65, 56, 47, 39, 32, 26, 20, 15, 11, 9,   7,   6,
    6,   7,   9,   11,  15,  20, 26, 32, 39, 47, 56, 65, 75, 86, 97, 108, 120, 131, 143, 155};
const int SPARKLE_PLACES[6][2] = {{362, 105}, {122, 0}, {394, 55}, {314, 45}, {122, 0}, {362, 10}};

namespace {

const int WIDE_GLYPHS = 40;

// Writes a full 32-column cell into the mask, background included, whatever the glyph's advance.
// An index outside the font leaves the mask as it was.
void put_scroll_glyph(int x, int glyph) {
  if (glyph < 0 || glyph >= FONTTEXT_SCROLL_GLYPHS) return;
  for (int y = 0; y < FONTTEXT_SCROLL_H; y++)
    for (int j = 0; j < 32; j++) {
      int column = x + j;
      if (column < 0 || column > 663) continue;
      scroll_mask[y * FONTTEXT_MASK_W + column] = fonttext_data->scroll_font[y * FONTTEXT_SCROLL_PITCH + glyph * 32 + j];
    }
}

}  // namespace

// Copying whole 4-byte words keeps the R, G, B, A byte order on any machine. Mask columns from
// FONTTEXT_VISIBLE on are not converted, so a new glyph stays hidden until it shifts in.
void scene_fonttext_scroll_to_rgba() {
  static const unsigned char SET[4] = {34, 17, 136, 255}, CLEAR[4] = {255, 255, 255, 0};
  uint32_t set, clear;
  memcpy(&set, SET, 4);
  memcpy(&clear, CLEAR, 4);
  for (int y = 0; y < FONTTEXT_SCROLL_H; y++) {
    const unsigned char* m = scroll_mask + y * FONTTEXT_MASK_W;
    unsigned char* row = scroll_buffer + 4 * (y * 1024);
    for (int x = 0; x < FONTTEXT_VISIBLE; x++) memcpy(row + 4 * x, m[x] ? &set : &clear, 4);
  }
}

void scene_fonttext_scroll_step() {
  if (scroll_running) {
    // The test is strict and the placing step also shifts, so an advance of 24 puts glyphs 25
    // pixels apart and 32 puts them 33 apart. After a narrow glyph, the next cell overwrites the
    // last 7 columns of its 32-column cell.
    if (--scroll_countdown < -glyph_advance) {
      char c = fonttext_data->scroll_text[scroll_pos];
      if (c == '@') {
        scroll_running = 0;
        glyph_advance = 32;
        scroll_pos++;
        // With the advance at 32, the first step after the pause counts to -34 and reads the next
        // character at once.
        scroll_countdown = -33;
        shell_timer_start(scroll_timer);
      } else {
        int glyph = scene_charset_index(c, FONTTEXT_SCROLL_CHARSET, FONTTEXT_SCROLL_GLYPHS - 1);
        put_scroll_glyph(FONTTEXT_VISIBLE, glyph);
        // Index 40 is 'a' in the charset, so the lower case codes and the closing space advance by
        // 32, while capitals, digits and punctuation advance by 24.
        glyph_advance = glyph >= WIDE_GLYPHS ? 32 : 24;
        scroll_pos++;
        scroll_countdown = 0;
      }
      // If '@' is the last character, this also clears the -33 set above, so after the pause the
      // strip moves 32 pixels before the first character is placed.
      if (scroll_pos >= FONTTEXT_TEXT_LENGTH) scroll_pos = scroll_countdown = 0;
    }
    if (scroll_running)
      for (int y = 0; y < FONTTEXT_SCROLL_H; y++)
        memmove(scroll_mask + y * FONTTEXT_MASK_W, scroll_mask + y * FONTTEXT_MASK_W + 1, FONTTEXT_MASK_W - 1);
  }
}

void scene_fonttext_scroll_bounce(float k) {
  // The table ends with a 0; a big step may jump past it, so the index is
  // tested as well as the value.
  int index = (int)bounce_phase;
  int v = index >= 0 && index < FONTTEXT_SCROLL_BOUNCE_STEPS ? SCROLL_BOUNCE[index] : 0;
  if (v == 0) {
    bounce_phase = 0.0f;
    v = SCROLL_BOUNCE[0];
  }
  // At speed 1 each table entry lasts two frames. Values from 2 to 12 put the scroller between 396
  // and 426.
  bounce_phase += 0.5f * k;
  scroller_y = 390 + 3 * v;
}

void scene_fonttext_scroll_advance() {
  // The strip is uploaded once a frame: it is converted once, after the steps.
  if (!scroll_paused) {
    scene_scroll_advance(scroll_pacing);
    scene_fonttext_scroll_to_rgba();
  }
  // The bounce lies outside the pause test, so the strip keeps moving up and down while its text
  // is held.
  scene_fonttext_scroll_bounce(frame_speed);
}

void scene_fonttext_update_sprites(float k) {
  for (int s = 0; s < 2; s++) {
    int index = (int)sprite_phase[s];
    if (index < 0 || index >= FONTTEXT_SPRITE_BOUNCE_STEPS) index = 0;
    int v = SPRITE_BOUNCE[index];
    // The three largest table values pick their own picture, on the way down the table and on the
    // way up: 155 gives frame 3 at y 295.
    sprite_frame[s] = v == 131 ? 1 : v == 143 ? 2 : v == 155 ? 3 : 0;
    sprite_y[s] = v + 140;
    sprite_phase[s] += 0.5f * k;
    if (scene_round(sprite_phase[s]) >= FONTTEXT_SPRITE_BOUNCE_STEPS) sprite_phase[s] = 0.0f;
  }
  if (!sparkle_paused) {
    sparkle_time += 0.125f * k;
    // At speed 1 the time grows by an eighth a frame, so a sparkle lasts about 84 frames. The next
    // place is chosen before the pause begins.
    if (scene_round(sparkle_time) > 10) {
      sparkle_index = (sparkle_index + 1) % 6;
      sparkle_time = 0.0f;
      sparkle_paused = 1;
      shell_timer_start(sparkle_timer);
    }
  }
}

void scene_fonttext_start_timers() {
  shell_timer_start(scroll_timer);
  shell_timer_start(sparkle_timer);
}

// Only ends pauses; each timer is restarted where its pause begins. The '@' timer is tested even
// while the right button holds the scroll.
void scene_fonttext_before_draw() {
  if (!scroll_running && shell_timer_elapsed(scroll_timer, FONTTEXT_SCROLL_PAUSE * 0.02f)) scroll_running = 1;
  if (sparkle_paused && shell_timer_elapsed(sparkle_timer, FONTTEXT_SPARKLE_PAUSE * 0.02f)) sparkle_paused = 0;
}

}  // namespace fonttext
