/*
 * Draws numbers from one shared state whose unsigned arithmetic wraps at 32 bits.
 */
#include "scene_random.h"

namespace {
unsigned rand_state = 1;
}

void scene_srand(unsigned seed) { rand_state = seed; }

int scene_rand() {
  rand_state = rand_state * 214013u + 2531011u;
  return (int)((rand_state >> 16) & 0x7FFFu);
}
