// Fuzz target of the SoundMon loader: every accepted input is prepared twice
// and plays 60 ticks (1.2 s) through the replayer and the mixer.
#include <cstddef>
#include <cstdint>

#include "soundmon_mixer.h"
#include "soundmon_module.h"
#include "soundmon_replay.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 1 << 20) return 0;
  SoundMonModule module(data, size);
  if (soundmon_parse_module(&module) || soundmon_parse_module(&module)) return 0;
  SoundMonMixer mixer;
  if (!soundmon_mixer_create(&mixer, &module, SOUNDMON_VOICES, 1)) return 0;
  SoundMonReplay replay;
  soundmon_replay_reset(&replay, &module, &mixer);
  for (int t = 0; t < 60; ++t) {
    soundmon_tick(&replay);
    soundmon_mix_block(&mixer);
  }
  soundmon_mixer_destroy(&mixer);
  return 0;
}
