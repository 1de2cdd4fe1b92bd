// The machine's catch-up: the chips run in blocks, from one register write to the next,
// and the frame they give must be the frame heard when the machine catches up one chip
// tick at a time (the block path is not a second sound). The registers are written
// through the machine's own bus at set cycles, as a replay routine would write them.
#include <gtest/gtest.h>
#include <string.h>
#include <algorithm>
#include <vector>
#include "machine.h"

namespace {

const double RATE = 44100;

struct Rig {
  std::vector<uint8_t> ram = std::vector<uint8_t>(MACHINE_RAM_SIZE);
  std::vector<float> kernel[STREAM_COUNT], hist[STREAM_COUNT], mix;
  Machine m;
  Sc68Track track;

  explicit Rig(uint32_t hw) {
    MachineMemory mem;
    mem.ram = ram.data();
    for (int s = 0; s < STREAM_COUNT; s++) {
      kernel[s].resize(machine_kernel_floats(s, RATE));
      hist[s].resize(machine_history_floats(s, RATE));
      mem.kernel[s] = kernel[s].data();
      mem.hist[s] = hist[s].data();
    }
    mem.mix_frames = machine_mix_frames(RATE);
    mix.resize((size_t)mem.mix_frames * 2);
    mem.mix = mix.data();
    machine_create(&m, &mem, RATE);
    memset(&track, 0, sizeof(track));
    track.data = (const uint8_t*)"\x4E\x75";   // init: rts
    track.size = 2;
    track.load_addr = SC68_DEFAULT_LOAD;
    track.rate = 50;
    track.hw = hw;
    machine_start(&m, &track);
  }

  // Catches the machine up to cycle t, in one step or one chip tick at a time.
  void run_to(uint64_t t, uint64_t tick) {
    uint64_t from = m.now;
    for (uint64_t at = tick ? from + tick : t; at < t; at += tick) {
      machine_sync(&m, at);
      m.now = at;
      machine_flush(&m);
    }
    machine_sync(&m, t);
    m.now = t;
  }

  // The CPU at cycle t (its clock stands still, so an access happens at t).
  void at(uint64_t t, uint64_t tick) {
    run_to(t, tick);
    m.slice_start = t;
    m.slice_cpu_cycles = m.cpu.cycles;
    m.slice_len = 0;
  }

  // A bus write at cycle t.
  void write(uint64_t t, uint32_t addr, uint16_t v, bool word, uint64_t tick) {
    at(t, tick);
    if (word) m.bus.write16(&m, addr, v);
    else m.bus.write8(&m, addr, (uint8_t)v);
  }

