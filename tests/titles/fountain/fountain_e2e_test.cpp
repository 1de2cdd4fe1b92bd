// The fountain runs headless through its start-up dialog in the 720 x 576
// window (the scene at (40, 32)): the box's 2-pixel ring, the particles
// inside it, the logo one texel wide and two high at (403, 42), the first page
// fading in over 100 frames at (333, 82), a right press fading it out over 100
// and the second page fading in; the tune from the first frame; a left press,
// Escape and closing end it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "title_checks.h"

using namespace title_run;

namespace {

const std::string PROGRAM = std::string(TITLES_BIN) + "/remake-125";
const std::string DATA = std::string(TITLES_BUILD) + "/remake-125/";
const int CX = 40, CY = 32;
const unsigned BACKGROUND = 0x111133, RING = 0x444477, TEXT = 0xAAAADD;

// Pixels of the page's first line that disagree with its glyphs.
int first_line_wrong(const Picture& p, int dy, const std::string& page, const std::string& font) {
  size_t n = page.find('~');
  int x0 = (44 - (int)n) * 8 / 2, wrong = 0;
  for (size_t c = 0; c < n; c++) {
    int glyph = (unsigned char)page[c] - 32;
    for (int y = 0; y < 8; y++)
      for (int x = 0; x < 8; x++) {
        bool set = font[(size_t)(y * 784 + glyph * 8 + x)] != 0;
        unsigned got = p.pixel(CX + 293 + x0 + 8 * (int)c + x, CY + 50 + 2 * y + dy);
        wrong += set ? got != TEXT : got == TEXT;
      }
  }
  return wrong;
}

TEST(FountainRun, BoxParticlesLogoPagesAndMusic) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  const int frames[] = {60, 110, 360};
  std::string shots, wav = tmp_path("remake-125.wav");
  std::vector<std::string> files{wav};
  for (int f : frames) {
    files.push_back(tmp_path("remake-125-" + std::to_string(f) + ".png"));
    shots += (shots.empty() ? "" : ",") + std::to_string(f) + ":" + files.back();
  }
  remove_files(files);
  title_run::Run r = run(PROGRAM, "frames=360;input=120:rdown:300:300,121:rup:300:300;wav=" + wav + ";shot=" + shots,
                         "remake-125-main");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  Picture p[3];
  for (int i = 0; i < 3; i++) ASSERT_TRUE(p[i].load(files[i + 1])) << files[i + 1];
  const int dy = scene_dy(p[0], 576);
  const std::string font = read_text(DATA + "font.bin"), logo = read_text(DATA + "logo.idx"),
                    palette = read_text(DATA + "logo.pal"), page0 = read_text(DATA + "page0.txt"),
                    page1 = read_text(DATA + "page1.txt");
  ASSERT_EQ(logo.size(), 208u * 14u);

  // The ring from (46, 32) to (318, 456), two pixels wide.
  EXPECT_EQ(p[0].pixel(CX + 5, CY + 200 + dy), BACKGROUND);
  EXPECT_EQ(p[0].pixel(CX + 6, CY + 200 + dy), RING);
  EXPECT_EQ(p[0].pixel(CX + 7, CY + 200 + dy), RING);
  EXPECT_EQ(p[0].pixel(CX + 8, CY + 380 + dy), BACKGROUND);
  EXPECT_EQ(p[0].pixel(CX + 277, CY + 400 + dy), RING);
  EXPECT_EQ(p[0].pixel(CX + 100, CY + 1 + dy), RING);
  EXPECT_EQ(p[0].pixel(CX + 100, CY + 423 + dy), RING);
  EXPECT_EQ(p[0].pixel(CX + 100, CY + 424 + dy), BACKGROUND);

  // Particles inside the box: about 8 x 25 points, two pixels each.
  int lit = 0;
  for (int y = CY + 2; y < CY + 422; y++)
    for (int x = CX + 8; x < CX + 276; x++) lit += p[0].pixel(x, y + dy) != BACKGROUND;
  EXPECT_GT(lit, 100);

  // The logo.
  int wrong = 0;
  for (int y = 0; y < 14; y++)
    for (int x = 0; x < 208; x++) {
      int v = (unsigned char)logo[(size_t)(y * 208 + x)];
      unsigned want = v ? (unsigned)(unsigned char)palette[3 * v] << 16 | (unsigned)(unsigned char)palette[3 * v + 1] << 8 |
                              (unsigned char)palette[3 * v + 2]
                        : BACKGROUND;
      wrong += p[0].pixel(CX + 363 + x, CY + 10 + 2 * y + dy) != want;
    }
  EXPECT_EQ(wrong, 0);

  // The first page: faded in by frame 110; after the right press at 120 and
  // 100 frames out, the second page is in by frame 360.
  EXPECT_EQ(first_line_wrong(p[1], dy, page0, font), 0);
  EXPECT_EQ(first_line_wrong(p[2], dy, page1, font), 0);
  EXPECT_EQ(p[0].pixel(CX + 293 + (44 - (int)page0.find('~')) * 8 / 2 + 200, CY + 400 + dy), BACKGROUND);

  Wav w;
  ASSERT_TRUE(w.load(wav));
  EXPECT_GT(w.rms_at(0.3, 1.0), 100.0);
  EXPECT_GT(w.rms_at(4.5, 1.0), 100.0);
}

TEST(FountainRun, EndsOnALeftPressEscapeAndClosing) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  expect_endings(PROGRAM, "remake-125", click_escape_close());
}

// With vertical sync off the page fades by the speed factor: after 1 s the
// page's glyphs are as bright at 600 and at 20 frames a second as at 60.
TEST(FountainTiming, PageFadeStaysInStepAtSixHundredAndTwentyFramesASecond) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  const std::vector<RateRun> runs = {{"60", "", 60}, {"600", "fps=600;dialog=502,500;", 600}, {"20", "fps=20;dialog=502,500;", 20}};
  std::vector<Picture> shots = shots_at_rates(PROGRAM, "remake-125", runs);
  int level[3];
  for (int i = 0; i < 3; i++) {
    const Picture& p = shots[(size_t)i];
    ASSERT_GT(p.width, 0) << runs[(size_t)i].tag;
    int dy = scene_dy(p, 576), best = 0;
    for (int y = CY + 50; y < CY + 66; y++)
      for (int x = CX + 293; x < CX + 645; x++) {
        int blue = (int)(p.pixel(x, y + dy) & 0xFF);
        if (blue > best) best = blue;
      }
    level[i] = best;
  }
  EXPECT_GT(level[0], 0x33 + 40);
  EXPECT_NEAR(level[1], level[0], 4);
  EXPECT_NEAR(level[2], level[0], 8);
}

}  // namespace
