// remake-441 and remake-454 run headless: the page typed a character every
// second frame from column 152 at 15-texel lines (twice their height on
// screen), the column scrolling down at x 623 under the yellow caps, the
// music of remake-441 and the silence of remake-454 in the WAV, the ways out
// and the full-screen placement at (80, 44).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "title_endings.h"
#include "title_run.h"

using namespace title_run;

namespace {

const unsigned WHITE = 0xFFFFFF, CAP = 0xBBAA00;

// Page line l, columns c0 .. c1 - 1, on screen (texel rows 8 + 15 l .. + 11 doubled).
Box cells(int l, int c0, int c1, int x0, int y0) {
  return Box{x0 + 152 + 8 * c0, y0 + 16 + 30 * l, x0 + 152 + 8 * c1, y0 + 40 + 30 * l};
}

struct Member {
  const char* title;
  bool music;
};

struct TyperRun : ::testing::TestWithParam<Member> {};

TEST_P(TyperRun, TypedPageScrollerCapsAndMusic) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  const Member m = GetParam();
  const std::string program = std::string(TITLES_BIN) + "/" + m.title;
  const std::string wav_file = tmp_path(std::string(m.title) + ".wav");
  remove_files({wav_file});
  title_run::Run r;
  std::vector<Picture> p = run_shots(program, m.title, "frames=300;wav=" + wav_file + ";", {40, 200}, r);
  ASSERT_EQ(r.exit_code, 0) << r.err;
  ASSERT_EQ(p.size(), 2u);
  const int dy = scene_dy(p[0], 512);
  // Frame 40: 20 calls, the first 20 characters of the title line.
  EXPECT_GT(count_rgb(p[0], cells(0, 0, 20, 0, dy), WHITE), 60);
  EXPECT_EQ(count_rgb(p[0], cells(0, 20, 49, 0, dy), WHITE), 0);
  EXPECT_EQ(count_rgb(p[0], cells(1, 0, 49, 0, dy), WHITE), 0);
  // Frame 200: 100 calls: the title line (27 + '~'), the empty line, line 2
  // and the first characters of line 3, nothing on line 4.
  EXPECT_GT(count_rgb(p[1], cells(2, 0, 30, 0, dy), WHITE), 100);
  EXPECT_GT(count_rgb(p[1], cells(3, 0, 20, 0, dy), WHITE), 40);
  EXPECT_EQ(count_rgb(p[1], cells(4, 0, 49, 0, dy), WHITE), 0);
  // The scroll column and its caps.
  EXPECT_GT(count_rgb(p[1], Box{623, 30 + dy, 631, 470 + dy}, WHITE), 100);
  EXPECT_EQ(count_rgb(p[1], Box{0, 0, 150, 510}, WHITE), 0);
  EXPECT_EQ(p[1].pixel(620, 4 + dy), CAP);
  EXPECT_EQ(p[1].pixel(620, 490 + dy), CAP);
  EXPECT_EQ(count_rgb(p[1], Box{623, 0, 631, 20 + dy}, WHITE), 0) << "letters under the caps take the background";
  Wav wav;
  ASSERT_TRUE(wav.load(wav_file));
  if (m.music) EXPECT_GT(wav.rms_at(1.0, 4.0), 300.0);
  else EXPECT_LT(wav.rms_at(0.5, 4.0), 1.0);
}

INSTANTIATE_TEST_SUITE_P(Titles, TyperRun, ::testing::Values(Member{"remake-441", true}, Member{"remake-454", false}),
                         [](const ::testing::TestParamInfo<Member>& i) {
                           return std::string(i.param.title).replace(6, 1, "_");
                         });

// The typer's pace: at 20 frames a second (slow frames) a character every
// second frame as at 60, one frame late (the first frame, measured as fast
// with no time passed, steps nothing), so frame 201 is the 60 fps run's
// frame 200; at 600 with vertical sync off the accumulator grows by about
// 2 x 0.1 a frame and a call takes 11 or 12 frames, so the page of the 100
// calls of frame 200 stands somewhere in frames 1100 to 1212.
TEST(TyperTiming, PagePaceAtTwentyAndSixHundredFramesASecond) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  const std::string program = std::string(TITLES_BIN) + "/remake-441";
  title_run::Run r60, r20, r600;
  std::vector<Picture> at60 = run_shots(program, "t441-rate60", "frames=200;", {200}, r60);
  std::vector<Picture> at20 = run_shots(program, "t441-rate20", "fps=20;dialog=503,500;frames=201;", {201}, r20);
  std::vector<int> around;
  for (int f = 1100; f <= 1212; f += 4) around.push_back(f);
  std::vector<Picture> at600 = run_shots(program, "t441-rate600", "fps=600;dialog=503,500;frames=1212;", around, r600);
  ASSERT_EQ(r60.exit_code, 0) << r60.err;
  ASSERT_EQ(r20.exit_code, 0) << r20.err;
  ASSERT_EQ(r600.exit_code, 0) << r600.err;
  ASSERT_EQ(at60.size(), 1u);
  ASSERT_EQ(at20.size(), 1u);
  ASSERT_EQ(at600.size(), around.size());
  const int dy = scene_dy(at60[0], 512);
  const Box page = shifted(Box{152, 16, 544, 464}, dy);
  ASSERT_GT(count_rgb(at60[0], page, WHITE), 300);
  EXPECT_EQ(differing_pixels(at60[0], at20[0], Box{0, 0, 640, 512}), 0) << "frame for frame at 20";
  int best = 1 << 30;
  for (const Picture& p : at600) best = std::min(best, differing_pixels(at60[0], p, page));
  EXPECT_EQ(best, 0);
}

TEST(TyperEndings, EscapeClickAndClose) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  expect_escape_click_close_endings(std::string(TITLES_BIN) + "/remake-441", "t441-end");
  expect_escape_click_close_endings(std::string(TITLES_BIN) + "/remake-454", "t454-end");
}

// Full screen (800 x 600): the 640 x 512 scene at (80, 44) on the clear colour.
TEST(TyperFullScreen, SceneAtEightyFortyFour) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  title_run::Run r;
  std::vector<Picture> p = run_shots(std::string(TITLES_BIN) + "/remake-441", "t441-full", "dialog=505,500;frames=60;", {40}, r);
  ASSERT_EQ(r.exit_code, 0) << r.err;
  ASSERT_EQ(p.size(), 1u);
  ASSERT_EQ(p[0].width, 800);
  EXPECT_GT(count_rgb(p[0], cells(0, 0, 20, 80, 44), WHITE), 60);
  EXPECT_EQ(count_rgb(p[0], Box{0, 0, 232, 600}, WHITE), 0);
  EXPECT_EQ(p[0].pixel(700, 48), CAP);
  unsigned edge = p[0].pixel(40, 300);
  EXPECT_LT((int)(edge >> 16), 40);
  EXPECT_GT((int)((edge >> 8) & 255), 60) << "the clear colour (0.13, 0.27, 0.27)";
}

}  // namespace
