// Offline use of the player's loader, engine and mixer, without any device:
// for the render tool, the tests, the fuzz target and the benchmark. It runs on
// an instance of its own, so it may run while xm_play streams; it takes the
// volume set with xm_set_volume at its open.
#pragma once

#include <cstdint>

// Loads a module from memory for the given layout (1, 2 or 3). Returns 1 on
// success, 0 when the module is refused. play_once only matters for layout 2.
int xm_render_open(const void* data, uint32_t size, int layout, int play_once);
// Mixes frames of 16-bit stereo (interleaved) into out through the same block
// production the stream uses. Returns the frames written; fewer than asked
// when a play-once song ended.
int xm_render_frames(int16_t* out, int frames);
// Output rate of the open layout.
uint32_t xm_render_rate();
void xm_render_close();
