// The page machine of the fading pages at the fixed step (2.0 a frame): the
// fade-in, the hold of 364 frames, the fade-out of 51, the pages' order; Space
// held and released; clicks during a fade and during a hold; the layout of
// the lines and the glyphs' colour; the members' page counts, logo rows and
// tunes.
#include <gtest/gtest.h>

#include <cstring>

#include "fadepages.h"
#include "win32.h"

extern const fadepages::FadePagesTitle fadepages_remake_185;
extern const fadepages::FadePagesTitle fadepages_remake_242;
extern const fadepages::FadePagesTitle fadepages_remake_243;
extern const fadepages::FadePagesTitle fadepages_remake_270;

namespace fadepages {
namespace {

class FadePagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    memset(key_down, 0, sizeof key_down);
    fast_frame = 0;
    frame_speed = 1.0f;
    scene_fadepages_reset(&fadepages_remake_185);
  }
  // Frames until pred holds (at most `most`), each an update.
  template <class P>
  int frames_until(P pred, int most = 5000) {
    for (int n = 1; n <= most; n++) {
      scene_fadepages_update();
      if (pred()) return n;
    }
    return -1;
  }
};

TEST_F(FadePagesTest, FadeHoldFadeOutAndThePagesInOrder) {
  EXPECT_EQ(frames_until([] { return !fade.logo_fading; }), 1) << "the logo is whole after the first frame";
  EXPECT_EQ(fade.text_alpha, 0.0f);
  const int fade_in = frames_until([] { return !fade.fade_in; });
  EXPECT_GE(fade_in, 50);
  EXPECT_LE(fade_in, 51);
  EXPECT_EQ(fade.text_alpha, 1.0f);
  // Whole from the frame the fade-in ends to the frame that starts the
  // fade-out: 364 frames, about six seconds at 60 Hz.
  EXPECT_EQ(1 + frames_until([] { return fade.fade_out != 0; }), 364);
  EXPECT_EQ(fade.text_alpha, 1.0f);
  EXPECT_EQ(fade.page_index, 0);
  const int fade_out = frames_until([] { return !fade.fade_out; });
  EXPECT_GE(fade_out, 50);
  EXPECT_LE(fade_out, 51);
  EXPECT_EQ(fade.page_index, 1);
  EXPECT_EQ(fade.logo_alpha, 1.0f) << "the logo stays between pages";
  EXPECT_TRUE(fade.fade_in);
  for (int page = 2; page <= 6; page++) {
    frames_until([] { return fade.fade_out != 0; });
    frames_until([] { return !fade.fade_out; });
    EXPECT_EQ(fade.page_index, page % 6);
  }
}

TEST_F(FadePagesTest, SpaceKeepsThePageAndItsReleaseMovesOn) {
  frames_until([] { return !fade.fade_in; });
  key_down[VK_SPACE] = 1;
  for (int n = 0; n < 2000; n++) scene_fadepages_update();
  EXPECT_FALSE(fade.fade_out) << "held far beyond the 364 frames";
  EXPECT_EQ(fade.hold_timer, 0.0f);
  key_down[VK_SPACE] = 0;
  scene_fadepages_update();
  EXPECT_TRUE(fade.fade_out) << "released: the fade-out starts in the same frame";
  EXPECT_FALSE(fade.space_held);
}

TEST_F(FadePagesTest, ClicksDuringAFadeAreIgnoredAndDuringAHoldEndWithTheLogo) {
  scene_fadepages_update();
  scene_fadepages_click();
  EXPECT_FALSE(fade.exit_request) << "the fade-in runs";
  frames_until([] { return !fade.fade_in; });
  scene_fadepages_click();
  EXPECT_TRUE(fade.exit_request);
  EXPECT_TRUE(fade.fade_out);
  scene_fadepages_update();
  EXPECT_LT(fade.logo_alpha, 1.0f) << "the logo fades with the text";
  EXPECT_FLOAT_EQ(fade.logo_alpha, fade.text_alpha);
  // The loop: each frame that starts with the exit asked for and no fade
  // running is the last.
  int frames = 0;
  for (;;) {
    scene_fadepages_before_draw();
    scene_fadepages_update();
    frames++;
    if (scene_fadepages_end_test() || frames > 200) break;
  }
  EXPECT_GE(frames, 50);
  EXPECT_LE(frames, 52);
  EXPECT_EQ(fade.logo_alpha, 0.0f);
}

