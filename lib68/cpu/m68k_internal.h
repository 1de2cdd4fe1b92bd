// 68000 interpreter internals: bus access with cycle counting, prefetch queue,
// effective addresses and flag helpers shared by the instruction handlers.
#pragma once
#include <string.h>

#include "m68k.h"

// The paths every instruction runs through stay inline whatever the compiler's estimate.
#define M68K_INLINE inline __attribute__((always_inline))

enum {
  SR_C = 1, SR_V = 2, SR_Z = 4, SR_N = 8, SR_X = 16,
  SR_CCR = 0x1f, SR_S = 0x2000, SR_T = 0x8000, SR_MASK = 0xa71f
};

// exception vectors
enum {
  VEC_ADDRESS_ERROR = 3, VEC_ILLEGAL = 4, VEC_ZERO_DIVIDE = 5, VEC_CHK = 6, VEC_TRAPV = 7,
  VEC_PRIVILEGE = 8, VEC_TRACE = 9, VEC_LINE_A = 10, VEC_LINE_F = 11, VEC_SPURIOUS = 24,
  VEC_AUTOVECTOR = 24, VEC_TRAP = 32
};

// function codes of the faulting access (supervisor adds 4)
enum { FC_DATA = 1, FC_PROGRAM = 2 };

typedef void (*M68kOp)(M68kCpu*);
extern M68kOp m68k_table[65536];
void m68k_build_table();

[[noreturn]] void m68k_address_error(M68kCpu* c, uint32_t addr, bool read, int fc);
// Takes a group 1/2 exception: `pc` is stacked, `internal` cycles are added to the bus
// cycles, `mask` (0..7) replaces the interrupt mask when given.
void m68k_exception(M68kCpu* c, int vector, uint32_t pc, int internal, int mask = -1);
void m68k_privilege(M68kCpu* c);
void m68k_illegal(M68kCpu* c);
void m68k_set_sr_internal(M68kCpu* c, uint16_t sr);

// ---- raw bus (24-bit address; words and longs at even addresses) ----
// RAM is reached through the copies `ram` and `ram_size` that every entry point takes from
// the bus. An address below ram_size is a RAM address as it stands; anything else (the rest
// of the address space, or an address with bits above the 24 the bus decodes) goes out of line.

static M68K_INLINE void bus_sync(M68kCpu* c) {
  c->ram = c->bus->ram;
  const uint32_t size = c->bus->ram ? c->bus->ram_size : 0;
  c->ram_size = size < 0x1000000 ? size : 0x1000000;
  c->ram_end16 = c->ram_size >= 1 ? c->ram_size - 1 : 0;
  c->ram_end32 = c->ram_size >= 3 ? c->ram_size - 3 : 0;
}
uint8_t m68k_io_r8(M68kCpu* c, uint32_t a);
uint16_t m68k_io_r16(M68kCpu* c, uint32_t a);
uint32_t m68k_io_r32(M68kCpu* c, uint32_t a);
void m68k_io_w8(M68kCpu* c, uint32_t a, uint8_t v);
void m68k_io_w16(M68kCpu* c, uint32_t a, uint16_t v);
void m68k_io_w32(M68kCpu* c, uint32_t a, uint32_t v, bool low_first);

static M68K_INLINE uint16_t ram_r16(const uint8_t* p) { uint16_t w; memcpy(&w, p, 2); return __builtin_bswap16(w); }
static M68K_INLINE uint32_t ram_r32(const uint8_t* p) { uint32_t w; memcpy(&w, p, 4); return __builtin_bswap32(w); }
static M68K_INLINE void ram_w16(uint8_t* p, uint16_t v) { v = __builtin_bswap16(v); memcpy(p, &v, 2); }
static M68K_INLINE void ram_w32(uint8_t* p, uint32_t v) { v = __builtin_bswap32(v); memcpy(p, &v, 4); }

