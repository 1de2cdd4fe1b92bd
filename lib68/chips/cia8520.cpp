/*
 * Models the registers and two countdown timers of the chip. Register writes set latches, control
 * bits and the interrupt mask; cia_run then counts the timers down and records underflows in
 * icr_data. cia_irq compares those flags with the mask, and cia_next_interrupt tells how far to
 * run before one is due. Time passes only in cia_run, so it has to be called up to the moment of a
 * register access for the counts to be current.
 */
#include "cia8520.h"
#include <string.h>

void cia_reset(CiaChip* cia) {
  memset(cia, 0, sizeof(*cia));
  for (int i = 0; i < 2; i++) cia->timer[i].latch = cia->timer[i].count = 0xFFFF;
}

int cia_port_a(const CiaChip* cia) {
  // Input bits read as 1: pra 0x02 with ddra 0x03 gives 0xFE.
  return (cia->pra & cia->ddra) | (0xFF & ~cia->ddra);
}

uint8_t cia_read(CiaChip* cia, int reg) {
  switch (reg) {
    case 0x0: return (uint8_t)cia_port_a(cia);
    case 0x1: return (uint8_t)((cia->prb & cia->ddrb) | (0xFF & ~cia->ddrb));
    case 0x2: return cia->ddra;
    case 0x3: return cia->ddrb;
    case 0x4: return (uint8_t)cia->timer[0].count;
    case 0x5: return (uint8_t)(cia->timer[0].count >> 8);
    case 0x6: return (uint8_t)cia->timer[1].count;
    case 0x7: return (uint8_t)(cia->timer[1].count >> 8);
    case 0xC: return cia->sdr;
    case 0xD: {
      // Bit 7 reports that an unmasked flag was set. The read clears the flags, which also drops
      // cia_irq, so a second read gives 0.
      uint8_t v = cia->icr_data;
      if (v & cia->icr_mask) v |= 0x80;
      cia->icr_data = 0;
      return v;
    }
    case 0xE: return cia->timer[0].cr;
    case 0xF: return cia->timer[1].cr;
    default: return 0;
  }
}

static void cia_write_high(CiaTimer* t, uint8_t v) {
  t->latch = (uint16_t)((t->latch & 0xFF) | (v << 8));
  if (!(t->cr & 1)) t->count = t->latch;    // a stopped timer loads at once
  if (t->cr & 8) {                          // one-shot: writing the high byte starts it
    t->count = t->latch;
    t->cr |= 1;
  }
}

void cia_write(CiaChip* cia, int reg, uint8_t v) {
  switch (reg) {
    case 0x0: cia->pra = v; break;
    case 0x1: cia->prb = v; break;
    case 0x2: cia->ddra = v; break;
    case 0x3: cia->ddrb = v; break;
    case 0x4: cia->timer[0].latch = (uint16_t)((cia->timer[0].latch & 0xFF00) | v); break;
    case 0x5: cia_write_high(&cia->timer[0], v); break;
    case 0x6: cia->timer[1].latch = (uint16_t)((cia->timer[1].latch & 0xFF00) | v); break;
    case 0x7: cia_write_high(&cia->timer[1], v); break;
    case 0xC: cia->sdr = v; break;
    case 0xD:
      // Bit 7 chooses between setting and clearing the mask bits that are 1: 0x81 enables timer A,
      // 0x01 disables it, and the others stay.
      if (v & 0x80) cia->icr_mask |= v & 0x1F;
      else cia->icr_mask &= ~v;
      break;
    case 0xE: case 0xF: {
      CiaTimer* t = &cia->timer[reg - 0xE];
      if (v & 0x10) t->count = t->latch;   // force load (strobe, not stored)
      t->cr = v & ~0x10;
      break;
    }
    default: break;
  }
}

// A running timer underflows on the tick after it reached 0, so it fires every latch + 1 ticks.
void cia_run(CiaChip* cia, uint32_t ticks) {
  for (int i = 0; i < 2; i++) {
    CiaTimer* t = &cia->timer[i];
    uint32_t left = ticks;
    while ((t->cr & 1) && left > 0) {
      // Reaching 0 is not yet an underflow: a count of 5 is at 0 after 5 ticks and fires on the
      // sixth.
      if (left <= t->count) {
        t->count = (uint16_t)(t->count - left);
        break;
      }
      left -= (uint32_t)t->count + 1;
      t->count = t->latch;
      cia->icr_data |= (uint8_t)(1 << i);
      // A one-shot timer stops with its count reloaded, and the cleared start bit ends the loop.
      if (t->cr & 8) t->cr &= ~1;
    }
  }
}

uint32_t cia_next_interrupt(const CiaChip* cia) {
  uint32_t best = CIA_NEVER;
  for (int i = 0; i < 2; i++) {
    const CiaTimer* t = &cia->timer[i];
    if (!(t->cr & 1) || !(cia->icr_mask & (1 << i))) continue;
    // The extra tick is the one that underflows, so a count of 0 is 1 tick away.
    uint32_t d = (uint32_t)t->count + 1;
    if (d < best) best = d;
  }
  return best;
}

int cia_irq(const CiaChip* cia) { return (cia->icr_data & cia->icr_mask) != 0; }
