// The sprite field titles run headless through their start-up dialog in the
// 720 x 576 window: the balls fade in over 100 frames in their three blues;
// the text is revealed a character every five frames in its 16 x 16 cells
// from (cx, cy + 22); the tune plays from the start and a right click
// switches its song; a left press ends the program after its frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "title_run.h"

using namespace title_run;

namespace {

const int CX = 40, CY = 32;  // (720 - 640) / 2, (576 - 512) / 2
const unsigned WHITE = 0xFFFFFF;
const unsigned BLUES[3] = {0x221188, 0x5555CC, 0x9999DD};

std::string program(const std::string& n) { return std::string(TITLES_BIN) + "/remake-" + n; }

int count_if(const Picture& p, Box b, int dy, bool (*pick)(unsigned)) {
  int n = 0;
  for (int y = b.y0; y < b.y1; y++)
    for (int x = b.x0; x < b.x1; x++) n += pick(p.pixel(x, y + dy));
  return n;
}
bool white(unsigned c) { return c == WHITE; }
bool blue(unsigned c) { return c == BLUES[0] || c == BLUES[1] || c == BLUES[2]; }
bool lit(unsigned c) { return c != 0; }

// Cells k0 .. k1 - 1 of text row j, the first row at `top` below the scene
// area's top (22; 0 in remake-174).
Box cells(int cx, int cy, int j, int k0, int k1, int top = 22) {
  return Box{cx + 16 * k0, cy + top + 22 * j, cx + 16 * k1, cy + top + 16 + 22 * j};
}
int text_top(const std::string& n) { return n == "174" ? 0 : 22; }

class SpritefieldRun : public ::testing::TestWithParam<const char*> {};

TEST_P(SpritefieldRun, FieldFadeTextRevealMusicAndLeftPress) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  const std::string n = GetParam(), tag = "remake-" + n;
  RecordedRun r = run_recorded(program(n), "frames=260;input=210:lclick:300:300", {1, 88, 200}, 215, tag);
  EXPECT_EQ(r.run.exit_code, 1) << r.run.err;  // the left press's wParam
  EXPECT_FALSE(r.late_shot);
  ASSERT_EQ(r.shots.size(), 3u);
  const std::vector<Picture>& p = r.shots;
  const int dy = scene_dy(p[0], 576);
  const Box scene{CX, CY - dy, CX + 640, 574 + dy};

  // Frame 1: the field at a hundredth of its alpha, no text yet.
  EXPECT_EQ(count_if(p[0], scene, dy, blue), 0);
  EXPECT_EQ(count_if(p[0], scene, dy, white), 0);
  // By frame 200 the balls are in full colour, only inside the scene area.
  EXPECT_GT(count_if(p[2], scene, dy, blue), 300);
  EXPECT_EQ(count_if(p[2], Box{0, 0, CX, 574}, dy, lit), 0);
  EXPECT_EQ(count_if(p[2], Box{CX + 640, 0, 718, 574}, dy, lit), 0);

  // "REMAKE NNN" in cells 15 to 24 of the first row: "REM" by frame 88
  // (the reveal point at 17.4), all of it by frame 200.
  const int top = text_top(n);
  EXPECT_GT(count_if(p[1], cells(CX, CY, 0, 15, 18, top), dy, white), 60);
  EXPECT_EQ(count_if(p[1], cells(CX, CY, 0, 18, 40, top), dy, white), 0);
  EXPECT_EQ(count_if(p[1], cells(CX, CY, 1, 0, 40, top), dy, white), 0);
  for (int k = 15; k < 25; k++) {
    if (k == 21) continue;  // the space
    EXPECT_GT(count_if(p[2], cells(CX, CY, 0, k, k + 1, top), dy, white), 10) << k;
  }
  EXPECT_EQ(count_if(p[2], cells(CX, CY, 0, 0, 15, top), dy, white), 0);

  ASSERT_TRUE(r.wav_loaded);
  EXPECT_GT(r.wav.rms_at(1.0, 1.0), 100.0);
}

INSTANTIATE_TEST_SUITE_P(Titles, SpritefieldRun, ::testing::Values("116", "128", "133", "137", "157", "174"));

