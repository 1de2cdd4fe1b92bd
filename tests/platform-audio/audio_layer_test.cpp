// The audio layer driven by hand (test mode): mixer formats, waveOut queue
// semantics, DirectSound buffers, PlaySoundA.
#include "audio_internal.h"
#include "audio_test_util.h"
#include "dsound.h"
#include "mmsystem.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <vector>

namespace {

// Drives the mixer by hand: once test mode is on, sound advances only when a test calls render,
// which returns interleaved stereo frames at 44100 Hz. The tests queue data through waveOut,
// DirectSound or PlaySoundA, render an exact number of frames, and compare samples, positions,
// header flags and completion order with computed values. Completion callbacks collect into a
// Completions object passed as the instance value. Since all streams mix into one output, each
// test has to stop what it started, or its sound would leak into the next test's samples.
struct TestMode : ::testing::Environment {
  void SetUp() override { audio_set_test_mode(true); }
};
// Registered during static initialization, so SetUp runs before the first test. gtest takes
// ownership of the object and deletes it.
const auto* const test_mode_env = ::testing::AddGlobalTestEnvironment(new TestMode);

WAVEFORMATEX format_of(int rate, int channels, int bits) {
  WAVEFORMATEX f{};
  f.wFormatTag = WAVE_FORMAT_PCM;
  f.nChannels = (WORD)channels;
  f.nSamplesPerSec = (DWORD)rate;
  f.wBitsPerSample = (WORD)bits;
  f.nBlockAlign = (WORD)(channels * bits / 8);
  f.nAvgBytesPerSec = f.nBlockAlign * f.nSamplesPerSec;
  return f;
}

std::vector<int16_t> render(int frames) {
  std::vector<int16_t> out((size_t)frames * 2);
  audio_test_render(out.data(), frames);
  return out;
}

// Filled from the notification thread under the lock. The tests read the lists without it,
// directly after render or waveOutReset, so they depend on those calls returning only once the
// callbacks have run.
struct Completions {
  std::mutex lock;
  std::vector<WAVEHDR*> done;
  std::vector<DWORD> thread_ids;
};

void CALLBACK record_done(HWAVEOUT, UINT message, DWORD_PTR instance, DWORD_PTR param1, DWORD_PTR) {
  // Open and close messages also come through here and carry no header in param1.
  if (message != MM_WOM_DONE) return;
  Completions* c = reinterpret_cast<Completions*>(instance);
  std::lock_guard<std::mutex> g(c->lock);
  c->done.push_back(reinterpret_cast<WAVEHDR*>(param1));
  c->thread_ids.push_back(GetCurrentThreadId());
}

}  // namespace

// Runs first: before anything has started the output.
TEST(AudioLayer, WithoutADeviceOpeningFailsWithTheDeviceCodes) {
  audio_test_set_no_device(true);
  WAVEFORMATEX f = format_of(44100, 2, 16);
  HWAVEOUT h = nullptr;
  EXPECT_EQ(waveOutOpen(&h, WAVE_MAPPER, &f, 0, 0, CALLBACK_NULL), (MMRESULT)MMSYSERR_BADDEVICEID);
  EXPECT_EQ(h, nullptr);
  EXPECT_EQ(waveOutGetNumDevs(), 0u);
  LPDIRECTSOUND ds = nullptr;
  EXPECT_EQ(DirectSoundCreate(nullptr, &ds, nullptr), DSERR_NODRIVER);
  EXPECT_EQ(ds, nullptr);
  EXPECT_EQ(FALSE, PlaySoundA(MAKEINTRESOURCEA(1), nullptr, SND_RESOURCE | SND_ASYNC));
  // The switch is global, so it has to be turned back before the later tests open devices.
  audio_test_set_no_device(false);
}

// 8-bit samples are unsigned around 0x80, 16-bit ones are signed little-endian. So 0xFF becomes
// (255 - 128) << 8 = 32512, 0x00 becomes -32768, and the bytes 0x34 0x12 become 0x1234. Mono input
// appears in both output channels.
TEST(AudioMixer, ConvertsEveryFormatToStereo16) {
  struct Case {
    int channels, bits;
    std::vector<uint8_t> bytes;
    std::vector<int16_t> expected;
  } cases[] = {
      {1, 8, {0x80, 0xFF, 0x00}, {0, 0, 127 << 8, 127 << 8, -32768, -32768}},
      {2, 8, {0x90, 0x70}, {16 << 8, -(16 << 8)}},
      {1, 16, {0x34, 0x12, 0x00, 0x80}, {0x1234, 0x1234, -32768, -32768}},
      {2, 16, {0xFF, 0x7F, 0x01, 0x80}, {32767, -32767}},
  };
  for (const Case& c : cases) {
    // Expected holds two samples per frame whatever the source format, so its size gives the frame
    // count, while the byte count varies with the format.
    int frames = (int)c.expected.size() / 2;
    std::vector<int16_t> out(c.expected.size());
    audio_convert_to_stereo16(c.bytes.data(), frames, c.channels, c.bits, out.data());
    EXPECT_EQ(out, c.expected) << c.channels << " channels, " << c.bits << " bits";
  }
}

