// 68000 decode table: every opcode word mapped once to its handler instance.
#include "m68k_internal.h"
#include "m68k_ops_alu.h"
#include "m68k_ops_move.h"

// allowed addressing modes, one bit per mode number
enum : unsigned {
  AM_ALL = 0xfff,
  AM_DATA = AM_ALL & ~(1u << EA_AN),
  AM_ALT = 0x1ff,
  AM_DATA_ALT = AM_ALT & ~(1u << EA_AN),
  AM_MEM_ALT = AM_ALT & ~3u,
  AM_CONTROL = (1u << EA_AI) | (1u << EA_D16) | (1u << EA_IDX) | (1u << EA_AW) | (1u << EA_AL) |
               (1u << EA_PC16) | (1u << EA_PCIDX),
  AM_CONTROL_ALT = AM_CONTROL & AM_ALT,
};

static inline bool allowed(int m, unsigned set) { return m < 12 && (set >> m) & 1; }

// Pick the instance of a handler template for a run-time mode (and size). The template's
// name and leading arguments come first, e.g. SEL_M(m, op_alu_dn<ALU_ADD, 2).
#define SEL_M(m, ...)                                                                    \
  do {                                                                                   \
    switch (m) {                                                                         \
      case 0: return __VA_ARGS__, 0>; case 1: return __VA_ARGS__, 1>;                    \
      case 2: return __VA_ARGS__, 2>; case 3: return __VA_ARGS__, 3>;                    \
      case 4: return __VA_ARGS__, 4>; case 5: return __VA_ARGS__, 5>;                    \
      case 6: return __VA_ARGS__, 6>; case 7: return __VA_ARGS__, 7>;                    \
      case 8: return __VA_ARGS__, 8>; case 9: return __VA_ARGS__, 9>;                    \
      case 10: return __VA_ARGS__, 10>; default: return __VA_ARGS__, 11>;                \
    }                                                                                    \
  } while (0)
#define SEL_SM(s, m, ...)                                   \
  do {                                                      \
    if ((s) == 1) SEL_M(m, __VA_ARGS__, 1);                 \
    if ((s) == 2) SEL_M(m, __VA_ARGS__, 2);                 \
    SEL_M(m, __VA_ARGS__, 4);                               \
  } while (0)
// for templates whose only argument is the mode / the size and mode
#define SEL_M0(m, fn)                                                                    \
  do {                                                                                   \
    switch (m) {                                                                         \
      case 0: return fn<0>; case 1: return fn<1>; case 2: return fn<2>;                  \
      case 3: return fn<3>; case 4: return fn<4>; case 5: return fn<5>;                  \
      case 6: return fn<6>; case 7: return fn<7>; case 8: return fn<8>;                  \
      case 9: return fn<9>; case 10: return fn<10>; default: return fn<11>;              \
    }                                                                                    \
  } while (0)
#define SEL_SM0(s, m, fn)                                                                \
  do {                                                                                   \
    if ((s) == 1) SEL_M(m, fn<1);                                                        \
    if ((s) == 2) SEL_M(m, fn<2);                                                        \
    SEL_M(m, fn<4);                                                                      \
  } while (0)

static const int SIZE_OF[4] = {1, 2, 4, 0};

template <int S, int MS> static M68kOp sel_move(int md) {
  switch (md) {
    case 0: return op_move<S, MS, 0>; case 1: return op_move<S, MS, 1>;
    case 2: return op_move<S, MS, 2>; case 3: return op_move<S, MS, 3>;
    case 4: return op_move<S, MS, 4>; case 5: return op_move<S, MS, 5>;
    case 6: return op_move<S, MS, 6>; case 7: return op_move<S, MS, 7>;
    default: return op_move<S, MS, 8>;
  }
}
template <int S> static M68kOp sel_move_s(int ms, int md) {
  switch (ms) {
    case 0: return sel_move<S, 0>(md); case 1: return sel_move<S, 1>(md);
    case 2: return sel_move<S, 2>(md); case 3: return sel_move<S, 3>(md);
    case 4: return sel_move<S, 4>(md); case 5: return sel_move<S, 5>(md);
    case 6: return sel_move<S, 6>(md); case 7: return sel_move<S, 7>(md);
    case 8: return sel_move<S, 8>(md); case 9: return sel_move<S, 9>(md);
    case 10: return sel_move<S, 10>(md); default: return sel_move<S, 11>(md);
  }
}

