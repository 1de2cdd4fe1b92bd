// Row converters from the programs' 32-bit 0x00RRGGBB framebuffer to the
// screen surface's format: 32, 24 or 16 bits (565 or 555), either channel
// order; destination pixels packed and little-endian.
#pragma once
#include <cstdint>

typedef void (*DdPixelConverter)(const uint32_t* source, unsigned char* destination, int count);

// The converter whose bit count and masks match exactly, or null.
DdPixelConverter dd_select_converter(uint32_t bits, uint32_t red_mask, uint32_t green_mask, uint32_t blue_mask);
