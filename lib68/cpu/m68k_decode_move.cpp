// 68000 decode table: lines 1 to 3, MOVE and MOVEA.
#include "m68k_decode.h"
#include "m68k_ops_move.h"

// Turns the size and the two operand modes of a MOVE into template arguments, so that each
// combination has its own handler. m68k_decode_move extracts and checks the fields, sel_move_s
// fixes the source mode, and sel_move fixes the destination mode. The checks must come first,
// since the default cases take any unlisted mode as 11 or 8.
template <int S, int MS> static M68kOp sel_move(int md) {
  switch (md) {
    case 0: return chained<op_move<S, MS, 0>>; case 1: return chained<op_move<S, MS, 1>>;
    case 2: return chained<op_move<S, MS, 2>>; case 3: return chained<op_move<S, MS, 3>>;
    case 4: return chained<op_move<S, MS, 4>>; case 5: return chained<op_move<S, MS, 5>>;
    case 6: return chained<op_move<S, MS, 6>>; case 7: return chained<op_move<S, MS, 7>>;
    default: return chained<op_move<S, MS, 8>>;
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

M68kOp m68k_decode_move(int op, int m) {
  const int s = (op >> 12) == 1 ? 1 : (op >> 12) == 3 ? 2 : 4;
  // The destination field has its register above its mode, the reverse of the source, so the two
  // are swapped for ea_mode. 0x2340 gives register 1 and mode 5, rearranged to 0x29, hence
  // op_move<4, 0, 5>.
  const int md = ea_mode(((op >> 9) & 7) | ((op >> 3) & 0x38));
  if (!allowed(m, AM_ALL) || (s == 1 && m == EA_AN)) return nullptr;
  // An is a valid destination for words and longs: that is MOVEA.
  if (!allowed(md, AM_ALT) || (s == 1 && md == EA_AN)) return nullptr;
  if (s == 1) return sel_move_s<1>(m, md);
  if (s == 2) return sel_move_s<2>(m, md);
  return sel_move_s<4>(m, md);
}
