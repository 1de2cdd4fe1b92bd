// Replay engine: tick lengths, the order flow, jumps, breaks and loops, and
// effects that keep their parameter.
#include <gtest/gtest.h>

#include "xm.h"
#include "xm_test_util.h"

namespace {

typedef std::vector<std::pair<int, int>> Rows;

class XmEngine : public ::testing::Test {
 protected:
  void TearDown() override { xm_render_close(); }
};

TEST_F(XmEngine, TickLengthRowLengthAndFirstRow) {
  XmOpened m = xm_open_fixture("orders");
  ASSERT_TRUE(m.ok);
  EXPECT_EQ(xm_offline.song.samples_per_tick, 882u);  // speed 6, BPM 125 at 44100 Hz
  Rows first = xm_row_starts(1);
  EXPECT_EQ(first[0], std::make_pair(0, 0));
  EXPECT_EQ(xm_ticks_of_row(), 5);  // the row's first tick ran already
  xm_render_close();
  m = xm_open_fixture("orders", 2);
  EXPECT_EQ(xm_offline.song.samples_per_tick, 960u);  // 120000 / 125 at 48000 Hz
}

TEST_F(XmEngine, SongEndContinuesAtRestartOrOrderZero) {
  struct Case {
    const char* fixture;
    Rows expected;
  } cases[] = {
      {"orders", {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}, {2, 1}, {1, 0}, {1, 1}, {2, 0}}},
      {"restart_beyond", {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {0, 0}}},
      {"break_last", {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {1, 0}, {1, 1}, {0, 2}}},
      {"break_then_jump", {{0, 0}, {3, 0}, {3, 1}}},
      {"jump_then_break", {{0, 0}, {2, 5}, {2, 6}}},
  };
  for (int layout = 1; layout <= 2; layout++) {
    for (const Case& c : cases) {
      XmOpened m = xm_open_fixture(c.fixture, layout);
      ASSERT_TRUE(m.ok) << c.fixture;
      EXPECT_EQ(xm_row_starts((int)c.expected.size()), c.expected) << c.fixture << " layout " << layout;
      xm_render_close();
    }
  }
}

TEST_F(XmEngine, PatternLoopPlaysLoopedRowsThreeTimes) {
  XmOpened m = xm_open_fixture("pattern_loop");
  ASSERT_TRUE(m.ok);
  Rows expected = {{0, 0}, {0, 1}, {0, 2}, {0, 1}, {0, 2}, {0, 1}, {0, 2}, {0, 3}, {0, 0}};
  EXPECT_EQ(xm_row_starts((int)expected.size()), expected);
}

TEST_F(XmEngine, PatternDelayStretchesTheRowWithTickEffects) {
  XmOpened m = xm_open_fixture("pattern_delay");
  ASSERT_TRUE(m.ok);
  xm_engine_tick(&xm_offline);
  EXPECT_EQ(xm_ticks_of_row(), 17);  // 6 + 2 x 6 ticks in all
  // Row 1 slides the volume down on each of its 5 other ticks.
  xm_engine_tick(&xm_offline);
  int before = xm_offline.channels[0].volume;
  xm_ticks_of_row();
  EXPECT_EQ(xm_offline.channels[0].volume, before - 5);
}

TEST_F(XmEngine, SpeedZeroAndLowBpm) {
  XmOpened m = xm_open_fixture("speed_bpm");
  ASSERT_TRUE(m.ok);
  xm_engine_tick(&xm_offline);
  EXPECT_EQ(xm_offline.song.speed, 0);
  EXPECT_EQ(xm_offline.song.tick, 0);  // every tick is a row
  Rows rows = xm_row_starts(2);
  EXPECT_EQ(rows, (Rows{{0, 1}, {0, 2}}));
  EXPECT_EQ(xm_offline.song.samples_per_tick, 110250u / 32);
  EXPECT_EQ(xm_offline.song.samples_per_tick, 3445u);
}

