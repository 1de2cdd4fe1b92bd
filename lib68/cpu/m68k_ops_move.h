// 68000 instruction handlers: moves, program flow, system control.
#pragma once
#include "m68k_internal.h"
#include "m68k_ops_alu.h"  // the ALU operation numbers of ORI/ANDI/EORI to SR

// ---- data movement ----

static inline constexpr bool is_register_source(int ms) { return ms == EA_DN || ms == EA_AN || ms == EA_IMM; }

// A MOVE to (xxx).l from a memory operand writes with the address's low word still in the
// queue and refills it after the write; from a register or an immediate, before it.
template <int MS, int MD> static inline constexpr bool writes_before_refill() {
  return MD == EA_AL && !is_register_source(MS);
}

// Flags a long MOVE has set when its write takes an address error: the flag update runs
// alongside the write, so how far it got depends on the modes.
template <int MS, int MD> static inline void move_long_fault_flags(M68kCpu* c, uint32_t v) {
  const bool reg_source = is_register_source(MS);
  if (MD == EA_AI || MD == EA_PI || writes_before_refill<MS, MD>()) {
    // With a register or immediate source the old flags survive the fault untouched.
    if (!reg_source) flags_logic<2>(c, v);  // low word only
  } else if ((MD == EA_D16 || MD == EA_IDX) && reg_source) {
    uint16_t sr = sr_get(c) & ~(SR_N | SR_Z);  // high word, V and C not yet cleared
    if (v & 0x80000000u) sr |= SR_N;
    // Z looks at the high word alone here, so 0x00001234 sets it.
    if (!(v >> 16)) sr |= SR_Z;
    sr_set_flags(c, sr);
  } else {
    flags_logic<4>(c, v);
  }
}

template <int S, int MS, int MD> static void op_move(M68kCpu* c) {
  uint32_t addr = 0;
  uint32_t v = get_ea<S, MS>(c, c->ir & 7, addr);
  // The destination register must be decoded before any prefetch replaces ir.
  const int r = (c->ir >> 9) & 7;
  // MOVEA extends a word to 32 bits and leaves the flags alone.
  if (MD == EA_AN) { c->a[r] = sext<S>(v); prefetch(c); return; }
  if (MD == EA_DN) { flags_logic<S>(c, v); set_dn<S>(c, r, v); prefetch(c); return; }
  // an address error on the write stacks the pc as it stood after the source operand
  const uint32_t fault_pc = c->pc;
  if (MD == EA_PD) {
    flags_logic<S>(c, v);
    const uint16_t op = c->ir;
    prefetch(c);
    // The prefetch has already moved pc, so the difference is chosen to bring the stacked value
    // back to fault_pc.
    c->pc_adj = (int)(fault_pc - (c->pc - 2));
    const uint32_t da = c->a[r] - ((S == 1 && r == 7) ? 2 : S);
    if (S == 4) {
      if (da & 1) c->ir = op;  // a long write faults with the opcode still in IR, An unchanged
      wr32_low_first(c, da, v);
    } else {
      // A word or byte write happens with An already decremented, unlike the long write above,
      // which updates An afterwards.
      c->a[r] = da;
      wr<S>(c, da, v);
    }
    c->a[r] = da;
    return;
  }
  uint32_t da;
  if (MD == EA_PI) { da = c->a[r]; c->pc_adj = 2; }
  else if (writes_before_refill<MS, MD>()) {
    // fetch16 delivers the high word of the address and leaves the low word in irc, to be consumed
    // after the write.
    da = (uint32_t)fetch16(c) << 16 | c->irc;
    c->pc_adj = (int)(fault_pc - (c->pc - 2));
  } else {
    da = ea_addr<S, MD>(c, r);
    // an absolute long destination has its first word consumed by then
    c->pc_adj = (int)(fault_pc + (MD == EA_AL ? 2 : 0) - (c->pc - 2));
  }
  // Odd long destinations are caught before the write, because the flags must then show a partial
  // update instead of the full one below.
  if (S == 4 && (da & 1)) { move_long_fault_flags<MS, MD>(c, v); m68k_address_error(c, da, false, FC_DATA); }
  flags_logic<S>(c, v);
  wr<S>(c, da, v);
  // The increment follows the write, so a write that faults leaves An as it was.
  if (MD == EA_PI) c->a[r] = da + ((S == 1 && r == 7) ? 2 : S);
  if (writes_before_refill<MS, MD>()) fetch16(c);
  prefetch(c);
}

