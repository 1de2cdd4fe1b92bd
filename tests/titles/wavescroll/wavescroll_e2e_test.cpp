// The wave-scroller titles run headless in their 720 x 576 window: stars in
// their three layer colours, the scroller's dark and light edges between rows
// 248 and 456, the line under the logo from the first frame, the logo and the
// page once the scroll text's page code has come (frame 113: its position 13
// is read on step 17 + 16 x 13), the tune from the first frame; each run ends
// on Escape, a click or closing with its exit code. A remix title plays the
// remix or the original as its dialog chooses; the stars keep time at 600
// frames a second and step a fixed amount a frame at 20.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "title_endings.h"
#include "title_run.h"

using namespace title_run;

namespace {

struct Member {
  const char* name;
  bool remix;
};
const Member MEMBERS[] = {
    {"remake-406", false}, {"remake-407", true},  {"remake-408", true},  {"remake-409", true},  {"remake-410", true},
    {"remake-411", false}, {"remake-412", true},  {"remake-413", false}, {"remake-414", true},  {"remake-416", false},
    {"remake-417", false}, {"remake-418", true},  {"remake-419", false}, {"remake-420", false}, {"remake-421", false},
    {"remake-422", true},  {"remake-423", true},
};
const int CX = 40, CY = 48;
const unsigned STAR_COLOURS[3] = {0x5599CCu, 0x3377AAu, 0x88BBEEu};

std::string program(const std::string& name) { return std::string(TITLES_BIN) + "/" + name; }

bool is_star(unsigned c) { return c == STAR_COLOURS[0] || c == STAR_COLOURS[1] || c == STAR_COLOURS[2]; }

// Pixels of the rows above the scroller (and above where the logo shows
// before its fade) that are neither black nor a star.
int other_than_stars(const Picture& p) {
  int n = 0;
  for (int y = CY + 8; y < CY + 198; y++)
    for (int x = CX; x < CX + 640; x++) {
      unsigned c = p.pixel(x, y);
      n += c != 0 && !is_star(c);
    }
  return n;
}

// The star pixels of the rows above the scroller.
std::vector<std::pair<int, int>> star_pixels(const Picture& p) {
  std::vector<std::pair<int, int>> v;
  for (int y = CY + 8; y < CY + 198; y++)
    for (int x = CX; x < CX + 640; x++)
      if (is_star(p.pixel(x, y))) v.push_back({x, y});
  return v;
}
// How many star pixels of a have none of the same colour within one pixel in b.
int unmatched_stars(const Picture& a, const Picture& b) {
  int n = 0;
  for (auto [x, y] : star_pixels(a)) {
    bool found = false;
    for (int dy = -1; dy <= 1 && !found; dy++)
      for (int dx = -1; dx <= 1 && !found; dx++) found = b.pixel(x + dx, y + dy) == a.pixel(x, y);
    n += !found;
  }
  return n;
}

class WaveRun : public ::testing::TestWithParam<Member> {
 protected:
  void SetUp() override {
    if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  }
};

TEST_P(WaveRun, StarsScrollerLogoPageMusicAndEnding) {
  const Member& m = GetParam();
  int index = 0;
  while (std::string(MEMBERS[index].name) != m.name) index++;
  // The run ends on Escape, on a left press or on closing, member by member.
  const RotatingEnding ending = rotating_ending(index, 141);
  RecordedRun r = run_recorded(program(m.name), std::string("frames=150") + ending.input, {60, 140}, 145, m.name);
  ASSERT_EQ(r.run.exit_code, ending.exit_code) << r.run.err;
  EXPECT_EQ(r.late_shot, ending.exit_code == 0);
  ASSERT_EQ(r.shots.size(), 2u);
  const Picture& early = r.shots[0];
  const Picture& late = r.shots[1];
  ASSERT_EQ(early.width, 720);
  ASSERT_EQ(early.height, 576);

  // Stars above the scroller, and nothing else there before the page code.
  EXPECT_GT(star_pixels(early).size(), 20u);
  EXPECT_EQ(other_than_stars(early), 0);
  // The scroller's edges on the wave between rows CY + 200 and CY + 408.
  int dark = count_rgb(early, Box{CX, CY + 200, CX + 640, CY + 408}, 0x0066AAu);
  int light = count_rgb(early, Box{CX, CY + 200, CX + 640, CY + 408}, 0x88EEFFu);
  EXPECT_GT(dark, 50);
  EXPECT_GT(light, 50);
  EXPECT_EQ(count_rgb(early, Box{0, 0, 720, CY + 200}, 0x88EEFFu), 0);
  // The line under the logo (its rows 193 to 202, doubled) from the start.
  EXPECT_GT(lit_pixels(early, Box{CX, CY + 394, CX + 640, CY + 414}), 200);
  // After the page code: the logo fading in from white above the scroller.
  EXPECT_GT(other_than_stars(late), 2000);

  ASSERT_TRUE(r.wav_loaded);
  EXPECT_GT(r.wav.rms_at(0.05, 0.3), 100.0);
  EXPECT_GT(r.wav.rms_at(1.5, 0.5), 100.0);
}

// The remix dialog: "Remix" (500) plays the XM remix, "Original" (506) the
// Future Composer tune; each is loud and they differ. A radio click does not
// start the title.
TEST_P(WaveRun, RemixDialogChoosesTheTune) {
  const Member& m = GetParam();
  if (std::string(m.name) != "remake-407") GTEST_SKIP() << "one remix title stands for the others";
  RecordedRun remix = run_recorded(program(m.name), "dialog=502,500;frames=90", {}, 0, "407-remix");
  RecordedRun original = run_recorded(program(m.name), "dialog=504,506;frames=90", {}, 0, "407-original");
  RecordedRun closed = run_recorded(program(m.name), "dialog=503;frames=90", {}, 0, "407-closed");
  ASSERT_EQ(remix.run.exit_code, 0) << remix.run.err;
  ASSERT_EQ(original.run.exit_code, 0) << original.run.err;
  EXPECT_EQ(closed.run.exit_code, 0) << closed.run.err;
  EXPECT_FALSE(closed.wav_loaded && closed.wav.frames() > 0);  // closed after the radio click: no run
  ASSERT_TRUE(remix.wav_loaded);
  ASSERT_TRUE(original.wav_loaded);
  EXPECT_GT(remix.wav.rms_at(0.1, 1.0), 100.0);
  EXPECT_GT(original.wav.rms_at(0.1, 1.0), 100.0);
  size_t n = std::min(remix.wav.samples.size(), original.wav.samples.size()), same = 0;
  for (size_t i = 0; i < n; i++) same += remix.wav.samples[i] == original.wav.samples[i];
  EXPECT_LT(same, n / 2);
}

// At 600 frames a second with vertical sync off the stars move by the speed
// factor: after one second they stand where the 60 fps run has them (but for
// the few that wrapped at 640, which keep what they passed it by at the
// coarser step). At 20 frames a second the fast flag is clear and they move a
// fixed step a frame: frame 20 shows them as the 60 fps run's frame 19 (the
// first frame of a run without vertical sync is measured from the loop's
// start and moves them by almost nothing).
TEST_P(WaveRun, StarsKeepTimeAtSixHundredAndStepAFrameAtTwenty) {
  const Member& m = GetParam();
  if (std::string(m.name) != "remake-406") GTEST_SKIP() << "one title stands for the family";
  RecordedRun at60 = run_recorded(program(m.name), "frames=60", {19, 60}, 0, "406-60");
  RecordedRun at600 = run_recorded(program(m.name), "fps=600;dialog=503,500;frames=600", {600}, 0, "406-600");
  RecordedRun at20 = run_recorded(program(m.name), "fps=20;dialog=503,500;frames=20", {20}, 0, "406-20");
  ASSERT_EQ(at60.shots.size(), 2u);
  ASSERT_EQ(at600.shots.size(), 1u);
  ASSERT_EQ(at20.shots.size(), 1u);
  EXPECT_GT(star_pixels(at60.shots[1]).size(), 20u);
  EXPECT_LE(unmatched_stars(at60.shots[1], at600.shots[0]), 12);
  EXPECT_LE(unmatched_stars(at600.shots[0], at60.shots[1]), 12);
  EXPECT_EQ(unmatched_stars(at60.shots[0], at20.shots[0]), 0);
  EXPECT_GT(at600.wav.rms_at(0.1, 0.8), 100.0);
}

// Full screen: 640 x 480 with the scene at the origin.
TEST_P(WaveRun, FullScreenSceneAtTheOrigin) {
  const Member& m = GetParam();
  if (std::string(m.name) != "remake-416") GTEST_SKIP() << "one title stands for the family";
  RecordedRun r = run_recorded(program(m.name), "dialog=505,500;frames=60", {60}, 0, "416-full");
  ASSERT_EQ(r.run.exit_code, 0) << r.run.err;
  ASSERT_EQ(r.shots.size(), 1u);
  const Picture& p = r.shots[0];
  ASSERT_EQ(p.width, 640);
  ASSERT_EQ(p.height, 480);
  EXPECT_GT(count_rgb(p, Box{0, 200, 640, 408}, 0x0066AAu), 50);
  EXPECT_EQ(count_rgb(p, Box{0, 0, 640, 200}, 0x0066AAu), 0);
  EXPECT_GT(lit_pixels(p, Box{0, 394, 640, 414}), 200);
}

INSTANTIATE_TEST_SUITE_P(Titles, WaveRun, ::testing::ValuesIn(MEMBERS),
                         [](const ::testing::TestParamInfo<Member>& i) {
                           std::string n = i.param.name;
                           return n.substr(n.size() - 3);
                         });

}  // namespace
