// 68000 decode table, shared by its parts: each instruction group is decoded (and its
// handler templates instantiated) in a file of its own, so that the parts compile in parallel.
#pragma once
#include "m68k_internal.h"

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

inline bool allowed(int m, unsigned set) { return m < 12 && (set >> m) & 1; }

// Every table entry is a handler wrapped in `chained`: after its instruction it goes on
// to the next instruction's handler itself while the straight run lasts (run_until, see
// m68k_core.cpp), by a tail call, so the stack does not grow and each handler's dispatch
// is a branch of its own, which the processor predicts far better than the one shared
// branch of a loop. The handler is inlined into it. The sanitizers' instrumentation keeps
// stack frames that rule the tail call out; there every handler returns to the run loop.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define M68K_CHAIN 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define M68K_CHAIN 0
#endif
#endif
#ifndef M68K_CHAIN
#define M68K_CHAIN 1
#endif

template <M68kOp H> __attribute__((flatten)) void chained(M68kCpu* c) {
  H(c);
  if (M68K_CHAIN && c->cycles < c->run_until) {
    c->pc_adj = 0;
    m68k_table[c->ir](c);
  }
}

// Pick the chained instance of a handler template for a run-time mode (and size). The
// template's name and leading arguments come first, e.g. SEL_M(m, op_alu_dn<ALU_ADD, 2).
#define SEL_M(m, ...)                                                                    \
  do {                                                                                   \
    switch (m) {                                                                         \
      case 0: return chained<__VA_ARGS__, 0>>; case 1: return chained<__VA_ARGS__, 1>>;  \
      case 2: return chained<__VA_ARGS__, 2>>; case 3: return chained<__VA_ARGS__, 3>>;  \
      case 4: return chained<__VA_ARGS__, 4>>; case 5: return chained<__VA_ARGS__, 5>>;  \
      case 6: return chained<__VA_ARGS__, 6>>; case 7: return chained<__VA_ARGS__, 7>>;  \
      case 8: return chained<__VA_ARGS__, 8>>; case 9: return chained<__VA_ARGS__, 9>>;  \
      case 10: return chained<__VA_ARGS__, 10>>;                                         \
      default: return chained<__VA_ARGS__, 11>>;                                         \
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
      case 0: return chained<fn<0>>; case 1: return chained<fn<1>>;                      \
      case 2: return chained<fn<2>>; case 3: return chained<fn<3>>;                      \
      case 4: return chained<fn<4>>; case 5: return chained<fn<5>>;                      \
      case 6: return chained<fn<6>>; case 7: return chained<fn<7>>;                      \
      case 8: return chained<fn<8>>; case 9: return chained<fn<9>>;                      \
      case 10: return chained<fn<10>>; default: return chained<fn<11>>;                  \
    }                                                                                    \
  } while (0)
#define SEL_SM0(s, m, fn)                                                                \
  do {                                                                                   \
    if ((s) == 1) SEL_M(m, fn<1);                                                        \
    if ((s) == 2) SEL_M(m, fn<2);                                                        \
    SEL_M(m, fn<4);                                                                      \
  } while (0)

constexpr int SIZE_OF[4] = {1, 2, 4, 0};

// The decoders of the groups: the handler of opcode `op` (whose effective-address mode number
// is `m`), or null for an illegal opcode.
M68kOp m68k_decode_bits(int op, int m);   // line 0: immediates, bit operations, MOVEP
M68kOp m68k_decode_move(int op, int m);   // lines 1 to 3: MOVE, MOVEA
M68kOp m68k_decode_misc(int op, int m);   // line 4: miscellaneous, system control, program flow
M68kOp m68k_decode_quick(int op, int m);  // lines 5 to 7: ADDQ, SUBQ, Scc, DBcc, Bcc, BSR, MOVEQ
M68kOp m68k_decode_alu(int op, int m);    // lines 8, 9, b, c, d: OR, SUB, CMP, EOR, AND, ADD, MUL, DIV, BCD
M68kOp m68k_decode_shift(int op, int m);  // line e: shifts and rotates
