// 68000 decode table: line 4, miscellaneous instructions, system control and program flow.
#include "m68k_decode.h"
#include "m68k_ops_move.h"

M68kOp m68k_decode_misc(int op, int m) {
  const int s = SIZE_OF[(op >> 6) & 3];
  if (op & 0x100) {
    if (((op >> 6) & 7) == 6) { if (allowed(m, AM_DATA)) SEL_M0(m, op_chk); return nullptr; }
    if (((op >> 6) & 7) == 7) { if (allowed(m, AM_CONTROL)) SEL_M0(m, op_lea); return nullptr; }
    return nullptr;
  }
  // Bit 8 is clear here, so only even values can occur.
  switch ((op >> 8) & 0xf) {
    case 0x0:
      // s is 0 for size bits 3, the slot which this row gives to MOVE from SR, and rows 4, 6 and a
      // to MOVE to CCR, MOVE to SR and TAS.
      if (s) { if (allowed(m, AM_DATA_ALT)) SEL_SM(s, m, op_unary<UN_NEGX); return nullptr; }
      if (allowed(m, AM_DATA_ALT)) SEL_M0(m, op_move_from_sr);
      return nullptr;
    case 0x2:
      if (s && allowed(m, AM_DATA_ALT)) SEL_SM(s, m, op_unary<UN_CLR);
      return nullptr;
    case 0x4:
      if (s) { if (allowed(m, AM_DATA_ALT)) SEL_SM(s, m, op_unary<UN_NEG); return nullptr; }
      // The operand is a source here, so PC-relative and immediate modes are accepted, unlike for
      // NEG in the same row.
      if (allowed(m, AM_DATA)) SEL_M0(m, op_move_to_ccr);
      return nullptr;
    case 0x6:
      if (s) { if (allowed(m, AM_DATA_ALT)) SEL_SM(s, m, op_unary<UN_NOT); return nullptr; }
      if (allowed(m, AM_DATA)) SEL_M0(m, op_move_to_sr);
      return nullptr;
    case 0x8:
      switch ((op >> 6) & 3) {
        case 0:
          if (m == EA_DN) return chained<op_nbcd_dn>;
          if (allowed(m, AM_DATA_ALT)) SEL_M0(m, op_nbcd);
          return nullptr;
        case 1:
          // Dn is not a control mode, so SWAP can use the encoding PEA leaves free; EXT does the
          // same with MOVEM below.
          if (m == EA_DN) return chained<op_swap>;
          if (allowed(m, AM_CONTROL)) SEL_M0(m, op_pea);
          return nullptr;
        case 2:
          if (m == EA_DN) return chained<op_ext<2>>;
          // Storing registers needs a writable control mode or -(An). 0x48e7 has size bits 3 and
          // mode 4, so the case below picks op_movem_to_mem<4, 4>.
          if (allowed(m, AM_CONTROL_ALT | (1u << EA_PD))) SEL_M(m, op_movem_to_mem<2);
          return nullptr;
        default:
          if (m == EA_DN) return chained<op_ext<4>>;
          if (allowed(m, AM_CONTROL_ALT | (1u << EA_PD))) SEL_M(m, op_movem_to_mem<4);
          return nullptr;
      }
    case 0xa:
      // This word also reads as size bits 3 with an immediate operand, which the TAS test would
      // answer with null, so it is matched first.
      if (op == 0x4afc) return chained<op_illegal>;
      if (s) { if (allowed(m, AM_DATA_ALT)) SEL_SM0(s, m, op_tst); return nullptr; }
      if (allowed(m, AM_DATA_ALT)) SEL_M0(m, op_tas);
      return nullptr;
    case 0xc:
      // Loading registers only reads memory, so PC-relative modes are accepted, and (An)+ takes
      // the place of -(An). Bit 6 selects long.
      if ((op & 0x80) && allowed(m, AM_CONTROL | (1u << EA_PI))) {
        if (op & 0x40) SEL_M(m, op_movem_to_reg<4);
        SEL_M(m, op_movem_to_reg<2);
      }
      return nullptr;
    case 0xe:
      // The masks leave the operand field free: 16 trap numbers, 8 registers for LINK and UNLK,
      // and a register plus a direction bit for MOVE USP.
      if ((op & 0xfff0) == 0x4e40) return chained<op_trap>;
      if ((op & 0xfff8) == 0x4e50) return chained<op_link>;
      if ((op & 0xfff8) == 0x4e58) return chained<op_unlk>;
      if ((op & 0xfff0) == 0x4e60) return chained<op_move_usp>;
      switch (op) {
        case 0x4e70: return chained<op_reset>;
        case 0x4e71: return chained<op_nop>;
        case 0x4e72: return chained<op_stop>;
        case 0x4e73: return chained<op_rte>;
        case 0x4e75: return chained<op_rts>;
        case 0x4e76: return chained<op_trapv>;
        case 0x4e77: return chained<op_rtr>;
        default: break;
      }
      // The target must be an address, hence control modes only: 0x4eb9 has mode 8 and gives
      // op_jsr<8>.
      if ((op & 0xffc0) == 0x4e80 && allowed(m, AM_CONTROL)) SEL_M0(m, op_jsr);
      if ((op & 0xffc0) == 0x4ec0 && allowed(m, AM_CONTROL)) SEL_M0(m, op_jmp);
      return nullptr;
    default:
      return nullptr;
  }
}
