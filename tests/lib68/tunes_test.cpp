// The machines heard through the library: each test tune's pitch and level.
#include <gtest/gtest.h>
#include "signal.h"
#include "tune_files.h"

static const double RATE = 44100;

struct ToneCase {
  const char* tune;
  int channel;
  double freq;       // Hz expected
  double rms;        // expected RMS level (16-bit units), 0 = silent channel
};

// Square waves: RMS = amplitude. YM: level 15 x 0.30 gain, halved by the DC blocker;
// Paula: sample/128 x vol/64 x 0.5; STE: sample/128 x 0.45.
static const ToneCase TONE_CASES[] = {
  {"ym_tone", 0, 2000000.0 / (16 * 284), 32767 * 0.15},
  {"ym_tone", 1, 2000000.0 / (16 * 284), 32767 * 0.15},
  {"paula_loop", 0, 3546895.0 / 254 / 32, 32767 * 0.5 * 0.5},
  {"paula_loop", 1, 3546895.0 / 200 / 16, 32767 * 100 / 128.0 * 0.5 * 0.5},
  {"mfp_timer", 0, 2457600.0 / 200 / 41 / 2, 32767 * 0.15},
  {"ste_dma", 0, 50066.3 / 2 / 64, 32767 * 100 / 128.0 * 0.45},
};

TEST(Lib68Tunes, PitchAndLevel) {
  for (const ToneCase& c : TONE_CASES) {
    SCOPED_TRACE(std::string(c.tune) + " channel " + std::to_string(c.channel));
    Player p(c.tune);
    ASSERT_TRUE(p.start());
    std::vector<int16_t> pcm = p.render(44100);
    Tone t = measure_tone(pcm, c.channel, 4410, RATE);
    EXPECT_NEAR(t.freq, c.freq, c.freq * 0.002);
    EXPECT_NEAR(t.rms, c.rms, c.rms * 0.08);
  }
}
