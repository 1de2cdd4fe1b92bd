// 68000 instruction handlers: arithmetic and logic, shifts, bits, multiply and divide, BCD.
// Each handler runs with the opcode in ir and ends with the prefetch of the next opcode.
#pragma once
#include "m68k_internal.h"

// Computes the arithmetic, logic, shift, bit, multiply, divide and BCD instructions on operands
// fetched through get_ea or ea_addr. Operation, size and addressing mode are template arguments,
// so register numbers, counts and bit numbers are what remains to be decoded from ir, and that
// must happen before prefetch brings in the next opcode. The handlers pass masked operands to
// shared helpers, which return the result and leave the condition codes in flag_nz, flag_vc and
// flag_x. Handlers that modify memory prefetch first and write last, reusing the address of the
// read. The cycles added here come on top of the prefetch.
enum { ALU_ADD, ALU_SUB, ALU_AND, ALU_OR, ALU_EOR, ALU_CMP };

template <int OP, int S> static inline uint32_t alu_op(M68kCpu* c, uint32_t s, uint32_t d) {
  uint32_t r;
  switch (OP) {
    case ALU_ADD: return do_add<S>(c, s, d, 0, false);
    case ALU_SUB: return do_sub<S>(c, s, d, 0, false);
    case ALU_AND: r = s & d; break;
    case ALU_OR: r = s | d; break;
    case ALU_EOR: r = s ^ d; break;
    // A compare yields the destination unchanged, but callers still skip the store, since a write
    // to memory would be an extra bus access.
    default: do_cmp<S>(c, s, d); return d;
  }
  flags_logic<S>(c, r);
  return r;
}

static inline bool is_reg_or_imm(int m) { return m == EA_DN || m == EA_AN || m == EA_IMM; }

// <ea> op Dn -> Dn (ADD, SUB, AND, OR, CMP)
template <int OP, int S, int M> static void op_alu_dn(M68kCpu* c) {
  const int dn = (c->ir >> 9) & 7;
  uint32_t addr = 0;
  uint32_t s = get_ea<S, M>(c, c->ir & 7, addr);
  uint32_t r = alu_op<OP, S>(c, s, c->d[dn] & Sz<S>::MASK);
  // ADD.L D1,D0 takes 8 cycles, 4 here and 4 in the prefetch; with a memory source the internal
  // part is 2, and for CMP.L it is 2 in either case.
  if (S == 4) c->cycles += (OP == ALU_CMP || !is_reg_or_imm(M)) ? 2 : 4;
  if (OP != ALU_CMP) set_dn<S>(c, dn, r);
  prefetch(c);
}

// Dn op <ea> -> <ea> (ADD, SUB, AND, OR, EOR); EOR Dn,Dn comes here too
template <int OP, int S, int M> static void op_alu_ea(M68kCpu* c) {
  const int dn = (c->ir >> 9) & 7, r = c->ir & 7;
  if (M == EA_DN) {
    set_dn<S>(c, r, alu_op<OP, S>(c, c->d[dn] & Sz<S>::MASK, c->d[r] & Sz<S>::MASK));
    if (S == 4) c->cycles += 4;
    prefetch(c);
    return;
  }
  uint32_t addr = 0;
  // addr receives the address that was read, so the write below need not evaluate the mode again,
  // which would step An twice for -(An) or (An)+.
  uint32_t d = get_ea<S, M>(c, r, addr);
  uint32_t v = alu_op<OP, S>(c, c->d[dn] & Sz<S>::MASK, d);
  prefetch(c);
  wr<S>(c, addr, v);
}

