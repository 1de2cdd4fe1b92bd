// The rainbow page typers run headless: the start-up dialog, the rainbow rows
// with their colours running apart, the page in its blue-white gradient over
// its shadow, the scroller in blue, the tune from the first frame; the pages
// change every 6 s at 20, 60 and 600 frames a second; the titles end on
// closing (0), Escape (27) and a left click (1).
#include <gtest/gtest.h>

#include <string>

#include "title_run.h"

using namespace title_run;

namespace {

struct Member {
  const char* name;
};

const Member MEMBERS[] = {{"remake-017"}, {"remake-022"}, {"remake-023"}, {"remake-029"}, {"remake-031"},
                          {"remake-033"}, {"remake-034"}, {"remake-035"}, {"remake-036"}, {"remake-038"}};

std::string program(const Member& m) { return std::string(TITLES_BIN) + "/" + m.name; }
std::string built(const Member& m, const char* file) {
  return std::string(TITLES_BUILD) + "/" + m.name + "/" + file;
}

constexpr int COLUMNS = 15, ROWS = 10, PAGE_CHARS = 150;
const char CHARSET[] = "abcdefghijklmnopqrstuvwxyz0123456789     !'~()+,-./:;<=>?   ";

// The rainbow: eight ramps of nine colours from blue, steps of 34.
unsigned rainbow(int i) {
  int ramp = i / 9, k = i % 9;
  int up = k == 8 ? 255 : 34 * k, down = k == 8 ? 0 : 255 - 34 * k;
  int c[8][3] = {{0, up, 255}, {0, 255, down}, {up, 255, 0}, {255, down, 0},
                 {255, 0, up}, {down, 0, 255}, {0, 0, down}, {0, 0, up}};
  return (unsigned)c[ramp][0] << 16 | (unsigned)c[ramp][1] << 8 | (unsigned)c[ramp][2];
}

// Page row i (0..159): blue brightening by 17 in red and green to white at
// row 79, then back.
unsigned page_colour(int i) {
  if (i >= 80) i = 159 - i;
  unsigned v = 17u * (unsigned)(i * 16 / 80);
  return v << 16 | v << 8 | 255u;
}

class RainbowRun : public ::testing::TestWithParam<Member> {
 protected:
  void SetUp() override {
    if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
    font = read_text(built(GetParam(), "font.bin"));
    pages = read_text(built(GetParam(), "pages.txt"));
    ASSERT_EQ(font.size(), 60u * 192u);
    ASSERT_GE(pages.size(), 3u * PAGE_CHARS);
  }
  // Cells of page `entry` (1 = the first page) in rows first_row..9 whose set
  // glyph pixels do not show the page colour of their row.
  int wrong_cells(const Picture& p, int cx, int cy, int entry, int first_row) {
    int wrong = 0;
    for (int r = first_row; r < ROWS; r++)
      for (int c = 0; c < COLUMNS; c++) {
        int glyph = (int)(strchr(CHARSET, pages[(size_t)(entry - 1) * PAGE_CHARS + r * COLUMNS + c]) - CHARSET);
        bool bad = false;
        for (int y = 0; y < 12; y++)
          for (int x = 0; x < 16; x++) {
            if (!font[(size_t)glyph * 192 + y * 16 + x]) continue;
            int bx = 24 + 16 * c + x, by = 2 + 16 * r + y;
            if (bx <= 24) continue;  // the page's left edge column is never drawn
            if (p.pixel(cx + 32 + 2 * bx, cy + 30 + 2 * by) != page_colour(by - 2)) bad = true;
          }
        wrong += bad;
      }
    return wrong;
  }
  std::string font, pages;
};

TEST_P(RainbowRun, RainbowPageScrollerAndTune) {
  const Member& m = GetParam();
  std::string a = tmp_path(std::string(m.name) + "-20.png"), b = tmp_path(std::string(m.name) + "-340.png");
  std::string wav = tmp_path(std::string(m.name) + ".wav");
  remove_files({a, b, wav});
  title_run::Run r = run(program(m), "frames=340;shot=20:" + a + ",340:" + b + ";wav=" + wav, std::string(m.name) + "-run");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  Picture p, q;
  ASSERT_TRUE(p.load(a));
  ASSERT_TRUE(q.load(b));
  ASSERT_EQ(p.width, 720);
  ASSERT_EQ(p.height, 576);  // the client area is exactly the window size
  const int cx = 40, cy = 48;

  // The rows of 16-pixel segments: after frame N the tables have rotated
  // (N - 1) / 3 times (countdown 2.0 falling by 1 a frame), the top one
  // towards the front, the bottom one towards the back.
  for (auto shot : {std::make_pair(&p, 20), std::make_pair(&q, 340)}) {
    int turns = (shot.second - 1) / 3;
    for (int k = 0; 16 * k < 720; k++) {
      EXPECT_EQ(shot.first->pixel(16 * k + 8, cy + 26), rainbow((k + turns) % 72)) << k;
      EXPECT_EQ(shot.first->pixel(16 * k + 8, cy + 422), rainbow(((k - turns) % 72 + 72) % 72)) << k;
    }
  }

  // Frame 20: rows 1..9 still show the first page; frame 340: the second page
  // has replaced it everywhere.
  EXPECT_EQ(wrong_cells(p, cx, cy, 1, 1), 0);
  EXPECT_EQ(wrong_cells(q, cx, cy, 2, 0), 0);
  // Page colours (blue to pale, stars are grey) only on the page; the shadow
  // lies 2 pixels up and left, dark blue.
  Box text{1 << 30, 1 << 30, -1, -1};
  for (int y = cy + 28; y < cy + 360; y++)  // below the top rainbow row
    for (int x = 0; x < 720; x++) {
      unsigned c = q.pixel(x, y);
      if ((c & 0xFF) != 0xFF || (c >> 16) != ((c >> 8) & 0xFF) || (c >> 16) == 0xFF) continue;
      text.x0 = std::min(text.x0, x);
      text.y0 = std::min(text.y0, y);
      text.x1 = std::max(text.x1, x + 1);
      text.y1 = std::max(text.y1, y + 1);
    }
  EXPECT_GE(text.x0, cx + 32 + 2 * 25);
  EXPECT_LE(text.x1, cx + 32 + 2 * 264);
  EXPECT_GE(text.y0, cy + 30 + 2 * 2);
  EXPECT_LE(text.y1, cy + 30 + 2 * 162);
  int shadow = 0;
  for (int y = cy + 28; y < cy + 360; y++)
    for (int x = cx + 78; x < cx + 560; x++) {
      unsigned c = q.pixel(x, y);
      shadow += c >= 0x8C && c <= 0x90;
    }
  EXPECT_GT(shadow, 500);

  // The scroller: the unswayed copy in full blue on x 170..551, y 424..447.
  Box blue{1 << 30, 1 << 30, -1, -1};
  for (int y = cy + 360; y < cy + 420; y++)
    for (int x = 0; x < 720; x++)
      if (p.pixel(x, y) == 0x0000FF) {
        blue.x0 = std::min(blue.x0, x);
        blue.y0 = std::min(blue.y0, y);
        blue.x1 = std::max(blue.x1, x + 1);
        blue.y1 = std::max(blue.y1, y + 1);
      }
  EXPECT_GE(blue.x0, cx + 128 + 2);
  EXPECT_LE(blue.x1, cx + 128 + 384);
  EXPECT_GE(blue.y0, cy + 376);
  EXPECT_LE(blue.y1, cy + 376 + 24);
  EXPECT_GT(blue.x1 - blue.x0, 300);

  Wav w;
  ASSERT_TRUE(w.load(wav));
  EXPECT_GT(w.rms_at(0.02, 0.3), 100.0);
  EXPECT_GT(w.rms_at(5.0, 0.5), 100.0);
}

// The page timer is on the clock: at 20 and 600 frames a second the second
// change has begun by 6.25 s and rows 1..9 show the second page, as at 60.
// The members share the code, so one of them runs at the other rates.
TEST_P(RainbowRun, PagesChangeOnTheClockAtOtherRates) {
  const Member& m = GetParam();
  if (std::string(m.name) != "remake-017") GTEST_SKIP() << "run by remake-017 for the family";
  for (int fps : {20, 600}) {
    int n = fps * 25 / 4;
    std::string shot = tmp_path(std::string(m.name) + "-fps" + std::to_string(fps) + ".png");
    remove_files({shot});
    title_run::Run r = run(program(m), "fps=" + std::to_string(fps) + ";dialog=503,500;frames=" + std::to_string(n) +
                                ";shot=" + std::to_string(n) + ":" + shot,
                std::string(m.name) + "-fps" + std::to_string(fps));
    ASSERT_EQ(r.exit_code, 0) << fps << r.err;
    Picture p;
    ASSERT_TRUE(p.load(shot));
    EXPECT_EQ(wrong_cells(p, 40, 48, 2, 1), 0) << fps;
  }
}

TEST_P(RainbowRun, FullScreenAndEndings) {
  const Member& m = GetParam();
  std::string full = tmp_path(std::string(m.name) + "-full.png");
  remove_files({full});
  title_run::Run r = run(program(m), "dialog=505,500;frames=4;shot=4:" + full, std::string(m.name) + "-full");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  Picture p;
  ASSERT_TRUE(p.load(full));
  // Full screen takes the 640 x 480 mode without asking and puts the scene at
  // 0, 0: the rainbow rows at 26-27 and 422-423.
  EXPECT_EQ(r.err.find("Use Windowed Mode Instead?"), std::string::npos) << r.err;
  ASSERT_EQ(p.width, 640);
  ASSERT_EQ(p.height, 480);
  for (int y : {26, 27}) {
    EXPECT_EQ(p.pixel(8, y), rainbow(1)) << y;  // one turn after frame 4
    EXPECT_EQ(p.pixel(632, y), rainbow(40)) << y;
  }
  for (int y : {422, 423}) EXPECT_EQ(p.pixel(8, y), rainbow(71)) << y;
  EXPECT_NE(p.pixel(8, 25), rainbow(1));
  EXPECT_NE(p.pixel(8, 421), rainbow(71));

  struct {
    const char* tag;
    const char* input;
    int exit_code;
  } endings[] = {{"escape", "input=5:key:27:down", 27}, {"click", "input=5:lclick:300:300", 1}};
  for (auto& e : endings) {
    std::string late = tmp_path(std::string(m.name) + "-" + e.tag + ".png");
    remove_files({late});
    title_run::Run end = run(program(m), std::string("frames=40;") + e.input + ";input=3:move:10:10;shot=20:" + late,
                  std::string(m.name) + "-" + e.tag);
    EXPECT_EQ(end.exit_code, e.exit_code) << e.tag << end.err;
    EXPECT_FALSE(file_exists(late)) << e.tag;
  }
}

INSTANTIATE_TEST_SUITE_P(Titles, RainbowRun, ::testing::ValuesIn(MEMBERS),
                         [](const ::testing::TestParamInfo<Member>& i) {
                           std::string n = i.param.name;
                           return n.substr(n.size() - 3);
                         });

}  // namespace
