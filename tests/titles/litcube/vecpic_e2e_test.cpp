// remake-104 runs headless through its picture dialog in the 720 x 576
// window: the dark red ground, the navy band between its two light grey
// lines, the cube small in the distance at first, the logo and the text only
// after the cube has arrived and faded in, the first page typed a character
// every second frame; the cube keeps time at 600 frames a second; a click
// early on lets the page finish and ends the program through its ending; the
// module plays from the start; closing and Escape end it at once.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "title_checks.h"
#include "title_run.h"

using namespace title_run;

namespace {

const int CX = 40, CY = 32;
const unsigned GROUND = 0x110000, BAND = 0x111133, LINE = 0xEEEEEE;

std::string program() { return std::string(TITLES_BIN) + "/remake-104"; }

// The cube's colours, from navy (17, 17, 51) to (136, 136, 255).
const unsigned RAMP[16] = {0x111133, 0x111144, 0x222255, 0x222255, 0x222266, 0x333377, 0x333388, 0x334488,
                           0x444499, 0x4444AA, 0x5555AA, 0x5555BB, 0x6666CC, 0x6666DD, 0x7777EE, 0x8888FF};

// Bounding box of the cube's pixels (ramp colours other than the band's navy)
// in the band.
Box cube_box(const Picture& p, int dy) {
  std::set<unsigned> ramp(RAMP + 1, RAMP + 16);
  Box b{1 << 30, 1 << 30, -1, -1};
  for (int y = CY + 96 + dy; y < CY + 486 + dy; y++)
    for (int x = 0; x < p.width; x++)
      if (ramp.count(p.pixel(x, y))) {
        b.x0 = std::min(b.x0, x), b.y0 = std::min(b.y0, y);
        b.x1 = std::max(b.x1, x + 1), b.y1 = std::max(b.y1, y + 1);
      }
  return b.x1 < 0 ? Box{} : b;
}

// Rightmost white pixel in the window rows of text line `line`, -1 when none.
int text_right(const Picture& p, int line, int dy) {
  int top = CY + 2 * (351 + 9 * line - 256) + dy;
  for (int x = p.width - 1; x >= 0; x--)
    for (int y = top; y < top + 16; y++)
      if (p.pixel(x, y) == 0xFFFFFFu) return x;
  return -1;
}

std::string first_page_line(int line) {
  std::string pages = read_text(std::string(TITLE_DATA) + "/remake-104/pages.txt");
  return pages.substr((size_t)line * 41, 40);
}

class VecpicRun : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  }
  Picture shot(const std::string& path) {
    Picture p;
    EXPECT_TRUE(p.load(path)) << path;
    return p;
  }
};