// ADDA, SUBA, CMPA
template <int OP, int S, int M> static void op_alu_an(M68kCpu* c) {
  const int an = (c->ir >> 9) & 7;
  uint32_t addr = 0;
  // A word source is extended to 32 bits and the whole address register takes part: ADDA.W with
  // 0xfffe subtracts 2. Of the three operations, only the compare touches the flags.
  uint32_t s = sext<S>(get_ea<S, M>(c, c->ir & 7, addr));
  if (OP == ALU_ADD) c->a[an] += s;
  else if (OP == ALU_SUB) c->a[an] -= s;
  else do_cmp<4>(c, s, c->a[an]);
  if (OP == ALU_CMP) c->cycles += 2;
  else c->cycles += (S == 2 || is_reg_or_imm(M)) ? 4 : 2;
  prefetch(c);
}

// ORI, ANDI, SUBI, ADDI, EORI, CMPI
template <int OP, int S, int M> static void op_alu_imm(M68kCpu* c) {
  const int r = c->ir & 7;
  // The immediate precedes the extension words of the effective address in the instruction stream,
  // so it must be fetched before get_ea. A byte immediate takes the low half of a whole word.
  uint32_t imm = (S == 4) ? fetch32(c) : (fetch16(c) & Sz<S>::MASK);
  if (M == EA_DN) {
    uint32_t v = alu_op<OP, S>(c, imm, c->d[r] & Sz<S>::MASK);
    if (OP != ALU_CMP) set_dn<S>(c, r, v);
    if (S == 4) c->cycles += (OP == ALU_CMP) ? 2 : 4;
    prefetch(c);
    return;
  }
  uint32_t addr = 0;
  uint32_t d = get_ea<S, M>(c, r, addr);
  uint32_t v = alu_op<OP, S>(c, imm, d);
  prefetch(c);
  if (OP != ALU_CMP) wr<S>(c, addr, v);
}

// ADDQ, SUBQ
template <int OP, int S, int M> static void op_addq(M68kCpu* c) {
  const int r = c->ir & 7;
  uint32_t q = (c->ir >> 9) & 7;
  // The three-bit field holds 1 to 7 directly, and 0 stands for 8.
  if (!q) q = 8;
  // An address register changes in all 32 bits whatever the size of the opcode, and the flags stay
  // as they were.
  if (M == EA_AN) {
    c->a[r] = (OP == ALU_ADD) ? c->a[r] + q : c->a[r] - q;
    c->cycles += 4;
    prefetch(c);
    return;
  }
  if (M == EA_DN) {
    set_dn<S>(c, r, alu_op<OP, S>(c, q, c->d[r] & Sz<S>::MASK));
    if (S == 4) c->cycles += 4;
    prefetch(c);
    return;
  }
  uint32_t addr = 0;
  uint32_t d = get_ea<S, M>(c, r, addr);
  uint32_t v = alu_op<OP, S>(c, q, d);
  prefetch(c);
  wr<S>(c, addr, v);
}

// NEGX, CLR, NEG, NOT
enum { UN_NEGX, UN_CLR, UN_NEG, UN_NOT };
// Negation is a subtraction from zero, so the operand goes in as the source and 0 as the
// destination. NEGX also takes off X and passes true, as the other extended operations do.
template <int OP, int S> static inline uint32_t unary_op(M68kCpu* c, uint32_t d) {
  switch (OP) {
    case UN_NEGX: return do_sub<S>(c, d, 0, c->flag_x, true);
    // A zero flag_nz means Z set and N clear. X is left alone.
    case UN_CLR: c->flag_nz = 0; c->flag_vc = 0; return 0;
    case UN_NEG: return do_sub<S>(c, d, 0, 0, false);
    default: { uint32_t r = ~d & Sz<S>::MASK; flags_logic<S>(c, r); return r; }
  }
}
template <int OP, int S, int M> static void op_unary(M68kCpu* c) {
  const int r = c->ir & 7;
  if (M == EA_DN) {
    set_dn<S>(c, r, unary_op<OP, S>(c, c->d[r] & Sz<S>::MASK));
    if (S == 4) c->cycles += 2;
    prefetch(c);
    return;
  }
  uint32_t addr = 0;
  // CLR comes this way too, so it reads its memory operand before overwriting it.
  uint32_t d = get_ea<S, M>(c, r, addr);
  uint32_t v = unary_op<OP, S>(c, d);
  prefetch(c);
  wr<S>(c, addr, v);
}