TEST(WaveOut, PlaysQueuedHeadersBitExactAndCompletesThemInOrderOffTheMixerThread) {
  WAVEFORMATEX f = format_of(44100, 2, 16);
  Completions c;
  HWAVEOUT h = nullptr;
  ASSERT_EQ(waveOutOpen(&h, WAVE_MAPPER, &f, (DWORD_PTR)record_done, (DWORD_PTR)&c, CALLBACK_FUNCTION),
            (MMRESULT)MMSYSERR_NOERROR);
  std::vector<int16_t> pcm(3000 * 2);
  for (size_t i = 0; i < pcm.size(); i++) pcm[i] = (int16_t)(i * 7 - 9000);
  WAVEHDR a{}, b{};
  a.lpData = (LPSTR)pcm.data();
  a.dwBufferLength = 1000 * 4;
  // Pointer arithmetic here is in samples: the first header covers 1000 stereo frames, which is
  // 2000 samples or 4000 bytes, so the second continues exactly where it ends.
  b.lpData = (LPSTR)(pcm.data() + 2000);
  b.dwBufferLength = 2000 * 4;
  // A write before prepare must be refused without queueing anything, otherwise the header would
  // play twice below.
  EXPECT_EQ(waveOutWrite(h, &a, sizeof a), (MMRESULT)WAVERR_UNPREPARED);
  ASSERT_EQ(waveOutPrepareHeader(h, &a, sizeof a), (MMRESULT)MMSYSERR_NOERROR);
  ASSERT_EQ(waveOutPrepareHeader(h, &b, sizeof b), (MMRESULT)MMSYSERR_NOERROR);
  ASSERT_EQ(waveOutWrite(h, &a, sizeof a), (MMRESULT)MMSYSERR_NOERROR);
  ASSERT_EQ(waveOutWrite(h, &b, sizeof b), (MMRESULT)MMSYSERR_NOERROR);
  EXPECT_EQ(a.dwFlags, WHDR_PREPARED | WHDR_INQUEUE);
  // The layer still owns a queued header, so unprepare has to fail until the header is done.
  EXPECT_EQ(waveOutUnprepareHeader(h, &a, sizeof a), (MMRESULT)WAVERR_STILLPLAYING);

  // 500 frames more than were queued, to show that an empty queue gives silence rather than old
  // data.
  std::vector<int16_t> out = render(3500);
  EXPECT_TRUE(std::equal(pcm.begin(), pcm.end(), out.begin()));
  for (size_t i = pcm.size(); i < out.size(); i++) ASSERT_EQ(out[i], 0) << "silence after the queue ran out";
  ASSERT_EQ(c.done.size(), 2u);
  EXPECT_EQ(c.done[0], &a);
  EXPECT_EQ(c.done[1], &b);
  EXPECT_NE(c.thread_ids[0], GetCurrentThreadId());
  // Completion swaps INQUEUE for DONE and leaves PREPARED set, so the header could be written
  // again without a new prepare.
  EXPECT_EQ(a.dwFlags, WHDR_PREPARED | WHDR_DONE);
  MMTIME t{};
  t.wType = TIME_BYTES;
  ASSERT_EQ(waveOutGetPosition(h, &t, sizeof t), (MMRESULT)MMSYSERR_NOERROR);
  // Counts only bytes taken from headers: 3000 frames of 4 bytes, without the 500 silent frames
  // rendered after them.
  EXPECT_EQ(t.u.cb, 3000u * 4);
  EXPECT_EQ(waveOutUnprepareHeader(h, &a, sizeof a), (MMRESULT)MMSYSERR_NOERROR);
  EXPECT_EQ(waveOutUnprepareHeader(h, &b, sizeof b), (MMRESULT)MMSYSERR_NOERROR);
  EXPECT_EQ(waveOutClose(h), (MMRESULT)MMSYSERR_NOERROR);
  // A closed handle must be recognized as stale instead of being used again.
  EXPECT_EQ(waveOutClose(h), (MMRESULT)MMSYSERR_INVALHANDLE);
}

