// The chips on their own: envelope shapes, noise, timers and interrupts, Paula's reloads,
// the resampler's pass band and stop band, and the chips heard through the resampler the
// same whether run in blocks or a tick at a time.
#include <gtest/gtest.h>
#include <math.h>
#include <string.h>
#include <vector>
#include "cia8520.h"
#include "mfp68901.h"
#include "paula.h"
#include "resampler.h"
#include "ym2149.h"

// What each of three ramps does: 'd' fall, 'u' rise, '0' stay at 0, 'T' hold the top.
static const char* const YM_SHAPES[16] = {"d00", "d00", "d00", "d00", "u00", "u00", "u00", "u00",
                                          "ddd", "d00", "dud", "dTT", "uuu", "uTT", "udu", "u00"};

TEST(Lib68Chips, YmEnvelopeShapes) {
  for (int shape = 0; shape < 16; shape++) {
    SCOPED_TRACE(shape);
    YmChip ym;
    ym_reset(&ym);
    ym_write(&ym, 11, 1);
    ym_write(&ym, 12, 0);
    ym_write(&ym, 13, (uint8_t)shape);
    float out;
    for (int ramp = 0; ramp < 3; ramp++) {
      for (int step = 0; step < 32; step++) {
        int want;
        switch (YM_SHAPES[shape][ramp]) {
          case 'd': want = 31 - step; break;
          case 'u': want = step; break;
          case 'T': want = 31; break;
          default: want = 0; break;
        }
        ASSERT_EQ(ym.env_level, want) << "ramp " << ramp << " step " << step;
        ym_run(&ym, 1, &out);
      }
    }
  }
}

// The chip sounds its level table: a fixed level v gives entry 2v + 1, envelope step k
// entry k; the table rises to full scale.
TEST(Lib68Chips, YmLevelsFollowTheTable) {
  EXPECT_EQ(YM_LEVELS[0], 0.0f);
  EXPECT_EQ(YM_LEVELS[31], 1.0f);
  for (int k = 1; k < 32; k++) EXPECT_GE(YM_LEVELS[k], YM_LEVELS[k - 1]) << k;
  for (int v = 0; v < 16; v++) {
    YmChip ym;
    ym_reset(&ym);
    ym_write(&ym, 7, 0x3F);           // tone and noise off: the level itself is heard
    ym_write(&ym, 9, (uint8_t)v);
    float out[4];
    ym_run(&ym, 4, out);
    EXPECT_EQ(out[3], v ? YM_LEVELS[2 * v + 1] : 0.0f) << "fixed level " << v;
  }
  YmChip ym;
  ym_reset(&ym);
  ym_write(&ym, 7, 0x3F);
  ym_write(&ym, 10, 0x10);            // channel C follows the envelope
  ym_write(&ym, 11, 1);
  ym_write(&ym, 13, 0x0D);            // rise once, then hold the top
  for (int k = 1; k < 32; k++) {
    float out;
    ym_run(&ym, 1, &out);
    EXPECT_EQ(out, YM_LEVELS[k]) << "envelope step " << k;
  }
}

TEST(Lib68Chips, YmLevelsAndNoise) {
  EXPECT_EQ(YM_LEVELS[0], 0.0f);
  YmChip ym;
  ym_reset(&ym);
  ym_write(&ym, 7, 0x37);     // noise on A only
  ym_write(&ym, 6, 1);
  ym_write(&ym, 8, 15);
  std::vector<float> out(250000);
  ym_run(&ym, (int)out.size(), out.data());
  int changes = 0, high = 0;
  for (size_t i = 1; i < out.size(); i++) {
    changes += out[i] != out[i - 1];
    high += out[i] > 0.5f;
  }
  EXPECT_NEAR(changes, 62500, 3000);   // the register shifts every 2 ticks; half the shifts flip
  EXPECT_NEAR(high, 125000, 5000);
  EXPECT_EQ(ym_read(&ym, 1), 0);
  ym_write(&ym, 1, 0xFF);
  EXPECT_EQ(ym_read(&ym, 1), 0x0F);    // coarse tone: 4 bits
}

