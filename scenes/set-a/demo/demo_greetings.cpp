// Demo part 7: a full-screen greetings page with a shadow, over a background that
// turns dark blue; held, then faded to black.
#include "demo.h"
#include "demo_parts.h"
#include "wgl.h"

namespace demo {

// Prints the page once into the work buffer, then takes it through three phases: appearing, a hold
// and an ending fade. scene_greetings_draw calls greetings_step before it paints, so each draw
// also advances the logic by one frame. The hold is timed in demo_loop_step, which reports its end
// through hold_over.
GreetingsState greetings;

void greetings_reset() { greetings = GreetingsState{1, 0, 0, 0, 0}; }

static void greetings_setup() {
  scene_clear_work_buffer();
  for (int line = 0; line < GREETINGS_LINES; line++)
    for (int column = 0; column < GREETINGS_COLUMNS; column++)
      scene_demo_page_glyph(8 * column, 9 * line,
                            (unsigned char)title->greetings[line * GREETINGS_COLUMNS + column]);
  work_dirty = 1;
  hold_running = hold_over = 0;
  background_rgb[0] = background_rgb[1] = background_rgb[2] = 0;
  hold_time = 620;
  greetings_reset();
  fade_out_level = 0;
}

void greetings_step() {
  if (first_entry[HANDLER_GREETINGS]) {
    first_entry[HANDLER_GREETINGS] = 0;
    greetings_setup();
  }
  GreetingsState& g = greetings;
  if (g.appearing) {
    g.alpha += 0.01f * frame_speed;
    if (g.alpha >= 1.0f) g.alpha = 1.0f;
    g.green += 2.5f * frame_speed;
    if (scene_round(g.green) > 16) g.green = 17;
    g.blue += 2.5f * frame_speed;
    if (scene_round(g.blue) > 67) g.blue = 68;
    background_rgb[1] = g.green;
    background_rgb[2] = g.blue;
    // The exact comparisons work because each value is clamped to precisely its end value. At a
    // frame_speed of 1, green reaches 17 on the seventh frame, while alpha needs about 100 and so
    // comes last.
    if (g.alpha == 1.0f && g.green == 17.0f && g.blue == 68.0f) {
      g.appearing = 0;
      scene_demo_arm_hold(620);
    }
  }
  if (hold_over) {
    hold_over = 0;
    g.ending = 1;
  }
  if (g.ending && scene_demo_fade_out_step()) background_rgb[0] = background_rgb[1] = background_rgb[2] = 0;
}

void scene_greetings_draw() {
  greetings_step();
  const GreetingsState& g = greetings;

  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  scene_demo_upload_work(256);
  const float x = (float)centre_x, y = (float)centre_y;
  // The shadow uses the page's own alpha, so both appear together; 320 x 256 texels are doubled to
  // 640 x 512 pixels.
  glColor4f(0, 0, 0, g.alpha);
  scene_demo_quad(0, 0, 0.625f, 0.5f, x + 6, y + 6, x + 646, y + 518);
  glColor4f(1, 1, 1, g.alpha);
  scene_demo_quad(0, 0, 0.625f, 0.5f, x, y, x + 640, y + 512);
  glDisable(GL_BLEND);
  glDisable(GL_TEXTURE_2D);
  if (g.ending) scene_demo_fade_overlay(0, 0, 360, 288);
}

}  // namespace demo
