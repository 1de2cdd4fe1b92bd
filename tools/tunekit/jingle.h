// Short looping tunes for the tiny two-voice routines (Paula or YM-2149): an
// arpeggio over four chords and a bass note on each, in the seed's key, with
// `variations` passes of other arpeggio figures before the loop.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The routine's step list: frames per step, then (voice 0, voice 1) periods, ended by 0xFFFF.
std::vector<uint8_t> jingle_song(const std::string& seed, bool ym = false, int variations = 1);