TEST(Lib68Chips, MfpTimerAndEndOfInterrupt) {
  MfpChip mfp;
  mfp_reset(&mfp);
  mfp_write(&mfp, 15, 10);          // TADR
  mfp_write(&mfp, 12, 1);           // prescaler 4: every 40 ticks
  mfp_write(&mfp, 3, 0x20);         // IERA timer A
  mfp_write(&mfp, 9, 0x20);         // IMRA
  EXPECT_EQ(mfp_next_event(&mfp), 40u);
  mfp_run_to(&mfp, 20);
  EXPECT_EQ(mfp_read(&mfp, 15), 5); // counting down
  EXPECT_FALSE(mfp_irq(&mfp));
  mfp_run_to(&mfp, 40);
  EXPECT_TRUE(mfp_irq(&mfp));
  EXPECT_EQ(mfp_ack(&mfp), 0x4D);   // VR 0x48: 0x40 + channel 13
  EXPECT_EQ(mfp_read(&mfp, 7), 0x20);   // in service (software end of interrupt)
  mfp_run_to(&mfp, 80);
  EXPECT_FALSE(mfp_irq(&mfp));      // blocked while in service
  mfp_write(&mfp, 7, 0xDF);         // handler clears its in-service bit
  EXPECT_TRUE(mfp_irq(&mfp));
  mfp_write(&mfp, 11, 0x40);        // automatic end of interrupt
  EXPECT_EQ(mfp_ack(&mfp), 0x4D);
  EXPECT_EQ(mfp_read(&mfp, 7), 0);
  mfp_run_to(&mfp, 120);
  EXPECT_TRUE(mfp_irq(&mfp));
  mfp_write(&mfp, 3, 0);            // disabling clears pending
  EXPECT_FALSE(mfp_irq(&mfp));
  EXPECT_EQ(mfp_read(&mfp, 5), 0);
}

TEST(Lib68Chips, MfpPrescalers) {
  const int pre[8] = {0, 4, 10, 16, 50, 64, 100, 200};
  for (int mode = 1; mode < 8; mode++) {
    MfpChip mfp;
    mfp_reset(&mfp);
    mfp_write(&mfp, 18, 0);          // TDDR 0 = 256
    mfp_write(&mfp, 4, 0x10);        // IERB timer D
    mfp_write(&mfp, 14, (uint8_t)mode);
    EXPECT_EQ(mfp_next_event(&mfp), (uint64_t)pre[mode] * 256) << mode;
  }
}

TEST(Lib68Chips, MfpEventCount) {
  MfpChip mfp;
  mfp_reset(&mfp);
  mfp_write(&mfp, 15, 3);
  mfp_write(&mfp, 12, 8);           // timer A counts input edges (the STE sound's frame ends)
  mfp_write(&mfp, 3, 0x20);
  mfp_write(&mfp, 9, 0x20);
  EXPECT_EQ(mfp_next_event(&mfp), MFP_NEVER);
  for (int i = 0; i < 2; i++) mfp_event(&mfp, MFP_TIMER_A);
  EXPECT_FALSE(mfp_irq(&mfp));
  EXPECT_EQ(mfp_read(&mfp, 15), 1);
  mfp_event(&mfp, MFP_TIMER_A);
  EXPECT_TRUE(mfp_irq(&mfp));
  EXPECT_EQ(mfp_read(&mfp, 15), 3);
}

TEST(Lib68Chips, CiaTimers) {
  CiaChip cia;
  cia_reset(&cia);
  cia_write(&cia, 4, 99);
  cia_write(&cia, 5, 0);
  cia_write(&cia, 0xD, 0x81);      // unmask timer A
  cia_write(&cia, 0xE, 0x11);      // load and start, continuous
  EXPECT_EQ(cia_next_interrupt(&cia), 100u);
  cia_run(&cia, 99);
  EXPECT_FALSE(cia_irq(&cia));
  cia_run(&cia, 1);
  EXPECT_TRUE(cia_irq(&cia));
  EXPECT_EQ(cia_read(&cia, 0xD), 0x81);
  EXPECT_EQ(cia_read(&cia, 0xD), 0x00);   // reading cleared it
  cia_run(&cia, 1000);
  EXPECT_TRUE(cia_irq(&cia));
  cia_write(&cia, 6, 9);
  cia_write(&cia, 0xF, 0x08);      // timer B one-shot: writing the high byte starts it
  cia_write(&cia, 7, 0);
  EXPECT_TRUE(cia.timer[1].cr & 1);
  cia_run(&cia, 10);
  EXPECT_FALSE(cia.timer[1].cr & 1);
}

