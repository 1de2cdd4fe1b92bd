// The run time's pseudo-random generator the programs were made with: a
// 32-bit state, state x 214013 + 2531011, result bits 16..30 (0..32767); the
// state starts at 1 unless seeded. The same draws from the same seed.
#pragma once

void gfx_srand(unsigned seed);
int gfx_rand();
