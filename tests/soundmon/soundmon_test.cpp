// The SoundMon player without a device: preparing modules (versions, layout,
// copies, bounds), the replayer's timing, row effects and synth shaping on
// the writer's fixtures, the mixer's levels and voices, and damaged modules.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <memory>

#include "module_test_util.h"
#include "soundmon_mixer.h"
#include "soundmon_module.h"
#include "soundmon_replay.h"

namespace {

std::unique_ptr<SoundMonModule> load(const std::vector<uint8_t>& bytes) {
  return std::make_unique<SoundMonModule>(bytes.data(), bytes.size());
}

std::unique_ptr<SoundMonModule> fixture(const char* name) {
  std::vector<uint8_t> bytes = read_fixture(name);
  EXPECT_FALSE(bytes.empty()) << name;
  auto m = load(bytes);
  EXPECT_EQ(soundmon_parse_module(m.get()), 0) << name;
  return m;
}

// A replayer with its mixer on a prepared module.
struct Playing {
  std::unique_ptr<SoundMonModule> module;
  SoundMonMixer mixer{};
  SoundMonReplay replay{};
  explicit Playing(std::unique_ptr<SoundMonModule> m, int stereo = 1) : module(std::move(m)) {
    soundmon_mixer_create(&mixer, module.get(), SOUNDMON_VOICES, stereo);
    for (int v = 0; v < SOUNDMON_VOICES; ++v) soundmon_voice_side(&mixer, v, v == 0 || v == 3 ? -10000 : 10000);
    soundmon_replay_reset(&replay, module.get(), &mixer);
  }
  ~Playing() { soundmon_mixer_destroy(&mixer); }
  void ticks(int n) {
    for (int i = 0; i < n; ++i) soundmon_tick(&replay);
  }
  // Ticks until the next row has been read.
  void next_row() {
    const int row = replay.row, position = replay.position;
    while (replay.row == row && replay.position == position) soundmon_tick(&replay);
  }
  // Seconds of output, one block a tick, as the worker makes it.
  std::vector<uint8_t> render(double seconds) {
    std::vector<uint8_t> out;
    for (int t = 0; t < (int)(seconds * SOUNDMON_TICKS_PER_SECOND); ++t) {
      soundmon_tick(&replay);
      int n = soundmon_mix_block(&mixer);
      out.insert(out.end(), mixer.mix_buffer, mixer.mix_buffer + n);
    }
    return out;
  }
};

double step_for_period(int period) { return 44100.0 / soundmon_rate(period); }

TEST(SoundMonModule, FixturesAreReadWithTheirLayout) {
  auto tone = fixture("sm-tone.bp");
  EXPECT_STREQ(tone->title, "tone");
  EXPECT_EQ(tone->song_length, 1);
  EXPECT_EQ(tone->table_count, 0);
  EXPECT_EQ(tone->pattern_count, 1);
  const SoundMonInstrument* sine = soundmon_instrument(tone.get(), 1);
  ASSERT_TRUE(sine);
  EXPECT_FALSE(sine->synth);
  EXPECT_EQ(sine->length, 32u);
  EXPECT_EQ(sine->loop_start, 0u);
  EXPECT_EQ(sine->loop_length, 32u);
  EXPECT_EQ(sine->volume, 64);
  // Made unsigned: the peak of the signed sine (100) reads 228, its start 128.
  EXPECT_EQ(sine->data[0], 128);
  EXPECT_EQ(sine->data[8], 228);
  EXPECT_EQ(sine->data - tone->bytes, 512 + 16 + 48);

  // The tables follow as many patterns as the highest number the song names.
  auto synth = fixture("sm-synth.bp");
  EXPECT_EQ(synth->table_count, 6);
  EXPECT_EQ(synth->pattern_count, 4);
  EXPECT_EQ(synth->tables - synth->bytes, 512 + 16 + 4 * 48);
  EXPECT_EQ(soundmon_table_byte(synth.get(), 1, 0), 255);
  EXPECT_EQ(soundmon_table_byte(synth.get(), 1, 7), 32);
  EXPECT_EQ(soundmon_table_byte(synth.get(), 0, 0), 128);  // a sine's start
  EXPECT_EQ(soundmon_table_byte(synth.get(), 6, 0), 0);    // past the tables
  const SoundMonInstrument* shaped = soundmon_instrument(synth.get(), 3);
  ASSERT_TRUE(shaped && shaped->synth);
  EXPECT_EQ(shaped->waveform, synth->tables);
  EXPECT_EQ(shaped->waveform_length, 32u);
  EXPECT_EQ(shaped->volume, 48);
  EXPECT_EQ(shaped->eg_control, 1);
  EXPECT_EQ(shaped->eg_table, 3);
  EXPECT_EQ(shaped->eg_length, 5);
  EXPECT_EQ(shaped->mod_length, 4);

  // Queries of the other kind or of numbers outside 1..15 answer false.
  const uint8_t* data;
  uint32_t length, loop_start, loop_length;
  int volume;
  EXPECT_TRUE(soundmon_sample_of(tone.get(), 1, &data, &length, &loop_start, &loop_length, &volume));
  EXPECT_FALSE(soundmon_sample_of(synth.get(), 1, &data, &length, &loop_start, &loop_length, &volume));
  EXPECT_FALSE(soundmon_waveform_of(tone.get(), 1, &data, &length));
  EXPECT_TRUE(soundmon_waveform_of(synth.get(), 1, &data, &length));
  EXPECT_FALSE(soundmon_sample_of(tone.get(), 0, &data, &length, &loop_start, &loop_length, &volume));
  EXPECT_FALSE(soundmon_waveform_of(synth.get(), 16, &data, &length));
}

TEST(SoundMonModule, PreparingWorksOnACopyAndOnlyOnce) {
  const std::vector<uint8_t> original = read_fixture("sm-synth-v2.bp");
  std::vector<uint8_t> bytes = original;
  auto m = load(bytes);
  ASSERT_EQ(soundmon_parse_module(m.get()), 0);
  EXPECT_EQ(bytes, original) << "the program's data is never changed";
  const std::vector<uint8_t> prepared(m->bytes, m->bytes + m->size);
  ASSERT_EQ(soundmon_parse_module(m.get()), 0);
  EXPECT_EQ(std::vector<uint8_t>(m->bytes, m->bytes + m->size), prepared) << "a second preparation changes nothing";
}

TEST(SoundMonModule, VersionTwoSynthRecordsAreMovedIntoVersionThreeForm) {
  auto m = fixture("sm-synth-v2.bp");
  EXPECT_EQ(std::memcmp(m->bytes + 26, "V.3", 3), 0);
  const SoundMonInstrument* in = soundmon_instrument(m.get(), 1);
  ASSERT_TRUE(in && in->synth);
  EXPECT_EQ(in->volume, 50);
  EXPECT_EQ(in->waveform_length, 32u);
  EXPECT_EQ((std::vector<int>{in->adsr_control, in->adsr_table, in->adsr_length, in->adsr_speed}),
            (std::vector<int>{2, 1, 3, 4}));
  EXPECT_EQ((std::vector<int>{in->lfo_control, in->lfo_table, in->lfo_depth, in->lfo_length, in->lfo_delay,
                              in->lfo_speed}),
            (std::vector<int>{1, 1, 5, 3, 6, 7}));
  EXPECT_EQ((std::vector<int>{in->eg_control, in->eg_table, in->eg_length, in->eg_delay, in->eg_speed}),
            (std::vector<int>{1, 1, 3, 8, 9}));
  // No FX and no MOD: controls 0, speeds 1, delays 0.
  EXPECT_EQ((std::vector<int>{in->fx_control, in->fx_speed, in->fx_delay}), (std::vector<int>{0, 1, 0}));
  EXPECT_EQ((std::vector<int>{in->mod_control, in->mod_table, in->mod_speed, in->mod_delay, in->mod_length}),
            (std::vector<int>{0, 0, 1, 0, 0}));
  const SoundMonInstrument* square = soundmon_instrument(m.get(), 2);
  EXPECT_FALSE(square->synth);
  EXPECT_EQ(square->volume, 33);
}

TEST(SoundMonModule, BpsmIsReadAsVersionThreeWithoutTables) {
  auto m = fixture("sm-bpsm.bp");
  EXPECT_EQ(std::memcmp(m->bytes + 26, "V.3\0", 4), 0);
  EXPECT_EQ(m->table_count, 0);
  EXPECT_EQ(soundmon_instrument(m.get(), 2)->length, 4u);
  EXPECT_EQ(soundmon_instrument(m.get(), 2)->data - soundmon_instrument(m.get(), 1)->data, 32);
}

TEST(SoundMonModule, OtherTagsAndShortModulesAreRefused) {
  std::vector<uint8_t> bytes = read_fixture("sm-tone.bp");
  struct Case {
    const char* what;
    size_t at;
    std::vector<uint8_t> put;
    size_t cut;
  } cases[] = {
      {"tag V.4", 26, {'V', '.', '4'}, 0},
      {"no tag", 26, {0, 0, 0, 0}, 0},
      {"song of no positions", 30, {0, 0}, 0},
      {"cut inside the header", 0, {}, 300},
      {"cut inside the song", 0, {}, 520},
      {"cut inside the patterns", 0, {}, 560},
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> b = bytes;
    for (size_t i = 0; i < c.put.size(); ++i) b[c.at + i] = c.put[i];
    if (c.cut) b.resize(c.cut);
    auto m = load(b);
    EXPECT_EQ(soundmon_parse_module(m.get()), 1) << c.what;
    EXPECT_FALSE(m->converted) << c.what;
    EXPECT_FALSE(soundmon_instrument(m.get(), 1)->data) << c.what << ": no instrument is read";
  }
}

TEST(SoundMonModule, SampleLoopAndWaveformBoundsStayInsideTheModule) {
  // A sample cut short by the module's end keeps what is there, its loop
  // within it; a loop beyond the sample is cut to it.
  std::vector<uint8_t> b = read_fixture("sm-tone.bp");
  b.resize(b.size() - 10);
  auto cut = load(b);
  ASSERT_EQ(soundmon_parse_module(cut.get()), 0);
  EXPECT_EQ(soundmon_instrument(cut.get(), 1)->length, 22u);
  EXPECT_EQ(soundmon_instrument(cut.get(), 1)->loop_length, 22u);

  b = read_fixture("sm-tone.bp");
  b[32 + 26] = 0, b[32 + 27] = 20;  // loop start 20 bytes
  b[32 + 28] = 0, b[32 + 29] = 16;  // loop 16 words
  auto loop = load(b);
  ASSERT_EQ(soundmon_parse_module(loop.get()), 0);
  EXPECT_EQ(soundmon_instrument(loop.get(), 1)->loop_start, 20u);
  EXPECT_EQ(soundmon_instrument(loop.get(), 1)->loop_length, 12u);

  // A waveform in a table the module lacks plays nothing; one that runs past
  // the last table is cut there.
  b = read_fixture("sm-synth.bp");
  b[32 + 1] = 9;
  b[32 + 32 + 1] = 5, b[32 + 32 + 2] = 0x01, b[32 + 32 + 3] = 0;  // table 5, 256 words
  auto wave = load(b);
  ASSERT_EQ(soundmon_parse_module(wave.get()), 0);
  EXPECT_FALSE(soundmon_instrument(wave.get(), 1)->waveform);
  EXPECT_EQ(soundmon_instrument(wave.get(), 1)->waveform_length, 0u);
  EXPECT_EQ(soundmon_instrument(wave.get(), 2)->waveform_length, 64u);
}

TEST(SoundMonReplay, TheFirstRowSoundsOnTheTwentySecondTickAtItsPitch) {
  Playing p(fixture("sm-tone.bp"));
  p.ticks(21);
  EXPECT_FALSE(p.mixer.voices[0].active);
  p.ticks(1);
  EXPECT_TRUE(p.mixer.voices[0].active);
  EXPECT_EQ(p.replay.voices[0].period, 428);
  EXPECT_EQ(soundmon_rate(428), 8192);
  EXPECT_DOUBLE_EQ(p.mixer.voices[0].step, 44100.0 / 8192);
  EXPECT_EQ(p.replay.row, 1);
  EXPECT_EQ(p.replay.tick, 0);
  // Rendered: 256 Hz on the left (voices 0 and 3), silence on the right, from 0.44 s.
  Playing q(fixture("sm-tone.bp"));
  std::vector<uint8_t> pcm = q.render(2.0);
  std::vector<double> left, right, before;
  for (size_t f = 0; f < pcm.size() / 2; ++f) {
    if (f < 21 * 882) before.push_back(pcm[2 * f] - 128.0);
    if (f >= 22050) left.push_back(pcm[2 * f] - 128.0), right.push_back(pcm[2 * f + 1] - 128.0);
  }
  EXPECT_LT(rms_of(before), 0.5);
  EXPECT_NEAR(pitch_by_spectrum(left, 44100, 200, 320), 256.0, 1.5);
  EXPECT_GT(peak_of(left), 25);  // a quarter of the sine's 100, with the carry
  EXPECT_LT(peak_of(left), 40);
  EXPECT_EQ(peak_of(right), 0);
}

TEST(SoundMonReplay, PeriodsAndRatesFollowTheirTables) {
  EXPECT_EQ(soundmon_period(1), 856);
  EXPECT_EQ(soundmon_period(12), 452);
  EXPECT_EQ(soundmon_period(13), 428);
  EXPECT_EQ(soundmon_period(48), 57);
  EXPECT_EQ(soundmon_period(0), 904);
  EXPECT_EQ(soundmon_period(-11), 1712);
  EXPECT_EQ(soundmon_period(-35), 6848);
  EXPECT_EQ(soundmon_period(-36), 0);
  EXPECT_EQ(soundmon_period(49), 0);
  EXPECT_EQ(soundmon_rate(0), 0);
  EXPECT_EQ(soundmon_rate(1), 3506176 % 65536);  // a 16-bit value
}

TEST(SoundMonReplay, RowEffectsTransposesAndJumps) {
  Playing p(fixture("sm-effects.bp"));
  p.next_row();  // row 0: arpeggio 0x47 on voice 0
  const SoundMonVoiceState& v0 = p.replay.voices[0];
  EXPECT_EQ(v0.note, 13);
  // The arpeggio cycles note, note + 7, note + 4 on successive ticks.
  std::vector<int> periods;
  for (int i = 0; i < 6 && p.replay.tick != 5; ++i) {
    p.ticks(1);
    periods.push_back(v0.period);
  }
  for (size_t i = 0; i + 1 < periods.size(); ++i) {
    int now = periods[i], next = periods[i + 1];
    if (now == 428) {
      EXPECT_EQ(next, soundmon_period(20));
    } else if (now == soundmon_period(20)) {
      EXPECT_EQ(next, soundmon_period(17));
    } else {
      EXPECT_EQ(next, 428);
    }
  }
  EXPECT_EQ(std::set<int>(periods.begin(), periods.end()),
            (std::set<int>{428, soundmon_period(20), soundmon_period(17)}));
  // Voice 1: transposed by an octave and one instrument; with effect 10 and
  // a high nibble the note stays but the instrument moves.
  EXPECT_EQ(p.replay.voices[1].note, 25);
  EXPECT_EQ(p.replay.voices[1].instrument, 2);
  EXPECT_EQ(p.mixer.voices[1].volume, 40);
  // Voice 2: vibrato of depth 2 moves the rate, not the period.
  EXPECT_EQ(p.replay.voices[2].period, 428);
  EXPECT_DOUBLE_EQ(p.mixer.voices[2].step,
                   step_for_period(428 + SOUNDMON_VIBRATO[p.replay.vibrato_phase] / 2));

  while (p.replay.row != 2) p.ticks(1);  // row 1 sets speed 3
  EXPECT_EQ(p.replay.speed, 3);
  EXPECT_EQ(p.replay.voices[1].note, 13);
  EXPECT_EQ(p.replay.voices[1].instrument, 2);
  p.ticks(2);
  EXPECT_EQ(p.replay.tick, 2);
  p.mixer.voices[0].position = 7;  // as if it had played on; a restart would go back to 0
  p.ticks(1);  // row 2: a new note with effect 15 does not restart the voice
  EXPECT_EQ(v0.note, 17);
  EXPECT_EQ(v0.period, 340);
  EXPECT_TRUE(p.mixer.voices[0].active);
  EXPECT_EQ(p.mixer.voices[0].position, 7u);
  while (p.replay.row != 7) p.ticks(1);  // row 6: autoslide -2
  EXPECT_EQ(v0.autoslide, -2);
  const int slid = v0.period;
  p.ticks(1);
  EXPECT_EQ(v0.period, slid - 2);
  while (p.replay.row != 9) p.ticks(1);  // row 8: volume 32
  EXPECT_EQ(p.mixer.voices[0].volume, 32);
  EXPECT_EQ(p.replay.position, 0);
  // After row 15 the later effect 7 (position 2) wins over position 1.
  while (p.replay.row != 0) p.ticks(1);
  EXPECT_EQ(p.replay.position, 2);
  EXPECT_EQ(p.replay.jump, -1);
  // Position 2 names pattern 0 on voices 1 to 3: empty rows. Its effect 7
  // past the song's end goes to position 0.
  p.next_row();
  EXPECT_EQ(p.replay.voices[0].note, 20);
  while (p.replay.position == 2) p.ticks(1);
  EXPECT_EQ(p.replay.position, 0);
  EXPECT_EQ(p.replay.row, 0);
}

TEST(SoundMonReplay, SynthInstrumentsShapeTheirWaveforms) {
  Playing p(fixture("sm-synth.bp"));
  const SoundMonModule* m = p.module.get();
  p.ticks(22);
  // Start volumes from the first ADSR value: 255 x 64 >> 8.
  EXPECT_EQ(p.mixer.voices[0].volume, 63);
  EXPECT_EQ(p.mixer.voices[2].volume, 48);  // no ADSR: the voice volume
  EXPECT_FALSE(p.mixer.voices[0].overlay) << "starting a voice clears its overlay";
  // Voice 0 (one pass, speed 2) steps every second tick and stops after its
  // 8 values; voice 1 (repeating, speed 1) goes round.
  std::vector<int> volumes0, volumes1, mod_bytes;
  std::vector<uint8_t> fx_before, fx_after;
  for (int t = 0; t < 40; ++t) {
    if (t == 10) fx_before.assign(p.replay.waves[3], p.replay.waves[3] + 32);
    p.ticks(1);
    if (t == 10) fx_after.assign(p.replay.waves[3], p.replay.waves[3] + 32);
    volumes0.push_back(p.mixer.voices[0].volume);
    volumes1.push_back(p.mixer.voices[1].volume);
    mod_bytes.push_back(p.replay.waves[2][31]);
  }
  // The first step comes when the counter set to the speed runs out, and
  // reads the table's first value again.
  const int levels[8] = {255, 224, 192, 160, 128, 96, 64, 32};
  for (int k = 0; k < 8; ++k) EXPECT_EQ(volumes0[2 * k + 1], levels[k] * 64 >> 8) << k;
  EXPECT_EQ(p.replay.voices[0].adsr_control, 0);
  EXPECT_EQ(volumes0.back(), 32 * 64 >> 8) << "the one-pass envelope holds its last value";
  EXPECT_EQ(p.replay.voices[1].adsr_control, 2);
  EXPECT_EQ(volumes1[8], volumes1[0]);
  // Voice 1's LFO moves its rate around the period, (table - 128) / 4.
  EXPECT_EQ(p.replay.voices[1].period, 428);
  const double lfo_steps[] = {step_for_period(428), step_for_period(428 + 16), step_for_period(428 - 16)};
  EXPECT_TRUE(p.mixer.voices[1].step == lfo_steps[0] || p.mixer.voices[1].step == lfo_steps[1] ||
              p.mixer.voices[1].step == lfo_steps[2]);
  // Voice 2: EG inverts the first x / 8 bytes of the waveform, MOD writes byte 31.
  const uint8_t* wave = p.replay.waves[2];
  const int eg = soundmon_table_byte(m, 3, (p.replay.voices[2].eg_position + 4) % 5);
  for (int k = 0; k < 32; ++k) {
    int base = soundmon_table_byte(m, 0, k);
    EXPECT_EQ(wave[k], k < eg / 8 ? 255 - base : base) << k;
  }
  // Its one-pass MOD wrote byte 31 from its table on the first four ticks only.
  EXPECT_EQ(std::vector<int>(mod_bytes.begin(), mod_bytes.begin() + 4), (std::vector<int>{0, 255, 0, 255}));
  EXPECT_EQ(p.replay.voices[2].mod_control, 0);
  EXPECT_EQ(p.mixer.voices[2].overlay, wave);
  EXPECT_EQ(p.mixer.voices[2].overlay_length, 32);
  // Voice 3: FX 4 moves its buffer toward the table above its waveform's by
  // 8 every tick (modulo 256).
  for (int k = 0; k < 32; ++k) {
    int t = soundmon_table_byte(m, 1, k), b = fx_before[k];
    EXPECT_EQ(fx_after[k], (uint8_t)(t <= b ? b - 8 : b + 8)) << k;
  }
  EXPECT_NE(fx_before, fx_after);
}

TEST(SoundMonReplay, EffectsFourteenAndThirteenReshapeWithoutARestart) {
  Playing p(fixture("sm-retrigger.bp"));
  p.ticks(22);
  const SoundMonVoiceState& v = p.replay.voices[0];
  EXPECT_EQ(v.fx_control, 2);
  p.ticks(6);
  EXPECT_EQ(v.adsr_control, 0) << "the one-pass envelope ended";
  EXPECT_EQ(p.mixer.voices[0].volume, 32 * 64 >> 8);
  // Voice 1 names instrument 16: silent and never started.
  EXPECT_EQ(p.replay.voices[1].instrument, 16);
  EXPECT_EQ(p.replay.voices[1].volume, 0);
  EXPECT_FALSE(p.mixer.voices[1].active);
  p.mixer.voices[0].position = 7;  // as if it had played on; a restart would go back to 0
  while (p.replay.row != 5) p.ticks(1);  // row 4: effect 14
  EXPECT_EQ(v.adsr_control, 1);
  EXPECT_EQ(v.adsr_position, 0);
  p.ticks(1);
  EXPECT_EQ(p.mixer.voices[0].volume, 255 * 64 >> 8) << "the envelope from its start";
  while (p.replay.row != 9) p.ticks(1);  // row 8: a note with effect 13
  EXPECT_EQ(p.mixer.voices[0].position, 7u) << "the voice was never restarted";
  EXPECT_EQ(v.note, 15);
  EXPECT_EQ(v.period, 380);
  EXPECT_EQ(v.fx_control, 3);
  EXPECT_TRUE(p.mixer.voices[0].active);
}

TEST(SoundMonReplay, WaveAverageAndTransform) {
  Playing p(fixture("sm-synth.bp"));
  uint8_t* b = p.replay.waves[0];
  for (int k = 0; k < 32; ++k) b[k] = (uint8_t)(k % 2 ? 200 : 0);
  soundmon_wave_average(&p.replay, 0);
  EXPECT_EQ(b[0], 0);
  EXPECT_EQ(b[1], 0);   // (b[2] + 0) / 2
  EXPECT_EQ(b[2], 100);  // (b[3] + 0) / 2
  EXPECT_EQ(b[31], 200);
  for (int k = 0; k < 32; ++k) b[k] = 128;
  soundmon_wave_transform(&p.replay, 0, 5, 3, 0);  // toward the square: 255 above, 1 below
  EXPECT_EQ(b[0], 131);
  EXPECT_EQ(b[31], 125);
  soundmon_wave_transform(&p.replay, 0, 5, 3, 1);  // toward the inverted square
  EXPECT_EQ(b[0], 128);
  EXPECT_EQ(b[31], 128);
}

TEST(SoundMonMixer, CarriedQuarterSettlesTheLevel) {
  // Voice data of a steady 160 (a deviation of 32); all voices on the left.
  SoundMonModule m(nullptr, 0);
  std::vector<uint8_t> steady(64, 160);
  m.instruments[0].data = steady.data();
  m.instruments[0].length = m.instruments[0].loop_length = 64;
  struct Case {
    int voices_playing;
    int settles;
  } cases[] = {{1, 128 + 32 / 3}, {4, 128 + 4 * 32 / 3}};
  for (const Case& c : cases) {
    SoundMonMixer mixer;
    ASSERT_TRUE(soundmon_mixer_create(&mixer, &m, 4, 1));
    for (int v = 0; v < c.voices_playing; ++v) soundmon_voice_start(&mixer, v, 1, 44100, 64);
    ASSERT_EQ(soundmon_mix_block(&mixer), 2 * SOUNDMON_BLOCK_FRAMES);
    EXPECT_EQ(mixer.mix_buffer[0], 128 + c.voices_playing * 32 / 4);
    EXPECT_EQ(mixer.mix_buffer[2 * 100], c.settles) << c.voices_playing;
    EXPECT_EQ(mixer.mix_buffer[2 * 100 + 1], 128);
    soundmon_mixer_destroy(&mixer);
  }
}

TEST(SoundMonMixer, VoicesLoopStopAndStepByTheirRate) {
  SoundMonModule m(nullptr, 0);
  std::vector<uint8_t> data(80000);
  for (size_t i = 0; i < data.size(); ++i) data[i] = (uint8_t)(i < 70000 ? 192 : 64);
  m.instruments[0].data = data.data();
  m.instruments[0].length = 80000;
  m.instruments[0].loop_length = 2;  // no loop
  SoundMonMixer mixer;
  ASSERT_TRUE(soundmon_mixer_create(&mixer, &m, 4, 0));
  // One byte a frame at 44100: past 64 KB without wrapping, then silent at the end.
  soundmon_voice_start(&mixer, 0, 1, 44100, 64);
  uint8_t l, r;
  for (int f = 0; f < 70001; ++f) soundmon_voice_render(&mixer, 0, &l, &r);
  EXPECT_EQ(mixer.voices[0].position, 70001u);
  soundmon_voice_render(&mixer, 0, &l, &r);
  EXPECT_EQ(l, 64);
  for (int f = 0; f < 10000; ++f) soundmon_voice_render(&mixer, 0, &l, &r);
  EXPECT_FALSE(mixer.voices[0].active);
  soundmon_voice_render(&mixer, 0, &l, &r);
  EXPECT_EQ(l, 128);
  EXPECT_EQ(r, 128);
  // A rate of 0 plays one source byte a second.
  soundmon_voice_start(&mixer, 1, 1, 0, 64);
  for (int f = 0; f < 44099; ++f) soundmon_voice_render(&mixer, 1, &l, &r);
  EXPECT_EQ(mixer.voices[1].position, 0u);
  soundmon_voice_render(&mixer, 1, &l, &r);
  EXPECT_EQ(mixer.voices[1].position, 1u);
  // Volume at most 64, halved by 32; the overlay covers its positions only.
  soundmon_voice_start(&mixer, 2, 1, 44100, 99);
  EXPECT_EQ(mixer.voices[2].volume, 64);
  soundmon_voice_volume(&mixer, 2, 32);
  const uint8_t overlay[2] = {0, 255};
  soundmon_voice_overlay(&mixer, 2, overlay, 1, 2);
  std::vector<int> out;
  for (int f = 0; f < 4; ++f) {
    soundmon_voice_render(&mixer, 2, &l, &r);
    out.push_back(l);
  }
  EXPECT_EQ(out, (std::vector<int>{160, 64, 191, 160}));
  // Looping: back to the loop start at its end.
  m.instruments[0].loop_start = 10;
  m.instruments[0].loop_length = 4;
  soundmon_voice_start(&mixer, 3, 1, 44100, 64);
  for (int f = 0; f < 14; ++f) soundmon_voice_render(&mixer, 3, &l, &r);
  EXPECT_EQ(mixer.voices[3].position, 10u);
  // Voices outside the mixer and instruments outside 1..15 are ignored.
  soundmon_voice_start(&mixer, 4, 1, 44100, 64);
  soundmon_voice_start(&mixer, -1, 1, 44100, 64);
  soundmon_voice_start(&mixer, 0, 16, 44100, 64);
  soundmon_voice_rate(&mixer, 7, 100);
  soundmon_voice_volume(&mixer, 7, 10);
  soundmon_voice_overlay(&mixer, 7, overlay, 0, 2);
  soundmon_voice_stop(&mixer, 9);
  soundmon_voice_render(&mixer, 9, &l, &r);
  EXPECT_EQ(l, 128);
  EXPECT_FALSE(mixer.voices[0].active);
  soundmon_mixer_destroy(&mixer);
}

TEST(SoundMonModule, DamagedModulesPlayWithinTheirBytes) {
  for (const char* name : {"sm-effects.bp", "sm-synth.bp", "sm-synth-v2.bp", "sm-bpsm.bp", "sm-retrigger.bp"}) {
    int played = 0;
    for (const std::vector<uint8_t>& v : damaged_variants(read_fixture(name), 150)) {
      auto m = load(v);
      if (soundmon_parse_module(m.get())) continue;
      ++played;
      Playing p(std::move(m));
      p.render(1.5);
    }
    EXPECT_GT(played, 100) << name;
  }
}

}  // namespace
