// Fuzz target of the XM loader, engine and mixer: any input is loaded in both
// layouts and, when accepted, mixed for a few blocks and played once.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "xm_render.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static std::vector<int16_t> out(2 * 1024 * 12);
  for (int layout = 1; layout <= 2; layout++) {
    if (xm_render_open(data, (uint32_t)size, layout, layout == 2)) {
      xm_render_frames(out.data(), 1024 * 12);
      xm_render_close();
    }
  }
  return 0;
}
