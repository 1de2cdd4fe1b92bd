// 68000 behaviour the single-instruction vectors do not reach: interrupts, STOP, the bus
// handlers outside RAM, tracing, double faults and arbitrary code.
#include <gtest/gtest.h>
#include <pthread.h>
#include <string.h>

#include <vector>

#include "m68k.h"

namespace {

const uint32_t RAM_SIZE = 0x10000;
const uint32_t CODE = 0x1000;
const uint32_t STACK = 0x8000;

struct Access { char kind; uint32_t addr; uint32_t value; };

struct Machine {
  std::vector<uint8_t> ram = std::vector<uint8_t>(RAM_SIZE);
  std::vector<Access> log;
  int ack_vector = -1;
  bool clear_on_ack = false;  // the device drops its request when acknowledged
  std::vector<int> acks;
  M68kBus bus = {};
  M68kCpu cpu;

  Machine() {
    bus.ram = ram.data();
    bus.ram_size = RAM_SIZE;
    bus.user = this;
    bus.read8 = [](void* u, uint32_t a) -> uint8_t { static_cast<Machine*>(u)->log.push_back({'b', a, 0}); return 0x5a; };
    bus.read16 = [](void* u, uint32_t a) -> uint16_t {
      static_cast<Machine*>(u)->log.push_back({'w', a, 0});
      return (uint16_t)(0x1200 + (a & 0xff));
    };
    bus.write8 = [](void* u, uint32_t a, uint8_t v) { static_cast<Machine*>(u)->log.push_back({'B', a, v}); };
    bus.write16 = [](void* u, uint32_t a, uint16_t v) { static_cast<Machine*>(u)->log.push_back({'W', a, v}); };
    bus.int_ack = [](void* u, int level) {
      Machine* m = static_cast<Machine*>(u);
      m->acks.push_back(level);
      if (m->clear_on_ack) m68k_set_irq(&m->cpu, 0);
      return m->ack_vector;
    };
    m68k_init(&cpu, &bus);
    put32(0, STACK);
    put32(4, CODE);
    for (int v = 2; v < 64; v++) put32(v * 4, 0x4000 + v * 0x10);  // handler for vector v
    for (int v = 2; v < 64; v++) put16(0x4000 + v * 0x10, 0x60fe);  // each one loops on itself
    put32(0x40 * 4, 0x5000);
    put16(0x5000, 0x60fe);
  }
  void put16(uint32_t a, uint16_t v) { ram[a] = (uint8_t)(v >> 8); ram[a + 1] = (uint8_t)v; }
  void put32(uint32_t a, uint32_t v) { put16(a, (uint16_t)(v >> 16)); put16(a + 2, (uint16_t)v); }
  uint16_t get16(uint32_t a) const { return (uint16_t)(ram[a] << 8 | ram[a + 1]); }
  uint32_t get32(uint32_t a) const { return (uint32_t)get16(a) << 16 | get16(a + 2); }
  void code(std::initializer_list<uint16_t> words, uint32_t at = CODE) {
    for (uint16_t w : words) { put16(at, w); at += 2; }
  }
  static uint32_t handler(int vector) { return 0x4000 + vector * 0x10; }
};

TEST(M68kCpu, ResetLoadsStackAndProgramCounter) {
  Machine m;
  m.code({0x4e71});
  m68k_reset(&m.cpu);
  EXPECT_EQ(m.cpu.a[7], STACK);
  EXPECT_EQ(m68k_get_pc(&m.cpu), CODE);
  EXPECT_EQ(m.cpu.sr, 0x2700);
  EXPECT_FALSE(m.cpu.halted);
}

TEST(M68kCpu, ExecuteRunsWholeInstructionsForTheBudget) {
  Machine m;
  m.code({0x5280, 0x60fc});  // loop: addq.l #1,d0; bra.s loop (8 + 10 cycles)
  m68k_reset(&m.cpu);
  int ran = m68k_execute(&m.cpu, 180);
  EXPECT_EQ(ran, 180);
  EXPECT_EQ(m.cpu.d[0], 10u);
  ran = m68k_execute(&m.cpu, 1);  // one whole instruction even for a tiny budget
  EXPECT_EQ(ran, 8);
  EXPECT_EQ(m.cpu.d[0], 11u);
}

TEST(M68kCpu, AutovectoredInterruptTakesFrameAndRaisesMask) {
  Machine m;
  m.code({0x46fc, 0x2000, 0x60fe});  // move #$2000,sr; bra.s *
  m68k_reset(&m.cpu);
  m68k_execute(&m.cpu, 40);
  ASSERT_EQ(m.cpu.sr, 0x2000);
  m68k_set_irq(&m.cpu, 3);
  int ran = m68k_execute(&m.cpu, 1);
  EXPECT_EQ(ran, 44);
  EXPECT_EQ(m.acks, std::vector<int>{3});
  EXPECT_EQ(m68k_get_pc(&m.cpu), Machine::handler(24 + 3));
  EXPECT_EQ(m.cpu.sr, 0x2300);
  EXPECT_EQ(m.cpu.a[7], STACK - 6);
  EXPECT_EQ(m.get16(STACK - 6), 0x2000);          // stacked SR
  EXPECT_EQ(m.get32(STACK - 4), CODE + 4);        // the instruction that was to run next
}

TEST(M68kCpu, InterruptPriorityAgainstMask) {
  struct Case { uint16_t sr; int level; bool taken; };
  const Case cases[] = {
      {0x2000, 1, true}, {0x2300, 3, false}, {0x2300, 2, false}, {0x2300, 4, true},
      {0x2600, 7, true}, {0x2700, 6, false}, {0x2700, 7, true},  // level 7 is not masked
  };
  for (const Case& k : cases) {
    Machine m;
    m.code({0x46fc, k.sr, 0x60fe});
    m68k_reset(&m.cpu);
    m68k_execute(&m.cpu, 40);
    m68k_set_irq(&m.cpu, k.level);
    m68k_execute(&m.cpu, 100);
    EXPECT_EQ(!m.acks.empty(), k.taken) << "sr " << std::hex << k.sr << " level " << k.level;
    if (k.taken) { EXPECT_EQ((m.cpu.sr >> 8) & 7, k.level); }
  }
}

TEST(M68kCpu, LevelSevenIsTakenOnceOnItsEdge) {
  Machine m;
  m.code({0x60fe});
  m.code({0x60fe}, Machine::handler(31));
  m68k_reset(&m.cpu);
  m68k_set_irq(&m.cpu, 7);
  m68k_execute(&m.cpu, 500);
  EXPECT_EQ(m.acks.size(), 1u);  // held level 7 with mask 7 does not retrigger
  m68k_set_irq(&m.cpu, 0);
  m68k_set_irq(&m.cpu, 7);
  m68k_execute(&m.cpu, 500);
  EXPECT_EQ(m.acks.size(), 2u);
}

TEST(M68kCpu, VectoredInterruptUsesTheAcknowledgedVector) {
  Machine m;
  m.ack_vector = 0x40;
  m.code({0x46fc, 0x2000, 0x60fe});
  m68k_reset(&m.cpu);
  m68k_execute(&m.cpu, 40);
  m68k_set_irq(&m.cpu, 5);
  m68k_execute(&m.cpu, 1);
  EXPECT_EQ(m68k_get_pc(&m.cpu), 0x5000u);
}

TEST(M68kCpu, HigherLevelPreemptsHandler) {
  Machine m;
  m.code({0x46fc, 0x2000, 0x60fe});
  m68k_reset(&m.cpu);
  m68k_execute(&m.cpu, 40);
  m68k_set_irq(&m.cpu, 2);
  m68k_execute(&m.cpu, 60);
  EXPECT_EQ(m68k_get_pc(&m.cpu), Machine::handler(26));
  m68k_set_irq(&m.cpu, 5);
  m68k_execute(&m.cpu, 60);
  EXPECT_EQ(m68k_get_pc(&m.cpu), Machine::handler(29));
  EXPECT_EQ(m.acks, (std::vector<int>{2, 5}));
  EXPECT_EQ(m.get16(m.cpu.a[7]), 0x2200);  // the level-2 handler's SR was stacked
}

TEST(M68kCpu, StopWaitsForAnInterrupt) {
  Machine m;
  m.clear_on_ack = true;
  m.code({0x4e72, 0x2000, 0x5280, 0x60fe});  // stop #$2000; addq.l #1,d0; bra.s *
  m.code({0x5281, 0x4e73}, Machine::handler(27));  // level 3: addq.l #1,d1; rte
  m68k_reset(&m.cpu);
  int ran = m68k_execute(&m.cpu, 1000);
  EXPECT_EQ(ran, 1000);  // a stopped CPU spends the budget
  EXPECT_TRUE(m.cpu.stopped);
  EXPECT_EQ(m.cpu.d[0], 0u);
  m68k_set_irq(&m.cpu, 3);
  m68k_execute(&m.cpu, 200);
  EXPECT_FALSE(m.cpu.stopped);
  EXPECT_EQ(m.cpu.d[1], 1u);  // the handler ran once,
  EXPECT_EQ(m.cpu.d[0], 1u);  // then the code behind STOP
  EXPECT_EQ(m.cpu.sr, 0x2000);
}

TEST(M68kCpu, BusHandlersServeAddressesOutsideRam) {
  Machine m;
  m.code({
      0x303c, 0x0abc,          // move.w #$abc,d0
      0x33c0, 0x00df, 0xf180,  // move.w d0,$dff180
      0x23fc, 0x1122, 0x3344, 0xffdf, 0xf100,  // move.l #$11223344,$ffdff100 (24-bit)
      0x13fc, 0x0077, 0x00bf, 0xe001,  // move.b #$77,$bfe001
      0x3239, 0x00df, 0xf006,  // move.w $dff006,d1
      0x2439, 0x00df, 0xf010,  // move.l $dff010,d2
      0x1639, 0x00bf, 0xe001,  // move.b $bfe001,d3
      0x60fe,
  });
  m68k_reset(&m.cpu);
  m68k_execute(&m.cpu, 150);
  std::vector<Access> want = {
      {'W', 0xdff180, 0x0abc}, {'W', 0xdff100, 0x1122}, {'W', 0xdff102, 0x3344},
      {'B', 0xbfe001, 0x77},   {'w', 0xdff006, 0},      {'w', 0xdff010, 0},
      {'w', 0xdff012, 0},      {'b', 0xbfe001, 0},
  };
  ASSERT_EQ(m.log.size(), want.size());
  for (size_t i = 0; i < want.size(); i++) {
    EXPECT_EQ(m.log[i].kind, want[i].kind) << i;
    EXPECT_EQ(m.log[i].addr, want[i].addr) << i;
    EXPECT_EQ(m.log[i].value, want[i].value) << i;
  }
  EXPECT_EQ(m.cpu.d[1] & 0xffff, 0x1206u);
  EXPECT_EQ(m.cpu.d[2], 0x12101212u);
  EXPECT_EQ(m.cpu.d[3] & 0xff, 0x5au);
}

TEST(M68kCpu, MoveLongToPredecrementWritesLowWordFirst) {
  Machine m;
  m.code({0x207c, 0x00df, 0xf104, 0x2100, 0x60fe});  // movea.l #$dff104,a0; move.l d0,-(a0)
  m68k_reset(&m.cpu);
  m.cpu.d[0] = 0xaaaabbbb;
  m68k_execute(&m.cpu, 30);
  ASSERT_EQ(m.log.size(), 2u);
  EXPECT_EQ(m.log[0].addr, 0xdff102u);
  EXPECT_EQ(m.log[0].value, 0xbbbbu);
  EXPECT_EQ(m.log[1].addr, 0xdff100u);
}

TEST(M68kCpu, TraceTakesAnExceptionAfterEachInstruction) {
  Machine m;
  m.code({0x46fc, 0xa700, 0x7001, 0x7002});  // move #$a700,sr (T on); moveq #1,d0; moveq #2,d0
  m68k_reset(&m.cpu);
  m68k_execute(&m.cpu, 1);  // the move to SR itself is not traced (T was off before it)
  m68k_execute(&m.cpu, 1);  // moveq #1, then the trace exception
  EXPECT_EQ(m.cpu.d[0], 1u);
  EXPECT_EQ(m68k_get_pc(&m.cpu), Machine::handler(9));
  EXPECT_EQ(m.cpu.sr & 0x8000, 0);
  EXPECT_EQ(m.get32(m.cpu.a[7] + 2), CODE + 6);
}

TEST(M68kCpu, ConditionCodesSetBetweenCallsCountAndAreWrittenBack) {
  Machine m;
  // beq.s +2; moveq #1,d0; moveq #-1,d1; stop #$2700
  m.code({0x6702, 0x7001, 0x72ff, 0x4e72, 0x2700});
  m68k_reset(&m.cpu);
  m.cpu.sr = 0x2704;  // Z set by the host
  m68k_execute(&m.cpu, 14);  // beq (taken) and moveq #-1
  EXPECT_EQ(m.cpu.d[0], 0u);  // the branch was taken
  EXPECT_EQ(m.cpu.sr, 0x2708);  // N from moveq #-1
  m.cpu.sr = 0x271f;  // all set by the host, then STOP #$2700 clears them
  m68k_set_pc(&m.cpu, CODE + 6);
  m68k_execute(&m.cpu, 8);
  EXPECT_EQ(m.cpu.sr, 0x2700);
}

TEST(M68kCpu, TracedInstructionEndingTraceIsStillTracedAlone) {
  Machine m;
  // move #$a700,sr (T on); move #$2700,sr (traced, T off); moveq #1,d0
  m.code({0x46fc, 0xa700, 0x46fc, 0x2700, 0x7001, 0x60fe});
  m68k_reset(&m.cpu);
  m68k_execute(&m.cpu, 1);
  m68k_execute(&m.cpu, 200);  // the trace exception comes before moveq, then its handler loops
  EXPECT_EQ(m.cpu.d[0], 0u);
  EXPECT_EQ(m68k_get_pc(&m.cpu), Machine::handler(9));
  EXPECT_EQ(m.get32(m.cpu.a[7] + 2), CODE + 8);
}

TEST(M68kCpu, InterruptRaisedByABusWriteIsTakenAfterThatInstruction) {
  Machine m;
  m.bus.write16 = [](void* u, uint32_t, uint16_t) { m68k_set_irq(&static_cast<Machine*>(u)->cpu, 6); };
  // move #$2000,sr; move.w d0,$ff8800 (raises level 6); moveq #1,d0
  m.code({0x46fc, 0x2000, 0x33c0, 0x00ff, 0x8800, 0x7001, 0x60fe});
  m68k_reset(&m.cpu);
  m68k_execute(&m.cpu, 400);
  EXPECT_EQ(m.cpu.d[0], 0u);
  EXPECT_EQ(m68k_get_pc(&m.cpu), Machine::handler(24 + 6));
  EXPECT_EQ(m.get32(m.cpu.a[7] + 2), CODE + 10);
}

// A long straight run on a thread with a small stack: running one instruction after the
// other must not nest calls.
TEST(M68kCpu, LongRunKeepsTheStackFlat) {
  Machine m;
  // moveq #0,d0; lea $2000,a0; .l: addq.l #1,d0; move.w d0,(a0)+; move.l (a0),d1; subq.w #2,a0;
  // lsl.w #1,d1; bra.s .l
  m.code({0x7000, 0x41f8, 0x2000, 0x5280, 0x30c0, 0x2210, 0x5548, 0xe349, 0x60f4});
  m68k_reset(&m.cpu);
  pthread_attr_t attr;
  pthread_attr_init(&attr);
  pthread_attr_setstacksize(&attr, 128 * 1024);
  pthread_t thread;
  auto body = [](void* p) -> void* {
    M68kCpu* cpu = static_cast<M68kCpu*>(p);
    for (int i = 0; i < 4; i++) m68k_execute(cpu, 1000000);
    return nullptr;
  };
  ASSERT_EQ(pthread_create(&thread, &attr, body, &m.cpu), 0);
  pthread_join(thread, nullptr);
  pthread_attr_destroy(&attr);
  EXPECT_GT(m.cpu.d[0], 50000u);
}

TEST(M68kCpu, ExceptionsReachTheirVectors) {
  struct Case { uint16_t op; int vector; };
  const Case cases[] = {{0x4afc, 4}, {0xa123, 10}, {0xf456, 11}, {0x4e4d, 45}, {0x0000 | 0x4e40, 32}};
  for (const Case& k : cases) {
    Machine m;
    m.code({k.op, 0x60fe});
    m68k_reset(&m.cpu);
    m68k_execute(&m.cpu, 1);
    EXPECT_EQ(m68k_get_pc(&m.cpu), Machine::handler(k.vector)) << std::hex << k.op;
  }
  Machine m;  // privilege violation from user mode
  m.code({0x46fc, 0x0000, 0x4e70});  // move #0,sr; reset
  m68k_reset(&m.cpu);
  m68k_execute(&m.cpu, 1);
  m68k_execute(&m.cpu, 1);
  EXPECT_EQ(m68k_get_pc(&m.cpu), Machine::handler(8));
  EXPECT_EQ(m.get32(m.cpu.a[7] + 2), CODE + 4);
}

// A frame in RAM is written at once; one reaching past RAM goes through the bus a word at a
// time in the 68000's order (the pc's low word, the status register, the pc's high word),
// and RTE reads it back the same way.
TEST(M68kCpu, ExceptionFramesOutsideRamGoThroughTheBusInOrder) {
  const uint32_t stacks[] = {0x20000, RAM_SIZE + 4, RAM_SIZE + 2};   // outside, straddling RAM's end
  for (uint32_t stack : stacks) {
    Machine m;
    m.code({0x4afc, 0x60fe});   // illegal
    m68k_reset(&m.cpu);
    m.cpu.a[7] = stack;
    m68k_execute(&m.cpu, 1);
    EXPECT_EQ(m68k_get_pc(&m.cpu), Machine::handler(4)) << std::hex << stack;
    const uint32_t sp = stack - 6;
    const Access frame[3] = {{'W', sp + 4, CODE & 0xffff}, {'W', sp, 0x2700}, {'W', sp + 2, CODE >> 16}};
    std::vector<Access> want;
    for (const Access& a : frame)
      if (a.addr >= RAM_SIZE) want.push_back(a);
      else EXPECT_EQ(m.get16(a.addr), a.value) << std::hex << stack << " " << a.addr;
    ASSERT_EQ(m.log.size(), want.size()) << std::hex << stack;
    for (size_t i = 0; i < want.size(); i++) {
      EXPECT_EQ(m.log[i].kind, want[i].kind) << i;
      EXPECT_EQ(m.log[i].addr, want[i].addr) << i;
      EXPECT_EQ(m.log[i].value, want[i].value) << i;
    }
  }
  Machine m;
  m.code({0x4e73});   // rte
  m68k_reset(&m.cpu);
  m.cpu.a[7] = 0x20000;
  m68k_step(&m.cpu);
  ASSERT_GE(m.log.size(), 3u);
  const uint32_t reads[3] = {0x20000, 0x20002, 0x20004};
  for (int i = 0; i < 3; i++) {
    EXPECT_EQ(m.log[i].kind, 'w') << i;
    EXPECT_EQ(m.log[i].addr, reads[i]) << i;
  }
  EXPECT_EQ(m68k_get_ssp(&m.cpu), 0x20006u);   // the status register read makes it a user-mode return
}

TEST(M68kCpu, DoubleFaultHaltsAndStaysHalted) {
  Machine m;
  m.put32(0, STACK + 1);          // odd supervisor stack
  m.code({0x3010, 0x60fe});       // move.w (a0),d0 with a0 odd
  m68k_reset(&m.cpu);
  m.cpu.a[0] = 0x2001;
  m68k_execute(&m.cpu, 100);
  EXPECT_TRUE(m.cpu.halted);
  EXPECT_EQ(m68k_execute(&m.cpu, 500), 500);
  EXPECT_TRUE(m.cpu.halted);
  m68k_reset(&m.cpu);
  EXPECT_FALSE(m.cpu.halted);
}

TEST(M68kCpu, AddressErrorOnOddJumpReachesVectorThree) {
  Machine m;
  m.code({0x4ef9, 0x0000, 0x3001});  // jmp $3001
  m68k_reset(&m.cpu);
  m68k_execute(&m.cpu, 1);
  EXPECT_FALSE(m.cpu.halted);
  EXPECT_EQ(m68k_get_pc(&m.cpu), Machine::handler(3));
  EXPECT_EQ(m.get32(m.cpu.a[7] + 2), 0x3001u);  // access address in the frame
}

TEST(M68kCpu, ArbitraryCodeNeverCrashes) {
  uint32_t seed = 12345;
  for (int round = 0; round < 20; round++) {
    Machine m;
    for (uint32_t a = 0x400; a < RAM_SIZE; a++) {
      seed = seed * 1103515245 + 12345;
      m.ram[a] = (uint8_t)(seed >> 16);
    }
    m68k_reset(&m.cpu);
    for (int i = 0; i < 50 && !m.cpu.halted; i++) {
      m68k_set_irq(&m.cpu, i % 8);
      m68k_execute(&m.cpu, 2000);
    }
    SUCCEED();
  }
}

}  // namespace
