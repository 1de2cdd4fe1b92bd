// The meter screen's state: the flag byte behind "EQUA" (read only inside
// the memory) and the meters it re-arms, their swing and animation, the
// copper steps and their hold, the wave scroller's pacing in both members and
// its glyphs (one past the sheet draws nothing), the floor's controls, the
// typer's reveal and fade, and frames at many speeds inside the buffers.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "../fake_clock.h"
#include "scene_common.h"
#include "shell.h"
#include "synchook.h"

extern const synchook::SynchookData synchook_remake_064, synchook_remake_068;

using namespace synchook;

namespace {

SynchookData test_data;

class SynchookTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test_data = synchook_remake_064;
    synchook_data = &test_data;
    window_width = 720;
    window_height = 576;
    fullscreen = 0;
    fast_frame = 0;
    frame_speed = 1.0f;
    fake_ms_clock::install();
    fake_ms_clock::now = 0;
    scene_synchook_setup();
  }
  float level(int k) { return meter_levels[k].load(); }
};

TEST_F(SynchookTest, LayoutInTheWindowAndInFullScreen) {
  EXPECT_EQ(centre_x, 40);
  EXPECT_EQ(centre_y, 12);
  EXPECT_EQ(layout_shift, 0);
  EXPECT_EQ(copper_row_1, 32);
  EXPECT_EQ(copper_row_2, 114);
  EXPECT_EQ(typer_y, 24);
  EXPECT_EQ(label_y, 8);
  EXPECT_EQ(star_base, 12);
  window_width = 640;
  window_height = 480;
  fullscreen = 1;
  scene_synchook_setup();
  EXPECT_EQ(centre_x, 0);
  EXPECT_EQ(centre_y, 0);
  EXPECT_EQ(layout_shift, 24);
  EXPECT_EQ(copper_row_1, 24);
  EXPECT_EQ(copper_row_2, 78);
  EXPECT_EQ(typer_y, 50);
  EXPECT_EQ(label_y, 0);
  EXPECT_EQ(star_base, -12);
  for (const Star& s : stars) EXPECT_LT(s.y, 252.0f);  // the windowed range in both modes
  fullscreen = 0;
}

// The flag byte is the second behind the marker; a marker whose flag byte
// would lie past the memory's end is not read.
TEST_F(SynchookTest, FlagBitsBehindTheMarkerArmDecayedMeters) {
  std::vector<unsigned char> memory(64, 0);
  memcpy(&memory[20], "EQUA", 4);
  memory[25] = 0x05 | 0xF0;  // meters 0 and 2; high bits ignored
  scene_synchook_read_flags(memory.data(), 64);
  EXPECT_EQ(level(0), 7.0f);
  EXPECT_EQ(level(1), 0.0f);
  EXPECT_EQ(level(2), 7.0f);
  EXPECT_EQ(level(3), 0.0f);
  meter_levels[0].store(0.6f);  // still lit: rounds to 1
  memory[25] = 0x0F;
  scene_synchook_read_flags(memory.data(), 64);
  EXPECT_EQ(level(0), 0.6f);
  EXPECT_EQ(level(1), 7.0f);

  scene_synchook_setup();
  std::vector<unsigned char> tail(32, 0x0F);
  memcpy(&tail[32 - 5], "EQUA", 4);  // its flag byte would be tail[32]
  scene_synchook_read_flags(tail.data(), 32);
  scene_synchook_read_flags(nullptr, 100);
  scene_synchook_read_flags(tail.data(), 4);
  for (int k = 0; k < SH_METERS; k++) EXPECT_EQ(level(k), 0.0f) << k;
}

// A steady bit re-arms its meter once the level has decayed: every 14 frames.
TEST_F(SynchookTest, SteadyBitPulsesEveryFourteenFrames) {
  std::vector<unsigned char> memory(16, 0);
  memcpy(&memory[0], "EQUA", 4);
  memory[5] = 0x08;
  std::vector<int> arms;
  for (int f = 0; f < 60; f++) {
    float before = level(3);
    scene_synchook_read_flags(memory.data(), 16);
    if (level(3) != before) arms.push_back(f);
    scene_synchook_move_meters(1.0f);
  }
  ASSERT_GE(arms.size(), 4u);
  for (size_t i = 1; i < arms.size(); i++) EXPECT_EQ(arms[i] - arms[i - 1], 14);
}

