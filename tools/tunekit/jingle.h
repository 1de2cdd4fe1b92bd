// Short looping jingles for the tiny two-voice Paula routine: an arpeggio
// over four chords and a bass note on each, in the seed's key.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The routine's step list: frames per step, then (voice 0, voice 1) periods, ended by 0xFFFF.
std::vector<uint8_t> jingle_song(const std::string& seed);
