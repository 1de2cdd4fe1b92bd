// Block production: sizes, the 16-bit conversion, panning to the device's
// channels and the position record of each block.
#include <gtest/gtest.h>

#include "xm2_test_util.h"

namespace {

TEST(Xm2Mixer, RingAndBlockSizes) {
  EXPECT_EQ(XM2_BLOCK_FRAMES, 884);
  EXPECT_EQ(XM2_RING_FRAMES, 88400);
  EXPECT_EQ(XM2_BLOCKS, 100);
  EXPECT_EQ(XM2_RING_BYTES, 353600);
  EXPECT_EQ(XM2_RAMP_FRAMES, 128);
}

TEST(Xm2Mixer, FloatsBecomeNearestLimitedSamples) {
  Xm2Opened o = xm2t_open_fixture("rows");
  ASSERT_NE(o.song, nullptr);
  const float in[8] = {40000.4f, -40000.0f, 2.5f, 3.5f, -2.5f, 1.49f, -32768.4f, 32767.4f};
  const int16_t expect[8] = {32767, -32768, 2, 4, -2, 1, -32768, 32767};
  float* f = xm2_mix_floats + 7 * XM2_BLOCK_FRAMES * 2;
  std::memcpy(f, in, sizeof in);
  xm2_convert_block(7);
  const int16_t* out = xm2_ring + 7 * XM2_BLOCK_FRAMES * 2;
  for (int i = 0; i < 8; i++) EXPECT_EQ(out[i], expect[i]) << i;
  xm2_render_close();
}

TEST(Xm2Mixer, PanningZeroIsLeftAnd255IsRight) {
  Xm2Opened o = xm2t_open_fixture("pan");
  ASSERT_NE(o.song, nullptr);
  // Row 0 pans fully left, row 32 (6 ticks a row, 882 frames a tick) fully right.
  std::vector<int16_t> pcm(2 * 882 * 6 * 40);
  ASSERT_EQ(xm2_render_frames(pcm.data(), 882 * 6 * 40), 882 * 6 * 40);
  auto energy = [&](int from_row, int to_row, int side) {
    double e = 0;
    for (int i = from_row * 882 * 6; i < to_row * 882 * 6; i++) e += std::abs(pcm[2 * i + side]);
    return e;
  };
  EXPECT_GT(energy(1, 30, 0), 1e6);
  EXPECT_EQ(energy(1, 30, 1), 0);
  EXPECT_EQ(energy(33, 40, 0), 0);
  EXPECT_GT(energy(33, 40, 1), 1e6);
  xm2_render_close();
}

TEST(Xm2Mixer, EachBlockRecordsTheRowStartedLast) {
  Xm2Opened o = xm2t_open_fixture("rows");
  ASSERT_NE(o.song, nullptr);
  for (int b = 0; b < XM2_BLOCKS; b++) {
    xm2_mix_block();
    // Ticks (one row each) start every 882 frames; the block ends at 884 (b + 1).
    int started = (884 * (b + 1) + 881) / 882;
    EXPECT_EQ(xm2_positions[b].row, (started - 1) % 64) << b;
    EXPECT_EQ(xm2_positions[b].order, 0);
  }
  EXPECT_EQ(xm2_write_block, 0);
  xm2_render_close();
}

TEST(Xm2Mixer, RenderedFramesAreTheRingBlocks) {
  Xm2Opened o = xm2t_open_fixture("demo");
  ASSERT_NE(o.song, nullptr);
  std::vector<int16_t> pcm(2 * XM2_BLOCK_FRAMES * 3);
  ASSERT_EQ(xm2_render_frames(pcm.data(), XM2_BLOCK_FRAMES * 3), XM2_BLOCK_FRAMES * 3);
  EXPECT_EQ(std::memcmp(pcm.data(), xm2_ring, sizeof(int16_t) * pcm.size()), 0);
  EXPECT_EQ(xm2_write_block, 3);
  double e = 0;
  for (int16_t v : pcm) e += std::abs(v);
  EXPECT_GT(e, 1e5);
  xm2_render_close();
}

TEST(Xm2Mixer, CurrentVolumesKeepEightFractionalBits) {
  Xm2Opened o = xm2t_open_fixture("rows");
  ASSERT_NE(o.song, nullptr);
  o.song->tick_function(o.song);
  XmVoice* v = o.song->engine->channels[0].voice;
  ASSERT_NE(v->sample, nullptr);
  ASSERT_GT(v->target_left, 0);
  std::vector<float> buf(2 * 128);
  xm2_mix_channels(buf.data(), 64);  // half the ramp
  EXPECT_EQ(v->current_left, v->target_left * 128);
  EXPECT_EQ(v->current_right, v->target_right * 128);
  EXPECT_EQ(v->ramp_frames, 64);
  xm2_mix_channels(buf.data() + 128, 64);
  EXPECT_EQ(v->current_left, v->target_left * 256);
  EXPECT_EQ(v->ramp_frames, 0);
  xm2_render_close();
}

}  // namespace
