// General Instrument / Yamaha YM-2149 sound generator: three square-wave tones, one noise
// generator and one envelope generator. Runs in ticks of 8 chip clocks (250 kHz at 2 MHz),
// the finest step at which any of its outputs can change.
#pragma once
#include <stdint.h>

static const double YM_CLOCK = 2000000.0;
static const double YM_TICK_RATE = YM_CLOCK / 8;

struct YmChip {
  uint8_t reg[16];
  int select;                 // register chosen by the last write to the select port
  int tone_count[3];
  int tone_bit[3];
  int noise_count;
  uint32_t lfsr;              // 17-bit noise shift register
  int noise_bit;
  int env_count;
  int env_pos;                // 0..31 within the current ramp
  int env_attack;             // 1: ramp rises
  int env_holding;            // ramp sequence ended; env_level stays
  int env_level;              // 0..31
};

extern const float YM_LEVELS[32];   // measured output levels, [31] = 1, [0] = 0

void ym_reset(YmChip* ym);
void ym_write(YmChip* ym, int reg, uint8_t value);
uint8_t ym_read(const YmChip* ym, int reg);
// Runs n ticks; writes one mono sample a tick (sum of the channels, 0 .. 3).
void ym_run(YmChip* ym, int n, float* out);

// A register write that takes effect before tick `tick` of a run.
struct YmRegWrite {
  uint32_t tick;
  uint8_t reg, value;
};
// Runs n ticks as ym_run does, with writes (ticks 0 .. n, in order) made as ym_write makes
// them at their ticks: the same samples as runs cut at every write.
void ym_run_writes(YmChip* ym, int n, float* out, const YmRegWrite* writes, int count);