TEST(WaveOut, LoopingHeaderPositionCountsPlayedBytesAndFreezesWhilePaused) {
  WAVEFORMATEX f = format_of(44100, 2, 16);
  HWAVEOUT h = nullptr;
  ASSERT_EQ(waveOutOpen(&h, WAVE_MAPPER, &f, 0, 0, CALLBACK_NULL), (MMRESULT)MMSYSERR_NOERROR);
  std::vector<int16_t> ring(1000 * 2);
  // Values run from 1 to 2000 and never hit 0, so a played sample can't be mistaken for silence.
  for (size_t i = 0; i < ring.size(); i++) ring[i] = (int16_t)(i + 1);
  WAVEHDR hdr{};
  hdr.lpData = (LPSTR)ring.data();
  hdr.dwBufferLength = (DWORD)ring.size() * 2;
  hdr.dwFlags = WHDR_BEGINLOOP | WHDR_ENDLOOP;
  // The largest count serves as an endless loop; the header stays in the queue until waveOutReset.
  hdr.dwLoops = 0xFFFFFFFFu;
  ASSERT_EQ(waveOutPrepareHeader(h, &hdr, sizeof hdr), (MMRESULT)MMSYSERR_NOERROR);
  ASSERT_EQ(waveOutWrite(h, &hdr, sizeof hdr), (MMRESULT)MMSYSERR_NOERROR);
  MMTIME t{};
  auto position = [&] {
    t.wType = TIME_BYTES;
    EXPECT_EQ(waveOutGetPosition(h, &t, sizeof t), (MMRESULT)MMSYSERR_NOERROR);
    EXPECT_EQ(t.wType, (UINT)TIME_BYTES);
    return t.u.cb;
  };
  EXPECT_EQ(position(), 0u);
  std::vector<int16_t> out = render(2500);
  for (int i = 0; i < 2500 * 2; i++) ASSERT_EQ(out[i], ring[i % 2000]) << "sample " << i;
  // The position keeps growing across loop turns: after two and a half turns of the 4000-byte ring
  // it is 10000, not 2000.
  EXPECT_EQ(position(), 2500u * 4);

  ASSERT_EQ(waveOutPause(h), (MMRESULT)MMSYSERR_NOERROR);
  out = render(700);
  for (int16_t s : out) ASSERT_EQ(s, 0);
  EXPECT_EQ(position(), 2500u * 4);

  ASSERT_EQ(waveOutRestart(h), (MMRESULT)MMSYSERR_NOERROR);
  out = render(600);
  // Playback resumes where the pause cut it: 2500 frames are 5000 samples, and 5000 % 2000 = 1000,
  // the middle of the ring. The 600 frames then cross the ring's end once more.
  for (int i = 0; i < 600 * 2; i++) ASSERT_EQ(out[i], ring[(5000 + i) % 2000]);
  EXPECT_EQ(position(), 3100u * 4);
  EXPECT_FALSE(hdr.dwFlags & WHDR_DONE);

  // Close refuses while a header is queued and leaves the device usable, so the reset below still
  // works on it.
  EXPECT_EQ(waveOutClose(h), (MMRESULT)WAVERR_STILLPLAYING);
  ASSERT_EQ(waveOutReset(h), (MMRESULT)MMSYSERR_NOERROR);
  // Reset completes even an endless loop, and the caller's loop flags survive it.
  EXPECT_EQ(hdr.dwFlags, WHDR_PREPARED | WHDR_DONE | WHDR_BEGINLOOP | WHDR_ENDLOOP);
  EXPECT_EQ(position(), 0u);
  EXPECT_EQ(waveOutClose(h), (MMRESULT)MMSYSERR_NOERROR);
}

TEST(WaveOut, FiniteLoopPlaysItsCountThenCompletes) {
  WAVEFORMATEX f = format_of(44100, 1, 16);
  Completions c;
  HWAVEOUT h = nullptr;
  ASSERT_EQ(waveOutOpen(&h, WAVE_MAPPER, &f, (DWORD_PTR)record_done, (DWORD_PTR)&c, CALLBACK_FUNCTION),
            (MMRESULT)MMSYSERR_NOERROR);
  int16_t pcm[100];
  for (int i = 0; i < 100; i++) pcm[i] = (int16_t)(i * 3);
  WAVEHDR hdr{};
  hdr.lpData = (LPSTR)pcm;
  hdr.dwBufferLength = sizeof pcm;
  hdr.dwFlags = WHDR_BEGINLOOP | WHDR_ENDLOOP;
  // The count is the total number of passes, not extra repeats: 3 passes of 100 frames give 300
  // frames, then silence. The header completes once, after the last pass.
  hdr.dwLoops = 3;
  waveOutPrepareHeader(h, &hdr, sizeof hdr);
  waveOutWrite(h, &hdr, sizeof hdr);
  std::vector<int16_t> out = render(400);
  for (int i = 0; i < 300; i++) ASSERT_EQ(out[i * 2], pcm[i % 100]);
  for (int i = 300; i < 400; i++) ASSERT_EQ(out[i * 2], 0);
  EXPECT_EQ(c.done.size(), 1u);
  waveOutUnprepareHeader(h, &hdr, sizeof hdr);
  EXPECT_EQ(waveOutClose(h), (MMRESULT)MMSYSERR_NOERROR);
}

