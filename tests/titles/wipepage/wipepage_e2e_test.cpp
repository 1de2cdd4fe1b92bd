// The wiped-page titles run headless: the text tints in from black in seven
// steps 0.05 s apart (five frames at 60 fps: the step timer needs strictly
// more than 0.05 s) to (153, 255, 221); the member's click or key starts the
// ending: eight wipe steps five frames apart, then the pictures fade out over
// one second and the title ends by itself; silent. remake-470 wipes to its
// other page on a click and ends on Space.
#include <gtest/gtest.h>

#include <string>

#include "title_run.h"

using namespace title_run;

namespace {

struct Member {
  const char* name;
  int lines, base_row, full_base_row;
  const char* ending;  // the input that starts the ending, before frame 50
  int exit_code;       // the wParam of the last message taken before the end
  unsigned clear;      // the clear colour
  bool one_picture;
};

const Member MEMBERS[] = {
    {"remake-467", 13, 96, 90, "50:rdown:300:300,51:rup:300:300", 0, 0, true},
    {"remake-469", 13, 96, 90, "50:lclick:300:300", 0, 0, false},
    {"remake-470", 12, 96, 96, "50:key:32:down", 32, 0, false},
    {"remake-473", 12, 96, 96, "50:lclick:300:300", 0, 0, false},
    {"remake-476", 12, 102, 96, "50:key:0x71:down", 0x71, 0, false},
    {"remake-482", 14, 90, 81, "50:lclick:300:300", 0, 0, true},
    {"remake-485", 12, 102, 96, "50:key:0x70:down", 0x70, 0x000011, false},
    {"remake-490", 14, 90, 81, "50:rdown:300:300,51:rup:300:300", 0, 0, true},
};

std::string program(const Member& m) { return std::string(TITLES_BIN) + "/" + m.name; }

struct Area {
  int ink = 0;
  std::vector<unsigned> colours;  // the distinct non-background colours
};

// The text area of a windowed shot (buffer rows base .. base + 10 lines, doubled, from (40, 32)).
// The area ends where the strip starts.
Area text_area(const Picture& p, const Member& m, int centre_y = 32, int height = 576, int base = -1,
               int strip_row = 232) {
  if (base < 0) base = m.base_row;
  const int dy = scene_dy(p, height);
  Area a;
  for (int y = centre_y + 2 * base; y < centre_y + 2 * std::min(base + 10 * m.lines, strip_row); y++)
    for (int x = 0; x < p.width; x++) {
      unsigned c = p.pixel(x, y + dy);
      if (c == 0 || c == m.clear) continue;
      a.ink++;
      if (std::find(a.colours.begin(), a.colours.end(), c) == a.colours.end()) a.colours.push_back(c);
    }
  return a;
}

// The brightest red or green of the strip (buffer rows 232 .. 253 at double
// size; the clear colour has neither).
int strip_brightest(const Picture& p, int centre_y = 32, int height = 576, int row = 232) {
  const int dy = scene_dy(p, height);
  int best = 0;
  for (int y = centre_y + 2 * row; y < centre_y + 2 * (row + 22); y++)
    for (int x = 0; x < p.width; x++) {
      unsigned c = p.pixel(x, y + dy);
      best = std::max(best, (int)std::max(c >> 16, (c >> 8) & 255));
    }
  return best;
}

unsigned tint(int k) { return k >= 7 ? 0x99FFDDu : (unsigned)(17 * k) << 16 | (unsigned)(34 * k) << 8 | (34 * k); }

class WipePageRun : public ::testing::TestWithParam<Member> {
 protected:
  void SetUp() override {
    if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  }
};

TEST_P(WipePageRun, TintsInWipesOutFadesAndEnds) {
  const Member& m = GetParam();
  const std::vector<int> frames = {5, 13, 40, 67, 87, 115, 140, 150};
  std::vector<std::string> files;
  std::string items = "frames=200;shot=";
  for (size_t i = 0; i < frames.size(); i++) {
    files.push_back(tmp_path(std::string(m.name) + "-" + std::to_string(frames[i]) + ".png"));
    items += (i ? "," : "") + std::to_string(frames[i]) + ":" + files.back();
  }
  std::string wav = tmp_path(std::string(m.name) + ".wav");
  remove_files(files);
  remove_files({wav});
  title_run::Run r = run(program(m), items + ";input=" + m.ending + ";wav=" + wav, m.name);
  ASSERT_EQ(r.exit_code, m.exit_code) << r.err;
  std::vector<Picture> p(frames.size());
  for (size_t i = 0; i + 1 < frames.size(); i++) ASSERT_TRUE(p[i].load(files[i])) << frames[i];
  EXPECT_FALSE(file_exists(files.back()));  // ended by itself after the fade

  // Tint k shows from frame 1 + 5 k; the final tint from frame 36.
  EXPECT_TRUE(text_area(p[0], m).colours.empty());  // k = 0 is black
  Area a13 = text_area(p[1], m), a40 = text_area(p[2], m);
  ASSERT_EQ(a13.colours.size(), 1u);
  EXPECT_EQ(a13.colours[0], tint(2));
  ASSERT_EQ(a40.colours.size(), 1u);
  EXPECT_EQ(a40.colours[0], tint(7));
  EXPECT_GT(a40.ink, 2000);

  // Four wipe steps (frames 50 to 65) leave each glyph's left four columns.
  Area a67 = text_area(p[3], m);
  EXPECT_LT(a67.ink, a40.ink * 3 / 4);
  EXPECT_GT(a67.ink, a40.ink / 5);
  // Wiped by frame 85; the pictures then fade by the frame time from frame 85 on.
  EXPECT_EQ(text_area(p[4], m).ink, 0);
  const int full = strip_brightest(p[2]);
  ASSERT_GT(full, 100);
  EXPECT_NEAR(strip_brightest(p[4]), full * (1.0 - 3 / 60.0), 3);
  EXPECT_NEAR(strip_brightest(p[5]), full * (1.0 - 31 / 60.0), 3);
  EXPECT_LE(strip_brightest(p[6]), full / 10);

  Wav w;
  if (w.load(wav)) {
    EXPECT_EQ(w.rms(0, w.frames()), 0.0);
  }
}

TEST_P(WipePageRun, EscapeEndsAtOnceAndOtherClicksDoNot) {
  const Member& m = GetParam();
  std::string late = tmp_path(std::string(m.name) + "-escape.png"), kept = tmp_path(std::string(m.name) + "-kept.png");
  remove_files({late, kept});
  title_run::Run r = run(program(m), "frames=40;input=5:key:27:down;shot=20:" + late, std::string(m.name) + "-escape");
  EXPECT_EQ(r.exit_code, 27) << r.err;
  EXPECT_FALSE(file_exists(late));
  // A left click never ends the loop directly: the title still draws 30 frames later.
  r = run(program(m), "frames=40;input=5:lclick:300:300;shot=35:" + kept, std::string(m.name) + "-kept");
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_TRUE(file_exists(kept));
}

INSTANTIATE_TEST_SUITE_P(Titles, WipePageRun, ::testing::ValuesIn(MEMBERS),
                         [](const ::testing::TestParamInfo<Member>& i) {
                           std::string n = i.param.name;
                           return n.substr(n.size() - 3);
                         });

// remake-470: a left click wipes to page 1 and tints it in; a right click back to page 0.
TEST(WipePageTwoPages, ClicksChangeThePage) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  const Member& m = MEMBERS[2];
  std::string a = tmp_path("remake-470-page0.png"), b = tmp_path("remake-470-page1.png"),
              c = tmp_path("remake-470-back.png");
  remove_files({a, b, c});
  // Wipe 50..85, new page at 90, tint in 90..125 and final from 125.
  title_run::Run r = run(program(m), "frames=260;input=50:lclick:300:300,150:rdown:300:300,151:rup:300:300;shot=40:" + a +
                                         ",130:" + b + ",260:" + c,
                         "remake-470-pages");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  Picture pa, pb, pc;
  ASSERT_TRUE(pa.load(a) && pb.load(b) && pc.load(c));
  const int dy = scene_dy(pa, 576);
  auto area = [&](const Picture& p) {
    std::vector<unsigned> v;
    for (int y = 32 + 2 * 96 + dy; y < 32 + 2 * (96 + 120) + dy; y++)
      for (int x = 0; x < p.width; x++) v.push_back(p.pixel(x, y));
    return v;
  };
  EXPECT_NE(area(pa), area(pb));
  EXPECT_EQ(area(pa), area(pc));
  EXPECT_EQ(text_area(pb, m).colours.size(), 1u);
  EXPECT_EQ(text_area(pb, m).colours[0], tint(7));
}

