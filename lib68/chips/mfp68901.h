// Motorola MC68901 multi-function peripheral as the Atari ST wires it: sixteen interrupt
// channels with enable, pending, in-service and mask registers, a vector register, and
// four timers clocked at 2.4576 MHz. Time is counted in timer-clock ticks.
#pragma once
#include <stdint.h>

static const double MFP_CLOCK = 2457600.0;
static const uint64_t MFP_NEVER = ~(uint64_t)0;

enum { MFP_TIMER_A, MFP_TIMER_B, MFP_TIMER_C, MFP_TIMER_D };

struct MfpTimer {
  int mode;              // 0 stopped, 1-7 delay (prescaler), 8 event count, 9-15 pulse width
  int data;              // reload value written (1..256)
  int count;             // counter while not ticking in delay mode
  uint64_t next_fire;    // tick at which the counter passes 1 -> reload (delay modes)
};

struct MfpChip {
  uint8_t gpip, aer, ddr, vr;
  uint16_t ier, ipr, isr, imr;   // bit n = interrupt channel n ("A" registers = high byte)
  uint8_t serial[5];
  MfpTimer timer[4];
  uint64_t now;                  // ticks
  uint64_t due;                  // no timer fires before this tick (at most the soonest next_fire)
};

// Register numbers: (address - 0xFFFA01) / 2, 0 = GPIP ... 18 = TDDR, 19-23 serial.
void mfp_reset(MfpChip* mfp);
uint8_t mfp_read(MfpChip* mfp, int reg);
void mfp_write(MfpChip* mfp, int reg, uint8_t value);
void mfp_run_to(MfpChip* mfp, uint64_t tick);       // timers fire up to and including tick
// mfp_run_to without the call while no timer is due.
inline void mfp_catch_up(MfpChip* mfp, uint64_t tick) {
  if (tick >= mfp->due) mfp_run_to(mfp, tick);
  else if (tick > mfp->now) mfp->now = tick;
}
void mfp_event(MfpChip* mfp, int timer);            // one input edge for a timer in event mode
uint64_t mfp_next_event(const MfpChip* mfp);        // tick of the next timer interrupt, or MFP_NEVER
// The channel that would be served next (the highest pending and unmasked, unless one as
// high or higher is in service with software end of interrupt), or -1.
inline int mfp_candidate(const MfpChip* mfp) {
  const uint16_t pend = mfp->ipr & mfp->imr;
  if (!pend) return -1;
  const int c = 31 - __builtin_clz(pend);
  if ((mfp->vr & 8) && (mfp->isr >> c)) return -1;
  return c;
}
inline int mfp_irq(const MfpChip* mfp) { return mfp_candidate(mfp) >= 0; }   // 1: the CPU sees level 6
int mfp_ack(MfpChip* mfp);                          // vector of the channel served, -1 if none
