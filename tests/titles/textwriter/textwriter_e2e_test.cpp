// The trainer-page titles run headless through their start-up dialog in the
// 720 x 576 window: the dark blue ground, the page with every text row
// doubled, the sixteen tinted stars zooming in for 105 frames, the state
// texts switched by Space and the function keys, the logo under the page;
// Enter zooms the stars out and ends the program 105 frames later with the
// key's wParam, a left press does the same, Escape ends it at once; the tune
// plays from the start.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "title_checks.h"
#include "title_run.h"

using namespace title_run;

namespace {

const int CX = 40, CY = 32;  // (720 - 640) / 2, (576 - 512) / 2
const unsigned GROUND = 0x000055, WHITE = 0xFFFFFF, LIGHT_GREEN = 0xBBFFBB;
const unsigned TINT_33 = 0xAAAAEE;  // the grid's last star

struct Member {
  const char* number;
  int options, state_x;
};
const Member MEMBERS[] = {{"105", 3, 496}, {"114", 4, 448}, {"181", 4, 448}};

std::string program(const Member& m) { return std::string(TITLES_BIN) + "/remake-" + m.number; }

// The last star's pixels in its 128 x 128 cell at (496, 352).
Box star_box(const Picture& p, int cx, int cy, int dy) {
  Box b{1 << 30, 1 << 30, -1, -1};
  for (int y = cy + 352; y < cy + 480; y++)
    for (int x = cx + 496; x < cx + 624; x++)
      if (p.pixel(x, y + dy) == TINT_33) {
        b.x0 = std::min(b.x0, x), b.x1 = std::max(b.x1, x + 1);
        b.y0 = std::min(b.y0, y), b.y1 = std::max(b.y1, y + 1);
      }
  return b;
}

// Option row r's state cell: 24 columns at the member's x, text line r + 10
// (texel row 16 + 9 (r + 10)) doubled.
std::string state_cell(const Picture& p, const Member& m, int r, int dy) {
  std::string s;
  int y0 = CY + 2 * (16 + 9 * (r + 10));
  for (int y = y0; y < y0 + 16; y++)
    for (int x = CX + m.state_x; x < CX + m.state_x + 24; x++) {
      unsigned c = p.pixel(x, y + dy);
      s += c == WHITE || c == LIGHT_GREEN ? '#' : '.';  // line 10 is light green
    }
  return s;
}


TEST(TextwriterRun, PageStarsOptionsZoomOutAndTune) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  for (const Member& m : MEMBERS) {
    std::string tag = std::string("remake-") + m.number, wav = tmp_path(tag + ".wav");
    remove_files({wav});
    title_run::Run r;
    // Space before frame 120, F2 before 130, Enter before 160: the zoom-out
    // ends with frame 264, and the program with it.
    std::vector<Picture> p = run_shots(program(m), tag,
                                      "frames=400;wav=" + wav +
                                          ";input=120:key:0x20:down,121:key:0x20:up,130:key:0x71:down,"
                                          "131:key:0x71:up,160:key:13:down;",
                                      {1, 110, 140, 200, 300}, r);
    EXPECT_EQ(r.exit_code, 13) << m.number << r.err;
    ASSERT_EQ(p.size(), 4u) << m.number << ": no frame after the zoom-out";
    int dy = scene_dy(p[0], 576);

    EXPECT_EQ(p[0].pixel(5, 300 + dy), GROUND) << m.number;
    // The title line (line 1 at texel row 25): white, every row doubled.
    int title = 0;
    for (int x = CX; x < CX + 640; x++) title += p[0].pixel(x, CY + 2 * 25 + 2 + dy) == WHITE;
    EXPECT_GT(title, 40) << m.number;
    for (int x = CX; x < CX + 640; x++)
      ASSERT_EQ(p[0].pixel(x, CY + 2 * 25 + 2 + dy) == WHITE, p[0].pixel(x, CY + 2 * 25 + 3 + dy) == WHITE) << x;

    // The stars: far away at first, 26 texels from the centre of their corner
    // (208 x 100 / 784) once they stand near, so about 2 x 48 pixels tall.
    Box far = star_box(p[0], CX, CY, dy), near = star_box(p[1], CX, CY, dy);
    EXPECT_LT(far.y1 - far.y0, 16) << m.number;
    EXPECT_NEAR(near.y1 - near.y0, 2 * (208 + 172) * 100 / 784, 14) << m.number;
    EXPECT_NEAR((near.x0 + near.x1) / 2, CX + 496 + 64, 10) << m.number;

    // The states: "No!" on every option row at first; after Space and F2,
    // "Yep" on every row but row 2, and on row 0 that had no text.
    std::string no = state_cell(p[1], m, 1, dy), blank = state_cell(p[1], m, 0, dy);
    EXPECT_EQ(blank.find('#'), std::string::npos) << m.number;
    EXPECT_NE(no.find('#'), std::string::npos) << m.number;
    std::string yep = state_cell(p[2], m, 1, dy);
    EXPECT_NE(yep, no) << m.number;
    for (int r = 0; r <= m.options; r++) EXPECT_EQ(state_cell(p[2], m, r, dy), r == 2 ? no : yep) << m.number << r;

    // The logo under the page, from (338, 512) to (638, 528).
    int logo = 0;
    for (int y = CY + 512; y < CY + 528 && y + dy < p[0].height; y++)
      for (int x = CX + 338; x < CX + 638; x++) logo += p[0].pixel(x, y + dy) != GROUND;
    EXPECT_GT(logo, 300) << m.number;

    // Forty frames into the zoom-out the stars are farther again.
    Box out = star_box(p[3], CX, CY, dy);
    EXPECT_LT(out.y1 - out.y0, near.y1 - near.y0) << m.number;

    Wav w;
    ASSERT_TRUE(w.load(wav)) << m.number;
    EXPECT_GT(w.rms_at(0.5, 1.0), 50.0) << m.number;
    EXPECT_GT(w.rms_at(3.0, 1.0), 50.0) << m.number;
  }
}

