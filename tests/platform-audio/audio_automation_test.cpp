// The audio layer in automation mode: the mix goes to the wav= file in
// virtual time, multimedia timers fire on the virtual clock.
#include "audio_test_util.h"
#include "kernel32.h"
#include "mmsystem.h"
#include "platform_clock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <string>

namespace {

// Runs waveOut and multimedia timers on a clock that moves only when a test calls
// platform_clock_frame, so results can be compared exactly. The output path goes into the
// environment during static initialization, ahead of both tests. The first test queues three
// blocks of a tone, lets the completion callback refill and requeue them, then reads the file back
// and compares it with the same tone formula. The second counts timer fires over a known number of
// frames.
std::string wav_path() { return ::testing::TempDir() + "platform_audio_automation.wav"; }

// Set before anything reads the environment.
const bool automation_set = [] {
  std::string value = "wav=" + wav_path();
  setenv("REMAKE_AUTOMATION", value.c_str(), 1);
  return true;
}();

constexpr int BLOCK = 1000;
constexpr int BLOCKS = 3;
int16_t blocks[BLOCKS][BLOCK * 2];
WAVEHDR headers[BLOCKS];
long generated = 0;
std::atomic<int> refills{0};
std::atomic<bool> stopping{false};

// Continues the tone from the shared sample count, so consecutive blocks join without a phase
// jump. The right channel is the negated left, which exposes swapped or merged channels.
void fill(int b) {
  for (int i = 0; i < BLOCK; i++, generated++) {
    blocks[b][i * 2] = tone_sample(300, 9000, generated);
    blocks[b][i * 2 + 1] = (int16_t)-blocks[b][i * 2];
  }
}

void CALLBACK refill(HWAVEOUT h, UINT message, DWORD_PTR, DWORD_PTR param1, DWORD_PTR) {
  // Open and close notifications reach the same callback, and their param1 is no header.
  if (message != MM_WOM_DONE) return;
  WAVEHDR* hdr = reinterpret_cast<WAVEHDR*>(param1);
  // The index comes from pointer distance, so only elements of headers may be written to this
  // device.
  int b = (int)(hdr - headers);
  waveOutUnprepareHeader(h, hdr, sizeof *hdr);
  // waveOutReset completes the queued headers through this callback too; without this exit they
  // would be refilled and queued again during shutdown.
  if (stopping) return;
  fill(b);
  waveOutPrepareHeader(h, hdr, sizeof *hdr);
  waveOutWrite(h, hdr, sizeof *hdr);
  refills++;
}

std::atomic<int> timer_fires{0};
void CALLBACK count_fire(UINT, UINT, DWORD_PTR, DWORD_PTR, DWORD_PTR) { timer_fires++; }

}  // namespace

TEST(AudioAutomation, WaveOutStreamGoesToTheWavSampleForSampleInVirtualTime) {
  ASSERT_TRUE(platform_clock_is_virtual());
  WAVEFORMATEX f{WAVE_FORMAT_PCM, 2, 44100, 176400, 4, 16, 0};
  HWAVEOUT h = nullptr;
  ASSERT_EQ(waveOutOpen(&h, WAVE_MAPPER, &f, (DWORD_PTR)refill, 0, CALLBACK_FUNCTION), (MMRESULT)MMSYSERR_NOERROR);
  waveOutPause(h);
  for (int b = 0; b < BLOCKS; b++) {
    fill(b);
    headers[b].lpData = (LPSTR)blocks[b];
    headers[b].dwBufferLength = sizeof blocks[b];
    waveOutPrepareHeader(h, &headers[b], sizeof headers[b]);
    waveOutWrite(h, &headers[b], sizeof headers[b]);
  }
  platform_clock_frame();  // one frame of silence while paused
  waveOutRestart(h);
  for (int i = 0; i < 119; i++) platform_clock_frame();
  stopping = true;
  waveOutReset(h);
  for (WAVEHDR& x : headers) waveOutUnprepareHeader(h, &x, sizeof x);
  EXPECT_EQ(waveOutClose(h), (MMRESULT)MMSYSERR_NOERROR);

  std::vector<int16_t> wav = read_wav(wav_path());
  ASSERT_EQ(wav.size(), 120u * 735 * 2) << "735 frames for every frame at 60 fps";
  for (int i = 0; i < 735 * 2; i++) ASSERT_EQ(wav[i], 0);
  for (long n = 0; n < 119 * 735; n++) {
    ASSERT_EQ(wav[(735 + n) * 2], tone_sample(300, 9000, n)) << n;
    ASSERT_EQ(wav[(735 + n) * 2 + 1], -tone_sample(300, 9000, n)) << n;
  }
  // 119 frames of 735 samples are 87465, which finishes 87 whole blocks of 1000.
  EXPECT_EQ(refills.load(), 119 * 735 / BLOCK);
}

TEST(AudioAutomation, TimersFireOnTheVirtualClock) {
  DWORD start = timeGetTime();
  UINT id = timeSetEvent(10, 0, count_fire, 0, TIME_PERIODIC | TIME_CALLBACK_FUNCTION);
  ASSERT_NE(id, 0u);
  HANDLE event = CreateEventA(nullptr, FALSE, FALSE, nullptr);
  UINT id2 = timeSetEvent(40, 40, reinterpret_cast<LPTIMECALLBACK>(event), 0, TIME_PERIODIC | TIME_CALLBACK_EVENT_SET);
  ASSERT_NE(id2, 0u);
  for (int i = 0; i < 60; i++) platform_clock_frame();
  // 60 frames at 60 fps are 1000 ms, so a 10 ms period fires 100 times.
  EXPECT_EQ(timer_fires.load(), 100);
  EXPECT_EQ(WaitForSingleObject(event, 0), WAIT_OBJECT_0);
  EXPECT_EQ(timeKillEvent(id), (MMRESULT)TIMERR_NOERROR);
  EXPECT_EQ(timeKillEvent(id), (MMRESULT)MMSYSERR_INVALPARAM);
  EXPECT_EQ(timeKillEvent(id2), (MMRESULT)TIMERR_NOERROR);
  for (int i = 0; i < 6; i++) platform_clock_frame();
  EXPECT_EQ(timer_fires.load(), 100);
  // 66 frames make exactly 1100 ms only if the clock carries the fraction of each 16.67 ms frame;
  // whole 16 ms steps would give 1056.
  EXPECT_EQ(timeGetTime() - start, 1100u);
  EXPECT_EQ(timeSetEvent(0, 0, count_fire, 0, TIME_ONESHOT), 0u);
  CloseHandle(event);
}
