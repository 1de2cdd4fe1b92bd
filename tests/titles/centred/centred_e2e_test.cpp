// Every centred-pages title runs headless through its picture dialog in the
// 720 x 576 window. The cycling titles fade their first page in over 50
// frames on the nine swinging strips (each 9-row line twice as high, within
// 40 to 424 rows below the scene's top, its columns on the 80-column grid);
// a right press at frame 62 fades it out by frame 112 and the second page is
// whole again by frame 163. The single-page swinging titles show their page
// on strips that move from frame to frame and ignore the right button; the
// still pages stay the same, 200 rows shown twice as high from 88 rows down
// (between black bands in remake-332). Only the dialog's jingle sounds. The
// titles end in turn on a left press (exit code 1, its wParam), on Escape
// (27) and on closing (0).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "title_checks.h"
#include "title_run.h"

using namespace title_run;

namespace {

const int TITLES[] = {249, 255, 257, 262, 264, 267, 280, 283, 285, 286, 290, 296, 297, 298, 299, 311, 315, 316, 320, 322, 323, 325, 326, 327, 328, 329, 330, 331, 332, 333, 334, 336, 338, 339, 341, 342, 344, 345};
const int CYCLE[] = {249, 257, 262, 264, 267, 280, 285, 286, 290, 296, 298, 299, 311, 315, 316, 322, 323, 325};
const int SWING[] = {255, 283, 297, 320};

bool among(int n, const int* list, size_t count) { return std::find(list, list + count, n) != list + count; }
bool cycling(int n) { return among(n, CYCLE, sizeof CYCLE / sizeof CYCLE[0]); }
bool swinging(int n) { return cycling(n) || among(n, SWING, sizeof SWING / sizeof SWING[0]); }

unsigned background(int n) { return n == 283 ? 0x330044 : n == 332 ? 0x112244 : 0x111133; }
unsigned text_colour(int n) { return n == 332 ? 0xAAAADD : 0xBBCCDD; }

// The columns the page's text colour may take: from the leftmost line's
// start (80 - characters) x 4 - 2 to the end of the longest line, from (40, .).
Box text_columns(const std::vector<std::string>& lines) {
  int left = 640, right = 0;
  for (const std::string& l : lines) {
    if (l.empty()) continue;
    int x = (80 - (int)l.size()) * 4 - 2;
    left = std::min(left, x);
    right = std::max(right, x + 8 * (int)l.size());
  }
  return Box{40 + std::max(left, 0), 0, 40 + right, 0};
}

// The rows of a still page's text colour: line l from 2 x (9 l - 2), the
// first two rows cut, shown from 88 rows down (96 in remake-332).
Box still_rows(int n, const std::vector<std::string>& lines) {
  int first = -1, last = -1;
  for (size_t l = 0; l < lines.size(); l++)
    if (!lines[l].empty()) {
      if (first < 0) first = (int)l;
      last = (int)l;
    }
  const int top = n == 332 ? 96 : 88;
  return Box{0, top + std::max(0, 2 * (9 * first - 2)), 0, top + 2 * (9 * last - 2 + 8)};
}

Box where(const Picture& p, unsigned rgb, int* count) {
  *count = count_rgb(p, Box{0, 0, p.width, p.height}, rgb);
  return where_box(p, Box{0, 0, p.width, p.height}, [rgb](unsigned c) { return c == rgb; });
}

void expect_columns(const Picture& p, int n, int page, const char* what) {
  int count = 0;
  Box got = where(p, text_colour(n), &count);
  Box want = text_columns(built_page_lines(n, page));
  EXPECT_GT(count, 300) << n << " " << what;
  EXPECT_GE(got.x0, want.x0) << n << " " << what;
  EXPECT_LE(got.x0, want.x0 + 3) << n << " " << what;
  EXPECT_LE(got.x1, want.x1) << n << " " << what;
}

int differing_pixels(const Picture& a, const Picture& b) {
  if (a.width != b.width || a.height != b.height) return -1;
  int differ = 0;
  for (int y = 0; y < a.height; y++)
    for (int x = 0; x < a.width; x++) differ += a.pixel(x, y) != b.pixel(x, y);
  return differ;
}

const TurnEnding ENDINGS[] = {
    {"175:lclick:300:300", 400, 1, false},
    {"175:key:27:down", 400, 27, false},
    {"", 180, 0, true},
};

using CentredRun = DisplayRun<int>;

TEST_P(CentredRun, PagesWaveAndEnding) {
  const int n = TITLES[GetParam()];
  const TurnEnding& e = ENDINGS[GetParam() % 3];
  const std::string name = "remake-" + std::to_string(n);
  std::string input = std::string("input=62:rdown:300:300,63:rup:300:300") + (*e.input ? "," : "") + e.input;
  RecordedRun r = run_recorded(std::string(TITLES_BIN) + "/" + name,
                               "frames=" + std::to_string(e.frames) + ";" + input, {5, 60, 100, 170}, 180, name);
  ASSERT_EQ(r.run.exit_code, e.exit_code) << name << r.run.err;
  EXPECT_EQ(r.late_shot, e.runs_to_the_end) << name;
  ASSERT_EQ(r.shots.size(), 4u) << name;
  const Picture& shown = r.shots[1];
  ASSERT_EQ(shown.width, 718);
  const int dy = scene_dy(shown, 576);
  const unsigned text = text_colour(n);
  EXPECT_EQ(shown.pixel(5, 5 + (n == 332 ? 80 : 0)), background(n)) << name;

  if (swinging(n)) {
    // Only the strips' rows and the scene's columns hold anything but the clear colour.
    const Box strips = shifted(Box{40, 32 + 40, 680, 32 + 424}, dy);
    const unsigned bg = background(n);
    auto other = [bg](unsigned c) { return c != bg; };
    for (const Picture* p : {&r.shots[1], &r.shots[3]}) {
      const int all = count_where(*p, Box{0, 0, p->width, p->height}, other);
      EXPECT_GT(all, 600) << name;
      EXPECT_EQ(count_where(*p, strips, other), all) << name;
    }
    EXPECT_GT(count_rgb(shown, strips, 0x000000), 300) << name;  // the shadow
    expect_columns(shown, n, 0, "page 0");
    EXPECT_GT(differing_pixels(r.shots[1], r.shots[2]), 300) << name;  // the strips moved
  } else {
    // The still page: the same picture at frames 5 and 60, its text within its rows.
    EXPECT_EQ(differing_pixels(r.shots[0], r.shots[1]), 0) << name;
    expect_columns(shown, n, 0, "page");
    int count = 0;
    Box got = where(shown, text, &count);
    Box want = shifted(still_rows(n, built_page_lines(n, 0)), dy);
    EXPECT_GE(got.y0, want.y0) << name;
    EXPECT_LE(got.y0, want.y0 + 4) << name;
    EXPECT_LE(got.y1, want.y1) << name;
    if (n == 332) {
      // The bands: window rows 0..75 and 456..575, black from edge to edge.
      EXPECT_EQ(count_rgb(shown, Box{0, 0, 718, 76 + dy}, 0x000000), 718 * (76 + dy)) << name;
      EXPECT_EQ(count_rgb(shown, Box{0, 456 + dy, 718, shown.height}, 0x000000), 718 * (shown.height - 456 - dy)) << name;
      EXPECT_EQ(count_rgb(shown, Box{0, 76 + dy, 718, 77 + dy}, background(n)), 718) << name;
      EXPECT_EQ(count_rgb(shown, Box{0, 455 + dy, 718, 456 + dy}, background(n)), 718) << name;
    }
  }

  if (cycling(n)) {
    // Frame 100: page 0 fading out (alpha 0.24), no whole text colour left;
    // frame 170: page 1 faded in.
    EXPECT_EQ(count_rgb(r.shots[2], Box{0, 0, 718, r.shots[2].height}, text), 0) << name;
    expect_columns(r.shots[3], n, 1, "page 1");
  } else if (swinging(n)) {
    expect_columns(r.shots[3], n, 0, "page 0 after the right press");
  } else {
    EXPECT_EQ(differing_pixels(r.shots[1], r.shots[3]), 0) << name;
  }

  // The jingle while the dialog is open (a quarter second), then silence.
  ASSERT_TRUE(r.wav_loaded) << name;
  EXPECT_GT(r.wav.rms_at(0.0, 0.2), 100.0) << name;
  EXPECT_EQ(r.wav.rms_at(0.3, 2.5), 0.0) << name;
}

INSTANTIATE_TEST_SUITE_P(Titles, CentredRun, ::testing::Range(0, (int)(sizeof TITLES / sizeof TITLES[0])),
                         [](const ::testing::TestParamInfo<int>& i) { return "remake_" + std::to_string(TITLES[i.param]); });

}  // namespace

