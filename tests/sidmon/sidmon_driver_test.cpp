// The four format drivers on fixture modules.
#include <gtest/gtest.h>

#include "sidmon.h"
#include "sidmon1_song.h"
#include "sidmon_fixture.h"

namespace {

struct Named {
  const char* file;
  int driver;
  int marker;
};
const Named TONES[] = {
    {"dm1-tone.dm", SIDMON_DRIVER_DM1, 1},
    {"dm2-tone.dm", SIDMON_DRIVER_DM2, 2},
    {"sm1-tone.sid", SIDMON_DRIVER_SIDMON1, 1},
    {"sm2-tone.sd2", SIDMON_DRIVER_SIDMON2, 2},
};

TEST(SidmonDrivers, EachRecognisesItsOwnFormatAndRefusesTheOthers) {
  for (const Named& n : TONES) {
    std::vector<uint8_t> module = fixture(n.file);
    ASSERT_FALSE(module.empty()) << n.file;
    for (int d = 0; d < 4; d++) {
      SongHolder h(d, module);
      ASSERT_NE(h.song, nullptr);
      EXPECT_EQ(h.song->loaded, d == n.driver ? n.marker : 0) << n.file << " driver " << d;
    }
  }
}

TEST(SidmonDrivers, ARefusedModuleRendersSilence) {
  std::vector<uint8_t> module = fixture("sm1-tone.sid");
  SongHolder h(SIDMON_DRIVER_SIDMON2, module);
  std::vector<int16_t> pcm = h.render(2);
  EXPECT_EQ(peak(pcm, 0), 0);
  EXPECT_EQ(peak(pcm, 1), 0);
}

// Period 428 on a 32-sample cycle: 3546895 / 428 / 32 = 258.97 Hz.
TEST(SidmonDrivers, ToneFixturesPlayInTuneOnVoiceZero) {
  const Named all[] = {TONES[0], TONES[1], TONES[2], TONES[3], {"sm1-v1444.sid", SIDMON_DRIVER_SIDMON1, 1}};
  for (const Named& n : all) {
    SongHolder h(n.driver, fixture(n.file));
    ASSERT_EQ(h.song->loaded, n.marker) << n.file;
    std::vector<int16_t> pcm = h.render(6);
    EXPECT_NEAR(crossing_frequency(pcm, 0, 4096), 258.97, 2.5) << n.file;
    EXPECT_GT(peak(pcm, 0), 8000) << n.file;
  }
}

Sidmon1Song* sm1(SongHolder& h) { return reinterpret_cast<Sidmon1Song*>(h.song); }

TEST(Sidmon1, TheFirstTickEndsTheInitialLineAndRowZeroComesOnTheSecond) {
  SongHolder h(SIDMON_DRIVER_SIDMON1, fixture("sm1-tone.sid"));
  ASSERT_EQ(h.song->loaded, 1);
  MixerVoice* v = &h.song->mixer->voices[0];
  sidmon1_tick(h.song);
  EXPECT_EQ(v->period, 50);  // nothing set yet
  EXPECT_EQ(h.song->tick_counter, 0);
  sidmon1_tick(h.song);
  EXPECT_EQ(v->period, 428);
  EXPECT_EQ(v->enabled, 1);
}

TEST(Sidmon1, RowsWithoutNoteHoldsAndEffectZeroZero) {
  SongHolder h(SIDMON_DRIVER_SIDMON1, fixture("sm1-steps.sid"));
  ASSERT_EQ(h.song->loaded, 1);
  Sidmon1Song* s = sm1(h);
  MixerVoice* mv = &h.song->mixer->voices[0];
  const int attack_speed = s->instruments[1].attack_speed;
  // Speed 2: three ticks a line; the row of line L is read on tick 2 + 3L.
  int tick = 0;
  auto run_to = [&](int line) {
    while (tick < 2 + 3 * line) sidmon1_tick(h.song), tick++;
  };
  run_to(0);
  EXPECT_EQ(s->voices[0].note, 46);
  EXPECT_EQ(mv->period, 428);
  run_to(2);  // the empty row: advances without waiting
  EXPECT_EQ(s->voices[0].note, 46);
  int envelope = s->voices[0].envelope;
  run_to(3);  // the hold reloads the line counter only
  EXPECT_EQ(s->voices[0].note, 46);
  EXPECT_GE(s->voices[0].envelope, envelope);
  EXPECT_EQ(s->voices[0].line_counter, 1);
  run_to(5);  // D-2 with effect 0, parameter 0
  EXPECT_EQ(s->voices[0].note, 48);
  EXPECT_EQ(mv->period, 381);
  EXPECT_EQ(s->instruments[1].attack_speed, attack_speed);
  run_to(6);  // E-2 with effect 2: speed 4
  EXPECT_EQ(s->voices[0].note, 50);
  EXPECT_EQ(mv->period, 339);
  EXPECT_EQ(h.song->speed, 4);
}

TEST(Sidmon1, ASampleInstrumentPlaysOnceAndItsLoopStartsTwoTicksAfterTheNote) {
  SongHolder h(SIDMON_DRIVER_SIDMON1, fixture("sm1-sample.sid"));
  ASSERT_EQ(h.song->loaded, 1);
  Sidmon1Song* s = sm1(h);
  MixerVoice* mv = &h.song->mixer->voices[0];
  const Sidmon1Instrument& once = s->instruments[1];
  const Sidmon1Instrument& loop = s->instruments[2];
  EXPECT_EQ(once.length, 2000);
  EXPECT_EQ(once.loop_pointer, 0);
  EXPECT_EQ(once.loop_length, 4);
  EXPECT_EQ(loop.loop_length, 256);
  EXPECT_EQ(loop.loop_pointer, loop.pointer + 256);
  sidmon1_tick(h.song);
  sidmon1_tick(h.song);  // the note
  EXPECT_EQ(s->voices[0].sample_state, 2);
  EXPECT_EQ(mv->sample_pointer, once.pointer);
  EXPECT_EQ(mv->sample_length, 2000);
  sidmon1_tick(h.song);
  EXPECT_EQ(s->voices[0].sample_state, 3);
  EXPECT_EQ(mv->sample_pointer, 0);
  EXPECT_EQ(mv->sample_length, 4);
  // Speed 3: four ticks a line; the second row comes at tick 2 + 4 x 4.
  for (int t = 3; t < 18; t++) sidmon1_tick(h.song);
  EXPECT_EQ(mv->sample_pointer, loop.pointer);
  sidmon1_tick(h.song);
  EXPECT_EQ(mv->sample_pointer, loop.pointer + 256);
  EXPECT_EQ(mv->sample_length, 256);
}

TEST(Sidmon1, WaveNegateFlipsOneSampleOfWaveformOneEveryTick) {
  SongHolder normal(SIDMON_DRIVER_SIDMON1, fixture("sm1-tone.sid"));
  SongHolder v1444(SIDMON_DRIVER_SIDMON1, fixture("sm1-v1444.sid"));
  ASSERT_EQ(sm1(normal)->wave_negate, 1);
  ASSERT_EQ(sm1(v1444)->wave_negate, 0);
  EXPECT_EQ(sm1(v1444)->version, 0x1444);
  int32_t* mem = normal.song->mixer->memory;
  const int first = mem[32];
  ASSERT_NE(first, 0);
  for (int t = 1; t <= 5; t++) {
    sidmon1_tick(normal.song);
    sidmon1_tick(v1444.song);
    EXPECT_EQ(mem[32], t % 2 ? -first : first);
    EXPECT_EQ(mem[33], normal.song->mixer->memory[33]);
    EXPECT_EQ(v1444.song->mixer->memory[32], first);
  }
}

TEST(Sidmon1, VersionQuirks) {
  SongHolder v0ffa(SIDMON_DRIVER_SIDMON1, fixture("sm1-v0ffa.sid"));
  SongHolder v1170(SIDMON_DRIVER_SIDMON1, fixture("sm1-v1170.sid"));
  SongHolder plain(SIDMON_DRIVER_SIDMON1, fixture("sm1-sample.sid"));
  ASSERT_EQ(v0ffa.song->loaded, 1);
  ASSERT_EQ(v1170.song->loaded, 1);
  ASSERT_EQ(plain.song->loaded, 1);
  EXPECT_EQ(sm1(v0ffa)->version, 0x0FFA);
  EXPECT_EQ(sm1(v0ffa)->instruments[1].loop_length, 2);  // no loop: 2 bytes, others 4
  EXPECT_EQ(sm1(plain)->instruments[1].loop_length, 4);
  EXPECT_EQ(sm1(v0ffa)->wave_negate, 1);
  EXPECT_EQ(sm1(v0ffa)->line_reset, 1);
  Sidmon1Song* s = sm1(v1170);
  EXPECT_EQ(s->version, 0x1170);
  EXPECT_EQ(s->mix[0].speed, 0);
  EXPECT_EQ(s->mix[1].speed, 0);
  EXPECT_EQ(s->wave_negate, 0);
  EXPECT_EQ(s->line_reset, 0);
  // The mixes stay off: waveform 2 keeps its samples.
  std::vector<int> before(v1170.song->mixer->memory + 64, v1170.song->mixer->memory + 96);
  for (int t = 0; t < 20; t++) sidmon1_tick(v1170.song);
  EXPECT_EQ(std::vector<int>(v1170.song->mixer->memory + 64, v1170.song->mixer->memory + 96), before);
}

TEST(Sidmon1, BuiltInSamplesFollowTheModuleInstruments) {
  SongHolder h(SIDMON_DRIVER_SIDMON1, fixture("sm1-builtin.sid"));
  ASSERT_EQ(h.song->loaded, 1);
  Sidmon1Song* s = sm1(h);
  ASSERT_EQ(s->instrument_count, 4);
  const int lengths[3] = {1166, 408, 908};
  for (int k = 0; k < 3; k++) {
    const Sidmon1Instrument& in = s->instruments[2 + k];
    EXPECT_EQ(in.waveform, 16 + k);
    EXPECT_EQ(in.length, lengths[k]);
    EXPECT_EQ(in.volume, 64);
    EXPECT_EQ(in.loop_length, 4);
  }
  std::vector<int16_t> pcm = h.render(4);
  EXPECT_GT(peak(pcm, 0), 4000);  // voice 3 plays on the left
}

TEST(Sidmon1, TheTitleTuneLoopsAndStaysInRange) {
  SongHolder h(SIDMON_DRIVER_SIDMON1, read_fixture(SIDMON_TUNE));
  ASSERT_EQ(h.song->loaded, 1);
  Sidmon1Song* s = sm1(h);
  EXPECT_EQ(s->song_length, 9);
  // Eight patterns of 16 lines of 6 ticks: 768 ticks a pass = 677376 frames.
  int passes = 0, last_position = s->song_position;
  std::vector<int16_t> pcm((size_t)SIDMON_BLOCK_FRAMES * 2);
  double left = 0, right = 0;
  for (int b = 0; b < 170; b++) {
    sidmon_mixer_render(h.song->mixer, h.song, h.driver, pcm.data());
    for (size_t i = 0; i < pcm.size(); i += 2) left += std::abs(pcm[i]), right += std::abs(pcm[i + 1]);
    if (s->song_position < last_position) passes++;
    last_position = s->song_position;
  }
  EXPECT_EQ(passes, 2);  // 170 blocks = 1392640 frames: two passes
  EXPECT_GT(left / (170.0 * SIDMON_BLOCK_FRAMES), 1000);
  EXPECT_GT(right / (170.0 * SIDMON_BLOCK_FRAMES), 1000);
}

// The tune's replay with voices 1 to 3 muted after every tick.
void bass_only_tick(TrackerSong* song) {
  sidmon1_tick(song);
  for (int i = 1; i < 4; i++) song->mixer->voices[i].volume = 0;
}

TEST(Sidmon1, TheTitleTuneBassIsInTune) {
  SongHolder h(SIDMON_DRIVER_SIDMON1, read_fixture(SIDMON_TUNE));
  ASSERT_EQ(h.song->loaded, 1);
  const SidmonDriver bass_only = {nullptr, sidmon_song_release, bass_only_tick, sidmon_get_mixer};
  std::vector<int16_t> pcm((size_t)5 * SIDMON_BLOCK_FRAMES * 2);
  for (int b = 0; b < 5; b++)
    sidmon_mixer_render(h.song->mixer, h.song, &bass_only, pcm.data() + (size_t)b * SIDMON_BLOCK_FRAMES * 2);
  // A-0 for four lines from tick 2: period 1016 on a 32-sample triangle,
  // 3546895 / 1016 / 32 = 109.1 Hz (A at 110 Hz in the Amiga's tuning).
  std::vector<int16_t> first(pcm.begin(), pcm.begin() + 2 * 20000);
  EXPECT_NEAR(crossing_frequency(first, 0, 2000), 109.1, 1.5);
  // Then A-1 for two lines: an octave up.
  std::vector<int16_t> second(pcm.begin(), pcm.begin() + 2 * 31000);
  EXPECT_NEAR(crossing_frequency(second, 0, 22500), 218.2, 3.0);
}

TEST(Sidmon2, NegationBouncesInsideItsRange) {
  SongHolder h(SIDMON_DRIVER_SIDMON2, fixture("sm2-negate.sd2"));
  ASSERT_EQ(h.song->loaded, 2);
  int32_t* mem = h.song->mixer->memory;
  std::vector<int> before(mem, mem + 40);
  std::vector<int> flips(40, 0);
  for (int t = 0; t < 80; t++) {
    std::vector<int> now(mem, mem + 40);
    sidmon2_tick(h.song);
    for (int i = 0; i < 40; i++)
      if (mem[i] != now[i]) flips[i]++;
  }
  // Words 0..7 = bytes 0..15 of the 32-byte sample; nothing else changes.
  int touched = 0;
  for (int i = 0; i < 40; i++) {
    if (i >= 16) {
      EXPECT_EQ(mem[i], before[i]) << i;
    }
    if (flips[i]) touched++;
  }
  EXPECT_GE(touched, 8);
  EXPECT_GT(flips[0], 0);
  EXPECT_GT(flips[15], 0);
}

TEST(Sidmon2, AWaitByteOfFFMeansNoExtraRows) {
  SongHolder h(SIDMON_DRIVER_SIDMON2, fixture("sm2-steps.sd2"));
  ASSERT_EQ(h.song->loaded, 2);
  MixerVoice* v = &h.song->mixer->voices[0];
  // Speed 2: rows on ticks 1, 3, 5, 7.
  const int periods[] = {428, 428, 339, 339, 381, 381, 381, 381};
  for (int t = 0; t < 8; t++) {
    sidmon2_tick(h.song);
    EXPECT_EQ(v->period, periods[t]) << "tick " << t + 1;
  }
}

TEST(Sidmon2, AVolumeEffectReachesTheMixerOnTheNextTick) {
  SongHolder h(SIDMON_DRIVER_SIDMON2, fixture("sm2-volume.sd2"));
  ASSERT_EQ(h.song->loaded, 2);
  MixerVoice* v = &h.song->mixer->voices[0];
  // The envelope holds 128 (mixer volume 32) and is done on tick 4, whose
  // volume effect raises it to 128 + 4 x 8; the mixer gets 160 >> 2 on tick 5.
  const int volumes[] = {32, 32, 32, 32, 40, 40};
  for (int t = 0; t < 6; t++) {
    sidmon2_tick(h.song);
    EXPECT_EQ(v->volume, volumes[t]) << "tick " << t + 1;
  }
}

TEST(DeltaMusic2, SpeedZeroReadsARowEveryTick) {
  SongHolder h(SIDMON_DRIVER_DM2, fixture("dm2-speed.dm"));
  ASSERT_EQ(h.song->loaded, 2);
  MixerVoice* v = &h.song->mixer->voices[0];
  // Row 0 sets speed 0; rows 1 and 2 follow on the next two ticks.
  const int periods[] = {428, 339, 381};
  for (int t = 0; t < 3; t++) {
    deltamusic2_tick(h.song);
    EXPECT_EQ(v->period, periods[t]) << "tick " << t + 1;
  }
}

TEST(DeltaMusic2, TheNoiseWaveformIsRefreshedEveryTick) {
  SongHolder h(SIDMON_DRIVER_DM2, fixture("dm2-tone.dm"));
  ASSERT_EQ(h.song->loaded, 2);
  int32_t* mem = h.song->mixer->memory;
  std::vector<int> a(mem, mem + 64);
  std::vector<int> rest(mem + 64, mem + 512);
  deltamusic2_tick(h.song);
  std::vector<int> b(mem, mem + 64);
  deltamusic2_tick(h.song);
  std::vector<int> c(mem, mem + 64);
  EXPECT_NE(a, b);
  EXPECT_NE(b, c);
  EXPECT_EQ(std::vector<int>(mem + 64, mem + 512), rest);  // only the first 64 samples
}

TEST(DeltaMusic1, AnEffectRowStaysInForceAndTheSampleRepeats) {
  SongHolder h(SIDMON_DRIVER_DM1, fixture("dm1-sample.dm"));
  ASSERT_EQ(h.song->loaded, 1);
  TrackerMixer* m = h.song->mixer;
  // Speed 6: row 2 is read on tick 13 (rows on ticks 1, 7, 13).
  for (int t = 0; t < 12; t++) deltamusic1_tick(h.song);
  EXPECT_EQ(m->filter.led, 0);
  deltamusic1_tick(h.song);
  EXPECT_EQ(m->filter.led, 1);
  m->filter.led = 0;
  deltamusic1_tick(h.song);
  EXPECT_EQ(m->filter.led, 1);  // applied on every tick
  MixerVoice* v = &m->voices[0];
  EXPECT_EQ(v->sample_length, 224);  // the repeat: bytes 32 .. 255
  std::vector<int16_t> pcm = h.render(4);
  EXPECT_GT(peak(pcm, 0), 4000);
}

}  // namespace