TEST_F(VecpicRun, BandCubeFadesTypingAndTheClickedEnding) {
  std::vector<int> frames = {1, 60, 130, 200, 300, 320, 2500};
  std::string shots, wav = tmp_path("r104.wav");
  std::vector<std::string> files = {wav};
  for (int f : frames) {
    files.push_back(tmp_path("r104-" + std::to_string(f) + ".png"));
    shots += (shots.empty() ? "" : ",") + std::to_string(f) + ":" + files.back();
  }
  remove_files(files);
  title_run::Run r = run(program(), "frames=3000;input=5:lclick:300:300;wav=" + wav + ";shot=" + shots, "r104-main");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  Picture p1 = shot(files[1]), p60 = shot(files[2]), p130 = shot(files[3]), p200 = shot(files[4]),
          p300 = shot(files[5]), p320 = shot(files[6]);
  int dy = scene_dy(p1, 576);

  // Ground, lines at 92 and 488 below the scene's top, the band between.
  EXPECT_EQ(p1.pixel(5, CY + 40 + dy), GROUND);
  EXPECT_EQ(p1.pixel(5, CY + 92 + dy), LINE);
  EXPECT_EQ(p1.pixel(p1.width - 3, CY + 92 + dy), LINE);
  EXPECT_EQ(p1.pixel(5, CY + 100 + dy), BAND);
  EXPECT_EQ(p1.pixel(5, CY + 486 + dy), BAND);
  EXPECT_EQ(p1.pixel(5, CY + 488 + dy), LINE);
  EXPECT_EQ(p1.pixel(5, CY + 495 + dy), GROUND);

  // Frame one: the cube at 746 around the picture's (160, 106), so within
  // 150 x 130 / (746 - 130) of it, doubled.
  Box b1 = cube_box(p1, dy);
  ASSERT_FALSE(b1.empty());
  int cx = CX + 2 * 160, cy = CY + 92 + 2 * 106 + dy, reach = 2 * (150 * 130 / (746 - 130)) + 2;
  EXPECT_GE(b1.x0, cx - reach);
  EXPECT_LE(b1.x1, cx + reach);
  EXPECT_GE(b1.y0, cy - reach);
  EXPECT_LE(b1.y1, cy + reach);
  // Arrived by frame 130 (at 250): much bigger.
  Box b130 = cube_box(p130, dy);
  EXPECT_GT(b130.x1 - b130.x0, 3 * (b1.x1 - b1.x0));

  // Logo and text are faded out during the flight (frame 130: alpha 0.1 at
  // most) and in by frame 200 (the logo's palette in full).
  const std::set<unsigned> palette = {0x221111, 0x332222, 0x443333, 0x554444, 0x664455, 0x775566, 0x886677,
                                      0x997788, 0xAA8899, 0xBB88AA, 0xCC99BB, 0xDDAACC, 0xEEBBCC, 0xFFCCDD};
  auto logo_pixels = [&](const Picture& p) {
    int n = 0;
    for (int y = CY + dy; y < CY + 80 + dy; y++)
      for (int x = CX; x < CX + 640; x++) n += palette.count(p.pixel(x, y)) > 0;
    return n;
  };
  auto brightest_logo_red = [&](const Picture& p) {
    int top = 0;
    for (int y = CY + dy; y < CY + 80 + dy; y++)
      for (int x = CX; x < CX + 640; x++) top = std::max(top, (int)(p.pixel(x, y) >> 16));
    return top;
  };
  EXPECT_LT(brightest_logo_red(p60), 0x12);
  EXPECT_LT(brightest_logo_red(p130), 60);
  EXPECT_GT(brightest_logo_red(p200), 0xCC);
  EXPECT_GT(logo_pixels(p200), 4000);
  EXPECT_EQ(logo_pixels(p60), 0);

  // Typing: line 0 is typed from frame 179 on, one cell every second frame,
  // a tick for each line break; 10 more ticks between frames 300 and 320.
  // Line 1's last typed cell at frame F is tick (F - 179) / 2 - 41.
  std::string line1 = first_page_line(1);
  auto typed_right = [&](int f) {
    int last = (f - 179) / 2 - 41;
    int right = -1;
    for (int c = 0; c <= last && c < 40; c++)
      if (line1[(size_t)c] != ' ') right = c;
    return right;
  };
  for (auto [p, f] : {std::pair<const Picture*, int>{&p300, 300}, {&p320, 320}}) {
    int cell = typed_right(f);
    ASSERT_GE(cell, 0) << f;
    int right = text_right(*p, 1, dy);
    // Within the cell (8 pixels doubled), or one cell to either side for the
    // rounding of the fade's last step.
    EXPECT_GE(right, CX + 16 * (cell - 1)) << f;
    EXPECT_LT(right, CX + 16 * (cell + 2)) << f;
  }
  EXPECT_EQ(text_right(p200, 1, dy), -1);

  // The click of frame 5 ends the program once page 0, the wipe page, the
  // fade-out and the flight back are over: before frame 2500.
  EXPECT_FALSE(file_exists(files[7]));

  Wav w;
  ASSERT_TRUE(w.load(wav));
  EXPECT_GT(w.rms_at(0.3, 0.5), 100.0);
  EXPECT_GT(w.rms_at(5.0, 1.0), 100.0);
}

// With vertical sync off at 600 frames a second the cube flies and turns by
// the speed factor: after one second it is where frame 60 has it at 60.
TEST_F(VecpicRun, CubeKeepsTimeAtSixHundredFramesASecond) {
  std::string slow = tmp_path("r104-slow.png"), fast = tmp_path("r104-fast.png");
  remove_files({slow, fast});
  title_run::Run a = run(program(), "frames=60;shot=60:" + slow, "r104-slow");
  title_run::Run b = run(program(), "fps=600;dialog=502,500;frames=600;shot=600:" + fast, "r104-fast");
  ASSERT_EQ(a.exit_code, 0) << a.err;
  ASSERT_EQ(b.exit_code, 0) << b.err;
  Picture ps = shot(slow), pf = shot(fast);
  int dy = scene_dy(ps, 576);
  Box s = cube_box(ps, dy), f = cube_box(pf, dy);
  ASSERT_FALSE(s.empty());
  EXPECT_NEAR(f.x0, s.x0, 4);
  EXPECT_NEAR(f.x1, s.x1, 4);
  EXPECT_NEAR(f.y0, s.y0, 4);
  EXPECT_NEAR(f.y1, s.y1, 4);
}

// remake-176's nearly black cube: pixels of (0..2, 0, 0) inside the band.
Box dark_cube_box(const Picture& p, int dy) {
  return where_box(p, Box{0, CY + 96 + dy, p.width, CY + 486 + dy}, [](unsigned c) { return c <= 0x020000u; });
}

