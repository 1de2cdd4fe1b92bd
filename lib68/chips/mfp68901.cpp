/*
 * Models the four timers and the interrupt registers of the chip against an absolute tick count.
 * In a delay mode a timer stores the tick of its next firing and not a running count; mfp_run_to
 * fires what has come due, and reads work the count out from that tick. A firing sets a pending
 * bit if its channel is enabled, and mfp_ack turns a pending channel into a vector number. Call
 * mfp_run_to before reading or writing registers, since both work from mfp->now.
 */
#include "mfp68901.h"
#include <string.h>

// Indexed by the low three mode bits; 0 means stopped.
static const int MFP_PRESCALE[8] = {0, 4, 10, 16, 50, 64, 100, 200};
// Interrupt channel of timers A, B, C and D, used as the bit number in ier, ipr and isr.
static const int MFP_TIMER_CHANNEL[4] = {13, 8, 5, 4};

static int mfp_prescale(const MfpTimer* t) {
  // Mode 8 counts external events through mfp_event, so it has no prescaler and no firing tick.
  if (t->mode == 0 || t->mode == 8) return 0;
  return MFP_PRESCALE[t->mode & 7];
}

void mfp_reset(MfpChip* mfp) {
  memset(mfp, 0, sizeof(*mfp));
  mfp->vr = 0x48;   // as the operating system leaves it: vectors 0x40-0x4F, software end of interrupt
  mfp->gpip = 0xFF;
  for (int i = 0; i < 4; i++) {
    // A data register of 0 stands for 256 counts, so 256 is stored and the periods never become 0.
    mfp->timer[i].data = 256;
    mfp->timer[i].count = 256;
    mfp->timer[i].next_fire = MFP_NEVER;
  }
  mfp->due = MFP_NEVER;
}

static void mfp_fire(MfpChip* mfp, int t) {
  uint16_t bit = (uint16_t)(1u << MFP_TIMER_CHANNEL[t]);
  // A firing on a disabled channel is lost; enabling the channel later does not bring it back.
  if (mfp->ier & bit) mfp->ipr |= bit;
}

// Current count of a timer in delay mode, from its next firing tick.
static int mfp_live_count(const MfpChip* mfp, const MfpTimer* t) {
  int pre = mfp_prescale(t);
  if (!pre || t->next_fire == MFP_NEVER) return t->count;
  uint64_t left = t->next_fire - mfp->now;
  // Rounded up, because a count lasts until its whole prescaler period is over: 9 ticks left at
  // prescaler 4 reads as 3.
  int c = (int)((left + pre - 1) / pre);
  if (c < 1) c = 1;
  if (c > 256) c = 256;
  return c;
}

void mfp_run_to(MfpChip* mfp, uint64_t tick) {
  if (tick < mfp->now) return;
  mfp->now = tick;
  // due is never later than the earliest firing, but may be too early after a timer was stopped;
  // the loop below then fires nothing and works it out again.
  if (tick < mfp->due) return;   // nothing fires yet
  uint64_t due = MFP_NEVER;
  for (int i = 0; i < 4; i++) {
    MfpTimer* t = &mfp->timer[i];
    if (t->next_fire <= tick) {   // a timer not in a delay mode never is due
      uint64_t period = (uint64_t)mfp_prescale(t) * t->data;
      // Catches up on all periods passed, keeping the phase. Several firings in one run leave a
      // single pending bit.
      while (t->next_fire <= tick) {
        mfp_fire(mfp, i);
        t->next_fire += period;
      }
    }
    if (t->next_fire < due) due = t->next_fire;
  }
  mfp->due = due;
}

void mfp_event(MfpChip* mfp, int timer) {
  MfpTimer* t = &mfp->timer[timer];
  if (t->mode != 8) return;
  if (--t->count <= 0) {
    t->count = t->data;
    mfp_fire(mfp, timer);
  }
}

uint64_t mfp_next_event(const MfpChip* mfp) {
  uint64_t best = MFP_NEVER;
  for (int i = 0; i < 4; i++) {
    const MfpTimer* t = &mfp->timer[i];
    uint16_t bit = (uint16_t)(1u << MFP_TIMER_CHANNEL[i]);
    // Channels disabled in ier are skipped, but imr is not consulted, so a masked timer is still
    // reported.
    if (!mfp_prescale(t) || !(mfp->ier & bit)) continue;
    if (t->next_fire < best) best = t->next_fire;
  }
  return best;
}

