// The water, the stars, the pictures, the bobs and the frame.
#include "bouncer.h"

#include <cmath>
#include <cstring>

#include "sc68host.h"
#include "scene_frame.h"
#include "scene_lookup.h"
#include "wgl.h"

namespace bouncer {

// Sets up and draws everything but the letters, which scene_bouncer_step renders into the same
// pixel_buffer. That buffer is an atlas of 400-pixel rows: the letter strip in rows 0 to 269,
// picture 1 from 270, picture 2 from 326 and the bob from 338, and one texture holds it all.
// scene_bouncer_before_draw collects 1/60 s ticks in bob_ticks and letter_ticks, and scene_draw
// spends them, while the stars move by the frame speed instead. Setup must come before the first
// draw, because it fills the tables and the atlas and sets first_frame.
const BouncerData* bouncer_data = nullptr;

unsigned char pixel_buffer[BOUNCER_ROW * BOUNCER_ROWS * 4];
int strip_w = 352;
int picture_x;
int cos_table[1024], bob_x[1024], bob_y[1024];
int bob_p, bob_q;
unsigned char ramp4[248][3];
Star stars[BOUNCER_STARS];
float bob_ticks, letter_ticks;
int letters_held, first_frame = 1, strip_upload = 1;

namespace {

// The class sets both grey and speed, so brighter stars are faster: class 2 has grey 204 and speed
// 4, class 0 grey 136 and speed 2.
const unsigned char STAR_CLASSES[BOUNCER_STARS] = {
    1, 2, 0, 0, 1, 0, 1, 1, 0, 1, 1, 2, 1, 2, 2, 1, 0, 1, 0, 1, 1, 0, 0, 2, 2, 0, 0, 1, 0, 1, 0, 0, 2, 2, 2, 1, 0, 1, 0,
    2, 1, 0, 0, 2, 0, 2, 0, 1, 1, 0, 1, 2, 0, 0, 1, 0, 1, 1, 0, 1, 1, 2, 1, 2, 2, 1, 0, 1, 0, 1, 1, 0, 0, 2, 2, 0, 0, 1,
    0, 1, 0, 0, 2, 2, 2, 1, 0, 1, 0, 2, 1, 0, 0, 2, 0, 2, 0, 1, 1, 0, 1, 2, 0, 0, 1, 0, 1, 1, 0, 1, 1, 2, 1, 2, 2, 1, 0};
const int STAR_GREYS[3] = {136, 170, 204};
const unsigned char PICTURE1_GREYS[7][3] = {{170, 170, 170}, {153, 153, 153}, {136, 136, 136}, {119, 119, 119},
                                           {102, 102, 102}, {85, 85, 85},    {0, 0, 0}};
const unsigned char PICTURE2_COLOURS[3][3] = {{136, 153, 170}, {102, 119, 136}, {68, 85, 102}};
const unsigned char BOB_COLOURS[3][3] = {{0, 0, 221}, {0, 0, 153}, {0, 0, 85}};
FrameTimer tick_timer;
uint32_t rand_state = 1;

// A linear congruential generator that relies on unsigned wrap-around and returns bits 16 to 30,
// so 0 to 32767. Setup seeds it with 1, which gives the same star field each time.
int crt_rand() {
  rand_state = rand_state * 214013u + 2531011u;
  return (int)((rand_state >> 16) & 0x7FFF);
}

// Picture 1's colour 7 is a blue that deepens down the rows.
int picture1_blue(int row) {
  if (row < 10 || row >= 54) return 0;
  if (row < 14) return 17;
  if (row >= 40) return 255;
  // Two rows share a shade: row 20 gives 34 + 17 * 3 = 85, and row 39 ends at 238 before the full
  // 255.
  return 34 + 17 * ((row - 14) / 2);
}

RgbaBuffer buffer() { return RgbaBuffer{pixel_buffer, BOUNCER_ROW, BOUNCER_ROWS}; }

void convert(const unsigned char* picture, int w, int h, int first_row, const unsigned char (*colours)[3], int count,
             bool deepening_blue) {
  for (int y = 0; y < h; y++)
    for (int x = 0; x < w; x++) {
      int v = picture[y * w + x];
      // Value 0 and values without a colour are left as they are, transparent after the clear in
      // setup.
      if (v == 0 || v > count) continue;
      const unsigned char* c = colours[v - 1];
      int b = deepening_blue && v == 7 ? picture1_blue(y) : c[2];
      rgba_put(buffer(), x, first_row + y, c[0], c[1], b, 255);
    }
}

void build_ramp() {
  unsigned char e[62][3];
  for (int i = 0; i <= 15; i++) e[i][0] = 0, e[i][1] = 0, e[i][2] = (unsigned char)(17 * i);
  // Black rises to blue over entries 0 to 15, then blue to white up to entry 30.
  for (int i = 16; i <= 30; i++) e[i][0] = e[i][1] = (unsigned char)(17 * (i - 15)), e[i][2] = 255;
  memcpy(e[31], e[30], 3);
  // The second half mirrors the first, so the ramp returns to black at entry 61. Each entry then
  // fills four places of ramp4: place 40 takes entry 10, blue 170.
  for (int i = 0; i <= 30; i++) memcpy(e[61 - i], e[i], 3);
  for (int j = 0; j < 248; j++) memcpy(ramp4[j], e[j / 4], 3);
}

}  // namespace

void scene_bouncer_setup() {
  strip_w = fullscreen ? 400 : 352;
  // The strip is drawn at double size, so a window 720 wide leaves (720 - 704) / 2 = 8 pixels on
  // the left.
  centre_x = (window_width - 2 * strip_w) / 2;
  centre_y = (window_height - 540) / 2;
  // The pictures and bobs are laid out for a strip of 352; the wider one of 400 moves them 48
  // pixels right.
  picture_x = strip_w - 352;
  rand_state = 1;
  for (int i = 0; i < 512; i++) cos_table[i] = (int)std::lround(16380.0 * std::cos(M_PI * i / 512.0));
  // Half a turn is computed and mirrored, so 1024 entries make a full turn and an index can wrap
  // with & 1023. Entries 511 and 512 are equal, as are 1023 and 0.
  for (int i = 0; i < 512; i++) cos_table[1023 - i] = cos_table[i];
  for (int k = 0; k < 1024; k++) {
    // 16380 * 272 / 65536 is just under 68, so bob_x swings about 68 around 84, and bob_y about 42
    // around 42.
    bob_x[k] = 84 + scene_fix16_to_int(cos_table[k] * 272);
    bob_y[k] = 42 + scene_fix16_to_int(cos_table[k] * 168);
  }
  bob_p = bob_q = 0;
  for (int k = 0; k < BOUNCER_STARS; k++) {
    stars[k].y = (float)(4 * k);
    stars[k].cls = STAR_CLASSES[k];
    stars[k].speed = (float)(stars[k].cls + 2);
    stars[k].x = (float)(crt_rand() % (2 * strip_w));
  }
  build_ramp();
  memset(pixel_buffer, 0, sizeof pixel_buffer);
  convert(bouncer_data->picture1, BOUNCER_PICTURE1_W, BOUNCER_PICTURE1_H, 270, PICTURE1_GREYS, 7, true);
  convert(bouncer_data->picture2, BOUNCER_PICTURE2_W, BOUNCER_PICTURE2_H, 326, PICTURE2_COLOURS, 3, false);
  convert(bouncer_data->bob, BOUNCER_BOB_W, BOUNCER_BOB_H, 338, BOB_COLOURS, 3, false);
  // Slot 0 is the rightmost and newest letter. The strip starts full of spaces, and the zero
  // countdown makes the first step bring in a letter.
  for (int k = 0; k < BOUNCER_SLOTS; k++) slots[k] = LetterSlot{BOUNCER_SPACE, 0, 408 - 16 * k, 0};
  scroller = ScrollerState{};
  scroller.speed = 2;
  bob_ticks = letter_ticks = 0.0f;
  letters_held = 0;
  first_frame = strip_upload = 1;
}

void scene_bouncer_move_stars(float s) {
  for (Star& st : stars) {
    st.x += (float)(int)st.speed * s * 1.5f;
    if (scene_round(st.x) >= 2 * strip_w) st.x = 0.0f;
  }
}

// Bends the star's straight path with a sine of its own position. With strip_w 352, x = 352 gives
// 352 * sin(1) + 25, drawn at 321 plus centre_x. The stored position stays straight, so the bend
// does not build up.
void scene_bouncer_star_place(int k, int* x, int* y) {
  const Star& st = stars[k];
  *x = (int)(st.x * std::sin(st.x / (float)strip_w) + 25.0f) + centre_x;
  *y = (int)(st.y * std::sin(st.y / 270.0f) + 17.0f) + centre_y;
}

// Both coordinates sum two table entries, and each bob is a fixed phase step behind or ahead of
// its neighbour. The walk uses copies, so bob_p and bob_q stay the phases of bob 0 and change only
// in the tick and in setup.
void scene_bouncer_bob_places(int xs[BOUNCER_BOBS], int ys[BOUNCER_BOBS]) {
  int a = bob_p, b = bob_q, c = bob_p, d = bob_q;
  for (int k = 0; k < BOUNCER_BOBS; k++) {
    xs[k] = bob_x[c] + bob_x[d];
    ys[k] = bob_y[a] + bob_y[b];
    a = (a + 25) & 1023;
    b = (b + 30) & 1023;
    c = (c + 38) & 1023;
    d = (d + 24) & 1023;
  }
}

void scene_bouncer_bob_tick() {
  if (bob_ticks >= 1.0f) {
    // Set to zero rather than lowered by 1, so several waiting ticks still make one move.
    bob_ticks = 0.0f;
    bob_p = (bob_p + 12) & 1023;
    bob_q = (bob_q + 15) & 1023;
  }
}

void scene_bouncer_start_ticks() { shell_timer_start(tick_timer); }

void scene_bouncer_before_draw() {
  // One call adds at most one tick however long the frame took, so below 60 frames a second the
  // motion slows down instead of jumping.
  if (shell_timer_elapsed(tick_timer, 0.016666668f)) {
    bob_ticks += 1.0f;
    letter_ticks += 1.0f;
    shell_timer_start(tick_timer);
  }
}

void scene_init() {
  sc68host_start(bouncer_data->tune, bouncer_data->tune_size);
  shell_create_textures();
  // Setup fills just the memory copy; the first scene_draw uploads it, as first_frame is set.
  scene_bouncer_setup();
}

int scene_draw() {
  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_SCISSOR_TEST);
  const float cx = (float)centre_x, cy = (float)centre_y, px = (float)picture_x;
  glLineWidth(2.0f);
  glBegin(GL_LINES);
  // Depth testing is off, so drawing order decides what covers what: water, stars, pictures, bobs,
  // then letters.
  for (int i = 0; i < 7; i++) {
    glColor3ub(0, 0, (GLubyte)(17 * (i + 1)));
    glVertex2f(0.0f, cy + 478 + 2 * i);
    glVertex2f((float)window_width, cy + 478 + 2 * i);
  }
  glEnd();
  glColor3ub(0, 0, 102);
  scene_flat_quad(0.0f, cy + 490, (float)window_width, (float)window_height);
  scene_bouncer_move_stars(frame_speed);
  glPointSize(2.0f);
  glBegin(GL_POINTS);
  for (int k = 0; k < BOUNCER_STARS; k++) {
    int x, y, g = STAR_GREYS[stars[k].cls];
    scene_bouncer_star_place(k, &x, &y);
    glColor3ub((GLubyte)g, (GLubyte)g, (GLubyte)g);
    glVertex2i(x, y);
  }
  glEnd();
  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glEnable(GL_ALPHA_TEST);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glBindTexture(GL_TEXTURE_2D, scene_textures[0]);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  if (first_frame) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, BOUNCER_ROW, BOUNCER_ROWS, GL_RGBA, GL_UNSIGNED_BYTE, pixel_buffer);
    first_frame = strip_upload = 0;
  } else if (strip_upload) {
    // The pictures below the strip never change after setup, so later uploads send the 270 strip
    // rows alone.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, BOUNCER_ROW, BOUNCER_STRIP_ROWS, GL_RGBA, GL_UNSIGNED_BYTE, pixel_buffer);
    strip_upload = 0;
  }
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  scene_textured_rect(0.0f, 270.0f / 512.0f, 272.0f / 512.0f, 326.0f / 512.0f, px + 80, cy + 12, px + 624, cy + 124);
  scene_textured_rect(0.0f, 326.0f / 512.0f, 64.0f / 512.0f, 338.0f / 512.0f, px + 548, cy + 500, px + 676, cy + 524);
  int xs[BOUNCER_BOBS], ys[BOUNCER_BOBS];
  scene_bouncer_bob_places(xs, ys);
  for (int k = 0; k < BOUNCER_BOBS; k++) {
    float x = px + 2.0f * xs[k], y = cy + 122 + 2.0f * ys[k];
    scene_textured_rect(0.0f, 338.0f / 512.0f, 16.0f / 512.0f, 353.0f / 512.0f, x, y, x + 32, y + 30);
  }
  scene_bouncer_bob_tick();
  if (letter_ticks >= 1.0f) {
    letter_ticks = 0.0f;
    // The upload for this frame is already done, so the strip rendered here is seen in the next
    // one. While the letters are held their tick is still used up, so none wait for the release.
    if (!letters_held) scene_bouncer_step();
  }
  // 209 rows become 418 pixels, a doubling like that of the width; strip rows from 209 on are not
  // shown.
  scene_textured_rect(0.0f, 0.0f, (float)strip_w / 512.0f, 209.0f / 512.0f, cx, cy + 124, cx + 2 * strip_w, cy + 542);
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_ALPHA_TEST);
  glDisable(GL_BLEND);
  glFlush();
  return 1;
}

}  // namespace bouncer
