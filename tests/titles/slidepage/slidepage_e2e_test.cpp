// The slide-page titles run headless: start through the dialog, play the tune
// from the first frame, draw the logo, the sliding line and the scroller where
// and when the scene puts them, and end on closing, Escape and a left click.
#include <gtest/gtest.h>

#include <string>

#include "title_run.h"

using namespace title_run;

namespace {

const char* const TITLES[] = {"remake-001", "remake-002", "remake-003", "remake-004",
                              "remake-006", "remake-010", "remake-011"};

std::string program(const std::string& name) { return std::string(TITLES_BIN) + "/" + name; }

// Scene rows (the 640 x 480 scene fills the window from its top left corner).
const Box LOGO_AREA{0, 0, 640, 215};
const Box LINE_AREA{80, 192, 560, 208};
const Box SCROLLER_AREA{0, 216, 640, 408};

// Rows [first, last) of the title's 320 x 56 logo picture that hold lettering.
struct Rows {
  int first = 56, last = 0;
};
// Black entries (outline, shadow) do not count: the measurements look for
// pixels that are not black.
Rows logo_rows(const std::string& name) {
  std::string d = read_text(std::string(TITLES_BUILD) + "/" + name + "/logo.idx");
  std::string pal = read_text(std::string(TITLES_BUILD) + "/" + name + "/logo.pal");
  auto lit = [&](unsigned char v) {
    return v != 0 && 3u * v + 2 < pal.size() && (pal[3 * v] || pal[3 * v + 1] || pal[3 * v + 2]);
  };
  Rows r;
  for (int y = 0; y < 56 && d.size() >= 320 * 56; y++)
    for (int x = 0; x < 320; x++)
      if (lit((unsigned char)d[y * 320 + x])) {
        if (y < r.first) r.first = y;
        r.last = y + 1;
      }
  return r;
}

// The logo's quad after `frames` frames of shrinking (2 rows a frame of its
// height h, about the centre line): top 24 + 20 + 2 x frames, height 2h.
void expect_logo_at(const Picture& p, const Rows& rows, int frames) {
  const int dy = scene_dy(p, 480);
  Box box = shifted(lit_box(p, shifted(LOGO_AREA, dy)), -dy);
  ASSERT_FALSE(box.empty());
  double h = 56 - 2 * frames, top = 44 + 2 * frames;
  EXPECT_NEAR(box.y0, top + rows.first * 2 * h / 56, 2.0) << "after " << frames << " frames";
  EXPECT_NEAR(box.y1, top + rows.last * 2 * h / 56, 2.0) << "after " << frames << " frames";
  EXPECT_GE(box.y0, 44);
  EXPECT_LE(box.y1, 156);
}

class SlidePageRun : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  }
};

// One run of 300 frames at 60 fps with screenshots at chosen frames.
TEST_P(SlidePageRun, DrawsItsLayersInTime) {
  const std::string name = GetParam();
  // The logo is small at frames 110 and 170 (it shrinks from twice its
  // height at frame 84 to a line at frame 140 and grows again), so it stays
  // clear of the line's rows there.
  const int shots[] = {1, 12, 30, 110, 170, 290};
  std::string automation = "frames=300;wav=" + tmp_path(name + ".wav") + ";shot=";
  std::vector<std::string> files;
  for (int k : shots) {
    files.push_back(tmp_path(name + "-" + std::to_string(k) + ".png"));
    automation += (k == 1 ? "" : ",") + std::to_string(k) + ":" + files.back();
  }
  files.push_back(tmp_path(name + ".wav"));
  remove_files(files);
  title_run::Run r = run(program(name), automation, name);
  ASSERT_EQ(r.exit_code, 0) << r.err;  // the automation closes the window after frame 300

  Picture p[6];
  for (int i = 0; i < 6; i++) ASSERT_TRUE(p[i].load(files[i])) << files[i];

  // The logo: its quad covers y 44..156 before the first step, and squashes
  // by two rows a frame about its centre line.
  Rows rows = logo_rows(name);
  ASSERT_LT(rows.first, rows.last);
  expect_logo_at(p[0], rows, 1);
  expect_logo_at(p[1], rows, 12);

  const int dy = scene_dy(p[0], 480);
  const Box line_area = shifted(LINE_AREA, dy);
  // The line area stays empty during the one-second start delay...
  EXPECT_TRUE(rect_empty(p[0], line_area));
  EXPECT_TRUE(rect_empty(p[2], line_area));
  // ...then the line slides in and holds for 3.0 s: frames 110 and 170 show the
  // same line, inside its 240-pixel clip (x 80..559) on rows 192..207.
  Box line = shifted(lit_box(p[3], shifted(Box{0, 170, 640, 214}, dy)), -dy);
  ASSERT_FALSE(line.empty());
  EXPECT_GE(line.x0, 80);
  EXPECT_LE(line.x1, 560);
  EXPECT_GE(line.y0, 192);
  EXPECT_LE(line.y1, 208);
  EXPECT_GT(lit_pixels(p[3], line_area), 100);
  EXPECT_EQ(lit_pixels(p[3], line_area), lit_pixels(p[4], line_area));
  EXPECT_EQ(lit_box(p[4], line_area).x0, line.x0);
  // The hold ends about frame 254; by frame 290 the line has slid out to the
  // right and the empty block holds.
  EXPECT_TRUE(rect_empty(p[5], line_area));

  // The scroller: its band y 216..408, nothing below it.
  EXPECT_GT(lit_pixels(p[3], shifted(SCROLLER_AREA, dy)), 100);
  EXPECT_TRUE(rect_empty(p[3], shifted(Box{0, 408, 640, 480}, dy)));
  Box band = shifted(lit_box(p[4], shifted(Box{0, 210, 640, 480}, dy)), -dy);
  EXPECT_GE(band.y0, 216);
  EXPECT_LE(band.y1, 408);

  // The tune plays from the first frame on.
  Wav wav;
  ASSERT_TRUE(wav.load(files.back()));
  EXPECT_EQ(wav.rate, 44100);
  EXPECT_GE(wav.frames(), (size_t)(4.5 * 44100));
  EXPECT_GT(wav.rms_at(0.0, 0.25), 200.0);
  EXPECT_GT(wav.rms_at(2.0, 2.0), 200.0);
}

