// 68000 decode table: every opcode word mapped once to its handler instance, by the decoder
// of its instruction group.
#include "m68k_decode.h"

static M68kOp decode(int op) {
  const int m = ea_mode(op);
  switch (op >> 12) {
    case 0x0: return m68k_decode_bits(op, m);
    case 0x1: case 0x2: case 0x3: return m68k_decode_move(op, m);
    case 0x4: return m68k_decode_misc(op, m);
    case 0x5: case 0x6: case 0x7: return m68k_decode_quick(op, m);
    case 0x8: case 0x9: case 0xb: case 0xc: case 0xd: return m68k_decode_alu(op, m);
    case 0xe: return m68k_decode_shift(op, m);
    default: return nullptr;  // line A, line F
  }
}

void m68k_build_table() {
  for (int op = 0; op < 65536; op++) {
    M68kOp f = decode(op);
    m68k_table[op] = f ? f : m68k_illegal;
  }
}
