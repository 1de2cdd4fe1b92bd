// The countdown screen runs headless through its start-up dialog in the
// 720 x 576 window: the picture one texel a pixel at (40, 32), the clock's
// 40 x 8 texels shown twice their size at (94, 144) counting down from 15:00
// a second at a time, and the scroller's rows at (40, 492) empty until the
// module reaches order 7 (6.72 s: seven 8-row patterns at speed 6), then moving
// one pixel a frame; the module plays from the first frame; a left press,
// Escape and closing end it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "title_checks.h"

using namespace title_run;

namespace {

const std::string PROGRAM = std::string(TITLES_BIN) + "/remake-131";
const std::string DATA = std::string(TITLES_BUILD) + "/remake-131/";
const int CX = 40, CY = 32;  // (720 - 640) / 2, (576 - 512) / 2
const int CLOCK_X = CX + 54, CLOCK_Y = CY + 112;
const Box SCROLLER{CX, CY + 460, CX + 640, CY + 500};

// The clock's five characters read back from the screen: each texel is a 2 x 2
// block, white where the glyph is set, black elsewhere.
std::string read_clock(const Picture& p, int dy, const std::string& font) {
  const int xs[5] = {0, 8, 15, 21, 29};
  const char* names = "0123456789:";
  std::string text;
  for (int k = 0; k < 5; k++) {
    int right = k < 4 ? xs[k + 1] : xs[k] + 8;  // columns the next glyph does not cover
    char best = '?';
    for (int g = 0; g < 11; g++) {
      bool match = true;
      for (int y = 0; y < 8 && match; y++)
        for (int x = 0; xs[k] + x < right && match; x++) {
          bool set = font[(size_t)(y * 88 + g * 8 + x)] != 0;
          unsigned c = p.pixel(CLOCK_X + 2 * (xs[k] + x), CLOCK_Y + 2 * y + dy);
          match = c == (set ? 0xFFFFFFu : 0u);
        }
      if (match) {
        best = names[g];
        break;
      }
    }
    text += best;
  }
  return text;
}

TEST(ClockscrollRun, PictureClockScrollerCueAndMusic) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  const int frames[] = {1, 390, 470, 600};
  std::string shots, wav = tmp_path("remake-131.wav");
  std::vector<std::string> files{wav};
  for (int f : frames) {
    files.push_back(tmp_path("remake-131-" + std::to_string(f) + ".png"));
    shots += (shots.empty() ? "" : ",") + std::to_string(f) + ":" + files.back();
  }
  remove_files(files);
  title_run::Run r = run(PROGRAM, "frames=600;wav=" + wav + ";shot=" + shots, "remake-131-main");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  Picture p[4];
  for (int i = 0; i < 4; i++) ASSERT_TRUE(p[i].load(files[i + 1])) << files[i + 1];
  const int dy = scene_dy(p[0], 576);
  const std::string picture = read_text(DATA + "picture.rgba"), font = read_text(DATA + "clock_font.bin");
  ASSERT_EQ(picture.size(), 640u * 432u * 4u);
  ASSERT_EQ(font.size(), 88u * 8u);

  // The picture one texel a pixel, away from the clock; black below its 432 rows
  // and round the 640 x 512 area.
  int wrong = 0;
  for (int y = 0; y < 432; y += 7)
    for (int x = 0; x < 640; x += 5) {
      if (x >= 50 && x < 140 && y >= 108 && y < 148) continue;
      const unsigned char* s = (const unsigned char*)&picture[4 * (size_t)(y * 640 + x)];
      unsigned want = (unsigned)s[0] << 16 | (unsigned)s[1] << 8 | s[2];
      wrong += p[0].pixel(CX + x, CY + y + dy) != want;
    }
  EXPECT_EQ(wrong, 0);
  EXPECT_TRUE(rect_empty(p[0], shifted(Box{CX, CY + 432, CX + 640, CY + 460}, dy)));
  EXPECT_TRUE(rect_empty(p[0], shifted(Box{0, CY + 100, CX, CY + 300}, dy)));

  // The clock: 15:00 at the start, a second gone every 60 frames.
  EXPECT_EQ(read_clock(p[0], dy, font), "15:00");
  std::string at390 = read_clock(p[1], dy, font), at600 = read_clock(p[3], dy, font);
  EXPECT_TRUE(at390 == "14:54" || at390 == "14:53") << at390;
  EXPECT_TRUE(at600 == "14:51" || at600 == "14:50") << at600;

  // The scroller: still before order 7, then a pixel a frame from the right.
  EXPECT_TRUE(rect_empty(p[0], shifted(SCROLLER, dy)));
  EXPECT_TRUE(rect_empty(p[1], shifted(SCROLLER, dy)));
  Box b470 = lit_box(p[2], shifted(SCROLLER, dy)), b600 = lit_box(p[3], shifted(SCROLLER, dy));
  ASSERT_FALSE(b470.empty());
  ASSERT_FALSE(b600.empty());
  EXPECT_EQ(b470.x1, CX + 640);
  EXPECT_GE(b470.x0, CX + 640 - 30);
  EXPECT_GE(b470.y0, CY + 460 + dy);
  EXPECT_LE(b470.y1, CY + 500 + dy);
  // The first glyph's left edge has moved 130 pixels in 130 frames.
  int left470 = -1, left600 = -1;
  for (int x = CX; x < CX + 640 && left470 < 0; x++)
    if (!rect_empty(p[2], shifted(Box{x, CY + 460, x + 1, CY + 500}, dy))) left470 = x;
  for (int x = CX; x < CX + 640 && left600 < 0; x++)
    if (!rect_empty(p[3], shifted(Box{x, CY + 460, x + 1, CY + 500}, dy))) left600 = x;
  EXPECT_EQ(left470 - left600, 130);
  // Grey levels only: 17 x v in all three components.
  for (int x = b600.x0; x < b600.x1; x += 3) {
    unsigned c = p[3].pixel(x, b600.y0 + 10);
    EXPECT_EQ(c >> 16, c & 0xFF);
    EXPECT_EQ((c & 0xFF) % 17, 0u);
  }

  // The module plays from the first frame.
  Wav w;
  ASSERT_TRUE(w.load(wav));
  EXPECT_GT(w.rms_at(0.3, 1.0), 100.0);
  EXPECT_GT(w.rms_at(8.0, 1.0), 100.0);
}

TEST(ClockscrollRun, EndsOnALeftPressEscapeAndClosing) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  expect_endings(PROGRAM, "remake-131", click_escape_close());
}

// The clock follows the wall clock, not the frames: at 600 and at 20 frames a
// second with vertical sync off it shows what the 60 fps run shows after the
// same time (2.5 s, away from the seconds' edges).
TEST(ClockscrollTiming, ClockStaysInStepAtSixHundredAndTwentyFramesASecond) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  const std::string font = read_text(DATA + "clock_font.bin");
  const std::vector<RateRun> runs = {{"60", "", 150}, {"600", "fps=600;dialog=502,500;", 1500}, {"20", "fps=20;dialog=502,500;", 50}};
  std::vector<Picture> shots = shots_at_rates(PROGRAM, "remake-131", runs);
  std::string texts[3];
  for (int i = 0; i < 3; i++) {
    const Picture& p = shots[(size_t)i];
    ASSERT_GT(p.width, 0) << runs[(size_t)i].tag;
    texts[i] = read_clock(p, scene_dy(p, 576), font);
  }
  EXPECT_EQ(texts[0], "14:58");
  EXPECT_EQ(texts[1], texts[0]);
  EXPECT_EQ(texts[2], texts[0]);
}

}  // namespace
