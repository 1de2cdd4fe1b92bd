// The THX waveOut stream through the audio layer in test mode: the tone comes
// out at its pitch; stop returns only after the worker has ended and the
// device is closed only after every buffer came back.
#include <gtest/gtest.h>

#include <thread>

#include "audio_internal.h"
#include "module_test_util.h"
#include "thx_waveout.h"

namespace {

// Runs during static initialisation, before gtest starts a test, so no stream here is opened with
// test mode still off.
const bool test_mode = [] {
  audio_set_test_mode(true);
  return true;
}();

// Renders whole chunks of 1764 stereo frames, 40 ms each, so the result can run over: 0.1 s asks
// for 8820 values and gets three chunks, 10584. The sleep gives the worker thread time to refill
// returned buffers.
std::vector<int16_t> pull(double seconds, int sleep_ms) {
  std::vector<int16_t> all;
  int16_t chunk[1764 * 2];
  while (all.size() < (size_t)(seconds * 44100 * 2)) {
    audio_test_render(chunk, 1764);
    all.insert(all.end(), chunk, chunk + 1764 * 2);
    std::this_thread::sleep_for(std::chrono::milliseconds(sleep_ms));
  }
  return all;
}

TEST(ThxStream, TitleStartPlaysTheToneAndStops) {
  std::vector<uint8_t> m = read_fixture("thx-tone.thx");
  thx_tune = m.data();
  thx_tune_size = (int)m.size();
  timeBeginPeriod(1);
  ASSERT_EQ(thx_start(), 1);
  ASSERT_EQ(thx_output_start(), 1);
  std::this_thread::sleep_for(std::chrono::milliseconds(60));  // the first pass queues all 16 buffers
  std::vector<double> mono = take_channel(pull(1.2, 35), 2, 0, 4410);
  // Note 37 has period 428 and the wave is 32 samples long, which gives about 261.4 Hz.
  EXPECT_NEAR(pitch_by_spectrum(mono, 44100, 200, 320), 3579545.25 / 428 / 32, 1.5);
  EXPECT_GT(rms_of(mono), 3000);
  thx_stop();
  // A second stop has to be harmless once the stream is already down.
  thx_stop();
  EXPECT_LT(rms_of(take_channel(pull(0.1, 0), 2, 0)), 1);
}

TEST(ThxStream, RefusedModuleStartsNothing) {
  const uint8_t junk[20] = {'T', 'H', 'X', 9};
  thx_tune = junk;
  thx_tune_size = sizeof junk;
  timeBeginPeriod(1);
  EXPECT_EQ(thx_start(), 0);
  EXPECT_EQ(thx_output_start(), 0);
  thx_stop();
}

TEST(ThxStream, OpenDeviceChecksItsArguments) {
  ThxWaveOut out;
  // The third argument is player frames per buffer, the fourth the number of buffers: 0 or 33
  // buffers and 0 frames are refused.
  EXPECT_FALSE(out.open_device(44100, 16, 2, 0, 1.0f, 50));
  EXPECT_FALSE(out.open_device(44100, 16, 2, 33, 1.0f, 50));
  EXPECT_FALSE(out.open_device(44100, 16, 0, 16, 1.0f, 50));
  EXPECT_TRUE(out.stop()) << "no worker: nothing to wait for";
  ThxWaveOut ok;
  ASSERT_TRUE(ok.open_device(44100, 16, 2, 4, 1.0f, 50));
  // 44100 / 50 = 882 samples a frame, times 2 frames, times 2 bytes for mono 16-bit.
  EXPECT_EQ(ok.buffer_bytes(), 3528);
  EXPECT_FALSE(ok.play(nullptr));
  EXPECT_TRUE(ok.set_volume(64));
  EXPECT_TRUE(ok.pause());
  EXPECT_TRUE(ok.resume());
  EXPECT_EQ(ok.unused_operation(1, 2), 0);
  EXPECT_TRUE(ok.uninit());
}

TEST(ThxStream, StopWaitsForTheWorkerWhileBuffersAreQueued) {
  std::vector<uint8_t> m = read_fixture("thx-song.thx");
  for (int round = 0; round < 3; round++) {
    ThxSong* song = thx_song_create();
    ASSERT_TRUE(thx_song_attach_waves(song, nullptr));
    ASSERT_TRUE(thx_song_load(song, m.data(), (int)m.size()));
    ASSERT_TRUE(thx_song_select_subsong(song, 0));
    ThxWaveOut* out = new ThxWaveOut();
    ASSERT_TRUE(out->open_device(44100, 16, 2, 16, 1.0f, 50));
    ASSERT_TRUE(out->play(song));
    ASSERT_TRUE(out->start());
    // Rounds of 0.1, 0.2 and 0.3 s make the stop land at different points of the queue.
    pull(0.1 * (round + 1), 10);
    // The worker reads the song, so it must have ended before the output is deleted and the song
    // freed.
    EXPECT_TRUE(out->stop());
    EXPECT_TRUE(out->uninit());
    delete out;
    thx_song_free(song);
  }
}

}  // namespace
