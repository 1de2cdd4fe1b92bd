#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <set>
#include <utility>
#include <vector>

#include "gfx_vector.h"

namespace {

typedef std::set<std::pair<int, int>> Points;

// Render buffers of the kit's size, zeroed for every test.
struct VectorKit : ::testing::Test {
  std::vector<unsigned char> a = std::vector<unsigned char>(512 * 512 * 4, 0);
  std::vector<unsigned char> b = std::vector<unsigned char>(512 * 512 * 4, 0);

  void SetUp() override {
    gfx_form = GFX_FORM_KIT;
    gfx_buffer_a = a.data();
    gfx_buffer_b = b.data();
    gfx_scene_part = 0;
    gfx_reset_spans(1);
  }
  void TearDown() override {
    gfx_form = GFX_FORM_KIT;
    gfx_buffer_a = gfx_buffer_b = nullptr;
    gfx_projected = nullptr;
    gfx_faces = nullptr;
    gfx_face_count = gfx_projected_count = 0;
    gfx_y_offset = 0.0f;
    gfx_winding = 0;
  }

  const unsigned char* px(const std::vector<unsigned char>& buf, int x, int y) const {
    return &buf[4 * (x + gfx_form.buffer_width * y)];
  }
  Points lit(const std::vector<unsigned char>& buf) const {
    Points p;
    for (int y = 0; y < gfx_form.buffer_rows; ++y)
      for (int x = 0; x < gfx_form.buffer_width; ++x)
        if (px(buf, x, y)[3]) p.insert({x, y});
    return p;
  }
};

Points hook_points;
std::vector<std::pair<int, int>> hook_path;  // the points in the order plotted
void record_point(int x, int y, int, int, int, int) {
  hook_points.insert({x, y});
  hook_path.push_back({x, y});
}

TEST_F(VectorKit, LineWithEqualEndsOrFlatDrawsNothing) {
  gfx_draw_line_spans(5, 10, 5, 10, 0xFFFFFF, 0, 1);
  gfx_draw_line_spans(2, 10, 40, 10, 0xFFFFFF, 0, 1);
  EXPECT_TRUE(lit(a).empty());
}

TEST_F(VectorKit, VerticalLinePlotsEveryRow) {
  gfx_draw_line_spans(5, 10, 5, 13, 0x332211, 0, 1);
  EXPECT_EQ(lit(a), (Points{{5, 10}, {5, 11}, {5, 12}, {5, 13}}));
  const unsigned char* p = px(a, 5, 11);
  EXPECT_EQ(p[0], 0x11);
  EXPECT_EQ(p[1], 0x22);
  EXPECT_EQ(p[2], 0x33);
  EXPECT_EQ(p[3], 255);
  EXPECT_TRUE(lit(b).empty());
}

TEST_F(VectorKit, XMajorLineStepsAsBresenhamAndIsOrderedByY) {
  Points expected = {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}, {5, 2}};
  gfx_draw_line_spans(0, 0, 5, 2, 0xFFFFFF, 0, 0);
  EXPECT_EQ(lit(b), expected);
  std::fill(b.begin(), b.end(), 0);
  gfx_draw_line_spans(5, 2, 0, 0, 0xFFFFFF, 0, 0);  // same line drawn from the other end
  EXPECT_EQ(lit(b), expected);
}

TEST_F(VectorKit, LineFormsOfTheTitles) {
  gfx_form.plot_hook = record_point;
  struct Case {
    int order;
    int x0, y0, x1, y1;
    Points expected;
  } cases[] = {
      {GFX_LINE_BY_Y, 0, 4, 3, 4, {}},
      {GFX_LINE_PLAIN, 0, 4, 3, 4, {{0, 4}, {1, 4}, {2, 4}, {3, 4}}},
      {GFX_LINE_DESCENDING, 3, 4, 0, 4, {{0, 4}, {1, 4}, {2, 4}, {3, 4}}},
      {GFX_LINE_PLAIN, 7, 7, 7, 7, {{7, 7}}},
      {GFX_LINE_DESCENDING, 0, 0, 2, 3, {{2, 3}, {1, 2}, {1, 1}, {0, 0}}},
      {GFX_LINE_PLAIN, 0, 3, 3, 0, {{0, 3}, {1, 2}, {2, 1}, {3, 0}}},
  };
  for (const Case& c : cases) {
    hook_points.clear();
    gfx_form.line_order = c.order;
    gfx_draw_line_spans(c.x0, c.y0, c.x1, c.y1, 1, 2, 3, 0);
    EXPECT_EQ(hook_points, c.expected) << "order " << c.order << " from " << c.x0 << "," << c.y0;
  }
}

