// Stopping while a completion callback is rendering: the stop waits for it,
// so the callback never writes into memory the client frees right after
// (the address sanitizer build checks this).
#include "audio_internal.h"
#include "waveout.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>

namespace {

constexpr int FRAMES = 441;
int16_t* buffers[2];
WaveBufferHeader* headers[2];
std::atomic<int> rendering{0};
std::atomic<int> completed{0};

int slow_render(HWAVEOUT dev, WaveBufferHeader* header, int slot) {
  rendering = 1;
  waveout_unprepare(dev, header);
  // Render in steps with pauses, as a replayer busy with a long block would.
  for (int part = 0; part < 8; part++) {
    for (int i = part * FRAMES / 4; i < (part + 1) * FRAMES / 4; i++) buffers[slot][i] = (int16_t)i;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  waveout_prepare(dev, header, buffers[slot], FRAMES * 4);
  waveout_write(dev, header, slow_render, slot);
  completed++;
  rendering = 0;
  return 0;
}

}  // namespace

TEST(WaveoutStop, StoppingWhileACallbackRendersWaitsForIt) {
  audio_set_test_mode(true);
  static const PcmFormat format = {1, 2, 44100, 176400, 4, 16, 0};
  for (int round = 0; round < 5; round++) {
    HWAVEOUT device = nullptr;
    ASSERT_EQ(waveout_open(nullptr, &format, &device), 0);
    completed = 0;
    for (int s = 0; s < 2; s++) {
      buffers[s] = static_cast<int16_t*>(std::calloc(FRAMES * 2, sizeof(int16_t)));
      ASSERT_EQ(waveout_alloc_header(&headers[s]), 0);
      waveout_prepare(device, headers[s], buffers[s], FRAMES * 4);
      waveout_write(device, headers[s], slow_render, s);
    }
    // The "device" plays on another thread, as SDL's callback would.
    std::atomic<bool> playing{true};
    std::thread mixer([&] {
      int16_t out[FRAMES * 2];
      while (playing) {
        {
          std::lock_guard<std::mutex> g(audio_lock());
          audio_mix_locked(out, FRAMES);
        }
        audio_notify_kick();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
      }
    });
    while (completed < 3 + round || !rendering) std::this_thread::yield();
    // The client's stop: clear the callbacks, close, free what they render into.
    for (WaveBufferHeader* h : headers) waveout_clear_header(h);
    EXPECT_EQ(rendering.load(), 0) << "a callback still runs after its header was cleared";
    waveout_close(device);
    for (int s = 0; s < 2; s++) {
      std::free(buffers[s]);
      buffers[s] = nullptr;
      waveout_free_buffer(reinterpret_cast<void*>(headers[s]->dwUser));
      waveout_free_buffer(headers[s]);
    }
    int after = completed;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(completed.load(), after) << "no callback after the stop";
    playing = false;
    mixer.join();
  }
}
