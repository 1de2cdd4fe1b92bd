// The vector dots titles that hold their screens run headless: the logo drops
// as in remake-062 and the seventh bounce (frame 318) starts the cubes and the
// title's module; the first screen of 27 lines is finished in frame 1050 and
// held for the title's time, then its lines are cleared and the second screen
// (whose first line is longer) forms; Escape and closing end the program.
#include <gtest/gtest.h>

#include <string>

#include "title_run.h"

using namespace title_run;

namespace {

const int WINDOW_H = 576;
const int CX = 24, CY = 14;  // (720 - 672) / 2, (576 - 548) / 2
const int START_FRAME = 318;
// 27 lines: 15 with dots (48 frames each from the frame the line is built),
// 12 empty ones (one frame each), the first built in the start frame; the
// frame after the last landing finds the screen finished.
const int FINISHED_FRAME = START_FRAME + 15 * 48 + 12;

struct Member {
  const char* number;
  int hold_ticks;  // 0.02 s
};
const Member MEMBERS[] = {{"067", 500}, {"071", 500}, {"075", 400}, {"076", 300}, {"078", 600}};

bool white(unsigned c) { return (c >> 16) >= 0xD8 && ((c >> 8) & 255) >= 0xD8 && (c & 255) >= 0xD8; }
int count_white(const Picture& p, Box b) {
  int n = 0;
  for (int y = b.y0; y < b.y1; y++)
    for (int x = b.x0; x < b.x1; x++) n += white(p.pixel(x, y));
  return n;
}

class VecdotsMemberRun : public ::testing::TestWithParam<Member> {
 protected:
  void SetUp() override {
    if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  }
};

TEST_P(VecdotsMemberRun, ScreensAreHeldTheirTimeThenTheNextForms) {
  const Member& m = GetParam();
  const std::string name = std::string("remake-") + m.number;
  const std::string program = std::string(TITLES_BIN) + "/" + name;
  const int release = FINISHED_FRAME + m.hold_ticks * 60 / 50;
  // Before the end, during the hold (its first and last frames), and once the
  // second screen's first line has landed.
  const int shots[] = {FINISHED_FRAME - 8, FINISHED_FRAME + 20, release - 10, release + 60};
  std::vector<std::string> files;
  std::string automation = "frames=" + std::to_string(release + 61) + ";wav=" + tmp_path(name + ".wav") + ";shot=";
  for (int k : shots) {
    files.push_back(tmp_path(name + "-" + std::to_string(k) + ".png"));
    automation += (k == shots[0] ? "" : ",") + std::to_string(k) + ":" + files.back();
  }
  files.push_back(tmp_path(name + ".wav"));
  remove_files(files);
  title_run::Run r = run(program, automation, name);
  ASSERT_EQ(r.exit_code, 0) << r.err;
  Picture p[4];
  for (int i = 0; i < 4; i++) ASSERT_TRUE(p[i].load(files[i])) << files[i];
  const int dy = scene_dy(p[0], WINDOW_H);

  // Text line n stands at text row 8 n + 20, doubled; the first screen's first
  // line holds 10 characters from column 48 (window x CX + 96 .. + 256), the
  // second screen's 22 (to CX + 448).
  auto line = [&](int n, int x0, int x1) { return Box{CX + x0, CY + 40 + 16 * n + dy, CX + x1, CY + 56 + 16 * n + dy}; };
  for (int i = 0; i < 3; i++) {
    EXPECT_GT(count_white(p[i], line(0, 96, 256)), 100) << shots[i];
    EXPECT_EQ(count_white(p[i], line(0, 270, 448)), 0) << shots[i];
    EXPECT_EQ(count_white(p[i], line(0, 0, 92)), 0) << shots[i];
  }
  // The last line with text (line 19) is there once the screen is finished and
  // all through the hold; the second screen has cleared it.
  EXPECT_GT(count_white(p[1], line(19, 96, 500)), 100);
  EXPECT_GT(count_white(p[2], line(19, 96, 500)), 100);
  EXPECT_EQ(count_white(p[3], line(19, 96, 500)), 0);
  EXPECT_GT(count_white(p[3], line(0, 270, 448)), 100);
  // The scroller runs on in text rows 246..259 through it all.
  for (int i = 0; i < 4; i++)
    EXPECT_GT(count_white(p[i], Box{CX, CY + 492 + dy, CX + 672, CY + 520 + dy}), 500) << shots[i];

  // The title's module starts with the cubes.
  Wav wav;
  ASSERT_TRUE(wav.load(files.back()));
  const double start = 0.25 + (START_FRAME - 1) / 60.0;
  EXPECT_LT(wav.rms_at(0.5, start - 0.6), 1.0);
  EXPECT_GT(wav.rms_at(start + 0.1, 2.0), 500.0);
  EXPECT_GT(wav.rms_at(start + 15.0, 2.0), 500.0);
}

INSTANTIATE_TEST_SUITE_P(Titles, VecdotsMemberRun, ::testing::ValuesIn(MEMBERS),
                         [](const ::testing::TestParamInfo<Member>& i) { return std::string("remake_") + i.param.number; });

// The logo drops a frame at a time (318 frames at any rate); then the cubes
// and the text run at 600 and at 20 frames a second with vertical sync off as
// well, and the runs end as they should.
TEST(VecdotsMemberRates, RunsAt600And20FramesASecond) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  const std::string program = std::string(TITLES_BIN) + "/remake-078";
  for (const char* items : {"fps=600;dialog=502,500;frames=1200", "fps=20;dialog=502,500;frames=400"}) {
    const std::string shot = tmp_path("remake-078-rate.png");
    remove_files({shot});
    const std::string frames = std::string(items).substr(std::string(items).rfind('=') + 1);
    title_run::Run r = run(program, std::string(items) + ";shot=" + frames + ":" + shot, "remake-078-rate");
    ASSERT_EQ(r.exit_code, 0) << items << r.err;
    Picture p;
    ASSERT_TRUE(p.load(shot)) << items;
    EXPECT_GT(lit_pixels(p, Box{CX + 96, CY, CX + 672, CY + 548}), 20000) << items;  // the cubes right of the logo
    EXPECT_GT(count_white(p, Box{CX, CY + 480, CX + 672, CY + 530}), 300) << items;  // the scroller
  }
}

TEST(VecdotsMemberExit, EscapeAndClose) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  const std::string program = std::string(TITLES_BIN) + "/remake-075";
  EXPECT_EQ(run(program, "frames=400;input=350:key:27:down", "remake-075-escape").exit_code, 27);
  EXPECT_EQ(run(program, "frames=20;input=10:lclick:300:300", "remake-075-close").exit_code, 0);
}

}  // namespace