// The reveal steps by the speed factor: after about 1.6 s (frame 960 at 600
// frames a second, frame 33 at 20) the runs have revealed the same cells as
// the 60 fps run at frame 96: "REMAK", cells 15 to 19 of the first row.
TEST(SpritefieldTiming, TheRevealStaysInStepAtSixHundredAndTwentyFramesASecond) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  const struct {
    const char* tag;
    const char* automation;
    int frame;
  } runs[] = {{"60", "", 96}, {"600", "fps=600;dialog=502,500;", 960}, {"20", "fps=20;dialog=502,500;", 33}};
  for (const auto& rr : runs) {
    const std::string tag = std::string("remake-133-fps") + rr.tag, f = std::to_string(rr.frame);
    RecordedRun r = run_recorded(program("133"), std::string(rr.automation) + "frames=" + f, {rr.frame}, 0, tag);
    ASSERT_EQ(r.run.exit_code, 0) << rr.tag << r.run.err;
    ASSERT_EQ(r.shots.size(), 1u) << rr.tag;
    const int dy = scene_dy(r.shots[0], 576);
    for (int k = 15; k < 20; k++) EXPECT_GT(count_if(r.shots[0], cells(CX, CY, 0, k, k + 1), dy, white), 10) << rr.tag << k;
    EXPECT_EQ(count_if(r.shots[0], cells(CX, CY, 0, 20, 40), dy, white), 0) << rr.tag;
  }
}

// A right click plays the tune's next song from the release on; a press
// alone changes nothing.
TEST(SpritefieldSongs, ARightClickSwitchesTheSong) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  const struct {
    const char* tag;
    const char* input;
  } runs[] = {{"none", ""}, {"press", "input=30:rdown:300:300;"}, {"click", "input=30:rdown:300:300,32:rup:300:300;"}};
  Wav w[3];
  for (int i = 0; i < 3; i++) {
    std::string wav = tmp_path(std::string("remake-116-song-") + runs[i].tag + ".wav");
    remove_files({wav});
    title_run::Run r = run(program("116"), std::string(runs[i].input) + "frames=180;wav=" + wav,
                           std::string("remake-116-song-") + runs[i].tag);
    ASSERT_EQ(r.exit_code, 0) << runs[i].tag << r.err;
    ASSERT_TRUE(w[i].load(wav)) << runs[i].tag;
  }
  auto same = [](const Wav& a, const Wav& b, double from, double to) {
    for (size_t k = (size_t)(from * 44100) * 2; k < (size_t)(to * 44100) * 2; k++)
      if (k >= a.samples.size() || k >= b.samples.size() || a.samples[k] != b.samples[k]) return false;
    return true;
  };
  EXPECT_TRUE(same(w[0], w[1], 0.0, 2.8));
  EXPECT_TRUE(same(w[0], w[2], 0.0, 0.6));
  EXPECT_FALSE(same(w[0], w[2], 1.5, 2.8));
  EXPECT_GT(w[2].rms_at(1.5, 1.0), 100.0);
}

// Full screen: nothing is drawn before the 1100 ms start delay has passed;
// then the scene starts at the top left of the 640 x 480 frame.
TEST(SpritefieldFullScreen, StartDelayAndPlacement) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  std::string early = tmp_path("remake-116-full-30.png"), shot = tmp_path("remake-116-full-300.png");
  remove_files({early, shot});
  title_run::Run r =
      run(program("116"), "dialog=503,500;frames=300;shot=30:" + early + ",300:" + shot, "remake-116-fullscreen");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  Picture a, b;
  ASSERT_TRUE(a.load(early));
  ASSERT_TRUE(b.load(shot));
  ASSERT_EQ(b.width, 640);
  EXPECT_EQ(count_if(a, Box{0, 0, 640, 480}, 0, lit), 0);
  EXPECT_GT(count_if(b, Box{0, 0, 640, 480}, 0, blue), 300);
  // 233 frames of reveal: "REMAKE 116" complete in row 0 at y 22.
  EXPECT_GT(count_if(b, cells(0, 0, 0, 15, 21), 0, white), 200);
  EXPECT_EQ(count_if(b, cells(0, 0, 0, 0, 15), 0, white), 0);
}

TEST(SpritefieldRun, EscapeAndClosingEnd) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  EXPECT_EQ(escape_and_close_faults(program("128"), "remake-128"), "");
}

}  // namespace
