// Demo part 0: five pages of text that fly in, spin and fly out between two blue
// lines, over a band of streak stars.
#include <cstring>

#include "demo.h"
#include "demo_parts.h"
#include "wgl.h"

namespace demo {

// Steps and draws one frame of rotating text on each call of scene_spintext_draw. The step sets up
// on first entry, brightens the lines and stars, then moves the current page on and projects its
// glyphs into the work buffer, which the draw uploads and shows as one quad. The shared spintext
// state carries the stage: a page approaches, holds, starts turning, recedes and is replaced by
// the next. After the last page the state is left as it is while the fade to black runs.
SpintextState spintext;

void spintext_reset() { std::memset(&spintext, 0, sizeof spintext); }

// Leaves page and alpha alone; alpha is already 0 whenever a page is loaded. Subtracting 32 turns
// a space into glyph 0.
static void load_page(int k) {
  SpintextState& s = spintext;
  const char* text = title->spin_pages + k * SPIN_GLYPHS;
  for (int i = 0; i < SPIN_GLYPHS; i++) s.glyphs[i].glyph = (unsigned char)text[i] - 32;
  // A quarter, three quarters and a quarter of a turn make the page stand upright and face the
  // viewer. At distance 440 the glyph at (-150, 180) then lands near (74, 28).
  s.a1 = 256;
  s.a2 = 768;
  s.a3 = 256;
  s.rotating = 0;
  s.stage = 0;
  s.counter = 0;
  s.distance = 5440;
  s.faded = 0;
}

static void spintext_setup() {
  spintext_reset();
  scene_clear_work_buffer();
  work_dirty = 1;
  scene_demo_build_tables();
  for (int i = 0; i < SPIN_GLYPHS; i++) {
    int column = i % 10, row = i / 10;
    SpinGlyph& g = spintext.glyphs[i];
    g.x = 30 * column - 150;
    g.y = row == 0 ? 180 : row == 1 ? 120 : 60;
    g.z = 0;
  }
  scene_demo_stars_setup(354);
  spintext.opening = 1;
  load_page(0);
}

// An angle of 1024 steps a turn: back to 0 once its rounded value reaches 1024.
static void turn(float& angle, float step) {
  angle += step;
  // Keeps the truncated angle at 1023 or less, so the cosine lookup at angle + 256 stays inside
  // the 1280 entries of sine_table.
  if (scene_round(angle) >= 1024) angle = 0;
}

static void spintext_advance() {
  SpintextState& s = spintext;
  if (s.rotating) {
    float step13 = 13 * frame_speed, step14 = 14 * frame_speed;
    switch (s.page) {
      case 0: turn(s.a3, step13); break;
      case 1: turn(s.a1, step13); break;
      case 2: turn(s.a1, step14); turn(s.a2, step14); break;
      case 3: turn(s.a1, step14); turn(s.a3, step14); break;
      default: turn(s.a1, step14); turn(s.a2, step14); turn(s.a3, step14); break;
    }
  }
  if (scene_demo_take_tick(1.0f)) {
    if (s.stage == 0) {
      s.distance -= 100;
      // Fifty ticks bring the page from 5440 to 440.
      if (scene_round(s.distance) <= 440) s.stage = 1;
      s.alpha = scene_round(s.alpha) >= 1 ? 1.0f : s.alpha + 1.0f / 51;
    } else if (s.stage == 1) {
      s.counter++;
      // Turning starts 200 ticks into the hold and goes on during the exit, until load_page clears
      // the flag.
      if (s.counter == 200) s.rotating = 1;
      if (s.counter == 350) {
        s.stage = 2;
        s.counter = 0;
      }
    } else {
      if (scene_round(s.alpha) > 0) {
        s.alpha -= 1.0f / 51;
      } else {
        s.alpha = 0;
        s.faded = 1;
      }
      s.distance += 100;
      // Distance alone is not enough: 25 ticks take it from 440 to 2940, but the glyphs may be
      // swapped only once the text is invisible.
      if (scene_round(s.distance) > 2939 && s.faded) {
        if (++s.page >= SPIN_PAGES)
          s.all_done = 1;
        else
          load_page(s.page);
      }
    }
  }
}

static void spintext_project() {
  SpintextState& s = spintext;
  const int* t = sine_table;
  int i1 = (int)s.a1, i2 = (int)s.a2, i3 = (int)s.a3;
  int s1 = t[i1], c1 = t[i1 + 256], s2 = t[i2], c2 = t[i2 + 256], s3 = t[i3], c3 = t[i3 + 256];
  for (SpinGlyph& g : s.glyphs) {
    int x1 = (c1 * g.x + s1 * g.y) >> 10;
    int y1 = (s1 * g.x - c1 * g.y) >> 10;
    int x2 = (c2 * x1 + s2 * g.z) >> 10;
    int d = (int)s.distance + ((s3 * x2 - c3 * y1) >> 10);
    // This also keeps the divisions below from meeting a zero.
    if (d <= 0) {  // behind the eye: not drawn
      g.screen_x = g.screen_y = -1000;
      continue;
    }
    // Shifting by 2 instead of 10 leaves a factor of 256 from the 1024-scaled sines, which sets
    // the perspective; 160 and 132 are the centre in buffer pixels.
    g.screen_x = ((c3 * x2 + s3 * y1) >> 2) / d + 160;
    g.screen_y = ((s2 * x1 - c2 * g.z) >> 2) / d + 132;
  }
  // These are the 180 rows scene_demo_coloured_glyph can write to, so the last frame's glyphs
  // vanish.
  std::memset(work_buffer.bytes, 0, (size_t)180 * 512 * 4);
  for (const SpinGlyph& g : s.glyphs) scene_demo_coloured_glyph(g.screen_x, g.screen_y, g.glyph);
  work_dirty = 1;
}

void spintext_step() {
  if (first_entry[HANDLER_SPINTEXT]) {
    first_entry[HANDLER_SPINTEXT] = 0;
    spintext_setup();
  }
  SpintextState& s = spintext;
  if (s.opening) {
    s.alpha = scene_round(s.alpha) >= 1 ? 1.0f : s.alpha + frame_speed * 4 / 255;
    s.line_level += 4 * frame_speed;
    if (scene_round(s.line_level) > 237) {
      s.line_level = 238;
      s.opening = 0;
    }
    scene_demo_stars_fade_in(4 * frame_speed);
  }
  if (s.all_done) {
    scene_demo_fade_out_step();
    return;
  }
  spintext_advance();
  if (!s.all_done) spintext_project();
}

void scene_spintext_draw() {
  spintext_step();
  const SpintextState& s = spintext;
  const float cy = (float)centre_y;
  glLineWidth(2);
  glColor3f(0, 0, s.line_level / 255.0f);
  glBegin(GL_LINES);
  glVertex2f(0, cy + 64);
  glVertex2f((float)window_width, cy + 64);
  glVertex2f(0, cy + 422);
  glVertex2f((float)window_width, cy + 422);
  glEnd();
  scene_demo_stars_move();
  scene_demo_stars_draw(64 + 2);

  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  scene_demo_upload_work(180);
  glColor4f(1, 1, 1, s.alpha);
  // 320 by 177 texels at double size fill the 354 pixels between the lines.
  scene_demo_quad(0, 0, 0.625f, 0.34570313f, (float)centre_x, cy + 66, (float)centre_x + 640, cy + 420);
  glDisable(GL_BLEND);
  glDisable(GL_TEXTURE_2D);
  if (s.all_done) scene_demo_fade_overlay(0, 0, 360, 288);
}

}  // namespace demo
