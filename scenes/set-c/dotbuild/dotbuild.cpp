// The flying dots: the target list in row order, the wandering source, the
// dots' 16-tick flights in 16.16 fixed point, the pixels set on arrival, and
// the frame: the dots as points under the picture's one quad.
#include "dotbuild.h"

#include <cmath>
#include <cstring>

#include "scene_frame.h"
#include "wgl.h"
#include "xm.h"

namespace dotbuild {

// Turns the set pixels of a source picture into a queue and lets a growing number of dots fetch
// them one by one. Init fills the queue and parks the dots. The loop feeds the tick accumulator
// before a frame; scene_draw then runs the step inside its point batch, where arriving dots write
// into buffer_pixels, raise the upload flag and take the next target. The texture upload follows
// the step, so a pixel shows in the frame that sets it.
const DotBuildTitle* title = nullptr;
int no_music = 1;
unsigned char buffer_pixels[BUFFER_W * BUFFER_W * 4];
const RgbaBuffer PICTURE_BUFFER = {buffer_pixels, BUFFER_W, PICTURE_H};
int sine[SINE_ENTRIES];
Target targets[PICTURE_W * PICTURE_H + 1];
int target_count = 0, next_target = 0, list_finished = 0;
Dot dots[DOT_RECORDS];
int active = FIRST_ACTIVE;
int phase_x[4], phase_y[4];
float tick_accumulator = 0.0f;
int shift = 0;
int upload = 0;

static const int PHASE_X_STEP[4] = {24, 19, -8, 19};
static const int PHASE_Y_STEP[4] = {14, 19, -14, 19};

// For values from 0 to 65535 this equals a shift left by 16, so it turns a pixel number into
// 16.16: 255 becomes 0x00FF0000.
int scene_swap_halves(int v) {
  const unsigned u = (unsigned)v;
  return (int)((u >> 16) | (u << 16));
}

void scene_dotbuild_list_targets() {
  int n = 0;
  for (int y = 0; y < PICTURE_H; y++)
    for (int x = 0; x < PICTURE_W; x++)
      if (title->picture[y * PICTURE_W + x]) targets[n++] = Target{x, y};
  targets[n] = Target{-1, 0};
  target_count = n;
  next_target = 0;
  list_finished = 0;
}

void scene_dotbuild_init() {
  // 127 at index 0, 254 at 256, 0 at 768.
  for (int i = 0; i < SINE_ENTRIES; i++) sine[i] = scene_round(127.0f + 127.0f * std::sin(6.2831853f * i / SINE_ENTRIES));
  scene_dotbuild_list_targets();
  // Each dot rests on its own target, so its first moving tick counts as an arrival and fetches a
  // real one. Row 255 lies outside SHOWN_ROWS, so that first arrival sets no pixel.
  for (Dot& d : dots) d = Dot{0, scene_swap_halves(255), 0, 0, 0, 255};
  for (int k = 0; k < 4; k++) {
    phase_x[k] = 0;
    phase_y[k] = 256;
  }
  active = FIRST_ACTIVE;
  tick_accumulator = 0.0f;
  std::memset(buffer_pixels, 0, sizeof buffer_pixels);
  upload = 0;
}

void scene_dotbuild_reset(const DotBuildTitle* t) {
  title = t;
  shift = 0;
  scene_dotbuild_init();
}

static void arrive(Dot& d, int sx, int sy) {
  // Dots still in flight when the list runs out stop on their target without writing a pixel; they
  // stay visible because the step goes on drawing them.
  if (list_finished) {
    d.vx = d.vy = 0;
    return;
  }
  if (d.ty < SHOWN_ROWS && d.ty - shift >= 0) {
    rgba_put(PICTURE_BUFFER, d.tx, d.ty - shift, DOT_COLOUR[0], DOT_COLOUR[1], DOT_COLOUR[2], 255);
    upload = 1;
  }
  const Target t = targets[next_target];
  if (next_target < target_count) next_target++;
  if (t.x < 0) {
    d.vx = d.vy = 0;
    list_finished = 1;
    return;
  }
  d.tx = t.x;
  d.ty = t.y;
  d.x = sx;
  d.y = sy;
  // Start and target are whole pixels in 16.16, so the division by 16 leaves no remainder: 254 to
  // 600 is 346 pixels, 21.625 a tick, and 16 ticks land exactly on 600. The equality test in the
  // step relies on this.
  d.vx = (scene_swap_halves(t.x) - sx) / 16;
  d.vy = (scene_swap_halves(t.y) - sy) / 16;
}

void scene_dotbuild_step(void (*draw)(int x, int y)) {
  const bool moving = tick_accumulator >= 1.0f;
  if (moving) {
    int sx = 0, sy = 0;
    for (int k = 0; k < 4; k++) {
      phase_x[k] += PHASE_X_STEP[k];
      // The mask also wraps negative phases: -8 becomes 1016. Four sines of 0..254 sum to at most
      // 1016, which keeps the source within x 0..508 and y 0..254.
      sx += sine[phase_x[k] & (SINE_ENTRIES - 1)];
      phase_y[k] += PHASE_Y_STEP[k];
      sy += sine[phase_y[k] & (SINE_ENTRIES - 1)];
    }
    sx = scene_swap_halves(sx / 2);
    sy = scene_swap_halves(sy / 4);
    for (int i = 0; i < active; i++) {
      Dot& d = dots[i];
      d.x += d.vx;
      d.y += d.vy;
      if ((d.x >> 16) == d.tx && (d.y >> 16) == d.ty) arrive(d, sx, sy);
    }
  }
  if (draw)
    for (int i = 0; i < active; i++) draw(dots[i].x >> 16, dots[i].y >> 16);
  if (moving) {
    // Clearing instead of subtracting 1 drops the surplus, so a slow frame still moves the dots by
    // one tick only.
    tick_accumulator = 0.0f;
    if (active < MOST_ACTIVE) active++;
  }
}

void scene_dotbuild_start_timer() { shell_timer_start(); }
void scene_dotbuild_feed() { tick_accumulator += frame_speed; }

void scene_init() {
  if (!no_music) xm_play(title->module, title->module_size, 1);
  scene_dotbuild_init();
  shell_create_textures();
  centre_x = (window_width - 640) / 2;
  centre_y = (window_height - 512) / 2;
  shift = 0;
  if (fullscreen) {
    centre_x = centre_y = 0;
    shift = 16;
  }
}

static void draw_dot(int x, int y) {
  // A picture row is two window lines high, hence the doubled y and the second point one line
  // below.
  const float px = (float)(centre_x + x), py = (float)(centre_y + 2 * y - 2 * shift);
  glVertex2f(px, py);
  glVertex2f(px, py + 1.0f);
}

int scene_draw() {
  glClearColor(0.2f, 0.26666668f, 0.33333334f, 0.0f);
  glClearDepth(1.0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDepthFunc(GL_LEQUAL);
  glPointSize(1.0f);
  glColor3ub(DOT_COLOUR[0], DOT_COLOUR[1], DOT_COLOUR[2]);
  glBegin(GL_POINTS);
  scene_dotbuild_step(draw_dot);
  glEnd();
  scene_blend_on();
  glBindTexture(GL_TEXTURE_2D, scene_textures[0]);
  if (upload) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, BUFFER_W, PICTURE_H, GL_RGBA, GL_UNSIGNED_BYTE, buffer_pixels);
    upload = 0;
  }
  glColor4f(1, 1, 1, 1);
  scene_textured_rect(0.0f, (float)shift / 1024.0f, 0.625f, (float)(256 - shift) / 1024.0f, (float)centre_x,
                      (float)centre_y, (float)(centre_x + 640), (float)(centre_y + 512 - 2 * shift));
  scene_blend_off();
  glFlush();
  return 1;
}

}  // namespace dotbuild
