// The picture dialogs in automation mode: each scripted click comes a quarter
// of a second (virtual) after the previous one, so the jingle plays into the
// WAV for as long as the dialog is open and stops when it ends.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "program_run.h"

namespace {

const std::string tmp_dir = DIALOGS_E2E_TMP;
const size_t STEP_FRAMES = 11025;  // a quarter of a second at 44100 Hz

struct FixtureRun {
  int exit_code;
  std::string out, err;
  std::vector<int16_t> wav;  // interleaved stereo
};

std::string read_text(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::vector<int16_t> read_wav(const std::string& path) {
  std::string bytes = read_text(path);
  std::vector<int16_t> samples;
  size_t at = 12;
  while (at + 8 <= bytes.size()) {
    uint32_t size = (uint8_t)bytes[at + 4] | (uint8_t)bytes[at + 5] << 8 | (uint8_t)bytes[at + 6] << 16 |
                    (uint32_t)(uint8_t)bytes[at + 7] << 24;
    if (bytes.compare(at, 4, "data") == 0) {
      size_t n = std::min<size_t>(size, bytes.size() - at - 8) / 2;
      for (size_t i = 0; i < n; i++)
        samples.push_back((int16_t)((uint8_t)bytes[at + 8 + 2 * i] | (uint8_t)bytes[at + 9 + 2 * i] << 8));
      break;
    }
    at += 8 + size + (size & 1);
  }
  return samples;
}

FixtureRun run(const std::string& name, const std::string& kind, const std::string& automation) {
  std::string out = tmp_dir + "/" + name + ".out", err = tmp_dir + "/" + name + ".err",
              wav = tmp_dir + "/" + name + ".wav";
  std::remove(wav.c_str());
  std::string command = "mkdir -p '" + tmp_dir + "' && FIXTURE_DIALOG=" + kind + " REMAKE_AUTOMATION='" +
                        automation + ";wav=" + wav + "' '" + FIXTURE_DIALOGS_PATH + "' >'" + out + "' 2>'" + err +
                        "'";
  int status = program_run(command, err);
  FixtureRun r;
  r.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  r.out = read_text(out);
  r.err = read_text(err);
  r.wav = read_wav(wav);
  return r;
}

bool has(const FixtureRun& r, const std::string& text) { return r.out.find(text) != std::string::npos; }

// Stereo frames [from, to) that are not silent.
size_t loud_frames(const FixtureRun& r, size_t from, size_t to) {
  size_t n = 0;
  for (size_t f = from; f < to && 2 * f + 1 < r.wav.size(); f++) n += r.wav[2 * f] != 0 || r.wav[2 * f + 1] != 0;
  return n;
}

size_t wav_frames(const FixtureRun& r) { return r.wav.size() / 2; }

class Dialogs : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  }
};

// The jingle plays while the dialog is open (three steps) and not after it.
TEST_F(Dialogs, VSyncTwiceLeavesItAsItWasAndTheJingleStopsWithTheDialog) {
  FixtureRun r = run("vsync-twice", "retro", "dialog=502,502,500;frames=6");
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_TRUE(has(r, "scene_init vsync=1 fullscreen=0 vsync_copy=1 fullscreen_copy=0")) << r.out;
  EXPECT_TRUE(has(r, "jingle_playing=0")) << r.out;
  size_t open = 3 * STEP_FRAMES;
  ASSERT_GT(wav_frames(r), open + 6 * 735 - 10) << r.err;
  EXPECT_GT(loud_frames(r, 0, open), open / 4);
  EXPECT_GT(loud_frames(r, open - STEP_FRAMES, open), STEP_FRAMES / 4);  // up to the end of the dialog
  EXPECT_EQ(loud_frames(r, open + 2, wav_frames(r)), 0u);
}

TEST_F(Dialogs, VSyncOnceTurnsItOff) {
  FixtureRun r = run("vsync-once", "retro", "dialog=502,500;frames=2");
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_TRUE(has(r, "scene_init vsync=0 fullscreen=0 vsync_copy=0")) << r.out;
}

