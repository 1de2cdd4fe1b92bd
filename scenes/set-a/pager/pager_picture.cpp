// The pager's pictures: the logo (expanded once, drawn at double size), the
// three star layers and the coloured bands with their separator lines.
#include <cstdlib>

#include "pager.h"
#include "scene_frame.h"
#include "wgl.h"

namespace pager {

unsigned char logo_buffer[PAGER_LOGO_BUFFER_WIDTH * 512 * 4];
int logo_changed = 1;
StarRecord stars[PAGER_STAR_COUNT];
unsigned char star_greys[3];

// Expands into rows of 512 pixels, cutting off what lies beyond. Alpha is 255 for drawn pixels and
// 0 for the rest: with a palette, index 0 and indexes from palette_entries on are left out; a
// 32-bit pixel is left out only when all four bytes are zero, so one holding 0, 0, 0, 255 is drawn
// as black.
void scene_logo_to_rgba() {
  const PagerData* d = pager_data;
  for (int y = 0; y < d->logo_height && y < 512; y++)
    for (int x = 0; x < d->logo_width && x < PAGER_LOGO_BUFFER_WIDTH; x++) {
      unsigned char* p = logo_buffer + 4 * (x + y * PAGER_LOGO_BUFFER_WIDTH);
      p[0] = p[1] = p[2] = p[3] = 0;
      if (d->palette) {
        int index = d->logo[x + y * d->logo_width];
        if (index == 0 || index >= d->palette_entries) continue;
        const unsigned char* c = d->palette + 3 * index;
        p[0] = c[0], p[1] = c[1], p[2] = c[2], p[3] = 255;
      } else {
        const unsigned char* word = d->logo + 4 * (x + y * d->logo_width);
        if (!(word[0] | word[1] | word[2] | word[3])) continue;
        p[0] = word[0], p[1] = word[1], p[2] = word[2], p[3] = 255;
      }
    }
}

static void quad(int x0, int y0, int x1, int y1, float s, float t) {
  glBegin(GL_QUADS);
  glTexCoord2f(0.0f, 0.0f);
  glVertex2i(x0, y0);
  glTexCoord2f(s, 0.0f);
  glVertex2i(x1, y0);
  glTexCoord2f(s, t);
  glVertex2i(x1, y1);
  glTexCoord2f(0.0f, t);
  glVertex2i(x0, y1);
  glEnd();
}

// Each buffer row covers two screen lines. With the 012 layout the quad starts at 40 - 30 = 10 and
// its 288 rows become 576 lines, so buffer row 111 lands at 10 + 222 = 232.
void scene_draw_text_quad() {
  const PagerLayout* l = pager_data->layout;
  const int top = l->page_top + l->text_quad_offset;
  quad(centre_x, top, centre_x + l->text_width, top + 2 * l->text_rows, (float)l->text_width / 1024.0f,
       (float)l->text_rows / 1024.0f);
}

void scene_draw_logo() {
  const PagerLayout* l = pager_data->layout;
  glBindTexture(GL_TEXTURE_2D, scene_textures[1]);
  if (logo_changed) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, PAGER_LOGO_BUFFER_WIDTH, l->logo_rows, GL_RGBA, GL_UNSIGNED_BYTE,
                    logo_buffer);
    logo_changed = 0;
  }
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  // 0.625 of the 512-wide texture is 320 texels over 640 pixels, and logo_rows texels go over
  // twice as many lines, which gives the double size.
  quad(centre_x + 40, l->page_top + 2 * l->logo_row + 1, centre_x + 680, l->page_top + 2 * (l->logo_row + l->logo_rows) + 1,
       0.625f, (float)l->logo_rows / 512.0f);
}

void scene_stars_init() {
  const PagerLayout* l = pager_data->layout;
  for (int layer = 1; layer <= 3; layer++)
    for (int k = 0; k < 24; k++) {
      StarRecord& s = stars[(layer - 1) * 24 + k];
      s.x = (float)(rand() % window_width);
      s.y = (float)(rand() % l->star_range);
      s.layer = layer;
    }
  for (int i = 0; i < 3; i++) star_greys[i] = pager_data->member->star_greys[i];
}

void scene_stars_draw() {
  const PagerLayout* l = pager_data->layout;
  float s = frame_speed;
  if (pager_data->member->stars_fast_gated && !fast_frame) s = 1.0f;
  glPointSize(2.0f);
  glBegin(GL_POINTS);
  for (StarRecord& star : stars) {
    // A star above the field's top is neither moved nor drawn. The layout's top is 180 and the
    // option page sets it to 0, so stars that stood still there start to move.
    if (star.y < (float)star_field_top) continue;
    star.x += (float)(star.layer * 2) * s;
    if (star.x >= (float)window_width) star.x = 0.0f;
    unsigned char g = star_greys[star.layer - 1];
    glColor3ub(g, g, g);
    glVertex2f(star.x, (float)l->page_top + star.y + 2.0f);
  }
  glEnd();
}

static void band(int top, int bottom, int r, int g, int b) {
  const int y0 = pager_data->layout->page_top;
  scene_band_vertices(y0 + top, y0 + bottom, r, g, b);
}
static void band(int top, int bottom, const unsigned char* c) { band(top, bottom, c[0], c[1], c[2]); }

// Marks 0, 180, 396 and 490 give one band from 2 to 180 and one from 182 to 396 while a page is
// typed. The option page joins them into a black band from 2 to 396 and so leaves out separator 1,
// which would cut through it.
void scene_pager_draw_bands() {
  const int* mark = pager_data->layout->marks;
  const PagerMember* m = pager_data->member;
  const int shown = menu_option.menu_shown;
  glBegin(GL_QUADS);
  if (!shown) {
    band(mark[0] + 2, mark[1], 0, 0, 51);
    band(mark[1] + 2, mark[2], m->page_band);
  } else {
    band(mark[0] + 2, mark[2], 0, 0, 0);
  }
  band(mark[2] + 2, mark[3], 0, 0, 51);
  for (int i = 0; i < 4; i++)
    if (i != 1 || !shown) band(mark[i] + 1, mark[i] + 3, m->strip);
  glEnd();
}

}  // namespace pager
