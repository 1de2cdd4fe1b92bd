// The picture-logo cube scene's state: the cube's flight in and out, the
// fades, the typed pages with their line breaks, the ten-second hold on the
// loop's clock, the wipe page, and the clicked ending in each phase; the logo
// in its palette, the glyph cells and the plot's clip.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "scene_common.h"
#include "../fake_clock.h"
#include "shell_internal.h"
#include "vecpic.h"

extern const vecpic::VecpicData vecpic_remake_104, vecpic_remake_176;

const unsigned char* sc68host_title_tune = nullptr;
int sc68host_title_tune_size = 0;

using namespace vecpic;

namespace {

const unsigned char* pixel(int x, int y) { return vecpic_buffer + 4 * (x + 512 * y); }

class VecpicTest : public ::testing::TestWithParam<const VecpicData*> {
 protected:
  void SetUp() override {
    vecpic_data = GetParam();
    window_width = 720;
    window_height = 576;
    fast_frame = 0;
    frame_speed = 1.0f;
    fake_ms_clock::install();
    fake_ms_clock::now = 0;
    scene_vecpic_setup();
  }
  // One frame of the scene's state work after the loop's hold test; 17 ms.
  void frame(float step = 1.0f) {
    fake_ms_clock::now += 17;
    scene_vecpic_hold_timer();
    memset(vecpic_buffer, 0, 512 * 256 * 4);
    scene_vecpic_update_object(step);
    scene_typewriter_tick(step);
  }
  int frames_until(const int& flag, int value, int limit = 10000) {
    int n = 0;
    while (flag != value && n < limit) frame(), n++;
    return n;
  }
};

// 125 frames of 4 towards 250, the arrival noted on the next; the fade-in in
// 0.02 steps; then one character every second frame.
TEST_P(VecpicTest, CubeArrivesThenLogoAndTextFadeInThenTypingStarts) {
  EXPECT_EQ(vecpic_cube.distance, 750.0f);
  for (int f = 0; f < 125; f++) frame();
  EXPECT_EQ(vecpic_cube.distance, 250.0f);
  EXPECT_EQ(cube_arriving, 1);
  EXPECT_EQ(text_alpha, 0.0f);
  frame();
  EXPECT_EQ(cube_arriving, 0);
  EXPECT_FLOAT_EQ(text_alpha, 0.02f);
  int fade = 1 + frames_until(text_fading_in, 0);
  EXPECT_GE(fade, 50);
  EXPECT_LE(fade, 52);
  EXPECT_EQ(text_alpha, 1.0f);
  EXPECT_EQ(type_count, 0);
  frame();
  EXPECT_EQ(type_count, 0);
  frame();
  EXPECT_EQ(type_count, 1);
  frame(), frame();
  EXPECT_EQ(type_count, 2);
  EXPECT_EQ(vecpic_cube.distance, 250.0f);
}

// 440 characters and 10 line breaks, then the completion: hold for more than
// 10 s on the loop's clock, the wipe page, then the next page.
TEST_P(VecpicTest, PagesAreTypedHeldWipedAndFollowEachOther) {
  frames_until(text_fading_in, 0);
  int ticks = 0;
  while (!page_hold && ticks < 2000) {
    frame(), frame();
    ticks++;
  }
  EXPECT_EQ(ticks, 440 + 10 + 1);
  EXPECT_EQ(page_index, VECPIC_WIPE_PAGE);
  EXPECT_EQ(next_page, 1);
  EXPECT_EQ(type_count, 0);
  // Held: nothing typed while the clock has not passed 10 s.
  fake_ms_clock::now += 9900;
  frame();
  EXPECT_EQ(page_hold, 1);
  fake_ms_clock::now += 200;
  frame();
  EXPECT_EQ(page_hold, 0);
  while (page_index == VECPIC_WIPE_PAGE) frame();
  EXPECT_EQ(page_index, 1);
  EXPECT_EQ(page_hold, 0);  // after the wipe page no hold
  for (int page = 1; page <= 3; page++) {
    while (!page_hold) frame();
    fake_ms_clock::now += 10100;
    while (page_index == VECPIC_WIPE_PAGE) frame();
  }
  EXPECT_EQ(page_index, 1);  // 1, 2, 0, then 1 again
}

// The lines go to rows 351 + 9 line; each typed cell replaces the old one.
TEST_P(VecpicTest, GlyphCellsReplaceWhatWasThere) {
  const char* page = vecpic_data->pages;
  int c = 0;
  while (page[c] == ' ') c++;
  int line = c / 40, column = c % 40;
  rgba_put(RgbaBuffer{vecpic_buffer, 512, 512}, 8 * column, 351 + 9 * line, 9, 9, 9, 255);
  type_count = c;
  type_line = line;
  type_column = column;
  scene_vecpic_type_char();
  int set = 0, clear = 0;
  for (int y = 0; y < 8; y++)
    for (int x = 0; x < 8; x++) {
      const unsigned char* p = pixel(8 * column + x, 351 + 9 * line + y);
      if (p[3] == 255) {
        set++;
        EXPECT_EQ(memcmp(p, vecpic_data->ink, 3), 0);
      } else {
        clear++;
        EXPECT_EQ(p[0] | p[1] | p[2] | p[3], 0);
      }
    }
  EXPECT_GT(set, 4);
  EXPECT_GT(clear, 4);
  EXPECT_EQ(type_count, c + 1);
  scene_vecpic_put_glyph(0, 0, 318, 351, 33, 1, 1, 1);  // columns from 320 on are skipped
  EXPECT_EQ(pixel(320, 351)[3], 0);
}

// A click in each phase: the page is finished, a hold ends at once, the wipe
// page is typed, logo and text fade out, the cube flies back to 750 and then
// the scene asks to end.
TEST_P(VecpicTest, TheClickedEndingFromEachPhase) {
  struct {
    const char* phase;
    int frames_before;  // frames run before the click
  } phases[] = {{"arriving", 10}, {"fading in", 140}, {"typing", 400}, {"held", 0}};
  for (auto& ph : phases) {
    scene_vecpic_setup();
    if (std::string(ph.phase) == "held") {
      frames_until(page_hold, 1);
    } else {
      for (int f = 0; f < ph.frames_before; f++) frame();
    }
    exit_requested = 1;
    int guard = 0;
    // The current page ends (a hold at once), then the wipe page is typed.
    while (!wipe_for_exit && guard < 3000) frame(), guard++;
    EXPECT_EQ(page_index, VECPIC_WIPE_PAGE) << ph.phase;
    EXPECT_EQ(page_hold, 0) << ph.phase;
    while (!text_fading_out && guard < 5000) frame(), guard++;
    EXPECT_EQ(text_alpha, 1.0f) << ph.phase;
    int fade = frames_until(cube_leaving, 1);
    EXPECT_GE(fade, 50) << ph.phase;
    EXPECT_LE(fade, 52) << ph.phase;
    EXPECT_EQ(text_alpha, 0.0f);
    EXPECT_EQ(scene_vecpic_finished(), 0);
    int leave = frames_until(quit_requested, 1);
    EXPECT_EQ(leave, 126) << ph.phase;
    EXPECT_EQ(vecpic_cube.distance, 750.0f);
    EXPECT_EQ(scene_vecpic_finished(), 1);
  }
  exit_requested = 0;
}

TEST_P(VecpicTest, LogoInItsPaletteAndTheCubeInItsRamp) {
  const unsigned char* pal = vecpic_data->logo_palette;
  int drawn = 0;
  for (int y = 0; y < 40; y++)
    for (int x = 0; x < 320; x++) {
      int i = vecpic_data->logo[y * 320 + x];
      const unsigned char* p = pixel(x, 256 + y);
      if (!i) {
        EXPECT_EQ(p[3], 0);
        continue;
      }
      drawn++;
      ASSERT_EQ(memcmp(p, pal + 3 * i, 3), 0) << x << "," << y;
      EXPECT_EQ(p[3], 255);
    }
  EXPECT_GT(drawn, 1000);
  EXPECT_EQ(pal[3 * 15], 255);
  EXPECT_EQ(pal[3 * 15 + 1], 204);
  std::set<unsigned> ramp;
  for (int k = 0; k < 16; k++) {
    const unsigned char* c = vecpic_data->ramp[k];
    ramp.insert((unsigned)c[0] << 16 | c[1] << 8 | c[2]);
  }
  for (int f = 0; f < 130; f++) frame();
  int cube = 0;
  for (int y = 0; y < 256; y++)
    for (int x = 0; x < 320; x++) {
      const unsigned char* p = pixel(x, y);
      if (!p[3]) continue;
      cube++;
      ASSERT_TRUE(ramp.count((unsigned)p[0] << 16 | p[1] << 8 | p[2])) << x << "," << y;
    }
  EXPECT_GT(cube, 3000);
  EXPECT_EQ(pixel(160, 106)[3], 255);  // the centre is covered
}

TEST_P(VecpicTest, PlotStaysInsideTheCubePicture) {
  gfx_reset_spans(1);
  scene_vecpic_plot(320, 10, 1, 2, 3, 1);
  scene_vecpic_plot(10, 256, 1, 2, 3, 1);
  scene_vecpic_plot(-1, 10, 1, 2, 3, 1);
  EXPECT_EQ(pixel(320, 10)[3], 0);
  EXPECT_EQ(pixel(10, 256)[3], 0);
  EXPECT_EQ(gfx_span_table[10].max_x, GFX_SPAN_EMPTY_MAX);
  scene_vecpic_plot(319, 255, 1, 2, 3, 1);
  EXPECT_EQ(pixel(319, 255)[0], 1);
  EXPECT_EQ(gfx_span_table[255].max_x, 319);
  scene_vecpic_plot(5, 5, 1, 2, 3, 0);  // plain mode: plotted, no span
  EXPECT_EQ(pixel(5, 5)[3], 255);
  EXPECT_EQ(gfx_span_table[5].min_x, GFX_SPAN_EMPTY_MIN);
}

TEST_P(VecpicTest, PagesAreThreePagesOfPrintableTextNamingTheTitle) {
  std::string pages(vecpic_data->pages, 3 * 440);
  for (char ch : pages) EXPECT_TRUE(ch >= 32 && ch < 127);
  EXPECT_NE(pages.find(vecpic_data == &vecpic_remake_104 ? "REMAKE-104" : "REMAKE-176"), std::string::npos);
  EXPECT_NE(pages.find("DARID IVERORAD EDERED"), std::string::npos);
}

// Many frames at extreme speeds stay inside the buffers and end the flights.
TEST_P(VecpicTest, FramesAtManySpeedsStayInsideTheBuffers) {
  for (float speed : {0.1f, 3.0f, 57.0f, 1000.0f}) {
    scene_vecpic_setup();
    fast_frame = 1;
    frame_speed = speed;
    exit_requested = 1;
    for (int f = 0; f < 3000 && !quit_requested; f++) frame(speed);
    EXPECT_EQ(quit_requested, speed > 1.0f ? 1 : quit_requested) << speed;
  }
  exit_requested = 0;
  fast_frame = 0;
}

// remake-176's sky: black until the cube has arrived, reddening by the step
// with the fade-in up to 51, back to black with the fade-out; remake-104 has
// none.
TEST_P(VecpicTest, TheRedSkyFollowsTheFades) {
  if (!vecpic_data->red_sky) {
    frames_until(text_fading_in, 0);
    EXPECT_EQ(sky_level, 0.0f);
    return;
  }
  for (int f = 0; f < 125; f++) frame();
  EXPECT_EQ(sky_level, 0.0f);
  frame();  // the arrival is noted and the fade begins in the same frame
  EXPECT_EQ(cube_arriving, 0);
  EXPECT_EQ(sky_level, 1.0f);
  for (int f = 0; f < 20; f++) frame();
  EXPECT_EQ(sky_level, 21.0f);
  EXPECT_NEAR(text_alpha, 0.42f, 1e-4);
  frames_until(text_fading_in, 0);
  EXPECT_EQ(text_alpha, 1.0f);
  EXPECT_EQ(sky_level, 51.0f);
  exit_requested = 1;
  frames_until(text_fading_out, 1);
  EXPECT_EQ(sky_level, 51.0f);
  frame();
  EXPECT_EQ(sky_level, 50.0f);
  frames_until(cube_leaving, 1);
  EXPECT_EQ(sky_level, 0.0f);
  exit_requested = 0;
}

// remake-176 steps by the speed factor on every frame; the others by 1 on a
// frame that is not fast.
TEST_P(VecpicTest, TheStepOfAFrame) {
  frame_speed = 0.25f;
  fast_frame = 0;
  EXPECT_EQ(scene_vecpic_step(), vecpic_data->steps_by_speed ? 0.25f : 1.0f);
  fast_frame = 1;
  EXPECT_EQ(scene_vecpic_step(), 0.25f);
  fast_frame = 0;
  frame_speed = 1.0f;
}

INSTANTIATE_TEST_SUITE_P(Titles, VecpicTest, ::testing::Values(&vecpic_remake_104, &vecpic_remake_176));

}  // namespace
