// Demo part 8: a picture that zooms in and out in four steps, held at its largest.
#include "demo.h"
#include "demo_parts.h"
#include "wgl.h"

namespace demo {

// Shows one picture at four sizes by stretching the same texture area, with scene_zoompart_draw
// calling zoom_step first on each frame. The step climbs from 0 to 6 by twos, holds, and falls
// back to 0; each return adds to cycles, and once cycles is 6 the next hold leads to the fade and
// the next part.
ZoomState zoom;
// Indexed by step / 2, so step must stay within 0 to 6.
const int ZOOM_SIZES[4][2] = {{110, 50}, {142, 67}, {175, 82}, {236, 112}};

void zoom_reset() { zoom = ZoomState{1, 0, 0, 0, 1, 0, 0}; }

static void zoom_setup() {
  scene_clear_work_buffer();
  zoom_reset();
  background_rgb[0] = background_rgb[1] = background_rgb[2] = 0;
  hold_running = hold_over = 0;
  hold_time = 71;
  demo_ticks = 0;
  scene_demo_blit_picture(title->zoom_picture, 0, 0, 0);
  work_dirty = 1;
}

void zoom_step() {
  if (first_entry[HANDLER_ZOOM]) {
    first_entry[HANDLER_ZOOM] = 0;
    zoom_setup();
  }
  ZoomState& z = zoom;
  if (z.appearing) {
    z.alpha += 0.25f * frame_speed;
    if (z.alpha >= 1.0f) {
      z.alpha = 1.0f;
      z.appearing = 0;
    }
  }
  if (z.ending && !hold_running) {
    if (z.alpha > 0) {
      z.alpha -= 0.01f * frame_speed;
    } else {
      // A further call without a new set-up would advance scene_part again.
      scene_part++;
      z.alpha = 0;
      return;
    }
  }
  if (z.zooming_in && scene_demo_take_tick(2.0f)) {
    if (z.step > 5) {
      z.step = 6;
      z.zooming_in = 0;
      scene_demo_arm_hold(71);
      if (z.cycles < 6)
        z.zooming_out = 1;
      else
        z.ending = 1;
    } else {
      z.step += 2;
    }
  }
  // The hold is tested before the tick is taken, so the largest size stays for the whole hold.
  if (z.zooming_out && !hold_running && scene_demo_take_tick(2.0f)) {
    if (z.step > 0) {
      z.step -= 2;
    } else {
      z.cycles++;
      z.zooming_out = 0;
      z.zooming_in = 1;
    }
  }
}

void scene_zoompart_draw() {
  zoom_step();
  const ZoomState& z = zoom;
  const int w = ZOOM_SIZES[z.step / 2][0], h = ZOOM_SIZES[z.step / 2][1];
  // Centred in 320 x 256, then doubled: 236 x 112 gives (42, 72).
  const int x = (320 - w) / 2, y = (256 - h) / 2;
  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  scene_demo_upload_work(148);
  glColor4f(1, 1, 1, z.alpha);
  const float x0 = (float)(centre_x + 2 * x), y0 = (float)(centre_y + 2 * y);
  scene_demo_quad(0, 0, 0.46875f, 0.21875f, x0, y0, x0 + 2 * w, y0 + 2 * h);
  glDisable(GL_BLEND);
  glDisable(GL_TEXTURE_2D);
}

}  // namespace demo
