// The text cells and the band of the cube scenes.
#include "litcube.h"

#include "shell.h"
#include "wgl.h"

namespace litcube {

// Fills 8 x 8 character cells in a 512 x 512 RGBA buffer by hand, and draws a filled band with its
// two edge lines directly through OpenGL.
void cube_put_glyph(unsigned char* buffer, const unsigned char* sheet, int glyphs, int x0, int y0, int dx, int dy,
                    int glyph, const unsigned char ink[3], const unsigned char clear[4]) {
  bool empty = glyph < 0 || glyph >= glyphs;
  for (int row = 0; row < 8; row++)
    for (int col = 0; col < 8; col++) {
      int x = x0 + dx + col, y = y0 + dy + row;
      // Clips first to the 320 columns right of x0, then to the buffer, so a cell over an edge
      // loses pixels instead of wrapping into the next row.
      if (dx + col < 0 || dx + col >= 320 || x < 0 || x >= 512 || y < 0 || y >= 512) continue;
      unsigned char* p = buffer + 4 * (x + 512 * y);
      if (!empty && sheet[row * 8 * glyphs + 8 * glyph + col] == 1) {
        p[0] = ink[0], p[1] = ink[1], p[2] = ink[2], p[3] = 255;
      } else {
        // Unset pixels are overwritten too, so typing over a cell needs no erasing, and an
        // out-of-range glyph blanks it.
        p[0] = clear[0], p[1] = clear[1], p[2] = clear[2], p[3] = clear[3];
      }
    }
}

static void band_line(int y) {
  glVertex2i(0, y);
  glVertex2i(window_width, y);
}

void cube_draw_band(int top, int bottom, const unsigned char band[3], const unsigned char line[3]) {
  glLineWidth(2.0f);
  glColor3ub(band[0], band[1], band[2]);
  glBegin(GL_QUADS);
  glVertex2i(0, top + 2);
  glVertex2i(window_width, top + 2);
  glVertex2i(window_width, bottom - 1);
  glVertex2i(0, bottom - 1);
  glEnd();
  glColor3ub(line[0], line[1], line[2]);
  glBegin(GL_LINES);
  band_line(top);
  band_line(bottom);
  glEnd();
}

}  // namespace litcube
