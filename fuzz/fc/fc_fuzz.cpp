// Fuzz target of the waveOut player's loader ("SMOD" and "FC14"): every input
// is loaded and, when accepted, played for two seconds of mixing.
#include <cstddef>
#include <cstdint>

#include "fc_core.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 1 << 20) return 0;
  if (fc_load(data, (int)size, 0)) {
    fc_reset_channels();
    int8_t mix[882 * 10];
    for (int i = 0; i < 10; i++) fc_fill(mix, sizeof mix);
  }
  fc_unload();
  return 0;
}
