// remake-218 runs headless through its start-up dialog in the 720 x 576
// window, the scene from (40, 32): on black, the ball layer's rows 0 to 51
// four times their height and rows 53 to 109 twice from row 208, the
// formation where the path tables put it; the lettered picture doubled over
// it at rows 120 to 246; the text lines at row 360, doubled, the first
// faded in and held, the second after it; the module from the start; a left
// press ends it at once (code 1), and Escape and closing end it too; with
// vertical sync off the text fade moves by the speed factor at 600 and 20
// frames a second.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "title_checks.h"
#include "title_endings.h"
#include "title_run.h"

using namespace title_run;

namespace {

const int CX = 40, CY = 32;

std::string program() { return std::string(TITLES_BIN) + "/remake-218"; }

struct Data {
  std::string dir = std::string(TITLES_BUILD) + "/remake-218/";
  std::string picture = read_text(dir + "picture.idx"), text = read_text(dir + "text.idx"),
              palette = read_text(dir + "palette.pal"), ball = read_text(dir + "ball.idx"),
              formation = read_text(dir + "formation.bin"), ball_x = read_text(dir + "ball_x.bin"),
              group_x = read_text(dir + "group_x.bin"), group_y = read_text(dir + "group_y.bin");
  static int entry(const std::string& t, int i) {
    int32_t v = 0;
    if (i >= 0 && (size_t)(4 * i + 4) <= t.size()) std::memcpy(&v, t.data() + 4 * i, 4);
    return v;
  }
  unsigned colour(int index) const {
    const unsigned char* c = (const unsigned char*)palette.data() + 3 * index;
    return (unsigned)c[0] << 16 | (unsigned)c[1] << 8 | c[2];
  }
};

// The screen row of layer row y (row 52 is never shown), -1 for none.
int screen_row(int y) { return y < 52 ? CY + 4 * y + 1 : y == 52 ? -1 : CY + 208 + 2 * (y - 53); }

// Of the balls' centres the picture leaves uncovered after `steps` steps at
// speed 1: how many show a lit pixel, of how many.
std::pair<int, int> balls_seen(const Picture& p, const Data& d, int steps) {
  float p0 = 0, p1 = 0, p2 = 0;
  for (int s = 0; s < steps; s++) {
    p0 += 0.8f, p1 += 1.6f, p2 += 2.4f;
    if (p0 > 180.0f) p0 = p1 = p2 = 0.0f;
  }
  const int gx = Data::entry(d.group_x, (int)p1) - 160, base = Data::entry(d.group_y, (int)p2) - 130;
  const int dy = scene_dy(p, 576);
  int seen = 0, n = 0;
  for (int b = 0; b < 33; b++) {
    const int x = Data::entry(d.ball_x, (int)p1 + Data::entry(d.formation, 2 * b)) + gx + 5;
    const int y = base + Data::entry(d.formation, 2 * b + 1) + 4;
    const int sy = screen_row(y);
    if (x < 0 || x >= 320 || sy < 0) continue;
    // Under the picture's opaque pixels the ball is hidden.
    const int py = (sy - CY - 120) / 2;
    if (py >= 0 && py < 63 && d.picture[(size_t)(py * 320 + x)]) continue;
    n++;
    seen += (p.pixel(CX + 2 * x + 1, sy + dy) & 0xFFFFFF) != 0;
  }
  return {seen, n};
}

// The share of the set pixels of text line `l` that the screen shows at
// level `alpha` of their colour (within 3 of each channel).
double line_shown(const Picture& p, const Data& d, int l, double alpha) {
  const int dy = scene_dy(p, 576);
  int right = 0, n = 0;
  for (int r = 0; r < 7; r++)
    for (int x = 0; x < 144; x++) {
      const int v = (unsigned char)d.text[(size_t)((7 * l + r) * 144 + x)];
      if (!v) continue;
      n++;
      const unsigned want = d.colour(v), got = p.pixel(CX + 2 * (88 + x) + 1, CY + 360 + 2 * r + 1 + dy);
      bool ok = true;
      for (int s = 0; s < 24; s += 8) ok = ok && std::abs((int)((got >> s) & 255) - (int)(alpha * ((want >> s) & 255))) <= 3;
      right += ok;
    }
  return n ? (double)right / n : 0.0;
}

TEST(BallFloorRun, FormationPictureTextLinesAndTheClick) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  const Data d;
  ASSERT_EQ(d.text.size(), 144u * 84u);
  ASSERT_EQ(d.formation.size(), 4u * 66u);
  RecordedRun r = run_recorded(program(), "frames=600;input=460:lclick:300:300", {150, 151, 440}, 480, "remake-218");
  ASSERT_EQ(r.shots.size(), 3u) << r.run.err;
  for (int s = 0; s < 2; s++) {
    const int frame = 150 + s;
    auto a = balls_seen(r.shots[(size_t)s], d, frame - 1), b = balls_seen(r.shots[(size_t)s], d, frame);
    auto best = a.first * b.second >= b.first * a.second ? a : b;
    EXPECT_GT(best.second, 15) << frame;
    EXPECT_GE(best.first, best.second * 9 / 10) << "the balls where the tables put them, frame " << frame;
  }
  const int dy = scene_dy(r.shots[0], 576);
  EXPECT_GT(count_where(r.shots[0], Box{CX, CY + 120 + dy, CX + 640, CY + 246 + dy}, [&](unsigned c) {
              for (int i = 1; i < 8; i++)
                if (c == d.colour(i)) return true;
              return false;
            }), 10000) << "the picture";
  EXPECT_GT(line_shown(r.shots[0], d, 0, 1.0), 0.95) << "line 0 held";
  EXPECT_GT(line_shown(r.shots[2], d, 1, 1.0), 0.95) << "line 1 held";
  EXPECT_EQ(r.shots[0].pixel(CX + 4, CY + 500 + dy), 0u);
  EXPECT_FALSE(r.late_shot) << "the click ends it";
  EXPECT_EQ(r.run.exit_code, 1) << r.run.err;
  ASSERT_TRUE(r.wav_loaded);
  EXPECT_GT(r.wav.rms_at(0.3, 2.0), 200.0) << "the module from the start";
}

