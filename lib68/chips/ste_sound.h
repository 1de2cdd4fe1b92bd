// Atari STE DMA sound: signed 8-bit frames played from memory at 6258 to 50066 Hz, mono or
// stereo, and the LMC1992 volume/tone controller behind the microwire interface.
// Runs in ticks of the 50066 Hz base rate (160 CPU cycles at 8010613 Hz).
#pragma once
#include <stdint.h>

static const double STE_TICK_RATE = 8010613.0 / 160;

struct SteSound {
  uint8_t control;             // bit 0 play, bit 1 repeat
  uint8_t mode;                // bits 0-1 rate, bit 7 mono
  uint32_t start, end;         // frame registers as written
  uint32_t frame_start, frame_end, cur;   // the frame being played
  int sub;                     // base ticks into the current sample
  float left, right;           // sample being output, -1 .. 1
  uint16_t mw_data, mw_mask;
  float master_gain, left_gain, right_gain;
  int ym_mix;                  // LMC1992 mixing: 0 YM at -12 dB, 1 YM mixed in, 2 YM off
};

void ste_reset(SteSound* s);
uint8_t ste_read(const SteSound* s, int offset);          // offset from 0xFF8900
void ste_write(SteSound* s, int offset, uint8_t value);
// Runs n base ticks; writes stereo samples (after the LMC1992 gains) into out and returns
// how many frame ends passed (each is one event for MFP timer A).
int ste_run(SteSound* s, const uint8_t* ram, uint32_t ram_size, int n, float* out);
float ste_ym_gain(const SteSound* s);                       // gain the LMC1992 gives the YM
