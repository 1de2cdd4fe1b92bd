// The wipe-pages titles run headless in their 720 x 576 window (scene area at
// (40, 32)): on white, the logo's 32 x 32 blocks in the title's colour within
// x 120 .. 600, the first page typed in red one character every two frames
// until its '@' (frame 2 x its position), held 6.84 s (410 frames), then slid
// up and cleared before the next page is typed. In remake-088 and remake-107
// a 'c' turns the screen dark red (0.54 after its steps of 0.02) with the
// walker at y 274 and the interlude module playing, and 3.6 s later the white
// page returns. A left press ends the program with 1, Escape with 27, closing
// with 0.
#include <gtest/gtest.h>

#include <string>

#include "title_endings.h"
#include "title_run.h"

using namespace title_run;

namespace {

const int WINDOW_H = 576;
const int CX = 40, CY = 32;

struct Member {
  const char* number;
  unsigned logo;           // 0xRRGGBB
  int first_page_length;   // characters up to and with its '@'
  int interlude;
};
const Member MEMBERS[] = {{"088", 0xE0E0B0, 298, 1}, {"107", 0xE0C0B0, 298, 1}, {"102", 0xBBBBEE, 133, 0},
                          {"170", 0xFF2222, 142, 1}};

int count(const Picture& p, Box b, unsigned colour) {
  int n = 0;
  for (int y = b.y0 < 0 ? 0 : b.y0; y < b.y1 && y < p.height; y++)
    for (int x = b.x0; x < b.x1; x++) n += p.pixel(x, y) == colour;
  return n;
}
const Box ALL{0, 0, 720, 576};

// The first row with red text; -1 when there is none.
int red_top(const Picture& q) {
  for (int y = 0; y < q.height; y++)
    for (int x = 0; x < q.width; x++)
      if (q.pixel(x, y) == 0xFF0000) return y;
  return -1;
}

class WipepagesRun : public ::testing::TestWithParam<Member> {
 protected:
  void SetUp() override {
    if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  }
};

TEST_P(WipepagesRun, TypesHoldsWipesAndPlays) {
  const Member& m = GetParam();
  const std::string name = std::string("remake-") + m.number;
  const std::string program = std::string(TITLES_BIN) + "/" + name;
  const int held = 2 * m.first_page_length;  // the frame whose typer step meets the '@'
  const int wipe = held + 411;               // the first frame past 6.84 s
  const int c_frame = wipe + 100;
  // Typing, held (just after the '@' and just before the end of the hold),
  // half-way through the slide, the next page's start, and the interlude.
  std::vector<int> shots = {held - 40, held + 4, wipe - 4, wipe + 20, wipe + 70};
  if (m.interlude) {
    shots.push_back(c_frame + 110);  // faded (50), red (27), walking
    shots.push_back(c_frame + 78 + 216 + 60);  // back on the page screen
  }
  std::vector<std::string> files;
  std::string automation = "frames=" + std::to_string(shots.back() + 1) + ";wav=" + tmp_path(name + ".wav") + ";shot=";
  for (size_t i = 0; i < shots.size(); i++) {
    files.push_back(tmp_path(name + "-" + std::to_string(shots[i]) + ".png"));
    automation += (i ? "," : "") + std::to_string(shots[i]) + ":" + files.back();
  }
  if (m.interlude) automation += ";input=" + std::to_string(c_frame) + ":char:c";
  files.push_back(tmp_path(name + ".wav"));
  remove_files(files);
  title_run::Run r = run(program, automation, name);
  ASSERT_EQ(r.exit_code, 0) << r.err;
  std::vector<Picture> p(shots.size());
  for (size_t i = 0; i < shots.size(); i++) ASSERT_TRUE(p[i].load(files[i])) << files[i];
  const int dy = scene_dy(p[0], WINDOW_H);
  const Box scene = shifted(Box{CX, CY, CX + 640, CY + 544}, dy);

  // White ground; the logo's colour only in the logo's columns (x 120 .. 600).
  for (int i = 0; i < 5; i++) {
    EXPECT_EQ(p[i].pixel(5, 5 + dy), 0xFFFFFFu) << shots[i];
    const int logo = count(p[i], scene, m.logo);
    EXPECT_GT(logo, 32 * 32 * 10) << shots[i];
    EXPECT_EQ(count(p[i], Box{0, 0, CX + 80, 576}, m.logo), 0);
    EXPECT_EQ(count(p[i], Box{CX + 560, 0, 720, 576}, m.logo), 0);
  }
  // Red text: growing while typed, whole while held, then slid up and gone.
  const int typing = count(p[0], scene, 0xFF0000), full = count(p[1], scene, 0xFF0000);
  EXPECT_GT(typing, 1000);
  EXPECT_GT(full, typing);
  EXPECT_EQ(count(p[2], scene, 0xFF0000), full) << "still held";
  const int top_held = red_top(p[1]);
  const int top_wiping = red_top(p[3]);
  EXPECT_GE(top_held, CY + dy);
  EXPECT_LT(top_wiping, top_held - 40) << "sliding up";
  EXPECT_LT(count(p[4], scene, 0xFF0000), full / 4) << "the next page starts";
  // The first page's text stands centred: red columns within x 40 .. 680.
  const Box red = lit_box(p[2], scene);
  EXPECT_GE(red.x0, CX);
  EXPECT_LE(red.x1, CX + 640);

  if (m.interlude) {
    const Picture& walk = p[5];
    // The red stops at the first step of 0.02 past 0.533: 27 steps, 0.54.
    auto dark_red = [](unsigned c) { return (c & 0xFFFF) == 0 && (c >> 16) >= 136 && (c >> 16) <= 139; };
    EXPECT_TRUE(dark_red(walk.pixel(5, 5 + dy))) << std::hex << walk.pixel(5, 5 + dy);
    EXPECT_EQ(count(walk, ALL, 0xFF0000), 0);
    EXPECT_EQ(count(walk, ALL, m.logo), 0);
    // The walker: 64 x 28 at y 274 .. 302.
    int walker = 0;
    for (int y = 0; y < walk.height; y++)
      for (int x = 0; x < walk.width; x++) {
        if (dark_red(walk.pixel(x, y))) continue;
        walker++;
        EXPECT_GE(y, 274 + dy);
        EXPECT_LT(y, 302 + dy);
      }
    EXPECT_GT(walker, 100);
    const Picture& back = p[6];
    EXPECT_EQ(back.pixel(5, 5 + dy), 0xFFFFFFu);
    EXPECT_GT(count(back, scene, m.logo), 32 * 32 * 10);
  }

  // Music from the first frame (after the dialog's quarter second), and on
  // through the interlude.
  Wav wav;
  ASSERT_TRUE(wav.load(files.back()));
  EXPECT_GT(wav.rms_at(0.5, 2.0), 300.0);
  EXPECT_GT(wav.rms_at(0.25 + (held + 60) / 60.0, 2.0), 300.0);
  if (m.interlude) { EXPECT_GT(wav.rms_at(0.25 + (c_frame + 100) / 60.0, 2.0), 300.0); }
}

INSTANTIATE_TEST_SUITE_P(Titles, WipepagesRun, ::testing::ValuesIn(MEMBERS),
                         [](const ::testing::TestParamInfo<Member>& i) { return std::string("remake_") + i.param.number; });

// The typer steps on its own clock of frame units (one character when the
// clock rounds to 2, the rest dropped), so other rates type at their own
// pace: 40 characters a second at 600 frames a second, 20 at 20. At both rates
// (vertical sync off) the page is typed, and at 20 held and slid away, and the
// runs end as they should.
TEST(WipepagesRates, PagesAreTypedHeldAndWipedAt600And20FramesASecond) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  const std::string program = std::string(TITLES_BIN) + "/remake-088";
  struct {
    const char* tag;
    const char* items;
    int typing, held, wiped;  // frames
  } runs[] = {{"600", "fps=600;dialog=502,500;", 1200, 2400, 0}, {"20", "fps=20;dialog=502,500;", 100, 300, 500}};
  for (auto& rate : runs) {
    std::vector<int> frames = {rate.typing, rate.held};
    if (rate.wiped) frames.push_back(rate.wiped);
    std::vector<std::string> shots;
    std::string items = std::string(rate.items) + "frames=" + std::to_string(frames.back()) + ";shot=";
    for (size_t i = 0; i < frames.size(); i++) {
      shots.push_back(tmp_path(std::string("remake-088-rate-") + rate.tag + "-" + std::to_string(frames[i]) + ".png"));
      items += (i ? "," : "") + std::to_string(frames[i]) + ":" + shots.back();
    }
    remove_files(shots);
    title_run::Run r = run(program, items, std::string("remake-088-rate-") + rate.tag);
    ASSERT_EQ(r.exit_code, 0) << rate.tag << r.err;
    std::vector<Picture> p(shots.size());
    for (size_t i = 0; i < shots.size(); i++) ASSERT_TRUE(p[i].load(shots[i])) << shots[i];
    const int typing = count(p[0], ALL, 0xFF0000), held = count(p[1], ALL, 0xFF0000);
    EXPECT_GT(typing, 500) << rate.tag;
    EXPECT_GT(held, typing) << rate.tag;
    if (rate.wiped) { EXPECT_LT(count(p[2], ALL, 0xFF0000), held / 4) << rate.tag; }
  }
}

