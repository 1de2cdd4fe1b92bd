// The staged intro's state: the wobble table, each stage's length at the
// design step, the dot's first and last places, the stripes running to both
// ends, the typer's pace, page end and hold, the curtain, the cut at x 640
// and the page order.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "fake_clock.h"
#include "staged.h"

extern const staged::StagedData staged_remake_097, staged_remake_140, staged_remake_172, staged_remake_173;

using namespace staged;

namespace {

std::vector<int> dots;
void record_dot(int x, int) { dots.push_back(x); }

int page_pixels(int x0, int y0, int x1, int y1) {
  int n = 0;
  for (int y = y0; y < y1; y++)
    for (int x = x0; x < x1; x++) n += page_buffer[4 * (y * STAGED_BUFFER + x) + 3] != 0;
  return n;
}

class StagedTest : public ::testing::Test {
 protected:
  void SetUp() override { use(&staged_remake_097); }
  void use(const StagedData* d, int full = 0) {
    staged_data = d;
    fullscreen = full;
    window_width = full ? 640 : 720;
    window_height = full ? 480 : 576;
    frame_speed = 1.0f;
    scene_staged_setup();
    fake_clock::install(1);
  }
  // Frames of the stage step until the stage changes; the count.
  int stage_frames(int limit = 5000) {
    const int from = stage;
    int n = 0;
    while (stage == from && n < limit) {
      dots.clear();
      if (stage == 5)
        scene_staged_stripes_step(scene_staged_tick(), nullptr);
      else
        scene_staged_step(record_dot);
      n++;
    }
    return n;
  }
  void to_stage_6() {
    while (stage < 6) {
      if (stage == 2) busy = 0;
      stage_frames();
    }
    curtain_active = 0;
  }
  // Typer frames until the page ends (busy); the count.
  int type_page() {
    int n = 0;
    while (!busy && n < 5000) scene_staged_typer(scene_staged_tick()), n++;
    return n;
  }
};

TEST_F(StagedTest, WobbleTableAndPlacement) {
  EXPECT_EQ(wobble_table[0], 32);
  EXPECT_EQ(wobble_table[128], 63);
  EXPECT_EQ(wobble_table[384], 1);
  EXPECT_EQ(centre_x, 40);
  EXPECT_EQ(centre_y, 32);
  EXPECT_EQ(tag_row, 478);
  EXPECT_EQ(typer_y, 56);
  use(&staged_remake_097, 1);
  EXPECT_EQ(centre_x, 0);
  EXPECT_EQ(tag_row, 450);
  EXPECT_EQ(typer_y, 42);
  for (int k = 0; k < STAGED_STRIPES; k++) EXPECT_EQ(stripe_flags[k], 1);
}

// The dot starts at -12 and is drawn from x 0 on, 3 pixels a frame, up to
// 639; then the bar opens in 74 frames, waits for the loop's 2 s, slides its
// picture in 49 frames, the colours fade in 102 and the tag and the logo strip
// take 34 and 80.
TEST_F(StagedTest, TheStagesAtTheDesignStep) {
  std::vector<int> xs;
  int frames = 0;
  while (stage == 0 && frames < 1000) {
    dots.clear();
    scene_staged_step(record_dot);
    xs.insert(xs.end(), dots.begin(), dots.end());
    frames++;
  }
  ASSERT_FALSE(xs.empty());
  EXPECT_EQ(xs.front(), centre_x + 0);
  EXPECT_EQ(xs.back(), centre_x + 639);
  EXPECT_EQ(frames, 219);
  EXPECT_EQ(stage_frames(), 75);  // 74 steps, then the frame that starts the hold
  EXPECT_EQ(busy, 1);
  EXPECT_EQ(frame_top, 246.0f);
  EXPECT_EQ(frame_gap, 2.0f);
  EXPECT_EQ(stage_frames(50), 50);  // held while busy
  EXPECT_EQ(bar_slide, 0.0f);
  for (int f = 0; f < 121; f++) fake_clock::step(60);
  scene_staged_hold();
  EXPECT_EQ(busy, 0);
  EXPECT_EQ(curtain_active, 1);
  EXPECT_EQ(stage_frames(), 49);
  EXPECT_EQ(bar_slide, 195.0f);
  const int fade = stage_frames();
  EXPECT_GE(fade, 100);
  EXPECT_LE(fade, 102);
  EXPECT_EQ(clear_r + clear_g + clear_b, 0.0f);
  EXPECT_EQ(stage_frames(), 34 + 80);
  EXPECT_EQ(tag_slide, 70.0f);
  EXPECT_EQ(logo_slide, 0.0f);
}

// The stripes go two at a time from both ends, one a tick each; the cursors
// end one place beyond the stripes (200 and -1), with every stripe gone.
TEST_F(StagedTest, TheStripesRunToBothEnds) {
  stage = 5;
  const int n = stage_frames();
  EXPECT_EQ(n, 101);
  EXPECT_EQ(stripe_low, 200);
  EXPECT_EQ(stripe_high, -1);
  for (int k = 0; k < STAGED_STRIPES; k++) EXPECT_EQ(stripe_flags[k], 0) << k;
}

// A character a tick; '~' starts a line 8 rows lower; '@' ends the page and
// holds it until the loop sees 2 s; the curtain then clears the page in 101
// ticks, ends on the next, and the next page is typed.
TEST_F(StagedTest, TypeHoldCurtainAndTheNextPage) {
  to_stage_6();
  const int n = type_page();
  EXPECT_EQ(n, (int)strlen("SILVER SURFERS~~PADDLE OUT WITH THEIR NEW RELEASE:~"
                           "\"BIG WAVE\", CRACKED AND TRAINED FOR THE SUMMER.~") +
                   1);
  EXPECT_EQ(page_index, 1);
  EXPECT_GT(page_pixels(80, 56, 640, 64), 100);
  EXPECT_GT(page_pixels(80, 80, 640, 88), 100);
  for (int f = 0; f < 119; f++) fake_clock::step(60), scene_staged_hold();
  EXPECT_EQ(busy, 1);
  fake_clock::step(60), fake_clock::step(60), scene_staged_hold();
  EXPECT_EQ(busy, 0);
  EXPECT_EQ(curtain_active, 1);
  int ticks = 0;
  while (curtain_active && ticks < 500) scene_staged_typer(true), ticks++;
  EXPECT_EQ(ticks, 101 + 1);
  EXPECT_EQ(page_pixels(0, 0, 640, 200), 0);
  scene_staged_typer(true);
  EXPECT_GT(page_pixels(80, 56, 88, 64), 0);
}

// Lines are cut at x 640 (70 characters from x 80); after the last page the
// first comes again.
TEST_F(StagedTest, TheCutAndThePageOrder) {
  to_stage_6();
  scene_staged_put_glyph(80, 56, 69, 0, 'M' - 32);
  EXPECT_GT(page_pixels(632, 56, 640, 64), 0);
  scene_staged_put_glyph(80, 56, 70, 0, 'M' - 32);
  EXPECT_EQ(page_pixels(640, 0, STAGED_BUFFER, 200), 0);
  // Three pages in remake-140, four in remake-172 and remake-173.
  const struct {
    const StagedData* data;
    int pages;
  } members[] = {{&staged_remake_140, 3}, {&staged_remake_172, 4}, {&staged_remake_173, 4}};
  for (const auto& m : members) {
    use(m.data);
    to_stage_6();
    for (int p = 1; p <= 2 * m.pages; p++) {
      type_page();
      EXPECT_EQ(page_index, p % m.pages) << m.pages << " pages, page " << p;
      busy = 0;
      text_position = 0;
    }
  }
}

}  // namespace
