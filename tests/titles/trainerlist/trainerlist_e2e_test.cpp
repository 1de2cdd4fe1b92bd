// remake-037 runs headless: the rainbow lines, the highlight bar under the
// line the mouse points at, the option words the buttons switch, the stars,
// the scroller and the tune; the buttons on the start line and Escape end it.
#include <gtest/gtest.h>

#include <string>

#include "title_run.h"

using namespace title_run;

namespace {

const std::string PROGRAM = std::string(TITLES_BIN) + "/remake-037";

class ListRun : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  }
};

// Windowed: scale 2, segments 16 pixels wide, lines at 4, 48 and 438, the
// option rows 32 high from 84, the text quad from (32, 52).
TEST_F(ListRun, LinesBarWordsStarsAndScroller) {
  std::string a = tmp_path("remake-037-a.png"), b = tmp_path("remake-037-b.png"), wav = tmp_path("remake-037.wav");
  remove_files({a, b, wav});
  title_run::Run r = run(PROGRAM,
                         "frames=130;input=10:move:300:190,40:lclick:300:190,80:move:300:120;shot=60:" + a +
                             ",120:" + b + ";wav=" + wav,
                         "remake-037");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  Picture p, q;
  ASSERT_TRUE(p.load(a));
  ASSERT_TRUE(q.load(b));
  ASSERT_EQ(p.width, 704);
  ASSERT_EQ(p.height, 512);
  for (int y : {4, 5, 48, 49, 438, 439}) {
    EXPECT_EQ(p.pixel(8, y), 0x00FFFFu) << y;     // segment 0
    EXPECT_EQ(p.pixel(16 * 4 + 8, y), 0x00FFEEu) << y;
    EXPECT_EQ(p.pixel(16 * 45 + 8, y), 0u) << y;  // 46 segments end at 736: beyond the window
    EXPECT_EQ(p.pixel(16 * 43 + 8, y), 0x00FFFFu) << y;
  }
  // The bar under option 4 (mouse y 190: (190 - 84) / 32 = 3): rows 180..211.
  auto blue_rows = [](const Picture& s, int y0, int y1) {
    int n = 0;
    for (int y = y0; y < y1; y++)
      for (int x = 0; x < 704; x++) {
        unsigned c = s.pixel(x, y);
        n += c && (c & 0xFFFF00u) == 0 && (c & 0xFF) >= 0x88;
      }
    return n;
  };
  EXPECT_GT(blue_rows(p, 180, 212), 1000);
  EXPECT_EQ(blue_rows(p, 120, 176), 0);
  EXPECT_GT(blue_rows(q, 116, 148), 1000);  // moved to option 2
  // Option 4 switched off by the left click: " NO" (its first cell blank) at x 544..591.
  // Glyph pixels (red or green) of a word cell; the bar below them is blue.
  auto cell = [](const Picture& s, int line, int k) {
    int n = 0;
    for (int y = 52 + 32 * line; y < 52 + 32 * line + 32; y++)
      for (int x = 32 + 512 + 16 * k; x < 32 + 528 + 16 * k; x++) n += (s.pixel(x, y) & 0xFFFF00u) != 0;
    return n;
  };
  EXPECT_EQ(cell(p, 4, 0), 0);
  EXPECT_GT(cell(p, 4, 1), 20);
  EXPECT_GT(cell(p, 3, 0), 20);  // "YES"
  // Stars in their cyan layers between the lines.
  int stars = 0;
  for (int y = 52; y < 436; y++)
    for (int x = 0; x < 704; x++) {
      unsigned c = p.pixel(x, y);
      stars += c == 0x00BBBB || c == 0x00DDDD || c == 0x00FFFF;
    }
  EXPECT_GT(stars, 20);
  EXPECT_TRUE(rect_empty(p, Box{0, 60, 32, 430}));  // stars from x 32 on
  // The scroller from y 12, 44 rows, text coming in from the right.
  EXPECT_GT(lit_pixels(p, Box{0, 14, 704, 56}), 200);
  Wav w;
  ASSERT_TRUE(w.load(wav));
  EXPECT_GT(w.rms_at(0.02, 0.3), 100.0);
}

// Full screen (800 x 600, taken without asking) at scale 2.5: unit 3, so
// segments of 18 pixels; lines at rows 5, 60 and 547 (2 s, 24 s, 219 s) two
// rows high; the bar under the mouse's option: y3 = 105, rows of 40.
TEST_F(ListRun, FullScreenAtTwoAndAHalfTimes) {
  std::string a = tmp_path("remake-037-fs.png");
  remove_files({a});
  title_run::Run r = run(PROGRAM, "dialog=505,500;frames=60;input=10:move:300:190;shot=60:" + a, "remake-037-fs");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.err.find("Use Windowed Mode Instead?"), std::string::npos) << r.err;
  Picture p;
  ASSERT_TRUE(p.load(a));
  ASSERT_EQ(p.width, 800);
  ASSERT_EQ(p.height, 600);
  const struct {
    int segment;
    unsigned colour;
  } segments[] = {{0, 0x00FFFF}, {3, 0x00FFFF}, {4, 0x00FFEE}, {5, 0x00EEDD}, {43, 0x00FFFF}};
  for (int y : {5, 6, 60, 61, 547, 548}) {
    for (auto& g : segments) {
      EXPECT_EQ(p.pixel(18 * g.segment, y), g.colour) << g.segment << " row " << y;
      EXPECT_EQ(p.pixel(18 * g.segment + 17, y), g.colour) << g.segment << " row " << y;
    }
    EXPECT_EQ(p.pixel(799, y), 0x00FFFFu) << y;  // segment 44 runs past the edge
  }
  for (int y : {4, 7, 59, 62, 546, 549}) EXPECT_EQ(p.pixel(9, y), 0u) << y;
  // Mouse y 190: (190 - 105) / 40 = 2, the bar on rows 185..224.
  auto bar_row = [&](int y) {
    int n = 0;
    for (int x = 0; x < p.width; x++) {
      unsigned c = p.pixel(x, y);
      n += c && (c & 0xFFFF00u) == 0 && (c & 0xFF) >= 0x88;
    }
    return n > 20;
  };
  for (int y = 62; y < 546; y++) EXPECT_EQ(bar_row(y), y >= 185 && y < 225) << y;
}

TEST_F(ListRun, EndsOnTheStartLineAndOnEscape) {
  std::string late = tmp_path("remake-037-late.png");
  const struct {
    const char* tag;
    std::string input;
    int exit_code;
  } endings[] = {
      {"left", "input=5:move:300:430,10:lclick:300:430", 0},  // the button release is the last message
      {"right", "input=5:move:300:430,10:rdown:300:430", 2},
      {"escape", "input=10:key:27:down", 27},
  };
  for (auto& e : endings) {
    remove_files({late});
    title_run::Run r = run(PROGRAM, "frames=60;" + e.input + ";shot=30:" + late, std::string("remake-037-") + e.tag);
    EXPECT_EQ(r.exit_code, e.exit_code) << e.tag << r.err;
    EXPECT_FALSE(file_exists(late)) << e.tag;
  }
  // A left click elsewhere does not end it.
  remove_files({late});
  title_run::Run r = run(PROGRAM, "frames=60;input=5:move:300:100,10:lclick:300:100;shot=30:" + late, "remake-037-stay");
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_TRUE(file_exists(late));
}

}  // namespace