// Full screen (640 x 480): the scene area at (0, -16), so the logo's blocks in
// x 80 .. 560, on white.
TEST(WipepagesFullScreen, TheSceneAtTheTopLeft) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  const std::string program = std::string(TITLES_BIN) + "/remake-107";
  const std::string shot = tmp_path("remake-107-fs.png");
  remove_files({shot});
  title_run::Run r = run(program, "dialog=503,500;frames=200;shot=200:" + shot, "remake-107-fs");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  Picture p;
  ASSERT_TRUE(p.load(shot));
  ASSERT_EQ(p.width, 640);
  ASSERT_EQ(p.height, 480);
  const unsigned logo = 0xE0C0B0;
  EXPECT_GT(count(p, ALL, logo), 32 * 32 * 10);
  EXPECT_EQ(count(p, Box{0, 0, 80, 480}, logo), 0);
  EXPECT_EQ(count(p, Box{560, 0, 640, 480}, logo), 0);
  EXPECT_GE(lit_box(p, Box{80, 0, 560, 480}).x0, 80);
  EXPECT_EQ(p.pixel(2, 2), 0xFFFFFFu);
}

TEST(WipepagesEnd, LeftPressEscapeAndClosing) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  const std::string program = std::string(TITLES_BIN) + "/remake-102";
  expect_escape_click_close_endings(program, "remake-102");
  // A right click cuts a held page short (the first page is held from frame
  // 204): it slides up at once.
  const std::string shots[2] = {tmp_path("remake-102-right-208.png"), tmp_path("remake-102-right-235.png")};
  remove_files({shots[0], shots[1]});
  title_run::Run r = run(program, "frames=236;input=210:rdown:300:300,211:rup:300:300;shot=208:" + shots[0] +
                                      ",235:" + shots[1], "remake-102-right");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  Picture p[2];
  for (int i = 0; i < 2; i++) ASSERT_TRUE(p[i].load(shots[i])) << shots[i];
  EXPECT_LT(red_top(p[1]), red_top(p[0]) - 40);
}

}  // namespace
