// The rising-pages scene's state: page table, short pages, page timing.
#include "ddrise.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

namespace {

// A font whose every glyph is a full 8 x 8 block.
std::vector<unsigned char> block_font() { return std::vector<unsigned char>(95 * 64, 1); }

int white_in_buffer() {
  int n = 0;
  for (uint32_t w : ddrise::rise.text_buffer) n += w == 0xFFFFFF;
  return n;
}

void start(const ddrise::RiseTitle* title, int scale) {
  screen_scale = 1;
  ddrise::scene_dd_reset(title);
  screen_scale = scale;
  dd_width = 320 * scale;
  dd_height = 240 * scale;
  ddrise::dd_scale_scene();
  ddrise::dd_scene_init();
}

TEST(DdRisePages, ShortLinesAndPagesAreReadToTheirOwnEnd) {
  std::vector<unsigned char> font = block_font();
  static const unsigned char logo[ddrise::LOGO_WIDTH * ddrise::LOGO_HEIGHT] = {};
  // The text ends right after its last character, with no padding to the
  // block of 10 x 40: nothing past it is read (the sanitizer build checks).
  const char text[] = "AB~~C@XYZ";
  std::unique_ptr<char[]> exact(new char[sizeof text]);
  std::memcpy(exact.get(), text, sizeof text);
  ddrise::RiseTitle title{logo, font.data(), 95, exact.get()};
  start(&title, 1);
  ASSERT_EQ(ddrise::rise.page_table[0], exact.get());
  ASSERT_EQ(ddrise::rise.page_table[1], exact.get() + 6);
  EXPECT_EQ(ddrise::rise.page_table[2], nullptr);
  ddrise::scene_dd_page_control();
  EXPECT_EQ(white_in_buffer(), 3 * 64);
  // Line 0 holds A and B, line 2 holds C.
  EXPECT_EQ(ddrise::rise.text_buffer[0], 0xFFFFFFu);
  EXPECT_EQ(ddrise::rise.text_buffer[16 * ddrise::TEXT_WIDTH], 0xFFFFFFu);
  EXPECT_EQ(ddrise::rise.text_buffer[8 * ddrise::TEXT_WIDTH], 0u);
}

TEST(DdRisePages, APageRisesStandsSplitsAndTheNextOneFollows) {
  std::vector<unsigned char> font = block_font();
  static const unsigned char logo[ddrise::LOGO_WIDTH * ddrise::LOGO_HEIGHT] = {};
  const char text[] = "ONE@TWO@";
  for (int scale : {1, 2}) {
    ddrise::RiseTitle title{logo, font.data(), 95, text};
    start(&title, scale);
    EXPECT_EQ(ddrise::rise.text_row, 163 * scale);
    int frames = 0;
    while (ddrise::rise.text_row > 80 * scale && frames < 1000) {
      ddrise::scene_dd_page_control();
      ++frames;
    }
    EXPECT_EQ(frames, 83) << scale;
    // 240 frames of standing, then the split, which takes 80 frames.
    while (!ddrise::rise.split && frames < 1000) {
      ddrise::scene_dd_page_control();
      ++frames;
    }
    EXPECT_EQ(frames, 83 + 241) << scale;
    while (ddrise::rise.split && frames < 1000) {
      ddrise::scene_dd_page_control();
      ++frames;
    }
    EXPECT_EQ(frames, 83 + 241 + 79) << scale;
    EXPECT_EQ(ddrise::rise.page_index, 1) << scale;
    EXPECT_EQ(ddrise::rise.text_row, 163 * scale) << scale;
    EXPECT_EQ(ddrise::rise.render, 1) << scale;
    // After the last page, the first again.
    ddrise::rise.split = 1;
    ddrise::rise.wipe_x = 320 * scale;
    ddrise::scene_dd_page_control();
    EXPECT_EQ(ddrise::rise.page_index, 0) << scale;
  }
}

}  // namespace
