// The checkerboard page scene's state: its tables, the dots' flight and
// landing, lines that light more dots than the original 600 targets, the
// unshown last line of remake-098, the page hold and the page switch of both
// forms, the board's drift and the family's one tune.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "checker.h"

extern const checker::CheckerData checker_remake_090, checker_remake_094, checker_remake_098, checker_remake_100,
    checker_remake_175;

using namespace checker;

namespace {

std::vector<std::pair<int, int>> plotted;
void record(int x, int y) { plotted.push_back({(x - centre_x - 9) / 2, (y - 121) / 2}); }

int white_pixels(int x0, int y0, int x1, int y1) {
  int n = 0;
  for (int y = y0; y < y1; y++)
    for (int x = x0; x < x1; x++) n += page_buffer[4 * (y * CHECKER_PAGE_W + x) + 3] == 255;
  return n;
}

// Frames with a dot tick each until the line's dots have all landed; the count.
int fly_line(int limit = 100000) {
  for (int n = 1; n <= limit; n++) {
    dot_tick = 1;
    scene_checker_dots_step(nullptr);
    if (done) return n;
  }
  return -1;
}

class CheckerTest : public ::testing::Test {
 protected:
  void SetUp() override { use(&checker_remake_098); }
  void use(const CheckerData* d, int full = 0) {
    checker_data = d;
    fullscreen = full;
    window_width = full ? 800 : 720;
    window_height = full ? 600 : 576;
    frame_speed = 1.0f;
    scene_checker_setup();
    plotted.clear();
  }
  // One dot flying to (tx, ty) from (x, y) alone.
  void one_dot(int x, int y, int tx, int ty) {
    dot_targets[0] = DotPair{tx, ty};
    dot_targets[1] = DotPair{CHECKER_END_MARKER, CHECKER_END_MARKER};
    dot_positions[0] = DotPair{x, y};
    active_count = 8;
    done = next_line = 0;
    memset(page_buffer, 0, sizeof page_buffer);
  }
};

TEST_F(CheckerTest, TablesAndPlacement) {
  EXPECT_EQ(board_sine[0], 1);
  EXPECT_EQ(board_sine[128], 1);
  EXPECT_EQ(board_sine[64], 32767);
  EXPECT_EQ(board_sine[192], -32767);
  EXPECT_EQ(dot_start_x[0], 351);
  EXPECT_EQ(dot_start_x[128], 0);
  EXPECT_EQ(dot_start_y[0], 280);
  EXPECT_EQ(dot_start_y[128], 0);
  EXPECT_EQ(centre_x, 0);
  EXPECT_EQ(board_width, 360);
  use(&checker_remake_098, 1);
  EXPECT_EQ(centre_x, 40);
  EXPECT_EQ(board_width, 400);
  EXPECT_EQ(board_height, 300);
  // The 8-texel squares of both board sizes.
  for (const CheckerData* d : {&checker_remake_090, &checker_remake_094}) {
    use(d);
    const int n = d->board_texels;
    EXPECT_EQ(checker_texture[4 * (0 * n + 0) + 3], 0);
    EXPECT_EQ(checker_texture[4 * (0 * n + 8) + 3], 255);
    EXPECT_EQ(checker_texture[4 * (8 * n + 8) + 3], 0);
    EXPECT_EQ(checker_texture[4 * ((n - 1) * n + 7) + 3], 255);
  }
}

// A dot 20 pixels from its target closes 1/16 of the distance and at least a
// pixel a tick (2, 2, 2, 1, ... to the right; 2, 2, 1, ... to the left); it is
// drawn where it arrives and burnt into the page (at x + 4) on the next frame.
TEST_F(CheckerTest, ADotFliesLandsAndIsBurntIn) {
  const struct {
    int from, steps[4];
  } cases[] = {{80, {82, 84, 86, 87}}, {120, {118, 116, 115, 114}}, {99, {100, 100, 100, 100}}};
  for (const auto& c : cases) {
    one_dot(c.from, 50, 100, 50);
    plotted.clear();
    for (int k = 0; k < 4 && dot_positions[0].x != CHECKER_LANDED; k++) {
      dot_tick = 1;
      scene_checker_dots_step(record);
    }
    for (int k = 0; k < (int)plotted.size() && k < 4; k++) EXPECT_EQ(plotted[k].first, c.steps[k]) << c.from << " " << k;
  }
  one_dot(80, 40, 100, 50);
  int frames = 0;
  while (dot_positions[0].x != CHECKER_LANDED && frames < 200) {
    dot_tick = 1;
    plotted.clear();
    scene_checker_dots_step(record);
    frames++;
    if (dot_positions[0].x != CHECKER_LANDED) { EXPECT_EQ(white_pixels(0, 0, CHECKER_PAGE_W, CHECKER_PAGE_H), 0); }
  }
  EXPECT_EQ(plotted.size(), 0u);  // the landing frame draws nothing more
  EXPECT_EQ(white_pixels(104, 50, 105, 51), 1);
  EXPECT_EQ(white_pixels(0, 0, CHECKER_PAGE_W, CHECKER_PAGE_H), 1);
  // Without a tick nothing moves.
  one_dot(80, 40, 100, 50);
  scene_checker_dots_step(record);
  EXPECT_EQ(dot_positions[0].x, 80);
}

// The number of dots in flight grows by 8 a tick up to 256; once every dot has
// landed the walk reaches the end marker and asks for the next line.
TEST_F(CheckerTest, TheFlightWidensAndTheLineEnds) {
  EXPECT_EQ(active_count, 0);
  for (int k = 1; k <= 40; k++) {
    dot_tick = 1;
    scene_checker_dots_step(nullptr);
    EXPECT_EQ(active_count, k * 8 > 256 ? 256 : k * 8);
  }
  const int n = fly_line();
  EXPECT_GT(n, 0);
  EXPECT_EQ(next_line, 1);
  // Every target of the first line is in the page.
  EXPECT_EQ(white_pixels(0, 0, CHECKER_PAGE_W, CHECKER_PAGE_H), dot_count);
}

// The longest lines of the members light far more than the 600 targets the
// original table held, and every line fits the dot tables.
TEST_F(CheckerTest, LongLinesFitTheDotTables) {
  int most = 0;
  for (const CheckerData* d : {&checker_remake_090, &checker_remake_094, &checker_remake_098, &checker_remake_100,
                               &checker_remake_175}) {
    use(d);
    for (int p = 0; p < d->page_count; p++) {
      page_index = p;
      scene_checker_render_page();
      for (int j = 0; d->line_rows[p * CHECKER_SLOTS + j]; j++) {
        const int n = scene_checker_make_dots(j);
        EXPECT_LE(n, CHECKER_MAX_DOTS);
        EXPECT_EQ(dot_targets[n].x, CHECKER_END_MARKER);
        most = n > most ? n : most;
      }
    }
  }
  EXPECT_GT(most, 600);
}

// A line of nothing but lit pixels, all 352 x 9 of them, flies in and lands
// in full.
TEST_F(CheckerTest, AFullyLitLineLandsInFull) {
  const int r0 = checker_data->line_rows[0] * 9 - 5;
  memset(text_bitmap, 0, sizeof text_bitmap);
  memset(&text_bitmap[r0][0], 1, sizeof text_bitmap[0] * 9);
  memset(page_buffer, 0, sizeof page_buffer);
  EXPECT_EQ(scene_checker_make_dots(0), CHECKER_MAX_DOTS);
  scene_checker_wave_table();
  EXPECT_GT(fly_line(), 0);
  EXPECT_EQ(white_pixels(4, r0, 356, r0 + 9), CHECKER_MAX_DOTS);
}

// remake-098's last page has five lines but four row slots: the fifth line
// is not drawn, and the page holds as soon as its fourth line has landed.
TEST_F(CheckerTest, TheFifthLineOfTheLastPageIsNotShown) {
  EXPECT_EQ(checker_data->line_rows[4 * CHECKER_SLOTS + 3], 12);
  EXPECT_EQ(checker_data->line_rows[4 * CHECKER_SLOTS + 4], 0);
  page_index = 4;
  scene_checker_render_page();
  scene_checker_wave_table();
  scene_checker_make_dots(0);
  int below = 0;  // under the fourth line's rows
  for (int y = 12 * 9 + 4; y < CHECKER_PAGE_H; y++)
    for (int x = 0; x < CHECKER_TEXT_W; x++) below += text_bitmap[y][x];
  EXPECT_EQ(below, 0);
  for (int j = 0; j < 4; j++) {
    ASSERT_GT(fly_line(), 0) << j;
    dot_tick = 1;
    scene_checker_dots_step(nullptr);
    EXPECT_EQ(page_hold > 0.0f, j == 3) << j;
  }
  EXPECT_EQ(white_pixels(0, 12 * 9 + 4, CHECKER_PAGE_W, CHECKER_PAGE_H), 0);
}

// After the last line the page holds 250 frame units; the frame that ends the
// hold starts the next page, and draws its first dots only in the form of
// remake-094 and its kind.
TEST_F(CheckerTest, PageHoldAndSwitchInBothForms) {
  for (const CheckerData* d : {&checker_remake_090, &checker_remake_094}) {
    use(d);
    const int lines = [&] {
      int n = 0;
      while (d->line_rows[n]) n++;
      return n;
    }();
    for (int j = 0; j < lines; j++) {
      ASSERT_GT(fly_line(), 0);
      dot_tick = 1;
      scene_checker_dots_step(nullptr);  // the next line starts (or the hold)
    }
    EXPECT_EQ(page_hold, CHECKER_PAGE_HOLD);
    frame_speed = 2.0f;
    int frames = 0;
    while (page_index == 0 && frames < 1000) {
      dot_tick = 1;
      plotted.clear();
      scene_checker_dots_step(record);
      frames++;
    }
    EXPECT_EQ(frames, 125);
    EXPECT_EQ(page_index, 1);
    EXPECT_EQ(line_index, 0);
    EXPECT_EQ(plotted.empty(), !d->draw_on_page_switch) << d->board_texels;
  }
}

// remake-175's six pages: the fourth has one line (slot 10), and the hold
// starts as soon as it has landed; after the sixth the first page comes again
// on an empty page.
TEST_F(CheckerTest, SixPagesWithAOneLinePage) {
  use(&checker_remake_175);
  EXPECT_EQ(checker_data->page_count, 6);
  for (int page = 0; page < 6; page++) {
    ASSERT_EQ(page_index, page);
    int lines = 0;
    while (checker_data->line_rows[page * CHECKER_SLOTS + lines]) lines++;
    EXPECT_EQ(lines, page == 3 ? 1 : page == 2 ? 3 : page < 2 ? 5 : 4) << page;
    for (int j = 0; j < lines; j++) {
      ASSERT_GT(fly_line(), 0) << page << " " << j;
      dot_tick = 1;
      scene_checker_dots_step(nullptr);
      EXPECT_EQ(page_hold > 0.0f, j == lines - 1) << page << " " << j;
    }
    if (page == 3) {
      EXPECT_EQ(checker_data->line_rows[3 * CHECKER_SLOTS], 10);
      EXPECT_GT(white_pixels(0, 10 * 9 - 5, CHECKER_PAGE_W, 10 * 9 + 4), 40);
      EXPECT_EQ(white_pixels(0, 0, CHECKER_PAGE_W, 10 * 9 - 5), 0);
    }
    EXPECT_EQ(page_hold, CHECKER_PAGE_HOLD) << page;
    int frames = 0;
    while (page_index == page && frames < 1000) {
      dot_tick = 1;
      scene_checker_dots_step(nullptr);
      frames++;
    }
    EXPECT_EQ(frames, 250) << page;
  }
  EXPECT_EQ(page_index, 0);
  EXPECT_EQ(line_index, 0);
  EXPECT_EQ(white_pixels(0, 0, CHECKER_PAGE_W, CHECKER_PAGE_H), 0);
}

TEST_F(CheckerTest, TheBoardDriftsOnItsTicks) {
  scene_checker_board_step();
  EXPECT_EQ(sine_index, 0);
  board_tick = 1;
  scene_checker_board_step();
  EXPECT_EQ(sine_index, 1);
  EXPECT_EQ(board_tick, 0);
  EXPECT_EQ(accum_x, (1 >> 6) + 32);
  EXPECT_EQ(accum_y, (32767 >> 6) + 16);
  for (int k = 1; k < 256; k++) board_tick = 1, scene_checker_board_step();
  EXPECT_EQ(sine_index, 0);
  EXPECT_EQ(board_u, (float)((accum_x >> 7) % 64) * 0.25f);
  EXPECT_EQ(board_v, (float)((accum_y >> 7) % 64) * 0.25f);
}

// The members play one tune: the same 16613 bytes in each.
TEST_F(CheckerTest, TheFamilyPlaysOneTune) {
  const struct {
    const char* number;
    const CheckerData* data;
  } members[] = {{"090", &checker_remake_090}, {"094", &checker_remake_094}, {"098", &checker_remake_098},
                 {"100", &checker_remake_100}, {"175", &checker_remake_175}};
  for (const auto& m : members) {
    ASSERT_EQ(m.data->tune_size, 16613) << m.number;
    EXPECT_EQ(memcmp(m.data->tune, checker_remake_090.tune, 16613), 0) << m.number;
  }
}

// A glyph left of column 0 or below the page is cut there.
TEST_F(CheckerTest, GlyphsAreClippedToTheTextBitmap) {
  memset(text_bitmap, 0, sizeof text_bitmap);
  const int bar = CHECKER_ABSENT_GLYPH;
  scene_checker_put_glyph(0, 0, -4, 20, bar);
  scene_checker_put_glyph(0, 0, 348, 165, bar);
  for (int y = 20; y < 29; y++)
    for (int x = 4; x < CHECKER_TEXT_W; x++) EXPECT_EQ(text_bitmap[y][x], 0) << x;
  for (int x = 0; x < 348; x++) EXPECT_EQ(text_bitmap[166][x], 0);
}

}  // namespace
