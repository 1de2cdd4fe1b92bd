// Demo part 6: a six-pointed star filled by exclusive-or with a colour per scan
// line, under a one-line scroller and over a blue floor of bands; it flies in,
// tumbles while the text scrolls, and flies out at the text's end mark.
#include <cstring>

#include "demo.h"
#include "demo_parts.h"
#include "wgl.h"

namespace demo {

// Keeps three things moving in one state: the opening fade of lines and bands, the strip scroller,
// and the hand-over to the closing fade. hexpart_step runs at the start of each draw and feeds the
// scroller, whose end mark tells the shared vector engine to fly out. Only when the engine has
// lowered flying_out again does the fade to black start.
HexpartState hexpart;

static const int LINE_TARGETS[9] = {17, 34, 51, 68, 85, 68, 51, 34, 17};
static const int BAND_TARGETS[6] = {51, 68, 85, 102, 119, 136};
static const int BAND_STARTS[7] = {0, 2, 5, 9, 15, 23, 50};

void hexpart_reset() { std::memset(&hexpart, 0, sizeof hexpart); }

static void hexpart_setup() {
  hexpart_reset();
  scene_clear_work_buffer();
  background_rgb[0] = background_rgb[1] = background_rgb[2] = 0;
  for (float& b : star_brightness) b = 0;
  fade_out_level = 0;
  scene_demovec_init_object(1);
  scene_demo_build_tables();
  scene_demo_stars_setup(380);
  hexpart.opening = 1;
  work_dirty = 1;
}

static void fade_to(float& level, int target, float step) {
  level += step;
  if (scene_round(level) >= target) level = (float)target;
}

void hexpart_scroll_step() {
  HexpartState& h = hexpart;
  const char* text = title->hex_scroll;
  int length = (int)std::strlen(text);
  // The countdown goes from 0 to -9, so a new glyph is fetched on every ninth step. It is written
  // from column 320, just right of the 320 visible ones, and the shift below brings its first
  // column into view in the same step.
  if (--h.countdown < -8 && length > 0) {
    char c = text[h.position];
    if (c == '~') {
      vector_engine.flying_out = 1;
      h.ended = 1;
    } else {
      const SheetFont& font = title->hex_font;
      int glyph = (unsigned char)c - 32;
      if (glyph >= 0 && (glyph + 1) * font.width <= font.sheet_width)
        for (int y = 0; y < HEX_STRIP_ROWS && y < font.height; y++)
          for (int x = 0; x < font.width && 320 + x < HEX_STRIP_WIDTH; x++)
            h.strip[y][320 + x] = font.pixels[(size_t)y * font.sheet_width + glyph * font.width + x];
    }
    // The wrap comes one character early: in a text of 10 characters index 8 is followed by 0 and
    // index 9 is not read, so the end mark has to stand before the last character.
    h.position = h.position + 1 >= length - 1 ? 0 : h.position + 1;
    h.countdown = 0;
  }
  for (int y = 0; y < HEX_STRIP_ROWS; y++) {
    // Column 327 keeps its old value after the shift, so with 8-pixel glyphs the ninth column
    // repeats the eighth and shows as a gap only where that one is blank.
    std::memmove(&h.strip[y][0], &h.strip[y][1], HEX_STRIP_WIDTH - 1);
    for (int x = 0; x < 320; x++) {
      int index = h.strip[y][x];
      if (index == 0 || index >= title->hex_font_colours) {
        rgba_put(work_buffer, x, 192 + y, 0, 0, 0, 0);
      } else {
        const unsigned char* c = title->hex_font_palette + 3 * index;
        rgba_put(work_buffer, x, 192 + y, c[0], c[1], c[2], 255);
      }
    }
  }
  work_dirty = 1;
}

void hexpart_step() {
  if (first_entry[HANDLER_HEXAGRAM]) {
    first_entry[HANDLER_HEXAGRAM] = 0;
    hexpart_setup();
  }
  HexpartState& h = hexpart;
  if (h.opening) {
    float step = 4 * frame_speed;
    h.line_level += step;
    // All levels grow by the same step and the highest target is 136, so each line and band has
    // reached its target before this limit ends the opening.
    if (scene_round(h.line_level) > 237) {
      h.line_level = 238;
      h.opening = 0;
    }
    scene_demo_stars_fade_in(step);
    for (int k = 0; k < 9; k++) fade_to(h.lines[k], LINE_TARGETS[k], step);
    for (int k = 0; k < 6; k++) fade_to(h.bands[k], BAND_TARGETS[k], step);
  }
  if (h.ended && !vector_engine.flying_out) scene_demo_fade_out_step();
  if (fast_frame) {
    // On fast frames the scroller is slowed by a timer: at a frame_speed of 0.5 it loses 0.75 a
    // frame and scrolls on every second one.
    h.timed -= 1.5f * frame_speed;
    if (h.timed < 0) {
      h.timed = 1.0f;
      hexpart_scroll_step();
    }
  } else {
    hexpart_scroll_step();
  }
  scene_demo_stars_move();
}

void scene_hexpart_draw() {
  hexpart_step();
  const HexpartState& h = hexpart;
  const float cx = (float)centre_x, cy = (float)centre_y, w = (float)window_width;
  glLineWidth(2);
  glBegin(GL_LINES);
  for (int k = 0; k < 9; k++) {
    glColor3f(0, 0, h.lines[k] / 255.0f);
    glVertex2f(0, cy + 24 + 2 * k);
    glVertex2f(w, cy + 26 + 2 * k);
  }
  glEnd();
  for (int i = 0; i < 6; i++) {
    glColor3f(0, 0, h.bands[i] / 255.0f);
    // Each band reaches below the top of the next, which is painted over it, so the order matters:
    // band 1 covers 420 to 430, but band 2 starts at 426.
    scene_demo_fill(0, cy + 416 + 2 * BAND_STARTS[i], w, cy + 416 + 2 * (BAND_STARTS[i] + BAND_STARTS[i + 1]));
  }
  scene_demo_stars_draw(24 + 14);
  scene_demovec_draw_object();

  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  scene_demo_upload_work(201);
  glColor4f(1, 1, 1, 1);
  // Texture rows 192 to 200 hold the scroller, and the quad after this one shows rows 0 to 191.
  scene_demo_quad(0, 0.375f, 0.625f, 0.39257813f, cx, cy, cx + 640, cy + 18);
  scene_demo_quad(0, 0, 0.625f, 0.375f, cx, 64, cx + 640, 448);
  glDisable(GL_BLEND);
  glDisable(GL_TEXTURE_2D);
  if (h.ended && !vector_engine.flying_out) scene_demo_fade_overlay(0, 0, 360, 288);
}

}  // namespace demo
