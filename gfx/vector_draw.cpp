// Span table, point plotting, lines, clears and span fills of the vector kit.
#include "gfx_vector.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <utility>

// Each buffer holds 4 bytes a pixel, buffer_width pixels a row and buffer_rows rows. Either
// pointer may be null, and writes through a null one are skipped.
unsigned char* gfx_buffer_a = nullptr;
unsigned char* gfx_buffer_b = nullptr;
ProjectedPoint* gfx_projected = nullptr;
int gfx_projected_count = 0;
float gfx_y_offset = 0.0f;
int gfx_scene_part = 0;

// One entry for each y. Edges drawn in span mode widen min_x and max_x, the fill reads them, and a
// reset must come before the next polygon or its rows merge with the old ones.
SpanRow gfx_span_table[GFX_SPAN_ROWS_MAX];
// Set by gfx_polygon_y_extent and read by the fill, so the extent has to be computed before
// gfx_fill_spans.
float gfx_y_top = 0.0f, gfx_y_bottom = 0.0f;

namespace {

int span_rows() {
  int rows = gfx_form.span_rows;
  if (rows < 0) return 0;
  return rows > GFX_SPAN_ROWS_MAX ? GFX_SPAN_ROWS_MAX : rows;
}

// A nonzero target picks buffer A; zero picks B, or A where there is no B. The result is null if A
// is needed and missing, so callers test it.
unsigned char* target_buffer(unsigned char target) {
  return (target || gfx_buffer_b == nullptr) ? gfx_buffer_a : gfx_buffer_b;
}

void write_pixel(int x, int y, int r, int g, int b, unsigned char target) {
  unsigned char* buffer = target_buffer(target);
  // Tested against the buffer and not the clip size, since the form sets the two independently.
  if (buffer == nullptr || x < 0 || y < 0 || x >= gfx_form.buffer_width || y >= gfx_form.buffer_rows)
    return;
  unsigned char* p = buffer + 4 * ((size_t)x + (size_t)gfx_form.buffer_width * (size_t)y);
  p[0] = (unsigned char)r;
  p[1] = (unsigned char)g;
  p[2] = (unsigned char)b;
  p[3] = 255;
}

int inside_clip(int x, int y) {
  return x >= 0 && x < gfx_form.clip_width && y >= 0 && y < gfx_form.clip_height;
}

void plot(int x, int y, int r, int g, int b, int span_mode, unsigned char target) {
  // A hook replaces everything below: no clipping, span update or pixel write happens here.
  if (gfx_form.plot_hook) {
    gfx_form.plot_hook(x, y, r, g, b, span_mode);
    return;
  }
  int inside = inside_clip(x, y);
  // Without clip_spans a point outside the clip still widens its row, so an edge left of the
  // screen keeps bounding the polygon; with it the point is dropped altogether.
  if (gfx_form.clip_spans && !inside) return;
  if (span_mode) {
    gfx_span_update(x, y);
    if (!gfx_form.span_also_plots) return;
  }
  if (inside) write_pixel(x, y, r, g, b, target);
}

// The span-only line: each point widens its row and nothing is plotted, the
// same points as step_line visits.
void span_line(int x0, int y0, int x1, int y1) {
  const int rows = span_rows();
  long dx = std::labs((long)x1 - x0);
  long dy = std::labs((long)y1 - y0);
  int sx = x1 >= x0 ? 1 : -1;
  int sy = y1 >= y0 ? 1 : -1;
  int x = x0, y = y0;
  auto widen = [rows](int px, int py) {
    if (py < 0 || py >= rows) return;
    SpanRow& row = gfx_span_table[py];
    if (px < row.min_x) row.min_x = px;
    if (px > row.max_x) row.max_x = px;
  };
  if (dy < dx) {
    // The error term decides when the minor axis steps. From (0,0) to (4,2) it starts at 0 and the
    // points are (0,0), (1,1), (2,1), (3,2), (4,2).
    long e = 2 * dy - dx;
    for (long i = 0; i <= dx; ++i) {
      widen(x, y);
      if (i == dx) break;
      if (e >= 0) {
        y += sy;
        e -= 2 * dx;
      }
      e += 2 * dy;
      x += sx;
    }
  } else {
    // Equal lengths also come here, as does a single point, which is visited once because dy is 0.
    long e = 2 * dx - dy;
    for (long i = 0; i <= dy; ++i) {
      widen(x, y);
      y += sy;
      if (e >= 0) {
        x += sx;
        e -= 2 * dy;
      }
      e += 2 * dx;
    }
  }
}

// Integer line from (x0, y0) to (x1, y1); y steps by sy (+1 or -1).
void step_line(int x0, int y0, int x1, int y1, int r, int g, int b, int span_mode,
               unsigned char target) {
  long dx = std::labs((long)x1 - x0);
  long dy = std::labs((long)y1 - y0);
  int sx = x1 >= x0 ? 1 : -1;
  int sy = y1 >= y0 ? 1 : -1;
  int x = x0, y = y0;
  if (dy < dx) {
    long e = 2 * dy - dx;
    for (long i = 0; i <= dx; ++i) {
      plot(x, y, r, g, b, span_mode, target);
      if (i == dx) break;
      if (e >= 0) {
        y += sy;
        e -= 2 * dx;
      }
      e += 2 * dy;
      x += sx;
    }
  } else {
    long e = 2 * dx - dy;
    for (long i = 0; i <= dy; ++i) {
      plot(x, y, r, g, b, span_mode, target);
      y += sy;
      if (e >= 0) {
        x += sx;
        e -= 2 * dy;
      }
      e += 2 * dx;
    }
  }
}

// The order of the ends matters because ties in the error term round along the direction of
// travel: (0,0) to (4,2) passes (1,1) and (3,2), but the reverse passes (3,1) and (1,0). A fixed
// order makes an edge shared by two polygons give the same points both times.
void line(int x0, int y0, int x1, int y1, int r, int g, int b, int span_mode,
          unsigned char target) {
  switch (gfx_form.line_order) {
    case GFX_LINE_PLAIN:
      break;
    case GFX_LINE_DESCENDING:
      if (y0 < y1) {
        std::swap(x0, x1);
        std::swap(y0, y1);
      }
      break;
    default:
      // Horizontal lines are dropped in this order, whether plotted or used as spans; the ends of
      // the neighbouring edges already bound that row.
      if (y0 == y1) return;
      if (y0 > y1) {
        std::swap(x0, x1);
        std::swap(y0, y1);
      }
      break;
  }
  // The shortcut is taken only when plot would do nothing but update the span; any other setting
  // needs its per-point decisions.
  if (span_mode && !gfx_form.plot_hook && !gfx_form.clip_spans && !gfx_form.span_also_plots)
    span_line(x0, y0, x1, y1);
  else
    step_line(x0, y0, x1, y1, r, g, b, span_mode, target);
}

// A float row limit as an int (toward zero), kept inside the int range.
int row_limit(float v) {
  // Converting a float outside the int range is undefined, hence the limits. NaN passes both
  // tests, so fill rejects it first.
  if (v > 1.0e9f) return 1000000000;
  if (v < -1.0e9f) return -1000000000;
  return (int)v;
}

void fill(int r, int g, int b, unsigned char target) {
  if (std::isnan(gfx_y_top) || std::isnan(gfx_y_bottom)) return;
  int first = row_limit(gfx_y_top);
  int last = row_limit(gfx_y_bottom);  // not filled
  if (first < 0) first = 0;
  if (last > span_rows()) last = span_rows();
  // Without this limit the fill runs on to the last span row, past the clip height.
  if (gfx_form.fill_clip_rows && last > gfx_form.clip_height) last = gfx_form.clip_height;
  unsigned char* buffer = target_buffer(target);
  if (buffer == nullptr) return;
  const unsigned char pixel[4] = {(unsigned char)r, (unsigned char)g, (unsigned char)b, 255};
  for (int y = first; y < last; ++y) {
    if (y >= gfx_form.buffer_rows) break;
    int from = gfx_span_table[y].min_x;
    // max_x is exclusive here: a row spanning 10 to 20 gets pixels 10 to 19, and one with equal
    // ends gets none.
    int to = gfx_span_table[y].max_x;
    if (from < 0) from = 0;
    if (to > gfx_form.clip_width) to = gfx_form.clip_width;
    if (to > gfx_form.buffer_width) to = gfx_form.buffer_width;
    // The row's pixels as write_pixel would write them, one pointer a row.
    unsigned char* p = buffer + 4 * ((size_t)from + (size_t)gfx_form.buffer_width * (size_t)y);
    for (int x = from; x < to; ++x, p += 4) std::memcpy(p, pixel, 4);
  }
}

void zero_rows(unsigned char* buffer, size_t bytes) {
  if (buffer == nullptr) return;
  size_t whole = 4 * (size_t)gfx_form.buffer_width * (size_t)gfx_form.buffer_rows;
  // Capped at the whole buffer, so a form with a small buffer is not cleared past its end.
  std::memset(buffer, 0, bytes < whole ? bytes : whole);
}

// Equals 256 rows of 512 pixels at 4 bytes each.
const size_t HALF_MIB = 512 * 1024;

}  // namespace

