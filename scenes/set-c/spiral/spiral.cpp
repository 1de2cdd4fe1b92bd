// The sprite spiral: tables, placement, the turn machine, the sprites' paths
// and the frame.
#include "spiral.h"

#include <cmath>
#include <cstring>

#include "kernel32.h"
#include "scene_frame.h"
#include "wgl.h"

namespace spiral {

// Moves a ring of sprites outward along a spiral that turns one way, pauses and turns back, with a
// text strip drawn after them. scene_spiral_setup clears the buffer, builds the tables and resets
// the counters before the first frame. In each frame the scroller steps, changed rows are
// uploaded, and scene_spiral_update moves the sprites when its countdown runs out; between updates
// the stored positions are drawn again.
const unsigned char SPIRAL_PALETTE[8][3] = {{0, 0, 0},       {255, 255, 255}, {221, 221, 221}, {187, 187, 187},
                                            {153, 153, 153}, {119, 119, 119}, {85, 85, 85},    {51, 51, 51}};
const SpiralData* spiral_data = nullptr;

unsigned char spiral_buffer[SPIRAL_STRIP_W * SPIRAL_BUFFER_ROWS * 4];
int full_upload = 1, scroll_dirty = 0;

int sine_table[SPIRAL_SINE];
int sprite_angle[SPIRAL_SPRITES], sprite_radius[SPIRAL_SPRITES];
SpiralSprite sprites[SPIRAL_SPRITES];
float spiral_countdown = 0.0f, sprite_rate = SPIRAL_RATE, turn_countdown = 0.0f, pause_countdown = SPIRAL_FIRST_PAUSE;
int turn_backwards = 0;
int band_height = 400, strip_y = 90, scissor_y = 0;
unsigned int start_tick = 0;
float speed_total = 0.0f;
int music_flag = 1;

namespace {

const RgbaBuffer BUFFER = {spiral_buffer, SPIRAL_STRIP_W, SPIRAL_BUFFER_ROWS};

void build_sine() {
  // Entries are even and run from -256 to 256, so 256 stands for 1 in the placement below.
  for (int a = 0; a < SPIRAL_SINE; a++) sine_table[a] = 2 * (int)std::floor(128.0 * std::sin(a * M_PI / 180.0));
  // These angles give whole numbers, where floor hangs on the last bit of the sine: at 30 degrees
  // 64 gives 128, but a hair less gives 126. Fixed values remove that; 180 takes -2, the result
  // for a sine just below zero.
  sine_table[30] = 128;
  sine_table[180] = -2;
  sine_table[330] = -128;
}

// The picture frame of a sprite at radius r: small near the centre, larger further out.
int frame_of(int r) {
  // Frame 0 is not drawn, so a sprite sent back to the centre is hidden at radius 0 and 2 and
  // reappears at 4 with frame 3.
  if (r <= 3) return 0;
  if (r <= 20) return 3;
  if (r <= 50) return 2;
  return 1;
}

void draw_sprite(int x, int y, int n) {
  float s0 = (float)(16 * n) / 512.0f, s1 = (float)(16 * n + 16) / 512.0f;
  float X = (float)(centre_x + 2 * x), Y = (float)(centre_y + 2 * y);
  scene_rect_vertices(s0, 1.0f / 32.0f, s1, 1.0f / 16.0f, X, Y, X + 32.0f, Y + 32.0f);
}

}  // namespace

void scene_spiral_init_tables() {
  for (int r = 0; r < SPIRAL_SHEET_H; r++)
    for (int c = 0; c < SPIRAL_SHEET_W; c++) {
      // The mask keeps the index within the eight colours. Colour 0 is not written and stays
      // transparent only because scene_spiral_setup cleared the buffer first.
      int k = spiral_data->sprite[r * SPIRAL_SHEET_W + c] & 7;
      if (k) rgba_put(BUFFER, c, SPIRAL_GLYPH + r, SPIRAL_PALETTE[k][0], SPIRAL_PALETTE[k][1], SPIRAL_PALETTE[k][2], 255);
    }
  for (int i = 0; i < SPIRAL_SPRITES; i++) {
    // Each sprite is 20 degrees further round and 3 further out than the one before: sprite 5
    // starts at 100 degrees, radius 15.
    sprite_angle[i] = (20 * i) % 360;
    sprite_radius[i] = 3 * i;
  }
}

void scene_spiral_setup() {
  memset(spiral_buffer, 0, sizeof spiral_buffer);
  memset(scroll_mask, 0, sizeof scroll_mask);
  full_upload = 1;
  scroll_dirty = 0;
  scroll_pos = glyph_countdown = 0;
  scroll_pacing = ScrollPacing{0, SPIRAL_SCROLL_K, SPIRAL_SCROLL_RELOAD, SPIRAL_SCROLL_RELOAD, scene_spiral_scroll_step};
  build_sine();
  memset(sprites, 0, sizeof sprites);
  spiral_countdown = 0.0f;
  sprite_rate = SPIRAL_RATE;
  turn_countdown = 0.0f;
  pause_countdown = SPIRAL_FIRST_PAUSE;
  turn_backwards = 0;
  speed_total = 0.0f;
  scene_spiral_init_tables();
  band_height = 400;
  strip_y = 90;
  centre_x = (window_width - 640) / 2;
  centre_y = (window_height - 512) / 2;
  // glScissor counts from the window's lower edge: skipping 112 rows leaves the upper 400 of the
  // 512-row picture.
  scissor_y = centre_y + 112;
  if (fullscreen) {
    centre_x = centre_y = scissor_y = 0;
    band_height = 480;
    strip_y = 110;
  }
}

void scene_init() {
  shell_create_textures();
  scene_spiral_setup();
}

void scene_mark_start_tick() { start_tick = GetTickCount(); }

void scene_spiral_turn() {
  turn_countdown -= 1.0f;
  // The test for exactly zero needs whole starting counts. The last call of a turn only flips the
  // direction for the next one and starts the pause, so a count of 4 would give three rotations, 6
  // degrees.
  if (turn_countdown == 0.0f) {
    turn_backwards = !turn_backwards;
    pause_countdown = SPIRAL_TURN_TICKS;
    return;
  }
  for (int& a : sprite_angle) {
    if (turn_backwards) {
      a -= 2;
      // Angles must stay in 0 to 359, as they index the sine table directly.
      if (a < 0) a += 360;
    } else {
      a += 2;
      if (a >= 360) a -= 360;
    }
  }
}

int scene_spiral_update() {
  spiral_countdown -= frame_speed * sprite_rate;
  // At most one update a frame, however large frame_speed is; the reload below drops the
  // overshoot.
  if (!(spiral_countdown < 0.0f)) return 0;
  if (turn_countdown > 0.0f) {
    scene_spiral_turn();
  } else {
    pause_countdown -= 1.0f;
    if (pause_countdown == 0.0f) {
      turn_countdown = SPIRAL_TURN_TICKS;
      scene_spiral_turn();
    }
  }
  const int middle = band_height / 4, bottom = band_height / 2 - 16;
  for (int i = 0; i < SPIRAL_SPRITES; i++) {
    int a = sprite_angle[i], r = sprite_radius[i];
    // The shift by 7 makes the offset twice the radius: at 90 degrees, radius 30, 256 * 30 >> 7 =
    // 60, so x is 220. The y line reads the table 90 degrees on, which gives the cosine.
    int x = ((sine_table[a] * r) >> 7) + 160;
    x %= 512;
    int y = ((sine_table[(a + 90) % 360] * r) >> 7) + middle;
    y %= 256;
    // Passing the right or bottom limit sends a sprite back to the centre. % keeps a negative
    // position negative, so one leaving left or up travels on, cut off by the scissor box.
    if (x >= 320 || y >= bottom) {
      r = sprite_radius[i] = 0;
      x = 160;
      y = middle;
    }
    sprite_radius[i] += 2;
    if (sprite_radius[i] == SPIRAL_RADIUS_WRAP) sprite_radius[i] = 0;
    // r is the radius used for this position, before the step of 2, so frame and place match.
    sprites[i] = SpiralSprite{x, y, frame_of(r)};
  }
  spiral_countdown = SPIRAL_TICK_RELOAD;
  return 1;
}

void scene_spiral_update_draw() {
  scene_spiral_update();
  glEnable(GL_SCISSOR_TEST);
  glScissor(centre_x, scissor_y, 640, band_height);
  glBegin(GL_QUADS);
  for (const SpiralSprite& s : sprites)
    if (s.frame != 0) draw_sprite(s.x, s.y, s.frame);
  glEnd();
  glDisable(GL_SCISSOR_TEST);
}

// Asking clears the flag, so call it once a frame and upload what it returns. The first upload
// takes the whole buffer with the sprite sheet; later ones take just the rows above the sheet.
int scene_spiral_rows_to_upload() {
  if (full_upload) {
    full_upload = 0;
    return SPIRAL_BUFFER_ROWS;
  }
  if (scroll_dirty) {
    scroll_dirty = 0;
    return SPIRAL_GLYPH;
  }
  return 0;
}

int scene_draw() {
  scene_reset_frame(SCENE_RESET_STATES_THEN_CLEAR);
  scene_scroll_timed_step(scroll_pacing, frame_speed);
  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glEnable(GL_ALPHA_TEST);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glBindTexture(GL_TEXTURE_2D, scene_textures[0]);
  int rows = scene_spiral_rows_to_upload();
  if (rows) glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, SPIRAL_STRIP_W, rows, GL_RGBA, GL_UNSIGNED_BYTE, spiral_buffer);
  scene_spiral_update_draw();
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  float top = (float)(centre_y + 2 * strip_y + 4);
  scene_textured_rect(0.0f, 0.0f, 320.0f / 512.0f, 1.0f / 32.0f, (float)centre_x, top, (float)(centre_x + 640), top + 32.0f);
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_ALPHA_TEST);
  glDisable(GL_BLEND);
  glFlush();
  return 1;
}

}  // namespace spiral
