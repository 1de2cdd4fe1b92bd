/*
 * Steps each 4-bit component separately, leaving equal ones alone: 0xF80 toward 0x08F becomes
 * 0xE81.
 */
#include "gfx_fade.h"

AmigaColor gfx_fade_amiga_color(AmigaColor target, AmigaColor current) {
  int result = 0;
  for (int shift = 0; shift <= 8; shift += 4) {
    int t = (target >> shift) & 15;
    int c = (current >> shift) & 15;
    if (c > t) --c;
    else if (c < t) ++c;
    result |= c << shift;
  }
  return result;
}