// A loop over several headers: BEGINLOOP on the first (with the count),
// ENDLOOP on the last; its headers complete together when the loop ends,
// and a reset inside the loop returns them from its first header on.
TEST(WaveOut, LoopOverSeveralHeadersRepeatsThemAndCompletesThemInOrder) {
  WAVEFORMATEX f = format_of(44100, 1, 16);
  Completions c;
  HWAVEOUT h = nullptr;
  ASSERT_EQ(waveOutOpen(&h, WAVE_MAPPER, &f, (DWORD_PTR)record_done, (DWORD_PTR)&c, CALLBACK_FUNCTION),
            (MMRESULT)MMSYSERR_NOERROR);
  int16_t pcm[4][50];
  WAVEHDR hdr[4] = {};
  const DWORD flags[4] = {WHDR_BEGINLOOP, 0, WHDR_ENDLOOP, 0};
  for (int k = 0; k < 4; k++) {
    // The thousands digit names the header and the rest the frame, so a wrong sample shows which
    // header was played.
    for (int i = 0; i < 50; i++) pcm[k][i] = (int16_t)(1000 * (k + 1) + i);
    hdr[k].lpData = (LPSTR)pcm[k];
    hdr[k].dwBufferLength = sizeof pcm[k];
    hdr[k].dwFlags = flags[k];
    // Only the header that begins the loop carries the count, here two rounds.
    hdr[k].dwLoops = k == 0 ? 2 : 0;
    ASSERT_EQ(waveOutPrepareHeader(h, &hdr[k], sizeof hdr[k]), (MMRESULT)MMSYSERR_NOERROR);
    ASSERT_EQ(waveOutWrite(h, &hdr[k], sizeof hdr[k]), (MMRESULT)MMSYSERR_NOERROR);
  }
  // Each round is 3 headers of 50 frames, so frame 250 lies in the second round, after its second
  // header. Header 0 has played twice by then and still must not be reported.
  std::vector<int16_t> out = render(250);
  EXPECT_TRUE(c.done.empty()) << "headers inside a running loop stay queued";
  std::vector<int16_t> rest = render(150);
  out.insert(out.end(), rest.begin(), rest.end());
  // Two rounds of headers 0 to 2, then header 3 outside the loop: 7 * 50 = 350 frames, which
  // leaves 50 silent ones of the 400 rendered.
  const int order[7] = {0, 1, 2, 0, 1, 2, 3};
  for (int n = 0; n < 350; n++) ASSERT_EQ(out[n * 2], pcm[order[n / 50]][n % 50]) << "frame " << n;
  for (int n = 350; n < 400; n++) ASSERT_EQ(out[n * 2], 0);
  ASSERT_EQ(c.done.size(), 4u);
  for (int k = 0; k < 4; k++) {
    EXPECT_EQ(c.done[k], &hdr[k]);
    EXPECT_TRUE(hdr[k].dwFlags & WHDR_DONE);
  }

  // Again, reset halfway through the second header of the first round.
  c.done.clear();
  // The headers are still prepared from the first pass, so they can be written again directly,
  // with their old DONE flag set.
  for (int k = 0; k < 4; k++) waveOutWrite(h, &hdr[k], sizeof hdr[k]);
  render(75);
  ASSERT_EQ(waveOutReset(h), (MMRESULT)MMSYSERR_NOERROR);
  // Header 0 has already been played through, yet it comes back with the others because its loop
  // had not ended.
  ASSERT_EQ(c.done.size(), 4u);
  for (int k = 0; k < 4; k++) EXPECT_EQ(c.done[k], &hdr[k]);
  for (WAVEHDR& x : hdr) waveOutUnprepareHeader(h, &x, sizeof x);
  EXPECT_EQ(waveOutClose(h), (MMRESULT)MMSYSERR_NOERROR);
}

TEST(WaveOut, ResetReturnsEveryQueuedHeaderDoneInOrder) {
  WAVEFORMATEX f = format_of(22050, 2, 16);
  Completions c;
  HWAVEOUT h = nullptr;
  ASSERT_EQ(waveOutOpen(&h, WAVE_MAPPER, &f, (DWORD_PTR)record_done, (DWORD_PTR)&c, CALLBACK_FUNCTION),
            (MMRESULT)MMSYSERR_NOERROR);
  std::vector<int16_t> pcm(4000 * 2, 1000);
  WAVEHDR hdr[4] = {};
  for (WAVEHDR& x : hdr) {
    x.lpData = (LPSTR)pcm.data();
    x.dwBufferLength = 1000 * 4;
    waveOutPrepareHeader(h, &x, sizeof x);
    waveOutWrite(h, &x, sizeof x);
  }
  // 100 output frames use only about 50 source frames at 22050 Hz, so the first header of 1000 is
  // still playing when the reset comes.
  render(100);
  EXPECT_TRUE(c.done.empty());
  ASSERT_EQ(waveOutReset(h), (MMRESULT)MMSYSERR_NOERROR);
  ASSERT_EQ(c.done.size(), 4u);
  for (int i = 0; i < 4; i++) {
    EXPECT_EQ(c.done[i], &hdr[i]);
    EXPECT_EQ(hdr[i].dwFlags, WHDR_PREPARED | WHDR_DONE);
  }
  for (WAVEHDR& x : hdr) waveOutUnprepareHeader(h, &x, sizeof x);
  EXPECT_EQ(waveOutClose(h), (MMRESULT)MMSYSERR_NOERROR);
}

