// remake-456 runs headless: the grey panel alone during the start delay, the
// logo faded in above it, the first page in its shades on the panel, the
// music in the WAV; a click in the start delay changing nothing, a later one
// fading everything out and ending the program by itself; Escape and closing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "title_run.h"

using namespace title_run;

namespace {

const std::string program() { return std::string(TITLES_BIN) + "/remake-456"; }

int count_colour(const Picture& p, Box b, unsigned c) {
  int n = 0;
  for (int y = b.y0; y < b.y1; y++)
    for (int x = b.x0; x < b.x1; x++) n += p.pixel(x, y) == c;
  return n;
}

TEST(ScreenCycleRun, PanelLogoPageAndMusic) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  const std::string wav_file = tmp_path("s456.wav");
  remove_files({wav_file});
  title_run::Run r;
  // A click at frame 100 falls in the start delay and changes nothing.
  std::vector<Picture> p =
      run_shots(program(), "s456", "frames=800;input=100:lclick:300:300;wav=" + wav_file + ";", {200, 400, 700}, r);
  ASSERT_EQ(r.exit_code, 0) << r.err;
  ASSERT_EQ(p.size(), 3u);
  const int dy = scene_dy(p[0], 576);
  Box logo{40, 33 + dy, 680, 189 + dy}, panel{0, 204 + dy, 720, 424 + dy};
  // Frame 200: the panel (grey 68) and its lines, no logo, no page.
  EXPECT_EQ(lit_pixels(p[0], logo), 0);
  EXPECT_EQ(count_colour(p[0], panel, 0x444444), p[0].width * 220);
  EXPECT_EQ(p[0].pixel(10, 198 + dy), 0x111111u);
  EXPECT_EQ(p[0].pixel(10, 430 + dy), 0x111111u);
  // Frame 400: the logo in, the page still waiting.
  EXPECT_GT(lit_pixels(p[1], logo), 3000);
  EXPECT_EQ(count_colour(p[1], panel, 0x444444), p[1].width * 220);
  // Frame 700: the first page on the panel in its letters' colour and highlight.
  EXPECT_GT(count_colour(p[2], panel, 0x668866), 500);
  EXPECT_GT(count_colour(p[2], panel, 0xEEEEEE), 100);
  Wav wav;
  ASSERT_TRUE(wav.load(wav_file));
  EXPECT_GT(wav.rms_at(1.0, 4.0), 300.0);
}

TEST(ScreenCycleEndings, ClickFadesOutAndEndsEscapeAndCloseToo) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  // Clicked at frame 700: the logo fades out in 20 frames, the panel's grey
  // in 68; the program ends by itself about 70 frames on.
  std::string late = tmp_path("s456-click-900.png"), fading = tmp_path("s456-click-730.png");
  remove_files({late, fading});
  title_run::Run r = run(program(), "frames=1000;input=700:ldown:300:300;shot=730:" + fading + ",900:" + late, "s456-click");
  EXPECT_EQ(r.exit_code, 1) << r.err;
  EXPECT_FALSE(file_exists(late)) << "ended before frame 900";
  Picture f;
  ASSERT_TRUE(f.load(fading));
  const int dy = scene_dy(f, 576);
  EXPECT_EQ(lit_pixels(f, Box{40, 33 + dy, 680, 189 + dy}), 0) << "the logo faded out";
  unsigned grey = f.pixel(10, 300 + dy);
  EXPECT_LT(grey & 255, 0x44u);
  EXPECT_GT(grey & 255, 0u);
  struct {
    const char* name;
    const char* input;
    int code;
  } others[] = {{"escape", "input=10:key:27:down;", 27}, {"close", "", 0}};
  for (auto& o : others) {
    title_run::Run e = run(program(), std::string("frames=30;") + o.input, std::string("s456-") + o.name);
    EXPECT_EQ(e.exit_code, o.code) << o.name << e.err;
  }
}

}  // namespace
