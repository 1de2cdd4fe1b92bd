// remake-099 runs headless through its picture dialog in the 720 x 576
// window: the slate band between two white lines across the window, the cube
// in the picture's middle, the dots and the small logo, the first page typed
// a cell every second frame from frame 2; the cube keeps time at 600 frames a
// second; the module plays from the start; closing, Escape and a click end it
// with their exit codes.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "title_run.h"

using namespace title_run;

namespace {

const int CX = 40, CY = 32;
const unsigned GROUND = 0x000011, BAND = 0x334455;

std::string program() { return std::string(TITLES_BIN) + "/remake-099"; }

// Bounding box of the cube (pixels neither band, ground, white nor black).
Box cube_box(const Picture& p, int dy) {
  Box b{1 << 30, 1 << 30, -1, -1};
  for (int y = CY + 44 + dy; y < CY + 500 + dy; y++)
    for (int x = CX; x < CX + 640; x++) {
      unsigned c = p.pixel(x, y);
      if (c == BAND || c == GROUND || c == 0xFFFFFFu || c == 0) continue;
      b.x0 = std::min(b.x0, x), b.y0 = std::min(b.y0, y);
      b.x1 = std::max(b.x1, x + 1), b.y1 = std::max(b.y1, y + 1);
    }
  return b.x1 < 0 ? Box{} : b;
}

class LitvecRun : public ::testing::Test {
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

TEST_F(LitvecRun, BandCubeDotsLogoAndTyping) {
  std::string s1 = tmp_path("r099-1.png"), s40 = tmp_path("r099-40.png"), wav = tmp_path("r099.wav");
  remove_files({s1, s40, wav});
  title_run::Run r = run(program(), "frames=60;wav=" + wav + ";shot=1:" + s1 + ",40:" + s40, "r099-main");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  Picture p1 = shot(s1), p40 = shot(s40);
  int dy = scene_dy(p1, 576);

  // Lines at 8 and 2 x 252 below the scene's top, across the whole window.
  EXPECT_EQ(p1.pixel(5, CY + 8 + dy), 0xFFFFFFu);
  EXPECT_EQ(p1.pixel(p1.width - 3, CY + 504 + dy), 0xFFFFFFu);
  EXPECT_EQ(p1.pixel(5, CY + 20 + dy), BAND);
  EXPECT_EQ(p1.pixel(5, CY + 500 + dy), BAND);
  EXPECT_EQ(p1.pixel(5, CY - 10 + dy), GROUND);
  EXPECT_EQ(p1.pixel(5, CY + 520 + dy), GROUND);

  // The cube round the picture's (160, 128); its near face (z -75, group 0)
  // faces the light straight at frame one: the blue ramp's last entry,
  // (0, 34, 68) + 187 on each component.
  EXPECT_EQ(p1.pixel(CX + 320, CY + 256 + dy), 0xBBDDFFu);
  Box b = cube_box(p1, dy);
  ASSERT_FALSE(b.empty());
  EXPECT_NEAR((b.x0 + b.x1) / 2, CX + 320, 6);
  EXPECT_NEAR((b.y0 + b.y1) / 2, CY + 256 + dy, 6);

  // The dots: white pixels in the picture, and the logo's at buffer (256, 245).
  int white = 0;
  for (int y = CY + dy; y < CY + 490 + dy; y++)
    for (int x = CX; x < CX + 640; x++) white += p1.pixel(x, y) == 0xFFFFFFu;
  EXPECT_GT(white, 4 * 150);
  EXPECT_GT(lit_pixels(p1, Box{CX + 512, CY + 490 + dy, CX + 640, CY + 500 + dy}), 40);

  // Typing: a cell every second frame from frame 2, so 20 cells of line 0 by
  // frame 40. Every set pixel of a typed glyph shows white (dots only add
  // white); each later, untyped glyph lacks some of its pixels.
  std::string font = read_text(std::string(TITLES_BUILD) + "/remake-099/font.bin");
  std::string pages = read_text(std::string(TITLE_DATA) + "/remake-099/pages.txt");
  const std::string charset = "ABCDEFGHIJKLMNOPQRSTUVWXYZ123   4567890 ";
  ASSERT_EQ(font.size(), 320u * 8u);
  for (int c = 0; c < 36; c++) {
    char ch = pages[(size_t)c];
    if (ch == ' ') continue;
    int glyph = (int)charset.find(ch);
    int set = 0, shown = 0;
    for (int gy = 0; gy < 8; gy++)
      for (int gx = 0; gx < 8; gx++) {
        if (font[(size_t)(gy * 320 + 8 * glyph + gx)] != 1) continue;
        set++;
        shown += p40.pixel(CX + 2 * (16 + 8 * c + gx), CY + 194 + 2 * gy + dy) == 0xFFFFFFu;
      }
    if (c < 20)
      EXPECT_EQ(shown, set) << "cell " << c;
    else
      EXPECT_LT(shown, set) << "cell " << c;
  }

  Wav w;
  ASSERT_TRUE(w.load(wav));
  EXPECT_GT(w.rms_at(0.3, 0.5), 100.0);
}

// The members: each types its first page's first line in its own charset and
// sheet over the band and cube, plays its module from the start, and ends on
// Escape with the key's code.
TEST_F(LitvecRun, MembersTypeTheirOwnPagesAndEndOnEscape) {
  struct {
    const char* number;
    std::string charset;  // the lookup; a blank last in it types an empty cell
    int glyphs;
  } members[] = {{"145", "ABCDEFGHIJKLMNOPQRSTUVWXYZ ", 28},
                 {"165", "ABCDEFGHIJKLMNOPQRSTUVWXYZ123   4567890 ", 40}};
  for (auto& m : members) {
    std::string tag = std::string("r") + m.number, name = std::string("/remake-") + m.number;
    RecordedRun r = run_recorded(std::string(TITLES_BIN) + name, "frames=100;input=85:key:27:down", {1, 80}, 95, tag);
    EXPECT_EQ(r.run.exit_code, 27) << tag << r.run.err;
    ASSERT_EQ(r.shots.size(), 2u) << tag;
    EXPECT_FALSE(r.late_shot) << tag;
    const Picture &p1 = r.shots[0], &p80 = r.shots[1];
    int dy = scene_dy(p1, 576);
    EXPECT_EQ(p1.pixel(5, CY + 8 + dy), 0xFFFFFFu) << tag;
    EXPECT_EQ(p1.pixel(5, CY + 20 + dy), BAND) << tag;
    Box b = cube_box(p1, dy);
    ASSERT_FALSE(b.empty()) << tag;
    EXPECT_NEAR((b.x0 + b.x1) / 2, CX + 320, 6) << tag;

    // A cell every second frame from frame 2: cells 0..35 of line 0 by frame 80.
    std::string font = read_text(std::string(TITLES_BUILD) + name + "/font.bin");
    std::string pages = read_text(std::string(TITLES_BUILD) + name + "/pages.txt");
    ASSERT_EQ(font.size(), (size_t)m.glyphs * 64u) << tag;
    int typed = 0;
    for (int c = 0; c < 36; c++) {
      size_t at = m.charset.find(pages[(size_t)c]);
      if (at + 1 >= m.charset.size()) continue;
      for (int gy = 0; gy < 8; gy++)
        for (int gx = 0; gx < 8; gx++) {
          if (font[(size_t)(gy * 8 * m.glyphs + 8 * (int)at + gx)] != 1) continue;
          typed++;
          EXPECT_EQ(p80.pixel(CX + 2 * (16 + 8 * c + gx), CY + 194 + 2 * gy + dy), 0xFFFFFFu) << tag << " cell " << c;
        }
    }
    EXPECT_GT(typed, 100) << tag;
    ASSERT_TRUE(r.wav_loaded) << tag;
    EXPECT_GT(r.wav.rms_at(0.3, 0.5), 100.0) << tag;
  }
}

TEST_F(LitvecRun, CubeKeepsTimeAtSixHundredFramesASecond) {
  std::string slow = tmp_path("r099-slow.png"), fast = tmp_path("r099-fast.png");
  remove_files({slow, fast});
  title_run::Run a = run(program(), "frames=60;shot=60:" + slow, "r099-slow");
  title_run::Run b = run(program(), "fps=600;dialog=502,500;frames=600;shot=600:" + fast, "r099-fast");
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

TEST_F(LitvecRun, EndsOnCloseEscapeAndALeftClick) {
  struct {
    const char* tag;
    const char* input;
    int exit_code;
  } endings[] = {{"escape", "input=10:key:27:down;", 27}, {"click", "input=10:lclick:300:300;", 1}, {"close", "", 0}};
  for (auto& e : endings) {
    std::string late = tmp_path(std::string("r099-") + e.tag + ".png");
    remove_files({late});
    title_run::Run r = run(program(), std::string("frames=30;") + e.input + "shot=20:" + late, std::string("r099-") + e.tag);
    EXPECT_EQ(r.exit_code, e.exit_code) << e.tag << r.err;
    EXPECT_EQ(file_exists(late), e.exit_code == 0) << e.tag;
  }
}

}  // namespace