// In full screen the scene fills the 640 x 480 frame from its corner: the
// picture at rows 120 to 246, the text line at row 360.
TEST(BallFloorRun, FullScreenFromTheCorner) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  const Data d;
  RecordedRun r = run_recorded(program(), "dialog=503,500;frames=152", {150}, 0, "remake-218-full");
  EXPECT_EQ(r.run.exit_code, 0) << r.run.err;
  ASSERT_EQ(r.shots.size(), 1u);
  const Picture& p = r.shots[0];
  ASSERT_EQ(p.width, 640);
  int right = 0, n = 0;
  for (int y = 0; y < 63; y++)
    for (int x = 0; x < 320; x += 3) {
      const int v = (unsigned char)d.picture[(size_t)(y * 320 + x)];
      if (!v) continue;
      n++;
      right += p.pixel(2 * x + 1, 120 + 2 * y + 1) == d.colour(v);
    }
  EXPECT_GT(n, 1000);
  EXPECT_GE(right, n * 95 / 100) << "the picture";
  int text = 0;
  for (int x = 0; x < 144; x++) text += p.pixel(2 * (88 + x) + 1, 360 + 2 * 3 + 1) != 0;
  EXPECT_GT(text, 20) << "line 0";
}

TEST(BallFloorRun, EscapeAndClose) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  EXPECT_EQ(escape_and_close_faults(program(), "remake-218"), "");
}

// With vertical sync off the text fade moves by the speed factor: half way
// in, line 0 is at the same level at 600 and at 20 frames a second as at 60.
TEST(BallFloorTiming, TextFadeInStepAtSixHundredAndTwentyFramesASecond) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  const Data d;
  const std::vector<RateRun> runs = {
      {"60", "dialog=502,500;", 51}, {"600", "fps=600;dialog=502,500;", 510}, {"20", "fps=20;dialog=502,500;", 17}};
  std::vector<Picture> shots = shots_at_rates(program(), "remake-218", runs);
  for (size_t i = 0; i < runs.size(); i++) {
    ASSERT_GT(shots[i].width, 0) << runs[i].tag;
    double best = 0.0;
    for (double a = 0.44; a <= 0.52; a += 0.01) best = std::max(best, line_shown(shots[i], d, 0, a));
    EXPECT_GT(best, 0.9) << runs[i].tag << ": about half";
  }
}

}  // namespace
