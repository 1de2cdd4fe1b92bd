// 68000 decode table: line e, shifts and rotates.
#include "m68k_decode.h"
#include "m68k_ops_alu.h"

// a shift by the opcode's count has one instance per count (n 1 to 8), by a register one in all
template <int T, bool LEFT, int S> static M68kOp sel_shift_count(bool reg, int n) {
  // With the count in a register, n is only the register field, so it must not select an instance.
  if (reg) return chained<op_shift_reg<T, LEFT, S, true>>;
  switch (n) {
    case 1: return chained<op_shift_reg<T, LEFT, S, false, 1>>;
    case 2: return chained<op_shift_reg<T, LEFT, S, false, 2>>;
    case 3: return chained<op_shift_reg<T, LEFT, S, false, 3>>;
    case 4: return chained<op_shift_reg<T, LEFT, S, false, 4>>;
    case 5: return chained<op_shift_reg<T, LEFT, S, false, 5>>;
    case 6: return chained<op_shift_reg<T, LEFT, S, false, 6>>;
    case 7: return chained<op_shift_reg<T, LEFT, S, false, 7>>;
    default: return chained<op_shift_reg<T, LEFT, S, false, 8>>;
  }
}
template <int T, bool LEFT> static M68kOp sel_shift_reg(int s, bool reg, int n) {
  if (s == 1) return sel_shift_count<T, LEFT, 1>(reg, n);
  if (s == 2) return sel_shift_count<T, LEFT, 2>(reg, n);
  return sel_shift_count<T, LEFT, 4>(reg, n);
}
// Together with the two templates above, this turns direction, size and count into template
// arguments one at a time; the type T is fixed by the caller.
template <int T> static M68kOp sel_shift_reg2(int s, bool reg, int n, bool left) {
  return left ? sel_shift_reg<T, true>(s, reg, n) : sel_shift_reg<T, false>(s, reg, n);
}

M68kOp m68k_decode_shift(int op, int m) {
  const int s = SIZE_OF[(op >> 6) & 3];
  const bool left = op & 0x100;
  if (!s) {
    // Size bits 3 mean a shift of a memory operand. Bit 11 must be clear, and register,
    // PC-relative and immediate modes are refused.
    if ((op & 0x800) || !allowed(m, AM_MEM_ALT)) return nullptr;
    // Bits 9 and 10 give the type and bit 8 the direction: 0xe7d0 has type 3 and goes left, so the
    // index is 7 and the handler op_shift_mem<SH_RO, true, 2>.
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
  // A count field of 0 stands for 8. 0xe148 thus becomes op_shift_reg<SH_LS, true, 2, false, 8>.
  const int n = ((op >> 9) & 7) ? (op >> 9) & 7 : 8;
  // In the register form the type sits in bits 3 and 4, part of the usual mode field, so m is not
  // used.
  switch ((op >> 3) & 3) {
    case 0: return sel_shift_reg2<SH_AS>(s, reg, n, left);
    case 1: return sel_shift_reg2<SH_LS>(s, reg, n, left);
    case 2: return sel_shift_reg2<SH_ROX>(s, reg, n, left);
    default: return sel_shift_reg2<SH_RO>(s, reg, n, left);
  }
}
