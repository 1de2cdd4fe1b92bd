// Cost of the mixer: one second of 44100 Hz output from the streams a busy
// title has open (a 44100 Hz 16-bit stereo waveOut ring, a 22050 Hz one, a
// 44100 Hz 8-bit DirectSound loop and a 48000 Hz stream). The figure to read
// is the share of one core: time per iteration / 1 s ("core_percent").
#include "audio_internal.h"
#include "dsound.h"
#include "mmsystem.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

struct Loop {
  HWAVEOUT device = nullptr;
  WAVEHDR header{};
  std::vector<int16_t> pcm;
};

void open_loop(Loop* l, DWORD rate) {
  WAVEFORMATEX f{WAVE_FORMAT_PCM, 2, rate, rate * 4, 4, 16, 0};
  waveOutOpen(&l->device, WAVE_MAPPER, &f, 0, 0, CALLBACK_NULL);
  l->pcm.resize(8192 * 2);
  for (size_t i = 0; i < l->pcm.size(); i++) l->pcm[i] = (int16_t)(i * 37 % 20000 - 10000);
  l->header.lpData = (LPSTR)l->pcm.data();
  l->header.dwBufferLength = (DWORD)l->pcm.size() * 2;
  l->header.dwFlags = WHDR_BEGINLOOP | WHDR_ENDLOOP;
  l->header.dwLoops = 0xFFFFFFFFu;
  waveOutPrepareHeader(l->device, &l->header, sizeof l->header);
  waveOutWrite(l->device, &l->header, sizeof l->header);
}

void close_loop(Loop* l) {
  waveOutReset(l->device);
  waveOutUnprepareHeader(l->device, &l->header, sizeof l->header);
  waveOutClose(l->device);
}

void mix_one_second(benchmark::State& state, int streams) {
  audio_set_test_mode(true);
  Loop loops[3];
  DWORD rates[3] = {44100, 22050, 48000};
  LPDIRECTSOUND ds = nullptr;
  LPDIRECTSOUNDBUFFER buffer = nullptr;
  for (int i = 0; i < streams && i < 3; i++) open_loop(&loops[i], rates[i]);
  if (streams > 3) {
    DirectSoundCreate(nullptr, &ds, nullptr);
    ds->SetCooperativeLevel(reinterpret_cast<HWND>(1), DSSCL_EXCLUSIVE);
    WAVEFORMATEX f{WAVE_FORMAT_PCM, 2, 44100, 88200, 2, 8, 0};
    DSBUFFERDESC d{sizeof(DSBUFFERDESC), DSBCAPS_GLOBALFOCUS, 32768, 0, &f};
    ds->CreateSoundBuffer(&d, &buffer, nullptr);
    buffer->Play(0, 0, DSBPLAY_LOOPING);
  }
  static int16_t out[1024 * 2];
  for (auto _ : state) {
    for (int done = 0; done < AUDIO_RATE; done += 1024) {
      std::lock_guard<std::mutex> g(audio_lock());
      audio_mix_locked(out, 1024);
    }
    benchmark::DoNotOptimize(out);
  }
  // One iteration is one second of sound: seconds per iteration x 100.
  state.counters["core_percent"] = benchmark::Counter((double)state.iterations() / 100.0,
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  for (int i = 0; i < streams && i < 3; i++) close_loop(&loops[i]);
  if (ds) ds->Release();
}

void BM_MixOneSecond(benchmark::State& state) { mix_one_second(state, (int)state.range(0)); }

}  // namespace

BENCHMARK(BM_MixOneSecond)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);
