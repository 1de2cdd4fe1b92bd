// remake-451 and remake-457 run headless: the violet band and its magenta
// lines, the page typed line by line at each member's pace in its rows'
// colours, grey stars in the band, the music in the WAV and the ways out
// (both buttons in remake-451, the left only in remake-457).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "title_endings.h"
#include "title_run.h"

using namespace title_run;

namespace {

// Text line l of the page on screen: buffer rows 5 + 10 l .. + 9 at twice
// their height from the band top (38).
Box line_box(int l, int x0, int x1, int dy) { return Box{x0, 48 + 20 * l + dy, x1, 68 + 20 * l + dy}; }

bool grey(unsigned c) { return (c >> 16) == (c & 255) && ((c >> 8) & 255) == (c & 255); }
bool band(unsigned c) { return c == 0x110022 || c == 0x880088; }

int ink(const Picture& p, Box b) {
  int n = 0;
  for (int y = b.y0; y < b.y1; y++)
    for (int x = b.x0; x < b.x1; x++) {
      unsigned c = p.pixel(x, y);
      n += c && !grey(c) && !band(c);
    }
  return n;
}

struct Expect {
  const char* title;
  int frame;
  int line;     // the line being typed at `frame`
  int columns;  // characters of it typed by then
};

struct TypedRun : ::testing::TestWithParam<Expect> {};

TEST_P(TypedRun, BandStarsPageAndMusic) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  const Expect e = GetParam();
  const std::string program = std::string(TITLES_BIN) + "/" + e.title;
  const std::string wav_file = tmp_path(std::string(e.title) + ".wav");
  remove_files({wav_file});
  title_run::Run r;
  std::vector<Picture> p = run_shots(program, e.title, "frames=700;wav=" + wav_file + ";", {e.frame, 690}, r);
  ASSERT_EQ(r.exit_code, 0) << r.err;
  ASSERT_EQ(p.size(), 2u);
  const int dy = scene_dy(p[0], 576);
  // The band (17, 0, 34) from 40 to 438 and its magenta lines at 39..40 and 438..439.
  EXPECT_EQ(p[0].pixel(700, 300 + dy), 0x110022u);
  EXPECT_EQ(p[0].pixel(700, 439 + dy), 0x880088u);
  EXPECT_EQ(p[0].pixel(700, 39 + dy), 0x880088u);
  EXPECT_EQ(p[0].pixel(700, 20 + dy), 0u);
  // Typed so far: the earlier lines, the current one up to its column, nothing after.
  EXPECT_GT(ink(p[0], line_box(0, 0, 704, dy)), 200);
  EXPECT_GT(ink(p[0], line_box(e.line, 0, 8 * e.columns - 16, dy)), 20);
  EXPECT_EQ(ink(p[0], line_box(e.line, 8 * e.columns + 16, 720, dy)), 0);
  EXPECT_EQ(ink(p[0], line_box(e.line + 1, 0, 720, dy)), 0);
  // The first rows' ink is the page's first colour.
  int first = 0;
  for (int x = 0; x < 704; x++)
    for (int y = 48; y < 54; y++) first += p[0].pixel(x, y + dy) == 0x008888;
  EXPECT_GT(first, 20);
  // Grey stars inside the band.
  int stars = 0;
  for (int y = 300 + dy; y < 430 + dy; y++)
    for (int x = 0; x < 720; x++) stars += grey(p[1].pixel(x, y)) && p[1].pixel(x, y);
  EXPECT_GT(stars, 10);
  Wav wav;
  ASSERT_TRUE(wav.load(wav_file));
  EXPECT_GT(wav.rms_at(1.0, 4.0), 300.0);
}

// remake-451: three characters a frame from its second frame (frame 100: 297
// typed, line 3 at column 33); remake-457: bursts of three every third frame
// (frame 200: 201 typed, line 2 at column 25).
INSTANTIATE_TEST_SUITE_P(Titles, TypedRun,
                         ::testing::Values(Expect{"remake-451", 100, 3, 33}, Expect{"remake-457", 200, 2, 25}),
                         [](const ::testing::TestParamInfo<Expect>& i) {
                           return std::string(i.param.title).replace(6, 1, "_");
                         });

TEST(TypedEndings, BothButtonsEndTheSteadyMemberTheLeftOneTheOther) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  expect_escape_click_close_endings(std::string(TITLES_BIN) + "/remake-451", "t451-end");
  expect_escape_click_close_endings(std::string(TITLES_BIN) + "/remake-457", "t457-end");
  struct {
    const char* title;
    int exit_code;
    bool ran_on;
  } right[] = {{"remake-451", 2, false}, {"remake-457", 0, true}};
  for (auto& k : right) {
    EndingRun e = run_ending(std::string(TITLES_BIN) + "/" + k.title, std::string(k.title) + "-right", 30,
                             "input=10:rdown:300:300,11:rup:300:300;", 20);
    EXPECT_EQ(e.exit_code, k.exit_code) << k.title << e.err;
    EXPECT_EQ(e.late_shot, k.ran_on) << k.title;
  }
}

// Full screen (800 x 600): the page 40 pixels in from the left.
TEST(TypedFullScreen, PageIsCentredInTheWiderScreen) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  title_run::Run r;
  std::vector<Picture> p = run_shots(std::string(TITLES_BIN) + "/remake-451", "t451-full", "dialog=505,500;frames=60;", {50}, r);
  ASSERT_EQ(r.exit_code, 0) << r.err;
  ASSERT_EQ(p.size(), 1u);
  ASSERT_EQ(p[0].width, 800);
  EXPECT_EQ(ink(p[0], Box{0, 48, 40, 68}), 0);
  EXPECT_GT(ink(p[0], Box{40, 48, 744, 68}), 200);
}

}  // namespace