template <int S, int M> static void op_tst(M68kCpu* c) {
  uint32_t addr = 0;
  flags_logic<S>(c, get_ea<S, M>(c, c->ir & 7, addr));
  prefetch(c);
}

// ADDX, SUBX, ABCD, SBCD: register or -(Ay),-(Ax) forms
enum { X_ADDX, X_SUBX, X_ABCD, X_SBCD };

// Adds in binary, then adds 6 to each digit that passed 9. For 0x19 + 0x28 the binary sum is 0x41,
// the low digit carried, so corf is 0x06 and the result 0x47.
static inline uint32_t bcd_add(M68kCpu* c, uint32_t s, uint32_t d) {
  const uint32_t x = c->flag_x;
  const uint32_t ss = s + d + x;
  // Bits 3 and 7 of bc record a binary carry out of the low and the high digit.
  const uint32_t bc = ((s & d) | (~ss & s) | (~ss & d)) & 0x88;
  // Finds digits from 10 to 15, which carry into the next digit once 6 is added. A sum of 0x0c
  // becomes 0x72 with 0x66 added, bit 4 differs from a plain sum, and the shift moves that mark
  // down to bit 3.
  const uint32_t dc = (((ss + 0x66) ^ ss) & 0x110) >> 1;
  // Each mark of 8 turns into 8 - 2 = 6 within its digit, so 0x88 gives 0x66.
  const uint32_t corf = (bc | dc) - ((bc | dc) >> 2);
  uint32_t r = ss + corf;
  uint16_t sr = sr_get(c) & ~(SR_X | SR_N | SR_V | SR_C);
  // The decimal carry comes from the binary sum or from the correction: 0x90 + 0x20 gives 0xb0,
  // and adding 0x60 pushes it to 0x110.
  if ((bc | (ss & ~r)) & 0x80) sr |= SR_X | SR_C;
  if (~ss & r & 0x80) sr |= SR_V;
  r &= 0xff;
  if (r & 0x80) sr |= SR_N;
  // Z is cleared by a nonzero byte but never set, so after a chain of bytes it tells whether the
  // whole number is zero, provided it was set at the start.
  if (r) sr &= ~SR_Z;
  sr_set_flags(c, sr);
  return r;
}
// Computes d - s - X in binary and takes 6 off each digit that borrowed. For 0x42 - 0x15 the
// difference is 0x2d, the low digit borrowed, and the result is 0x27.
static inline uint32_t bcd_sub(M68kCpu* c, uint32_t s, uint32_t d) {
  const uint32_t x = c->flag_x;
  uint32_t bin = (d - s - x) & 0x1ff;
  uint32_t r = bin;
  bool lo_borrow = ((d & 0x0f) - (s & 0x0f) - x) & 0x10;
  if (lo_borrow) r -= 6;
  bool carry = (d - s - x) & 0x100;
  if (carry) r -= 0x60;
  uint16_t sr = sr_get(c) & ~(SR_X | SR_N | SR_V | SR_C);
  // The second case needs a digit above 9: 0x10 - 0x0f leaves 0x01, and the correction by 6 then
  // borrows past the top.
  if (carry || (r & 0x100 && lo_borrow)) sr |= SR_X | SR_C;
  if (bin & ~r & 0x80) sr |= SR_V;
  r &= 0xff;
  if (r & 0x80) sr |= SR_N;
  if (r) sr &= ~SR_Z;
  sr_set_flags(c, sr);
  return r;
}

