// The red trainer's state: the page print and its red cells, the glyph clip
// on the offsets, the option toggles and their "YES" / "NO " cells, the keys
// the credits page ignores, and the tune's start value as stored.
#include <gtest/gtest.h>

#include <cstring>

#include "redpage.h"
#include "win32.h"

extern const redpage::RedpageData redpage_remake_072;

using namespace redpage;

namespace {

const unsigned char* px(int x, int y) { return page_buffer + 4 * (x + 512 * y); }
bool is(const unsigned char* p, int r, int g, int b) { return p[0] == r && p[1] == g && p[2] == b && p[3] == 255; }

class RedpageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    redpage_data = &redpage_remake_072;
    window_width = 720;
    window_height = 576;
    fullscreen = 0;
    scene_redpage_setup();
  }
  // Cells of (line, column) that do not show character ch in white on red.
  int cell_wrong(int line, int column, char ch) {
    const char* at = strchr(REDPAGE_CHARSET, ch);
    int glyph = at && at[1] ? (int)(at - REDPAGE_CHARSET) : -1;
    int wrong = 0;
    for (int j = 0; j < 13; j++)
      for (int i = 0; i < 8; i++) {
        bool set = glyph >= 0 && redpage_remake_072.font[glyph * 104 + j * 8 + i];
        const unsigned char* p = px(4 + 8 * column + i, 16 + 13 * line + j);
        wrong += set ? !is(p, 255, 255, 255) : !is(p, 255, 0, 0);
      }
    return wrong;
  }
};

TEST_F(RedpageTest, CreditsPagePrintedInWhiteOnRed) {
  EXPECT_EQ(centre_x, 40);
  EXPECT_EQ(centre_y, 48);
  EXPECT_EQ(page_index, 1);
  EXPECT_EQ(menu_active, 0);
  int wrong = 0;
  for (int l = 0; l < 14; l++)
    for (int c = 0; c < 39; c++) wrong += cell_wrong(l, c, redpage_remake_072.pages[l * 40 + c]);
  EXPECT_EQ(wrong, 0);
  // Rows above 16 stay transparent; columns 0..3 red.
  EXPECT_EQ(px(100, 15)[3], 0);
  EXPECT_TRUE(is(px(0, 100), 255, 0, 0));
  EXPECT_TRUE(is(px(319, 197), 255, 0, 0));
  EXPECT_EQ(px(100, 198)[3], 0);
  // Full screen: the picture at (0, 0).
  window_width = 640;
  window_height = 480;
  fullscreen = 1;
  scene_redpage_setup();
  EXPECT_EQ(centre_x, 0);
  EXPECT_EQ(centre_y, 0);
}

TEST_F(RedpageTest, GlyphClipUsesTheOffsets) {
  memset(page_buffer, 0, sizeof page_buffer);
  // An offset past half the window width draws nothing, whatever the position.
  scene_redpage_put_glyph(0, 0, 360, 0, 10, 255, 255, 255);
  scene_redpage_put_glyph(0, 0, 0, 288, 10, 255, 255, 255);
  scene_redpage_put_glyph(0, 0, 0, 0, -1, 255, 255, 255);
  for (size_t i = 3; i < sizeof page_buffer; i += 4) ASSERT_EQ(page_buffer[i], 0);
  // An offset inside draws the whole cell even where the position takes it
  // past the shown texels; past the buffer's edge nothing is written.
  scene_redpage_put_glyph(100, 300, 352, 0, 10, 1, 2, 3);
  EXPECT_EQ(px(100 + 352, 300)[3], 255);
  EXPECT_EQ(px(100 + 352 + 7, 312)[3], 255);
  EXPECT_EQ(px(100 + 352 + 8, 300)[3], 0);
  scene_redpage_put_glyph(508, 505, 0, 0, 10, 1, 2, 3);
  EXPECT_EQ(px(511, 511)[3], 255);
  EXPECT_EQ(px(0, 506)[3], 0);  // no wrap into the next row
}

TEST_F(RedpageTest, OptionTogglesShowYesAndNoWithARedCell) {
  scene_redpage_show_page();  // page 1, as the switch prints it
  menu_active = 1;
  const char* page1 = redpage_remake_072.pages + 560;
  for (int k = 1; k <= 5; k++) {
    EXPECT_EQ(cell_wrong(k, 29, 'N') + cell_wrong(k, 30, 'O'), 0) << k;
    EXPECT_EQ(cell_wrong(k, 7, page1[k * 40 + 7]), 0);
  }
  page_dirty = 0;
  scene_redpage_toggle_option(1);
  EXPECT_EQ(option_states[1], 1);
  EXPECT_EQ(page_dirty, 1);
  EXPECT_EQ(cell_wrong(1, 29, 'Y') + cell_wrong(1, 30, 'E') + cell_wrong(1, 31, 'S'), 0);
  scene_redpage_toggle_option(1);
  EXPECT_EQ(option_states[1], 0);
  EXPECT_EQ(cell_wrong(1, 29, 'N') + cell_wrong(1, 30, 'O') + cell_wrong(1, 31, ' '), 0);
  scene_redpage_toggle_option(5);
  EXPECT_EQ(cell_wrong(5, 29, 'Y'), 0);
  EXPECT_EQ(cell_wrong(4, 29, 'N'), 0);
  // Numbers outside 1..5 change nothing.
  unsigned char before[512 * 240 * 4];
  memcpy(before, page_buffer, sizeof before);
  scene_redpage_toggle_option(0);
  scene_redpage_toggle_option(6);
  EXPECT_EQ(0, memcmp(before, page_buffer, sizeof before));
}

TEST_F(RedpageTest, FunctionKeysOnTheCreditsPageOnlySetTheKeyTable) {
  unsigned char before[512 * 240 * 4];
  memcpy(before, page_buffer, sizeof before);
  page_dirty = 0;
  redpage_window_proc(NULL, WM_KEYDOWN, VK_F1, 0);
  EXPECT_EQ(key_down[VK_F1], 1);
  EXPECT_EQ(option_states[1], 0);
  EXPECT_EQ(page_dirty, 0);
  EXPECT_EQ(0, memcmp(before, page_buffer, sizeof before));
  redpage_window_proc(NULL, WM_KEYUP, VK_F1, 0);
  EXPECT_EQ(key_down[VK_F1], 0);
  menu_active = 1;
  redpage_window_proc(NULL, WM_KEYDOWN, VK_F3, 0);
  EXPECT_EQ(option_states[3], 1);
  redpage_window_proc(NULL, WM_KEYDOWN, VK_F6, 0);
  EXPECT_EQ(option_states[5], 0);
}

TEST_F(RedpageTest, TuneHoldsItsStartValueAsStored) {
  EXPECT_EQ(redpage_remake_072.tune_size, 25153);
  EXPECT_EQ(redpage_remake_072.tune[REDPAGE_TUNE_START_BYTE], 1);
}

}  // namespace