// remake-176: the sky above the band black over the dark red ground while the
// cube flies in, reddening with the fade-in of logo and text (a level a
// frame from frame 126, 51 once the fade is over), the nearly black cube, the
// text typed in pale blue-grey; the module plays; Escape ends it with 27.
TEST_F(VecpicRun, RedSkyMemberFadesItsSkyWithTheText) {
  RecordedRun r = run_recorded(std::string(TITLES_BIN) + "/remake-176", "frames=270;input=250:key:27:down",
                               {1, 100, 150, 240}, 260, "r176");
  EXPECT_EQ(r.run.exit_code, 27) << r.run.err;
  EXPECT_FALSE(r.late_shot);
  ASSERT_EQ(r.shots.size(), 4u);
  const Picture &p1 = r.shots[0], &p100 = r.shots[1], &p150 = r.shots[2], &p240 = r.shots[3];
  int dy = scene_dy(p1, 576);
  for (const Picture* p : {&p1, &p100}) {
    EXPECT_EQ(p->pixel(5, CY + 40 + dy), 0x000000u);
    EXPECT_EQ(p->pixel(5, CY - 20 + dy), 0x000000u);
    EXPECT_EQ(p->pixel(5, CY + 92 + dy), LINE);
    EXPECT_EQ(p->pixel(5, CY + 100 + dy), BAND);
    EXPECT_EQ(p->pixel(5, CY + 495 + dy), GROUND);
  }
  unsigned mid = p150.pixel(5, CY + 40 + dy);
  EXPECT_EQ(mid & 0xFFFF, 0u);
  EXPECT_NEAR((int)(mid >> 16), 25, 3);
  EXPECT_EQ(p240.pixel(5, CY + 40 + dy), 0x330000u);
  EXPECT_EQ(p240.pixel(p240.width - 3, CY + 90 + dy), 0x330000u);
  EXPECT_EQ(p240.pixel(5, CY + 495 + dy), GROUND);  // only above the band

  Box c1 = dark_cube_box(p1, dy), c240 = dark_cube_box(p240, dy);
  ASSERT_FALSE(c1.empty());
  EXPECT_NEAR((c240.x0 + c240.x1) / 2, CX + 320, 20);  // a turned cube's outline is not centred
  EXPECT_GT(c240.x1 - c240.x0, 3 * (c1.x1 - c1.x0));
  Box text{CX, CY + 2 * (351 - 256) + dy, CX + 640, CY + 2 * (351 + 99 - 256) + dy};
  EXPECT_GT(count_rgb(p240, text, 0xDDDDEE), 40);
  EXPECT_EQ(count_rgb(p240, text, 0xFFFFFF), 0);
  EXPECT_EQ(count_rgb(p100, text, 0xDDDDEE), 0);
  ASSERT_TRUE(r.wav_loaded);
  EXPECT_GT(r.wav.rms_at(0.3, 0.5), 100.0);
}

// remake-176 steps by the speed factor whatever the fast flag says: at 600
// and at 20 frames a second the cube is where the 60 fps run has it.
TEST_F(VecpicRun, RedSkyMemberKeepsTimeAtSixHundredAndTwentyFramesASecond) {
  std::vector<Picture> shots = shots_at_rates(std::string(TITLES_BIN) + "/remake-176", "r176",
                                              {{"60", "", 90}, {"600", "fps=600;dialog=502,500;", 900},
                                               {"20", "fps=20;dialog=502,500;", 30}});
  int dy = scene_dy(shots[0], 576);
  Box s = dark_cube_box(shots[0], dy);
  ASSERT_FALSE(s.empty());
  for (size_t i = 1; i < shots.size(); i++) {
    Box f = dark_cube_box(shots[i], dy);
    EXPECT_NEAR(f.x0, s.x0, 10) << i;
    EXPECT_NEAR(f.x1, s.x1, 10) << i;
    EXPECT_NEAR(f.y0, s.y0, 10) << i;
    EXPECT_NEAR(f.y1, s.y1, 10) << i;
  }
}

TEST_F(VecpicRun, EndsAtOnceOnCloseAndEscape) {
  struct {
    const char* tag;
    const char* input;
    int exit_code;
  } endings[] = {{"escape", "input=10:key:27:down;", 27}, {"close", "", 0}};
  for (auto& e : endings) {
    std::string late = tmp_path(std::string("r104-") + e.tag + ".png");
    remove_files({late});
    title_run::Run r = run(program(), std::string("frames=30;") + e.input + "shot=20:" + late, std::string("r104-") + e.tag);
    EXPECT_EQ(r.exit_code, e.exit_code) << e.tag << r.err;
    EXPECT_EQ(file_exists(late), e.exit_code == 0) << e.tag;
  }
}

}  // namespace