// -(An) operand of the register-pair forms: a long is read low word first
template <int S> static inline uint32_t read_predec(M68kCpu* c, int r) {
  if (S != 4) {
    // A byte step on A7 is 2, which keeps the stack pointer even.
    c->a[r] -= (S == 1 && r == 7) ? 2 : S;
    return rd<S>(c, c->a[r]);
  }
  const uint32_t a = c->a[r] - 4;
  uint32_t lo = rd<2>(c, a + 2);
  uint32_t hi = rd<2>(c, a);
  // An is stored after both halves are read, so a fault in either read finds it unchanged.
  c->a[r] = a;
  return hi << 16 | lo;
}

template <int OP, int S> static inline uint32_t x_op(M68kCpu* c, uint32_t s, uint32_t d) {
  const uint32_t x = c->flag_x;
  switch (OP) {
    case X_ADDX: return do_add<S>(c, s, d, x, true);
    case X_SUBX: return do_sub<S>(c, s, d, x, true);
    case X_ABCD: return bcd_add(c, s, d);
    default: return bcd_sub(c, s, d);
  }
}
template <int OP, int S, bool MEM> static void op_addx(M68kCpu* c) {
  const int rx = (c->ir >> 9) & 7, ry = c->ir & 7;
  if (!MEM) {
    set_dn<S>(c, rx, x_op<OP, S>(c, c->d[ry] & Sz<S>::MASK, c->d[rx] & Sz<S>::MASK));
    if (OP == X_ABCD || OP == X_SBCD) c->cycles += 2;
    else if (S == 4) c->cycles += 4;
    prefetch(c);
    return;
  }
  c->cycles += 2;
  // pc_adj is counted from pc - 2 and gives the pc that an address error stacks, so 2 selects pc
  // itself.
  c->pc_adj = 2;
  // The source register steps first. When both are the same register it steps twice: with A0 at
  // 0x1002, byte operands come from 0x1001 and 0x1000, and the result goes to 0x1000.
  uint32_t s = read_predec<S>(c, ry);
  uint32_t d = read_predec<S>(c, rx);
  uint32_t v = x_op<OP, S>(c, s, d);
  prefetch(c);
  wr<S>(c, c->a[rx], v);
}

static inline void op_nbcd_dn(M68kCpu* c) {
  const int r = c->ir & 7;
  // The operand is subtracted from zero together with X: 0x25 with X clear becomes 0x75, with
  // carry set.
  set_dn<1>(c, r, bcd_sub(c, c->d[r] & 0xff, 0));
  c->cycles += 2;
  prefetch(c);
}
template <int M> static void op_nbcd(M68kCpu* c) {
  uint32_t addr = ea_addr<1, M>(c, c->ir & 7);
  uint32_t v = bcd_sub(c, rd<1>(c, addr), 0);
  prefetch(c);
  wr<1>(c, addr, v);
}

template <int S> static void op_cmpm(M68kCpu* c) {
  const int rx = (c->ir >> 9) & 7, ry = c->ir & 7;
  c->pc_adj = 2;
  const uint32_t ay = c->a[ry];
  // An odd source address faults with Ay already advanced by 2, for a long as well as a word.
  if (S != 1 && (ay & 1)) { c->a[ry] = ay + 2; m68k_address_error(c, ay, true, FC_DATA); }
  uint32_t s = rd<S>(c, c->a[ry]);
  // Ay advances before Ax is used, so with equal registers two consecutive elements are compared.
  c->a[ry] += (S == 1 && ry == 7) ? 2 : S;
  uint32_t d = rd<S>(c, c->a[rx]);
  c->a[rx] += (S == 1 && rx == 7) ? 2 : S;
  do_cmp<S>(c, s, d);
  prefetch(c);
}

// ---- shifts and rotates ----

enum { SH_AS, SH_LS, SH_ROX, SH_RO };