// Full screen: nothing of the text during the 1280 ms start delay, then the
// full-screen rows; remake-482 reads its picture from row 7.
TEST(WipePageFullScreen, StartDelayAndFullScreenRows) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  for (int i : {1, 5}) {
    const Member& m = MEMBERS[i];
    std::string early = tmp_path(std::string(m.name) + "-full-early.png"),
                late = tmp_path(std::string(m.name) + "-full-late.png");
    remove_files({early, late});
    title_run::Run r = run(program(m), "dialog=505,500;frames=160;shot=70:" + early + ",160:" + late,
                           std::string(m.name) + "-full");
    ASSERT_EQ(r.exit_code, 0) << r.err;
    Picture a, b;
    ASSERT_TRUE(a.load(early) && b.load(late));
    EXPECT_EQ(b.width, 640);
    EXPECT_EQ(b.height, 480);
    EXPECT_TRUE(text_area(a, m, 0, 480, m.full_base_row, 219).colours.empty());
    Area t = text_area(b, m, 0, 480, m.full_base_row, 219);
    ASSERT_EQ(t.colours.size(), 1u);
    EXPECT_EQ(t.colours[0], tint(7));
    EXPECT_GT(strip_brightest(b, 0, 480, 219), 100);
  }
}

}  // namespace
