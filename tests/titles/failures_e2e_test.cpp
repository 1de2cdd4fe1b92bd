// A title under faults: outputs that cannot be written, no display, values out
// of range. Each is said on standard error and ends the program with a
// non-zero code; a failed write only after the program's own close path.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "title_run.h"

using namespace title_run;

namespace {

const std::string PROGRAM = std::string(TITLES_BIN) + "/remake-005";

int lines(const std::string& text) { return (int)std::count(text.begin(), text.end(), '\n'); }

TEST(TitleFailures, LostOutputsEndWithExitCodeOne) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  // The WAV on a full device: the run still goes to its last frame (the
  // picture of it is taken), then ends with 1; the failure is said once.
  std::string last = tmp_path("failures-last.png");
  remove_files({last});
  title_run::Run full = run(PROGRAM, "frames=40;wav=/dev/full;shot=40:" + last, "failures-full");
  EXPECT_EQ(full.exit_code, 1) << full.err;
  EXPECT_NE(full.err.find("automation: cannot write /dev/full: No space left on device\n"), std::string::npos)
      << full.err;
  EXPECT_EQ(full.err.find("cannot write"), full.err.rfind("cannot write")) << full.err;
  EXPECT_TRUE(file_exists(last));
  // A picture into a folder that is not there.
  title_run::Run shot = run(PROGRAM, "frames=20;shot=10:" + tmp_path("no-such-folder/a.png"), "failures-shot");
  EXPECT_EQ(shot.exit_code, 1) << shot.err;
  EXPECT_NE(shot.err.find("automation: cannot write " + tmp_path("no-such-folder/a.png") + ": "), std::string::npos)
      << shot.err;
  // A program that ends with a code of its own (Escape: 27) ends with 1 all the same.
  title_run::Run escape = run(PROGRAM, "frames=100;input=10:key:27:down;wav=/dev/full", "failures-escape");
  EXPECT_EQ(escape.exit_code, 1) << escape.err;
}

TEST(TitleFailures, ValuesOutOfRangeAreRefused) {
  const char* bad[] = {"input=5:move:2147483647:-2147483647", "input=5:lclick:-2147483647:0",
                       "frames=10;shot=11:x.png"};
  for (const char* automation : bad) {
    title_run::Run r = run(PROGRAM, automation, "failures-value");
    EXPECT_EQ(r.exit_code, 2) << automation;
    EXPECT_EQ(r.err.find("REMAKE_AUTOMATION: "), 0u) << r.err;
    EXPECT_EQ(lines(r.err), 1) << r.err;
  }
}

// Outside automation mode there is no invisible stand-in for a display: the
// program says so in one line and ends at once with 1. Automation mode runs on
// the stand-in (SDL's offscreen driver) where there is no display.
TEST(TitleFailures, NoDisplayOutsideAutomationMode) {
  struct Case {
    const char* env;
    const char* said;
  } cases[] = {
      {"env -u REMAKE_AUTOMATION -u DISPLAY -u WAYLAND_DISPLAY", "remake-005: cannot open a display (DISPLAY is not set): "},
      {"env -u REMAKE_AUTOMATION -u WAYLAND_DISPLAY DISPLAY=:1023", "remake-005: cannot open a display (DISPLAY=:1023): "},
      {"env -u REMAKE_AUTOMATION SDL_VIDEODRIVER=bogus", "remake-005: cannot open a display ("},
      {"env -u REMAKE_AUTOMATION SDL_VIDEODRIVER=offscreen", "remake-005: cannot open a display ("},
      // Automation mode takes the stand-in, but no display at all is no success there either.
      {"env REMAKE_AUTOMATION=frames=5 SDL_VIDEODRIVER=bogus", "remake-005: cannot open a display ("},
      // Nor is a display that gives no window (SDL's dummy driver has no OpenGL): the program
      // shows its box and ends through its own path, then with 1.
      {"env REMAKE_AUTOMATION=frames=5 SDL_VIDEODRIVER=dummy", "messagebox: ERROR: Window Creation Error.\n"},
  };
  for (const Case& c : cases) {
    title_run::Run r = run_with(std::string("timeout 60 ") + c.env, PROGRAM, "failures-display");
    EXPECT_EQ(r.exit_code, 1) << c.env << ": " << r.err;
    EXPECT_NE(r.err.find(c.said), std::string::npos) << c.env << ": " << r.err;
    // SDL's own warnings may come first; the program's line is the last.
    EXPECT_EQ(r.err.rfind('\n', r.err.size() - 2) == std::string::npos ? 0 : r.err.rfind('\n', r.err.size() - 2) + 1,
              r.err.find(c.said))
        << r.err;
  }
  // (The GL libraries behind SDL's offscreen driver leave blocks of their own
  // at exit, unloaded before the leak checker could name them.)
  title_run::Run offscreen = run_with(
      "env -u DISPLAY -u WAYLAND_DISPLAY ASAN_OPTIONS=detect_leaks=0 REMAKE_AUTOMATION=frames=5", PROGRAM,
      "failures-offscreen");
  EXPECT_EQ(offscreen.exit_code, 0) << offscreen.err;
}

}  // namespace
