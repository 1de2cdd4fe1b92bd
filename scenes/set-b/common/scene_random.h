// The C run time's random generator as the scenes of sets B and C count on
// it: a 32-bit state that starts at 1 (or the seed given), stepped as
// state x 214013 + 2531011; each draw gives bits 16 to 30 of the new state.
#pragma once

void scene_srand(unsigned seed);
int scene_rand();  // 0 .. 32767