static M68K_INLINE uint8_t bus_r8(M68kCpu* c, uint32_t a) {
  if (__builtin_expect(a < c->ram_size, 1)) return c->ram[a];
  return m68k_io_r8(c, a);
}
static M68K_INLINE uint16_t bus_r16(M68kCpu* c, uint32_t a) {
  if (__builtin_expect(a < c->ram_end16, 1)) return ram_r16(c->ram + a);
  return m68k_io_r16(c, a);
}
// two words, the first at a: one access in RAM
static M68K_INLINE uint32_t bus_r32(M68kCpu* c, uint32_t a) {
  if (__builtin_expect(a < c->ram_end32, 1)) return ram_r32(c->ram + a);
  return m68k_io_r32(c, a);
}
static M68K_INLINE void bus_w8(M68kCpu* c, uint32_t a, uint8_t v) {
  if (__builtin_expect(a < c->ram_size, 1)) { c->ram[a] = v; return; }
  m68k_io_w8(c, a, v);
}
static M68K_INLINE void bus_w16(M68kCpu* c, uint32_t a, uint16_t v) {
  if (__builtin_expect(a < c->ram_end16, 1)) { ram_w16(c->ram + a, v); return; }
  m68k_io_w16(c, a, v);
}
// a long write: in RAM at once, elsewhere the high word first or (LOW_FIRST) the low word first
template <bool LOW_FIRST = false> static M68K_INLINE void bus_w32(M68kCpu* c, uint32_t a, uint32_t v) {
  if (__builtin_expect(a < c->ram_end32, 1)) { ram_w32(c->ram + a, v); return; }
  m68k_io_w32(c, a, v, LOW_FIRST);
}

// Whether the n bytes from the even address a are all RAM. No chip sees a RAM access, so
// an exception frame there is written or read at once, in any order.
static M68K_INLINE bool ram_holds(const M68kCpu* c, uint32_t a, uint32_t n) {
  return __builtin_expect(!(a & 1) && (uint64_t)a + n <= c->ram_size, 1);
}

static M68K_INLINE int fc_of(const M68kCpu* c, int fc) { return (c->sr & SR_S) ? fc + 4 : fc; }

// ---- data access with the address-error check and 4 cycles a bus cycle ----

template <int S> static M68K_INLINE uint32_t rd(M68kCpu* c, uint32_t a) {
  if (S == 1) { c->cycles += 4; return bus_r8(c, a); }
  if (a & 1) m68k_address_error(c, a, true, FC_DATA);
  if (S == 2) { c->cycles += 4; return bus_r16(c, a); }
  c->cycles += 8;
  return bus_r32(c, a);
}
template <int S> static M68K_INLINE void wr(M68kCpu* c, uint32_t a, uint32_t v) {
  if (S == 1) { c->cycles += 4; bus_w8(c, a, (uint8_t)v); return; }
  if (a & 1) m68k_address_error(c, a, false, FC_DATA);
  if (S == 2) { c->cycles += 4; bus_w16(c, a, (uint16_t)v); return; }
  c->cycles += 8;
  bus_w32(c, a, v);
}
// program-space data read (pc-relative operands)
template <int S> static M68K_INLINE uint32_t rd_program(M68kCpu* c, uint32_t a) {
  if (S != 1 && (a & 1)) m68k_address_error(c, a, true, FC_PROGRAM);
  return rd<S>(c, a);
}
// long write low word first (MOVE.L to -(An), pushes)
static M68K_INLINE void wr32_low_first(M68kCpu* c, uint32_t a, uint32_t v) {
  if (a & 1) m68k_address_error(c, a + 2, false, FC_DATA);
  c->cycles += 8;
  bus_w32<true>(c, a, v);
}

// ---- prefetch queue: ir = opcode, irc = next word, pc = address of the next prefetch ----