TEST(Lib68Chips, PaulaReloadsAndInterrupts) {
  std::vector<uint8_t> ram(65536, 0);
  for (int i = 0; i < 8; i++) ram[0x1000 + i] = (uint8_t)(i < 4 ? 100 : -100);
  PaulaChip p;
  paula_reset(&p);
  paula_write(&p, ram.data(), 65536, 0xA0, 0);
  paula_write(&p, ram.data(), 65536, 0xA2, 0x1000);
  paula_write(&p, ram.data(), 65536, 0xA4, 4);
  paula_write(&p, ram.data(), 65536, 0xA6, 200);
  paula_write(&p, ram.data(), 65536, 0xA8, 64);
  paula_write(&p, ram.data(), 65536, 0x9A, 0xC080);   // audio 0 interrupt enabled
  paula_write(&p, ram.data(), 65536, 0x96, 0x8201);
  EXPECT_EQ(p.intreq & 0x80, 0x80);                    // raised when the block is latched
  EXPECT_EQ(paula_irq_level(&p), 4);
  paula_write(&p, ram.data(), 65536, 0x9C, 0x0080);
  uint32_t due = paula_next_interrupt(&p);
  EXPECT_EQ(due, 8u * 200);                            // 8 samples of 200 colour clocks
  std::vector<float> out(200);
  paula_run(&p, ram.data(), 65536, (int)due - 1, out.data());
  EXPECT_EQ(p.intreq & 0x80, 0);
  int n = paula_run(&p, ram.data(), 65536, 1, out.data());
  EXPECT_EQ(p.intreq & 0x80, 0x80);
  (void)n;
  n = paula_run(&p, ram.data(), 65536, 32 * 10, out.data());
  EXPECT_EQ(n, 10);
  EXPECT_GT(out[0], 0.3f);    // left: channel 0
  EXPECT_EQ(out[1], 0.0f);    // right: silent
}

TEST(Lib68Chips, PaulaVolumeModulation) {
  std::vector<uint8_t> ram(65536, 0);
  const uint16_t words[4] = {64, 0, 32, 16};   // channel 0's data: volumes for channel 1
  for (int i = 0; i < 4; i++) ram[0x2001 + 2 * i] = (uint8_t)words[i];
  for (int i = 0; i < 8; i++) ram[0x3000 + i] = 100;
  PaulaChip p;
  paula_reset(&p);
  uint8_t* m = ram.data();
  paula_write(&p, m, 65536, 0x9E, 0x8001);     // ADKCON: channel 0 modulates channel 1's volume
  paula_write(&p, m, 65536, 0xA2, 0x2000);
  paula_write(&p, m, 65536, 0xA4, 4);
  paula_write(&p, m, 65536, 0xA6, 320);        // one word per 320 colour clocks
  paula_write(&p, m, 65536, 0xB2, 0x3000);
  paula_write(&p, m, 65536, 0xB4, 4);
  paula_write(&p, m, 65536, 0xB6, 160);
  paula_write(&p, m, 65536, 0x96, 0x8203);
  float out[2 * 16];
  for (int w = 0; w < 4; w++) {
    EXPECT_EQ(p.ch[1].vol, words[w]) << w;
    int n = paula_run(&p, m, 65536, 320, out);
    ASSERT_EQ(n, 10);
    EXPECT_EQ(out[(n / 2) * 2], 0.0f);            // the modulator itself is silent
    EXPECT_NEAR(out[(n / 2) * 2 + 1], 100 / 128.0 * words[w] / 64.0, 1e-4);
  }
}

TEST(Lib68Chips, PaulaWordsWrittenByTheCpu) {
  std::vector<uint8_t> ram(65536, 0);
  PaulaChip p;
  paula_reset(&p);
  uint8_t* m = ram.data();
  paula_write(&p, m, 65536, 0xA6, 320);
  paula_write(&p, m, 65536, 0xA8, 64);
  paula_write(&p, m, 65536, 0xAA, 0x40C0);      // two samples: 64, -64
  float out[2 * 32];
  int n = paula_run(&p, m, 65536, 320, out);
  EXPECT_NEAR(out[(n / 2) * 2], 0.5f, 1e-6);
  n = paula_run(&p, m, 65536, 320, out);
  EXPECT_NEAR(out[(n / 2) * 2], -0.5f, 1e-6);
  EXPECT_EQ(p.intreq & 0x80, 0x80);             // both played: the channel asks for more
}

