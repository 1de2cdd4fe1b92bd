// The first XM player: plays one XM module at a time on a mixing thread of its
// own into a looping ring of 16 blocks on the waveOut device.
// Two layouts share this code: layout 1 (44100 Hz, float mixer, mode argument)
// and layout 2 (48000 Hz, integer mixer, flag word, play position, hold, jump,
// play once); layout 3 is layout 2 with the 26-step volume table.
#pragma once

#include <cstdint>

// Chooses the layout for the next xm_play (1, 2 or 3; others are ignored).
// Layout 1 is in force until a title picks another.
void xm_use_layout(int layout);

// Layout 1: mode 1 memory (param = size), mode >= 2 file, mode <= 0 resource.
// Layout 2: flags bit 0 memory, else bit 1 file, else resource; bit 3 plays
// once, bit 4 starts held. Returns the address of the device variable or 0.
void* xm_play(const void* source, intptr_t param, int mode);
int xm_stop();
void xm_pause();
void xm_resume();
void xm_set_volume(int v);
uint32_t xm_get_levels();
uint32_t xm_get_time();
const char* xm_get_title();

// Layout 2.
uint32_t xm_get_position();
void xm_jump_to_order(int n);
void xm_set_hold();
void xm_clear_hold();

// Title hooks.
void xm_start_music(const void* module, int size);
void xm_stop_at_exit();
void xm_stop_at_exit_unless(int music_off);
