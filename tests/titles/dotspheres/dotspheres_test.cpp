// The fading lines of the dot-spheres scene: '@' lines shown at once, the
// first page's line 0 left as it is, a line a 32 frames, the 4 s hold, the
// fade-out and the next page; the spheres' model and hops.
#include <gtest/gtest.h>

#include <cmath>

#include "dotspheres.h"
#include "fake_clock.h"

extern const dotspheres::DotSpheresTitle dotspheres_remake_340;

namespace dotspheres {
namespace {

struct Spheres : ::testing::Test {
  void SetUp() override {
    fake_clock::install(1);
    scene_dotspheres_reset(&dotspheres_remake_340);
    scene_print_page();
  }
};

TEST_F(Spheres, LinesFadeInOneAfterAnotherHoldAndFadeOutToTheNextPage) {
  // Page 0's '@' lines (0, 2, 4, 10, 13) are shown at once; the others start at 0.
  for (int i : {0, 2, 4, 10, 13}) EXPECT_EQ(line_alpha[i], 1.0f) << i;
  for (int i : {1, 3, 5, 9, 14, 18}) EXPECT_EQ(line_alpha[i], 0.0f) << i;
  EXPECT_EQ(current_line, 1) << "the very first fade-in starts at line 1";
  int frames = 0;
  while (!fade_done && frames < 5000) fake_clock::step(60), scene_line_fades(), frames++;
  ASSERT_EQ(fade_done, 1);
  // 14 lines fade in 32 frames each; the 5 shown lines take one frame each.
  EXPECT_EQ(frames, 14 * 32 + 4);
  for (float a : line_alpha) EXPECT_EQ(a, 1.0f);
  // Held: nothing moves until 4 s have passed, then the fade-out.
  int held = 0;
  while (!fading_out && held < 1000) {
    fake_clock::step(60);
    scene_hold_step();
    scene_line_fades();
    held++;
  }
  EXPECT_GE(held, 240);
  EXPECT_LE(held, 242);
  int out = 0;
  while (fading_out && out < 1000) fake_clock::step(60), scene_line_fades(), out++;
  EXPECT_EQ(out, 31) << "the frame that starts the fade-out takes its first step";
  EXPECT_EQ(page_index, 1);
  EXPECT_EQ(fading_in, 1);
  EXPECT_EQ(current_line, 0) << "later pages fade in from line 0";
  EXPECT_EQ(line_alpha[0], 1.0f) << "page 1's line 0 is an '@' line";
}

TEST_F(Spheres, ModelOnTheSphereAndHopsBetween28And108) {
  scene_spheres_build();
  for (const Sphere& s : spheres) {
    ASSERT_EQ(s.count, SPHERE_POINTS);
    for (int i = 0; i < s.count; i++) {
      const SpherePoint& p = s.points[i];
      EXPECT_NEAR(std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z), 28.0f, 0.01f) << i;
    }
  }
  EXPECT_EQ(bounce_table[90], 80);
  EXPECT_EQ(bounce_table[0], 0);
}

}  // namespace
}  // namespace dotspheres
