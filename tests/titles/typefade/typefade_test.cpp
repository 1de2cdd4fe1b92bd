// The typed pages' state: nothing typed until the window has faded in, then a
// character every second frame; '~' and '@' with the alternating holds (5 s,
// then none); the right press ends only a running hold; the left press fades
// out after the fade-in and sets the exit flag at 0, the typing going on
// meanwhile; the glyph clip and colours; a text without '@' stays inside it.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "fake_clock.h"
#include "typefade.h"
#include "win32.h"

extern const typefade::TypeFadeTitle typefade_remake_191;
extern const typefade::TypeFadeTitle typefade_remake_228;

namespace typefade {
namespace {

int frames_until(int (*done)(), int most) {
  int n = 0;
  while (!done() && n < most) scene_typepages_update(), n++;
  return n;
}

class TypeFade : public ::testing::Test {
 protected:
  void SetUp() override {
    fake_clock::install(1);
    frame_speed = 1.0f;
    scene_typefade_reset(&typefade_remake_191);
  }
};

TEST_F(TypeFade, FadeInThenACharacterEverySecondFrame) {
  int n = frames_until([] { return (int)(fade_in == 0); }, 200);
  EXPECT_NEAR(n, 101, 1) << "0.01 a frame";
  EXPECT_EQ(char_index, 0) << "nothing typed while fading in";
  EXPECT_EQ(window_alpha, 1.0f);
  // The frame that ends the fade-in also runs the accumulator (1.0 rounds to 1: not yet).
  int typed_before = char_index;
  for (int f = 0; f < 20; f++) scene_typepages_update();
  EXPECT_EQ(char_index - typed_before, 10);
  frame_speed = 3.0f;  // a slow display: a character every frame
  int at = char_index;
  for (int f = 0; f < 4; f++) scene_typepages_update();
  EXPECT_EQ(char_index - at, 4);
}

TEST_F(TypeFade, LinesPagesAndAlternatingHolds) {
  fade_in = 0;
  window_alpha = 1.0f;
  const char* p0 = page_starts[0];
  int line_breaks = 0;
  while (page == 0) {
    if (p0[char_index] == '~') line_breaks++;
    scene_typepages_type_char();
  }
  EXPECT_EQ(hold, 1);
  EXPECT_EQ(hold_length, 250);
  EXPECT_EQ(cursor_x, 0);
  EXPECT_EQ(cursor_y, 0);
  EXPECT_GE(line_breaks, 15);
  // Held: nothing is typed; the loop's step ends the hold after 5 s.
  scene_typepages_type_char();
  EXPECT_EQ(char_index, 0);
  fake_clock::now += fake_clock::FREQUENCY * 5;
  scene_typepages_hold_step();
  EXPECT_EQ(hold, 1) << "strictly more than 5 s";
  fake_clock::now += 1;
  scene_typepages_hold_step();
  EXPECT_EQ(hold, 0);
  // Page 1 is not held: its hold ends on the next frame.
  while (page == 1) scene_typepages_type_char();
  EXPECT_EQ(hold_length, 0);
  fake_clock::now += 1;
  scene_typepages_hold_step();
  EXPECT_EQ(hold, 0);
  while (page == 2) scene_typepages_type_char();
  EXPECT_EQ(hold_length, 250);
  hold = 0;
  while (page == 3) scene_typepages_type_char();
  EXPECT_EQ(page, 0) << "four pages in a loop";
  // The text area is not cleared between pages: page 0's first glyph cells stay.
  int lit = 0;
  for (int y = TEXT_Y; y < TEXT_Y + 8; y++)
    for (int x = TEXT_X; x < 320; x++) lit += rgba_pixel(text_buffer, x, y + 8)[3] != 0;
  EXPECT_GT(lit, 0);
}

TEST_F(TypeFade, PressesFadeOutAndEndHolds) {
  scene_typepages_message(WM_RBUTTONDOWN);
  EXPECT_EQ(hold, 0) << "no hold to end";
  hold = 1;
  scene_typepages_message(WM_RBUTTONDOWN);
  EXPECT_EQ(hold, 0);
  scene_typepages_message(WM_LBUTTONDOWN);  // during the fade-in: waits for its end
  EXPECT_EQ(fade_out, 1);
  frames_until([] { return (int)(fade_in == 0); }, 200);
  EXPECT_EQ(exit_flag, 0);
  int typed = char_index;
  int n = frames_until([] { return exit_flag; }, 300);
  EXPECT_NEAR(n, 101, 2);
  EXPECT_EQ(window_alpha, 0.0f);
  EXPECT_GT(char_index, typed + 40) << "the typing goes on while fading out";
}

TEST_F(TypeFade, GlyphClipAndColours) {
  std::memset(buffer_pixels, 0, sizeof buffer_pixels);
  scene_typepages_put_glyph(316, 172, 'W' - 32);
  scene_typepages_put_glyph(0, 0, 200);
  scene_typepages_put_glyph(0, 0, -1);
  int outside = 0, white = 0, green = 0;
  for (int y = 0; y < 512; y++)
    for (int x = 0; x < 512; x++) {
      const unsigned char* p = rgba_pixel(text_buffer, x, y);
      if (!p[3]) continue;
      if (x < 316 || x >= 320 || y < 172 || y >= 176) outside++;
      white += p[0] == 255 && p[1] == 255 && p[2] == 255;
      green += p[0] == 0 && p[1] == 102 && p[2] == 68;
    }
  EXPECT_EQ(outside, 0);
  EXPECT_GT(white + green, 0);
}

TEST_F(TypeFade, ATextWithoutItsEndStaysInside) {
  static const TypeFadeTitle t = {"short", "AB~C", typefade_remake_191.font, nullptr, 0, nullptr, 0};
  scene_typefade_reset(&t);
  for (int k = 0; k < 40; k++) {
    scene_typepages_type_char();
    hold = 0;
  }
  EXPECT_LE(char_index, 4);
  EXPECT_EQ(std::string(page_starts[1]), "@") << "missing pages are empty";
}

TEST_F(TypeFade, TitleData) {
  for (const TypeFadeTitle* t : {&typefade_remake_191, &typefade_remake_228}) {
    scene_typefade_reset(t);
    EXPECT_NE(std::string(page_starts[0]).find("REMAKE-" + std::string(t->name + 7)), std::string::npos);
    for (int p = 0; p < PAGES; p++) {
      std::string page(page_starts[p], std::strchr(page_starts[p], '@'));
      int lines = 1, longest = 0, length = 0;
      for (char c : page) {
        if (c == '~') lines++, length = 0;
        else longest = std::max(longest, ++length);
      }
      EXPECT_GE(lines, 16) << t->name << " page " << p;
      EXPECT_LE(lines, 18);
      EXPECT_LE(longest, 23) << "lines end inside the window";
    }
  }
}

}  // namespace
}  // namespace typefade
