// Demo part 2: the square vector frame flies in over stars that fly toward the
// viewer; then six pages are typed over it, each held and wiped.
#include <cstdlib>
#include <cstring>

#include "demo.h"
#include "demo_parts.h"
#include "wgl.h"

namespace demo {

// Plays a vector object over a star field and types text on top once the object has arrived. The
// step moves the stars and calls the engine; the typer starts when the engine's distance equals
// the target of mode 0. The work buffer is shared by area: rows 0 to 191 are shown as the frame,
// 192 to 207 are read for the cursor, and the text starts at 208. The part ends after the last
// page or on the left button.
VecpartState vecpart;

void vecpart_reset() { std::memset(&vecpart, 0, sizeof vecpart); }

// A random value in -10..10 times 3072; rand() is taken as 15 bits, its range
// on the system the demo was made for.
static float warp_coordinate() { return ((float)(rand() % 32768) / 32768.0f * 20 - 10) * 3072; }

// The start depth is the star's number, so it is at least 1 and can be divided by. Colour falls as
// depth grows: 255 for star 0, 238 for star 1, 0 for star 15, and then it wraps round.
void vecpart_respawn(int i) {
  WarpStar& s = vecpart.stars[i];
  int n = i + 1;
  s.x = warp_coordinate();
  s.y = warp_coordinate();
  s.z = (float)n;
  s.speed = rand() % 3 + 1;
  s.colour = (unsigned char)((16 - 17 * n) & 255);
}

static void vecpart_setup() {
  vecpart_reset();
  VecpartState& v = vecpart;
  scene_clear_work_buffer();
  const SheetFont& font = title->tall_font;
  for (int y = 0; y < font.height; y++)
    for (int x = 0; x < font.sheet_width && x < 512; x++)
      if (font.pixels[(size_t)y * font.sheet_width + x]) rgba_put(work_buffer, x, 192 + y, 255, 255, 255, 255);
  hold_running = hold_over = 0;
  v.text_alpha = 1;
  hold_time = 300;
  fade_out_level = 0;
  for (int i = 0; i < WARP_STARS; i++) vecpart_respawn(i);
  scene_demovec_init_object(0);
  v.fading_in = 1;
  v.cursor_on = 1;
  // The blue background starts from 0 here and is raised to 17 by the step.
  background_rgb[2] = 0;
  work_dirty = 1;
}

static void vecpart_typer() {
  VecpartState& v = vecpart;
  const char* text = title->vector_pages;
  // One character for every 3 ticks, and none while a page is being held.
  if (demo_ticks >= 3 && !hold_running) {
    demo_ticks = 0;
    char c = text[v.position];
    // The position stays on '@' during the hold and the wipe, and is moved past it when the next
    // page starts.
    if (c == '@') {
      if (!hold_over) {
        scene_demo_arm_hold(300);
        v.cursor_on = 0;
      }
    } else if (c == '~') {
      v.line++;
      v.column = 0;
      v.position++;
    } else if (c != '\0') {
      scene_demo_tall_glyph(8 * v.column, 208 + 16 * v.line, (unsigned char)c);
      work_dirty = 1;
      v.column++;
      v.position++;
    }
  }
  // After a hold this uses up ticks one at a time: one wipe row for each, then a last one that
  // prepares the next page.
  if (hold_over && scene_demo_take_tick(1.0f)) {
    if (wipe_active) {
      scene_demo_wipe_step(320, 192, 0, 208, 1, 0);
    } else {
      hold_over = 0;
      v.line = v.column = 0;
      if (text[v.position] == '@') v.position++;
      if (++v.page >= VECTOR_PAGES) {
        v.cursor_on = 0;
        v.done = 1;
      } else {
        v.cursor_on = 1;
      }
    }
  }
}

static void move_stars() {
  VecpartState& v = vecpart;
  for (int i = 0; i < WARP_STARS; i++) {
    WarpStar& s = v.stars[i];
    s.z -= s.speed * frame_speed * 0.5f;
    // Respawning before the division keeps z from reaching 0 or going negative.
    if (scene_round(s.z) < 1) vecpart_respawn(i);
    // A star at x 3072 is at 651 with z 10; at z 8 it would be at 728, beyond 687, and is
    // replaced.
    float sx = s.x / s.z + 344, sy = s.y / s.z + 192;
    if (sx < 0 || sx > 687 || sy < 0 || sy > 383) vecpart_respawn(i);
  }
}

static void draw_stars() {
  const VecpartState& v = vecpart;
  glPointSize(2);
  glBegin(GL_POINTS);
  for (const WarpStar& s : v.stars) {
    float sx = s.x / s.z + 344, sy = s.y / s.z + 192;
    // A respawned star may itself lie outside the field, so the test is needed again here.
    if (sx < 0 || sx > 687 || sy < 0 || sy > 383) continue;
    glColor3ub(0, 0, s.colour);
    glVertex2f(layout->part2_star_x + sx, 64 + sy);
  }
  glEnd();
}

// Returns 0 on the frames of the background's fade-in that draw nothing else.
int vecpart_step() {
  if (first_entry[HANDLER_VECFRAME]) {
    first_entry[HANDLER_VECFRAME] = 0;
    vecpart_setup();
  }
  VecpartState& v = vecpart;
  if (left_button) {
    v.cursor_on = 0;
    v.done = 1;
  }
  if (v.fading_in) {
    background_rgb[2] += frame_speed;
    if (background_rgb[2] < 17) return 0;
    background_rgb[2] = 17;
    v.fading_in = 0;
  }
  // The background has to be black when the next part takes over.
  if (v.done && scene_demo_fade_out_step()) background_rgb[2] = 0;
  move_stars();
  scene_demovec_draw_object();
  // The equality holds once the flight is over; the draw uses the same test to show the text
  // layer.
  if (vector_engine.distance == VECTOR_MODES[0].target_distance && !v.done) vecpart_typer();
  return 1;
}

void scene_vecpart_draw() {
  if (!vecpart_step()) return;
  const VecpartState& v = vecpart;
  draw_stars();
  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  scene_demo_upload_work(400);
  const float cx = (float)centre_x, t = 1.0f / 512;
  glColor4f(1, 1, 1, v.text_alpha);
  scene_demo_quad(0, 0, 0.625f, 0.375f, cx, 64, cx + 640, 448);
  if (vector_engine.distance == VECTOR_MODES[0].target_distance) {
    // Text rows 208 to 399 are laid over the same square as the frame, at double size.
    scene_demo_quad(0, 0.40625f, 0.625f, 0.78125f, cx, 64, cx + 640, 448);
    if (v.cursor_on && !v.done) {
      float x = cx + 16 * v.column, y = 64.0f + 32 * v.line;
      scene_demo_quad(16 * t, 192 * t, 24 * t, 208 * t, x, y, x + 16, y + 32);
    }
  }
  glDisable(GL_BLEND);
  glDisable(GL_TEXTURE_2D);
  // 344 by 192 doubled matches the 688 by 384 pixels of the star field.
  if (v.done) scene_demo_fade_overlay(layout->part2_star_x, 64, 344, 192);
}

}  // namespace demo
