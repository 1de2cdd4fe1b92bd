// The row converters against a table of pixels, and their choice by format.
#include "dd_convert.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Format {
  const char* name;
  uint32_t bits, red, green, blue;
};

const Format FORMATS[] = {
    {"32 rgb", 32, 0xFF0000, 0xFF00, 0xFF}, {"32 bgr", 32, 0xFF, 0xFF00, 0xFF0000},
    {"24 rgb", 24, 0xFF0000, 0xFF00, 0xFF}, {"24 bgr", 24, 0xFF, 0xFF00, 0xFF0000},
    {"565", 16, 0xF800, 0x7E0, 0x1F},       {"565 bgr", 16, 0x1F, 0x7E0, 0xF800},
    {"555", 16, 0x7C00, 0x3E0, 0x1F},       {"555 bgr", 16, 0x1F, 0x3E0, 0x7C00},
};

// One source pixel and what each format above stores for it, as the value
// whose little-endian bytes are written.
struct PixelCase {
  uint32_t source;
  uint32_t expected[8];
};

const PixelCase PIXELS[] = {
    {0x00FF8040, {0x00FF8040, 0x004080FF, 0xFF8040, 0x4080FF, 0xFC08, 0x441F, 0x7E08, 0x221F}},
    {0x00000000, {0, 0, 0, 0, 0, 0, 0, 0}},
    {0x00FFFFFF, {0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFF, 0xFFFF, 0x7FFF, 0x7FFF}},
    // Low bits below each channel's kept bits are dropped, not rounded.
    {0x00070307, {0x070307, 0x070307, 0x070307, 0x070307, 0x0000, 0x0000, 0x0000, 0x0000}},
    {0x00080408, {0x080408, 0x080408, 0x080408, 0x080408, 0x0821, 0x0821, 0x0401, 0x0401}},
    // The top byte reaches the destination only in the plain 32-bit copy.
    {0xAB123456, {0xAB123456, 0x00563412, 0x123456, 0x563412, 0x11AA, 0x51A2, 0x08CA, 0x28C2}},
    {0xFF0000FF, {0xFF0000FF, 0x00FF0000, 0x0000FF, 0xFF0000, 0x001F, 0xF800, 0x001F, 0x7C00}},
};

TEST(DdConvert, EveryFormatConvertsTheTableOfPixels) {
  for (int f = 0; f < 8; ++f) {
    const Format& format = FORMATS[f];
    DdPixelConverter convert = dd_select_converter(format.bits, format.red, format.green, format.blue);
    ASSERT_NE(convert, nullptr) << format.name;
    const int bytes = (int)format.bits / 8;
    std::vector<uint32_t> row;
    for (const PixelCase& c : PIXELS) row.push_back(c.source);
    // One guard byte past the row: nothing is written beyond count pixels.
    std::vector<unsigned char> out(row.size() * bytes + 1, 0xEE);
    convert(row.data(), out.data(), (int)row.size());
    for (size_t i = 0; i < row.size(); ++i) {
      uint32_t got = 0;
      for (int b = 0; b < bytes; ++b) got |= (uint32_t)out[i * bytes + b] << (8 * b);
      EXPECT_EQ(got, PIXELS[i].expected[f]) << format.name << " pixel " << std::hex << row[i];
    }
    EXPECT_EQ(out.back(), 0xEE) << format.name;
  }
}

TEST(DdConvert, OnlyExactFormatsHaveAConverter) {
  struct Refused {
    uint32_t bits, red, green, blue;
  } refused[] = {
      {8, 0xE0, 0x1C, 0x03},           {15, 0x7C00, 0x3E0, 0x1F},  {16, 0x7C00, 0x7E0, 0x1F},
      {16, 0xF800, 0x7E0, 0x3F},       {24, 0xFF00, 0xFF0000, 0xFF}, {32, 0xFF000000, 0xFF0000, 0xFF00},
      {32, 0xFF0000, 0xFF00, 0xFF00},  {0, 0, 0, 0},
  };
  for (const Refused& r : refused)
    EXPECT_EQ(dd_select_converter(r.bits, r.red, r.green, r.blue), nullptr) << r.bits << " " << std::hex << r.red;
  // The eight formats have eight different converters.
  for (int a = 0; a < 8; ++a)
    for (int b = a + 1; b < 8; ++b)
      EXPECT_NE(dd_select_converter(FORMATS[a].bits, FORMATS[a].red, FORMATS[a].green, FORMATS[a].blue),
                dd_select_converter(FORMATS[b].bits, FORMATS[b].red, FORMATS[b].green, FORMATS[b].blue));
}

}  // namespace