// Expects v masked to the size and handles counts up to 63. The branches for n >= bits keep each
// C++ shift below the width of its type, where it would otherwise be undefined.
template <int T, bool LEFT, int S> static M68K_INLINE uint32_t shift_op(M68kCpu* c, uint32_t v, unsigned n) {
  const unsigned bits = S * 8;
  const uint32_t mask = Sz<S>::MASK, msb = Sz<S>::MSB;
  uint32_t r = v, carry = 0, over = 0;
  bool sets_x = true;   // X takes C, except for ROL/ROR and a count of zero
  if (n == 0) {
    // With a count of zero, ROXL and ROXR copy X into C, while the other shifts clear C.
    if (T == SH_ROX) carry = c->flag_x;
    sets_x = false;
  } else if (T == SH_AS && LEFT) {
    // C is the last bit shifted out, bit bits - n of the operand; beyond the full width only zeros
    // leave.
    carry = n <= bits ? (v >> (bits - n)) & 1 : 0;
    r = n >= bits ? 0 : (v << n) & mask;
    // V: the sign bit changed at some point during the shift
    uint32_t top = n >= bits ? mask : (mask & ~(mask >> n)) | msb >> n;
    top &= mask;
    if (n >= bits) over = v != 0;
    else over = (v & top) != 0 && (v & top) != top;
  } else if (T == SH_AS) {
    bool neg = v & msb;
    if (n >= bits) { r = neg ? mask : 0; carry = neg; }
    else { r = (uint32_t)((int64_t)(int32_t)sext<S>(v) >> n) & mask; carry = (v >> (n - 1)) & 1; }
  } else if (T == SH_LS) {
    if (LEFT) { carry = n <= bits ? (v >> (bits - n)) & 1 : 0; r = n >= bits ? 0 : (v << n) & mask; }
    else { carry = n <= bits ? (v >> (n - 1)) & 1 : 0; r = n >= bits ? 0 : v >> n; }
  } else if (T == SH_RO) {
    unsigned k = n & (bits - 1);
    if (k) r = LEFT ? ((v << k) | (v >> (bits - k))) & mask : ((v >> k) | (v << (bits - k))) & mask;
    // Taken from the result, so C is also right when the count is a multiple of the width and
    // nothing moved.
    carry = (LEFT ? (r & 1) : (r & msb)) != 0;
    sets_x = false;
  } else {  // ROX: rotate through X over bits+1 positions
    unsigned k = n % (bits + 1);
    // X sits just above the operand, making a ring of 9, 17 or 33 bits. A byte 0x80 with X clear,
    // rotated left once, becomes 0x100: result 0 and carry 1.
    uint64_t full = (uint64_t)v | (uint64_t)c->flag_x << bits;
    const uint64_t fmask = ((uint64_t)1 << (bits + 1)) - 1;
    if (k) {
      if (LEFT) full = ((full << k) | (full >> (bits + 1 - k))) & fmask;
      else full = ((full >> k) | (full << (bits + 1 - k))) & fmask;
    }
    r = (uint32_t)(full & mask);
    carry = (full >> bits) & 1;
  }
  set_nz<S>(c, r);
  c->flag_vc = over << 1 | carry;
  if (sets_x) c->flag_x = carry;
  return r;
}

// REG: the count in a data register; otherwise N, the count of the opcode (1 to 8)
template <int T, bool LEFT, int S, bool REG, int N = 0> static void op_shift_reg(M68kCpu* c) {
  const int r = c->ir & 7;
  // The count is taken modulo 64, not modulo the operand size, and all of it is charged in cycles
  // even when the operand is long since shifted out.
  const unsigned n = REG ? (c->d[(c->ir >> 9) & 7] & 63) : N;
  set_dn<S>(c, r, shift_op<T, LEFT, S>(c, c->d[r] & Sz<S>::MASK, n));
  c->cycles += 2 + 2 * n + (S == 4 ? 2 : 0);
  prefetch(c);
}
template <int T, bool LEFT, int M> static void op_shift_mem(M68kCpu* c) {
  uint32_t addr = ea_addr<2, M>(c, c->ir & 7);
  uint32_t v = shift_op<T, LEFT, 2>(c, rd<2>(c, addr), 1);
  prefetch(c);
  wr<2>(c, addr, v);
}

