// MOS 8520 complex interface adapter, as much as replay code uses: the two ports with
// their direction registers, timers A and B counting the E clock (709379 Hz PAL), the
// interrupt control register, and the serial data register as plain storage.
#pragma once
#include <stdint.h>

static const double CIA_CLOCK = 709379.0;
static const uint32_t CIA_NEVER = 0xFFFFFFFFu;

struct CiaTimer {
  uint16_t latch, count;
  uint8_t cr;            // control: bit 0 start, bit 3 one-shot
};

struct CiaChip {
  uint8_t pra, prb, ddra, ddrb, sdr;
  CiaTimer timer[2];
  uint8_t icr_data, icr_mask;
};

// reg: 0 PRA, 1 PRB, 2 DDRA, 3 DDRB, 4-7 timer A/B low/high, 0xC SDR, 0xD ICR, 0xE CRA, 0xF CRB.
void cia_reset(CiaChip* cia);
uint8_t cia_read(CiaChip* cia, int reg);      // reading the ICR clears it
void cia_write(CiaChip* cia, int reg, uint8_t v);
void cia_run(CiaChip* cia, uint32_t ticks);
uint32_t cia_next_interrupt(const CiaChip* cia);   // E ticks until an unmasked timer underflow
int cia_irq(const CiaChip* cia);                   // interrupt line asserted
int cia_port_a(const CiaChip* cia);                // pins of port A (inputs read high)
