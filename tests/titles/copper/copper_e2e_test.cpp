// remake-005 runs headless: the panel and page fade in, the copper bands appear
// when the fade-in is complete, a left click opens the panel (one during the
// fade-in does nothing) and the program ends after the fade-out.
#include <gtest/gtest.h>

#include <string>

#include "title_run.h"

using namespace title_run;

namespace {

const std::string PROGRAM = std::string(TITLES_BIN) + "/remake-005";
const unsigned PANEL = 0x112233;

class CopperRun : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  }
};

// Window rows of the bands: top band lines y 42..58, bottom band 459..475.
const Box TOP_BAND{0, 40, 800, 60};
const Box BOTTOM_BAND{0, 459, 800, 478};

TEST_F(CopperRun, FadeBandsClickAndEnd) {
  const int shots[] = {50, 120, 200, 300, 460};
  std::vector<std::string> files;
  std::string automation = "frames=600;input=20:lclick:400:300,130:lclick:400:300;wav=" + tmp_path("copper.wav") + ";shot=";
  for (int k : shots) {
    files.push_back(tmp_path("copper-" + std::to_string(k) + ".png"));
    automation += (k == 50 ? "" : ",") + std::to_string(k) + ":" + files.back();
  }
  files.push_back(tmp_path("copper.wav"));
  remove_files(files);
  title_run::Run r = run(PROGRAM, automation, "copper");
  // The program ends by itself after the fade-out, with the wParam of the last
  // message taken (the click's button-up).
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_FALSE(file_exists(files[4])) << "ended after the fade-out, before frame 460";

  Picture fading, shown, opening, closing;
  ASSERT_TRUE(fading.load(files[0]));
  ASSERT_TRUE(shown.load(files[1]));
  ASSERT_TRUE(opening.load(files[2]));
  ASSERT_TRUE(closing.load(files[3]));
  const int dy = scene_dy(shown, 600);

  // Frame 50: the page is still fading in (half its brightness over the
  // panel) and no bands are drawn; the click at frame 20 changed nothing.
  EXPECT_TRUE(rect_empty(fading, shifted(TOP_BAND, dy)));
  EXPECT_TRUE(rect_empty(fading, shifted(BOTTOM_BAND, dy)));
  EXPECT_EQ(fading.pixel(20, 300 + dy), PANEL);
  auto text_light = [&](const Picture& p) {
    long sum = 0;
    for (int y = 66; y < 456; y++)
      for (int x = 80; x < 720; x++)
        if (p.pixel(x, y + dy) != PANEL) sum += p.at(x, y + dy)[0] + p.at(x, y + dy)[1] + p.at(x, y + dy)[2];
    return sum;
  };
  long half = text_light(fading), full = text_light(shown);
  EXPECT_GT(half, full / 4);
  EXPECT_LT(half, full * 3 / 4);
  // Frame 120: the fade-in is complete: the panel in its colour from y 60 to
  // 458, both bands running, the page on the panel.
  EXPECT_EQ(shown.pixel(20, 300 + dy), PANEL);
  EXPECT_EQ(shown.pixel(20, 61 + dy), PANEL);
  EXPECT_EQ(shown.pixel(20, 457 + dy), PANEL);
  EXPECT_GT(lit_pixels(shown, shifted(TOP_BAND, dy)), 2000);
  EXPECT_GT(lit_pixels(shown, shifted(BOTTOM_BAND, dy)), 2000);
  Box page = shifted(lit_box(shown, shifted(Box{80, 62, 720, 456}, dy)), -dy);
  EXPECT_FALSE(page.empty());
  int text = 0;
  for (int y = 66; y < 456; y++)
    for (int x = 80; x < 720; x++) text += shown.pixel(x, y + dy) != PANEL && shown.pixel(x, y + dy) != 0;
  EXPECT_GT(text, 1000);
  // Frame 200: 70 frames after the click the panel spans y 0 to 528 and the
  // bands have moved with its edges (the bottom band to y 529..545).
  EXPECT_EQ(opening.pixel(20, 5 + dy), PANEL);
  EXPECT_EQ(opening.pixel(20, 520 + dy), PANEL);
  EXPECT_GT(lit_pixels(opening, shifted(Box{0, 529, 800, 548}, dy)), 2000);
  EXPECT_TRUE(rect_empty(opening, shifted(Box{0, 552, 800, 600}, dy)));
  // Frame 300: the panel fills the window and fades out.
  unsigned p300 = closing.pixel(20, 300 + dy);
  EXPECT_NE(p300, PANEL);

  Wav wav;
  ASSERT_TRUE(wav.load(files.back()));
  EXPECT_GT(wav.rms_at(0.0, 0.25), 200.0);
  EXPECT_GT(wav.rms_at(2.0, 2.0), 200.0);
}