TEST(WaveOut, RefusesBadFormatsAndHandles) {
  struct Case {
    // One fault per case: too many channels, an unsupported sample size, a rate that is too low.
    int rate, channels, bits;
  } bad[] = {{44100, 3, 16}, {44100, 2, 12}, {100, 2, 16}};
  for (const Case& c : bad) {
    WAVEFORMATEX f = format_of(c.rate, c.channels, c.bits);
    HWAVEOUT h = nullptr;
    EXPECT_EQ(waveOutOpen(&h, WAVE_MAPPER, &f, 0, 0, CALLBACK_NULL), (MMRESULT)WAVERR_BADFORMAT);
    EXPECT_EQ(h, nullptr);
  }
  WAVEHDR hdr{};
  char data[4];
  hdr.lpData = data;
  hdr.dwBufferLength = 4;
  EXPECT_EQ(waveOutPrepareHeader(nullptr, &hdr, sizeof hdr), (MMRESULT)MMSYSERR_INVALHANDLE);
  // The handle is a valid address that is no device. The header is also unprepared, so this result
  // shows that the handle is checked first.
  EXPECT_EQ(waveOutWrite(reinterpret_cast<HWAVEOUT>(&hdr), &hdr, sizeof hdr), (MMRESULT)MMSYSERR_INVALHANDLE);
  char text[MAXERRORLENGTH];
  EXPECT_EQ(waveOutGetErrorTextA(MMSYSERR_INVALHANDLE, text, sizeof text), (MMRESULT)MMSYSERR_NOERROR);
  EXPECT_STREQ(text, "The specified device handle is invalid.");
}

TEST(AudioMixer, TwoStreamsOfDifferentFormatsMixIntoOne) {
  // A 22050 Hz 8-bit mono level plus a 44100 Hz 16-bit stereo pattern, and a
  // 48000 Hz 1 kHz tone that must keep its pitch through the resampler.
  WAVEFORMATEX f8 = format_of(22050, 1, 8), f16 = format_of(44100, 2, 16), f48 = format_of(48000, 2, 16);
  HWAVEOUT h8 = nullptr, h16 = nullptr, h48 = nullptr;
  ASSERT_EQ(waveOutOpen(&h8, WAVE_MAPPER, &f8, 0, 0, CALLBACK_NULL), (MMRESULT)MMSYSERR_NOERROR);
  ASSERT_EQ(waveOutOpen(&h16, WAVE_MAPPER, &f16, 0, 0, CALLBACK_NULL), (MMRESULT)MMSYSERR_NOERROR);
  std::vector<uint8_t> level(22050, 0x90);  // +16 << 8 = 4096
  std::vector<int16_t> pattern(44100 * 2);
  // Left samples are positive and right ones negative, all below 3000 in size. Added to the level
  // of 4096 they reach 7095 at most, so the sum can be compared exactly with no clipping.
  for (size_t i = 0; i < pattern.size(); i++) pattern[i] = (int16_t)((i % 2 ? -1 : 1) * (int)(i % 3000));
  WAVEHDR a{}, b{};
  a.lpData = (LPSTR)level.data();
  a.dwBufferLength = (DWORD)level.size();
  b.lpData = (LPSTR)pattern.data();
  b.dwBufferLength = (DWORD)pattern.size() * 2;
  waveOutPrepareHeader(h8, &a, sizeof a);
  waveOutPrepareHeader(h16, &b, sizeof b);
  waveOutWrite(h8, &a, sizeof a);
  waveOutWrite(h16, &b, sizeof b);
  std::vector<int16_t> out = render(20000);
  // Starts at frame 8, so the check makes no demand on how the resampled level sets in.
  for (int i = 8; i < 20000; i++) {
    ASSERT_EQ(out[i * 2], 4096 + pattern[i * 2]) << "frame " << i;
    ASSERT_EQ(out[i * 2 + 1], 4096 + pattern[i * 2 + 1]) << "frame " << i;
  }
  MMTIME t{};
  t.wType = TIME_BYTES;
  waveOutGetPosition(h8, &t, sizeof t);
  EXPECT_EQ(t.u.cb, 10000u) << "half the frames at half the rate, one byte each";
  // Both streams still have data queued, and close refuses a device in that state.
  waveOutReset(h8);
  waveOutReset(h16);
  waveOutClose(h8);
  waveOutClose(h16);

  ASSERT_EQ(waveOutOpen(&h48, WAVE_MAPPER, &f48, 0, 0, CALLBACK_NULL), (MMRESULT)MMSYSERR_NOERROR);
  std::vector<int16_t> tone(48000 * 2);
  for (int i = 0; i < 48000; i++) tone[i * 2] = tone[i * 2 + 1] = tone_sample(1000, 12000, i, 48000);
  WAVEHDR c{};
  c.lpData = (LPSTR)tone.data();
  c.dwBufferLength = (DWORD)tone.size() * 2;
  waveOutPrepareHeader(h48, &c, sizeof c);
  waveOutWrite(h48, &c, sizeof c);
  out = render(44100);
  // Skips the first 100 frames, which leaves 44000 of the 44100 rendered.
  std::vector<double> left = channel_of(out, 0, 100, 44000);
  // Integer division gives 997 expected crossings. Played without resampling, the 48000 Hz data
  // would sound at about 919 Hz and fall some 80 crossings short.
  EXPECT_NEAR(rising_crossings(left), 1000 * 44000 / 44100, 2);
  EXPECT_NEAR(rms(left), 12000 / std::sqrt(2.0), 150);
  // Against the ideal tone at the output rate, at the resampler's small delay
  // (found by search, it must be a few source frames at most).
  double best_error = 1e9;
  // Tries delays in hundredths of a source frame. For each, the inner loop takes the worst
  // deviation from the ideal sine, and the smallest of these counts. The 100 added to i makes up
  // for the frames skipped in left.
  for (double delay = 0; delay < 4.0; delay += 0.01) {
    double worst = 0;
    for (size_t i = 0; i < left.size(); i++) {
      double ideal = 12000 * std::sin(2 * M_PI * 1000 * ((double)(i + 100) / 44100 - delay / 48000));
      worst = std::fmax(worst, std::fabs(left[i] - ideal));
    }
    best_error = std::fmin(best_error, worst);
  }
  EXPECT_LT(best_error, 60) << "cubic interpolation of a 1 kHz tone";
  waveOutReset(h48);
  waveOutClose(h48);
}

