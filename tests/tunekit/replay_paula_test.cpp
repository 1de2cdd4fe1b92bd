// The Paula chip layer: samples made at init, DMA restarts and loop pointers.
#include "replay_common.h"

#include <gtest/gtest.h>

#include <map>

std::vector<uint8_t> host_song;
static std::map<int, int> regs;
static const s8* pointers[4];
static std::vector<int> dmacon_writes;
static u8 sample_memory[65536];

extern "C" {
u8 replay_song_select;
u16 replay_start_value = 1;
const u8* replay_song_data(void) { return host_song.data(); }
void host_paula_write(u16 reg, u16 value) {
  regs[reg] = value;
  if (reg == 0x96) dmacon_writes.push_back(value);
}
void host_paula_pointer(u8 voice, const s8* start) { pointers[voice & 3] = start; }
u8* host_sample_memory(void) { return sample_memory; }
}

namespace {

TEST(ReplayPaula, SamplesRestartsAndLoops) {
  std::string err;
  ASSERT_TRUE(host_load("chip paula\nspeed 1\nmarker EQU3 sticky 0 1\n"
                        "sample sq kind=square\n"
                        "sample hit kind=noise length=3 decay=0\n"
                        "instrument lead sample=sq vol=15\n"
                        "instrument drum sample=hit vol=15\n"
                        "pattern p 2\n"
                        " ... | C-3 lead | ... | C-3 drum\n"
                        " ... | ... | ... | ...\n"
                        "order p\n",
                        &err))
      << err;
  replay_init();
  // Silent lead-in, then a square cycle, then the noise burst.
  EXPECT_EQ(sample_memory[0], 0);
  EXPECT_EQ((s8)sample_memory[4], 96);
  EXPECT_EQ((s8)sample_memory[4 + 16], -96);
  dmacon_writes.clear();
  replay_play();
  // DMA of voices 1 and 3 off, then on again.
  ASSERT_EQ(dmacon_writes.size(), 2u);
  EXPECT_EQ(dmacon_writes[0], 0x000a);
  EXPECT_EQ(dmacon_writes[1], 0x800a);
  // C-3 is 130.8 Hz: 3546895 / (32 x 130.8) = 847.
  EXPECT_EQ(regs[0xb6], 847);
  EXPECT_EQ(regs[0xb8], 63);
  // The square loops on itself; the one-shot noise is followed by silence.
  EXPECT_EQ(pointers[1], (const s8*)sample_memory + 4);
  EXPECT_EQ(regs[0xb4], 16);
  EXPECT_EQ(pointers[3], (const s8*)sample_memory);
  EXPECT_EQ(replay_marker[4 + 1], 1);
  EXPECT_EQ(replay_marker[4 + 3], 1);
  EXPECT_EQ(replay_marker[4 + 0], 0);
  replay_marker[4 + 1] = 0;  // the reader clears a flag; it stays clear until the next strike
  dmacon_writes.clear();
  replay_play();
  EXPECT_TRUE(dmacon_writes.empty());
  EXPECT_EQ(replay_marker[4 + 1], 0);
  EXPECT_EQ(replay_marker[4 + 3], 1);
}

}  // namespace
