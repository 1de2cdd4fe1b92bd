// Module loader: pattern slots, empty patterns, sample forms, the title, and
// modules that must be refused or loaded within their bounds.
#include <gtest/gtest.h>

#include <cstring>

#include "xm_test_util.h"

namespace {

uint32_t rd16(const std::vector<uint8_t>& b, size_t at) { return b[at] | (b[at + 1] << 8); }
uint32_t rd32(const std::vector<uint8_t>& b, size_t at) { return rd16(b, at) | (rd16(b, at + 2) << 16); }

size_t first_instrument(const std::vector<uint8_t>& b) {
  size_t at = 60 + rd32(b, 60);
  for (uint32_t p = 0; p < rd16(b, 70); p++) at += rd32(b, at) + rd16(b, at + 7);
  return at;
}

class XmLoad : public ::testing::Test {
 protected:
  void TearDown() override { xm_render_close(); }
  int open(const std::vector<uint8_t>& b, int layout) {
    bytes = b;
    return xm_render_open(bytes.data(), (uint32_t)bytes.size(), layout, 0);
  }
  std::vector<uint8_t> bytes;
};

TEST_F(XmLoad, OrdersBeyondStoredPatternsPlayEmpty64RowPatterns) {
  XmOpened m = xm_open_fixture("missing_patterns");
  ASSERT_TRUE(m.ok);
  EXPECT_EQ(xm_offline.song.pattern_slots, 6);
  for (int p = 3; p < 6; p++) {
    EXPECT_EQ(xm_offline.song.patterns[p].rows, 64);
    ASSERT_NE(xm_offline.song.patterns[p].cells, nullptr);
    for (int i = 0; i < 64 * 2 * 5; i++) ASSERT_EQ(xm_offline.song.patterns[p].cells[i], 0);
  }
  std::vector<std::pair<int, int>> rows = xm_row_starts(4 + 64 + 1);
  EXPECT_EQ(rows[4 + 63], std::make_pair(1, 63));
  EXPECT_EQ(rows[4 + 64], std::make_pair(2, 0));
}

TEST_F(XmLoad, PatternWithPackedSizeZero) {
  XmOpened m = xm_open_fixture("packed_empty", 1);
  ASSERT_TRUE(m.ok);
  EXPECT_EQ(xm_offline.song.patterns[0].rows, 12);
  ASSERT_NE(xm_offline.song.patterns[0].cells, nullptr);
  for (int i = 0; i < 12 * 2 * 5; i++) ASSERT_EQ(xm_offline.song.patterns[0].cells[i], 0);
  xm_render_close();
  // The second layout keeps no cells and passes its rows without channel work.
  m = xm_open_fixture("packed_empty", 2);
  ASSERT_TRUE(m.ok);
  EXPECT_EQ(xm_offline.song.patterns[0].cells, nullptr);
  std::vector<std::pair<int, int>> rows = xm_row_starts(13);
  EXPECT_EQ(rows[11], std::make_pair(0, 11));
  EXPECT_EQ(rows[12], std::make_pair(1, 0));
  EXPECT_NE(xm_offline.channels[0].voice->sample, nullptr);  // the first note of pattern 1
}

TEST_F(XmLoad, InstrumentBeyondTheCountBecomesNone) {
  XmOpened m = xm_open_fixture("bad_instrument");
  ASSERT_TRUE(m.ok);
  EXPECT_EQ(xm_offline.song.patterns[0].cells[1], 0);
  EXPECT_EQ(xm_offline.song.patterns[0].cells[5 + 1], 2);
}

TEST_F(XmLoad, SampleForms) {
  for (int layout = 1; layout <= 2; layout++) {
    XmOpened m = xm_open_fixture("samples", layout);
    ASSERT_TRUE(m.ok);
    const XmInstrument& ins = xm_offline.song.instruments[0];
    ASSERT_EQ(ins.sample_count, 8u);
    const XmSample* d = ins.samples[0];
    EXPECT_EQ(d->length, 3u);
    EXPECT_EQ(d->data[0], 256);
    EXPECT_EQ(d->data[1], 512);
    EXPECT_EQ(d->data[2], 256);
    const XmSample* w = ins.samples[1];  // 1000 bytes of 16-bit data
    EXPECT_EQ(w->is16, 1);
    EXPECT_EQ(w->length, 500u);
    EXPECT_EQ(w->loop_start, 100u);
    EXPECT_EQ(w->loop_length, 200u);
    const XmSample* n = ins.samples[2];  // forward loop of length 0: no loop
    EXPECT_EQ(n->loop_kind, 0);
    EXPECT_EQ(n->loop_start, 0u);
    EXPECT_EQ(n->loop_length, n->length);
    const XmSample* k3 = ins.samples[3];
    EXPECT_EQ(k3->loop_kind, 3);
    if (layout == 1) {
      EXPECT_EQ(k3->data[6], 0);
    }
    const XmSample* pk = ins.samples[4];
    const int packed[] = {0, 1, 3, 7, 15, -1, 0};
    ASSERT_EQ(pk->length, 7u);
    for (int i = 0; i < 7; i++) EXPECT_EQ(pk->data[i], packed[i] * 256) << i;
    EXPECT_EQ(ins.samples[5]->data[4], 40 * 256);  // ping-pong: copy of the last point
    EXPECT_EQ(ins.samples[6]->data[4], 20 * 256);  // forward to the end: the loop start's point
    const XmSample* mid = ins.samples[7];          // loop 1..3 of 6 points
    if (layout == 1) {
      EXPECT_EQ(mid->data[3], 40 * 256);  // the data after the loop end stays
      EXPECT_EQ(mid->data[6], 20 * 256);
    } else {
      EXPECT_EQ(mid->data[3], 20 * 256);  // the extra point replaces the loop end's sample
    }
    xm_render_close();
  }
}

TEST_F(XmLoad, TitleDropsControlAndHighBytes) {
  std::vector<uint8_t> b = xm_fixture("orders");
  const char name[20] = {'A', 0x01, 'B', (char)0x80, 'C', 0x1F, 'D'};
  std::memcpy(&b[17], name, 20);
  ASSERT_TRUE(open(b, 1));
  EXPECT_STREQ(xm_offline.title, "ABCD");
}

TEST_F(XmLoad, RefusedAndAcceptedHeaders) {
  const std::vector<uint8_t> base = xm_fixture("samples");
  ASSERT_FALSE(base.empty());
  const size_t ins = first_instrument(base);
  const size_t packed_type = ins + 263 + 4 * 40 + 14;
  struct Case {
    const char* what;
    size_t at;
    int size;  // 1, 2 or 4 bytes
    uint32_t value;
    int layout;
    int accepted;
  } cases[] = {
      {"magic", 3, 1, 'x', 1, 0},
      {"magic, second layout", 3, 1, 'x', 2, 1},
      {"33 channels", 68, 2, 33, 1, 0},
      {"32 channels", 68, 2, 32, 1, 1},
      {"65 channels", 68, 2, 65, 2, 0},
      {"64 channels", 68, 2, 64, 2, 1},
      {"song length 0", 64, 2, 0, 2, 0},
      {"song length 0, first layout", 64, 2, 0, 1, 1},
      {"song length 257", 64, 2, 257, 1, 0},
      {"song length 257, second layout", 64, 2, 257, 2, 0},
      {"no stored pattern", 70, 2, 0, 2, 0},
      {"257 stored patterns", 70, 2, 257, 1, 0},
      {"17 samples", ins + 27, 1, 17, 1, 0},
      {"17 samples, second layout", ins + 27, 1, 17, 2, 0},
      {"sample count 0x0108: its low byte", ins + 27, 2, 0x0108, 1, 1},
      {"sample count 0x0108: its low byte, second layout", ins + 27, 2, 0x0108, 2, 1},
      {"sample header size 41", ins + 29, 4, 41, 2, 0},
      {"sample of 2^22 points", ins + 263, 4, 1u << 22, 2, 0},
      {"sample longer than the module", ins + 263, 4, 0x7FFFFFFF, 1, 1},
      {"4-bit packed 16-bit sample", packed_type, 1, 0x10, 1, 0},
      {"4-bit packed 16-bit sample, second layout", packed_type, 1, 0x10, 2, 1},
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> b = base;
    for (int i = 0; i < c.size; i++) b[c.at + i] = (uint8_t)(c.value >> (8 * i));
    EXPECT_EQ(open(b, c.layout), c.accepted) << c.what;
    if (c.accepted) {
      std::vector<int16_t> out(2 * 4096);
      EXPECT_EQ(xm_render_frames(out.data(), 4096), 4096) << c.what;
    }
    xm_render_close();
  }
}

TEST_F(XmLoad, EnvelopeCountsAndIndicesStayInsideTheTable) {
  std::vector<uint8_t> b = xm_fixture("envelope");
  const size_t counts = first_instrument(b) + 33 + 192;
  b[counts] = 200;     // volume points
  b[counts + 2] = 150;  // sustain point
  b[counts + 4] = 99;   // loop end
  ASSERT_TRUE(open(b, 1));
  const XmInstrument& ins = xm_offline.song.instruments[0];
  EXPECT_EQ(ins.vol_points, 12);
  EXPECT_EQ(ins.vol_type & 6, 0);
  std::vector<int16_t> out(2 * 44100);
  EXPECT_EQ(xm_render_frames(out.data(), 44100), 44100);
}

TEST_F(XmLoad, EveryTruncationLoadsOrIsRefusedSafely) {
  const std::vector<uint8_t> full = xm_fixture("samples");
  const std::vector<uint8_t> full2 = xm_fixture("envelope");
  for (const std::vector<uint8_t>* src : {&full, &full2}) {
    for (size_t n = 0; n <= src->size(); n += 7) {
      for (int layout = 1; layout <= 2; layout++) {
        std::vector<uint8_t> cut(src->begin(), src->begin() + n);
        if (open(cut, layout)) {
          std::vector<int16_t> out(2 * 2048);
          EXPECT_EQ(xm_render_frames(out.data(), 2048), 2048);
        }
        xm_render_close();
      }
    }
  }
}

TEST_F(XmLoad, ChannelCountIsTheFieldsLowByte) {
  std::vector<uint8_t> b = xm_fixture("samples");
  ASSERT_FALSE(b.empty());
  const int channels = b[68];
  b[69] = 1;  // a high byte that is not read
  for (int layout = 1; layout <= 2; layout++) {
    ASSERT_TRUE(open(b, layout)) << layout;
    EXPECT_EQ(xm_offline.song.channel_count, channels) << layout;
    xm_render_close();
  }
}

// An instrument without samples stored with the short 29-byte header, ahead
// of one with samples: both layouts find the second instrument's samples.
TEST_F(XmLoad, ShortHeaderOfAnInstrumentWithoutSamples) {
  const std::vector<uint8_t> base = xm_fixture("samples");
  ASSERT_FALSE(base.empty());
  const size_t at = first_instrument(base);
  std::vector<uint8_t> empty(29, 0);
  empty[0] = 29;
  std::vector<uint8_t> b = base;
  b.insert(b.begin() + at, empty.begin(), empty.end());
  b[72] += 1;
  for (int layout = 1; layout <= 2; layout++) {
    ASSERT_TRUE(open(base, layout));
    std::vector<std::vector<int16_t>> expected;
    for (uint32_t k = 0; k < xm_offline.song.instruments[0].sample_count; k++) {
      const XmSample* s = xm_offline.song.instruments[0].samples[k];
      expected.emplace_back(s->data, s->data + s->length);
    }
    xm_render_close();
    ASSERT_TRUE(open(b, layout)) << layout;
    ASSERT_EQ(xm_offline.song.instrument_count, 2);
    const XmInstrument& ins = xm_offline.song.instruments[1];
    ASSERT_EQ(ins.sample_count, expected.size()) << layout;
    for (size_t k = 0; k < expected.size(); k++) {
      const XmSample* s = ins.samples[k];
      EXPECT_EQ(std::vector<int16_t>(s->data, s->data + s->length), expected[k]) << layout << " sample " << k;
    }
    xm_render_close();
  }
}

// A seek outside the module leaves a file source where it is in the second
// layout, as it does a memory source: both load the same samples.
TEST_F(XmLoad, FileAndMemorySourcesAgreeOnSeeksOutsideTheModule) {
  std::vector<uint8_t> b = xm_fixture("samples");
  ASSERT_FALSE(b.empty());
  // A header size that puts the first pattern far beyond the module; the
  // position stays right after the header, where the patterns are.
  const uint32_t lie = 0x7FFFFF00u;
  for (int i = 0; i < 4; i++) b[60 + i] = (uint8_t)(lie >> (8 * i));
  const std::string path = ::testing::TempDir() + "xm_seek_outside.xm";
  FILE* f = std::fopen(path.c_str(), "wb");
  ASSERT_TRUE(f);
  std::fwrite(b.data(), 1, b.size(), f);
  std::fclose(f);

  ASSERT_TRUE(open(b, 2));
  std::vector<uint32_t> lengths;
  for (uint32_t k = 0; k < xm_offline.song.instruments[0].sample_count; k++)
    lengths.push_back(xm_offline.song.instruments[0].samples[k]->length);
  xm_render_close();
  ASSERT_FALSE(lengths.empty());

  xm_offline.layout = xm_layout_get(2);
  xm_offline.source = &xm_file_ops;
  ASSERT_TRUE(xm_open_module(&xm_offline, path.c_str()));
  std::vector<uint32_t> from_file;
  for (uint32_t k = 0; k < xm_offline.song.instruments[0].sample_count; k++)
    from_file.push_back(xm_offline.song.instruments[0].samples[k]->length);
  xm_release_module(&xm_offline);
  xm_offline.source = &xm_memory_ops;
  xm_offline.layout = xm_layout_get(1);
  std::remove(path.c_str());
  EXPECT_EQ(from_file, lengths);
}

}  // namespace
