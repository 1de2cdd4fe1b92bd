// The looping host in real time on SDL's dummy audio driver: the buffer
// callbacks render on the audio notification thread while the main thread
// stops and starts the music at unlucky moments.
#include "kernel32.h"
#include "sc68host.h"
#include "tune_file.h"

#include <gtest/gtest.h>

#include <atomic>

namespace {

const bool driver_set = [] {
  unsetenv("REMAKE_AUTOMATION");
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  return true;
}();

std::atomic<int> frames_rendered{0};
int count_frames(int) {
  frames_rendered++;
  return 0;
}

TEST(Sc68HostRealTime, StopWhileTheCallbacksRenderAndStartAgain) {
  std::vector<unsigned char> tune = read_tune(PAULA_TUNE);
  ASSERT_FALSE(tune.empty());
  sc68host_set_frame_callback(count_frames, 0);
  for (int round = 0; round < 12; round++) {
    sc68host_start(tune.data(), (int)tune.size());
    if (!sc68_device) GTEST_SKIP() << "no audio output here";
    sc68host_resume();
    // Long enough for a buffer to come back and be rendered again, at a
    // different moment of the callback each round.
    Sleep(240 + 13 * round);
    sc68host_stop();
    EXPECT_EQ(sc68_device, nullptr);
    EXPECT_EQ(sc68_api, nullptr);
  }
  sc68host_set_frame_callback(nullptr, 0);
  // The callbacks did run: more than the two prefilled buffers a round.
  EXPECT_GT(frames_rendered.load(), 12 * 25);
}

}  // namespace
