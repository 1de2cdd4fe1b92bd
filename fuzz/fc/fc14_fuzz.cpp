// Fuzz target of the Future Composer 1.4 loader of the DirectSound player:
// every accepted input is played for 100 ticks.
#include <cstddef>
#include <cstdint>

#include "fc14_core.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 1 << 20) return 0;
  fc14_clear_state();
  fc14_reset_channels();
  if (fc14_load_module(data, (int)size)) {
    fc14_state.ready = fc14_state.playing = 1;
    int16_t out[FC14_FRAMES_PER_TICK * 2];
    for (int t = 0; t < 100; t++) fc14_mix_tick(out);
  }
  return 0;
}
