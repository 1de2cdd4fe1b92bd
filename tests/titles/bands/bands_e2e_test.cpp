// The frame bands run headless through their start-up dialog in the 720 x 576
// window (centre_y 13): with vertical sync at the design rate the top band
// grows 3 a frame, the left one 2, the bottom one 4 from the right; the frame
// is complete at frame 220, blinks for 20 sixtieths and runs: the two pictures
// twice their size, the first line printed into the text area, the scroller
// over its logo mask in the bottom band. A left click closes the frame and the
// program ends by itself; Escape ends it with 27.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "title_checks.h"

using namespace title_run;

namespace {

const std::string PROGRAM = std::string(TITLES_BIN) + "/remake-119";
const std::string DATA = std::string(TITLES_BUILD) + "/remake-119/";
const int CY = 13, PX = 8, SX = 24;
const unsigned BACKGROUND = 0x330044, TOP = 0x220033, LEFT = 0x111155, BOTTOM = 0x222266;

unsigned rgb(const std::string& palette, int v) {
  return (unsigned)(unsigned char)palette[(size_t)(3 * v)] << 16 | (unsigned)(unsigned char)palette[(size_t)(3 * v + 1)] << 8 |
         (unsigned char)palette[(size_t)(3 * v + 2)];
}

TEST(BandsRun, OpeningContentTyperScrollerAndTheClosingEnd) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  const int frames[] = {1, 100, 320, 400};
  std::string shots, wav = tmp_path("remake-119.wav");
  std::vector<std::string> files{wav};
  for (int f : frames) {
    files.push_back(tmp_path("remake-119-" + std::to_string(f) + ".png"));
    shots += (shots.empty() ? "" : ",") + std::to_string(f) + ":" + files.back();
  }
  std::string late = tmp_path("remake-119-late.png");
  files.push_back(late);
  remove_files(files);
  title_run::Run r = run(PROGRAM, "frames=900;input=330:lclick:360:300;wav=" + wav + ";shot=" + shots + ",880:" + late,
                         "remake-119-main");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_FALSE(file_exists(late)) << "the program ends once the frame has closed";
  Picture p[4];
  for (int i = 0; i < 4; i++) ASSERT_TRUE(p[i].load(files[i + 1])) << files[i + 1];
  const int dy = scene_dy(p[0], 576);
  auto at = [&](int i, int x, int y) { return p[i].pixel(x, y + dy); };

  // Frame 1: A 3, B 264, C 716. Frame 100: A 300, B 462, C 320.
  EXPECT_EQ(at(0, 33, 100), TOP);
  EXPECT_EQ(at(0, 36, 100), BACKGROUND);
  EXPECT_EQ(at(0, 100, CY + 263), LEFT);
  EXPECT_EQ(at(0, 100, CY + 265), BACKGROUND);
  EXPECT_EQ(at(0, 717, CY + 540), BOTTOM);
  EXPECT_EQ(at(0, 714, CY + 540), BACKGROUND);
  EXPECT_EQ(at(1, 331, 100), TOP);
  EXPECT_EQ(at(1, 333, 100), BACKGROUND);
  EXPECT_EQ(at(1, 100, CY + 461), LEFT);
  EXPECT_EQ(at(1, 100, CY + 463), BACKGROUND);
  EXPECT_EQ(at(1, 321, CY + 540), BOTTOM);
  EXPECT_EQ(at(1, 318, CY + 540), BACKGROUND);
  EXPECT_EQ(at(1, 400, 30), BACKGROUND) << "no content before the frame is complete";

  // Frame 320: the pictures twice their size from (8 + 32, 13).
  const std::string a = read_text(DATA + "picture_a.idx"), pal_a = read_text(DATA + "palette_a.pal");
  int wrong = 0;
  for (int y = 0; y < 131; y += 5)
    for (int x = 0; x < 320; x += 7) {
      int v = (unsigned char)a[(size_t)(y * 320 + x)];
      if (v) wrong += at(2, PX + 2 * (16 + x), CY + 2 * y) != rgb(pal_a, v);
    }
  EXPECT_EQ(wrong, 0);

  // The first line printed in full in the text area (twice its size).
  const std::string font = read_text(DATA + "font.bin"), pages = read_text(DATA + "pages.txt");
  const std::string text_rgb = std::string("\0\0\0\xEE\xEE\xFF\x88\x88\xCC\x44\x44\x88", 12);
  wrong = 0;
  for (size_t c = 0; c < pages.find('~'); c++) {
    int glyph = (unsigned char)pages[c] - 32;
    for (int y = 0; y < 8; y++)
      for (int x = 0; x < 8; x++) {
        int v = (unsigned char)font[(size_t)(y * 472 + glyph * 8 + x)];
        unsigned got = at(2, PX + 188 + 2 * (8 * (int)c + x), CY + 262 + 2 * (4 + y));
        wrong += v ? got != rgb(text_rgb, v) : got != BACKGROUND;
      }
  }
  EXPECT_EQ(wrong, 0);

  // The scroller's top rows (no glyph there): the logo mask in light blue over the band.
  const std::string mask = read_text(DATA + "logo_mask.idx");
  wrong = 0;
  int set = 0;
  for (int row = 0; row < 2; row++)
    for (int x = 0; x < 672; x++) {
      bool m = mask[(size_t)(row * 704 + x)] != 0;
      set += m;
      wrong += at(2, SX + x, CY + 526 + 2 * row) != (m ? 0xCCCCFFu : BOTTOM);
    }
  EXPECT_EQ(wrong, 0);

  // Frame 400, after the click: the content gone, the bands on their way back.
  EXPECT_EQ(at(3, 650, 30), BACKGROUND);  // the top band shorter than 618 again
  int text_left = 0;
  for (int y = CY + 262; y < CY + 300; y++)
    for (int x = PX + 188; x < PX + 500; x++) text_left += at(3, x, y) == rgb(text_rgb, 1);
  EXPECT_EQ(text_left, 0);

  Wav w;
  ASSERT_TRUE(w.load(wav));
  EXPECT_GT(w.rms_at(0.3, 1.0), 100.0);
  EXPECT_GT(w.rms_at(5.0, 1.0), 100.0);
}

TEST(BandsRun, EscapeEndsIt) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  title_run::Run r = run(PROGRAM, "frames=30;input=10:key:27:down", "remake-119-escape");
  EXPECT_EQ(r.exit_code, 27) << r.err;
}

// With vertical sync off the bands move by the speed factor: after 1.5 s the
// top band reaches as far at 600 and at 20 frames a second as at 60.
TEST(BandsTiming, BandsStayInStepAtSixHundredAndTwentyFramesASecond) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  const std::vector<RateRun> runs = {{"60", "dialog=502,500;", 90}, {"600", "fps=600;dialog=502,500;", 900}, {"20", "fps=20;dialog=502,500;", 30}};
  std::vector<Picture> shots = shots_at_rates(PROGRAM, "remake-119", runs);
  int right[3];
  for (int i = 0; i < 3; i++) {
    const Picture& p = shots[(size_t)i];
    ASSERT_GT(p.width, 0) << runs[(size_t)i].tag;
    int dy = scene_dy(p, 576);
    right[i] = 0;
    for (int x = 32; x < 720; x++)
      if (p.pixel(x, 100 + dy) == TOP) right[i] = x;
  }
  EXPECT_NEAR(right[0], 32 + 180 - 1, 3);  // 2 a frame for 90 frames, the first paced by its own time
  EXPECT_NEAR(right[1], right[0], 3);
  EXPECT_NEAR(right[2], right[0], 7);
}

}  // namespace
