// Motorola 68000 interpreter: registers, bus interface and the few verbs callers need.
#pragma once
#include <stdint.h>

// Memory seen by the CPU. Addresses are 24 bits. Accesses inside [0, ram_size) go to
// the flat big-endian RAM block directly; everything else goes to the handlers.
// Long accesses outside RAM are made of two word accesses in the 68000's order. The CPU
// takes `ram` and `ram_size` (at most the 16 MiB of the address space) at the start of every
// call, so a change made while m68k_execute runs counts from the next call.
struct M68kBus {
  uint8_t* ram; uint32_t ram_size;          // flat big-endian RAM at address 0 (may be null/0)
  void* user;
  uint8_t  (*read8)(void* user, uint32_t addr);
  uint16_t (*read16)(void* user, uint32_t addr);
  void (*write8)(void* user, uint32_t addr, uint8_t v);
  void (*write16)(void* user, uint32_t addr, uint16_t v);
  int  (*int_ack)(void* user, int level);   // vector number, or -1 for the autovector (24+level); may be null
};

// a[7] is the live stack pointer. `usp` holds the user stack pointer while the CPU is in
// supervisor mode, `ssp` the supervisor stack pointer while it is in user mode (use
// m68k_get_usp/m68k_get_ssp to read both whatever the mode).
// `pc` is the address of the next prefetch: the two words of the prefetch queue (ir, irc)
// were read from pc-4 and pc-2, so the next instruction is at pc-4 (m68k_get_pc).
struct M68kCpu {
  uint32_t d[8], a[8];
  uint32_t usp, ssp;
  uint16_t sr;
  uint32_t pc;
  int ipl;                 // interrupt level presented by the chips (0..7)
  bool stopped, halted;
  uint64_t cycles;         // total cycles run
  M68kBus* bus;
  uint16_t ir, irc;        // prefetch queue: opcode being executed / next word
  // internal
  int nmi_edge;            // level 7 seen rising, not yet taken
  void* fault_env;         // where an address error unwinds to (a jmp_buf)
  uint32_t fault_addr;     // address error: access address, status word, pc to stack
  uint16_t fault_status;
  uint32_t fault_pc;
  int pc_adj;              // stacked pc of an address error relative to the prefetch address - 2
  int in_exception;        // building a group 1/2 exception frame (the I/N bit of a fault)
  int in_group0;           // building an address-error frame: a fault now halts
  int no_trace;            // the instruction did not complete: no trace exception after it
  int events;              // non-zero while an interrupt, trace, STOP or halt needs the run loop
  // While m68k_execute or m68k_step runs, the condition codes live in these three (the low
  // byte of `sr` is written back when they return): N is the sign of flag_nz and Z its low
  // 32 bits being zero; flag_vc is V << 1 | C, flag_x is X.
  int64_t flag_nz;
  uint32_t flag_vc, flag_x;
  int no_chain;            // one instruction only (m68k_step, a traced instruction): no straight run
  uint64_t run_end;        // m68k_execute: where its budget ends
  uint64_t run_until;      // where the straight run stops: run_end, or 0 while `events` or `no_chain` is set
  uint8_t* ram;            // the bus's RAM, copied at every entry point, with the limits
  uint32_t ram_size;       // of byte, word and long addresses in it (a byte at a is in RAM
  uint32_t ram_end16, ram_end32;  // when a < ram_size, a word when a < ram_end16, a long ram_end32)
};

void m68k_init(M68kCpu* cpu, M68kBus* bus);  // decode table built once per process
void m68k_reset(M68kCpu* cpu);               // SSP from 0, PC from 4, supervisor, mask 7
// Runs whole instructions until at least `cycles` have passed; returns the cycles run.
// A stopped CPU (STOP, waiting for an interrupt) and a halted one (double fault, see
// `halted`; only m68k_reset revives it) consume the budget idly.
int  m68k_execute(M68kCpu* cpu, int cycles);
void m68k_set_irq(M68kCpu* cpu, int level);  // 0..7; level 7 is non-maskable on its rising edge
// m68k_execute reads `sr`, `ipl`, `stopped` and `halted` again at its start, so a host may
// set them directly between calls.
// Runs exactly one instruction (or the exception it raises) with no trace or interrupt
// processing around it; returns its cycles. For tests and debuggers.
int  m68k_step(M68kCpu* cpu);

// Register access.
uint32_t m68k_get_pc(const M68kCpu* cpu);         // address of the next instruction
void     m68k_set_pc(M68kCpu* cpu, uint32_t pc);  // jump: refills the prefetch queue from pc
void     m68k_set_sr(M68kCpu* cpu, uint16_t sr);  // switches stack pointers as the S bit says
uint32_t m68k_get_usp(const M68kCpu* cpu);
uint32_t m68k_get_ssp(const M68kCpu* cpu);
void     m68k_set_usp(M68kCpu* cpu, uint32_t v);
void     m68k_set_ssp(M68kCpu* cpu, uint32_t v);

// Memory access through the CPU's bus (no address-error check), for loaders and hosts.
uint8_t  m68k_read8(M68kCpu* cpu, uint32_t addr);
uint16_t m68k_read16(M68kCpu* cpu, uint32_t addr);
uint32_t m68k_read32(M68kCpu* cpu, uint32_t addr);
void     m68k_write8(M68kCpu* cpu, uint32_t addr, uint8_t v);
void     m68k_write16(M68kCpu* cpu, uint32_t addr, uint16_t v);
void     m68k_write32(M68kCpu* cpu, uint32_t addr, uint32_t v);
