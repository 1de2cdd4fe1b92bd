// The meter screen's text effects: the cosine-wave scroller, the text floor,
// the credits typer and the two labels.
#include "synchook.h"

#include <cmath>
#include <cstring>

#include "scene_common.h"
#include "scene_frame.h"
#include "wgl.h"

namespace synchook {

// Builds each text effect in its own RGBA buffer, uploads the used rows to a texture and draws
// them at twice their size. The wave and the floor pass through strips: a new glyph is written
// just outside the visible part and shifted in one column or row per step. The typer writes
// straight into its buffer, and the labels are stamped from pictures.
// scene_synchook_build_row_colours resets the state of all four effects and has to run before the
// first step. The floor, label and typer buffers are uploaded only when their dirty flag is set,
// while the wave is redrawn and uploaded every frame.
unsigned char typer_buffer[512 * 512 * 4], floor_buffer[512 * 512 * 4], label_buffer[512 * 512 * 4],
    wave_buffer[512 * 512 * 4];
int wave_length = 0, wave_pos = 0;
float wave_countdown = 0.0f, wave_phase = 1023.0f;
unsigned char wave_strip[SH_GLYPH][SH_WAVE_STRIP];
int wave_table[SH_WAVE_TABLE];
int row_colours[SH_WAVE_ROWS][3];
ScrollPacing wave_pacing;
unsigned char floor_strip[SH_FLOOR_STRIP][SH_FLOOR_COLUMNS];
unsigned char floor_shade[SH_FLOOR_H];
int floor_pos = 0, floor_fetch = 0, floor_rotation = 0, floor_direction = 0, floor_glyph_since_drift = 0;
int floor_paused = 0, pause_time = 0, floor_hold = 0, floor_dirty = 1;
FrameTimer pause_timer, floor_timer;
int typing = 1, typer_line = 0, typer_column = 0, typer_x = 0, typer_hold = 0, typer_dirty = 1;
short mask_step = 0;
float typer_alpha = 1.0f;
FrameTimer typer_timer;
float label_phase = 0.0f;
int label_dirty = 1;

namespace {

const RgbaBuffer WAVE = {wave_buffer, 512, 512}, FLOOR = {floor_buffer, 512, 512}, LABEL = {label_buffer, 512, 512},
                 TYPER = {typer_buffer, 512, 512};
// Strip rows 87 to 94 take a new floor glyph below the 86 visible rows. The upper label fills
// label rows 0 to 4 and the lower one 6 to 10, which is why 11 rows are uploaded.
constexpr int FLOOR_GLYPH_ROW = 87, LABEL_LOWER_ROW = 6;

// A character's glyph in the 60-glyph sheets; characters past the sheet
// (such as ']') draw nothing.
int glyph_of(char c) {
  // A space gives 0 and 'A' 33; code 92 gives 60 and is the first one rejected.
  int g = (unsigned char)c - 32;
  return g >= 0 && g < SH_GLYPHS ? g : -1;
}


// Runs from magenta through blue and red to yellow and on towards green. The four runs give 16 +
// 15 + 15 + 10 = 56 entries, exactly the table's size, so their lengths can only change together
// with it.
void build_colour_table(int table[56][3]) {
  int n = 0;
  for (int i = 0; i < 16; i++, n++) table[n][0] = 255 - 17 * i, table[n][1] = 0, table[n][2] = 255;
  for (int i = 1; i <= 15; i++, n++) table[n][0] = 17 * i, table[n][1] = 0, table[n][2] = 255 - 17 * i;
  for (int i = 1; i <= 15; i++, n++) table[n][0] = 255, table[n][1] = 17 * i, table[n][2] = 0;
  for (int i = 1; i <= 10; i++, n++) table[n][0] = 255 - 17 * i, table[n][1] = 255, table[n][2] = 0;
}

void put_label(const unsigned char* picture, int row, int offset, int r, int g, int b) {
  for (int y = 0; y < 5; y++)
    for (int i = 0; i < 320; i++) {
      int x = offset + i;
      if (picture[y * 320 + i] && x >= 0 && x <= 320) rgba_put(LABEL, x, row + y, r, g, b, 255);
    }
}

}  // namespace

// Resets far more than the row colours: the wave, floor and typer state and the label phase also
// start here.
void scene_synchook_build_row_colours() {
  const SynchookData* d = synchook_data;
  wave_length = d->wave_length;
  wave_phase = 1023.0f;
  wave_pos = 0;
  wave_countdown = 0.0f;
  memset(wave_strip, 0, sizeof wave_strip);
  int table[56][3];
  build_colour_table(table);
  // Rows share colours in pairs: rows 1 and 2 take entry 1, rows 111 and 112 wrap from 56 to entry
  // 0.
  for (int r = 0; r < SH_WAVE_ROWS; r++)
    for (int c = 0; c < 3; c++) row_colours[r][c] = table[((r + 1) / 2) % 56][c];
  // Heights run from 0 to 80, so the lowest glyph row lands on 15 + 80 = 95, inside the 114 rows
  // that have colours and are uploaded.
  for (int j = 0; j < SH_WAVE_TABLE; j++) wave_table[j] = scene_round(40.0f + 40.0f * (float)cos(2.0 * M_PI * j / 256.0));
  const SynchookVariant& v = d->variant;
  wave_pacing = ScrollPacing{v.wave_steps, v.wave_k, 0.5f, 0.5f, scene_synchook_wave_step};

  // The floor, the typer and the labels start here as well.
  memset(floor_strip, 0, sizeof floor_strip);
  memset(floor_buffer, 0, sizeof floor_buffer);
  int row = 0;
  // Run n darkens n rows by 255 - 17n: one row of 238, two of 221, down to twelve of 51. That
  // makes 78 rows; the last 8 get 34. The floor step subtracts the shade, so text is dim at the
  // top and bright at the bottom.
  for (int run = 1; run <= 12 && row < SH_FLOOR_H; run++)
    for (int k = 0; k < run && row < SH_FLOOR_H; k++) floor_shade[row++] = (unsigned char)(255 - 17 * run);
  while (row < SH_FLOOR_H) floor_shade[row++] = 34;
  floor_pos = floor_fetch = floor_rotation = floor_direction = floor_glyph_since_drift = 0;
  floor_paused = pause_time = floor_hold = 0;
  floor_dirty = 1;
  memset(typer_buffer, 0, sizeof typer_buffer);
  typing = 1;
  typer_line = typer_column = typer_x = typer_hold = 0;
  mask_step = 0;
  typer_alpha = 1.0f;
  typer_dirty = 1;
  label_phase = 0.0f;
}

void scene_synchook_init_labels() {
  label_y = fullscreen ? 0 : 8;
  memset(label_buffer, 0, sizeof label_buffer);
  put_label(synchook_data->upper_label, 0, 0, 0, 255, 0);
  put_label(synchook_data->lower_label, LABEL_LOWER_ROW, 0, 255, 170, 204);
  label_dirty = 1;
}

// Moves the strip one column left and, on every 16th step, first puts the next glyph into the
// hidden columns 320 to 335, so that glyphs join without a gap.
void scene_synchook_wave_step() {
  wave_countdown -= 1.0f;
  // From 0 the first glyph comes on the 17th step, at -17; adding 16 leaves -1, and -17 is reached
  // again 16 steps later.
  if (wave_countdown < -16.0f) {
    int g = glyph_of(synchook_data->wave_text[wave_pos]);
    if (g >= 0)
      for (int r = 0; r < SH_GLYPH; r++)
        for (int k = 0; k < SH_GLYPH; k++)
          wave_strip[r][SH_WAVE_SHOWN + k] = synchook_data->big_font[r * SH_FONT_PITCH + g * SH_GLYPH + k] ? 1 : 0;
    wave_countdown += 16.0f;
    // wave_length counts the NUL, so the last character is at wave_length - 2. A text of two
    // characters has length 3 and wraps when the position reaches 2.
    if (++wave_pos > wave_length - 2) {
      wave_pos = 0;
      wave_phase = 1023.0f;
    }
  }
  for (auto& row : wave_strip) memmove(row, row + 1, SH_WAVE_STRIP - 1);
}

void scene_synchook_render_wave() {
  for (int i = 0; i < SH_WAVE_SHOWN; i++) {
    // Halving i gives two neighbouring columns the same height.
    int e = (int)((float)(i / 2) + wave_phase);
    // The phase falls without limit until the text restarts and can go below 0, where the
    // remainder is negative too; abs keeps the index within 0..254. At the start, column 0 uses
    // 1023 % 255 = 3.
    e = std::abs(e % 255);
    int f = wave_table[e];
    for (int r = 1; r < SH_GLYPH; r++) {
      if (wave_strip[r][i] != 1) continue;
      const int* c = row_colours[r + f];
      rgba_put(WAVE, i, r + f, c[0], c[1], c[2], 255);
    }
  }
}

void scene_synchook_update_wave() {
  // The render sets only lit pixels, so the last frame's wave has to be wiped first.
  memset(wave_buffer, 0, sizeof wave_buffer);
  if (fast_frame) {
    wave_phase -= frame_speed * 0.5f;
    scene_scroll_timed_step(wave_pacing, frame_speed);
  } else {
    wave_phase -= 1.0f;
    scene_scroll_steps(wave_pacing, synchook_data->variant.wave_increment);
  }
  scene_synchook_render_wave();
}

void scene_synchook_draw_wave() {
  glBindTexture(GL_TEXTURE_2D, synchook_textures[3]);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 512, SH_WAVE_ROWS, GL_RGBA, GL_UNSIGNED_BYTE, wave_buffer);
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  int y = centre_y - 2 * layout_shift;
  scene_textured_quad(0.625f, 0.22265625f, centre_x, y + 156, centre_x + 640, y + 384);
}