TEST_F(VectorKit, LineFormByTitle) {
  typedef std::vector<std::pair<int, int>> Path;
  const Path down = {{0, 0}, {1, 1}, {1, 2}, {2, 3}};  // (0, 0) to (2, 3)
  const Path up = {{2, 3}, {1, 2}, {1, 1}, {0, 0}};
  const Path flat = {{3, 4}, {2, 4}, {1, 4}, {0, 4}};  // (3, 4) to (0, 4)
  struct Case {
    int title;
    int x0, y0, x1, y1;
    Path expected;
  } cases[] = {
      {9, 2, 3, 0, 0, down},   {9, 3, 4, 0, 4, {}},     {28, 2, 3, 0, 0, down},
      {95, 0, 0, 2, 3, up},    {95, 3, 4, 0, 4, flat},  {132, 0, 0, 2, 3, up},
      {132, 3, 4, 0, 4, flat}, {141, 0, 0, 2, 3, up},   {141, 2, 3, 0, 0, up},
      {103, 0, 0, 2, 3, down}, {103, 2, 3, 0, 0, up},   {103, 3, 4, 0, 4, flat},
      {86, 2, 3, 0, 0, up},    {182, 3, 4, 0, 4, flat}, {161, 0, 0, 2, 3, down},
  };
  for (const Case& c : cases) {
    gfx_vector_use_title(c.title);
    gfx_form.plot_hook = record_point;
    hook_path.clear();
    gfx_draw_line_spans(c.x0, c.y0, c.x1, c.y1, 1, 2, 3, 1);
    EXPECT_EQ(hook_path, c.expected) << "remake-" << c.title << " from " << c.x0 << "," << c.y0;
  }
}

TEST_F(VectorKit, FillRowsByTitle) {
  // every span row holds columns 0..1; the extent covers rows 250..299
  struct Case {
    int title;
    int first_row, rows;  // rows filled
    int width;            // last filled column + 1 on a wide span
  } cases[] = {
      {9, 250, 6, 320},    // rows below the 256-row clip area are skipped
      {80, 250, 7, 321},   // 0 <= y <= 256
      {182, 250, 0, 321},  // 0 <= y <= 240
      {28, 250, 38, 401},  // every row of the span table, columns 0..400
  };
  for (const Case& c : cases) {
    gfx_vector_use_title(c.title);
    std::fill(a.begin(), a.end(), 0);
    for (int y = 0; y < GFX_SPAN_ROWS_MAX; ++y) gfx_span_table[y] = {0, 1};
    gfx_span_table[250] = {-10, 1000};
    gfx_y_top = 250.0f;
    gfx_y_bottom = 300.0f;
    gfx_fill_spans(1, 2, 3);
    Points p = lit(a);
    int rows = 0, width = 0;
    for (int y = 0; y < gfx_form.buffer_rows; ++y) {
      if (p.count({0, y})) {
        EXPECT_GE(y, c.first_row) << "remake-" << c.title;
        ++rows;
      }
    }
    for (int x = 0; x < gfx_form.buffer_width; ++x) {
      if (p.count({x, 250})) width = x + 1;
    }
    EXPECT_EQ(rows, c.rows) << "remake-" << c.title;
    if (c.rows > 0) {
      EXPECT_EQ(width, c.width) << "remake-" << c.title;
    }
  }
}

TEST_F(VectorKit, YExtentBottomByTitle) {
  static ProjectedPoint pts[2] = {{0, -400.0f}, {0, 400.0f}};
  gfx_projected = pts;
  gfx_projected_count = 2;
  struct Case {
    int title;
    float top, bottom;
  } cases[] = {
      {9, 0, 288},   {62, 0, 288},   {95, 0, 256},  {127, 0, 256}, {104, 0, 256},
      {176, 0, 256}, {74, 0, 282},   {77, 0, 282},  {168, 0, 200}, {114, 0, 64},
      {105, 0, 64},  {181, 0, 64},   {28, -400, 400}, {145, -400, 400}, {2, 0, 288},
  };
  for (const Case& c : cases) {
    gfx_vector_use_title(c.title);
    gfx_polygon_y_extent(2);
    EXPECT_FLOAT_EQ(gfx_y_top, c.top) << "remake-" << c.title;
    EXPECT_FLOAT_EQ(gfx_y_bottom, c.bottom) << "remake-" << c.title;
  }
}

