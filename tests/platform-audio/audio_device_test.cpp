// The real-time path over SDL: no usable audio driver gives the "no device"
// codes; SDL's dummy driver pulls the mixer in real time and completions
// arrive on the notification thread.
#include "dsound.h"
#include "kernel32.h"
#include "mmsystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Takes the audio layer from a failing SDL driver to a working one within a single process, in
// that order. While the driver name is bad, both waveOut and DirectSound must refuse to open, and
// stderr is captured to count the messages. After the switch to the dummy driver, two headers play
// in real time, and the callback reports back to the waiting test through two atomics.
std::atomic<int> done_count{0};
std::atomic<DWORD> done_thread{0};

void CALLBACK on_done(HWAVEOUT, UINT message, DWORD_PTR, DWORD_PTR, DWORD_PTR) {
  if (message != MM_WOM_DONE) return;
  // The thread id is stored before the count goes up, so a test that sees the count reach 2 also
  // sees a valid id.
  done_thread = GetCurrentThreadId();
  done_count++;
}

}  // namespace

TEST(AudioDevice, NoDriverThenTheDummyDriverPlaysInRealTime) {
  // With this variable set, output could go to a wav file instead of an SDL device.
  unsetenv("REMAKE_AUTOMATION");
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  WAVEFORMATEX f{WAVE_FORMAT_PCM, 2, 44100, 176400, 4, 16, 0};
  HWAVEOUT h = nullptr;
  testing::internal::CaptureStderr();
  EXPECT_EQ(waveOutOpen(&h, WAVE_MAPPER, &f, (DWORD_PTR)on_done, 0, CALLBACK_FUNCTION),
            (MMRESULT)MMSYSERR_BADDEVICEID);
  EXPECT_EQ(h, nullptr);
  LPDIRECTSOUND ds = nullptr;
  EXPECT_EQ(DirectSoundCreate(nullptr, &ds, nullptr), DSERR_NODRIVER);
  EXPECT_EQ(waveOutOpen(&h, WAVE_MAPPER, &f, (DWORD_PTR)on_done, 0, CALLBACK_FUNCTION),
            (MMRESULT)MMSYSERR_BADDEVICEID);
  // One line for the program, naming the cause and SDL's own reason.
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(err.find("platform_audio_device_test: no audio device could be opened: "), 0u) << err;
  EXPECT_NE(err.find("no-such-driver"), std::string::npos) << err;
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;

  // The earlier failures must not stick: the next open has to try the driver again.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  ASSERT_EQ(waveOutOpen(&h, WAVE_MAPPER, &f, (DWORD_PTR)on_done, 0, CALLBACK_FUNCTION),
            (MMRESULT)MMSYSERR_NOERROR);
  std::vector<int16_t> pcm(4410 * 2, 1000);  // 0.1 s
  WAVEHDR a{}, b{};
  for (WAVEHDR* x : {&a, &b}) {
    x->lpData = (LPSTR)pcm.data();
    x->dwBufferLength = (DWORD)pcm.size() * 2;
    waveOutPrepareHeader(h, x, sizeof *x);
    waveOutWrite(h, x, sizeof *x);
  }
  // The tick difference is unsigned and so survives a counter wrap; the 5 s limit keeps a stalled
  // driver from hanging the test.
  DWORD start = GetTickCount();
  while (done_count < 2 && GetTickCount() - start < 5000) Sleep(5);
  EXPECT_EQ(done_count.load(), 2);
  EXPECT_NE(done_thread.load(), GetCurrentThreadId());
  EXPECT_TRUE(b.dwFlags & WHDR_DONE);
  MMTIME t{};
  t.wType = TIME_BYTES;
  waveOutGetPosition(h, &t, sizeof t);
  EXPECT_EQ(t.u.cb, 2u * 4410 * 4);
  waveOutUnprepareHeader(h, &a, sizeof a);
  waveOutUnprepareHeader(h, &b, sizeof b);
  EXPECT_EQ(waveOutClose(h), (MMRESULT)MMSYSERR_NOERROR);
}