namespace {

// In full screen the swinging scene fills the 640 x 480 frame from its top
// left (its strips within rows 40 to 424); remake-332's bands move up to rows
// 0..51 and 432..479 and its page to 48 rows down.
TEST(CentredScreens, FullScreenStripsAndLetterbox) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  RecordedRun cycle = run_recorded(std::string(TITLES_BIN) + "/remake-249", "dialog=503,500;frames=60", {60}, 0, "r249-full");
  ASSERT_EQ(cycle.run.exit_code, 0) << cycle.run.err;
  ASSERT_EQ(cycle.shots.size(), 1u);
  const Picture& p = cycle.shots[0];
  ASSERT_EQ(p.width, 640);
  ASSERT_EQ(p.height, 480);
  auto other = [](unsigned c) { return c != 0x111133; };
  const int all = count_where(p, Box{0, 0, 640, 480}, other);
  EXPECT_GT(all, 600);
  EXPECT_EQ(count_where(p, Box{0, 40, 640, 424}, other), all);
  Box want = text_columns(built_page_lines(249, 0));
  int count = 0;
  Box got = where(p, 0xBBCCDD, &count);
  EXPECT_GE(got.x0, want.x0 - 40);
  EXPECT_LE(got.x0, want.x0 - 37);

  RecordedRun still = run_recorded(std::string(TITLES_BIN) + "/remake-332", "dialog=503,500;frames=10", {10}, 0, "r332-full");
  ASSERT_EQ(still.run.exit_code, 0) << still.run.err;
  ASSERT_EQ(still.shots.size(), 1u);
  const Picture& q = still.shots[0];
  EXPECT_EQ(count_rgb(q, Box{0, 0, 640, 52}, 0x000000), 640 * 52);
  EXPECT_EQ(count_rgb(q, Box{0, 432, 640, 480}, 0x000000), 640 * 48);
  EXPECT_EQ(count_rgb(q, Box{0, 52, 640, 53}, 0x112244), 640);
  Box rows = still_rows(332, built_page_lines(332, 0));
  got = where(q, 0xAAAADD, &count);
  EXPECT_GT(count, 300);
  EXPECT_GE(got.y0, rows.y0 - 96 + 48);
  EXPECT_LE(got.y0, rows.y0 - 96 + 52);
  EXPECT_LE(got.y1, rows.y1 - 96 + 48);
}

