// Copper bands and colour segments.
#include <initializer_list>

#include "menukit.h"
#include "wgl.h"

namespace menukit {

// Draws the menus' horizontal colour bands and segmented lines in immediate mode, in pixel
// coordinates. A band needs two entries, one for its colour and the next for its bottom edge, so
// the last entry's colour is not used.
void scene_draw_copper_list(const CopperList& list, int width, int y0, int line_height) {
  if (list.entries == nullptr || list.count < 2) return;
  glBegin(GL_QUADS);
  int prev = list.entries[0].line, bottom = 0;
  for (int i = 1; i < list.count; i++) {
    int f = line_height * list.entries[i].line;
    bottom = f >= prev ? f : (i == 1 ? line_height : bottom + line_height);
    const CopperEntry& c = list.entries[i - 1];
    glColor4f(c.r / 256.0f, c.g / 256.0f, c.b / 256.0f, 1.0f);
    glVertex2f(0, (float)(y0 + prev));
    glVertex2f((float)width, (float)(y0 + prev));
    glVertex2f((float)width, (float)(y0 + bottom));
    glVertex2f(0, (float)(y0 + bottom));
    prev = bottom;
  }
  glEnd();
}

void scene_draw_colour_segments(const unsigned char (*colours)[3], int count, int width, int y_a, int y_b) {
  if (colours == nullptr || count <= 0) return;
  glLineWidth(2);
  glBegin(GL_LINES);
  // A width of 40 gives segments at 0, 16 and 32, the last reaching 48.
  for (int i = 0; 16 * i < width; i++) {
    const unsigned char* c = colours[i % count];
    glColor4f(c[0] / 15.0f, c[1] / 15.0f, c[2] / 15.0f, 1.0f);
    for (int y : {y_a, y_b}) {
      glVertex2f((float)(16 * i), (float)y);
      glVertex2f((float)(16 * i + 16), (float)y);
    }
  }
  glEnd();
}

}  // namespace menukit
