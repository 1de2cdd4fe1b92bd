// The looping host in automation mode: what it plays lands in the WAV.
#include "platform_clock.h"
#include "sc68host.h"
#include "tune_file.h"

#include <gtest/gtest.h>

namespace {

std::string wav_path() { return ::testing::TempDir() + "sc68host_loop.wav"; }

const bool automation_set = [] {
  std::string value = "wav=" + wav_path();
  setenv("REMAKE_AUTOMATION", value.c_str(), 1);
  return true;
}();

int hook_calls = 0;
int flags_seen = 0;
int count_and_scan(int value) {
  EXPECT_EQ(value, 7);
  hook_calls++;
  int size = 0;
  unsigned char* mem = sc68host_get_replay_memory(&size);
  EXPECT_EQ(size, 524288);
  for (int p = 0; mem && p <= size - 5; p++)
    if (mem[p] == 'E' && mem[p + 1] == 'Q' && mem[p + 2] == 'U' && mem[p + 3] == 'A') {
      flags_seen |= mem[p + 5];
      break;
    }
  return 0;
}

void frames(int n) {
  for (int i = 0; i < n; i++) platform_clock_frame();
}

// The longest run of frames whose both channels stay within +-2 of silence.
size_t longest_silence(const std::vector<int16_t>& wav, size_t from, size_t to) {
  size_t best = 0, run = 0;
  for (size_t i = from; i < to && i * 2 + 1 < wav.size(); i++) {
    bool quiet = std::abs(wav[i * 2]) <= 2 && std::abs(wav[i * 2 + 1]) <= 2;
    run = quiet ? run + 1 : 0;
    best = std::max(best, run);
  }
  return best;
}

TEST(Sc68HostLoop, PlaysFromThePrefilledBuffersLoopsAndHooksEveryFrame) {
  std::vector<unsigned char> tune = read_tune(YM_TUNE);
  ASSERT_FALSE(tune.empty());
  sc68host_set_frame_callback(count_and_scan, 7);  // before any start
  sc68host_start(tune.data(), (int)tune.size());
  ASSERT_NE(sc68_device, nullptr);
  // The start prefilled half a second: 25 replay frames at 50 Hz.
  EXPECT_NEAR(hook_calls, 25, 1);
  frames(6);  // paused: silence
  sc68host_resume();
  sc68host_resume();  // a second resume does nothing more
  frames(180);        // three seconds of virtual time
  sc68host_stop();
  sc68host_stop();    // a second stop does nothing
  EXPECT_EQ(sc68_device, nullptr);
  EXPECT_EQ(sc68_api, nullptr);
  // The hook ran once per replay frame of what was rendered: 3 s heard plus up
  // to 0.5 s ahead.
  EXPECT_GE(hook_calls, 150);
  EXPECT_LE(hook_calls, 180);
  EXPECT_NE(flags_seen, 0) << "the marker's flag byte shows the voices' strikes";

  sc68host_set_frame_callback(nullptr, 0);  // the reference render below runs the hook too
  std::vector<int16_t> wav = read_wav(wav_path());
  ASSERT_GE(wav.size(), (size_t)186 * 735 * 2);
  const size_t start = 6 * 735;
  for (size_t i = 0; i < start * 2; i++) ASSERT_EQ(wav[i], 0) << "nothing sounds before the resume";
  // The first half second is what the two prefilled buffers held.
  std::vector<short> ref = reference_render(tune, 2 * SC68_BUFFER_FRAMES, SC68_BUFFER_FRAMES);
  for (size_t i = 0; i < ref.size(); i++) ASSERT_EQ(wav[start * 2 + i], ref[i]) << "sample " << i;
  // Music: a level, no long silence after the intro's first beat, no clipping.
  std::vector<double> left = channel_of(wav, 0, start, 180 * 735);
  EXPECT_GT(rms(left), 500.0);
  EXPECT_LT(longest_silence(wav, start + 4410, start + 180 * 735), (size_t)44100 / 2);
  size_t clipped = 0;
  for (size_t i = start * 2; i < wav.size(); i++) clipped += (wav[i] >= 32767 || wav[i] <= -32768);
  EXPECT_LT(clipped, 10u);
}

}  // namespace
