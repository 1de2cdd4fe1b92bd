// Vector object kit: plane rotations, integer lines that plot or widen a span
// table, span fills, face normals, back-face culling and a light index.
//
// The scene owns its object (vertices, projected points, faces) and its render
// buffers and hands them to the kit through the globals below; the kit owns the
// span table and the pixel writes. How points are plotted, how lines are
// stepped, how the row extent is clamped and how shades are scaled differ from
// title to title: those differences are the fields of GfxVectorForm, and
// gfx_vector_use_title() fills them in for a title by its number.
#pragma once

struct Vertex3 {
  float x, y, z;
};

struct ProjectedPoint {
  float x, y;
};

struct FaceRecord {
  int i0, i1, i2, i3;      // a quad; the kit reads i0, i1, i2
  int colour;              // 0x00BBGGRR
  float nx, ny, nz;        // normal (gfx_face_normals)
  float rnx, rny, rnz;     // rotated normal (the scene)
  int shade;               // gfx_face_visibility
  int light;               // gfx_face_light
  int visible;             // gfx_face_visibility
};

struct SpanRow {
  int min_x, max_x;
};

const int GFX_SPAN_EMPTY_MIN = 32000;
const int GFX_SPAN_EMPTY_MAX = -32000;
const int GFX_SPAN_ROWS_MAX = 1024;
const int GFX_FACES_MAX = 1024;

enum GfxLineOrder {
  GFX_LINE_BY_Y = 0,        // endpoints ordered top to bottom, horizontal lines skipped
  GFX_LINE_PLAIN = 1,       // from the first endpoint to the second, every line drawn
  GFX_LINE_DESCENDING = 2,  // ordered bottom to top and stepped upwards, every line drawn
};

enum GfxClearForm {
  GFX_CLEAR_TWO_BUFFERS = 0,   // buffer B's rows in use, and buffer A from part 3 on
  GFX_CLEAR_ONE_AND_RESET = 1, // one 512 KiB buffer, then the span table when asked
};

typedef void (*GfxPlotHook)(int x, int y, int r, int g, int b, int span_mode);

struct GfxVectorForm {
  int buffer_width;      // pixels a row of the render buffers (512, 256)
  int buffer_rows;       // rows the render buffers hold (writes never go below)
  int clip_width;        // plotted and filled pixels: 0 <= x < clip_width
  int clip_height;       //                            0 <= y < clip_height
  int clip_spans;        // 1: points outside the clip area do not reach the span table either
  int span_also_plots;   // 1: in span mode a point widens its row and is plotted as well
  int span_rows;         // rows of the span table in use; rows outside it are ignored
  int line_order;        // GfxLineOrder
  int extent_clamp;      // 1: y_top raised to 0 and y_bottom lowered to extent_bottom
  int extent_bottom;     // the title's last row: 288, 282, 256, 200 or 64
  int clear_form;        // GfxClearForm
  int shade_divisor;     // |c| / shade_divisor
  int shade_max;         // shade limit (267, or 50 in the two-shade form)
  int second_shade;      // 1: gfx_face_shade2 from part 3 on
  int second_shade_divisor;
  int reverse_set_winding;  // 1: with the winding flag set a face is visible when c > 0
  int fill_clip_rows;    // 1: filled rows also stay inside clip_height; 0: only the span table's
  GfxPlotHook plot_hook; // the title's own plot routine, or null for the kit's
};

extern GfxVectorForm gfx_form;

// The kit's own form: 512-wide buffers, clip area 320 x 256, 288 span rows.
extern const GfxVectorForm GFX_FORM_KIT;

// Sets gfx_form to the kit form with every difference of title `number`
// (remake-NNN) applied. Returns 0 when the title uses no row of the variant
// table (gfx_form is then the kit form).
int gfx_vector_use_title(int number);

// Scene-owned state the kit reads and writes.
extern unsigned char* gfx_buffer_a;  // target nonzero
extern unsigned char* gfx_buffer_b;  // target zero; null: everything goes to A
extern Vertex3* gfx_vertices;        // unrotated vertex table
extern int gfx_vertex_count;
extern ProjectedPoint* gfx_projected;
extern int gfx_projected_count;
extern FaceRecord* gfx_faces;
extern int gfx_face_count;
extern float gfx_y_offset;
extern int gfx_winding;
extern float gfx_light[3];
extern int gfx_scene_part;

// Kit-owned state.
extern SpanRow gfx_span_table[GFX_SPAN_ROWS_MAX];
extern float gfx_y_top, gfx_y_bottom;
extern int gfx_face_shade2[GFX_FACES_MAX];

void gfx_span_update(int x, int y);

// Kit form: colour 0x00BBGGRR, target nonzero = buffer A.
void gfx_plot_point(int x, int y, int colour, int span_mode, unsigned char target);
// Colour-byte forms: buffer A, or the target given.
void gfx_plot_point(int x, int y, int r, int g, int b, int span_mode);
void gfx_plot_point(int x, int y, int r, int g, int b, int span_mode, unsigned char target);

void gfx_draw_line_spans(int x0, int y0, int x1, int y1, int colour, int span_mode,
                         unsigned char target);
void gfx_draw_line_spans(int x0, int y0, int x1, int y1, int r, int g, int b, int span_mode);
void gfx_draw_line_spans(int x0, int y0, int x1, int y1, int r, int g, int b, int span_mode,
                         unsigned char target);

int gfx_clear_buffers();           // the two-buffer form; returns 0
int gfx_clear_buffers(int reset);  // either form; reset matters in the clear-and-reset form
void gfx_reset_spans(int enable);
// Empties rows first..last (inclusive) of the span table only: a caller that
// keeps the table empty between faces resets just the rows a face touched.
void gfx_reset_span_rows(int first, int last);

void gfx_rotate_point(float x, float y, float z, float a1, float a2, float a3,
                      float* ox, float* oy, float* oz);

// The sines and cosines of one set of three angles, worked out once for every
// point turned by them; gfx_rotate_by gives what gfx_rotate_point gives.
struct GfxRotation {
  double s1, c1, s2, c2, s3, c3;
};
GfxRotation gfx_rotation(float a1, float a2, float a3);
void gfx_rotate_by(const GfxRotation& r, float x, float y, float z, float* ox, float* oy, float* oz);

void gfx_fill_spans(int colour, unsigned char target);
void gfx_fill_spans(int r, int g, int b);
void gfx_fill_spans(int r, int g, int b, unsigned char target);

void gfx_polygon_y_extent(int count);

void gfx_face_normals();
void gfx_face_visibility();
void gfx_face_light();
