// The sine-bar scene's state: segment entries, the logo's gradients and their
// phases, and the page machine (rise, 4 s hold on the loop's clock, leaving,
// next page), on the data of remake-041 and remake-054.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "../fake_clock.h"
#include "shell_internal.h"
#include "sinebars.h"

extern const sinebars::SinebarsData sinebars_remake_041;
extern const sinebars::SinebarsData sinebars_remake_054;

// The scene links the host, which reads the title's tune: none here.
const unsigned char* sc68host_title_tune = nullptr;
int sc68host_title_tune_size = 0;

using namespace sinebars;

namespace {

const unsigned char* pixel(int x, int y) { return sinebars_buffer + 4 * (x + y * SINEBARS_BUFFER_WIDTH); }
bool is_white(int x, int y) {
  const unsigned char* p = pixel(x, y);
  return p[0] == 255 && p[1] == 255 && p[2] == 255 && p[3] == 255;
}

class SinebarsTest : public ::testing::TestWithParam<const SinebarsData*> {
 protected:
  void SetUp() override {
    sinebars_data = GetParam();
    window_width = 720;
    window_height = 576;
    fast_frame = 0;
    frame_speed = 1.0f;
    fake_ms_clock::install();
    fake_ms_clock::now = 0;
    scene_sinebars_reset();
  }
  // One frame of the scene's state work, the loop's hold timer first; time in ms.
  void frame(float step = 1.0f, int ms = 17) {
    fake_ms_clock::now += ms;
    scene_sinebars_hold_timer();
    scene_sinebars_clear_box();
    scene_sinebars_step(step);
    scene_sinebars_page_step(step);
  }
};

TEST(SinebarsSegments, EntryEightForTheFirstTwoThenOnePerSegment) {
  EXPECT_EQ(scene_sinebars_segment_entry(0), 8);
  EXPECT_EQ(scene_sinebars_segment_entry(1), 8);
  EXPECT_EQ(scene_sinebars_segment_entry(2), 9);
  EXPECT_EQ(scene_sinebars_segment_entry(52), 59);  // the black entry
  EXPECT_EQ(scene_sinebars_segment_entry(53), 0);
}

TEST_P(SinebarsTest, TablesCarryTheListAndBlackAtFiftyNine) {
  EXPECT_EQ(memcmp(segment_table_upper, sinebars_data->segment_colours, 59 * 3), 0);
  EXPECT_EQ(memcmp(segment_table_lower, segment_table_upper, sizeof segment_table_upper), 0);
  EXPECT_EQ(segment_table_upper[59][0] | segment_table_upper[59][1] | segment_table_upper[59][2], 0);
  EXPECT_EQ(memcmp(bar_table_a, sinebars_data->bar_colours_a, sizeof bar_table_a), 0);
}

// Each row pair is filled from x0 - 70 on, x0 = (sum of three lookups mod 256) / 2,
// starting at gradient index 22 and one index further every 6 pixels; only
// magenta pixels change, and phase a stops at 0 along the bars.
TEST_P(SinebarsTest, GradientFillsOnlyTheLogoPixelsAtTheWobbleOffset) {
  bar_phase_a = 3;
  bar_phase_b = 250;
  bar_phase_c = 100;
  for (int y = 63; y < 143; y++)
    for (int x = 0; x < 320; x++) scene_put_pixel(x, y, 255, 0, 255);
  scene_put_pixel(5, 63, 1, 2, 3);  // not magenta: stays
  scene_sinebars_step(1.0f);
  const unsigned char* sine = sinebars_data->sine_table;
  int a = 3, b = 250, c = 100;
  for (int k = 0; k < 40; k++) {
    int x0 = ((sine[a] + sine[b] + sine[c]) % 256) / 2;
    for (int x = 0; x < 320; x++) {
      if (k == 0 && x == 5) continue;
      int j = x - (x0 - 70);
      const unsigned char* pa = pixel(x, 63 + 2 * k);
      const unsigned char* pb = pixel(x, 64 + 2 * k);
      if (j < 0 || j > 720 / 2 + 15) {
        EXPECT_TRUE(pa[0] == 255 && pa[1] == 0 && pa[2] == 255) << k << "," << x;
        continue;
      }
      int i = (22 + j / 6) % 55 % 54;  // 22, ... 54 (= 0 again), 0, ...
      ASSERT_EQ(memcmp(pa, bar_table_a[i], 3), 0) << "bar " << k << " x " << x;
      ASSERT_EQ(memcmp(pb, bar_table_b[i], 3), 0) << "bar " << k << " x " << x;
    }
    a = a > 0 ? a - 1 : 0;
    b = (b + 4) % 255;
    c = (c + 125) % 255;
  }
  EXPECT_EQ(pixel(5, 63)[0], 1);
  // The phases moved once (the timer ran below 0), wrapping mod 255.
  EXPECT_EQ(bar_phase_a, 5);
  EXPECT_EQ(bar_phase_b, 251);
  EXPECT_EQ(bar_phase_c, 102);
}

TEST_P(SinebarsTest, PhasesMoveEveryFrameAtOneStepAndEveryFourthAtAQuarter) {
  for (int f = 0; f < 10; f++) scene_sinebars_step(1.0f);
  EXPECT_EQ(bar_phase_b, 10);
  scene_sinebars_reset();
  for (int f = 0; f < 40; f++) scene_sinebars_step(0.25f);  // 0.8, 0.55, 0.3, 0.05, below 0: reload
  EXPECT_EQ(bar_phase_b, 10);
  for (int f = 0; f < 300; f++) scene_sinebars_step(1.0f);
  EXPECT_LT(bar_phase_a, 255);
  EXPECT_LT(bar_phase_c, 255);
}

// Rise 70 frames from row 134 to 64, hold until 4 s have passed on the loop's
// clock, leave in 80 frames, then the next page; after the last page the first.
TEST_P(SinebarsTest, PageRisesHoldsLeavesAndTheNextFollows) {
  int f = 0;
  while (!page_holding && f < 200) frame(), f++;
  EXPECT_EQ(f, 71);  // 70 frames of rising, the hold starts on the next
  EXPECT_LE(page_y, 64.0f);
  EXPECT_EQ(page_hold_count, 240);
  frame(1.0f, 0);  // the loop notes the clock
  // Held while the clock has not passed 4 s.
  fake_ms_clock::now += 3900;
  frame(1.0f, 0);
  EXPECT_TRUE(page_holding);
  EXPECT_FALSE(page_leaving);
  fake_ms_clock::now += 200;
  frame(1.0f, 0);  // the timer clears the count, the page machine ends the hold
  EXPECT_EQ(page_hold_count, 0);
  EXPECT_TRUE(page_leaving);
  EXPECT_EQ(page_slide_right, 4.0f);
  int leave = 1;
  while (page_leaving && leave < 200) frame(), leave++;
  EXPECT_EQ(leave, 80);
  EXPECT_EQ(page_index, 1);
  EXPECT_EQ(page_y, 134.0f);
  EXPECT_TRUE(page_render);

  for (int page = 1; page < 5; page++) {
    while (!page_holding) frame();
    frame();
    fake_ms_clock::now += 4100;
    while (page_index == page) frame();
  }
  EXPECT_EQ(page_index, 0);  // five pages, then the first again
}

// While leaving, rows alternate: the first moves right, the second left.
TEST_P(SinebarsTest, LeavingRowsAlternateRightAndLeft) {
  memset(text_bitmap, 0, sizeof text_bitmap);
  text_bitmap[0 * 320 + 100] = 255;
  text_bitmap[1 * 320 + 100] = 255;
  text_bitmap[2 * 320 + 100] = 255;
  page_leaving = 1;
  page_slide_right = page_slide_left = 20.5f;
  scene_sinebars_copy_text((int)page_slide_right, 70);
  EXPECT_TRUE(is_white(120, 70));
  EXPECT_TRUE(is_white(80, 71));
  EXPECT_TRUE(is_white(120, 72));
  EXPECT_FALSE(is_white(100, 70));
  EXPECT_FALSE(is_white(100, 71));
}

// Text pixels outside the window's half width or from buffer row 149 down are
// not drawn; the put routine stays inside window and buffer.
TEST_P(SinebarsTest, TextAndPixelsAreClipped) {
  memset(text_bitmap, 255, sizeof text_bitmap);
  window_width = 640;  // full screen: columns 0 .. 319
  scene_sinebars_copy_text(10, 100);
  EXPECT_TRUE(is_white(319, 100));
  EXPECT_FALSE(is_white(320, 100));
  EXPECT_TRUE(is_white(100, 148));
  EXPECT_FALSE(is_white(100, 149));
  scene_sinebars_copy_text(-30, -10);  // left of the buffer and above it: clipped
  EXPECT_TRUE(is_white(0, 0));
  scene_put_pixel(-1, 5, 1, 1, 1);
  scene_put_pixel(600, 5, 1, 1, 1);  // inside the window, past the buffer row
  EXPECT_EQ(pixel(0, 6)[0], 255);    // not wrapped into the next row
  EXPECT_EQ(pixel(88, 6)[0], 255);
}

TEST_P(SinebarsTest, PagesAreFivePagesOfPrintableTextNamingTheTitle) {
  int n = 0;
  bool named = false, captioned = false;
  for (; sinebars_data->pages[n]; n++) {
    std::string page(sinebars_data->pages[n], 400);
    captioned = captioned || page.find("DARID IVERORAD EDERED") != std::string::npos;  // the window caption
    for (char ch : page) EXPECT_TRUE(ch >= 32 && ch < 127);
    // The first line stays empty: its rows would reach the rows the frame never clears.
    EXPECT_EQ(page.substr(0, 40), std::string(40, ' ')) << n;
    named = named || page.find("REMAKE-0") != std::string::npos;
  }
  EXPECT_EQ(n, 5);
  EXPECT_TRUE(named);
  EXPECT_TRUE(captioned);
  EXPECT_EQ(sinebars_data->font_glyphs, 95);
}

// The wobble table: two periods of 128 steps of the bounce curve, 62 at the
// start, 0 at step 40, 75 at step 104; three lookups never pass 255, so the
// sum's wrap never makes a row jump.
TEST_P(SinebarsTest, SineTableIsTheBounceCurve) {
  const unsigned char* sine = sinebars_data->sine_table;
  EXPECT_EQ(sine[0], 62);
  EXPECT_EQ(sine[40], 0);
  EXPECT_EQ(sine[104], 75);
  int top = 0;
  for (int i = 0; i < SINEBARS_SINE_LENGTH; i++) top = sine[i] > top ? sine[i] : top;
  EXPECT_EQ(top, 75);
  EXPECT_LT(3 * top, 256);
  for (int i = 0; i + 128 < SINEBARS_SINE_LENGTH; i++) EXPECT_EQ(sine[i], sine[i + 128]) << i;
}

// Through a whole cycle of the phases, at the full-screen and the windowed
// width, every set pixel of the logo takes a gradient colour: none stays magenta.
TEST_P(SinebarsTest, GradientsReachEveryLogoPixel) {
  for (int width : {640, 720}) {
    window_width = width;
    scene_sinebars_reset();
    int magenta = 0;
    for (int f = 0; f < SINEBARS_SINE_LENGTH + 1; f++) {
      scene_sinebars_clear_box();
      scene_draw_bitmap_1bit(sinebars_data->logo, 0, 82, SINEBARS_LOGO_WIDTH, SINEBARS_LOGO_HEIGHT);
      scene_sinebars_step(1.0f);
      for (int y = 82; y < 82 + SINEBARS_LOGO_HEIGHT; y++)
        for (int x = 0; x < SINEBARS_LOGO_WIDTH; x++) {
          const unsigned char* p = pixel(x, y);
          magenta += p[0] == 255 && p[1] == 0 && p[2] == 255;
        }
    }
    EXPECT_EQ(magenta, 0) << width;
  }
}

INSTANTIATE_TEST_SUITE_P(Titles, SinebarsTest, ::testing::Values(&sinebars_remake_041, &sinebars_remake_054));

}  // namespace