// remake-198: the page on its dark blue ground with no stars and no music
// after the dialog's jingle; Space and F2 switch the states at x 432; Enter
// ends the program after its frame with the key's wParam, and a left press
// ends it at once with the press's.
TEST(TextwriterRun, PageWithoutStarsEndsOnEnterAndOnALeftPress) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  const Member m = {"198", 4, 432};
  std::string wav = tmp_path("remake-198.wav");
  remove_files({wav});
  title_run::Run r;
  std::vector<Picture> p = run_shots(program(m), "remake-198",
                                    "frames=200;wav=" + wav +
                                        ";input=20:key:0x20:down,21:key:0x20:up,30:key:0x71:down,31:key:0x71:up,"
                                        "100:key:13:down;",
                                    {1, 50, 99, 102}, r);
  EXPECT_EQ(r.exit_code, 13) << r.err;
  ASSERT_EQ(p.size(), 3u) << "Enter ends after its frame";
  int dy = scene_dy(p[0], 576);
  for (const Picture& q : p) {
    EXPECT_EQ(q.pixel(5, 300 + dy), GROUND);
    Box b = star_box(q, CX, CY, dy);
    EXPECT_LT(b.x1, 0) << "no star";
    int other = 0;  // every pixel of the scene is ground, text, shadow or logo: no tints
    for (int y = CY + 40; y < CY + 200; y++)
      for (int x = CX; x < CX + 640; x++) other += q.pixel(x, y + dy) == TINT_33;
    EXPECT_EQ(other, 0);
  }
  std::string off = state_cell(p[0], m, 1, dy), blank = state_cell(p[0], m, 0, dy);
  EXPECT_EQ(blank.find('#'), std::string::npos);
  EXPECT_NE(off.find('#'), std::string::npos);
  std::string on = state_cell(p[1], m, 1, dy);
  EXPECT_NE(on, off);
  for (int r2 = 0; r2 <= 4; r2++) EXPECT_EQ(state_cell(p[1], m, r2, dy), r2 == 2 ? off : on) << r2;
  Wav w;
  ASSERT_TRUE(w.load(wav));
  EXPECT_LT(w.rms_at(0.6, 1.0), 1.0);  // nothing plays after the dialog's jingle

  p = run_shots(program(m), "remake-198-click", "frames=100;input=10:ldown:300:300;", {5, 12}, r);
  EXPECT_EQ(r.exit_code, 1) << r.err;
  EXPECT_EQ(p.size(), 1u);
}

// remake-168's star: (170, 136, 153) pixels, drawn at twice its 200 x 200
// corner from (112, 60) of the scene area.
const unsigned STAR_TINT = 0xAA8899;
Box large_star_box(const Picture& p, int dy) {
  return where_box(p, Box{CX + 112, CY + 60 + dy, CX + 512, CY + 460 + dy}, [](unsigned c) { return c == STAR_TINT; });
}

// remake-168: the white page fades in over 80 frames while one large star
// zooms in; Enter at frame 140 fades it out and zooms the star away, and the
// program ends once the star is far away, with the key's wParam; the small
// logo stays; the module plays.
TEST(TextwriterRun, FadingPageOverOneLargeStar) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  RecordedRun r = run_recorded(std::string(TITLES_BIN) + "/remake-168", "frames=400;input=140:key:13:down",
                               {1, 40, 130, 200}, 300, "remake-168");
  EXPECT_EQ(r.run.exit_code, 13) << r.run.err;
  EXPECT_FALSE(r.late_shot);
  ASSERT_EQ(r.shots.size(), 4u);
  const std::vector<Picture>& p = r.shots;
  int dy = scene_dy(p[0], 576);
  const Box page{CX, CY + dy, CX + 640, CY + 252 + dy};
  EXPECT_EQ(p[0].pixel(5, 300 + dy), GROUND);
  EXPECT_EQ(count_rgb(p[0], page, WHITE), 0);
  EXPECT_EQ(count_rgb(p[1], page, WHITE), 0);  // half faded in
  int half = count_where(p[1], page, [](unsigned c) { return (c >> 16) >= 0x70 && (c >> 16) <= 0x90; });
  EXPECT_GT(half, 2000);
  EXPECT_GT(count_rgb(p[2], page, WHITE), 3000);
  // The star: small at first, about 2 x 380 x 100 / 240 pixels tall at rest,
  // round the middle of its quad; smaller again during the zoom-out.
  Box s1 = large_star_box(p[0], dy), s130 = large_star_box(p[2], dy), s200 = large_star_box(p[3], dy);
  ASSERT_GT(s130.y1, 0);
  EXPECT_LT(s1.y1 - s1.y0, 40);
  EXPECT_GT(s130.y1 - s130.y0, 240);
  EXPECT_NEAR((s130.x0 + s130.x1) / 2, CX + 312, 40);
  EXPECT_LT(s200.y1 - s200.y0, s130.y1 - s130.y0);
  // The logo, 64 x 10 from (560, 512), at full alpha from the start.
  int logo = count_where(p[0], Box{CX + 560, CY + 512 + dy, CX + 624, CY + 522 + dy}, [](unsigned c) { return c != GROUND; });
  EXPECT_GT(logo, 40);
  ASSERT_TRUE(r.wav_loaded);
  EXPECT_GT(r.wav.rms_at(0.5, 1.0), 50.0);
}

