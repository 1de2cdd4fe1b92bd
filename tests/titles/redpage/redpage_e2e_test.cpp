// The red trainer runs headless after its screen-mode question: answered No,
// a 720 x 576 window with the 320 x 240 page texels shown twice their size at
// (40, 48) inside red margins; answered Yes, 640 x 480 full screen with the
// page at (0, 0). F1 on the credits page does nothing; a left click switches
// to the option page and restarts the tune; F1 and F2 there show "YES", a
// second F1 "NO" with its third cell red; a second left click ends it with
// the press's wParam (1), a right click with 2, Escape with 27.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "title_checks.h"

using namespace title_run;

namespace {

const std::string PROGRAM = std::string(TITLES_BIN) + "/remake-072";
const std::string DATA = std::string(TITLES_BUILD) + "/remake-072/";
const char CHARSET[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ%+. ";

// Screen pixels of (line, column) that do not show ch in white on red.
int cell_wrong(const Picture& p, int x0, int y0, const std::string& font, int line, int column, char ch) {
  const char* at = strchr(CHARSET, ch);
  int glyph = at && at[1] ? (int)(at - CHARSET) : -1;
  int wrong = 0;
  for (int j = 0; j < 13; j++)
    for (int i = 0; i < 8; i++) {
      bool set = glyph >= 0 && font[(size_t)(glyph * 104 + j * 8 + i)];
      unsigned want = set ? 0xFFFFFF : 0xFF0000;
      int x = x0 + 2 * (4 + 8 * column + i), y = y0 + 2 * (16 + 13 * line + j);
      wrong += p.pixel(x, y) != want || p.pixel(x + 1, y + 1) != want;
    }
  return wrong;
}
int text_wrong(const Picture& p, int x0, int y0, const std::string& font, int line, int column, const char* text) {
  int wrong = 0;
  for (int k = 0; text[k]; k++) wrong += cell_wrong(p, x0, y0, font, line, column + k, text[k]);
  return wrong;
}

TEST(RedpageRun, PagesOptionsMusicAndTheSecondClick) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  const int frames[] = {8, 25, 35, 45};
  std::string shots, wav = tmp_path("remake-072.wav");
  std::vector<std::string> files{wav};
  for (int f : frames) {
    files.push_back(tmp_path("remake-072-" + std::to_string(f) + ".png"));
    shots += (shots.empty() ? "" : ",") + std::to_string(f) + ":" + files.back();
  }
  std::string late = tmp_path("remake-072-late.png");
  files.push_back(late);
  remove_files(files);
  title_run::Run r = run(PROGRAM,
                         "msgbox=no;frames=200;input=5:key:0x70:down,6:key:0x70:up,10:lclick:300:300,"
                         "20:key:0x70:down,21:key:0x70:up,30:key:0x70:down,31:key:0x70:up,40:key:0x71:down,"
                         "41:key:0x71:up,150:lclick:300:300;wav=" + wav + ";shot=" + shots + ",160:" + late,
                         "remake-072-main");
  ASSERT_EQ(r.exit_code, 1) << r.err;
  EXPECT_NE(r.err.find("messagebox: Screen Mode: Start FullScreen ?"), std::string::npos) << r.err;
  EXPECT_FALSE(file_exists(late));
  Picture p[4];
  for (int i = 0; i < 4; i++) ASSERT_TRUE(p[i].load(files[i + 1])) << files[i + 1];
  ASSERT_EQ(p[0].width, 720);
  ASSERT_EQ(p[0].height, 576);
  const std::string font = read_text(DATA + "font.bin"), pages = read_text(DATA + "pages.txt");
  ASSERT_EQ(font.size(), 40u * 104u);
  ASSERT_EQ(pages.size(), 1120u);

  // The credits page, and red everywhere else.
  int wrong = 0;
  for (int l = 0; l < 14; l++)
    for (int c = 0; c < 39; c++) wrong += cell_wrong(p[0], 40, 48, font, l, c, pages[(size_t)(l * 40 + c)]);
  EXPECT_EQ(wrong, 0);
  for (Box b : {Box{0, 0, 720, 48}, Box{0, 528, 720, 576}, Box{0, 0, 40, 576}, Box{680, 0, 720, 576}, Box{40, 48, 680, 80}})
    for (int y = b.y0; y < b.y1; y += 3)
      for (int x = b.x0; x < b.x1; x += 3) ASSERT_EQ(p[0].pixel(x, y), 0xFF0000u) << x << "," << y;

  // The option page after the click: F1 (not the one on the credits page)
  // shows YES, the second F1 NO with the third cell red, F2 YES.
  for (int c = 0; c < 39; c++) EXPECT_EQ(cell_wrong(p[1], 40, 48, font, 13, c, pages[(size_t)(560 + 13 * 40 + c)]), 0);
  EXPECT_EQ(text_wrong(p[1], 40, 48, font, 1, 29, "YES"), 0);
  EXPECT_EQ(text_wrong(p[1], 40, 48, font, 2, 29, "NO "), 0);
  EXPECT_EQ(text_wrong(p[2], 40, 48, font, 1, 29, "NO "), 0);
  EXPECT_EQ(text_wrong(p[3], 40, 48, font, 2, 29, "YES"), 0);
  EXPECT_EQ(text_wrong(p[3], 40, 48, font, 1, 7, "F1"), 0);

  // The tune from the start, and again after the switch with its other start value.
  Wav w;
  ASSERT_TRUE(w.load(wav));
  EXPECT_GT(w.rms_at(0.0, 10.0 / 60.0), 50.0);
  EXPECT_GT(w.rms_at(0.5, 1.5), 50.0);
}

TEST(RedpageRun, FullScreenAnswerShowsThePageAtTheTopLeft) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  std::string shot = tmp_path("remake-072-full.png");
  remove_files({shot});
  title_run::Run r = run(PROGRAM, "msgbox=yes;frames=3;shot=2:" + shot, "remake-072-full");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  Picture p;
  ASSERT_TRUE(p.load(shot));
  ASSERT_EQ(p.width, 640);
  ASSERT_EQ(p.height, 480);
  const std::string font = read_text(DATA + "font.bin"), pages = read_text(DATA + "pages.txt");
  int wrong = 0;
  for (int l = 0; l < 14; l++)
    for (int c = 0; c < 39; c++) wrong += cell_wrong(p, 0, 0, font, l, c, pages[(size_t)(l * 40 + c)]);
  EXPECT_EQ(wrong, 0);
}

TEST(RedpageRun, RightClickEscapeAndClosingEndIt) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  expect_endings(PROGRAM, "remake-072", {{"right", "input=10:rdown:300:300;", 2},
                 {"right-options", "input=5:lclick:300:300,10:rdown:300:300;", 2},
                 {"escape", "input=10:key:27:down;", 27},
                 {"close", "", 0}},
                 "msgbox=no;");
}

}  // namespace