// The swing repeats every 256 frames within 0..560; the animation every 46
// frames, never showing slots 46 and 47.
TEST_F(SynchookTest, MetersSwingAndAnimate) {
  int low = 1000, high = -1, max_frame = 0;
  int first[SH_METERS];
  for (int f = 0; f < 512; f++) {
    scene_synchook_move_meters(1.0f);
    scene_synchook_render_meters(1.0f);
    for (int k = 0; k < SH_METERS; k++) {
      if (f == 0) first[k] = meter_x[k];
      if (f == 256) {
        EXPECT_EQ(meter_x[k], first[k]) << k;
      }
    }
    for (int k = 0; k < SH_METERS; k++) {
      low = std::min(low, meter_x[k]), high = std::max(high, meter_x[k]);
      max_frame = std::max(max_frame, (int)meter_frame[k]);
    }
  }
  EXPECT_EQ(low, 0);
  EXPECT_EQ(high, 560);
  EXPECT_EQ(max_frame, 45);
  EXPECT_EQ(first[0], 560);
}

// Unlit, a meter shows only the values of 7 and above; at level 7 all.
TEST_F(SynchookTest, LevelStepsLightOnlyUpToTheLevel) {
  auto opaque = [](int k) {
    int n = 0;
    for (int i = 0; i < 64 * 32; i++) n += meter_buffers[k][4 * (i % 64 + 64 * (i / 64)) + 3] == 255;
    return n;
  };
  meter_frame[0] = meter_frame[1] = 0.0f;
  meter_levels[1].store(7.0f);
  scene_synchook_render_meters(0.0f);
  int dark = opaque(0), lit = opaque(1);
  EXPECT_GT(dark, 50);
  EXPECT_GT(lit, dark + 200);
  // Meter 1's palette: the level steps pale towards (255, 68, 255).
  bool magenta = false;
  for (int i = 0; i < 64 * 32; i++) {
    const unsigned char* p = meter_buffers[1] + 4 * i;
    magenta |= p[3] == 255 && p[0] == 255 && p[1] == 68 && p[2] == 255;
  }
  EXPECT_TRUE(magenta);
}

// Sprite values past the 8-entry palette are drawn as its last entry.
TEST_F(SynchookTest, SpriteValuesPastThePaletteAreClamped) {
  static unsigned char sprite[SH_METER_H * SH_METER_SLOTS * SH_METER_W];
  memset(sprite, 0, sizeof sprite);
  sprite[0] = 200;  // frame 0, row 0, column 0
  test_data.meter_sprite = sprite;
  meter_frame[0] = 0.0f;
  scene_synchook_render_meters(0.0f);
  const unsigned char* p = meter_buffers[0];
  EXPECT_EQ(p[0], 255);
  EXPECT_EQ(p[1], 255);
  EXPECT_EQ(p[2], 255);
  EXPECT_EQ(p[3], 255);
  EXPECT_EQ(meter_buffers[0][4 + 3], 0);
}

// A on three of four steps, B on every other; no step while held.
TEST_F(SynchookTest, CopperStepsAndTheirHold) {
  for (int s = 0; s < 8; s++) {
    scene_synchook_copper_step();
    EXPECT_EQ(copper_hold, 1);
    scene_synchook_copper_step();  // held: nothing
    copper_hold = 0;
  }
  EXPECT_EQ(copper_a, 6);
  EXPECT_EQ(copper_b, 4);
  scene_synchook_copper_step();
  fake_ms_clock::now += 39;
  scene_synchook_timers();
  EXPECT_EQ(copper_hold, 1);  // not 0.04 s yet
  fake_ms_clock::now += 2;
  scene_synchook_timers();
  EXPECT_EQ(copper_hold, 0);
}

// remake-064: three steps a frame; remake-068: two. A glyph enters after 17
// steps, then every 16; the text and the phase start again after its end.
TEST_F(SynchookTest, WaveScrollerPacingOfBothMembers) {
  struct {
    const SynchookData* data;
    int steps;
  } members[] = {{&synchook_remake_064, 3}, {&synchook_remake_068, 2}};
  for (auto& m : members) {
    test_data = *m.data;
    scene_synchook_setup();
    int frames = 0;
    while (wave_pos == 0) scene_synchook_update_wave(), frames++;
    EXPECT_EQ(frames, (17 + m.steps - 1) / m.steps) << m.steps;
    EXPECT_EQ(wave_phase, 1023.0f - (float)frames);
  }
  for (int s = 0; s < 16; s++) scene_synchook_wave_step();
  EXPECT_EQ(wave_pos, 2);
  wave_pos = wave_length - 2;
  wave_phase = -500.0f;
  wave_countdown = -16.5f;
  scene_synchook_wave_step();
  EXPECT_EQ(wave_pos, 0);
  EXPECT_EQ(wave_phase, 1023.0f);
}