// A resampler with its table and history, as the machine sets one up.
struct TestResampler {
  std::vector<float> kernel, hist;
  Resampler r;
  TestResampler(double in_rate, double out_rate, int channels)
      : kernel(resample_kernel_floats(resample_taps(in_rate, out_rate))),
        hist(resample_history_floats(resample_taps(in_rate, out_rate), channels, in_rate, out_rate)) {
    resample_init(&r, in_rate, out_rate, channels, kernel.data(), hist.data());
  }
};

static double resampled_rms(double freq, double in_rate, double out_rate) {
  TestResampler t(in_rate, out_rate, 1);
  Resampler& r = t.r;
  int n = (int)in_rate / 2;
  std::vector<float> in(n), out((size_t)(n * out_rate / in_rate) + 8);
  for (int i = 0; i < n; i++) in[i] = (float)sin(2 * M_PI * freq * i / in_rate);
  int k = resample_run(&r, in.data(), n, out.data());
  double s = 0;
  for (int i = k / 4; i < k; i++) s += out[i] * out[i];
  return sqrt(s / (k - k / 4)) * sqrt(2.0);
}

TEST(Lib68Chips, ResamplerPassesTheBandAndStopsAliases) {
  EXPECT_NEAR(resampled_rms(1000, 250000, 44100), 1.0, 0.01);
  EXPECT_NEAR(resampled_rms(15000, 250000, 44100), 1.0, 0.02);
  EXPECT_LT(resampled_rms(25000, 250000, 44100), 1e-3);     // would fold to 19.1 kHz
  EXPECT_LT(resampled_rms(60000, 250000, 44100), 1e-3);
  EXPECT_LT(resampled_rms(30000, 110840.5, 44100), 1e-3);
  EXPECT_NEAR(resampled_rms(5000, 50066, 96000), 1.0, 0.01); // up-sampling
}

// Every frequency above the output's Nyquist frequency, whatever its fold, stays 72 dB down.
TEST(Lib68Chips, ResamplerStopBandAcrossTheBand) {
  const double pairs[][2] = {{250000, 44100}, {110840.5, 44100}, {50066, 44100}, {250000, 48000}};
  for (const auto& p : pairs) {
    double worst = 0, at = 0;
    for (double f = p[1] / 2 + 1; f < p[0] / 2; f += (p[0] / 2 - p[1] / 2) / 23.7) {
      double v = resampled_rms(f, p[0], p[1]);
      if (v > worst) worst = v, at = f;
    }
    EXPECT_LT(20 * log10(worst), -72.0) << p[0] << " to " << p[1] << " Hz, worst at " << at << " Hz";
  }
}

// The step form (few changes in a window) and the whole-window sum (crowded) are two forms
// of one filter, in one stage and in two: a sound of rare steps with crowded bursts gives
// what the same sound with a dither too small to hear gives when every window is crowded,
// at the seams between the forms too.
static std::vector<float> resampled_steps(double in_rate, double out_rate, int channels, float dither) {
  TestResampler t(in_rate, out_rate, channels);
  Resampler& r = t.r;
  const int n = 200000;
  std::vector<float> in((size_t)n * channels), out(in.size() + 64);
  uint32_t seed = 99;
  for (int i = 0; i < n; i++) {
    for (int c = 0; c < channels; c++) {
      float v = ((i / (211 + 70 * c)) & 1) ? 0.6f : -0.3f;   // rare steps
      v += (float)((i / 5000) % 7) * 0.05f;
      if (i % 30000 >= 21000 && i % 30000 < 23000) {          // a crowded burst
        seed = seed * 1103515245u + 12345u;
        v += (float)((seed >> 16) & 255) / 512.0f;
      }
      in[(size_t)i * channels + c] = v + ((i & 1) ? dither : -dither);
    }
  }
  int k = 0;
  for (int i = 0; i < n; i += 777) {   // in calls of odd sizes
    int len = n - i < 777 ? n - i : 777;
    k += resample_run(&r, in.data() + (size_t)i * channels, len, out.data() + (size_t)k * channels);
  }
  out.resize((size_t)k * channels);
  return out;
}

