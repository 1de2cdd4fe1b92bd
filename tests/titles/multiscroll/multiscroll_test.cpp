// The multi-line scrollers' state: the line tables of the three forms, a
// glyph every 9 (or 7) steps written at the strip's end and shifted in, the
// fixed steps and the timed countdowns of a frame, the red stack's row shift
// kept inside its 369-byte rows in full screen, the picture flip that stops
// and keeps the lines, and the colour-cycle stack's start, view and phase.
#include <gtest/gtest.h>

#include <cstring>

#include "multiscroll.h"
#include "win32.h"

extern const multiscroll::MultiScrollTitle multiscroll_remake_188, multiscroll_remake_189, multiscroll_remake_190;

using namespace multiscroll;

namespace {

void start(const MultiScrollTitle& t, int full = 0) {
  fullscreen = full;
  window_width = full ? (t.kind == KIND_LINES ? 640 : 800) : (t.kind == KIND_CYCLE ? 736 : 720);
  window_height = full ? (t.kind == KIND_LINES ? 480 : 600) : 576;
  fast_frame = 0;
  frame_speed = 1.0f;
  scene_multiscroll_reset(&t);
  if (t.kind == KIND_LINES) scene_lines_setup();
  if (t.kind == KIND_RED) scene_red_setup();
  if (t.kind == KIND_CYCLE) scene_cycle_setup();
}

const unsigned char* mask_row(int n, int r) { return mask + (size_t)(spacing * n + r) * (size_t)form->row_length; }
const unsigned char* px(int x, int y) { return rgba_pixel(BUFFER, x, y); }

TEST(MultiScrollForms, LineTablesOfTheThreeMembers) {
  const MultiScrollForm* a = scene_multiscroll_form(KIND_LINES);
  EXPECT_EQ(a->steps[0], 2);
  EXPECT_EQ(a->steps[1], 4);
  EXPECT_EQ(a->steps[2], 1);
  EXPECT_EQ(a->steps[24], 2);
  EXPECT_EQ(a->reloads[24], 2.0f);
  EXPECT_EQ(a->countdowns[4], 0.0f);
  EXPECT_EQ(a->countdowns[5], 1.0f);
  EXPECT_EQ(a->countdowns[6], 4.0f);
  EXPECT_EQ(a->countdowns[7], 2.0f);
  EXPECT_EQ(a->colours[12][0] + a->colours[12][1] + a->colours[12][2], 3 * 255);

  const MultiScrollForm* b = scene_multiscroll_form(KIND_RED);
  const int red_steps[35] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 2, 3, 4, 5, 6, 7, 8, 9, 8, 7, 6, 5, 4, 3, 2, 1};
  for (int n = 0; n < 35; n++) EXPECT_EQ(b->steps[n], red_steps[n]) << n;
  const int red[][4] = {{0, 238, 0, 0}, {1, 255, 0, 0}, {16, 255, 255, 255}, {17, 255, 238, 238}, {31, 255, 0, 0}, {32, 238, 0, 0}, {34, 204, 0, 0}};
  for (auto& c : red) {
    EXPECT_EQ(b->colours[c[0]][0], c[1]) << c[0];
    EXPECT_EQ(b->colours[c[0]][1], c[2]) << c[0];
    EXPECT_EQ(b->colours[c[0]][2], c[3]) << c[0];
  }

  const MultiScrollForm* c = scene_multiscroll_form(KIND_CYCLE);
  const int head[16] = {1, 2, 3, 4, 5, 6, 7, 6, 5, 4, 5, 4, 3, 2, 1, 2};
  for (int n = 0; n < 16; n++) EXPECT_EQ(c->steps[n], head[n]) << n;
  EXPECT_EQ(c->steps[60], 3);
}

TEST(MultiScrollForms, CountdownsTurnedAtInit) {
  start(multiscroll_remake_189);
  EXPECT_EQ(timed_countdown[0], 10.0f);
  EXPECT_EQ(timed_reload[9], 1.0f);
  start(multiscroll_remake_190);
  EXPECT_EQ(timed_countdown[6], 1.0f);
  EXPECT_EQ(timed_reload[0], 7.0f);
}

