// The module reader and the four-voice mixer.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "sidmon.h"
#include "sidmon_fixture.h"

namespace {

TEST(SidmonStream, ReadsBigEndianAndRefusesReadsPastTheEnd) {
  const uint8_t data[] = {0x12, 0x34, 0x56, 0x78, 0xFF, 0x80};
  ModuleStream s;
  sidmon_stream_open(&s, data, sizeof data);
  EXPECT_EQ(sidmon_stream_read_u32(&s), 0x12345678u);
  EXPECT_EQ(sidmon_stream_read_s8(&s), -1);
  EXPECT_EQ(sidmon_stream_remaining(&s), 1);
  EXPECT_EQ(s.overrun, 0);
  EXPECT_EQ(sidmon_stream_read_u16(&s), 0x8000);  // the missing byte reads 0
  EXPECT_EQ(s.overrun, 1);
  EXPECT_EQ(sidmon_stream_seek(&s, 4), 6);
  EXPECT_EQ(sidmon_stream_read_s16(&s), (int)(int16_t)0xFF80);
  sidmon_stream_seek(&s, -3);
  s.overrun = 0;
  EXPECT_EQ(sidmon_stream_read_u8(&s), 0);
  EXPECT_EQ(s.overrun, 1);
  uint8_t buffer[8];
  sidmon_stream_seek(&s, 2);
  EXPECT_EQ(sidmon_stream_read_bytes(&s, buffer, 8), 0);
  EXPECT_EQ(sidmon_stream_tell(&s), 2);
}

// A driver whose tick counts calls and records the frame it came at.
int ticks = 0;
void count_tick(TrackerSong*) { ticks++; }
const SidmonDriver COUNTING = {nullptr, sidmon_song_release, count_tick, sidmon_get_mixer};

struct MixerFixture : ::testing::Test {
  TrackerSong* song = nullptr;
  TrackerMixer* m = nullptr;
  int16_t out[SIDMON_BLOCK_FRAMES * 2];
  void SetUp() override {
    song = sidmon_song_alloc(sizeof(TrackerSong));
    ASSERT_NE(song, nullptr);
    song->loaded = 1;
    sidmon_song_finish(song);
    m = song->mixer;
    ticks = 0;
  }
  void TearDown() override { sidmon_song_free(song); }
  // A 4-sample block at `at`: +64, +64, -64, -64 (a square of 4 samples).
  int square_at(int at) {
    for (int i = 0; i < 4; i++) m->memory[at + i] = i < 2 ? 64 : -64;
    return at;
  }
};

TEST_F(MixerFixture, CreationAndResetValues) {
  EXPECT_NEAR(m->clock, 80.428458, 1e-6);
  EXPECT_DOUBLE_EQ(m->master, 0.00390625);
  EXPECT_EQ(m->filter.forced, -1);
  EXPECT_EQ(m->silence_start, 0);
  EXPECT_EQ(m->fill, 4);
  EXPECT_EQ(m->voices[0].pan, -1.0);
  EXPECT_EQ(m->voices[1].pan, 1.0);
  EXPECT_EQ(m->voices[2].pan, 1.0);
  EXPECT_EQ(m->voices[3].pan, -1.0);
  for (MixerVoice& v : m->voices) EXPECT_EQ(v.period, 50);
  sidmon_mixer_set_master(m, 100);
  EXPECT_DOUBLE_EQ(m->master, 1.0 / 256);
  sidmon_mixer_set_master(m, -1);
  EXPECT_EQ(m->master, 0.0);
  sidmon_mixer_set_master(m, 32);
  EXPECT_DOUBLE_EQ(m->master, 0.5 / 256);
}

TEST_F(MixerFixture, ClampsPeriodAndVolume) {
  MixerVoice* v = &m->voices[0];
  const struct {
    int in, period, volume;
  } cases[] = {{0, 0, 0}, {-5, 0, 0}, {70000, 65535, 64}, {65, 65, 64}, {30, 30, 30}};
  for (auto c : cases) {
    sidmon_voice_set_period(v, c.in);
    sidmon_voice_set_volume(v, c.in);
    EXPECT_EQ(v->period, c.period);
    EXPECT_EQ(v->volume, c.volume);
  }
}

TEST_F(MixerFixture, EnablingDelaysTwoFramesAndASecondEnableChangesNothing) {
  MixerVoice* v = &m->voices[0];
  v->sample_pointer = square_at(100);
  v->sample_length = 4;
  sidmon_voice_set_period(v, 200);
  sidmon_voice_set_volume(v, 64);
  sidmon_voice_set_enabled(v, 1);
  EXPECT_EQ(v->delay, 2);
  sidmon_voice_set_enabled(v, 1);
  EXPECT_EQ(v->delay, 2);
  song->buffer->samples_left = SIDMON_BLOCK_FRAMES * 2;  // no tick in this block
  sidmon_mixer_render(m, song, &COUNTING, out);
  EXPECT_EQ(ticks, 0);
  // Frames 0 and 1 wait; frame 2 fetches the first sample (filtered, so it
  // only rises from zero).
  EXPECT_EQ(out[0], 0);
  EXPECT_EQ(out[2], 0);
  EXPECT_GT(out[4], 0);
}

TEST_F(MixerFixture, ALowOrDisabledVoiceHoldsItsLastValue) {
  MixerVoice* v = &m->voices[0];
  v->sample_pointer = square_at(100);
  v->sample_length = 2;  // +64, +64 only
  sidmon_voice_set_period(v, 200);
  sidmon_voice_set_volume(v, 64);
  sidmon_voice_set_enabled(v, 1);
  song->buffer->samples_left = SIDMON_BLOCK_FRAMES * 10;
  sidmon_mixer_render(m, song, &COUNTING, out);
  const double held = v->left;
  EXPECT_NEAR(held, 64 / 128.0 * 64 * m->master * 2, 1e-12);
  sidmon_voice_set_period(v, 60);
  sidmon_mixer_render(m, song, &COUNTING, out);
  EXPECT_EQ(v->left, held);
  // The filter settles on the held offset: a constant output.
  EXPECT_EQ(out[2 * 8000], out[2 * 8191]);
  EXPECT_GT(out[2 * 8191], 5000);
  sidmon_voice_set_period(v, 200);
  sidmon_voice_set_enabled(v, 0);
  sidmon_mixer_render(m, song, &COUNTING, out);
  EXPECT_EQ(v->left, held);
}

TEST_F(MixerFixture, ANewBlockIsTakenAtTheEndOfTheCurrentOne) {
  MixerVoice* v = &m->voices[0];
  v->sample_pointer = square_at(100);
  v->sample_length = 4;
  sidmon_voice_set_period(v, 100);
  sidmon_voice_set_volume(v, 64);
  sidmon_voice_set_enabled(v, 1);
  v->sample_pointer = 500;  // while it plays
  v->sample_length = 8;
  EXPECT_EQ(v->position, 100);
  EXPECT_EQ(v->end, 104);
  song->buffer->samples_left = 100;
  // Run only until the block has played partly, then past its end.
  int16_t small[SIDMON_BLOCK_FRAMES * 2];
  sidmon_mixer_render(m, song, &COUNTING, small);
  EXPECT_GE(v->position, 500);
  EXPECT_EQ(v->end, 508);
}

TEST_F(MixerFixture, TicksComeExactly882FramesApartAcrossBlocks) {
  for (int b = 0; b < 10; b++) sidmon_mixer_render(m, song, &COUNTING, out);
  // 10 blocks = 81920 frames: a tick at frame 0, 882, ... 81144.
  EXPECT_EQ(ticks, 81920 / 882 + 1);
  EXPECT_EQ(song->buffer->samples_left, 882 - 81920 % 882);
}

TEST_F(MixerFixture, FourFullVoicesNeverClip) {
  for (int i = 0; i < 4; i++) {
    MixerVoice* v = &m->voices[i];
    for (int k = 0; k < 4; k++) m->memory[200 + k] = -128;
    v->sample_pointer = 200;
    v->sample_length = 4;
    sidmon_voice_set_period(v, 124);
    sidmon_voice_set_volume(v, 64);
    sidmon_voice_set_enabled(v, 1);
  }
  song->buffer->samples_left = SIDMON_BLOCK_FRAMES;
  sidmon_mixer_render(m, song, &COUNTING, out);
  sidmon_mixer_render(m, song, &COUNTING, out);
  // Two voices a side at the lowest sample reach exactly -1.0: full scale,
  // with no wrap-around.
  EXPECT_EQ(out[2 * 8191], -32767);
  EXPECT_EQ(out[2 * 8191 + 1], -32767);
  for (int i = 0; i < SIDMON_BLOCK_FRAMES * 2; i++) ASSERT_LE(out[i], 0);
}

TEST_F(MixerFixture, TheSecondFilterStageRunsOnlyWithTheLedFlag) {
  OutputFilter f = {};
  f.forced = -1;
  f.led = 0;
  MixFrame frame = {1.0, -1.0};
  sidmon_filter_run(&f, &frame);
  EXPECT_EQ(f.left[2], 0.0);  // led 0 | forced -1 = -1: stage 2 off
  f.led = 1;
  frame = {1.0, -1.0};
  sidmon_filter_run(&f, &frame);
  EXPECT_EQ(f.left[2], 0.0);  // 1 | -1 is still -1
  f.forced = 0;
  frame = {1.0, -1.0};
  sidmon_filter_run(&f, &frame);
  EXPECT_GT(f.left[2], 0.0);
  EXPECT_LT(f.right[4], 0.0);
}

TEST_F(MixerFixture, StoreCopiesSignedBytesAndZeroesWhatTheDataLacks) {
  const uint8_t data[] = {0x01, 0xFF, 0x80, 0x7F};
  ModuleStream s;
  sidmon_stream_open(&s, data, sizeof data);
  sidmon_stream_seek(&s, 1);
  int start = sidmon_mixer_store(m, &s, 6, 2);
  EXPECT_EQ(start, 4);
  EXPECT_EQ(m->memory[4], -128);
  EXPECT_EQ(m->memory[5], 127);
  EXPECT_EQ(m->memory[6], 0);
  EXPECT_EQ(m->fill, 10);
  EXPECT_EQ(sidmon_stream_tell(&s), 1);  // seeks back
  start = sidmon_mixer_store(m, &s, 2, -1);  // from the current position
  EXPECT_EQ(m->memory[start], -1);
  EXPECT_EQ(sidmon_stream_tell(&s), 3);
  EXPECT_EQ(sidmon_mixer_store(m, &s, SIDMON_MEMORY_SAMPLES, -1), 0);
  EXPECT_EQ(m->full, 1);
}

}  // namespace
