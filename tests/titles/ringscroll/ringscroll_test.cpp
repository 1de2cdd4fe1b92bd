// The ring scroller's scene state: the charset lookup, the mask (picture run
// and credit glyphs), the rainbow, the ring table, the pulses read from a
// song's third channel under every bound, the scroller's shift and glyph
// feed, the raster level and the exit hook without a song.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "ringscroll.h"
#include "shell.h"
#include "xm2.h"
#include "xm2_internal.h"

extern const ringscroll::RingScrollTitle ringscroll_remake_494;

namespace ringscroll {
namespace {

struct Ring : ::testing::Test {
  void SetUp() override {
    frame_speed = 1.0f;
    fullscreen = 0;
    scene_ringscroll_reset(&ringscroll_remake_494);
  }
  static const unsigned char* mask_at(int x, int y) { return mask_pixels + 4 * (x + y * MASK_WIDTH); }
};

TEST_F(Ring, CharsetPositionsWithTheSpaceForAnythingElse) {
  struct {
    char c;
    int index;
  } cases[] = {{'A', 0}, {'Z', 25}, {')', 26}, {'.', 38}, {' ', 39}, {'0', 40}, {'9', 49},
               {',', 51}, {'/', 60}, {'a', 39}, {'~', 39}, {'\0', 39}};
  for (auto& k : cases) EXPECT_EQ(scene_ringscroll_char_index(k.c, RINGSCROLL_CHARSET, 39), k.index) << k.c;
  // The charset's last character counts as missing.
  EXPECT_EQ(scene_ringscroll_char_index('c', "abc", 7), 7);
  EXPECT_EQ(scene_ringscroll_char_index('b', "abc", 7), 1);
}

TEST_F(Ring, MaskHoldsThePictureRunAndTheCredits) {
  scene_ringscroll_build_mask();
  EXPECT_EQ(state.upload, 1);
  const unsigned char* picture = ringscroll_remake_494.picture;
  int checked = 0;
  for (int i = 0; i < PICTURE_WIDTH * PICTURE_ROWS; i++) {
    int at = 8 + i;  // one run from pixel 8 of row 0, wrapping across rows
    const unsigned char* p = mask_at(at % MASK_WIDTH, at / MASK_WIDTH);
    EXPECT_EQ(p[3], picture[i] ? 255 : 0) << i;
    checked += picture[i] != 0;
  }
  EXPECT_GT(checked, 100) << "the strips have letters";
  // Line 1 from column 96, row 20: its first glyph ('R') as the font has it.
  int n = scene_ringscroll_char_index('R', RINGSCROLL_CHARSET, 39);
  for (int gy = 0; gy < 8; gy++)
    for (int gx = 0; gx < 8; gx++)
      EXPECT_EQ(mask_at(96 + gx, 20 + gy)[0], ringscroll_remake_494.font[gy * FONT_PITCH + 8 * n + gx] ? 255 : 0);
  // Nothing below the last line's rows.
  for (int y = 100; y < MASK_ROWS; y++)
    for (int x = 0; x < MASK_WIDTH; x++) ASSERT_EQ(mask_at(x, y)[3], 0) << x << "," << y;
}

TEST_F(Ring, GlyphsAreClippedAtTheMaskEdge) {
  std::memset(mask_pixels, 0, sizeof mask_pixels);
  int n = scene_ringscroll_char_index('W', RINGSCROLL_CHARSET, 39);
  scene_ringscroll_put_glyph(316, 0, 0, 0, n);  // half of it past column 319
  int lit = 0;
  for (int y = 0; y < 8; y++) {
    for (int x = 316; x < 320; x++) lit += mask_at(x, y)[0] != 0;
    for (int x = 0; x < 4; x++) EXPECT_EQ(mask_at(x, y + 1)[0], 0) << "no wrap into the next row";
  }
  EXPECT_GT(lit, 0);
}

TEST_F(Ring, RainbowOfNinetyOneColours) {
  scene_ringscroll_build_colours();
  struct {
    int i, r, g, b;
  } cases[] = {{0, 255, 255, 255}, {15, 255, 255, 0}, {16, 238, 255, 0}, {30, 0, 255, 0}, {45, 0, 255, 255},
               {60, 0, 0, 255},    {75, 255, 0, 255}, {76, 255, 17, 255}, {90, 255, 255, 255}};
  for (auto& c : cases) {
    EXPECT_EQ(raster_rgb[c.i][0], c.r) << c.i;
    EXPECT_EQ(raster_rgb[c.i][1], c.g) << c.i;
    EXPECT_EQ(raster_rgb[c.i][2], c.b) << c.i;
  }
}

TEST_F(Ring, RingRowsRunBetweenTheirBounds) {
  scene_ringscroll_build_ring();
  for (int r = 0; r < RING_TABLE; r++) {
    int lo = 1 << 30, hi = -1;
    for (int k = 0; k < RING_TABLE; k++) {
      lo = std::min(lo, ring_table[r * RING_TABLE + k]);
      hi = std::max(hi, ring_table[r * RING_TABLE + k]);
    }
    EXPECT_EQ(lo, r + 1) << r;
    EXPECT_EQ(hi, 256 - r) << r;
  }
  EXPECT_EQ(ring_table[0], 1 + 255 * 16384 / 32768);
  EXPECT_EQ(ring_table[64], 1 + 255 * 16383 / 32768) << "sine entry 256 holds 16383";
  // Points off the 320 x 256 screen are refused: far to the left with a
  // large negative offset, and the outer ring's lowest point.
  state.ring_x_offset = -300;
  int x, y;
  EXPECT_FALSE(scene_ringscroll_point(0, 0, &x, &y));
  state.ring_x_offset = 32;
  EXPECT_FALSE(scene_ringscroll_point(0, 0, &x, &y)) << "the outer ring's bottom reaches row 256";
  EXPECT_EQ(y, 256);
  ASSERT_TRUE(scene_ringscroll_point(1, 0, &x, &y));
  EXPECT_EQ(x, 6 + 245 * 16383 / 32768 + 32);
  EXPECT_EQ(y, 6 + 245);
}

// A song of `patterns` patterns of `rows` rows and `channels` channels, the
// third channel's instrument `instrument` on every row.
struct FakeSong {
  Xm2Song song{};
  std::vector<Xm2Pattern> patterns;
  std::vector<std::vector<uint8_t>> cells;
  Xm2Position position{0, 0};
  FakeSong(int count, int rows, int channels, int instrument) {
    song.channel_count = (uint16_t)channels;
    song.used_patterns = count;
    patterns.resize(count);
    cells.resize(count);
    for (int p = 0; p < count; p++) {
      cells[p].assign((size_t)rows * channels * 5, 0);
      for (int r = 0; r < rows && channels >= 3; r++) cells[p][((size_t)r * channels + 2) * 5 + 1] = (uint8_t)instrument;
      patterns[p] = Xm2Pattern{rows, cells[p].data()};
    }
    song.patterns = patterns.data();
    xm2_positions = &position;
    xm2_play_block = 0;
  }
  ~FakeSong() { xm2_positions = nullptr; }
  void at(int order, int row) {
    position.order = (uint8_t)order;
    position.row = (uint8_t)row;
  }
};

TEST_F(Ring, PulsesFollowTheThirdChannelOncePerRow) {
  FakeSong f(2, 16, 4, 4);
  song = &f.song;
  f.at(0, 1);
  scene_ringscroll_pulse_step();
  EXPECT_FLOAT_EQ(state.pulse1, 15 - 0.8f);
  EXPECT_FLOAT_EQ(state.pulse2, 0);
  scene_ringscroll_pulse_step();  // the same row: not tested again
  EXPECT_FLOAT_EQ(state.pulse1, 15 - 1.6f);
  for (int i = 0; i < 30; i++) scene_ringscroll_pulse_step();
  EXPECT_EQ(state.pulse1, 0) << "held at 0";
  // Instrument 5 lights the second strip.
  f.cells[1][(3 * 4 + 2) * 5 + 1] = 5;
  f.song.orders[1] = 1;
  f.at(1, 3);
  scene_ringscroll_pulse_step();
  EXPECT_FLOAT_EQ(state.pulse2, 15 - 0.8f);
  EXPECT_EQ(state.pattern, 1);
  song = nullptr;
}

TEST_F(Ring, CellsOutsideTheSongAreNeverRead) {
  struct {
    const char* what;
    int patterns, rows, channels, order_pattern, row;
  } cases[] = {{"row past the pattern", 1, 8, 4, 0, 12},
               {"two channels", 1, 16, 2, 0, 5},
               {"pattern past the table", 1, 16, 4, 3, 5}};
  for (auto& c : cases) {
    scene_ringscroll_reset(&ringscroll_remake_494);
    FakeSong f(c.patterns, c.rows, c.channels, 4);
    f.song.orders[0] = (uint8_t)c.order_pattern;
    song = &f.song;
    f.at(0, c.row);
    scene_ringscroll_pulse_step();
    EXPECT_EQ(state.pulse1, 0) << c.what;
    song = nullptr;
  }
  // Without a song (the module did not load) only the pulses fall.
  state.pulse1 = 1;
  scene_ringscroll_pulse_step();
  EXPECT_FLOAT_EQ(state.pulse1, 0.2f);
  xm2_stop_at_exit();  // nothing to stop or free
}

TEST_F(Ring, ScrollerShiftsOnceAnAccumulatedTickAndFeedsAGlyphEveryEight) {
  scene_ringscroll_scroll_step();  // no tick yet
  EXPECT_EQ(state.glyph_countdown, 1);
  state.scroll_accumulator = 3;  // several ticks still make one shift
  scene_ringscroll_scroll_step();
  EXPECT_EQ(state.scroll_accumulator, 0);
  EXPECT_EQ(state.glyph_countdown, 8);
  EXPECT_EQ(state.scroll_position, 1);
  int n = scene_ringscroll_char_index(ringscroll_remake_494.scroll_text[0], RINGSCROLL_CHARSET, 39);
  for (int r = 0; r < 8; r++)
    for (int gx = 0; gx < 8; gx++)
      EXPECT_EQ(ring_bitmap[r * BITMAP_PITCH + 128 + gx], ringscroll_remake_494.font[r * FONT_PITCH + 8 * n + gx] ? 1 : 0);
  std::vector<unsigned char> before(ring_bitmap, ring_bitmap + sizeof ring_bitmap);
  state.scroll_accumulator = 1;
  scene_ringscroll_scroll_step();
  for (size_t i = 0; i + 1 < before.size(); i++) ASSERT_EQ(ring_bitmap[i], before[i + 1]) << i;
  EXPECT_EQ(ring_bitmap[sizeof ring_bitmap - 1], 0);
  // The text wraps after its last character.
  state.scroll_position = SCROLL_LENGTH - 1;
  state.glyph_countdown = 1;
  state.scroll_accumulator = 1;
  scene_ringscroll_scroll_step();
  EXPECT_EQ(state.scroll_position, 0);
}

TEST_F(Ring, RastersGrowOverTwoHundredFrameUnitsThenStay) {
  int frames = 0;
  while (state.raster_level > 0 && frames < 1000) {
    scene_ringscroll_raster_step();
    frames++;
  }
  EXPECT_EQ(frames, 200);
  scene_ringscroll_raster_step();
  EXPECT_EQ(state.raster_level, 0);
  EXPECT_GE(state.colour_phase, 0);
  EXPECT_LT(state.colour_phase, RASTER_COLOURS);
}

}  // namespace
}  // namespace ringscroll
