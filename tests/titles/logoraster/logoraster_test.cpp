// The sine-bar titles of set D on their data: the family's colour lists and
// sine table, the logo raster (magenta pixels only, its run counter carried
// from row to row, its start on the row above, phase A stopping at 0), the
// phases' countdown, and the page machine with each title's stop line and
// stepping.
#include <gtest/gtest.h>

#include <cstring>

#include "../fake_clock.h"
#include "logoraster.h"
#include "shell_internal.h"

extern const logoraster::LogoRasterTitle logoraster_remake_433;
extern const logoraster::LogoRasterTitle logoraster_remake_437;
extern const logoraster::LogoRasterTitle logoraster_remake_445;
extern const logoraster::LogoRasterTitle logoraster_remake_449;
extern const logoraster::LogoRasterTitle logoraster_remake_450;
extern const logoraster::LogoRasterTitle logoraster_remake_458;
extern const logoraster::LogoRasterTitle logoraster_remake_477;

using namespace logoraster;
using namespace sinebars;

namespace {

unsigned char* pixel(long index) { return sinebars_buffer + 4 * index; }
void magenta(long index) {
  unsigned char* p = pixel(index);
  p[0] = 255, p[1] = 0, p[2] = 255, p[3] = 255;
}

class LogoRasterTest : public ::testing::Test {
 protected:
  void start(const LogoRasterTitle* t) {
    raster_title = t;
    window_width = 720;
    window_height = 576;
    fast_frame = 0;
    frame_speed = 1.0f;
    fake_ms_clock::install();
    fake_ms_clock::now = 0;
    logoraster_reset();
  }
  void SetUp() override { start(&logoraster_remake_433); }
  // One frame of the scene's state work: the loop's hold timer, then the box,
  // the logo, the raster and the page; time in ms.
  void frame(int ms = 17) {
    fake_ms_clock::now += ms;
    scene_sinebars_hold_timer();
    scene_sinebars_clear_box();
    scene_draw_bitmap_1bit(raster_title->scene.logo, 0, raster_title->logo_row, 320, 44);
    scene_scroll_advance();
    scene_sinebars_page_step(logoraster_step());
  }
};

TEST_F(LogoRasterTest, ColourListsAndSineTableAreTheFamilysOwn) {
  // Segments: red 17 .. 255, then blue 17 .. 255 on red, blue 238 .. 0, red 238 .. 17.
  EXPECT_EQ(segment_list[0][0], 17);
  EXPECT_EQ(segment_list[14][0], 255);
  EXPECT_EQ(segment_list[15][2], 17);
  EXPECT_EQ(segment_list[29][2], 255);
  EXPECT_EQ(segment_list[30][2], 238);
  EXPECT_EQ(segment_list[44][2], 0);
  EXPECT_EQ(segment_list[44][0], 255);
  EXPECT_EQ(segment_list[45][0], 238);
  EXPECT_EQ(segment_list[58][0], 17);
  EXPECT_EQ(memcmp(segment_table_upper, segment_list, sizeof segment_list), 0);
  // Raster: red rises in 15, blue 17, 22, 51 ... 204 on red 255, red falls under blue 204, blue falls.
  EXPECT_EQ(raster_list[14][0], 255);
  EXPECT_EQ(raster_list[15][2], 17);
  EXPECT_EQ(raster_list[16][2], 22);
  EXPECT_EQ(raster_list[17][2], 51);
  EXPECT_EQ(raster_list[26][2], 204);
  EXPECT_EQ(raster_list[27][0], 238);
  EXPECT_EQ(raster_list[41][0], 0);
  EXPECT_EQ(raster_list[41][2], 204);
  EXPECT_EQ(raster_list[42][2], 187);
  EXPECT_EQ(raster_list[53][2], 0);
  for (auto& row : raster_rows) EXPECT_EQ(memcmp(row, raster_list, sizeof raster_list), 0);
  // The sine: one period from 62 down to 0, up to 75, back to 63.
  EXPECT_EQ(raster_sine[0], 62);
  EXPECT_LT(raster_sine[2], raster_sine[0]);
  EXPECT_EQ(raster_sine[254], 63);
  int lo = 255, hi = 0;
  for (unsigned char v : raster_sine) lo = v < lo ? v : lo, hi = v > hi ? v : hi;
  EXPECT_EQ(lo, 0);
  EXPECT_EQ(hi, 75);
}

// Row j's run starts at pixel (63 + j) x 512 + x0 - 70, x0 the halved sum of
// three lookups mod 256; W/2 + 16 pixels; the colour index starts at 22 on
// every row and goes up each time the run counter, kept across rows, becomes 5.
TEST_F(LogoRasterTest, RasterRecoloursOnlyMagentaAlongItsRuns) {
  phase_a = 3, phase_b = 250, phase_c = 100;
  for (long i = 62L * 512; i < 143L * 512; i++) magenta(i);
  pixel(63L * 512 + 100)[1] = 1;  // not magenta: stays
  scene_sinebars_recolour_logo(0.5f);
  int a = 3, b = 250, c = 100, count = 0;
  for (int j = 0; j < 79; j++) {
    int x0 = ((raster_sine[a] + raster_sine[b] + raster_sine[c]) % 256) / 2;
    long start = (63L + j) * 512 + x0 - 70;
    int k = 22;
    for (int n = 0; n < 376; n++) {
      const unsigned char* p = pixel(start + n);
      if (start + n != 63L * 512 + 100) {
        const int* e = raster_list[k % 54];
        ASSERT_TRUE(p[0] == e[0] && p[1] == e[1] && p[2] == e[2]) << "row " << j << " pixel " << n;
      }
      count = (count + 1) % 6;
      if (count == 5 && ++k > 54) k = 0;
    }
    // Just past the run the pixel is still magenta (no other row's run reaches it).
    EXPECT_TRUE(pixel(start + 376)[0] == 255 && pixel(start + 376)[2] == 255) << j;
    a = a > 0 ? a - 1 : 0;
    b = (b + 4) % 255;
    c = (c + 125) % 255;
  }
  EXPECT_EQ(pixel(63L * 512 + 100)[1], 1);
  // The phases have not moved: the countdown is still above 0.
  EXPECT_EQ(phase_a, 3);
  EXPECT_FLOAT_EQ(raster_countdown, 0.3f);
  scene_sinebars_recolour_logo(0.5f);
  EXPECT_EQ(phase_a, 5);
  EXPECT_EQ(phase_b, 251);
  EXPECT_EQ(phase_c, 102);
  EXPECT_FLOAT_EQ(raster_countdown, 0.8f);
}

// The run is W/2 + 16 pixels: 376 in the 720-wide window, 336 in full screen.
TEST_F(LogoRasterTest, RunLengthFollowsTheWindowWidth) {
  for (int width : {720, 640}) {
    start(&logoraster_remake_433);
    window_width = width;
    // Only the first row's pixels (and the end of the row above) are magenta:
    // the next row's run starts at least 70 pixels before its row, past these.
    for (long i = 62L * 512; i < 64L * 512 - 70; i++) magenta(i);
    scene_sinebars_recolour_logo(0.1f);
    int x0 = ((raster_sine[0] * 3) % 256) / 2;
    long start = 63L * 512 + x0 - 70, run = width / 2 + 16;
    EXPECT_FALSE(pixel(start + run - 1)[0] == 255 && pixel(start + run - 1)[2] == 255) << width;
    EXPECT_TRUE(pixel(start + run)[0] == 255 && pixel(start + run)[1] == 0 && pixel(start + run)[2] == 255) << width;
  }
}

struct PageCase {
  const LogoRasterTitle* title;
  int stop_line;
  int pages;
};

// Each title's page rises from 134 to its stop line at one row a frame, holds
// on the loop's 4 s clock, leaves in 80 frames; its table has its own count.
TEST_F(LogoRasterTest, PagesStopAtEachTitlesLineAndCycleThroughItsTable) {
  const PageCase cases[] = {{&logoraster_remake_433, 64, 5}, {&logoraster_remake_445, 65, 7},
                            {&logoraster_remake_449, 66, 7}, {&logoraster_remake_450, 65, 6},
                            {&logoraster_remake_458, 64, 4}, {&logoraster_remake_477, 64, 5}};
  for (const PageCase& c : cases) {
    start(c.title);
    EXPECT_EQ(page_stop_line, c.stop_line);
    int f = 0;
    while (!page_holding && f < 200) frame(), f++;
    EXPECT_EQ(f, 134 - c.stop_line + 1) << c.stop_line;  // the hold starts on the frame at or below the line
    EXPECT_EQ(page_hold_count, 240);
    frame(0);
    fake_ms_clock::now += 3900;
    frame(0);
    EXPECT_FALSE(page_leaving);
    fake_ms_clock::now += 200;
    frame(0);
    EXPECT_TRUE(page_leaving);
    int leave = 1;
    while (page_leaving && leave < 200) frame(), leave++;
    EXPECT_EQ(leave, 80);
    EXPECT_EQ(page_index, 1);
    for (int page = 1; page < c.pages; page++) {
      while (!page_holding) frame();
      frame();
      fake_ms_clock::now += 4100;
      while (page_index == page) frame();
    }
    EXPECT_EQ(page_index, 0) << c.pages << " pages, then the first again";
  }
}

// The every-frame titles step by frame_speed even without the fast flag; the
// others (and set A's scene) by 1.0 then.
TEST_F(LogoRasterTest, SteppingFollowsTheTitlesForm) {
  const struct {
    const LogoRasterTitle* title;
    float slow, fast;  // steps at frame_speed 3 without and 0.1 with the fast flag
  } cases[] = {{&logoraster_remake_433, 3.0f, 0.1f}, {&logoraster_remake_445, 3.0f, 0.1f},
               {&logoraster_remake_437, 1.0f, 0.1f}, {&logoraster_remake_458, 1.0f, 0.1f},
               {&logoraster_remake_477, 1.0f, 0.1f}};
  for (auto& c : cases) {
    start(c.title);
    frame_speed = 3.0f;
    fast_frame = 0;
    EXPECT_EQ(logoraster_step(), c.slow);
    frame_speed = 0.1f;
    fast_frame = 1;
    EXPECT_EQ(logoraster_step(), c.fast);
  }
  // Every frame at frame_speed 3: the page reaches row 64 after 24 frames.
  start(&logoraster_remake_433);
  frame_speed = 3.0f;
  int f = 0;
  while (!page_holding && f < 200) frame(), f++;
  EXPECT_EQ(f, 25);
}

TEST_F(LogoRasterTest, TitlesCarryTheirModulesAndPages) {
  EXPECT_EQ(logoraster_remake_433.module_size, 28675);
  EXPECT_EQ(memcmp(logoraster_remake_433.module, "Extended Module: ", 17), 0);
  EXPECT_EQ(logoraster_remake_437.module, nullptr);
  EXPECT_EQ(logoraster_remake_477.module, nullptr);
  EXPECT_EQ(logoraster_remake_449.logo_row, 87);
  for (const LogoRasterTitle* t : {&logoraster_remake_433, &logoraster_remake_458, &logoraster_remake_477}) {
    bool named = false;
    for (int n = 0; t->scene.pages[n]; n++) {
      std::string page(t->scene.pages[n], 400);
      EXPECT_EQ(page.substr(0, 40), std::string(40, ' '));
      named = named || page.find("REMAKE 4") != std::string::npos;
    }
    EXPECT_TRUE(named);
  }
}

}  // namespace
