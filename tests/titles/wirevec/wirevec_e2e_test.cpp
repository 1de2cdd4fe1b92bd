// The wireframe cracktros run headless through their picture dialog in the
// 720 x 576 window: the colour lines and bars of frame one across the whole
// width, the grey bands, the unturned object, the scroller's first glyph
// entering on the ninth step and moving two pixels a frame; the bars and the
// scroller keep time at 600 and 20 frames a second; full screen moves the
// bands 32 pixels up; the tune plays from the start; closing, Escape and a
// click end them with their exit codes. Members without the bands draw the
// bars alone behind, or nothing behind, with the object and the stars in
// their own colour.
#include <gtest/gtest.h>

#include <string>

#include "title_run.h"

using namespace title_run;

namespace {

enum Object { PLATE, LETTERS, LETTERING, SIGN };
struct Member {
  const char* name;
  Object object;    // the wire plate, the lettering and the signs have their frame-one points checked
  int reload;       // the scroller's timed countdown start and reload
  bool plain;       // on black: no colour lines, bands or scroller shadow
  int spacing;      // steps from one glyph to the next
  bool bars_only;   // the colour lines without the bands and the scroller shadow
  unsigned colour;  // the object and the stars
};
const Member MEMBERS[] = {{"remake-089", PLATE, 1, false, 8, false, 0xFFFFFF},
                          {"remake-113", PLATE, 1, false, 8, false, 0xFFFFFF},
                          {"remake-092", LETTERS, 2, false, 8, false, 0xFFFFFF},
                          {"remake-187", LETTERING, 1, true, 10, false, 0xFFFFFF},
                          {"remake-215", PLATE, 1, false, 8, true, 0xFFFFFF},
                          {"remake-247", SIGN, 1, true, 8, false, 0xFFBB00},
                          {"remake-248", SIGN, 1, true, 8, false, 0x00FF00}};

const int CX = 40, CY = 32;  // scene offset, windowed
const int LINE_X = 5;        // left of the scene area: only lines and bands

std::string program(const std::string& name) { return std::string(TITLES_BIN) + "/" + name; }

// The colour of line k of frame one, from the groups' start phases 0, 4, ...,
// 28: their first lines 1, 2, 6, 15, 26, 38, 55 and 75, a later group over an
// earlier one.
struct LineColour {
  int line;
  unsigned rgb;
};
const LineColour FRAME_ONE_LINES[] = {
    {0, 0x000000},  {1, 0x000022},  {2, 0x222222},  {5, 0x888888},  {6, 0x220000},  {14, 0xAA0000},
    {15, 0x002200}, {25, 0x006600}, {26, 0x001122}, {32, 0x0077FF}, {38, 0x220022}, {50, 0x220022},
    {51, 0x000000}, {55, 0x221100}, {61, 0xFF7700}, {75, 0x222200}, {81, 0xFFFF00}, {88, 0x000000},
    {99, 0x000000},
};

// Window row of the middle of line k (scene row + the picture's offset).
int line_row(int k, int cy, int dy) { return cy + 6 + 4 * k + dy; }

// Leftmost white pixel of the scroller's lower glyph rows (5 to 7, strip rows
// 10 to 14), -1 when none. Falling stars restart at row 440 and rise, so they
// never reach these rows, not even with the scroller 32 rows higher.
int scroller_left(const Picture& p, int strip_row, int cy, int dy) {
  for (int x = 0; x < p.width; x++)
    for (int y = cy + 2 * strip_row + 20 + dy; y < cy + 2 * strip_row + 30 + dy; y++)
      if (p.pixel(x, y) == 0xFFFFFFu) return x;
  return -1;
}

class WirevecRun : public ::testing::TestWithParam<Member> {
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

TEST_P(WirevecRun, LinesBandsObjectAndScrollerInStepAtThreeRates) {
  const std::string name = GetParam().name;
  std::string s1 = tmp_path(name + "-1.png"), s60 = tmp_path(name + "-60.png"), s58 = tmp_path(name + "-58.png"),
              s120 = tmp_path(name + "-120.png"), fast = tmp_path(name + "-fast.png"),
              slow = tmp_path(name + "-slow.png"), wav = tmp_path(name + ".wav");
  remove_files({s1, s58, s60, s120, fast, slow, wav});
  title_run::Run r = run(program(name), "frames=130;wav=" + wav + ";shot=1:" + s1 + ",58:" + s58 + ",60:" + s60 + ",120:" + s120,
              name + "-main");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  // Vertical sync off (the dialog's first check box), then Retro!.
  title_run::Run rf = run(program(name), "fps=600;dialog=502,500;frames=600;shot=600:" + fast, name + "-fast");
  ASSERT_EQ(rf.exit_code, 0) << rf.err;
  title_run::Run rs = run(program(name), "fps=20;dialog=502,500;frames=21;shot=21:" + slow, name + "-slow");
  ASSERT_EQ(rs.exit_code, 0) << rs.err;
  Picture p1 = shot(s1), p60 = shot(s60), p58 = shot(s58), p120 = shot(s120), pf = shot(fast), ps = shot(slow);
  int dy = scene_dy(p1, 576);

  const Member& m = GetParam();
  if (m.plain) {
    // On black: nothing but white (the scroller) and the member's colour
    // (stars and wire) anywhere.
    int coloured = 0, own = 0;
    for (const Picture* p : {&p1, &p60, &p120}) {
      coloured += count_where(*p, Box{0, 0, p->width, p->height},
                              [&m](unsigned c) { return c != 0 && c != 0xFFFFFFu && c != m.colour; });
      own += count_where(*p, Box{0, 0, p->width, p->height}, [&m](unsigned c) { return c == m.colour; });
    }
    EXPECT_EQ(coloured, 0);
    EXPECT_GT(own, 0);
    for (int y = CY + 4 + dy; y < CY + 506 + dy; y += 3) EXPECT_EQ(p1.pixel(LINE_X, y), 0u) << y;
  } else {
    // The lines span the whole window width, with the bars of frame one.
    for (const LineColour& l : FRAME_ONE_LINES) {
      EXPECT_EQ(p1.pixel(LINE_X, line_row(l.line, CY, dy)), l.rgb) << "line " << l.line;
      EXPECT_EQ(p1.pixel(p1.width - 3, line_row(l.line, CY, dy)), l.rgb) << "line " << l.line;
    }
    if (m.bars_only) {
      // Black below the last line: no bands.
      for (int y = CY + 408 + dy; y < CY + 512 + dy; y += 2) EXPECT_EQ(p1.pixel(LINE_X, y), 0u) << y;
    } else {
    // The three grey bands below them.
    EXPECT_EQ(p1.pixel(LINE_X, CY + 434 + dy), 0x444444u);
    EXPECT_EQ(p1.pixel(LINE_X, CY + 441 + dy), 0x444444u);
    EXPECT_EQ(p1.pixel(LINE_X, CY + 442 + dy), 0x777777u);
    EXPECT_EQ(p1.pixel(LINE_X, CY + 497 + dy), 0x777777u);
    EXPECT_EQ(p1.pixel(LINE_X, CY + 498 + dy), 0x333333u);
    EXPECT_EQ(p1.pixel(LINE_X, CY + 505 + dy), 0x333333u);
    EXPECT_EQ(p1.pixel(LINE_X, CY + 506 + dy), 0u);
    }
  }

  // Frame one: the lettering unturned, seen through 150 / (50 - 160) from
  // (160, 100): its points 0 (-45, -10) at (99, 113) and 2 (-35, 10) at
  // (113, 87), mirrored in x.
  if (m.object == LETTERING) {
    EXPECT_EQ(p1.pixel(CX + 2 * 99, CY + 2 * 113 + dy), 0xFFFFFFu);
    EXPECT_EQ(p1.pixel(CX + 2 * 113, CY + 2 * 87 + dy), 0xFFFFFFu);
  }
  // Frame one: the signs unturned, seen as the lettering: their points 0
  // (-46.5, -15) at (97, 120) and 2 (-31.5, 15) at (118, 80).
  if (m.object == SIGN) {
    EXPECT_EQ(p1.pixel(CX + 2 * 97, CY + 2 * 120 + dy), m.colour);
    EXPECT_EQ(p1.pixel(CX + 2 * 118, CY + 2 * 80 + dy), m.colour);
  }
  // Frame one: the plate unturned, its front corners at 160 -+ 68, 100 -+ 68.
  if (m.object == PLATE) {
    EXPECT_EQ(p1.pixel(CX + 2 * 92, CY + 2 * 32 + dy), 0xFFFFFFu);
    EXPECT_EQ(p1.pixel(CX + 2 * 228 + 1, CY + 2 * 168 + 1 + dy), 0xFFFFFFu);
    for (int y = CY + 2 * 130 + dy; y < CY + 2 * 134 + dy; y++)  // inside the slot: no wire
      for (int x = CX + 2 * 160 - 4; x < CX + 2 * 160 + 4; x++) EXPECT_NE(p1.pixel(x, y), 0xFFFFFFu) << x << "," << y;
  }

  // The scroller: two steps a frame, the first glyph written on step S + 1 (S
  // the glyph spacing) at column 320 and shifted once, so after frame F it
  // starts at 320 - (2F - S) plus its first ink column (0..7); nothing before.
  const int S = m.spacing;
  EXPECT_EQ(scroller_left(p1, 228, CY, dy), -1);
  int l60 = scroller_left(p60, 228, CY, dy), l120 = scroller_left(p120, 228, CY, dy);
  EXPECT_GE(l60, CX + 2 * (320 - (120 - S)));
  EXPECT_LE(l60, CX + 2 * (320 - (120 - S) + 7));
  EXPECT_EQ(l120, l60 - 2 * 120);
  // Its black shadow 4 and 2 pixels off.
  if (!m.plain && !m.bars_only) {
    int black = 0;
    for (int y = CY + 2 * 228 + dy; y < CY + 2 * 228 + 46 + dy; y++) black += p120.pixel(l120 + 4, y) == 0u;
    EXPECT_GT(black, 0);
  }

  // Time-scaled runs: with vertical sync off the first frame moves by its own
  // (near zero) time, each later one by 60 x its time. The bars of frame 600 at
  // 600 a second stand where frame 60 at 60 a second has them (phases moved by
  // 29.9 and 29.5), those of frame 21 at 20 a second where frame 58 has them
  // (28.5 both). The timed scroller steps when its countdown, falling by
  // 2.5 x 0.1 a frame from the reload R, drops below zero: every 4R + 1-th
  // frame, or every 4R-th when the frame time rounds the fall to just above
  // 0.25, so 600 / (4R + 1) to 600 / 4R steps in the second (against 120 at 60
  // a second).
  int reload = GetParam().reload;
  int most = 600 / (4 * reload), fewest = 600 / (4 * reload + 1);
  int lf = scroller_left(pf, 228, CY, dy);
  EXPECT_GE(lf, CX + 2 * (320 - (most - S)));
  EXPECT_LE(lf, CX + 2 * (320 - (fewest - S) + 7));
  for (int k = 0; k < 100; k++) {
    EXPECT_EQ(pf.pixel(LINE_X, line_row(k, CY, dy)), p60.pixel(LINE_X, line_row(k, CY, dy))) << "line " << k;
    EXPECT_EQ(ps.pixel(LINE_X, line_row(k, CY, dy)), p58.pixel(LINE_X, line_row(k, CY, dy))) << "line " << k;
  }

  // The tune plays from the first frame on.
  Wav w;
  ASSERT_TRUE(w.load(wav));
  EXPECT_GT(w.frames(), (size_t)(44100 * 2));
  EXPECT_GT(w.rms_at(0.3, 0.4), 100.0);
  EXPECT_GT(w.rms_at(1.5, 0.5), 100.0);
}

// Full screen: the scene at the top left, the bands and the scroller 32
// pixels higher (the scroller from row 2 x 212). Where the display refuses the
// mode, the answer "yes" to the shell's question runs the title windowed at
// 640 x 480, and the scene is centred there (16 rows above the window's top).
TEST_P(WirevecRun, FullScreenMovesBandsAndScrollerUp) {
  const std::string name = GetParam().name;
  std::string s = tmp_path(name + "-full.png");
  remove_files({s});
  title_run::Run r = run(program(name), "dialog=502,503,500;frames=60;shot=60:" + s, name + "-full");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  Picture p = shot(s);
  ASSERT_GE(p.width, 638);
  int dy = scene_dy(p, 480);
  bool refused = r.err.find("Fullscreen Mode Is Not Supported") != std::string::npos;
  int cy = refused ? -16 : 0, bands = refused ? cy : -32, strip = refused ? 228 : 212;
  const bool plain = GetParam().plain || GetParam().bars_only;
  EXPECT_EQ(p.pixel(LINE_X, bands + 434 + dy), plain ? 0u : 0x444444u);
  EXPECT_EQ(p.pixel(LINE_X, bands + 442 + dy), plain ? 0u : 0x777777u);
  EXPECT_EQ(p.pixel(LINE_X, bands + 474 + dy), plain ? 0u : 0x777777u);
  EXPECT_EQ(p.pixel(LINE_X, line_row(1, cy, dy)), 0u);  // line 1 lies between two groups at frame 60
  int left = scroller_left(p, strip, cy, dy), S = GetParam().spacing;
  EXPECT_GE(left, 2 * (320 - (120 - S)));
  EXPECT_LE(left, 2 * (320 - (120 - S) + 7));
}

TEST_P(WirevecRun, EndsOnCloseEscapeAndALeftClick) {
  const std::string name = GetParam().name;
  struct {
    const char* tag;
    const char* input;
    int exit_code;
  } endings[] = {{"escape", "input=10:key:27:down", 27}, {"click", "input=10:lclick:300:300", 1}, {"close", "", 0}};
  for (auto& e : endings) {
    std::string late = tmp_path(name + "-" + e.tag + ".png");
    remove_files({late});
    title_run::Run r = run(program(name), std::string("frames=30;") + e.input + (e.input[0] ? ";" : "") + "shot=20:" + late,
                name + "-" + e.tag);
    EXPECT_EQ(r.exit_code, e.exit_code) << e.tag << r.err;
    EXPECT_EQ(file_exists(late), e.exit_code == 0) << e.tag;
  }
}

INSTANTIATE_TEST_SUITE_P(Titles, WirevecRun, ::testing::ValuesIn(MEMBERS),
                         [](const ::testing::TestParamInfo<Member>& i) {
                           std::string n = i.param.name;
                           return n.substr(n.size() - 3);
                         });

}  // namespace
