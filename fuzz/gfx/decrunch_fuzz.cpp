// Fuzz target of the decruncher: any bytes as a blob (its first four bytes
// taken as the tag so every input reaches the stream), and the same bytes
// packed by our packer and unpacked again.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "gfx_decrunch.h"
#include "packer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size >= 4) {
    std::memcpy(gfx_packed_tag, data, 4);
    int length = gfx_packed_length((const char*)data, (int)size);
    if (length > 0 && length <= (1 << 20)) {
      std::vector<unsigned char> dest((size_t)length, 0xAA);
      if (!gfx_decrunch(data, dest.data(), (int)size, length)) {
        for (unsigned char c : dest)
          if (c != 0xAA) std::abort();  // a failed unpack must leave dest alone
      }
    }
  }
  if (size > 0 && size <= 4096) {
    PackerOptions o = PACKER_DEFAULTS;
    std::memcpy(o.tag, "QPK!", 4);
    o.widths[0] = 1 + data[0] % 9;
    std::vector<unsigned char> blob;
    if (!packer_pack(data, size, o, blob)) std::abort();
    std::memcpy(gfx_packed_tag, "QPK!", 4);
    std::vector<unsigned char> out(size);
    if (gfx_packed_length((const char*)blob.data(), (int)blob.size()) != (int)size) std::abort();
    if (!gfx_decrunch(blob.data(), out.data(), (int)blob.size(), (int)size)) std::abort();
    if (std::memcmp(out.data(), data, size) != 0) std::abort();
  }
  return 0;
}
