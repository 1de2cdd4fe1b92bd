// The info screens run headless: the screen-mode question (or the start-up
// dialog of remake-049), the box between its bars, the text page above the
// double-size logo where each member's layout puts them, windowed and in full
// screen, the tune from the first frame; they end on closing, Escape and a
// left click.
#include <gtest/gtest.h>

#include <string>

#include "title_run.h"

using namespace title_run;

namespace {

// Where a member's layout puts things in a window of its size.
struct Layout {
  int width, height;
  int y, logo_x, start_row, logo_row;
  int bars[3];
};

struct Member {
  const char* name;
  bool question;  // "Start FullScreen ?" instead of the dialog
  Layout windowed, full;
  unsigned box, bar;
  unsigned ink;  // one colour the text shows
};

const Member MEMBERS[] = {
    {"remake-045", true, {720, 544, 16, 40, 8, 183, {2, 360, 510}}, {800, 600, 0, 40, 3, 183, {2, 360, 510}},
     0x000011, 0xAAAAAA, 0x008888},
    {"remake-050", true, {720, 544, 16, 40, 8, 183, {2, 360, 510}}, {800, 600, 0, 40, 3, 183, {2, 360, 510}},
     0x000011, 0xAAAAAA, 0x008888},
    {"remake-047", true, {640, 544, 16, 0, 13, 183, {2, 360, 510}}, {800, 600, 0, 80, 0, 183, {2, 360, 510}},
     0x110022, 0x220066, 0x338888},
    {"remake-057", true, {640, 544, 16, 0, 13, 183, {2, 360, 510}}, {800, 600, 0, 80, 0, 183, {2, 360, 510}},
     0x110022, 0x220066, 0x338888},
    {"remake-049", false, {640, 512, 6, 0, 8, 185, {2, 360, -1}}, {640, 480, 0, 0, 5, 167, {2, 328, -1}},
     0x333355, 0xFFFFFF, 0xCCCCAA},
};

std::string program(const Member& m) { return std::string(TITLES_BIN) + "/" + m.name; }
const std::string QUESTION = "messagebox: Screen Mode: Start FullScreen ?";

class InfoRun : public ::testing::TestWithParam<Member> {
 protected:
  void SetUp() override {
    if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  }
};

// The box between its bars, the text inside it in the member's colours, the
// double-size logo below it, as the layout `l` puts them.
void expect_layout(const Picture& p, const Member& m, const Layout& l) {
  const int dy = scene_dy(p, l.height);
  auto at = [&](int x, int y) { return p.pixel(x, y + dy); };

  for (int b : l.bars) {
    if (b < 0) continue;
    EXPECT_EQ(at(300, l.y + b), m.bar) << b;
    EXPECT_EQ(at(300, l.y + b + 1), m.bar) << b;
  }
  if (l.start_row > 4) {
    EXPECT_EQ(at(300, l.y + 8), m.box);  // above the first text row
  }
  EXPECT_EQ(at(300, l.y + l.bars[1] - 1), m.box);
  EXPECT_EQ(at(300, l.y + l.bars[1] + 3), 0u);  // between the box and the logo

  // Text: ink only inside the box, from twice the start row on, in the member's colours.
  int ink = 0, top = 1 << 30;
  for (int y = l.y + 4; y < l.y + l.bars[1]; y++)
    for (int x = 0; x < p.width; x++) {
      unsigned c = at(x, y);
      if (c != m.box && c) top = std::min(top, y);
      ink += c == m.ink;
    }
  EXPECT_GT(ink, 300);
  EXPECT_GE(top, l.y + 2 * l.start_row);

  // The logo: 320 x 70 at double size from (logo x, y + 2 x logo row).
  Box logo = lit_box(p, Box{0, l.y + 2 * l.logo_row - 4 + dy, p.width, l.y + 2 * (l.logo_row + 70) + 4 + dy});
  ASSERT_FALSE(logo.empty());
  EXPECT_GE(logo.x0, l.logo_x);
  EXPECT_LE(logo.x1, l.logo_x + 640);
  EXPECT_GE(logo.y0 - dy, l.y + 2 * l.logo_row);
  EXPECT_LE(logo.y1 - dy, l.y + 2 * (l.logo_row + 70));
  EXPECT_GT(logo.x1 - logo.x0, 400);
}

TEST_P(InfoRun, BoxBarsTextAndLogo) {
  const Member& m = GetParam();
  std::string shot = tmp_path(std::string(m.name) + ".png"), wav = tmp_path(std::string(m.name) + ".wav");
  remove_files({shot, wav});
  title_run::Run r = run(program(m), "msgbox=no;frames=20;shot=20:" + shot + ";wav=" + wav, std::string(m.name) + "-run");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.err.find(QUESTION) != std::string::npos, m.question) << r.err;
  Picture p;
  ASSERT_TRUE(p.load(shot));
  expect_layout(p, m, m.windowed);

  Wav w;
  ASSERT_TRUE(w.load(wav));
  EXPECT_GT(w.rms_at(0.02, 0.3), 100.0);
}

// Full screen (Yes to the question, or FullScreen in remake-049's dialog): the
// mode is taken, the frame has the full-screen size and the full-screen layout.
TEST_P(InfoRun, FullScreenLayout) {
  const Member& m = GetParam();
  std::string shot = tmp_path(std::string(m.name) + "-full.png");
  remove_files({shot});
  title_run::Run r = run(program(m), std::string(m.question ? "msgbox=yes" : "dialog=505,500") +
                                         ";frames=20;shot=20:" + shot,
                         std::string(m.name) + "-full");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.err.find("Not Supported"), std::string::npos) << r.err;
  Picture p;
  ASSERT_TRUE(p.load(shot));
  EXPECT_EQ(p.width, m.full.width);
  EXPECT_EQ(p.height, m.full.height);
  expect_layout(p, m, m.full);
}

TEST_P(InfoRun, EndsOnEscapeAndOnALeftClick) {
  const Member& m = GetParam();
  struct {
    const char* tag;
    const char* input;
    int exit_code;
  } endings[] = {{"escape", "input=5:key:27:down", 27}, {"click", "input=5:lclick:300:300", 1}};
  for (auto& e : endings) {
    std::string late = tmp_path(std::string(m.name) + "-" + e.tag + ".png");
    remove_files({late});
    title_run::Run r = run(program(m), std::string("msgbox=no;frames=40;") + e.input + ";shot=20:" + late,
                std::string(m.name) + "-" + e.tag);
    EXPECT_EQ(r.exit_code, e.exit_code) << e.tag << r.err;
    EXPECT_FALSE(file_exists(late)) << e.tag;
  }
}

// remake-049's start-up dialog: Cancel ends the program before any window.
TEST(InfoDialog, CancelEndsRemake049) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  std::string shot = tmp_path("remake-049-cancel.png");
  remove_files({shot});
  title_run::Run r = run(program(MEMBERS[4]), "dialog=501;frames=5;shot=1:" + shot, "remake-049-cancel");
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_FALSE(file_exists(shot));
}

INSTANTIATE_TEST_SUITE_P(Titles, InfoRun, ::testing::ValuesIn(MEMBERS),
                         [](const ::testing::TestParamInfo<Member>& i) {
                           std::string n = i.param.name;
                           return n.substr(n.size() - 3);
                         });

}  // namespace
