// Unpacking of PowerPacker-layout blobs, with every read and write bounded.
#include "gfx_decrunch.h"

#include <cstring>

char gfx_packed_tag[5] = "PP20";
int gfx_bits_overrun = 0;

namespace {

const unsigned char* bits_ptr = nullptr;    // next byte is taken below this
const unsigned char* bits_floor = nullptr;  // first byte of the stream
unsigned bits_byte = 0;
int bits_left = 0;

// Also keeps out + offset well within a long.
const int MAX_OFFSET_BITS = 24;

void bits_start(const unsigned char* floor, const unsigned char* top) {
  bits_floor = floor;
  bits_ptr = top;
  bits_byte = 0;
  bits_left = 0;
  // The flag stays set once raised, so each pass has to start by clearing it.
  gfx_bits_overrun = 0;
}

// One pass over the stream; with write 0 it only proves that the stream stays
// inside the blob and the destination.
int unpack(const unsigned char* blob, unsigned char* dest, int size, int len, int write) {
  // No branch depends on dest, so a writing pass follows exactly the path that the dry pass
  // proved.
  int widths[4];
  for (int k = 0; k < 4; ++k) {
    widths[k] = blob[4 + k];
    if (widths[k] > MAX_OFFSET_BITS) return 0;
  }
  bits_start(blob + 8, blob + size - 4);
  long out = len;
  gfx_read_bits(blob[size - 1]);
  if (gfx_bits_overrun) return 0;
  for (;;) {
    if (gfx_read_bits(1) == 0) {
      long count = 1;
      int v;
      do {
        v = gfx_read_bits(2);
        // A group of 3 means another follows: groups 3 and 1 give 1 + 3 + 1 = 5 literal bytes.
        count += v;
        if (gfx_bits_overrun || count > out) return 0;
      } while (v == 3);
      while (count-- > 0) {
        int byte = gfx_read_bits(8);
        --out;
        if (write) dest[out] = (unsigned char)byte;
      }
      if (gfx_bits_overrun) return 0;
      if (out == 0) return 1;
    }
    int kind = gfx_read_bits(2);
    // Kinds 0 to 2 copy 2 to 4 bytes. Kind 3 starts at 5 and adds 3-bit groups while they are 7,
    // so 7 and 2 give 14.
    long length = kind + 2;
    long offset;
    if (kind < 3) {
      offset = gfx_read_bits(widths[kind]);
    } else {
      offset = gfx_read_bits(gfx_read_bits(1) ? widths[3] : 7);
      int v;
      do {
        v = gfx_read_bits(3);
        length += v;
        if (gfx_bits_overrun || length > out) return 0;
      } while (v == 7);
    }
    // The first byte copied comes from out + offset, which must lie in the part already unpacked,
    // below len.
    if (gfx_bits_overrun || length > out || out + offset >= len) return 0;
    while (length-- > 0) {
      --out;
      // Copying singly lets source and target overlap: offset 0 repeats the byte written last.
      if (write) dest[out] = dest[out + offset + 1];
    }
    if (out == 0) return 1;
  }
}

}  // namespace

// Bits leave each byte lowest first but fill the result highest first: 3 bits from 0x06 arrive as
// 0, 1, 1 and give 3. An overrun discards the bits gathered so far.
int gfx_read_bits(int n) {
  unsigned result = 0;
  for (int i = 0; i < n; ++i) {
    if (bits_left == 0) {
      if (bits_ptr == nullptr || bits_ptr <= bits_floor) {
        gfx_bits_overrun = 1;
        return 0;
      }
      --bits_ptr;
      bits_byte = *bits_ptr;
      bits_left = 8;
    }
    result = (result << 1) | (bits_byte & 1u);
    bits_byte >>= 1;
    --bits_left;
  }
  return (int)result;
}

int gfx_packed_length(const char* blob, int size) {
  if (blob == nullptr || size < GFX_PACKED_OVERHEAD) return 0;
  if (std::memcmp(blob, gfx_packed_tag, 4) != 0) return 0;
  const unsigned char* b = (const unsigned char*)blob;
  return (b[size - 4] << 16) | (b[size - 3] << 8) | b[size - 2];
}

int gfx_decrunch(const unsigned char* blob, unsigned char* dest, int size, int unpacked_len) {
  if (blob == nullptr || dest == nullptr || unpacked_len <= 0) return 0;
  // The caller sized dest by unpacked_len, so a different length in the blob is refused before
  // unpacking.
  if (gfx_packed_length((const char*)blob, size) != unpacked_len) return 0;
  if (!unpack(blob, dest, size, unpacked_len, 0)) return 0;
  return unpack(blob, dest, size, unpacked_len, 1);
}
