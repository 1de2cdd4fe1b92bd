// The flying dots' scene state: the 16.16 swap, the target list in row
// order, the flights of 16 ticks from the source, the pixels set on arrival
// (never in rows 250..255), the growing number of dots, the dots standing
// still below a whole tick and once the list is finished, the full-screen
// shift.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "dotbuild.h"

extern const dotbuild::DotBuildTitle dotbuild_remake_239;

namespace dotbuild {
namespace {

// A small hand-made picture, so a test knows each target and its place in the list. The title
// points into this object's own pixels, so a copied Sketch would still refer to the original's.
struct Sketch {
  std::vector<unsigned char> pixels = std::vector<unsigned char>(PICTURE_W * PICTURE_H, 0);
  DotBuildTitle title{};
  void set(int x, int y) { pixels[y * PICTURE_W + x] = 1; }
  const DotBuildTitle* use() {
    title.picture = pixels.data();
    scene_dotbuild_reset(&title);
    return &title;
  }
};

// The time is assigned, not added, so each call gives the scene exactly one whole tick whatever
// was left over before.
void tick() {
  tick_accumulator = 1.0f;
  scene_dotbuild_step(nullptr);
}

// Reads the picture buffer only: a dot flying over or standing on (x, y) does not count. Alpha
// must be 255 as well, so a cleared pixel fails.
bool shown(int x, int y) {
  const unsigned char* p = rgba_pixel(PICTURE_BUFFER, x, y);
  return p[0] == DOT_COLOUR[0] && p[1] == DOT_COLOUR[1] && p[2] == DOT_COLOUR[2] && p[3] == 255;
}

TEST(DotBuildTest, SwapHalvesGivesTheFixedPointFormAndBack) {
  // 32767 is the largest value whose shift by 16 still fits a signed 32-bit int.
  for (int v : {0, 1, 255, 508, 639, 32767}) {
    EXPECT_EQ(scene_swap_halves(v), v << 16) << v;
    EXPECT_EQ(scene_swap_halves(scene_swap_halves(v)), v);
  }
}

TEST(DotBuildTest, TargetsInRowOrderEndedByTheMarker) {
  scene_dotbuild_reset(&dotbuild_remake_239);
  int set = 0;
  for (int i = 0; i < PICTURE_W * PICTURE_H; i++) set += dotbuild_remake_239.picture[i] != 0;
  ASSERT_EQ(target_count, set);
  ASSERT_GT(set, 5000) << "a picture worth building";
  // The strict comparison also rules out a target listed twice.
  for (int i = 1; i < target_count; i++)
    ASSERT_TRUE(targets[i].y > targets[i - 1].y || (targets[i].y == targets[i - 1].y && targets[i].x > targets[i - 1].x));
  // The marker lies one past the last target, so the array needs target_count + 1 entries.
  EXPECT_EQ(targets[target_count].x, -1);
  EXPECT_EQ(active, FIRST_ACTIVE);
  EXPECT_EQ(sine[0], 127);
  EXPECT_EQ(sine[256], 254);
  EXPECT_EQ(sine[768], 0);
}

// A dot standing still on (x, y) once the list is finished.
bool dot_stands_on(int x, int y) {
  // Positions are 16.16, so the shift drops the fraction before comparing with whole pixels.
  for (int i = 0; i < active; i++)
    if ((dots[i].vx | dots[i].vy) == 0 && dots[i].x >> 16 == x && dots[i].y >> 16 == y) return true;
  return false;
}

TEST(DotBuildTest, ADotArrivesAfterSixteenTicksAndSetsItsPixel) {
  Sketch s;
  s.set(100, 20);
  s.set(400, 40);
  // These hundred targets keep the list from finishing during the test; otherwise the arriving
  // dots would stop instead of setting their pixels.
  for (int x = 0; x < 100; x++) s.set(x * 6, 100);
  s.use();
  tick();  // both resting dots take the first two targets from the source
  EXPECT_EQ(next_target, 2);
  EXPECT_EQ(dots[0].tx, 100);
  EXPECT_EQ(dots[1].tx, 400);
  EXPECT_FALSE(shown(100, 20));
  for (int t = 0; t < 15; t++) tick();
  EXPECT_FALSE(shown(100, 20)) << "still in flight after 15 ticks";
  EXPECT_EQ(next_target, 17) << "one new dot a tick, each leaving at once";
  tick();
  EXPECT_TRUE(shown(100, 20));
  EXPECT_TRUE(shown(400, 40));
  EXPECT_EQ(upload, 1);
  // Tick 17 claims three targets, one for each of the two arrivals and one for the new dot: 17 + 3
  // = 20. Index 17 is entry 15 of row 100, so x is 90.
  EXPECT_EQ(dots[0].tx, 17 * 6 - 2 * 6) << "the first to arrive takes the next target";
  EXPECT_EQ(dots[0].ty, 100);
  EXPECT_EQ(next_target, 20);
}

TEST(DotBuildTest, AfterTheEndMarkerArrivingDotsStopOnTheirTargets) {
  Sketch s;
  s.set(100, 20);
  s.set(400, 40);
  s.set(7, 60);
  s.use();
  for (int t = 0; t < 3; t++) tick();
  EXPECT_TRUE(list_finished) << "the fourth dot found the end marker";
  EXPECT_EQ(next_target, target_count);
  // The third target is claimed on tick 2 and reached on tick 18, so 19 ticks in all cover each
  // flight.
  for (int t = 0; t < 16; t++) tick();
  for (auto p : {std::pair<int, int>{100, 20}, {400, 40}, {7, 60}}) {
    EXPECT_TRUE(dot_stands_on(p.first, p.second)) << p.first;
    EXPECT_FALSE(shown(p.first, p.second)) << "the standing dot shows the pixel";
  }
}

TEST(DotBuildTest, BelowAWholeTickTheDotsStandStill) {
  scene_dotbuild_reset(&dotbuild_remake_239);
  for (int t = 0; t < 5; t++) tick();
  const Dot before = dots[1];
  const int count = active;
  // Static, so that the lambda can count without a capture.
  static int drawn;
  drawn = 0;
  tick_accumulator = 0.99f;
  scene_dotbuild_step([](int, int) { drawn++; });
  EXPECT_EQ(drawn, count) << "drawn all the same";
  EXPECT_EQ(dots[1].x, before.x);
  EXPECT_EQ(dots[1].y, before.y);
  EXPECT_EQ(active, count);
  EXPECT_EQ(tick_accumulator, 0.99f);
}

TEST(DotBuildTest, OneMoreDotEachTickUpTo320) {
  scene_dotbuild_reset(&dotbuild_remake_239);
  // 400 ticks run well past the cap, so the ceiling is tested as well as the growth.
  for (int t = 1; t <= 400; t++) {
    tick();
    ASSERT_EQ(active, t + FIRST_ACTIVE < MOST_ACTIVE ? t + FIRST_ACTIVE : MOST_ACTIVE) << t;
    ASSERT_EQ(tick_accumulator, 0.0f);
  }
}

TEST(DotBuildTest, TheLastRowsAreClaimedButNeverSet) {
  Sketch s;
  for (int x = 0; x < 40; x++) {
    s.set(x * 3, 10);
    s.set(x * 5, 249);
    s.set(x * 7, 252);
  }
  s.use();
  for (int t = 0; t < 200 && !list_finished; t++) tick();
  // Flights begun just before the list finished need 16 more ticks to land.
  for (int t = 0; t < 20; t++) tick();
  ASSERT_TRUE(list_finished);
  EXPECT_EQ(next_target, target_count) << "every target claimed";
  for (int x = 0; x < 40; x++) {
    // A landing before the list finished leaves a set pixel, a later one a standing dot, so either
    // is accepted.
    EXPECT_TRUE(shown(x * 3, 10) || dot_stands_on(x * 3, 10));
    EXPECT_TRUE(shown(x * 5, 249) || dot_stands_on(x * 5, 249));
    EXPECT_FALSE(shown(x * 7, 252));
  }
  EXPECT_TRUE(shown(0, 10)) << "the first pixels are set by dots that fly on";
}

TEST(DotBuildTest, FullScreenShiftMovesThePixelsUp) {
  Sketch s;
  s.set(50, 8);
  s.set(60, 30);
  for (int x = 0; x < 100; x++) s.set(x * 6, 100);
  s.use();
  // Row 30 lands on row 14, while row 8 would land on -8 and is dropped.
  shift = 16;
  for (int t = 0; t < 40; t++) tick();
  EXPECT_FALSE(shown(50, 8));
  EXPECT_FALSE(shown(60, 30));
  EXPECT_TRUE(shown(60, 14));
  // Column 50 is no multiple of 6, so the filler row cannot light it.
  for (int y = 0; y < PICTURE_H; y++) EXPECT_FALSE(shown(50, y)) << "row 8 lies above the shifted picture";
  // The shift is shared by the tests, so it must not stay at 16.
  shift = 0;
}

}  // namespace
}  // namespace dotbuild
