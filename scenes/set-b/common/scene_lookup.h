// Small lookups of the scenes: glyphs in a charset, bits of 1-bit rows,
// 16.16 fixed point.
#pragma once

// Position of c in the NUL-terminated charset, counted the way the scenes
// walk it: the first character gives 0, another its first position after the
// first; a character found only as the charset's last one, one that does not
// occur, and any character of an empty charset give `absent`.
int scene_charset_index(char c, const char* charset, int absent);

// Non-zero when bit (bit mod 32) of value is set.
inline int scene_bit_test(int value, int bit) { return (int)((unsigned)value & (1u << ((unsigned)bit & 31u))); }

// 16.16 fixed point to int, rounding towards minus infinity.
inline int scene_fix16_to_int(int value) { return value >> 16; }