static M68K_INLINE uint16_t fetch16(M68kCpu* c) {
  uint16_t v = c->irc;
  c->irc = bus_r16(c, c->pc);
  c->pc += 2;
  c->cycles += 4;
  return v;
}
static M68K_INLINE uint32_t fetch32(M68kCpu* c) {
  const uint32_t next = bus_r32(c, c->pc);
  const uint32_t v = (uint32_t)c->irc << 16 | next >> 16;
  c->irc = (uint16_t)next;
  c->pc += 4;
  c->cycles += 8;
  return v;
}
// the prefetch closing an instruction: the next opcode moves into ir
static M68K_INLINE void prefetch(M68kCpu* c) {
  c->ir = c->irc;
  c->irc = bus_r16(c, c->pc);
  c->pc += 2;
  c->cycles += 4;
}
// a jump: the queue is refilled from the new address (two bus cycles)
static M68K_INLINE void jump(M68kCpu* c, uint32_t to) {
  if (to & 1) m68k_address_error(c, to, true, FC_PROGRAM);
  const uint32_t q = bus_r32(c, to);
  c->ir = (uint16_t)(q >> 16);
  c->irc = (uint16_t)q;
  c->pc = to + 4;
  c->cycles += 8;
}

// a jump whose address error stacks `fault_pc` as the program counter
static M68K_INLINE void jump_from(M68kCpu* c, uint32_t to, uint32_t fault_pc) {
  if (to & 1) { c->pc_adj = (int)(fault_pc - (c->pc - 2)); m68k_address_error(c, to, true, FC_PROGRAM); }
  jump(c, to);
}

// ---- stack ----

static M68K_INLINE void push32(M68kCpu* c, uint32_t v) { c->a[7] -= 4; wr32_low_first(c, c->a[7], v); }
static M68K_INLINE void push16(M68kCpu* c, uint16_t v) { c->a[7] -= 2; wr<2>(c, c->a[7], v); }
static M68K_INLINE uint32_t pop32(M68kCpu* c) { uint32_t v = rd<4>(c, c->a[7]); c->a[7] += 4; return v; }
static M68K_INLINE uint16_t pop16(M68kCpu* c) { uint16_t v = (uint16_t)rd<2>(c, c->a[7]); c->a[7] += 2; return v; }

// ---- sizes ----

template <int S> struct Sz;
template <> struct Sz<1> { static const uint32_t MASK = 0xff, MSB = 0x80; typedef uint8_t U; typedef int8_t I; };
template <> struct Sz<2> { static const uint32_t MASK = 0xffff, MSB = 0x8000; typedef uint16_t U; typedef int16_t I; };
template <> struct Sz<4> { static const uint32_t MASK = 0xffffffff, MSB = 0x80000000; typedef uint32_t U; typedef int32_t I; };

template <int S> static M68K_INLINE uint32_t sext(uint32_t v) {
  if (S == 1) return (uint32_t)(int32_t)(int8_t)v;
  if (S == 2) return (uint32_t)(int32_t)(int16_t)v;
  return v;
}
template <int S> static M68K_INLINE void set_dn(M68kCpu* c, int r, uint32_t v) {
  if (S == 4) c->d[r] = v;
  else c->d[r] = (c->d[r] & ~Sz<S>::MASK) | (v & Sz<S>::MASK);
}

// ---- effective addresses ----
// Mode numbers: 0 Dn, 1 An, 2 (An), 3 (An)+, 4 -(An), 5 (d16,An), 6 (d8,An,Xn),
// 7 (xxx).w, 8 (xxx).l, 9 (d16,PC), 10 (d8,PC,Xn), 11 #imm
enum { EA_DN, EA_AN, EA_AI, EA_PI, EA_PD, EA_D16, EA_IDX, EA_AW, EA_AL, EA_PC16, EA_PCIDX, EA_IMM };

static M68K_INLINE int ea_mode(int op) {
  int m = (op >> 3) & 7;
  return m < 7 ? m : 7 + (op & 7);
}

static M68K_INLINE uint32_t index_value(const M68kCpu* c, uint16_t ext) {
  uint32_t x = (ext & 0x8000) ? c->a[(ext >> 12) & 7] : c->d[(ext >> 12) & 7];
  if (!(ext & 0x800)) x = (uint32_t)(int32_t)(int16_t)x;
  return x + (uint32_t)(int32_t)(int8_t)ext;
}

