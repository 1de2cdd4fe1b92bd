// The field of balls and its choreography, the revealed text, and the frame.
#include "spritefield.h"

#include <cmath>
#include <cstring>

#include "sc68host.h"
#include "scene_common.h"
#include "scene_frame.h"
#include "scene_lookup.h"
#include "scene_random.h"
#include "wgl.h"
#include "win32.h"

namespace spritefield {

// Projects a field of balls from depth onto the screen over text that appears character by
// character. Timer ticks raise field_ticks, and the next draw then advances the motion script,
// angles, drift and depths by one step; frames between ticks draw the balls where they stand. The
// text cycles through reveal, hold, fade and the next text, passing control by the flags
// text_complete and text_fade_request. Font and balls share one pixel buffer, uploaded when
// buffer_dirty is set.
const SpritefieldData* spritefield_data = nullptr;

const char field_charset[] = "0123456789 ABCDEFGHIJKLMNOPQRSTUVWXYZ ";
unsigned char pixel_buffer[512 * 512 * 4];
int buffer_dirty;
int cosine[360];
FieldSprite sprites[SPRITEFIELD_SPRITES];
int entry_index, countdown, depth_step, turn_a, turn_b, respawn_mode, x_drift, y_drift;
int pos_x, pos_y, angle_a, angle_b;
int spread_p, spread_q, alt_y, edge_x, edge_y, alternate;
int random_seed;
float field_ticks, field_alpha;
int fade_in, tick_flag;
int glyph_cells[SPRITEFIELD_MAX_ROWS][SPRITEFIELD_COLUMNS];
int line_counts[SPRITEFIELD_MAX_TEXTS];
float reveal_point, text_alpha;
int text_index, text_complete, text_fade_request;
FrameTimer text_timer;

namespace {

FrameTimer tick_timer;
const unsigned char BALL_COLOURS[4][3] = {{0, 0, 0}, {34, 17, 136}, {85, 85, 204}, {153, 153, 221}};

void put(int x, int y, const unsigned char* rgb) {
  unsigned char* p = pixel_buffer + 4 * (y * spritefield_data->row_pixels + x);
  p[0] = rgb[0], p[1] = rgb[1], p[2] = rgb[2], p[3] = 255;
}

void convert_sheet() {
  for (int y = 0; y < SPRITEFIELD_SHEET_H; y++)
    for (int x = 0; x < SPRITEFIELD_SHEET_W; x++) {
      const int i = spritefield_data->sheet[y * SPRITEFIELD_SHEET_W + x];
      // The 8-row shift leaves the top of the buffer to the font. Index 0 and indices above 3 stay
      // transparent.
      if (i > 0 && i < 4) put(x, y + 8, BALL_COLOURS[i]);
    }
}

void convert_font() {
  static const unsigned char WHITE[3] = {255, 255, 255};
  for (int y = 0; y < SPRITEFIELD_FONT_H; y++)
    for (int x = 0; x < SPRITEFIELD_FONT_W; x++)
      if (spritefield_data->font[y * SPRITEFIELD_FONT_W + x]) put(x, y, WHITE);
}

// Lines of a text: whole 40-character lines before its '@', no more than the grid holds.
int lines_of(const SpritefieldText& t) {
  // Integer division drops an unfinished line, so a length of 130 gives 3 lines. cell_rows must
  // not exceed SPRITEFIELD_MAX_ROWS, as the result indexes glyph_cells.
  const int lines = t.length / SPRITEFIELD_COLUMNS;
  return lines < spritefield_data->cell_rows ? lines : spritefield_data->cell_rows;
}

void init_sprites() {
  for (int i = 0; i < SPRITEFIELD_SPRITES; i++) {
    sprites[i].x = scene_spritefield_random(2);
    sprites[i].y = scene_spritefield_random(2);
    // Steps of 1232 spread the balls through depth, wrapping at 65536. A depth of 0 is replaced
    // because depth is later a divisor.
    int d = (scene_spritefield_random(2) + 2000 + 1232 * i) & 0xFFFF;
    sprites[i].depth = d == 0 ? 32767 : d;
  }
}

}  // namespace

// Returns a value from -512n to 512n - 1; n must be a power of two for the mask to work. With seed
// 0, r = 1000 and n = 2 the result is 2000 - 1024 = 976, and the seed becomes 3000. Masking the
// seed to 16 bits keeps the sums small.
int scene_spritefield_random(int n) {
  const int r = scene_rand() % 32767;
  const int result = ((random_seed + 2 * r) & (1024 * n - 1)) - 512 * n;
  random_seed = (2 * random_seed + 3 * r) & 0xFFFF;
  return result;
}

void scene_spritefield_load_motion(int entry) {
  const MotionEntry& m = motion_table[entry];
  countdown = m.ticks;
  depth_step = m.depth_step;
  // Halving truncates toward zero, so a turn of 1 becomes 0 and 3 becomes 1.
  turn_a = m.turn_a / 2;
  turn_b = m.turn_b / 2;
  respawn_mode = m.respawn_mode;
  x_drift = m.x_drift;
  y_drift = m.y_drift;
}

void scene_spritefield_respawn(FieldSprite& s) {
  static const int SPREADS[4][2] = {{200, -200}, {500, -500}, {80, -80}, {300, 300}};
  s.depth = 32767;
  s.x = scene_spritefield_random(2);
  s.y = 150;
  switch (respawn_mode) {
    case 0:
      s.y = scene_spritefield_random(2);
      break;
    case 1:
      break;
    case 2:
      s.y = alt_y;
      alt_y = -alt_y;
      break;
    case 3: case 4: case 5: case 6:
      spread_p = SPREADS[respawn_mode - 3][0];
      spread_q = SPREADS[respawn_mode - 3][1];
      // Respawns take turns between a fixed y and a fixed x, and each edge swaps sides after use.
      // In mode 3, starting from edges of 200, the fixed values run y 200, x 200, y -200, x -200.
      // After a change of mode the stored edges are used once more before the new spread applies.
      if (alternate) {
        alternate = 0;
        s.y = scene_spritefield_random(1);
        s.x = edge_x;
        edge_x = edge_x < 0 ? spread_p : spread_q;
      } else {
        alternate = 1;
        s.y = edge_y;
        s.x = scene_spritefield_random(1);
        edge_y = edge_y < 0 ? spread_p : spread_q;
      }
      break;
    default:
      break;
  }
}

// Also makes the text opaque again, so the text after a fade starts at full alpha.
void scene_spritefield_clear_cells() {
  memset(glyph_cells, 0, sizeof glyph_cells);
  text_alpha = 1.0f;
}

void scene_spritefield_field_fade() {
  if (fade_in) {
    field_alpha += 0.01f * frame_speed;
    if (field_alpha >= 1.0f) field_alpha = 1.0f, fade_in = 0;
  }
}

void scene_spritefield_field_step(void (*draw)(int x, int y, int frame)) {
  if (field_ticks >= 1.0f) {
    field_ticks = 0.0f;
    tick_flag = 1;
    // An entry loaded here drives this tick and the following `ticks` ones, so a value of 100
    // lasts 101 ticks.
    if (countdown > 0) {
      countdown--;
    } else {
      entry_index = (entry_index + 1) % SPRITEFIELD_MOTIONS;
      scene_spritefield_load_motion(entry_index);
    }
    pos_x += x_drift;
    pos_y += y_drift;
    angle_a += turn_a;
    angle_b += turn_b;
    if (angle_a > 360) angle_a = 0;
    if (angle_a < 0) angle_a = 360;
    if (angle_b > 360) angle_b = 0;
    if (angle_b < 0) angle_b = 360;
  }
  // Values are scaled by 256, and s is the cosine of angle_b + 90, which is minus its sine. Equal
  // angles give a plain rotation; different ones also distort the field.
  const long long c = cosine[scene_wrap(angle_a, 360)], s = cosine[scene_wrap(angle_b + 90, 360)];
  for (FieldSprite& sp : sprites) {
    int d = sp.depth;
    // Restarting at the far depth keeps the divisor below positive.
    if (d <= 0) {
      d = sp.depth = 32767;
    } else if (tick_flag) {
      sp.depth = d - depth_step;
    }
    // Perspective: an x of 512 gives 64 at depth 32767 and 512 at depth 4096. The products with c
    // and s can reach the limits of 32 bits at small depths, hence long long.
    const long long X = (long long)sp.x * 4096 / d, Y = (long long)sp.y * 4096 / d;
    const int rx = (int)((X * c - Y * s) / 256), ry = (int)((Y * c + X * s) / 256);
    const int sx = rx + pos_x, sy = ry + pos_y;
    // Positions are in half-size pixels, so 304 becomes 608 and leaves room for a 32-pixel ball
    // within 640. A ball outside is respawned at once and not drawn until a later frame.
    if (sx >= 0 && sx <= 304 && sy >= 0 && sy <= 240) {
      if (draw) draw(2 * sx, 2 * sy, (d / 2048) % 16);
    } else {
      scene_spritefield_respawn(sp);
    }
  }
  tick_flag = 0;
}

void scene_spritefield_text_fade() {
  const SpritefieldData* data = spritefield_data;
  if (text_fade_request) {
    if (text_alpha > 0.0f) text_alpha -= 0.008f * frame_speed;
    if (text_alpha <= 0.0f) {
      text_alpha = 0.0f;
      text_complete = text_fade_request = 0;
      reveal_point = 0.0f;
      text_index = (text_index + 1) % data->text_count;
      scene_spritefield_clear_cells();
    }
  }
}

void scene_spritefield_text_step(void (*draw)(int x, int y, int glyph)) {
  const SpritefieldData* data = spritefield_data;
  const SpritefieldText& t = data->texts[text_index];
  const int lines = line_counts[text_index], at = scene_round(reveal_point), top = data->text_top;
  for (int j = 0; j < lines; j++)
    for (int k = 0; k < SPRITEFIELD_COLUMNS; k++) {
      // A cell is filled while reveal_point rounds to its number, about five frames at a
      // frame_speed of 1, and then keeps its glyph until the cells are cleared.
      if (SPRITEFIELD_COLUMNS * j + k == at)
        glyph_cells[j][k] = scene_charset_index(t.text[at], field_charset, SPRITEFIELD_ABSENT_GLYPH);
      if (glyph_cells[j][k] != 0 && draw) draw(SPRITEFIELD_TEXT_X + 16 * k, top + SPRITEFIELD_LINE_SPACING * j, glyph_cells[j][k]);
    }
  if (!text_complete) {
    if (at < SPRITEFIELD_COLUMNS * lines) {
      reveal_point += 0.2f * frame_speed;
    } else {
      text_complete = 1;
      // One past the last cell, so no cell matches during the hold and the fade.
      reveal_point = (float)(SPRITEFIELD_COLUMNS * lines);
      shell_timer_start(text_timer);
    }
  }
}

void scene_spritefield_setup() {
  const double pi = 3.14159265358979323846;
  for (int d = 0; d < 360; d++) cosine[d] = (int)std::lround(256.0 * std::cos(d * pi / 180.0));
  centre_x = (window_width - 640) / 2;
  centre_y = fullscreen ? 0 : (window_height - 512) / 2;
  memset(pixel_buffer, 0, sizeof pixel_buffer);
  buffer_dirty = 1;
  entry_index = 0;
  pos_x = 160, pos_y = 128;
  angle_a = angle_b = 0;
  spread_p = 500, spread_q = -500;
  alt_y = 350, edge_x = edge_y = 200, alternate = 0;
  random_seed = 0;
  field_ticks = field_alpha = 0.0f;
  fade_in = 1, tick_flag = 0;
  convert_sheet();
  init_sprites();
  scene_spritefield_load_motion(0);
  // The text: the cells, the font strip and each text's line count.
  scene_spritefield_clear_cells();
  convert_font();
  for (int i = 0; i < spritefield_data->text_count; i++) line_counts[i] = lines_of(spritefield_data->texts[i]);
  reveal_point = 0.0f;
  text_index = text_complete = text_fade_request = 0;
}

void scene_init() {
  sc68host_set_switch_tune(spritefield_data->tune, spritefield_data->tune_size);
  sc68host_start(spritefield_data->tune, spritefield_data->tune_size);
  shell_create_textures();
  scene_spritefield_setup();
}

namespace {

// frame_rows gives a ball's first sheet row and its height; the 8 added skips the font rows. Balls
// are drawn at twice their size.
void draw_ball(int x, int y, int frame) {
  const int f = frame_rows[frame][0], h = frame_rows[frame][1];
  const float x0 = (float)(x + centre_x), y0 = (float)(y + centre_y);
  scene_rect_vertices(0.0f, (f + 8) / 512.0f, 0.03125f, (f + 8 + h) / 512.0f, x0, y0, x0 + 32.0f, y0 + 2.0f * h);
}

void draw_tile(int x, int y, int glyph) {
  const float x0 = (float)(x + centre_x), y0 = (float)(y + centre_y);
  scene_rect_vertices(8 * glyph / 512.0f, 0.0f, (8 * glyph + 8) / 512.0f, 0.015625f, x0, y0, x0 + 16.0f, y0 + 16.0f);
}

}  // namespace

int scene_draw() {
  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glBindTexture(GL_TEXTURE_2D, scene_textures[0]);
  if (buffer_dirty) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, spritefield_data->upload_w, spritefield_data->upload_h, GL_RGBA,
                    GL_UNSIGNED_BYTE, pixel_buffer);
    buffer_dirty = 0;
  }
  // Fading runs before the colour is set, because finishing a fade clears the cells and restores
  // the alpha for the next text in this same frame.
  scene_spritefield_text_fade();
  glBegin(GL_QUADS);
  glColor4f(1.0f, 1.0f, 1.0f, text_alpha);
  scene_spritefield_text_step(draw_tile);
  glEnd();
  scene_spritefield_field_fade();
  glBegin(GL_QUADS);
  glColor4f(1.0f, 1.0f, 1.0f, field_alpha);
  scene_spritefield_field_step(draw_ball);
  glEnd();
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_BLEND);
  glFlush();
  return 1;
}

void scene_spritefield_start_ticks() { shell_timer_start(tick_timer); }

void scene_spritefield_ticks() {
  if (shell_timer_elapsed(tick_timer, 0.02f)) {
    field_ticks += 1.0f;
    shell_timer_start(tick_timer);
  }
  // The request is repeated while text_complete stays set; the end of the fade clears both flags.
  if (text_complete && shell_timer_elapsed(text_timer, SPRITEFIELD_TEXT_HOLD)) text_fade_request = 1;
}

void scene_spritefield_message(UINT message, WPARAM, LPARAM) {
  if (message == WM_RBUTTONUP && right_button_down) sc68host_next_track();
}

}  // namespace spritefield
