// remake-431 runs headless: black for 2 s, the title picture fading in,
// the main part after the fade-out (balls, scroller, music), the ways out
// (a left press or closing ends the loop after the pass, Escape).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "title_endings.h"
#include "title_run.h"

using namespace title_run;

namespace {

std::string program() { return std::string(TITLES_BIN) + "/remake-431"; }

int balls(const Picture& p) {
  return count_where(p, Box{0, 0, p.width, p.height}, [](unsigned c) { return (c >> 16) == 0 && (c & 255) == 255; });
}

TEST(FadingPictures, WaitFadeMainPartAndMusic) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  const std::string wav_file = tmp_path("remake-431.wav");
  remove_files({wav_file});
  title_run::Run r;
  std::vector<Picture> p = run_shots(program(), "t431", "frames=760;wav=" + wav_file + ";", {60, 300, 750}, r);
  ASSERT_EQ(r.exit_code, 0) << r.err;
  ASSERT_EQ(p.size(), 3u);
  EXPECT_TRUE(rect_empty(p[0], Box{0, 0, p[0].width, p[0].height})) << "black for the first 2 s";
  EXPECT_GT(lit_pixels(p[1], Box{40, 32, 680, 540}), 200000) << "the title picture fading in";
  EXPECT_GT(balls(p[2]), 1000) << "25 balls in the main part";
  Wav wav;
  ASSERT_TRUE(wav.load(wav_file));
  EXPECT_LT(wav.rms_at(1.0, 8.0), 1.0) << "no music before the main part";
  EXPECT_GT(wav.rms_at(10.8, 1.5), 300.0);
}

// The 2-s wait runs on the loop's clock: black at 1.9 s and the title
// picture fading in at 2.5 s at 60, at 600 and at 20 frames a second (the
// last two with vertical sync off, the fade then paced by its 1/60-s tick).
TEST(FadingPictures, WaitEndsAtTwoSecondsAtEveryRate) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  const struct {
    const char* tag;
    const char* items;
    int fps;
  } runs[] = {{"60", "", 60}, {"600", "fps=600;dialog=503,500;", 600}, {"20", "fps=20;dialog=503,500;", 20}};
  for (auto& run : runs) {
    title_run::Run r;
    const int black = run.fps * 19 / 10, fading = run.fps * 5 / 2;
    std::vector<Picture> p = run_shots(program(), std::string("t431-rate") + run.tag,
                                       std::string(run.items) + "frames=" + std::to_string(fading) + ";", {black, fading}, r);
    ASSERT_EQ(r.exit_code, 0) << run.tag << r.err;
    ASSERT_EQ(p.size(), 2u) << run.tag;
    EXPECT_TRUE(rect_empty(p[0], Box{0, 0, p[0].width, p[0].height})) << run.tag;
    EXPECT_GT(lit_pixels(p[1], Box{40, 32, 680, 540}), 100000) << run.tag;
  }
}

TEST(FadingPictures, EscapeClickAndClose) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  struct {
    const char* tag;
    const char* input;
    int exit_code;
    bool ran_on;
  } cases[] = {{"t431-click", "input=10:lclick:300:300;", 1, false},
               {"t431-escape", "input=10:key:27:down;", 27, false},
               {"t431-close", "", 0, true}};
  for (auto& c : cases) {
    EndingRun e = run_ending(program(), c.tag, 30, c.input, 20);
    EXPECT_EQ(e.exit_code, c.exit_code) << c.tag << e.err;
    EXPECT_EQ(e.late_shot, c.ran_on) << c.tag;
  }
}

}  // namespace