static inline void op_moveq(M68kCpu* c) {
  // The low byte of the opcode is a signed value: 0xff loads 0xffffffff.
  uint32_t v = (uint32_t)(int32_t)(int8_t)c->ir;
  c->d[(c->ir >> 9) & 7] = v;
  flags_logic<4>(c, v);
  prefetch(c);
}

// Numbers 0 to 7 are the data registers and 8 to 15 the address registers, the order of the MOVEM
// mask bits.
static inline uint32_t& reg_of(M68kCpu* c, int i) { return i < 8 ? c->d[i] : c->a[i - 8]; }

template <int S, int M> static void op_movem_to_mem(M68kCpu* c) {
  const int r = c->ir & 7;
  uint16_t mask = fetch16(c);
  if (M == EA_PD) {
    c->pc_adj = 2;
    uint32_t addr = c->a[r];
    for (unsigned m = mask; m; m &= m - 1) {
      const int i = __builtin_ctz(m);
      addr -= S;
      // For -(An) the mask is reversed, with bit 0 meaning A7. Mask 0x8001 stores A7 first and D0
      // below it, so registers lie in memory in the same order as with the other modes.
      uint32_t v = reg_of(c, 15 - i);
      if (S == 4) wr32_low_first(c, addr, v);
      else wr<2>(c, addr, v);
    }
    // An is written back only after the loop, so if it is in the list its starting value is
    // stored.
    c->a[r] = addr;
  } else {
    uint32_t addr = ea_addr<S, M>(c, r);
    c->pc_adj = 2;
    for (unsigned m = mask; m; m &= m - 1) {
      const int i = __builtin_ctz(m);
      wr<S>(c, addr, reg_of(c, i));
      addr += S;
    }
  }
  prefetch(c);
}

template <int S, int M> static void op_movem_to_reg(M68kCpu* c) {
  const int r = c->ir & 7;
  // The register mask precedes the extension words of the address, hence it is fetched before
  // ea_addr.
  uint16_t mask = fetch16(c);
  uint32_t addr = (M == EA_PI) ? c->a[r] : ea_addr<S, M>(c, r);
  c->pc_adj = 2;
  for (unsigned m = mask; m; m &= m - 1) {
    const int i = __builtin_ctz(m);
    uint32_t v = (M == EA_PC16 || M == EA_PCIDX) ? rd_program<S>(c, addr) : rd<S>(c, addr);
    // Word loads are extended to fill the whole register, data registers included.
    reg_of(c, i) = sext<S>(v);
    addr += S;
  }
  // The 68000 reads one word past the last operand; the value is dropped, but the access still
  // takes place.
  rd<2>(c, addr);
  // If the base register was also in the list, the final address replaces the value just loaded.
  if (M == EA_PI) c->a[r] = addr;
  prefetch(c);
}

template <int S, bool TO_MEM> static void op_movep(M68kCpu* c) {
  const int dn = (c->ir >> 9) & 7;
  uint32_t addr = c->a[c->ir & 7] + (uint32_t)(int32_t)(int16_t)fetch16(c);
  if (TO_MEM) {
    uint32_t v = c->d[dn];
    // Bytes go to every other address, highest first: 0x11223344 puts 0x11 at addr, 0x22 at addr +
    // 2 and 0x44 at addr + 6.
    for (int i = S - 1; i >= 0; i--, addr += 2) wr<1>(c, addr, (v >> (8 * i)) & 0xff);
  } else {
    uint32_t v = 0;
    for (int i = 0; i < S; i++, addr += 2) v = v << 8 | rd<1>(c, addr);
    set_dn<S>(c, dn, v);
  }
  prefetch(c);
}

template <int M> static void op_lea(M68kCpu* c) {
  uint32_t addr = ea_addr<4, M>(c, c->ir & 7);
  if (M == EA_IDX || M == EA_PCIDX) c->cycles += 2;
  c->a[(c->ir >> 9) & 7] = addr;
  prefetch(c);
}

template <int M> static void op_pea(M68kCpu* c) {
  uint32_t addr = ea_addr<4, M>(c, c->ir & 7);
  if (M == EA_IDX || M == EA_PCIDX) c->cycles += 2;
  push32(c, addr);
  prefetch(c);
}

