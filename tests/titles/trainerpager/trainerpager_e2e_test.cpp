// The trainer pagers run headless: the page typed between the bands, the
// option page after a right click with its words at their column and rows,
// F1 switching option 1 on, the music (or none), and the endings; one
// bevelled member also at 20 and 600 frames a second, in step with 60.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "title_run.h"

using namespace title_run;

namespace {

struct Member {
  const char* name;
  bool shadowed;     // the shadowed kind: logo wiped open, words at column 64 on 9-row lines
  unsigned ink;      // the typed page's main colour
  int options;
  bool music;
};

const Member MEMBERS[] = {
    {"remake-415", true, 0xBBBBBB, 5, true},   {"remake-427", true, 0xBBBBBB, 5, false},
    {"remake-428", false, 0xCCCCCC, 5, true},  {"remake-430", false, 0xCCCCCC, 5, true},
    {"remake-432", false, 0xCCCCCC, 3, true},
};

const int HEIGHT = 576;
int screen_row(int buffer_row) { return 10 + 2 * buffer_row; }
std::string program(const Member& m) { return std::string(TITLES_BIN) + "/" + m.name; }

// Option k's word on the option page: buffer row and column.
int word_row(const Member& m, int k) { return m.shadowed ? 21 + 51 + (k + 3) * 9 : 21 + (k + 3) * 11; }
int word_column(const Member& m) { return m.shadowed ? 64 : 63; }
// Glyph pixels (the ink, or the bevelled kind's 170 over its shadow, at the
// page alpha of 1 - 0.02 x the frame step that a page change leaves) in the
// third cell of option k's word: none for "On " but a star point (4 pixels)
// may pass there.
int third_cell(const Picture& p, const Member& m, int k) {
  const int x0 = (word_column(m) + 2) * 8, y0 = screen_row(word_row(m, k)) + scene_dy(p, HEIGHT);
  auto near = [](int v, int full) { return v <= full && v >= full * 9 / 10; };
  return count_where(p, Box{x0, y0, x0 + 8, y0 + 16}, [&](unsigned c) {
    const int r = (int)(c >> 16), g = (int)(c >> 8 & 255), b = (int)(c & 255);
    return std::abs(r - g) <= 2 && std::abs(g - b) <= 2 && (near(r, (int)(m.ink & 255)) || (!m.shadowed && near(r, 170)));
  });
}
void expect_option_words(const Picture& p, const Member& m, const std::string& tag) {
  EXPECT_LE(third_cell(p, m, 1), 4) << tag << ": option 1 is on";
  for (int k = 2; k <= m.options; k++) EXPECT_GT(third_cell(p, m, k), 10) << tag << ": option " << k << " is off";
}

class TrainerRun : public ::testing::TestWithParam<Member> {
 protected:
  void SetUp() override {
    if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  }
};

TEST_P(TrainerRun, TypedPageOptionPageMusicAndEndings) {
  const Member& m = GetParam();
  // Right click at frame 270; the stars fade out, the option page prints,
  // F1 at 380 switches option 1 on.
  RecordedRun r = run_recorded(program(m), "frames=420;input=270:rdown:300:300,271:rup:300:300,380:key:112:down,381:key:112:up",
                               {260, 410}, 0, m.name);
  ASSERT_EQ(r.run.exit_code, 0) << r.run.err;
  ASSERT_EQ(r.shots.size(), 2u);
  const Picture& typed = r.shots[0];
  // Typed rows from 20 + 91 of the text buffer, double height from row 10.
  const Box page = shifted(Box{0, screen_row(111), 720, screen_row(111 + 100)}, scene_dy(typed, HEIGHT));
  EXPECT_GT(count_rgb(typed, page, m.ink), 30);
  expect_option_words(r.shots[1], m, m.name);
  if (!m.shadowed) {
    // The option page: one black band from the top mark to the bottom one, no separator at 176.
    const Picture& menu = r.shots[1];
    const int dy = scene_dy(menu, HEIGHT);
    EXPECT_EQ(count_rgb(menu, Box{0, 40 + 300 + dy, 718, 40 + 301 + dy}, 0x110022), 0);
    EXPECT_LT(count_rgb(menu, Box{0, 40 + 177 + dy, 718, 40 + 178 + dy}, 0x770077), 100);
    EXPECT_GT(count_rgb(menu, Box{0, 40 + 397 + dy, 718, 40 + 398 + dy}, 0x770077), 600);
    const int typed_dy = scene_dy(typed, HEIGHT);
    EXPECT_GT(count_rgb(typed, Box{0, 40 + 300 + typed_dy, 718, 40 + 301 + typed_dy}, 0x110022), 300);
    EXPECT_GT(count_rgb(typed, Box{0, 40 + 177 + typed_dy, 718, 40 + 178 + typed_dy}, 0x770077), 600);
  }
  ASSERT_TRUE(r.wav_loaded);
  if (m.music)
    EXPECT_GT(r.wav.rms_at(1.0, 3.0), 100.0);
  else
    EXPECT_EQ(r.wav.rms(0, r.wav.frames()), 0.0);
  EXPECT_EQ(escape_and_close_faults(program(m), m.name), "");
}

INSTANTIATE_TEST_SUITE_P(Titles, TrainerRun, ::testing::ValuesIn(MEMBERS),
                         [](const ::testing::TestParamInfo<Member>& i) {
                           std::string n = i.param.name;
                           return n.substr(n.size() - 3);
                         });

// With vertical sync off the steps scale by the frame time: the logo's
// fade-in, the stars' fade-out and the option page's character wait follow
// the clock, so at 20 and 600 frames a second the option page is up with its
// words when it is at 60.
TEST(TrainerRates, OptionPageInStepAtTwentyAndSixHundred) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  const Member& m = MEMBERS[2];
  for (int fps : {20, 60, 600}) {
    auto at = [fps](double seconds) { return std::to_string((int)(seconds * fps + 0.5)); };
    const std::string tag = std::string(m.name) + "-fps" + std::to_string(fps), shot = tmp_path(tag + ".png");
    remove_files({shot});
    title_run::Run r = run(program(m),
                "dialog=503,500;fps=" + std::to_string(fps) + ";frames=" + at(5.2) + ";input=" + at(2.0) + ":rdown:300:300," + at(2.0) +
                    ":rup:300:300," + at(4.5) + ":key:112:down," + at(4.5) + ":key:112:up;shot=" + at(5.0) + ":" + shot,
                tag);
    ASSERT_EQ(r.exit_code, 0) << tag << r.err;
    Picture p;
    ASSERT_TRUE(p.load(shot)) << tag;
    expect_option_words(p, m, tag);
  }
}

}  // namespace