TEST(Lib68Chips, ResamplerStepFormAgreesWithTheWholeWindow) {
  const double pairs[][3] = {{250000, 44100, 1}, {250000, 48000, 1}, {250000, 44100, 2}, {110840.5, 44100, 2}, {50066, 48000, 2}};
  for (const auto& p : pairs) {
    SCOPED_TRACE(testing::Message() << p[0] << " to " << p[1] << ", " << p[2] << " channels");
    std::vector<float> steps = resampled_steps(p[0], p[1], (int)p[2], 0), crowded = resampled_steps(p[0], p[1], (int)p[2], 1e-6f);
    ASSERT_EQ(steps.size(), crowded.size());
    ASSERT_GT(steps.size(), 30000u);
    double worst = 0;
    size_t at = 0;
    for (size_t i = 0; i < steps.size(); i++)
      if (fabs(steps[i] - crowded[i]) > worst) worst = fabs(steps[i] - crowded[i]), at = i;
    EXPECT_LT(worst, 1e-5) << "at output " << at;
  }
}

// The resampler's outputs depend on the inputs alone, not on how they came in calls: bit for
// bit, for calls of one input, of sizes around the stretches it sorts changes in, and of
// more than it takes at once; over silence, rare steps, a tone on every other input and
// noise bursts, in one and two stages, one and two channels.
static std::vector<float> resampled_in_calls(double in_rate, double out_rate, int channels, int call) {
  TestResampler t(in_rate, out_rate, channels);
  Resampler& r = t.r;
  const int n = 120000;
  std::vector<float> in((size_t)n * channels), out(in.size() + 64);
  uint32_t seed = 7;
  for (int i = 0; i < n; i++) {
    for (int c = 0; c < channels; c++) {
      int part = (i / 10000 + c) % 4;
      float v = 0;
      if (part == 1) v = ((i / 397) & 1) ? 0.5f : 0.1f;              // rare steps
      if (part == 2) v = (i & 1) ? 0.4f : 0;                         // a tone on every other input
      if (part == 3 && i % 3000 < 700) {                             // noise bursts between quiet
        seed = seed * 1103515245u + 12345u;
        v = (float)((seed >> 16) & 255) / 300.0f;
      }
      in[(size_t)i * channels + c] = v;
    }
  }
  int k = 0;
  for (int i = 0; i < n; i += call) {
    int len = n - i < call ? n - i : call;
    k += resample_run(&r, in.data() + (size_t)i * channels, len, out.data() + (size_t)k * channels);
  }
  out.resize((size_t)k * channels);
  return out;
}

TEST(Lib68Chips, ResamplerOutputsDoNotDependOnTheCalls) {
  const double pairs[][3] = {{250000, 44100, 1}, {250000, 48000, 1}, {250000, 44100, 2}, {110840.5, 44100, 2}};
  for (const auto& p : pairs) {
    std::vector<float> one = resampled_in_calls(p[0], p[1], (int)p[2], 1);
    ASSERT_GT(one.size(), 20000u);
    for (int call : {31, 32, 33, 500, 1024, 1025, 5000}) {
      SCOPED_TRACE(testing::Message() << p[0] << " to " << p[1] << ", " << p[2] << " channels, calls of " << call);
      std::vector<float> calls = resampled_in_calls(p[0], p[1], (int)p[2], call);
      ASSERT_EQ(calls.size(), one.size());
      size_t first = one.size();
      for (size_t i = 0; i < one.size() && first == one.size(); i++)
        if (memcmp(&one[i], &calls[i], sizeof(float))) first = i;
      EXPECT_EQ(first, one.size()) << "first difference at output " << first;
    }
  }
}

