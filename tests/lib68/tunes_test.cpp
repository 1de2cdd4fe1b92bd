// The machines heard through the library: each test tune's pitch and level.
#include <gtest/gtest.h>
#include "signal.h"
#include "tune_files.h"

static const double RATE = 44100;

struct ToneCase {
  const char* tune;
  int track;
  int channel;
  double freq;       // Hz expected
  double rms;        // expected RMS level (16-bit units), 0 = silent channel
};

// Square waves: RMS = amplitude. YM: level 15 x 0.30 gain, halved by the DC blocker;
// Paula: sample/128 x vol/64 x 0.5; STE: sample/128 x 0.45. Tracks whose hardware flags
// leave out the chip the code drives are silent.
static const ToneCase TONE_CASES[] = {
  {"ym_tone", 1, 0, 2000000.0 / (16 * 284), 32767 * 0.15},
  {"ym_tone", 1, 1, 2000000.0 / (16 * 284), 32767 * 0.15},
  {"ym_tone", 2, 0, 0, 0},
  {"paula_loop", 1, 0, 3546895.0 / 254 / 32, 32767 * 0.5 * 0.5},
  {"paula_loop", 1, 1, 3546895.0 / 200 / 16, 32767 * 100 / 128.0 * 0.5 * 0.5},
  {"paula_loop", 3, 0, 0, 0},
  {"mfp_timer", 1, 0, 2457600.0 / 200 / 41 / 2, 32767 * 0.15},
  {"xbios", 1, 0, 2457600.0 / 200 / 41 / 2, 32767 * 0.15},
  {"cia_timer", 1, 0, 709379.0 / 2365 / 2, 32767 * 100 / 128.0 * 0.5 / 2},
  {"cia_timer", 1, 1, 0, 0},
  {"ste_dma", 1, 0, 50066.3 / 2 / 64, 32767 * 100 / 128.0 * 0.45},
  {"ste_dma", 2, 1, 50066.3 / 2 / 64, 32767 * 100 / 128.0 * 0.45 * 0.2511886},   // microwire -12 dB
  {"ste_dma", 3, 0, 0, 0},
  {"ste_stereo", 1, 0, 50066.3 / 4 / 16, 32767 * 100 / 128.0 * 0.45},
  {"ste_stereo", 1, 1, 50066.3 / 4 / 8, 32767 * 50 / 128.0 * 0.45},
};

TEST(Lib68Tunes, PitchAndLevel) {
  for (const ToneCase& c : TONE_CASES) {
    SCOPED_TRACE(std::string(c.tune) + " track " + std::to_string(c.track) + " channel " + std::to_string(c.channel));
    Player p(c.tune);
    ASSERT_TRUE(p.start(c.track));
    std::vector<int16_t> pcm = p.render(44100);
    Tone t = measure_tone(pcm, c.channel, 4410, RATE);
    if (c.rms == 0) {
      EXPECT_LT(t.rms, 1.0);
      continue;
    }
    EXPECT_NEAR(t.freq, c.freq, c.freq * 0.002);
    EXPECT_NEAR(t.rms, c.rms, c.rms * 0.08);
  }
}

// Timer interrupts land on their cycle: the periods of the timer-made square are all
// the same length, not rounded to slices of emulation.
TEST(Lib68Tunes, TimerPeriodsAreEven) {
  Player p("mfp_timer");
  ASSERT_TRUE(p.start());
  std::vector<int16_t> pcm = p.render(44100);
  std::vector<double> at;
  for (size_t i = 4411; i < pcm.size() / 2; i++) {
    double a = pcm[(i - 1) * 2], b = pcm[i * 2];
    if (a < 0 && b >= 0) at.push_back((double)(i - 1) + -a / (b - a));
  }
  ASSERT_GT(at.size(), 100u);
  double want = RATE / (2457600.0 / 200 / 41 / 2), worst = 0;
  for (size_t i = 1; i < at.size(); i++) worst = fmax(worst, fabs(at[i] - at[i - 1] - want));
  EXPECT_LT(worst, 0.3);   // samples; the timer clock itself is 18 ticks a sample
}

// Paula's level-4 interrupt at each block reload.
TEST(Lib68Tunes, PaulaAudioInterruptPerBlock) {
  Player p("paula_irq");
  ASSERT_TRUE(p.start());
  p.render(44100);
  int size;
  const uint8_t* mem = (const uint8_t*)sc68host_api_get_memory(p.api, &size);
  const uint8_t* c = mem + 0x8000 + 12;
  uint32_t count = ((uint32_t)c[0] << 24) | (c[1] << 16) | (c[2] << 8) | c[3];
  EXPECT_NEAR(count, 3546895.0 / 254 / 32, 6);   // a second, give or take the last frame
}

// The LED filter (CIA-A port A bit 1 low) takes the upper harmonics off the square.
TEST(Lib68Tunes, LedFilter) {
  Player open("paula_loop"), filtered("paula_loop");
  ASSERT_TRUE(open.start(1));
  ASSERT_TRUE(filtered.start(2));
  std::vector<int16_t> a = open.render(44100), b = filtered.render(44100);
  double f = 3546895.0 / 200 / 16;
  double fund_ratio = measure_bin(b, 1, 4410, RATE, f) / measure_bin(a, 1, 4410, RATE, f);
  double fifth_ratio = measure_bin(b, 1, 4410, RATE, 5 * f) / measure_bin(a, 1, 4410, RATE, 5 * f);
  EXPECT_NEAR(fund_ratio, 1.0, 0.03);
  EXPECT_LT(20 * log10(fifth_ratio), -8.0);   // 5.5 kHz against a 3.3 kHz two-pole filter
}

// The operating-system tables the XBIOS calls return, and the beam that advances with time.
TEST(Lib68Tunes, XbiosTablesAndBeam) {
  auto be32 = [](const uint8_t* p) { return ((uint32_t)p[0] << 24) | (p[1] << 16) | (p[2] << 8) | p[3]; };
  Player x("xbios");
  ASSERT_TRUE(x.start());
  x.render(10);
  int size;
  uint8_t* mem = (uint8_t*)sc68host_api_get_memory(x.api, &size);
  uint32_t kbd = be32(mem + 0x8000 + 12), io = be32(mem + 0x8000 + 16);
  ASSERT_TRUE(kbd > 0 && kbd < 0x800);
  ASSERT_TRUE(io > 0 && io < 0x800);
  uint32_t vec = be32(mem + kbd);
  EXPECT_EQ(mem[vec], 0x4E);                  // the keyboard vectors lead to an rts
  EXPECT_EQ(mem[vec + 1], 0x75);
  EXPECT_EQ(be32(mem + 0x134) & 0xFFFF00u, 0x8000u);   // Xbtimer set the timer A vector

  Player r("raster");
  ASSERT_TRUE(r.start());
  r.render(10);
  mem = (uint8_t*)sc68host_api_get_memory(r.api, &size);
  uint32_t before = be32(mem + 0x8000 + 12), after = be32(mem + 0x8000 + 16);
  int line0 = (int)(((before >> 16) & 1) << 8 | ((before >> 8) & 0xFF));
  int line1 = (int)(((after >> 16) & 1) << 8 | ((after >> 8) & 0xFF));
  EXPECT_EQ((line1 - line0 + 313) % 313, 10);
  EXPECT_EQ(before >> 31, 1u);                // long frame bit
}
