// The colour cycle (one place a frame, the first set at frame 1000, skipped
// at speed 1.5, the time back to 0 at 10000), the copper rows of the logo,
// the flags behind "EQU3" (each raise lights its lines once; a marker whose
// flags would lie past the memory's end is not read), the lines' decay, and
// the scroller (first glyph after 17 steps, then every 16; nothing while
// paused; lower case on the upper-case glyphs; the text's wrap).
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "eqpulse.h"

extern const eqpulse::EqPulseTitle eqpulse_remake_153;

namespace eqpulse {
namespace {

class EqPulseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fast_frame = 0;
    frame_speed = 1.0f;
    scene_eqpulse_reset(&eqpulse_remake_153);
  }
  static unsigned rgb(const unsigned char* c) { return (unsigned)c[0] << 16 | (unsigned)c[1] << 8 | c[2]; }
};

TEST_F(EqPulseTest, ColoursRotateAndSetsSwitchByTheRoundedTime) {
  EXPECT_EQ(rgb(cycle_colours[0]), 0xFFFFFFu);
  scene_eqpulse_cycle_step();
  EXPECT_EQ(rgb(cycle_colours[0]), 0xFF0000u) << "colour 0 takes colour 5";
  EXPECT_EQ(rgb(cycle_colours[1]), 0xFFFFFFu);
  for (int f = 2; f < 1000; f++) scene_eqpulse_cycle_step();
  scene_eqpulse_cycle_step();  // frame 1000: set 0, then the rotation
  int green = 0, black = 0;
  for (auto& c : cycle_colours) green += rgb(c) == 0x00FF00, black += rgb(c) == 0;
  EXPECT_EQ(green, 1);
  EXPECT_EQ(black, 5);
  // At speed 1.5 the rounded time runs 999 (998.5 rounds away), 1001: no switch.
  scene_eqpulse_reset(&eqpulse_remake_153);
  frame_speed = 1.5f;
  for (int f = 0; f < 700; f++) scene_eqpulse_cycle_step();
  for (auto& c : cycle_colours) EXPECT_NE(rgb(c), 0x00FF00u);
  // 10000: the time starts again, the colours kept.
  cycle_time = 9999.0f;
  frame_speed = 1.0f;
  scene_eqpulse_cycle_step();
  EXPECT_EQ(cycle_time, 0.0f);
}

TEST_F(EqPulseTest, PictureRowsTakeCopperAndCycleColours) {
  EXPECT_EQ(rgb(logo_copper[0]), 0x000055u);
  EXPECT_EQ(rgb(logo_copper[4]), 0x111166u);
  EXPECT_EQ(rgb(logo_copper[82]), 0x330088u);
  int logo = 0;
  for (int y = 0; y < 256; y++)
    for (int x = 0; x < 320; x++) {
      const int v = cycle_picture[y * 320 + x];
      const unsigned char* p = rgba_pixel(picture_buffer, x, y);
      if (y >= 240) {
        EXPECT_EQ(p[3], 0);
        continue;
      }
      ASSERT_GE(v, 1);
      ASSERT_LE(v, 7);
      ASSERT_EQ(p[3], 255);
      if (v == 1) {
        ASSERT_TRUE(y >= 115 && y <= 186);
        ASSERT_EQ(rgb(p), rgb(logo_copper[y - 114]));
        logo++;
      } else {
        ASSERT_EQ(rgb(p), rgb(cycle_colours[v - 2]));
      }
    }
  EXPECT_GT(logo, 2000);
}

TEST_F(EqPulseTest, FlagsLightTheirLinesOnceAndTheScanStaysInside) {
  std::vector<unsigned char> memory(4096, 0);
  memcpy(&memory[1000], "EQU3", 4);
  memory[1004] = 1;
  memory[1007] = 9;
  scene_eqpulse_read_flags(memory.data(), (int)memory.size());
  for (int k : {0, 1, 3, 4, 13}) EXPECT_FLOAT_EQ(pulse_lines[k], 0.8666667f) << k;
  EXPECT_EQ(pulse_lines[2], 1.0f);
  EXPECT_EQ(pulse_lines[14], 1.0f);
  EXPECT_EQ(pulse_lines[6], 0.0f);
  EXPECT_EQ(memory[1004], 0);
  EXPECT_EQ(memory[1007], 0) << "cleared for the tune to raise again";
  // A marker in the last bytes: its flags would lie past the end; nothing is read or written.
  memset(pulse_lines, 0, sizeof pulse_lines);
  std::vector<unsigned char> tail(64, 0);
  memcpy(&tail[60], "EQU3", 4);
  scene_eqpulse_read_flags(tail.data(), (int)tail.size());
  scene_eqpulse_read_flags(nullptr, 0);
  for (float v : pulse_lines) EXPECT_EQ(v, 0.0f);
  // The decay: 0.09 a frame, a little below 0 for one frame, then 0.
  pulse_lines[0] = 0.1f;
  scene_eqpulse_decay_lines();
  EXPECT_NEAR(pulse_lines[0], 0.01f, 1e-6);
  scene_eqpulse_decay_lines();
  EXPECT_LT(pulse_lines[0], 0.0f);
  scene_eqpulse_decay_lines();
  EXPECT_EQ(pulse_lines[0], 0.0f);
}

TEST_F(EqPulseTest, ScrollerGlyphsPausesAndWrap) {
  std::vector<int> puts;
  int last = scroll_pos;
  for (int s = 1; s <= 17 + 16 * 3; s++) {
    scene_eqpulse_scroll_step();
    if (scroll_pos != last) puts.push_back(s), last = scroll_pos;
  }
  EXPECT_EQ(puts, (std::vector<int>{17, 33, 49, 65}));
  // Three steps a frame at the display's rate; nothing while paused.
  const int before = scroll_countdown;
  scroll_dirty = 0;
  scroll_paused = 1;
  scene_eqpulse_scroll_advance();
  EXPECT_EQ(scroll_countdown, before);
  EXPECT_EQ(scroll_dirty, 0);
  scroll_paused = 0;
  scene_eqpulse_scroll_advance();
  EXPECT_EQ(scroll_countdown, before - 3);
  EXPECT_EQ(scroll_dirty, 1);
  // Fast frames: one step each time 2.0 runs out under 10 x the speed factor.
  fast_frame = 1;
  frame_speed = 0.1f;
  int steps = 0;
  for (int f = 0; f < 30; f++) {
    const int c = scroll_countdown;
    scene_eqpulse_scroll_advance();
    steps += c != scroll_countdown;
  }
  EXPECT_EQ(steps, 10) << "a step every third frame";
  EXPECT_EQ(scene_eqpulse_glyph('a'), scene_eqpulse_glyph('A'));
  EXPECT_EQ(scene_eqpulse_glyph('{'), 59);
  EXPECT_EQ(scene_eqpulse_glyph(' '), 0);
  scroll_pos = EQ_SCROLL_LENGTH - 1;
  scroll_countdown = -16;
  scene_eqpulse_scroll_step();
  EXPECT_EQ(scroll_pos, 0);
  // Grey by mask row.
  for (int r = 0; r < 16; r++)
    for (int x = 0; x < 320; x++) {
      const unsigned char* p = rgba_pixel(scroll_buffer, x, r);
      if (p[3]) {
        ASSERT_EQ(p[0], r < 15 ? 255 - 17 * r : 17) << r;
      }
    }
}

}  // namespace
}  // namespace eqpulse
