// The meter screen's frame: the music hook and the meters, the copper lines,
// the stars, the textures and the loop's hold timers.
#include "synchook.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "sc68host.h"
#include "scene_common.h"
#include "scene_frame.h"
#include "scene_marker.h"
#include "wgl.h"

namespace synchook {

// Draws a frame from state that moves a little on each call and ties it to the tune. scene_init
// installs the hook, starts the tune, creates the textures and then resets the state; scene_draw
// paints the untextured copper lines and stars first, then the textured text effects and meters.
// The hook and the drawing share meter_levels, which are therefore atomic and, outside the setup,
// changed by compare-and-swap. Steps that must run slower than the frames set a hold flag, which
// scene_synchook_timers clears once a timer has run out; without those calls they stop after one
// step.
const char SH_MARKER[4] = {'E', 'Q', 'U', 'A'};
const SynchookData* synchook_data = nullptr;

int layout_shift = 0, copper_row_1 = 32, copper_row_2 = 114, typer_y = 24, label_y = 8, star_base = 12;
float meter_phase[SH_METERS], meter_frame[SH_METERS];
std::atomic<float> meter_levels[SH_METERS];
int meter_x[SH_METERS];
int meter_swing_table[SH_SWING];
unsigned char meter_buffers[SH_METERS][64 * 64 * 4];
unsigned char copper_ramp[SH_RAMP][3];
int copper_a = 0, copper_b = 0, copper_toggle = 0, copper_hold = 0;
float copper_accumulator = 0.0f;
FrameTimer copper_timer;
Star stars[SH_STARS];
unsigned int synchook_textures[SH_TEXTURES];

namespace {

const float PHASE_START[SH_METERS] = {0.0f, 25.0f, 50.0f, 100.0f};
const float FRAME_START[SH_METERS] = {0.0f, 20.0f, 10.0f, 20.0f};
const int METER_Y[SH_METERS] = {126, 188, 252, 316};
const unsigned char STAR_GREY[3] = {0x88, 0xCC, 0xFF};

// Palette k, entry v (1..7) of meter k: one or two channels full, the others
// 238 down to 68 with the step; 7 white.
void meter_colour(int k, int v, unsigned char rgb[3]) {
  static const int FULL[SH_METERS][3] = {{0, 0, 1}, {1, 0, 1}, {1, 0, 0}, {0, 1, 0}};
  // Meter 0 at step 3 gives 255 - 102 + 17 = 170, so its colour is (170, 170, 255).
  unsigned char pale = (unsigned char)(v >= 7 ? 255 : 255 - 34 * v + 17);
  for (int c = 0; c < 3; c++) rgb[c] = FULL[k][c] ? 255 : pale;
}

void build_tables() {
  // One cosine period, from 280 down to 0 and back; scene_synchook_move_meters doubles it to
  // 0..560 pixels.
  for (int j = 0; j < SH_SWING; j++) meter_swing_table[j] = scene_round(140.0f + 140.0f * (float)cos(2.0 * M_PI * j / 256.0));
  for (int ramp = 0; ramp < 6; ramp++)
    for (int j = 0; j < 32; j++) {
      // Each ramp climbs from 1 to 15 at j = 14, falls from 14 at j = 15 to 1 at j = 28 and ends
      // in three black entries. The peak of 15 matches the factor of 1/15 in
      // scene_synchook_draw_copper.
      int level = j <= 14 ? j + 1 : j <= 28 ? 29 - j : 0;
      unsigned char* c = copper_ramp[32 * ramp + j];
      int yellow = ramp == 2 || ramp == 3, red = ramp == 4;
      c[0] = (unsigned char)level;
      c[1] = (unsigned char)(red ? 0 : level);
      c[2] = (unsigned char)(yellow || red ? 0 : level);
    }
}

}  // namespace

// Bit k fires meter k, but only when its level has decayed to a rounded 0, so a flag that stays
// set over several calls does not pin the meter at 7. Flags of 5 re-arm meters 0 and 2; without a
// marker the levels stay as they are.
void scene_synchook_read_flags(const unsigned char* memory, int size) {
  int record = scene_find_marker(memory, size, SH_MARKER, 2);
  if (record < 0) return;
  int flags = memory[record + 1];
  for (int k = 0; k < SH_METERS; k++) {
    if (!(flags & (1 << k))) continue;
    float level = meter_levels[k].load();
    // The swap fails if the drawing side has changed the level since the load; a later call that
    // finds the bit still set tries again.
    if (scene_round(level) == 0) meter_levels[k].compare_exchange_strong(level, 7.0f);
  }
}

int scene_synchook_hook(int) {
  int size = 0;
  const unsigned char* memory = sc68host_get_replay_memory(&size);
  scene_synchook_read_flags(memory, size);
  return 0;
}

void scene_synchook_init_stars() {
  for (Star& s : stars) {
    s.x = (float)((rand() % 320) * 2);
    s.y = (float)(rand() % ((126 - layout_shift) * 2));
    s.y = (float)(rand() % ((126 - layout_shift) * 2));
  }
  // This overrides the value the setup has just reset, so the reset has to come before this call.
  if (fullscreen) star_base = -12;
}

void scene_synchook_setup() {
  layout_shift = 0;
  copper_row_1 = 32, copper_row_2 = 114, typer_y = 24, star_base = 12;
  centre_y = 12;
  for (int k = 0; k < SH_METERS; k++) {
    meter_phase[k] = PHASE_START[k];
    meter_frame[k] = FRAME_START[k];
    meter_levels[k].store(0.0f);
  }
  memset(meter_buffers, 0, sizeof meter_buffers);
  copper_a = copper_b = copper_toggle = copper_hold = 0;
  copper_accumulator = 0.0f;
  build_tables();
  scene_synchook_init_labels();
  scene_synchook_init_stars();
  scene_synchook_build_row_colours();
  centre_x = (window_width - 640) / 2;
  // The full-screen values are set last: the stars above were spread with layout_shift still 0,
  // which gives them rows 0 to 251 in both modes.
  if (fullscreen) {
    centre_y = 0;
    copper_row_1 = 24;
    copper_row_2 = 78;
    layout_shift = 24;
    typer_y = 50;
  }
}

void scene_synchook_create_textures() {
  glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
  glShadeModel(GL_FLAT);
  glEnable(GL_DEPTH_TEST);
  // The order fixes the numbers the draw methods bind: 0 typer, 1 floor, 2 labels, 3 wave, 4 + k
  // for meter k.
  unsigned char* buffers[SH_TEXTURES] = {typer_buffer,     floor_buffer,     label_buffer,     wave_buffer,
                                         meter_buffers[0], meter_buffers[1], meter_buffers[2], meter_buffers[3]};
  for (int t = 0; t < SH_TEXTURES; t++) {
    int size = t < 4 ? 512 : 64;
    glGenTextures(1, &synchook_textures[t]);
    glBindTexture(GL_TEXTURE_2D, synchook_textures[t]);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, 4, size, size, 0, GL_RGBA, GL_UNSIGNED_BYTE, buffers[t]);
  }
}

