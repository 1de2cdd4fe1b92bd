// Looping host control: track end restart, song switching, repeated start and
// stop, refused tunes.
#include "platform_clock.h"
#include "sc68host.h"
#include "tune_file.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

const bool automation_set = [] {
  setenv("REMAKE_AUTOMATION", "fps=50", 1);
  return true;
}();

TEST(Sc68HostControl, TrackEndRestartsOnTheSameFrameWithoutAGap) {
  std::vector<unsigned char> tune = read_tune(SHORT_TUNE);
  ASSERT_FALSE(tune.empty());
  // Eight rows of five frames: the track ends every 40 replay frames, 0.8 s.
  sc68host_start(tune.data(), (int)tune.size());
  ASSERT_NE(sc68_device, nullptr);
  // The second buffer was rendered in one call across the end; what the
  // callbacks render next restarts at the exact frame. Compare a buffer
  // rendered by the callback with a reference that restarts by itself.
  sc68host_resume();
  for (int i = 0; i < 50; i++) platform_clock_frame();  // one second: the callbacks ran
  // Reference: frame by frame with the restart, from the start.
  api68_init_t init{};
  init.alloc = std::malloc;
  init.free = std::free;
  api68_t* api = api68_init(&init);
  ASSERT_EQ(api68_load_mem(api, tune.data(), (int)tune.size()), 0);
  api68_play(api, 1);
  std::vector<short> ref(6 * SC68_BUFFER_FRAMES * 2);
  api68_process(api, ref.data(), SC68_BUFFER_FRAMES);
  api68_process(api, ref.data() + SC68_BUFFER_FRAMES * 2, SC68_BUFFER_FRAMES);
  int restarts = 0;
  for (int i = 2 * SC68_BUFFER_FRAMES; i < 6 * SC68_BUFFER_FRAMES; i++) {
    if (api68_process(api, &ref[(size_t)i * 2], 1) & API68_LOOP_BIT) {
      restarts++;
      sc68host_api_restart(api);
      api68_process(api, &ref[(size_t)i * 2], 1);
    }
  }
  api68_shutdown(api);
  EXPECT_GE(restarts, 1);
  // The buffers the callbacks rendered last (after one second: the fourth and
  // fifth of the run) hold exactly that.
  for (int k = 0; k < 2; k++) {
    int which = -1;
    for (int b = 2; b < 6; b++)
      if (std::memcmp(sc68_pcm_buffers[k], &ref[(size_t)b * SC68_BUFFER_FRAMES * 2], SC68_BUFFER_BYTES) == 0)
        which = b;
    EXPECT_GE(which, 4) << "buffer " << k;
  }
  // And the restart leaves no silent gap: every 10 ms of the refilled buffers
  // sounds (both voices of the tune play on the left).
  for (size_t i = 2 * SC68_BUFFER_FRAMES; i + 441 <= ref.size() / 2; i += 441) {
    int peak = 0;
    for (size_t k = i; k < i + 441; k++) peak = std::max(peak, std::abs((int)ref[k * 2]));
    EXPECT_GT(peak, 100) << "silence at frame " << i;
  }
  sc68host_stop();
}

TEST(Sc68HostControl, ThreeRightClicksCycleTheSongs) {
  std::vector<unsigned char> tune = read_tune(PAULA_TUNE);
  ASSERT_EQ(tune.size(), 20139u);
  tune_counter = 0;
  sc68host_set_switch_tune(tune.data(), (int)tune.size());
  sc68host_start(tune.data(), (int)tune.size());
  sc68host_resume();
  const unsigned char expected[] = {1, 2, 0};
  std::vector<short> first_frames[3];
  for (unsigned char e : expected) {
    sc68host_next_track();
    EXPECT_EQ(tune_counter, e);
    EXPECT_EQ(tune[SC68_SONG_BYTE_OFFSET], e);
    EXPECT_NE(sc68_device, nullptr);
    EXPECT_EQ(sc68_resumed, 1);
    first_frames[e].assign(sc68_pcm_buffers[0], sc68_pcm_buffers[0] + SC68_BUFFER_FRAMES * 2);
    platform_clock_frame();
  }
  // The songs start at different places of the tune.
  EXPECT_NE(first_frames[0], first_frames[1]);
  EXPECT_NE(first_frames[1], first_frames[2]);
  sc68host_stop();
}

TEST(Sc68HostControl, AStartValueWrittenIntoTheTunePlaysAnotherSong) {
  std::vector<unsigned char> tune = read_tune(START_VALUE_TUNE);
  ASSERT_EQ(tune.size(), 25153u);
  EXPECT_EQ(tune[220], 1);  // as stored
  std::vector<short> first = reference_render(tune, SC68_BUFFER_FRAMES, SC68_BUFFER_FRAMES);
  tune[220] = 41;
  std::vector<short> second = reference_render(tune, SC68_BUFFER_FRAMES, SC68_BUFFER_FRAMES);
  EXPECT_NE(first, second);
}

TEST(Sc68HostControl, TheDialogJingleIsTinyAndPlays) {
  std::vector<unsigned char> jingle = read_tune(JINGLE);
  ASSERT_EQ(jingle.size(), 601u);
  std::vector<short> pcm = reference_render(jingle, 44100, 1);
  double left = 0, right = 0;
  for (size_t i = 0; i < pcm.size(); i += 2) {
    left += (double)pcm[i] * pcm[i];
    right += (double)pcm[i + 1] * pcm[i + 1];
  }
  // The arpeggio on the left, the bass on the right.
  EXPECT_GT(std::sqrt(left / 44100), 1000.0);
  EXPECT_GT(std::sqrt(right / 44100), 1000.0);
}

TEST(Sc68HostControl, RepeatedStartAndStopAndRefusedTunes) {
  std::vector<unsigned char> tune = read_tune(YM_TUNE);
  for (int i = 0; i < 25; i++) {
    sc68host_start(tune.data(), (int)tune.size());
    sc68host_resume();
    for (int f = 0; f < 1 + i % 3; f++) platform_clock_frame();
    sc68host_stop();
  }
  // A tune the library refuses: no device, resume does nothing, stop releases the handle.
  std::vector<unsigned char> junk(600, 0x55);
  sc68host_start(junk.data(), (int)junk.size());
  EXPECT_EQ(sc68_device, nullptr);
  sc68host_resume();
  EXPECT_EQ(sc68_resumed, 0);
  sc68host_stop();
  EXPECT_EQ(sc68_api, nullptr);
  sc68host_stop();  // nothing started: nothing happens
}

}  // namespace
