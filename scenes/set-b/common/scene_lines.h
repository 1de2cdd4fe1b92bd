// Lines and span fills of the scenes' own plot routines.
#pragma once

#include "gfx_vector.h"

typedef void (*ScenePlot)(int x, int y, int r, int g, int b);

// The vector kit set up for one title's scene: the title's form
// (gfx_vector_use_title), one square RGBA buffer of `buffer_size` pixels a side
// as the only target, the clip area, the span rows in use, the scene's own
// plot routine, and the row extent clamped to 0 .. extent_bottom (0: not
// clamped; -1: as the title's form has it).
void scene_vector_form(int title, unsigned char* buffer, int buffer_size, int clip_width, int clip_height, int span_rows,
                       GfxPlotHook plot, int extent_bottom);

// Integer line from the endpoint with the smaller y to the other, both ends
// plotted (max(dx, dy) + 1 points; lines with dy = 0 are drawn), each point
// through the title's plot routine with the colour.
void scene_draw_line(int x0, int y0, int x1, int y1, int r, int g, int b, ScenePlot plot);

// The same stepping from the first endpoint to the second, whatever their
// order, in the given colour.
void scene_draw_line_from_start(int x0, int y0, int x1, int y1, int r, int g, int b, ScenePlot plot);

// The same in green (0, 255, 0).
void scene_draw_line_green(int x0, int y0, int x1, int y1, ScenePlot plot);

// Fills the polygon held in the kit's span table with (r, g, b, 255): rows
// from y_top to y_bottom - 1 inside the table, x from a row's minimum to its
// maximum - 1 inside the clip width; the sizes are those of gfx_form.
void scene_fill_spans_rgb(int r, int g, int b);