void scene_synchook_floor_step() {
  if (floor_hold) return;
  floor_hold = 1;
  // The sideways rotation is outside the pause test, so the text keeps drifting while its
  // scrolling is paused.
  if (floor_direction == 1) floor_rotation = (floor_rotation + 1) % SH_FLOOR_COLUMNS;
  else if (floor_direction == -1 && --floor_rotation < 0) floor_rotation = SH_FLOOR_COLUMNS - 1;
  if (!floor_paused) {
    // A character is read on every ninth step. A glyph has 8 rows, and the row between two glyphs
    // repeats the bottom one, because the shift leaves the strip's last row in place.
    if (++floor_fetch > 8) {
      floor_fetch = 0;
      char c = synchook_data->floor_text[floor_pos];
      if (c == 'a') {
        floor_paused = 1;
        shell_timer_start(pause_timer);
        pause_time = 120;
      } else if (c == '|') {
        floor_direction = 0;
        floor_rotation = 0;
      } else if (c == '<' || c == '>') {
        floor_direction = c == '<' ? -1 : 1;
        floor_glyph_since_drift = 0;
        floor_rotation = 0;
      } else {
        int g = glyph_of(c);
        for (int r = 0; r < 8; r++)
          for (int k = 0; k < SH_FLOOR_COLUMNS; k++)
            floor_strip[FLOOR_GLYPH_ROW + r][k] =
                g >= 0 && synchook_data->small_font[r * SH_FONT_PITCH + g * SH_GLYPH + k] ? 255 : 0;
        floor_glyph_since_drift = 1;
      }
      floor_pos += 1;
      // After a glyph, a pause as the text's last character is cancelled by the wrap: in a text of
      // length 3 the position becomes 2, past 1. With no glyph since the last '<' or '>', the wrap
      // is skipped and the pause holds.
      if (!floor_paused || floor_glyph_since_drift) {
        floor_fetch = 0;
        if (floor_pos > synchook_data->floor_length - 2) {
          floor_pos = 0;
          floor_paused = 0;
          pause_time = 0;
        }
      }
      // The text is read no further than its terminating NUL.
      if (floor_pos > synchook_data->floor_length - 1) floor_pos = 0;
    }
    memmove(floor_strip[0], floor_strip[1], sizeof floor_strip - SH_FLOOR_COLUMNS);
  }
  const unsigned char* map = synchook_data->floor_map;
  for (int r = 0; r < SH_FLOOR_H; r++)
    for (int i = 0; i < SH_FLOOR_W; i++) {
      // Map values 1 to 6 name glyph columns 0 to 5. With a rotation of 1, value 6 gives 6 and
      // wraps to column 0.
      int s = scene_wrap(map[r * SH_FLOOR_W + i] + floor_rotation - 1, SH_FLOOR_COLUMNS);
      unsigned char b = floor_strip[r][s];
      int g = b - floor_shade[r];
      if (b) rgba_put(FLOOR, i, r, g, g, g, 255);
      else rgba_put(FLOOR, i, r, 0, 0, 0, 0);
    }
  floor_dirty = 1;
}

