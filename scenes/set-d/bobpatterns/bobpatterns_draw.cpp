// The bob patterns' start, frame and shell table.
#include <cstring>

#include "bobpatterns.h"
#include "gfx_random.h"
#include "scene_common.h"
#include "scene_frame.h"
#include "wgl.h"
#include "xm.h"

namespace bobpatterns {

// Starts and draws a screen whose balls, scrollers and logo are kept in CPU pixel buffers,
// uploaded to four textures and drawn at double size. scene_init has to run first, since it fills
// logo_buffer and sets the screen origin that scene_draw reads. A frame draws the streaks directly
// as lines, lets the ball and scroller steps refresh their pixels, then uploads what the flags
// mark as changed and lays the textured rectangles over the streaks. The title's timing value
// picks the order of those steps, how far things move and which shell table runs.
unsigned char logo_buffer[512 * 512 * 4];
unsigned char top_buffer[512 * 512 * 4];
unsigned char bottom_buffer[512 * 512 * 4];

void scene_init() {
  xm_play(bob_title->module, bob_title->module_size, 1);
  shell_create_textures();
  scene_logo_to_rgba(RgbaBuffer{logo_buffer, 512, 512}, bob_title->logo, bob_title->logo_palette, bob_title->logo_colours,
                     LOGO_WIDTH, LOGO_HEIGHT, 0);
  centre_x = (window_width - 640) / 2;
  // In a 720 x 576 window the origin is (40, 32). A 480-line fullscreen is shorter than the
  // 512-line picture, so the row is pinned to 0 there instead of going to -16.
  centre_y = fullscreen ? 0 : (window_height - 512) / 2;
  if (fullscreen) centre_x = 0;
  scene_bobs_layout();
  scene_bobs_init_streaks();
  scene_bobs_init();
}

// Each streak is three flat segments of 2 * speed pixels, darkest on the left, so the white end
// leads. Only the movement is scaled by the frame time; the drawn length keeps the raw speed.
void scene_bobs_streaks_frame() {
  const int fixed = bob_title->timing == BOB_TIMING_FIXED;
  const float step = fast_frame ? frame_speed : 1.0f;
  const float cx = (float)centre_x, cy = (float)centre_y;
  glLineWidth(2.0f);
  glBegin(GL_LINES);
  for (StreakRecord& s : streaks) {
    const float c = fixed ? (float)s.speed : (float)s.speed * step;
    s.x += 2 * c;
    // At speed 3 with a step of 1 a streak advances 6 pixels, wraps once x reaches 622 and
    // restarts at -6.
    if (s.x >= 640 - 6 * c) s.x = -2 * c;
    if (fixed) s.x = (float)(int)s.x;
    const float x = s.x + cx, y = s.y + cy, w = (float)s.speed;
    glColor3ub(68, 68, 68);
    glVertex2f(x, y);
    glVertex2f(x + 2 * w, y);
    glColor3ub(136, 136, 136);
    glVertex2f(x + 2 * w, y);
    glVertex2f(x + 4 * w, y);
    glColor3ub(255, 255, 255);
    glVertex2f(x + 4 * w, y);
    glVertex2f(x + 6 * w, y);
  }
  glEnd();
}

void scene_bobs_draw_sprites() {
  const BobTitle* t = bob_title;
  const int fixed = t->timing == BOB_TIMING_FIXED;
  for (const BobRecord& b : bobs) {
    const unsigned char* frame = t->sprites + 32 * b.frame;
    for (int i = 0; i < BOB_SIZE; i++)
      for (int j = 0; j < BOB_SIZE; j++) {
        const int v = frame[i * BOB_SHEET_WIDTH + j];
        if (!v || v >= t->sprite_colours) continue;
        const unsigned char* c = t->sprite_palette + 3 * v;
        // The fixed member writes the first two palette bytes to green and blue and keeps red at
        // 0.
        if (fixed)
          rgba_put(SCENE_WORK_BUFFER, b.x + j, b.y + i, 0, c[0], c[1], 255);
        else
          rgba_put(SCENE_WORK_BUFFER, b.x + j, b.y + i, c[0], c[1], c[2], 255);
      }
  }
}

// The balls are drawn before they move, so a frame shows the positions left by the previous move.
static void bobs_frame() {
  const int fixed = bob_title->timing == BOB_TIMING_FIXED;
  if (!fixed) scene_clear_work_buffer();
  scene_bobs_pattern_step();
  scene_bobs_draw_sprites();
  if (fixed) {
    // With no timer here, a window moves the balls every second frame and fullscreen moves them
    // every frame.
    move_toggle ^= 1;
    if (fullscreen || move_toggle) scene_bobs_move();
  } else if (display_refresh == design_refresh && vsync) {
    scene_bobs_move();
  } else if (!bob_move_gate) {
    scene_bobs_move();
    // Closing the gate blocks further moves on this path until it is 0 again; timer_b restarts to
    // measure from this move.
    bob_move_gate = 1;
    shell_timer_start(timer_b);
  }
  bobs_dirty = 1;
}

int scene_draw() {
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  scene_bobs_streaks_frame();
  if (bob_title->timing == BOB_TIMING_FIXED) {
    scene_bobs_update_scrollers();
    bobs_frame();
  } else {
    bobs_frame();
    scene_bobs_update_scrollers();
  }

  scene_blend_on();
  glColor4f(1, 1, 1, 1);
  const float cx = (float)centre_x, cy = (float)centre_y, u = 1.0f / 512;
  glBindTexture(GL_TEXTURE_2D, scene_textures[1]);
  if (!logo_uploaded) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 512, LOGO_HEIGHT, GL_RGBA, GL_UNSIGNED_BYTE, logo_buffer);
    logo_uploaded = 1;
  }
  scene_textured_rect(0, 0, 320 * u, LOGO_HEIGHT * u, cx, (float)logo_row, cx + 640, (float)logo_row + 2 * LOGO_HEIGHT);
  glBindTexture(GL_TEXTURE_2D, scene_textures[2]);
  if (scrolls_dirty) glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 512, STRIP_ROWS, GL_RGBA, GL_UNSIGNED_BYTE, top_buffer);
  scene_textured_rect(0, 0, 320 * u, STRIP_ROWS * u, cx, cy + (float)top_row, cx + 640, cy + (float)top_row + 2 * STRIP_ROWS);
  glBindTexture(GL_TEXTURE_2D, scene_textures[3]);
  if (scrolls_dirty) glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 512, STRIP_ROWS, GL_RGBA, GL_UNSIGNED_BYTE, bottom_buffer);
  scene_textured_rect(0, 0, 320 * u, STRIP_ROWS * u, cx, cy + (float)bottom_row, cx + 640, cy + (float)bottom_row + 2 * STRIP_ROWS);
  // Cleared only after both strips have had their upload, or the bottom one would stay stale.
  scrolls_dirty = 0;
  glBindTexture(GL_TEXTURE_2D, scene_textures[0]);
  if (bobs_dirty) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 512, 256, GL_RGBA, GL_UNSIGNED_BYTE, scene_work_buffer);
    bobs_dirty = 0;
  }
  scene_textured_rect(0, 0, 320 * u, 256 * u, cx, cy, cx + 640, cy + 512);
  scene_blend_off();
  return 1;
}

