// Entry and main-loop forms of the set-D titles remake-429 to remake-455 that
// several scene families share. A title takes the form's rows and adds its
// scene hooks, its texture set and its music exit hook.
#pragma once

#include "shell.h"

namespace setd_loops {

// The sine-bar titles (and their silent members): the start-up dialog with
// option copies, a 720 x 576 window whose client area is that size (640 x 480
// in full screen), no start delay; WM_QUIT and a left press end the loop and
// mouse moves are taken from the queue without being dispatched; before each
// frame the title's page hold runs on the loop's clock (`page_hold`).
ShellTitle setd_sinebar_loop(void (*page_hold)());

// The still screens (a picture with whole pages, a banded text screen): the
// plain start-up dialog, a 640 x 512 window (800 x 600 in full screen), every
// mouse button swallowed by the window procedure, and no frame timing at all:
// each pass without a message draws and swaps; before each frame the title's
// page timer runs (`page_timer`, may be null).
ShellTitle setd_still_loop(void (*page_timer)());

}  // namespace setd_loops
