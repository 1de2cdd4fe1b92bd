// Demo part 10: a picture beside text lines that are revealed strip by strip; two
// pages, each held and wiped; then the part fades its own alpha down.
#include "demo.h"
#include "demo_parts.h"
#include "wgl.h"

namespace demo {

// Runs a part that fades in, reveals a page strip by strip, holds it, wipes it and goes on to the
// next. reveal_step chooses the phase and leaves the text to reveal_text_step, which starts only
// after the fade-in. The whole page is already in the work buffer; the strip widths decide how
// much of it the draw code shows.
RevealState reveal;

static const int STRIPS = 5, STRIP_WIDTH = 208, TEXT_X = 116, TEXT_Y = 60;

void reveal_reset() { reveal = RevealState{1, 0, 0, 0, 0, {0, 0, 0, 0, 0}, 0}; }

static void print_page(int page) {
  const char* text = title->reveal_pages + page * REVEAL_LINES * REVEAL_COLUMNS;
  for (int line = 0; line < REVEAL_LINES; line++)
    for (int column = 0; column < REVEAL_COLUMNS; column++)
      scene_demo_tall_glyph(TEXT_X + 8 * column, TEXT_Y + 16 * line,
                            (unsigned char)text[line * REVEAL_COLUMNS + column]);
  work_dirty = 1;
}

static void reveal_setup() {
  scene_clear_work_buffer();
  background_rgb[0] = background_rgb[1] = background_rgb[2] = 0;
  hold_running = hold_over = 0;
  reveal_reset();
  hold_time = 150;
  wipe_active = wipe_row = 0;
  demo_ticks = 0;
  scene_demo_blit_picture(title->reveal_picture, 0, 0, 1);
  print_page(0);
}

static void reveal_text_step() {
  RevealState& r = reveal;
  if (hold_running) return;
  if (r.strips_done < STRIPS) {
    // One tick widens the current strip by one texel, so a strip takes 208 ticks and a page 1040.
    if (scene_demo_take_tick(1.0f) && ++r.widths[r.strips_done] >= STRIP_WIDTH) r.strips_done++;
    return;
  }
  if (!r.hold_armed) {
    r.hold_armed = 1;
    scene_demo_arm_hold(150);
    return;
  }
  // hold_over is tested first so that no tick is taken while the hold has yet to end.
  if (!hold_over || !scene_demo_take_tick(1.0f)) return;
  if (wipe_active) {
    scene_demo_wipe_step(STRIP_WIDTH, 64, TEXT_X, TEXT_Y, 1, 0);
    return;
  }
  hold_over = 0;
  r.hold_armed = 0;
  r.strips_done = 0;
  // The widths must be back at zero before the next page is printed, or its text would show at
  // once.
  for (int& w : r.widths) w = 0;
  if (++r.page >= REVEAL_PAGES)
    r.ending = 1;
  else
    print_page(r.page);
}

void reveal_step() {
  if (first_entry[HANDLER_REVEAL]) {
    first_entry[HANDLER_REVEAL] = 0;
    reveal_setup();
  }
  RevealState& r = reveal;
  if (r.appearing) {
    r.alpha += 0.01f * frame_speed;
    if (r.alpha >= 1.0f) {
      r.alpha = 1.0f;
      r.appearing = 0;
    }
  }
  if (r.ending) {
    if (r.alpha > 0) {
      r.alpha -= 0.01f * frame_speed;
    } else {
      // The part number changes during the step, so this part is still drawn once more, with alpha
      // 0, before the dispatch moves on.
      scene_part++;
      r.alpha = 0;
    }
  } else if (!r.appearing) {
    reveal_text_step();
  }
}

void scene_reveal_draw() {
  reveal_step();
  const RevealState& r = reveal;

  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  scene_demo_upload_work(148);
  const float x = (float)centre_x, y = (float)centre_y, t = 1.0f / 512.0f;
  glColor4f(1, 1, 1, r.alpha);
  scene_demo_quad(0, 0, 0.2265625f, 0.2890625f, x, y, x + 232, y + 296);
  for (int k = 0; k < STRIPS; k++) {
    // The same width cuts both texture and screen quad, so text is uncovered from the left without
    // stretching: 50 texels fill 100 pixels.
    int w = r.widths[k];
    if (w <= 0) continue;
    scene_demo_quad(TEXT_X * t, (TEXT_Y + 16 * k) * t, (TEXT_X + w) * t, (TEXT_Y + 16 + 16 * k) * t, x + 224,
                    y + 120 + 32 * k, x + 224 + 2 * w, y + 152 + 32 * k);
  }
  glDisable(GL_BLEND);
  glDisable(GL_TEXTURE_2D);
}

}  // namespace demo
