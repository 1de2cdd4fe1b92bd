// Fuzzes the SC68 loader and, for files it accepts, the start and render of their tracks.
#include <stdint.h>
#include <stddef.h>
#include "api68.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static api68_t* api = api68_init(nullptr);
  static int16_t pcm[2048 * 2];
  if (!api || size > (1u << 20)) return 0;
  if (api68_load_mem(api, data, (int)size) != 0) return 0;
  for (int track = 1; track <= 2; track++) {
    if (api68_play(api, track) != 0) break;
    api68_process(api, pcm, 1);
    api68_process(api, pcm, 2047);
  }
  api68_stop(api);
  return 0;
}
