// Drawing pieces the copper-band menus share: the copper list of full-width
// bands, the two rows of coloured line segments, the white glyph writer over
// a 320-texel page, and the masked one-line scroller whose letters show only
// through a stencil.
#pragma once

#include "scene_common.h"

namespace menukit {

// ---------------------------------------------------------------- copper bands

struct CopperEntry {
  int line;  // the first entry: a pixel offset as it stands; the others in line heights
  unsigned char r, g, b;
};
struct CopperList {
  const CopperEntry* entries;
  int count;
};
// The bands of the list over x 0..width from y0 on: band i runs from the
// previous band's bottom to line height x entry i's line (or one line height
// further when that is above it) in entry i - 1's colour.
void scene_draw_copper_list(const CopperList& list, int width, int y0, int line_height);

// Segments 16 pixels long across the width, each in entry i mod count of a
// table of 4-bit colours, twice: at y_a and at y_b; lines of width 2.
void scene_draw_colour_segments(const unsigned char (*colours)[3], int count, int width, int y_a, int y_b);

// ---------------------------------------------------------------- glyphs

// A font strip of 8 x 7 glyphs: glyph n at column n x step (step 8 or 16) of
// rows 0..6, pitch bytes a row, one byte a pixel, non-zero = set.
struct GlyphStrip {
  const unsigned char* pixels;
  int pitch, step, count;
};

// Glyph into the buffer at (x0 + x, y0 + y): set pixels white, clear ones
// transparent; columns outside 0..319 and rows outside the buffer skipped,
// glyph numbers outside the strip draw nothing.
void scene_put_white_glyph(const RgbaBuffer& buffer, const GlyphStrip& font, int x0, int y0, int x, int y, int glyph);

// ---------------------------------------------------------------- masked scroller

constexpr int SCROLL_ROWS = 7, SCROLL_MASK_WIDTH = 328, SCROLL_VISIBLE = 320;

struct MaskScroller {
  unsigned char mask[SCROLL_ROWS][SCROLL_MASK_WIDTH];
  const unsigned char* stencil;  // 7 rows of 320 bytes, 1 = show
  GlyphStrip font;
  const char* text;              // glyph = character code - 32
  int length;
  int position;
  int countdown, spacing;
  float timed;                   // the timed form's countdown
  RgbaBuffer out;                // 7 rows of 320 pixels shown
};

void scroller_reset(MaskScroller& s, const unsigned char* stencil, const GlyphStrip& font, const char* text,
                    int length, const RgbaBuffer& out);
void scene_scroll_put_glyph(MaskScroller& s, int x0, int x, int y, int glyph);
// One step: every ninth a glyph enters at column 320; the rows move one left.
void scene_scroll_step(MaskScroller& s);
// Steps while the sum of increments from 0 stays below 1 (one for an increment of 1).
void scene_scroll_steps(MaskScroller& s, float increment);
// The countdown falls by amount; below 0 it is 1.0 again and one step runs.
void scene_scroll_timed_step(MaskScroller& s, float amount);
// By the speed factor while fast_frame is set, else one step.
void scene_scroll_advance(MaskScroller& s);
// The visible mask through the stencil into the scroller's buffer at (x0, y0).
void scene_scroll_mask_to_rgba(MaskScroller& s, int x0, int y0);

}  // namespace menukit
