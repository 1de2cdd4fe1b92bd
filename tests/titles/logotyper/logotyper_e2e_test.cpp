// The logo typer runs headless: the logo over the whole window, the first page
// typed one character a frame glyph for glyph into the lower part, the logo's
// white pulsing to blue at the page end, the tune from the first frame; the
// right button turns a finished page; Escape (27), a left click (1) and
// closing (0) end it.
#include <gtest/gtest.h>

#include <string>

#include "title_run.h"

using namespace title_run;

namespace {

const std::string PROGRAM = std::string(TITLES_BIN) + "/remake-060";
std::string built(const char* file) { return std::string(TITLES_BUILD) + "/remake-060/" + file; }

class LogoTyperRun : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
    font = read_text(built("font.bin"));
    pages = read_text(built("pages.txt"));
    ASSERT_EQ(font.size(), 95u * 64u);
    ASSERT_EQ(pages.size(), 2400u);
  }
  // The screen pixel showing text texel (tx, ty) on a 640 x 480 window: the
  // 320 x 200 text fills the quad from row 105, 375 rows high.
  static unsigned texel(const Picture& p, int tx, int ty) {
    return p.pixel(2 * tx, 105 + (int)((ty + 0.5) * 375 / 200));
  }
  // Cells of page `n` up to `steps` typer steps whose glyphs differ from the font.
  int wrong_cells(const Picture& p, int n, int steps) {
    int position = 0, column = 0, line = 0, wrong = 0;
    for (int s = 0; s < steps && position < 600; s++) {
      if (column >= 40) {
        column = 0;
        line++;
        continue;
      }
      char c = pages[(size_t)n * 600 + (size_t)position];
      if (c == '~') {
        position += 39;
        column = 0;
        line++;
        continue;
      }
      bool bad = false;
      for (int y = 0; y < 8; y++)
        for (int x = 0; x < 8; x++) {
          bool ink = font[(size_t)(c - 32) * 64 + y * 8 + x] == 1;
          bad = bad || ink != (texel(p, 8 * column + x, 10 * line + y) == 0x777777);
        }
      wrong += bad;
      position++;
      column++;
    }
    return wrong;
  }
  std::string font, pages;
};

TEST_F(LogoTyperRun, LogoPageAndPulse) {
  std::string a = tmp_path("r060-100.png"), b = tmp_path("r060-640.png"), wav = tmp_path("r060.wav");
  remove_files({a, b, wav});
  title_run::Run r = run(PROGRAM, "frames=640;shot=100:" + a + ",640:" + b + ";wav=" + wav, "r060-run");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  Picture p, q;
  ASSERT_TRUE(p.load(a));
  ASSERT_TRUE(q.load(b));
  ASSERT_EQ(p.width, 640);
  ASSERT_EQ(p.height, 480);  // a popup without border
  // The logo covers the window: its ground colour in every corner.
  for (auto at : {std::make_pair(2, 470), std::make_pair(637, 470), std::make_pair(637, 100)})
    EXPECT_EQ(p.pixel(at.first, at.second), 0x101040u);
  // Its lettering, white before the first page has ended.
  int white = 0;
  for (int y = 0; y < 100; y++)
    for (int x = 0; x < 640; x++) white += p.pixel(x, y) == 0xFFFFFF;
  EXPECT_GT(white, 1000);
  // One character a frame: after 100 frames the first 99 steps are on the page.
  EXPECT_EQ(wrong_cells(p, 0, 99), 0);

  // The first page ends within 615 frames; at frame 640 the lettering is
  // blue-white: (L, L, 255) with L below 255, or white again between pulses.
  int pulse = 0;
  for (int y = 0; y < 100; y++)
    for (int x = 0; x < 640; x++) {
      unsigned c = q.pixel(x, y);
      if ((c & 0xFF) == 0xFF && (c >> 16) == ((c >> 8) & 0xFF) && (c >> 16) % 5 == 0 && (c >> 16) < 255) pulse++;
    }
  EXPECT_GT(pulse + white, 1000);
  EXPECT_EQ(wrong_cells(q, 0, 615), 0);  // the page stands

  Wav w;
  ASSERT_TRUE(w.load(wav));
  EXPECT_GT(w.rms_at(0.02, 0.3), 100.0);
  EXPECT_GT(w.rms_at(10.0, 0.5), 100.0);
}

// The right button on the finished page starts the next at once: 50 frames
// later the second page's first steps stand where the first page was.
TEST_F(LogoTyperRun, RightButtonTurnsTheFinishedPage) {
  std::string a = tmp_path("r060-turn.png");
  remove_files({a});
  title_run::Run r = run(PROGRAM, "frames=700;input=650:rdown:300:300;shot=700:" + a, "r060-turn");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  Picture p;
  ASSERT_TRUE(p.load(a));
  EXPECT_EQ(wrong_cells(p, 1, 40), 0);
}

TEST_F(LogoTyperRun, EndingsAndFullScreen) {
  struct {
    const char* tag;
    const char* input;
    int exit_code;
  } endings[] = {{"escape", "input=5:key:27:down", 27}, {"click", "input=5:lclick:300:300", 1}};
  for (auto& e : endings) {
    std::string late = tmp_path(std::string("r060-") + e.tag + ".png");
    remove_files({late});
    title_run::Run end = run(PROGRAM, std::string("frames=40;") + e.input + ";shot=20:" + late, std::string("r060-") + e.tag);
    EXPECT_EQ(end.exit_code, e.exit_code) << e.tag << end.err;
    EXPECT_FALSE(file_exists(late)) << e.tag;
  }
  std::string full = tmp_path("r060-full.png");
  remove_files({full});
  title_run::Run r = run(PROGRAM, "dialog=505,500;frames=4;shot=4:" + full, "r060-full");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  Picture p;
  ASSERT_TRUE(p.load(full));
  // Full screen takes the 800 x 600 mode without asking and draws both layers
  // 750 wide at x 25, black on either side.
  EXPECT_EQ(r.err.find("Use Windowed Mode Instead?"), std::string::npos) << r.err;
  ASSERT_EQ(p.width, 800);
  ASSERT_EQ(p.height, 600);
  for (int y : {10, 300, 590}) {
    EXPECT_EQ(p.pixel(24, y), 0u) << y;
    EXPECT_EQ(p.pixel(775, y), 0u) << y;
  }
  EXPECT_EQ(p.pixel(25, 590), 0x101040u);
  EXPECT_EQ(p.pixel(774, 590), 0x101040u);
}

}  // namespace
