// remake-056 runs headless: the picture fills the 640 x 512 scene area at
// (40, 32) with the stencil typer's black cells from (440, 232); order 6 of the
// module (23.04 s at speed 6 and 125 BPM, 32 rows an order) turns the screen
// white; then the logo stands at double height from y 236, the balls above it
// and the page typer from (72, 246). A run at 20 frames a second reaches the
// same phases at a third of the frames; its pages pause for 3 s, are wiped
// and followed by the next. A left click ends the program only in phase 2; the dialog's start
// button starts the music.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "title_run.h"

using namespace title_run;

namespace {

const std::string PROGRAM = std::string(TITLES_BIN) + "/remake-056";
const int WINDOW_H = 576;
const int L = 40, T = 32;  // (720 - 640) / 2, (576 - 512) / 2
const double ORDER_6 = 6 * 32 * 6 * 2.5 / 125;  // seconds

bool black(unsigned c) { return c == 0; }
bool not_white(unsigned c) { return c != 0xFFFFFF; }
// The part of a rectangle inside the picture.
Box inside(const Picture& p, Box b) {
  return Box{std::max(b.x0, 0), std::max(b.y0, 0), std::min(b.x1, p.width), std::min(b.y1, p.height)};
}
int count(const Picture& p, Box b, bool (*test)(unsigned)) {
  b = inside(p, b);
  int n = 0;
  for (int y = b.y0; y < b.y1; y++)
    for (int x = b.x0; x < b.x1; x++) n += test(p.pixel(x, y));
  return n;
}
Box not_white_box(const Picture& p, Box r) {
  r = inside(p, r);
  Box b{1 << 30, 1 << 30, -1, -1};
  for (int y = r.y0; y < r.y1; y++)
    for (int x = r.x0; x < r.x1; x++)
      if (not_white(p.pixel(x, y))) {
        b.x0 = std::min(b.x0, x), b.y0 = std::min(b.y0, y);
        b.x1 = std::max(b.x1, x + 1), b.y1 = std::max(b.y1, y + 1);
      }
  return b;
}

class IntroRun : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  }
  // Runs the title at `fps` with screenshots after the given frames.
  // With `click`, a left click after the last shot ends the run, with the
  // press's wParam (MK_LBUTTON) as the exit code.
  std::vector<Picture> shots(int fps, const std::vector<int>& frames, const std::string& tag, bool with_wav,
                             bool click = false) {
    std::vector<std::string> files;
    std::string automation = "fps=" + std::to_string(fps) + ";frames=" + std::to_string(frames.back() + 10) + ";shot=";
    if (click) automation = "input=" + std::to_string(frames.back() + 1) + ":lclick:300:300;" + automation;
    for (int k : frames) {
      files.push_back(tmp_path(tag + "-" + std::to_string(k) + ".png"));
      automation += (k == frames[0] ? "" : ",") + std::to_string(k) + ":" + files.back();
    }
    if (with_wav) automation += ";wav=" + tmp_path(tag + ".wav");
    remove_files(files);
    remove_files({tmp_path(tag + ".wav")});
    title_run::Run r = run(PROGRAM, automation, tag);
    EXPECT_EQ(r.exit_code, click ? 1 : 0) << r.err;
    std::vector<Picture> p(frames.size());
    for (size_t i = 0; i < frames.size(); i++) EXPECT_TRUE(p[i].load(files[i])) << files[i];
    return p;
  }
};

// Phase 0: the picture in its area and the typer's cells; nothing outside.
void expect_picture_and_typer(const Picture& p, int dy) {
  Box lit = lit_box(p);
  EXPECT_GE(lit.x0, L);
  EXPECT_LE(lit.x1, L + 640);
  EXPECT_GE(lit.y0, T + dy);
  EXPECT_LE(lit.y1, T + 512 + dy);
  EXPECT_GT(lit_pixels(p, shifted(Box{L, T, L + 400, T + 512}, dy)), 400 * 500);
  // The first cell "R": black around the letter's holes.
  int cell = count(p, shifted(Box{L + 400, T + 200, L + 416, T + 216}, dy), black);
  EXPECT_GT(cell, 100);
  EXPECT_LT(cell, 256);
  // The 240 visible columns of the typer end at the scene's right edge.
  EXPECT_EQ(count(p, shifted(Box{L + 400 - 20, T + 200, L + 400, T + 216}, dy), black), 0);
}

// Phase 2: white, the logo at y 236 .. 508 and the balls inside their quad.
void expect_logo_balls_typer(const Picture& p, int dy) {
  Box top = not_white_box(p, shifted(Box{0, 0, 1 << 20, T + 204}, dy));
  ASSERT_GT(top.x1, 0) << "no balls";
  EXPECT_GE(top.x0, L + 64);
  EXPECT_LE(top.x1, L + 576);
  Box logo = not_white_box(p, shifted(Box{0, T + 204, 1 << 20, 1 << 20}, dy));
  EXPECT_GE(logo.x0, L);
  EXPECT_LE(logo.x1, L + 640);
  EXPECT_LE(logo.y1, T + 476 + dy);
  EXPECT_EQ(count(p, shifted(Box{0, T + 476, 1 << 20, 1 << 20}, dy), not_white), 0);
}

