// The checkerboard page titles run headless through their start-up dialog in
// the 720 x 576 window: the three bands with the tinted board over them and
// the black lines at rows 118 and 456; the first page's lines build up from
// flying dots in their row slots, the page is held, and the next one starts
// from an empty page; the tune plays from the start; a left press ends it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "title_run.h"

using namespace title_run;

namespace {

struct Member {
  const char* number;
  std::vector<int> slots, lengths;  // the first page's lines
  int complete, switched;           // frames: the first page built, the second one begun
};
const Member MEMBERS[] = {
    {"090", {6, 8, 10, 12}, {23, 16, 18, 27}, 700, 900},
    {"094", {6, 7, 9, 11, 13}, {36, 24, 23, 31, 29}, 1000, 1100},
    {"098", {11, 8, 9, 10}, {31, 33, 26, 17}, 700, 950},
    {"100", {11, 8, 9, 10}, {29, 31, 26, 17}, 750, 900},
    {"175", {5, 7, 9, 11, 13}, {34, 16, 28, 22, 27}, 1000, 1100},
};
const unsigned WHITE = 0xFFFFFF;

// A line's place on the screen: the page quad shows page pixel (x, y) at
// (cx + 2x, 120 + 2y); a landed dot is at page x + 4.
Box line_box(int cx, int slot, int length) {
  const int x = (44 - length) * 8 / 2 + 4, y = slot * 9 - 5;
  return Box{cx + 2 * x, 120 + 2 * y, cx + 2 * (x + 8 * length), 120 + 2 * (y + 9)};
}

int whites(const Picture& p, Box b, int dy) {
  int n = 0;
  for (int y = b.y0; y < b.y1; y++)
    for (int x = b.x0; x < b.x1; x++) n += p.pixel(x, y + dy) == WHITE;
  return n;
}

bool inside(const Box& b, int x, int y) { return x >= b.x0 && x < b.x1 && y >= b.y0 && y < b.y1; }

// Every pixel of a band is its colour or its tint where the board is lit.
int off_band(const Picture& p, int y0, int y1, unsigned band, unsigned tint, int dy) {
  int n = 0;
  for (int y = y0; y < y1; y += 7)
    for (int x = 0; x < 718; x += 5) {
      unsigned c = p.pixel(x, y + dy);
      n += c != band && c != tint && c != WHITE;
    }
  return n;
}

class CheckerRun : public ::testing::TestWithParam<Member> {};

TEST_P(CheckerRun, BandsBoardDotsHoldAndNextPage) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  const Member& m = GetParam();
  const std::string tag = std::string("remake-") + m.number;
  const int click = m.switched + 5;
  RecordedRun r = run_recorded(std::string(TITLES_BIN) + "/" + tag,
                               "frames=" + std::to_string(click + 20) + ";input=" + std::to_string(click) + ":lclick:300:300",
                               {1, m.complete, m.switched}, click + 10, tag);
  EXPECT_EQ(r.run.exit_code, 1) << r.run.err;  // the left press's wParam
  EXPECT_FALSE(r.late_shot);
  ASSERT_EQ(r.shots.size(), 3u);
  const std::vector<Picture>& p = r.shots;
  const int dy = scene_dy(p[0], 576);

  // The bands, tinted where the board's squares are lit, and the two lines.
  EXPECT_EQ(off_band(p[0], -dy, 118, 0x005555, 0x008888, dy), 0);  // from the first row shown
  EXPECT_EQ(off_band(p[0], 120, 456, 0x663355, 0x885577, dy), 0);
  EXPECT_EQ(off_band(p[0], 458, 574 - dy, 0x223366, 0x44558A, dy), 0);
  EXPECT_EQ(p[0].pixel(300, 118 + dy), 0u);
  EXPECT_EQ(p[0].pixel(300, 456 + dy), 0u);
  EXPECT_EQ(whites(p[0], Box{0, 120, 718, 456}, dy), 0);