static M68kOp decode_0(int op, int m) {  // immediates, bit operations, MOVEP
  const int s = SIZE_OF[(op >> 6) & 3];
  if (op & 0x100) {
    if (((op >> 3) & 7) == 1) {
      switch ((op >> 6) & 3) {
        case 0: return op_movep<2, false>;
        case 1: return op_movep<4, false>;
        case 2: return op_movep<2, true>;
        default: return op_movep<4, true>;
      }
    }
    switch ((op >> 6) & 3) {
      case 0: if (allowed(m, AM_DATA)) SEL_M(m, op_bit<BIT_TST, false); break;
      case 1: if (allowed(m, AM_DATA_ALT)) SEL_M(m, op_bit<BIT_CHG, false); break;
      case 2: if (allowed(m, AM_DATA_ALT)) SEL_M(m, op_bit<BIT_CLR, false); break;
      default: if (allowed(m, AM_DATA_ALT)) SEL_M(m, op_bit<BIT_SET, false); break;
    }
    return nullptr;
  }
  const int kind = (op >> 9) & 7;
  if (kind == 4) {
    const unsigned set = ((op >> 6) & 3) == 0 ? (AM_DATA & ~(1u << EA_IMM)) : AM_DATA_ALT;
    if (!allowed(m, set)) return nullptr;
    switch ((op >> 6) & 3) {
      case 0: SEL_M(m, op_bit<BIT_TST, true);
      case 1: SEL_M(m, op_bit<BIT_CHG, true);
      case 2: SEL_M(m, op_bit<BIT_CLR, true);
      default: SEL_M(m, op_bit<BIT_SET, true);
    }
  }
  if (op == 0x003c) return op_logic_sr<ALU_OR, false>;
  if (op == 0x007c) return op_logic_sr<ALU_OR, true>;
  if (op == 0x023c) return op_logic_sr<ALU_AND, false>;
  if (op == 0x027c) return op_logic_sr<ALU_AND, true>;
  if (op == 0x0a3c) return op_logic_sr<ALU_EOR, false>;
  if (op == 0x0a7c) return op_logic_sr<ALU_EOR, true>;
  if (!s || !allowed(m, AM_DATA_ALT)) return nullptr;
  switch (kind) {
    case 0: SEL_SM(s, m, op_alu_imm<ALU_OR);
    case 1: SEL_SM(s, m, op_alu_imm<ALU_AND);
    case 2: SEL_SM(s, m, op_alu_imm<ALU_SUB);
    case 3: SEL_SM(s, m, op_alu_imm<ALU_ADD);
    case 5: SEL_SM(s, m, op_alu_imm<ALU_EOR);
    case 6: SEL_SM(s, m, op_alu_imm<ALU_CMP);
    default: return nullptr;
  }
}

static M68kOp decode_move(int op, int m) {
  const int s = (op >> 12) == 1 ? 1 : (op >> 12) == 3 ? 2 : 4;
  const int md = ea_mode(((op >> 9) & 7) | ((op >> 3) & 0x38));
  if (!allowed(m, AM_ALL) || (s == 1 && m == EA_AN)) return nullptr;
  if (!allowed(md, AM_ALT) || (s == 1 && md == EA_AN)) return nullptr;
  if (s == 1) return sel_move_s<1>(m, md);
  if (s == 2) return sel_move_s<2>(m, md);
  return sel_move_s<4>(m, md);
}

