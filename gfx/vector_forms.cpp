// The forms of the vector kit and the titles that use them.
#include "gfx_vector.h"

#include <cstdlib>

// The starting point for each title. The values are positional, so their order must match the
// fields of GfxVectorForm.
const GfxVectorForm GFX_FORM_KIT = {
    512,            // buffer_width
    512,            // buffer_rows
    320,            // clip_width
    256,            // clip_height
    0,              // clip_spans
    0,              // span_also_plots
    288,            // span_rows
    GFX_LINE_BY_Y,  // line_order
    1,              // extent_clamp
    288,            // extent_bottom
    GFX_CLEAR_TWO_BUFFERS,
    17,             // shade_divisor
    267,            // shade_max
    0,              // second_shade
    1,              // second_shade_divisor
    0,              // reverse_set_winding
    1,              // fill_clip_rows
    nullptr,        // plot_hook
};

// The live form, which the drawing and face code reads on each call; a change takes effect at
// once, even between two lines of one polygon.
GfxVectorForm gfx_form = GFX_FORM_KIT;

namespace {

enum FormRow {
  ROW_CLEAR_TWO_BUFFERS,
  ROW_CLEAR_ONE_AND_RESET,
  ROW_EXTENT_CLAMPED,
  ROW_EXTENT_UNCLAMPED,
  ROW_ONE_BUFFER,
  ROW_PLOT_401_257,
  ROW_PLOT_321_257,
  ROW_PLOT_321_241,
  ROW_PLOT_200_200,
  ROW_PLOT_352_282,
  ROW_PLOT_321_85,
  ROW_PLOT_320_256_CLIPPED,
  ROW_TWO_SHADES,
  ROW_LINE_PLAIN,
  ROW_LINE_DESCENDING,
  ROW_FILL_401,
  ROW_EXTENT_BOTTOM_256,
  ROW_EXTENT_BOTTOM_282,
  ROW_EXTENT_BOTTOM_200,
  ROW_EXTENT_BOTTOM_64,
};

// Pairs one change with the titles that need it. A title may stand in several rows, and their
// changes add up: 028 gets an unclamped extent, a 401 x 257 clip that also plots its spans, and a
// fill not limited to the clip rows.
struct TitleRow {
  FormRow row;
  const char* titles;  // "009, 074-078, ..."
};

// Only rows that change something are listed; the span update, the rotation
// and the span reset are the same in every title.
const TitleRow TITLE_ROWS[] = {
    {ROW_CLEAR_TWO_BUFFERS, "009, 062, 067, 071, 075, 076, 078"},
    {ROW_CLEAR_ONE_AND_RESET, "027, 095, 101, 103, 111, 127, 132, 141, 148, 149, 164, 167"},
    {ROW_EXTENT_CLAMPED,
     "009, 062, 066, 067, 071, 074-078, 095, 104, 105, 111, 112, 114, 127, 135, 149, 163, 167, "
     "168, 176, 180, 181"},
    {ROW_EXTENT_UNCLAMPED,
     "028, 080, 086, 099, 101, 103, 109, 115, 132, 141, 145, 148, 151, 164, 165"},
    {ROW_ONE_BUFFER, "028, 066, 074, 077, 080, 099, 104, 112, 135, 145, 151, 163, 165, 176, 180"},
    {ROW_PLOT_401_257, "028"},
    {ROW_PLOT_321_257, "080, 099, 103, 132, 141, 145, 148, 164, 165"},
    {ROW_PLOT_321_241, "182"},
    {ROW_PLOT_200_200, "168"},
    {ROW_PLOT_352_282, "074"},
    {ROW_PLOT_321_85, "086"},
    {ROW_PLOT_320_256_CLIPPED, "095"},
    {ROW_TWO_SHADES, "062, 067, 075, 076, 078"},
    {ROW_LINE_PLAIN, "086, 101, 103, 109, 115, 148, 161, 164, 182"},
    {ROW_LINE_DESCENDING, "095, 132, 141"},
    {ROW_FILL_401, "028"},
    // the last row of the clamping extent where the title's scene is shorter
    {ROW_EXTENT_BOTTOM_256, "095, 104, 111, 127, 149, 167, 176"},
    {ROW_EXTENT_BOTTOM_282, "074, 077"},
    {ROW_EXTENT_BOTTOM_200, "168"},
    {ROW_EXTENT_BOTTOM_64, "105, 114, 181"},
};

int title_listed(const char* list, int number) {
  const char* p = list;
  while (*p) {
    char* end = nullptr;
    // Base 10 is needed for the leading zeros: with base 0, "074" would be read as octal 60.
    long first = std::strtol(p, &end, 10);
    // Nothing was converted, as at a comma, so one character is skipped; without that step the
    // loop would never end.
    if (end == p) {
      ++p;
      continue;
    }
    long last = first;
    p = end;
    // The dash has to be consumed here, or strtol would read the "-078" of "074-078" as a negative
    // number. Both ends of a range count as listed.
    if (*p == '-') {
      last = std::strtol(p + 1, &end, 10);
      p = end;
    }
    if (number >= first && number <= last) return 1;
  }
  return 0;
}

void set_plot(GfxVectorForm& f, int width, int height, int clip_spans, int also_plots) {
  f.clip_width = width;
  f.clip_height = height;
  f.clip_spans = clip_spans;
  f.span_also_plots = also_plots;
}

// Each case writes only the fields it is about and leaves the rest as the kit or earlier rows set
// them.
void apply_row(GfxVectorForm& f, FormRow row) {
  switch (row) {
    case ROW_CLEAR_TWO_BUFFERS: f.clear_form = GFX_CLEAR_TWO_BUFFERS; break;
    case ROW_CLEAR_ONE_AND_RESET: f.clear_form = GFX_CLEAR_ONE_AND_RESET; break;
    case ROW_EXTENT_CLAMPED: f.extent_clamp = 1; break;
    case ROW_EXTENT_UNCLAMPED: f.extent_clamp = 0; break;
    case ROW_ONE_BUFFER: break;  // buffer B stays null; every write goes to A
    case ROW_PLOT_401_257: set_plot(f, 401, 257, 0, 1); break;
    case ROW_PLOT_321_257: set_plot(f, 321, 257, 0, 1); break;
    case ROW_PLOT_321_241: set_plot(f, 321, 241, 0, 1); break;
    case ROW_PLOT_200_200:
      set_plot(f, 200, 200, 1, 0);
      // The width is also the row stride, so buffers used with this form must be laid out as 256
      // pixels a row, 262144 bytes in all.
      f.buffer_width = 256;
      f.buffer_rows = 256;
      break;
    case ROW_PLOT_352_282: set_plot(f, 352, 282, 1, 1); break;
    case ROW_PLOT_321_85: set_plot(f, 321, 85, 0, 1); break;
    case ROW_PLOT_320_256_CLIPPED: set_plot(f, 320, 256, 1, 0); break;
    case ROW_TWO_SHADES:
      // A cross product of 480 gives shade 30, and 800 or more gives 50. The second shade keeps
      // the kit's divisor of 1 and so reaches 50 at a product of 50.
      f.shade_divisor = 16;
      f.shade_max = 50;
      f.second_shade = 1;
      break;
    case ROW_LINE_PLAIN: f.line_order = GFX_LINE_PLAIN; break;
    case ROW_LINE_DESCENDING: f.line_order = GFX_LINE_DESCENDING; break;
    // Rows below the clip height are then filled too, up to the span table's limit.
    case ROW_FILL_401: f.fill_clip_rows = 0; break;  // x 0..400 from the plot row
    case ROW_EXTENT_BOTTOM_256: f.extent_bottom = 256; break;
    case ROW_EXTENT_BOTTOM_282: f.extent_bottom = 282; break;
    case ROW_EXTENT_BOTTOM_200: f.extent_bottom = 200; break;
    case ROW_EXTENT_BOTTOM_64: f.extent_bottom = 64; break;
  }
}

}  // namespace

int gfx_vector_use_title(int number) {
  // Starting from the kit keeps settings of an earlier title from carrying over. It also sets
  // plot_hook to null, so a hook has to be installed after this call.
  gfx_form = GFX_FORM_KIT;
  int used = 0;
  for (const TitleRow& r : TITLE_ROWS) {
    if (title_listed(r.titles, number)) {
      apply_row(gfx_form, r.row);
      used = 1;
    }
  }
  // 0 means that no row lists the number; the plain kit form is then in force.
  return used;
}
