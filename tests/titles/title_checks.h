// Checks the title tests share on top of title_run.h: how a title ends on its
// inputs, and screenshots of one moment at several frame rates.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "title_run.h"

namespace title_run {

// The runs of a family's members, one test a member (Param: its index or its
// row); skipped without an X display.
template <class Param>
class DisplayRun : public ::testing::TestWithParam<Param> {
 protected:
  void SetUp() override {
    if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  }
};

// The endings a family's members take in turn (member i the ending i modulo
// the table's size): the input, the frames of the run, the exit code, and
// whether the run reaches its last frame.
struct TurnEnding {
  const char* input;
  int frames, exit_code;
  bool runs_to_the_end;
};

// An ending: the automation items that give the input, and the exit code it
// gives (0: the program runs to its last frame and closes).
struct Ending {
  const char* tag;
  const char* input;  // e.g. "input=10:key:27:down;"
  int exit_code;
};

// Each ending in a run of 30 frames (after `items`, such as "msgbox=no;")
// with a screenshot at frame 20: the exit code, and the screenshot only when
// the program was still running then.
inline void expect_endings(const std::string& program, const std::string& tag, const std::vector<Ending>& endings,
                           const std::string& items = "") {
  for (const Ending& e : endings) {
    std::string late = tmp_path(tag + "-" + e.tag + ".png");
    remove_files({late});
    Run r = run(program, items + "frames=30;" + e.input + "shot=20:" + late, tag + "-" + e.tag);
    EXPECT_EQ(r.exit_code, e.exit_code) << tag << " " << e.tag << r.err;
    EXPECT_EQ(file_exists(late), e.exit_code == 0) << tag << " " << e.tag;
  }
}

// The usual endings of a title that a left press, Escape or closing ends.
inline const std::vector<Ending>& click_escape_close() {
  static const std::vector<Ending> endings = {
      {"click", "input=10:lclick:300:300;", 1}, {"escape", "input=10:key:27:down;", 27}, {"close", "", 0}};
  return endings;
}

// One run at a frame rate: its automation items and the frame of the moment.
struct RateRun {
  const char* tag;
  const char* automation;  // e.g. "fps=600;dialog=502,500;"
  int frame;
};

// The screenshot of each run's frame (the run ends there); an empty picture
// when a run failed, with the failure reported.
inline std::vector<Picture> shots_at_rates(const std::string& program, const std::string& tag,
                                           const std::vector<RateRun>& runs) {
  std::vector<Picture> shots(runs.size());
  for (size_t i = 0; i < runs.size(); i++) {
    std::string shot = tmp_path(tag + "-fps" + runs[i].tag + ".png");
    remove_files({shot});
    std::string f = std::to_string(runs[i].frame);
    Run r = run(program, std::string(runs[i].automation) + "frames=" + f + ";shot=" + f + ":" + shot,
                tag + "-fps" + runs[i].tag);
    EXPECT_EQ(r.exit_code, 0) << runs[i].tag << r.err;
    EXPECT_TRUE(shots[i].load(shot)) << runs[i].tag;
  }
  return shots;
}

// An ending that takes its time: a run of `frames` frames with the automation
// items `input`, its exit code and whether it was still running after frame
// `shot` (the program ends through its own close path when the frames run out).
struct TimedEnding {
  const char* tag;
  int frames;
  const char* input;
  int shot;
  int exit_code;
  bool ran_on;
};
inline void expect_timed_endings(const std::string& program, const std::vector<TimedEnding>& endings) {
  for (const TimedEnding& c : endings) {
    EndingRun e = run_ending(program, c.tag, c.frames, c.input, c.shot);
    EXPECT_EQ(e.exit_code, c.exit_code) << c.tag << e.err;
    EXPECT_EQ(e.late_shot, c.ran_on) << c.tag;
  }
}

// The three clock rates of the timing runs: 60 frames a second with vertical
// sync, 600 and 20 with it off by the dialog's control `vsync_off` (503,
// "VSyncOff", in the plain dialogs).
struct ClockRate {
  std::string tag, items;  // items: the automation items in front of the run's own
  int fps;
};
inline std::vector<ClockRate> clock_rates(const std::string& vsync_off = "503") {
  const std::string off = "dialog=" + vsync_off + ",500;";
  return {{"60", "", 60}, {"600", "fps=600;" + off, 600}, {"20", "fps=20;" + off, 20}};
}

// A run at one clock rate, ended after its last moment, with a screenshot
// at each moment given in seconds (frame = seconds x fps, rounded); `r`
// receives the exit code. Empty when the run failed.
inline std::vector<Picture> shots_at_seconds(const std::string& program, const std::string& tag,
                                             const ClockRate& rate, const std::vector<double>& seconds, Run& r) {
  std::vector<int> frames;
  for (double s : seconds) frames.push_back((int)std::lround(s * rate.fps));
  return run_shots(program, tag + "-fps" + rate.tag,
                   rate.items + "frames=" + std::to_string(frames.empty() ? 1 : frames.back()) + ";", frames, r);
}

}  // namespace title_run
