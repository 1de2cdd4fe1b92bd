// The copper-plasma screen's frame: colours, the framing bars, the plasma and
// its modes, the logo, and the loop's timers.
#include "plasmatext.h"

#include <cmath>
#include <cstring>

#include "scene_common.h"
#include "scene_frame.h"
#include "wgl.h"
#include "xm.h"

namespace plasmatext {

// Draws the frame from back to front: the dark band with its two cycling lines, the plasma, the
// logo, then the scroller and the text. Setup expands the packed data and resets the state that
// the scroller, text and plasma share, and the bar and plasma colours are converted in the first
// frame after it. The plasma looks its colours up through two zero-ended tables, whose reading
// distances come from the current mode. The loop's timers raise plasma_tick, and the plasma moves
// on in frames where it has reached 1.
const PlasmaMode PLASMA_MODES[PT_MODES] = {
    {1, 0, 0, 0, 7, 1455}, {1, 0, 0, 0, 0, 0},    {1, 0, 0, 0, 3, 2666}, {1, 1, 1, 1, 0, 0},
    {1, 0, 0, 0, 7, 2666}, {1, 0, 0, 0, 5, 0},    {0, 0, 5, 0, 0, 2666}, {1, 0, 0, 0, 0, 0},
    {1, 0, 0, 0, 7, 1455}, {1, 0, 0, 0, 3, 2666}, {1, 1, 1, 2, 1, 3482}, {1, 0, 0, 0, 0, 0}};
const PlasmatextData* plasmatext_data = nullptr;

unsigned char shared_buffer[512 * 512 * 4], logo_buffer[512 * 512 * 4];
int logo_dirty = 1, shared_dirty = 1;
int bar_rgb[PT_BAR_COLOURS][3], plasma_rgb[PT_PLASMA_COLOURS][3], band_rgb[PT_BAND_ROWS][PT_BAND_COLOURS][3];
int colours_ready = 0;
PlasmaMode plasma_mode;
int next_mode = 0, table_a_pos = 0, table_b_pos = 0, row_offsets[PT_ROWS], plasma_base = 0;
float plasma_tick = 0.0f, bar_phase_1 = 0.0f, bar_phase_2 = 0.0f;
FrameTimer hold_timer, tick_timer;
int shake = 0, text_offset_x = 32;
int music_off = 1;

namespace {

const int TABLE_A[PT_TABLE_A + 1] = {51, 51, 51, 49, 49, 47, 47, 45, 45, 43, 41, 39, 37, 35, 33, 31, 29, 27,
                                     25, 23, 19, 17, 15, 13, 11, 9,  9,  7,  5,  3,  3,  3,  1,  1,  1,  1,
                                     1,  1,  1,  3,  3,  5,  5,  7,  9,  9,  11, 13, 15, 17, 19, 23, 25, 27,
                                     29, 31, 33, 35, 37, 39, 41, 43, 45, 45, 47, 49, 49, 49, 51, 51, 0};
int table_b[PT_TABLE_B + 1];

int word(const unsigned char* p, int i) { return p[2 * i] << 8 | p[2 * i + 1]; }

void amiga_rgb(int c, int out[3]) {
  // Multiplying by 17 spreads 4 bits over the full byte range, so 0x0F8 becomes 0, 255, 136.
  out[0] = (c >> 8 & 15) * 17;
  out[1] = (c >> 4 & 15) * 17;
  out[2] = (c & 15) * 17;
}

int le_int(const unsigned char* p, int i) {
  p += 4 * (size_t)i;
  return (int)((uint32_t)p[0] | (uint32_t)p[1] << 8 | (uint32_t)p[2] << 16 | (uint32_t)p[3] << 24);
}


// A phase kept within one turn of the 270 bar colours.
void wrap_phase(float& phase) {
  // The floor handles both directions, so -0.5 becomes 269.5.
  phase -= (float)PT_BAR_COLOURS * std::floor(phase / (float)PT_BAR_COLOURS);
  // A tiny negative phase plus 270 can round to exactly 270 in a float, which would be outside the
  // turn.
  if (phase >= (float)PT_BAR_COLOURS) phase = 0.0f;
}

}  // namespace

int scene_plasmatext_table_a(int i) { return TABLE_A[i]; }
int scene_plasmatext_table_b(int i) { return table_b[i]; }

int scene_plasmatext_read(const int* table, int* position, int steps) {
  int value = table[0];
  // One entry is read even for 0 steps. The closing 0 is never returned: reading it gives entry 0
  // at once and leaves the position at 1, so a table cannot hold 0 as a value. In TABLE_A,
  // position 70 with 0 steps returns 51.
  for (int n = 0; n <= steps; n++) {
    value = table[*position];
    if (value == 0) {
      value = table[0];
      *position = 1;
    } else {
      *position += 1;
    }
  }
  return value;
}

void scene_plasmatext_convert_colours() {
  const PlasmatextData* d = plasmatext_data;
  for (int i = 0; i < PT_BAR_COLOURS; i++) amiga_rgb(word(d->bar_colours, i), bar_rgb[i]);
  for (int i = 0; i < PT_PLASMA_COLOURS; i++) amiga_rgb(word(d->plasma_colours, i), plasma_rgb[i]);
  colours_ready = 1;
}

void scene_plasmatext_load_mode(int mode) {
  plasma_mode = PLASMA_MODES[scene_wrap(mode, PT_MODES)];
  // A mode without distort never writes the offsets, so those of the mode before would otherwise
  // stay in the plasma.
  memset(row_offsets, 0, sizeof row_offsets);
}

void scene_plasmatext_setup() {
  const PlasmatextData* d = plasmatext_data;
  memset(shared_buffer, 0, sizeof shared_buffer);
  memset(logo_buffer, 0, sizeof logo_buffer);
  for (int r = 0; r < PT_BAND_ROWS; r++)
    for (int i = 0; i < PT_BAND_COLOURS; i++) amiga_rgb(word(d->band_colours[r], i), band_rgb[r][i]);
  const RgbaBuffer logo = {logo_buffer, 512, 512};
  for (int y = 0; y < PT_LOGO_H; y++)
    for (int x = 0; x < PT_LOGO_W; x++) {
      int k = d->logo[y * PT_LOGO_W + x];
      // Index 0 and indices beyond the palette leave the pixel transparent; the second test also
      // keeps the palette read in range.
      if (k == 0 || k >= d->logo_colours) continue;
      int rgb[3];
      amiga_rgb(word(d->logo_palette, k), rgb);
      rgba_put(logo, x, y, rgb[0], rgb[1], rgb[2], 255);
    }
  for (int i = 0; i <= PT_TABLE_B; i++) table_b[i] = le_int(d->wave_b, i);
  // The loop reads 784 ints, and the last is forced to 0 because the table reader relies on that
  // end mark to wrap.
  table_b[PT_TABLE_B] = 0;
  logo_dirty = shared_dirty = 1;
  colours_ready = 0;
  plasma_mode = PlasmaMode{0, 0, 0, 0, 0, 0};
  memset(row_offsets, 0, sizeof row_offsets);
  table_a_pos = table_b_pos = plasma_base = 0;
  plasma_tick = bar_phase_1 = bar_phase_2 = 0.0f;
  next_mode = 0;
  scroll_countdown = -33;
  scroll_pos = 0;
  memset(scroll_mask, 0, sizeof scroll_mask);
  memset(text_mask, 0, sizeof text_mask);
  text_step = text_stage = text_holding = page_index = set_index = hold_ticks = 0;
  path_set[0] = 1, path_set[1] = 2, path_set[2] = 1;
  memset(band_phase, 0, sizeof band_phase);
  scroll_pacing = ScrollPacing{2, 1.5f, 1.0f, 1.0f, scene_scroll_step};
  // This step works on the scroller state reset above, so it has to come after the countdown, the
  // position and the mask are set.
  scene_scroll_step();
  if (fullscreen) {
    // Full screen takes the origin as it is and moves the lines, plasma and logo up by 2 * shake =
    // 4 pixels; a window centres a 736 x 512 area.
    centre_x = centre_y = 0;
    shake = 2;
    text_offset_x = 8;
  } else {
    centre_x = (window_width - 736) / 2;
    centre_y = (window_height - 512) / 2;
    shake = 0;
    text_offset_x = 32;
  }
}

void scene_init() {
  if (music_off == 0) xm_play(plasmatext_data->module, plasmatext_data->module_size, 1);
  shell_create_textures();
  scene_plasmatext_setup();
}

int scene_plasmatext_bar_index(float phase, int i) { return scene_wrap((int)phase + i, PT_BAR_COLOURS); }

void scene_plasmatext_bars() {
  glBegin(GL_QUADS);
  scene_band_vertices(centre_y + 140, centre_y + 380, 0, 0, 85);
  glEnd();
  glLineWidth(2.0f);
  glBegin(GL_LINES);
  int top = centre_y - 2 * shake + 138, bottom = centre_y - 2 * shake + 380;
  // Lines from the window's right edge on are clipped away: they are not sent.
  for (int i = 0; i < window_width / 2 && 8 * i < window_width; i++) {
    // Neighbouring segments take neighbouring colours. The first phase rises, so the upper line's
    // colours run left; the second falls, so the lower line's run right, by one segment of 8
    // pixels a frame at frame_speed 1.
    const int* a = bar_rgb[scene_plasmatext_bar_index(bar_phase_1, i)];
    const int* b = bar_rgb[scene_plasmatext_bar_index(bar_phase_2, i)];
    glColor3ub((unsigned char)a[0], (unsigned char)a[1], (unsigned char)a[2]);
    glVertex2i(8 * i, top);
    glVertex2i(8 * i + 8, top);
    glColor3ub((unsigned char)b[0], (unsigned char)b[1], (unsigned char)b[2]);
    glVertex2i(8 * i, bottom);
    glVertex2i(8 * i + 8, bottom);
  }
  glEnd();
  scene_plasmatext_move_bars();
}

// The second phase falls: both stay within one turn of the table.
void scene_plasmatext_move_bars() {
  bar_phase_1 += frame_speed;
  bar_phase_2 -= frame_speed;
  wrap_phase(bar_phase_1);
  wrap_phase(bar_phase_2);
}

void scene_plasmatext_plasma_tick() {
  if (plasma_tick >= 1.0f) {
    if (plasma_mode.distort) {
      int v = scene_plasmatext_read(TABLE_A, &table_a_pos, plasma_mode.s3);
      row_offsets[0] = v;
      // The read after the last row still moves the position, so a tick takes s3 + 1 + 64 * (s4 +
      // 1) entries. With both 0 that is 65 of the table's 70, and the wave is found 5 rows further
      // on at the next tick.
      for (int& row : row_offsets) {
        row = v;
        v = scene_plasmatext_read(TABLE_A, &table_a_pos, plasma_mode.s4);
      }
    }
    plasma_base = scene_plasmatext_read(table_b, &table_b_pos, plasma_mode.s1);
  } else {
    // Between ticks the base is looked up without moving the position, with the end mark again
    // standing for entry 0.
    plasma_base = table_b[table_b_pos] ? table_b[table_b_pos] : table_b[0];
  }
}

int scene_plasmatext_plasma_colour(int column_base, int k) {
  // An offset of 51 counts as 25, so with mode offset 1455, row 1 and base 3000 the sum is 4481,
  // which wraps to colour 383.
  return scene_wrap(row_offsets[k] / 2 + plasma_mode.offset + k + column_base, PT_PLASMA_COLOURS);
}

void scene_plasmatext_plasma() {
  scene_plasmatext_plasma_tick();
  glLineWidth(2.0f);
  glBegin(GL_LINES);
  // The base from the tick colours the first column alone. The columns after it read table_b from
  // its start in every frame, so within a mode their motion comes from row_offsets.
  int base = plasma_base, position = 0;
  // Columns from the window's right edge on are clipped away: they are not
  // sent (the table position they would read starts again every frame).
  for (int i = 0; i < window_width / 2 && centre_x + 8 * i < window_width; i++) {
    int x = centre_x + 8 * i;
    for (int k = 1; k < PT_ROWS; k++) {
      const int* c = plasma_rgb[scene_plasmatext_plasma_colour(base, k)];
      int y = centre_y + 2 * (k - shake) + 6;
      glColor3ub((unsigned char)c[0], (unsigned char)c[1], (unsigned char)c[2]);
      glVertex2i(x, y);
      glVertex2i(x + 8, y);
    }
    // The base changes after even columns, so column 0 stands alone and then 1 and 2, 3 and 4
    // share one. With s2 = 5 these pairs take entries 5, 11 and so on.
    if (i % 2 == 0) base = scene_plasmatext_read(table_b, &position, plasma_mode.s2);
  }
  glEnd();
}

void scene_plasmatext_logo() {
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glBindTexture(GL_TEXTURE_2D, scene_textures[0]);
  if (logo_dirty) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 512, PT_LOGO_H, GL_RGBA, GL_UNSIGNED_BYTE, logo_buffer);
    logo_dirty = 0;
  }
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  // With shake 2 and origin 0 the 736 pixels run from -48 to 688, which puts the logo's middle at
  // 320.
  int x = centre_x - 24 * shake;
  scene_textured_rect(0.0f, 0.0f, 0.71875f, 0.09765625f, x, centre_y + 2 * (195 - shake), x + 736, centre_y + 2 * (245 - shake));
}