// remake-168 zooms by the speed factor: 1 s at 600 and at 20 frames a second
// shows the star as the 60 fps run does at frame 60.
TEST(TextwriterTiming, TheLargeStarStaysInStepAtSixHundredAndTwentyFramesASecond) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  std::vector<Picture> shots =
      shots_at_rates(std::string(TITLES_BIN) + "/remake-168", "remake-168",
                     {{"60", "", 60}, {"600", "fps=600;dialog=502,500;", 600}, {"20", "fps=20;dialog=502,500;", 20}});
  int dy = scene_dy(shots[0], 576);
  Box s = large_star_box(shots[0], dy);
  ASSERT_GT(s.y1, 0);
  for (size_t i = 1; i < shots.size(); i++) {
    Box f = large_star_box(shots[i], dy);
    EXPECT_NEAR(f.y1 - f.y0, s.y1 - s.y0, 8) << i;
    EXPECT_NEAR(f.x1 - f.x0, s.x1 - s.x0, 8) << i;
  }
}

TEST(TextwriterRun, EscapeEndsAtOnceAndALeftPressAfterTheZoomOut) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  const Member& m = MEMBERS[0];
  title_run::Run r;
  std::vector<Picture> p = run_shots(program(m), "remake-105-escape", "frames=300;input=10:key:27:down;", {9, 11}, r);
  EXPECT_EQ(r.exit_code, 27) << r.err;
  EXPECT_EQ(p.size(), 1u);
  // The press starts the zoom-out from about 3800: it ends ten frames later.
  p = run_shots(program(m), "remake-105-click", "frames=300;input=10:ldown:300:300;", {15, 40}, r);
  EXPECT_EQ(r.exit_code, 1) << r.err;
  EXPECT_EQ(p.size(), 1u);
}

// The zoom steps by the speed factor whatever the frame rate: 1 s at 600 and
// at 20 frames a second (vertical sync off) shows the stars as the 60 fps run
// does at frame 61.
TEST(TextwriterTiming, TheZoomStaysInStepAtSixHundredAndTwentyFramesASecond) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  const Member& m = MEMBERS[1];
  title_run::Run r;
  std::vector<Picture> ref = run_shots(program(m), "remake-114-fps60", "frames=61;", {61}, r);
  ASSERT_EQ(ref.size(), 1u) << r.err;
  int dy = scene_dy(ref[0], 576);
  Box a = star_box(ref[0], CX, CY, dy);
  for (const char* rate : {"600", "20"}) {
    int frame = std::string(rate) == "600" ? 601 : 21;
    std::vector<Picture> p =
        run_shots(program(m), std::string("remake-114-fps") + rate,
                 std::string("fps=") + rate + ";dialog=502,500;frames=" + std::to_string(frame) + ";", {frame}, r);
    ASSERT_EQ(p.size(), 1u) << rate << r.err;
    Box b = star_box(p[0], CX, CY, dy);
    EXPECT_NEAR(b.y1 - b.y0, a.y1 - a.y0, 4) << rate;
  }
}

TEST(TextwriterRun, FullScreenPageFromTheTopAndTheLogoAtRow464) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  title_run::Run r;
  std::vector<Picture> p = run_shots(program(MEMBERS[1]), "remake-114-fullscreen", "dialog=503,500;frames=1;", {1}, r);
  ASSERT_EQ(r.exit_code, 0) << r.err;
  ASSERT_EQ(p.size(), 1u);
  ASSERT_EQ(p[0].width, 640);
  ASSERT_EQ(p[0].height, 480);
  int title = 0, logo = 0;
  for (int x = 0; x < 640; x++) title += p[0].pixel(x, 2 * 9 + 2) == WHITE;
  for (int y = 464; y < 480; y++)
    for (int x = 338; x < 638; x++) logo += p[0].pixel(x, y) != GROUND;
  EXPECT_GT(title, 40);
  EXPECT_GT(logo, 300);
}

}  // namespace
