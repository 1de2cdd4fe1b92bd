// The demo's sequencer state and the routines every part shares: hold, wipe,
// fade to black, palette fade-in of pictures, the black overlay and uploads.
#include <cstring>

#include "demo.h"
#include "demo_parts.h"
#include "wgl.h"

namespace demo {

// Holds the globals through which the parts hand over to each other, and the step and draw helpers
// they call. demo_reset puts all of it back to the start and marks each handler for setup on its
// first frame. Parts then advance the shared counters by calling the helpers once a frame, and
// scene_demo_fade_out_step moves scene_part on. Pixels are changed in memory first, and the dirty
// flags decide when they are sent to the textures.
const DemoTitle* title = nullptr;

const DemoLayout LAYOUT_WINDOWED = {400, 24, 0, 6, 0, 14, 4, 18, 16, 396};
const DemoLayout LAYOUT_FULLSCREEN = {480, 0, 18, 0, 4, 0, -18, 17, 12, 354};
const DemoLayout* layout = &LAYOUT_WINDOWED;

// A reference, so writes through either name reach the same pixels.
const RgbaBuffer& work_buffer = SCENE_WORK_BUFFER;
unsigned char wave_pixels[256 * 256 * 4];
unsigned char overlay_pixels[512 * 512 * 4];
const RgbaBuffer wave_buffer = {wave_pixels, 256, 256};
const RgbaBuffer overlay_buffer = {overlay_pixels, 512, 512};
int work_dirty = 0, wave_dirty = 0, overlay_uploaded = 0;

int demo_started = 0;
int scene_part = 0;
int first_entry[HANDLER_COUNT];
float demo_ticks = 0, part11_ticks = 0;
int fixed_step_mode = 0;
int hold_running = 0, hold_over = 0;
int hold_time = 0;
int wipe_active = 0, wipe_row = 0;
float fade_out_level = 0;
float background_rgb[3] = {0, 85, 170};
int left_button = 0, right_button = 0;
FrameTimer hold_timer, tick_timer;

void demo_reset() {
  layout = fullscreen ? &LAYOUT_FULLSCREEN : &LAYOUT_WINDOWED;
  demo_started = 0;
  scene_part = 0;
  // A handler clears its own flag when it sets up; one that serves several parts has to raise it
  // again.
  for (int& f : first_entry) f = 1;
  demo_ticks = part11_ticks = 0;
  fixed_step_mode = !vsync;
  hold_running = hold_over = hold_time = 0;
  wipe_active = wipe_row = 0;
  fade_out_level = 0;
  background_rgb[0] = 0;
  background_rgb[1] = 85;
  background_rgb[2] = 170;
  left_button = right_button = 0;
  work_dirty = wave_dirty = overlay_uploaded = 0;
  boot_countdown = 100.0f;
  boot_counter = 0;
  for (float& b : star_brightness) b = 0;
  spintext_reset();
  textpage_reset();
  wavetyper_reset();
  spritepart_reset();
  vecpart_reset();
  hexpart_reset();
  greetings_reset();
  zoom_reset();
  reveal_reset();
  endpart_reset();
}

// Leaves hold_over as it is, so a caller has to clear an earlier hold's result itself.
void scene_demo_arm_hold(int units) {
  hold_time = units;
  shell_timer_start(hold_timer);
  hold_running = 1;
}

// Takes about 100 calls at frame_speed 1. The 1 is returned on the call after the level reaches
// full, so one completely black frame is shown first. The level stays at 1, so another call would
// skip a part; the next part's setup has to put it back to 0.
int scene_demo_fade_out_step() {
  if (fade_out_level >= 1.0f) {
    fade_out_level = 1.0f;
    scene_part++;
    return 1;
  }
  fade_out_level += 0.01f * frame_speed;
  if (fade_out_level > 1.0f) fade_out_level = 1.0f;
  return 0;
}

int scene_demo_take_tick(float need) {
  if (demo_ticks < need) return 0;
  // Emptied rather than reduced by need, so time beyond the step is lost and no catch-up steps
  // follow.
  demo_ticks = 0;
  return 1;
}

static void wipe_row_at(int row, int count, int x, int in_work_buffer, unsigned char* mask, int mask_width,
                        int mask_rows) {
  if (in_work_buffer) {
    if (row < 0 || row >= work_buffer.height) return;
    // The span is clipped to the buffer: x -10 with a count of 30 clears columns 0 to 19.
    int x0 = x < 0 ? 0 : x;
    int x1 = x + count > work_buffer.width ? work_buffer.width : x + count;
    if (x1 > x0) std::memset(rgba_pixel(work_buffer, x0, row), 0, 4 * (size_t)(x1 - x0));
    work_dirty = 1;
    return;
  }
  // A caller that wipes the work buffer can therefore leave the mask out.
  if (!mask || row < 0 || row >= mask_rows) return;
  int x0 = x < 0 ? 0 : x;
  int x1 = x + count > mask_width ? mask_width : x + count;
  if (x1 > x0) std::memset(mask + (size_t)row * mask_width + x0, 0, (size_t)(x1 - x0));
}

// Clears one row a call, or two that meet in the middle when working from both ends. Rows 0 to
// half_height are both included, so a half_height of 192 takes 193 calls before wipe_active drops.
void scene_demo_wipe_step(int count, int half_height, int x, int top, int in_work_buffer, int from_both_ends,
                          unsigned char* mask, int mask_width, int mask_rows) {
  wipe_row_at(top + wipe_row, count, x, in_work_buffer, mask, mask_width, mask_rows);
  if (from_both_ends) wipe_row_at(top + 2 * half_height - wipe_row, count, x, in_work_buffer, mask, mask_width, mask_rows);
  if (wipe_row < half_height) {
    wipe_row++;
  } else {
    wipe_row = 0;
    wipe_active = 0;
  }
}

// Raises the palette to white, then lets it move to the target colours, and repaints the whole
// picture on each call. Whatever else lies inside the picture's rectangle in the work buffer is
// overwritten, so callers keep their sheets and text outside it. The palette has to start at one
// common value.
void scene_demo_fade_picture(float* pal, const unsigned char* target, const unsigned char* pixels, int* fading_down,
                             int* flashing_up, float* level, int width, int height, int x, int y, int colours,
                             int clear_alpha) {
  if (*flashing_up) {
    // Colour 0's red is left alone; everything from its green on flashes.
    for (int c = 1; c < 3 * colours; c++) {
      pal[c] += 5.0f * frame_speed;
      if (scene_round(pal[c]) > 254) pal[c] = 255.0f;
    }
    // The channels rise together, so this one stands for them all; the exact comparison works
    // because the line above stores exactly 255.
    if (pal[1] == 255.0f) {
      *flashing_up = 0;
      *fading_down = 1;
    }
    work_dirty = 1;
  }
  // Not an else: the fall begins in the same call that ends the flash.
  if (*fading_down) {
    for (int c = 3; c < 3 * colours; c++) {
      int r = scene_round(pal[c]);
      if (r < target[c])
        pal[c] += 5.0f * frame_speed;
      else if (r > target[c])
        pal[c] -= 5.0f * frame_speed;
      else
        pal[c] = target[c];
    }
    *level -= 5.0f * frame_speed;
    // The level, not the palette, ends the fade. From 255 in steps of 5 it takes 51 calls at
    // frame_speed 1, enough for a channel to go from white to black.
    if (scene_round(*level) <= 0) *fading_down = 0;
    work_dirty = 1;
  }
  for (int row = 0; row < height; row++) {
    for (int col = 0; col < width; col++) {
      int index = pixels[(size_t)row * width + col];
      if (index >= colours) index = 0;
      // Colour 0 is always black; clear_alpha decides whether it covers what is behind the picture
      // or lets it show.
      if (index == 0)
        rgba_put(work_buffer, x + col, y + row, 0, 0, 0, clear_alpha);
      else
        rgba_put(work_buffer, x + col, y + row, scene_round(pal[3 * index]), scene_round(pal[3 * index + 1]),
                 scene_round(pal[3 * index + 2]), 255);
    }
  }
}

// The caller has to enable texturing and bind the texture first.
void scene_demo_quad(float u0, float v0, float u1, float v1, float x0, float y0, float x1, float y1) {
  glBegin(GL_QUADS);
  glTexCoord2f(u0, v0);
  glVertex2f(x0, y0);
  glTexCoord2f(u1, v0);
  glVertex2f(x1, y0);
  glTexCoord2f(u1, v1);
  glVertex2f(x1, y1);
  glTexCoord2f(u0, v1);
  glVertex2f(x0, y1);
  glEnd();
}

void scene_demo_fill(float x0, float y0, float x1, float y1) {
  glBegin(GL_QUADS);
  glVertex2f(x0, y0);
  glVertex2f(x1, y0);
  glVertex2f(x1, y1);
  glVertex2f(x0, y1);
  glEnd();
}

// Width and height are in half-size pixels: 320 by 288 covers 640 by 576 on screen. It has to be
// drawn last to darken the frame, and it leaves texturing and blending off.
void scene_demo_fade_overlay(int x, int y, int width, int height) {
  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glBindTexture(GL_TEXTURE_2D, scene_textures[OVERLAY_TEXTURE]);
  // One upload serves until overlay_uploaded is cleared again.
  if (!overlay_uploaded) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 512, 300, GL_RGBA, GL_UNSIGNED_BYTE, overlay_pixels);
    overlay_uploaded = 1;
  }
  glColor4f(0, 0, 0, fade_out_level);
  scene_demo_quad(0, 0, width / 512.0f, height / 512.0f, (float)x, (float)y, (float)(x + 2 * width),
                  (float)(y + 2 * height));
  glDisable(GL_BLEND);
  glDisable(GL_TEXTURE_2D);
}

void scene_demo_upload_work(int rows) {
  // Bound even when nothing has changed, since the caller's quads need it.
  glBindTexture(GL_TEXTURE_2D, scene_textures[WORK_TEXTURE]);
  if (!work_dirty) return;
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 512, rows, GL_RGBA, GL_UNSIGNED_BYTE, work_buffer.bytes);
  // Clears the flag for the whole buffer, so rows has to reach down to the last row the part
  // shows.
  work_dirty = 0;
}

}  // namespace demo
