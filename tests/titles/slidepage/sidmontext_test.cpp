// The SidMon music screens on the slide-page scene: their records (module,
// lines, scroll lengths), the band step table and the bands' motion, the band
// timer's 1/120 s, and the scroller's own row colours.
#include <gtest/gtest.h>

#include <cstring>

#include "../fake_clock.h"
#include "scene_common.h"
#include "slidepage.h"

// The scene links the sc68 host; the SidMon screens never start it.
const unsigned char* sc68host_title_tune = nullptr;
int sc68host_title_tune_size = 0;

extern const slidepage::SlideTitle slidepage_remake_065, slidepage_remake_069, slidepage_remake_070;

namespace {

using namespace slidepage;

struct Screen {
  const SlideTitle* data;
  int lines, scroll_length;
};
const Screen SCREENS[] = {{&slidepage_remake_065, 14, 572}, {&slidepage_remake_069, 14, 406}, {&slidepage_remake_070, 15, 1647}};

TEST(SidmonScreens, RecordsCarryTheirModulesLinesAndScrollLengths) {
  for (const Screen& s : SCREENS) {
    ASSERT_NE(s.data->sidmon, nullptr);
    EXPECT_EQ(s.data->sidmon->module_size, 17604);
    EXPECT_EQ(s.data->page_count, s.lines);
    EXPECT_EQ(s.data->scroll_length, s.lines == 15 ? 1647 : s.scroll_length);
    EXPECT_EQ((int)strlen(s.data->scroll_text), s.scroll_length - 1);
    for (int i = 0; i < s.lines; i++)
      for (int k = 0; k < LINE_LENGTH; k++)
        EXPECT_GE(scene_charset_index(s.data->text_pages[i][k], page_charset), 0) << i << ":" << k;
  }
}

TEST(SidmonBands, StepTableRunsZeroToSixWithItsTwoEntriesOfTheirOwn) {
  title = &slidepage_remake_065;
  scene_sidmontext_init_bands();
  for (int i = 0; i < BANDS; i++) EXPECT_EQ(band_phase[i], 32 * i);
  EXPECT_EQ(band_step[0], 3);    // s = 0
  EXPECT_EQ(band_step[64], 6);   // s = 256
  EXPECT_EQ(band_step[192], 0);  // s = -256
  EXPECT_EQ(band_step[154], ((3 * -153) >> 8) + 3);
  EXPECT_EQ(band_step[155], ((3 * -158) >> 8) + 3);
  for (int k = 0; k < 256; k++) EXPECT_LE(band_step[k], 6);
}

TEST(SidmonBands, EachUpdateMovesThePhasesAndSetsTheOffsetsOnce) {
  title = &slidepage_remake_069;
  scene_sidmontext_init_bands();
  scene_sidmontext_step_bands();  // no request: nothing
  for (int i = 0; i < BANDS; i++) EXPECT_EQ(band_offset[i], 0);
  unsigned char before[BANDS];
  memcpy(before, band_phase, sizeof before);
  band_update = 1;
  scene_sidmontext_step_bands();
  EXPECT_FALSE(band_update);
  for (int i = 0; i < BANDS; i++) {
    const int s = band_step[before[i]];
    EXPECT_EQ(band_phase[i], (before[i] + s + 10) % 256);
    EXPECT_EQ(band_offset[i], 12 * i + s);
  }
}

TEST(SidmonBands, TheBandTimerAsksAtMost120TimesASecond) {
  for (int fps : {60, 600}) {
    fake_clock::install(1);
    scene_sidmontext_start_band_clock();
    int requests = 0;
    for (int frame = 0; frame < fps; frame++) {
      fake_clock::now += fake_clock::FREQUENCY / fps;
      band_update = 0;
      scene_sidmontext_band_clock();
      requests += band_update;
    }
    // At 60 frames a second every frame passes 1/120 s; at 600 every sixth
    // (5 frames are 0.008333 s, not more than the timer's 0.008333334).
    EXPECT_EQ(requests, fps == 60 ? 60 : 100) << fps;
  }
}

TEST(SidmonScroller, RowsTakeTheScreensBrownToYellowList) {
  title = &slidepage_remake_070;
  scene_slidepage_init_scroller();
  const int first[3] = {85, 51, 0}, brightest[3] = {255, 255, 136}, eighth[3] = {102, 51, 0};
  for (int c = 0; c < 3; c++) {
    EXPECT_EQ(raster_table[0][c], first[c]);
    EXPECT_EQ(raster_table[1][c], first[c]);
    EXPECT_EQ(raster_table[14][c], eighth[c]);  // entry 7
    EXPECT_EQ(raster_table[40][c], brightest[c]);  // entry 20
    EXPECT_EQ(raster_table[82][c], first[c]);  // entry 41 mod 41
  }
}

}  // namespace