TEST_F(IntroRun, PhasesFollowTheModuleAndTheMusicPlays) {
  const int change = (int)(ORDER_6 * 60);  // 1382
  std::vector<Picture> p = shots(60, {1200, change - 8, change + 20, change + 120}, "remake-056", true);
  ASSERT_EQ(p.size(), 4u);
  const int dy = scene_dy(p[0], WINDOW_H);
  expect_picture_and_typer(p[0], dy);
  expect_picture_and_typer(p[1], dy);
  for (int i = 2; i < 4; i++) {
    expect_logo_balls_typer(p[i], dy);
    // Page 1's first cell "R" at double height, black around its holes.
    EXPECT_GT(count(p[i], shifted(Box{L + 32, T + 214, L + 48, T + 246}, dy), black), 200);
  }
  // The typer moves on: more of the phase-2 line typed 100 frames later.
  Box line{L + 32, T + 214, L + 608, T + 248};
  EXPECT_GT(count(p[3], shifted(line, dy), black), count(p[2], shifted(line, dy), black) + 500);

  Wav wav;
  ASSERT_TRUE(wav.load(tmp_path("remake-056.wav")));
  EXPECT_GT(wav.rms_at(0.5, 2.0), 500.0);
  EXPECT_GT(wav.rms_at(ORDER_6, 2.0), 500.0);
}

TEST_F(IntroRun, TwentyFramesASecondFollowsTheModuleAndCyclesPages) {
  const int change = (int)(ORDER_6 * 20);  // 460
  std::vector<int> frames = {change - 3};
  for (int k = change + 20; k <= 1220; k += 20) frames.push_back(k);
  std::vector<Picture> p = shots(20, frames, "remake-056-20", false, true);
  ASSERT_EQ(p.size(), frames.size());
  const int dy = scene_dy(p[0], WINDOW_H);
  expect_picture_and_typer(p[0], dy);
  // Phase 2 from the next order's first rows on; the typer's black cells over
  // the logo (whose outline is black too) rise while a page is typed, stay
  // while it waits 3 s, fall back to the logo's own in the wipe, and rise again.
  Box typer{L + 32, T + 214, L + 608, T + 454};
  std::vector<int> black_cells;
  for (size_t i = 1; i < p.size(); i++) {
    expect_logo_balls_typer(p[i], dy);
    black_cells.push_back(count(p[i], shifted(typer, dy), black));
  }
  int logo_only = *std::min_element(black_cells.begin(), black_cells.end());
  size_t held = 0, wiped = 0, again = 0;
  for (size_t i = 2; i < black_cells.size() && !again; i++) {
    if (!held && black_cells[i] > logo_only + 1000 && black_cells[i] == black_cells[i - 1] &&
        black_cells[i - 1] == black_cells[i - 2])
      held = i;  // 40 frames (2 s) and more unchanged: the page's end and its pause
    else if (held && !wiped && black_cells[i] == logo_only)
      wiped = i;
    else if (wiped && black_cells[i] > logo_only + 300)
      again = i;
  }
  std::string seen;
  for (int n : black_cells) seen += std::to_string(n - logo_only) + " ";
  EXPECT_GT(held, 0u) << seen;
  EXPECT_GT(wiped, held) << seen;
  EXPECT_GT(again, wiped) << seen;
}

// (A click in phase 2 ends the run at 20 frames a second above.)
// Full screen (640 x 480, taken without asking): the 640 x 512 scene at the
// origin, its last 32 rows cut off; the frame is the windowed one's scene.
TEST_F(IntroRun, FullScreenSceneAtTheOrigin) {
  const std::string windowed = tmp_path("remake-056-w100.png"), full = tmp_path("remake-056-fs100.png");
  remove_files({windowed, full});
  title_run::Run w = run(PROGRAM, "frames=100;shot=100:" + windowed, "remake-056-w100");
  title_run::Run f = run(PROGRAM, "dialog=503,500;frames=100;shot=100:" + full, "remake-056-fs100");
  ASSERT_EQ(w.exit_code, 0) << w.err;
  ASSERT_EQ(f.exit_code, 0) << f.err;
  EXPECT_EQ(f.err.find("Use Windowed Mode Instead?"), std::string::npos) << f.err;
  Picture a, b;
  ASSERT_TRUE(a.load(windowed));
  ASSERT_TRUE(b.load(full));
  ASSERT_EQ(b.width, 640);
  ASSERT_EQ(b.height, 480);
  const int dy = scene_dy(a, WINDOW_H);
  expect_picture_and_typer(a, dy);
  int moved = 0;
  for (int y = 0; y < b.height; y++)
    for (int x = 0; x < b.width; x++) moved += b.pixel(x, y) != a.pixel(x + L, y + T + dy);
  EXPECT_EQ(moved, 0);
}

TEST_F(IntroRun, ClickEndsOnlyInPhaseTwo) {
  EXPECT_EQ(run(PROGRAM, "frames=200;input=100:lclick:300:300", "remake-056-click0").exit_code, 0);
  EXPECT_EQ(run(PROGRAM, "frames=200;input=50:key:27:down", "remake-056-escape").exit_code, 27);
}

}  // namespace