TEST_F(XmEngine, SetVolumeAbove64PlaysAt64) {
  XmOpened m = xm_open_fixture("set_volume");
  ASSERT_TRUE(m.ok);
  xm_engine_tick(&xm_offline);
  EXPECT_EQ(xm_offline.channels[0].volume, 64);
}

TEST_F(XmEngine, BreakIntoShorterPatternStartsAtItsFirstRow) {
  for (int layout = 1; layout <= 2; layout++) {
    XmOpened m = xm_open_fixture("short_break", layout);
    ASSERT_TRUE(m.ok);
    Rows rows = xm_row_starts(3);
    EXPECT_EQ(rows, (Rows{{0, 0}, {1, 0}, {1, 1}})) << "layout " << layout;
    xm_render_close();
  }
}

TEST_F(XmEngine, VolumeColumnTonePortamentoSlidesLikeEffect3) {
  XmOpened m = xm_open_fixture("volcol_porta");
  ASSERT_TRUE(m.ok);
  xm_ticks_of_row();
  xm_engine_tick(&xm_offline);  // row 1: both channels keep the old note and aim at G-4
  EXPECT_EQ(xm_offline.channels[0].period, 4608);
  EXPECT_EQ(xm_offline.channels[0].porta_target, 4608 - 7 * 64);
  EXPECT_EQ(xm_offline.channels[0].porta_target, xm_offline.channels[1].porta_target);
  for (int t = 1; t < 6; t++) {
    xm_engine_tick(&xm_offline);
    EXPECT_EQ(xm_offline.channels[0].period, xm_offline.channels[1].period);
  }
  EXPECT_EQ(xm_offline.channels[0].period, 4608 - 448);  // reached the target and stays
  EXPECT_EQ(xm_offline.channels[0].flags & XM_UPD_START, 0);
}

TEST_F(XmEngine, EffectsReuseTheirLastParameter) {
  XmOpened m = xm_open_fixture("memory");
  ASSERT_TRUE(m.ok);
  xm_ticks_of_row();  // row 0: A04 slides 5 x 4 down from 64
  EXPECT_EQ(xm_offline.channels[0].volume, 64 - 20);
  xm_ticks_of_row();  // row 1: A00 slides by the kept 4
  EXPECT_EQ(xm_offline.channels[0].volume, 64 - 40);
  int p = xm_offline.channels[0].period;
  xm_ticks_of_row();  // row 2: 102 up by 4 x 2 per tick
  EXPECT_EQ(xm_offline.channels[0].period, p - 5 * 8);
  xm_ticks_of_row();  // row 3: 100 uses the kept 2
  EXPECT_EQ(xm_offline.channels[0].period, p - 10 * 8);
}

TEST_F(XmEngine, SecondLayoutSharesThePortamentoMemory) {
  XmOpened m = xm_open_fixture("memory", 2);
  ASSERT_TRUE(m.ok);
  xm_ticks_of_row();
  xm_ticks_of_row();
  EXPECT_EQ(xm_offline.channels[0].porta_up_mem, 0);
  xm_ticks_of_row();
  EXPECT_EQ(xm_offline.channels[0].porta_up_mem, 2);
}