static M68kOp decode_4(int op, int m) {
  const int s = SIZE_OF[(op >> 6) & 3];
  if (op & 0x100) {
    if (((op >> 6) & 7) == 6) { if (allowed(m, AM_DATA)) SEL_M0(m, op_chk); return nullptr; }
    if (((op >> 6) & 7) == 7) { if (allowed(m, AM_CONTROL)) SEL_M0(m, op_lea); return nullptr; }
    return nullptr;
  }
  switch ((op >> 8) & 0xf) {
    case 0x0:
      if (s) { if (allowed(m, AM_DATA_ALT)) SEL_SM(s, m, op_unary<UN_NEGX); return nullptr; }
      if (allowed(m, AM_DATA_ALT)) SEL_M0(m, op_move_from_sr);
      return nullptr;
    case 0x2:
      if (s && allowed(m, AM_DATA_ALT)) SEL_SM(s, m, op_unary<UN_CLR);
      return nullptr;
    case 0x4:
      if (s) { if (allowed(m, AM_DATA_ALT)) SEL_SM(s, m, op_unary<UN_NEG); return nullptr; }
      if (allowed(m, AM_DATA)) SEL_M0(m, op_move_to_ccr);
      return nullptr;
    case 0x6:
      if (s) { if (allowed(m, AM_DATA_ALT)) SEL_SM(s, m, op_unary<UN_NOT); return nullptr; }
      if (allowed(m, AM_DATA)) SEL_M0(m, op_move_to_sr);
      return nullptr;
    case 0x8:
      switch ((op >> 6) & 3) {
        case 0:
          if (m == EA_DN) return op_nbcd_dn;
          if (allowed(m, AM_DATA_ALT)) SEL_M0(m, op_nbcd);
          return nullptr;
        case 1:
          if (m == EA_DN) return op_swap;
          if (allowed(m, AM_CONTROL)) SEL_M0(m, op_pea);
          return nullptr;
        case 2:
          if (m == EA_DN) return op_ext<2>;
          if (allowed(m, AM_CONTROL_ALT | (1u << EA_PD))) SEL_M(m, op_movem_to_mem<2);
          return nullptr;
        default:
          if (m == EA_DN) return op_ext<4>;
          if (allowed(m, AM_CONTROL_ALT | (1u << EA_PD))) SEL_M(m, op_movem_to_mem<4);
          return nullptr;
      }
    case 0xa:
      if (op == 0x4afc) return op_illegal;
      if (s) { if (allowed(m, AM_DATA_ALT)) SEL_SM0(s, m, op_tst); return nullptr; }
      if (allowed(m, AM_DATA_ALT)) SEL_M0(m, op_tas);
      return nullptr;
    case 0xc:
      if ((op & 0x80) && allowed(m, AM_CONTROL | (1u << EA_PI))) {
        if (op & 0x40) SEL_M(m, op_movem_to_reg<4);
        SEL_M(m, op_movem_to_reg<2);
      }
      return nullptr;
    case 0xe:
      if ((op & 0xfff0) == 0x4e40) return op_trap;
      if ((op & 0xfff8) == 0x4e50) return op_link;
      if ((op & 0xfff8) == 0x4e58) return op_unlk;
      if ((op & 0xfff0) == 0x4e60) return op_move_usp;
      switch (op) {
        case 0x4e70: return op_reset;
        case 0x4e71: return op_nop;
        case 0x4e72: return op_stop;
        case 0x4e73: return op_rte;
        case 0x4e75: return op_rts;
        case 0x4e76: return op_trapv;
        case 0x4e77: return op_rtr;
        default: break;
      }
      if ((op & 0xffc0) == 0x4e80 && allowed(m, AM_CONTROL)) SEL_M0(m, op_jsr);
      if ((op & 0xffc0) == 0x4ec0 && allowed(m, AM_CONTROL)) SEL_M0(m, op_jmp);
      return nullptr;
    default:
      return nullptr;
  }
}