TEST_F(VectorKit, SpanModeWidensRowsAndDrawsNothing) {
  gfx_draw_line_spans(10, 20, 30, 22, 0xFFFFFF, 1, 1);
  EXPECT_TRUE(lit(a).empty());
  EXPECT_EQ(gfx_span_table[20].min_x, 10);
  EXPECT_EQ(gfx_span_table[22].max_x, 30);
  EXPECT_EQ(gfx_span_table[19].min_x, GFX_SPAN_EMPTY_MIN);
  EXPECT_EQ(gfx_span_table[19].max_x, GFX_SPAN_EMPTY_MAX);
}

// A line in span mode widens the same rows by the same points whether it only
// widens them or also plots (the two paths the kit takes), for every octant,
// lines leaving the table and both line orders.
TEST_F(VectorKit, SpanOnlyLinesWidenRowsAsPlottingLinesDo) {
  const int lines[][4] = {{10, 20, 30, 22},   {30, 22, 10, 20},  {5, 5, 6, 90},     {100, 3, 2, 40},
                          {0, 0, 0, 0},       {50, 50, 90, 50},  {-20, -30, 40, 300}, {300, 280, 310, 295},
                          {7, 100, 300, 101}, {200, 10, 199, 250}};
  for (int order : {GFX_LINE_PLAIN, GFX_LINE_DESCENDING, GFX_LINE_BY_Y}) {
    for (const auto& l : lines) {
      SpanRow widened[GFX_SPAN_ROWS_MAX];
      gfx_form = GFX_FORM_KIT;
      gfx_form.line_order = order;
      gfx_reset_spans(1);
      gfx_draw_line_spans(l[0], l[1], l[2], l[3], 0xFFFFFF, 1, 1);
      std::memcpy(widened, gfx_span_table, sizeof widened);
      gfx_form.span_also_plots = 1;
      gfx_reset_spans(1);
      gfx_draw_line_spans(l[0], l[1], l[2], l[3], 0xFFFFFF, 1, 1);
      EXPECT_EQ(std::memcmp(widened, gfx_span_table, sizeof widened), 0)
          << "line " << l[0] << "," << l[1] << " - " << l[2] << "," << l[3] << " order " << order;
    }
  }
}

TEST_F(VectorKit, ResettingRowsEmptiesOnlyThoseRowsInsideTheTable) {
  for (int y = 0; y < GFX_SPAN_ROWS_MAX; ++y) gfx_span_table[y] = {1, 2};
  gfx_reset_span_rows(10, 12);
  gfx_reset_span_rows(-50, 0);
  gfx_reset_span_rows(gfx_form.span_rows - 1, 1000000);
  for (int y = 0; y < GFX_SPAN_ROWS_MAX; ++y) {
    bool emptied = y == 0 || (y >= 10 && y <= 12) || y == gfx_form.span_rows - 1;
    EXPECT_EQ(gfx_span_table[y].min_x, emptied ? GFX_SPAN_EMPTY_MIN : 1) << y;
    EXPECT_EQ(gfx_span_table[y].max_x, emptied ? GFX_SPAN_EMPTY_MAX : 2) << y;
  }
}

TEST_F(VectorKit, RowsOutsideTheSpanTableAreIgnored) {
  SpanRow before[GFX_SPAN_ROWS_MAX];
  std::memcpy(before, gfx_span_table, sizeof before);
  gfx_span_update(5, -1);
  gfx_span_update(5, gfx_form.span_rows);
  gfx_span_update(5, 100000);
  EXPECT_EQ(std::memcmp(before, gfx_span_table, sizeof before), 0);
}

TEST_F(VectorKit, FillStopsBeforeColumnMaxAndSkipsEqualEnds) {
  gfx_span_table[10] = {4, 8};
  gfx_span_table[11] = {6, 6};
  gfx_span_table[12] = {-5, 2};
  gfx_span_table[13] = {318, 400};
  gfx_y_top = 10.0f;
  gfx_y_bottom = 14.0f;
  gfx_fill_spans(0x00FF00, 1);
  Points expected = {{4, 10}, {5, 10}, {6, 10}, {7, 10}, {0, 12}, {1, 12}, {318, 13}, {319, 13}};
  EXPECT_EQ(lit(a), expected);
  EXPECT_EQ(px(a, 4, 10)[1], 255);
}

