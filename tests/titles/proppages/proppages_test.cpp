// The proportional page scene's state: the line layout in both centring
// widths (a line wider than the full-screen area stays centred there), the
// glyph clipping, the cross-fades between the two halves, the 12-second hold,
// the page order, the band and the closing fade with the music's volume.
#include <gtest/gtest.h>

#include <cstring>

#include "fake_clock.h"
#include "proppages.h"
#include "xm_internal.h"

extern const proppages::ProppagesData proppages_remake_085;
extern const proppages::ProppagesData proppages_remake_120;
extern const proppages::ProppagesData proppages_remake_152;

using namespace proppages;

namespace {

bool lit(int x, int y) { return rgba_pixel(PAGE, x, y)[3] != 0; }

int lit_in(int x0, int y0, int x1, int y1) {
  int n = 0;
  for (int y = y0; y < y1; y++)
    for (int x = x0; x < x1; x++) n += lit(x, y);
  return n;
}

// The width in pixels of a line of page text.
int line_width(const ProppagesData* d, const char* line) {
  int w = 0;
  for (const char* c = line; *c; c++) w += d->widths[*c - 32];
  return w;
}

class ProppagesTest : public ::testing::Test {
 protected:
  void SetUp() override { use(&proppages_remake_120, 0); }
  void use(const ProppagesData* d, int full) {
    proppages_data = d;
    fullscreen = full;
    window_width = full ? 640 : 720;
    window_height = full ? 480 : 576;
    exit_requested = 0;
    scene_proppages_setup();
    fake_clock::install(1);
  }
  // Frames of the page cycle at speed s until `done` holds; the count, or -1.
  template <class F>
  int frames_until(F done, float s = 1.0f, int limit = 2000) {
    for (int n = 1; n <= limit; n++) {
      scene_proppages_band_step(s);
      scene_proppages_page_cycle(s);
      if (done()) return n;
    }
    return -1;
  }
};

TEST_F(ProppagesTest, PlacementWindowedAndFullScreen) {
  EXPECT_EQ(centre_x, 8);
  EXPECT_EQ(centre_y, 32);
  EXPECT_EQ(centring_width, 352);
  EXPECT_EQ(logo_start_column, 12);
  use(&proppages_remake_120, 1);
  EXPECT_EQ(centre_x, 0);
  EXPECT_EQ(centre_y, 0);
  EXPECT_EQ(centring_width, 320);
  EXPECT_EQ(logo_start_column, 0);
}

// Each line starts at (W - width) / 2; the fourth page's 331-pixel line gets
// 10 in the window and -5 in full screen, where it shows from column 0 to the
// area's right edge instead of vanishing.
TEST_F(ProppagesTest, LinesAreCentredAndAWideLineStaysInFullScreen) {
  const char* wide = "A LINE AS WIDE AS THIS ONE FALLS OFF BOTH SIDES!";
  const int w = line_width(&proppages_remake_120, wide);
  ASSERT_GT(w, 320);
  ASSERT_LE(w, 352);
  EXPECT_EQ(line_centre[0], (352 - line_width(&proppages_remake_120, "BLUE MONDAY")) / 2);
  EXPECT_EQ(line_centre[15 * 3 + 3], (352 - w) / 2);
  use(&proppages_remake_120, 1);
  EXPECT_EQ(line_centre[15 * 3 + 3], (320 - w) / 2);
  EXPECT_LT(line_centre[15 * 3 + 3], 0);
  page_index = 3;
  scene_proppages_render_page();
  const int row = PROPPAGES_TEXT_ROW + 3 * PROPPAGES_LINE_STEP;
  EXPECT_GT(lit_in(0, row, 8, row + 6), 0);      // cut at the left edge
  EXPECT_GT(lit_in(300, row, 320, row + 6), 0);  // and running past the area's right edge
  EXPECT_EQ(lit_in(0, 0, 352, PROPPAGES_TEXT_ROW), 0);
}

TEST_F(ProppagesTest, GlyphsAreClippedToTheTwoHalves) {
  const int g = 'M' - 32, w = proppages_remake_120.widths[g];
  memset(page_buffer, 0, sizeof page_buffer);
  scene_proppages_put_glyph(-3, 0, 0, 0, g);
  scene_proppages_put_glyph(350, 0, 0, 10, g);
  scene_proppages_put_glyph(0, 368, 0, 0, g);
  scene_proppages_put_glyph(0, 0, 100, 0, -1);
  scene_proppages_put_glyph(0, 0, 100, 0, PROPPAGES_GLYPHS);
  EXPECT_GT(lit_in(0, 0, w - 3, 6), 0);
  EXPECT_GT(lit_in(350, 10, 352, 16), 0);
  EXPECT_EQ(lit_in(352, 0, 512, 512), 0);
  EXPECT_GT(lit_in(0, 368, w, 372), 0);
  EXPECT_EQ(lit_in(0, 372, 512, 512), 0);
  EXPECT_EQ(lit_in(90, 0, 120, 6), 0);
}

// The first frame renders page 0 into the upper half; it fades in over about
// 100 frames while the empty lower half fades out; then the hold starts and
// lasts until the loop sees 12 seconds on the page timer.
TEST_F(ProppagesTest, CrossFadeHoldAndTheNextPageInTheOtherHalf) {
  scene_proppages_page_cycle(1.0f);
  EXPECT_EQ(page_fading, 1);
  EXPECT_EQ(page_half, 1);
  EXPECT_EQ(page_index, 1);
  EXPECT_GT(lit_in(0, 0, 352, 186), 200);
  EXPECT_EQ(lit_in(0, 186, 352, 372), 0);
  int n = frames_until([] { return page_hold != 0; });
  EXPECT_GE(n, 100);
  EXPECT_LE(n, 102);
  EXPECT_EQ(page_alpha_top, 1.0f);
  EXPECT_EQ(page_alpha_bottom, 0.0f);
  EXPECT_EQ(page_fading, 0);

  // Held: nothing changes before 12 s have passed.
  for (int f = 0; f < 719; f++) {
    fake_clock::step(60);
    scene_proppages_timers();
    scene_proppages_page_cycle(1.0f);
  }
  EXPECT_EQ(page_hold, 1);
  EXPECT_EQ(page_index, 1);
  fake_clock::step(60);
  fake_clock::step(60);
  scene_proppages_timers();
  EXPECT_EQ(page_hold, 0);
  scene_proppages_page_cycle(1.0f);
  EXPECT_EQ(page_index, 2);
  EXPECT_EQ(page_half, 0);
  EXPECT_GT(lit_in(0, 186, 352, 372), 200);
  n = frames_until([] { return page_fading == 0; });
  EXPECT_GE(n, 100);
  EXPECT_LE(n, 102);
  EXPECT_EQ(page_alpha_top, 0.0f);
  EXPECT_EQ(page_alpha_bottom, 1.0f);
}

TEST_F(ProppagesTest, PagesFollowInOrderAndLoop) {
  const int counts[] = {6, 4, 4};
  const ProppagesData* data[] = {&proppages_remake_120, &proppages_remake_085, &proppages_remake_152};
  for (int i = 0; i < 3; i++) {
    use(data[i], 0);
    for (int k = 0; k < counts[i]; k++) {
      EXPECT_EQ(page_index, k);
      scene_proppages_render_page();
    }
    EXPECT_EQ(page_index, 0);
  }
  EXPECT_EQ(strncmp(text_pages[3], "GREETINGS TO THE ICEMEN,~", 25), 0);
  EXPECT_EQ(proppages_remake_152.shadow_drop, 2);
  EXPECT_EQ(proppages_remake_120.shadow_drop, 4);
  use(&proppages_remake_085, 0);
  // remake-085 ends its pages with '^'; its '@' is a glyph of the text.
  EXPECT_EQ(strncmp(text_pages[1], "NEWS FROM THE SORTING OFFICE~", 29), 0);
  EXPECT_EQ(strncmp(text_pages[3], "THE LAST PAGE~", 14), 0);
  int mail = 0;
  for (const char* c = text_pages[0]; *c != '^'; c++) mail += *c == '@';
  EXPECT_EQ(mail, 1);
}

// The band rises to (102, 34, 68) during the fade-in and keeps its colour
// after it; the closing fade takes the alphas to 0 in 50 frames, the music in
// 100, the band by 1 a frame, and only then does the loop end.
TEST_F(ProppagesTest, BandFadeInAndTheClosingFade) {
  frames_until([] { return fade_in_flag == 0; });
  EXPECT_EQ(music_level, 64.0f);
  EXPECT_EQ(band_colour[0], 102.0f);
  EXPECT_EQ(band_colour[1], 34.0f);
  EXPECT_EQ(band_colour[2], 68.0f);
  EXPECT_EQ(scene_proppages_ended(), 0);
  exit_requested = 1;
  scene_proppages_timers();
  EXPECT_EQ(closing_fade, 1);
  int alphas = frames_until([] { return logo_alpha == 0.0f && page_alpha_top == 0.0f; });
  EXPECT_GE(alphas, 50);
  EXPECT_LE(alphas, 52);
  EXPECT_EQ(scene_proppages_ended(), 0);
  int music = frames_until([] { return scene_proppages_ended() != 0; });
  EXPECT_GE(alphas + music, 100);
  EXPECT_LE(alphas + music, 102);
  EXPECT_LT(band_colour[0], 102.0f - 90.0f);
}

// At three times the design step the music's last fall takes its level below
// 0; the player is then given 0 (silence), not a wrapped full volume.
TEST_F(ProppagesTest, TheMusicFadesToSilenceAtAnySpeed) {
  frames_until([] { return fade_in_flag == 0; }, 3.0f);
  exit_requested = 1;
  scene_proppages_timers();
  frames_until([] { return scene_proppages_ended() != 0; }, 3.0f);
  EXPECT_EQ(xm_player.volume_divisor.load(), 0x7FFFFFD0);
}

// A click during the fade-in starts the closing fade from where the values are.
TEST_F(ProppagesTest, AClickDuringTheFadeIn) {
  frames_until([] { return logo_alpha > 0.3f; });
  const float band = band_colour[0];
  exit_requested = 1;
  scene_proppages_timers();
  scene_proppages_band_step(1.0f);
  scene_proppages_page_cycle(1.0f);
  EXPECT_LT(logo_alpha, 0.3f);
  EXPECT_LT(band_colour[0], band);
  EXPECT_EQ(frames_until([] { return scene_proppages_ended() != 0; }) < 60, true);
}

}  // namespace