// ---- bit operations ----

enum { BIT_TST, BIT_CHG, BIT_CLR, BIT_SET };
template <int OP, bool IMM, int M> static void op_bit(M68kCpu* c) {
  const int r = c->ir & 7;
  // The bit number is an extension word ahead of those of the effective address, so it is read
  // first. It counts modulo 32 in a register and modulo 8 in memory.
  uint32_t bit = IMM ? fetch16(c) : c->d[(c->ir >> 9) & 7];
  if (M == EA_DN) {
    bit &= 31;
    uint32_t v = c->d[r];
    // Z reports the bit as it was before the change.
    set_z(c, !((v >> bit) & 1));
    if (OP == BIT_CHG) v ^= 1u << bit;
    else if (OP == BIT_CLR) v &= ~(1u << bit);
    else if (OP == BIT_SET) v |= 1u << bit;
    c->d[r] = v;
    if (OP == BIT_TST) c->cycles += 2;
    else c->cycles += (OP == BIT_CLR ? 4 : 2) + (bit >= 16 ? 2 : 0);
    prefetch(c);
    return;
  }
  bit &= 7;
  uint32_t addr = 0;
  uint32_t v = get_ea<1, M>(c, r, addr);
  set_z(c, !((v >> bit) & 1));
  if (M == EA_IMM) c->cycles += 2;
  prefetch(c);
  if (OP == BIT_TST) return;
  if (OP == BIT_CHG) v ^= 1u << bit;
  else if (OP == BIT_CLR) v &= ~(1u << bit);
  else v |= 1u << bit;
  wr<1>(c, addr, v);
}

// ---- multiply and divide ----

// bits set in a 16-bit value, from a table of the bits in a byte
struct ByteBits { uint8_t n[256]; };
static constexpr ByteBits make_byte_bits() {
  ByteBits t{};
  // Each entry builds on a smaller index already filled: n[6] is 0 + n[3], which is 2.
  for (int i = 1; i < 256; i++) t.n[i] = (uint8_t)((i & 1) + t.n[i >> 1]);
  return t;
}
static constexpr ByteBits BYTE_BITS = make_byte_bits();
static M68K_INLINE int popcount16(uint32_t v) { return BYTE_BITS.n[v & 0xff] + BYTE_BITS.n[(v >> 8) & 0xff]; }

template <bool SIGNED, int M> static void op_mul(M68kCpu* c) {
  const int dn = (c->ir >> 9) & 7;
  uint32_t addr = 0;
  uint32_t s = get_ea<2, M>(c, c->ir & 7, addr);
  uint32_t r;
  int n;
  if (SIGNED) {
    r = (uint32_t)((int32_t)(int16_t)c->d[dn] * (int32_t)(int16_t)s);
    // The signed multiply takes time for each change between neighbouring bits, with a 0 appended
    // below bit 0. For 0xffff there is one change, for 0x5555 there are 16.
    uint32_t p = (s << 1) & 0x1ffff;
    n = popcount16((p ^ (p >> 1)) & 0xffff);
  } else {
    r = (c->d[dn] & 0xffff) * s;
    n = popcount16(s);
  }
  c->d[dn] = r;
  flags_logic<4>(c, r);
  c->cycles += 34 + 2 * n;
  prefetch(c);
}

