// The option-page scene's state: the option writer's flags and the start
// level within 1..7 in its "%03d" buffer, keys beyond the option count, the
// value cells rewritten in place, and the glyph clip, on the titles' data.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "optpage.h"

extern const optpage::OptPageData optpage_remake_464;
extern const optpage::OptPageData optpage_remake_488;

using namespace optpage;

namespace {

void start(const OptPageData* d, int width, int height, int full = 0) {
  fullscreen = full;
  window_width = width;
  window_height = height;
  scene_optpage_reset(d);
  scene_optpage_print_page();
}

const unsigned char* pixel(int x, int y) { return text_buffer + 4 * (x + y * OPTPAGE_BUFFER_WIDTH); }

// The pixels of the three value cells of option line k (with the shadow column).
std::vector<unsigned char> cells(const OptPageData* d, int k) {
  std::vector<unsigned char> v;
  int y0 = optpage_state.band_top / 2 + optpage_state.text_offset;
  int y = y0 + (optpage_state.option_line + k) * OPTPAGE_LINE_PITCH - optpage_state.option_row_adjust;
  for (int row = y; row < y + 9; row++)
    for (int x = d->value_column * 8; x < d->value_column * 8 + 25; x++) v.insert(v.end(), pixel(x, row), pixel(x, row) + 4);
  return v;
}

TEST(OptPage, NumberStaysWithinOneToSeven) {
  start(&optpage_remake_464, 720, 544);
  struct {
    int key, number;
    const char* text;
  } steps[] = {{3, 1, "001"}, {4, 2, "002"}, {4, 3, "003"}, {4, 4, "004"}, {4, 5, "005"}, {4, 6, "006"},
               {4, 7, "007"}, {4, 7, "007"}, {3, 6, "006"}};
  for (auto& s : steps) {
    scene_optpage_set_option(s.key);
    EXPECT_EQ(optpage_state.number, s.number);
    EXPECT_STREQ(optpage_state.number_text, s.text);
  }
}

TEST(OptPage, OptionKeysFlipAndRedrawInPlace) {
  const OptPageData* d = &optpage_remake_488;
  start(d, 640, 544);
  std::vector<unsigned char> off = cells(d, 1);
  texture_dirty = 0;
  scene_optpage_set_option(1);
  EXPECT_EQ(optpage_state.options[1], 1);
  EXPECT_EQ(texture_dirty, 1);
  std::vector<unsigned char> on = cells(d, 1);
  EXPECT_NE(on, off);
  scene_optpage_set_option(1);
  EXPECT_EQ(optpage_state.options[1], 0);
  EXPECT_EQ(cells(d, 1), off);  // "Off" again, the old pixels wiped
  // Keys beyond the option count do nothing.
  std::vector<unsigned char> before(text_buffer, text_buffer + sizeof text_buffer);
  texture_dirty = 0;
  for (int k : {0, 6, 7, 100, -1}) scene_optpage_set_option(k);
  EXPECT_EQ(texture_dirty, 0);
  EXPECT_TRUE(memcmp(before.data(), text_buffer, before.size()) == 0);
}

// In full screen the value lands on the same buffer rows as in a window (the
// page itself moves up, so only the value is compared, on an empty buffer).
TEST(OptPage, FullScreenKeepsTheValueRows) {
  const OptPageData* d = &optpage_remake_488;
  start(d, 640, 544);
  memset(text_buffer, 0, sizeof text_buffer);
  scene_optpage_set_option(2);
  std::vector<unsigned char> windowed = cells(d, 2);
  start(d, 640, 480, 1);
  memset(text_buffer, 0, sizeof text_buffer);
  scene_optpage_set_option(2);
  int y_windowed = 8 + 5 + (8 + 2) * 9, y_full = 0 + (10 + 2) * 9 - 5;
  EXPECT_EQ(y_windowed, y_full);
  EXPECT_EQ(cells(d, 2), windowed);
}

TEST(OptPage, GlyphsClipAtTheWindowWidthAndHalfItsHeight) {
  struct Case {
    int width, height, x, y;
    bool drawn;
  } cases[] = {{640, 544, 632, 0, true}, {640, 544, 633, 0, false}, {640, 544, 0, 264, true},
               {640, 544, 0, 265, false}, {800, 600, 792, 0, true}, {800, 600, 0, 293, false}};
  const int n = '#' - 31;
  for (const Case& c : cases) {
    start(&optpage_remake_488, c.width, c.height);
    // The clear form writes every pixel of the cell it may write: a marked
    // alpha in the cell's last pixel survives only outside the clip.
    text_buffer[4 * (c.x + 7 + (c.y + 7) * OPTPAGE_BUFFER_WIDTH) + 3] = 7;
    scene_optpage_put_glyph(0, 0, c.x, c.y, n, 1, 1, 1, 1);
    EXPECT_EQ(pixel(c.x + 7, c.y + 7)[3] != 7, c.drawn) << c.width << " " << c.x << "," << c.y;
  }
}

}  // namespace
