// The DirectDraw programs pace their frames by the millisecond clock in a loop
// that polls and never waits. In automation mode each runs at 600 and at 20
// frames a second, within a time limit, frame for frame: every picture is the
// one the same frame shows at 60, and the sound lasts as long as the frames
// took (no less than the program's own pace of one frame in more than 15 ms).
#include "title_run.h"

#include <gtest/gtest.h>

namespace {

const int PROGRAMS[] = {405, 425, 434, 459, 460, 465};
const std::vector<int> FRAMES{1, 30, 90};

struct PacedRun {
  title_run::Run run;
  std::vector<title_run::Picture> shots;  // those written, in order
  double seconds = 0;                     // of sound
};

// A run of remake-`number` at `fps`; one that hangs is ended after 120 s (exit code 124).
PacedRun run_at(int number, int fps) {
  std::string tag = std::to_string(number) + "-fps" + std::to_string(fps);
  std::string wav = title_run::tmp_path(tag + ".wav"), shots;
  std::vector<std::string> pictures;
  for (int f : FRAMES) {
    pictures.push_back(title_run::tmp_path(tag + "-" + std::to_string(f) + ".png"));
    shots += (shots.empty() ? "" : ",") + std::to_string(f) + ":" + pictures.back();
  }
  title_run::remove_files(pictures);
  title_run::remove_files({wav});
  std::string items = "fps=" + std::to_string(fps) + ";frames=" + std::to_string(FRAMES.back()) + ";shot=" + shots +
                      ";wav=" + wav;
  PacedRun r;
  r.run = title_run::run_with("timeout -k 10 120 env REMAKE_AUTOMATION='" + items + "'",
                              std::string(TITLES_BIN) + "/remake-" + std::to_string(number), tag);
  for (const std::string& file : pictures) {
    title_run::Picture p;
    if (!p.load(file)) break;
    r.shots.push_back(p);
  }
  title_run::Wav sound;
  if (sound.load(wav)) r.seconds = (double)sound.frames() / sound.rate;
  return r;
}

TEST(DdPace, EveryDirectDrawProgramRunsAt600And20FramesASecondFrameForFrame) {
  for (int number : PROGRAMS) {
    const PacedRun usual = run_at(number, 60);
    ASSERT_EQ(usual.run.exit_code, 0) << "remake-" << number << ": " << usual.run.err;
    ASSERT_EQ(usual.shots.size(), FRAMES.size()) << "remake-" << number;
    for (int fps : {600, 20}) {
      const std::string what = "remake-" + std::to_string(number) + " at " + std::to_string(fps) + " fps";
      const PacedRun r = run_at(number, fps);
      ASSERT_EQ(r.run.exit_code, 0) << what << ": " << r.run.err;
      ASSERT_EQ(r.shots.size(), FRAMES.size()) << what;
      for (size_t i = 0; i < FRAMES.size(); ++i)
        EXPECT_TRUE(r.shots[i].rgba == usual.shots[i].rgba) << what << ": frame " << FRAMES[i];
      const double seconds = FRAMES.back() / (fps > 60 ? 60.0 : fps);
      EXPECT_NEAR(r.seconds, seconds, seconds * 0.02) << what;
    }
  }
}

}  // namespace