void gfx_span_update(int x, int y) {
  // Only y is limited; x is stored as it comes, negative or beyond the width, and fill clamps it
  // later.
  if (y < 0 || y >= span_rows()) return;
  SpanRow& row = gfx_span_table[y];
  if (x < row.min_x) row.min_x = x;
  if (x > row.max_x) row.max_x = x;
}

// Red is in the low byte of colour: 0xFF8040 gives r 0x40, g 0x80 and b 0xFF.
void gfx_plot_point(int x, int y, int colour, int span_mode, unsigned char target) {
  plot(x, y, colour & 255, (colour >> 8) & 255, (colour >> 16) & 255, span_mode, target);
}

void gfx_plot_point(int x, int y, int r, int g, int b, int span_mode) {
  plot(x, y, r, g, b, span_mode, 1);
}

void gfx_plot_point(int x, int y, int r, int g, int b, int span_mode, unsigned char target) {
  plot(x, y, r, g, b, span_mode, target);
}

void gfx_draw_line_spans(int x0, int y0, int x1, int y1, int colour, int span_mode,
                         unsigned char target) {
  line(x0, y0, x1, y1, colour & 255, (colour >> 8) & 255, (colour >> 16) & 255, span_mode, target);
}

void gfx_draw_line_spans(int x0, int y0, int x1, int y1, int r, int g, int b, int span_mode) {
  line(x0, y0, x1, y1, r, g, b, span_mode, 1);
}

