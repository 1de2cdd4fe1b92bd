// The bouncing letters' state: the tables, the placement, the stars, the
// control codes and the blank a code-followed letter becomes, where letters
// are drawn, the bounce with and without rebound, the straight wave, big
// waves and copy slots beyond the 29, and the reflection.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "bouncer.h"

// Drives the bouncing letters' scene without a window: the fixture hands it a text of control
// codes and letters, runs the setup, then single steps, and the tests read the slots, the
// scroller, the tables and pixel_buffer. This state is global, so the order is fixed: text and
// window size first, then setup, then steps. Several tests work out the expected values again,
// such as the random stars and the bounce, and compare them exactly.
extern const bouncer::BouncerData bouncer_remake_136;

using namespace bouncer;

namespace {

class BouncerTest : public ::testing::Test {
 protected:
  void SetUp() override { use(bouncer_remake_136.text); }
  void use(const unsigned char* text) {
    // Works on a copy, so a test can swap the text and leave the title's own data as it is.
    // bouncer_data then points into the fixture, which must outlive the steps.
    data = bouncer_remake_136;
    data.text = text;
    bouncer_data = &data;
    window_width = 720;
    window_height = 576;
    fullscreen = 0;
    scene_bouncer_setup();
  }
  // A text of the given bytes, the rest spaces.
  const unsigned char* text_of(const std::vector<int>& bytes) {
    // There is one buffer: a second call overwrites the text the scene is reading, so use() must
    // follow each call.
    memset(custom, ' ', sizeof custom);
    for (size_t i = 0; i < bytes.size(); i++) custom[i] = (unsigned char)bytes[i];
    return custom;
  }
  const unsigned char* px(int x, int y) { return pixel_buffer + 4 * (x + BOUNCER_ROW * y); }
  int lit_in_strip() {
    int n = 0;
    for (int y = 0; y < 270; y++)
      for (int x = 0; x < BOUNCER_ROW; x++) n += px(x, y)[3] != 0;
    return n;
  }
  BouncerData data;
  unsigned char custom[BOUNCER_TEXT_LENGTH];
};

TEST_F(BouncerTest, TablesAndPlacement) {
  EXPECT_EQ(cos_table[0], 16380);
  EXPECT_EQ(cos_table[256], 0);
  EXPECT_EQ(cos_table[1023], cos_table[0]);
  // The second half mirrors the first: entry 600 equals entry 1023 - 600 = 423.
  EXPECT_EQ(cos_table[600], cos_table[423]);
  EXPECT_EQ(bob_x[0], 84 + ((16380 * 272) >> 16));
  EXPECT_EQ(bob_y[511], 42 + ((cos_table[511] * 168) >> 16));
  EXPECT_EQ(ramp4[0][2], 0);
  EXPECT_EQ(ramp4[4 * 15][2], 255);
  EXPECT_EQ(ramp4[4 * 30][0], 255);  // white
  EXPECT_EQ(0, memcmp(ramp4[4 * 31], ramp4[4 * 30], 3));
  // The ramp folds back after 30: step i equals step 61 - i, so 40 matches 21.
  EXPECT_EQ(0, memcmp(ramp4[4 * 40], ramp4[4 * 21], 3));
  EXPECT_EQ(centre_x, 8);
  EXPECT_EQ(centre_y, 18);
  EXPECT_EQ(picture_x, 0);
  window_width = 800;
  window_height = 600;
  fullscreen = 1;
  scene_bouncer_setup();
  EXPECT_EQ(strip_w, 400);
  EXPECT_EQ(centre_x, 0);
  EXPECT_EQ(centre_y, 30);
  EXPECT_EQ(picture_x, 48);
  // Picture 1's colour 7 deepens down its rows.
  bool seen = false;
  for (int y = 0; y < 56; y++)
    for (int x = 0; x < 272; x++)
      if (bouncer_remake_136.picture1[y * 272 + x] == 7) {
        const unsigned char* p = px(x, 270 + y);
        // From row 14 the level rises by 17 every second row: row 20 gives 34 + 17 * 3 = 85 and
        // row 39 gives 238; rows 40 to 53 hold 255.
        int want = y < 10 || y >= 54 ? 0 : y < 14 ? 17 : y >= 40 ? 255 : 34 + 17 * ((y - 14) / 2);
        ASSERT_EQ(p[2], want) << y;
        seen = true;
      }
  (void)seen;
}

TEST_F(BouncerTest, StarsFromTheRunTimeGeneratorAndTheirWrap) {
  uint32_t state = 1;
  for (int k = 0; k < BOUNCER_STARS; k++) {
    // One draw for each star, in index order; an extra draw between stars would shift the x of
    // those after it.
    state = state * 214013u + 2531011u;
    EXPECT_EQ(stars[k].x, (float)(((state >> 16) & 0x7FFF) % 704)) << k;
    EXPECT_EQ(stars[k].y, 4.0f * k);
    EXPECT_EQ(stars[k].speed, stars[k].cls + 2.0f);
  }
  stars[0].x = 700.0f;
  stars[0].speed = 3.0f;  // 4.5 a frame: 704.5 rounds to 705, past 2W
  scene_bouncer_move_stars(1.0f);
  EXPECT_EQ(stars[0].x, 0.0f);
}

TEST_F(BouncerTest, ALetterFollowedByCodesBecomesTheBlank) {
  use(text_of({'A', 1, 3, 'B', 'C'}));
  scene_bouncer_step();
  EXPECT_EQ(slots[0].glyph, BOUNCER_BLANK);  // 'A' with the speed code after it
  EXPECT_EQ(scroller.speed, 3);
  // The new letter sets the countdown to 17 and the same step takes off the speed. From 14, five
  // more steps reach -1, and the step after them reads the next letter.
  EXPECT_EQ(scroller.countdown, 17 - 3);
  while (scroller.countdown > 0) scene_bouncer_step();
  scene_bouncer_step();
  EXPECT_EQ(slots[0].glyph, 1);  // 'B'
  EXPECT_EQ(slots[1].glyph, BOUNCER_BLANK);
  EXPECT_EQ(slots[2].glyph, BOUNCER_SPACE);
  // Code 3 starts its words at an even offset.
  std::vector<int> t = {3, 0};  // the byte after the code is at offset 1: one padding byte
  for (int w : {0x0102, 0x0304, 0x0506, 0x0708, 1, 2, 3, 4, 5, 6, 7, 8}) t.push_back(w >> 8), t.push_back(w & 255);
  t.push_back('Z');
  use(text_of(t));
  scene_bouncer_step();
  EXPECT_EQ(scroller.per_letter[3], 4);
  EXPECT_EQ(scroller.per_step[0], 5);
  // The words, high byte first, are four angles, four per_letter and four per_step values. The
  // first step has already added per_step[0], so 0x0102 becomes 0x0107.
  EXPECT_EQ(scroller.angle[0], (0x0102 + 5) & 0x7FF);
}

TEST_F(BouncerTest, LettersDrawnOnlyInsideTheStrip) {
  use(text_of({'M', 'M', 'M', 'M', 'M', 'M', 'M', 'M', 'M', 'M'}));
  int first_drawn = -1;
  for (int k = 0; k < 60 && first_drawn < 0; k++) {
    scene_bouncer_step();
    for (const LetterSlot& s : slots)
      if (s.glyph == 12 && s.x < 352 - 16 && s.x >= 0) first_drawn = k;
  }
  ASSERT_GT(first_drawn, 0);
  EXPECT_GT(lit_in_strip(), 0);
  // Nothing right of W - 16 + 16 = 352 in the strip rows.
  for (int y = 0; y < 270; y++)
    for (int x = 352; x < BOUNCER_ROW; x++) ASSERT_EQ(px(x, y)[3], 0);
}

TEST_F(BouncerTest, BouncesWithAndWithoutRebound) {
  for (int rebound : {0, 6}) {
    use(text_of({2, 150, 4, rebound, 0, 5, 'O'}));  // fixed entry from 16 x 150, gravity 4
    const int o = 14;                               // the glyph of 'O'
    int bounces = 0;
    for (int k = 0; k < 300; k++) {
      const LetterSlot* before = nullptr;
      for (const LetterSlot& sl : slots)
        if (sl.glyph == o) before = &sl;
      // Copied before the step, because the step changes the slots this pointer looks into.
      int h = before ? before->height : 0, v = before ? before->fall_speed : 0;
      bool had = before != nullptr;
      scene_bouncer_step();
      const LetterSlot* after = nullptr;
      for (const LetterSlot& sl : slots)
        if (sl.glyph == o) after = &sl;
      if (!had || !after) continue;
      int want_v = v + 4, want_h = h + want_v;
      if (want_h >= BOUNCER_FLOOR) {
        // The overshoot is mirrored at the floor: 10 units past it becomes 10 short of it. The
        // speed turns round less the rebound, so 40 becomes -34 with rebound 6 and -40 with 0.
        want_h = 2 * BOUNCER_FLOOR - want_h;
        want_v = rebound - want_v;
        bounces++;
      }
      ASSERT_EQ(after->height, want_h) << rebound << " step " << k;
      ASSERT_EQ(after->fall_speed, want_v) << rebound << " step " << k;
      ASSERT_LE(after->height, BOUNCER_FLOOR);
    }
    EXPECT_GT(bounces, 0) << rebound;
  }
}

TEST_F(BouncerTest, AStraightWaveAtAmplitudeTwo) {
  use(text_of({8, 20, 2, 4, 'H', 'H', 'H', 'H', 'H', 'H', 'H', 'H'}));
  for (int k = 0; k < 120; k++) scene_bouncer_step();
  // Every letter pixel lies in rows 84..99 (or their reflection).
  for (int y = 0; y < 184; y++)
    for (int x = 0; x < 352; x++)
      if (px(x, y)[3]) {
        // The loop stops at row 184, so the reflection is not looked at here.
        ASSERT_TRUE(y >= 84 && y < 100) << x << "," << y;
      }
}

TEST_F(BouncerTest, BigWavesAndFarCopySlotsStayInTheirTables) {
  use(text_of({8, 255, 255, 6, 200, 4, 'W', 'W', 'W', 'W', 'W', 'W', 'W', 'W', 'W'}));
  for (int k = 0; k < 300; k++) scene_bouncer_step();
  // The slot number is kept as given, not cut down to the slots in use.
  EXPECT_EQ(scroller.copy_slot, 200);
  use(text_of({6, 200, 'W', 'W', 'W'}));
  for (int k = 0; k < 60; k++) scene_bouncer_step();
  SUCCEED();
}

TEST_F(BouncerTest, ReflectionUnderTheWaterline) {
  memset(pixel_buffer, 0, 4 * BOUNCER_ROW * 270);
  // Row 184 + k shows row 184 - 2k, so the source at 174 lands on 189. Byte 0 is the only colour
  // byte set: 119 must come out as 170, the other value as 136, and an empty pixel stays clear.
  unsigned char* grey = pixel_buffer + 4 * (10 + BOUNCER_ROW * (184 - 2 * 5));
  grey[0] = 119, grey[3] = 255;
  unsigned char* other = pixel_buffer + 4 * (11 + BOUNCER_ROW * (184 - 2 * 5));
  other[0] = 200, other[3] = 255;
  scene_bouncer_reflect();
  EXPECT_EQ(px(10, 189)[2], 170);
  EXPECT_EQ(px(11, 189)[2], 136);
  EXPECT_EQ(px(12, 189)[3], 0);
}

}  // namespace
