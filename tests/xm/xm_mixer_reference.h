// The voice mixer and the block conversions as they were first written: one
// plain loop a frame. The player's mixer must give the same bits.
#pragma once

#include "xm_internal.h"

namespace xm_reference {

// Mixes every voice of the rule set that has a sample, in voice order, as
// xm_mix_voices does for an instance holding these voices.
void mix_voices(const XmLayout* L, XmVoice* voices, float* fout, int64_t* iout, int frames);
// As xm_convert_floats and xm_convert_ints.
void convert_floats(const float* in, int16_t* out, int count, int divisor, uint32_t* left, uint32_t* right);
void convert_ints(const int64_t* in, int16_t* out, int count, int64_t mult, uint32_t* left, uint32_t* right);
// The second player's ring samples: nearest (ties to even), limited.
void convert_ring_floats(const float* in, int16_t* out, int count);

}  // namespace xm_reference
