// The score text, its compiled song data and the SC68 files the kit writes.
#include "generate.h"
#include "sc68_file.h"
#include "score.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

TEST(Score, GeneratedScoresRoundTripAndDependOnTheSeed) {
  for (const char* chip : {"ym", "paula"}) {
    GenerateOptions o;
    o.chip = chip;
    o.seed = "remake-001";
    Score a = generate_score(o);
    std::string text = score_write(a);
    Score b;
    std::string err;
    ASSERT_TRUE(score_parse(text, &b, &err)) << err;
    EXPECT_EQ(score_write(b), text);
    uint32_t fa = 0, fb = 0;
    EXPECT_EQ(score_compile(a, &fa, &err), score_compile(b, &fb, &err));
    EXPECT_GT(fa, 0u);
    o.seed = "remake-002";
    EXPECT_NE(score_write(generate_score(o)), text);
  }
}

TEST(Score, NoteNames) {
  EXPECT_EQ(score_note_number("C-0"), 1);
  EXPECT_EQ(score_note_number("A-4"), 58);
  EXPECT_EQ(score_note_number("C#4"), 50);
  EXPECT_EQ(score_note_name(50), "C#4");
  EXPECT_EQ(score_note_number("H-4"), 0);
}

TEST(Score, MistakesAreReportedWithTheirLine) {
  const char* bad[] = {
      "pattern p 1\n C-4 nobody | ... | ...\norder p\n",  // unknown instrument
      "pattern p 2\n ... | ... | ...\norder p\n",         // short of rows
      "pattern p 1\n ... | ...\norder p\n",               // too few cells
      "order q\n",                                         // unknown pattern
      "speed 0\n",
  };
  for (const char* text : bad) {
    Score s;
    std::string err;
    EXPECT_FALSE(score_parse(text, &s, &err)) << text;
    EXPECT_FALSE(err.empty());
  }
}

uint32_t le32(const std::vector<uint8_t>& f, size_t at) {
  return f[at] | f[at + 1] << 8 | f[at + 2] << 16 | (uint32_t)f[at + 3] << 24;
}

TEST(Sc68File, LayoutSizeAndPlacedByte) {
  Sc68Track t;
  t.disk_name = "Tune";
  t.data.assign(600, 0x4e);
  t.data[12] = 0xab;
  t.data_byte = 12;
  t.file_offset = 194;
  t.file_size = 20139;
  std::vector<uint8_t> f;
  std::string err;
  ASSERT_TRUE(sc68_write(t, &f, &err)) << err;
  ASSERT_EQ(f.size(), 20139u);
  EXPECT_EQ(std::memcmp(f.data(), "SC68 Music-file / (c) (BeN)jamin Gerard / SasHipA-Dev  \0", 56), 0);
  EXPECT_EQ(std::memcmp(&f[56], "SC68", 4), 0);
  EXPECT_EQ(le32(f, 60), f.size() - 64);
  EXPECT_EQ(f[194], 0xab);
  // Walk the chunks: each size keeps inside the file and the last is SCEF.
  size_t at = 64;
  std::string last;
  while (at + 8 <= f.size()) {
    last.assign((const char*)&f[at], 4);
    at += 8 + le32(f, at + 4);
  }
  EXPECT_EQ(at, f.size());
  EXPECT_EQ(last, "SCEF");
  // A size too small or a placement too early is refused.
  t.file_size = 100;
  EXPECT_FALSE(sc68_write(t, &f, &err));
  t.file_size = 0;
  t.file_offset = 40;
  EXPECT_FALSE(sc68_write(t, &f, &err));
  // The start value's low byte (image byte 17) at offset 220 of a 25153-byte tune.
  t.data[17] = 0x01;
  t.data_byte = 17;
  t.file_offset = 220;
  t.file_size = 25153;
  ASSERT_TRUE(sc68_write(t, &f, &err)) << err;
  EXPECT_EQ(f.size(), 25153u);
  EXPECT_EQ(f[220], 0x01);
  EXPECT_EQ(f[220 - 17 + 12], 0xab);
}

}  // namespace
