// The wave text pages' state: the glyph writer's row colours and clipping,
// the render at a wave factor of 0 and with the wave, the fade and page
// machine with its right press, the modes' order, the end after the last
// page, the fast flag, placement, and every member's data.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "scene_shell.h"
#include "shell.h"
#include "wavetext.h"

using namespace wavetext;

// Each test builds a small synthetic data set, sets the scene up on it, then calls the scene's
// functions directly and reads the results from the shared globals: the text buffer, the wave
// state and the placement. Since those globals outlive a test, each test that draws or steps
// begins with start_with. The last test leaves the scene alone and compares the three real data
// sets with a table of expected values.
extern const wavetext::WaveTextData wavetext_remake_310;
extern const wavetext::WaveTextData wavetext_remake_335;
extern const wavetext::WaveTextData wavetext_remake_337;

namespace {

unsigned char solid_font[FONT_W * GLYPH_H];
unsigned char ramp[RAMP_COLOURS * 3];
unsigned char logo[LOGO_W * LOGO_H];
const unsigned char PALETTE[] = {0, 0, 0, 200, 100, 50};
// Owns the text that current.pages points into, so it must stay unchanged while the scene uses
// current.
std::string pages;
WaveTextData current;

// The font is set in every pixel, so each glyph draws as a full block and its edges can be tested
// exactly. Ramp entry i has red i, which lets a colour be traced back to its entry. The value of
// ends fills two fields, and flat_wave zeroes both wave numbers. The single logo pixel at column
// 5, row 3 is checked by the placement test.
void start_with(int page_count, int ends, int flat_wave, int modes = 6) {
  memset(solid_font, 1, sizeof solid_font);
  for (int i = 0; i < RAMP_COLOURS; i++) ramp[3 * i] = (unsigned char)i, ramp[3 * i + 1] = 7, ramp[3 * i + 2] = 9;
  memset(logo, 0, sizeof logo);
  logo[3 * LOGO_W + 5] = 1;
  pages.clear();
  for (int p = 0; p < page_count; p++) pages += std::string(PAGE_CHARS, (char)('A' + p));
  current = WaveTextData{solid_font, pages.c_str(), page_count,
                         {{0, 16}, {16, 12}, {16, 16}, {4, 0}, {8, 12}, {16, 32}, {0, 256}}, modes, ends,
                         logo, PALETTE, 2, ramp, {flat_wave ? 0 : 3, flat_wave ? 0 : 5}, ends,
                         nullptr, 0, nullptr, 0};
  wavetext_data = &current;
  start_scene_shell();
  scene_wavetext_setup();
}

// Four bytes a pixel, with alpha last. The coordinates are not checked, so they must lie inside
// the buffer.
const unsigned char* pixel(int x, int y) { return text_buffer + 4 * (x + TEXT_W * y); }
bool lit(int x, int y) { return pixel(x, y)[3] != 0; }
// Counts lit pixels in the margin of the buffer beyond the used page; anything there means that
// clipping let a glyph through.
int lit_outside_page() {
  int n = 0;
  for (int y = 0; y < TEXT_ROWS; y++)
    for (int x = 0; x < TEXT_W; x++)
      if ((x >= TEXT_USED_W || y >= TEXT_USED_ROWS) && lit(x, y)) n++;
  return n;
}

TEST(WaveTextGlyph, RowColourFromTheRampAndClipping) {
  start_with(5, 0, 1);
  EXPECT_EQ(row_colours[0], 0x000709u);
  EXPECT_EQ(row_colours[1], 0x000709u);
  // Two rows share a ramp entry: row 163 takes entry 81, which is 0x51 in the red byte.
  EXPECT_EQ(row_colours[163], 0x510709u);
  memset(text_buffer, 0, sizeof text_buffer);
  // The first two arguments shift the glyph and the next two are its own place: x = 35 + 8 = 43, y
  // = 15 + 20 = 35. The colour follows the unshifted row, so the top row has colour number 20,
  // ramp entry 10, and the seventh has 26, entry 13.
  scene_wavetext_put_glyph(35, 15, 8, 20, 33);
  // Rows 35..41, columns 43..50; row r takes colour number 20 + (r - 35).
  EXPECT_FALSE(lit(43, 34));
  EXPECT_EQ(pixel(43, 35)[0], 10);
  EXPECT_EQ(pixel(50, 41)[0], 13);
  EXPECT_EQ(pixel(50, 41)[3], 255);
  EXPECT_FALSE(lit(51, 41));
  EXPECT_FALSE(lit(43, 42));
  scene_wavetext_put_glyph(35, 35, 280, 150, 33);  // columns 315..322, rows 185..191: cut at 320 and 190
  scene_wavetext_put_glyph(-4, -3, 0, 0, 33);      // above and left of the buffer: cut
  EXPECT_TRUE(lit(319, 189));
  EXPECT_TRUE(lit(0, 0));
  EXPECT_EQ(lit_outside_page(), 0);
  // The glyph numbers just below and just above the font's range; the test asks only that these
  // calls return.
  scene_wavetext_put_glyph(0, 0, 0, 0, -1);
  scene_wavetext_put_glyph(0, 0, 0, 0, GLYPHS);
}

TEST(WaveTextRender, FlatWaveSetsLettersEightApartFrom35) {
  start_with(5, 0, 1);
  scene_wavetext_render();
  // Line l at row 15 + 14 l + 20, characters at 35 + 8 c: a full 32 x 8 run.
  for (int l = 0; l < LINES; l++) {
    const int y = 35 + 14 * l;
    EXPECT_FALSE(lit(34, y)) << l;
    EXPECT_TRUE(lit(35, y)) << l;
    EXPECT_TRUE(lit(35 + 8 * 32 - 1, y + 6)) << l;
    EXPECT_FALSE(lit(35 + 8 * 32, y)) << l;
    // Glyphs are 7 rows high on a 14-row pitch, so the row after each line must be dark.
    EXPECT_FALSE(lit(35, y + 7)) << l;
  }
  EXPECT_EQ(wave.wave_phase, 12);
  // With the first render this makes 85, and 85 * 12 = 1020, the last phase before the wrap at
  // 1024.
  for (int k = 0; k < 84; k++) scene_wavetext_render();
  EXPECT_EQ(wave.wave_phase, (85 * 12) % 1024);
}

TEST(WaveTextRender, WavePushesLettersFromTheCentreAndStaysInside) {
  start_with(5, 0, 0);
  scene_wavetext_fill_wave();
  int low = 0, high = 0;
  for (int v : wave_table) low = std::min(low, v), high = std::max(high, v);
  EXPECT_GE(low, -128);
  EXPECT_LE(high, 128);
  for (int mode = 0; mode < 7; mode++) {
    wave.wave_mode = mode % 6;
    // 90 renders move the phase by 1080, more than a full turn of 1024, so each mode meets the
    // whole wave.
    for (int k = 0; k < 90; k++) scene_wavetext_render();
    EXPECT_EQ(lit_outside_page(), 0);
  }
  // A factor of 128 spreads the corners outwards by a quarter of their distance.
  wave.wave_mode = 0;  // character step 0: the whole line takes one factor
  wave.wave_phase = 0;
  wave_table[0] = 128;
  memset(text_buffer, 0, sizeof text_buffer);
  scene_wavetext_render();
  // Line 0: b = -80, dy = -20 + 20 = 0; character 0: d = -128, dx = -32: x from 3.
  EXPECT_TRUE(lit(3, 15));
  EXPECT_FALSE(lit(2, 15));
  EXPECT_FALSE(lit(3, 14));
}

// Steps first and tests afterwards, so at least one frame runs even if the condition already
// holds. Returns the number of frames, or -1 when the limit is reached.
int frames_until(bool (*done)(), int most = 100000) {
  for (int f = 1; f <= most; f++) {
    scene_wavetext_step();
    if (done()) return f;
  }
  return -1;
}
bool shown() { return !wave.fading_in; }
// The next page's fade-in has begun. This is also true straight after setup, so wait for shown
// before waiting for this.
bool turned() { return wave.fading_in; }

TEST(WaveTextStep, FadesRightPressModesAndPages) {
  start_with(6, 0, 0);
  scene_wavetext_step();
  EXPECT_NEAR(wave.page_alpha, 0.02f, 1e-6);
  scene_wavetext_right_click();  // refused while fading in
  EXPECT_EQ(wave.page_change_request, 0);
  int f = frames_until(shown);
  // A full fade is 50 steps of 0.02 and one was already taken, so about 49 remain; the range
  // leaves room for float rounding.
  EXPECT_GE(f, 48);
  EXPECT_LE(f, 50);
  EXPECT_EQ(wave.wave_phase, (f + 1) * 12 % 1024);  // one render a frame
  scene_wavetext_right_click();
  EXPECT_EQ(wave.page_change_request, 1);
  scene_wavetext_step();
  scene_wavetext_right_click();  // a second press changes nothing
  EXPECT_NEAR(wave.page_alpha, 0.98f, 1e-4);
  f = frames_until(turned);
  EXPECT_GE(f, 48);
  EXPECT_LE(f, 50);
  EXPECT_EQ(wave.page_index, 1);
  EXPECT_EQ(wave.wave_mode, 1);
  EXPECT_EQ(wave.page_alpha, 0.0f);
  EXPECT_EQ(wave.page_change_request, 0);
  // Six pages and six modes: after the sixth, the first of both.
  for (int k = 2; k <= 6; k++) {
    // The press is refused during the fade-in, so each round must wait for the page to be fully
    // shown.
    frames_until(shown);
    scene_wavetext_right_click();
    frames_until(turned);
    EXPECT_EQ(wave.page_index, k % 6);
    EXPECT_EQ(wave.wave_mode, k % 6);
  }
  EXPECT_EQ(wave.end_flag, 0);
}

TEST(WaveTextStep, SevenModesOverSevenPages) {
  // The seventh mode is reached only when the mode count is 7; page and mode then both return to 0
  // on the seventh turn.
  start_with(7, 0, 0, 7);
  for (int k = 1; k <= 7; k++) {
    frames_until(shown);
    scene_wavetext_right_click();
    frames_until(turned);
    EXPECT_EQ(wave.wave_mode, k % 7);
    EXPECT_EQ(wave.page_index, k % 7);
  }
}

TEST(WaveTextStep, EndsAfterTheLastPageFadesOut) {
  start_with(5, 1, 0);
  for (int k = 1; k <= 4; k++) {
    frames_until(shown);
    scene_wavetext_right_click();
    frames_until(turned);
    EXPECT_EQ(wave.end_flag, 0);
  }
  frames_until(shown);
  scene_wavetext_right_click();
  const int phase_before = wave.wave_phase;
  int rendered = 0;
  // The count includes the step that sets the flag, hence the one taken off below: 50 steps would
  // move the phase by 49 * 12 = 588.
  while (!wave.end_flag) {
    scene_wavetext_step();
    rendered++;
  }
  EXPECT_EQ(wave.page_index, 0);
  // The page wraps after five but the mode after six, so the fifth turn leaves page 0 with mode 5.
  EXPECT_EQ(wave.wave_mode, 5);
  EXPECT_EQ(scene_wavetext_ended(), 1);
  // The frame that ends renders nothing, and no later one does.
  EXPECT_EQ(wave.wave_phase, (phase_before + 12 * (rendered - 1)) % 1024);
  scene_wavetext_step();
  EXPECT_EQ(wave.wave_phase, (phase_before + 12 * (rendered - 1)) % 1024);
}

TEST(WaveTextStep, FastFlagScalesFadeAndRender) {
  start_with(5, 0, 0);
  frame_speed = 0.1f;
  scene_wavetext_step();  // without the fast flag the fixed step of 2
  EXPECT_NEAR(wave.page_alpha, 0.02f, 1e-6);
  EXPECT_EQ(wave.wave_phase, 12);
  fast_frame = 1;
  int renders = 0;
  for (int f = 0; f < 100; f++) {
    int before = wave.wave_phase;
    scene_wavetext_step();
    // A render always moves the phase, so a changed phase counts as one render.
    renders += wave.wave_phase != before;
  }
  // At speed 0.1 a frame fades by 0.002 instead of 0.02, and about one frame in ten renders.
  EXPECT_NEAR(wave.page_alpha, 0.02f + 100 * 0.002f, 1e-3);
  EXPECT_GE(renders, 9);
  EXPECT_LE(renders, 10);
}

TEST(WaveTextPlace, WindowAndFullScreen) {
  start_with(5, 0, 0);
  EXPECT_EQ(centre_x, 40);
  EXPECT_EQ(centre_y, 98);
  window_width = 640;
  window_height = 480;
  // Setup has to run again for the new window size to reach the placement. A 640 x 380 area, the
  // 320 x 190 page doubled, is centred: (640 - 640) / 2 = 0 and (480 - 380) / 2 = 50.
  scene_wavetext_setup();
  EXPECT_EQ(centre_x, 0);
  EXPECT_EQ(centre_y, 50);
  EXPECT_TRUE(logo_buffer[4 * (5 + 3 * TEXT_W) + 3] == 255 && logo_buffer[4 * (5 + 3 * TEXT_W)] == 200);
  // Palette index 0 stays transparent, while index 1 beside it is opaque in its palette colour.
  EXPECT_EQ(logo_buffer[4 * (6 + 3 * TEXT_W) + 3], 0);
}

struct Member {
  int number;
  const WaveTextData* data;
  // The value of ends is expected of black_bands as well.
  int pages, modes, ends;
};
const Member MEMBERS[] = {
    {310, &wavetext_remake_310, 5, 6, 1},
    {335, &wavetext_remake_335, 6, 6, 0},
    {337, &wavetext_remake_337, 7, 7, 0},
};

TEST(WaveTextMembers, DataFitsTheFamily) {
  const WaveMode modes310[] = {{0, 16}, {16, 12}, {16, 16}, {4, 0}, {8, 12}, {16, 32}};
  const WaveMode modes335[] = {{0, 32}, {16, 0}, {8, 32}, {16, 16}, {8, 0}, {16, 32}, {0, 256}};
  for (const Member& m : MEMBERS) {
    const WaveTextData& d = *m.data;
    EXPECT_EQ(d.page_count, m.pages) << m.number;
    EXPECT_EQ(d.mode_count, m.modes) << m.number;
    EXPECT_EQ(d.ends_after_last_page, m.ends) << m.number;
    EXPECT_EQ(d.black_bands, m.ends) << m.number;
    for (int k = 0; k < m.modes; k++) {
      // 335 and 337 share one table; its seventh entry is compared only for 337, which has seven
      // modes.
      const WaveMode want = m.number == 310 ? modes310[k] : modes335[k];
      EXPECT_EQ(d.modes[k].character_step, want.character_step) << m.number << " " << k;
      EXPECT_EQ(d.modes[k].line_step, want.line_step) << m.number << " " << k;
    }
    // Pages follow each other without separators, so one missing character would shift every later
    // page.
    EXPECT_EQ(strlen(d.pages), (size_t)(m.pages * PAGE_CHARS)) << m.number;
    EXPECT_NE(std::string(d.pages).find("REMAKE-" + std::to_string(m.number)), std::string::npos) << m.number;
    EXPECT_GT(d.tune_size, 0) << m.number;
    EXPECT_GT(d.jingle_size, 0) << m.number;
  }
  EXPECT_EQ(wavetext_remake_310.tune_size, 10023);
}

}  // namespace