TEST(WaveOut, VolumeScalesEachChannel) {
  WAVEFORMATEX f = format_of(44100, 2, 16);
  HWAVEOUT h = nullptr;
  ASSERT_EQ(waveOutOpen(&h, WAVE_MAPPER, &f, 0, 0, CALLBACK_NULL), (MMRESULT)MMSYSERR_NOERROR);
  std::vector<int16_t> pcm(200, 20000);
  WAVEHDR hdr{};
  hdr.lpData = (LPSTR)pcm.data();
  hdr.dwBufferLength = 400;
  // The low word is the left channel, the high word the right. 0xFFFF must leave samples
  // unchanged, and 0x8000 halves 20000 to about 10000.
  waveOutSetVolume(h, 0x8000u << 16 | 0xFFFFu);
  waveOutPrepareHeader(h, &hdr, sizeof hdr);
  waveOutWrite(h, &hdr, sizeof hdr);
  std::vector<int16_t> out = render(100);
  EXPECT_EQ(out[0], 20000);
  EXPECT_NEAR(out[1], 10000, 1);
  DWORD v = 0;
  waveOutGetVolume(h, &v);
  EXPECT_EQ(v, 0x8000FFFFu);
  waveOutReset(h);
  waveOutClose(h);
}

namespace {

// Plain COM pointers without a destructor, so each test releases them itself. Releasing ds takes
// the remaining buffers with it, so they must not be touched after that.
struct DsPlayer {
  LPDIRECTSOUND ds = nullptr;
  LPDIRECTSOUNDBUFFER primary = nullptr;
  LPDIRECTSOUNDBUFFER buffer = nullptr;
};

// Sets up the device, its primary buffer and one secondary buffer in the given format. An ASSERT
// that fails here leaves only this helper, not the calling test, which would go on with null
// pointers.
void open_ds(DsPlayer* p, DWORD bytes, WAVEFORMATEX f) {
  ASSERT_EQ(DirectSoundCreate(nullptr, &p->ds, nullptr), DS_OK);
  EXPECT_EQ(p->ds->Initialize(nullptr), DSERR_ALREADYINITIALIZED);
  ASSERT_EQ(p->ds->SetCooperativeLevel(reinterpret_cast<HWND>(1), DSSCL_EXCLUSIVE), DS_OK);
  DSBUFFERDESC d{};
  d.dwSize = sizeof d;
  // A primary buffer is described without size or format, so both fields stay zero here and are
  // filled in only for the secondary buffer.
  d.dwFlags = DSBCAPS_PRIMARYBUFFER;
  ASSERT_EQ(p->ds->CreateSoundBuffer(&d, &p->primary, nullptr), DS_OK);
  ASSERT_EQ(p->primary->SetFormat(&f), DS_OK);
  d.dwFlags = DSBCAPS_GLOBALFOCUS | DSBCAPS_GETCURRENTPOSITION2;
  d.dwBufferBytes = bytes;
  d.lpwfxFormat = &f;
  ASSERT_EQ(p->ds->CreateSoundBuffer(&d, &p->buffer, nullptr), DS_OK);
}

// A range that runs past the buffer's end comes back from Lock as two regions, the second starting
// at the buffer's beginning. The data is split in the same place; without a wrap b2 is 0 and the
// second copy is skipped.
void write_ds(LPDIRECTSOUNDBUFFER b, DWORD offset, const void* data, DWORD bytes) {
  void *p1, *p2;
  DWORD b1, b2;
  ASSERT_EQ(b->Lock(offset, bytes, &p1, &b1, &p2, &b2, 0), DS_OK);
  std::memcpy(p1, data, b1);
  if (b2) std::memcpy(p2, static_cast<const uint8_t*>(data) + b1, b2);
  b->Unlock(p1, b1, p2, b2);
}

}  // namespace

