// The rainbow page typer's state, member by member: the data against the
// family table, the dissolve masks, the rainbow tables, the page cycle and its
// timing in frames at several frame rates, the cell masks and the scroller.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "rainbowtyper.h"
#include "scene_common.h"
#include "shell.h"
#include "../fake_clock.h"

// The scene links the sc68 host; the scene state tests never start it.
const unsigned char* sc68host_title_tune = nullptr;
int sc68host_title_tune_size = 0;

extern const rainbowtyper::RainbowTitle rainbowtyper_remake_017, rainbowtyper_remake_022, rainbowtyper_remake_023,
    rainbowtyper_remake_029, rainbowtyper_remake_031, rainbowtyper_remake_033, rainbowtyper_remake_034,
    rainbowtyper_remake_035, rainbowtyper_remake_036, rainbowtyper_remake_038;

namespace {

using namespace rainbowtyper;

struct MemberCase {
  const char* name;
  const RainbowTitle* data;
  int pages, scroll_length;
};

const MemberCase MEMBERS[] = {
    {"remake-017", &rainbowtyper_remake_017, 16, 579}, {"remake-022", &rainbowtyper_remake_022, 17, 534},
    {"remake-023", &rainbowtyper_remake_023, 17, 577}, {"remake-029", &rainbowtyper_remake_029, 17, 577},
    {"remake-031", &rainbowtyper_remake_031, 17, 556}, {"remake-033", &rainbowtyper_remake_033, 17, 577},
    {"remake-034", &rainbowtyper_remake_034, 17, 577}, {"remake-035", &rainbowtyper_remake_035, 16, 579},
    {"remake-036", &rainbowtyper_remake_036, 16, 579}, {"remake-038", &rainbowtyper_remake_038, 17, 534},
};

// The scene and the shell's frame clock as a fresh program has them; vertical
// sync on for the 60 fps runs, off for the others.
void reset_scene(const RainbowTitle* data, int vsync_on) {
  title = data;
  page_index = 0;
  page_changing = 0;
  reveal_position = 0;
  reveal_accumulator = 0.0f;
  memset(cell_switched, 0, sizeof cell_switched);
  memset(cell_mask, 0, sizeof cell_mask);
  scroll_countdown = 0;
  scroll_position = 0;
  sway_phase[0] = sway_phase[1] = 0;
  sway_phase[2] = sway_phase[3] = 128;
  scroll_timed_countdown = 1.0f;
  memset(page_buffer, 0, sizeof page_buffer);
  memset(scroll_buffer, 0, sizeof scroll_buffer);
  scene_rainbow_build_tables();
  scene_rainbow_build_palette();

  fake_clock::install(vsync_on);
  vsync_copy = vsync_on;
}

// One pass of the title's loop at `fps`: frame timing, the page timer, the page.
void frame(int fps) {
  fake_clock::step(fps);
  scene_rainbow_check_page_timer();
  scene_rainbow_update_page();
}

int switched_cells() {
  int n = 0;
  for (auto& row : cell_switched)
    for (unsigned char s : row) n += s;
  return n;
}

class RainbowMembers : public ::testing::TestWithParam<MemberCase> {};

TEST_P(RainbowMembers, DataFollowsTheFamilyTable) {
  const MemberCase& m = GetParam();
  EXPECT_EQ(m.data->page_count, m.pages);
  EXPECT_EQ(m.data->text_pages[0], nullptr);
  EXPECT_EQ(m.data->text_pages[m.pages + 1], nullptr);
  for (int p = 1; p <= m.pages; p++) {
    ASSERT_NE(m.data->text_pages[p], nullptr) << p;
    for (int i = 0; i < PAGE_CHARS; i++) EXPECT_GE(scene_charset_index(m.data->text_pages[p][i], charset), 0) << p;
  }
  EXPECT_EQ((int)strlen(m.data->scroll_text), m.scroll_length);
  // Every member names itself on its first page and in its scroll text.
  std::string first(m.data->text_pages[1], PAGE_CHARS);
  EXPECT_NE(first.find(m.name), std::string::npos);
  EXPECT_NE(std::string(m.data->scroll_text).find(m.name), std::string::npos);
  EXPECT_EQ(m.data->centre_x, 40);
  EXPECT_EQ(m.data->centre_y, 48);
}

// The reveal order is a permutation of the cells that starts along the top row.
TEST_P(RainbowMembers, RevealOrderCoversEveryCellOnce) {
  reset_scene(GetParam().data, 1);
  int seen[PAGE_ROWS][PAGE_COLUMNS] = {};
  for (int i = 0; i < PAGE_CHARS; i++) {
    ASSERT_LT(reveal_order[i][0], PAGE_COLUMNS);
    ASSERT_LT(reveal_order[i][1], PAGE_ROWS);
    seen[reveal_order[i][1]][reveal_order[i][0]]++;
    if (i < PAGE_COLUMNS) {
      EXPECT_EQ(reveal_order[i][0], i);
      EXPECT_EQ(reveal_order[i][1], 0);
    }
  }
  for (auto& row : seen)
    for (int n : row) EXPECT_EQ(n, 1);
}

// At 60 fps with vertical sync a cell switches every second frame; the change
// ends 6 s after it began, and the next frame starts the following one.
TEST_P(RainbowMembers, PageCycleAtSixtyFramesASecond) {
  const MemberCase& m = GetParam();
  reset_scene(m.data, 1);
  frame(60);
  EXPECT_EQ(page_index, 1);
  EXPECT_EQ(page_changing, 1);
  for (int f = 2; f <= 300; f++) frame(60);
  EXPECT_EQ(switched_cells(), PAGE_CHARS);  // 150 switches on frames 2, 4, ..., 300
  for (int f = 301; f <= 361; f++) frame(60);
  EXPECT_EQ(page_index, 1);  // 6.0 s have passed, not more
  frame(60);                 // frame 362: more than 6 s
  EXPECT_EQ(page_index, 2);
  EXPECT_LE(switched_cells(), 1);  // the reveal goes on in the frame that starts the change
  // Later changes, a frame a second: after the last page the cycle starts
  // again from page 1 to page 2.
  for (int change = 3; change < m.pages; change++)
    for (int f = 0; f < 7; f++) frame(1);
  EXPECT_EQ(page_index, m.pages - 1);
  for (int f = 0; f < 7; f++) frame(1);
  EXPECT_EQ(page_index, 1);
  EXPECT_EQ(m.data->text_pages[page_index + 1], m.data->text_pages[2]);
}

// The page timer is on the performance counter: a change lasts 6 s at every
// frame rate (the reveal itself follows the frame steps). The members share
// the code; one of them runs it.
TEST(RainbowTiming, PageTimerKeepsSixSecondsAtOtherRates) {
  for (int fps : {20, 600}) {
    reset_scene(MEMBERS[0].data, 0);
    int frames = 0;
    frame(fps);
    while (page_index == 1 && frames < 100 * fps) {
      frame(fps);
      frames++;
    }
    EXPECT_EQ(frames, 6 * fps + 1) << fps;
    EXPECT_LE(switched_cells(), 1) << fps;  // this frame started the next change
  }
}

INSTANTIATE_TEST_SUITE_P(Titles, RainbowMembers, ::testing::ValuesIn(MEMBERS),
                         [](const ::testing::TestParamInfo<MemberCase>& i) {
                           std::string n = i.param.name;
                           return n.substr(n.size() - 3);
                         });

// Mask 0 is full; each further mask is sparser and holds only pixels of the
// one before, with 230, 174, 112 and 52 ones.
TEST(RainbowMasks, EverSparserAndNested) {
  reset_scene(MEMBERS[0].data, 1);
  const int ones[MASK_COUNT] = {256, 230, 174, 112, 52};
  for (int m = 0; m < MASK_COUNT; m++) {
    int n = 0;
    for (int r = 0; r < MASK_SIZE; r++)
      for (int c = 0; c < MASK_SIZE; c++) {
        n += masks[m][r][c];
        if (m > 0 && masks[m][r][c]) {
          EXPECT_EQ(masks[m - 1][r][c], 1);
        }
      }
    EXPECT_EQ(n, ones[m]) << m;
  }
}

// A switched cell starts at mask 4 and falls by one a frame to 0, never below.
TEST(RainbowMasks, CellMaskFallsToZeroAndStays) {
  reset_scene(MEMBERS[0].data, 1);
  frame(60);
  frame(60);  // frame 2 switches cell (0, 0)
  ASSERT_EQ(cell_switched[0][0], 1);
  for (int expect : {3, 2, 1, 0, 0, 0}) {
    frame(60);
    EXPECT_EQ(cell_mask[0][0], expect);
  }
}

// A glyph drawn through a sparse mask keeps the old pixels in the gaps; glyph
// numbers outside the font and columns outside the page draw nothing.
TEST(RainbowGlyph, MaskGapsKeepOldPixelsAndBadInputDrawsNothing) {
  reset_scene(MEMBERS[0].data, 1);
  auto alpha = [](int x, int y) { return page_buffer[4 * (x + 512 * y) + 3]; };
  for (int y = 0; y < 12; y++)
    for (int x = 0; x < 16; x++) rgba_put(RgbaBuffer{page_buffer, 512, 512}, 100 + x, 50 + y, 1, 2, 3, 7);
  scene_rainbow_put_glyph(100, 50, 0, 255, 255, 255, 24, 344, 4);
  int kept = 0;
  for (int y = 0; y < 12; y++)
    for (int x = 0; x < 16; x++) {
      if (!masks[4][y][x]) {
        EXPECT_EQ(alpha(100 + x, 50 + y), 7);
      } else {
        EXPECT_NE(alpha(100 + x, 50 + y), 7);
      }
      kept += alpha(100 + x, 50 + y) == 7;
    }
  EXPECT_EQ(kept, 256 - 52 - 4 * 16 + [] {
    int n = 0;  // mask ones in the unused rows 12..15
    for (int y = 12; y < 16; y++)
      for (int x = 0; x < 16; x++) n += masks[4][y][x];
    return n;
  }());
  unsigned char before[sizeof page_buffer / 64];
  memcpy(before, page_buffer, sizeof before);
  scene_rainbow_put_glyph(30, 2, -1, 255, 255, 255, 24, 344, 0);
  scene_rainbow_put_glyph(30, 2, FONT_GLYPHS, 255, 255, 255, 24, 344, 0);
  scene_rainbow_put_glyph(30, 2, 0, 255, 255, 255, 24, 344, MASK_COUNT);
  scene_rainbow_put_glyph(0, 2, 0, 255, 255, 255, 24, 344, 0);  // all columns left of the page
  EXPECT_EQ(memcmp(before, page_buffer, sizeof before), 0);
}

// The rainbow runs through its colours in steps of at most 34 a channel, also
// across the end of the table; the two tables start alike.
TEST(RainbowTables, ContinuousRampsFromBlue) {
  reset_scene(MEMBERS[0].data, 1);
  EXPECT_EQ(rainbow_top[0][0], 0);
  EXPECT_EQ(rainbow_top[0][1], 0);
  EXPECT_EQ(rainbow_top[0][2], 255);
  EXPECT_EQ(rainbow_top[8][1], 255);   // (0, 255, 255) ends the first ramp
  EXPECT_EQ(rainbow_top[35][0], 255);  // (255, 0, 0) ends the fourth
  for (int i = 0; i < RAINBOW_ENTRIES; i++)
    for (int ch = 0; ch < 3; ch++) {
      int next = rainbow_top[(i + 1) % RAINBOW_ENTRIES][ch];
      EXPECT_LE(std::abs(next - rainbow_top[i][ch]), 34) << i;
      EXPECT_EQ(rainbow_top[i][ch], rainbow_bottom[i][ch]);
    }
  for (int i = 0; i <= SWAY_ENTRIES; i++) {
    EXPECT_GE(sway_x[i], 12);
    EXPECT_LE(sway_x[i], 20);
    EXPECT_GE(sway_y[i], 0);
    EXPECT_LE(sway_y[i], 8);
  }
  EXPECT_EQ(sway_x[0], 20);
  EXPECT_EQ(sway_y[128], 0);
  EXPECT_EQ(page_colours[0][0], 0);
  EXPECT_EQ(page_colours[79][0], 255);
  EXPECT_EQ(page_colours[159][2], 255);
  EXPECT_EQ(page_colours[159][0], 0);
}

// The scroller moves one pixel a step; every 16 steps the text moves on by a
// character, and at the end it runs on into its start without a jump.
TEST(RainbowScroller, StepsAndWrapsWithoutAJump) {
  reset_scene(MEMBERS[0].data, 1);
  const char* text = title->scroll_text;
  const int length = (int)strlen(text);
  for (int i = 0; i < 17; i++) scene_rainbow_scroll_step();
  EXPECT_EQ(scroll_countdown, -1);
  EXPECT_EQ(scroll_position, 1);
  EXPECT_EQ(sway_phase[0], 17);
  EXPECT_EQ(sway_phase[1], 34);
  EXPECT_EQ(sway_phase[3], (128 + 34) % 256);
  // Run to the last character; the next character boundary wraps the position.
  while (scroll_position != length - 1) scene_rainbow_scroll_step();
  while (scroll_countdown != -16) scene_rainbow_scroll_step();
  unsigned char before[sizeof scroll_buffer];
  memcpy(before, scroll_buffer, sizeof before);
  scene_rainbow_scroll_step();
  EXPECT_EQ(scroll_position, 0);
  EXPECT_EQ(scroll_countdown, -1);
  // The line moved by exactly one pixel: column x now shows old column x + 1.
  for (int y = 0; y < 12; y++)
    for (int x = 1; x < SCROLL_WIDTH - 1; x++)
      EXPECT_EQ(scroll_buffer[4 * (x + 256 * y) + 3], before[4 * (x + 1 + 256 * y) + 3]) << x << "," << y;
  // Nothing outside the line's columns.
  for (int y = 0; y < 16; y++) {
    EXPECT_EQ(scroll_buffer[4 * (256 * y) + 3], 0);
    for (int x = SCROLL_WIDTH; x < 256; x++) EXPECT_EQ(scroll_buffer[4 * (x + 256 * y) + 3], 0);
  }
}

// One fixed step a frame at 60 fps with vertical sync; the timed steps at other
// rates.
TEST(RainbowScroller, FixedAndTimedSteps) {
  reset_scene(MEMBERS[0].data, 1);
  for (int f = 0; f < 20; f++) {
    fake_clock::step(60);
    scene_rainbow_update_scroller();
  }
  EXPECT_EQ(scroll_countdown, -4);  // 20 steps: one character and 4 pixels
  EXPECT_EQ(scroll_position, 1);
  reset_scene(MEMBERS[0].data, 0);
  int steps = 0;
  for (int f = 0; f < 600; f++) {
    fake_clock::step(600);
    int before = scroll_countdown + 16 * scroll_position;
    scene_rainbow_update_scroller();
    steps += before != scroll_countdown + 16 * scroll_position;
  }
  // Countdown 1.0, then 1.5 per step, at 2 x 0.1 a frame: about 75 steps a second.
  EXPECT_GE(steps, 70);
  EXPECT_LE(steps, 80);
}

}  // namespace
