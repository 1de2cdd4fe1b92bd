// The raster credits and ring scroller scene: the mask of credit glyphs and
// pulse strips, the rainbow rasters under it, the pulses read from the
// module's third channel and the scroll text round its rings.
#include "ringscroll.h"

#include <cmath>
#include <cstring>
#include <initializer_list>

#include "scene_frame.h"
#include "shell.h"
#include "wgl.h"
#include "win32.h"
#include "xm2.h"

namespace ringscroll {

// Draws credits coloured by moving rasters, two strips that flash with the music, and a text bent
// into a ring. scene_ringscroll_reset sets the starting state, then scene_init loads the song,
// builds the mask and fixes the positions. In scene_draw the rasters must come first, since the
// credit mask multiplies what is already in the frame; the strips and the ring are laid over the
// result. If the song fails to load, song stays null, and drawing and exit both test for that.
const char RINGSCROLL_CHARSET[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ)!@#$%^&*(<>. 01234567890,:;[]-+=?/ ";
static_assert(sizeof RINGSCROLL_CHARSET - 1 == GLYPHS, "one glyph a charset position");

RingScrollState state;
const RingScrollTitle* title;
Xm2Song* song;
int raster_top, pulse_top, centre_x, centre_y;
unsigned char mask_pixels[MASK_WIDTH * MASK_ROWS * 4];
unsigned char raster_rgb[RASTER_COLOURS][3];
int ring_table[RING_TABLE * RING_TABLE];
unsigned char ring_bitmap[BITMAP_PITCH * BITMAP_ROWS];

static const int CREDIT_COLUMN[CREDIT_LINES] = {12, 8, 9, 12};
static const int CREDIT_ROW[CREDIT_LINES] = {8, 32, 55, 80};
// Position of the first space in the charset, used for characters that have no glyph.
static const int SPACE_GLYPH = 39;

void scene_ringscroll_reset(const RingScrollTitle* t) {
  title = t;
  song = nullptr;
  state = RingScrollState{};
  state.raster_level = 100;
  // With 1 here the first scroll step brings in a glyph at once instead of after eight columns.
  state.glyph_countdown = 1;
  state.ring_size = 128;
  state.ring_x_offset = 160 - 128;
  state.colours_pending = state.ring_pending = 1;
  // Set again on each reset because scene_init subtracts from both in fullscreen.
  raster_top = 84;
  pulse_top = 186;
  centre_x = centre_y = 0;
  std::memset(ring_bitmap, 0, sizeof ring_bitmap);
}

int scene_ringscroll_char_index(char c, const char* charset, int fallback) {
  // strchr would find the terminator for a zero character, and at[1] would then read past the
  // string.
  if (!c) return fallback;
  const char* at = std::strchr(charset, c);
  // A match on the last position also falls back. In this charset that is a second space, which
  // strchr never reaches because it finds the one at 39 first.
  if (!at || !at[1]) return fallback;
  return (int)(at - charset);
}

void scene_ringscroll_put_glyph(int x0, int y0, int x, int y, int n) {
  RgbaBuffer mask{mask_pixels, MASK_WIDTH, MASK_ROWS};
  for (int gy = 0; gy < 8; gy++)
    for (int gx = 0; gx < 8; gx++) {
      int px = x0 + x + gx;
      if (px < 0 || px >= MASK_WIDTH) continue;
      int v = title->font[gy * FONT_PITCH + 8 * n + gx] ? 255 : 0;
      // Lit pixels are 255 in all four channels and the others 0, so the same mask serves for
      // multiplying and for alpha blending.
      rgba_put(mask, px, y0 + y + gy, v, v, v, v);
    }
}

void scene_ringscroll_print_credits() {
  const char* c = title->credits;
  for (int line = 0; line < CREDIT_LINES && *c; line++) {
    for (int k = 0; *c && *c != '~'; c++, k++) {
      int n = scene_ringscroll_char_index(*c, RINGSCROLL_CHARSET, SPACE_GLYPH);
      scene_ringscroll_put_glyph(8 * CREDIT_COLUMN[line], 12, 8 * k, CREDIT_ROW[line], n);
    }
    if (*c == '~') c++;
  }
}

void scene_ringscroll_build_mask() {
  std::memset(mask_pixels, 0, sizeof mask_pixels);
  // The picture as one run of pixels from pixel 8 of row 0: each row lands 8
  // pixels right, its last 8 wrapping to the next buffer row.
  for (int i = 0; i < PICTURE_WIDTH * PICTURE_ROWS; i++)
    if (title->picture[i]) std::memset(mask_pixels + 4 * (8 + i), 255, 4);
  scene_ringscroll_print_credits();
  state.upload = 1;
}

void scene_ringscroll_build_colours() {
  int c = 0;
  int amiga[RASTER_COLOURS];
  // Six ramps run from white through yellow, green, cyan, blue and magenta back to white, writing
  // 16 + 5 * 15 = 91 words. RASTER_COLOURS must equal that, or entries would be left unset or
  // written past the array.
  for (int b = 15; b >= 0; b--) amiga[c++] = 0xFF0 | b;
  for (int r = 14; r >= 0; r--) amiga[c++] = r << 8 | 0x0F0;
  for (int b = 1; b <= 15; b++) amiga[c++] = 0x0F0 | b;
  for (int g = 14; g >= 0; g--) amiga[c++] = g << 4 | 0x00F;
  for (int r = 1; r <= 15; r++) amiga[c++] = r << 8 | 0x00F;
  for (int g = 1; g <= 15; g++) amiga[c++] = 0xF0F | g << 4;
  for (int i = 0; i < RASTER_COLOURS; i++) {
    raster_rgb[i][0] = (unsigned char)((amiga[i] >> 8 & 15) * 17);
    raster_rgb[i][1] = (unsigned char)((amiga[i] >> 4 & 15) * 17);
    raster_rgb[i][2] = (unsigned char)((amiga[i] & 15) * 17);
  }
  state.colours_pending = 0;
}

void scene_ringscroll_build_ring() {
  const float pi = 3.14159265358979f;
  for (int r = 0; r < RING_TABLE; r++)
    for (int k = 0; k < RING_TABLE; k++) {
      int i = 4 * k;
      int sine = (int)(16384.0f + 16384.0f * std::sin(2 * pi * (float)i / SINE_ENTRIES));
      // sine runs from 0 to 32768, so row r swings between r + 1 and 256 - r: 1 to 256 for row 0,
      // 8 to 249 for row 7. Each row is a circle one pixel smaller about the same centre.
      ring_table[r * RING_TABLE + k] = r + 1 + (255 - 2 * r) * sine / 32768;
    }
  state.ring_pending = 0;
}

void scene_ringscroll_raster_step() {
  state.colour_phase += frame_speed * 0.5f;
  // Only the phase's whole part modulo the colour count is ever used.
  if (state.colour_phase >= RASTER_COLOURS) state.colour_phase -= RASTER_COLOURS;
  // The level falls from 100 to 0, uncovering one more raster line per unit; at frame_speed 1 that
  // takes about 200 calls.
  if (scene_round(state.raster_level) > 0) state.raster_level -= frame_speed * 0.5f;
  else state.raster_level = 0;
}

void scene_ringscroll_pulse_step() {
  int order = 0, row = 0;
  if (song && xm2_get_position(song, &order, &row)) {
    state.previous_row = state.row;
    state.row = row;
    state.previous_pattern = state.pattern;
    state.pattern = song->orders[order & 255];
    // The third channel's cell, where the song has one.
    const Xm2Pattern* p = state.pattern < song->used_patterns ? &song->patterns[state.pattern] : nullptr;
    // Requiring a changed row fires a pulse once per row, however many frames the row lasts.
    if (p && p->cells && row < p->rows && song->channel_count >= 3 && state.row != state.previous_row) {
      // A cell takes five entries, the instrument second, and the third channel is index 2: with 4
      // channels, row 10 reads entry (40 + 2) * 5 + 1 = 211.
      int instrument = p->cells[((size_t)row * song->channel_count + 2) * 5 + 1];
      if (instrument == 4) state.pulse1 = 15;
      if (instrument == 5) state.pulse2 = 15;
    }
  }
  for (float* pulse : {&state.pulse1, &state.pulse2}) {
    // From 15 a pulse dies away in about 19 calls at frame_speed 1, whether or not a song position
    // was read.
    if (*pulse > 0) *pulse -= frame_speed * 0.8f;
    else *pulse = 0;
  }
}

void scene_ringscroll_put_column_glyph(int column, int n) {
  for (int r = 0; r < 8; r++)
    for (int gx = 0; gx < 8; gx++)
      ring_bitmap[r * BITMAP_PITCH + column + gx] = title->font[r * FONT_PITCH + 8 * n + gx] ? 1 : 0;
}

void scene_ringscroll_scroll_step() {
  if (state.scroll_accumulator < 1) return;
  // The whole bitmap shifts as one run, so a row's first pixel lands at the end of the row before.
  // The glyph written at columns 128 to 135 on every eighth step covers such pixels before they
  // enter the 128 columns that are drawn.
  std::memmove(ring_bitmap, ring_bitmap + 1, sizeof ring_bitmap - 1);
  ring_bitmap[sizeof ring_bitmap - 1] = 0;
  if (--state.glyph_countdown == 0) {
    char c = title->scroll_text[state.scroll_position];
    scene_ringscroll_put_column_glyph(128, scene_ringscroll_char_index(c, RINGSCROLL_CHARSET, SPACE_GLYPH));
    if (++state.scroll_position >= title->scroll_length) state.scroll_position = 0;
    state.glyph_countdown = 8;
  }
  // Any excess over 1 is dropped, so a call moves the text by one column at most.
  state.scroll_accumulator = 0;
}

bool scene_ringscroll_point(int j, int k, int* x, int* y) {
  // One table serves both coordinates, x being read 32 entries further along than y. The highest
  // index, for j = 7 and k = 127, is 4671.
  int px = ring_table[64 + 640 * j + k], py = ring_table[32 + 640 * j + k];
  if (fullscreen) {
    // Multiplying first keeps the integer division exact enough: at ring_size 120 a coordinate of
    // 256 becomes 256 * 240 / 256 = 240. The windowed size of 128 would change nothing.
    px = px * state.ring_size * 2 / 256;
    py = py * state.ring_size * 2 / 256;
  }
  *x = px + state.ring_x_offset;
  *y = py;
  return *x >= 0 && *x < 320 && *y >= 0 && *y < 256;
}

// ---------------------------------------------------------------- drawing

static void draw_rasters() {
  if (state.colours_pending) scene_ringscroll_build_colours();
  glLineWidth(2);
  glBegin(GL_LINES);
  int level = (int)state.raster_level, phase = (int)state.colour_phase;
  if (level < 100)
    for (int i = 2 * RASTER_LEFT; i <= RASTER_LEFT + 55; i++)
      for (int j = 100; j > level; j--) {
        const unsigned char* c = raster_rgb[(phase + j + i) % RASTER_COLOURS];
        glColor3ub(c[0], c[1], c[2]);
        float x = (float)(centre_x + 8 * i), y = (float)(centre_y + 2 * (raster_top + j));
        glVertex2f(x, y);
        glVertex2f(x + 8, y);
      }
  glEnd();
  scene_ringscroll_raster_step();
}

static void draw_ring() {
  if (state.ring_pending) scene_ringscroll_build_ring();
  // Runs before the points are read, so a shifted column shows in the same frame.
  scene_ringscroll_scroll_step();
  glPointSize(2);
  glBegin(GL_POINTS);
  glColor4f(1, 1, 1, 1);
  for (int j = 0; j < 8; j++)
    for (int k = 0; k < 128; k++) {
      int x, y;
      if (ring_bitmap[j * BITMAP_PITCH + k] == 1 && scene_ringscroll_point(j, k, &x, &y))
        glVertex2f((float)(centre_x + 2 * x), (float)(centre_y + 2 * y));
    }
  glEnd();
}

static void mask_quad(float v0, float v1, float y0, float y1) {
  float x0 = (float)(centre_x + 2 * RASTER_LEFT);
  // 0.625 * 512 is 320 texels, drawn 640 pixels wide.
  scene_rect_vertices(0, v0, 0.625f, v1, x0, y0, x0 + 640, y1);
}

void scene_init() {
  xm2_set_file_callbacks(xm2_memfile_open, xm2_memfile_close, xm2_memfile_read, xm2_memfile_seek, xm2_memfile_tell);
  // The module has to be in place before the load, which reads it through the callbacks set above.
  xm2_memfile_set_module(title->module, title->module_size);
  song = xm2_load_song("module.xm", nullptr);
  if (!song) {
    MessageBoxA(NULL, "module not found", "FMOD error", MB_OK);
    return;
  }
  xm2_play(song);
  shell_create_textures();
  scene_ringscroll_build_mask();
  centre_x = (window_width - 640) / 2;
  centre_y = (window_height - 512) / 2;
  if (fullscreen) {
    // A 480-pixel screen is 32 shorter than the 512-pixel layout; 16 doubled rows move both parts
    // up by that much.
    raster_top -= 16;
    pulse_top -= 16;
    centre_x = centre_y = 0;
    // Twice 120, doubled again on screen, makes a ring 480 pixels high; the offset below then
    // becomes 160 - 120 = 40 to keep it centred.
    state.ring_size = 120;
  }
  state.ring_x_offset = 160 - state.ring_size;
}

int scene_draw() {
  scene_reset_frame(SCENE_RESET_STATES_THEN_CLEAR);
  if (!song) return 1;  // the module did not load: nothing was set up
  draw_rasters();
  scene_ringscroll_pulse_step();
  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glEnable(GL_ALPHA_TEST);
  glBindTexture(GL_TEXTURE_2D, scene_textures[0]);
  if (state.upload) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, MASK_WIDTH, MASK_ROWS, GL_RGBA, GL_UNSIGNED_BYTE, mask_pixels);
    state.upload = 0;
  }
  // The credits: the rasters multiplied by the mask, black outside the glyphs.
  glBlendFunc(GL_DST_COLOR, GL_ZERO);
  glColor4f(1, 1, 1, 1);
  glBegin(GL_QUADS);
  float top = (float)(centre_y + 2 * raster_top);
  // Mask rows 12 to 132 hold the credits; their 120 rows are drawn 240 pixels high over the
  // rasters.
  mask_quad(12 / 512.0f, 132 / 512.0f, top, top + 240);
  glEnd();
  // The pulse strips.
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  float pulse_y = (float)(centre_y + 2 * pulse_top);
  glBegin(GL_QUADS);
  // A pulse of 15 gives full alpha and fades to nothing at 0; each strip uses its own six mask
  // rows.
  glColor4f(1, 1, 1, state.pulse1 / 15);
  mask_quad(0, 6 / 512.0f, pulse_y, pulse_y + 12);
  glColor4f(1, 1, 1, state.pulse2 / 15);
  mask_quad(6 / 512.0f, 12 / 512.0f, pulse_y + 12, pulse_y + 24);
  glEnd();
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_ALPHA_TEST);
  glDisable(GL_BLEND);
  draw_ring();
  glFlush();
  return 1;
}

void xm2_stop_at_exit() {
  if (!song) return;  // nothing was loaded
  xm2_stop(song);
  xm2_free_song(song);
  // Cleared after the song is stopped and freed, so a second call returns early and scene_draw no
  // longer uses it.
  song = nullptr;
}

}  // namespace ringscroll