TEST_F(VectorKit, FillRowsRunFromTopUpToButNotIncludingBottom) {
  for (int y = 0; y < GFX_SPAN_ROWS_MAX; ++y) gfx_span_table[y] = {0, 1};
  gfx_y_top = 2.9f;
  gfx_y_bottom = 5.9f;
  gfx_fill_spans(255, 0, 0);
  EXPECT_EQ(lit(a), (Points{{0, 2}, {0, 3}, {0, 4}}));
  std::fill(a.begin(), a.end(), 0);
  gfx_y_top = NAN;
  gfx_fill_spans(255, 0, 0);
  gfx_y_top = -1.0e30f;
  gfx_y_bottom = 1.0e30f;  // an unclamped extent still stays inside the table
  gfx_fill_spans(255, 0, 0);
  EXPECT_EQ(lit(a).size(), (size_t)gfx_form.clip_height);
}

TEST_F(VectorKit, YExtentClampsOnlyInTheClampingForm) {
  ProjectedPoint pts[3] = {{0, -30.0f}, {0, 10.0f}, {0, 400.0f}};
  gfx_projected = pts;
  gfx_y_offset = 5.0f;
  gfx_polygon_y_extent(3);
  EXPECT_FLOAT_EQ(gfx_y_top, 0.0f);
  EXPECT_FLOAT_EQ(gfx_y_bottom, 288.0f);
  gfx_polygon_y_extent(2);
  EXPECT_FLOAT_EQ(gfx_y_bottom, 15.0f);
  gfx_form.extent_clamp = 0;
  gfx_polygon_y_extent(3);
  EXPECT_FLOAT_EQ(gfx_y_top, -25.0f);
  EXPECT_FLOAT_EQ(gfx_y_bottom, 405.0f);
  gfx_form.extent_clamp = 1;
  pts[0].y = NAN;
  pts[1].y = NAN;
  gfx_polygon_y_extent(1);
  EXPECT_FLOAT_EQ(gfx_y_top, 0.0f);
}

TEST_F(VectorKit, PlotFormsByTitle) {
  struct Case {
    int title;
    int x, y, span_mode;
    bool plotted;
    bool spanned;
  } cases[] = {
      {9, 319, 255, 0, true, false},  {9, 320, 10, 0, false, false}, {9, 10, 10, 1, false, true},
      {28, 400, 256, 0, true, false}, {28, 401, 10, 0, false, false}, {28, 10, 10, 1, true, true},
      {80, 320, 256, 1, true, true},  {80, 321, 10, 1, false, true},  {182, 320, 241, 0, false, false},
      {182, 320, 240, 0, true, false}, {168, 199, 199, 0, true, false}, {168, 250, 10, 1, false, false},
      {168, 10, 10, 1, false, true},  {74, 351, 281, 1, true, true},  {74, 352, 10, 1, false, false},
      {86, 320, 84, 0, true, false},  {86, 10, 85, 1, false, true},  {95, 10, 10, 1, false, true},
      {95, 320, 10, 1, false, false},
  };
  for (const Case& c : cases) {
    gfx_vector_use_title(c.title);
    std::fill(a.begin(), a.end(), 0);
    gfx_reset_spans(1);
    gfx_plot_point(c.x, c.y, 9, 8, 7, c.span_mode);
    EXPECT_EQ(!lit(a).empty(), c.plotted) << "remake-" << c.title << " at " << c.x << "," << c.y;
    bool spanned = c.y < gfx_form.span_rows && gfx_span_table[c.y].min_x == c.x;
    EXPECT_EQ(spanned, c.spanned) << "remake-" << c.title << " at " << c.x << "," << c.y;
  }
}