void scene_synchook_slide_label() {
  int offset = synchook_data->label_path[scene_wrap((int)label_phase, SH_LABEL_PATH)];
  label_phase += frame_speed;
  if (scene_round(label_phase) >= SH_LABEL_PATH) label_phase = 0.0f;
  // Only the lower label's rows are cleared and stamped again; the upper label stays as
  // scene_synchook_init_labels drew it.
  rgba_clear_rect(LABEL, 0, LABEL_LOWER_ROW, 320, LABEL_LOWER_ROW + 5);
  put_label(synchook_data->lower_label, LABEL_LOWER_ROW, offset, 255, 170, 204);
  label_dirty = 1;
}

void scene_synchook_draw_floor_labels() {
  scene_synchook_floor_step();
  glBindTexture(GL_TEXTURE_2D, synchook_textures[1]);
  if (floor_dirty) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 512, 90, GL_RGBA, GL_UNSIGNED_BYTE, floor_buffer);
    floor_dirty = 0;
  }
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  int y = centre_y - 2 * layout_shift + 384;
  // 90 rows are uploaded but the floor fills 86; the other four stay transparent from the reset.
  scene_textured_quad(0.625f, 90.0f / 512.0f, centre_x, y, centre_x + 640, y + 180);
  scene_synchook_slide_label();
  glBindTexture(GL_TEXTURE_2D, synchook_textures[2]);
  if (label_dirty) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 512, 11, GL_RGBA, GL_UNSIGNED_BYTE, label_buffer);
    label_dirty = 0;
  }
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  scene_textured_quad(0.625f, 11.0f / 512.0f, centre_x, centre_y + label_y, centre_x + 640, centre_y + label_y + 22);
}