  // A word read at cycle t.
  void read(uint64_t t, uint32_t addr, uint64_t tick) {
    at(t, tick);
    m.bus.read16(&m, addr);
  }
};

struct BusWrite { uint32_t cycle, addr; uint16_t value; bool word; bool read = false; };

// A frame of YM: two tones and an envelope, a period-0 channel whose level is written as
// samples (a digi-drum at 7.7 kHz), noise on the tone channels halfway.
std::vector<BusWrite> ym_frame() {
  std::vector<BusWrite> w;
  auto reg = [&](uint32_t c, int r, int v) {
    w.push_back({c, 0xFF8800, (uint16_t)r, false});
    w.push_back({c + 8, 0xFF8802, (uint16_t)v, false});
  };
  reg(100, 7, 0x38); reg(120, 0, 0xDE); reg(140, 1, 1); reg(160, 2, 0x2D); reg(180, 3, 0);
  reg(200, 8, 12); reg(220, 9, 0x10); reg(240, 11, 40); reg(260, 13, 0x0E);
  reg(280, 4, 0); reg(300, 5, 0);
  for (uint32_t c = 1000, i = 0; c < 150000; c += 1043, i++) reg(c, 10, (int)(15 - i % 16));
  reg(80001, 6, 3); reg(80021, 7, 0x20);
  return w;
}

// A frame of Paula: four looping DMA channels, then volume and period writes mid-frame;
// channel 2 fed by the CPU for a while (DMA off, words written to AUDxDAT), channel 3 at
// volume 0 for a while; the "LED" filter switched out and in again; the beam position
// polled as replays do in their waits.
std::vector<BusWrite> paula_frame(Rig* rig) {
  for (uint32_t i = 0; i < 0x4000; i++) rig->ram[0x10000 + i] = (uint8_t)(i * 37 + (i >> 7));
  std::vector<BusWrite> w;
  const uint16_t periods[4] = {124, 211, 400, 157}, vols[4] = {64, 40, 64, 23};
  for (uint32_t n = 0; n < 4; n++) {
    uint32_t c = 100 + 40 * n, base = 0xDFF0A0 + 16 * n;
    w.push_back({c, base, 0x0001, true});
    w.push_back({c + 4, base + 2, (uint16_t)(0x1000 * n), true});
    w.push_back({c + 8, base + 4, (uint16_t)(200 + 60 * n), true});
    w.push_back({c + 12, base + 6, periods[n], true});
    w.push_back({c + 16, base + 8, vols[n], true});
  }
  w.push_back({400, 0xDFF096, 0x820F, true});
  for (uint32_t c = 5000, i = 0; c < 140000; c += 7001, i++) {
    w.push_back({c, 0xDFF0B8, (uint16_t)(i * 5 % 65), true});
    w.push_back({c + 3, 0xDFF0C6, (uint16_t)(150 + i * 13 % 300), true});
  }
  w.push_back({30001, 0xDFF096, 0x0004, true});                 // channel 2: DMA off
  for (uint32_t c = 30101, i = 0; c < 60000; c += 2917, i++)
    w.push_back({c, 0xDFF0CA, (uint16_t)(0x4000 + i * 0x1D37), true});
  w.push_back({60001, 0xDFF096, 0x8204, true});                 // and on again
  w.push_back({45001, 0xBFE001, 0x02, false});                 // filter out
  w.push_back({100003, 0xBFE001, 0x00, false});                // and in
  w.push_back({70003, 0xDFF0D8, 0, true});
  w.push_back({90007, 0xDFF0D8, 50, true});
  for (uint32_t c = 20000; c < 130000; c += 10000)
    for (uint32_t k = 0; k < 60; k++) w.push_back({c + 14 * k, 0xDFF006, 0, true, true});
  std::stable_sort(w.begin(), w.end(), [](const BusWrite& a, const BusWrite& b) { return a.cycle < b.cycle; });
  return w;
}

std::vector<float> heard(uint32_t hw, uint64_t tick) {
  Rig* rig = new Rig(hw);
  Machine* m = &rig->m;
  std::vector<BusWrite> score = hw & SC68_HW_AMIGA ? paula_frame(rig) : ym_frame();
  const uint64_t start = m->now, frames = 2, length = machine_frame_cycles(m, 50);
  for (uint64_t f = 0; f < frames; f++)
    for (const BusWrite& b : score)
      if (b.read) rig->read(start + f * length + b.cycle, b.addr, tick);
      else rig->write(start + f * length + b.cycle, b.addr, b.value, b.word, tick);
  rig->run_to(start + frames * length, tick);
  machine_flush(m);
  std::vector<float> out((size_t)machine_ready(m) * 2);
  machine_take(m, out.data(), machine_ready(m));
  delete rig;
  return out;
}

}  // namespace

TEST(Lib68Machine, FramesInBlocksSoundAsTickByTick) {
  struct Case { const char* name; uint32_t hw; uint64_t tick; };   // tick: the chip's step in CPU cycles
  const Case cases[] = {{"YM", SC68_HW_YM, 32}, {"Paula", SC68_HW_AMIGA, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<float> blocks = heard(c.hw, 0), ticks = heard(c.hw, c.tick);
    ASSERT_EQ(blocks.size(), ticks.size());
    ASSERT_GT(blocks.size(), 2u * 1700);   // two frames at 44.1 kHz, less the filter's delay
    size_t first = blocks.size();
    for (size_t i = 0; i < blocks.size() && first == blocks.size(); i++)
      if (memcmp(&blocks[i], &ticks[i], sizeof(float))) first = i;
    EXPECT_EQ(first, blocks.size()) << "first difference at " << first << " of " << blocks.size();
    double energy = 0;
    for (float v : blocks) energy += (double)v * v;
    EXPECT_GT(energy, 1.0);   // it did sound
  }
}

// A register write waits for the chip to run, but the CPU reads it back at once: each
// write read back before the chip has run, with its register's mask applied.
TEST(Lib68Machine, YmRegistersReadBackAsWritten) {
  Rig* rig = new Rig(SC68_HW_YM);
  Machine* m = &rig->m;
  const uint64_t start = m->now;
  const uint8_t values[][2] = {{0, 0x5A}, {1, 0x3F}, {7, 0x38}, {8, 0x1F}, {13, 0x0E}, {10, 0x07}};
  uint64_t t = start;
  for (int round = 0; round < 300; round++) {
    for (const auto& rv : values) {
      t += 37;
      rig->write(t, 0xFF8800, rv[0], false, 0);
      rig->write(t + 4, 0xFF8802, (uint8_t)(rv[1] ^ round), false, 0);
      m->slice_start = t + 8;
      m->slice_cpu_cycles = m->cpu.cycles;
      uint8_t back = m->bus.read8(m, 0xFF8800);
      static const uint8_t MASK[16] = {0xFF, 0x0F, 0xFF, 0x0F, 0xFF, 0x0F, 0x1F, 0xFF,
                                       0x1F, 0x1F, 0x1F, 0xFF, 0xFF, 0x0F, 0xFF, 0xFF};
      ASSERT_EQ(back, (uint8_t)((rv[1] ^ round) & MASK[rv[0]])) << "register " << (int)rv[0] << ", round " << round;
    }
  }
  delete rig;
}

