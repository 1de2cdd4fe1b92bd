// The engine with the second player's rules: tick length, row planning and
// breaks, tremolo, arpeggio, tone portamento rows, key-off, volumes, sample
// offsets and the Amiga periods.
#include <gtest/gtest.h>

#include <cmath>

#include "xm2_test_util.h"

namespace {

TEST(Xm2Engine, SamplesPerTickFollowTheBpm) {
  Xm2Song s = {};
  xm2_set_bpm(&s, 125);
  EXPECT_EQ(s.samples_per_tick, 882);
  EXPECT_EQ(s.bpm, 125);
  xm2_set_bpm(&s, 32);
  EXPECT_EQ(s.samples_per_tick, 3445);
  xm2_set_bpm(&s, 255);
  EXPECT_EQ(s.samples_per_tick, 432);
  for (int bpm = 1; bpm < 256; bpm++) {
    xm2_set_bpm(&s, bpm);
    double ms = 1000.0 / (bpm * 0.4);
    EXPECT_EQ(s.samples_per_tick, (int)(ms * 44.1 + 1e-9)) << bpm;
  }
}

TEST(Xm2Engine, FirstTickPlaysRowZeroOfOrderZero) {
  Xm2Opened o = xm2t_open_fixture("demo");
  ASSERT_NE(o.song, nullptr);
  EXPECT_EQ(o.song->pending_order, -1);
  EXPECT_EQ(o.song->pending_row, -1);
  EXPECT_EQ(o.song->speed, 6);
  EXPECT_EQ(o.song->samples_per_tick, 882);
  xm2t_tick(o.song);
  EXPECT_EQ(o.song->order, 0);
  EXPECT_EQ(o.song->row, 0);
  EXPECT_EQ(o.song->pending_row, 1);
  xm2_render_close();
}

TEST(Xm2Engine, BreakAboveRow63GoesToRowZeroOfTheNextOrder) {
  Xm2Opened o = xm2t_open_fixture("break70");
  ASSERT_NE(o.song, nullptr);
  xm2t_tick(o.song);
  EXPECT_EQ(o.song->pending_row, 0);
  EXPECT_EQ(o.song->pending_order, 1);
  xm2t_finish_row(o.song);
  xm2t_tick(o.song);
  EXPECT_EQ(o.song->order, 1);
  EXPECT_EQ(o.song->row, 0);
  xm2_render_close();
}

TEST(Xm2Engine, BreakBeyondAShorterPatternStartsItAtRowZero) {
  Xm2Opened o = xm2t_open_fixture("short_break");
  ASSERT_NE(o.song, nullptr);
  xm2t_tick(o.song);
  EXPECT_EQ(o.song->pending_row, 40);  // taken as it stands
  xm2t_finish_row(o.song);
  xm2t_tick(o.song);
  EXPECT_EQ(o.song->order, 1);
  EXPECT_EQ(o.song->row, 0);
  EXPECT_EQ(o.song->engine->channels[0].note_index, 52);  // row 0 of the short pattern: E-4
  // The rest of the 8 rows, then back to order 0.
  for (int r = 1; r < 8; r++) {
    xm2t_finish_row(o.song);
    xm2t_tick(o.song);
    EXPECT_EQ(o.song->row, r);
  }
  xm2t_finish_row(o.song);
  xm2t_tick(o.song);
  EXPECT_EQ(o.song->order, 2);
  EXPECT_EQ(o.song->row, 0);
  xm2_render_close();
}

TEST(Xm2Engine, TremoloOffsetsFromTheSineAndLimits) {
  Xm2Opened o = xm2t_open_fixture("tremolo");
  ASSERT_NE(o.song, nullptr);
  xm2t_tick(o.song);  // first tick: speed 8, depth 15
  EXPECT_EQ(o.song->engine->channels[0].trem_speed, 8);
  EXPECT_EQ(o.song->engine->channels[0].trem_depth, 15);
  xm2t_tick(o.song);  // position 0: value 0
  EXPECT_EQ(o.song->engine->channels[0].volume_offset, 0);
  EXPECT_EQ(o.song->engine->channels[0].trem_pos, 8);
  xm2t_tick(o.song);  // position 8: (15 x 181) >> 6 = 42
  EXPECT_EQ(o.song->engine->channels[0].volume, 10);
  EXPECT_EQ(o.song->engine->channels[0].volume_offset, 42);
  EXPECT_EQ(o.song->engine->channels[1].volume, 40);
  EXPECT_EQ(o.song->engine->channels[1].volume_offset, 24);  // limited to 64 - volume
  xm2t_tick(o.song, 2);  // positions 16, 24, then -32 (negative half)
  EXPECT_EQ(o.song->engine->channels[0].trem_pos, -32);
  xm2t_tick(o.song);  // position -32: sine 0
  EXPECT_EQ(o.song->engine->channels[0].volume_offset, 0);
  xm2t_tick(o.song);  // row 1 (no tremolo) takes the offset over: none left
  EXPECT_EQ(o.song->row, 1);
  xm2_render_close();
}

TEST(Xm2Engine, ArpeggioOnTheLinearTableAddsToThePeriodOffset) {
  Xm2Opened o = xm2t_open_fixture("arpeggio");
  ASSERT_NE(o.song, nullptr);
  xm2t_tick(o.song);
  EXPECT_EQ(o.song->engine->channels[0].period_offset, 0);
  const int expect[5] = {256, 448, 0, 256, 448};
  for (int t = 0; t < 5; t++) {
    xm2t_tick(o.song);
    EXPECT_EQ(o.song->engine->channels[0].period_offset, expect[t]) << "tick " << t + 1;
  }
  xm2_render_close();
}

TEST(Xm2Engine, VolumeColumnPortamentoTakesTheNoteAndInstrument) {
  Xm2Opened o = xm2t_open_fixture("porta");
  ASSERT_NE(o.song, nullptr);
  xm2t_tick(o.song);
  xm2t_finish_row(o.song);
  const XmVoice* before = o.song->engine->channels[0].voice;
  xm2t_tick(o.song);  // E-4 02 F5
  const XmChannel& ch = o.song->engine->channels[0];
  EXPECT_EQ(ch.note_index, 52);
  EXPECT_EQ(ch.instrument_index, 1);
  EXPECT_EQ(ch.period, ch.note_period);  // the period moves at once
  EXPECT_EQ(ch.voice, before);           // but the note does not start again
  EXPECT_EQ(ch.volume, 32);              // the new instrument's volume
  int period = ch.period;
  xm2t_finish_row(o.song);
  xm2t_tick(o.song);  // G-4 01 .. 305: neither note nor period
  EXPECT_EQ(ch.note_index, 52);
  EXPECT_EQ(ch.period, period);
  EXPECT_EQ(ch.porta_target, ch.note_period);
  xm2_render_close();
}

TEST(Xm2Engine, KeyOffIsTheStoredNote255Only) {
  Xm2Raw m;
  m.header(2, {0}, 1, 1);
  m.pattern(2, {0x83, 1, 1, 0x83, 1, 1, 0x81, 97, 0x81, 98});
  m.instrument(64, 0, 64, 1, std::vector<uint8_t>(64, 1));
  Xm2Opened o = xm2t_open(m.b);
  ASSERT_NE(o.song, nullptr);
  xm2t_tick(o.song);
  xm2t_finish_row(o.song);
  xm2t_tick(o.song);
  EXPECT_EQ(o.song->engine->channels[0].key_off, 1);
  EXPECT_EQ(o.song->engine->channels[1].key_off, 0);
  EXPECT_EQ(o.song->engine->channels[1].note_index, 97);  // note 98 plays
  xm2_render_close();
}

TEST(Xm2Engine, SetVolumeAbove64PlaysLouderAndFineSlidesShareMemory) {
  Xm2Opened o = xm2t_open_fixture("volume");
  ASSERT_NE(o.song, nullptr);
  xm2t_tick(o.song);
  EXPECT_EQ(o.song->engine->channels[0].volume, 128);
  EXPECT_EQ(o.song->engine->channels[0].voice->total_volume, 255);
  EXPECT_EQ(o.song->engine->channels[1].voice->total_volume, 127);
  const int expect[7] = {20, 23, 20, 15, 20, 62, 64};
  for (int r = 0; r < 7; r++) {
    xm2t_finish_row(o.song);
    xm2t_tick(o.song);
    EXPECT_EQ(o.song->engine->channels[0].volume, expect[r]) << "row " << r + 1;
  }
  xm2_render_close();
}

TEST(Xm2Engine, SampleOffsetPastTheSampleStartsTheNoteAtZero) {
  Xm2Opened o = xm2t_open_fixture("offset");
  ASSERT_NE(o.song, nullptr);
  xm2t_tick(o.song);
  ASSERT_NE(o.song->engine->channels[0].voice->sample, nullptr);
  EXPECT_EQ(o.song->engine->channels[0].voice->position, 512u);
  ASSERT_NE(o.song->engine->channels[1].voice->sample, nullptr);
  EXPECT_EQ(o.song->engine->channels[1].voice->position, 0u);
  xm2_render_close();
}

TEST(Xm2Engine, AmigaPeriodsTruncate) {
  const XmLayout* keep = xm_offline.layout;
  xm_offline.layout = xm_layout_player2();
  XmSample s = {};
  EXPECT_EQ(xm_amiga_period(&xm_offline, 48, &s), 1712);
  auto P = [](int k) { return (int)(13.375 * std::pow(2.0, (132 - k) / 12.0)); };
  for (int f : {-128, -77, -1, 1, 50, 127}) {
    s.finetune = (int8_t)f;
    int n = 60;
    int expect = f >= 0 ? P(n) - f * (P(n) - P(n + 1)) / 128 : P(n) + -f * (P(n - 1) - P(n)) / 128;
    EXPECT_EQ(xm_amiga_period(&xm_offline, n, &s), expect) << f;
  }
  s.finetune = -64;
  EXPECT_EQ(xm_amiga_period(&xm_offline, 0, &s), P(0) + 64 * (P(0) - P(1)) / 128);  // note 0: the upward form
  xm_offline.layout = keep;
}

TEST(Xm2Engine, VibratoRampMagnitude) {
  const XmLayout* keep = xm_offline.layout;
  xm_offline.layout = xm_layout_player2();
  XmChannel ch = {};
  ch.wave_control = 1;
  ch.vib_depth = 15;
  struct Case { int pos, offset; };
  // magnitude (8p) mod 256 for p >= 0, 255 - ((8p) mod 256) below; offset
  // (depth x m) >> 5 without its two low bits, negative for p >= 0.
  const Case cases[] = {{0, 0}, {8, -28}, {31, -116}, {-1, 0}, {-31, 112}, {-32, 116}};
  for (const Case& c : cases) {
    ch.vib_pos = (int8_t)c.pos;
    xm_vibrato(&xm_offline, &ch);
    EXPECT_EQ(ch.period_offset, c.offset) << c.pos;
  }
  xm_offline.layout = keep;
}

TEST(Xm2Engine, PanningEnvelopeSpanDividesTowardZero) {
  const XmLayout* keep = xm_offline.layout;
  xm_offline.layout = xm_layout_player2();
  XmVoice v = {};
  XmSample s = {};
  XmInstrument ins = {};
  struct Case { int panning, env, final; };
  // span = (128 - |panning - 128|) / 32: 0 for a panning slid to -5 or 260,
  // so the envelope adds nothing there and the result is only limited.
  const Case cases[] = {{128, 0, 0}, {128, 64, 255}, {64, 40, 80}, {-5, 0, 0}, {260, 64, 255}, {-40, 0, 0}};
  for (const Case& c : cases) {
    XmChannel ch = {};
    ch.voice = &v;
    ch.panning = c.panning;
    ch.pan_env_value = c.env;
    ch.flags = XM_UPD_PANNING;
    xm_update_voice(&xm_offline, &ch, &s, &ins);
    EXPECT_EQ(v.panning, c.final) << c.panning << " " << c.env;
  }
  xm_offline.layout = keep;
}

TEST(Xm2Engine, SongEndGoesToTheRestartPositionWithoutFurtherTest) {
  for (int restart : {1, 5}) {
    Xm2Raw m;
    m.header(1, {0, 1, 2}, 3, 0);
    m.b[66] = (uint8_t)restart;
    for (int p = 0; p < 3; p++) m.pattern(1, {});
    Xm2Opened o = xm2t_open(m.b);
    ASSERT_NE(o.song, nullptr);
    std::vector<int> orders;
    for (int r = 0; r < 6; r++) {
      xm2t_tick(o.song);
      orders.push_back(o.song->order);
      EXPECT_EQ(o.song->row, 0);
      xm2t_finish_row(o.song);
    }
    if (restart == 1) EXPECT_EQ(orders, (std::vector<int>{0, 1, 2, 1, 2, 1}));
    else EXPECT_EQ(orders, (std::vector<int>{0, 1, 2, 5, 5, 5}));  // beyond the song: stays there
    xm2_render_close();
  }
}

TEST(Xm2Engine, LoopBackIntoAShorterPatternStartsAtItsFirstRow) {
  // Channel 0 sets a loop start at row 6 of a 8-row pattern; the loop end sits
  // in the 2-row pattern that follows, so the loop row lies beyond it.
  Xm2Raw m;
  m.header(1, {0, 1}, 2, 0, 1, 1);
  std::vector<uint8_t> p0;
  for (int r = 0; r < 8; r++) {
    if (r == 6) p0.insert(p0.end(), {0x98, 14, 0x60});  // E60
    else p0.push_back(0x80);
  }
  m.pattern(8, p0);
  m.pattern(2, {0x98, 14, 0x61, 0x80});  // E61 on row 0
  Xm2Opened o = xm2t_open(m.b);
  ASSERT_NE(o.song, nullptr);
  for (int t = 0; t < 8; t++) xm2t_tick(o.song);  // rows 0..7 of pattern 0
  xm2t_tick(o.song);                              // order 1 row 0: loop back to row 6
  EXPECT_EQ(o.song->order, 1);
  EXPECT_EQ(o.song->pending_row, 6);
  xm2t_tick(o.song);
  EXPECT_EQ(o.song->order, 1);
  EXPECT_EQ(o.song->row, 0);  // never row 6 of a 2-row pattern
  xm2_render_close();
}

// Each song owns its engine record: two songs ticked in turn play as each
// does alone, and the song record carries the position the engine advances.
TEST(Xm2Engine, SongsKeepTheirOwnEngineState) {
  auto load = [](const std::vector<uint8_t>& bytes) {
    xm2_memfile_set_module(bytes.data(), (int)bytes.size());  // copied at the open
    xm2_set_file_callbacks(xm2_memfile_open, xm2_memfile_close, xm2_memfile_read, xm2_memfile_seek,
                           xm2_memfile_tell);
    Xm2Song* song = xm2_load_song("module", nullptr);
    if (song) xm2_song_start(song);
    return song;
  };
  struct Seen {
    int order, row, volume, offset, period;
    bool operator==(const Seen& o) const {
      return order == o.order && row == o.row && volume == o.volume && offset == o.offset && period == o.period;
    }
  };
  auto tick = [](Xm2Song* s) {
    s->tick_function(s);
    const XmChannel& ch = s->engine->channels[0];
    return Seen{s->order, s->row, ch.volume + ch.volume_offset, ch.period_offset, ch.period};
  };
  const std::vector<uint8_t> a = xm2t_fixture("tremolo"), b = xm2t_fixture("arpeggio");
  ASSERT_FALSE(a.empty());
  ASSERT_FALSE(b.empty());
  const int ticks = 40;
  std::vector<Seen> alone_a, alone_b, both_a, both_b;
  Xm2Song* s = load(a);
  ASSERT_NE(s, nullptr);
  for (int t = 0; t < ticks; t++) alone_a.push_back(tick(s));
  xm2_free_song(s);
  s = load(b);
  ASSERT_NE(s, nullptr);
  for (int t = 0; t < ticks; t++) alone_b.push_back(tick(s));
  xm2_free_song(s);
  Xm2Song* sa = load(a);
  Xm2Song* sb = load(b);
  ASSERT_NE(sa, nullptr);
  ASSERT_NE(sb, nullptr);
  EXPECT_NE(sa->engine, sb->engine);
  for (int t = 0; t < ticks; t++) {
    both_a.push_back(tick(sa));
    both_b.push_back(tick(sb));
  }
  EXPECT_TRUE(both_a == alone_a);
  EXPECT_TRUE(both_b == alone_b);
  EXPECT_GT(alone_a.back().row + alone_a.back().order, 0);
  xm2_free_song(sa);
  xm2_free_song(sb);
}

TEST(Xm2Engine, FrequenciesOfTheTwoTables) {
  for (int linear : {1, 0}) {
    Xm2Raw m;
    m.header(1, {0}, 1, 1, linear);
    m.pattern(1, {0x83, 49, 1});  // C-4
    m.instrument(64, 0, 64, 1, std::vector<uint8_t>(64, 1));
    Xm2Opened o = xm2t_open(m.b);
    ASSERT_NE(o.song, nullptr);
    xm2t_tick(o.song);
    const XmVoice* v = o.song->engine->channels[0].voice;
    uint64_t freq = linear ? 8363 : 14317056 / 1712;  // 8363 Hz and 8362 Hz
    uint64_t step = ((uint64_t)v->step_integer << 32) | v->step_fraction;
    EXPECT_EQ(step, ((freq / 44100) << 32) | (((freq % 44100) << 32) / 44100)) << linear;
    xm2_render_close();
  }
}

}  // namespace