static M68kOp decode_5(int op, int m) {
  const int s = SIZE_OF[(op >> 6) & 3];
  if (!s) {
    if (m == EA_AN) return op_dbcc;
    if (allowed(m, AM_DATA_ALT)) SEL_M0(m, op_scc);
    return nullptr;
  }
  if (!allowed(m, AM_ALT) || (s == 1 && m == EA_AN)) return nullptr;
  if (op & 0x100) SEL_SM(s, m, op_addq<ALU_SUB);
  SEL_SM(s, m, op_addq<ALU_ADD);
}

// OR/SUB/CMP-EOR/AND/ADD rows (8, 9, b, c, d)
static M68kOp decode_alu(int op, int m) {
  const int row = op >> 12, opmode = (op >> 6) & 7;
  const int s = SIZE_OF[opmode & 3];
  const int kind = row == 8 ? ALU_OR : row == 9 ? ALU_SUB : row == 0xb ? ALU_CMP : row == 0xc ? ALU_AND : ALU_ADD;
  if ((opmode & 3) == 3) {  // word/long address forms, MUL/DIV
    const int as = (opmode & 4) ? 4 : 2;
    if (!allowed(m, AM_ALL)) return nullptr;
    switch (kind) {
      case ALU_ADD: SEL_SM(as, m, op_alu_an<ALU_ADD);
      case ALU_SUB: SEL_SM(as, m, op_alu_an<ALU_SUB);
      case ALU_CMP: SEL_SM(as, m, op_alu_an<ALU_CMP);
      default: break;
    }
    if (!allowed(m, AM_DATA)) return nullptr;
    if (kind == ALU_OR) { if (opmode & 4) SEL_M(m, op_div<true); SEL_M(m, op_div<false); }
    if (opmode & 4) SEL_M(m, op_mul<true);
    SEL_M(m, op_mul<false);
  }
  if (!(opmode & 4)) {  // <ea>,Dn
    if (!allowed(m, AM_ALL) || (s == 1 && m == EA_AN)) return nullptr;
    if ((kind == ALU_AND || kind == ALU_OR) && m == EA_AN) return nullptr;
    switch (kind) {
      case ALU_ADD: SEL_SM(s, m, op_alu_dn<ALU_ADD);
      case ALU_SUB: SEL_SM(s, m, op_alu_dn<ALU_SUB);
      case ALU_AND: SEL_SM(s, m, op_alu_dn<ALU_AND);
      case ALU_OR: SEL_SM(s, m, op_alu_dn<ALU_OR);
      default: SEL_SM(s, m, op_alu_dn<ALU_CMP);
    }
  }
  // Dn,<ea> and the register-pair forms
  const int mode = (op >> 3) & 7;
  if (kind == ALU_CMP) {
    if (mode == 1) {
      if (s == 1) return op_cmpm<1>;
      if (s == 2) return op_cmpm<2>;
      return op_cmpm<4>;
    }
    if (!allowed(m, AM_DATA_ALT)) return nullptr;
    SEL_SM(s, m, op_alu_ea<ALU_EOR);
  }
  if (mode <= 1) {
    const bool mem = mode == 1;
    switch (kind) {
      case ALU_ADD:
        if (s == 1) return mem ? op_addx<X_ADDX, 1, true> : op_addx<X_ADDX, 1, false>;
        if (s == 2) return mem ? op_addx<X_ADDX, 2, true> : op_addx<X_ADDX, 2, false>;
        return mem ? op_addx<X_ADDX, 4, true> : op_addx<X_ADDX, 4, false>;
      case ALU_SUB:
        if (s == 1) return mem ? op_addx<X_SUBX, 1, true> : op_addx<X_SUBX, 1, false>;
        if (s == 2) return mem ? op_addx<X_SUBX, 2, true> : op_addx<X_SUBX, 2, false>;
        return mem ? op_addx<X_SUBX, 4, true> : op_addx<X_SUBX, 4, false>;
      case ALU_AND:
        if (s == 1) return mem ? op_addx<X_ABCD, 1, true> : op_addx<X_ABCD, 1, false>;
        if ((opmode == 5 && mode <= 1) || (opmode == 6 && mode == 1)) return op_exg;
        return nullptr;
      default:
        if (s == 1) return mem ? op_addx<X_SBCD, 1, true> : op_addx<X_SBCD, 1, false>;
        return nullptr;
    }
  }
  if (!allowed(m, AM_MEM_ALT)) return nullptr;
  switch (kind) {
    case ALU_ADD: SEL_SM(s, m, op_alu_ea<ALU_ADD);
    case ALU_SUB: SEL_SM(s, m, op_alu_ea<ALU_SUB);
    case ALU_AND: SEL_SM(s, m, op_alu_ea<ALU_AND);
    default: SEL_SM(s, m, op_alu_ea<ALU_OR);
  }
}

