// The SC68 container: what a file says, and every way a bad one is refused.
#include <gtest/gtest.h>
#include "api68.h"
#include "sc68_file.h"
#include "sc68_write.h"

static std::vector<uint8_t> code(size_t n = 16) {
  std::vector<uint8_t> c(n, 0x4E);
  for (size_t i = 1; i < n; i += 2) c[i] = 0x75;   // rts
  return c;
}

static Sc68PackDisk one_track() {
  Sc68PackDisk d;
  d.name = "disk";
  d.tracks.emplace_back();
  d.tracks[0].data = code();
  return d;
}

// A file from raw chunks, for shapes the writer would never make.
static std::vector<uint8_t> raw(const std::vector<std::pair<std::string, std::vector<uint8_t>>>& chunks) {
  std::vector<uint8_t> f(SC68_IDENT, SC68_IDENT + 56);
  size_t head = f.size();
  f.insert(f.end(), {'S', 'C', '6', '8', 0, 0, 0, 0});
  for (auto& c : chunks) {
    f.insert(f.end(), c.first.begin(), c.first.end());
    uint32_t n = (uint32_t)c.second.size();
    f.insert(f.end(), {(uint8_t)n, (uint8_t)(n >> 8), (uint8_t)(n >> 16), (uint8_t)(n >> 24)});
    f.insert(f.end(), c.second.begin(), c.second.end());
  }
  uint32_t n = (uint32_t)(f.size() - head - 8);
  for (int i = 0; i < 4; i++) f[head + 4 + i] = (uint8_t)(n >> (8 * i));
  return f;
}

static std::vector<uint8_t> le(uint32_t v) { return {(uint8_t)v, (uint8_t)(v >> 8), (uint8_t)(v >> 16), (uint8_t)(v >> 24)}; }

TEST(Lib68Loader, DefaultsAndFields) {
  Sc68PackDisk d = one_track();
  d.tracks.emplace_back();                 // second track reuses the data
  d.tracks[1].seconds = 3;
  d.tracks[1].rate = 200;
  d.tracks[1].hw = 4;
  d.tracks[1].load_addr = 0x10000;
  d.tracks[1].name = "two";
  d.tracks[1].d0 = 7;
  d.default_track = 2;
  std::vector<uint8_t> f = sc68_pack(d);
  Sc68Disk disk;
  ASSERT_EQ(sc68_parse(f.data(), f.size(), &disk), SC68_OK);
  EXPECT_EQ(disk.track_count, 2);
  EXPECT_EQ(disk.default_track, 2);
  EXPECT_STREQ(disk.name, "disk");
  const Sc68Track& a = disk.track[0];
  EXPECT_EQ(a.load_addr, 0x8000u);
  EXPECT_EQ(a.rate, 50u);
  EXPECT_EQ(a.hw, 1u);
  EXPECT_EQ(a.frames, 0u);
  EXPECT_EQ(a.size, 16u);
  EXPECT_STREQ(a.name, "disk");
  EXPECT_STREQ(a.author, "???");
  const Sc68Track& b = disk.track[1];
  EXPECT_EQ(b.data, a.data);
  EXPECT_EQ(b.frames, 600u);
  EXPECT_EQ(b.hw, 4u);
  EXPECT_EQ(b.load_addr, 0x10000u);
  EXPECT_EQ(b.d0, 7u);
  EXPECT_STREQ(b.name, "two");
}

struct BadCase { const char* what; std::vector<uint8_t> file; int error; };