// The YM-2149 as the machine hears it, run in blocks and tick by tick through the
// resampler: the same samples, bit for bit, for sounds whose changes are rare (slow tones,
// fixed levels) and crowded (noise, a tone at its shortest period, a buzzing envelope).
struct YmWrite { int tick, reg, value; };   // ticks: multiples of the block below
static const YmWrite YM_SCORE[] = {
  {0, 7, 0x3E}, {0, 0, 0x1C}, {0, 1, 0x01}, {0, 8, 12},               // slow tone on A
  {9000, 7, 0x38}, {9000, 2, 0x01}, {9000, 3, 0}, {9000, 9, 0x10},    // period-1 tone on B, enveloped
  {9000, 11, 40}, {9000, 13, 0x0E},
  {21000, 10, 9}, {21000, 7, 0x30}, {21000, 6, 1},                    // noise on A and B
  {33000, 7, 0x3F}, {33500, 8, 5}, {34000, 8, 11}, {34500, 8, 2},     // levels written as samples
  {40000, 7, 0x3C}, {40000, 11, 2}, {40000, 13, 0x08}, {40000, 8, 0x10},   // buzzer
  {52000, 7, 0x3F}, {52000, 8, 0}, {52000, 9, 0}, {52000, 10, 0},     // silence
};

static std::vector<float> ym_heard(int block) {
  const double rate = YM_TICK_RATE, out_rate = 44100;
  const int ticks = 60000;
  TestResampler t(rate, out_rate, 1);
  Resampler& r = t.r;
  YmChip ym;
  ym_reset(&ym);
  std::vector<float> in(block), out(block + 8), heard;
  size_t w = 0;
  for (int t = 0; t < ticks; t += block) {
    for (; w < sizeof(YM_SCORE) / sizeof(YM_SCORE[0]) && YM_SCORE[w].tick <= t; w++)
      ym_write(&ym, YM_SCORE[w].reg, (uint8_t)YM_SCORE[w].value);
    ym_run(&ym, block, in.data());
    int k = resample_run(&r, in.data(), block, out.data());
    heard.insert(heard.end(), out.begin(), out.begin() + k);
  }
  return heard;
}

TEST(Lib68Chips, YmInBlocksSoundsAsTickByTick) {
  std::vector<float> ticks = ym_heard(1), blocks = ym_heard(500);
  ASSERT_EQ(ticks.size(), blocks.size());
  ASSERT_GT(ticks.size(), 10000u);
  size_t first = ticks.size();
  for (size_t i = 0; i < ticks.size(); i++)
    if (memcmp(&ticks[i], &blocks[i], sizeof(float)) && first == ticks.size()) first = i;
  EXPECT_EQ(first, ticks.size()) << "first difference at output " << first;
  double energy = 0;
  for (float v : blocks) energy += v * v;
  EXPECT_GT(energy, 100.0);   // it did sound
}

