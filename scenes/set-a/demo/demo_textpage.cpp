// Parts 1, 5 and 9: a text page that drops in between two copies of a logo,
// its lines wobbling, over vertical raster bars; pages 0, 1, 2 in turn.
#include <cmath>
#include <cstring>

#include "demo.h"
#include "demo_parts.h"
#include "wgl.h"

namespace demo {

// Runs one text page from flash to fade and rebuilds its moving bars each frame. Setup renders the
// text once into the work buffer; after that the motion comes from where the draw places each
// line's strip. While the logo flashes and fades, the bar colours follow it; then the text drops
// in, a timed hold runs, and its end starts the fade to black. The page counter outlives each run,
// so the next run shows the next page.
TextpageState textpage;
int wobble_table[100];
int bar_positions[300];

// Bar colour targets: 0 black, then a blue ramp up and down.
static const int BAR_BLUE[16] = {0, 0, 34, 68, 102, 136, 170, 204, 204, 170, 136, 102, 68, 34, 0, 0};

void textpage_reset() {
  std::memset(&textpage, 0, sizeof textpage);
  // Runs from 50 to 110 around 80, which becomes -60 to 60 screen pixels when the offsets are
  // taken.
  for (int i = 0; i < 100; i++) wobble_table[i] = 80 + (int)std::lround(30 * std::sin(2 * M_PI * i / 100));
  // Two full swings between 0 and 304, so a bar of 16 columns ends at 319 at the latest.
  for (int i = 0; i < 300; i++) bar_positions[i] = 152 + (int)std::lround(152 * std::sin(2 * M_PI * 2 * i / 300));
}

static void textpage_setup() {
  TextpageState& t = textpage;
  scene_clear_work_buffer();
  // Fields are cleared one by one, because clearing the whole state would lose the page counter.
  std::memset(t.logo_palette, 0, sizeof t.logo_palette);
  std::memset(t.bar_colours, 0, sizeof t.bar_colours);
  t.flashing_up = 1;
  t.fading_down = 0;
  t.level = 255;
  t.drop = 90;
  t.ending = 0;
  const char* text = title->text_pages + (t.page % TEXT_PAGES) * TEXT_LINES * TEXT_COLUMNS;
  for (int line = 0; line < TEXT_LINES; line++)
    for (int column = 0; column < TEXT_COLUMNS; column++)
      scene_demo_page_glyph(8 * column, 103 + 9 * line, (unsigned char)text[line * TEXT_COLUMNS + column]);
  t.page = (t.page + 1) % TEXT_PAGES;
  work_dirty = 1;
  hold_running = hold_over = 0;
  background_rgb[0] = background_rgb[1] = background_rgb[2] = 0;
  hold_time = 620;
  fade_out_level = 0;
}

// Stores the exact target once the rounded value matches it, which removes the remaining fraction.
static void step_channel(float& v, int target, float step) {
  int r = scene_round(v);
  if (r < target)
    v += step;
  else if (r > target)
    v -= step;
  else
    v = (float)target;
}

void textpage_step() {
  if (first_entry[HANDLER_TEXTPAGE]) {
    first_entry[HANDLER_TEXTPAGE] = 0;
    textpage_setup();
  }
  TextpageState& t = textpage;
  // The next page uses the same handler, so its setup is requested here. The rest of this frame
  // still runs, under a fully black overlay.
  if (t.ending && scene_demo_fade_out_step()) first_entry[HANDLER_TEXTPAGE] = 1;
  if (t.flashing_up || t.fading_down) {
    scene_demo_fade_picture(t.logo_palette, title->page_logo.palette, title->page_logo.pixels, &t.fading_down,
                            &t.flashing_up, &t.level, 320, 58, 0, 0, 32, 255);
    float step = 5 * frame_speed;
    for (int c = 1; c < 16; c++)
      for (int ch = 0; ch < 3; ch++) {
        float& v = t.bar_colours[c][ch];
        // Tested first because scene_demo_fade_picture may just have turned the flash into the
        // fall, and the bars have to turn with it.
        if (t.fading_down) {
          step_channel(v, ch == 2 ? BAR_BLUE[c] : 0, step);
        } else if (t.flashing_up) {
          v += step;
          if (scene_round(v) > 254) v = 255;
        }
      }
  } else {
    // The three flags together make sure the hold is armed once a run, and not before the logo has
    // its colours.
    if (!hold_running && !hold_over && !t.ending) scene_demo_arm_hold(620);
    if (hold_over) t.ending = 1;
    t.drop -= frame_speed;
    if (scene_round(t.drop) <= 0) t.drop = 0;
  }
  t.wobble_phase += 0.6f * frame_speed;
  if (scene_round(t.wobble_phase) >= 100) t.wobble_phase = 0;
  // Each line reads the table 3 entries after the one above, so the wobble travels down the page.
  for (int k = 0; k < 5; k++) t.offsets[k] = 2 * (80 - wobble_table[((int)t.wobble_phase + 3 * k) % 100]);
  t.bar_phase += 0.6f * frame_speed;
  if (scene_round(t.bar_phase) >= 300) t.bar_phase = 0;
  std::memset(t.slots, 0, sizeof t.slots);
  int a = (int)t.bar_phase % 300;
  // The 24 bars trail each other by 2 table entries; where they overlap, the later one covers the
  // earlier.
  for (int i = 0; i < 24; i++) {
    int p = bar_positions[a];
    for (int c = 0; c < 16; c++) {
      int slot = p + c;
      if (slot < 0 || slot >= 320) continue;
      for (int ch = 0; ch < 3; ch++) t.slots[slot][ch] = (unsigned char)scene_round(t.bar_colours[c][ch]);
    }
    a = (a + 2) % 300;
  }
}

void scene_textpage_draw() {
  textpage_step();
  const TextpageState& t = textpage;
  const float cx = (float)centre_x, cy = (float)centre_y;
  const int s = layout->part1_shift;
  glBegin(GL_QUADS);
  for (int j = 0; j < 320; j++) {
    glColor3ub(t.slots[j][0], t.slots[j][1], t.slots[j][2]);
    // Each of the 320 slots becomes a strip 2 pixels wide, filling the space between the two
    // logos.
    float x = cx + 4 + 2 * j;
    glVertex2f(x, cy + 116);
    glVertex2f(x + 2, cy + 116);
    glVertex2f(x + 2, cy + 404 - 2 * s);
    glVertex2f(x, cy + 404 - 2 * s);
  }
  glEnd();

  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  scene_demo_upload_work(148);
  const float px = 1.0f / 512.0f;
  glColor4f(1, 1, 1, 1);
  scene_demo_quad(0, 0, 0.625f, 0.11328125f, cx + 32, cy + 404 - 2 * s, cx + 672, cy + 520 - 2 * s);
  for (int k = 0; k < 5; k++) {
    int m = 9 * k;
    // With drop at 90 a line starts 180 pixels above its place and sinks to it.
    float y = cy - s + 206 + 2 * (m - (int)t.drop);
    scene_demo_quad(0, (103 + m) * px, 0.3125f, (112 + m) * px, cx + 160 + t.offsets[k], y, cx + 480 + t.offsets[k],
                    y + 18);
  }
  // Drawn after the text, and opaque, so the lines come out from behind the upper logo.
  scene_demo_quad(0, 0, 0.625f, 0.11328125f, cx + 32, cy, cx + 672, cy + 116);
  glDisable(GL_BLEND);
  glDisable(GL_TEXTURE_2D);
  if (t.ending) scene_demo_fade_overlay(centre_x, centre_y, 320, 288);
}

}  // namespace demo
