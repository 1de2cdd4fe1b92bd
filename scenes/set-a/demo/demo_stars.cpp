// The tables and streak stars that parts 0 and 6 share.
#include <cmath>
#include <cstdlib>

#include "demo.h"
#include "wgl.h"

namespace demo {

// Builds the lookup tables and provides the drawing helpers for the spinning text and the streak
// stars. The tables and the star array are shared globals, so scene_demo_build_tables and
// scene_demo_stars_setup have to run before the functions that read them. A star's class, taken
// from the title, selects both its speed and its brightness entry. Pictures and glyphs go into the
// work buffer, while the stars are drawn directly as points.
int sine_table[1280];
unsigned char gradient_rgb[GRADIENT_ENTRIES][3];
StreakStar streak_stars[STARS];
float star_brightness[4];

void scene_demo_build_tables() {
  // The extra 256 entries let a cosine be read as the sine 256 places further on, without
  // wrapping.
  for (int i = 0; i < 1280; i++) sine_table[i] = (int)std::lround(1024.0 * std::sin(2.0 * M_PI * (i + 1) / 1024.0));
  for (int i = 0; i < GRADIENT_ENTRIES; i++) scene_demo_amiga_rgb(title->gradient, i, gradient_rgb[i]);
}

// Reads a big-endian word with 4 bits a channel; times 17 stretches 0..15 to 0..255. Bytes 0x0F
// 0x80 give 255, 136, 0.
void scene_demo_amiga_rgb(const unsigned char* words, int i, unsigned char* rgb) {
  int c = words[2 * i] << 8 | words[2 * i + 1];
  rgb[0] = (unsigned char)(((c >> 8) & 15) * 17);
  rgb[1] = (unsigned char)(((c >> 4) & 15) * 17);
  rgb[2] = (unsigned char)((c & 15) * 17);
}

void scene_demo_blit_picture(const PalettedPicture& p, int x, int y, int first_column) {
  for (int row = 0; row < p.height; row++)
    for (int column = first_column; column < p.width; column++) {
      int index = p.pixels[(size_t)row * p.width + column];
      // Index 0 is transparent and leaves the buffer as it was; indexes beyond the palette are
      // skipped too.
      if (index == 0 || index >= p.colours) continue;
      const unsigned char* c = p.palette + 3 * index;
      rgba_put(work_buffer, x + column, y + row, c[0], c[1], c[2], 255);
    }
}

// The range must be above 0, as it is used as a divisor.
void scene_demo_stars_setup(int range) {
  for (StreakStar& s : streak_stars) {
    s.x = (float)((rand() % 320) * 2);
    s.y = (float)(rand() % range);
  }
}

static int star_class(int i) {
  // Classes are digits held to 1..3, so they can index the brightness array.
  int s = title->star_classes[i] - '0';
  return s < 1 ? 1 : s > 3 ? 3 : s;
}

void scene_demo_stars_move() {
  for (int i = 0; i < STARS; i++) {
    StreakStar& s = streak_stars[i];
    s.x += star_class(i) * frame_speed * 2;
    if (scene_round(s.x) >= 640) s.x = 0;
  }
}

void scene_demo_stars_draw(int top) {
  glPointSize(2);
  glBegin(GL_POINTS);
  for (int i = 0; i < STARS; i++) {
    const StreakStar& s = streak_stars[i];
    float b = star_brightness[star_class(i) - 1] / 255.0f;
    glColor3f(b, b, b);
    // Six points one pixel apart form the streak.
    for (int k = 0; k < 6; k++) glVertex2f(centre_x + s.x + k, s.y + top + centre_y);
  }
  glEnd();
}

// Returns 1 once the three entries are at their targets. With a step of 4 from 0 they arrive after
// 26, 43 and 60 calls.
int scene_demo_stars_fade_in(float step) {
  static const float TARGET[4] = {0, 102, 170, 238};
  int done = 1;
  for (int k = 1; k < 4; k++) {
    star_brightness[k] += step;
    if (star_brightness[k] >= TARGET[k])
      star_brightness[k] = TARGET[k];
    else
      done = 0;
  }
  return done;
}

void scene_demo_coloured_glyph(int x, int y, int glyph) {
  const SheetFont& font = title->coloured_font;
  if (!font.pixels || glyph < 0 || (glyph + 1) * font.width > font.sheet_width) return;
  for (int gy = 0; gy < font.height; gy++) {
    int py = y + gy;
    if (py < 0 || py > 179) continue;
    // The colour follows the screen row, not the glyph row, so the gradient stays still while text
    // moves through it.
    const unsigned char* c = gradient_rgb[py < GRADIENT_ENTRIES ? py : GRADIENT_ENTRIES - 1];
    for (int gx = 0; gx < font.width; gx++) {
      int px = x + gx;
      if (px < 0 || px > 319) continue;
      if (font.pixels[(size_t)gy * font.sheet_width + glyph * font.width + gx])
        rgba_put(work_buffer, px, py, c[0], c[1], c[2], 255);
    }
  }
}

}  // namespace demo
