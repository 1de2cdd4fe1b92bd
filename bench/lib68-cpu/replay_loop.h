// The replay-routine-like loop both 68000 benchmarks run: table reads, MULU, shifts,
// register arithmetic, long stores, DBF, MOVEM to and from the stack, with a timer
// interrupt taken once a frame.
#pragma once
#include <vector>

#include "m68k.h"

namespace replay_loop {

const uint32_t RAM_SIZE = 512 * 1024;
const uint32_t CODE = 0x1000, TABLE = 0x2000, BUFFER = 0x8000, STACK = 0x70000, TIMER = 0x3000;

// 135 instructions a pass of the outer loop
const uint16_t ROUTINE[] = {
    0x43f9, 0x0000, 0x8000,  // lea $8000,a1
    0x41f9, 0x0000, 0x2000,  // lea $2000,a0
    0x7e0f,                  // moveq #15,d7
    0x3018,                  // .l: move.w (a0)+,d0
    0xc0fc, 0x0003,          // mulu #3,d0
    0xe448,                  // lsr.w #2,d0
    0xd240,                  // add.w d0,d1
    0x22c1,                  // move.l d1,(a1)+
    0xe59a,                  // rol.l #2,d2
    0xb342,                  // eor.w d1,d2
    0x51cf, 0xffee,          // dbf d7,.l
    0x4a81,                  // tst.l d1
    0x48e7, 0xf000,          // movem.l d0-d3,-(sp)
    0x4cdf, 0x000f,          // movem.l (sp)+,d0-d3
    0x60d2,                  // bra.s start
};
const double INSTRUCTIONS_PER_PASS = 135.0;

inline void put16(std::vector<uint8_t>& ram, uint32_t a, uint16_t v) {
  ram[a] = (uint8_t)(v >> 8);
  ram[a + 1] = (uint8_t)v;
}
inline void put32(std::vector<uint8_t>& ram, uint32_t a, uint32_t v) {
  put16(ram, a, (uint16_t)(v >> 16));
  put16(ram, a + 2, (uint16_t)v);
}

const int SLICE = 7093790 / 50;  // one PAL frame of a 7.09 MHz 68000

struct Loop {
  std::vector<uint8_t> ram = std::vector<uint8_t>(RAM_SIZE);
  M68kBus bus = {};
  M68kCpu cpu;
  double cycles_per_pass = 0;
};

// Loads the routine and its vectors, resets the CPU, and measures one pass's cycles
// (without interrupts).
inline void setup(Loop* l) {
  std::vector<uint8_t>& ram = l->ram;
  put32(ram, 0, STACK);
  put32(ram, 4, CODE);
  put32(ram, (24 + 6) * 4, TIMER);
  put16(ram, TIMER, 0x5283);  // addq.l #1,d3
  put16(ram, TIMER + 2, 0x4e73);  // rte
  for (size_t i = 0; i < sizeof ROUTINE / sizeof ROUTINE[0]; i++) put16(ram, CODE + 2 * (uint32_t)i, ROUTINE[i]);
  for (uint32_t i = 0; i < 16; i++) put16(ram, TABLE + 2 * i, (uint16_t)(i * 0x1234 + 7));
  l->bus.ram = ram.data();
  l->bus.ram_size = RAM_SIZE;
  M68kCpu* cpu = &l->cpu;
  m68k_init(cpu, &l->bus);
  m68k_reset(cpu);
  m68k_set_sr(cpu, 0x2000);
  const uint64_t c0 = cpu->cycles;
  int passes = 0;
  uint32_t last = m68k_get_pc(cpu);
  while (passes < 4) {
    m68k_execute(cpu, 1);
    uint32_t pc = m68k_get_pc(cpu);
    if (pc == CODE && last != CODE) passes++;
    last = pc;
  }
  l->cycles_per_pass = (double)(cpu->cycles - c0) / 4.0;
}

// One frame: the timer interrupt, then the rest of the frame's cycles. Returns the cycles run.
inline uint64_t frame(Loop* l) {
  m68k_set_irq(&l->cpu, 6);
  uint64_t ran = (uint64_t)m68k_execute(&l->cpu, 100);
  m68k_set_irq(&l->cpu, 0);
  return ran + (uint64_t)m68k_execute(&l->cpu, SLICE - 100);
}

inline double instructions(const Loop* l, uint64_t cycles) {
  return (double)cycles / l->cycles_per_pass * INSTRUCTIONS_PER_PASS;
}

}  // namespace replay_loop
