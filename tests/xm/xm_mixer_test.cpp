// Voice mixer: sample ends, loop interpolation, ramps, ping-pong folding, the
// empty sample and the integer mixer of the second layout.
#include <gtest/gtest.h>

#include <cmath>

#include "xm_test_util.h"

namespace {

struct TestSample {
  XmSample s = {};
  std::vector<int16_t> data;
  TestSample(std::vector<int16_t> v, int kind, uint32_t ls, uint32_t ll, int16_t extra) {
    data = v;
    s.length = (uint32_t)v.size();
    data.push_back(extra);
    for (int i = 0; i < XM_SAMPLE_PAD; i++) data.push_back(0);
    s.data = data.data();
    s.loop_kind = (uint8_t)kind;
    s.loop_start = kind ? ls : 0;
    s.loop_length = kind ? ll : s.length;
  }
};

class XmMixer : public ::testing::Test {
 protected:
  void SetUp() override {
    xm_offline.layout = xm_layout_get(1);
    xm_engine_reset(&xm_offline);
    xm_engine_start(&xm_offline);
  }
  void TearDown() override {
    xm_engine_reset(&xm_offline);
    xm_offline.layout = xm_layout_get(1);
  }
  XmVoice* voice(const XmSample* s, double step, int target) {
    XmVoice* v = &xm_offline.voices[0];
    v->sample = s;
    v->step_integer = (uint32_t)step;
    v->step_fraction = (uint32_t)((step - (uint32_t)step) * 4294967296.0);
    v->target_left = v->target_right = v->current_left = v->current_right = target;
    v->last_target_left = v->last_target_right = target;
    return v;
  }
  std::vector<float> mix(int frames) {
    std::vector<float> out(2 * frames, 0.0f);
    xm_mix_voices(&xm_offline, out.data(), nullptr, frames);
    return out;
  }
};

TEST_F(XmMixer, OneShotSamplePlaysToItsEndTowardsZeroThenFreesTheVoice) {
  TestSample t(std::vector<int16_t>(10, 1000), 0, 0, 0, 0);
  XmVoice* v = voice(&t.s, 0.5, 255);
  std::vector<float> out = mix(32);
  EXPECT_FLOAT_EQ(out[2 * 18], 1000.0f);  // position 9
  EXPECT_FLOAT_EQ(out[2 * 19], 500.0f);   // position 9.5, half way to the extra point 0
  for (int f = 20; f < 32; f++) EXPECT_EQ(out[2 * f], 0.0f);
  EXPECT_EQ(v->sample, nullptr);
}

TEST_F(XmMixer, ForwardLoopInterpolatesTowardsTheLoopStart) {
  TestSample t({0, 100, 200, 300, 400, 500, 600, 700}, 1, 4, 4, 400);
  XmVoice* v = voice(&t.s, 0.5, 255);
  std::vector<float> out = mix(20);
  EXPECT_FLOAT_EQ(out[2 * 15], 550.0f);  // position 7.5: between 700 and the loop start's 400
  EXPECT_FLOAT_EQ(out[2 * 16], 400.0f);  // wrapped to position 4
  EXPECT_EQ(v->position, 6u);
  ASSERT_NE(v->sample, nullptr);
}

TEST_F(XmMixer, RampReachesItsTargetAfter128FramesAndRestartsOnChange) {
  TestSample t(std::vector<int16_t>(64, 1000), 1, 0, 64, 1000);
  XmVoice* v = voice(&t.s, 1.0, 0);
  v->target_left = v->target_right = 255;
  std::vector<float> out = mix(200);
  EXPECT_NEAR(out[2 * 64], 500.0f, 2.5f);  // volumes are whole steps between passes
  EXPECT_NEAR(out[2 * 127], 1000.0f * 127 / 128, 2.5f);
  EXPECT_FLOAT_EQ(out[2 * 150], 1000.0f);
  EXPECT_EQ(v->current_left, 255);
  EXPECT_EQ(v->ramp_frames, 0);
  // A new target in the middle of a ramp: a new 128-frame ramp from where it stood.
  v->target_left = v->target_right = 0;
  mix(64);
  EXPECT_NEAR(v->current_left, 128, 1);
  v->target_left = v->target_right = 128;
  mix(1);
  EXPECT_EQ(v->ramp_frames, 127);
  mix(127);
  EXPECT_EQ(v->current_left, 128);
}

TEST_F(XmMixer, PingPongAtHighStepStaysInsideTheLoop) {
  std::vector<int16_t> d(40);
  for (int i = 0; i < 40; i++) d[i] = (int16_t)(i * 100);
  TestSample t(d, 2, 30, 3, d[39]);
  XmVoice* v = voice(&t.s, 7.3, 255);
  v->position = 30;
  for (int chunk = 0; chunk < 50; chunk++) {
    std::vector<float> out = mix(37);
    ASSERT_NE(v->sample, nullptr);
    ASSERT_GE(v->position, 30u);
    ASSERT_LT(v->position, 33u);
    for (int f = 0; f < 37; f++) {
      ASSERT_GE(out[2 * f], 2900.0f);
      ASSERT_LE(out[2 * f], 3300.0f);
    }
  }
}

TEST_F(XmMixer, EmptySampleStopsWithoutReading) {
  XmVoice* v = voice(&xm_empty_sample, 1.0, 255);
  std::vector<float> out = mix(16);
  EXPECT_EQ(v->sample, nullptr);
  for (float x : out) EXPECT_EQ(x, 0.0f);
}

TEST_F(XmMixer, SecondLayoutMixesIn64thsAnd128ths) {
  xm_offline.layout = xm_layout_get(2);
  xm_engine_start(&xm_offline);
  TestSample t(std::vector<int16_t>(64, 1000), 1, 0, 64, 1000);
  XmVoice* v = voice(&t.s, 1.0, 255);
  v->current_left = v->current_right = 128 * 255;
  std::vector<int64_t> out(2 * 128, 0);
  xm_mix_voices(&xm_offline, nullptr, out.data(), 16);
  EXPECT_EQ(out[0], 64 * 1000 * 255);
  // From silence the integer ramp climbs by (128 x 255 - 0) >> 7 a frame.
  v->current_left = v->current_right = 0;
  v->last_target_left = -1;
  xm_mix_voices(&xm_offline, nullptr, out.data(), 128);
  EXPECT_EQ(v->current_left, 255 * 128);
}

// What a voice plays around a loop end that lies before the sample end, by
// loop kind: the fourth kind stops there, a forward loop reads the data after
// the loop end before it wraps, a ping-pong loop turns back.
TEST_F(XmMixer, LoopEndBeforeTheSampleEndByKind) {
  const std::vector<int16_t> d = {0, 100, 200, 300, 400, 500, 600, 700};
  struct Case {
    const char* what;
    int kind;
    float frame7, frame8, frame9;  // positions 3.5, then what follows 4
    bool sounding;
  } cases[] = {
      {"ends at the loop end", 3, 350.0f, 0.0f, 0.0f, false},
      {"forward", 1, 350.0f, 200.0f, 250.0f, true},
      {"ping-pong", 2, 350.0f, 400.0f, 350.0f, true},
  };
  for (const Case& c : cases) {
    TestSample t(d, c.kind, 2, 2, 0);
    XmVoice* v = voice(&t.s, 0.5, 255);
    v->direction = 0;
    std::vector<float> out = mix(10);
    EXPECT_NEAR(out[2 * 7], c.frame7, 0.01f) << c.what;
    EXPECT_NEAR(out[2 * 8], c.frame8, 0.01f) << c.what;
    EXPECT_NEAR(out[2 * 9], c.frame9, 0.01f) << c.what;
    EXPECT_EQ(v->sample != nullptr, c.sounding) << c.what;
    xm_engine_reset(&xm_offline);
    xm_engine_start(&xm_offline);
  }
}

}  // namespace
