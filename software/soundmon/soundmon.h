// The music of remake-405: its embedded SoundMon module played through the
// player's own replayer, mixer and DirectSound output.
#pragma once

#include <cstddef>

#include "win32_types.h"

// The module the next soundmon_start plays (the program's data; never changed).
void soundmon_set_module(const void* module, size_t size);
// Stops what plays, prepares the module and starts the player for the
// window. A module that is not one shows "No BS module", an output that
// cannot start "Direct-X error"; the program goes on without music.
void soundmon_start(HWND window);
// Stops and deletes the player and the module.
void soundmon_stop();
