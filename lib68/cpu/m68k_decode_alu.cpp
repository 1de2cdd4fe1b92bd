// 68000 decode table: lines 8, 9 and b to d, the two-operand arithmetic and logic.
#include "m68k_decode.h"
#include "m68k_ops_move.h"

// OR/SUB/CMP-EOR/AND/ADD rows (8, 9, b, c, d)
M68kOp m68k_decode_alu(int op, int m) {
  // The low two bits of opmode give the size and bit 2 the direction. When the low two bits are 3,
  // bit 2 instead tells word from long, or picks the true or false form of multiply and divide.
  const int row = op >> 12, opmode = (op >> 6) & 7;
  const int s = SIZE_OF[opmode & 3];
  const int kind = row == 8 ? ALU_OR : row == 9 ? ALU_SUB : row == 0xb ? ALU_CMP : row == 0xc ? ALU_AND : ALU_ADD;
  if ((opmode & 3) == 3) {  // word/long address forms, MUL/DIV
    const int as = (opmode & 4) ? 4 : 2;
    // ea_mode yields 12 to 14 for mode 7 with register 5 to 7; allowed() turns these away, so the
    // default of SEL_M can stand for mode 11 alone.
    if (!allowed(m, AM_ALL)) return nullptr;
    switch (kind) {
      // SEL_SM returns on every path, so these cases need no break. 0xd3c0 has row d, opmode 7 and
      // mode 0, hence op_alu_an<ALU_ADD, 4, 0>.
      case ALU_ADD: SEL_SM(as, m, op_alu_an<ALU_ADD);
      case ALU_SUB: SEL_SM(as, m, op_alu_an<ALU_SUB);
      case ALU_CMP: SEL_SM(as, m, op_alu_an<ALU_CMP);
      default: break;
    }
    // Only the AND and OR rows get here: multiply and divide, which take no address register as
    // source.
    if (!allowed(m, AM_DATA)) return nullptr;
    if (kind == ALU_OR) { if (opmode & 4) SEL_M(m, op_div<true); SEL_M(m, op_div<false); }
    if (opmode & 4) SEL_M(m, op_mul<true);
    SEL_M(m, op_mul<false);
  }
  if (!(opmode & 4)) {  // <ea>,Dn
    if (!allowed(m, AM_ALL) || (s == 1 && m == EA_AN)) return nullptr;
    // AND and OR refuse An at every size, while ADD, SUB and CMP refuse it only for bytes.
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
  // Row b must leave before the register-pair test below: its mode 1 is CMPM, and its mode 0 is a
  // plain EOR to Dn, so the mask here still includes Dn.
  if (kind == ALU_CMP) {
    if (mode == 1) {
      if (s == 1) return chained<op_cmpm<1>>;
      if (s == 2) return chained<op_cmpm<2>>;
      return chained<op_cmpm<4>>;
    }
    if (!allowed(m, AM_DATA_ALT)) return nullptr;
    SEL_SM(s, m, op_alu_ea<ALU_EOR);
  }
  // In the other rows a register destination would duplicate the <ea>,Dn form, so modes 0 and 1
  // encode register and memory pairs. 0xd308 has opmode 4 and mode 1, hence op_addx<X_ADDX, 1,
  // true>.
  if (mode <= 1) {
    const bool mem = mode == 1;
    switch (kind) {
      case ALU_ADD:
        if (s == 1) return mem ? chained<op_addx<X_ADDX, 1, true>> : chained<op_addx<X_ADDX, 1, false>>;
        if (s == 2) return mem ? chained<op_addx<X_ADDX, 2, true>> : chained<op_addx<X_ADDX, 2, false>>;
        return mem ? chained<op_addx<X_ADDX, 4, true>> : chained<op_addx<X_ADDX, 4, false>>;
      case ALU_SUB:
        if (s == 1) return mem ? chained<op_addx<X_SUBX, 1, true>> : chained<op_addx<X_SUBX, 1, false>>;
        if (s == 2) return mem ? chained<op_addx<X_SUBX, 2, true>> : chained<op_addx<X_SUBX, 2, false>>;
        return mem ? chained<op_addx<X_SUBX, 4, true>> : chained<op_addx<X_SUBX, 4, false>>;
      case ALU_AND:
        if (s == 1) return mem ? chained<op_addx<X_ABCD, 1, true>> : chained<op_addx<X_ABCD, 1, false>>;
        // Opmode 4 went to ABCD above; opmode 6 with mode 0 is no instruction and yields null.
        if ((opmode == 5 && mode <= 1) || (opmode == 6 && mode == 1)) return chained<op_exg>;
        return nullptr;
      default:
        if (s == 1) return mem ? chained<op_addx<X_SBCD, 1, true>> : chained<op_addx<X_SBCD, 1, false>>;
        return nullptr;
    }
  }
  // Modes 0 and 1 have returned, so this turns away the PC-relative, immediate and invalid modes,
  // which cannot be written.
  if (!allowed(m, AM_MEM_ALT)) return nullptr;
  switch (kind) {
    case ALU_ADD: SEL_SM(s, m, op_alu_ea<ALU_ADD);
    case ALU_SUB: SEL_SM(s, m, op_alu_ea<ALU_SUB);
    case ALU_AND: SEL_SM(s, m, op_alu_ea<ALU_AND);
    default: SEL_SM(s, m, op_alu_ea<ALU_OR);
  }
}