// Without vertical sync at 600 frames a second every step of the page cycle
// scales by 0.1: the moments of frames 60, 100 and 170 at 60 (page 0 shown,
// fading out after the right press at 62, page 1 shown) come at frames 600,
// 1000 and 1700. At 20 a fade step is 0.06 (the fade-out after the press is
// under way 8 frames later) while the wave still moves at most once a frame,
// so page 0 shown and page 1 shown match the run at 60 frame for frame, one
// frame late (its first frame measures no time and takes no step).
TEST(CentredScreens, At600And20FramesASecondInStepWith60) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  const std::string program = std::string(TITLES_BIN) + "/remake-249";
  const std::string press = "input=62:rdown:300:300,63:rup:300:300;", press20 = "input=63:rdown:300:300,64:rup:300:300;";
  const std::string press600 = "input=620:rdown:300:300,621:rup:300:300;";
  RecordedRun at60 = run_recorded(program, press + "frames=170", {60, 100, 170}, 0, "r249-60");
  RecordedRun at600 = run_recorded(program, press600 + "fps=600;dialog=502,500;frames=1700", {600, 1000, 1700}, 0, "r249-600");
  RecordedRun at20 = run_recorded(program, press20 + "fps=20;dialog=502,500;frames=171", {61, 72, 171}, 0, "r249-20");
  for (const RecordedRun* r : {&at60, &at600, &at20}) {
    ASSERT_EQ(r->run.exit_code, 0) << r->run.err;
    ASSERT_EQ(r->shots.size(), 3u);
  }
  EXPECT_GT(differing_pixels(at60.shots[0], at60.shots[2]), 300);
  EXPECT_EQ(differing_pixels(at20.shots[0], at60.shots[0]), 0);
  EXPECT_EQ(differing_pixels(at20.shots[2], at60.shots[2]), 0);
  EXPECT_EQ(count_rgb(at20.shots[1], Box{0, 0, 718, at20.shots[1].height}, 0xBBCCDD), 0);
  expect_columns(at600.shots[0], 249, 0, "600: page 0");
  EXPECT_EQ(count_rgb(at600.shots[1], Box{0, 0, 718, at600.shots[1].height}, 0xBBCCDD), 0);
  EXPECT_GT(count_where(at600.shots[1], Box{0, 0, 718, at600.shots[1].height}, [](unsigned c) { return c != 0x111133; }), 300);
  expect_columns(at600.shots[2], 249, 1, "600: page 1");
}

}  // namespace