TEST_F(VectorKit, TitleRowsSetTheirForms) {
  EXPECT_EQ(gfx_vector_use_title(28), 1);
  EXPECT_EQ(gfx_form.extent_clamp, 0);
  EXPECT_EQ(gfx_form.line_order, GFX_LINE_BY_Y);
  EXPECT_EQ(gfx_vector_use_title(95), 1);
  EXPECT_EQ(gfx_form.line_order, GFX_LINE_DESCENDING);
  EXPECT_EQ(gfx_form.clear_form, GFX_CLEAR_ONE_AND_RESET);
  EXPECT_EQ(gfx_form.extent_clamp, 1);
  EXPECT_EQ(gfx_vector_use_title(109), 1);
  EXPECT_EQ(gfx_form.line_order, GFX_LINE_PLAIN);
  EXPECT_EQ(gfx_vector_use_title(67), 1);
  EXPECT_EQ(gfx_form.shade_divisor, 16);
  EXPECT_EQ(gfx_vector_use_title(2), 0);
  EXPECT_EQ(gfx_form.shade_divisor, GFX_FORM_KIT.shade_divisor);
}

TEST_F(VectorKit, ClearFormsZeroTheirBuffers) {
  a.assign(a.size(), 1);
  b.assign(b.size(), 1);
  gfx_form.clip_height = 100;
  EXPECT_EQ(gfx_clear_buffers(), 0);
  EXPECT_EQ(b[4 * 512 * 100 - 1], 0);
  EXPECT_EQ(b[4 * 512 * 100], 1);
  EXPECT_EQ(a[0], 1);
  gfx_scene_part = 3;
  gfx_clear_buffers();
  EXPECT_EQ(a[512 * 1024 - 1], 0);
  EXPECT_EQ(a[512 * 1024], 1);

  gfx_vector_use_title(27);
  a.assign(a.size(), 1);
  gfx_span_table[3] = {1, 2};
  gfx_clear_buffers(0);
  EXPECT_EQ(a[512 * 1024 - 1], 0);
  EXPECT_EQ(gfx_span_table[3].min_x, 1);
  gfx_clear_buffers(1);
  EXPECT_EQ(gfx_span_table[3].min_x, GFX_SPAN_EMPTY_MIN);
}

TEST(VectorRotation, PlaneRotationsInOrder) {
  float x, y, z;
  gfx_rotate_point(1, 0, 0, 90, 0, 0, &x, &y, &z);
  EXPECT_NEAR(x, 0, 1e-6);
  EXPECT_NEAR(y, 1, 1e-6);
  EXPECT_NEAR(z, 0, 1e-6);
  gfx_rotate_point(1, 0, 0, 0, 90, 0, &x, &y, &z);  // x-z plane
  EXPECT_NEAR(x, 0, 1e-6);
  EXPECT_NEAR(z, -1, 1e-6);
  gfx_rotate_point(0, 1, 0, 0, 0, 90, &x, &y, &z);  // y-z plane
  EXPECT_NEAR(y, 0, 1e-6);
  EXPECT_NEAR(z, 1, 1e-6);
  gfx_rotate_point(1, 0, 0, 90, 90, 0, &x, &y, &z);  // x-y first, then x-z
  EXPECT_NEAR(x, 0, 1e-6);
  EXPECT_NEAR(y, 1, 1e-6);
  EXPECT_NEAR(z, 0, 1e-6);
}

struct Faces : VectorKit {
  ProjectedPoint pts[3];
  FaceRecord face = {};
  void SetUp() override {
    VectorKit::SetUp();
    face.i0 = 0;
    face.i1 = 1;
    face.i2 = 2;
    gfx_projected = pts;
    gfx_projected_count = 3;
    gfx_faces = &face;
    gfx_face_count = 1;
  }
  void set(float x1, float y1, float x2, float y2) {
    pts[0] = {0, 0};
    pts[1] = {x1, y1};
    pts[2] = {x2, y2};
  }
};

TEST_F(Faces, WindingDecidesVisibilityAndEdgeOnNeedsTheFlag) {
  struct Case {
    float x1, y1, x2, y2;
    int winding;
    int visible;
  } cases[] = {
      {10, 0, 0, 10, 0, 1}, {10, 0, 0, 10, 1, 0}, {0, 10, 10, 0, 0, 0}, {0, 10, 10, 0, 1, 1},
      {10, 10, 20, 20, 0, 0}, {10, 10, 20, 20, 1, 1},  // edge-on: c == 0
      {10.9f, 0, 0, 0.9f, 0, 0},                        // truncated first: c == 0
  };
  for (const Case& c : cases) {
    set(c.x1, c.y1, c.x2, c.y2);
    gfx_winding = c.winding;
    gfx_face_visibility();
    EXPECT_EQ(face.visible, c.visible) << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2
                                       << " winding " << c.winding;
  }
}