// ']' lies past the sheet's 60 glyphs: its columns stay blank.
TEST_F(SynchookTest, GlyphPastTheSheetDrawsNothing) {
  static const char text[] = "]]]]";
  test_data.wave_text = text;
  test_data.wave_length = 5;
  scene_synchook_setup();
  for (int s = 0; s < 80; s++) scene_synchook_wave_step();
  for (auto& row : wave_strip)
    for (unsigned char b : row) ASSERT_EQ(b, 0);
  // and the wave with a phase far below zero stays inside its table and rows
  memset(wave_strip, 1, sizeof wave_strip);
  for (float phase : {-1.0f, -300.0f, -100000.0f}) {
    wave_phase = phase;
    scene_synchook_render_wave();
  }
}

// Floor controls: a character every 9 steps; "a" holds the text for 2.4 s
// while a drift goes on; "|" stops the drift at rotation 0.
TEST_F(SynchookTest, FloorPausesDriftsAndStops) {
  static const char text[] = "A>BaC|D";
  test_data.floor_text = text;
  test_data.floor_length = (int)sizeof text;
  scene_synchook_setup();
  auto steps = [](int n) {
    for (int i = 0; i < n; i++) floor_hold = 0, scene_synchook_floor_step();
  };
  steps(9);
  EXPECT_EQ(floor_pos, 1);
  steps(9);  // '>'
  EXPECT_EQ(floor_direction, 1);
  steps(18);  // 'B', then 'a'
  EXPECT_EQ(floor_paused, 1);
  EXPECT_EQ(pause_time, 120);
  unsigned char strip[SH_FLOOR_STRIP][SH_FLOOR_COLUMNS];
  memcpy(strip, floor_strip, sizeof strip);
  int rotation = floor_rotation;
  steps(5);
  EXPECT_EQ(memcmp(strip, floor_strip, sizeof strip), 0);
  EXPECT_EQ(floor_rotation, (rotation + 5) % 6);
  fake_ms_clock::now += 2390;
  scene_synchook_timers();
  EXPECT_EQ(floor_paused, 1);
  fake_ms_clock::now += 20;
  scene_synchook_timers();
  EXPECT_EQ(floor_paused, 0);
  steps(18);  // 'C', then '|'
  EXPECT_EQ(floor_direction, 0);
  EXPECT_EQ(floor_rotation, 0);
  steps(9 * 20);  // the text runs on, wrapping, and is never read past its end
  EXPECT_LT(floor_pos, (int)sizeof text);
}

// A line: 19 glyphs of 8 mask steps, each step held until the loop clears
// the hold; then a fade of 0.005 a frame, then the buffer is cleared and the
// next line starts.
TEST_F(SynchookTest, TyperRevealsALineThenFades) {
  int steps = 0;
  while (typing && steps < 1000) {
    scene_synchook_typer_step();
    EXPECT_EQ(typer_hold, 1);
    scene_synchook_typer_step();  // held: the mask does not move
    typer_hold = 0;
    steps++;
  }
  EXPECT_EQ(steps, 19 * 8);
  EXPECT_EQ(typer_line, 1);
  int yellow = 0;
  for (int y = 0; y < 16; y++)
    for (int x = 0; x < 320; x++) yellow += typer_buffer[4 * (x + 512 * y)] == 255;
  EXPECT_GT(yellow, 100);
  int frames = 0;
  while (!typing && frames < 1000) scene_synchook_typer_step(), frames++;
  EXPECT_GE(frames, 200);
  EXPECT_LE(frames, 202);
  for (int i = 0; i < 512 * 16 * 4; i++) ASSERT_EQ(typer_buffer[i], 0);
}

TEST_F(SynchookTest, FramesAtManySpeedsStayInsideTheBuffers) {
  for (float speed : {0.1f, 3.0f, 57.0f, 1000.0f}) {
    fast_frame = 1;
    frame_speed = speed;
    for (int f = 0; f < 200; f++) {
      fake_ms_clock::now += 17;
      scene_synchook_timers();
      floor_hold = 0;
      typer_hold = 0;
      scene_synchook_typer_step();
      scene_synchook_update_wave();
      scene_synchook_floor_step();
      scene_synchook_slide_label();
      scene_synchook_move_meters(speed);
      scene_synchook_render_meters(speed);
      scene_synchook_move_stars();
      scene_synchook_copper_step();
    }
  }
  fast_frame = 0;
}

}  // namespace
