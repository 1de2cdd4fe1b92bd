// Amiga 12-bit colour fade: one step of every component toward a target.
#pragma once

// 0xRGB; its 8-bit form is each component x 17.
typedef int AmigaColor;

// current moved one step closer to target in each 4-bit component; bits of
// current above bit 11 are dropped.
AmigaColor gfx_fade_amiga_color(AmigaColor target, AmigaColor current);
