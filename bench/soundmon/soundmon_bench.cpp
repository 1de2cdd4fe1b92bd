// One pass of the SoundMon worker without its waits: a replay tick and a
// mixed block of 882 stereo frames, on the synth fixture (all four voices
// reshaped every tick) and on the effects fixture.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "soundmon_mixer.h"
#include "soundmon_replay.h"

namespace {

std::vector<uint8_t> read_fixture(const char* name) {
  std::vector<uint8_t> data;
  FILE* f = std::fopen((std::string(MODULE_FIXTURE_DIR) + "/" + name).c_str(), "rb");
  if (!f) return data;
  int c;
  while ((c = std::fgetc(f)) != EOF) data.push_back((uint8_t)c);
  std::fclose(f);
  return data;
}

void BM_TickAndBlock(benchmark::State& state) {
  const char* names[] = {"sm-synth.bp", "sm-effects.bp"};
  std::vector<uint8_t> bytes = read_fixture(names[state.range(0)]);
  SoundMonModule module(bytes.data(), bytes.size());
  if (soundmon_parse_module(&module)) {
    state.SkipWithError("fixture missing");
    return;
  }
  SoundMonMixer mixer;
  soundmon_mixer_create(&mixer, &module, SOUNDMON_VOICES, 1);
  SoundMonReplay replay;
  soundmon_replay_reset(&replay, &module, &mixer);
  for (auto _ : state) {
    soundmon_tick(&replay);
    benchmark::DoNotOptimize(soundmon_mix_block(&mixer));
  }
  soundmon_mixer_destroy(&mixer);
}
BENCHMARK(BM_TickAndBlock)->Arg(0)->Arg(1);

}  // namespace

BENCHMARK_MAIN();
