// The typed window: the charset, 180 characters and 8 line breaks a page, the
// 5 s first pause and 4 s later ones, the dissolve blanking every cell once in
// table order; the double pyramid: its approach to 518, the depth order one
// bubble pass a frame, and the four fill colours.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "fake_clock.h"
#include "typevector.h"

// Steps the scene by hand against a fake clock and reads the results from its global counters and
// from the alpha and colour of the layers' pixels. Each test begins from a fresh reset in the
// fixture, then either lets the state evolve step by step or sets the globals to jump straight to
// the moment of interest. Text tests advance the pause and the typing separately; object tests
// restart the flight and call the frame function repeatedly.
extern const typevector::TypeVectorTitle typevector_remake_343;
extern const typevector::TypeVectorTitle typevector_remake_358;

namespace typevector {
namespace {

struct TypeVector : ::testing::Test {
  void SetUp() override {
    fake_clock::install(1);
    frame_speed = 1.0f;
    // The tests share the scene's globals, so this reset keeps one test's page, pause and dissolve
    // state out of the next.
    scene_typevector_reset(&typevector_remake_343);
    shell_timer_start(text_pause_timer);
  }
  // Counts the non-transparent pixels of one 8 x 16 character cell, 0 to 128. Cells are numbered
  // from 0 along each row, and the rows start 4 pixels down: cell COLUMNS + 1 covers x 8 to 15 and
  // y 20 to 35.
  static int cell_alpha_set(int cell) {
    int n = 0;
    for (int y = 4 + 16 * (cell / COLUMNS); y < 20 + 16 * (cell / COLUMNS); y++)
      for (int x = 8 * (cell % COLUMNS); x < 8 * (cell % COLUMNS) + 8; x++) n += rgba_pixel(text_layer, x, y)[3] != 0;
    return n;
  }
};

TEST_F(TypeVector, Charset) {
  EXPECT_EQ(scene_charset_index(' ', PAGE_CHARSET), 0);
  EXPECT_EQ(scene_charset_index('A', PAGE_CHARSET), 1);
  EXPECT_EQ(scene_charset_index('a', PAGE_CHARSET), 2);
  EXPECT_EQ(scene_charset_index('z', PAGE_CHARSET), 52);
  EXPECT_EQ(scene_charset_index('0', PAGE_CHARSET), 53);
  EXPECT_EQ(scene_charset_index('\xA6', PAGE_CHARSET), -1) << "matching only the last character";
  EXPECT_EQ(scene_charset_index('#', PAGE_CHARSET), -1);
  EXPECT_EQ(scene_charset_index('\0', PAGE_CHARSET), -1);
  // A set drops duplicates, so 180 distinct values between 1 and 180 mean every cell is named
  // exactly once. The table counts from 1, hence the - 1 where cells are looked up.
  std::set<int> cells(dissolve_order, dissolve_order + PAGE_CHARS);
  EXPECT_EQ(cells.size(), (size_t)PAGE_CHARS);
  EXPECT_EQ(*cells.begin(), 1);
  EXPECT_EQ(*cells.rbegin(), 180);
}

TEST_F(TypeVector, PagesTypePauseAndDissolve) {
  // The first pause: 250 fiftieths.
  int frames = 0;
  while (text_pause && frames < 1000) fake_clock::step(60), scene_text_pause_step(), frames++;
  EXPECT_EQ(frames, 301) << "5 s at 60 frames a second, strictly more";
  int steps = 0;
  while (!text_pause && steps < 1000) scene_text_window_tick(), steps++;
  EXPECT_EQ(steps, 180 + 8 + 1) << "180 characters, 8 line breaks, then the step that starts the pause";
  EXPECT_EQ(text_pause_ticks, 200);
  EXPECT_EQ(dissolving, 1);
  // The page number moves on as the pause starts, while the finished page is still on the layer
  // waiting to dissolve.
  EXPECT_EQ(page_index, 1);
  int typed_cells = 0;
  // Blanks in the text leave their cells transparent, so fewer than 180 cells may count.
  for (int c = 0; c < PAGE_CHARS; c++) typed_cells += cell_alpha_set(c) > 0;
  EXPECT_GT(typed_cells, 50);
  // Ends the pause by hand, so that the next tick is the first dissolve step.
  text_pause = 0;
  for (int k = 0; k < PAGE_CHARS; k++) {
    int cell = dissolve_order[k] - 1;
    scene_text_window_tick();
    EXPECT_EQ(cell_alpha_set(cell), 0) << "step " << k << " blanks cell " << cell;
  }
  EXPECT_EQ(dissolving, 0);
  for (int c = 0; c < PAGE_CHARS; c++) EXPECT_EQ(cell_alpha_set(c), 0);
  scene_text_window_tick();
  EXPECT_EQ(typed, 1) << "the next page starts on the following step";
}

TEST_F(TypeVector, ObjectFliesInToFiveHundredEighteen) {
  scene_object_restart();
  int frames = 0;
  float before = object_distance;
  while (object_distance > 518 && frames < 1000) {
    before = object_distance;
    scene_object_frame();
    frames++;
  }
  // 259 frames reach 7000 - 6475 = 525, still above 518; the 260th overshoots to 500, and the
  // frame after it sets 518 exactly.
  EXPECT_EQ(frames, 260) << "(7000 - 518) / 25 frames, the last one below 518";
  EXPECT_LT(object_distance, 518);
  EXPECT_GT(before, 518);
  scene_object_frame();
  EXPECT_EQ(object_distance, 518);
  scene_object_frame();
  EXPECT_EQ(object_distance, 518);
}

TEST_F(TypeVector, DepthOrderAndFillColours) {
  scene_object_restart();
  frame_speed = 0;  // the object stands still: the passes sort it
  for (int k = 0; k < 40; k++) scene_object_frame();
  float last = 1e30f;
  for (const ObjectFace& f : faces) {
    float key = 0;
    // A face's sort key is the sum of its corners' rotated depths.
    for (int v : f.v) key += rotated[v][2];
    EXPECT_LE(key, last + 1e-3f) << "far faces first";
    last = key;
  }
  frame_speed = 1;
  // More than the 261 frames the approach needs, so the object is measured at its resting
  // distance.
  for (int k = 0; k < 300; k++) scene_object_frame();
  const unsigned FILL[4] = {0x005566, 0x886688, 0xBBAACC, 0x6699AA};
  int counts[4] = {}, other = 0;
  for (int y = 0; y < SCENE_HEIGHT; y++)
    for (int x = 0; x < LAYER_WIDTH; x++) {
      const unsigned char* p = rgba_pixel(object_layer, x, y);
      if (!p[3]) continue;
      unsigned v = (unsigned)p[0] << 16 | p[1] << 8 | p[2];
      // A colour missing from the table gives index 4, which counts as other.
      int i = (int)(std::find(FILL, FILL + 4, v) - FILL);
      if (i < 4) counts[i]++;
      else other++;
      EXPECT_LT(x, 320) << "nothing right of column 319";
    }
  EXPECT_EQ(other, 0);
  EXPECT_GT(counts[0] + counts[1] + counts[2] + counts[3], 5000);
  EXPECT_GT(counts[1] + counts[3], 0) << "overlaps show the second or fourth colour";
}

TEST_F(TypeVector, TenPagesWithoutPictureBackToTheFirst) {
  scene_typevector_reset(&typevector_remake_358);
  EXPECT_EQ(typevector_remake_358.picture, nullptr);
  EXPECT_EQ(typevector_remake_358.text_fades_in, 0);
  for (int k = 0; k < 10; k++) {
    // Poses as a fully typed page with no pause or dissolve running, so one step turns the page; k
    // = 9 wraps to page 0.
    typed = PAGE_CHARS;
    dissolving = 0;
    text_pause = 0;
    scene_text_window_step();
    EXPECT_EQ(page_index, (k + 1) % 10);
  }
}

}  // namespace
}  // namespace typevector