void scene_synchook_delete_textures() {
  // Zeroing the name makes a second call delete nothing.
  for (unsigned int& t : synchook_textures)
    if (t) glDeleteTextures(1, &t), t = 0;
}

void scene_init() {
  // The callback is in place before the tune starts. The setup comes last and marks the typer,
  // floor and label buffers dirty, so the first frame uploads what it has prepared.
  sc68host_set_frame_callback(scene_synchook_hook, 0);
  sc68host_start(synchook_data->tune, synchook_data->tune_size);
  scene_synchook_create_textures();
  scene_synchook_setup();
}

// Swing, decay and the animation frame's step; a level raised by the hook
// meanwhile is kept.
void scene_synchook_move_meters(float s) {
  for (int k = 0; k < SH_METERS; k++) {
    meter_x[k] = 2 * meter_swing_table[scene_wrap((int)meter_phase[k], SH_SWING)];
    meter_phase[k] += s;
    // The phase restarts at 0 instead of losing 256, so any overshoot is dropped.
    if (scene_round(meter_phase[k]) >= SH_SWING) meter_phase[k] = 0.0f;
  }
  for (auto& meter : meter_levels) {
    float level = meter.load();
    // At a step of 1 a level of 7 loses 0.5 a frame and is dark after about 14 frames; a level
    // that rounds to 0 is set to exactly 0.
    float lower = scene_round(level) > 0 ? level - 0.5f * s : 0.0f;
    meter.compare_exchange_strong(level, lower);
  }
}

