// remake-009 runs headless through all its parts: the first pages in rows 236
// onwards of the 712 x 576 scene area, logo 1 in its bands at (168, 164), logo
// 2 with its scroller under it, the cube grid's 99 tiles with logo 3 and the
// large text, the outside-in fade-out, the closing pages between the two lines,
// a right click to the next page and a left click to the end; the music plays
// from the first frame. Escape and closing end it at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "title_run.h"

using namespace title_run;

namespace {

const std::string PROGRAM = std::string(TITLES_BIN) + "/remake-009";
const int WINDOW_H = 576;
const int CX = 4, CY = 0, X = 40;
const unsigned BACKGROUND = 0x110033;

bool drawn(unsigned c) { return c != BACKGROUND; }
bool white(unsigned c) { return (c >> 16) >= 0xF0 && ((c >> 8) & 255) >= 0xF0 && (c & 255) >= 0xF0; }
Box inside(const Picture& p, Box b) {
  return Box{std::max(b.x0, 0), std::max(b.y0, 0), std::min(b.x1, p.width), std::min(b.y1, p.height)};
}
int count(const Picture& p, Box b, bool (*test)(unsigned)) {
  b = inside(p, b);
  int n = 0;
  for (int y = b.y0; y < b.y1; y++)
    for (int x = b.x0; x < b.x1; x++) n += test(p.pixel(x, y));
  return n;
}
Box drawn_box(const Picture& p) {
  Box b{1 << 30, 1 << 30, -1, -1};
  for (int y = 0; y < p.height; y++)
    for (int x = 0; x < p.width; x++)
      if (drawn(p.pixel(x, y))) {
        b.x0 = std::min(b.x0, x), b.y0 = std::min(b.y0, y);
        b.x1 = std::max(b.x1, x + 1), b.y1 = std::max(b.y1, y + 1);
      }
  return b;
}
void expect_within(const Picture& p, Box area, int dy, const char* what) {
  Box b = drawn_box(p);
  ASSERT_GT(b.x1, 0) << what;
  EXPECT_GE(b.x0, area.x0) << what;
  EXPECT_LE(b.x1, area.x1) << what;
  EXPECT_GE(b.y0, area.y0 + dy) << what;
  EXPECT_LE(b.y1, area.y1 + dy) << what;
}

class FourpartRun : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  }
};

TEST_F(FourpartRun, EveryPartInTurnAndTheMusic) {
  // At 160 BPM and speed 6 a row is 5.625 frames: order 1 row 60 at frame 517,
  // order 2 at 540, order 5 row 22 at 1204, order 7 at 1620, its row 61 at 1963.
  const int shots[] = {150, 580, 900, 1400, 2250, 2380, 2480, 2580, 2700};
  std::vector<std::string> files;
  std::string automation =
      "frames=2800;input=2260:lclick:300:300,2500:rdown:300:300,2501:rup:300:300,2600:lclick:300:300;wav=" +
      tmp_path("remake-009.wav") + ";shot=";
  for (int k : shots) {
    files.push_back(tmp_path("remake-009-" + std::to_string(k) + ".png"));
    automation += (k == shots[0] ? "" : ",") + std::to_string(k) + ":" + files.back();
  }
  files.push_back(tmp_path("remake-009.wav"));
  remove_files(files);
  title_run::Run r = run(PROGRAM, automation, "remake-009");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  Picture p[8];
  for (int i = 0; i < 8; i++) ASSERT_TRUE(p[i].load(files[i])) << files[i];
  EXPECT_FALSE(file_exists(files[8]));  // the closing fade ended the program
  const int dy = scene_dy(p[0], WINDOW_H);

  // Part 0: ten lines of 16 pixels from y 236, 640 wide from x 40.
  expect_within(p[0], Box{X, CY + 236, X + 640, CY + 236 + 160}, dy, "first page");
  EXPECT_GT(count(p[0], Box{X, CY + 236 + 16 + dy, X + 640, CY + 236 + 32 + dy}, white), 300);
  // Part 1: logo 1 at double size, 384 x 244.
  expect_within(p[1], Box{X + 128, CY + 164, X + 128 + 384, CY + 164 + 244}, dy, "logo 1");
  // Part 2: logo 2 (640 x 346 from y 84) and the scroller's 12 rows under it.
  expect_within(p[2], Box{X, CY + 84, X + 640, CY + 84 + 346 + 12}, dy, "logo 2");
  EXPECT_GT(count(p[2], Box{X, CY + 430 + dy, X + 640, CY + 442 + dy}, drawn), 1000);
  // Part 3: the next pages, in the same rows as the first.
  expect_within(p[3], Box{X, CY + 236, X + 640, CY + 236 + 160}, dy, "part 3 page");
  // Part 4: a cube in every 64 x 64 tile, logo 3 at (52, 506).
  for (int r = 0; r < 9; r++)
    for (int c = 0; c < 11; c++) {
      int x = CX + 64 * c + 32, y = CY + 64 * r + 32 + dy;
      EXPECT_GT(count(p[4], Box{x - 4, y - 4, x + 4, y + 4}, drawn), 20) << "tile " << c << "," << r;
    }
  EXPECT_GT(count(p[4], Box{CX + 48, CY + 506 + dy, CX + 96, CY + 530 + dy}, drawn), 50);
  // The fade-out takes the columns from the outside in: the outer ones are gone.
  for (int r = 0; r < 9; r++) {
    if (r < 7) {  // logo 3 lies over the first column's last rows
      EXPECT_EQ(count(p[5], Box{CX, CY + 64 * r + dy, CX + 64, CY + 64 * r + 64 + dy}, drawn), 0);
    }
    EXPECT_EQ(count(p[5], Box{CX + 640, CY + 64 * r + dy, CX + 704, CY + 64 * r + 64 + dy}, drawn), 0);
  }
  // Parts 5 and 6: the closing pages between the white lines at y 104 and 432.
  for (int i = 6; i < 8; i++) {
    EXPECT_GT(count(p[i], Box{0, CY + 103 + dy, 718, CY + 106 + dy}, white), 600) << shots[i];
    EXPECT_GT(count(p[i], Box{0, CY + 431 + dy, 718, CY + 434 + dy}, white), 600) << shots[i];
    EXPECT_GT(count(p[i], Box{X, CY + 108 + dy, X + 640, CY + 428 + dy}, drawn), 1000) << shots[i];
  }
  // A different page after the right click.
  int differ = 0;
  for (int y = 110; y < 420; y++)
    for (int x = X; x < X + 640; x++) differ += p[6].pixel(x, y + dy) != p[7].pixel(x, y + dy);
  EXPECT_GT(differ, 1000);

  Wav wav;
  ASSERT_TRUE(wav.load(files.back()));
  EXPECT_GT(wav.rms_at(0.5, 2.0), 500.0);
  EXPECT_GT(wav.rms_at(30.0, 2.0), 500.0);
}