static void start_timer_a() { shell_timer_start(timer_a); }

// The scaled member's swap-interval step also turns the vertical-sync choice
// off when the driver has no swap control: its frames are then always scaled
// by the measured frame time.
static void vsync_without_swap_control() {
  const char* extensions = (const char*)glGetString(GL_EXTENSIONS);
  // A missing extension string counts as no swap control. With vsync at 0, bobs_frame takes the
  // gated path.
  if (!extensions || !strstr(extensions, "WGL_EXT_swap_control")) vsync = 0;
}

static constexpr ShellTitle bob_shell(BobTiming timing) {
  ShellTitle t = {};
  t.window_caption = "Darid Iverorad Edered";
  t.windowed_width = 720;
  t.windowed_height = 576;
  t.fullscreen_width = 640;
  t.fullscreen_height = 480;
  t.loop_form = SHELL_LOOP_A;
  t.loop_flags = timing == BOB_TIMING_FIXED ? SHELL_LOOP_NO_SPEED : 0;
  t.dialog_variant = timing == BOB_TIMING_FIXED ? SHELL_DIALOG_PLAIN : SHELL_DIALOG_VSYNC_COPY;
  t.textures = &SHELL_TEXTURES_4X512;
  // The order has to match the texture numbers scene_draw binds: 0 balls, 1 logo, 2 top strip, 3
  // bottom strip.
  t.texture_buffers[0] = scene_work_buffer;
  t.texture_buffers[1] = logo_buffer;
  t.texture_buffers[2] = top_buffer;
  t.texture_buffers[3] = bottom_buffer;
  t.scene_init = scene_init;
  t.scene_draw = scene_draw;
  t.music_exit = xm_stop_at_exit;
  t.before_loop = start_timer_a;
  if (timing == BOB_TIMING_SCALED) t.after_scene_init = vsync_without_swap_control;
  t.before_draw = scene_bobs_timers;
  return t;
}
static constexpr ShellTitle BOB_SHELL_SCALED = bob_shell(BOB_TIMING_SCALED);
static constexpr ShellTitle BOB_SHELL_FIXED = bob_shell(BOB_TIMING_FIXED);

int bobpatterns_title_main(const BobTitle* title) {
  scene_bobs_reset(title);
  return shell_run_title(title->timing == BOB_TIMING_FIXED ? &BOB_SHELL_FIXED : &BOB_SHELL_SCALED);
}

}  // namespace bobpatterns
