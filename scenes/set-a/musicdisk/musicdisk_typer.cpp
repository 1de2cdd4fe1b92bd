// The typer info screen: a text typed in yellow with a blinking red cursor
// over a rotating, waving wire grid of 9 x 9 points with one bouncing ball
// between its back and front edges; "@" holds it, then it fades away.
#include <cmath>
#include <cstring>

#include "gfx_vector.h"
#include "musicdisk.h"
#include "wgl.h"

namespace musicdisk {

// Types a text into the info pixels while a wire grid and a ball are drawn into the main pixels.
// The init call resets the state; after that the tick advances the typing, the grid call draws and
// then advances the motion, and the quad call uploads the info pixels if they changed. Cell
// drawing raises info_changed and the upload clears it. Holding info_hold stops both the typing
// and the grid's motion. When the text has ended and faded out, the tick clears both pictures and
// sets scene_part to 2.
int info_hold = 0;
int typer_pos = 0, typer_column = 5, typer_line = 10, typer_char_delay = 4, typer_blink = 0, typer_end = 0,
    typer_done = 0;
float typer_char_count = 0, typer_pause = 0, typer_blink_count = 0, info_alpha = 1.0f;
float wave_count = 0, info_ball_count = 0;
int wave_mode = 0;
static int wave_amplitude = 0;
static int cursor_x = 13, cursor_y = 10;
static float ax = 90, ay = 0, az = -75, sx = 0, sy = 0, sz = 0;

static const int GRID_POINTS = 81, GRID_EDGES = 144, WAVE_STEPS = 459;
static Vertex3 grid[GRID_POINTS];
static int grid_edges[GRID_EDGES][2];
static float grid_x[GRID_POINTS], grid_y[GRID_POINTS];
// Set per point from its rotated depth; it sorts edges into those drawn before the ball and those
// drawn after it.
static int grid_behind[GRID_POINTS];
static short wave_tables[3][GRID_POINTS];
static short wave_amplitudes[WAVE_STEPS];
static short ball_heights[WAVE_STEPS];

static void build_grid_tables() {
  int e = 0;
  // Nine rows of 8 edges and nine columns of 8 edges make the 144. Points are numbered row by row,
  // so the neighbour below is 9 further on.
  for (int r = 0; r < 9; r++)
    for (int c = 0; c < 8; c++) grid_edges[e][0] = r * 9 + c, grid_edges[e][1] = r * 9 + c + 1, e++;
  for (int c = 0; c < 9; c++)
    for (int r = 0; r < 8; r++) grid_edges[e][0] = r * 9 + c, grid_edges[e][1] = (r + 1) * 9 + c, e++;
  for (int i = 0; i < GRID_POINTS; i++) {
    float c = (float)(i % 9), r = (float)(i / 9);
    // The shapes are 16-bit fixed point, with 32767 standing for 1: one runs along the columns,
    // one along the diagonal, and one in rings around the middle point.
    wave_tables[0][i] = (short)std::lround(32767 * std::sin(c * 0.785f));
    wave_tables[1][i] = (short)std::lround(32767 * std::sin((c + r) * 0.6f));
    float d = std::sqrt((c - 4) * (c - 4) + (r - 4) * (r - 4));
    wave_tables[2][i] = (short)std::lround(32767 * std::cos(d * 1.1f));
  }
  for (int k = 0; k < WAVE_STEPS; k++) {
    wave_amplitudes[k] = (short)std::lround(24 * std::sin(k * 6.2831853f / 60.0f) * (0.5f + 0.5f * std::sin(k * 3.14159f / WAVE_STEPS)));
    // The first 40 counts hold -1, meaning no ball. After that the height swings between 20 and
    // 80: 80 at count 70, 20 at count 105.
    ball_heights[k] = k < 40 ? (short)-1 : (short)std::lround(20 + 60 * std::fabs(std::cos(k * 3.14159f / 70.0f)));
  }
}

static void put_cell(int x, int y, int r, int g, int b, int a) {
  for (int j = 0; j < 7; j++)
    for (int i = 0; i < 8; i++)
      if (x + i >= 0 && x + i < 320) rgba_put(INFO_BUFFER, x + i, y + j, r, g, b, a);
  info_changed = 1;
}

// Must be called in the off state too, because the transparent cell is what erases the red one.
static void draw_cursor() {
  if (typer_blink)
    put_cell(cursor_x, cursor_y, 255, 0, 0, 255);
  else
    put_cell(cursor_x, cursor_y, 0, 0, 0, 0);
}

void scene_musicdisk_typer_init() {
  static bool built = false;
  // The tables depend on no title data, so they are built at the first init and kept; the rest of
  // the state is reset at each init.
  if (!built) build_grid_tables();
  built = true;
  ax = 90, ay = 0, az = -75, sx = sy = sz = 0;
  info_alpha = 1.0f;
  typer_done = 0;
  info_ball_count = 0;
  wave_count = 0;
  wave_mode = 0;
  wave_amplitude = 0;
  for (int i = 0; i < GRID_POINTS; i++) grid[i] = Vertex3{-160.0f + 40 * (i % 9), 160.0f - 40 * (i / 9), 0.0f};
  info_changed = 1;
  typer_line = 10;
  cursor_x = 13, cursor_y = 10;
  typer_blink = 0;
  memset(info_pixels, 0, sizeof info_pixels);
  typer_end = 0;
  typer_pause = 0;
  typer_column = 5;
  typer_pos = 0;
  typer_char_count = typer_blink_count = 0;
  typer_char_delay = 4;
}

// Carries out one character of the text. Control codes move typer_pos on but not the column, so
// they take no room on the line.
static void type_code(char c) {
  switch (c) {
    case '^':
      typer_pause = 50;
      break;
    case '|':
      // Toggles between fast and slow typing: 4 becomes 12, and the next bar brings back 4.
      typer_char_delay = typer_char_delay == 4 ? 12 : 4;
      break;
    case '~':
      // The last typed character left the cursor in this cell, so it is erased before the line
      // changes.
      put_cell(8 * typer_column, 8 * typer_line, 0, 0, 0, 0);
      typer_column = 5;
      typer_line++;
      break;
    default: {
      int x0 = 8 * typer_column, y0 = 8 * typer_line;
      // Clearing first removes the cursor even when the character has no glyph, in which case the
      // cell stays blank and the column still advances.
      put_cell(x0, y0, 0, 0, 0, 0);
      int g = scene_musicdisk_small_glyph(c);
      if (g >= 0)
        for (int j = 0; j < 7; j++)
          for (int i = 0; i < 8; i++) {
            if (x0 + i < 0 || x0 + i > 319) continue;
            // The font is a sheet 400 pixels wide with its glyphs side by side, 8 columns apart.
            bool ink = title->small_font[j * 400 + 8 * g + i] == 1;
            rgba_put(INFO_BUFFER, x0 + i, y0 + j, ink ? 255 : 0, ink ? 255 : 0, 0, ink ? 255 : 0);
          }
      cursor_x = x0 + 8, cursor_y = y0;
      draw_cursor();
      typer_column++;
      break;
    }
  }
  typer_pos++;
}

// The checks run in a fixed order: blink, pause or hold, fade, delay, next character. Blinking
// comes first so the cursor keeps flashing through pauses.
void scene_musicdisk_typer_tick() {
  const float f = frame_speed;
  typer_blink_count += f;
  if (scene_round(typer_blink_count) > 7) {
    typer_blink_count = 0;
    typer_blink = !typer_blink;
  }
  if (scene_round(typer_pause) > 0 || info_hold) {
    // The pause runs down during a hold as well, and may go below zero; it is set back to 0 once
    // typing resumes.
    typer_pause -= f;
    draw_cursor();
    return;
  }
  typer_pause = 0;
  // With the end flag set, this branch takes over as soon as the final pause is done. The fade
  // takes about 30 units, and the clean-up waits for a later tick.
  if (typer_end) {
    if (info_alpha > 0) {
      info_alpha -= 0.033333335f * f;
      return;
    }
    scene_musicdisk_clear_main();
    memset(info_pixels, 0, sizeof info_pixels);
    info_changed = 1;
    typer_done = 1;
    // Full opacity returns only after the info pixels have been emptied, so the text does not
    // flash up again.
    info_alpha = 1.0f;
    scene_part = 2;
    return;
  }
  // At a frame_speed of 1 and a delay of 4, four ticks count up and the fifth types.
  if (scene_round(typer_char_count) < typer_char_delay) {
    typer_char_count += f;
    return;
  }
  const char* text = title->info_text;
  // A null text or the terminating zero acts as the end code, so the position never runs past the
  // string.
  char c = text && text[typer_pos] ? text[typer_pos] : '@';
  // The end code holds without moving on, so it is read again after its pause.
  if (c == '@') {
    typer_pause = 600;
    typer_end = 1;
  } else {
    type_code(c);
  }
  typer_char_count = 0;
}

static void grid_edge(int e) {
  int a = grid_edges[e][0], b = grid_edges[e][1];
  gfx_draw_line_spans((int)(160 + grid_x[a]), (int)(176 + grid_y[a]), (int)(160 + grid_x[b]), (int)(176 + grid_y[b]), 0,
                      0, 255, 0);
}

void scene_musicdisk_info_grid() {
  scene_musicdisk_clear_main();
  if (typer_end && typer_done) return;
  gfx_form = GFX_FORM_KIT;
  gfx_form.line_order = GFX_LINE_PLAIN;
  gfx_buffer_a = main_pixels;
  gfx_buffer_b = nullptr;
  for (int i = 0; i < GRID_POINTS; i++) {
    float x, y, z;
    gfx_rotate_point(grid[i].x, grid[i].y, grid[i].z, ax, ay, az, &x, &y, &z);
    // The product is shifted by 16 and doubled, which cancels the table's 15-bit scale: amplitude
    // 24 at a full crest gives 11, then 22 pixels. It is applied after the rotation, so the wave
    // moves points straight up and down on the screen.
    y -= (float)(2 * (short)((wave_amplitude * wave_tables[wave_mode][i]) >> 16));
    grid_x[i] = 325 * x / (z + 625);
    grid_y[i] = 325 * y / (z + 625);
    // A larger z is farther away, as the division above shrinks it more.
    grid_behind[i] = z >= -20;
  }
  // The order gives the depth: far edges, ball, near edges. An edge is judged by its first point
  // alone, so it falls into exactly one of the two passes.
  for (int e = 0; e < GRID_EDGES; e++)
    if (grid_behind[grid_edges[e][0]]) grid_edge(e);
  int y = ball_heights[(int)info_ball_count % WAVE_STEPS];
  if (y >= 0) scene_musicdisk_draw_ball(15, 2, 160, y);
  for (int e = 0; e < GRID_EDGES; e++)
    if (!grid_behind[grid_edges[e][0]]) grid_edge(e);
  if (!info_hold) {
    const float f = frame_speed;
    info_ball_count += 0.5f * f;
    if (scene_round(info_ball_count) >= WAVE_STEPS) info_ball_count = 0;
    // Amplitude, mode and angles set here take effect in the next frame's drawing.
    wave_amplitude = wave_amplitudes[(int)wave_count % WAVE_STEPS];
    wave_count += 0.5f * f;
    int w = scene_round(wave_count);
    // A step of more than one count may pass a switching count without
    // landing on it, so the modes switch once the count has reached them.
    if (w >= WAVE_STEPS) {
      wave_mode = 0;
      wave_count = 0;
    } else if (w >= 399) {
      wave_mode = 2;
    } else if (w >= 339) {
      wave_mode = 1;
    }
    // The tilt speed eases from 0 to -1 over about 20 units; sy and sz stay 0, so only ax turns.
    if (sx > -1)
      sx -= 0.05f * f;
    else
      sx = -1;
    ax += sx * f;
    ay += sy * f;
    az += sz * f;
  }
  if (ax > 360) ax = 0;
  if (ay > 360) ay = 0;
  if (az > 360) az = 0;
}

// The info texture over the main quad, with the typer's fade level.
void scene_musicdisk_typer_quads() {
  glBindTexture(GL_TEXTURE_2D, scene_textures[1]);
  if (info_changed) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 512, 256, GL_RGBA, GL_UNSIGNED_BYTE, info_pixels);
    info_changed = 0;
  }
  const float s = (float)musicdisk_scale;
  glBegin(GL_QUADS);
  glColor4f(1.0f, 1.0f, 1.0f, info_alpha);
  glTexCoord2f(0.0f, 0.0f);
  glVertex2f((float)centre_x, (float)centre_y);
  // 0.625 is 320 / 512, the used part of the texture's width.
  glTexCoord2f(0.625f, 0.0f);
  glVertex2f(centre_x + 320 * s, (float)centre_y);
  glTexCoord2f(0.625f, 0.5f);
  glVertex2f(centre_x + 320 * s, centre_y + 256 * s);
  glTexCoord2f(0.0f, 0.5f);
  glVertex2f((float)centre_x, centre_y + 256 * s);
  glEnd();
}

}  // namespace musicdisk
