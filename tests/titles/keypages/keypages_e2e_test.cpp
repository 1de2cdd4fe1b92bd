// remake-202 runs headless through its picture dialog in the 720 x 576
// window: only the sprite on white at the left until the first 6-second hold
// ends (frame 362 at 60 a second: the textures are made before the pictures
// are converted, and the first upload comes with the first fade); then the
// two pictures doubled and page 0 fading in over 50 frames, each glyph in the shade its picture's red
// picks; at 600 frames a second the page comes at the same time and fades in
// the same (by the speed factor), at 20 a second at the same time but by the
// fixed step; full screen moves the layout 12 rows up; the module plays from
// the start; Escape, a click and closing end it with their exit codes.
#include <gtest/gtest.h>

#include <string>

#include "title_endings.h"
#include "title_run.h"

using namespace title_run;

namespace {

const std::string PROGRAM = std::string(TITLES_BIN) + "/remake-202";
const int CX = 40, CY = 32;
// The pictures' colours (remake-202's table row) and the text shades.
const unsigned A_FRAME = 0xEEBBEE, A_HOLE = 0x993399, B_FRAME = 0xDDAADD, B_HOLE = 0xCC88CC;
const unsigned SHADE_2 = 0x880088, SHADE_3 = 0x770077;

// The text rows on screen: layer rows 124 (380 - 256) to 124 + 5 x 16 + 9,
// right of the sprite.
Box text_box(int cy, int dy) { return Box{CX + 2 * 64, cy + 2 * 124 + dy, CX + 2 * 304, cy + 2 * 214 + dy}; }
int shaded(const Picture& p, Box b) {
  return count_where(p, b, [](unsigned c) { return (c & 0x00FF00) == 0 && (c >> 16) == (c & 0xFF) && c != 0; });
}

Picture load(const std::string& path) {
  Picture p;
  EXPECT_TRUE(p.load(path)) << path;
  return p;
}

TEST(KeyPagesRun, PicturesSpriteAndTheFirstPageInStepAtThreeRates) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  std::string s30 = tmp_path("r202-30.png"), s350 = tmp_path("r202-350.png"), s430 = tmp_path("r202-430.png"),
              s45 = tmp_path("r202-45.png"), wav = tmp_path("r202.wav"), f59 = tmp_path("r202-f59.png"),
              f72 = tmp_path("r202-f72.png"), w118 = tmp_path("r202-w118.png"), w130 = tmp_path("r202-w130.png");
  remove_files({s30, s45, s350, s430, wav, f59, f72, w118, w130});
  title_run::Run r = run(PROGRAM, "frames=430;wav=" + wav + ";shot=30:" + s30 + ",45:" + s45 + ",350:" + s350 + ",430:" + s430,
              "r202-main");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  title_run::Run rf = run(PROGRAM, "fps=600;dialog=502,500;frames=4300;shot=3540:" + f59 + ",4300:" + f72, "r202-fast");
  ASSERT_EQ(rf.exit_code, 0) << rf.err;
  title_run::Run rs = run(PROGRAM, "fps=20;dialog=502,500;frames=130;shot=118:" + w118 + ",130:" + w130, "r202-slow");
  ASSERT_EQ(rs.exit_code, 0) << rs.err;
  Picture p30 = load(s30), p45 = load(s45), p350 = load(s350), p430 = load(s430);
  Picture pf59 = load(f59), pf72 = load(f72), pw118 = load(w118), pw130 = load(w130);
  int dy = scene_dy(p30, 576);

  // Before the first upload: white right of the sprite.
  for (const Picture* p : {&p30, &p350})
    EXPECT_EQ(count_where(*p, Box{CX + 120, 0, p->width, p->height}, [](unsigned c) { return c != 0xFFFFFF; }), 0);
  // Then picture A from row 0, picture B from row 87, white between and around.
  EXPECT_EQ(p430.pixel(CX + 2 * 200, CY + 2 * 4 + dy), A_FRAME);
  EXPECT_EQ(p430.pixel(CX + 2 * 200, CY + 2 * 30 + dy), A_HOLE);
  EXPECT_EQ(p430.pixel(CX + 2 * 200, CY + 2 * 78 + dy), 0xFFFFFFu);
  EXPECT_EQ(p430.pixel(CX + 2 * 200, CY + 2 * 90 + dy), B_FRAME);
  EXPECT_EQ(p430.pixel(CX + 2 * 200, CY + 2 * 110 + dy), B_HOLE);
  EXPECT_EQ(p430.pixel(CX + 2 * 200, CY + 2 * 253 + dy), 0xFFFFFFu);
  EXPECT_EQ(p430.pixel(10, CY + 2 * 130 + dy), 0xFFFFFFu) << "the white clear around the scene";