// The first glyph goes in on the ninth step at column 320 (rows 0..5 of the
// line) and is shifted one place in that step; the next comes nine steps later.
TEST(MultiScrollSteps, AGlyphEveryNineStepsShiftedIn) {
  start(multiscroll_remake_188);
  int glyph = scene_multiscroll_glyph(line_text[3][0]);
  for (int s = 0; s < 8; s++) scene_multiscroll_step(3);
  EXPECT_EQ(text_position[3], 0);
  scene_multiscroll_step(3);
  EXPECT_EQ(text_position[3], 1);
  EXPECT_EQ(glyph_countdown[3], 0);
  int wrong = 0;
  for (int r = 0; r < 6; r++)
    for (int j = 0; j < 8; j++)
      wrong += mask_row(3, r)[319 + j] != multiscroll_remake_188.font[glyph * 8 + r * 400 + j];
  EXPECT_EQ(wrong, 0);
  for (int j = 0; j < 329; j++) EXPECT_EQ(mask_row(3, 6)[j], 0);  // rows 6 and 7 stay clear
  for (int s = 0; s < 9; s++) scene_multiscroll_step(3);
  EXPECT_EQ(text_position[3], 2);
  // Line 3's rows in the buffer: set pixels its colour, clear ones (17, 17, 0, 0).
  int set = 0;
  for (int r = 0; r < 8; r++)
    for (int x = 0; x < 320; x++) {
      const unsigned char* p = px(x, 256 + 10 * 3 + r);
      if (mask_row(3, r)[x]) {
        set++;
        EXPECT_EQ(p[0], form->colours[3][0]);
        EXPECT_EQ(p[3], 255);
      } else {
        EXPECT_EQ(p[0] | p[1] << 8 | p[2] << 16 | p[3] << 24, 17 | 17 << 8);
      }
    }
  EXPECT_GT(set, 0);
}

// Unknown characters and the charset's last one give the blank glyph.
TEST(MultiScrollSteps, GlyphLookupOfEachForm) {
  start(multiscroll_remake_188);
  EXPECT_EQ(scene_multiscroll_glyph('A'), 0);
  EXPECT_EQ(scene_multiscroll_glyph('\xD6'), 27);
  EXPECT_EQ(scene_multiscroll_glyph(';'), 49);
  EXPECT_EQ(scene_multiscroll_glyph(' '), 49);
  start(multiscroll_remake_189);
  EXPECT_EQ(scene_multiscroll_glyph('!'), 26);
  EXPECT_EQ(scene_multiscroll_glyph(' '), 46);
  EXPECT_EQ(scene_multiscroll_glyph('x'), 46);
  start(multiscroll_remake_190);
  EXPECT_EQ(scene_multiscroll_glyph('a'), 0);
  EXPECT_EQ(scene_multiscroll_glyph(' '), 47);
  EXPECT_EQ(scene_multiscroll_glyph('Z'), 47);
}

// At the fixed rate line n makes its steps-per-frame steps; on fast frames
// each line steps once whenever its countdown (falling by 3.5 x speed) runs out.
TEST(MultiScrollPacing, FixedStepsAndTimedCountdowns) {
  start(multiscroll_remake_188);
  scene_multiscroll_advance();
  EXPECT_EQ(glyph_countdown[0], -2);
  EXPECT_EQ(glyph_countdown[1], -4);
  EXPECT_EQ(glyph_countdown[2], -1);

  start(multiscroll_remake_188);
  fast_frame = 1;
  frame_speed = 0.5f;  // countdowns fall by 1.75
  scene_multiscroll_advance();
  EXPECT_EQ(glyph_countdown[0], -1);  // 0 -> -1.75: stepped, reloaded to 2.0
  EXPECT_EQ(timed_countdown[0], 2.0f);
  EXPECT_EQ(glyph_countdown[5], -1);  // 1.0 -> -0.75
  EXPECT_EQ(glyph_countdown[6], 0);   // 4.0 -> 2.25
  EXPECT_FLOAT_EQ(timed_countdown[6], 2.25f);
  scene_multiscroll_advance();
  EXPECT_EQ(glyph_countdown[0], -1);  // 2.0 -> 0.25
  EXPECT_EQ(glyph_countdown[6], 0);   // 2.25 -> 0.5
  scene_multiscroll_advance();
  EXPECT_EQ(glyph_countdown[6], -1);  // 0.5 -> -1.25
}

// In full screen the red strip is 360 wide and its glyphs go in at column
// 360; the shift moves columns 2..368, never the byte after the row.
TEST(MultiScrollRows, RedShiftStaysInItsRowInFullScreen) {
  start(multiscroll_remake_189, 1);
  EXPECT_EQ(strip_width, 360);
  EXPECT_EQ(glyph_column, 360);
  EXPECT_EQ(centre_x, 40);
  EXPECT_EQ(centre_y, 20);
  unsigned char* row0 = mask + 0;
  row0[368] = 5;
  row0[369] = 9;  // row 1's first byte
  scene_multiscroll_step(0);
  EXPECT_EQ(row0[367], 5);
  EXPECT_EQ(row0[368], 5);
  EXPECT_EQ(row0[369], 9);
  start(multiscroll_remake_189);
  EXPECT_EQ(strip_width, 320);
  EXPECT_EQ(centre_x, 40);
  EXPECT_EQ(centre_y, 8);
  mask[330] = 3;  // beyond strip width + 9: never moves
  scene_multiscroll_step(0);
  EXPECT_EQ(mask[329], 0);
  EXPECT_EQ(mask[330], 3);
}

