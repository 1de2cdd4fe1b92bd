// The logo scroll title runs headless: the background and logo faded in, the
// band with its colour lines and the big scroller, the typer window, the tune
// from the first frame, and the same in full screen at its own offsets;
// Escape (27) and closing (0) end it, and a left click ends it after the
// closing fade.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "title_run.h"

using namespace title_run;

namespace {

const std::string PROGRAM = std::string(TITLES_BIN) + "/remake-025";
constexpr int HEIGHT = 576, CX = 48, CY = 32, Y1 = 424, Y2 = 504;

TEST(LogoScrollRun, BackgroundLogoBandScrollerAndTune) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  std::string shot = tmp_path("r025-420.png"), wav = tmp_path("r025.wav");
  remove_files({shot, wav});
  std::string full = tmp_path("r025-full-420.png");
  remove_files({full});
  title_run::Run r = run(PROGRAM, "frames=420;shot=420:" + shot + ";wav=" + wav, "r025-run");
  title_run::Run fr = run(PROGRAM, "dialog=505,500;frames=420;shot=420:" + full, "r025-full");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  ASSERT_EQ(fr.exit_code, 0) << fr.err;
  Picture p;
  ASSERT_TRUE(p.load(shot));
  const int dy = scene_dy(p, HEIGHT);
  // The background: 0.3984375 and 0.46484375 of full red-blue and green.
  unsigned ground = p.pixel(5, 20 + dy);
  EXPECT_NEAR((int)(ground >> 16), 102, 1);
  EXPECT_NEAR((int)((ground >> 8) & 0xFF), 119, 1);
  EXPECT_EQ(ground & 0xFF, ground >> 16);
  // The logo inside its quad, nothing of it outside.
  int logo = 0;
  for (int y = CY + 50; y < CY + 304; y++)
    for (int x = CX; x < CX + 400; x++) logo += p.pixel(x, y + dy) != ground;
  EXPECT_GT(logo, 5000);
  // The band is black apart from its lines and the scroller.
  EXPECT_EQ(p.pixel(5, Y1 + 5 + dy), 0u);
  // Colour lines: greens of the bar table (red equal to blue, green 255 or more red).
  int greens = 0;
  for (int x = 0; x < p.width; x++) {
    unsigned c = p.pixel(x, Y1 + 2 + dy);
    greens += (c >> 16) == (c & 0xFF) && ((c >> 8) & 0xFF) > 0;
  }
  EXPECT_GT(greens, 300);
  // The scroller's letters in their colours between the lines.
  int letters = 0;
  for (int y = Y1 + 8; y < Y1 + 72; y++)
    for (int x = 0; x < 736; x++) letters += p.pixel(x, y + dy) == 0xFFD040;
  EXPECT_GT(letters, 500);

  Wav w;
  ASSERT_TRUE(w.load(wav));
  EXPECT_GT(w.rms_at(0.02, 0.3), 100.0);
  EXPECT_GT(w.rms_at(6.0, 0.5), 100.0);

  // Full screen (800 x 600, taken without asking): the scene at (80, 44) and
  // the scroller at x 32, so everything stands 32 right and 12 lower than in
  // the window, but the colour lines, whose segments run from x 0 across the
  // window, at rows 436 + 2 and 516 - 4.
  EXPECT_EQ(fr.err.find("Use Windowed Mode Instead?"), std::string::npos) << fr.err;
  Picture f;
  ASSERT_TRUE(f.load(full));
  ASSERT_EQ(f.width, 800);
  ASSERT_EQ(f.height, 600);
  constexpr int DX = 80 - CX, DY = 44 - CY;
  int moved = 0, lines = 0;
  for (int y = std::max(0, -dy); y < HEIGHT && y + dy < p.height; y++) {
    const bool line = y == Y1 + 2 || y == Y1 + 3 || y == Y2 - 4 || y == Y2 - 3;
    for (int x = 0; x < p.width; x++)
      if (line)
        lines += f.pixel(x, y + DY) != p.pixel(x, y + dy);
      else
        moved += f.pixel(x + DX, y + DY) != p.pixel(x, y + dy);
  }
  EXPECT_EQ(moved, 0);
  EXPECT_EQ(lines, 0);
  for (int y : {Y1 + DY, Y1 + DY + 5, Y2 + DY - 1})
    for (int x : {0, DX - 1, 799}) EXPECT_EQ(f.pixel(x, y), 0u) << x << "," << y;
  for (int x : {0, 799}) {
    EXPECT_EQ(f.pixel(x, Y1 + DY - 1), ground) << x;
    EXPECT_EQ(f.pixel(x, Y2 + DY), ground) << x;
  }
}

TEST(LogoScrollRun, Endings) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  struct {
    const char* tag;
    const char* input;
    int exit_code;
    bool ends_early;
  } endings[] = {{"escape", "input=5:key:27:down", 27, true},
                 {"click", "input=5:lclick:300:300", 0, true},
                 {"close", "input=3:move:20:20", 0, false}};
  for (auto& e : endings) {
    std::string late = tmp_path(std::string("r025-") + e.tag + ".png");
    remove_files({late});
    // The closing fade from where the opening stood takes fewer than 10 frames.
    title_run::Run end = run(PROGRAM, std::string("frames=60;") + e.input + ";shot=40:" + late, std::string("r025-") + e.tag);
    EXPECT_EQ(end.exit_code, e.exit_code) << e.tag << end.err;
    EXPECT_EQ(file_exists(late), !e.ends_early) << e.tag;
  }
}

}  // namespace
