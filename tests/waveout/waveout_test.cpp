// The waveOut output module in automation mode: the tone a client streams
// through the callback protocol comes out of the WAV; the edge cases.
#include "audio_internal.h"
#include "audio_test_util.h"
#include "platform_clock.h"
#include "waveout.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <string>

namespace {

std::string wav_path() { return ::testing::TempDir() + "waveout_test.wav"; }

// The lambda runs during static initialization, before main, so REMAKE_AUTOMATION is set before a
// test body opens a device. The final 1 lets setenv replace a value inherited from the shell.
const bool automation_set = [] {
  std::string value = "wav=" + wav_path();
  setenv("REMAKE_AUTOMATION", value.c_str(), 1);
  return true;
}();

// The fields must agree with each other: 2 channels of 16 bits make 4 bytes a frame, and 44100 x 4
// = 176400 bytes a second. The closing 0 says that no extra bytes follow.
const PcmFormat STEREO_44K = {1, 2, 44100, 176400, 4, 16, 0};

// A client in the form every back-end uses: four buffers refilled from
// their completion callbacks.
constexpr int FRAMES = 2048;
int16_t pcm[4][FRAMES * 2];
WaveBufferHeader* headers[4];
HWAVEOUT device = nullptr;
// Counts frames over all slots and is not reset per buffer, so the sine's phase runs on from one
// buffer into the next. Restarting it would make a jump that the largest_step check catches.
long generated = 0;
int stop_flag = 0;
std::atomic<int> callbacks{0};

void render(int slot) {
  for (int i = 0; i < FRAMES; i++, generated++) pcm[slot][i * 2] = pcm[slot][i * 2 + 1] = tone_sample(440, 8000, generated);
}

// Each completion unprepares the header before its samples are rewritten, then prepares and queues
// it again with this same function as callback. Once stop_flag is set it returns after the
// unprepare, so the queue is no longer fed.
int buffer_done(HWAVEOUT dev, WaveBufferHeader* header, int slot) {
  callbacks++;
  waveout_unprepare(dev, header);
  if (stop_flag) return 0;
  render(slot);
  waveout_prepare(dev, header, pcm[slot], sizeof pcm[slot]);
  waveout_write(dev, header, buffer_done, slot);
  return 0;
}

int count_calls(HWAVEOUT, WaveBufferHeader*, int) {
  callbacks++;
  return 0;
}

}  // namespace

TEST(WaveoutModule, ToneThroughTheCallbackProtocolComesOutAtPitchAndLevelWithoutGaps) {
  ASSERT_EQ(waveout_device_count(), 1);
  ASSERT_EQ(waveout_open(nullptr, &STEREO_44K, &device), 0);
  ASSERT_NE(device, nullptr);
  // Pausing before the first write keeps the queued buffers from starting, which gives the WAV its
  // ten silent frames at the front.
  EXPECT_EQ(waveout_pause(device), 1);
  for (int s = 0; s < 4; s++) {
    ASSERT_EQ(waveout_alloc_header(&headers[s]), 0);
    render(s);
    waveout_prepare(device, headers[s], pcm[s], sizeof pcm[s]);
    waveout_write(device, headers[s], buffer_done, s);
  }
  for (int i = 0; i < 10; i++) platform_clock_frame();  // paused: silence
  EXPECT_EQ(waveout_restart(device), 1);
  // 120 clock frames of 735 samples need 88200 samples, or about 43 buffers of 2048. The four
  // queued above hold only 8192, so the rest depends on the callbacks; hence the bound of 40 at
  // the end.
  for (int i = 0; i < 120; i++) platform_clock_frame();
  // The flag goes up before the headers are cleared, so a buffer completing in between is not
  // queued again on a device about to close.
  stop_flag = 1;
  for (WaveBufferHeader* h : headers) waveout_clear_header(h);
  waveout_close(device);
  device = nullptr;

  std::vector<int16_t> wav = read_wav(wav_path());
  // 44100 / 60 = 735 stereo frames per clock frame, for 10 paused and 120 playing frames.
  ASSERT_EQ(wav.size(), 130u * 735 * 2);
  for (int i = 0; i < 10 * 735 * 2; i++) ASSERT_EQ(wav[i], 0);
  std::vector<double> left = channel_of(wav, 0, 10 * 735), right = channel_of(wav, 1, 10 * 735);
  ASSERT_EQ(left.size(), 120u * 735);  // two seconds
  // 440 Hz over two seconds crosses zero upward 880 times; one may fall on either edge. A sine of
  // amplitude 8000 has an RMS of about 5657.
  EXPECT_NEAR(rising_crossings(left), 880, 1);
  EXPECT_NEAR(rms(left), 8000 / std::sqrt(2.0), 20);
  // The tone's own steepest step is 2 pi 440 / 44100 x 8000 = 502.
  EXPECT_LT(largest_step(left), 510) << "a gap or a jump between buffers";
  EXPECT_EQ(left, right);
  EXPECT_GT(callbacks.load(), 40);
}

