// Offline use of the second player's loader, engine and mixer, without any
// device: for the render tool, the tests, the fuzz target and the benchmark.
// Every song has its own engine record, but the render mixes through the
// player's one block ring, so it must not run while xm2_play is streaming.
#pragma once

#include <cstdint>

#include "xm2.h"

// Loads a module from memory through the memory-file callbacks (registered
// here) and sets the mixer up for it. Returns the song, or NULL when refused.
Xm2Song* xm2_render_open(const void* data, int size);
// Mixes the next blocks of 884 frames and hands out 16-bit stereo frames
// (interleaved). Returns the frames written.
int xm2_render_frames(int16_t* out, int frames);
void xm2_render_close();
