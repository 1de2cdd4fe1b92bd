// The fountain: the emitter, the particles, the colour ramps and the frame.
#include "fountain.h"

#include <cmath>
#include <cstring>

#include "sc68host.h"
#include "scene_frame.h"
#include "scene_lookup.h"
#include "wgl.h"

namespace fountain {

const FountainData* fountain_data = nullptr;

unsigned char pixel_buffer[512 * 512 * 4];
int sine[FOUNTAIN_SINE];
Particle particles[FOUNTAIN_PARTICLES];
int particle_count = FOUNTAIN_PARTICLES;
float current_colours[8][3];
// Index of the first colour of the current ramp, so it moves in steps of 8 and returns to 0 at 64.
int target_set;
float colour_countdown = 100.0f, colour_ticks;
float spawn_slot, angles[4];
uint32_t random_s1, random_s2, random_out;
int first_frame = 1, page_upload;

namespace {

const float START_ANGLES[4] = {0.0f, 32.0f, 20.0f, 214.0f};

// Takes one 4-bit part of a 12-bit colour: 0xA53 with shifts 8, 4 and 0 gives 10, 5 and 3.
float nibble(int colour, int shift) { return (float)((colour >> shift) & 15); }

// Moves each component one unit towards its target, so 3 reaches 10 after seven calls. No fade
// needs more than 15 calls, and each countdown round makes at least 49.
void step_colours() {
  for (int c = 0; c < 8; c++) {
    int target = fountain_data->colours[target_set + c];
    for (int k = 0; k < 3; k++) {
      float want = nibble(target, 8 - 4 * k);
      float& v = current_colours[c][k];
      if (v < want) v += 1.0f;
      else if (v > want) v -= 1.0f;
      // Snapping to the exact target stops a component from stepping back and forth around it.
      if (scene_round(v) == scene_round(want)) v = want;
    }
  }
}

void gl_point(int x, int y, const float* rgb) {
  glColor3f(rgb[0] / 15.0f, rgb[1] / 15.0f, rgb[2] / 15.0f);
  glVertex2i(x, y);
}

}  // namespace

void scene_dots_random() {
  // Two generators mixed: a linear congruential word and a xorshift word.
  random_s1 = random_s1 * 1103515245u + 12345u;
  random_s2 ^= random_s2 << 13;
  random_s2 ^= random_s2 >> 17;
  random_s2 ^= random_s2 << 5;
  random_out = (random_s1 >> 8) ^ random_s2 ^ (random_out >> 3);
}

void scene_dots_update(float s, void (*plot)(int x, int y, const float* rgb)) {
  colour_ticks += s;
  if (colour_ticks >= 1.0f) {
    // The remainder is dropped, so the colours step at most once a frame: at speed 0.5 every
    // second frame, at speed 2 still once.
    colour_ticks = 0.0f;
    colour_countdown -= 1.0f;
    if (colour_countdown < 1.0f) colour_countdown = 100.0f;
    if (colour_countdown > 50.0f) step_colours();
    // The exact comparison works because the countdown only holds whole numbers. The new ramp is
    // picked while stepping is off, and the fade towards it starts when the countdown returns to
    // 100.
    if (colour_countdown == 30.0f) target_set = (target_set + 8) % FOUNTAIN_COLOURS;
  }

  if (!plot) {
    glPointSize(1.0f);
    glBegin(GL_POINTS);
    // gl_point is private to this file, so the same comparison after the loop tells whether
    // glBegin was called here. Until then only vertex and colour calls may be made.
    plot = gl_point;
  }
  for (int i = 0; i < particle_count; i++) {
    Particle& p = particles[i];
    // A negative x marks a slot the emitter has not filled yet.
    if (p.x < 0) continue;
    // The radius before growth is used, so a new particle is first drawn at its origin. It picks
    // the ramp colour by q / 8: radius 20 takes colour 2, and 56 ends the flight.
    int q = (int)p.radius;
    p.radius += 2.0f * s;
    // A spent particle is passed before its offsets are computed: slots the
    // emitter skips at low frame rates keep growing and would overflow them.
    if (q / 8 >= 7) continue;
    int h = scene_fix16_to_int(q * sine[p.direction & 511]);
    // One turn is 256 entries, so 64 entries further on is a quarter turn and gives the cosine.
    int l = scene_fix16_to_int(q * sine[(p.direction + 64) % FOUNTAIN_SINE]);
    // Cuts points left of the box's inner edge, which starts at 8.
    if (p.x + h <= 7) continue;
    plot(centre_x + p.x + h, centre_y + 2 * (p.y + l), current_colours[q / 8]);
    // Rows are doubled, so each particle is two pixels high.
    plot(centre_x + p.x + h, centre_y + 2 * (p.y + l) + 1, current_colours[q / 8]);
  }
  if (plot == gl_point) glEnd();

  // Runs after the drawing, so new particles first appear in the next frame. At speed 1 the eight
  // births fill eight slots and a slot is reused after 25 frames; at speed 2 every second slot is
  // skipped.
  for (int k = 0; k < 8; k++) {
    int slot = (int)spawn_slot;
    if (slot < 0 || slot >= FOUNTAIN_PARTICLES) slot = 0;
    Particle& p = particles[slot];
    // The angles only move after this loop, so all eight particles of a frame share one origin and
    // differ in direction.
    p.x = scene_fix16_to_int(sine[(int)angles[0]] * 127) + scene_fix16_to_int(sine[(int)angles[1]] * 40) + 160;
    p.y = scene_fix16_to_int(sine[(int)angles[2]] * 30) + scene_fix16_to_int(sine[(int)angles[3]] * 100) + 105;
    scene_dots_random();
    p.direction = (int)(random_out & 0x1FE);
    p.radius = 0.0f;
    spawn_slot += s;
    if (scene_round(spawn_slot) >= FOUNTAIN_PARTICLES) spawn_slot = 0.0f;
  }
  const float steps[4] = {s, -2.0f * s, 4.0f * s, -s};
  for (int k = 0; k < 4; k++) {
    angles[k] += steps[k];
    // Keeping the angles within 0 to 511 keeps the table lookups above in range, as they cast
    // without a mask. A step past either end restarts at the other end and loses the excess.
    if (angles[k] > 511.0f) angles[k] = 0.0f;
    if (angles[k] < 0.0f) angles[k] = 511.0f;
  }
}

void scene_dots_space() {
  // Only the number drawn changes. The emitter goes on filling all 200 slots, so with 120 the
  // births in the upper slots are not seen.
  particle_count = particle_count == FOUNTAIN_PARTICLES ? FOUNTAIN_FEW : FOUNTAIN_PARTICLES;
}

void scene_fountain_setup() {
  centre_x = (window_width - 640) / 2;
  // May be negative: a 480-row window gives -16, which moves the top of the picture above the
  // window.
  centre_y = (window_height - 512) / 2;
  for (int i = 0; i < FOUNTAIN_SINE; i++) sine[i] = (int)std::lround(32768.0 * std::sin(2.0 * M_PI * i / 256.0));
  // The peak rounds to 32768 and is lowered to 32767, the largest signed 16-bit value.
  for (int i = 0; i < FOUNTAIN_SINE; i++)
    if (sine[i] > 32767) sine[i] = 32767;
  sine[0] = 1;
  for (auto& p : particles) p = Particle{-1, 0, 0, 0.0f};
  particle_count = FOUNTAIN_PARTICLES;
  target_set = 0;
  colour_countdown = 100.0f;
  colour_ticks = 0.0f;
  for (int c = 0; c < 8; c++)
    for (int k = 0; k < 3; k++) current_colours[c][k] = nibble(fountain_data->colours[c], 8 - 4 * k);
  spawn_slot = 0.0f;
  memcpy(angles, START_ANGLES, sizeof angles);
  random_s1 = fountain_data->random_start[0];
  random_s2 = fountain_data->random_start[1];
  random_out = fountain_data->random_start[2];
  first_frame = 1;
  memset(pixel_buffer, 0, sizeof pixel_buffer);
  const RgbaBuffer buffer = {pixel_buffer, 512, 512};
  for (int y = 0; y < FOUNTAIN_LOGO_H; y++)
    for (int x = 0; x < FOUNTAIN_LOGO_W; x++) {
      int v = fountain_data->logo[y * FOUNTAIN_LOGO_W + x];
      if (v == 0 || v >= fountain_data->logo_palette_entries) continue;
      const unsigned char* c = fountain_data->logo_palette + 3 * v;
      rgba_put(buffer, x, FOUNTAIN_PAGE_H + y, c[0], c[1], c[2], 255);
    }
  // Must follow the clearing of pixel_buffer, because it draws the first page into it.
  scene_dots_centre_lines();
}

void scene_init() {
  sc68host_start(fountain_data->tune, fountain_data->tune_size);
  shell_create_textures();
  scene_fountain_setup();
}

int scene_draw() {
  glClearColor(0.06666667f, 0.06666667f, 0.2f, 0.0f);
  glClearDepth(1.0);
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  const float cx = (float)centre_x, cy = (float)centre_y;
  glLineWidth(2.0f);
  glColor3ub(68, 68, 119);
  scene_flat_quad(cx + 6, cy, cx + 278, cy + 424);
  glColor3ub(17, 17, 51);
  scene_flat_quad(cx + 8, cy + 2, cx + 276, cy + 422);
  scene_dots_update(frame_speed);
  // Must run before the upload below: when a fade-out ends it renders the next page and sets
  // page_upload, and the new texels have to be in place before the page is drawn again.
  scene_dots_page_fade(frame_speed);
  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glBindTexture(GL_TEXTURE_2D, scene_textures[0]);
  if (first_frame) {
    // The first upload includes the logo rows under the page. They do not change afterwards, so
    // later uploads send only the 200 page rows.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 512, FOUNTAIN_PAGE_H + FOUNTAIN_LOGO_H, GL_RGBA, GL_UNSIGNED_BYTE,
                    pixel_buffer);
    first_frame = page_upload = 0;
  } else if (page_upload) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 512, FOUNTAIN_PAGE_H, GL_RGBA, GL_UNSIGNED_BYTE, pixel_buffer);
    page_upload = 0;
  }
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  // The logo's 208 x 14 texels are drawn at 208 x 28, doubled in height like the page below it,
  // 352 x 200 drawn at 352 x 400.
  scene_textured_rect(0.0f, 200.0f / 512.0f, 0.40625f, 214.0f / 512.0f, cx + 363, cy + 10, cx + 571, cy + 38);
  glColor4f(1.0f, 1.0f, 1.0f, page_alpha);
  scene_textured_rect(0.0f, 0.0f, 0.6875f, 200.0f / 512.0f, cx + 293, cy + 50, cx + 645, cy + 450);
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_BLEND);
  glFlush();
  return 1;
}

}  // namespace fountain
