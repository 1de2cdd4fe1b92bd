// The file callbacks, the memory file and the loader: pattern slots, cell
// conversions, sample decoding and loops, refusals and truncated modules.
#include <gtest/gtest.h>

#include "xm2_test_util.h"

namespace {

TEST(Xm2MemFile, ReadsSeeksAndTellsWithinTheModule) {
  std::vector<uint8_t> module(49700);
  for (size_t i = 0; i < module.size(); i++) module[i] = (uint8_t)i;
  xm2_memfile_set_module(module.data(), (int)module.size());
  void* h = xm2_memfile_open("ignored");
  ASSERT_NE(h, nullptr);
  Xm2MemFile* f = static_cast<Xm2MemFile*>(h);
  EXPECT_EQ(f->length, 49700);
  EXPECT_EQ(f->position, 0);
  EXPECT_NE(f->data, module.data());  // a private copy
  uint8_t buf[100];
  xm2_memfile_seek(h, 49650, 0);
  EXPECT_EQ(xm2_memfile_read(buf, 100, h), 50);
  EXPECT_EQ(buf[0], (uint8_t)49650);
  EXPECT_EQ(xm2_memfile_tell(h), 49700);
  EXPECT_EQ(xm2_memfile_read(buf, 100, h), 0);
  xm2_memfile_seek(h, -10, 2);
  EXPECT_EQ(xm2_memfile_tell(h), 49690);
  xm2_memfile_seek(h, 5, 1);
  EXPECT_EQ(xm2_memfile_tell(h), 49695);
  xm2_memfile_seek(h, 100, 2);
  EXPECT_EQ(xm2_memfile_tell(h), 49700);
  xm2_memfile_seek(h, -60000, 1);  // before the start: the start
  EXPECT_EQ(xm2_memfile_tell(h), 0);
  xm2_memfile_close(h);
}

TEST(Xm2Callbacks, AllFiveOrNone) {
  xm2_set_file_callbacks(xm2_memfile_open, xm2_memfile_close, xm2_memfile_read, xm2_memfile_seek, xm2_memfile_tell);
  EXPECT_NE(xm2_file_callbacks.tell, nullptr);
  xm2_set_file_callbacks(xm2_memfile_open, xm2_memfile_close, xm2_memfile_read, xm2_memfile_seek, nullptr);
  EXPECT_EQ(xm2_file_callbacks.open, nullptr);
  EXPECT_EQ(xm2_file_callbacks.read, nullptr);
  EXPECT_EQ(xm2_load_song("x", nullptr), nullptr);  // nothing to read with
}

TEST(Xm2Callbacks, FailedOpenGivesNoSong) {
  xm2_set_file_callbacks([](const char*) -> void* { return nullptr; }, xm2_memfile_close, xm2_memfile_read,
                         xm2_memfile_seek, xm2_memfile_tell);
  EXPECT_EQ(xm2_load_song("x", nullptr), nullptr);
  EXPECT_FALSE(xm2_free_song(nullptr));
}

Xm2Song* load(const std::vector<uint8_t>& bytes, Xm2SampleCallback cb = nullptr) {
  static std::vector<uint8_t> kept;
  kept = bytes;
  xm2_memfile_set_module(kept.data(), (int)kept.size());
  xm2_set_file_callbacks(xm2_memfile_open, xm2_memfile_close, xm2_memfile_read, xm2_memfile_seek, xm2_memfile_tell);
  return xm2_load_song("module", cb);
}

TEST(Xm2Load, SongRecordLayoutMatchesTheScenesReads) {
  Xm2Raw m;
  m.header(3, {1, 0}, 2, 0);
  m.pattern(2, {});
  m.pattern(4, {0x81, 5, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80});  // note 5 first
  Xm2Song* s = load(m.b);
  ASSERT_NE(s, nullptr);
  const uint8_t* raw = reinterpret_cast<const uint8_t*>(s);
  const size_t word = sizeof(void*);
  Xm2Pattern* table;
  std::memcpy(&table, raw, word);
  EXPECT_EQ(table, s->patterns);
  uint8_t* cells;
  std::memcpy(&cells, reinterpret_cast<const uint8_t*>(table) + sizeof(Xm2Pattern) + word, word);
  EXPECT_EQ(cells[0], 5);  // pattern 1, row 0, channel 0
  uint16_t channels;
  std::memcpy(&channels, raw + 2 * word + 12, 2);
  EXPECT_EQ(channels, 3);
  EXPECT_EQ(raw[2 * word + 32], 1);  // the order table
  EXPECT_EQ(s->song_length, 2);
  EXPECT_EQ(s->default_global_volume, 64);
  EXPECT_EQ(s->tick_function, &xm2_engine_tick);
  EXPECT_TRUE(xm2_free_song(s));
}

TEST(Xm2Load, OrdersNamingMissingPatternsGetEmptySlots) {
  Xm2Raw m;
  m.header(2, {0, 5, 1}, 3, 0);
  for (int p = 0; p < 3; p++) m.pattern(4, {});
  Xm2Song* s = load(m.b);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->used_patterns, 6);
  EXPECT_EQ(s->pattern_slots, 6);
  for (int p = 3; p < 6; p++) {
    EXPECT_EQ(s->patterns[p].rows, 64) << p;
    ASSERT_NE(s->patterns[p].cells, nullptr);
    for (int i = 0; i < 64 * 2 * 5; i++) ASSERT_EQ(s->patterns[p].cells[i], 0);
  }
  EXPECT_EQ(s->patterns[0].rows, 4);
  xm2_free_song(s);
}

