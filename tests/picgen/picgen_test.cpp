// The picture generator: each kind in each format, sizes, determinism, limits.
#include "../common/test_files.h"

#include <gtest/gtest.h>

#include <algorithm>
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
  // Holes: the rectangles (clipped to the picture) in the second colour, the
  // frame in the first; indexed with a black frame, 1 in the holes and 0 elsewhere.
  ASSERT_EQ(run("--kind holes --size 8x4 --format indexed --colours 000000,EEEEEE --holes 1,1,3,3+5,-2,9,2 --palette " +
                tmp("h.pal") + " --output " + tmp("h.idx")), 0);
  std::vector<unsigned char> h = test_read_file(tmp("h.idx"));
  const char* want = "00000111" "01100111" "01100000" "00000000";
  ASSERT_EQ(h.size(), 32u);
  for (int i = 0; i < 32; i++) EXPECT_EQ(h[(size_t)i], want[i] - '0') << i;
  // Dissolve: blocks of --tile rows, the first all lit, each further one
  // thinner by the same share, the last empty.
  ASSERT_EQ(run("--kind dissolve --size 16x40 --tile 8 --format indexed --colours 000000,FFFFFF --output " + tmp("d.idx")),
            0);
  std::vector<unsigned char> dissolve = test_read_file(tmp("d.idx"));
  ASSERT_EQ(dissolve.size(), 16u * 40);
  const int lit_per_block[5] = {128, 96, 64, 32, 0};
  for (int b = 0; b < 5; b++) {
    int lit = 0;
    for (int i = b * 128; i < (b + 1) * 128; i++) lit += dissolve[(size_t)i];
    EXPECT_EQ(lit, lit_per_block[b]) << "block " << b;
  }
}

// Sprite sheets drawn in another picture's palette: black stays transparent
// (index 0), every drawn pixel takes an entry of that palette, each frame of
// the sheet has something drawn in it and the sheets differ from frame to frame.
TEST(Picgen, SpriteSheetsInAGivenPalette) {
  ASSERT_EQ(run("--kind plasma --size 64x48 --format indexed --max-colours 32 --colours FF0000,FFFF00,00FF00,00FFFF,0000FF,FF00FF"
                " --palette " + tmp("s.pal") + " --output " + tmp("s.idx")), 0);
  const size_t colours = test_read_file(tmp("s.pal")).size() / 3;
  ASSERT_GE(colours, 8u);
  struct Sheet {
    const char* args;
    int width, height, frame_width, frame_height;
  };
  const Sheet sheets[] = {{"--kind saucer --size 160x155 --frame 80x31 --columns 2", 160, 155, 80, 31},
                          {"--kind tumbler --size 384x40 --frame 48x40", 384, 40, 48, 40},
                          {"--kind balls --size 16x384 --frame 16x16 --sets 8", 16, 384, 16, 16},
                          {"--kind bubbles --size 288x25 --frame 32x25", 288, 25, 32, 25},
                          {"--kind greyballs --size 64x16 --frame 16x16 --diameters 15,12,9,5", 64, 16, 16, 16},
                          {"--kind spintiles --size 80x720 --frame 80x24 --colours 000000,FFFFFF", 80, 720, 80, 24}};
  for (const Sheet& sh : sheets) {
    ASSERT_EQ(run(std::string(sh.args) + " --format indexed --use-palette " + tmp("s.pal") + " --output " + tmp("sheet.idx")), 0)
        << sh.args;
    std::vector<unsigned char> idx = test_read_file(tmp("sheet.idx"));
    ASSERT_EQ(idx.size(), (size_t)sh.width * sh.height) << sh.args;
    for (unsigned char i : idx) ASSERT_LT(i, colours) << sh.args;
    std::vector<std::vector<unsigned char>> frames;
    for (int fy = 0; fy + sh.frame_height <= sh.height; fy += sh.frame_height)
      for (int fx = 0; fx + sh.frame_width <= sh.width; fx += sh.frame_width) {
        std::vector<unsigned char> f;
        int drawn = 0;
        for (int y = fy; y < fy + sh.frame_height; y++)
          for (int x = fx; x < fx + sh.frame_width; x++) {
            f.push_back(idx[(size_t)y * sh.width + x]);
            drawn += f.back() != 0;
          }
        EXPECT_GT(drawn, sh.frame_width * sh.frame_height / 40) << sh.args << " frame at " << fx << "," << fy;
        EXPECT_LT(drawn, sh.frame_width * sh.frame_height) << "the frame keeps transparent pixels";
        if (!frames.empty()) {
          EXPECT_NE(f, frames.back()) << sh.args << " frame at " << fx << "," << fy;
        }
        frames.push_back(f);
      }
  }
  EXPECT_NE(run("--kind balls --size 16x64 --format rgba --use-palette " + tmp("s.pal") + " --output " + tmp("x")), 0);
  EXPECT_NE(run("--kind balls --size 16x64 --format indexed --use-palette " + tmp("missing.pal") + " --output " + tmp("x")), 0);
  EXPECT_NE(run("--kind saucer --size 16x64 --frame 32x16 --output " + tmp("x")), 0);
}

// Grey balls: frame k is a ball diameters[k] pixels across (its widest row and
// column), in greys only; a missing diameter leaves its frame empty.
TEST(Picgen, GreyBallsHaveTheirDiameters) {
  ASSERT_EQ(run("--kind greyballs --size 80x16 --frame 16x16 --diameters 15,12,9,5 --output " + tmp("g.rgba")), 0);
  std::vector<unsigned char> g = test_read_file(tmp("g.rgba"));
  ASSERT_EQ(g.size(), 80u * 16 * 4);
  const int want[] = {15, 12, 9, 5, 0};
  for (int k = 0; k < 5; k++) {
    int widest = 0, tallest = 0;
    for (int y = 0; y < 16; y++) {
      int n = 0;
      for (int x = 16 * k; x < 16 * k + 16; x++) {
        const unsigned char* p = &g[(size_t)(y * 80 + x) * 4];
        n += p[0] != 0;
        EXPECT_TRUE(p[0] == p[1] && p[1] == p[2]) << k;
      }
      widest = std::max(widest, n);
    }
    for (int x = 16 * k; x < 16 * k + 16; x++) {
      int n = 0;
      for (int y = 0; y < 16; y++) n += g[(size_t)(y * 80 + x) * 4] != 0;
      tallest = std::max(tallest, n);
    }
    EXPECT_NEAR(widest, want[k], 1) << k;
    EXPECT_NEAR(tallest, want[k], 1) << k;
  }
  EXPECT_NE(run("--kind greyballs --size 64x16 --diameters 4,-1 --output " + tmp("x")), 0);
}

TEST(Picgen, BadOptionsFail) {
  const char* bad[] = {"--kind starfield --output x",                         // no size
                       "--kind nothing --size 8x8 --output " PICGEN_TMP "/x",  // unknown kind
                       "--kind bands --size 8x8 --format gif --output x",
                       "--kind bands --size 8x8 --pitch 4 --output x",
                       "--kind bands --size 8x8 --colours GG0000 --output x",
                       "--kind bands --size 9000x8 --output x",
                       "--kind holes --size 8x8 --holes 1,2,3 --output x"};
  for (const char* args : bad) EXPECT_NE(run(args), 0) << args;
}

}  // namespace
