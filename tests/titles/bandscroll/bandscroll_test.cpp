// The band scroller's state: every member's texts, font and logo; one step of
// a line (a glyph every 16 steps entering at column 400, the shift, the band
// it writes), the wrap at the end of a text, the fixed and the timed tick,
// characters the charset lacks, the streak stars' start and wrap, and the
// placement in both window modes.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "bandscroll.h"
#include "scene_shell.h"
#include "shell.h"

using namespace bandscroll;

extern const BandData bandscroll_remake_258, bandscroll_remake_263, bandscroll_remake_274, bandscroll_remake_275,
    bandscroll_remake_277, bandscroll_remake_279, bandscroll_remake_305, bandscroll_remake_313, bandscroll_remake_317,
    bandscroll_remake_321;

namespace {

const struct {
  int number;
  const BandData* data;
} MEMBERS[] = {
    {258, &bandscroll_remake_258}, {263, &bandscroll_remake_263}, {274, &bandscroll_remake_274},
    {275, &bandscroll_remake_275}, {277, &bandscroll_remake_277}, {279, &bandscroll_remake_279},
    {305, &bandscroll_remake_305}, {313, &bandscroll_remake_313}, {317, &bandscroll_remake_317},
    {321, &bandscroll_remake_321},
};

void setup(const BandData* data, int full = 0) {
  band_data = data;
  start_scene_shell(full ? 800 : 720, full ? 600 : 576, full);
  scene_bands_setup();
}

// Does mask column `col` of line `line` hold column `gc` of glyph `glyph`?
bool mask_column_is(int line, int col, int glyph, int gc) {
  for (int r = 0; r < BS_GLYPH; r++) {
    bool set = scroll_lines[line].mask[r * BS_MASK_W + col] != 0;
    bool want = band_data->font[r * BS_FONT_W + glyph * BS_GLYPH + gc] != 0;
    if (set != want) return false;
  }
  return true;
}

int glyph_of(char c) { return (int)(strchr(BS_CHARSET, c) - BS_CHARSET); }

TEST(BandScrollData, EveryMemberTextsInTheCharsetNamingTheTitle) {
  std::set<std::string> seen;
  for (const auto& m : MEMBERS) {
    SCOPED_TRACE(m.number);
    const BandData& d = *m.data;
    EXPECT_EQ(d.tune_size, 27909);
    EXPECT_GT(d.palette_entries, 1);
    std::string all;
    for (int k = 0; k < BS_LINES; k++) {
      const std::string text = d.texts[k];
      EXPECT_EQ((int)text.size() + 1, d.text_sizes[k]) << k;
      for (char c : text) EXPECT_NE(strchr(BS_CHARSET, c), nullptr) << k << " " << c;
      all += text;
    }
    EXPECT_NE(all.find("REMAKE-" + std::to_string(m.number)), std::string::npos);
    EXPECT_TRUE(seen.insert(all).second);
    // The logo's lettering lies inside its 320 x 38.
    int lit = 0;
    for (int i = 0; i < BS_LOGO_W * BS_LOGO_H; i++) lit += d.logo[i] != 0;
    EXPECT_GT(lit, 500);
  }
}

TEST(BandScrollLine, GlyphEvery16StepsShiftAndBand) {
  setup(MEMBERS[0].data);
  const char first = band_data->texts[0][0], second = band_data->texts[0][1];
  for (int s = 0; s < 16; s++) scene_bands_scroll_line(0);
  EXPECT_EQ(scroll_lines[0].text_index, 0);
  EXPECT_EQ(scroll_lines[0].countdown, -16);
  scene_bands_scroll_line(0);  // step 17: the first glyph at 400, shifted once
  EXPECT_EQ(scroll_lines[0].text_index, 1);
  EXPECT_EQ(scroll_lines[0].countdown, -1);
  for (int c = 0; c < BS_GLYPH; c++) EXPECT_TRUE(mask_column_is(0, 399 + c, glyph_of(first), c)) << c;
  for (int s = 0; s < 16; s++) scene_bands_scroll_line(0);  // step 33: the second at 399
  EXPECT_EQ(scroll_lines[0].text_index, 2);
  for (int c = 0; c < BS_GLYPH; c++) {
    EXPECT_TRUE(mask_column_is(0, 383 + c, glyph_of(first), c)) << c;
    EXPECT_TRUE(mask_column_is(0, 399 + c, glyph_of(second), c)) << c;
  }
  // The band of line 0: cyan where set, clear where not, 400 columns, rows 0..16.
  int set = 0;
  for (int r = 0; r < BS_MASK_ROWS; r++)
    for (int c = 0; c < BS_VISIBLE; c++) {
      const unsigned char* p = rgba_pixel(BAND_BUFFER, c, r);
      const bool on = scroll_lines[0].mask[r * BS_MASK_W + c] != 0;
      ASSERT_EQ(p[0], 0);
      ASSERT_EQ(p[1], on ? 255 : 0);
      ASSERT_EQ(p[2], on ? 255 : 0);
      ASSERT_EQ(p[3], on ? 255 : 0);
      set += on;
    }
  EXPECT_GT(set, 20);
  for (int r = 0; r < BS_BAND_ROWS; r++) EXPECT_EQ(rgba_pixel(BAND_BUFFER, BS_VISIBLE, r)[3], 0);
  for (int c = 0; c < BS_VISIBLE; c++) EXPECT_EQ(rgba_pixel(BAND_BUFFER, c, BS_MASK_ROWS)[3], 0);  // line 1 untouched
}

TEST(BandScrollLine, WrapsToTheFirstCharacterWithoutAGap) {
  setup(MEMBERS[1].data);
  const int n = band_data->text_sizes[2] - 1;
  for (int s = 0; s < 17 + 16 * (n - 1); s++) scene_bands_scroll_line(2);
  EXPECT_EQ(scroll_lines[2].text_index, 0);  // the last character taken
  for (int s = 0; s < 16; s++) scene_bands_scroll_line(2);
  EXPECT_EQ(scroll_lines[2].text_index, 1);  // the first again, 16 steps later
  for (int c = 0; c < BS_GLYPH; c++) EXPECT_TRUE(mask_column_is(2, 399 + c, glyph_of(band_data->texts[2][0]), c));
  EXPECT_EQ(scroll_lines[0].text_index, 0);  // the other lines keep their own place
}

TEST(BandScrollLine, CharactersOutsideTheSetAndItsLastDrawNothing) {
  setup(MEMBERS[0].data);
  static const char texts[4][4] = {"?", "~", "a", " "};
  BandData d = *MEMBERS[0].data;
  for (int k = 0; k < 4; k++) d.texts[k] = texts[k], d.text_sizes[k] = 2;
  band_data = &d;
  for (int k = 0; k < 4; k++) memset(scroll_lines[k].mask, 0, sizeof scroll_lines[k].mask);
  for (int s = 0; s < 40; s++)
    for (int k = 0; k < 3; k++) scene_bands_scroll_line(k);
  for (int k = 0; k < 2; k++)
    for (int i = 0; i < BS_MASK_ROWS * BS_MASK_W; i++) ASSERT_EQ(scroll_lines[k].mask[i], 0) << k;
  int lit = 0;  // 'a' is a glyph of the set
  for (int i = 0; i < BS_MASK_ROWS * BS_MASK_W; i++) lit += scroll_lines[2].mask[i] != 0;
  EXPECT_EQ(lit, [] {
    int n = 0;
    for (int r = 0; r < 16; r++)
      for (int c = 0; c < 16; c++) n += band_data->font[r * BS_FONT_W + glyph_of('a') * 16 + c] != 0;
    return n * 2;  // two copies entered by step 40
  }());
  scene_bands_put_glyph(0, 0, BS_GLYPHS, 0);  // past the font: nothing
  scene_bands_put_glyph(0, 0, 1, BS_LINES);   // no such line: nothing
}

TEST(BandScrollTick, FixedStepsAndTheTimedForm) {
  setup(MEMBERS[2].data);
  scene_bands_tick();
  for (int k = 0; k < BS_LINES; k++) EXPECT_EQ(scroll_lines[k].countdown, -(4 - k)) << k;
  EXPECT_EQ(bands_dirty, 1);
  // Timed at the design rate: lines 0..2 step every frame, line 3 every other.
  setup(MEMBERS[2].data);
  fast_frame = 1;
  for (int f = 0; f < 10; f++) scene_bands_tick();
  EXPECT_EQ(scroll_lines[0].countdown, -10);
  EXPECT_EQ(scroll_lines[1].countdown, -10);
  EXPECT_EQ(scroll_lines[2].countdown, -10);
  EXPECT_EQ(scroll_lines[3].countdown, -5);
  // At a tenth of the speed line 0 steps every third frame, line 3 every twelfth.
  setup(MEMBERS[2].data);
  fast_frame = 1;
  frame_speed = 0.1f;
  for (int f = 0; f < 120; f++) scene_bands_tick();
  EXPECT_EQ(scroll_lines[0].countdown, -8);  // 40 steps: the glyphs of steps 17 and 33 taken
  EXPECT_EQ(scroll_lines[0].text_index, 2);
  EXPECT_EQ(scroll_lines[3].countdown, -10);
}

TEST(BandScrollStars, StartAndWrap) {
  setup(MEMBERS[0].data);
  std::set<int> layers;
  for (const StreakStar& s : streak_stars) {
    EXPECT_GE(s.x, 0.0f);
    EXPECT_LE(s.x, 798.0f);
    EXPECT_EQ((int)s.x % 2, 0);
    EXPECT_GE(s.y, 0.0f);
    EXPECT_LT(s.y, 600.0f);
    layers.insert(s.layer);
  }
  EXPECT_EQ(layers, (std::set<int>{0, 1, 2, 3}));
  streak_stars[0] = StreakStar{700.0f, 10.0f, 3};  // v = 3: 706 >= 800 - 18 is false, 782 restarts
  scene_streaks_move(1.0f);
  EXPECT_EQ(streak_stars[0].x, 706.0f);
  streak_stars[0].x = 776.0f;
  scene_streaks_move(1.0f);
  EXPECT_EQ(streak_stars[0].x, -6.0f);
  streak_stars[1] = StreakStar{100.0f, 10.0f, 0};  // layer 0 at half speed
  scene_streaks_move(2.0f);
  EXPECT_EQ(streak_stars[1].x, 102.0f);
}

TEST(BandScrollPlace, WindowedOverhangAndFullScreen) {
  setup(MEMBERS[0].data);
  EXPECT_EQ(centre_x, -40);
  EXPECT_EQ(centre_y, 0);
  EXPECT_EQ(logo_x, 40);
  EXPECT_EQ(logo_y, 0);
  setup(MEMBERS[0].data, 1);
  EXPECT_EQ(centre_x, 0);
  EXPECT_EQ(centre_y, 12);
  EXPECT_EQ(logo_x, 80);
  EXPECT_EQ(logo_y, 12);
  // The logo in its palette from row 0 of the logo buffer, transparent elsewhere.
  const BandData& d = *band_data;
  for (int y = 0; y < BS_LOGO_H; y += 7)
    for (int x = 0; x < BS_LOGO_W; x += 5) {
      const int k = d.logo[y * BS_LOGO_W + x];
      const unsigned char* p = rgba_pixel(LOGO_BUFFER, x, y);
      EXPECT_EQ(p[3], k ? 255 : 0);
      if (k) { EXPECT_EQ(p[0], d.palette[3 * k]); }
    }
  EXPECT_EQ(rgba_pixel(LOGO_BUFFER, 0, BS_LOGO_H)[3], 0);
}

}  // namespace