TEST(Xm2Load, CellConversions) {
  Xm2Raw m;
  m.header(2, {0}, 1, 1);
  // Channel 0: note 97 with instrument 129; channel 1: plain 5-byte cell.
  m.pattern(1, {0x83, 97, 129, 10, 1, 2, 3, 4});
  m.instrument(0, 0, 0, 0, {});
  Xm2Song* s = load(m.b);
  ASSERT_NE(s, nullptr);
  const uint8_t* c = s->patterns[0].cells;
  EXPECT_EQ(c[0], 255);
  EXPECT_EQ(c[1], 0);
  EXPECT_EQ(c[2], 0);
  const uint8_t expect[5] = {10, 1, 2, 3, 4};
  EXPECT_EQ(std::memcmp(c + 5, expect, 5), 0);
  xm2_free_song(s);
}

TEST(Xm2Load, SampleDecodingAndLoops) {
  Xm2Raw m;
  m.header(1, {0}, 1, 4);
  m.pattern(1, {});
  m.instrument(3, 0, 0, 0, {1, 1, 0xFF});                      // 8-bit deltas 1, 1, -1
  std::vector<uint8_t> words(1000, 0);
  m.instrument(1000, 200, 400, 0x11, words);                   // 16-bit, forward loop
  m.instrument(4, 1, 2, 0x03, {10, 0, 0, 0});                  // both loop bits
  m.instrument(4, 1, 0, 0x01, {1, 2, 3, 4});                   // loop length 0: no loop
  Xm2Song* s = load(m.b);
  ASSERT_NE(s, nullptr);
  const XmSample* a = s->instruments[0].samples[0];
  ASSERT_EQ(a->length, 3u);
  EXPECT_EQ(a->data[0], 256);
  EXPECT_EQ(a->data[1], 512);
  EXPECT_EQ(a->data[2], 256);
  EXPECT_EQ(a->data[3], 0);  // no loop: the guard point stays 0
  EXPECT_EQ(a->loop_start, 0u);
  EXPECT_EQ(a->loop_length, 3u);
  const XmSample* b = s->instruments[1].samples[0];
  EXPECT_EQ(b->length, 500u);
  EXPECT_EQ(b->loop_start, 100u);
  EXPECT_EQ(b->loop_length, 200u);
  EXPECT_EQ(b->loop_kind, 1);  // forward
  const XmSample* c = s->instruments[2].samples[0];
  EXPECT_EQ(c->loop_kind, 2);  // ping-pong
  EXPECT_EQ(c->data[3], c->data[2]);  // guard: the point before the loop end
  const XmSample* d = s->instruments[3].samples[0];
  EXPECT_EQ(d->loop_kind, 0);
  EXPECT_EQ(d->loop_start, 0u);
  EXPECT_EQ(d->loop_length, 4u);
  // Slots beyond the sample count are the engine's empty sample.
  EXPECT_EQ(s->instruments[0].samples[1], &xm_empty_sample);
  xm2_free_song(s);
}