// Picture B stops the lines and keeps their state; picture A comes back
// redrawn while the line rows stay as they were.
TEST(MultiScrollPictures, FlipStopsAndKeepsTheLines) {
  start(multiscroll_remake_188);
  for (int f = 0; f < 20; f++) scene_multiscroll_advance();
  int kept = glyph_countdown[1], position = text_position[1];
  unsigned char line_row[320 * 4];
  std::memcpy(line_row, px(0, 256 + 10), sizeof line_row);
  picture_flag = 1;
  scene_multiscroll_draw_picture();
  EXPECT_EQ(scroller_off, 1);
  picture_flag = 0;
  scene_multiscroll_draw_picture();
  EXPECT_EQ(scroller_off, 0);
  EXPECT_EQ(glyph_countdown[1], kept);
  EXPECT_EQ(text_position[1], position);
  EXPECT_EQ(std::memcmp(line_row, px(0, 256 + 10), sizeof line_row), 0);
  // Picture A in (17, 85, 85), B in white; unset pixels transparent.
  int a = 0;
  for (int i = 0; i < 320 * 256; i++)
    if (multiscroll_remake_188.picture_a[i]) {
      const unsigned char* p = px(i % 320, i / 320);
      a += p[0] == 17 && p[1] == 85 && p[2] == 85 && p[3] == 255;
    } else {
      EXPECT_EQ(px(i % 320, i / 320)[3], 0);
    }
  EXPECT_GT(a, 1000);
}

TEST(MultiScrollPictures, FullScreenLinesNineRowsApart) {
  start(multiscroll_remake_188, 1);
  EXPECT_EQ(spacing, 9);
  EXPECT_EQ(centre_x, 0);
  EXPECT_EQ(centre_y, 0);
  for (int s = 0; s < 9; s++) scene_multiscroll_step(24);
  // Line 24 is drawn in buffer rows 256 + 216 .. 256 + 223; nothing below 256 + 225.
  EXPECT_EQ(px(0, 256 + 216)[0], 17);
  EXPECT_EQ(px(0, 256 + 225)[0], 0);
}

// Before the right press the picture stays still and mouse moves are
// ignored; the press starts the lines with their x offsets.
TEST(MultiScrollCycle, StartViewAndPhase) {
  start(multiscroll_remake_190);
  EXPECT_EQ(centre_x, 0);
  EXPECT_EQ(centre_y, 18);
  unsigned char before[64];
  std::memcpy(before, mask + 24, 64);
  mouse_y = 0;
  scene_cycle_message(WM_MOUSEMOVE);
  scene_multiscroll_frame();
  EXPECT_EQ(std::memcmp(before, mask + 24, 64), 0);
  EXPECT_EQ(view_top, 0);
  EXPECT_EQ(started, 0);
  EXPECT_FLOAT_EQ(colour_phase, 0.5f);
  scene_cycle_message(WM_RBUTTONDOWN);
  EXPECT_EQ(started, 1);
  EXPECT_EQ(offsets_off, 0);
  scene_multiscroll_frame();
  EXPECT_EQ(glyph_countdown[5], -6);  // six steps, no glyph yet
  EXPECT_EQ(glyph_countdown[6], 0);   // the seventh step wrote a glyph
  EXPECT_EQ(text_position[6], 1);
  // The view follows the mouse: (y - 100) / 2 in 0..96.
  const int ys[][2] = {{0, 0}, {101, 0}, {103, 1}, {200, 50}, {292, 96}, {500, 96}};
  for (auto& y : ys) {
    mouse_y = y[0];
    scene_multiscroll_frame();
    EXPECT_EQ(view_top, y[1]) << y[0];
  }
  // The phase wraps once it rounds to 75.
  colour_phase = 74.0f;
  scene_multiscroll_frame();
  EXPECT_EQ(colour_phase, 0.0f);
  colour_phase = 73.5f;
  scene_multiscroll_frame();
  EXPECT_EQ(colour_phase, 74.0f);
  // Line 6 drawn at x offset 7 once started.
  int lit_left = 0;
  for (int r = 0; r < 6; r++)
    for (int x = 0; x < 7; x++) lit_left += px(x, 36 + r)[3] != 0;
  EXPECT_EQ(lit_left, 0);
}

TEST(MultiScrollCycle, CycleTableSteps) {
  start(multiscroll_remake_190);
  EXPECT_EQ(cycle[0][0] + cycle[0][1] + cycle[0][2], 3 * 255);
  EXPECT_EQ(cycle[15][0], 0);
  EXPECT_EQ(cycle[15][2], 255);
  EXPECT_EQ(cycle[22][0], 119);
  EXPECT_EQ(cycle[23][0], 119);  // stored twice
  for (int i = 1; i < CYCLE_COLOURS; i++) {
    int d = 0;
    for (int k = 0; k < 3; k++) d += std::abs(cycle[i][k] - cycle[i - 1][k]);
    EXPECT_LE(d, 34) << i;
  }
  EXPECT_EQ(std::memcmp(cycle[0], cycle[CYCLE_COLOURS], 3 * CYCLE_COLOURS), 0);
}

}  // namespace