template <int T, bool LEFT> static M68kOp sel_shift_reg(int s, bool reg) {
  if (s == 1) return reg ? op_shift_reg<T, LEFT, 1, true> : op_shift_reg<T, LEFT, 1, false>;
  if (s == 2) return reg ? op_shift_reg<T, LEFT, 2, true> : op_shift_reg<T, LEFT, 2, false>;
  return reg ? op_shift_reg<T, LEFT, 4, true> : op_shift_reg<T, LEFT, 4, false>;
}
template <int T> static M68kOp sel_shift_reg2(int s, bool reg, bool left) {
  return left ? sel_shift_reg<T, true>(s, reg) : sel_shift_reg<T, false>(s, reg);
}

static M68kOp decode_e(int op, int m) {
  const int s = SIZE_OF[(op >> 6) & 3];
  const bool left = op & 0x100;
  if (!s) {
    if ((op & 0x800) || !allowed(m, AM_MEM_ALT)) return nullptr;
    switch (((op >> 9) & 3) * 2 + (left ? 1 : 0)) {
      case 0: SEL_M(m, op_shift_mem<SH_AS, false);
      case 1: SEL_M(m, op_shift_mem<SH_AS, true);
      case 2: SEL_M(m, op_shift_mem<SH_LS, false);
      case 3: SEL_M(m, op_shift_mem<SH_LS, true);
      case 4: SEL_M(m, op_shift_mem<SH_ROX, false);
      case 5: SEL_M(m, op_shift_mem<SH_ROX, true);
      case 6: SEL_M(m, op_shift_mem<SH_RO, false);
      default: SEL_M(m, op_shift_mem<SH_RO, true);
    }
  }
  const bool reg = op & 0x20;
  switch ((op >> 3) & 3) {
    case 0: return sel_shift_reg2<SH_AS>(s, reg, left);
    case 1: return sel_shift_reg2<SH_LS>(s, reg, left);
    case 2: return sel_shift_reg2<SH_ROX>(s, reg, left);
    default: return sel_shift_reg2<SH_RO>(s, reg, left);
  }
}

static M68kOp decode(int op) {
  const int m = ea_mode(op);
  switch (op >> 12) {
    case 0x0: return decode_0(op, m);
    case 0x1: case 0x2: case 0x3: return decode_move(op, m);
    case 0x4: return decode_4(op, m);
    case 0x5: return decode_5(op, m);
    case 0x6: return op_bcc;
    case 0x7: return (op & 0x100) ? nullptr : op_moveq;
    case 0x8: case 0x9: case 0xb: case 0xc: case 0xd: return decode_alu(op, m);
    case 0xe: return decode_e(op, m);
    default: return nullptr;  // line A, line F
  }
}

void m68k_build_table() {
  for (int op = 0; op < 65536; op++) {
    M68kOp f = decode(op);
    m68k_table[op] = f ? f : op_illegal;
  }
}
