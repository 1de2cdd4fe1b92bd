// The GEMDOS calls of ripped tunes: memory from the free RAM above the tune, the mode
// switches, the ends of the program, and a tune that plays from a block it asked for.
#include <gtest/gtest.h>
#include <stdarg.h>
#include "machine.h"
#include "signal.h"
#include "tune_files.h"

namespace {

uint32_t be32(const uint8_t* p) { return ((uint32_t)p[0] << 24) | (p[1] << 16) | (p[2] << 8) | p[3]; }

const uint8_t* memory(const Player& p) {
  int size = 0;
  return (const uint8_t*)sc68host_api_get_memory(p.api, &size);
}

const double RATE = 44100;
const uint32_t TUNE = SC68_DEFAULT_LOAD;
const uint32_t EINVFN = (uint32_t)-32, EIMBA = (uint32_t)-40, EGSBF = (uint32_t)-67;

// The answers gemdos_calls keeps, by their place in its list: what each is, given the
// largest free block at the start (L, from the tune's end to the top of the free RAM) and
// the stack pointer of the init routine (P).
enum Base { VALUE, FREE, TOP, STACK };
struct Answer { int index; Base base; int64_t offset; const char* what; };
const Answer ANSWERS[] = {
  {0, FREE, 0, "Malloc(-1): the largest free block"},
  {1, VALUE, 0, "Malloc of more than that: none"},
  {2, TOP, -1000, "Malloc(1000): from the top of the free RAM"},
  {3, FREE, -1000, "Malloc(-1) after it"},
  {4, TOP, -2000, "Malloc(999): an even size, right below"},
  {5, VALUE, EIMBA, "Mfree of an address inside a block"},
  {6, VALUE, EGSBF, "Mshrink that would grow"},
  {7, VALUE, 0, "Mshrink to 100 bytes"},
  {8, VALUE, 0, "Mfree"},
  {9, VALUE, EIMBA, "Mfree of the same block again"},
  {10, FREE, -2000, "Malloc(-1): the largest stretch, not all that is free"},
  {11, VALUE, EINVFN, "Cconws"},
  {12, VALUE, EINVFN, "Crawcin"},
  {13, VALUE, 0xFFFFFFFF, "Super(1) in supervisor mode"},
  {14, VALUE, MACHINE_USER_STACK, "Super(0) in supervisor mode stays there"},
  {15, VALUE, 0xFFFFFFFF, "Super(1) still in supervisor mode"},
  {16, STACK, 0, "the stack pointer before the switch to user mode"},
  {17, STACK, -6, "Super(stack) to user mode: the old supervisor stack"},
  {18, STACK, 0, "the caller's stack goes on as the user's"},
  {20, VALUE, 0, "Super(1) in user mode"},
  {21, VALUE, MACHINE_USER_STACK, "Super(0) from user mode: the old supervisor stack"},
  {22, STACK, 0, "the caller's stack goes on as the supervisor's"},
};

std::string messages;
void collect(void*, const char* fmt, va_list list) {
  char text[256];
  vsnprintf(text, sizeof(text), fmt, list);
  messages += text;
}

}  // namespace

TEST(Lib68Gemdos, MemoryConsoleAndModeCalls) {
  messages.clear();
  Player p("gemdos_calls", 44100, collect);
  ASSERT_TRUE(p.start(1));
  p.render(44100);
  const uint8_t* mem = memory(p);
  const uint32_t end = be32(mem + TUNE + 24);
  ASSERT_GT(end, TUNE);
  const uint32_t largest = MACHINE_FREE_TOP - end;
  const uint8_t* r = mem + TUNE + 28;
  for (const Answer& a : ANSWERS) {
    const int64_t base[] = {0, largest, MACHINE_FREE_TOP, MACHINE_STACK_TOP};
    EXPECT_EQ(be32(r + 4 * a.index), (uint32_t)(base[a.base] + a.offset)) << a.index << ": " << a.what;
  }
  EXPECT_EQ(be32(r + 4 * 19) & 0x2700, 0x0300u) << "the status register in user mode";
  EXPECT_EQ(be32(r + 4 * 23) & 0x2700, 0x2300u) << "the status register in supervisor mode";
  EXPECT_EQ(memcmp(mem + TUNE + 28 + 128, "the console", 12), 0);
  // Init came back in user mode and play runs every frame after it.
  EXPECT_NEAR(be32(mem + TUNE + 12), 50, 1);
  EXPECT_EQ(messages, "");
}

// Pterm0 and Ptermres end init, Pterm every play call, as their returns would: nothing
// after the call runs, no budget runs out, and play is called every frame.
TEST(Lib68Gemdos, EndsOfTheProgramEndTheCall) {
  for (int track = 2; track <= 3; track++) {
    SCOPED_TRACE(track);
    messages.clear();
    Player p("gemdos_calls", 44100, collect);
    ASSERT_TRUE(p.start(track));
    p.render(44100);
    const uint8_t* mem = memory(p);
    EXPECT_NEAR(be32(mem + TUNE + 12), 50, 1);
    EXPECT_EQ(be32(mem + TUNE + 16), 0u);
    EXPECT_EQ(messages, "");
  }
}

// malloc_play copies its replay into the block Malloc gave it and plays from there: the
// block lies in the free RAM above the tune, the copy keeps the frame count, and channel A
// steps through the three notes, ten frames (0.2 s) each.
TEST(Lib68Gemdos, TunePlaysFromTheBlockItAskedFor) {
  Player p("malloc_play");
  ASSERT_TRUE(p.start());
  const double frame = 160256 / 8010613.0;
  std::vector<int16_t> pcm = p.render((size_t)(RATE * 60 * frame));
  const uint8_t* mem = memory(p);
  const uint32_t block = be32(mem + TUNE + 12), end = be32(mem + TUNE + 16), frame_at = be32(mem + TUNE + 20);
  ASSERT_NE(block, 0u);
  EXPECT_EQ(block & 1, 0u);
  EXPECT_GE(block, end);
  EXPECT_LE(block + frame_at + 2, MACHINE_FREE_TOP);
  EXPECT_NEAR(mem[block + frame_at] << 8 | mem[block + frame_at + 1], 60, 1);   // the copy counted
  EXPECT_EQ(mem[end - 2] << 8 | mem[end - 1], 0);   // the tune's own stayed as loaded
  const int periods[] = {284, 213, 142};
  for (int note = 0; note < 6; note++) {
    SCOPED_TRACE(note);
    size_t from = (size_t)(RATE * (note * 10 + 1) * frame), to = (size_t)(RATE * (note * 10 + 10) * frame);
    std::vector<int16_t> part(pcm.begin() + (long)from * 2, pcm.begin() + (long)to * 2);
    Tone t = measure_tone(part, 0, 0, RATE);
    double want = 2000000.0 / (16 * periods[note % 3]);
    EXPECT_NEAR(t.freq, want, want * 0.003);
    EXPECT_NEAR(t.rms, 32767 * 0.15, 32767 * 0.15 * 0.1);
  }
}
