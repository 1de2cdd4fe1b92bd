// The eight row converters and their choice by pixel format. Each channel
// keeps its top bits; nothing is dithered or rounded.
#include "dd_convert.h"

#include <cstring>

namespace {

// Turns rows of 0x00RRGGBB words into the byte layout of a display format. The selection compares
// depth and channel masks with a table and hands back the matching converter, which the caller
// then runs on n pixels with room for 4, 3 or 2 bytes each. Values are stored low byte first, one
// byte at a time, so the target needs no alignment.
void put16(unsigned char* d, uint32_t v) {
  d[0] = (unsigned char)v;
  d[1] = (unsigned char)(v >> 8);
}

void put32(unsigned char* d, uint32_t v) {
  d[0] = (unsigned char)v;
  d[1] = (unsigned char)(v >> 8);
  d[2] = (unsigned char)(v >> 16);
  d[3] = (unsigned char)(v >> 24);
}

void copy_32(const uint32_t* s, unsigned char* d, int n) {
  for (int i = 0; i < n; ++i) put32(d + 4 * i, s[i]);
}

// Unlike copy_32, which passes the top byte through, this clears it.
void swap_32(const uint32_t* s, unsigned char* d, int n) {
  for (int i = 0; i < n; ++i) {
    uint32_t p = s[i];
    put32(d + 4 * i, ((p << 16) & 0xFF0000) | (p & 0xFF00) | ((p >> 16) & 0xFF));
  }
}

// Blue comes first in memory: 0x112233 is stored as 33 22 11.
void bgr_24(const uint32_t* s, unsigned char* d, int n) {
  for (int i = 0; i < n; ++i, d += 3) {
    d[0] = (unsigned char)s[i];
    d[1] = (unsigned char)(s[i] >> 8);
    d[2] = (unsigned char)(s[i] >> 16);
  }
}

void rgb_24(const uint32_t* s, unsigned char* d, int n) {
  for (int i = 0; i < n; ++i, d += 3) {
    d[0] = (unsigned char)(s[i] >> 16);
    d[1] = (unsigned char)(s[i] >> 8);
    d[2] = (unsigned char)s[i];
  }
}

// Green keeps six bits, red and blue five: 0xFF8040 becomes 0xFC08.
void rgb_565(const uint32_t* s, unsigned char* d, int n) {
  for (int i = 0; i < n; ++i) {
    uint32_t p = s[i];
    put16(d + 2 * i, ((p >> 8) & 0xF800) | ((p >> 5) & 0x7E0) | ((p >> 3) & 0x1F));
  }
}

void bgr_565(const uint32_t* s, unsigned char* d, int n) {
  for (int i = 0; i < n; ++i) {
    uint32_t p = s[i];
    put16(d + 2 * i, ((p >> 19) & 0x1F) | ((p >> 5) & 0x7E0) | ((p & 0xF8) << 8));
  }
}

// All channels keep five bits and the top bit stays 0: 0xFF8040 becomes 0x7E08.
void rgb_555(const uint32_t* s, unsigned char* d, int n) {
  for (int i = 0; i < n; ++i) {
    uint32_t p = s[i];
    put16(d + 2 * i, ((p >> 9) & 0x7C00) | ((p >> 6) & 0x3E0) | ((p >> 3) & 0x1F));
  }
}

void bgr_555(const uint32_t* s, unsigned char* d, int n) {
  for (int i = 0; i < n; ++i) {
    uint32_t p = s[i];
    put16(d + 2 * i, ((p >> 19) & 0x1F) | ((p >> 6) & 0x3E0) | ((p & 0xF8) << 7));
  }
}

struct ConverterRow {
  uint32_t bits, red, green, blue;
  DdPixelConverter convert;
};

const ConverterRow CONVERTERS[] = {
    {32, 0xFF0000, 0xFF00, 0xFF, copy_32}, {32, 0xFF, 0xFF00, 0xFF0000, swap_32},
    {24, 0xFF0000, 0xFF00, 0xFF, bgr_24},  {24, 0xFF, 0xFF00, 0xFF0000, rgb_24},
    {16, 0xF800, 0x7E0, 0x1F, rgb_565},    {16, 0x1F, 0x7E0, 0xF800, bgr_565},
    {16, 0x7C00, 0x3E0, 0x1F, rgb_555},    {16, 0x1F, 0x3E0, 0x7C00, bgr_555},
};

}  // namespace

// All four values must match exactly, as the 16-bit rows differ only in their masks. Any other
// format gives null, which the caller has to check.
DdPixelConverter dd_select_converter(uint32_t bits, uint32_t red, uint32_t green, uint32_t blue) {
  for (const ConverterRow& row : CONVERTERS)
    if (row.bits == bits && row.red == red && row.green == green && row.blue == blue) return row.convert;
  return nullptr;
}