TEST(Lib68Loader, BadFilesAreRefused) {
  std::vector<uint8_t> good = sc68_pack(one_track());
  std::vector<uint8_t> ident = good;
  ident[5] ^= 1;
  std::vector<uint8_t> big_head = good;
  big_head[60] += 1;                       // SC68 chunk one byte longer than the file
  std::vector<uint8_t> data = code();
  std::vector<BadCase> cases = {
    {"empty", {}, SC68_ERR_SHORT},
    {"ident", ident, SC68_ERR_IDENT},
    {"outer size", big_head, SC68_ERR_CHUNK},
    {"no track", raw({{"SCFN", {'a', 0}}}), SC68_ERR_NO_TRACK},
    {"not a chunk", raw({{"SCMU", {}}, {"XXDA", data}}), SC68_ERR_CHUNK},
    {"chunk past end", [&] { auto f = raw({{"SCMU", {}}, {"SCDA", data}}); f[f.size() - 20] = 0x40; return f; }(), SC68_ERR_CHUNK},
    {"no data", raw({{"SCMU", {}}, {"SCFQ", le(50)}}), SC68_ERR_NO_DATA},
    {"empty data", raw({{"SCMU", {}}, {"SCDA", {}}}), SC68_ERR_NO_DATA},
    {"short integer", raw({{"SCMU", {}}, {"SCAT", {0, 0x80}}, {"SCDA", data}}), SC68_ERR_VALUE},
    {"rate", raw({{"SCMU", {}}, {"SCFQ", le(5000)}, {"SCDA", data}}), SC68_ERR_VALUE},
    {"odd address", raw({{"SCMU", {}}, {"SCAT", le(0x8001)}, {"SCDA", data}}), SC68_ERR_MEMORY},
    {"low address", raw({{"SCMU", {}}, {"SCAT", le(0x100)}, {"SCDA", data}}), SC68_ERR_MEMORY},
    {"high address", raw({{"SCMU", {}}, {"SCAT", le(0xFFFFFFF0u)}, {"SCDA", data}}), SC68_ERR_MEMORY},
    {"too large", raw({{"SCMU", {}}, {"SCAT", le(0x7F000)}, {"SCDA", std::vector<uint8_t>(0x1000, 0x4E)}}), SC68_ERR_MEMORY},
    {"external replay", raw({{"SCMU", {}}, {"SCRE", {'r', 'p', 0}}, {"SCDA", data}}), SC68_ERR_EXTERNAL},
  };
  for (const BadCase& c : cases) {
    SCOPED_TRACE(c.what);
    Sc68Disk disk;
    EXPECT_EQ(sc68_parse(c.file.empty() ? nullptr : c.file.data(), c.file.size(), &disk), c.error);
    api68_t* api = api68_init(nullptr);
    ASSERT_NE(api, nullptr);
    int len = (int)c.file.size();
    EXPECT_NE(api68_load_mem(api, c.file.empty() ? "" : (const char*)c.file.data(), len ? len : 1), 0);
    EXPECT_NE(api68_play(api, 1), 0);
    api68_shutdown(api);
  }
}

TEST(Lib68Loader, EveryTruncationIsRefused) {
  Sc68PackDisk d = one_track();
  d.tracks[0].frames = 100;
  d.tracks[0].name = "name";
  std::vector<uint8_t> f = sc68_pack(d);
  Sc68Disk disk;
  ASSERT_EQ(sc68_parse(f.data(), f.size(), &disk), SC68_OK);
  for (size_t n = 0; n < f.size(); n++) {
    std::vector<uint8_t> cut(f.begin(), f.begin() + (long)n);   // own block: reads past it are caught
    EXPECT_NE(sc68_parse(cut.data(), n, &disk), SC68_OK) << n;
  }
}

TEST(Lib68Loader, PaddedOddChunksAreRead) {
  std::vector<uint8_t> f = raw({{"SCFN", {'a', 'b', 0}}, {"SCMU", {}}, {"SCDA", code()}});
  size_t at = 56 + 8 + 8 + 3;                 // just behind the odd-sized SCFN
  f.insert(f.begin() + (long)at, 0);
  uint32_t n = (uint32_t)(f.size() - 64);
  for (int i = 0; i < 4; i++) f[60 + i] = (uint8_t)(n >> (8 * i));
  Sc68Disk disk;
  ASSERT_EQ(sc68_parse(f.data(), f.size(), &disk), SC68_OK);
  EXPECT_STREQ(disk.name, "ab");
  EXPECT_EQ(disk.track[0].size, 16u);
}

TEST(Lib68Loader, UnterminatedStringsStayInside) {
  std::vector<uint8_t> name(200, 'x');
  std::vector<uint8_t> f = raw({{"SCFN", name}, {"SCMU", {}}, {"SCMN", {'a', 'b'}}, {"SCDA", code()}});
  Sc68Disk disk;
  ASSERT_EQ(sc68_parse(f.data(), f.size(), &disk), SC68_OK);
  EXPECT_EQ(strlen(disk.name), (size_t)SC68_TEXT - 1);
  EXPECT_STREQ(disk.track[0].name, "ab");
}
