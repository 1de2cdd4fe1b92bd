// The picture generator: each kind in each format, sizes, determinism, limits.
#include "../common/test_files.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

int run(const std::string& args) {
  std::string command = std::string(PICGEN) + " " + args + " 2>/dev/null";
  return std::system(command.c_str());
}

std::string tmp(const std::string& name) { return std::string(PICGEN_TMP) + "/" + name; }

TEST(Picgen, EveryKindInEveryFormat) {
  const char* kinds[] = {"starfield", "checkerboard", "plasma", "landscape", "bands"};
  for (const char* kind : kinds) {
    std::string base = std::string("--kind ") + kind + " --size 64x40 --seed 5 ";
    ASSERT_EQ(run(base + "--format rgba --pitch 128 --output " + tmp("p.rgba")), 0) << kind;
    std::vector<unsigned char> rgba = test_read_file(tmp("p.rgba"));
    EXPECT_EQ(rgba.size(), 128u * 40 * 4) << kind;
    EXPECT_EQ(rgba[3], 255) << "drawn pixels are opaque";
    EXPECT_EQ(rgba[64 * 4 + 3], 0) << "the rest of the row is left empty";
    ASSERT_EQ(run(base + "--format indexed --max-colours 16 --palette " + tmp("p.pal") + " --output " + tmp("p.idx")), 0);
    std::vector<unsigned char> idx = test_read_file(tmp("p.idx")), pal = test_read_file(tmp("p.pal"));
    EXPECT_EQ(idx.size(), 64u * 40) << kind;
    EXPECT_LE(pal.size(), 17u * 3) << kind;
    for (unsigned char i : idx) ASSERT_LT((size_t)i * 3, pal.size()) << kind;
    ASSERT_EQ(run(base + "--format bmp --output " + tmp("p.bmp")), 0);
    std::vector<unsigned char> bmp = test_read_file(tmp("p.bmp"));
    ASSERT_GE(bmp.size(), 54u);
    EXPECT_EQ(bmp[0], 'B');
    EXPECT_EQ(bmp.size(), 54u + 64 * 3 * 40) << kind;  // rows of 192 bytes need no padding
  }
}

TEST(Picgen, PicturesFollowTheirOptions) {
  // A starfield of 30 stars lights at most 30 pixels; the same seed draws the
  // same sky and another seed another.
  ASSERT_EQ(run("--kind starfield --size 100x100 --count 30 --seed 9 --output " + tmp("a.rgba")), 0);
  ASSERT_EQ(run("--kind starfield --size 100x100 --count 30 --seed 9 --output " + tmp("b.rgba")), 0);
  ASSERT_EQ(run("--kind starfield --size 100x100 --count 30 --seed 10 --output " + tmp("c.rgba")), 0);
  std::vector<unsigned char> a = test_read_file(tmp("a.rgba"));
  int lit = 0;
  for (size_t i = 0; i < a.size(); i += 4) lit += a[i] != 0;
  EXPECT_GT(lit, 25);
  EXPECT_LE(lit, 30);
  EXPECT_EQ(a, test_read_file(tmp("b.rgba")));
  EXPECT_NE(a, test_read_file(tmp("c.rgba")));
  // A checkerboard leaves everything above its horizon black.
  ASSERT_EQ(run("--kind checkerboard --size 80x60 --horizon 20 --colours FFFFFF,FF0000 --output " + tmp("d.rgba")), 0);
  std::vector<unsigned char> d = test_read_file(tmp("d.rgba"));
  for (int y = 0; y <= 20; y++)
    for (int x = 0; x < 80; x++) ASSERT_EQ(d[(size_t)(y * 80 + x) * 4], 0) << x << "," << y;
  EXPECT_NE(d[(size_t)(59 * 80 + 40) * 4], 0);
  // Bands run from the first colour at the top to the last at the bottom.
  ASSERT_EQ(run("--kind bands --size 4x11 --colours 000000,FF0000 --output " + tmp("e.rgba")), 0);
  std::vector<unsigned char> e = test_read_file(tmp("e.rgba"));
  EXPECT_EQ(e[0], 0);
  EXPECT_EQ(e[(size_t)(10 * 4) * 4], 255);
  EXPECT_NEAR(e[(size_t)(5 * 4) * 4], 128, 1);
}

TEST(Picgen, BadOptionsFail) {
  const char* bad[] = {"--kind starfield --output x",                         // no size
                       "--kind nothing --size 8x8 --output " PICGEN_TMP "/x",  // unknown kind
                       "--kind bands --size 8x8 --format gif --output x",
                       "--kind bands --size 8x8 --pitch 4 --output x",
                       "--kind bands --size 8x8 --colours GG0000 --output x",
                       "--kind bands --size 9000x8 --output x"};
  for (const char* args : bad) EXPECT_NE(run(args), 0) << args;
}

}  // namespace
