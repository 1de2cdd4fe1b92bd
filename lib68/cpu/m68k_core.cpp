// 68000 interpreter: run loop, exceptions, interrupts, register and memory access.
#include <setjmp.h>
#include <string.h>

#include "m68k_internal.h"

M68kOp m68k_table[65536];

void m68k_init(M68kCpu* c, M68kBus* bus) {
  static const bool built = (m68k_build_table(), true);  // once, thread-safe
  (void)built;
  memset(c, 0, sizeof *c);
  c->bus = bus;
  bus_sync(c);
  c->sr = 0x2700;
}

// The address space outside RAM, and RAM addresses with bits above the 24 the bus decodes.
__attribute__((noinline, cold)) uint8_t m68k_io_r8(M68kCpu* c, uint32_t a) {
  a &= 0xffffff;
  if (a < c->ram_size) return c->ram[a];
  const M68kBus* b = c->bus;
  return b->read8 ? b->read8(b->user, a) : 0xff;
}
__attribute__((noinline, cold)) uint16_t m68k_io_r16(M68kCpu* c, uint32_t a) {
  a &= 0xfffffe;
  if (a + 1 < c->ram_size) return ram_r16(c->ram + a);
  const M68kBus* b = c->bus;
  return b->read16 ? b->read16(b->user, a) : 0xffff;
}
__attribute__((noinline, cold)) uint32_t m68k_io_r32(M68kCpu* c, uint32_t a) {
  const uint32_t hi = m68k_io_r16(c, a);
  return hi << 16 | m68k_io_r16(c, a + 2);
}
__attribute__((noinline, cold)) void m68k_io_w8(M68kCpu* c, uint32_t a, uint8_t v) {
  a &= 0xffffff;
  if (a < c->ram_size) { c->ram[a] = v; return; }
  const M68kBus* b = c->bus;
  if (b->write8) b->write8(b->user, a, v);
}
__attribute__((noinline, cold)) void m68k_io_w16(M68kCpu* c, uint32_t a, uint16_t v) {
  a &= 0xfffffe;
  if (a + 1 < c->ram_size) { ram_w16(c->ram + a, v); return; }
  const M68kBus* b = c->bus;
  if (b->write16) b->write16(b->user, a, v);
}
__attribute__((noinline, cold)) void m68k_io_w32(M68kCpu* c, uint32_t a, uint32_t v, bool low_first) {
  if (low_first) { m68k_io_w16(c, a + 2, (uint16_t)v); m68k_io_w16(c, a, (uint16_t)(v >> 16)); }
  else { m68k_io_w16(c, a, (uint16_t)(v >> 16)); m68k_io_w16(c, a + 2, (uint16_t)v); }
}

void m68k_set_sr_internal(M68kCpu* c, uint16_t sr) { sr_load(c, sr); }

void m68k_set_sr(M68kCpu* c, uint16_t sr) { m68k_set_sr_internal(c, sr); }
uint32_t m68k_get_usp(const M68kCpu* c) { return (c->sr & SR_S) ? c->usp : c->a[7]; }
uint32_t m68k_get_ssp(const M68kCpu* c) { return (c->sr & SR_S) ? c->a[7] : c->ssp; }
void m68k_set_usp(M68kCpu* c, uint32_t v) { if (c->sr & SR_S) c->usp = v; else c->a[7] = v; }
void m68k_set_ssp(M68kCpu* c, uint32_t v) { if (c->sr & SR_S) c->a[7] = v; else c->ssp = v; }
uint32_t m68k_get_pc(const M68kCpu* c) { return c->pc - 4; }

void m68k_set_pc(M68kCpu* c, uint32_t pc) {
  bus_sync(c);
  c->ir = bus_r16(c, pc & ~1u);
  c->irc = bus_r16(c, (pc & ~1u) + 2);
  c->pc = pc + 4;
  c->stopped = false;
  events_update(c);
}

uint8_t m68k_read8(M68kCpu* c, uint32_t a) { bus_sync(c); return bus_r8(c, a); }
uint16_t m68k_read16(M68kCpu* c, uint32_t a) { bus_sync(c); return bus_r16(c, a & ~1u); }
uint32_t m68k_read32(M68kCpu* c, uint32_t a) { bus_sync(c); return bus_r32(c, a & ~1u); }
void m68k_write8(M68kCpu* c, uint32_t a, uint8_t v) { bus_sync(c); bus_w8(c, a, v); }
void m68k_write16(M68kCpu* c, uint32_t a, uint16_t v) { bus_sync(c); bus_w16(c, a & ~1u, v); }
void m68k_write32(M68kCpu* c, uint32_t a, uint32_t v) { bus_sync(c); bus_w32(c, a & ~1u, v); }

void m68k_reset(M68kCpu* c) {
  c->halted = c->stopped = false;
  c->in_exception = c->in_group0 = 0;
  c->sr = 0x2700;
  ccr_set(c, 0);
  c->a[7] = m68k_read32(c, 0);
  uint32_t pc = m68k_read32(c, 4);
  m68k_set_pc(c, pc);
  c->cycles += 40;
}

void m68k_set_irq(M68kCpu* c, int level) {
  level &= 7;
  if (level == c->ipl) return;   // hosts present their level after every access: mostly the same
  if (level == 7) c->nmi_edge = 1;
  c->ipl = level;
  events_update(c);
}