// Escape ends with the key's wParam, a left click with MK_LBUTTON.
TEST_P(SlidePageRun, EndsOnEscapeAndClick) {
  const std::string name = GetParam();
  std::string late = tmp_path(name + "-late.png");
  remove_files({late});
  title_run::Run escape = run(program(name), "frames=100;input=10:key:27:down;shot=40:" + late, name + "-escape");
  EXPECT_EQ(escape.exit_code, 27) << escape.err;
  title_run::Run click = run(program(name), "frames=100;input=10:lclick:320:240;shot=40:" + late, name + "-click");
  EXPECT_EQ(click.exit_code, 1) << click.err;
  EXPECT_FALSE(file_exists(late));
}

INSTANTIATE_TEST_SUITE_P(Family, SlidePageRun, ::testing::ValuesIn(TITLES),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           return "remake_" + std::string(info.param).substr(7);
                         });

// With vertical sync off at 600 fps the time-scaled motion keeps in step with
// the 60 fps run: the logo after the same virtual time, and the landed line.
TEST(SlidePageTiming, SixHundredFramesASecondKeepInStep) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  const std::string name = "remake-001";
  std::string a20 = tmp_path("fast-a20.png"), a90 = tmp_path("fast-a110.png");
  std::string b200 = tmp_path("fast-b200.png"), b900 = tmp_path("fast-b1100.png");
  remove_files({a20, a90, b200, b900});
  title_run::Run slow = run(program(name), "dialog=503,500;frames=110;shot=20:" + a20 + ",110:" + a90, "fast-60");
  ASSERT_EQ(slow.exit_code, 0) << slow.err;
  title_run::Run fast = run(program(name), "fps=600;dialog=503,500;frames=1100;shot=200:" + b200 + ",1100:" + b900, "fast-600");
  ASSERT_EQ(fast.exit_code, 0) << fast.err;
  Picture p20, p90, p200, p900;
  ASSERT_TRUE(p20.load(a20));
  ASSERT_TRUE(p90.load(a90));
  ASSERT_TRUE(p200.load(b200));
  ASSERT_TRUE(p900.load(b900));
  Box s = lit_box(p20, LOGO_AREA), f = lit_box(p200, LOGO_AREA);
  ASSERT_FALSE(s.empty());
  ASSERT_FALSE(f.empty());
  EXPECT_NEAR(s.y0, f.y0, 2);
  EXPECT_NEAR(s.y1, f.y1, 2);
  // The line has landed in both runs: the same pixels.
  const Box line_area = shifted(LINE_AREA, scene_dy(p90, 480));
  EXPECT_GT(lit_pixels(p90, line_area), 100);
  EXPECT_EQ(lit_pixels(p90, line_area), lit_pixels(p900, line_area));
  Box ls = lit_box(p90, line_area), lf = lit_box(p900, line_area);
  EXPECT_EQ(ls.x0, lf.x0);
  EXPECT_EQ(ls.x1, lf.x1);
}

}  // namespace

// Full screen on the tests' 1024 x 768 screen: the 640 x 480 mode is taken
// without the question, the frames are those of the windowed run (whose
// bordered client area is 638 x 478 and misses the scene's top two rows), the
// screen shows the frame unscaled in its middle with black around it, and a
// click ends the title as in a window.
TEST(SlidePageFullScreen, SameFramesAsWindowedShownCentred) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  const std::string name = "remake-001";
  const std::vector<int> shots = {30, 110, 170};
  PairedRuns r = run_windowed_and_full(program(name), "frames=170", "dialog=505,500;frames=170", shots, "fs");
  ASSERT_EQ(r.windowed.exit_code, 0) << r.windowed.err;
  ASSERT_EQ(r.full.exit_code, 0) << r.full.err;
  EXPECT_EQ(r.full.err.find("messagebox:"), std::string::npos) << r.full.err;
  ASSERT_EQ(r.full_shots.size(), shots.size());
  for (size_t i = 0; i < shots.size(); i++) {
    const Picture &a = r.windowed_shots[i], &b = r.full_shots[i];
    ASSERT_EQ(b.width, 640);
    ASSERT_EQ(b.height, 480);
    ASSERT_EQ(a.width, 638);
    ASSERT_EQ(a.height, 478);
    FrameCompare c = compare_with_full_screen(a, b);
    EXPECT_EQ(c.wrong, 0) << "frame " << shots[i];
    EXPECT_LE(c.differ, 640) << "frame " << shots[i];
    EXPECT_GT(lit_pixels(b, Box{0, 0, 640, 480}), 1000) << "frame " << shots[i];
  }

  Picture frame, screen;
  ASSERT_TRUE(run_and_read_screen(program(name), "dialog=505,500", 110, "full-screen", &frame, &screen));
  ASSERT_EQ(screen.width, 1024);
  ASSERT_EQ(screen.height, 768);
  EXPECT_EQ(screen_mismatches(screen, frame, 1), 0);
  EXPECT_EQ(frame.rgba, r.full_shots[1].rgba);

  title_run::Run click = run(program(name), "dialog=505,500;frames=100;input=10:lclick:320:240", "full-click");
  EXPECT_EQ(click.exit_code, 1) << click.err;
}
