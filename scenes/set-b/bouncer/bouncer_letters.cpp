// The letter scroller: its control codes, the falling and wave motions, the
// glyphs in the ramp colours and the reflection under the waterline.
#include <cstring>

#include "bouncer.h"
#include "scene_lookup.h"

namespace bouncer {

// Runs the letter strip: scene_bouncer_step takes in a letter when the countdown has run out,
// moves and draws the 29 slots, adds the reflection and then advances the countdown and the wave
// angles. The text is a ring of characters and control codes, and read_one stores the codes'
// parameters in scroller, where enter_letter and the step pick them up. A character's place in
// this string is its glyph number in the font, A being 0 and the first space 47, so the order must
// match the font sheet.
const char BOUNCER_CHARSET[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ!:?;0123456789'\"-(),.  ";
LetterSlot slots[BOUNCER_SLOTS];
ScrollerState scroller;

namespace {

const unsigned char GREY[3] = {119, 119, 119}, PINK[3] = {255, 155, 155};

// The double remainder brings a negative position into range too: -1 reads the last byte.
int text_byte(int position) { return bouncer_data->text[((position % BOUNCER_TEXT_LENGTH) + BOUNCER_TEXT_LENGTH) % BOUNCER_TEXT_LENGTH]; }

int next_byte() {
  int b = text_byte(scroller.position);
  scroller.position = (scroller.position + 1) % BOUNCER_TEXT_LENGTH;
  return b;
}

int next_word() {
  // The high byte comes first. It is read in a statement of its own because the operands of | have
  // no fixed order of evaluation.
  int hi = next_byte();
  return (hi << 8) | next_byte();
}

// One byte of the text as the step reads it: a control code takes its parameters.
int read_one() {
  // Parameters are consumed here, so the position ends on the next character or code and parameter
  // bytes are not taken for text.
  int c = next_byte();
  switch (c) {
    case 1:
      scroller.speed = next_byte();
      break;
    case 2:
      // Heights are kept in 16ths of a pixel, so the byte counts whole pixels.
      scroller.start_height = 16 * next_byte();
      scroller.gravity = next_byte();
      scroller.rebound = next_byte();
      scroller.start_fall = next_byte();
      break;
    case 3:
      if (scroller.position & 1) next_byte();  // the words start at an even offset
      for (int k = 0; k < 4; k++) scroller.angle[k] = next_word();
      for (int k = 0; k < 4; k++) scroller.per_letter[k] = next_word();
      for (int k = 0; k < 4; k++) scroller.per_step[k] = next_word();
      break;
    case 4:
      scroller.wave = 1;
      break;
    case 5:
      scroller.wave = 0;
      scroller.entry = ENTRY_FIXED;
      break;
    case 6:
      scroller.entry = ENTRY_COPY;
      scroller.copy_slot = next_byte();
      break;
    case 7:
      scroller.entry = ENTRY_FALLING;
      break;
    case 8:
      scroller.ax = next_byte();
      scroller.ay = next_byte();
      break;
    default:
      break;
  }
  return c;
}

void bounce(int& height, int& fall) {
  // Folds the part below the floor back above it and turns the speed. Height 2620 with fall 40 and
  // rebound 5 becomes 2588 with fall -35, so a positive rebound takes speed away at each bounce.
  if (height >= BOUNCER_FLOOR) {
    height = 2 * BOUNCER_FLOOR - height;
    fall = scroller.rebound - fall;
  }
}

void enter_letter() {
  // Codes that follow are handled at once, so their settings already apply to this slot. The last
  // byte read picks the glyph, and a code is not in the charset.
  int c = read_one();
  while (text_byte(scroller.position) < 32) c = read_one();
  // Copying from the far end keeps each slot intact until it has been moved; the oldest letter
  // drops out.
  for (int k = BOUNCER_SLOTS - 1; k >= 1; k--) slots[k] = slots[k - 1];
  LetterSlot& s = slots[0];
  s.glyph = scene_charset_index((char)c, BOUNCER_CHARSET, BOUNCER_BLANK);
  // The countdown is zero or below here, and adding it makes up for the overshoot: at speed 2 it
  // reaches -1, and the letter enters at 407, exactly 17 behind the one before.
  s.x = scroller.countdown + 408;
  if (scroller.wave) {
    // The step gives slot 0 the base angle and adds per_letter for each further slot. Stepping the
    // base back once keeps the older letters, now one slot further on, at their old phase.
    for (int k = 0; k < 4; k++) scroller.angle[k] = (scroller.angle[k] - scroller.per_letter[k]) & 0x7FF;
  } else if (scroller.entry == ENTRY_FIXED) {
    s.height = scroller.start_height;
    s.fall_speed = scroller.start_fall;
  } else if (scroller.entry == ENTRY_COPY) {
    // A copy slot outside the 29 leaves the letter as it was shifted in.
    if (scroller.copy_slot >= 0 && scroller.copy_slot < BOUNCER_SLOTS) {
      // The shift has already run, so slot 1 is the letter that entered before this one.
      s.fall_speed = slots[scroller.copy_slot].fall_speed;
      s.height = slots[scroller.copy_slot].height;
    }
  } else {
    // The start values themselves fall and bounce by one step per letter, so successive letters
    // enter at successive points of one path.
    int v = scroller.start_fall + scroller.gravity, h = scroller.start_height + v;
    if (h >= BOUNCER_FLOOR) {
      h = 2 * BOUNCER_FLOOR - h;
      v = scroller.rebound - v;
    }
    scroller.start_fall = v;
    scroller.start_height = h;
    s.height = h;
    s.fall_speed = v;
  }
  scroller.countdown += 17;
}

}  // namespace

void scene_bouncer_put_glyph(int x, int y, int glyph) {
  if (glyph < 0 || glyph >= BOUNCER_GLYPHS) return;
  const RgbaBuffer b = {pixel_buffer, BOUNCER_ROW, BOUNCER_ROWS};
  for (int r = 0; r < 16; r++) {
    if (y + r < 0 || y + r >= BOUNCER_STRIP_ROWS) continue;
    for (int j = 0; j < 16; j++) {
      if (x + j < 0 || x + j >= strip_w) continue;
      int v = bouncer_data->font[r * BOUNCER_FONT_W + glyph * 16 + j];
      if (v == 0) continue;
      const unsigned char* c = GREY;
      if (v == 2) c = PINK;
      if (v >= 3) {
        // The ramp is 248 entries long; a letter far off the strip's middle
        // (a big wave) takes its end colours.
        int k = 15 + y + r;
        c = ramp4[k < 0 ? 0 : k > 247 ? 247 : k];
      }
      rgba_put(b, x + j, y + r, c[0], c[1], c[2], 255);
    }
  }
}

void scene_bouncer_reflect() {
  for (int k = 0; k <= 41; k++) {
    // Taking every second row upwards squeezes the mirror image to half height: k = 10 copies row
    // 164 to row 194. Rows above 184 are read and never written.
    const unsigned char* src = pixel_buffer + 4 * BOUNCER_ROW * (184 - 2 * k);
    unsigned char* dst = pixel_buffer + 4 * BOUNCER_ROW * (184 + k);
    for (int x = 0; x < strip_w; x++) {
      const unsigned char* s = src + 4 * x;
      if (s[3] == 0) continue;
      unsigned char* d = dst + 4 * x;
      d[0] = 0, d[1] = 0, d[2] = s[0] == 119 ? 170 : 136, d[3] = 255;
    }
  }
}

void scene_bouncer_step() {
  if (scroller.countdown <= 0) enter_letter();
  // Clears the strip rows alone, as the pictures and the bob lie behind them in the same buffer.
  memset(pixel_buffer, 0, 4 * BOUNCER_ROW * BOUNCER_STRIP_ROWS);
  // The loop advances these copies from letter to letter; the stored angles move once per step, at
  // the end.
  int a = scroller.angle[0], b = scroller.angle[1], c = scroller.angle[2], d = scroller.angle[3];
  for (LetterSlot& s : slots) {
    s.x -= scroller.speed;
    int y, x;
    if (!scroller.wave) {
      s.fall_speed += scroller.gravity;
      s.height += s.fall_speed;
      bounce(s.height, s.fall_speed);
      y = (s.height >> 4) + 4;
      x = s.x;
    } else {
      // Angles run to 2047 and the table has 1024 entries, hence the halving. Two cosines doubled
      // come to nearly 65536, so the swing is about ay - 2 pixels around row 84.
      y = 84 + scene_fix16_to_int((cos_table[c / 2] + cos_table[d / 2]) * (scroller.ay - 2) * 2);
      x = s.x + scene_fix16_to_int((cos_table[a / 2] + cos_table[b / 2]) * scroller.ax * 2);
      a = (a + scroller.per_letter[0]) & 0x7FF;
      b = (b + scroller.per_letter[1]) & 0x7FF;
      c = (c + scroller.per_letter[2]) & 0x7FF;
      d = (d + scroller.per_letter[3]) & 0x7FF;
    }
    // Letters appear and vanish whole at the sides, since one that would be cut by an edge is not
    // drawn.
    if (x >= 0 && x < strip_w - 16) {
      scene_bouncer_put_glyph(x, y, s.glyph);
      strip_upload = 1;
    }
  }
  scene_bouncer_reflect();
  scroller.countdown -= scroller.speed;
  for (int k = 0; k < 4; k++) scroller.angle[k] = (scroller.angle[k] + scroller.per_step[k]) & 0x7FF;
}

}  // namespace bouncer