// An exception frame and its vector through the bus, a word at a time in the 68000's order
// (a frame outside RAM, or an odd stack pointer's address error).
uint32_t m68k_exception_frame_bus(M68kCpu* c, uint32_t sp, uint16_t old, uint32_t pc, uint32_t at) {
  wr<2>(c, sp + 4, (uint16_t)pc);
  wr<2>(c, sp, old);
  wr<2>(c, sp + 2, (uint16_t)(pc >> 16));
  return rd<4>(c, at);
}

void m68k_exception(M68kCpu* c, int vector, uint32_t pc, int internal, int mask) {
  exception_enter(c, vector, pc, internal, mask);
}

void m68k_privilege(M68kCpu* c) { c->no_trace = 1; m68k_exception(c, VEC_PRIVILEGE, c->pc - 4, 6); }
void m68k_illegal(M68kCpu* c) {
  int vec = VEC_ILLEGAL;
  if ((c->ir & 0xf000) == 0xa000) vec = VEC_LINE_A;
  else if ((c->ir & 0xf000) == 0xf000) vec = VEC_LINE_F;
  c->no_trace = 1;
  m68k_exception(c, vec, c->pc - 4, 6);
}

void m68k_address_error(M68kCpu* c, uint32_t addr, bool read, int fc) {
  c->fault_addr = addr;
  c->fault_status = (uint16_t)((c->ir & 0xffe0) | (read ? 0x10 : 0) | (c->in_exception ? 8 : 0) | fc_of(c, fc));
  c->fault_pc = c->pc - 2 + (uint32_t)c->pc_adj;
  longjmp(*(jmp_buf*)c->fault_env, 1);
}

// The address-error exception (group 0): a fault while taking one halts the CPU.
static void address_error_exception(M68kCpu* c) {
  c->in_exception = 0;
  c->no_trace = 1;
  if (c->in_group0) { c->halted = true; c->in_group0 = 0; events_update(c); return; }
  c->in_group0 = 1;
  uint16_t old = sr_get(c);
  m68k_set_sr_internal(c, (uint16_t)((old | SR_S) & ~SR_T));
  c->cycles += 14;
  c->a[7] -= 14;
  uint32_t sp = c->a[7];
  wr<2>(c, sp + 12, (uint16_t)c->fault_pc);
  wr<2>(c, sp + 8, old);
  wr<2>(c, sp + 10, (uint16_t)(c->fault_pc >> 16));
  wr<2>(c, sp + 6, c->ir);
  wr<2>(c, sp + 4, (uint16_t)c->fault_addr);
  wr<2>(c, sp + 0, c->fault_status);
  wr<2>(c, sp + 2, (uint16_t)(c->fault_addr >> 16));
  uint32_t to = rd<4>(c, VEC_ADDRESS_ERROR * 4);
  jump(c, to);
  c->in_group0 = 0;
}

static void take_interrupt(M68kCpu* c) {
  int level = c->ipl;
  const uint32_t ret = c->stopped ? c->pc : c->pc - 4;  // STOP keeps its immediate in the queue
  c->nmi_edge = 0;
  c->stopped = false;
  int vec = c->bus->int_ack ? c->bus->int_ack(c->bus->user, level) : -1;
  if (vec < 0 || vec > 255) vec = VEC_AUTOVECTOR + level;
  exception_enter(c, vec, ret, 16, level);
}

// Exactly one instruction: its handler does not go on to the next one (an address error
// leaves no_chain set; the entry points clear it).
static void run_one(M68kCpu* c) {
  c->no_chain = 1;
  c->run_until = 0;
  m68k_table[c->ir](c);
  c->no_chain = 0;
  events_update(c);
}

// One instruction, or what stands in its place, while `events` is set: an interrupt, a
// traced instruction, or the idle rest of the budget of a stopped or halted CPU.
static void run_event(M68kCpu* c) {
  if (c->halted || (c->stopped && !irq_pending(c))) { c->cycles = c->run_end; return; }
  if (irq_pending(c)) { take_interrupt(c); return; }
  const bool trace = c->sr & SR_T;
  c->pc_adj = 0;
  c->no_trace = 0;
  run_one(c);
  if (trace && !c->no_trace) m68k_exception(c, VEC_TRACE, c->pc - 4, 6);
}

// Runs the budget: straight through while no event is set, the event's way otherwise. Kept
// apart from the setjmp of m68k_execute, so that the loop keeps its values in registers.
__attribute__((noinline)) static void run(M68kCpu* c) {
  for (;;) {
    while (c->cycles < c->run_until) {
      c->pc_adj = 0;
      m68k_table[c->ir](c);
    }
    if (c->cycles >= c->run_end) return;
    run_event(c);
  }
}

int m68k_step(M68kCpu* c) {
  if (c->halted) return 0;
  jmp_buf env;
  const uint64_t start = c->cycles;
  c->fault_env = &env;
  bus_sync(c);
  ccr_set(c, c->sr);
  if (setjmp(env)) {
    c->no_chain = 0;
    address_error_exception(c);
  } else {
    c->pc_adj = 0;
    run_one(c);
  }
  c->no_trace = 0;
  c->fault_env = nullptr;
  c->sr = sr_get(c);
  return (int)(c->cycles - start);
}

int m68k_execute(M68kCpu* c, int cycles) {
  jmp_buf env;
  const uint64_t start = c->cycles;
  c->run_end = start + (uint64_t)(cycles > 0 ? cycles : 0);
  c->fault_env = &env;
  bus_sync(c);
  ccr_set(c, c->sr);
  events_update(c);
  if (setjmp(env)) {
    c->no_chain = 0;
    address_error_exception(c);
  }
  run(c);
  c->fault_env = nullptr;
  c->sr = sr_get(c);
  return (int)(c->cycles - start);
}