TEST_F(XmEngine, PositionWordJumpHoldAndPlayOnce) {
  XmOpened m = xm_open_fixture("position", 2);
  ASSERT_TRUE(m.ok);
  // Speed 1: one tick (960 frames) a row. Order 3, row 16 is row 3 x 32 + 16.
  xm_row_starts(3 * 32 + 17);
  EXPECT_EQ(((uint32_t)xm_offline.song.order << 16) | (uint32_t)xm_offline.song.row, 0x00030010u);
  xm_render_close();
  // The stored word of each block is the position when its production ended:
  // after 106 blocks of 1024 frames, row 113 (order 3, row 17) has started.
  m = xm_open_fixture("position", 2);
  std::vector<int16_t> blocks(2 * 1024 * 106);
  xm_render_frames(blocks.data(), 1024 * 106);
  EXPECT_EQ(xm_offline.stats.entries[105 % 16].word.load(), 0x00030011u);
  xm_jump(&xm_offline, 7);  // beyond the song: order 0
  Rows rows = xm_row_starts(1);
  EXPECT_EQ(rows[0], std::make_pair(0, 0));
  xm_jump(&xm_offline, 2);
  rows = xm_row_starts(1);
  EXPECT_EQ(rows[0], std::make_pair(2, 0));
  xm_render_close();

  // Held: blocks are silent and the song stands.
  m = xm_open_fixture("position", 2);
  int16_t block[2048];
  xm_offline.hold = 1;
  xm_render_frames(block, 1024);
  EXPECT_EQ(xm_offline.song.tick, 0);
  EXPECT_EQ(xm_offline.song.pending_row, 0);
  for (int i = 0; i < 2048; i++) ASSERT_EQ(block[i], 0);
  xm_offline.hold = 0;
  xm_render_frames(block, 1024);
  EXPECT_EQ(xm_offline.song.order, 0);
  EXPECT_EQ(xm_offline.song.row, 1);  // 1024 frames: rows 0 and 1 started
  xm_render_close();

  // Played once, the song ends after its last row: 128 rows of 960 frames.
  m = xm_open_fixture("position", 2, 1);
  std::vector<int16_t> out(2 * 200000);
  int got = xm_render_frames(out.data(), 200000);
  EXPECT_GE(got, 128 * 960);
  EXPECT_LT(got, 128 * 960 + 1024 + 1);
}

TEST_F(XmEngine, JumpIsIgnoredByTheFirstLayout) {
  XmOpened m = xm_open_fixture("position", 1);
  ASSERT_TRUE(m.ok);
  xm_row_starts(1);
  int pending = xm_offline.song.pending_order;
  xm_jump(&xm_offline, 2);
  EXPECT_EQ(xm_offline.song.pending_order, pending);
}

}  // namespace

