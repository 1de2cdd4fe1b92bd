// The flying letters at frame speed 1: the slots start their letters one a
// frame from slot 29 on, fly 63 frames along their 64-point paths and are
// stamped on their 64th, each line 8 rows below its flight target; spaces
// take a turn and a place and show nothing; after 15 lines the wipe clears
// one row a tick, 201 ticks, never the picture; the pages follow 0 .. 5 and
// wrap; at speed 2 a step can jump past 63 and its letter is never stamped;
// each member wraps after its own last page, and the silent one has no tune.
#include <gtest/gtest.h>

#include <cstring>

#include "flyletters.h"

extern const flyletters::FlyLettersTitle flyletters_remake_197;
extern const flyletters::FlyLettersTitle flyletters_remake_205;
extern const flyletters::FlyLettersTitle flyletters_remake_212;
extern const flyletters::FlyLettersTitle flyletters_remake_235;
extern const flyletters::FlyLettersTitle flyletters_remake_240;

namespace flyletters {
namespace {

class FlyLettersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fast_frame = 0;
    frame_speed = 1.0f;
    scene_flyletters_reset(&flyletters_remake_197);
  }
  static int drawn;
  static void count(int, int, int) { drawn++; }
  void frames(int n) {
    for (int i = 0; i < n; i++) scene_flyletters_step(count);
  }
  // Set pixels of a text-buffer rectangle.
  int lit(int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; y++)
      for (int x = x0; x < x1; x++) n += rgba_pixel(text_buffer, x, y)[3] != 0;
    return n;
  }
};
int FlyLettersTest::drawn = 0;

TEST_F(FlyLettersTest, SlotsStartOneAFrameFromSlot29AndFlyTheirPaths) {
  frames(34);
  for (const FlyingLetter& l : letters) EXPECT_EQ(l.glyph, 0);
  EXPECT_EQ(char_index, 0);
  frames(1);
  EXPECT_EQ(letters[29].glyph, 'R' - 32) << "the page's first character";
  EXPECT_EQ(letters[29].step, 0.0f);
  EXPECT_EQ(cursor_x, 58);
  EXPECT_EQ(letter_paths[29][63].x, 50);
  EXPECT_EQ(letter_paths[29][63].y, 0);
  EXPECT_EQ(letter_paths[29][0].y, 140 + ((-140) >> 6)) << "arithmetic shifts";
  frames(29);
  EXPECT_EQ(letters[0].step, 0.0f) << "slot 0 starts 29 frames later";
  EXPECT_EQ(char_index, 30);
  EXPECT_EQ(cursor_line, 8);
  EXPECT_EQ(cursor_x, 50);
  EXPECT_EQ(letter_paths[0][63].x, 50 + 8 * 29);
  // The pause of 34 frames: nothing new starts.
  frames(34);
  EXPECT_EQ(char_index, 30);
  frames(1);
  EXPECT_EQ(char_index, 31);
}

TEST_F(FlyLettersTest, LettersAreStampedOnTheirSixtyFourthFrameEightRowsLow) {
  const int picture = lit(7, 8, 39, 158);
  EXPECT_GT(picture, 1000);
  EXPECT_EQ(lit(40, 0, 320, 200), 0);
  frames(35 + 62);
  EXPECT_EQ(lit(40, 0, 320, 200), 0) << "the first letter flies 63 frames";
  frames(1);
  // 'R' at column 13 + 50, row 18 + 8 (the cursor has moved to the second line).
  EXPECT_GT(lit(63, 26, 71, 34), 5);
  EXPECT_EQ(lit(63, 18, 71, 26), 0);
  frames(29);
  // "REMAKE 197 PRESENTS": the space after "REMAKE" (column 6) stamps nothing.
  EXPECT_EQ(lit(63 + 48, 26, 63 + 56, 34), 0);
  EXPECT_GT(lit(63 + 56, 26, 63 + 64, 34), 5);
  for (int y = 0; y < 200; y++)
    for (int x = 40; x < 320; x++) {
      const unsigned char* p = rgba_pixel(text_buffer, x, y);
      if (p[3]) {
        EXPECT_EQ(p[0] << 16 | p[1] << 8 | p[2], 0xFFFFFF);
      }
    }
  EXPECT_EQ(lit(7, 8, 39, 158), picture);
}

TEST_F(FlyLettersTest, TheWipeAfterFifteenLinesAndThePagesInOrder) {
  // 450 letters: the last one starts 35 + 14 x 64 + 29 frames in.
  frames(35 + 14 * 64 + 29);
  EXPECT_EQ(cursor_line, 120);
  EXPECT_EQ(page_index, 1) << "the page's last character moves to the next page at once";
  EXPECT_EQ(char_index, 0);
  const int picture = lit(7, 8, 39, 158);
  drawn = 0;
  int ticks = 0;
  FlyingLetter before[FLY_SLOTS];
  memcpy(before, letters, sizeof before);
  while (cursor_line >= 120 && ticks < 1000) {
    tick_count = 1.0f;
    frames(1);
    ticks++;
  }
  EXPECT_EQ(ticks, 201);
  EXPECT_EQ(drawn, 0) << "nothing of the letters is drawn during the wipe";
  EXPECT_EQ(memcmp(before, letters, sizeof before), 0) << "the letters stand still";
  EXPECT_EQ(lit(40, 0, 320, 200), 0);
  EXPECT_EQ(lit(7, 8, 39, 158), picture) << "the picture is never wiped";
  EXPECT_EQ(cursor_x, 50);
  EXPECT_EQ(wipe_row, 0.0f);
  for (int p = 1; p < 6; p++) {
    for (int i = 0; i < FLY_PAGE_CHARS; i++) scene_flyletters_start_letter(0);
    EXPECT_EQ(page_index, (p + 1) % 6);
  }
}

TEST_F(FlyLettersTest, AtSpeedTwoAStepCanJumpPastTheStamp) {
  scene_flyletters_start_letter(5);
  letters[5].glyph = 'X' - 32;
  letters[5].step = 61.5f;
  frame_speed = 2.0f;
  frames(1);  // 63.5 rounds to 64: the slot starts its next letter
  EXPECT_EQ(letters[5].step, 0.0f);
  EXPECT_EQ(lit(40, 0, 320, 200), 0) << "never stamped";
}

TEST_F(FlyLettersTest, EachMemberWrapsAfterItsLastPage) {
  const struct {
    const FlyLettersTitle* t;
    int pages;
    bool tune;
  } cases[] = {{&flyletters_remake_197, 6, true}, {&flyletters_remake_205, 5, true}, {&flyletters_remake_212, 6, false},
               {&flyletters_remake_235, 7, true}, {&flyletters_remake_240, 9, true}};
  for (const auto& c : cases) {
    scene_flyletters_reset(c.t);
    EXPECT_EQ(c.t->page_count, c.pages) << c.t->name;
    EXPECT_EQ(c.t->tune != nullptr, c.tune) << c.t->name;
    EXPECT_EQ(c.t->tune_size, c.tune ? 11365 : 0) << c.t->name;
    const std::string own = std::string("REMAKE ") + (c.t->name + 7);
    EXPECT_EQ(std::string(c.t->pages, own.size()), own) << c.t->name;
    for (int p = 0; p < c.pages; p++) {
      for (int i = 0; i < FLY_PAGE_CHARS; i++) scene_flyletters_start_letter(0);
      EXPECT_EQ(page_index, (p + 1) % c.pages) << c.t->name;
    }
  }
}

}  // namespace
}  // namespace flyletters