void scene_synchook_render_meters(float s) {
  const unsigned char* sprite = synchook_data->meter_sprite;
  for (int k = 0; k < SH_METERS; k++) {
    int f = scene_wrap((int)meter_frame[k], SH_METER_SLOTS), lit = scene_round(meter_levels[k].load());
    for (int r = 0; r < SH_METER_H; r++)
      for (int c = 0; c < SH_METER_W; c++) {
        int v = sprite[((size_t)r * SH_METER_SLOTS + f) * SH_METER_W + c];
        if (v > 7) v = 7;  // past the 8-entry palette
        unsigned char* p = meter_buffers[k] + 4 * (r * 64 + c);
        // Values 1 to 6 show only up to the level: with lit = 3, pixels of 1 to 3 are drawn and 4
        // to 6 are transparent. 7 is drawn at any level.
        if (v == 0 || (v <= 6 && v > lit)) {
          p[0] = p[1] = p[2] = p[3] = 0;
          continue;
        }
        meter_colour(k, v, p);
        p[3] = 255;
      }
    meter_frame[k] += s;
    // Restarting at 46 leaves the last two of the 48 slots in a sprite row unused.
    if (scene_round(meter_frame[k]) >= SH_METER_FRAMES) meter_frame[k] = 0.0f;
  }
}

void scene_synchook_draw_meters() {
  scene_synchook_move_meters(frame_speed);
  scene_synchook_render_meters(frame_speed);
  for (int k = 0; k < SH_METERS; k++) {
    glBindTexture(GL_TEXTURE_2D, synchook_textures[4 + k]);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 64, 32, GL_RGBA, GL_UNSIGNED_BYTE, meter_buffers[k]);
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    // Meter 0 lies at 126 + 12 = 138 in a window and at 126 + 0 - 48 = 78 in full screen.
    int x = centre_x + meter_x[k], y = METER_Y[k] + centre_y - 2 * layout_shift;
    // The sprite fills 48 x 32 of the 64 x 64 texture, hence 0.75 and 0.5, and is drawn at twice
    // its size.
    scene_textured_quad(0.75f, 0.5f, (float)x, (float)y, (float)(x + 96), (float)(y + 64));
  }
}

// A is moved on three of four steps, B on every other; a step at most every 0.04 s.
void scene_synchook_copper_step() {
  if (copper_hold) return;
  // The three-in-four rhythm belongs to a frame_speed of 1; at 2 the sum goes 2, 4 and A moves on
  // every other step.
  copper_accumulator += frame_speed;
  if (scene_round(copper_accumulator) < 4) copper_a += 1;
  else copper_accumulator = 0.0f;
  if (++copper_toggle < 2) copper_b += 1;
  else copper_toggle = 0;
  copper_hold = 1;
  shell_timer_start(copper_timer);
}

