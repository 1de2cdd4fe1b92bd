// The trainer page's state: the stars' zoom in and out and the end request,
// the option rows under Space and the function keys (and the keys each member
// takes), the counters' state texts, the page's glyph colours and limits, and
// the star's corner.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "sc68host.h"
#include "textwriter.h"
#include "win32.h"
#include "xm.h"

extern const textwriter::TextwriterData textwriter_remake_105;
extern const textwriter::TextwriterData textwriter_remake_114;
extern const textwriter::TextwriterData textwriter_remake_181;
extern const textwriter::TextwriterData textwriter_remake_198;
extern const textwriter::TextwriterData textwriter_remake_168;

using namespace textwriter;

namespace {

const unsigned char* text_px(int x, int y) { return rgba_pixel(TEXT, x, y); }

// The 24 x 8 state cell of option row r as a string of its pixels' alphas.
std::string cell(int r) {
  std::string s;
  int x0 = textwriter_data->state_x, y0 = page_top + 9 * (r + 10);
  for (int y = y0; y < y0 + 8; y++)
    for (int x = x0; x < x0 + 24; x++) s += text_px(x, y)[3] ? '#' : '.';
  return s;
}

// The member's scene set up in the 720 x 576 window at the speed factor 1.
void use(const TextwriterData* d) {
  textwriter_data = d;
  window_width = 720;
  window_height = 576;
  fullscreen = 0;
  frame_speed = 1.0f;
  scene_textwriter_setup();
}

class TextwriterTest : public ::testing::TestWithParam<const TextwriterData*> {
 protected:
  void SetUp() override { use(GetParam()); }
  void key(WPARAM vk) { scene_textwriter_window_proc(nullptr, WM_KEYDOWN, vk, 0); }
};

TEST_P(TextwriterTest, PlacementWindowedAndFullScreen) {
  EXPECT_EQ(centre_x, 40);
  EXPECT_EQ(centre_y, 32);
  EXPECT_EQ(page_top, 16);
  EXPECT_EQ(logo_y, 544);
  window_width = 640;
  window_height = 480;
  fullscreen = 1;
  scene_textwriter_setup();
  EXPECT_EQ(centre_x, 0);
  EXPECT_EQ(centre_y, 0);
  EXPECT_EQ(page_top, 0);
  EXPECT_EQ(logo_y, 464);
}

TEST_P(TextwriterTest, TheStarsZoomInForOneHundredFiveFramesAndOutAsLongBeforeTheEnd) {
  int frames = 0;
  while (zoom_distance != scene_textwriter_star_form().near_distance && frames < 1000) scene_textwriter_update_object(), frames++;
  EXPECT_EQ(frames, 105);
  scene_textwriter_update_object();
  EXPECT_EQ(zoom_distance, scene_textwriter_star_form().near_distance);
  EXPECT_EQ(spin_angle, -2.0f * 106);  // it keeps falling
  page_shown = 0;
  frames = 0;
  while (!quit_requested && frames < 1000) scene_textwriter_update_object(), frames++;
  EXPECT_EQ(frames, 105);
  EXPECT_EQ(zoom_distance, TEXTWRITER_FAR);
}

TEST_P(TextwriterTest, EnterDuringTheZoomInTurnsItBackAtOnce) {
  for (int f = 0; f < 20; f++) scene_textwriter_update_object();
  float d = zoom_distance;
  key(VK_RETURN);
  EXPECT_EQ(page_shown, 0);
  scene_textwriter_update_object();
  EXPECT_EQ(zoom_distance, d + 32.0f);
}

TEST_P(TextwriterTest, SpaceSwitchesEveryRowAndTheFunctionKeysOneRowEach) {
  const std::string no = cell(1), blank = cell(0);
  EXPECT_NE(no, blank);  // the page's own "No!"
  key(VK_SPACE);
  const std::string yep = cell(1);
  EXPECT_NE(yep, no);
  for (int r = 0; r <= GetParam()->options; r++) {
    EXPECT_EQ(trainer_options.on[r], 1) << r;
    EXPECT_EQ(cell(r), yep) << r;  // row 0 gains a state text of its own
  }
  key(VK_F2);
  EXPECT_EQ(cell(2), no);
  EXPECT_EQ(cell(1), yep);
  EXPECT_EQ(cell(3), yep);
  EXPECT_EQ(trainer_options.all_on, 1);
  key(VK_SPACE);
  for (int r = 0; r <= GetParam()->options; r++) EXPECT_EQ(cell(r), no) << r;
  // Only the member's function keys switch: F4 in remake-114 alone.
  key(VK_F4);
  EXPECT_EQ(trainer_options.on[4], GetParam()->options >= 4 ? 1 : 0);
  key(VK_F5);
  EXPECT_EQ(key_down[VK_F5], 1);  // held, and nothing switched
  EXPECT_EQ(cell(4), GetParam()->options >= 4 ? yep : cell(4));
}

TEST_P(TextwriterTest, EscapeAndTheLeftPressEndThePageShow) {
  key(VK_ESCAPE);
  EXPECT_EQ(page_shown, 0);
  EXPECT_EQ(key_down[VK_ESCAPE], 1);
  key_down[VK_ESCAPE] = 0;
  page_shown = 1;
  scene_textwriter_window_proc(nullptr, WM_LBUTTONDOWN, MK_LBUTTON, 0);
  EXPECT_EQ(page_shown, 0);
}

TEST_P(TextwriterTest, CountersShowTheirValueInABufferThatHoldsIt) {
  trainer_options.maximum[1] = 100000;
  trainer_options.counter[1] = 99998;
  scene_textwriter_toggle_option(1);
  EXPECT_STREQ(trainer_options.state_text[1], "99999");
  trainer_options.maximum[2] = 2;
  for (int k = 0; k < 4; k++) scene_textwriter_toggle_option(2);
  EXPECT_STREQ(trainer_options.state_text[2], "002");  // it stops at the maximum
  EXPECT_EQ(trainer_options.on[2], 0);
  // A row below 0 is never redrawn.
  std::string before = cell(3);
  trainer_options.maximum[3] = -1;
  scene_textwriter_toggle_option(3);
  EXPECT_EQ(cell(3), before);
}

TEST_P(TextwriterTest, GlyphsTakeTheirLinesColoursAndStayInTheSheetAndThePage) {
  // Line 8 is light green, line 16 pink (palette entries 9 and 10).
  memset(text_buffer, 0, sizeof text_buffer);
  scene_textwriter_put_glyph(0, 0, '#' - 32, 8);
  scene_textwriter_put_glyph(16, 0, '#' - 32, 16);
  int green = 0, pink = 0;
  for (int y = 0; y < 8; y++)
    for (int x = 0; x < 24; x++) {
      const unsigned char* p = text_px(x, y);
      green += p[0] == 187 && p[1] == 255 && p[2] == 187;
      pink += p[0] == 255 && p[1] == 170 && p[2] == 255;
    }
  EXPECT_GT(green, 10);
  EXPECT_GT(pink, 10);
  // Bytes past the sheet (250 and up) draw nothing; columns from 640 are cut.
  memset(text_buffer, 0, sizeof text_buffer);
  scene_textwriter_put_glyph(100, 100, 250 - 32, 0);
  scene_textwriter_put_glyph(100, 100, 255 - 32, 0);
  scene_textwriter_put_glyph(636, 100, '#' - 32, 0);
  for (int y = 0; y < 512; y++)
    for (int x = 0; x < 1024; x++)
      if (text_px(x, y)[3]) { ASSERT_TRUE(x >= 636 && x < 640) << x << "," << y; }
}

TEST_P(TextwriterTest, TheStarStaysInItsCornerAndTheLogoUnderThePage) {
  for (int f = 0; f < 300; f++) {
    scene_textwriter_update_object();
    for (int y = 0; y < 128; y++)
      for (int x = 0; x < 128; x++)
        if (rgba_pixel(SHAPE, x, y)[3]) { ASSERT_TRUE(x < 64 && y < 64) << f << ": " << x << "," << y; }
  }
  const unsigned char* centre = rgba_pixel(SHAPE, 32, 32);
  EXPECT_EQ(centre[0], 255);
  EXPECT_EQ(centre[3], 255);
  int logo = 0;
  for (int y = 256; y < 264; y++)
    for (int x = 0; x < 150; x++) logo += text_px(x, y)[3] != 0;
  EXPECT_GT(logo, 100);
}

// The members with "On " and "Off": the page shows "Off" in the state cells
// at start; Space from there shows "On " on rows 0..4, its trailing blank
// clearing the cell's third character; Space again brings "Off" back.
TEST(TextwriterOnOff, SpaceShowsOnWithItsBlankThenOffAgain) {
  for (const TextwriterData* d : {&textwriter_remake_181, &textwriter_remake_198}) {
    use(d);
    EXPECT_STREQ(d->state_on, "On ");
    EXPECT_STREQ(d->state_off, "Off");
    const std::string off = cell(1), blank = cell(0);
    EXPECT_NE(off, blank);
    for (int r = 2; r <= 4; r++) EXPECT_EQ(cell(r), off) << r;
    scene_textwriter_window_proc(nullptr, WM_KEYDOWN, VK_SPACE, 0);
    const std::string on = cell(1);
    EXPECT_NE(on, off);
    for (int r = 0; r <= 4; r++) {
      EXPECT_EQ(cell(r), on) << r;
      const int x0 = d->state_x + 16, y0 = page_top + 9 * (r + 10);
      for (int y = y0; y < y0 + 8; y++)
        for (int x = x0; x < x0 + 8; x++) ASSERT_EQ(text_px(x, y)[3], 0) << r;
    }
    scene_textwriter_window_proc(nullptr, WM_KEYDOWN, VK_SPACE, 0);
    for (int r = 0; r <= 4; r++) EXPECT_EQ(cell(r), off) << r;
    key_down[VK_SPACE] = 0;
  }
}

// remake-198 has no zoom-out: Enter and Escape ask for the end after the
// frame with the page still shown, and a left press does nothing in the
// window procedure (the loop itself ends on it).
TEST(TextwriterQuitsAtOnce, EnterEscapeAndTheLeftPress) {
  textwriter_data = &textwriter_remake_198;
  for (WPARAM vk : {(WPARAM)VK_RETURN, (WPARAM)VK_ESCAPE}) {
    scene_textwriter_setup();
    scene_textwriter_window_proc(nullptr, WM_KEYDOWN, vk, 0);
    EXPECT_EQ(quit_requested, 1) << vk;
    EXPECT_EQ(page_shown, 1) << vk;
    key_down[vk] = 0;
  }
  scene_textwriter_setup();
  scene_textwriter_window_proc(nullptr, WM_LBUTTONDOWN, MK_LBUTTON, 0);
  EXPECT_EQ(quit_requested, 0);
  EXPECT_EQ(page_shown, 1);
}

// Each member's music and loop in its shell table: the SC68 members resume
// their tune after the set-up and stop it at exit, remake-181 stops its XM
// module, remake-198 has nothing to stop and its loop also ends on a left
// press.
TEST(TextwriterMembers, MusicAndLoopOfEachMember) {
  struct {
    const TextwriterData* data;
    ShellLoopForm loop;
    void (*exit)();
    void (*resume)();
  } members[] = {{&textwriter_remake_105, SHELL_LOOP_B, sc68host_stop, sc68host_resume},
                 {&textwriter_remake_114, SHELL_LOOP_B, sc68host_stop, sc68host_resume},
                 {&textwriter_remake_181, SHELL_LOOP_B, xm_stop_at_exit, nullptr},
                 {&textwriter_remake_198, SHELL_LOOP_A, scene_noop, nullptr}};
  for (auto& m : members) {
    ShellTitle title;
    textwriter_member_title(m.data, &title);
    EXPECT_EQ(title.loop_form, m.loop);
    EXPECT_EQ(title.music_exit, m.exit);
    EXPECT_EQ(title.after_scene_init, m.resume);
  }
  EXPECT_EQ(textwriter_remake_181.tune_size, 32197);
  EXPECT_EQ(memcmp(textwriter_remake_181.tune, "Extended Module: ", 17), 0);
  EXPECT_EQ(textwriter_remake_198.tune, nullptr);
  EXPECT_EQ(textwriter_remake_198.stars, TEXTWRITER_NO_STARS);
}

// remake-168: one large star and a white page that fades in and out with it.
class TextwriterFadingPage : public ::testing::Test {
 protected:
  void SetUp() override { use(&textwriter_remake_168); }
  void key(WPARAM vk) { scene_textwriter_window_proc(nullptr, WM_KEYDOWN, vk, 0); }
  int frames_until(bool (*done)(), int limit = 1000) {
    for (int n = 1; n <= limit; n++) {
      scene_textwriter_update_object();
      if (done()) return n;
    }
    return -1;
  }
};

// At the speed factor 1 the text fades in over 80 frames while the star
// zooms from 4096 to 240 in about 120; both run on their own.
TEST_F(TextwriterFadingPage, TheTextFadesInWhileTheStarZoomsIn) {
  EXPECT_EQ(text_alpha, 0.0f);
  EXPECT_EQ(zoom_distance, 4096.0f);
  EXPECT_EQ(page_top, 0);
  for (int f = 0; f < 40; f++) scene_textwriter_update_object();
  EXPECT_NEAR(text_alpha, 0.5f, 1e-4);
  EXPECT_EQ(zoom_distance, 4096.0f - 40 * 32.0f);
  int more = frames_until([] { return text_alpha == 1.0f; });
  EXPECT_NEAR(40 + more, 81, 1);
  int zoom = frames_until([] { return zoom_distance == 240.0f; });
  EXPECT_NEAR(40 + more + zoom, 122, 1);
  scene_textwriter_update_object();
  EXPECT_EQ(zoom_distance, 240.0f);
  EXPECT_EQ(text_alpha, 1.0f);
}

// Enter during the fade-in turns the fade back from the alpha it reached and
// sends the star away; the end comes once it is back at 4096.
TEST_F(TextwriterFadingPage, EnterDuringTheFadeInReversesItFromTheCurrentAlpha) {
  for (int f = 0; f < 30; f++) scene_textwriter_update_object();
  const float alpha = text_alpha, d = zoom_distance;
  key(VK_RETURN);
  EXPECT_EQ(page_shown, 0);
  scene_textwriter_update_object();
  EXPECT_NEAR(text_alpha, alpha - 0.0125f, 1e-5);
  EXPECT_EQ(zoom_distance, d + 32.0f);
  int n = frames_until([] { return quit_requested == 1; });
  EXPECT_GT(n, 0);
  EXPECT_EQ(text_alpha, 0.0f);
  EXPECT_EQ(zoom_distance, 4096.0f);
  key_down[VK_RETURN] = 0;
}

// No option keys: Space and the function keys change nothing; a left press
// and Escape start the fade-out.
TEST_F(TextwriterFadingPage, NoOptionKeysAndTheEndingKeys) {
  std::string before((const char*)text_buffer, sizeof text_buffer);
  key(VK_SPACE);
  key(VK_F1);
  EXPECT_EQ(std::string((const char*)text_buffer, sizeof text_buffer), before);
  EXPECT_EQ(trainer_options.all_on, 0);
  scene_textwriter_window_proc(nullptr, WM_LBUTTONDOWN, MK_LBUTTON, 0);
  EXPECT_EQ(page_shown, 0);
  page_shown = 1;
  key(VK_ESCAPE);
  EXPECT_EQ(page_shown, 0);
  key_down[VK_SPACE] = key_down[VK_F1] = key_down[VK_ESCAPE] = 0;
}

// The 28 lines in white from the top, nothing below them but the logo in its
// six colours at row 256; the star stays in its 200 x 200 corner of the
// 256-wide buffer.
TEST_F(TextwriterFadingPage, WhitePageLogoAndTheLargeStar) {
  const std::string page = textwriter_remake_168.page;
  EXPECT_EQ(page.size(), 28u * 81u + 1u);
  for (int l = 0; l < 28; l++) EXPECT_EQ(page[(size_t)(81 * l + 80)], '~') << l;
  EXPECT_NE(page.find("REMAKE 168"), std::string::npos);
  int lit = 0;
  for (int y = 0; y < 256; y++)
    for (int x = 0; x < 640; x++) {
      const unsigned char* p = text_px(x, y);
      if (!p[3]) continue;
      lit++;
      ASSERT_TRUE(p[0] == 255 && p[1] == 255 && p[2] == 255) << x << "," << y;
      ASSERT_LT(y, 9 * 28) << x;
    }
  EXPECT_GT(lit, 3000);
  int logo = 0;
  for (int y = 256; y < 261; y++)
    for (int x = 0; x < 32; x++) {
      const unsigned char* p = text_px(x, y);
      if (!p[3]) continue;
      logo++;
      bool listed = false;
      for (const auto& c : TEXTWRITER_STAR_LOGO_PALETTE) listed |= p[0] == c[0] && p[1] == c[1] && p[2] == c[2];
      EXPECT_TRUE(listed) << x << "," << y;
    }
  EXPECT_GT(logo, 20);
  EXPECT_EQ(SHAPE.width, 256);
  for (int f = 0; f < 130; f++) {
    scene_textwriter_update_object();
    for (int y = 0; y < 256; y++)
      for (int x = 0; x < 256; x++)
        if (rgba_pixel(SHAPE, x, y)[3]) { ASSERT_TRUE(x < 200 && y < 200) << f << ": " << x << "," << y; }
  }
  EXPECT_EQ(rgba_pixel(SHAPE, 100, 100)[3], 255);  // the star's middle, near
  int top = 256, bottom = -1;
  for (int y = 0; y < 200; y++)
    for (int x = 0; x < 200; x++)
      if (rgba_pixel(SHAPE, x, y)[3]) top = std::min(top, y), bottom = std::max(bottom, y);
  EXPECT_GT(bottom - top, 120);  // some 380 x 100 / 240 texels tall, turned
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(Members, TextwriterTest,
                         ::testing::Values(&textwriter_remake_105, &textwriter_remake_114, &textwriter_remake_181));