// Replays 15 steps of the shift-and-subtract division, counting in units of two cycles. A step
// costs nothing extra if a 1 was shifted out, 1 if the subtraction fits and 2 if not; a zero
// dividend gives the maximum, 136. The caller must have excluded overflow and a zero divisor.
static inline int divu_cycles(uint32_t dividend, uint16_t divisor) {
  int mc = 38;
  uint32_t hd = (uint32_t)divisor << 16;
  for (int i = 0; i < 15; i++) {
    uint32_t t = dividend;
    dividend <<= 1;
    if ((int32_t)t < 0) {
      dividend -= hd;
    } else {
      mc += 2;
      if (dividend >= hd) { dividend -= hd; mc--; }
    }
  }
  return mc * 2;
}
static inline int divs_cycles(int32_t dividend, int16_t divisor, bool& early_overflow) {
  int mc = 6;
  if (dividend < 0) mc++;
  // Negating as unsigned keeps 0x80000000 well defined.
  uint32_t ad = dividend < 0 ? 0u - (uint32_t)dividend : (uint32_t)dividend;
  uint32_t av = divisor < 0 ? (uint32_t)(-(int32_t)divisor) : (uint32_t)divisor;
  // Compares magnitudes, so it catches only quotients that need more than 16 bits; smaller signed
  // overflows are left to op_div.
  early_overflow = (ad >> 16) >= av;
  if (early_overflow) return (mc + 2) * 2;
  mc += 55;
  if (divisor >= 0) mc += dividend >= 0 ? -1 : 1;
  uint32_t q = ad / av;
  for (int i = 0; i < 15; i++) {
    // Adds one for each zero in bits 15 to 1 of the quotient's magnitude; bit 0 does not count.
    if ((int16_t)q >= 0) mc++;
    q <<= 1;
  }
  return mc * 2;
}

template <bool SIGNED, int M> static void op_div(M68kCpu* c) {
  const int dn = (c->ir >> 9) & 7;
  uint32_t addr = 0;
  uint32_t s = get_ea<2, M>(c, c->ir & 7, addr);
  uint32_t dividend = c->d[dn];
  if (s == 0) {
    sr_set_flags(c, sr_get(c) & ~(SR_N | SR_Z | SR_V | SR_C));
    // pc - 2 is the address of the next instruction, where the exception returns to. The prefetch
    // is skipped because execution continues at the vector.
    m68k_exception(c, VEC_ZERO_DIVIDE, c->pc - 2, 10 - 4);
    return;
  }
  uint16_t sr = sr_get(c) & ~(SR_N | SR_Z | SR_V | SR_C);
  if (!SIGNED) {
    // The quotient exceeds 16 bits exactly when the high word reaches the divisor, as in 0x20000 /
    // 2 = 0x10000. Dn then keeps its value.
    if ((dividend >> 16) >= s) {
      sr_set_flags(c, sr | SR_V | SR_N);
      c->cycles += 10 - 4;
    } else {
      uint32_t q = dividend / s, rem = dividend % s;
      c->d[dn] = rem << 16 | q;
      if (q & 0x8000) sr |= SR_N;
      if (!q) sr |= SR_Z;
      sr_set_flags(c, sr);
      c->cycles += divu_cycles(dividend, (uint16_t)s) - 4;
    }
  } else {
    bool early;
    c->cycles += divs_cycles((int32_t)dividend, (int16_t)s, early) - 4;
    int32_t a = (int32_t)dividend, b = (int16_t)s;
    if (early) {
      sr_set_flags(c, sr | SR_V | SR_N);
    } else {
      int64_t q = (int64_t)a / b, rem = (int64_t)a % b;
      // A quotient such as 40000 / 1 passes the early test but does not fit a signed word; the
      // full division time has been charged by then.
      if (q < -32768 || q > 32767) {
        sr_set_flags(c, sr | SR_V | SR_N);
      } else {
        // The remainder goes in the high word with the sign of the dividend: -7 / 2 stores
        // 0xfffffffd, remainder -1 and quotient -3.
        c->d[dn] = ((uint32_t)rem & 0xffff) << 16 | ((uint32_t)q & 0xffff);
        if (q < 0) sr |= SR_N;
        if (!q) sr |= SR_Z;
        sr_set_flags(c, sr);
      }
    }
  }
  prefetch(c);
}
