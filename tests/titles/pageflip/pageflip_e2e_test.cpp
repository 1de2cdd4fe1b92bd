// remake-039 and remake-487 run headless: black with their two bars at
// first, the music (none in remake-487) and the logo after 1.28 s, the page
// from 3.92 s with its colour bands moving down 3 picture rows every 3 frames;
// they end on closing, Escape and a click.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "title_run.h"

using namespace title_run;

namespace {

struct Member {
  const char* tag;  // the title's number
  bool silent;
};
const Member MEMBERS[] = {{"039", false}, {"487", true}};

std::string program(const Member& m) { return std::string(TITLES_BIN) + "/remake-" + m.tag; }

// Window rows: the logo above the upper bar, the text area between the bars.
const Box LOGO_AREA{0, 0, 640, 176};
const Box TEXT_AREA{0, 179, 640, 374};

class PageflipRun : public ::testing::TestWithParam<Member> {
 protected:
  void SetUp() override {
    if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  }
};

// The most common lit colour of each picture row of the box.
std::map<int, unsigned> row_colours(const Picture& p, Box b) {
  std::map<int, unsigned> rows;
  for (int y = b.y0; y < b.y1; y++) {
    std::map<unsigned, int> count;
    for (int x = b.x0; x < b.x1; x++)
      if (unsigned c = p.pixel(x, y)) count[c]++;
    int best = 0;
    for (auto& kv : count)
      if (kv.second > best) best = kv.second, rows[y] = kv.first;
  }
  return rows;
}

TEST_P(PageflipRun, StartsBlackThenLogoThenMovingPage) {
  const Member& m = GetParam();
  const std::string tag = m.tag;
  const int frames[] = {30, 100, 200, 300, 303};
  std::vector<std::string> shots;
  std::string automation = "frames=303;wav=" + tmp_path(tag + ".wav") + ";shot=";
  for (int f : frames) {
    shots.push_back(tmp_path(tag + "-" + std::to_string(f) + ".png"));
    automation += (f == frames[0] ? "" : ",") + std::to_string(f) + ":" + shots.back();
  }
  remove_files(shots);
  remove_files({tmp_path(tag + ".wav")});
  title_run::Run r = run(program(m), automation, tag + "-run");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  Picture p[5];
  for (int i = 0; i < 5; i++) ASSERT_TRUE(p[i].load(shots[i])) << shots[i];
  const int dy = scene_dy(p[0], 480);

  // 0.5 s: only the two white bars (rows 176-177 and 374-375).
  EXPECT_EQ(p[0].pixel(100, 176 + dy), 0xFFFFFFu);
  EXPECT_EQ(p[0].pixel(500, 177 + dy), 0xFFFFFFu);
  EXPECT_EQ(p[0].pixel(100, 374 + dy), 0xFFFFFFu);
  EXPECT_EQ(p[0].pixel(500, 375 + dy), 0xFFFFFFu);
  EXPECT_EQ(p[0].pixel(100, 178 + dy), 0u);
  EXPECT_EQ(p[0].pixel(100, 376 + dy), 0u);
  EXPECT_TRUE(rect_empty(p[0], shifted(LOGO_AREA, dy)));
  EXPECT_TRUE(rect_empty(p[0], shifted(TEXT_AREA, dy)));

  // 1.67 s: the logo fills rows 0-175 (88 picture rows at double size); no page yet.
  EXPECT_GT(lit_pixels(p[1], shifted(LOGO_AREA, dy)), 20000);
  EXPECT_TRUE(rect_empty(p[1], shifted(TEXT_AREA, dy)));
  // 3.33 s: still no page.
  EXPECT_TRUE(rect_empty(p[2], shifted(TEXT_AREA, dy)));

  // 5 s: the page lies between the bars, from row 182 (buffer row 91) on.
  Box text = lit_box(p[3], shifted(TEXT_AREA, dy));
  ASSERT_FALSE(text.empty());
  EXPECT_GE(text.y0 - dy, 182);
  EXPECT_LE(text.y1 - dy, 374);
  EXPECT_GT(lit_pixels(p[3], shifted(TEXT_AREA, dy)), 2000);

  // One render between frames 300 and 303: every band moved down 6 window rows.
  std::map<int, unsigned> before = row_colours(p[3], shifted(TEXT_AREA, dy));
  std::map<int, unsigned> after = row_colours(p[4], shifted(TEXT_AREA, dy));
  int compared = 0, same = 0, moved = 0;
  for (auto& kv : after) {
    auto b = before.find(kv.first - 6);
    if (b == before.end()) continue;
    compared++;
    moved += b->second == kv.second;
    same += before.count(kv.first) && before[kv.first] == kv.second;
  }
  ASSERT_GT(compared, 20);
  EXPECT_EQ(moved, compared);
  EXPECT_LT(same, compared);

  // Silence until the music starts at 1.28 s, music after it; silence throughout without music.
  Wav w;
  if (m.silent) {
    if (w.load(tmp_path(tag + ".wav"))) {
      EXPECT_EQ(w.rms(0, w.frames()), 0.0);
    }
    return;
  }
  ASSERT_TRUE(w.load(tmp_path(tag + ".wav")));
  EXPECT_EQ(w.rms_at(0.0, 1.2), 0.0);
  EXPECT_GT(w.rms_at(1.5, 1.0), 300.0);
  EXPECT_GT(w.rms_at(4.0, 1.0), 300.0);
}

struct Ending {
  const char* tag;
  const char* input;
  int exit_code;  // the wParam of the last message taken
};

TEST_P(PageflipRun, EndsOnEscapeAndOnALeftClick) {
  const Ending endings[] = {{"escape", "input=20:key:27:down", 27}, {"click", "input=20:lclick:300:300", 1}};
  for (const Ending& e : endings) {
    std::string late = tmp_path(std::string(std::string(GetParam().tag) + "-") + e.tag + "-late.png");
    remove_files({late});
    title_run::Run r = run(program(GetParam()), std::string("frames=200;") + e.input + ";shot=40:" + late, std::string(std::string(GetParam().tag) + "-") + e.tag);
    EXPECT_EQ(r.exit_code, e.exit_code) << e.tag << r.err;
    EXPECT_FALSE(file_exists(late)) << e.tag;
  }
}

// Full screen: the 640 x 480 mode is taken, and the frames are the windowed
// run's: the bars alone, the logo, the page between the bars.
TEST_P(PageflipRun, FullScreenShowsTheWindowedFrames) {
  const std::vector<int> shots = {30, 100, 250};
  PairedRuns r = run_windowed_and_full(program(GetParam()), "frames=250", "dialog=505,500;frames=250", shots, GetParam().tag);
  ASSERT_EQ(r.windowed.exit_code, 0) << r.windowed.err;
  ASSERT_EQ(r.full.exit_code, 0) << r.full.err;
  EXPECT_EQ(r.full.err.find("messagebox:"), std::string::npos) << r.full.err;
  ASSERT_EQ(r.full_shots.size(), shots.size());
  for (size_t i = 0; i < shots.size(); i++) {
    const Picture& f = r.full_shots[i];
    ASSERT_EQ(f.width, 640);
    ASSERT_EQ(f.height, 480);
    FrameCompare c = compare_with_full_screen(r.windowed_shots[i], f);
    EXPECT_EQ(c.wrong, 0) << "frame " << shots[i];
    EXPECT_LE(c.differ, 640) << "frame " << shots[i];
  }
  EXPECT_EQ(r.full_shots[0].pixel(100, 176), 0xFFFFFFu);
  EXPECT_EQ(r.full_shots[0].pixel(100, 374), 0xFFFFFFu);
  EXPECT_GT(lit_pixels(r.full_shots[1], LOGO_AREA), 20000);
  EXPECT_GT(lit_pixels(r.full_shots[2], TEXT_AREA), 2000);
}

INSTANTIATE_TEST_SUITE_P(Titles, PageflipRun, ::testing::ValuesIn(MEMBERS),
                         [](const ::testing::TestParamInfo<Member>& i) { return std::string(i.param.tag); });

}  // namespace
