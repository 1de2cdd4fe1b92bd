// 68000 decode table: line 0, immediates, bit operations and MOVEP.
#include "m68k_decode.h"
#include "m68k_ops_move.h"

M68kOp m68k_decode_bits(int op, int m) {
  const int s = SIZE_OF[(op >> 6) & 3];
  if (op & 0x100) {
    if (((op >> 3) & 7) == 1) {
      switch ((op >> 6) & 3) {
        case 0: return chained<op_movep<2, false>>;
        case 1: return chained<op_movep<4, false>>;
        case 2: return chained<op_movep<2, true>>;
        default: return chained<op_movep<4, true>>;
      }
    }
    switch ((op >> 6) & 3) {
      // BTST only reads its operand, so it also accepts PC-relative and immediate modes; the other
      // three write it back. A refused mode breaks out to the null return.
      case 0: if (allowed(m, AM_DATA)) SEL_M(m, op_bit<BIT_TST, false); break;
      case 1: if (allowed(m, AM_DATA_ALT)) SEL_M(m, op_bit<BIT_CHG, false); break;
      case 2: if (allowed(m, AM_DATA_ALT)) SEL_M(m, op_bit<BIT_CLR, false); break;
      default: if (allowed(m, AM_DATA_ALT)) SEL_M(m, op_bit<BIT_SET, false); break;
    }
    return nullptr;
  }
  const int kind = (op >> 9) & 7;
  if (kind == 4) {
    // With an immediate bit number BTST loses the immediate operand: 0x083c yields null, though
    // 0x013c above is accepted.
    const unsigned set = ((op >> 6) & 3) == 0 ? (AM_DATA & ~(1u << EA_IMM)) : AM_DATA_ALT;
    if (!allowed(m, set)) return nullptr;
    switch ((op >> 6) & 3) {
      case 0: SEL_M(m, op_bit<BIT_TST, true);
      case 1: SEL_M(m, op_bit<BIT_CHG, true);
      case 2: SEL_M(m, op_bit<BIT_CLR, true);
      default: SEL_M(m, op_bit<BIT_SET, true);
    }
  }
  if (op == 0x003c) return chained<op_logic_sr<ALU_OR, false>>;
  if (op == 0x007c) return chained<op_logic_sr<ALU_OR, true>>;
  if (op == 0x023c) return chained<op_logic_sr<ALU_AND, false>>;
  if (op == 0x027c) return chained<op_logic_sr<ALU_AND, true>>;
  if (op == 0x0a3c) return chained<op_logic_sr<ALU_EOR, false>>;
  if (op == 0x0a7c) return chained<op_logic_sr<ALU_EOR, true>>;
  // s is 0 for size bits 3, tested only now because the bit operations and MOVEP use those bits
  // otherwise.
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
