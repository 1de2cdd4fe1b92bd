// Fuzz target of the second player's loader, engine and mixer: any input is
// loaded through the memory file and, when accepted, mixed for a few blocks.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "xm2_render.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static std::vector<int16_t> out(2 * 884 * 12);
  if (size > (1u << 24)) return 0;
  if (xm2_render_open(data, (int)size)) {
    xm2_render_frames(out.data(), 884 * 12);
    xm2_render_close();
  }
  return 0;
}