// "or Die!": the jingle stops, the program ends with 0 and no window.
TEST_F(Dialogs, OrDieEndsWithoutAWindowAfterTheJingleStops) {
  FixtureRun r = run("or-die", "retro", "dialog=501;frames=3");
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_FALSE(has(r, "scene_init")) << r.out;
  EXPECT_TRUE(has(r, "exit vsync=1 fullscreen=0")) << r.out;
  EXPECT_TRUE(has(r, "jingle_playing=0")) << r.out;
  EXPECT_GT(loud_frames(r, 0, STEP_FRAMES), STEP_FRAMES / 4);
  EXPECT_LE(wav_frames(r), STEP_FRAMES + 2);  // nothing after the dialog
}

TEST_F(Dialogs, CloseBoxCancels) {
  FixtureRun r = run("close-box", "retro", "dialog=503,2;frames=3");
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_FALSE(has(r, "scene_init")) << r.out;
  EXPECT_TRUE(has(r, "exit vsync=1 fullscreen=1")) << r.out;
  EXPECT_EQ(r.err.find("stays open"), std::string::npos) << r.err;
}

TEST_F(Dialogs, RetroStartsTheTitleAndClearsTheMusicFlag) {
  FixtureRun plain = run("retro", "retro", "dialog=500;frames=2");
  EXPECT_EQ(plain.exit_code, 0) << plain.err;
  EXPECT_TRUE(has(plain, "scene_init vsync=1 fullscreen=0")) << plain.out;
  EXPECT_TRUE(has(plain, "music_flag=1")) << plain.out;  // this form has no flag
  FixtureRun kind = run("retro68", "retro68", "dialog=500;frames=2");
  EXPECT_EQ(kind.exit_code, 0) << kind.err;
  EXPECT_TRUE(has(kind, "scene_init vsync=1 fullscreen=0")) << kind.out;
  EXPECT_TRUE(has(kind, "music_flag=0 jingle_playing=0")) << kind.out;
  FixtureRun died = run("retro68-die", "retro68", "dialog=501");
  EXPECT_TRUE(has(died, "exit vsync=1 fullscreen=0 vsync_copy=1 fullscreen_copy=0 play_original_tune=0 music_flag=1"))
      << died.out;
}

TEST_F(Dialogs, QuietFormPlaysNothing) {
  FixtureRun r = run("quiet", "quiet", "dialog=500;frames=3");
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_TRUE(has(r, "scene_init")) << r.out;
  EXPECT_EQ(loud_frames(r, 0, wav_frames(r)), 0u);
}

TEST_F(Dialogs, RemixOriginalAndCancel) {
  FixtureRun original = run("original", "remix", "dialog=503,506;frames=2");
  EXPECT_EQ(original.exit_code, 0) << original.err;
  EXPECT_TRUE(has(original, "scene_init vsync=0 fullscreen=0 vsync_copy=0 fullscreen_copy=0 play_original_tune=1"))
      << original.out;
  FixtureRun remix = run("remix", "remix", "dialog=500;frames=2");
  EXPECT_TRUE(has(remix, "scene_init vsync=1 fullscreen=0 vsync_copy=1 fullscreen_copy=0 play_original_tune=0"))
      << remix.out;
  FixtureRun cancel = run("remix-cancel", "remix", "dialog=506,501;frames=2");  // 506 ended it already
  EXPECT_TRUE(has(cancel, "play_original_tune=1")) << cancel.out;
  FixtureRun cancelled = run("remix-cancelled", "remix", "dialog=501");
  EXPECT_FALSE(has(cancelled, "scene_init")) << cancelled.out;
  EXPECT_EQ(cancelled.exit_code, 0);
}

// The water runs while the dialog is open, plays the jingle too, and frees
// itself on the first timer tick the title's loop dispatches.
TEST_F(Dialogs, WaterStartsTheTitleAndGoesAfterTheDialog) {
  FixtureRun r = run("water", "water", "dialog=500;frames=5");
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_TRUE(has(r, "scene_init vsync=1 fullscreen=0")) << r.out;
  EXPECT_TRUE(has(r, "jingle_playing=0 water_running=1")) << r.out;  // at scene_init
  EXPECT_TRUE(has(r, "music_exit")) << r.out;
  EXPECT_NE(r.out.find("music_exit", 0), std::string::npos);
  size_t at = r.out.find("music_exit");
  EXPECT_NE(r.out.find("water_running=0", at), std::string::npos) << r.out;
  EXPECT_GT(loud_frames(r, 0, STEP_FRAMES), STEP_FRAMES / 4);
}

}  // namespace
