// The line-coloured page: rows by client y in steps of 16, the left button
// only switching on and the right off, both copies of the word rewritten,
// either button on the third row leaving, the text's colours by line.
#include <gtest/gtest.h>

#include <vector>

#include "colourlines.h"
#include "win32.h"

extern const colourlines::ColourLinesTitle colourlines_remake_365;

namespace colourlines {
namespace {

std::vector<unsigned char> cells(int y) {
  std::vector<unsigned char> v;
  for (int r = y; r < y + 8; r++)
    for (int x = 288; x < 312; x++) {
      const unsigned char* p = rgba_pixel(text_buffer, x, r);
      v.insert(v.end(), p, p + 4);
    }
  return v;
}

TEST(ColourLines, RowsButtonsAndTheTwoCopies) {
  scene_colourlines_reset(&colourlines_remake_365);
  scene_colourlines_print_page();
  for (int r = 0; r < 2; r++) menu_edit_row = r, scene_colourlines_draw_option_state();
  const int picks[][2] = {{0, 0}, {111, 0}, {112, 1}, {127, 1}, {128, 2}, {900, 2}};
  for (const auto& k : picks) {
    cursor_y = k[0];
    scene_colourlines_pick_row();
    EXPECT_EQ(menu_row, k[1]) << k[0];
  }
  std::vector<unsigned char> on_page = cells(MENU_TOP), on_band = cells(HIGHLIGHT_ROW);
  cursor_y = 96;
  scene_colourlines_pick_row();
  scene_colourlines_window_proc(nullptr, WM_LBUTTONDOWN, 0, 0);
  EXPECT_EQ(option_on[0], 1) << "already on, stays on";
  EXPECT_EQ(cells(MENU_TOP), on_page);
  scene_colourlines_window_proc(nullptr, WM_RBUTTONDOWN, 0, 0);
  EXPECT_EQ(option_on[0], 0);
  EXPECT_NE(cells(MENU_TOP), on_page) << "OFF on the page line";
  EXPECT_NE(cells(HIGHLIGHT_ROW), on_band) << "and in the highlight copy";
  // The copies differ by their colour sets (line 12 takes set 4, the band set 5).
  const unsigned char* page_px = nullptr;
  for (int y = MENU_TOP; y < MENU_TOP + 8 && !page_px; y++)
    for (int x = 288; x < 312 && !page_px; x++)
      if (rgba_pixel(text_buffer, x, y)[3]) page_px = rgba_pixel(text_buffer, x, y);
  ASSERT_NE(page_px, nullptr);
  EXPECT_TRUE(page_px[0] == 170 || page_px[0] == 119 || page_px[0] == 51);
  EXPECT_EQ(leave, 0);
  cursor_y = 200;
  scene_colourlines_pick_row();
  scene_colourlines_window_proc(nullptr, WM_RBUTTONDOWN, 0, 0);
  EXPECT_EQ(leave, 1) << "either button on the third row leaves";
}

}  // namespace
}  // namespace colourlines
