// The picture pages run headless through their start-up dialog in the
// 720 x 576 window: the 360 x 288 block shown twice its size, faded in over
// 50 frames in the dark colours, held 3 s, brightened a nibble a frame; the
// first page of black 8 x 5 glyphs fades in at (136, 175) twice its size; a
// left click fades the page out and the colours back, the module jumps to
// order 2 and at its row 61 (7.32 s later) stops, the picture fades to black
// and the program ends by itself with exit code 0; Escape ends it with 27.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "title_checks.h"

using namespace title_run;

namespace {

const std::string PROGRAM = std::string(TITLES_BIN) + "/remake-123";
const std::string DATA = std::string(TITLES_BUILD) + "/remake-123/";
const char CHARSET[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.,':!?()-+=/\\&";
const int PICTURE_X = 2 * 68, PICTURE_Y = 2 * 71, PAGE_X = 136, PAGE_Y = 175;
const unsigned DARK_0 = 0x551133, BRIGHT_0 = 0x883355;  // colour 0 of the two sets (0x513, 0x835)

unsigned rgb12(int c) { return (unsigned)(((c >> 8) & 15) * 17) << 16 | (unsigned)(((c >> 4) & 15) * 17) << 8 | (c & 15) * 17; }
const int DARK[16] = {0x513, 0x001, 0x102, 0x112, 0x213, 0x223, 0x324, 0x334,
                      0x435, 0x445, 0x445, 0x545, 0x555, 0x555, 0x555, 0x055};
const int BRIGHT[16] = {0x835, 0x213, 0x324, 0x435, 0x546, 0x657, 0x768, 0x879,
                        0x98A, 0xA9B, 0xBAC, 0xCBD, 0xDCE, 0xEDF, 0xFEF, 0xCFF};

// Picture pixels (sampled) that differ from the picture in the given set.
int picture_mismatches(const Picture& p, int dy, const std::string& picture, const int* set) {
  int wrong = 0;
  for (int y = 0; y < 145; y += 5)
    for (int x = 0; x < 224; x += 7)
      wrong += p.pixel(PICTURE_X + 2 * x + 1, PICTURE_Y + 2 * y + 1 + dy) != rgb12(set[picture[y * 224 + x] & 15]);
  return wrong;
}

TEST(PagescrollRun, FadesPagesClickAndTheMusicCuedEnd) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  const int frames[] = {25, 60, 300, 400};
  std::string shots, wav = tmp_path("remake-123.wav");
  std::vector<std::string> files{wav};
  for (int f : frames) {
    files.push_back(tmp_path("remake-123-" + std::to_string(f) + ".png"));
    shots += (shots.empty() ? "" : ",") + std::to_string(f) + ":" + files.back();
  }
  // Every frame from 700 on, to find the last one drawn.
  std::vector<std::string> tail;
  for (int f = 700; f < 860; f++) {
    tail.push_back(tmp_path("remake-123-tail-" + std::to_string(f) + ".png"));
    shots += "," + std::to_string(f) + ":" + tail.back();
  }
  std::string late = tmp_path("remake-123-late.png");
  files.push_back(late);
  remove_files(files);
  remove_files(tail);
  title_run::Run r = run(PROGRAM, "frames=1500;input=320:lclick:300:300;wav=" + wav + ";shot=" + shots + ",1400:" + late,
                         "remake-123-main");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_FALSE(file_exists(late)) << "the program ends by itself after the music's row 61";
  Picture p[4];
  for (int i = 0; i < 4; i++) ASSERT_TRUE(p[i].load(files[i + 1])) << files[i + 1];
  const int dy = scene_dy(p[0], 576);
  const std::string picture = read_text(DATA + "picture.idx"), font = read_text(DATA + "font.bin"),
                    pages = read_text(DATA + "pages.txt");
  ASSERT_EQ(picture.size(), 224u * 145u);
  ASSERT_EQ(font.size(), 400u * 5u);
  ASSERT_EQ(pages.size(), 2240u);

  // Frame 25: half faded in over black; frame 60: the dark set in full, no page.
  unsigned half = p[0].pixel(10, 300 + dy);
  EXPECT_NEAR((int)(half >> 16), 0x55 / 2, 3);
  EXPECT_EQ(p[1].pixel(10, 300 + dy), DARK_0);
  EXPECT_EQ(p[1].pixel(710, 20 + dy), DARK_0);
  EXPECT_EQ(picture_mismatches(p[1], dy, picture, DARK), 0);

  // Frame 300: brightened, and the first page in full (rendered at frame 244,
  // faded in by 294).
  EXPECT_EQ(p[2].pixel(10, 300 + dy), BRIGHT_0);
  int wrong = 0, black = 0;
  for (int line = 0; line < 10; line++)
    for (int col = 0; col < 28; col++) {
      char c = pages[(size_t)(line * 28 + col)];
      const char* at = c == ' ' ? nullptr : strchr(CHARSET, c);
      int glyph = at && at[1] ? (int)(at - CHARSET) : 0;
      for (int y = 0; y < 5; y++)
        for (int x = 0; x < 8; x++) {
          bool on = c != ' ' && font[(size_t)(y * 400 + glyph * 8 + x)];
          unsigned px = p[2].pixel(PAGE_X + 2 * (8 * col + x) + 1, PAGE_Y + 2 * (12 * line + y) + 1 + dy);
          wrong += on != (px == 0);
          black += on;
        }
    }
  EXPECT_EQ(wrong, 0);
  EXPECT_GT(black, 300);

  // Frame 400, 80 frames after the click: the page gone, the dark set back.
  EXPECT_EQ(p[3].pixel(10, 300 + dy), DARK_0);
  EXPECT_EQ(picture_mismatches(p[3], dy, picture, DARK), 0);
  EXPECT_EQ(lit_pixels(p[3], shifted(Box{PAGE_X, PAGE_Y, PAGE_X + 448, PAGE_Y + 290}, dy)),
            (PAGE_X + 448 - PAGE_X) * 290);  // nothing black over the picture

  // The module from the first frame to its row 61 after the jump, then silence.
  Wav w;
  ASSERT_TRUE(w.load(wav));
  const double click = 0.25 + 320.0 / 60.0, end = (double)w.frames() / w.rate;
  EXPECT_GT(w.rms_at(0.3, 1.0), 100.0);
  EXPECT_GT(w.rms_at(click + 5.0, 1.0), 100.0);
  EXPECT_NEAR(end, click + 61 * 6 * 0.02 + 0.2, 0.4);
  EXPECT_EQ(w.rms_at(end - 0.05, 0.05), 0.0);
  // The last frame drawn is black (colour 0's red reached 0 in it); the fade
  // took 5 frames, and before it the dark set stood.
  int last = -1;
  for (int i = 0; i < (int)tail.size(); i++)
    if (file_exists(tail[(size_t)i])) last = i;
  ASSERT_GT(last, 5);
  ASSERT_LT(last, (int)tail.size() - 1);
  Picture end_frame, fading, before;
  ASSERT_TRUE(end_frame.load(tail[(size_t)last]) && fading.load(tail[(size_t)last - 2]) && before.load(tail[(size_t)last - 5]));
  EXPECT_EQ(end_frame.pixel(10, 300 + dy), 0u);
  EXPECT_EQ(lit_pixels(end_frame, Box{0, 0, end_frame.width, end_frame.height}), 0);
  EXPECT_EQ(fading.pixel(10, 300 + dy), 0x220000u);  // 0x513 two steps from black: 0x200
  EXPECT_EQ(before.pixel(10, 300 + dy), DARK_0);
  EXPECT_NEAR(700 + last, 0.25 * 60 + 320 + 61 * 6 * 0.02 * 60, 20);
}

TEST(PagescrollRun, EscapeAndClosingEndItAndEarlyClicksDoNothing) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  expect_endings(PROGRAM, "remake-123", {{"click", "input=10:lclick:300:300;", 0}, {"escape", "input=10:key:27:down;", 27}, {"close", "", 0}});
}

// With vertical sync off the picture fades in by the speed factor: after
// 0.5 s it is as bright at 600 and at 20 frames a second as at 60.
TEST(PagescrollTiming, FadeInStaysInStepAtSixHundredAndTwentyFramesASecond) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  const std::vector<RateRun> runs = {{"60", "dialog=502,500;", 30}, {"600", "fps=600;dialog=502,500;", 300}, {"20", "fps=20;dialog=502,500;", 10}};
  std::vector<Picture> shots = shots_at_rates(PROGRAM, "remake-123", runs);
  int red[3];
  for (int i = 0; i < 3; i++) {
    const Picture& p = shots[(size_t)i];
    ASSERT_GT(p.width, 0) << runs[(size_t)i].tag;
    red[i] = (int)(p.pixel(10, 300 + scene_dy(p, 576)) >> 16);
  }
  EXPECT_NEAR(red[0], 0x55 * 30 / 50, 3);
  EXPECT_NEAR(red[1], red[0], 2);
  EXPECT_NEAR(red[2], red[0], 5);
}

}  // namespace