namespace {

TEST_F(XmEngine, SecondLayoutKeepsTheChannelVolumeAsSlid) {
  struct Case {
    int layout;
    int after_up, after_down;  // channel volume after row 0 and row 1
    int total_up;              // voice total after row 0
  } cases[] = {
      {1, 64, 64 - 20, 128},
      {2, 64 + 20, 64, 127},  // the total is limited instead of the volume
  };
  for (const Case& c : cases) {
    XmOpened m = xm_open_fixture("volume_slide", c.layout);
    ASSERT_TRUE(m.ok);
    xm_ticks_of_row();
    EXPECT_EQ(xm_offline.channels[0].volume, c.after_up) << c.layout;
    EXPECT_EQ(xm_offline.channels[0].voice->total_volume, c.total_up) << c.layout;
    xm_ticks_of_row();
    EXPECT_EQ(xm_offline.channels[0].volume, c.after_down) << c.layout;
    xm_render_close();
  }
}

// Tremolo: unlike the vibrato, a nonzero parameter sets speed and depth
// both, a zero nibble included; a zero parameter keeps them.
TEST_F(XmEngine, TremoloParameterSetsSpeedAndDepthTogether) {
  for (int layout = 1; layout <= 2; layout++) {
    XmOpened m = xm_open_fixture("tremolo_memory", layout);
    ASSERT_TRUE(m.ok);
    const int expected[3][2] = {{4, 4}, {8, 0}, {8, 0}};
    for (int row = 0; row < 3; row++) {
      xm_ticks_of_row();
      EXPECT_EQ(xm_offline.channels[0].trem_speed, expected[row][0]) << layout << " row " << row;
      EXPECT_EQ(xm_offline.channels[0].trem_depth, expected[row][1]) << layout << " row " << row;
    }
    EXPECT_EQ(xm_offline.channels[0].volume_offset, 0) << layout;  // depth 0: no tremolo
    xm_render_close();
  }
}

// The state each effect leaves after one row of six ticks, one channel per
// effect on the same note; the same in both layouts.
void xm_check_effects_row(int layout) {
  XmOpened m = xm_open_fixture("effects_row", layout);
  ASSERT_TRUE(m.ok);
  xm_ticks_of_row();
  enum Field { VOLUME, PANNING, PERIOD, PERIOD_OFFSET, VOICE, KEY_OFF, ENV_VALUE };
  struct Case {
    const char* what;
    int channel;
    Field field;
    int value;
  } cases[] = {
      {"EC3 cuts on tick 3", 0, VOLUME, 0},
      {"E93 starts again on tick 3: the partner voice", 1, VOICE, 1 + xm_offline.layout->max_channels},
      {"ED2 starts on tick 2", 2, VOICE, 2},
      {"ED2 volume", 2, VOLUME, 32},
      {"R92 adds 1 on ticks 2 and 4", 3, VOLUME, 34},
      {"P20 slides right by 2 a tick", 4, PANNING, 128 + 10},
      {"X12 extra fine up", 5, PERIOD, 4608 - 2},
      {"X25 extra fine down", 6, PERIOD, 4608 + 5},
      {"E13 fine up", 7, PERIOD, 4608 - 12},
      {"E24 fine down", 8, PERIOD, 4608 + 16},
      {"EA4 fine volume up", 9, VOLUME, 36},
      {"EB4 fine volume down", 10, VOLUME, 28},
      {"840 set panning", 11, PANNING, 0x40},
      {"E8C coarse panning", 12, PANNING, 0xC0},
      {"volume column 20", 13, VOLUME, 16},
      {"volume column 65 slides on every tick", 14, VOLUME, 32 - 6 * 5},
      {"volume column 74 slides on every tick", 15, VOLUME, 32 + 6 * 4},
      {"volume column 83 fine, first tick", 16, VOLUME, 29},
      {"volume column 93 fine, first tick", 17, VOLUME, 35},
      {"volume column C4 panning", 18, PANNING, 64},
      {"volume column D2 slides left", 19, PANNING, 128 - 6 * 2},
      {"volume column E3 slides right", 20, PANNING, 128 + 6 * 3},
      {"037 arpeggio: tick 5 adds 7 semitones", 21, PERIOD_OFFSET, -64 * 7},
      {"K00 keys off", 24, KEY_OFF, 1},
      {"K00 without volume envelope", 24, ENV_VALUE, 0},
      {"C10 set volume", 25, VOLUME, 16},
      {"120 portamento up", 26, PERIOD, 4608 - 4 * 0x20 * 5},
      {"220 portamento down", 27, PERIOD, 4608 + 4 * 0x20 * 5},
  };
  for (const Case& c : cases) {
    const XmChannel& ch = xm_offline.channels[c.channel];
    int got = 0;
    switch (c.field) {
      case VOLUME: got = ch.volume; break;
      case PANNING: got = ch.panning; break;
      case PERIOD: got = ch.period; break;
      case PERIOD_OFFSET: got = ch.period_offset; break;
      case VOICE: got = ch.voice->number; break;
      case KEY_OFF: got = ch.key_off; break;
      case ENV_VALUE: got = ch.vol_env_value; break;
    }
    EXPECT_EQ(got, c.value) << c.what << ", layout " << layout;
  }
  EXPECT_EQ(xm_offline.song.global_volume, 64 - 2 * 5);  // H02
  EXPECT_EQ(xm_offline.channels[23].voice->position, 0x500u);  // 905, before any mixing
  xm_render_close();
}

TEST_F(XmEngine, EffectsOfOneRow) {
  xm_check_effects_row(1);
  xm_check_effects_row(2);
}

}  // namespace