TEST_F(FadePagesTest, LinesAreCentredInTheirGlyphColour) {
  // Page 0, line 0 is "REMAKE 185": (80 - 10) x 8 / 2 = 280.
  EXPECT_EQ(line_centre[0][0], 280);
  EXPECT_EQ(line_centre[0][1], 320) << "an empty line";
  ASSERT_NE(page_lines[5][0], nullptr);
  for (int page = 0; page < title->page_count; page++) {
    int lines = 0;
    while (lines < FADEPAGES_MAX_LINES && page_lines[page][lines]) lines++;
    EXPECT_GE(lines, 20) << page;
    EXPECT_LE(lines, 26) << page;
    for (int i = 0; i < lines; i++) EXPECT_GE(line_centre[page][i], 0) << "no line beyond 80 characters";
  }
  // The first line's glyphs: set pixels only in columns 280..359 of rows 0..7.
  int set = 0, outside = 0;
  for (int y = 0; y < 9; y++)
    for (int x = 0; x < 640; x++) {
      const unsigned char* p = rgba_pixel(page_buffer, x, y);
      if (!p[3]) continue;
      EXPECT_EQ(p[0], 255);
      EXPECT_EQ(p[1], 221);
      EXPECT_EQ(p[2], 238);
      if (x < 280 || x >= 360 || y >= 8) outside++;
      set++;
    }
  EXPECT_GT(set, 50);
  EXPECT_EQ(outside, 0);
  // The logo in its rows, in its one colour.
  int logo = 0;
  for (int y = 0; y < 1024; y++)
    for (int x = 0; x < 1024; x++) {
      const unsigned char* p = rgba_pixel(page_buffer, x, y);
      if (y < FADEPAGES_TEXT_ROWS || !p[3]) continue;
      EXPECT_TRUE(y < 340 && x < 640) << x << "," << y;
      EXPECT_EQ(p[0] << 16 | p[1] << 8 | p[2], 0x882233);
      logo++;
      if (::testing::Test::HasFailure()) return;
    }
  EXPECT_GT(logo, 3000);
}

TEST_F(FadePagesTest, ANewPageClearsTheTextRowsOnly) {
  frames_until([] { return fade.fade_out != 0; });
  frames_until([] { return !fade.fade_out; });
  // Page 1 printed over cleared rows; the logo kept.
  int logo = 0;
  for (int y = FADEPAGES_LOGO_TOP; y < 340; y++)
    for (int x = 0; x < 640; x++) logo += rgba_pixel(page_buffer, x, y)[3] != 0;
  EXPECT_GT(logo, 3000);
  EXPECT_EQ(line_centre[1][0], (80 - 9) * 8 / 2) << "THE CHEAT";
  EXPECT_EQ(rgba_pixel(page_buffer, 100, 3)[3], 0) << "page 0's first line is gone";
}

TEST_F(FadePagesTest, MembersWrapAfterTheirLastPageAndKeepTheLogoInItsRows) {
  const struct {
    const FadePagesTitle* t;
    int pages, logo_rows, strip_rows;
    FadePagesTune tune;
    unsigned colour;
  } cases[] = {{&fadepages_remake_185, 6, 84, 84, FADEPAGES_SC68, 0x882233},
               {&fadepages_remake_242, 4, 68, 84, FADEPAGES_SC68, 0x3366AA},
               {&fadepages_remake_243, 7, 68, 84, FADEPAGES_XM, 0x22AA66},
               {&fadepages_remake_270, 5, 74, 74, FADEPAGES_FC14, 0xAA6622}};
  for (const auto& c : cases) {
    scene_fadepages_reset(c.t);
    EXPECT_EQ(c.t->page_count, c.pages) << c.t->name;
    EXPECT_EQ(c.t->logo_rows, c.logo_rows) << c.t->name;
    EXPECT_EQ(c.t->strip_rows, c.strip_rows) << c.t->name;
    EXPECT_EQ(c.t->tune_kind, c.tune) << c.t->name;
    if (c.tune == FADEPAGES_XM) { EXPECT_EQ(memcmp(c.t->tune, "Extended Module: ", 17), 0); }
    if (c.tune == FADEPAGES_FC14) { EXPECT_EQ(memcmp(c.t->tune, "FC14", 4), 0); }
    for (int page = 0; page < c.pages; page++) EXPECT_NE(page_lines[page][0], nullptr) << c.t->name << " page " << page;
    for (int page = c.pages; page < FADEPAGES_MAX_PAGES; page++) EXPECT_EQ(page_lines[page][0], nullptr) << c.t->name;
    const std::string own = std::string("REMAKE ") + (c.t->name + 7);
    EXPECT_EQ(std::string(page_lines[0][0], own.size()), own);
    // The logo: its colour only, in rows 256 .. 256 + its rows.
    int logo = 0, outside = 0;
    for (int y = FADEPAGES_LOGO_TOP; y < FADEPAGES_LOGO_TOP + FADEPAGES_LOGO_STRIP + 4; y++)
      for (int x = 0; x < 640; x++) {
        const unsigned char* p = rgba_pixel(page_buffer, x, y);
        if (!p[3]) continue;
        logo++;
        outside += y >= FADEPAGES_LOGO_TOP + c.logo_rows || (unsigned)(p[0] << 16 | p[1] << 8 | p[2]) != c.colour;
      }
    EXPECT_GT(logo, 2000) << c.t->name;
    EXPECT_EQ(outside, 0) << c.t->name;
    // Each hold ended by hand: after the last page the first.
    frames_until([] { return !fade.fade_in; });
    for (int k = 1; k <= c.pages; k++) {
      fade.fade_out = 1;
      frames_until([] { return !fade.fade_out; });
      EXPECT_EQ(fade.page_index, k % c.pages) << c.t->name;
      frames_until([] { return !fade.fade_in; });
    }
  }
}

}  // namespace
}  // namespace fadepages
