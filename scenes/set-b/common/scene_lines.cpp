/*
 * One integer stepper serves all the line functions, which differ only in direction and colour,
 * and each point goes to the caller's plot function. The rest passes fills to the vector kit and
 * sets up its form and target buffer.
 */
#include "scene_lines.h"

#include <cmath>
#include <cstdlib>

#include "gfx_vector.h"

namespace {

// Bresenham from (x0, y0) to (x1, y1), the start point first.
void step_line(int x0, int y0, int x1, int y1, int r, int g, int b, ScenePlot plot) {
  long dx = std::labs((long)x1 - x0), dy = std::labs((long)y1 - y0);
  int sx = x1 < x0 ? -1 : 1, sy = y1 < y0 ? -1 : 1;
  int x = x0, y = y0;
  plot(x, y, r, g, b);
  if (dx > dy) {
    // From (0, 0) to (5, 2) the error starts at -1 and runs 3, -3, 1, -5, -1, so y rises on the
    // second and fourth steps.
    long error = 2 * dy - dx;
    for (long i = 0; i < dx; i++) {
      if (error >= 0) {
        y += sy;
        error += 2 * (dy - dx);
      } else {
        error += 2 * dy;
      }
      x += sx;
      plot(x, y, r, g, b);
    }
  } else {
    // Equal distances come here and move diagonally on every step; a zero length leaves just the
    // start point.
    long error = 2 * dx - dy;
    for (long i = 0; i < dy; i++) {
      if (error >= 0) {
        x += sx;
        error += 2 * (dx - dy);
      } else {
        error += 2 * dx;
      }
      y += sy;
      plot(x, y, r, g, b);
    }
  }
}

}  // namespace

void scene_draw_line(int x0, int y0, int x1, int y1, int r, int g, int b, ScenePlot plot) {
  // A fixed direction makes ties round alike, so swapped endpoints give the same pixels.
  if (y0 > y1)
    step_line(x1, y1, x0, y0, r, g, b, plot);
  else
    step_line(x0, y0, x1, y1, r, g, b, plot);
}

void scene_draw_line_from_start(int x0, int y0, int x1, int y1, int r, int g, int b, ScenePlot plot) {
  step_line(x0, y0, x1, y1, r, g, b, plot);
}

void scene_draw_line_green(int x0, int y0, int x1, int y1, ScenePlot plot) {
  scene_draw_line_from_start(x0, y0, x1, y1, 0, 255, 0, plot);
}

void scene_fill_spans_rgb(int r, int g, int b) { gfx_fill_spans(r, g, b); }

void scene_vector_form(int title, unsigned char* buffer, int buffer_size, int clip_width, int clip_height, int span_rows,
                       GfxPlotHook plot, int extent_bottom) {
  // Must come first, as the assignments below override parts of the title's form.
  gfx_vector_use_title(title);
  gfx_form.buffer_width = buffer_size;
  gfx_form.buffer_rows = buffer_size;
  gfx_form.clip_width = clip_width;
  gfx_form.clip_height = clip_height;
  gfx_form.span_rows = span_rows;
  gfx_form.plot_hook = plot;
  if (extent_bottom >= 0) {
    gfx_form.extent_clamp = extent_bottom > 0;
    if (extent_bottom > 0) gfx_form.extent_bottom = extent_bottom;
  }
  gfx_buffer_a = buffer;
  gfx_buffer_b = nullptr;
}