TEST(WaveoutModule, OpenMapsResultsAndAnUnlistedFailureLeavesTheHandleNull) {
  HWAVEOUT h = nullptr;
  EXPECT_EQ(waveout_open(nullptr, nullptr, &h), -2);
  EXPECT_EQ(waveout_open(nullptr, &STEREO_44K, nullptr), -2);
  PcmFormat bad = STEREO_44K;
  bad.bits_per_sample = 12;
  EXPECT_EQ(waveout_open(nullptr, &bad, &h), 5);
  // An unlisted failure returns 0, the same as success, so a caller can recognise it only by the
  // null handle.
  audio_test_fail_next_open(MMSYSERR_ERROR);
  EXPECT_EQ(waveout_open(nullptr, &STEREO_44K, &h), 0);
  EXPECT_EQ(h, nullptr);
  // Every listed failure of the platform and its code here.
  const struct {
    MMRESULT platform;
    int result;
  } failures[] = {{MMSYSERR_BADDEVICEID, 2}, {MMSYSERR_ALLOCATED, 1}, {MMSYSERR_NODRIVER, 3},
                  {MMSYSERR_NOMEM, 4},       {WAVERR_BADFORMAT, 5},   {WAVERR_SYNC, 6},
                  {MMSYSERR_NOTENABLED, 0},  {MMSYSERR_INVALPARAM, 0}};
  for (const auto& f : failures) {
    audio_test_fail_next_open(f.platform);
    EXPECT_EQ(waveout_open(nullptr, &STEREO_44K, &h), f.result) << f.platform;
    EXPECT_EQ(h, nullptr) << f.platform;
  }

  // The title runs on without sound: pause fails, prepare shows the box with
  // the platform's text for an invalid handle, write returns -2 without one.
  EXPECT_EQ(waveout_pause(h), 0);
  WaveBufferHeader* header = nullptr;
  ASSERT_EQ(waveout_alloc_header(&header), 0);
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(waveout_prepare(h, header, pcm[0], sizeof pcm[0]), 0);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "messagebox: Error: The specified device handle is invalid.\n");
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(waveout_write(h, header, count_calls, 0), -2);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(waveout_prepare(h, nullptr, pcm[0], 4), 4);
  EXPECT_EQ(waveout_clear_header(nullptr), -2);
  EXPECT_EQ(waveout_close(nullptr), 0);
  // The user block is reached only through the header's dwUser, so it has to be freed before the
  // header.
  waveout_free_buffer(reinterpret_cast<void*>(header->dwUser));
  EXPECT_EQ(waveout_free_buffer(header), 1);
  EXPECT_EQ(waveout_free_buffer(nullptr), 0);
}

TEST(WaveoutModule, ExtraBytesFollowTheHeadAndAZeroExtraSizeOpensThePlainHead) {
  // The two extra bytes sit in the same object as the format whose last field announces them, so
  // reading that many bytes past the head stays within the struct.
  struct {
    PcmFormat format;
    uint8_t extra[2];
  } with_extra = {{1, 2, 44100, 176400, 4, 16, 2}, {0xAB, 0xCD}};
  HWAVEOUT h = nullptr;
  ASSERT_EQ(waveout_open(nullptr, &with_extra.format, &h), 0);
  waveout_close(h);
  h = nullptr;
  ASSERT_EQ(waveout_open(nullptr, &STEREO_44K, &h), 0);
  waveout_close(h);
}

TEST(WaveoutModule, ClearedHeaderCallbacksDoNothingAndUnprepareLeavesUnpreparedHeadersAlone) {
  HWAVEOUT h = nullptr;
  ASSERT_EQ(waveout_open(nullptr, &STEREO_44K, &h), 0);
  WaveBufferHeader* header = nullptr;
  ASSERT_EQ(waveout_alloc_header(&header), 0);
  EXPECT_EQ(reinterpret_cast<WaveBufferUser*>(header->dwUser)->callback, nullptr);
  EXPECT_EQ(waveout_unprepare(h, header), 0);
  EXPECT_EQ(header->dwFlags, 0u);

  callbacks = 0;
  static int16_t samples[500 * 2];
  // 500 frames are fewer than the 735 of one clock frame, so a single platform_clock_frame call
  // below is enough to finish the buffer.
  waveout_prepare(h, header, samples, sizeof samples);
  waveout_write(h, header, count_calls, 7);
  EXPECT_EQ(reinterpret_cast<WaveBufferUser*>(header->dwUser)->value, 7);
  // The header is cleared while its buffer is still queued. The buffer must still play out and get
  // WHDR_DONE, but count_calls must not run.
  EXPECT_EQ(waveout_clear_header(header), 0);
  EXPECT_EQ(reinterpret_cast<WaveBufferUser*>(header->dwUser)->callback, nullptr);
  EXPECT_EQ(reinterpret_cast<WaveBufferUser*>(header->dwUser)->value, 0);
  platform_clock_frame();  // the buffer plays out and completes
  EXPECT_TRUE(header->dwFlags & WHDR_DONE);
  EXPECT_EQ(callbacks.load(), 0);
  waveout_proc(h, MM_WOM_OPEN, 0, 0, 0);  // other messages are ignored
  waveout_unprepare(h, header);
  waveout_close(h);
}