TEST_F(CopperRun, EndsOnEscapeAndClosing) {
  title_run::Run escape = run(PROGRAM, "frames=100;input=10:key:27:down", "copper-escape");
  EXPECT_EQ(escape.exit_code, 27) << escape.err;
  title_run::Run closed = run(PROGRAM, "frames=30", "copper-close");
  EXPECT_EQ(closed.exit_code, 0) << closed.err;
}

// At 600 frames a second with vertical sync off the fade keeps time: after one
// second of virtual time the panel has the same colour.
TEST_F(CopperRun, SixHundredFramesASecondKeepInStep) {
  std::string a = tmp_path("copper-60.png"), b = tmp_path("copper-600.png");
  remove_files({a, b});
  title_run::Run slow = run(PROGRAM, "dialog=503,500;frames=60;shot=60:" + a, "copper-60");
  ASSERT_EQ(slow.exit_code, 0) << slow.err;
  title_run::Run fast = run(PROGRAM, "fps=600;dialog=503,500;frames=600;shot=600:" + b, "copper-600");
  ASSERT_EQ(fast.exit_code, 0) << fast.err;
  Picture p, q;
  ASSERT_TRUE(p.load(a));
  ASSERT_TRUE(q.load(b));
  const int dy = scene_dy(p, 600);
  for (int c = 0; c < 3; c++) EXPECT_NEAR(p.at(20, 300 + dy)[c], q.at(20, 300 + dy)[c], 6) << c;
  EXPECT_NEAR(lit_pixels(p, shifted(Box{80, 62, 720, 456}, dy)), lit_pixels(q, shifted(Box{80, 62, 720, 456}, dy)), 50);
}

// Full screen: the 800 x 600 mode is taken, the frames are the windowed
// run's (fading in, the bands, the opening panel after a click), and the
// screen shows the frame unscaled in its middle, black around it.
TEST_F(CopperRun, FullScreenShowsTheWindowedFramesCentred) {
  const std::vector<int> shots = {50, 120, 200};
  const std::string items = "frames=200;input=130:lclick:400:300";
  PairedRuns r = run_windowed_and_full(PROGRAM, items, "dialog=505,500;" + items, shots, "copper");
  ASSERT_EQ(r.windowed.exit_code, 0) << r.windowed.err;
  ASSERT_EQ(r.full.exit_code, 0) << r.full.err;
  EXPECT_EQ(r.full.err.find("messagebox:"), std::string::npos) << r.full.err;
  ASSERT_EQ(r.full_shots.size(), shots.size());
  for (size_t i = 0; i < shots.size(); i++) {
    const Picture& f = r.full_shots[i];
    ASSERT_EQ(f.width, 800);
    ASSERT_EQ(f.height, 600);
    FrameCompare c = compare_with_full_screen(r.windowed_shots[i], f);
    EXPECT_EQ(c.wrong, 0) << "frame " << shots[i];
    EXPECT_LE(c.differ, 800) << "frame " << shots[i];
  }
  EXPECT_TRUE(rect_empty(r.full_shots[0], TOP_BAND));
  EXPECT_FALSE(rect_empty(r.full_shots[1], TOP_BAND));
  EXPECT_FALSE(rect_empty(r.full_shots[1], BOTTOM_BAND));

  Picture frame, screen;
  ASSERT_TRUE(run_and_read_screen(PROGRAM, "dialog=505,500", 120, "copper-screen", &frame, &screen));
  ASSERT_EQ(screen.width, 1024);
  ASSERT_EQ(screen.height, 768);
  EXPECT_EQ(screen_mismatches(screen, frame, 1), 0);
  EXPECT_EQ(frame.rgba, r.full_shots[1].rgba);
}

}  // namespace
