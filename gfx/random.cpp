/*
 * Linear congruential generator: gfx_srand sets the state, gfx_rand returns 0 to 32767.
 */
#include "gfx_random.h"

#include <cstdint>

namespace {
uint32_t rand_state = 1;
}

void gfx_srand(unsigned seed) { rand_state = seed; }

int gfx_rand() {
  rand_state = rand_state * 214013u + 2531011u;
  return (int)(rand_state >> 16 & 0x7FFF);
}
