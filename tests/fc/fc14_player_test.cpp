// The Future Composer 1.4 replayer of the DirectSound player: start of the
// song, sequence advance, sound and sequence numbers, channels, mixing with
// interpolation and panning, rendered fixtures, damaged modules.
#include <gtest/gtest.h>

#include <cstring>

#include "fc14_core.h"
#include "module_test_util.h"

namespace {

// Runs the replay core by plain calls and checks the numbers it leaves behind. Most tests load a
// fixture into the global fc14_state, overwrite bytes of its tables, and step it with fc14_tick,
// which advances sequences and channels, or with fc14_mix_tick and fc14_render_block, which also
// produce sound. Results are read back from the voices, the channels or the PCM. State and
// channels are shared by all tests, so both are cleared before each load.
class Fc14Player : public ::testing::Test {
 protected:
  std::vector<uint8_t> module;
  // Patches made by a test go into the tables of fc14_state and not into module, so calling this
  // again in the same test undoes them.
  void load(const char* name) {
    module = read_fixture(name);
    ASSERT_FALSE(module.empty()) << name;
    fc14_clear_state();
    fc14_reset_channels();
    ASSERT_EQ(fc14_load_module(module.data(), (int)module.size()), 1);
    fc14_state.ready = fc14_state.playing = 1;
  }
  Fc14Voice& voice(int n) { return fc14_state.voices[n]; }
  // Fills the unused rest of the 64-byte slot with 0xE1, the hold command, so a short sequence
  // stops at its last value instead of running into old bytes.
  void set_freq(int n, std::vector<uint8_t> bytes) {
    bytes.resize(64, 0xE1);
    memcpy(fc14_state.freq_seqs + 64 * n, bytes.data(), 64);
  }
  std::vector<int16_t> render(int ticks) {
    std::vector<int16_t> out(ticks * FC14_FRAMES_PER_TICK * 2);
    fc14_render_block(out.data(), ticks);
    return out;
  }
};

TEST(Fc14Tables, PeriodTableRepeatsFrom72) {
  EXPECT_EQ(FC14_PERIODS[0], 1712);
  EXPECT_EQ(FC14_PERIODS[47], 113);
  EXPECT_EQ(FC14_PERIODS[60], 3424);
  EXPECT_EQ(FC14_PERIODS[71], 1812);
  // The last index, 127, maps to 55, so every 7-bit note number finds an entry.
  for (int i = 72; i < 128; i++) EXPECT_EQ(FC14_PERIODS[i], FC14_PERIODS[i - 72]) << i;
}

TEST_F(Fc14Player, TablesAndSoundLayout) {
  load("fc14-song.fc");
  EXPECT_EQ(fc14_state.line_count, 4u);
  EXPECT_EQ(fc14_state.seq_size, 64u);
  // Slot 255 is the silent sequence that out-of-range volume sequence numbers are sent to, so it
  // has to exist whatever the module holds.
  EXPECT_EQ(fc14_state.vol_seqs[255 * 64], 0xE1);
  EXPECT_EQ(fc14_state.freq_seqs[255 * 64], 0xE1);
  EXPECT_EQ(fc14_state.lines[16 + 1], (uint8_t)-3) << "line 1 in its 16-byte slot";
  EXPECT_EQ(fc14_state.sounds[0].offset, 0u);
  // Sample 0 has 16 words: 2 x 16 + 2 = 34. Three such samples put sound 3 at 102, and its 256
  // words take 514 bytes more.
  EXPECT_EQ(fc14_state.sounds[1].offset, 34u) << "2 L + 2 bytes a sample";
  EXPECT_EQ(fc14_state.sounds[3].offset, 102u);
  EXPECT_EQ(fc14_state.sounds[10].offset, 102u + 514) << "waveforms follow the samples";
  EXPECT_EQ(fc14_state.sounds[10].repeat_length, 16u);
  EXPECT_EQ(memcmp(fc14_state.samples, module.data() + fc14_state.sample_data, 102 + 514 + 32), 0);
}

TEST_F(Fc14Player, FirstTickAdvancesToLineZeroAndPlaysRowZeroAtOnce) {
  load("fc14-tone.fc");
  EXPECT_EQ(fc14_state.seq_pos, fc14_state.seq_size);
  EXPECT_EQ(voice(0).row_pos, 64);
  fc14_tick();
  EXPECT_EQ(fc14_state.seq_pos, 0u);
  EXPECT_EQ(fc14_state.speed, 3);
  EXPECT_EQ(voice(0).note, 24);
  EXPECT_EQ(voice(0).row_pos, 2);
  EXPECT_TRUE(fc14_channels[0].on);
  EXPECT_EQ(fc14_channels[0].frequency, 3546895u / 428u);
}

TEST_F(Fc14Player, SeveralVoicesAtTheirPatternEndAdvanceTheSequenceOnce) {
  load("fc14-song.fc");
  fc14_tick();
  EXPECT_EQ(fc14_state.seq_pos, 0u);
  // A pattern is 32 rows of 3 ticks. Row 0 was played by the tick above, so the last of these 96
  // ticks meets the pattern end. Four voices get there together; one step each would give 64, not
  // 16.
  for (int i = 0; i < 32 * 3; i++) fc14_tick();
  EXPECT_EQ(fc14_state.seq_pos, 16u);
  EXPECT_EQ(voice(0).transpose, -3) << "all voices took line 1";
  EXPECT_EQ(voice(1).sound_transpose, 1);
  for (int i = 0; i < 3 * 32 * 3; i++) fc14_tick();
  EXPECT_EQ(fc14_state.seq_pos, 0u) << "after the last line: line 0";
}

TEST_F(Fc14Player, SoundNumbersAreTakenModulo64) {
  load("fc14-tone.fc");
  // 0x40 + 10 is 74, and 74 modulo 64 is 10, the first waveform.
  set_freq(0, {0xE2, 0x40 + 10, 0x00});
  fc14_tick();
  EXPECT_EQ(voice(0).sound, 10);
  EXPECT_EQ(fc14_channels[0].cur_start, fc14_state.sounds[10].offset);
}

TEST_F(Fc14Player, StartingAnEmptySoundLeavesTheChannelOff) {
  load("fc14-tone.fc");
  fc14_state.sounds[5] = Fc14Sound{200, 0, 0, 0};
  // One start per tick: each transpose byte ends the reading for its tick, so sound 10 runs first
  // and the empty sound 5 follows on the second tick.
  set_freq(0, {0xE2, 10, 0x00, 0xE2, 5, 0x00});
  fc14_tick();
  ASSERT_TRUE(fc14_channels[0].on);
  fc14_tick();
  EXPECT_FALSE(fc14_channels[0].on) << "not restarted with the length of the sound before";
  EXPECT_EQ(voice(0).sound, 5);
}

TEST_F(Fc14Player, VibratoIsScaledByTheNoteValue) {
  // vibrato speed 8, depth 4: the first tick gives the offset -4, doubled
  // twice for C-2 (note value 24) and not at all for the fixed note 0x85
  struct Case {
    // Bit 7 marks a fixed note: 0x85 takes period entry 5, which is 1280, and leaves out the note
    // of the row.
    uint8_t transpose;
    int period;
  } cases[] = {{0x00, 428 - 16}, {0x85, 1280 - 4}};
  for (const Case& c : cases) {
    load("fc14-tone.fc");
    // Bytes 0 to 3 of a volume sequence are its speed, its frequency sequence number, the vibrato
    // speed and the vibrato depth; volume values start at byte 5.
    fc14_state.vol_seqs[2] = 8;
    fc14_state.vol_seqs[3] = 4;
    set_freq(0, {0xE2, 0, c.transpose});
    fc14_tick();
    EXPECT_EQ(fc14_channels[0].frequency, 3546895u / (uint32_t)c.period) << std::hex << (int)c.transpose;
  }
}

TEST_F(Fc14Player, VolumeAndFrequencySequenceNumbersOutsideTheTables) {
  load("fc14-tone.fc");
  fc14_state.vol_seqs[1] = 200;  // frequency sequence 200 of 2: the last one
  fc14_tick();
  EXPECT_EQ(voice(0).freq_seq, 64u * (fc14_state.freq_count - 1));

  load("fc14-tone.fc");
  // patterns[1] is the info byte of row 0. Unlike a frequency number, which is limited to the last
  // sequence, a bad volume number moves both sequences to silent slot 255.
  fc14_state.patterns[1] = 7;  // volume sequence 7 of 2
  fc14_tick();
  EXPECT_EQ(voice(0).vol_seq, 255u * 64);
  EXPECT_EQ(voice(0).freq_seq, 255u * 64);
  EXPECT_EQ(voice(0).vol_speed, 0);

  load("fc14-tone.fc");
  fc14_state.lines[2] = (uint8_t)-5;  // sound transpose -5 + info 0: instrument -5
  fc14_tick();
  EXPECT_EQ(voice(0).vol_seq, 255u * 64) << "a negative instrument plays silence";
  for (int i = 0; i < 10; i++) fc14_tick();
  EXPECT_EQ(voice(0).volume, 0);
}

TEST_F(Fc14Player, FrequencySequenceCommands) {
  struct Case {
    const char* name;
    std::vector<uint8_t> seq;
    // value is the last transpose byte read, index the number of sequence bytes passed. For the
    // first case the jump sets the index to 3, byte 7 is read there, and the index ends at 4.
    int ticks, value, index;
  } cases[] = {
      {"jump takes the byte there", {0xE0, 0x03, 0x00, 0x07}, 1, 7, 4},
      {"an E1 reached by a jump is a transpose", {0xE0, 0x02, 0xE1}, 1, 0xE1, 3},
      {"hold", {0x05, 0xE1}, 3, 5, 1},
      {"E3 then transpose", {0xE3, 0x02, 0x03, 0x09}, 1, 9, 4},
      {"sustain", {0xE8, 0x02, 0x07}, 2, 0, 2},
      {"sustain ends", {0xE8, 0x02, 0x07}, 3, 7, 3},
      {"E9 switches off", {0xE9, 0x00, 0x00, 0x04}, 1, 4, 4},
      {"bend", {0xEA, 0x02, 0x03, 0x01}, 1, 1, 4},
  };
  for (const Case& c : cases) {
    load("fc14-tone.fc");
    set_freq(0, c.seq);
    for (int i = 0; i < c.ticks; i++) fc14_tick();
    EXPECT_EQ(voice(0).freq_value, c.value) << c.name;
    EXPECT_EQ(voice(0).freq_index, c.index) << c.name;
  }
  load("fc14-tone.fc");
  set_freq(0, {0xE9, 0x00, 0x00, 0x00});
  fc14_tick();
  EXPECT_FALSE(fc14_channels[0].on);
  load("fc14-tone.fc");
  set_freq(0, {0xE7, 0x01});
  fc14_tick();
  EXPECT_EQ(voice(0).sound, 10) << "sequence 1 starts waveform 0";
}

TEST_F(Fc14Player, VolumeSlideStopsAtZero) {
  load("fc14-tone.fc");
  uint8_t* seq = fc14_state.vol_seqs;
  // Five header bytes, the volume 6, then a slide by 0xFC (-4) for 9 steps. The slide moves on
  // every other tick: 6, 2, 2, then -2 is cut to 0, which also ends the remaining steps.
  const uint8_t bytes[] = {1, 0, 0, 0, 0, 6, 0xEA, 0xFC, 9, 0xE1};
  memcpy(seq, bytes, sizeof bytes);
  std::vector<int> volumes;
  for (int i = 0; i < 6; i++) {
    fc14_tick();
    volumes.push_back(voice(0).volume);
  }
  EXPECT_EQ(volumes, (std::vector<int>{6, 2, 2, 0, 0, 0}));
  EXPECT_EQ(voice(0).slide_ticks, 0);
}

TEST_F(Fc14Player, ChannelWrites) {
  Fc14Channel c = {};
  // Periods are limited to 64..27392 before the division, while 0 switches the channel off instead
  // of being raised to 64.
  fc14_channel_period(&c, 10);
  EXPECT_EQ(c.frequency, 3546895u / 64);
  fc14_channel_period(&c, 30000);
  EXPECT_EQ(c.frequency, 3546895u / 27392);
  c.on = 1;
  fc14_channel_period(&c, 0);
  EXPECT_FALSE(c.on);
  fc14_channel_volume(&c, 64);
  EXPECT_EQ(c.volume, 63);
  // Only the low byte counts: 276 & 255 is 20. The limit of 63 applies to what is left.
  fc14_channel_volume(&c, 256 + 20);
  EXPECT_EQ(c.volume, 20);
  // Start and length are only stored here; switching the channel on copies them to cur_start and
  // cur_length. Lengths are given in words, so 8 becomes 16 bytes.
  fc14_channel_start(&c, 100);
  fc14_channel_length(&c, 8);
  fc14_channel_on(&c);
  EXPECT_TRUE(c.on);
  EXPECT_EQ(c.cur_start, 100u);
  EXPECT_EQ(c.cur_length, 16u);
  fc14_channel_length(&c, 0);
  EXPECT_FALSE(c.on);
}

TEST_F(Fc14Player, MixingPansHardAndInterpolatesAQuarterStep) {
  load("fc14-tone.fc");
  fc14_state.playing = 0;  // no replay: the channels as set here
  for (int n = 0; n < 4; n++) fc14_channels[n].on = 0;
  int8_t* data = fc14_state.samples;
  for (int i = 0; i < 64; i++) data[1000 + i] = 64;
  Fc14Channel& c = fc14_channels[0];
  fc14_channel_start(&c, 1000);
  fc14_channel_length(&c, 32);
  fc14_channel_on(&c);
  fc14_channel_volume(&c, 63);
  fc14_channel_period(&c, 428);
  int16_t out[FC14_FRAMES_PER_TICK * 2];
  fc14_mix_tick(out);
  // 3150 >> 5 is 98, so the first output is 64 x 98 x 255 x 256 >> 16 = 6247.
  int gain = (63 * 50) >> 5;
  EXPECT_EQ(out[0], (64 * gain * 255 * 256) >> 16);
  EXPECT_EQ(out[1], 0) << "voice 0 is hard left";
  c.on = 0;
  Fc14Channel& r = fc14_channels[1];
  data[2000] = 0;
  data[2001] = 100;
  fc14_channel_start(&r, 2000);
  // Two words are 4 bytes, enough to stay above the 3-byte limit that would switch the channel
  // off.
  fc14_channel_length(&r, 2);
  fc14_channel_on(&r);
  fc14_channel_volume(&r, 63);
  fc14_channel_period(&r, 428);
  // The fraction of a byte fills 32 bits. Shifted down by 18 it gives 8192 of 65536, an eighth,
  // where a full interpolation would use 32768 and give 50.
  r.position = 0x80000000u;  // half way from 0 to 100
  fc14_mix_tick(out);
  EXPECT_EQ(out[0], 0) << "voice 1 is hard right";
  int s = (100 * (int)(0x80000000u >> 18)) >> 16;  // 12: a quarter of the half way
  EXPECT_EQ(s, 12);
  EXPECT_EQ(out[1], (s * gain * 255 * 256) >> 16);
}

TEST_F(Fc14Player, AChannelShorterThan3BytesIsSwitchedOff) {
  load("fc14-tone.fc");
  fc14_state.playing = 0;
  Fc14Channel& c = fc14_channels[0];
  fc14_channel_start(&c, 0);
  fc14_channel_length(&c, 1);
  fc14_channel_on(&c);
  fc14_channel_volume(&c, 40);
  fc14_channel_period(&c, 428);
  int16_t out[FC14_FRAMES_PER_TICK * 2];
  fc14_mix_tick(out);
  EXPECT_FALSE(c.on);
}

TEST_F(Fc14Player, AChannelAtVolumeZeroDoesNotAdvance) {
  load("fc14-tone.fc");
  fc14_state.playing = 0;
  Fc14Channel& c = fc14_channels[0];
  fc14_channel_start(&c, 0);
  fc14_channel_length(&c, 16);
  fc14_channel_on(&c);
  fc14_channel_volume(&c, 0);
  fc14_channel_period(&c, 428);
  int16_t out[FC14_FRAMES_PER_TICK * 2];
  fc14_mix_tick(out);
  EXPECT_EQ(c.position, 0u);
}

TEST_F(Fc14Player, ToneFixtureHasItsPitchesOnBothSides) {
  load("fc14-tone.fc");
  std::vector<int16_t> pcm = render(100);  // 2 s
  std::vector<double> left = take_channel(pcm, 2, 0, 4410), right = take_channel(pcm, 2, 1, 4410);
  // 3546895 / 428 bytes a second through a 32-byte wave is about 259 Hz. The right side has twice
  // the period, so about 129.5 Hz.
  EXPECT_NEAR(pitch_by_crossings(left, 44100), 3546895.0 / 428 / 32, 1.5);
  EXPECT_NEAR(pitch_by_spectrum(right, 44100, 100, 160), 3546895.0 / 856 / 32, 1.5);
  // square +-110 at volume 63 on the left
  EXPECT_NEAR(rms_of(left), 110.0 * ((63 * 50) >> 5) * 255 * 256 / 65536, 300);
  EXPECT_GT(rms_of(right), 1000);
}

TEST_F(Fc14Player, SongAndTitleTuneLoopAndDoNotClip) {
  for (const char* name : {"fc14-song.fc", "title-fc14.fc"}) {
    load(name);
    // One pass through the song: 4 lines x 32 rows x 3 ticks = 384 ticks for a four-line module.
    const int ticks = (int)fc14_state.line_count * 32 * 3;
    std::vector<int> state[3];
    for (int t = 0; t < 3 * ticks; t++) {
      std::vector<int16_t> pcm = render(1);
      for (int16_t s : pcm) ASSERT_LT(abs(s), 32767);
      for (const Fc14Voice& v : fc14_state.voices) {
        state[t / ticks].push_back(v.volume);
        state[t / ticks].push_back(v.note);
      }
      for (const Fc14Channel& c : fc14_channels) state[t / ticks].push_back((int)c.frequency);
    }
    // The first pass is left out because it begins from cleared state; from the second on, each
    // pass must repeat the one before.
    EXPECT_EQ(state[1], state[2]) << name;
  }
  load("fc14-song.fc");
  std::vector<int16_t> pcm = render(50 * 6);
  for (int s = 0; s < 6; s++) {
    std::vector<double> sec = take_channel(pcm, 2, 0, s * 44100);
    sec.resize(44100);
    EXPECT_GT(rms_of(sec), 500) << "second " << s;
  }
}

TEST(Fc14Loader, DamagedModulesAreRefusedOrPlayedSafely) {
  for (const char* name : {"fc14-song.fc", "fc14-tone.fc"}) {
    std::vector<uint8_t> module = read_fixture(name);
    int played = 0;
    for (const std::vector<uint8_t>& m : damaged_variants(module, 300)) {
      fc14_clear_state();
      fc14_reset_channels();
      if (!fc14_load_module(m.data(), (int)m.size())) continue;
      played++;
      fc14_state.ready = fc14_state.playing = 1;
      int16_t out[FC14_FRAMES_PER_TICK * 2];
      for (int t = 0; t < 40; t++) fc14_mix_tick(out);
    }
    // Keeps the test meaningful: a loader that refused every variant would otherwise pass without
    // playing anything.
    EXPECT_GT(played, 100) << name;
  }
  std::vector<uint8_t> m = read_fixture("fc14-song.fc");
  EXPECT_EQ(fc14_load_module(m.data(), 179), 0);
  EXPECT_EQ(fc14_load_module(nullptr, 1000), 0);
  // a refused module leaves the loaded one as it was
  fc14_clear_state();
  ASSERT_EQ(fc14_load_module(m.data(), (int)m.size()), 1);
  uint32_t lines = fc14_state.line_count;
  std::vector<uint8_t> bad = m;
  bad[8] = 0x7F;  // patterns far beyond the end
  EXPECT_EQ(fc14_load_module(bad.data(), (int)bad.size()), 0);
  // The loader has to finish its checks before it changes the state, or a bad file would spoil the
  // song already loaded.
  EXPECT_EQ(fc14_state.line_count, lines);
}

}  // namespace