static inline void op_exg(M68kCpu* c) {
  const int rx = (c->ir >> 9) & 7, ry = c->ir & 7;
  uint32_t t;
  // Five opcode bits choose the pair: two data registers, two address registers, or Dx with Ay.
  switch ((c->ir >> 3) & 0x1f) {
    case 0x08: t = c->d[rx]; c->d[rx] = c->d[ry]; c->d[ry] = t; break;
    case 0x09: t = c->a[rx]; c->a[rx] = c->a[ry]; c->a[ry] = t; break;
    default: t = c->d[rx]; c->d[rx] = c->a[ry]; c->a[ry] = t; break;
  }
  c->cycles += 2;
  prefetch(c);
}

template <int S> static void op_ext(M68kCpu* c) {
  const int r = c->ir & 7;
  if (S == 2) { uint32_t v = (uint16_t)(int16_t)(int8_t)c->d[r]; set_dn<2>(c, r, v); flags_logic<2>(c, v); }
  else { uint32_t v = (uint32_t)(int32_t)(int16_t)c->d[r]; c->d[r] = v; flags_logic<4>(c, v); }
  prefetch(c);
}

static inline void op_swap(M68kCpu* c) {
  const int r = c->ir & 7;
  uint32_t v = c->d[r] << 16 | c->d[r] >> 16;
  c->d[r] = v;
  flags_logic<4>(c, v);
  prefetch(c);
}

template <int M> static void op_scc(M68kCpu* c) {
  const bool t = cond(c, (c->ir >> 8) & 15);
  const uint32_t v = t ? 0xff : 0;
  if (M == EA_DN) {
    set_dn<1>(c, c->ir & 7, v);
    if (t) c->cycles += 2;
    prefetch(c);
    return;
  }
  uint32_t addr = ea_addr<1, M>(c, c->ir & 7);
  // The destination is read before it is written, as on the 68000, though its value is not used.
  rd<1>(c, addr);
  prefetch(c);
  wr<1>(c, addr, v);
}

template <int M> static void op_tas(M68kCpu* c) {
  const int r = c->ir & 7;
  if (M == EA_DN) {
    uint32_t v = c->d[r] & 0xff;
    // The flags describe the byte before bit 7 is set, so a program can tell whether it was
    // already taken.
    flags_logic<1>(c, v);
    set_dn<1>(c, r, v | 0x80);
    prefetch(c);
    return;
  }
  uint32_t addr = ea_addr<1, M>(c, r);
  uint32_t v = rd<1>(c, addr);
  flags_logic<1>(c, v);
  c->cycles += 2;
  // The write directly follows the read, ahead of the prefetch, because TAS is a single
  // read-modify-write bus cycle.
  wr<1>(c, addr, v | 0x80);
  prefetch(c);
}

// ---- program flow ----

template <int CC> static inline void op_bcc(M68kCpu* c) {
  const int8_t d8 = (int8_t)c->ir;
  // Displacements count from the address after the opcode, which is pc - 2. For a branch at
  // 0x1000, pc is 0x1004 and base 0x1002.
  const uint32_t base = c->pc - 2;
  if (CC == 1) {  // BSR
    uint32_t to = base + (d8 ? (uint32_t)(int32_t)d8 : (uint32_t)(int32_t)(int16_t)c->irc);
    c->cycles += 2;
    // A zero byte displacement means a word follows, so the return address must skip it: 0x1002
    // for a short BSR at 0x1000, 0x1004 for the word form.
    push32(c, d8 ? c->pc - 2 : c->pc);
    jump_from(c, to, to);
    return;
  }
  if (cond_of<CC>(c)) {
    uint32_t to = base + (d8 ? (uint32_t)(int32_t)d8 : (uint32_t)(int32_t)(int16_t)c->irc);
    c->cycles += 2;
    jump(c, to);
    return;
  }
  // A branch not taken still has to remove its displacement word from the queue.
  if (!d8) fetch16(c);
  c->cycles += 4;
  prefetch(c);
}

template <int CC> static inline void op_dbcc(M68kCpu* c) {
  const int r = c->ir & 7;
  // A true condition ends the loop without touching the counter.
  if (cond_of<CC>(c)) {
    fetch16(c);
    c->cycles += 4;
    prefetch(c);
    return;
  }
  uint16_t n = (uint16_t)(c->d[r] - 1);
  // The loop ends when the 16-bit counter passes from 0 to 0xffff, so a starting value of 4 runs
  // the body five times.
  if (n != 0xffff) {
    c->cycles += 2;
    const uint32_t to = c->pc - 2 + (uint32_t)(int32_t)(int16_t)c->irc;
    if (to & 1) jump_from(c, to, c->pc);  // the counter is written after the target's fetch
    set_dn<2>(c, r, n);
    jump(c, to);
    return;
  }
  set_dn<2>(c, r, n);
  fetch16(c);
  c->cycles += 6;
  prefetch(c);
}