static void mfp_set_mode(MfpChip* mfp, int i, int mode) {
  MfpTimer* t = &mfp->timer[i];
  // Writing the same mode again must not disturb a running timer's phase.
  if (mode == t->mode) return;
  // Taken before the mode changes, since it needs the old prescaler. A live count of 25 switched
  // to prescaler 10 at tick 1000 fires at 1250.
  t->count = mfp_live_count(mfp, t);
  t->mode = mode;
  int pre = mfp_prescale(t);
  t->next_fire = pre ? mfp->now + (uint64_t)pre * t->count : MFP_NEVER;
  if (t->next_fire < mfp->due) mfp->due = t->next_fire;
}

static void mfp_set_data(MfpChip* mfp, int i, uint8_t v) {
  MfpTimer* t = &mfp->timer[i];
  t->data = v ? v : 256;
  // A running timer keeps its next firing tick, so new data applies from the period after it.
  if (t->mode == 0) t->count = t->data;   // a stopped timer loads its counter too
}

int mfp_ack(MfpChip* mfp) {
  int c = mfp_candidate(mfp);
  if (c < 0) return -1;
  // With vr at 0x48, channel 13 returns 0x4D. Bit 3 of vr also marks the channel in service until
  // software clears its isr bit.
  mfp->ipr &= (uint16_t)~(1u << c);
  if (mfp->vr & 8) mfp->isr |= (uint16_t)(1u << c);
  return (mfp->vr & 0xF0) + c;
}

uint8_t mfp_read(MfpChip* mfp, int reg) {
  switch (reg) {
    case 0: return (uint8_t)((mfp->gpip & mfp->ddr) | (0xFF & ~mfp->ddr));
    case 1: return mfp->aer;
    case 2: return mfp->ddr;
    case 3: return (uint8_t)(mfp->ier >> 8);
    case 4: return (uint8_t)mfp->ier;
    case 5: return (uint8_t)(mfp->ipr >> 8);
    case 6: return (uint8_t)mfp->ipr;
    case 7: return (uint8_t)(mfp->isr >> 8);
    case 8: return (uint8_t)mfp->isr;
    case 9: return (uint8_t)(mfp->imr >> 8);
    case 10: return (uint8_t)mfp->imr;
    case 11: return mfp->vr;
    case 12: return (uint8_t)mfp->timer[0].mode;
    case 13: return (uint8_t)mfp->timer[1].mode;
    case 14: return (uint8_t)((mfp->timer[2].mode << 4) | mfp->timer[3].mode);
    case 15: case 16: case 17: case 18:
      return (uint8_t)mfp_live_count(mfp, &mfp->timer[reg - 15]);
    default:
      if (reg >= 19 && reg <= 23) return mfp->serial[reg - 19];
      return 0xFF;
  }
}

static void mfp_set16(uint16_t* r, int high, uint8_t v) {
  *r = high ? (uint16_t)((*r & 0x00FF) | (v << 8)) : (uint16_t)((*r & 0xFF00) | v);
}

void mfp_write(MfpChip* mfp, int reg, uint8_t v) {
  switch (reg) {
    case 0: mfp->gpip = v; break;
    case 1: mfp->aer = v; break;
    case 2: mfp->ddr = v; break;
    case 3: case 4:
      mfp_set16(&mfp->ier, reg == 3, v);
      mfp->ipr &= mfp->ier;   // a disabled channel is no longer pending
      break;
    case 5: case 6: {         // 0 bits clear, 1 bits leave
      // The other half is kept by its 0xFF: writing 0xDF to register 5 clears only bit 13.
      uint16_t keep = reg == 5 ? (uint16_t)((v << 8) | 0xFF) : (uint16_t)(0xFF00 | v);
      mfp->ipr &= keep;
      break;
    }
    case 7: case 8: {
      uint16_t keep = reg == 7 ? (uint16_t)((v << 8) | 0xFF) : (uint16_t)(0xFF00 | v);
      mfp->isr &= keep;
      break;
    }
    case 9: case 10: mfp_set16(&mfp->imr, reg == 9, v); break;
    case 11:
      mfp->vr = v;
      // Without software end of interrupt no channel stays in service, so old marks are dropped.
      if (!(v & 8)) mfp->isr = 0;
      break;
    case 12: mfp_set_mode(mfp, 0, v & 15); break;
    case 13: mfp_set_mode(mfp, 1, v & 15); break;
    case 14:
      // Timers C and D share this register and have three mode bits each, so neither can reach
      // event mode 8. Changing one leaves the other running, as an equal mode is ignored.
      mfp_set_mode(mfp, 2, (v >> 4) & 7);
      mfp_set_mode(mfp, 3, v & 7);
      break;
    case 15: case 16: case 17: case 18: mfp_set_data(mfp, reg - 15, v); break;
    default:
      if (reg >= 19 && reg <= 23) mfp->serial[reg - 19] = v;
      break;
  }
}
