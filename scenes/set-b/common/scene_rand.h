// The C run time's random numbers as the titles were built with them: a
// 32-bit state from 1 (or the seed), state = state x 214013 + 2531011, and
// bits 16..30 of the new state returned (0 .. 32767). Every run of a title
// draws the same numbers.
#pragma once

void scene_srand(unsigned seed);
int scene_rand();