TEST_F(Faces, ShadeIsAreaOverDivisorClamped) {
  set(17, 0, 0, 10);  // c = 170
  gfx_face_visibility();
  EXPECT_EQ(face.shade, 10);
  set(1000, 0, 0, 1000);
  gfx_face_visibility();
  EXPECT_EQ(face.shade, 267);
  set(3.0e9f, 0, 0, 3.0e9f);  // no overflow into a negative area
  gfx_face_visibility();
  EXPECT_EQ(face.shade, 267);
  EXPECT_EQ(face.visible, 1);
  pts[0] = {-3.0e9f, -3.0e9f};  // corners far outside the int range on both sides
  pts[1] = {3.0e9f, -3.0e9f};
  pts[2] = {-3.0e9f, 3.0e9f};
  gfx_face_visibility();
  EXPECT_EQ(face.shade, 267);
  EXPECT_EQ(face.visible, 1);
  pts[1] = {-3.0e9f, 3.0e9f};
  pts[2] = {3.0e9f, -3.0e9f};
  gfx_face_visibility();
  EXPECT_EQ(face.shade, 267);
  EXPECT_EQ(face.visible, 0);

  gfx_vector_use_title(62);
  gfx_form.second_shade_divisor = 4;
  set(16, 0, 0, 10);  // c = 160
  gfx_face_visibility();
  EXPECT_EQ(face.shade, 10);
  EXPECT_EQ(gfx_face_shade2[0], 0);  // before part 3
  gfx_scene_part = 3;
  gfx_face_visibility();
  EXPECT_EQ(gfx_face_shade2[0], 40);
  set(100, 0, 0, 100);
  gfx_face_visibility();
  EXPECT_EQ(face.shade, 50);
  EXPECT_EQ(gfx_face_shade2[0], 50);
}

TEST_F(Faces, LightIsOneOnlyForAParallelNormal) {
  struct Case {
    float lx, ly, lz;
    float nx, ny, nz;
    int light;
  } cases[] = {
      {0, 0, 1, 0, 0, 5, 1},         {0, 0, 1, 0, 0, -3, 1},
      {0, 0, 1, 0, 0.01f, 5, 0},     {0, 0, 1, 1, 0, 0, 0},
      {0, 0, 1, 0, 0, 0, 0},         {0, 0, 0, 0, 0, 1, 0},
      {0, 0, 1, 0, 0.0001f, 1, 0},   // nearly parallel: |N| rounds to 1 in floats
      {1, 1, 1, 2.5f, 2.5f, 2.5f, 1},  // parallel off the axes
      {1, 1, 1, -1.5f, -1.5f, -1.5f, 1}, {1, 2, 2, 3, 6, 6, 1},
      {-3, 1, 2, -1.5f, 0.5f, 1, 1}, {0.3f, 0.7f, 0.1f, 3, 7, 1, 0},  // 0.3f x 10 is not 3
      {1, 1, 1, 1, 1, 1.000001f, 0}, {0, 0, 1, NAN, 0, 1, 0},
      {1, 0, 0, INFINITY, 0, 0, 0},
  };
  for (const Case& c : cases) {
    gfx_light[0] = c.lx;
    gfx_light[1] = c.ly;
    gfx_light[2] = c.lz;
    face.rnx = c.nx;
    face.rny = c.ny;
    face.rnz = c.nz;
    gfx_face_light();
    EXPECT_EQ(face.light, c.light) << "light " << c.lx << "," << c.ly << "," << c.lz
                                   << " normal " << c.nx << "," << c.ny << "," << c.nz;
  }
  gfx_light[0] = 0;
  gfx_light[1] = 0;
  gfx_light[2] = 1;
}

TEST_F(Faces, NormalsAreCrossProductsOfTheUnrotatedEdges) {
  Vertex3 v[3] = {{1, 1, 1}, {3, 1, 1}, {1, 4, 1}};
  gfx_vertices = v;
  gfx_vertex_count = 3;
  gfx_face_normals();
  EXPECT_FLOAT_EQ(face.nx, 0);
  EXPECT_FLOAT_EQ(face.ny, 0);
  EXPECT_FLOAT_EQ(face.nz, 6);
  gfx_vertices = nullptr;
  gfx_vertex_count = 0;
}

}  // namespace
