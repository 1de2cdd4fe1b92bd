// Future Composer 1.4 player on DirectSound: a looping buffer of two halves,
// refilled with 10 ticks (8820 frames of 44100 Hz 16-bit stereo) by a worker
// thread that a 40 ms multimedia timer wakes. One tune at a time.
#pragma once

#include "win32_types.h"

// Clear the replay state, open the output for the window, mark the player ready.
void fc14_init(HWND window);
// Read the module (size bytes) into the player; 1 on success, 0 when refused.
int fc14_load_module(const void* module, int size);
// Render both halves and start the looping playback; sets the playing flag.
void fc14_start();
// Stop the output when it was started; waits for the worker thread to end.
void fc14_stop();
// fc14_stop, then clear the replay state.
void fc14_stop_and_clear();
// Music exit hook of the titles that always play this tune: the combined stop
// while the title's music flag (music_started) is set.
void fc14_stop_at_exit();
// Music exit hook of the titles whose dialog offers the XM remix or this tune
// (library fc_remix): stops the XM player when play_original_tune is 0, else
// the combined stop.
void music_stop_at_exit();
