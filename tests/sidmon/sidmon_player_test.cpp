// The output and control in automation mode: what plays lands in the WAV.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform_clock.h"
#include "sidmon_player.h"
#include "sidmon_fixture.h"

namespace {

std::string wav_path() { return ::testing::TempDir() + "sidmon_player.wav"; }

const bool automation_set = [] {
  std::string value = "fps=60;wav=" + wav_path();
  setenv("REMAKE_AUTOMATION", value.c_str(), 1);
  return true;
}();

std::vector<int16_t> read_wav(const std::string& path) {
  std::vector<uint8_t> f = read_fixture(path);
  std::vector<int16_t> samples;
  for (size_t i = 44; i + 1 < f.size(); i += 2) samples.push_back((int16_t)(f[i] | f[i + 1] << 8));
  return samples;
}

void frames(int n) {
  for (int i = 0; i < n; i++) platform_clock_frame();
}

TEST(SidmonPlayer, PlaysTheTunePausedUntilResumedAndStopsCleanly) {
  sidmon_stop_at_exit();  // no tune started: nothing happens
  EXPECT_EQ(sidmon_player, nullptr);

  std::vector<uint8_t> tune = read_fixture(SIDMON_TUNE);
  ASSERT_FALSE(tune.empty());
  sidmon_started = &sidmon_drivers[SIDMON_DRIVER_SIDMON1];
  sidmon_player = sidmon_start(sidmon_started, tune.data(), (int)tune.size());
  ASSERT_NE(sidmon_player, nullptr);
  ASSERT_NE(sidmon_player->device, nullptr);
  EXPECT_EQ(sidmon_player->song->loaded, 1);
  EXPECT_EQ(sidmon_player->format.avg_bytes_per_sec, 176400u);
  frames(6);  // paused: silence
  sidmon_resume(sidmon_player);
  sidmon_resume(sidmon_player);  // restarts once
  EXPECT_EQ(sidmon_player->resumed, 1);
  frames(150);  // 2.5 s: every buffer has come back and been refilled
  sidmon_stop_at_exit();
  EXPECT_EQ(sidmon_player, nullptr);
  frames(60);  // nothing is queued any more

  std::vector<int16_t> wav = read_wav(wav_path());
  const size_t start = 6 * 735;
  ASSERT_GE(wav.size(), (start + 150 * 735) * 2);
  for (size_t i = 0; i < start * 2; i++) ASSERT_EQ(wav[i], 0) << "nothing sounds before the resume";
  // What played is the tune rendered block after block from its start.
  SongHolder reference(SIDMON_DRIVER_SIDMON1, tune);
  std::vector<int16_t> ref = reference.render(14);
  for (size_t i = 0; i < 150 * 735 * 2; i++) ASSERT_EQ(wav[start * 2 + i], ref[i]) << "sample " << i;
  // The last second is silent: after the stop nothing was requeued.
  for (size_t i = wav.size() - 44100 * 2; i < wav.size(); i++) ASSERT_EQ(wav[i], 0) << "sample " << i;
}

}  // namespace

namespace {

TEST(SidmonPlayer, StopWithoutResumeDrainsThePausedQueue) {
  std::vector<uint8_t> tune = read_fixture(SIDMON_TUNE);
  SidmonPlayer* p = sidmon_start(&sidmon_drivers[SIDMON_DRIVER_SIDMON1], tune.data(), (int)tune.size());
  ASSERT_NE(p, nullptr);
  frames(3);
  sidmon_stop(p);  // returns once the four buffers have come back
  sidmon_stop(nullptr);
  sidmon_resume(nullptr);
}

}  // namespace

namespace {

TEST(SidmonPlayer, TwoPlayersRefillTheirOwnBuffers) {
  std::vector<uint8_t> tune = read_fixture(SIDMON_TUNE);
  SidmonPlayer* a = sidmon_start(&sidmon_drivers[SIDMON_DRIVER_SIDMON1], tune.data(), (int)tune.size());
  SidmonPlayer* b = sidmon_start(&sidmon_drivers[SIDMON_DRIVER_SIDMON1], tune.data(), (int)tune.size());
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  sidmon_resume(a);
  sidmon_resume(b);
  frames(90);  // 1.5 s: each has rendered blocks beyond its first four
  // Both songs advanced alike: the same tune from the same start.
  EXPECT_EQ(a->song->buffer->samples_left, b->song->buffer->samples_left);
  sidmon_stop(a);
  sidmon_stop(b);
}

}  // namespace
