// Amiga Paula: four 8-bit audio channels fed by DMA from chip memory, the interrupt
// enable/request registers, ADKCON modulation, and DMACON. Runs in colour clocks
// (3546895 Hz PAL); the output is the exact average of each channel's held sample over
// every 32 colour clocks (a 110840 Hz stereo stream: channels 0 and 3 left, 1 and 2 right).
#pragma once
#include <stdint.h>

static const double PAULA_CLOCK = 3546895.0;
static const int PAULA_TICK = 32;   // colour clocks per output sample
static const double PAULA_TICK_RATE = PAULA_CLOCK / PAULA_TICK;
static const uint32_t PAULA_NEVER = 0xFFFFFFFFu;

struct PaulaChannel {
  uint32_t lc;          // AUDxLC as written
  uint16_t len, per, vol, dat;
  int active;           // 1 while DMA runs, 2 while playing a CPU-written word
  uint32_t ptr;         // next word to fetch
  uint32_t remain;      // words of the current block still to fetch
  uint16_t word;        // word being played
  int byte_idx;         // 0 high byte, 1 low byte
  int mod_vol_next;     // modulating both: the next word goes to the volume
  int per_count;        // colour clocks left for the current sample
  int sample;           // current output, -128 .. 127
};

static const int PAULA_BLOCK = 256;   // output samples per pass of a run

struct PaulaChip {
  PaulaChannel ch[4];
  uint16_t dmacon, intena, intreq, adkcon;
  int tick_phase;       // colour clocks into the current output sample
  int acc_l, acc_r;     // sums of the output sample begun (sample x volume x colour clocks)
  int diff[(PAULA_BLOCK + 2) * 2];   // a run's differences from one output sample to the next; 0 between runs
};

void paula_reset(PaulaChip* p);
// reg: offset from 0xDFF000 (even). ram is the chip memory (size a power of two).
void paula_write(PaulaChip* p, const uint8_t* ram, uint32_t ram_size, int reg, uint16_t v);
uint16_t paula_read(const PaulaChip* p, int reg);
// Runs cc colour clocks; writes the completed stereo output samples into out, returns their number.
int paula_run(PaulaChip* p, const uint8_t* ram, uint32_t ram_size, int cc, float* out);
uint32_t paula_next_interrupt(const PaulaChip* p);   // colour clocks until an enabled audio interrupt
int paula_irq_level(const PaulaChip* p);             // 68000 level of the highest enabled request
