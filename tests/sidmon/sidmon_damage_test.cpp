// Damaged modules: truncated, offsets pointing outside, random damage. Each
// is refused or plays without reading outside the module (run under the
// address sanitizer in the sanitizer build).
#include <gtest/gtest.h>

#include "sidmon.h"
#include "sidmon_fixture.h"

namespace {

struct Case {
  const char* file;
  int driver;
  int step;  // truncation step
};
const Case CASES[] = {
    {"dm1-tone.dm", SIDMON_DRIVER_DM1, 1},      {"dm1-sample.dm", SIDMON_DRIVER_DM1, 3},
    {"dm2-tone.dm", SIDMON_DRIVER_DM2, 7},      {"sm1-tone.sid", SIDMON_DRIVER_SIDMON1, 3},
    {"sm1-sample.sid", SIDMON_DRIVER_SIDMON1, 11}, {"sm1-builtin.sid", SIDMON_DRIVER_SIDMON1, 29},
    {"sm1-v1444.sid", SIDMON_DRIVER_SIDMON1, 13}, {"sm2-tone.sd2", SIDMON_DRIVER_SIDMON2, 1},
    {"sm2-negate.sd2", SIDMON_DRIVER_SIDMON2, 1},
};

// Renders a little of a song made from a copy of exactly `size` bytes (so
// the sanitizer sees any read past them).
int play(int driver, const uint8_t* data, size_t size) {
  std::vector<uint8_t> copy(data, data + size);
  const SidmonDriver* d = &sidmon_drivers[driver];
  TrackerSong* song = d->create_song(copy.empty() ? nullptr : copy.data(), (int)size);
  if (!song) return -1;
  static int16_t pcm[SIDMON_BLOCK_FRAMES * 2];
  sidmon_mixer_render(song->mixer, song, d, pcm);
  int loaded = song->loaded;
  sidmon_song_free(song);
  return loaded;
}

TEST(SidmonDamage, TruncatedModulesAreRefusedOrPlaySafely) {
  for (const Case& c : CASES) {
    std::vector<uint8_t> module = fixture(c.file);
    ASSERT_FALSE(module.empty()) << c.file;
    EXPECT_GT(play(c.driver, module.data(), module.size()), 0) << c.file;
    int refused = 0;
    for (size_t n = 0; n < module.size(); n += (size_t)c.step) refused += play(c.driver, module.data(), n) == 0;
    EXPECT_GT(refused, 0) << c.file;
    // A module cut inside its song header is always refused.
    EXPECT_EQ(play(c.driver, module.data(), 20), 0) << c.file;
  }
}

// The base position of a SidMon 1 module, found as the writer lays it out.
size_t sidmon1_base(const std::vector<uint8_t>& m) {
  for (size_t p = 0; p + 8 <= m.size(); p += 2)
    if (m[p] == 0x41 && m[p + 1] == 0xFA && m[p + 4] == 0xD1 && m[p + 5] == 0xE8)
      return p + 2 + (size_t)((m[p + 2] << 8) | m[p + 3]);
  return 0;
}

TEST(SidmonDamage, Sidmon1OffsetsOutsideTheModuleAreRefused) {
  for (const char* file : {"sm1-tone.sid", "sm1-sample.sid", "sm1-builtin.sid"}) {
    const std::vector<uint8_t> module = fixture(file);
    const size_t base = sidmon1_base(module);
    ASSERT_GT(base, 44u);
    const uint32_t bad[] = {0xFFFFFF00u, (uint32_t)module.size(), 0x7FFFFFFFu};
    for (int i = 0; i < 11; i++) {
      for (uint32_t value : bad) {
        std::vector<uint8_t> m = module;
        const size_t at = base - 44 + 4 * (size_t)i;
        for (int k = 0; k < 4; k++) m[at + (size_t)k] = (uint8_t)(value >> (24 - 8 * k));
        // The last entry 1 marks built-in samples; anything else is an offset.
        EXPECT_EQ(play(SIDMON_DRIVER_SIDMON1, m.data(), m.size()), 0) << file << " offset " << i;
      }
    }
    // A code pattern whose displacement points past the end.
    std::vector<uint8_t> m = module;
    m[0x22] = 0xFF, m[0x23] = 0xF0;
    EXPECT_EQ(play(SIDMON_DRIVER_SIDMON1, m.data(), m.size()), 0) << file;
  }
}

TEST(SidmonDamage, RandomDamagePlaysSafely) {
  uint32_t seed = 12345;
  auto next = [&] { return seed = seed * 1664525u + 1013904223u; };
  for (const Case& c : CASES) {
    const std::vector<uint8_t> module = fixture(c.file);
    for (int round = 0; round < 60; round++) {
      std::vector<uint8_t> m = module;
      int hits = 1 + (int)(next() % 8);
      for (int k = 0; k < hits; k++) m[next() % m.size()] = (uint8_t)(next() >> 24);
      play(c.driver, m.data(), m.size());
    }
  }
}

}  // namespace