// Address of a memory operand; fetches the extension words and counts the internal
// cycles of -(An) and the indexed modes.
template <int S, int M> static M68K_INLINE uint32_t ea_addr(M68kCpu* c, int r) {
  const uint32_t step = (S == 1 && r == 7) ? 2 : S;
  // pc_adj: where the stacked pc of an address error on this operand stands
  // relative to the prefetch address at the time of the fault
  switch (M) {
    case EA_AI: return c->a[r];
    case EA_PI: { uint32_t a = c->a[r]; c->a[r] = a + step; return a; }
    case EA_PD: c->pc_adj = S == 4 ? 0 : 2; c->cycles += 2; c->a[r] -= step; return c->a[r];
    case EA_D16: c->pc_adj = -2; return c->a[r] + (uint32_t)(int32_t)(int16_t)fetch16(c);
    case EA_IDX: { c->pc_adj = -2; uint16_t e = fetch16(c); c->cycles += 2; return c->a[r] + index_value(c, e); }
    case EA_AW: return (uint32_t)(int32_t)(int16_t)fetch16(c);
    case EA_AL: return fetch32(c);
    case EA_PC16: { c->pc_adj = -2; uint32_t b = c->pc - 2; return b + (uint32_t)(int32_t)(int16_t)fetch16(c); }
    case EA_PCIDX: { c->pc_adj = -2; uint32_t b = c->pc - 2; uint16_t e = fetch16(c); c->cycles += 2; return b + index_value(c, e); }
    default: return 0;
  }
}

// Reads an operand (value masked to the size); `addr` receives the address of a memory operand.
template <int S, int M> static M68K_INLINE uint32_t get_ea(M68kCpu* c, int r, uint32_t& addr) {
  switch (M) {
    case EA_DN: return c->d[r] & Sz<S>::MASK;
    case EA_AN: return c->a[r] & Sz<S>::MASK;
    case EA_IMM:
      if (S == 4) return fetch32(c);
      return fetch16(c) & Sz<S>::MASK;
    case EA_PI:
      if (S == 4) {  // a long read leaves An alone until both words are in
        addr = c->a[r];
        uint32_t v = rd<4>(c, addr);
        c->a[r] = addr + 4;
        return v;
      }
      addr = ea_addr<S, M>(c, r);
      return rd<S>(c, addr);
    case EA_PC16: case EA_PCIDX:
      addr = ea_addr<S, M>(c, r);
      return rd_program<S>(c, addr);
    default: addr = ea_addr<S, M>(c, r); return rd<S>(c, addr);
  }
}
template <int S, int M> static M68K_INLINE void put_ea(M68kCpu* c, int r, uint32_t addr, uint32_t v) {
  switch (M) {
    case EA_DN: set_dn<S>(c, r, v); return;
    case EA_AN: c->a[r] = v; return;
    case EA_IMM: case EA_PC16: case EA_PCIDX: return;
    default: wr<S>(c, addr, v); return;
  }
}

// ---- flags ----
// The condition codes are kept apart from `sr` while the CPU runs (see M68kCpu): a result
// sets N and Z by storing it sign-extended, V and C in one word, X in another.

static M68K_INLINE uint32_t ccr_get(const M68kCpu* c) {
  return (c->flag_nz < 0 ? SR_N : 0) | ((uint32_t)c->flag_nz == 0 ? SR_Z : 0) | c->flag_vc | c->flag_x << 4;
}
static M68K_INLINE void ccr_set(M68kCpu* c, uint32_t ccr) {
  static const int64_t NZ[4] = {1, 0, -1, INT64_MIN};   // by N << 1 | Z
  c->flag_nz = NZ[(ccr >> 2) & 3];
  c->flag_vc = ccr & (SR_V | SR_C);
  c->flag_x = (ccr >> 4) & 1;
}
// the whole status register
static M68K_INLINE uint16_t sr_get(const M68kCpu* c) { return (uint16_t)((c->sr & ~SR_CCR) | ccr_get(c)); }
// sets the condition codes from a status register value whose system byte stays as it is
static M68K_INLINE void sr_set_flags(M68kCpu* c, uint32_t sr) {
  c->sr = (uint16_t)((c->sr & ~SR_CCR) | (sr & SR_CCR));
  ccr_set(c, sr);
}