// Types a line one character at a time through eight masks, then fades the full line out and
// starts the next.
void scene_synchook_typer_step() {
  if (typing) {
    typer_alpha = 1.0f;
    const char* line = synchook_data->typer_lines[typer_line];
    int g = glyph_of(line[typer_column]), m = mask_step & 7;
    for (int j = 0; j < SH_GLYPH; j++) {
      if (typer_x + j < 0 || typer_x + j >= 320) continue;
      for (int y = 0; y < SH_GLYPH; y++) {
        // Each mask touches only its own pixels, and the rest of the cell keeps what earlier masks
        // wrote.
        if (synchook_data->masks[y * 128 + 16 * m + j] != 1) continue;
        int set = g >= 0 && synchook_data->big_font[y * SH_FONT_PITCH + g * SH_GLYPH + j];
        if (set) rgba_put(TYPER, typer_x + j, y, 255, 255, 0, 255);
        else rgba_put(TYPER, typer_x + j, y, 0, 0, 0, 0);
      }
    }
    // The mask advances once per released hold, so a character needs at least 8 x 0.04 = 0.32 s;
    // frames in between repeat the same mask.
    if (!typer_hold) {
      mask_step += 1;
      typer_hold = 1;
      shell_timer_start(typer_timer);
    }
    if (mask_step >= SH_MASKS) {
      mask_step = 0;
      typer_column += 1;
      typer_x += SH_GLYPH;
      if (typer_column >= SH_TYPER_LINE) {
        typer_column = typer_x = 0;
        typing = 0;
        if (synchook_data->typer_lines[++typer_line] == nullptr) typer_line = 0;
      }
    }
    typer_dirty = 1;
    return;
  }
  typer_dirty = 0;
  if (typer_alpha > 0.0f) {
    typer_alpha -= 0.005f;
    // Steps of 0.005 take about 200 calls and may miss exactly 0; the call after the alpha has
    // dropped below 0 then takes the other branch and ends the fade.
    if (typer_alpha != 0.0f) return;
  } else {
    typer_alpha = 0.0f;
  }
  // The texture still holds the old line, but at alpha 0 it is not seen; the next typing step
  // marks the cleared buffer for upload.
  memset(typer_buffer, 0, sizeof typer_buffer);
  typing = 1;
}

void scene_synchook_draw_typer() {
  glBindTexture(GL_TEXTURE_2D, synchook_textures[0]);
  if (typer_dirty) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 512, 24, GL_RGBA, GL_UNSIGNED_BYTE, typer_buffer);
    typer_dirty = 0;
  }
  glColor4f(1.0f, 1.0f, 1.0f, typer_alpha);
  int y = centre_y + typer_y - 2 * layout_shift + 32;
  scene_textured_quad(0.625f, 0.046875f, centre_x, y, centre_x + 640, y + 48);
}

}  // namespace synchook
