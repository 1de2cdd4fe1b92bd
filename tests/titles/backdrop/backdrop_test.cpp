// The scrolling backdrop's state, title by title: layout from the window
// height, the tables, the scroller's paces and text restart, the backdrop's
// wrap, the logo swing and the page colour cycle, the pictures' conversion.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "backdrop.h"
#include "shell.h"

const unsigned char* sc68host_title_tune = nullptr;
int sc68host_title_tune_size = 0;

extern const backdrop::BackdropTitle backdrop_remake_007, backdrop_remake_008;

namespace {

using namespace backdrop;

struct TitleCase {
  const char* name;
  const BackdropTitle* data;
  int length;
};
const TitleCase TITLES[] = {{"remake-007", &backdrop_remake_007, 656}, {"remake-008", &backdrop_remake_008, 549}};

void reset(const BackdropTitle* t, int full = 0) {
  backdrop::title = t;
  fullscreen = full;
  fullscreen_copy = full;
  window_width = full ? 800 : 640;
  window_height = full ? 600 : 512;
  page_phase = swing_phase = 0.0f;
  backdrop_u = 0.375f;
  wobble_phase = 511.0f;
  memset(strip_pixels, 0, sizeof strip_pixels);
  strip.pixel_countdown = 0.0f;
  strip.text_position = 0;
  strip.timed_countdown = 1.0f;
  frame_speed = 1.0f;
  fast_frame = 0;
  scene_backdrop_init_colours();
  scene_backdrop_init_scroller();
  scene_backdrop_layout();
}

class BackdropTitles : public ::testing::TestWithParam<TitleCase> {};

TEST_P(BackdropTitles, Data) {
  const TitleCase& t = GetParam();
  EXPECT_EQ(t.data->scroll_length, t.length);
  EXPECT_EQ((int)strlen(t.data->scroll_text), t.length);
  EXPECT_NE(std::string(t.data->scroll_text).find("REMAKE-" + std::string(t.name).substr(7)), std::string::npos);
  bool named = false;
  for (int i = 0; i < PAGE_LINES; i++) {
    std::string line(t.data->text_pages[i], PAGE_COLUMNS);
    named = named || line.find("REMAKE-") != std::string::npos;
    for (char c : line) EXPECT_TRUE(c >= 32 && c <= 90) << line;
  }
  EXPECT_TRUE(named);
  EXPECT_EQ(t.data->page_glyphs, 59);
  EXPECT_EQ(t.data->scroll_glyphs, 59);
  EXPECT_GT(t.data->colour_entries, 16);
}

// The scroll text names the title by its window caption and is written out
// rather than padded with blanks up to its length.
TEST_P(BackdropTitles, ScrollTextNamesTheCaption) {
  const TitleCase& t = GetParam();
  const std::string scroll = t.data->scroll_text;
  EXPECT_NE(scroll.find("DARID IVERORAD EDERED"), std::string::npos) << scroll;
  size_t last = scroll.find_last_not_of(' ');
  ASSERT_NE(last, std::string::npos);
  EXPECT_LE(scroll.size() - 1 - last, 12u) << "trailing blanks";
  for (const TitleCase& other : TITLES)
    if (other.data != t.data) {
      EXPECT_NE(scroll, std::string(other.data->scroll_text)) << other.name;
    }
}

// The text restarts when the position reaches the length constant, and the
// wobble phase goes back to 511.
TEST_P(BackdropTitles, ScrollTextRestart) {
  const TitleCase& t = GetParam();
  reset(t.data);
  int steps = 0;
  while (strip.text_position != t.length - 1) {
    scene_scroll_step(strip);
    steps++;
  }
  EXPECT_EQ(steps, 49 + 48 * (t.length - 2));
  wobble_phase = 100.0f;
  for (int i = 0; i < 48; i++) scene_scroll_step(strip);
  EXPECT_EQ(strip.text_position, 0);
  EXPECT_FLOAT_EQ(wobble_phase, 511.0f);
}

INSTANTIATE_TEST_SUITE_P(Family, BackdropTitles, ::testing::ValuesIn(TITLES),
                         [](const ::testing::TestParamInfo<TitleCase>& info) {
                           return "remake_" + std::string(info.param.name).substr(7);
                         });

TEST(Backdrop, LayoutFromTheWindowHeight) {
  reset(&backdrop_remake_007, 0);
  EXPECT_EQ(logo_screen_height, 108);
  EXPECT_EQ(page_top, 90);
  EXPECT_EQ(scroller_top, 172);
  EXPECT_EQ(scroller_height, 384);
  EXPECT_EQ(scene_backdrop_scale(256), 512);
  EXPECT_EQ(scene_left, 0);
  EXPECT_EQ(scene_right, 640);
  EXPECT_EQ(strip.scroll_speed, 2);
  reset(&backdrop_remake_007, 1);
  EXPECT_EQ(logo_screen_height, 126);
  EXPECT_EQ(page_top, 99);
  EXPECT_EQ(scroller_top, 222);
  EXPECT_EQ(scroller_height, 450);
  EXPECT_EQ(scene_backdrop_scale(256), 600);
  EXPECT_EQ(scene_left, 25);
  EXPECT_EQ(scene_right, 775);
  EXPECT_EQ(strip.scroll_speed, 3);
}

TEST(Backdrop, Tables) {
  reset(&backdrop_remake_007);
  EXPECT_EQ(wobble[0], 90);
  EXPECT_EQ(wobble[128], 0);
  EXPECT_EQ(wobble[64], 45);
  EXPECT_EQ(logo_swing[0], 80);
  EXPECT_EQ(logo_swing[32], 0);
  EXPECT_EQ(logo_swing[16], 40);
  // Each raster colour twice, wrapping after the 69th.
  EXPECT_EQ(raster_table[0][0], 0x77);
  EXPECT_EQ(raster_table[1][0], 0x77);
  EXPECT_EQ(raster_table[138][0], raster_table[0][0]);
  EXPECT_EQ(raster_table[139][1], raster_table[1][1]);
  EXPECT_EQ(raster_table[2 * 34][1], 0xFF);  // the turn at 0x44FFBB
  EXPECT_EQ(raster_table[2 * 34][0], 0x44);
}

// Fixed steps: two pixels a frame (three in full screen); time-scaled: at
// most one pixel a frame, 1.5 a frame unit.
TEST(Backdrop, ScrollerPaces) {
  reset(&backdrop_remake_007, 0);
  scene_backdrop_update_scroller();
  EXPECT_FLOAT_EQ(strip.pixel_countdown, -2.0f);
  reset(&backdrop_remake_007, 1);
  scene_backdrop_update_scroller();
  EXPECT_FLOAT_EQ(strip.pixel_countdown, -3.0f);
  reset(&backdrop_remake_007, 0);
  frame_speed = 0.1f;
  fast_frame = 1;
  int steps = 0;
  for (int i = 0; i < 600; i++) {
    float before = strip.pixel_countdown;
    scene_backdrop_update_scroller();
    float d = before - strip.pixel_countdown;
    EXPECT_TRUE(d == 0.0f || d == 1.0f || d == -47.0f);
    steps += d != 0.0f;
  }
  // 60 frame units at 1.5 pixels less the countdown's reload rounding.
  EXPECT_GT(steps, 70);
  EXPECT_LE(steps, 90);
  EXPECT_GE(wobble_phase, 0.0f);
  EXPECT_LE(wobble_phase, 511.0f);
}

// The backdrop offset runs from 0.375 down to 0 in 256 frames and jumps back
// to 0.375; the buffer holds the picture twice, so both offsets show the same.
TEST(Backdrop, BackdropWrapsWithoutASeam) {
  reset(&backdrop_remake_007);
  memset(backdrop_buffer, 0, sizeof backdrop_buffer);
  memset(foreground_buffer, 0, sizeof foreground_buffer);
  scene_backdrop_convert_pictures();
  int n = 0;
  do {
    scene_backdrop_step_backdrop();
    n++;
    EXPECT_GT(backdrop_u, 0.0f);
  } while (backdrop_u != 0.375f && n < 1000);
  EXPECT_EQ(n, 256);
  EXPECT_FLOAT_EQ(backdrop_u, 0.375f);
  for (int y = 0; y < 256; y += 5)
    for (int x = 0; x < 384; x++) {
      ASSERT_EQ(memcmp(&backdrop_buffer[4 * (x + y * 1024)], &backdrop_buffer[4 * (x + 384 + y * 1024)], 4), 0);
      if (y < 255) {
        ASSERT_EQ(backdrop_buffer[4 * (x + y * 1024) + 3], 255);  // opaque, index 0 black
      }
    }
  // The foreground at (190, 78) and (574, 78), its 0x22FFFF pixels transparent.
  int opaque = 0, clear = 0;
  for (int y = 0; y < FOREGROUND_HEIGHT; y++)
    for (int x = 0; x < FOREGROUND_WIDTH; x++) {
      const unsigned char* src = backdrop_remake_007.foreground + 4 * (y * FOREGROUND_WIDTH + x);
      bool see_through = src[0] == 0xFF && src[1] == 0xFF && src[2] == 0x22;
      const unsigned char* a = &foreground_buffer[4 * (190 + x + (78 + y) * 1024)];
      const unsigned char* b = &foreground_buffer[4 * (574 + x + (78 + y) * 1024)];
      EXPECT_EQ(a[3], see_through ? 0 : 255);
      EXPECT_EQ(memcmp(a, b, 4), 0);
      (see_through ? clear : opaque)++;
    }
  EXPECT_GT(opaque, 200);
  EXPECT_GT(clear, 200);
  EXPECT_EQ(foreground_buffer[4 * (189 + 100 * 1024) + 3], 0);
}

TEST(Backdrop, LogoSwingAndPageCycle) {
  reset(&backdrop_remake_007);
  EXPECT_EQ(scene_backdrop_step_logo(), 80);
  for (int i = 1; i < 32; i++) scene_backdrop_step_logo();
  EXPECT_EQ(scene_backdrop_step_logo(), 0);
  for (int i = 33; i < 64; i++) scene_backdrop_step_logo();
  EXPECT_FLOAT_EQ(swing_phase, 0.0f);  // period 64
  EXPECT_EQ(scene_backdrop_step_logo(), 80);
  memset(page_buffer, 0, sizeof page_buffer);
  for (int i = 0; i < 58; i++) scene_backdrop_update_page();
  EXPECT_FLOAT_EQ(page_phase, 58.0f);
  scene_backdrop_update_page();
  EXPECT_FLOAT_EQ(page_phase, 0.0f);
  // The lines start at row P = 90, 17 rows apart; nothing outside 320 columns.
  for (int y = 0; y < 512; y++)
    for (int x = 320; x < 512; x++) ASSERT_EQ(page_buffer[4 * (x + y * 512) + 3], 0);
  for (int y = 0; y < 90; y++)
    for (int x = 0; x < 320; x++) ASSERT_EQ(page_buffer[4 * (x + y * 512) + 3], 0);
}

// Page glyphs are clipped to the top half of the window's height, glyph
// numbers outside the font print nothing.
TEST(Backdrop, PageGlyphClipping) {
  reset(&backdrop_remake_007);
  memset(page_buffer, 0, sizeof page_buffer);
  scene_backdrop_put_glyph(0, 0, 0, 250, 'M' - 32, 255, 255, 255);
  for (int y = 256; y < 512; y++)
    for (int x = 0; x < 512; x++) ASSERT_EQ(page_buffer[4 * (x + y * 512) + 3], 0);
  memset(page_buffer, 0, sizeof page_buffer);
  scene_backdrop_put_glyph(0, 0, 0, 0, -1, 255, 255, 255);
  scene_backdrop_put_glyph(0, 0, 0, 0, 59, 255, 255, 255);
  scene_backdrop_put_glyph(0, 0, 0, 0, 1000, 255, 255, 255);
  for (size_t i = 0; i < sizeof page_buffer; i++) ASSERT_EQ(page_buffer[i], 0);
}

}  // namespace
