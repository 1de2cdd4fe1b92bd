// 68000 decode table: lines 5 to 7, ADDQ, SUBQ, Scc, DBcc, Bcc, BSR and MOVEQ.
#include "m68k_decode.h"
#include "m68k_ops_move.h"

// Bcc and DBcc have one instance per condition
#define SEL_CC(cc, fn)                                                                   \
  do {                                                                                   \
    switch (cc) {                                                                        \
      case 0: return chained<fn<0>>; case 1: return chained<fn<1>>;                      \
      case 2: return chained<fn<2>>; case 3: return chained<fn<3>>;                      \
      case 4: return chained<fn<4>>; case 5: return chained<fn<5>>;                      \
      case 6: return chained<fn<6>>; case 7: return chained<fn<7>>;                      \
      case 8: return chained<fn<8>>; case 9: return chained<fn<9>>;                      \
      case 10: return chained<fn<10>>; case 11: return chained<fn<11>>;                  \
      case 12: return chained<fn<12>>; case 13: return chained<fn<13>>;                  \
      case 14: return chained<fn<14>>; default: return chained<fn<15>>;                  \
    }                                                                                    \
  } while (0)

// Size bits 3 mark the conditional instructions; the other sizes are ADDQ and SUBQ, told apart by
// bit 8.
static M68kOp decode_5(int op, int m) {  // ADDQ, SUBQ, Scc, DBcc
  const int s = SIZE_OF[(op >> 6) & 3];
  if (!s) {
    // Scc cannot write to An, so that mode encodes DBcc: 0x51c8 has condition 1 and mode 1, giving
    // op_dbcc<1>. The Scc handler below is chosen by mode alone, without the condition as a
    // template argument.
    if (m == EA_AN) SEL_CC((op >> 8) & 15, op_dbcc);
    if (allowed(m, AM_DATA_ALT)) SEL_M0(m, op_scc);
    return nullptr;
  }
  // An is a valid destination except for bytes: 0x5349 gives op_addq<ALU_SUB, 2, 1>.
  if (!allowed(m, AM_ALT) || (s == 1 && m == EA_AN)) return nullptr;
  if (op & 0x100) SEL_SM(s, m, op_addq<ALU_SUB);
  SEL_SM(s, m, op_addq<ALU_ADD);
}

M68kOp m68k_decode_quick(int op, int m) {
  switch (op >> 12) {
    case 0x5: return decode_5(op, m);
    // The low byte is a displacement, so m means nothing here and is not checked. Conditions 0 and
    // 1 are the BRA and BSR encodings, served by op_bcc<0> and op_bcc<1>.
    case 0x6: SEL_CC((op >> 8) & 15, op_bcc);
    // MOVEQ holds data in its low byte, so again m is ignored; bit 8 must be clear.
    default: return (op & 0x100) ? nullptr : chained<op_moveq>;
  }
}