TEST(DirectSound, LoopingBufferRefilledFromItsPlayCursorPlaysAContinuousTone) {
  constexpr DWORD HALF = 2205 * 4;  // 50 ms
  DsPlayer p;
  open_ds(&p, 2 * HALF, format_of(44100, 2, 16));
  long generated = 0;
  // Renders the next 2205 frames of one running tone into the given half. The count carries on
  // between calls, so the halves only join up if they are refilled in turn and in time.
  auto fill_half = [&](int half) {
    std::vector<int16_t> block(HALF / 2);
    for (size_t i = 0; i < block.size() / 2; i++, generated++)
      block[i * 2] = block[i * 2 + 1] = tone_sample(441, 10000, generated);
    write_ds(p.buffer, half * HALF, block.data(), HALF);
  };
  // The Future Composer player's scheme: both halves rendered, then each
  // time the play cursor enters the half last rendered, render the other.
  fill_half(0);
  fill_half(1);
  // Despite its name this holds the half rendered last. When the play cursor enters it, the other
  // half has been played out and can be overwritten.
  int next_half = 1;
  ASSERT_EQ(p.buffer->SetCurrentPosition(0), DS_OK);
  ASSERT_EQ(p.buffer->Play(0, 0, DSBPLAY_LOOPING), DS_OK);
  std::vector<int16_t> heard;
  for (int step = 0; step < 200; step++) {
    std::vector<int16_t> out = render(441);
    heard.insert(heard.end(), out.begin(), out.end());
    DWORD play = 0, write = 0;
    ASSERT_EQ(p.buffer->GetCurrentPosition(&play, &write), DS_OK);
    // Samples times 2 are bytes, taken modulo the 17640-byte buffer. After 5 steps of 441 frames
    // the cursor stands at 8820, the start of half 1, which triggers the first refill of half 0.
    EXPECT_EQ(play, (DWORD)(heard.size() * 2 % (2 * HALF)));
    EXPECT_NE(write, play);
    int half = (int)(play / HALF) & 1;
    if (half == next_half) {
      next_half ^= 1;
      fill_half(next_half);
    }
  }
  // The tone's period is 100 frames and the buffer holds 4410, or 44.1 periods. A half played
  // again without a refill would be a tenth of a period out of phase and fail here.
  for (size_t i = 0; i < heard.size() / 2; i++) ASSERT_EQ(heard[i * 2], tone_sample(441, 10000, (long)i)) << i;

  p.buffer->Stop();
  DWORD frozen = 0, again = 0;
  p.buffer->GetCurrentPosition(&frozen, nullptr);
  std::vector<int16_t> out = render(500);
  p.buffer->GetCurrentPosition(&again, nullptr);
  EXPECT_EQ(frozen, again);
  for (int16_t s : out) ASSERT_EQ(s, 0);
  p.buffer->Release();
  p.primary->Release();
  p.ds->Release();
}

TEST(DirectSound, LockWrapsIntoTwoRegionsAndLossOnlyWhenForced) {
  DsPlayer p;
  open_ds(&p, 1000, format_of(44100, 2, 8));
  void *p1, *p2;
  DWORD b1, b2;
  // 900 + 300 passes the end of the 1000-byte buffer: 100 bytes remain up to the end and 200
  // follow from the start, so p1 lies 900 bytes after p2.
  ASSERT_EQ(p.buffer->Lock(900, 300, &p1, &b1, &p2, &b2, 0), DS_OK);
  EXPECT_EQ(b1, 100u);
  EXPECT_EQ(b2, 200u);
  EXPECT_EQ(static_cast<uint8_t*>(p1) - static_cast<uint8_t*>(p2), 900);
  p.buffer->Unlock(p1, b1, p2, b2);
  ASSERT_EQ(p.buffer->Lock(0, 0, &p1, &b1, &p2, &b2, DSBLOCK_ENTIREBUFFER), DS_OK);
  EXPECT_EQ(b1, 1000u);
  EXPECT_EQ(b2, 0u);
  // Needed because a zero byte in 8-bit audio is the lowest level, not silence.
  std::memset(p1, 128, b1);  // 8-bit silence
  p.buffer->Unlock(p1, b1, p2, b2);
  EXPECT_EQ(p.buffer->Lock(0, 1001, &p1, &b1, &p2, &b2, 0), DSERR_INVALIDPARAM);
  EXPECT_EQ(p.primary->Lock(0, 10, &p1, &b1, &p2, &b2, 0), DSERR_PRIOLEVELNEEDED);

  EXPECT_EQ(p.buffer->SetVolume(0), DS_OK);
  EXPECT_EQ(p.buffer->SetPan(0), DS_OK);
  EXPECT_EQ(p.buffer->SetFrequency(44100), DS_OK);
  // Volume is an attenuation with 0 as its maximum, so positive values are refused.
  EXPECT_EQ(p.buffer->SetVolume(1), DSERR_INVALIDPARAM);
  ASSERT_EQ(p.buffer->Play(0, 0, DSBPLAY_LOOPING), DS_OK);
  // 2000 frames are four turns of the 500-frame buffer, so every byte of it is heard.
  std::vector<int16_t> out = render(2000);
  for (int16_t s : out) ASSERT_EQ(s, 0) << "8-bit 128 is silence";

  dsound_test_lose_buffers();
  // A lost buffer refuses Lock until Restore has been called.
  EXPECT_EQ(p.buffer->Lock(0, 10, &p1, &b1, &p2, &b2, 0), DSERR_BUFFERLOST);
  EXPECT_EQ(p.buffer->Restore(), DS_OK);
  EXPECT_EQ(p.buffer->Lock(0, 10, &p1, &b1, &p2, &b2, 0), DS_OK);
  p.buffer->Unlock(p1, b1, p2, b2);
  // Releasing the device releases the buffers it still holds.
  p.ds->Release();
}