int scene_draw() {
  if (!colours_ready) scene_plasmatext_convert_colours();
  scene_reset_frame(SCENE_RESET_STATES_THEN_CLEAR_OPAQUE);
  scene_plasmatext_bars();
  scene_plasmatext_plasma();
  // Texturing starts after the bars and the plasma, since their vertices carry colours but no
  // texture coordinates.
  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glEnable(GL_ALPHA_TEST);
  scene_plasmatext_logo();
  scene_plasmatext_scroll();
  scene_plasmatext_text();
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_BLEND);
  glDisable(GL_ALPHA_TEST);
  glFlush();
  return 1;
}

void scene_plasmatext_start_timers() {
  shell_timer_start(hold_timer);
  shell_timer_start(tick_timer);
}

void scene_plasmatext_timers() {
  // A hold tick is 0.02 s, so 50 ticks keep a page for one second.
  if (text_holding && shell_timer_elapsed(hold_timer, (float)hold_ticks * 0.02f)) text_holding = 0;
  // A call adds at most one tick and restarts the timer from now, so a slow frame does not lead to
  // a burst of catching up.
  if (shell_timer_elapsed(tick_timer, 0.016666668f)) {
    plasma_tick += 1.0f;
    shell_timer_start(tick_timer);
  }
}

void scene_plasmatext_exit() { xm_stop_at_exit_unless(music_off); }

}  // namespace plasmatext