// An interrupt above the mask, or a level 7 edge, waits to be taken.
static M68K_INLINE bool irq_pending(const M68kCpu* c) {
  return c->ipl > ((c->sr >> 8) & 7) || c->nmi_edge;
}
// Recomputes `events` after a change of the interrupt level, the mask, the trace bit, STOP or halt.
static M68K_INLINE void events_update(M68kCpu* c) {
  const int ev = (c->ipl > ((c->sr >> 8) & 7)) | (c->nmi_edge != 0) | ((c->sr & SR_T) != 0) | c->stopped | c->halted;
  c->events = ev;
  c->run_until = ev | c->no_chain ? 0 : c->run_end;
}
// A new system byte (the condition codes as they are): the stack pointers change places
// when S changes. RAISE: an exception's, T cleared and the mask as it was (an interrupt,
// which sets the mask, is taken only while an event waits): if no event waited, none does.
template <bool RAISE = false> static M68K_INLINE void sr_load_system(M68kCpu* c, uint16_t sr) {
  sr &= SR_MASK;
  if ((sr ^ c->sr) & SR_S) {
    if (sr & SR_S) { c->usp = c->a[7]; c->a[7] = c->ssp; }
    else { c->ssp = c->a[7]; c->a[7] = c->usp; }
  }
  c->sr = sr;
  if (!RAISE || c->events) events_update(c);
}
// A whole new status register.
static M68K_INLINE void sr_load(M68kCpu* c, uint16_t sr) {
  sr_load_system(c, sr);
  ccr_set(c, sr);
}

// N and Z of a result of S bytes
template <int S> static M68K_INLINE void set_nz(M68kCpu* c, uint32_t r) {
  c->flag_nz = (int32_t)sext<S>(r);
}
// Z alone (the bit tests), N as it was
static M68K_INLINE void set_z(M68kCpu* c, bool z) {
  const bool n = c->flag_nz < 0;
  c->flag_nz = n ? (z ? INT64_MIN : -1) : (z ? 0 : 1);
}
template <int S> static M68K_INLINE void flags_logic(M68kCpu* c, uint32_t v) {
  set_nz<S>(c, v);
  c->flag_vc = 0;
}
// ADD and SUB (SUB true) on operands masked to the size; X as C unless SET_X is false (CMP).
// ADD and SUB take carry (borrow) and overflow from the host's arithmetic; ADDX and SUBX
// (extend, x 0 or 1) find the carry as the bit above the size in the 64-bit result, and
// only clear Z.
template <int S, bool SUB, bool SET_X = true>
static M68K_INLINE uint32_t add_sub(M68kCpu* c, uint32_t s, uint32_t d, uint32_t x, bool extend) {
  typedef typename Sz<S>::U U;
  typedef typename Sz<S>::I I;
  if (!extend) {
    U r;
    I ri;
    const bool carry = SUB ? __builtin_sub_overflow((U)d, (U)s, &r) : __builtin_add_overflow((U)d, (U)s, &r);
    const bool v = SUB ? __builtin_sub_overflow((I)d, (I)s, &ri) : __builtin_add_overflow((I)d, (I)s, &ri);
    set_nz<S>(c, r);
    c->flag_vc = (uint32_t)v << 1 | (uint32_t)carry;
    if (SET_X) c->flag_x = carry;
    return r;
  }
  const uint64_t full = SUB ? (uint64_t)d - s - x : (uint64_t)d + s + x;
  const uint32_t r = (uint32_t)full & Sz<S>::MASK;
  const uint32_t carry = (uint32_t)(full >> (8 * S)) & 1;
  const uint32_t v = ((SUB ? (s ^ d) & (r ^ d) : (s ^ r) & (d ^ r)) >> (8 * S - 1)) & 1;
  // a zero result keeps Z as it was (and clears N)
  c->flag_nz = r ? (int64_t)(int32_t)sext<S>(r) : (int64_t)((uint32_t)c->flag_nz != 0);
  c->flag_vc = v << 1 | carry;
  c->flag_x = carry;
  return r;
}
template <int S> static M68K_INLINE uint32_t do_add(M68kCpu* c, uint32_t s, uint32_t d, uint32_t x, bool addx) {
  return add_sub<S, false>(c, s, d, x, addx);
}
template <int S> static M68K_INLINE uint32_t do_sub(M68kCpu* c, uint32_t s, uint32_t d, uint32_t x, bool subx) {
  return add_sub<S, true>(c, s, d, x, subx);
}
template <int S> static M68K_INLINE void do_cmp(M68kCpu* c, uint32_t s, uint32_t d) {
  add_sub<S, true, false>(c, s, d, 0, false);
}