// Target of JMP/JSR: the first extension word is used from the queue without a refill.
template <int M> static inline uint32_t jump_ea(M68kCpu* c) {
  const int r = c->ir & 7;
  switch (M) {
    case EA_AI: return c->a[r];
    case EA_D16: c->cycles += 2; return c->a[r] + (uint32_t)(int32_t)(int16_t)c->irc;
    case EA_IDX: c->cycles += 6; return c->a[r] + index_value(c, c->irc);
    case EA_AW: c->cycles += 2; return (uint32_t)(int32_t)(int16_t)c->irc;
    // After the fetch of the high word, the low word is still in irc and pc has moved on by 2;
    // op_jsr relies on that for its return address.
    case EA_AL: { uint32_t hi = fetch16(c); return hi << 16 | c->irc; }
    case EA_PC16: c->cycles += 2; return c->pc - 2 + (uint32_t)(int32_t)(int16_t)c->irc;
    case EA_PCIDX: c->cycles += 6; return c->pc - 2 + index_value(c, c->irc);
    default: return 0;
  }
}
template <int M> static void op_jmp(M68kCpu* c) {
  // Saved before jump_ea, since the absolute long form advances pc.
  const uint32_t next = c->pc - 2;
  jump_from(c, jump_ea<M>(c), next);
}
template <int M> static void op_jsr(M68kCpu* c) {
  uint32_t to = jump_ea<M>(c);
  // Without an extension word the next instruction is at pc - 2, with one it is at pc. The
  // absolute long form has two, but its fetch has already advanced pc past the first.
  const uint32_t ret = M == EA_AI ? c->pc - 2 : c->pc;
  // An odd target is handled before the return address is pushed.
  if (to & 1) jump_from(c, to, ret);
  push32(c, ret);
  jump(c, to);
}

static inline void op_rts(M68kCpu* c) { jump(c, pop32(c)); }
static inline void op_rtr(M68kCpu* c) {
  // The flags word lies below the return address on the stack, so it is popped first, and it is
  // applied once both pops are done.
  uint16_t ccr = pop16(c);
  uint32_t to = pop32(c);
  sr_set_flags(c, ccr);
  jump(c, to);
}
static inline void op_rte(M68kCpu* c) {
  if (!(c->sr & SR_S)) { m68k_privilege(c); return; }
  const uint32_t sp = c->a[7];
  uint16_t sr;
  uint32_t to;
  // The shortcut charges 12 cycles, 4 for each of the three words, and leaves A7 where the two
  // pops would.
  if (ram_holds(c, sp, 6)) {   // the two pops at once
    sr = ram_r16(c->ram + sp);
    to = ram_r32(c->ram + sp + 2);
    c->a[7] = sp + 6;
    c->cycles += 12;
  } else {
    sr = pop16(c);
    to = pop32(c);
  }
  // Must come after the pops: an sr with S clear switches A7 to the user stack.
  sr_load(c, sr);
  jump(c, to);
}

static inline void op_link(M68kCpu* c) {
  const int r = c->ir & 7;
  uint32_t d = (uint32_t)(int32_t)(int16_t)fetch16(c);
  push32(c, r == 7 ? c->a[7] : c->a[r]);
  // An now points at its own saved value; the displacement, normally negative, then reserves the
  // space below it.
  c->a[r] = c->a[7];
  c->a[7] += d;
  prefetch(c);
}
static inline void op_unlk(M68kCpu* c) {
  const int r = c->ir & 7;
  const uint32_t addr = c->a[r];
  c->pc_adj = 2;
  uint32_t v = rd<4>(c, addr);
  c->a[7] = addr + 4;
  // Written after A7, so UNLK A7 ends with the value loaded from memory and not with addr + 4.
  c->a[r] = v;
  prefetch(c);
}

static inline void op_nop(M68kCpu* c) { prefetch(c); }

static inline void op_trap(M68kCpu* c) { m68k_exception(c, VEC_TRAP + (c->ir & 15), c->pc - 2, 6); }

static inline void op_trapv(M68kCpu* c) {
  // flag_vc holds V in the same bit position as the status register.
  if (c->flag_vc & SR_V) { m68k_exception(c, VEC_TRAPV, c->pc - 2, 6); return; }
  prefetch(c);
}

