// The text pages: the motion script, the wave that uncovers the 26 strips,
// the page and the sprite in the text buffer.
#include <cstring>

#include "shell.h"
#include "spritevec.h"

namespace spritevec {

// The centre and amplitude moves of the wave, the page change at the end.
const MotionCommand SPRITEVEC_SCRIPT[] = {
    {1, MOTION_SET, 0, MOTION_CENTRE},   {1, MOTION_SET, 0, MOTION_AMPLITUDE}, {48, MOTION_ADD, 4, MOTION_AMPLITUDE},
    {319, MOTION_ADD, 1, MOTION_CENTRE}, {68, MOTION_ADD, -4, MOTION_AMPLITUDE}, {200, MOTION_SET, 0, MOTION_NONE},
    {64, MOTION_ADD, 4, MOTION_AMPLITUDE}, {90, MOTION_ADD, -4, MOTION_CENTRE}, {34, MOTION_ADD, -8, MOTION_AMPLITUDE},
    {1, MOTION_NEXT_PAGE, 0, MOTION_NONE}, {-1, 0, 0, MOTION_NONE},
};
// At frame_speed 1 a duration is the number of times its command is applied. Here the amplitude
// climbs to 64 * 4 = 256, where the other script stops at 192. Some moves overshoot on purpose of
// the clamps in scene_spritevec_wave_rows: 68 * -4 = -272 ends at 0, and so does 319 - 360 for the
// centre.
const MotionCommand SPRITEVEC_WIDE_SCRIPT[] = {
    {1, MOTION_SET, 0, MOTION_CENTRE},   {1, MOTION_SET, 0, MOTION_AMPLITUDE}, {64, MOTION_ADD, 4, MOTION_AMPLITUDE},
    {319, MOTION_ADD, 1, MOTION_CENTRE}, {68, MOTION_ADD, -4, MOTION_AMPLITUDE}, {200, MOTION_SET, 0, MOTION_NONE},
    {32, MOTION_ADD, 2, MOTION_AMPLITUDE}, {180, MOTION_ADD, -2, MOTION_CENTRE}, {34, MOTION_ADD, -8, MOTION_AMPLITUDE},
    {1, MOTION_NEXT_PAGE, 0, MOTION_NONE}, {-1, 0, 0, MOTION_NONE},
};

unsigned char text_buffer_bytes[512 * 512 * 4];
const RgbaBuffer TEXT_BUFFER = {text_buffer_bytes, 512, 512};
// Set when a page is rendered and cleared by scene_draw after the upload.
int text_dirty;

int wave_sine[SPRITEVEC_SINE];
float wave_phase, strip_start[SPRITEVEC_STRIP_SLOTS], strip_width[SPRITEVEC_STRIP_SLOTS];
int command_index, wave_centre, wave_amplitude, page_index;
float command_timer, tick_accumulator;

// Text colours are counted from entry 15: set 1 with font value 3 is entry 25, offset 10, byte 30
// of text_palette. The bound is inclusive because value 7 of the last set lands exactly on 7 *
// colour_sets. A null result means no colour, and callers must test for it.
const unsigned char* scene_spritevec_colour(int i) {
  const SpritevecData* d = spritevec_data;
  if (i < 0) return nullptr;
  if (i < SPRITEVEC_SPRITE_COLOURS) return i < d->sprite_palette_entries ? d->sprite_palette + 3 * i : nullptr;
  i -= SPRITEVEC_SPRITE_COLOURS;
  return i <= 7 * d->colour_sets ? d->text_palette + 3 * i : nullptr;
}

void scene_spritevec_reset_rows() {
  for (int k = 0; k < SPRITEVEC_STRIP_SLOTS; k++) {
    // Zero width at the right edge shows nothing until the wave next sets the strips.
    strip_start[k] = 320.0f;
    strip_width[k] = 0.0f;
  }
}

void scene_spritevec_put_glyph(int x, int y, int glyph, int colour_set) {
  if (glyph < 0 || glyph >= SPRITEVEC_GLYPHS) return;  // not in the font: nothing
  for (int row = 0; row < SPRITEVEC_GLYPH_H; row++)
    for (int column = 0; column < SPRITEVEC_GLYPH_W; column++) {
      if (x + column < 0 || x + column >= 320) continue;
      int g = spritevec_data->font[row * SPRITEVEC_FONT_PITCH + glyph * SPRITEVEC_GLYPH_W + column];
      const unsigned char* c = g > 0 ? scene_spritevec_colour(SPRITEVEC_SPRITE_COLOURS + 7 * colour_set + g) : nullptr;
      // Font pixels without a colour are written as transparent, so a glyph replaces whatever its
      // cell held before.
      if (c)
        rgba_put(TEXT_BUFFER, x + column, y + row, c[0], c[1], c[2], 255);
      else
        rgba_put(TEXT_BUFFER, x + column, y + row, 0, 0, 0, 0);
    }
}

void scene_spritevec_render_text() {
  const SpritevecData* d = spritevec_data;
  const char* p = d->page_text;
  // Stepping past a '^' uses up one skip, which leaves p on the first character of the wanted
  // page.
  for (int skip = page_index; skip > 0 && *p; p++)
    if (*p == '^') skip--;
  const unsigned char* sets = d->row_colour_sets + SPRITEVEC_STRIPS * page_index;
  for (int row = 0, column = 0; *p && *p != '^'; p++) {
    if (*p == '~') {
      row++;
      column = 0;
      continue;
    }
    // Text rows beyond 26 are read but not drawn, which also keeps sets[row] inside the page's 26
    // bytes. Text row 0 starts at texel row 8, so it appears in strip 1.
    if (row < SPRITEVEC_STRIPS)
      scene_spritevec_put_glyph(16 + 8 * column, 8 + 8 * row, (unsigned char)*p - 32, sets[row]);
    column++;
  }
  text_dirty = 1;
}

void scene_spritevec_init_sprite() {
  // Clearing the whole buffer removes the old page and the sprite together, so both are drawn
  // again. The sprite sits at row 256, below the text.
  memset(text_buffer_bytes, 0, sizeof text_buffer_bytes);
  scene_spritevec_render_text();
  for (int row = 0; row < SPRITEVEC_SPRITE_H; row++)
    for (int column = 0; column < SPRITEVEC_SPRITE_W; column++) {
      int b = spritevec_data->sprite[row * SPRITEVEC_SPRITE_W + column];
      const unsigned char* c = b ? scene_spritevec_colour(b) : nullptr;
      if (c && b < SPRITEVEC_SPRITE_COLOURS) rgba_put(TEXT_BUFFER, column, SPRITEVEC_SPRITE_ROW + row, c[0], c[1], c[2], 255);
    }
}

void scene_spritevec_script_step() {
  const MotionCommand* script = spritevec_data->script;
  const MotionCommand& c = script[command_index];
  // The timer counts down while the command repeats. The tick that finds it used up applies no
  // command; it just loads the next one, going back to the first at duration -1.
  if (scene_round(command_timer) >= 1) {
    if (c.operation == MOTION_NEXT_PAGE) {
      // The member's own page count (some members have three pages).
      page_index = (page_index + 1) % spritevec_data->pages;
      // A zero timer makes the page change happen once: the next tick moves on to the following
      // record.
      command_timer = 0.0f;
      scene_spritevec_init_sprite();
      scene_spritevec_reset_rows();
      return;
    }
    int* target = c.target == MOTION_CENTRE ? &wave_centre : c.target == MOTION_AMPLITUDE ? &wave_amplitude : nullptr;
    if (target) *target = c.operation == MOTION_SET ? c.value : *target + c.value;
    command_timer -= frame_speed;
    return;
  }
  command_index += 1;
  if (script[command_index].duration == -1) command_index = 0;
  command_timer = (float)script[command_index].duration;
}

void scene_spritevec_wave_rows() {
  // The clamps write back to the variables the script adds to, so an overshoot does not build up
  // and the next command starts from the limit.
  if (wave_centre < 0) wave_centre = 0;
  if (wave_centre > 320) wave_centre = 320;
  if (wave_amplitude < 0) wave_amplitude = 0;
  if (wave_amplitude > 256) wave_amplitude = 256;
  // The phase may stand a little above 2048 before it restarts: the index
  // stays in the table.
  int i = (int)wave_phase % SPRITEVEC_SINE;
  for (int k = 0; k < SPRITEVEC_STRIPS; k++) {
    int s = (short)wave_sine[i];
    // The sine peaks at 16384, which is 64 after the first shift, so full amplitude moves a strip
    // by up to 64 texels either way. With centre 319 the peak is 383, and the fold below turns it
    // into 640 - 383 = 257.
    int v = wave_centre + (((s >> 8) * wave_amplitude) >> 8);
    if (v > 320) v = 640 - v;
    if (v < 0) v = 0;
    strip_start[k] = (float)(320 - v);
    strip_width[k] = (float)v;
    // A step of 128 puts 16 strips in one period of the 2048-entry table.
    i = (i + 128) % SPRITEVEC_SINE;
  }
  wave_phase += frame_speed * 24.0f;
  if (scene_round(wave_phase) > SPRITEVEC_SINE) wave_phase = 0.0f;
}

void scene_script_tick() {
  // The running frame adds nothing to the accumulator, so at frame_speed 1 the script and wave
  // advance on every second frame. The script goes first so that the wave uses its new values.
  if (tick_accumulator >= 0.5f) {
    tick_accumulator = 0.0f;
    scene_spritevec_script_step();
    scene_spritevec_wave_rows();
  } else {
    tick_accumulator += frame_speed;
  }
}

}  // namespace spritevec