TEST(Xm2Load, LoopsReachingPastTheSampleAreCut) {
  Xm2Raw m;
  m.header(1, {0}, 1, 1);
  m.pattern(1, {});
  m.instrument(8, 6, 100, 0x01, {1, 1, 1, 1, 1, 1, 1, 1});
  Xm2Song* s = load(m.b);
  ASSERT_NE(s, nullptr);
  const XmSample* a = s->instruments[0].samples[0];
  EXPECT_EQ(a->loop_start, 6u);
  EXPECT_EQ(a->loop_length, 2u);
  EXPECT_EQ(a->data[8], a->data[6]);  // forward guard: the loop start's point
  xm2_free_song(s);
}

std::vector<std::vector<int>> callback_calls;
void fill_samples(void* buffer, int bytes, int bits, int instrument, int sample) {
  callback_calls.push_back({bytes, bits, instrument, sample});
  std::memset(buffer, 3, bytes);
}

TEST(Xm2Load, SampleCallbackFillsTheDataWithoutDeltaDecoding) {
  Xm2Raw m;
  m.header(1, {0}, 1, 2);
  m.pattern(1, {});
  m.instrument(4, 0, 0, 0, {9, 9, 9, 9});
  m.instrument(6, 0, 0, 0x10, {1, 1, 1, 1, 1, 1});  // found after the skipped bytes
  callback_calls.clear();
  Xm2Song* s = load(m.b, fill_samples);
  ASSERT_NE(s, nullptr);
  ASSERT_EQ(callback_calls.size(), 2u);
  EXPECT_EQ(callback_calls[0], (std::vector<int>{4, 8, 0, 0}));
  EXPECT_EQ(callback_calls[1], (std::vector<int>{6, 16, 1, 0}));
  EXPECT_EQ(s->sample_callback, &fill_samples);
  EXPECT_EQ(s->instruments[0].samples[0]->data[0], 3 * 256);
  EXPECT_EQ(s->instruments[0].samples[0]->data[3], 3 * 256);
  EXPECT_EQ(s->instruments[1].samples[0]->length, 3u);
  EXPECT_EQ(s->instruments[1].samples[0]->data[2], 0x0303);
  xm2_free_song(s);
}

TEST(Xm2Load, Refusals) {
  {
    Xm2Raw m;
    m.header(1, {0}, 1, 0);
    m.pattern(1, {});
    m.b[3] = 'X';
    EXPECT_EQ(load(m.b), nullptr);
  }
  {
    Xm2Raw m;
    m.header(1, {0}, 1, 1);
    m.pattern(1, {});
    m.u32(263);
    m.zeros(23);
    m.u16(17);  // 17 samples
    m.zeros(300);
    EXPECT_EQ(load(m.b), nullptr);
  }
  {
    Xm2Raw m;  // more channels than the engine holds
    m.header(33, {0}, 1, 0);
    m.pattern(1, {});
    EXPECT_EQ(load(m.b), nullptr);
  }
  {
    Xm2Raw m;  // a sample longer than the whole file
    m.header(1, {0}, 1, 1);
    m.pattern(1, {});
    m.instrument(1u << 24, 0, 0, 0, {1, 2});
    EXPECT_EQ(load(m.b), nullptr);
  }
}

TEST(Xm2Load, TruncatedModuleLoadsWithZeroedCellsAndSamples) {
  Xm2Raw m;
  m.header(2, {0}, 1, 1);
  m.pattern(4, {0x81, 49, 0x81, 50, 0x81, 51, 0x80, 0x80, 0x80, 0x80, 0x80});
  m.instrument(64, 0, 0, 0, std::vector<uint8_t>(64, 1));
  std::vector<uint8_t> cut(m.b.begin(), m.b.end() - 40);  // half the sample data is missing
  Xm2Song* s = load(cut);
  ASSERT_NE(s, nullptr);
  const XmSample* a = s->instruments[0].samples[0];
  ASSERT_EQ(a->length, 64u);
  EXPECT_EQ(a->data[23], 24 * 256);
  EXPECT_EQ(a->data[24], 24 * 256);  // zero deltas from here on
  EXPECT_EQ(a->data[63], 24 * 256);
  xm2_free_song(s);
  std::vector<uint8_t> header_only(m.b.begin(), m.b.begin() + 340);
  s = load(header_only);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->patterns[0].rows, 0);
  xm2_free_song(s);
}

}  // namespace