// The 16 conditions of Bcc, DBcc and Scc, on the four flags.
static constexpr M68K_INLINE bool cond_on(int cc, bool N, bool Z, bool V, bool C) {
  switch (cc) {
    case 0: return true;
    case 1: return false;
    case 2: return !C && !Z;
    case 3: return C || Z;
    case 4: return !C;
    case 5: return C;
    case 6: return !Z;
    case 7: return Z;
    case 8: return !V;
    case 9: return V;
    case 10: return !N;
    case 11: return N;
    case 12: return N == V;
    case 13: return N != V;
    case 14: return !Z && N == V;
    default: return Z || N != V;
  }
}
// for each condition, one bit for each of the 16 values of N, Z, V, C
static constexpr bool cond_holds(int cc, int nzvc) {
  return cond_on(cc, nzvc & SR_N, nzvc & SR_Z, nzvc & SR_V, nzvc & SR_C);
}
static constexpr uint16_t cond_mask(int cc) {
  uint16_t m = 0;
  for (int nzvc = 0; nzvc < 16; nzvc++) m |= (uint16_t)(cond_holds(cc, nzvc) << nzvc);
  return m;
}
static constexpr uint16_t COND_MASKS[16] = {
  cond_mask(0), cond_mask(1), cond_mask(2), cond_mask(3), cond_mask(4), cond_mask(5),
  cond_mask(6), cond_mask(7), cond_mask(8), cond_mask(9), cond_mask(10), cond_mask(11),
  cond_mask(12), cond_mask(13), cond_mask(14), cond_mask(15)};

static M68K_INLINE bool cond(const M68kCpu* c, int cc) {
  return (COND_MASKS[cc & 15] >> (ccr_get(c) & 15)) & 1;
}
// a condition known when the handler is compiled: only the flags it needs are looked at
template <int CC> static M68K_INLINE bool cond_of(const M68kCpu* c) {
  return cond_on(CC, c->flag_nz < 0, (uint32_t)c->flag_nz == 0, c->flag_vc & SR_V, c->flag_vc & SR_C);
}

// ---- exceptions ----

__attribute__((noinline)) uint32_t m68k_exception_frame_bus(M68kCpu* c, uint32_t sp, uint16_t old, uint32_t pc,
                                                           uint32_t at);

// Group 1 and 2 exceptions (m68k_exception): the three-word frame, the vector, the new prefetch.
static M68K_INLINE void exception_enter(M68kCpu* c, int vector, uint32_t pc, int internal, int mask) {
  const uint16_t old = sr_get(c);
  c->in_exception = 1;
  c->cycles += internal;
  uint16_t sr = (uint16_t)((c->sr | SR_S) & ~SR_T);
  if (mask >= 0) sr = (uint16_t)((sr & ~0x0700) | (mask << 8));
  sr_load_system<true>(c, sr);
  const uint32_t sp = c->a[7] - 6, at = (uint32_t)vector * 4;
  c->a[7] = sp;
  uint32_t to;
  if (ram_holds(c, sp, 6) && ram_holds(c, at, 4)) {   // the same three writes and read
    ram_w16(c->ram + sp, old);
    ram_w32(c->ram + sp + 2, pc);
    to = ram_r32(c->ram + at);
    c->cycles += 20;
  } else {
    to = m68k_exception_frame_bus(c, sp, old, pc, at);
  }
  jump(c, to);
  c->in_exception = 0;
}