TEST(DirectSound, VolumeAndPanAttenuateInDecibels) {
  DsPlayer p;
  open_ds(&p, 4000, format_of(44100, 2, 16));
  std::vector<int16_t> level(2000, 16000);
  write_ds(p.buffer, 0, level.data(), 4000);
  p.buffer->SetVolume(-600);  // -6 dB: about half
  p.buffer->SetPan(DSBPAN_LEFT);
  p.buffer->Play(0, 0, DSBPLAY_LOOPING);
  std::vector<int16_t> out = render(100);
  // Volume is in hundredths of a decibel: -600 gives 10^(-6/20) = 0.501, so 16000 drops to about
  // 8016. Even indexes are the left channel; full left pan must silence the right one completely.
  EXPECT_NEAR(out[50], 16000 * 0.501, 20);
  EXPECT_EQ(out[51], 0);
  p.ds->Release();
}

namespace {

// Builds a PCM WAV image in memory: a 44-byte header followed by the samples. No pad byte is
// added, so pcm should have an even length.
std::vector<uint8_t> wave_file(int rate, int channels, int bits, const std::vector<uint8_t>& pcm) {
  std::vector<uint8_t> w;
  // Appends the low n bytes of v, lowest first, as RIFF stores its numbers.
  auto put = [&](uint32_t v, int n) {
    for (int i = 0; i < n; i++) w.push_back((uint8_t)(v >> (8 * i)));
  };
  w.insert(w.end(), {'R', 'I', 'F', 'F'});
  // The RIFF size counts what follows this field: 4 bytes for WAVE, 24 for the fmt chunk, 8 for
  // the data chunk's header, then the samples. 300 sample bytes give 336.
  put(36 + (uint32_t)pcm.size(), 4);
  w.insert(w.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  put(16, 4);
  put(1, 2);
  put(channels, 2);
  put(rate, 4);
  put(rate * channels * bits / 8, 4);
  put(channels * bits / 8, 2);
  put(bits, 2);
  w.insert(w.end(), {'d', 'a', 't', 'a'});
  put((uint32_t)pcm.size(), 4);
  w.insert(w.end(), pcm.begin(), pcm.end());
  return w;
}

}  // namespace

TEST(PlaySound, PlaysRegisteredWaveResourcesOnceOrLoopedAndStopsOnNull) {
  // Static because the resource is registered by pointer, and the registration has no counterpart
  // here that would end it with the test.
  static const std::vector<uint8_t> wave = wave_file(44100, 1, 8, std::vector<uint8_t>(300, 0xA0));
  platform_add_wave_resource(104, wave.data(), (DWORD)wave.size());
  EXPECT_FALSE(PlaySoundA(MAKEINTRESOURCEA(105), nullptr, SND_RESOURCE | SND_ASYNC)) << "missing resource";
  for (int16_t s : render(100)) ASSERT_EQ(s, 0);

  ASSERT_TRUE(PlaySoundA(MAKEINTRESOURCEA(104), nullptr, SND_RESOURCE | SND_ASYNC));
  std::vector<int16_t> out = render(400);
  // 0xA0 is 160, so each sample becomes (160 - 128) << 8 = 8192. The 300 mono bytes last 300
  // frames.
  for (int i = 0; i < 300; i++) ASSERT_EQ(out[i * 2], 32 << 8);
  for (int i = 300; i < 400; i++) ASSERT_EQ(out[i * 2], 0);

  ASSERT_TRUE(PlaySoundA(MAKEINTRESOURCEA(104), nullptr, SND_RESOURCE | SND_ASYNC | SND_LOOP));
  // More than three turns of the 300-frame sound, so a gap at any of those joins would show as a
  // wrong sample.
  out = render(1000);
  for (int i = 0; i < 1000; i++) ASSERT_EQ(out[i * 2 + 1], 32 << 8);
  // A null name stops the looping sound, which would otherwise never end by itself.
  ASSERT_TRUE(PlaySoundA(nullptr, nullptr, 0));
  for (int16_t s : render(100)) ASSERT_EQ(s, 0);
}

TEST(Joystick, NoJoystickGivesTheUnpluggedResults) {
  // Test machines have no game controller.
  JOYINFO info{};
  EXPECT_EQ(joyGetPos(JOYSTICKID1, &info), (MMRESULT)JOYERR_UNPLUGGED);
  // An id out of range is a parameter error, distinct from a valid id with nothing attached.
  EXPECT_EQ(joyGetPos(5, &info), (MMRESULT)JOYERR_PARMS);
  EXPECT_EQ(joySetCapture(reinterpret_cast<HWND>(1), JOYSTICKID1, 10, TRUE), (MMRESULT)JOYERR_UNPLUGGED);
  // Release succeeds even though the capture before it was refused.
  EXPECT_EQ(joyReleaseCapture(JOYSTICKID1), (MMRESULT)JOYERR_NOERROR);
}