  // The sprite at x 10 (doubled: 20 .. 116) is drawn and moves.
  Box sprite{CX + 20, CY + dy, CX + 116, CY + 512 + dy};
  auto own = [](unsigned c) { return c != 0xFFFFFF; };
  EXPECT_GT(count_where(p30, sprite, own), 500);
  EXPECT_NE(where_box(p30, sprite, own).y0, where_box(p45, sprite, own).y0);

  // No text before the first hold has run out; page 0 after the fade-in,
  // its lines 0 to 3 over picture B's upper hole (shade 3), line 4 over its
  // frame (shade 2).
  EXPECT_EQ(shaded(p350, text_box(CY, dy)), 0);
  EXPECT_GT(count_rgb(p430, text_box(CY, dy), SHADE_3), 300);
  Box line4{CX + 2 * 64, CY + 2 * (124 + 64) + dy, CX + 2 * 304, CY + 2 * (124 + 73) + dy};
  EXPECT_GT(count_rgb(p430, line4, SHADE_2), 100);
  EXPECT_EQ(count_rgb(p430, line4, SHADE_3), 0);

  // 600 a second: no text at 5.9 s, and at 7.17 s the page as far faded in
  // as at 60 a second. 20 a second: none at 5.85 s, some at 6.45 s (the page
  // came at the same time; its fade steps 0.02 a frame, so it is still faint).
  EXPECT_EQ(shaded(pf59, text_box(CY, dy)), 0);
  Box t = text_box(CY, dy);
  int differ = 0;
  for (int y = t.y0; y < t.y1; y++)
    for (int x = t.x0; x < t.x1; x++) differ += pf72.pixel(x, y) != p430.pixel(x, y);
  EXPECT_EQ(differ, 0);
  int faint = 0;
  for (int y = t.y0; y < t.y1; y++)
    for (int x = t.x0; x < t.x1; x++) faint += pw130.pixel(x, y) != pw118.pixel(x, y);
  EXPECT_GT(faint, 300);
  EXPECT_EQ(count_rgb(pw130, t, SHADE_3), 0) << "not yet fully faded in";

  // The module plays from the start.
  Wav w;
  ASSERT_TRUE(w.load(wav));
  EXPECT_GT(w.frames(), (size_t)(44100 * 7));
  EXPECT_GT(w.rms_at(0.2, 0.5), 100.0);
  EXPECT_GT(w.rms_at(6.0, 0.5), 100.0);
}

// Full screen: once the pictures are shown, picture B from row 75 (150 on
// screen) and the scene at the top. Where the mode is refused the title runs windowed at 640 x 480 with
// the windowed layout, 16 rows above the window's top.
TEST(KeyPagesRun, FullScreenMovesTheLayoutUp) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  std::string s = tmp_path("r202-full.png");
  remove_files({s});
  title_run::Run r = run(PROGRAM, "dialog=502,503,500;frames=380;shot=380:" + s, "r202-full");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  Picture p = load(s);
  int dy = scene_dy(p, 480);
  bool refused = r.err.find("Fullscreen Mode Is Not Supported") != std::string::npos;
  int cy = refused ? -16 : 0, b = refused ? 87 : 75;
  EXPECT_EQ(p.pixel(400, cy + 2 * b + dy), B_FRAME);
  EXPECT_EQ(p.pixel(400, cy + 2 * b - 2 + dy), 0xFFFFFFu);
  EXPECT_EQ(p.pixel(400, cy + 8 + dy), A_FRAME);
}

TEST(KeyPagesRun, EndsOnEscapeAClickAndClosing) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  expect_escape_click_close_endings(PROGRAM, "r202");
}

}  // namespace
