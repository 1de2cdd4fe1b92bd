// Every page-sequence title runs headless through its picture dialog in the
// 720 x 576 window: the logo fades in over 25 frames at its place (36 rows
// down, shown twice as high), then the first page over 25 in white, each line
// centred on the 80-column grid and the page centred in its 22 line rows,
// shown twice as high; Enter turns to the second page after the fades;
// only the dialog's jingle sounds. The titles end in turn on a left click
// (after the page and logo fades, exit code 0: the button's release is the
// last message), on Escape (27) and on closing (0).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "title_checks.h"
#include "title_run.h"

using namespace title_run;

namespace {

const int TITLES[] = {252, 253, 259, 261, 265, 266, 268, 269, 272, 273, 276, 282, 284, 288,
                      289, 291, 292, 294, 295, 300, 301, 303, 304, 306, 309, 314, 318};
const unsigned BACKGROUND = 0x000033, WHITE = 0xFFFFFF;

// Where the page's lettering may lie on screen: from the leftmost line start
// (80 - characters) x 4 to the right end of the longest line, from row
// 20 + (22 - min(lines + 1, 22)) / 2 x 10 to the last line's bottom; rows
// doubled, columns not (640 texels on 640 pixels), from (40, 32).
Box page_box(const std::vector<std::string>& lines, int cx, int cy) {
  int counted = (int)lines.size() + 1, top = 20 + (22 - std::min(counted, 22)) / 2 * 10;
  int left = 640, right = 0, bottom = top;
  for (size_t l = 0; l < lines.size(); l++) {
    if (lines[l].empty()) continue;
    int x = (80 - (int)lines[l].size()) * 4;
    left = std::min(left, x);
    right = std::max(right, x + 8 * (int)lines[l].size());
    bottom = top + 10 * (int)l + 8;
  }
  return Box{cx + left, cy + 2 * top, cx + right, cy + 2 * bottom};
}

// The page's white: pixels white in `shown` and not in `before`.
Box new_white(const Picture& before, const Picture& shown, int* count) {
  Box b{1 << 30, 1 << 30, -1, -1};
  *count = 0;
  for (int y = 0; y < shown.height; y++)
    for (int x = 0; x < shown.width; x++) {
      if (shown.pixel(x, y) != WHITE || before.pixel(x, y) == WHITE) continue;
      ++*count;
      b = Box{std::min(b.x0, x), std::min(b.y0, y), std::max(b.x1, x + 1), std::max(b.y1, y + 1)};
    }
  return b.x1 < 0 ? Box{} : b;
}

void expect_page(const Picture& before, const Picture& shown, int number, int page, int dy) {
  Box want = shifted(page_box(built_page_lines(number, page), 40, 32), dy);
  int white = 0;
  Box got = new_white(before, shown, &white);
  EXPECT_GT(white, 300) << number << " page " << page;
  EXPECT_GE(got.x0, want.x0) << number << " page " << page;
  EXPECT_LE(got.x0, want.x0 + 3) << number << " page " << page;
  EXPECT_LE(got.x1, want.x1) << number << " page " << page;
  EXPECT_GE(got.y0, want.y0) << number << " page " << page;
  EXPECT_LE(got.y0, want.y0 + 4) << number << " page " << page;
  EXPECT_LE(got.y1, want.y1) << number << " page " << page;
}

bool not_background(unsigned c) { return c != BACKGROUND; }

const TurnEnding ENDINGS[] = {
    {"input=130:lclick:300:300;", 400, 0, false},  // the fades end it near frame 182
    {"input=130:key:27:down;", 400, 27, false},
    {"", 140, 0, true},
};

using PageSeqRun = DisplayRun<int>;

TEST_P(PageSeqRun, LogoPagesEnterAndEnding) {
  const int n = TITLES[GetParam()];
  const TurnEnding& e = ENDINGS[GetParam() % 3];
  const std::string name = "remake-" + std::to_string(n);
  RecordedRun r = run_recorded(std::string(TITLES_BIN) + "/" + name,
                               "frames=" + std::to_string(e.frames) + ";input=60:key:13:down,61:key:13:up;" + e.input,
                               {1, 30, 55, 100, 120}, e.runs_to_the_end ? 140 : 170, name);
  ASSERT_EQ(r.run.exit_code, e.exit_code) << name << r.run.err;
  ASSERT_EQ(r.shots.size(), 5u) << name;
  const Picture& first = r.shots[0];
  const int dy = scene_dy(first, 576);
  ASSERT_EQ(first.width, 718);

  // Frame 1: the logo at a 25th of its strength, no page; frame 30: the logo
  // whole inside its quad, nothing outside it.
  const Box logo = shifted(Box{40, 32 + 36, 680, 32 + 36 + 440}, dy);
  EXPECT_EQ(first.pixel(5, 5), BACKGROUND) << name;
  EXPECT_EQ(count_rgb(first, Box{0, 0, first.width, first.height}, WHITE), 0) << name;
  const Picture& logo_in = r.shots[1];
  EXPECT_GT(count_where(logo_in, logo, not_background), 20000) << name;
  EXPECT_EQ(count_where(logo_in, Box{0, 0, logo_in.width, logo.y0}, not_background), 0) << name;
  EXPECT_EQ(count_where(logo_in, Box{0, logo.y1, logo_in.width, logo_in.height}, not_background), 0) << name;
  EXPECT_EQ(count_where(logo_in, Box{0, 0, 40, logo_in.height}, not_background), 0) << name;
  EXPECT_EQ(count_where(logo_in, Box{680, 0, logo_in.width, logo_in.height}, not_background), 0) << name;

  // Frame 55: page 0 shown; Enter at 60 fades it out, page 1 fades in by 120.
  expect_page(r.shots[1], r.shots[2], n, 0, dy);
  expect_page(r.shots[3], r.shots[4], n, 1, dy);

  // The ending: the run reached its last frame only when closed; a click
  // leaves the logo fading at frame 170 and ends before frame 185.
  EXPECT_EQ(r.late_shot, e.runs_to_the_end || e.exit_code == 0) << name;
  if (e.exit_code == 0 && !e.runs_to_the_end) {
    RecordedRun late = run_recorded(std::string(TITLES_BIN) + "/" + name, std::string("frames=400;") + e.input,
                                    {150}, 185, name + "-closing");
    EXPECT_EQ(late.run.exit_code, 0) << name;
    EXPECT_FALSE(late.late_shot) << name;
    ASSERT_EQ(late.shots.size(), 1u) << name;
    EXPECT_EQ(count_rgb(late.shots[0], Box{0, 0, 718, late.shots[0].height}, WHITE), 0) << name;  // page gone
  }

  // The jingle while the dialog is open (a quarter second), then silence.
  ASSERT_TRUE(r.wav_loaded) << name;
  EXPECT_GT(r.wav.rms_at(0.0, 0.2), 100.0) << name;
  EXPECT_EQ(r.wav.rms_at(0.3, 1.5), 0.0) << name;
}

// In full screen the scene fills the 640 x 480 frame from its top left: the
// logo 36 rows down, the page's lines at their columns from x 0.
TEST(PageSeqScreens, FullScreenLogoAndPage) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  RecordedRun r = run_recorded(std::string(TITLES_BIN) + "/remake-252", "dialog=503,500;frames=55", {30, 55}, 0,
                               "r252-full");
  ASSERT_EQ(r.run.exit_code, 0) << r.run.err;
  ASSERT_EQ(r.shots.size(), 2u);
  const Picture& logo_in = r.shots[0];
  ASSERT_EQ(logo_in.width, 640);
  ASSERT_EQ(logo_in.height, 480);
  EXPECT_GT(count_where(logo_in, Box{0, 36, 640, 476}, not_background), 20000);
  EXPECT_EQ(count_where(logo_in, Box{0, 0, 640, 36}, not_background), 0);
  EXPECT_EQ(count_where(logo_in, Box{0, 476, 640, 480}, not_background), 0);
  Box want = page_box(built_page_lines(252, 0), 0, 0);
  int white = 0;
  Box got = new_white(r.shots[0], r.shots[1], &white);
  EXPECT_GT(white, 300);
  EXPECT_GE(got.x0, want.x0);
  EXPECT_LE(got.x0, want.x0 + 3);
  EXPECT_GE(got.y0, want.y0);
  EXPECT_LE(got.y0, want.y0 + 4);
  EXPECT_LE(got.y1, want.y1);
}