template <int M> static void op_chk(M68kCpu* c) {
  uint32_t addr = 0;
  int16_t bound = (int16_t)get_ea<2, M>(c, c->ir & 7, addr);
  int16_t v = (int16_t)c->d[(c->ir >> 9) & 7];
  c->cycles += 6;
  sr_set_flags(c, (sr_get(c) & ~(SR_N | SR_Z | SR_V | SR_C)) | (v < 0 ? SR_N : 0) | (v == 0 ? SR_Z : 0));
  // The upper bound is tested first, so a negative value above an even lower bound is charged as
  // this case.
  if (v > bound) { m68k_exception(c, VEC_CHK, c->pc - 2, 4); return; }
  if (v < 0) {  // two cycles more unless the 16-bit difference bound - v came out negative
    // With bound 10 and v -1 the difference is 11 and the argument 6; with bound 0x7fff it is
    // 0x8000 and the argument 4.
    m68k_exception(c, VEC_CHK, c->pc - 2, (((uint32_t)bound - (uint32_t)v) & 0x8000) ? 4 : 6);
    return;
  }
  prefetch(c);
}

// ---- status register and system control ----

template <int M> static void op_move_from_sr(M68kCpu* c) {
  if (M == EA_DN) {
    set_dn<2>(c, c->ir & 7, sr_get(c));
    c->cycles += 2;
    prefetch(c);
    return;
  }
  uint32_t addr = ea_addr<2, M>(c, c->ir & 7);
  rd<2>(c, addr);
  prefetch(c);
  wr<2>(c, addr, sr_get(c));
}

template <int M> static void op_move_to_ccr(M68kCpu* c) {
  uint32_t addr = 0;
  uint32_t v = get_ea<2, M>(c, c->ir & 7, addr);
  sr_set_flags(c, v);
  c->cycles += 8;
  prefetch(c);
}

template <int M> static void op_move_to_sr(M68kCpu* c) {
  // The privilege check comes before the operand is read, so a refused instruction makes no data
  // access.
  if (!(c->sr & SR_S)) { m68k_privilege(c); return; }
  uint32_t addr = 0;
  uint32_t v = get_ea<2, M>(c, c->ir & 7, addr);
  m68k_set_sr_internal(c, (uint16_t)v);
  c->cycles += 8;
  prefetch(c);
}

// ORI/ANDI/EORI to CCR (TO_SR false) or SR
template <int OP, bool TO_SR> static void op_logic_sr(M68kCpu* c) {
  if (TO_SR && !(c->sr & SR_S)) { m68k_privilege(c); return; }
  uint16_t imm = fetch16(c);
  // The CCR forms must leave the system byte alone: AND therefore gets ones in its high byte, OR
  // and EOR zeros. ANDI #0 becomes 0xff00 and clears just the low byte.
  if (!TO_SR) imm = (uint16_t)(imm & 0xff) | 0xff00;
  if (OP == ALU_OR && !TO_SR) imm &= 0xff;
  if (OP == ALU_EOR && !TO_SR) imm &= 0xff;
  uint16_t sr = sr_get(c);
  if (OP == ALU_AND) sr &= imm;
  else if (OP == ALU_OR) sr |= imm;
  else sr ^= imm;
  m68k_set_sr_internal(c, sr);
  c->cycles += 12;
  prefetch(c);
}

static inline void op_move_usp(M68kCpu* c) {
  if (!(c->sr & SR_S)) { m68k_privilege(c); return; }
  const int r = c->ir & 7;
  // Bit 3 of the opcode gives the direction, set for USP to An.
  if (c->ir & 8) c->a[r] = c->usp;
  else c->usp = c->a[r];
  prefetch(c);
}

static inline void op_stop(M68kCpu* c) {
  if (!(c->sr & SR_S)) { m68k_privilege(c); return; }
  // The new status word is taken straight from irc, and no prefetch follows because the processor
  // halts here.
  m68k_set_sr_internal(c, c->irc);
  c->cycles += 4;
  c->stopped = true;
  events_update(c);
}

static inline void op_reset(M68kCpu* c) {
  if (!(c->sr & SR_S)) { m68k_privilege(c); return; }
  // Together with the prefetch this makes the 132 cycles of RESET.
  c->cycles += 128;
  prefetch(c);
}

// ILLEGAL itself, the exception taken in its handler.
static inline void op_illegal(M68kCpu* c) {
  c->no_trace = 1;
  // pc - 4 is the address of the ILLEGAL opcode itself, whereas TRAP stacks pc - 2, the
  // instruction after it.
  exception_enter(c, VEC_ILLEGAL, c->pc - 4, 6, -1);
}
