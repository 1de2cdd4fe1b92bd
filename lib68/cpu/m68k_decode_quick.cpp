// 68000 decode table: lines 5 to 7, ADDQ, SUBQ, Scc, DBcc, Bcc, BSR and MOVEQ.
#include "m68k_decode.h"
#include "m68k_ops_move.h"

static M68kOp decode_5(int op, int m) {  // ADDQ, SUBQ, Scc, DBcc
  const int s = SIZE_OF[(op >> 6) & 3];
  if (!s) {
    if (m == EA_AN) return chained<op_dbcc>;
    if (allowed(m, AM_DATA_ALT)) SEL_M0(m, op_scc);
    return nullptr;
  }
  if (!allowed(m, AM_ALT) || (s == 1 && m == EA_AN)) return nullptr;
  if (op & 0x100) SEL_SM(s, m, op_addq<ALU_SUB);
  SEL_SM(s, m, op_addq<ALU_ADD);
}

M68kOp m68k_decode_quick(int op, int m) {
  switch (op >> 12) {
    case 0x5: return decode_5(op, m);
    case 0x6: return chained<op_bcc>;
    default: return (op & 0x100) ? nullptr : chained<op_moveq>;
  }
}