void scene_synchook_draw_copper() {
  glLineWidth(2.0f);
  glBegin(GL_LINES);
  // Segments from the window's right edge on are clipped away: they are not sent.
  int segments = window_width / 4 * 12;
  // A 720-pixel window takes 15 segments of 48 pixels, counted from the window's left edge and not
  // from centre_x.
  for (int i = 0; i < segments && 48 * i < window_width; i++) {
    const unsigned char* a = copper_ramp[scene_wrap(copper_a + i, SH_RAMP)];
    const unsigned char* b = copper_ramp[scene_wrap(copper_b + i, SH_RAMP)];
    float y1 = (float)(centre_y + copper_row_1), y2 = (float)(centre_y + copper_row_2);
    glColor4f(a[0] * 0.06666667f, a[1] * 0.06666667f, a[2] * 0.06666667f, 1.0f);
    glVertex2f(48.0f * i, y1);
    glVertex2f(48.0f * i + 48.0f, y1);
    glColor4f(b[0] * 0.06666667f, b[1] * 0.06666667f, b[2] * 0.06666667f, 1.0f);
    glVertex2f(48.0f * i, y2);
    glVertex2f(48.0f * i + 48.0f, y2);
  }
  glEnd();
  scene_synchook_copper_step();
}

void scene_synchook_move_stars() {
  for (int i = 0; i < SH_STARS; i++) {
    Star& s = stars[i];
    // The index modulo 3 picks both speed and grey: at a frame_speed of 1 the darkest stars move 2
    // pixels, the middle ones 4 and the white ones 6.
    s.x += 2.0f * (float)(i % 3 + 1) * frame_speed;
    if (scene_round(s.x) >= 640) s.x = 0.0f;
  }
}

void scene_synchook_draw_stars() {
  scene_synchook_move_stars();
  glPointSize(2.0f);
  glBegin(GL_POINTS);
  for (int i = 0; i < SH_STARS; i++) {
    unsigned char g = STAR_GREY[i % 3];
    glColor3ub(g, g, g);
    glVertex2f((float)centre_x + stars[i].x,
               (float)(centre_y - layout_shift + star_base + 114) + stars[i].y);
  }
  glEnd();
}

// Texturing, blending and alpha test are switched on only after the lines and points, and off
// again at the end, so the next frame's copper and stars are drawn plain.
int scene_draw() {
  scene_reset_frame(synchook_data->variant.reset);
  scene_synchook_draw_copper();
  scene_synchook_draw_stars();
  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glEnable(GL_ALPHA_TEST);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  scene_synchook_typer_step();
  scene_synchook_update_wave();
  scene_synchook_draw_floor_labels();
  scene_synchook_draw_meters();
  scene_synchook_draw_typer();
  scene_synchook_draw_wave();
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_ALPHA_TEST);
  glDisable(GL_BLEND);
  return 1;
}

void scene_synchook_start_timers() {
  fast_frame = 0;
  fast_frame_changed = 0;
  // The copper and typer timers are started by the steps that set their holds; this one is
  // otherwise restarted only in scene_synchook_timers, so it has to be running before the loop.
  shell_timer_start(floor_timer);
}

void scene_synchook_timers() {
  if (copper_hold && shell_timer_elapsed(copper_timer, SH_HOLD_SECONDS)) copper_hold = 0;
  // A pause_time of 120 lasts 120 x 0.02 = 2.4 s.
  if (floor_paused && shell_timer_elapsed(pause_timer, (float)pause_time * SH_PAUSE_UNIT)) floor_paused = 0;
  if (typer_hold && shell_timer_elapsed(typer_timer, SH_HOLD_SECONDS)) typer_hold = 0;
  // This timer restarts whether or not the hold was set, so the floor moves at most once in each
  // 1/85 s.
  if (shell_timer_elapsed(floor_timer, SH_FLOOR_PACE)) {
    floor_hold = 0;
    shell_timer_start(floor_timer);
  }
}

void scene_synchook_exit() {
  sc68host_stop_at_exit();
  scene_synchook_delete_textures();
}

}  // namespace synchook
