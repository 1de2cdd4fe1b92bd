// The flying-shape titles run headless through their start-up dialog in the
// 720 x 576 window: the shape small and the text hidden at first, the text
// screen in the title's colour over the shape at rest once it has arrived,
// the grey logo; a click at rest flies the shape away and ends the program
// some 190 frames later; a click during the approach does nothing; the module
// swells from the start; closing and Escape end them at once.
#include <gtest/gtest.h>

#include <string>

#include "title_run.h"

using namespace title_run;

namespace {

struct Member {
  const char* name;
  unsigned shape, glyphs;
};
const Member MEMBERS[] = {{"remake-103", 0x0000FF, 0xFF00FF}, {"remake-132", 0x0000FF, 0xFF00FF},
                          {"remake-141", 0x00FF00, 0xFFFFFF}};
// The set-C members: the same run of the approach, rest and clicked exit.
const Member SET_C_MEMBERS[] = {{"remake-148", 0x0000FF, 0xFF00FF}, {"remake-164", 0xFF0000, 0xFFFFFF}};
const int CX = 40, CY = 32;

std::string program(const std::string& name) { return std::string(TITLES_BIN) + "/" + name; }

int count(const Picture& p, unsigned rgb, Box b) {
  int n = 0;
  for (int y = b.y0 < 0 ? 0 : b.y0; y < b.y1 && y < p.height; y++)
    for (int x = b.x0; x < b.x1 && x < p.width; x++) n += p.pixel(x, y) == rgb;
  return n;
}

class VecglyphRun : public ::testing::TestWithParam<Member> {
 protected:
  void SetUp() override {
    if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  }
};

void expect_approach_rest_and_clicked_exit(const Member& m);

TEST_P(VecglyphRun, ApproachRestAndTheClickedExit) { expect_approach_rest_and_clicked_exit(GetParam()); }

class VecglyphMemberRun : public VecglyphRun {};
TEST_P(VecglyphMemberRun, ApproachRestAndTheClickedExit) { expect_approach_rest_and_clicked_exit(GetParam()); }

void expect_approach_rest_and_clicked_exit(const Member& m) {
  std::string s1 = tmp_path(std::string(m.name) + "-1.png"), s290 = tmp_path(std::string(m.name) + "-290.png"),
              s700 = tmp_path(std::string(m.name) + "-700.png"), wav = tmp_path(std::string(m.name) + ".wav");
  remove_files({s1, s290, s700, wav});
  title_run::Run r = run(program(m.name), "frames=800;input=300:lclick:300:300;wav=" + wav + ";shot=1:" + s1 + ",290:" +
                                              s290 + ",700:" + s700,
                         std::string(m.name) + "-main");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  Picture p1, p290;
  ASSERT_TRUE(p1.load(s1));
  ASSERT_TRUE(p290.load(s290));
  int dy = scene_dy(p1, 576);
  Box scene{CX, CY + dy, CX + 640, CY + 512 + dy};

  // Frame one: the shape at 4742 is about a tenth of its size at rest, round
  // the picture's (160, 128); the text is still transparent.
  int small = count(p1, m.shape, scene);
  EXPECT_GT(small, 20);
  EXPECT_EQ(small, count(p1, m.shape, Box{CX + 320 - 40, CY + 256 - 40 + dy, CX + 320 + 40, CY + 256 + 40 + dy}));
  if (m.glyphs != 0xFFFFFF) {
    EXPECT_EQ(count(p1, m.glyphs, scene), 0);
  }
  // Frame 290: arrived, the text in full over the shape at rest.
  EXPECT_GT(count(p290, m.glyphs, scene), 8000);
  EXPECT_GT(count(p290, m.shape, scene), 10 * small);
  // The logo at (278, 251) in grey.
  EXPECT_GT(count(p290, 0xEEEEEE, Box{CX + 556, CY + 502 + dy, CX + 640, CY + 512 + dy}), 30);
  // The click at frame 300 ended the program within about 190 frames.
  EXPECT_FALSE(file_exists(s700));

  // The music swells with the approach: quiet at first, full at rest.
  Wav w;
  ASSERT_TRUE(w.load(wav));
  double early = w.rms_at(0.3, 0.4), late = w.rms_at(4.5, 0.5);
  EXPECT_GT(early, 5.0);
  EXPECT_GT(late, 100.0);
  EXPECT_GT(late, 3.0 * early);
}

TEST_P(VecglyphRun, EndsAtOnceOnCloseAndEscapeAndIgnoresAnEarlyClick) {
  const Member& m = GetParam();
  struct {
    const char* tag;
    const char* input;
    int exit_code;
  } endings[] = {{"escape", "input=10:key:27:down;", 27}, {"early-click", "input=10:lclick:300:300;", 0}, {"close", "", 0}};
  for (auto& e : endings) {
    std::string late = tmp_path(std::string(m.name) + "-" + e.tag + ".png");
    remove_files({late});
    title_run::Run r =
        run(program(m.name), std::string("frames=30;") + e.input + "shot=20:" + late, std::string(m.name) + "-" + e.tag);
    EXPECT_EQ(r.exit_code, e.exit_code) << e.tag << r.err;
    EXPECT_EQ(file_exists(late), e.exit_code == 0) << e.tag;
  }
}

// With vertical sync off at 600 frames a second the shape flies and spins by
// the speed factor: after one second it stands where frame 60 has it at 60.
TEST(VecglyphTiming, ShapeKeepsTimeAtSixHundredFramesASecond) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  std::string slow = tmp_path("r103-slow.png"), fast = tmp_path("r103-fast.png");
  remove_files({slow, fast});
  title_run::Run a = run(program("remake-103"), "frames=60;shot=60:" + slow, "r103-slow");
  title_run::Run b = run(program("remake-103"), "fps=600;dialog=503,500;frames=600;shot=600:" + fast, "r103-fast");
  ASSERT_EQ(a.exit_code, 0) << a.err;
  ASSERT_EQ(b.exit_code, 0) << b.err;
  Picture ps, pf;
  ASSERT_TRUE(ps.load(slow));
  ASSERT_TRUE(pf.load(fast));
  int dy = scene_dy(ps, 576);
  Box scene{CX, CY + dy, CX + 540, CY + 512 + dy};  // left of the logo
  ASSERT_GT(count(ps, 0x0000FF, scene), 100);
  Box s = lit_box(ps, scene), f = lit_box(pf, scene);
  EXPECT_NEAR(f.x0, s.x0, 4);
  EXPECT_NEAR(f.x1, s.x1, 4);
  EXPECT_NEAR(f.y0, s.y0, 4);
  EXPECT_NEAR(f.y1, s.y1, 4);
}

INSTANTIATE_TEST_SUITE_P(Titles, VecglyphMemberRun, ::testing::ValuesIn(SET_C_MEMBERS),
                         [](const ::testing::TestParamInfo<Member>& i) {
                           std::string n = i.param.name;
                           return n.substr(n.size() - 3);
                         });
INSTANTIATE_TEST_SUITE_P(Titles, VecglyphRun, ::testing::ValuesIn(MEMBERS),
                         [](const ::testing::TestParamInfo<Member>& i) {
                           std::string n = i.param.name;
                           return n.substr(n.size() - 3);
                         });

}  // namespace
