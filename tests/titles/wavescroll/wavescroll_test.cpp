// The wave-scroller scene's state on its titles' data: the control codes
// (the pause and its 1.3 s on the loop's clock, the page and logo start), the
// scroll steps with and without the fast flag, the restart at the text's end
// (its terminating zero draws nothing), the three layers' rows on the wave,
// the page's colour phase and 25 ms hold, the logo fade, and the stars.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "../fake_clock.h"
#include "shell_internal.h"
#include "wavescroll.h"

extern const wavescroll::WaveTitle wavescroll_remake_406;
extern const wavescroll::WaveTitle wavescroll_remake_407;
extern const wavescroll::WaveTitle wavescroll_remake_416;
extern const wavescroll::WaveTitle wavescroll_remake_423;

using namespace wavescroll;

namespace {

const unsigned char* work(int x, int y) { return scene_work_buffer + 4 * (x + y * WAVE_BUFFER_WIDTH); }
int mask(int row, int col) { return scroll_mask[row * WAVE_MASK_WIDTH + col]; }
int mask_column_sum(int col) {
  int n = 0;
  for (int r = 0; r < WAVE_MASK_ROWS; r++) n += mask(r, col);
  return n;
}

class WaveTest : public ::testing::Test {
 protected:
  WaveTitle custom{};
  void start(const WaveTitle* t) {
    wave_title = t;
    window_width = 720;
    window_height = 576;
    fast_frame = 0;
    frame_speed = 1.0f;
    vsync = 1;
    display_refresh = 60;
    fake_ms_clock::install();
    fake_ms_clock::now = 0;
    scene_fcintro_reset();
  }
  // A title of the family with another scroll text.
  void start_with_text(const char* text) {
    custom = wavescroll_remake_406;
    custom.scroll_text = text;
    custom.scroll_length = (int)strlen(text) + 1;
    start(&custom);
  }
  void SetUp() override { start(&wavescroll_remake_406); }
  // One pass of the loop: its timers, then the scene's state work; time in ms.
  void frame(int ms = 17) {
    fake_ms_clock::now += ms;
    scene_fcintro_timers();
    if (text_shown) scene_fcintro_draw_page(scene_fcintro_page_step());
    scene_fcintro_update_scroller();
    scene_fcintro_fade_logo(scene_fcintro_step());
  }
  // Steps until the next character is read (the countdown falls below -16).
  int steps_to_next_read() {
    int n = 1;
    while (scroll_countdown - 1.0f >= -16.0f) scene_fcintro_scroll_step(), n++;
    return n;
  }
};

// "ab" then letters: the pause comes at step 17 and holds the letters (not the
// wave) for 65 x 0.02 s on the loop's clock; then 'b' at once shows the page
// and starts the fade; neither code writes a glyph into the mask.
TEST_F(WaveTest, PauseThenPageCodesWriteNoGlyph) {
  start_with_text("abXY");
  for (int i = 0; i < 8; i++) frame();  // 16 steps: nothing read yet
  EXPECT_EQ(scroll_position, 0);
  frame();  // step 17 reads 'a' and stops the frame's steps
  EXPECT_EQ(scroll_position, 1);
  EXPECT_TRUE(scroll_paused);
  EXPECT_EQ(scroll_pause_units, 65);
  EXPECT_EQ(scroll_countdown, -17.0f);  // not re-armed
  float wave = wave_phase;
  fake_ms_clock::now += 1283;
  frame(0);  // 1.283 s: still paused
  EXPECT_TRUE(scroll_paused);
  EXPECT_EQ(scroll_position, 1);
  EXPECT_EQ(wave_phase, wave + 4.0f);  // the wave moves on
  fake_ms_clock::now += 18;  // past 1.3 s: the loop clears the pause, the next step reads 'b'
  frame(0);
  EXPECT_FALSE(scroll_paused);
  EXPECT_EQ(scroll_pause_units, 0);
  EXPECT_TRUE(text_shown);
  EXPECT_TRUE(logo_fading);
  EXPECT_EQ(scroll_position, 2);
  for (int c = 0; c < WAVE_MASK_WIDTH; c++) ASSERT_EQ(mask_column_sum(c), 0) << c;
  // 'X' comes 15 steps after 'b' (its countdown went on from -18): the
  // frame's second step, then 14 more.
  EXPECT_EQ(scroll_countdown, -3.0f);
  EXPECT_EQ(steps_to_next_read(), 14);
  scene_fcintro_scroll_step();
  EXPECT_EQ(scroll_position, 3);
  int ink = 0;
  for (int c = 300; c < WAVE_MASK_WIDTH; c++) ink += mask_column_sum(c);
  EXPECT_GT(ink, 0);
}

// Without the fast flag two steps a frame; with it one step every third frame
// while the wave moves by 4 x frame_speed.
TEST_F(WaveTest, StepsPerFrameWithAndWithoutTheFastFlag) {
  start_with_text("NO CODES HERE AT ALL, ONLY LETTERS");
  for (int i = 0; i < 9; i++) frame();
  EXPECT_EQ(scroll_countdown, -2.0f);  // 18 steps: the first letter at step 17
  EXPECT_EQ(wave_phase, 36.0f);
  fast_frame = 1;
  frame_speed = 0.25f;
  float countdown = scroll_countdown;
  int steps = 0;
  for (int i = 0; i < 30; i++) {
    float before = scroll_countdown;
    frame();
    steps += scroll_countdown != before;
  }
  EXPECT_EQ(steps, 10);
  EXPECT_NE(scroll_countdown, countdown);
  EXPECT_FLOAT_EQ(wave_phase, 36.0f + 30 * 1.0f);
}

// Past the last position (the terminating zero, which draws nothing) the text
// starts again from 0 with the wave phase, the pause and its units cleared.
TEST_F(WaveTest, TextRestartsAfterItsTerminatingZero) {
  start_with_text("AB");
  EXPECT_EQ(scroll_length, 3);
  steps_to_next_read();
  scene_fcintro_scroll_step();  // 'A'
  steps_to_next_read();
  scene_fcintro_scroll_step();  // 'B'
  unsigned char before[WAVE_MASK_ROWS * WAVE_MASK_WIDTH];
  steps_to_next_read();
  memcpy(before, scroll_mask, sizeof before);
  wave_phase = 50.0f;
  scene_fcintro_scroll_step();  // the zero: nothing written, only the shift
  EXPECT_EQ(scroll_position, 0);
  EXPECT_EQ(wave_phase, 0.0f);
  for (int r = 0; r < WAVE_MASK_ROWS; r++)
    for (int c = 0; c < WAVE_MASK_WIDTH - 1; c++) ASSERT_EQ(mask(r, c), before[r * WAVE_MASK_WIDTH + c + 1]);
}

// Each set cell (i, j) of the 320 visible columns lands on row b + i + w, w the
// wave's value at trunc((j + phase) x 1.1) mod 360; the gradient layer takes
// gradient row i + w; cells past column 319 are drawn in no layer.
TEST_F(WaveTest, LayersRideTheWave) {
  memset(scroll_mask, 0, sizeof scroll_mask);
  scroll_mask[5 * WAVE_MASK_WIDTH + 100] = 1;
  scroll_mask[7 * WAVE_MASK_WIDTH + 325] = 1;
  wave_phase = 37.0f;
  scene_clear_work_buffer();
  scene_fcintro_strip_to_buffer(3, DARK_EDGE[0], DARK_EDGE[1], DARK_EDGE[2]);
  scene_fcintro_strip_to_buffer(1, LIGHT_EDGE[0], LIGHT_EDGE[1], LIGHT_EDGE[2]);
  scene_fcintro_strip_to_buffer(2, 0, 0, 0);
  int index = (int)((100 + 37.0f) * 1.1f) % 360;
  int w = (int)(std::trunc(std::sin(index * 0.01745329444) * 43.0) + 43.0);
  EXPECT_EQ(wave_sine[index], (int)(std::sin(index * 0.01745329444) * 43.0));
  EXPECT_EQ(work(100, 5 + w + 3)[1], 102);
  EXPECT_EQ(work(100, 5 + w + 1)[1], 238);
  EXPECT_EQ(work(100, 5 + w + 2)[0], gradient_rows[5 + w][0]);
  EXPECT_EQ(work(100, 5 + w + 2)[2], gradient_rows[5 + w][2]);
  int lit = 0;
  for (int y = 0; y < 512; y++)
    for (int x = 0; x < 512; x++) lit += work(x, y)[3] != 0;
  EXPECT_EQ(lit, 3);
  // The gradient rows repeat the 49-entry list from ff77dd.
  EXPECT_EQ(gradient_rows[0][0], 0xff);
  EXPECT_EQ(gradient_rows[1][2], 0x6c);
  EXPECT_EQ(gradient_rows[49][1], 0x77);
}

// The phase moves by p once each time the loop has cleared the 25 ms hold, and
// returns to 0 on the first update at which it rounds to 77 or more; the rows
// it reads stay inside the 88.
TEST_F(WaveTest, PagePhaseHoldsTwentyFiveMillisecondsAndWraps) {
  text_shown = 1;
  frame();  // sets the hold and the stamp request, phase 1
  EXPECT_EQ(page_phase, 1.0f);
  EXPECT_TRUE(page_hold);
  frame();  // the loop stamps the time: still held
  frame();  // 17 ms later: held
  EXPECT_EQ(page_phase, 1.0f);
  frame();  // 34 ms: cleared, the page moves on
  EXPECT_EQ(page_phase, 2.0f);
  page_phase = 76.6f;
  page_hold = 0;
  scene_fcintro_draw_page(1.9f);
  EXPECT_FLOAT_EQ(page_phase, 0.0f);
  // With the phase at its highest the colour rows read stay below 86.
  page_phase = 76.4f;
  page_hold = 0;
  scene_fcintro_draw_page(1.9f);
  EXPECT_LT((int)page_phase + 7, 86);
}

// The page step: 1.0 without the fast flag; frame_speed with it at the design
// rate with vertical sync, twice that otherwise.
TEST_F(WaveTest, PageStepForms) {
  EXPECT_EQ(scene_fcintro_page_step(), 1.0f);
  fast_frame = 1;
  frame_speed = 0.1f;
  EXPECT_FLOAT_EQ(scene_fcintro_page_step(), 0.1f);
  vsync = 0;
  EXPECT_FLOAT_EQ(scene_fcintro_page_step(), 0.2f);
  EXPECT_FLOAT_EQ(scene_fcintro_step(), 0.1f);
}

// Before the fade picture B's first 10 rows show in their colours and picture A
// not at all; with the fade, colour steps every third frame move each cell 17
// toward its colour (in place after 15), and 255 steps end the fade.
TEST_F(WaveTest, LogoFadesInFromWhite) {
  for (int i = 0; i < 3; i++) frame();
  int a_set = -1, b_set = -1;
  for (int i = 0; i < WAVE_LOGO_A_ROWS * WAVE_LOGO_WIDTH && a_set < 0; i++)
    if (memcmp(wave_title->logo_a + 4 * i, "\0\0\0\0", 4)) a_set = i;
  for (int i = 0; i < 10 * WAVE_LOGO_WIDTH && b_set < 0; i++)
    if (memcmp(wave_title->logo_b + 4 * i, "\0\0\0\0", 4)) b_set = i;
  ASSERT_GE(a_set, 0);
  ASSERT_GE(b_set, 0);
  const unsigned char* la = logo_buffer + 4 * ((a_set % 320) + (a_set / 320) * 512);
  const unsigned char* lb = logo_buffer + 4 * ((b_set % 320) + (193 + b_set / 320) * 512);
  EXPECT_EQ(la[3], 0);
  EXPECT_EQ(memcmp(lb, wave_title->logo_b + 4 * b_set, 3), 0);
  EXPECT_EQ(lb[3], 255);
  logo_fading = 1;
  frame();  // sub-count 0 -> 1
  frame();  // 1 -> 2
  EXPECT_EQ(la[0], 255);
  frame();  // a colour step
  EXPECT_EQ(logo_level, 1.0f);
  const unsigned char* src = wave_title->logo_a + 4 * a_set;
  for (int c = 0; c < 3; c++) EXPECT_EQ(la[c], 255 > src[c] ? 255 - 17 : 255) << c;
  for (int i = 0; i < 3 * 14; i++) frame();
  for (int c = 0; c < 3; c++) EXPECT_NEAR(la[c], src[c], 16) << c;
  int f = 0;
  while (logo_fading && f < 2000) frame(), f++;
  EXPECT_EQ(f, 3 * 240);  // the other 240 of the 255 steps
  EXPECT_EQ(logo_level, 255.0f);
  EXPECT_FALSE(logo_upload);
}

// 75 stars, 25 each of speeds 1, 2 and 4, x in 0..639, y even in 16..418;
// each frame x += (speed + 1) x s, and 640 or more wraps to 0.
TEST_F(WaveTest, StarsLayersPlacesAndMoves) {
  for (int i = 0; i < WAVE_STARS; i++) {
    EXPECT_EQ(stars[i].speed, i < 25 ? 1 : i < 50 ? 2 : 4);
    EXPECT_GE(stars[i].x, 0.0f);
    EXPECT_LT(stars[i].x, 640.0f);
    int y = (int)stars[i].y;
    EXPECT_EQ(y % 2, 0);
    EXPECT_GE(y, 16);
    EXPECT_LE(y, 418);
  }
  stars[0].x = 637.0f;
  stars[60].x = 10.0f;
  // The star step without GL: the positions only.
  for (WaveStar& s : stars) {
    s.x += (float)(s.speed + 1) * 1.0f;
    if (s.x >= 640.0f) s.x = 0.0f;
  }
  EXPECT_EQ(stars[0].x, 639.0f);
  EXPECT_EQ(stars[60].x, 15.0f);
}

// The titles: their scroll lengths and pause codes, pages naming them, and
// the remix only in the remix titles.
TEST_F(WaveTest, TitlesCarryTheirTextsAndTunes) {
  const struct {
    const WaveTitle* title;
    int length, pauses;
    bool remix;
    const char* name;
  } cases[] = {{&wavescroll_remake_406, 517, 0, false, "REMAKE 406"},
               {&wavescroll_remake_407, 291, 2, true, "REMAKE 407"},
               {&wavescroll_remake_416, 181, 2, false, "REMAKE 416"},
               {&wavescroll_remake_423, 421, 2, true, "REMAKE 423"}};
  for (auto& c : cases) {
    EXPECT_EQ(c.title->scroll_length, c.length);
    EXPECT_EQ((int)strlen(c.title->scroll_text) + 1, c.length);
    int pauses = 0;
    for (const char* p = c.title->scroll_text; *p; p++) pauses += *p == 'a';
    EXPECT_EQ(pauses, c.pauses);
    EXPECT_NE(strchr(c.title->scroll_text, 'b'), nullptr);
    EXPECT_NE(std::string(c.title->page_text, 320).find(c.name), std::string::npos);
    EXPECT_EQ(memcmp(c.title->fc14_module, "FC14", 4), 0);
    EXPECT_EQ(c.title->remix != nullptr, c.remix);
    if (c.remix) { EXPECT_EQ(c.title->remix_size, 72159); }
  }
  EXPECT_NE(wavescroll_remake_407.scroll_font, wavescroll_remake_406.scroll_font);
  EXPECT_NE(wavescroll_remake_416.logo_a, wavescroll_remake_406.logo_a);
}

}  // namespace
