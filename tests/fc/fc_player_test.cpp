// The Future Composer replayer of the waveOut player: built-in waveforms,
// period table, replay steps and commands, mixing and the 22050 Hz packing,
// rendered fixtures, damaged modules.
#include <gtest/gtest.h>

#include <cstring>

#include "fc_core.h"
#include "module_test_util.h"

namespace {

// Checks the replayer from its tables up to the rendered samples. fc_load copies a module into
// fc_player.data and keeps positions as offsets into that copy, so tests can rewrite rows and
// sequences after loading. fc_tick then runs one step of the replay, while fc_fill mixes 8-bit
// samples and calls for a tick whenever tick_countdown runs out; fc_render_into packs that mix
// into 16-bit stereo. fc_player is shared by all tests, which is why each one loads its own module
// and unloads it at the end.
class FcPlayer : public ::testing::Test {
 protected:
  std::vector<uint8_t> module;
  void load(const char* name, int first_line = 0) {
    module = read_fixture(name);
    ASSERT_FALSE(module.empty()) << name;
    ASSERT_EQ(fc_load(module.data(), (int)module.size(), first_line), 1);
    fc_reset_channels();
  }
  void TearDown() override { fc_unload(); }
  // Stop the row steps so that each tick runs only the sequence steps.
  void freeze_rows() { fc_player.speed = fc_player.speed_counter = 200; }
  FcVoice& voice(int n) { return fc_player.voices[n]; }
  // Replace frequency or volume sequence n of the loaded copy.
  void set_freq(uint32_t n, std::vector<uint8_t> bytes) {
    // 0xE1 holds the sequence, so the padding keeps the last value. It also overwrites the whole
    // slot, leaving nothing of the fixture's own sequence.
    bytes.resize(64, 0xE1);
    memcpy(fc_player.data + fc_player.freq_seqs + 64 * n, bytes.data(), 64);
  }
  void set_vol(uint32_t n, std::vector<uint8_t> bytes) {
    bytes.resize(64, 0xE1);
    memcpy(fc_player.data + fc_player.vol_seqs + 64 * n, bytes.data(), 64);
  }
  void set_row(int pattern, int row, int note, int info) {
    // A pattern is 64 bytes, 32 rows of a note byte and an info byte.
    fc_player.data[fc_player.patterns + 64 * pattern + 2 * row] = (uint8_t)note;
    fc_player.data[fc_player.patterns + 64 * pattern + 2 * row + 1] = (uint8_t)info;
  }
  // Start voice 0 on frequency sequence f and volume values from byte 5 of vol sequence v.
  void start_voice0(uint32_t f, uint32_t v) {
    FcVoice& x = voice(0);
    // Sets by hand what reading a row would set, as the rows are frozen. The vibrato bytes of the
    // volume sequence header are not taken over, so a test that needs vibrato fills in those
    // fields itself.
    x.freq_seq = fc_player.freq_seqs + 64 * f;
    x.freq_index = 0;
    x.vol_seq = fc_player.vol_seqs + 64 * v;
    x.vol_index = 0;
    x.vol_speed = x.vol_counter = fc_player.data[x.vol_seq];
    x.note = 24;
  }
};

TEST(FcTables, BuiltInWaveformsFollowTheirFormulas) {
  int8_t w[FC_BUILTIN_WAVE_BYTES];
  fc_build_waveforms(w);
  static const int BASE[32] = {-64, -64, -48, -40, -32, -24, -16, -8, 0, -8, -16, -24, -32, -40, -48, -56,
                               63, 55, 47, 39, 31, 23, 15, 7, -1, 7, 15, 23, 31, 39, 47, 55};
  static const int DEEP[15] = {-64, -72, -80, -88, -96, -104, -112, -120, -128, -120, -112, -104, -96, -88, -80};
  // Wave k replaces the first k bytes of the upper half of BASE with DEEP: wave 0 is BASE
  // unchanged, and wave 15 uses all 15 DEEP values and keeps only byte 31.
  for (int k = 0; k < 16; k++)
    for (int i = 0; i < 32; i++)
      EXPECT_EQ(w[32 * k + i], (i >= 16 && i < 16 + k) ? DEEP[i - 16] : BASE[i]) << "wave " << k << " byte " << i;
  // wave k of 16 to 31: k low bytes, then 127 (wave 16 is an even square, 31 a one-byte spike)
  for (int k = 16; k < 32; k++)
    for (int i = 0; i < 32; i++) EXPECT_EQ(w[32 * k + i], i < k ? (k < 30 ? -127 : -128) : 127) << k;
  EXPECT_EQ(w[32 * 16 + 15], -127);
  EXPECT_EQ(w[32 * 16 + 16], 127);
  EXPECT_EQ(w[32 * 31 + 30], -128);
  EXPECT_EQ(w[32 * 31 + 31], 127);
  static const int LOWS[8] = {8, 7, 6, 5, 4, 3, 2, 2};
  // Eight 16-byte pulses from 1024 to 1151, the low part shrinking from 8 bytes to 2. The last two
  // are equal.
  for (int k = 0; k < 8; k++)
    for (int i = 0; i < 16; i++) EXPECT_EQ(w[1024 + 16 * k + i], i < LOWS[k] ? -128 : 127);
  EXPECT_EQ(w[1152], -128);
  EXPECT_EQ(w[1153], -128);
  // A ramp in steps of 8 with both ends set apart: byte 1 stays at -128 instead of -120, and byte
  // 31 is 127 instead of 120.
  for (int j = 2; j <= 30; j++) EXPECT_EQ(w[1152 + j], -128 + 8 * j);
  EXPECT_EQ(w[1183], 127);
  // The 16-byte ramp climbs twice as fast: -128 + 16 x 2 = -96 and -128 + 16 x 15 = 112.
  EXPECT_EQ(w[1184 + 2], -96);
  EXPECT_EQ(w[1184 + 15], 112);
  EXPECT_EQ(w[1200 + 17], -37);
  EXPECT_EQ(w[1232 + 31], -125);
  // Some waves are stored twice. The copies must stay, since waves are found by number through the
  // offset table.
  EXPECT_EQ(0, memcmp(w + 1264, w + 1280, 16));
  EXPECT_EQ(w[1264 + 4], 127);
  EXPECT_EQ(0, memcmp(w + 1296, w + 1152, 32));
  EXPECT_EQ(0, memcmp(w + 1328, w + 1184, 16));
  // offsets and lengths tile the 1344 bytes
  int end = 0;
  for (int k = 0; k < FC_BUILTIN_WAVES; k++) {
    // Each offset must equal the sum of the lengths before it, counted in words, so there is
    // neither a gap nor an overlap.
    EXPECT_EQ(FC_WAVE_OFFSETS[k], end) << k;
    end += 2 * FC_WAVE_WORDS[k];
  }
  EXPECT_EQ(end, FC_BUILTIN_WAVE_BYTES);
}

TEST(FcTables, PeriodTable) {
  EXPECT_EQ(FC_PERIODS[0], 1712);
  EXPECT_EQ(FC_PERIODS[24], 428);
  EXPECT_EQ(FC_PERIODS[47], 113);
  // The octave above entry 47 stays at the shortest period. Entries 60 and 72 then start one and
  // two octaves below entry 0: 2 x 1712 = 3424 and 4 x 1712 = 6848.
  for (int i = 48; i < 60; i++) EXPECT_EQ(FC_PERIODS[i], 113);
  EXPECT_EQ(FC_PERIODS[60], 3424);
  EXPECT_EQ(FC_PERIODS[71], 1812);
  EXPECT_EQ(FC_PERIODS[72], 6848);
  EXPECT_EQ(FC_PERIODS[83], 3624);
  // This table repeats from 84, not from 72 as in the 1.4 player, so the two cannot be exchanged.
  for (int i = 84; i < 128; i++) EXPECT_EQ(FC_PERIODS[i], FC_PERIODS[i - 84]) << i;
}

TEST_F(FcPlayer, FirstRowIsReadOnTheTickWhereTheSpeedCounterRunsOut) {
  load("fc-tone.fc");
  ASSERT_EQ(fc_player.speed, 3);
  // At speed 3 two ticks pass before row 0 is read on the third. Many tests below run three ticks
  // first for this reason.
  fc_tick();
  fc_tick();
  EXPECT_EQ(voice(0).note, 0);
  EXPECT_EQ(voice(0).row_pos, 0u);
  fc_tick();
  EXPECT_EQ(voice(0).note, 24);
  EXPECT_EQ(voice(0).row_pos, 2u);
  EXPECT_EQ(voice(0).channel.dma, 1) << "the frequency sequence started the sound";
  EXPECT_EQ(voice(0).period, 428);
}

TEST_F(FcPlayer, SequenceWrapsToLineZeroAtAnIncompleteLine) {
  struct Case {
    uint32_t length;
    int first_line;
    uint32_t expected;
  } cases[] = {{39, 1, 26}, {39, 2, 0}, {31, 1, 0}, {30, 0, 13}};
  for (const Case& c : cases) {
    module = read_fixture("fc-tone.fc");
    // The sequence length is stored high byte first in bytes 4 to 7, so a small length needs only
    // byte 7.
    module[4] = module[5] = module[6] = 0;
    module[7] = (uint8_t)c.length;
    ASSERT_EQ(fc_load(module.data(), (int)module.size(), c.first_line), 1);
    // Puts voice 0 at its pattern end with the row counter about to run out, so a single tick
    // makes it take the next line.
    voice(0).row_pos = 64;
    fc_player.speed_counter = 1;
    fc_tick();
    EXPECT_EQ(voice(0).seq_pos, c.expected) << "length " << c.length << " from line " << c.first_line;
  }
}

TEST_F(FcPlayer, SequenceNumbersBeyondTheCountPlayTheSilentSequence) {
  load("fc-tone.fc");
  // The info byte picks the volume sequence, and byte 1 of that sequence picks the frequency
  // sequence. The two halves of this test break one link each.
  set_row(0, 0, 24, 9);  // volume sequence 9 of 2
  for (int i = 0; i < 3; i++) fc_tick();
  EXPECT_EQ(voice(0).vol_seq, fc_player.silent);
  for (int i = 0; i < 20; i++) fc_tick();
  EXPECT_EQ(voice(0).volume, 0);

  load("fc-tone.fc");
  fc_player.data[fc_player.vol_seqs + 1] = 50;  // frequency sequence 50 of 2
  for (int i = 0; i < 3; i++) fc_tick();
  EXPECT_EQ(voice(0).freq_seq, fc_player.silent + 1);
  EXPECT_EQ(voice(0).channel.dma, 0) << "no sound starts";
}

TEST_F(FcPlayer, SampleRepeatTakesEffectOnTheNextTickFromTheEndOfThePass) {
  load("fc-tone.fc");
  fc_player.sounds[0].repeat_start = 8;
  // The repeat start is in bytes and the length in words, so the loop runs from start + 8 to start
  // + 8 + 2 x 4 = start + 16.
  fc_player.sounds[0].repeat_length = 4;
  uint32_t start = fc_player.sounds[0].start;
  for (int i = 0; i < 3; i++) fc_tick();
  FcChannel& c = voice(0).channel;
  EXPECT_EQ(c.start, start);
  EXPECT_EQ(c.end, start + 32);
  fc_tick();
  EXPECT_EQ(c.start, start + 8);
  EXPECT_EQ(c.length, 4u);
  EXPECT_EQ(c.repeat, start + 8);
  EXPECT_EQ(c.repeat_end, start + 16);
  EXPECT_EQ(c.end, start + 32) << "the running pass keeps its end";
  // Keeps fc_fill from running a tick in the middle, which would let the sequences touch the
  // channel again.
  fc_player.tick_countdown = 100000;
  int8_t out[400];
  // 400 x 80 / 428 is about 74 bytes: the 32 of the first pass, then several rounds of the 8-byte
  // loop.
  fc_fill(out, 400);  // well past the first pass (step 80/428 a sample)
  EXPECT_GE(c.current, start + 8);
  EXPECT_LT(c.current, start + 16);
}

TEST_F(FcPlayer, AChannelPastItsEndWithoutRepeatIsSilent) {
  load("fc-tone.fc");
  for (int i = 0; i < 3; i++) fc_tick();
  // With the other voices off, a sample that is not zero could only come from voice 0.
  for (int n = 1; n < 4; n++) voice(n).channel.dma = 0;
  voice(0).channel.repeat_flag = 0;
  fc_player.tick_countdown = 100000;
  int8_t out[400];
  // The first block may still hold the end of the sample, so only the second one is checked.
  fc_fill(out, 200);  // 200 x 80/428 = 37 bytes: past the 32-byte sample
  fc_fill(out, 400);
  for (int i = 0; i < 400; i++) ASSERT_EQ(out[i], 0) << i;
}

struct FreqCase {
  const char* name;
  std::vector<uint8_t> seq;
  int ticks;
  // freq_value is the last transpose byte read and freq_index the number of bytes passed. Sustain
  // 3 shows the timing: the command is read on tick 1 and leaves the index at 2, ticks 2 and 3
  // wait, and tick 4 reads the 7 behind it.
  int freq_value, freq_index;
};

TEST_F(FcPlayer, FrequencySequenceCommands) {
  const FreqCase cases[] = {
      {"transpose", {0x05, 0x07}, 2, 7, 2},
      {"jump E0", {0xE0, 0x03, 0x00, 0x07}, 1, 7, 4},
      {"hold E1", {0x05, 0xE1}, 4, 5, 1},
      {"sound E2", {0xE2, 0x00, 0x09}, 1, 9, 3},
      {"vibrato E3 reads no transpose", {0xE3, 0x04, 0x06, 0x09}, 1, 0, 3},
      {"vibrato E3 then transpose", {0xE3, 0x04, 0x06, 0x09}, 2, 9, 4},
      {"change sound E4", {0xE4, 0x00, 0x02}, 1, 2, 3},
      {"sustain E8", {0xE8, 0x03, 0x07}, 3, 0, 2},
      {"sustain E8 ends", {0xE8, 0x03, 0x07}, 4, 7, 3},
      {"bend EA", {0xEA, 0xFE, 0x04, 0x01}, 1, 1, 4},
      {"fixed note", {0x85}, 1, 0x85, 1},
  };
  // The E3 cases differ from the 1.4 player: here the command uses up its tick and the transpose
  // is read on the next, while there both happen in one tick.
  for (const FreqCase& c : cases) {
    load("fc-tone.fc");
    freeze_rows();
    set_freq(0, c.seq);
    start_voice0(0, 0);
    for (int i = 0; i < c.ticks; i++) fc_tick();
    EXPECT_EQ(voice(0).freq_value, c.freq_value) << c.name;
    EXPECT_EQ(voice(0).freq_index, c.freq_index) << c.name;
  }
}

TEST_F(FcPlayer, FrequencySequenceCommandEffects) {
  load("fc-tone.fc");
  freeze_rows();
  set_freq(0, {0xE3, 0x04, 0x06});
  start_voice0(0, 0);
  fc_tick();
  EXPECT_EQ(voice(0).vib_speed, 4);
  EXPECT_EQ(voice(0).vib_depth, 6);

  load("fc-tone.fc");
  freeze_rows();
  set_freq(0, {0x85});
  start_voice0(0, 0);
  fc_tick();
  EXPECT_EQ(voice(0).period, FC_PERIODS[5]) << "a fixed note ignores the note and transposes";

  load("fc-tone.fc");
  freeze_rows();
  set_freq(0, {0xE2, 0x00, 0x00});
  start_voice0(0, 0);
  fc_tick();
  EXPECT_EQ(voice(0).channel.dma, 1);
  EXPECT_EQ(voice(0).channel.current, fc_player.sounds[0].start);
  EXPECT_EQ(voice(0).repeat_countdown, 2);

  load("fc-tone.fc");
  freeze_rows();
  // Same bytes as E2 above apart from the command, which shows that only E2 switches the channel
  // on.
  set_freq(0, {0xE4, 0x00, 0x00});
  start_voice0(0, 0);
  fc_tick();
  EXPECT_EQ(voice(0).channel.dma, 0) << "E4 changes the sound without starting the channel";
  EXPECT_EQ(voice(0).sound_start, fc_player.sounds[0].start);

  load("fc-tone.fc");
  freeze_rows();
  // The switch and the first command of the new sequence happen in the same tick. Built-in waves
  // begin at sound 10, so wave 16 is sound 26.
  set_freq(0, {0xE7, 0x01});
  start_voice0(0, 0);
  fc_tick();
  EXPECT_EQ(voice(0).freq_seq, fc_player.freq_seqs + 64);
  EXPECT_EQ(voice(0).sound_start, fc_player.sounds[26].start) << "sequence 1 starts built-in wave 16";

  load("fc-tone.fc");
  freeze_rows();
  // The speed byte 0xFE is -2 and is subtracted, so the offset grows by 2, and it moves on every
  // other tick: 2, 2, 4 and, by the sixth tick, 6. A larger offset means a longer period and a
  // lower note.
  set_freq(0, {0xEA, 0xFE, 0x04, 0x00});
  start_voice0(0, 0);
  int offsets[6];
  for (int i = 0; i < 6; i++) {
    fc_tick();
    offsets[i] = voice(0).pitch_offset;
  }
  EXPECT_EQ(offsets[0], 2);
  EXPECT_EQ(offsets[1], 2);
  EXPECT_EQ(offsets[2], 4);
  EXPECT_EQ(offsets[5], 6);
}

TEST_F(FcPlayer, SamplePackEntry) {
  load("fc-tone.fc");
  freeze_rows();
  uint32_t pack = fc_player.sounds[1].start;
  ASSERT_EQ(0, memcmp(fc_player.data + pack, "SSMP", 4));
  // E9 takes a sound number and an entry number; with the transpose behind them four bytes are
  // passed, hence the index 4 below.
  set_freq(0, {0xE9, 0x01, 0x01, 0x00});
  start_voice0(0, 0);
  fc_tick();
  FcChannel& c = voice(0).channel;
  EXPECT_EQ(c.start, pack + 324 + 32) << "entry 1 follows the 16-word entry 0";
  EXPECT_EQ(c.length, 8u);
  EXPECT_EQ(c.dma, 1);
  EXPECT_EQ(voice(0).freq_index, 4);

  load("fc-tone.fc");
  freeze_rows();
  // The bytes of a bad entry still have to be skipped, or its entry number would be read as a
  // transpose.
  set_freq(0, {0xE9, 0x01, 0x19, 0x00});  // entry 25 does not exist
  start_voice0(0, 0);
  fc_tick();
  EXPECT_EQ(voice(0).freq_index, 4) << "the command is read and ignored";
}

struct VolCase {
  const char* name;
  std::vector<uint8_t> seq;
  // The volume expected after each tick, starting with the first; the test runs as many ticks as
  // there are values.
  std::vector<int> volumes;
};

TEST_F(FcPlayer, VolumeSequenceCommands) {
  const VolCase cases[] = {
      {"values and hold", {1, 0, 0, 0, 0, 10, 20, 30, 0xE1}, {10, 20, 30, 30, 30}},
      // the sound start (E2) of the frequency sequence sets the counter to 1
      {"speed 2", {2, 0, 0, 0, 0, 10, 20, 30, 0xE1}, {10, 10, 20, 20, 30, 30}},
      {"jump E0", {1, 0, 0, 0, 0, 10, 20, 0xE0, 5}, {10, 20, 10, 20, 10}},
      {"sustain E8", {1, 0, 0, 0, 0, 10, 0xE8, 2, 20, 0xE1}, {10, 10, 10, 20, 20}},
      {"slide EA", {1, 0, 0, 0, 0, 40, 0xEA, 4, 3, 0xE1}, {40, 44, 44, 48, 48, 52, 52}},
      {"slide stops at 64", {1, 0, 0, 0, 0, 60, 0xEA, 8, 9, 0xE1}, {60, 64, 64, 64, 64}},
      {"slide stops at 0", {1, 0, 0, 0, 0, 6, 0xEA, 0xF8, 9, 0xE1}, {6, 0, 0, 0}},
  };
  // Slides move on every other tick, so EA 4, 3 from 40 gives 44, 44, 48, 48, 52, 52. A step past
  // a limit lands on it: 60 + 8 becomes 64 and 6 - 8 becomes 0. The jump target counts from the
  // start of the sequence, header included, so 5 is the first volume.
  for (const VolCase& c : cases) {
    load("fc-tone.fc");
    freeze_rows();
    set_vol(0, c.seq);
    start_voice0(0, 0);
    voice(0).volume = 0;
    std::vector<int> got;
    for (size_t i = 0; i < c.volumes.size(); i++) {
      fc_tick();
      got.push_back(voice(0).volume);
    }
    EXPECT_EQ(got, c.volumes) << c.name;
  }
}

TEST_F(FcPlayer, PortamentoFromTheNextRowsInfo) {
  for (int fc14 = 0; fc14 < 2; fc14++) {
    load(fc14 ? "fc14-tone.fc" : "fc-tone.fc");
    // Bit 7 of the info turns portamento on, and the speed is read ahead from the info byte of the
    // following row.
    set_row(0, 0, 24, 0x80);
    set_row(0, 1, 0, 5);
    for (int i = 0; i < 3; i++) fc_tick();
    EXPECT_EQ(voice(0).porta_speed, 5);
    int16_t after_row = voice(0).pitch_offset;
    // Two ticks stay within row 0, as row 1 is read only on tick 6.
    for (int i = 0; i < 2; i++) fc_tick();
    // "SMOD" slides on every tick, "FC14" on every other one
    EXPECT_EQ(voice(0).pitch_offset, after_row - (fc14 ? 5 : 10)) << (fc14 ? "FC14" : "SMOD");
  }
  load("fc-tone.fc");
  set_row(0, 0, 24, 0x80);
  set_row(0, 1, 0, 0x20 | 3);  // 32..63 raise the pitch offset
  // Info 35 gives speed 3 upwards. The slide already acts on tick 3, which reads the row, and
  // again on tick 4: 2 x 3 = 6.
  for (int i = 0; i < 4; i++) fc_tick();
  EXPECT_EQ(voice(0).pitch_offset, 6);
  set_row(0, 2, 0, 0x40);  // bit 6 switches it off
  // Row 2 is read on tick 9 and this loop ends on tick 10, so the switch-off has been seen.
  for (int i = 0; i < 6; i++) fc_tick();
  EXPECT_EQ(voice(0).porta_speed, 0);
}

TEST_F(FcPlayer, VibratoIsScaledForLowNotes) {
  load("fc-tone.fc");
  freeze_rows();
  set_vol(0, {1, 0, 2, 4, 0, 64, 0xE1});
  set_freq(0, {0x00});
  start_voice0(0, 0);
  FcVoice& v = voice(0);
  v.vib_speed = 2;
  // The offset is value minus depth, so starting at the depth means starting at the centre. The
  // first step takes the value from 4 to 2: -2 doubled twice is -8.
  v.vib_depth = v.vib_value = 4;
  v.vib_flag = 0x40;
  v.vib_delay = 0;
  // note 24: offset doubled (119 - 48) / 24 = 2 times; the value turns only
  // once a step would pass below 0 or above 2 x depth
  const int expected[] = {428 - 8, 428 - 16, 428 - 16, 428 - 8, 428, 428 + 8, 428 + 16, 428 + 16, 428 + 8};
  for (int e : expected) {
    fc_tick();
    EXPECT_EQ(v.period, e);
  }
  v.note = 48;
  v.vib_value = 8;
  // Bit 0x20 means rising. The value is already at 2 x depth = 8, so this tick only turns it round
  // and the offset stays 8 - 4 = 4. With note 48 the count of doublings is (119 - 96) / 24 = 0.
  v.vib_flag = 0x40 | 0x20;
  fc_tick();
  EXPECT_EQ(v.period, 113 + 4) << "no doubling from note 48 on (table value 113, offset +4)";
}

TEST_F(FcPlayer, PeriodIsClampedAndTheStepIs80OverPeriod) {
  load("fc-tone.fc");
  for (int i = 0; i < 3; i++) fc_tick();
  // 428 - 1000 would be negative; the period must be limited before it is used as a divisor.
  voice(0).pitch_offset = -1000;
  fc_tick();
  EXPECT_EQ(voice(0).period, 113);
  voice(0).pitch_offset = 5000;
  fc_tick();
  EXPECT_EQ(voice(0).period, 3424);
  // The step is in bytes per output sample with 16 fraction bits: 5242880 / 3424 = 1531, about
  // 0.023 bytes.
  EXPECT_EQ(voice(0).channel.step, (80u << 16) / 3424u);
  FcChannel c = {};
  // Period 0 must not reach the division; the channel then stands still.
  fc_channel_set_period(&c, 0);
  EXPECT_EQ(c.step, 0u);
}

TEST(FcMixer, SamplesAreScaledWithTruncatingDivisions) {
  std::vector<uint8_t> module = read_fixture("fc-tone.fc");
  ASSERT_EQ(fc_load(module.data(), (int)module.size(), 0), 1);
  fc_reset_channels();
  fc_player.playing = 0;
  fc_player.tick_countdown = 100000;
  struct Case {
    int8_t sample;
    int volume, expected;
  } cases[] = {{-7, 33, 0}, {-128, 64, -32}, {127, 64, 31}, {100, 32, 12}, {-100, 32, -12}, {40, 100, 10}};
  // The volume is divided out by 64 and the result by 4, leaving room for four voices. For -100 at
  // 32 that is -50, then -12; a right shift would round down to -13.
  for (const Case& c : cases) {
    uint32_t at = fc_player.silent + 16;
    // fc_fill steps before it reads: with a step of exactly one byte from at, the sample heard is
    // the one at at + 1. The end at at + 2 keeps that byte inside the pass.
    fc_player.data[at + 1] = (uint8_t)c.sample;
    FcChannel& ch = fc_player.voices[0].channel;
    ch.dma = 1;
    ch.current = at;
    ch.end = at + 2;
    ch.step = 1 << 16;
    ch.fraction = 0;
    ch.effective_volume = c.volume < 64 ? c.volume : 64;
    int8_t out;
    fc_fill(&out, 1);
    EXPECT_EQ(out, c.expected) << (int)c.sample << " at " << c.volume;
  }
  fc_unload();
}

TEST(FcMixer, PairsOfBytesBecome16BitSamplesOnBothChannels) {
  const int8_t in[6] = {0x12, 0x34, (int8_t)0x80, 0x01, -1, -1};
  int16_t out[6];
  // Two mixed samples in a row become one 16-bit value, the first as high byte and the second as
  // low byte. That halves the rate, and each value is written to left and right, so 6 bytes give 3
  // stereo frames.
  fc_pack_pairs(in, 6, out);
  EXPECT_EQ(out[0], 0x1234);
  EXPECT_EQ(out[1], 0x1234);
  EXPECT_EQ(out[2], (int16_t)0x8001);
  EXPECT_EQ(out[3], (int16_t)0x8001);
  EXPECT_EQ(out[4], -1);
  EXPECT_EQ(out[5], -1);
}

TEST(FcMixer, TicksEvery882SamplesAndRendersHalfRateStereo) {
  std::vector<uint8_t> module = read_fixture("fc-tone.fc");
  ASSERT_EQ(fc_load(module.data(), (int)module.size(), 0), 1);
  fc_reset_channels();
  int8_t out[882 * 3];
  // Ticks run on samples 0 and 882 here, so the next sample, number 1764, brings the third tick
  // and with it row 0.
  fc_fill(out, 882 * 2);
  EXPECT_EQ(fc_player.voices[0].note, 0) << "two ticks so far";
  fc_fill(out, 1);
  EXPECT_EQ(fc_player.voices[0].note, 24) << "the third tick ran on sample 1764";
  uint8_t buffer[FC_RENDER_BYTES];
  fc_render_into(buffer);
  const int16_t* s = (const int16_t*)buffer;
  for (int i = 0; i < FC_RENDER_BYTES / 2; i += 2) ASSERT_EQ(s[i], s[i + 1]);
  fc_unload();
}

std::vector<int16_t> render_seconds(double seconds) {
  std::vector<int16_t> all;
  uint8_t buffer[FC_RENDER_BYTES];
  // Whole buffers are added, so the result can be a little longer than asked for.
  while (all.size() < (size_t)(seconds * 22050 * 2)) {
    fc_render_into(buffer);
    const int16_t* s = (const int16_t*)buffer;
    all.insert(all.end(), s, s + FC_RENDER_BYTES / 2);
  }
  return all;
}

TEST(FcRender, ToneFixtureHasItsPitchAndLevel) {
  std::vector<uint8_t> module = read_fixture("fc-tone.fc");
  ASSERT_EQ(fc_load(module.data(), (int)module.size(), 0), 1);
  fc_reset_channels();
  std::vector<int16_t> pcm = render_seconds(2.2);
  std::vector<double> left = take_channel(pcm, 2, 0, 22050 / 5);
  // 80 x 44100 / 428 bytes a second through a 32-byte wave
  double expected = 80.0 * 44100 / 428 / 32;
  // 3528000 / 428 / 32 is about 257.6 Hz. The rate passed is 22050, because packing pairs halves
  // the number of frames but not the speed of the replay.
  EXPECT_NEAR(pitch_by_crossings(left, 22050), expected, 2.0);
  EXPECT_NEAR(pitch_by_spectrum(left, 22050, 200, 320), expected, 1.5);
  // square +-110 -> +-27 in the 8-bit mix, the high byte of each pair
  double level = rms_of(left);
  EXPECT_GT(level, 6000);
  EXPECT_LT(level, 11000);
  fc_unload();
}

TEST(FcRender, SongsAndTitleTunesSoundLoopAndDoNotClip) {
  for (const char* name : {"fc-song.fc", "fc14-song.fc", "title-fc.fc", "title-fc14.fc"}) {
    std::vector<uint8_t> module = read_fixture(name);
    ASSERT_EQ(fc_load(module.data(), (int)module.size(), 0), 1) << name;
    fc_reset_channels();
    // A sequence line has 13 bytes, so the division counts the lines; each lasts 32 x 3 = 96
    // ticks.
    const int ticks = (int)(fc_player.seq_length / 13) * 32 * 3;  // lines of 32 rows at speed 3
    const int loop = ticks * FC_SAMPLES_PER_TICK;
    std::vector<int8_t> mix(3 * loop);
    std::vector<int> state[3];
    for (int t = 0; t < 3 * ticks; t++) {
      fc_fill(mix.data() + t * FC_SAMPLES_PER_TICK, FC_SAMPLES_PER_TICK);
      for (const FcVoice& v : fc_player.voices) {
        state[t / ticks].push_back(v.period);
        state[t / ticks].push_back(v.volume);
        state[t / ticks].push_back((int)v.seq_pos);
      }
    }
    // The first pass starts from the reset state, with two ticks before row 0, so only the later
    // passes can be equal.
    EXPECT_EQ(state[1], state[2]) << name << " repeats its loop";
    for (int s = 0; s < 3 * loop; s += 44100) {
      // The last piece may be shorter than a second, so its end is limited to the size of the mix.
      std::vector<double> sec(mix.begin() + s, mix.begin() + std::min(s + 44100, 3 * loop));
      EXPECT_GT(rms_of(sec), 4) << name << " second " << s / 44100;
      EXPECT_LT(peak_of(sec), 128);
    }
    fc_unload();
  }
}

TEST(FcLoader, RefusesUnknownTagsAndTooShortModules) {
  std::vector<uint8_t> module = read_fixture("fc-song.fc");
  std::vector<uint8_t> bad = module;
  memcpy(bad.data(), "XMOD", 4);
  EXPECT_EQ(fc_load(bad.data(), (int)bad.size(), 0), 0);
  EXPECT_STREQ(fc_player.name, "unknown format");
  bad = module;
  bad[4] = 1;
  EXPECT_EQ(fc_load(bad.data(), (int)bad.size(), 0), 0) << "byte 4 must be 0";
  EXPECT_EQ(fc_load(module.data(), 99, 0), 0);
  EXPECT_EQ(fc_load(nullptr, 1000, 0), 0);
  EXPECT_EQ(fc_load(module.data(), (int)module.size(), 0), 1);
  EXPECT_STREQ(fc_player.name, "Future Composer 1.0 - 1.3 (AMIGA)");
  fc_unload();
}

TEST(FcLoader, SoundTableLayout) {
  // "SMOD": samples back to back, then the built-in waveforms behind the copy
  std::vector<uint8_t> m = read_fixture("fc-song.fc");
  ASSERT_EQ(fc_load(m.data(), (int)m.size(), 0), 1);
  // 10 samples and 47 built-in waves, the last being sound 56.
  EXPECT_EQ(fc_player.sound_count, 57u);
  EXPECT_EQ(fc_player.sounds[1].start, fc_player.sounds[0].start + 32);
  EXPECT_EQ(fc_player.sounds[3].start, fc_player.sounds[0].start + 96);
  EXPECT_EQ(fc_player.sounds[3].length, 256u);
  EXPECT_EQ(fc_player.sounds[10].start, m.size() + FC_ROOM);
  EXPECT_EQ(fc_player.sounds[10 + 46].length, 24u);
  EXPECT_EQ(fc_player.data[fc_player.silent + 7], 0xE1) << "the silent sequence behind the module";
  // "FC14": two bytes behind each non-empty sample, then the module's waveforms
  m = read_fixture("fc14-song.fc");
  ASSERT_EQ(fc_load(m.data(), (int)m.size(), 0), 1);
  // 10 samples and 80 waveform slots; a slot the module does not use keeps its place with length
  // 0, as sound 11 shows.
  EXPECT_EQ(fc_player.sound_count, 90u);
  EXPECT_EQ(fc_player.sounds[1].start, fc_player.sounds[0].start + 34);
  EXPECT_EQ(fc_player.sounds[3].start, fc_player.sounds[0].start + 102);
  EXPECT_EQ(fc_player.sounds[10].start, fc_player.wave_data);
  EXPECT_EQ(fc_player.sounds[10].length, 16u);
  EXPECT_EQ(fc_player.sounds[10].repeat_length, 16u);
  EXPECT_EQ(fc_player.sounds[11].length, 0u);
  fc_unload();
}

TEST(FcLoader, OneShotSamplesGetASilentLoop) {
  std::vector<uint8_t> m = read_fixture("fc-song.fc");
  ASSERT_EQ(fc_load(m.data(), (int)m.size(), 0), 1);
  const FcSound& noise = fc_player.sounds[3];
  // A repeat length of one word marks a one-shot sample. The channel goes on looping over two
  // bytes after the pass, so these must be zero or a buzz would remain.
  ASSERT_EQ(noise.repeat_length, 1u);
  // The copy starts with the module itself, so the same offset works in both and the unchanged
  // bytes can be compared.
  EXPECT_TRUE(m[noise.start] != 0 || m[noise.start + 1] != 0) << "the file's noise starts loud";
  EXPECT_EQ(fc_player.data[noise.start], 0) << "SMOD: the first two bytes are cleared";
  EXPECT_EQ(fc_player.data[noise.start + 1], 0);
  m = read_fixture("fc14-song.fc");
  // The first load serves only to find the sample; the write goes to the module, 2 x 256 = 512
  // bytes behind its start. If that load failed, byte 0 would be hit instead and the next line
  // would stop the test.
  m[fc_load(m.data(), (int)m.size(), 0) ? fc_player.sounds[3].start + 512 : 0] = 0x55;  // dirty the pad bytes
  ASSERT_EQ(fc_load(m.data(), (int)m.size(), 0), 1);
  const FcSound& n14 = fc_player.sounds[3];
  EXPECT_EQ(fc_player.data[n14.start], m[n14.start]) << "FC14: the sample itself is kept";
  EXPECT_EQ(m[n14.start + 512], 0x55);
  EXPECT_EQ(fc_player.data[n14.start + 512], 0) << "FC14: the two bytes behind it are cleared";
  fc_unload();
}

TEST(FcLoader, DamagedModulesAreRefusedOrPlayedSafely) {
  for (const char* name : {"fc-song.fc", "fc14-song.fc", "fc-tone.fc"}) {
    std::vector<uint8_t> module = read_fixture(name);
    int played = 0;
    for (const std::vector<uint8_t>& m : damaged_variants(module, 300)) {
      if (!fc_load(m.data(), (int)m.size(), 0)) continue;
      played++;
      fc_reset_channels();
      int8_t out[882 * 40];
      // The buffer holds 40 ticks, enough for 13 rows at speed 3 to start sounds and set up
      // repeats.
      fc_fill(out, sizeof out);
      for (int n = 0; n < 4; n++) {
        const FcChannel& c = fc_player.voices[n].channel;
        // Ends point one behind the last byte, so being equal to data_len is still allowed.
        ASSERT_LE(c.end, fc_player.data_len);
        ASSERT_LE(c.repeat_end, fc_player.data_len);
      }
    }
    EXPECT_GT(played, 100) << name;
  }
  // header offsets and lengths far beyond the module
  std::vector<uint8_t> m = read_fixture("fc-song.fc");
  for (int field = 4; field < 40; field += 4) {
    std::vector<uint8_t> v = m;
    // Three high bytes of 0xFF make the value huge. The length at offset 4 is then refused, as
    // byte 4 must be 0; for the other fields either outcome is accepted as long as a loaded module
    // can be mixed.
    v[field] = v[field + 1] = v[field + 2] = 0xFF;
    if (fc_load(v.data(), (int)v.size(), 0)) {
      int8_t out[882 * 20];
      fc_fill(out, sizeof out);
    }
  }
  fc_unload();
}

}  // namespace