int differing_pixels(const Picture& a, const Picture& b) {
  if (a.width != b.width || a.height != b.height) return -1;
  int differ = 0;
  for (int y = 0; y < a.height; y++)
    for (int x = 0; x < a.width; x++) differ += a.pixel(x, y) != b.pixel(x, y);
  return differ;
}

// Without vertical sync at 600 frames a second the fast flag is set and the
// machine steps by 2 x 0.1: the moments of frames 55 and 130 at 60 come at
// frames 550 and 1300 (page 0 shown, then page 1 after Enter at frame 60,
// 600 at 600 frames a second, and the fades); at 20 the fast flag stays
// clear and it steps 2 a frame, frame for frame with the run at 60.
TEST(PageSeqScreens, At600And20FramesASecondInStepWith60) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  const std::string program = std::string(TITLES_BIN) + "/remake-306";
  const std::string enter = "input=60:key:13:down,61:key:13:up;", enter600 = "input=600:key:13:down,601:key:13:up;";
  RecordedRun at60 = run_recorded(program, enter + "frames=130", {55, 130}, 0, "r306-60");
  RecordedRun at600 = run_recorded(program, enter600 + "fps=600;dialog=502,500;frames=1300", {550, 1300}, 0, "r306-600");
  RecordedRun at20 = run_recorded(program, enter + "fps=20;dialog=502,500;frames=130", {55, 130}, 0, "r306-20");
  for (const RecordedRun* r : {&at60, &at600, &at20}) {
    ASSERT_EQ(r->run.exit_code, 0) << r->run.err;
    ASSERT_EQ(r->shots.size(), 2u);
  }
  EXPECT_GT(differing_pixels(at60.shots[0], at60.shots[1]), 300);  // page 1 in place of page 0
  for (int k = 0; k < 2; k++) {
    EXPECT_EQ(differing_pixels(at600.shots[(size_t)k], at60.shots[(size_t)k]), 0) << k;
    EXPECT_EQ(differing_pixels(at20.shots[(size_t)k], at60.shots[(size_t)k]), 0) << k;
  }
}

INSTANTIATE_TEST_SUITE_P(Titles, PageSeqRun, ::testing::Range(0, (int)(sizeof TITLES / sizeof TITLES[0])),
                         [](const ::testing::TestParamInfo<int>& i) { return "remake_" + std::to_string(TITLES[i.param]); });

}  // namespace