// Full screen (800 x 600): nothing is drawn and nothing plays for 2.5 s (150
// frames); then the first page at x 80, y 12 + 236.
TEST_F(FourpartRun, FullScreenWaitsTwoAndAHalfSeconds) {
  const std::string early = tmp_path("remake-009-fs-140.png"), late = tmp_path("remake-009-fs-320.png");
  const std::string wav_file = tmp_path("remake-009-fs.wav");
  remove_files({early, late, wav_file});
  title_run::Run r = run(PROGRAM, "dialog=503,500;frames=330;shot=140:" + early + ",320:" + late + ";wav=" + wav_file,
                         "remake-009-fs");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  Picture a, b;
  ASSERT_TRUE(a.load(early));
  ASSERT_TRUE(b.load(late));
  // The 800 x 600 mode is taken without asking: the scene at
  // ((800 - 712) / 2, (600 - 576) / 2) = (44, 12).
  EXPECT_EQ(r.err.find("Use Windowed Mode Instead?"), std::string::npos) << r.err;
  ASSERT_EQ(b.width, 800);
  ASSERT_EQ(b.height, 600);
  EXPECT_EQ(count(a, Box{0, 0, a.width, a.height}, drawn), a.width * a.height);  // not even the clear
  EXPECT_EQ(count(a, Box{0, 0, a.width, a.height}, white), 0);
  Box page{80, 12 + 236, 80 + 640, 12 + 236 + 160};
  EXPECT_GT(count(b, page, white), 1000);
  EXPECT_EQ(count(b, Box{0, 0, b.width, 12 + 236}, white), 0);
  EXPECT_EQ(count(b, Box{0, 0, 80, b.height}, white), 0);
  EXPECT_EQ(count(b, Box{80 + 640, 0, b.width, b.height}, white), 0);
  Wav wav;
  ASSERT_TRUE(wav.load(wav_file));
  EXPECT_LT(wav.rms_at(0.5, 2.1), 1.0);
  EXPECT_GT(wav.rms_at(3.0, 2.0), 500.0);
}

TEST_F(FourpartRun, EscapeClickAndClose) {
  EXPECT_EQ(run(PROGRAM, "frames=100;input=50:key:27:down", "remake-009-escape").exit_code, 27);
  EXPECT_EQ(run(PROGRAM, "frames=60;input=20:lclick:300:300", "remake-009-close").exit_code, 0);
}

}  // namespace