// Register writes made inside one run at their ticks sound as runs cut at every write:
// writes to every register (shapes, periods, mixer, levels as samples), several at one
// tick, at a run's first and last tick, in runs of a chunk and more.
TEST(Lib68Chips, YmWritesInsideARunSoundAsRunsCutAtThem) {
  std::vector<YmRegWrite> score;
  uint32_t seed = 12345;
  auto next = [&](uint32_t n) { seed = seed * 1103515245u + 12345u; return (seed >> 8) % n; };
  for (uint32_t t = 0; t < 40000; t += next(90)) {
    int reg = (int)next(16);
    uint8_t v = (uint8_t)next(256);
    if (reg <= 5 && next(2)) v = (uint8_t)next(3);            // periods 0 to 2: a tone on every tick
    if (reg == 6 && next(2)) v = 1;
    if (reg == 7) v = (uint8_t)(0xC0 | next(64));
    if (reg == 11 || reg == 12) v = (uint8_t)(reg == 12 ? 0 : next(12));   // buzzing envelopes
    score.push_back({t, (uint8_t)reg, v});
    if (next(4) == 0) score.push_back({t, (uint8_t)next(16), (uint8_t)next(32)});   // two at one tick
  }
  const int ticks = 40000;
  auto by_writes = [&](int run) {
    YmChip ym;
    ym_reset(&ym);
    std::vector<float> out(ticks);
    size_t w = 0;
    for (int t = 0; t < ticks; t += run) {
      int n = ticks - t < run ? ticks - t : run;
      std::vector<YmRegWrite> in;
      for (; w < score.size() && score[w].tick <= (uint32_t)(t + n); w++)
        in.push_back({score[w].tick - (uint32_t)t, score[w].reg, score[w].value});
      ym_run_writes(&ym, n, out.data() + t, in.data(), (int)in.size());
    }
    EXPECT_EQ(w, score.size());
    std::vector<float> state(out);
    state.push_back((float)ym.lfsr);
    state.push_back((float)ym.env_level);
    state.push_back((float)(ym.tone_count[0] + ym.tone_count[1] * 3 + ym.tone_count[2] * 7));
    return state;
  };
  YmChip ym;
  ym_reset(&ym);
  std::vector<float> cut(ticks);
  size_t w = 0;
  for (int t = 0; t < ticks; t++) {
    for (; w < score.size() && score[w].tick <= (uint32_t)t; w++) ym_write(&ym, score[w].reg, score[w].value);
    ym_run(&ym, 1, cut.data() + t);
  }
  for (; w < score.size(); w++) ym_write(&ym, score[w].reg, score[w].value);
  cut.push_back((float)ym.lfsr);
  cut.push_back((float)ym.env_level);
  cut.push_back((float)(ym.tone_count[0] + ym.tone_count[1] * 3 + ym.tone_count[2] * 7));
  for (int run : {1, 97, 256, 1024, ticks}) {
    SCOPED_TRACE(run);
    std::vector<float> blocks = by_writes(run);
    ASSERT_EQ(blocks.size(), cut.size());
    size_t first = cut.size();
    for (size_t i = 0; i < cut.size() && first == cut.size(); i++)
      if (memcmp(&cut[i], &blocks[i], sizeof(float))) first = i;
    EXPECT_EQ(first, cut.size()) << "first difference at tick " << first;
  }
  double energy = 0;
  for (int i = 0; i < ticks; i++) energy += cut[i] * cut[i];
  EXPECT_GT(energy, 1000.0);
}

// Paula the same way: four looping channels, then channel 0 modulating channel 1's volume,
// run a colour clock at a time and in blocks, through the stereo resampler.
static std::vector<float> paula_heard(int block) {
  const double out_rate = 44100;
  TestResampler t(PAULA_TICK_RATE, out_rate, 2);
  Resampler& r = t.r;
  std::vector<uint8_t> ram(65536);
  for (size_t i = 0; i < ram.size(); i++) ram[i] = (uint8_t)(i * 37 + (i >> 7));
  uint8_t* m = ram.data();
  PaulaChip p;
  paula_reset(&p);
  const uint16_t periods[4] = {124, 211, 400, 157}, vols[4] = {64, 40, 64, 23};
  for (int n = 0; n < 4; n++) {
    paula_write(&p, m, 65536, 0xA2 + 16 * n, (uint16_t)(0x1000 * (n + 1)));
    paula_write(&p, m, 65536, 0xA4 + 16 * n, (uint16_t)(50 + 30 * n));
    paula_write(&p, m, 65536, 0xA6 + 16 * n, periods[n]);
    paula_write(&p, m, 65536, 0xA8 + 16 * n, vols[n]);
  }
  paula_write(&p, m, 65536, 0x96, 0x820F);
  std::vector<float> in(2 * (block / PAULA_TICK + 2)), out(in.size() + 16), heard;
  const int total = 960000;   // colour clocks; modulation from the middle on
  for (int cc = 0; cc < total; cc += block) {
    if (cc == total / 2) paula_write(&p, m, 65536, 0x9E, 0x8001);
    int k = paula_run(&p, m, 65536, block, in.data());
    int j = resample_run(&r, in.data(), k, out.data());
    heard.insert(heard.end(), out.begin(), out.begin() + 2 * j);
  }
  return heard;
}

TEST(Lib68Chips, PaulaInBlocksSoundsAsClockByClock) {
  std::vector<float> clocks = paula_heard(1), blocks = paula_heard(3200);
  ASSERT_EQ(clocks.size(), blocks.size());
  ASSERT_GT(clocks.size(), 20000u);
  size_t first = clocks.size();
  for (size_t i = 0; i < clocks.size() && first == clocks.size(); i++)
    if (memcmp(&clocks[i], &blocks[i], sizeof(float))) first = i;
  EXPECT_EQ(first, clocks.size()) << "first difference at " << first << " of " << clocks.size();
}
