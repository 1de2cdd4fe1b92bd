// Both Future Composer players through the audio layer in test mode: the
// tone fixture comes out at its pitch, and stopping ends the refills (and the
// 1.4 player's worker) before anything is released.
#include <gtest/gtest.h>

#include <thread>

#include "audio_internal.h"
#include "fc.h"
#include "fc14.h"
#include "fc14_core.h"
#include "fc_core.h"
#include "module_test_util.h"
#include "shell.h"

namespace {

const bool test_mode = [] {
  audio_set_test_mode(true);
  return true;
}();

std::vector<int16_t> pull(double seconds, int sleep_ms_per_40ms = 0) {
  std::vector<int16_t> all;
  int16_t chunk[1764 * 2];
  while (all.size() < (size_t)(seconds * 44100 * 2)) {
    audio_test_render(chunk, 1764);
    all.insert(all.end(), chunk, chunk + 1764 * 2);
    if (sleep_ms_per_40ms) std::this_thread::sleep_for(std::chrono::milliseconds(sleep_ms_per_40ms));
  }
  return all;
}

TEST(FcOutput, WaveOutPlayerStreamsTheToneAfterResume) {
  std::vector<uint8_t> m = read_fixture("fc-tone.fc");
  fc_start(m.data(), (int)m.size());
  std::vector<double> paused = take_channel(pull(0.2), 2, 0);
  EXPECT_LT(rms_of(paused), 1) << "paused until fc_resume";
  fc_resume();
  fc_resume();
  std::vector<double> left = take_channel(pull(1.5), 2, 0, 4410);
  EXPECT_NEAR(pitch_by_spectrum(left, 44100, 200, 320), 80.0 * 44100 / 428 / 32, 1.5);
  EXPECT_GT(rms_of(left), 4000);
  fc_stop_at_exit();
  std::vector<double> after = take_channel(pull(0.3), 2, 0, 2000);
  EXPECT_LT(rms_of(after), 1) << "nothing plays after the stop";
  EXPECT_EQ(fc_player.playing, 0);
  // a second start on the same headers plays again
  fc_start(m.data(), (int)m.size());
  fc_resume();
  EXPECT_GT(rms_of(take_channel(pull(0.5), 2, 0, 4410)), 4000);
  fc_stop();
  fc_stop();
}

TEST(FcOutput, UnknownModuleLeavesTheDeviceClosed) {
  const uint8_t junk[200] = {'N', 'O', 'P', 'E'};
  fc_start(junk, sizeof junk);
  fc_resume();
  EXPECT_LT(rms_of(take_channel(pull(0.2), 2, 0)), 1);
  fc_stop();
}

TEST(Fc14Output, DirectSoundPlayerRefillsFromItsWorker) {
  std::vector<uint8_t> m = read_fixture("fc14-tone.fc");
  fc14_init(nullptr);
  ASSERT_EQ(fc14_load_module(m.data(), (int)m.size()), 1);
  fc14_start();
  // about real time: the worker, woken every 40 ms, refills each 200 ms half
  std::vector<int16_t> pcm = pull(1.6, 35);
  std::vector<double> left = take_channel(pcm, 2, 0, 4410), right = take_channel(pcm, 2, 1, 4410);
  EXPECT_NEAR(pitch_by_spectrum(left, 44100, 200, 320), 3546895.0 / 428 / 32, 1.5);
  EXPECT_NEAR(pitch_by_spectrum(right, 44100, 100, 160), 3546895.0 / 856 / 32, 1.5);
  // every 100 ms holds the tone (one late wake-up of a busy machine is let pass)
  int quiet = 0;
  for (size_t s = 0; s + 4410 <= left.size(); s += 4410) {
    std::vector<double> part(left.begin() + s, left.begin() + s + 4410);
    if (rms_of(part) < 4000) quiet++;
  }
  EXPECT_LE(quiet, 1);
  fc14_stop_at_exit();
  EXPECT_EQ(fc14_state.ready, 0);
  EXPECT_LT(rms_of(take_channel(pull(0.2), 2, 0)), 1);
}

TEST(Fc14Output, StopWithoutStartEndsTheSuspendedWorker) {
  fc14_init(nullptr);
  fc14_stop_and_clear();
  fc14_init(nullptr);
  fc14_init(nullptr);  // a second init closes the first output
  fc14_stop();
  fc14_stop();
  music_started = 0;
  fc14_init(nullptr);
  fc14_stop_at_exit();
  EXPECT_EQ(fc14_state.ready, 1) << "the exit hook acts only while the music flag is set";
  music_started = 1;
  fc14_stop_at_exit();
}

}  // namespace
