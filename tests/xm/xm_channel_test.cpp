// Channel state and voice update: periods and steps, the partner voice,
// panning, envelopes with sustain and loop, key-off, fadeout, auto-vibrato,
// tremor, and the volume and level rules of the output blocks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "xm.h"
#include "xm_test_util.h"

namespace {

class XmChannelTest : public ::testing::Test {
 protected:
  // The engine, layout and volume are globals shared by the tests. gtest runs this even after a
  // failed ASSERT, so a test that stops halfway does not leave its module open or its volume set
  // for the next one.
  void TearDown() override {
    xm_render_close();
    xm_use_layout(1);
    xm_set_volume(64);
  }
};

TEST_F(XmChannelTest, LinearNote48GivesPeriod4608AndStepOf8363Hz) {
  XmOpened m = xm_open_fixture("partner");
  ASSERT_TRUE(m.ok);
  xm_engine_tick(&xm_offline);
  EXPECT_EQ(xm_offline.channels[0].real_note, 48);
  EXPECT_EQ(xm_offline.channels[0].period, 4608);
  const XmVoice* v = xm_offline.channels[0].voice;
  // The step is a 32.32 fixed-point count of sample frames per output frame. 8363 / 44100 is about
  // 0.19, so the integer half is 0 and the fraction is that ratio times 2^32.
  EXPECT_EQ(v->step_integer, 0u);
  EXPECT_EQ(v->step_fraction, (uint32_t)((8363ull << 32) / 44100));
}

TEST_F(XmChannelTest, AmigaPeriods) {
  XmSample s = {};
  EXPECT_EQ(xm_amiga_period(&xm_offline, 48, &s), 1712);
  s.finetune = 64;  // half way to the next note, rounded down
  int32_t next = xm_amiga_period(&xm_offline, 49, &xm_empty_sample);
  EXPECT_EQ(xm_amiga_period(&xm_offline, 48, &s), 1712 + ((64 * (next - 1712)) >> 7));
  // A semitone is 128 finetune units, so -128 must give exactly the period of the note below.
  s.finetune = -128;
  EXPECT_EQ(xm_amiga_period(&xm_offline, 48, &s), xm_amiga_period(&xm_offline, 47, &xm_empty_sample));
}

TEST_F(XmChannelTest, NewNoteMovesToThePartnerWhileTheOldOneRampsOut) {
  XmOpened m = xm_open_fixture("partner");
  ASSERT_TRUE(m.ok);
  std::vector<float> f(2 * 256);
  xm_engine_tick(&xm_offline);  // row 0: C-4
  // 200 frames are more than the 128 of a ramp, so the old voice has settled at its full level
  // before that level is taken as the reference.
  xm_mix_voices(&xm_offline, f.data(), nullptr, 200);
  ASSERT_EQ(xm_offline.channels[0].voice->number, 0);
  const XmVoice* old = &xm_offline.voices[0];
  const int before = old->current_left;
  ASSERT_GT(before, 0);
  // Ticks 1 to 5 finish row 0 at six ticks a row; the next one starts row 1.
  for (int t = 1; t < 6; t++) xm_engine_tick(&xm_offline);
  xm_engine_tick(&xm_offline);  // row 1: E-4 starts on the partner voice
  EXPECT_EQ(xm_offline.channels[0].voice->number, 32);
  // The old voice keeps its sample while its target is 0, because the ramp still needs data to
  // play. Channel 0 switches between voices 0 and 32.
  EXPECT_EQ(old->sample, &xm_offline.song.instruments[0].samples[0][0]);
  EXPECT_EQ(old->target_left, 0);
  xm_mix_voices(&xm_offline, f.data(), nullptr, 64);
  EXPECT_NEAR(old->current_left, before / 2, 1);  // a linear decay
  xm_mix_voices(&xm_offline, f.data(), nullptr, 64);
  EXPECT_EQ(old->current_left, 0);  // gone after 128 frames
  EXPECT_EQ(old->ramp_frames, 0);
  EXPECT_EQ(xm_offline.channels[0].voice->current_left, xm_offline.channels[0].voice->target_left);
}

TEST_F(XmChannelTest, CentrePanningWithCentredEnvelope) {
  XmOpened m = xm_open_fixture("panning");
  ASSERT_TRUE(m.ok);
  xm_engine_tick(&xm_offline);
  const XmVoice* v = xm_offline.channels[0].voice;
  EXPECT_EQ(v->total_volume, 128);
  EXPECT_EQ(v->panning, 128);
  // 128 is just above the middle of 0 to 255, so the sides differ by one: 16384 / 255 gives 64 on
  // the right and 16256 / 255 gives 63 on the left.
  EXPECT_EQ(v->target_right, 128 * 128 / 255);
  EXPECT_EQ(v->target_left, 128 * 127 / 255);
}

TEST_F(XmChannelTest, SustainHoldsUntilKeyOffThenTheLoopRuns) {
  XmOpened m = xm_open_fixture("envelope");
  ASSERT_TRUE(m.ok);
  for (int t = 0; t < 24; t++) xm_engine_tick(&xm_offline);  // rows 0-3
  EXPECT_EQ(xm_offline.channels[0].vol_env_value, 32);
  EXPECT_EQ(xm_offline.channels[0].vol_env_index, 1);
  xm_engine_tick(&xm_offline);  // row 4: key-off
  EXPECT_TRUE(xm_offline.channels[0].key_off);
  int lowest = 64, highest = 0;
  for (int t = 0; t < 22; t++) {  // up to the end of the pattern
    xm_engine_tick(&xm_offline);
    // The first eight ticks after key-off are not measured, so the extremes must come from the
    // envelope still moving later on, not from its way into the loop.
    if (t >= 8) {
      lowest = std::min(lowest, (int)xm_offline.channels[0].vol_env_value);
      highest = std::max(highest, (int)xm_offline.channels[0].vol_env_value);
    }
  }
  EXPECT_EQ(lowest, 24);   // the loop from point 2 back at point 3 keeps running
  EXPECT_EQ(highest, 48);
  EXPECT_FALSE(xm_offline.channels[0].vol_env_done);
}

TEST_F(XmChannelTest, KeyOffWithoutVolumeEnvelopeSilencesTheNote) {
  XmOpened m = xm_open_fixture("keyoff_noenv");
  ASSERT_TRUE(m.ok);
  xm_ticks_of_row();
  EXPECT_GT(xm_offline.channels[0].voice->target_left, 0);
  xm_engine_tick(&xm_offline);
  // With no envelope to release, key-off sets the envelope value itself to 0, which brings the
  // total volume and then the ramp target to 0.
  EXPECT_EQ(xm_offline.channels[0].vol_env_value, 0);
  EXPECT_EQ(xm_offline.channels[0].voice->total_volume, 0);
  EXPECT_EQ(xm_offline.channels[0].voice->target_left, 0);
}

TEST_F(XmChannelTest, FadeoutReachesZero32TicksAfterKeyOff) {
  XmOpened m = xm_open_fixture("fadeout");
  ASSERT_TRUE(m.ok);
  EXPECT_EQ(xm_offline.song.instruments[0].fadeout, 2048u);
  xm_ticks_of_row();
  for (int t = 0; t < 31; t++) xm_engine_tick(&xm_offline);
  // The volume falls by 2048 a tick from 65536, key-off tick included: after 31 ticks 65536 -
  // 63488 = 2048 is left, and the 32nd takes it to 0.
  EXPECT_EQ(xm_offline.channels[0].fadeout_volume, 2048);
  xm_engine_tick(&xm_offline);
  EXPECT_EQ(xm_offline.channels[0].fadeout_volume, 0);
}

TEST_F(XmChannelTest, AutoVibratoSweepReachesFullDepthOnTheFifthUpdate) {
  XmOpened m = xm_open_fixture("autovib");
  ASSERT_TRUE(m.ok);
  // The offset grows by 2 an update up to 8; the repeated 8 shows that the sweep stops there.
  const int expected[] = {0, 2, 4, 6, 8, 8};
  for (int t = 0; t < 6; t++) {
    xm_engine_tick(&xm_offline);
    EXPECT_EQ(xm_offline.channels[0].period_offset, expected[t]) << "update " << t + 1;
  }
}

TEST_F(XmChannelTest, TremorSoundsOnTicksThenSilences) {
  XmOpened m = xm_open_fixture("tremor");
  ASSERT_TRUE(m.ok);
  const int sounding[] = {1, 1, 0, 0, 1, 1, 0, 0};
  for (int t = 0; t < 8; t++) {
    xm_engine_tick(&xm_offline);
    EXPECT_EQ(xm_offline.channels[0].voice->total_volume > 0, sounding[t] == 1) << "tick " << t;
  }
}

// Upward zero crossings of the left channel over `frames` frames.
int crossings(const std::vector<int16_t>& pcm, int frames) {
  int n = 0;
  // Starts at 1 because each frame is compared with the one before. A sample of exactly 0 counts
  // as positive, so a wave passing through 0 is counted once.
  for (int f = 1; f < frames; f++)
    if (pcm[2 * (f - 1)] < 0 && pcm[2 * f] >= 0) n++;
  return n;
}

TEST_F(XmChannelTest, RenderedPitchFollowsTheFrequencyTables) {
  std::vector<uint8_t> linear = xm_fixture("pitch");
  std::vector<uint8_t> amiga = linear;
  // Byte 74 is the low byte of the flags in the XM header, and its bit 0 selects linear periods.
  // Nothing else differs between the modules, so both must sound at the same pitch.
  amiga[74] = 0;  // Amiga frequency table
  for (const std::vector<uint8_t>* module : {&linear, &amiga}) {
    for (int layout = 1; layout <= 2; layout++) {
      ASSERT_TRUE(xm_render_open(module->data(), (uint32_t)module->size(), layout, 0));
      const int rate = (int)xm_render_rate();
      // One second is rendered at the layout's own rate, so the number of crossings is the
      // frequency in Hz: 8363 / 64, about 130.7.
      std::vector<int16_t> pcm(2 * rate);
      ASSERT_EQ(xm_render_frames(pcm.data(), rate), rate);
      EXPECT_NEAR(crossings(pcm, rate), 8363.0 / 64, 1.5) << "layout " << layout;
      xm_render_close();
    }
  }
}

// Renders n blocks and returns every sample.
std::vector<int16_t> render_blocks(int n) {
  std::vector<int16_t> out(2 * 1024 * n);
  xm_render_frames(out.data(), 1024 * n);
  return out;
}

TEST_F(XmChannelTest, FullScaleMixIsClampedBeforeTheVolume) {
  XmOpened m = xm_open_fixture("clamp");
  ASSERT_TRUE(m.ok);
  std::vector<int16_t> out = render_blocks(2);
  // Frame 1500 lies in the second block of 1024, well past the starting ramp; the + 1 picks the
  // right channel.
  EXPECT_EQ(out[2 * 1500 + 1], 32767);
  xm_render_close();
  xm_set_volume(32);  // divisor 48
  m = xm_open_fixture("clamp");
  out = render_blocks(2);
  // The clamped peak is scaled by 16 / 48 to 10922. Scaling the sum first and clamping afterwards
  // would let an overdriven mix come out louder than that.
  EXPECT_EQ(out[2 * 1500 + 1], 32767 * 16 / 48);
}

TEST_F(XmChannelTest, VolumeZeroIsSilentWhileTheSongAdvances) {
  for (int layout = 1; layout <= 2; layout++) {
    xm_use_layout(layout);
    // Volume is set before the module opens, so the very first block must be silent too.
    xm_set_volume(0);
    XmOpened m = xm_open_fixture("demo", layout);
    ASSERT_TRUE(m.ok);
    std::vector<int16_t> out = render_blocks(100);
    for (int16_t x : out) ASSERT_EQ(x, 0) << "layout " << layout;
    // The row returns to 0 at a new pattern, so the order is added to show progress in either
    // case.
    EXPECT_GT(xm_offline.song.row + xm_offline.song.order, 0);
    xm_render_close();
    xm_set_volume(64);
  }
}

TEST_F(XmChannelTest, VolumeAbove64ActsAs64) {
  xm_set_volume(200);
  // The divisor is 80 minus the volume: 64 gives 16 and 63 gives 17. Both 200 and -5 end up at 16,
  // so a negative volume means full level, not silence.
  EXPECT_EQ(xm_player.volume_divisor.load(), 16);
  xm_set_volume(-5);
  EXPECT_EQ(xm_player.volume_divisor.load(), 16);
  xm_set_volume(63);
  EXPECT_EQ(xm_player.volume_divisor.load(), 17);
  xm_use_layout(2);
  xm_set_volume(200);
  EXPECT_EQ(xm_player.volume_multiplier.load(), 32768u);
  xm_set_volume(1);
  EXPECT_EQ(xm_player.volume_multiplier.load(), 87u);
  xm_use_layout(3);
  xm_set_volume(40);
  EXPECT_EQ(xm_player.volume_multiplier.load(), 32768u);
}

TEST_F(XmChannelTest, LevelsOfTheLastPremixedBlockLandInEntryZero) {
  XmOpened m = xm_open_fixture("clamp");
  ASSERT_TRUE(m.ok);
  std::vector<int16_t> out = render_blocks(16);
  // Sixteen blocks bring the write index once round the 16 entries and back to 0.
  EXPECT_EQ(xm_offline.write_index, 0);
  uint32_t left = 0, right = 0;
  for (int i = 15 * 2048; i < 16 * 2048; i += 2) {
    left += (uint32_t)std::abs(out[i]);
    right += (uint32_t)std::abs(out[i + 1]);
  }
  // Shifting by 10 divides the sums by the 1024 frames of a block, giving mean levels packed with
  // left in the high half. Block 15's levels go to entry 0, one past its own slot, while its time
  // word is in entry 15.
  EXPECT_EQ(xm_offline.stats.entries[0].levels.load(), ((left >> 10) << 16) | (right >> 10));
  EXPECT_EQ(xm_offline.stats.entries[15].word.load(), xm_offline.song.milliseconds);
}

// Effect L: the volume envelope moved to a tick, between points or past the last.
TEST_F(XmChannelTest, EnvelopePositionLandsBetweenPointsOrEndsTheEnvelope) {
  XmInstrument ins = {};
  ins.vol_points = 3;
  ins.vol_type = 1;
  ins.vol_env[0] = {0, 64};
  ins.vol_env[1] = {10, 32};
  ins.vol_env[2] = {20, 0};
  // Values are 16.16 fixed point and the division truncates to -209715. For p = 5 that gives
  // 4194304 - 1048575 = 3145729, which shifts down to 48; one more step leaves 2936014, or 44.
  const int32_t down = -(32 << 16) / 10;  // the slope of both segments
  struct Case {
    int p;
    int index, value, done;
    int32_t fixed;
    // At p = 10 the position is exactly on point 1 and the index still names that point, so the
    // next step yields the point's own 32 instead of moving down the following slope.
    int after_step;  // value after one more envelope step
  } cases[] = {
      {5, 1, 48, 0, (64 << 16) + 5 * down, 44},
      {10, 1, 32, 0, (64 << 16) + 10 * down, 32},
      {15, 2, 16, 0, (32 << 16) + 5 * down, 12},
      {25, 0, 0, 1, 0, 0},
  };
  for (const Case& c : cases) {
    XmChannel ch = {};
    ch.vol_env_done = 0;
    xm_set_envelope_position(&ch, &ins, c.p);
    EXPECT_EQ(ch.vol_env_done, c.done) << c.p;
    EXPECT_EQ(ch.vol_env_value, c.value) << c.p;
    // A position past the last point, such as 25 after 20, ends the envelope at 0. Its index, tick
    // and fixed value are then not compared, and the further step below must leave it at 0.
    if (!c.done) {
      EXPECT_EQ(ch.vol_env_index, c.index) << c.p;
      EXPECT_EQ(ch.vol_env_tick, c.p) << c.p;
      EXPECT_EQ(ch.vol_env_fixed, c.fixed) << c.p;
    }
    xm_envelope_step(&ch, &ins, 0);
    EXPECT_EQ(ch.vol_env_value, c.after_step) << c.p;
  }
}

}  // namespace
