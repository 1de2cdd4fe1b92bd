#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "gfx_decrunch.h"
#include "packer.h"

namespace {

typedef std::vector<unsigned char> Bytes;

// Builds a blob by hand from bits in reading order, independent of the packer.
struct HandBlob {
  std::vector<int> bits;
  void put(unsigned v, int n) {
    for (int i = n - 1; i >= 0; --i) bits.push_back((v >> i) & 1);
  }
  Bytes make(const char* tag, const int widths[4], int length, int skip) const {
    size_t total = bits.size() + skip;
    size_t stream = (total + 7) / 8;
    Bytes b(8 + stream + 4, 0);
    std::memcpy(b.data(), tag, 4);
    for (int k = 0; k < 4; ++k) b[4 + k] = (unsigned char)widths[k];
    for (size_t i = 0; i < bits.size(); ++i) {
      size_t j = i + skip;
      b[8 + stream - 1 - j / 8] |= (unsigned char)(bits[i] << (j % 8));
    }
    b[b.size() - 4] = (unsigned char)(length >> 16);
    b[b.size() - 3] = (unsigned char)(length >> 8);
    b[b.size() - 2] = (unsigned char)length;
    b[b.size() - 1] = (unsigned char)skip;
    return b;
  }
};

const int WIDTHS[4] = {3, 10, 12, 13};

Bytes pack(const Bytes& data, const char* tag = "QZWB", const int* widths = nullptr) {
  PackerOptions o = PACKER_DEFAULTS;
  std::memcpy(o.tag, tag, 4);
  if (widths) std::memcpy(o.widths, widths, sizeof o.widths);
  Bytes blob;
  EXPECT_EQ(packer_pack(data.data(), data.size(), o, blob), 1);
  return blob;
}

// Unpacks as the titles do; the destination has exactly the unpacked length.
bool unpack(const Bytes& blob, Bytes& out) {
  int length = gfx_packed_length((const char*)blob.data(), (int)blob.size());
  if (length == 0) return false;
  out.assign((size_t)length, 0xAA);
  return gfx_decrunch(blob.data(), out.data(), (int)blob.size(), length) == 1;
}

struct Decrunch : ::testing::Test {
  void SetUp() override { std::strcpy(gfx_packed_tag, "QZWB"); }
  void TearDown() override { std::strcpy(gfx_packed_tag, "PP20"); }
};

TEST_F(Decrunch, LengthNeedsTheTitleTag) {
  HandBlob h;
  Bytes blob = h.make("QZWB", WIDTHS, 0x012345, 0);
  EXPECT_EQ(gfx_packed_length((const char*)blob.data(), (int)blob.size()), 0x012345);
  blob[3] = 'A';
  EXPECT_EQ(gfx_packed_length((const char*)blob.data(), (int)blob.size()), 0);
  EXPECT_EQ(gfx_packed_length("QZWB", 4), 0);  // too short to hold a length
  EXPECT_EQ(gfx_packed_length(nullptr, 100), 0);
}

TEST_F(Decrunch, ReadBitsZeroConsumesNothing) {
  HandBlob h;
  h.put(0, 1);  // literal run of one byte
  h.put(0, 2);
  h.put(0x5C, 8);
  Bytes blob = h.make("QZWB", WIDTHS, 1, 5);
  Bytes out;
  ASSERT_TRUE(unpack(blob, out));
  EXPECT_EQ(out, Bytes{0x5C});
  EXPECT_EQ(gfx_read_bits(0), 0);
}

TEST_F(Decrunch, SkipZeroStartsWithTheLastStreamBytesLowestBit) {
  HandBlob h;  // 16 bits: literal 'B', then a match of two bytes at offset 0
  h.put(0, 1);
  h.put(0, 2);
  h.put('B', 8);
  h.put(0, 2);
  h.put(0, 3);
  ASSERT_EQ(h.bits.size(), 16u);
  Bytes blob = h.make("QZWB", WIDTHS, 3, 0);
  EXPECT_EQ(blob[blob.size() - 5] & 1, 0);  // the flag bit
  Bytes out;
  ASSERT_TRUE(unpack(blob, out));
  EXPECT_EQ(out, Bytes(3, 'B'));
}

TEST_F(Decrunch, MatchKindThreeExtrasAddUp) {
  HandBlob h;  // 'A', then kind 3, short offset 0, extras 7, 7, 2: length 21
  h.put(0, 1);
  h.put(0, 2);
  h.put('A', 8);
  h.put(3, 2);
  h.put(0, 1);
  h.put(0, 7);
  h.put(7, 3);
  h.put(7, 3);
  h.put(2, 3);
  Bytes blob = h.make("QZWB", WIDTHS, 22, (8 - h.bits.size() % 8) % 8);
  Bytes out;
  ASSERT_TRUE(unpack(blob, out));
  EXPECT_EQ(out, Bytes(22, 'A'));
  // one byte more than the stream codes: the match would run past the start
  blob[blob.size() - 2] = 23;
  EXPECT_FALSE(unpack(blob, out));
  EXPECT_EQ(out, Bytes(23, 0xAA));
}

TEST_F(Decrunch, PackerBlobsRoundTrip) {
  std::mt19937 rng(12345);
  std::vector<Bytes> inputs;
  inputs.push_back(Bytes{42});
  inputs.push_back(Bytes(100000, 0));
  Bytes random(70000);
  for (auto& c : random) c = (unsigned char)rng();
  inputs.push_back(random);
  std::string text;
  while (text.size() < 50000) text += "THE QUICK BROWN FOX JUMPS OVER THE LAZY DOG - GREETINGS TO ALL ";
  inputs.push_back(Bytes(text.begin(), text.end()));
  Bytes mixed(200000);
  for (size_t i = 0; i < mixed.size(); ++i)
    mixed[i] = (rng() % 4 == 0) ? (unsigned char)rng() : (unsigned char)((i / 7) % 13);
  inputs.push_back(mixed);
  for (int n = 2; n < 40; ++n) inputs.push_back(Bytes(random.begin(), random.begin() + n));

  const int widths[][4] = {{9, 10, 12, 13}, {9, 10, 11, 11}, {1, 2, 3, 4}, {15, 15, 15, 15}};
  for (const Bytes& data : inputs) {
    for (const auto& w : widths) {
      Bytes blob = pack(data, "QZWB", w);
      Bytes out;
      ASSERT_TRUE(unpack(blob, out)) << data.size() << " bytes, widths " << w[0];
      ASSERT_EQ(out, data) << data.size() << " bytes, widths " << w[0];
    }
  }
  // a match codes at most 7 more bytes per 3 bits, so 100000 zeros need about 5.4 KB
  EXPECT_LT(pack(inputs[1]).size(), 6000u);
  EXPECT_LT(pack(inputs[3]).size(), 4000u);
}

TEST_F(Decrunch, TwoBlobsInARowDecodeIndependently) {
  Bytes one(333, 7), two;
  for (int i = 0; i < 5000; ++i) two.push_back((unsigned char)(i * 31 / 17));
  Bytes blob1 = pack(one), blob2 = pack(two), out;
  ASSERT_TRUE(unpack(blob1, out));
  EXPECT_EQ(out, one);
  ASSERT_TRUE(unpack(blob2, out));
  EXPECT_EQ(out, two);
  ASSERT_TRUE(unpack(blob1, out));
  EXPECT_EQ(out, one);
}

TEST_F(Decrunch, DamagedBlobsUnpackNothing) {
  std::string text;
  while (text.size() < 3000) text += "AMIGA RULES! ";
  Bytes data(text.begin(), text.end());
  Bytes blob = pack(data);
  Bytes out;

  // cut short: the trailer is gone or the stream misses bytes
  for (size_t cut = 1; cut < blob.size(); cut += 3) {
    Bytes shorter(blob.begin(), blob.end() - cut);
    int length = gfx_packed_length((const char*)shorter.data(), (int)shorter.size());
    if (length == 0) continue;
    Bytes dest((size_t)length, 0xAA);
    if (!gfx_decrunch(shorter.data(), dest.data(), (int)shorter.size(), length)) {
      EXPECT_EQ(dest, Bytes((size_t)length, 0xAA)) << "cut " << cut;
    }
  }
  // stream truncated at the front, trailer kept
  Bytes front = blob;
  front.erase(front.begin() + 8, front.begin() + 8 + (long)(blob.size() / 2));
  EXPECT_FALSE(unpack(front, out));
  EXPECT_EQ(out, Bytes(data.size(), 0xAA));
  // a length larger than the stream codes
  Bytes longer = blob;
  longer[longer.size() - 3] += 1;
  EXPECT_FALSE(unpack(longer, out));
  // the caller's length disagrees with the blob's
  Bytes dest(data.size() + 10, 0xAA);
  EXPECT_EQ(gfx_decrunch(blob.data(), dest.data(), (int)blob.size(), (int)dest.size()), 0);
  // offset widths the layout cannot hold
  Bytes wide = blob;
  wide[7] = 40;
  EXPECT_FALSE(unpack(wide, out));
  // every single-byte change either decodes inside the bounds or changes nothing
  for (size_t i = 4; i < blob.size(); ++i) {
    Bytes bad = blob;
    bad[i] ^= 0x5A;
    int length = gfx_packed_length((const char*)bad.data(), (int)bad.size());
    if (length == 0 || length > 1 << 20) continue;
    Bytes d((size_t)length, 0xAA);
    if (!gfx_decrunch(bad.data(), d.data(), (int)bad.size(), length)) {
      EXPECT_EQ(d, Bytes((size_t)length, 0xAA)) << "byte " << i;
    }
  }
}

TEST_F(Decrunch, PackerRefusesWhatTheLayoutCannotHold) {
  PackerOptions o = PACKER_DEFAULTS;
  Bytes out, empty;
  EXPECT_EQ(packer_pack(empty.data(), 0, o, out), 0);
  Bytes big(0x1000000, 1);
  EXPECT_EQ(packer_pack(big.data(), big.size(), o, out), 0);
  o.widths[2] = 25;
  Bytes one{1};
  EXPECT_EQ(packer_pack(one.data(), 1, o, out), 0);
}

}  // namespace