  // The first page built: white only in its lines' places, and in each of them.
  std::vector<Box> lines;
  for (size_t j = 0; j < m.slots.size(); j++) lines.push_back(line_box(0, m.slots[j], m.lengths[j]));
  int stray = 0;
  for (int y = 120; y < 456; y++)
    for (int x = 0; x < 718; x++) {
      if (p[1].pixel(x, y + dy) != WHITE) continue;
      bool in = false;
      for (const Box& b : lines) in = in || inside(b, x, y);
      stray += !in;
    }
  EXPECT_EQ(stray, 0);
  int built = 0;
  for (const Box& b : lines) {
    EXPECT_GT(whites(p[1], b, dy), 40) << b.y0;
    built += whites(p[1], b, dy);
  }
  // After the hold the next page starts from an empty page.
  EXPECT_LT(whites(p[2], Box{0, 120, 718, 456}, dy), built / 2);

  ASSERT_TRUE(r.wav_loaded);
  EXPECT_GT(r.wav.rms_at(1.0, 1.0), 100.0);
  EXPECT_GT(r.wav.rms_at(click / 60.0 - 1.0, 1.0), 100.0);
}

INSTANTIATE_TEST_SUITE_P(Titles, CheckerRun, ::testing::ValuesIn(MEMBERS),
                         [](const ::testing::TestParamInfo<Member>& i) { return std::string("remake") + i.param.number; });

// Full screen: the 800 x 600 frame, the page 40 pixels to the right.
TEST(CheckerFullScreen, ThePageMovesRight) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  std::string shot = tmp_path("remake-098-fullscreen.png");
  remove_files({shot});
  title_run::Run r = run(std::string(TITLES_BIN) + "/remake-098", "dialog=503,500;frames=700;shot=700:" + shot,
                         "remake-098-fullscreen");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  Picture p;
  ASSERT_TRUE(p.load(shot));
  ASSERT_EQ(p.width, 800);
  ASSERT_EQ(p.height, 600);
  const Box first = line_box(40, 11, 31), moved_back = line_box(0, 11, 31);
  EXPECT_GT(whites(p, first, 0), 40);
  EXPECT_EQ(whites(p, Box{moved_back.x0, first.y0, first.x0 + 8, first.y1}, 0), 0);
  EXPECT_EQ(p.pixel(300, 118), 0u);
  EXPECT_EQ(p.pixel(790, 456), 0u);
}

// remake-098's fifth page shows four of its five lines: at 60 fps (a dot tick
// on two frames in three) its fourth line has landed and the page holds from
// frame 3756 to frame 4006, nothing moving in the page and nothing under the
// fourth line.
TEST(CheckerHold, TheFifthPageOfRemake098HoldsFromFrame3756) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  const int frames[] = {3754, 3757, 4003};
  std::vector<std::string> shots;
  std::string automation = "frames=4004;shot=";
  for (int f : frames) {
    shots.push_back(tmp_path("remake-098-hold-" + std::to_string(f) + ".png"));
    automation += (f == frames[0] ? "" : ",") + std::to_string(f) + ":" + shots.back();
  }
  remove_files(shots);
  title_run::Run r = run(std::string(TITLES_BIN) + "/remake-098", automation, "remake-098-hold");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  Picture p[3];
  for (int i = 0; i < 3; i++) ASSERT_TRUE(p[i].load(shots[i])) << frames[i];
  const int dy = scene_dy(p[0], 576);
  const Box page{0, 120, 718, 456};
  const Box under_fourth = line_box(0, 12, 44);
  const Box below{0, under_fourth.y1, 718, 456};
  EXPECT_LT(whites(p[0], page, dy), whites(p[1], page, dy)) << "the fourth line still lands";
  EXPECT_EQ(whites(p[1], page, dy), whites(p[2], page, dy)) << "the hold";
  EXPECT_GT(whites(p[2], line_box(0, 12, 20), dy), 40) << "the fourth line";
  EXPECT_EQ(whites(p[1], below, dy), 0);
  EXPECT_EQ(whites(p[2], below, dy), 0);
  // The page pictures are the same but for the board that drifts behind them.
  int differ = 0;
  for (int y = page.y0; y < page.y1; y++)
    for (int x = page.x0; x < page.x1; x++)
      differ += (p[1].pixel(x, y + dy) == WHITE) != (p[2].pixel(x, y + dy) == WHITE);
  EXPECT_EQ(differ, 0);
}

TEST(CheckerRun, EscapeAndClosingEnd) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  for (const char* n : {"090", "175"})
    EXPECT_EQ(escape_and_close_faults(std::string(TITLES_BIN) + "/remake-" + n, std::string("remake-") + n), "");
}

}  // namespace