void gfx_draw_line_spans(int x0, int y0, int x1, int y1, int r, int g, int b, int span_mode,
                         unsigned char target) {
  line(x0, y0, x1, y1, r, g, b, span_mode, target);
}

int gfx_clear_buffers() {
  return gfx_clear_buffers(0);
}

// In the one-buffer form, reset decides whether the spans are emptied along with buffer A. The
// other form ignores reset: it clears the clip rows of B, and A only from scene part 3 on.
int gfx_clear_buffers(int reset) {
  if (gfx_form.clear_form == GFX_CLEAR_ONE_AND_RESET) {
    zero_rows(gfx_buffer_a, HALF_MIB);
    gfx_reset_spans(reset);
    return 0;
  }
  int rows = gfx_form.clip_height < 0 ? 0 : gfx_form.clip_height;
  zero_rows(gfx_buffer_b, 4 * (size_t)gfx_form.buffer_width * (size_t)rows);
  if (gfx_scene_part >= 3) zero_rows(gfx_buffer_a, HALF_MIB);
  return 0;
}

void gfx_reset_spans(int enable) {
  if (!enable) return;
  int rows = span_rows();
  for (int y = 0; y < rows; ++y) {
    gfx_span_table[y].min_x = GFX_SPAN_EMPTY_MIN;
    gfx_span_table[y].max_x = GFX_SPAN_EMPTY_MAX;
  }
}

// Here last is included, unlike the bottom row of the fill.
void gfx_reset_span_rows(int first, int last) {
  int rows = span_rows();
  if (first < 0) first = 0;
  if (last >= rows) last = rows - 1;
  for (int y = first; y <= last; ++y) {
    gfx_span_table[y].min_x = GFX_SPAN_EMPTY_MIN;
    gfx_span_table[y].max_x = GFX_SPAN_EMPTY_MAX;
  }
}

void gfx_fill_spans(int colour, unsigned char target) {
  fill(colour & 255, (colour >> 8) & 255, (colour >> 16) & 255, target);
}

void gfx_fill_spans(int r, int g, int b) {
  fill(r, g, b, 1);
}

void gfx_fill_spans(int r, int g, int b, unsigned char target) {
  fill(r, g, b, target);
}

void gfx_polygon_y_extent(int count) {
  if (gfx_projected == nullptr) return;
  // A projected count of 0 or less sets no limit, and count is then taken as given.
  if (gfx_projected_count > 0 && count > gfx_projected_count) count = gfx_projected_count;
  // Point 0 is read even when count is 0, so a non-null array needs at least one point.
  float top = gfx_y_offset + gfx_projected[0].y;
  float bottom = top;
  for (int i = 0; i < count; ++i) {
    float v = gfx_y_offset + gfx_projected[i].y;
    if (v < top) top = v;
    if (v > bottom) bottom = v;
  }
  if (gfx_form.extent_clamp) {
    // Written as a negation so that a NaN top also becomes 0. With extent_bottom 288, an extent of
    // -5 to 300 becomes 0 to 288.
    if (!(top >= 0.0f)) top = 0.0f;
    if (bottom > (float)gfx_form.extent_bottom) bottom = (float)gfx_form.extent_bottom;
  }
  gfx_y_top = top;
  gfx_y_bottom = bottom;
}
