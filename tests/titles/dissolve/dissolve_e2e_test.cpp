// The dissolving-page titles run headless: the logo, the band, the page
// revealed pixel by pixel, the scroller, the music (the XM module, or the
// MP3 beside the program), a left click that does not end them, a right
// click that does; remake-462 without its MP3; the reveal in step at 20
// and 600 frames a second.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "title_run.h"

using namespace title_run;

namespace {

const int HEIGHT = 576, CX = 40;
std::string program(const std::string& name) { return std::string(TITLES_BIN) + "/" + name; }

// Text pixels of the display quad (rows 184..584 at double size) inside the band.
int text_pixels(const Picture& p) {
  const int dy = scene_dy(p, HEIGHT);
  return count_where(p, Box{CX, 184 + dy, CX + 640, 404 + dy}, [](unsigned c) { return (c >> 16) > 0x90 && (c & 255) > 0x90; });
}

class DissolveRun : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  }
};

TEST_P(DissolveRun, RevealMusicAndButtons) {
  const std::string name = GetParam();
  RecordedRun r = run_recorded(program(name), "frames=200;input=150:lclick:300:300", {30, 120, 190}, 0, name);
  ASSERT_EQ(r.run.exit_code, 0) << r.run.err;
  ASSERT_EQ(r.shots.size(), 3u);
  const Picture& half = r.shots[0];
  const int dy = scene_dy(half, HEIGHT);
  // The band (17, 17, 51) from 174 to 414 and its lines.
  EXPECT_GT(count_rgb(half, Box{0, 300 + dy, 718, 301 + dy}, 0x111133), 300);
  EXPECT_GT(count_rgb(half, Box{0, 169 + dy, 718, 171 + dy}, 0x000033), 700);
  // The logo over rows 0..156.
  EXPECT_GT(lit_pixels(half, Box{CX, dy, CX + 640, 156 + dy}), 3000);
  // Half revealed after 30 of 64 steps, whole after 64.
  const int whole = text_pixels(r.shots[1]);
  EXPECT_GT(whole, 3000);
  EXPECT_GT(text_pixels(half), whole / 4);
  EXPECT_LT(text_pixels(half), whole * 3 / 4);
  // The left click after the reveal starts the erase (the run goes on).
  EXPECT_LT(text_pixels(r.shots[2]), whole * 3 / 4);
  ASSERT_TRUE(r.wav_loaded);
  EXPECT_GT(r.wav.rms_at(0.5, 2.5), 100.0);
  // A right press ends it at once with its wParam; Escape and closing as usual.
  EndingRun right = run_ending(program(name), name + "-right", 60, "input=10:rdown:300:300;", 30);
  EXPECT_EQ(right.exit_code, 2) << right.err;
  EXPECT_FALSE(right.late_shot);
  EXPECT_EQ(escape_and_close_faults(program(name), name), "");
}

INSTANTIATE_TEST_SUITE_P(Titles, DissolveRun, ::testing::Values("remake-426", "remake-462"),
                         [](const ::testing::TestParamInfo<const char*>& i) {
                           std::string n = i.param;
                           return n.substr(n.size() - 3);
                         });

// remake-462 copied where no MP3 lies beside it (nothing, a folder or a FIFO
// in its place): exit code 1 before a frame, naming the file.
TEST(DissolveStream, MissingMp3EndsWithExitCodeOne) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  EXPECT_EQ(missing_mp3_faults(program("remake-462"), "remake-462"), "");
}

// With vertical sync off on a fast display the reveal steps by the frame
// time: at 600 frames a second the page is about half shown after 0.5 s and
// whole after 1.3 s, as at 60. A slow display (20 frames a second) steps one
// pixel a frame: half after 30 frames, whole after 70.
TEST(DissolveRates, RevealInStepAtSixHundredAndByFrameAtTwenty) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  int whole_60 = 0;
  for (int fps : {60, 600, 20}) {
    auto at = [fps](double seconds) { return fps == 20 ? (int)(seconds * 60 + 0.5) : (int)(seconds * fps + 0.5); };
    const std::string tag = "remake-426-fps" + std::to_string(fps);
    RecordedRun r = run_recorded(program("remake-426"),
                                 "dialog=503,500;fps=" + std::to_string(fps) + ";frames=" + std::to_string(at(1.4)),
                                 {at(0.5), at(1.3) - (fps == 20 ? 8 : 0)}, 0, tag);
    ASSERT_EQ(r.run.exit_code, 0) << tag << r.run.err;
    ASSERT_EQ(r.shots.size(), 2u) << tag;
    const int whole = text_pixels(r.shots[1]);
    if (fps == 60) whole_60 = whole;
    EXPECT_NEAR(whole, whole_60, whole_60 / 50) << tag;
    EXPECT_GT(text_pixels(r.shots[0]), whole / 4) << tag;
    EXPECT_LT(text_pixels(r.shots[0]), whole * 3 / 4) << tag;
  }
}

}  // namespace
