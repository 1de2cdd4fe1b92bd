// The page typer's scene state: a character every second tick, '~' and full
// lines, the page completing on the call after its last position, the 8 s
// hold and the cleared area, a short page not read past, the charsets' last
// characters counting as absent, the scroll strip's glyph pace and wrap, the
// caps and the letters under them.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "fake_clock.h"
#include "typerscroll.h"

extern const typerscroll::TyperScrollTitle typerscroll_remake_441;
extern const typerscroll::TyperScrollTitle typerscroll_remake_454;

namespace typerscroll {
namespace {

const unsigned char* pixel(const unsigned char* buffer, int x, int y) {
  return buffer + 4 * (x + (size_t)y * BUFFER_WIDTH);
}
unsigned rgba(const unsigned char* buffer, int x, int y) {
  const unsigned char* p = pixel(buffer, x, y);
  return (unsigned)p[0] << 24 | p[1] << 16 | p[2] << 8 | p[3];
}
const unsigned BACKGROUND = 0x224444FFu, WHITE = 0xFFFFFFFFu;

// One page of the given text (padded with spaces to its block when shorter).
struct OnePage {
  TyperScrollTitle t;
  std::string text;
  explicit OnePage(const std::string& page, const TyperScrollTitle& base = typerscroll_remake_441) : t(base), text(page) {
    for (int p = 0; p < PAGES; p++) {
      t.pages[p] = text.c_str();
      t.page_sizes[p] = (int)text.size();
    }
  }
};

struct Typer : ::testing::Test {
  void SetUp() override {
    fake_clock::install(1);
    window_width = 640;
    window_height = 512;
    fullscreen = 0;
    fast_frame = 0;
    frame_speed = 1.0f;
    scene_typerscroll_reset(&typerscroll_remake_441);
  }
};

TEST_F(Typer, ACharacterEverySecondTick) {
  std::vector<int> positions;
  for (int tick = 1; tick <= 7; tick++) {
    scene_pagetyper_tick();
    positions.push_back(typer.position);
  }
  EXPECT_EQ(positions, (std::vector<int>{0, 1, 1, 2, 2, 3, 3}));
  // With the fast flag the accumulator grows by 2 x frame_speed.
  scene_typerscroll_reset(&typerscroll_remake_441);
  fast_frame = 1;
  frame_speed = 0.5f;
  for (int tick = 1; tick <= 2; tick++) scene_pagetyper_tick();
  EXPECT_EQ(typer.position, 0);
  scene_pagetyper_tick();
  EXPECT_EQ(typer.position, 1);
}

TEST_F(Typer, LineEndsAndThePageCompletingOnTheCallAfterItsLastPosition) {
  OnePage page("AB~" + std::string(46, ' ') + std::string(49 * 14, 'x'));
  scene_typerscroll_reset(&page.t);
  scene_pagetyper_type_char();
  scene_pagetyper_type_char();
  EXPECT_EQ(typer.column, 2);
  scene_pagetyper_type_char();  // '~' at column 2: to the next line in the same call
  EXPECT_EQ(typer.position, 49);
  EXPECT_EQ(typer.column, 0);
  EXPECT_EQ(typer.line, 1);
  for (int i = 0; i < 49; i++) scene_pagetyper_type_char();
  EXPECT_EQ(typer.column, 49);
  EXPECT_EQ(typer.line, 1) << "a full line takes one more call to advance";
  scene_pagetyper_type_char();
  EXPECT_EQ(typer.line, 2);
  EXPECT_EQ(typer.position, 98);
  int calls = 0;
  while (typer.position < PAGE_CHARACTERS) {
    scene_pagetyper_type_char();
    calls++;
  }
  EXPECT_EQ(calls, 12 * 50 + 49);
  EXPECT_EQ(typer.page_complete, 0);
  scene_pagetyper_type_char();
  EXPECT_EQ(typer.page_complete, 1);
  EXPECT_EQ(typer.page_index, 1);
  EXPECT_EQ(typer.position, 0);
  // Nothing is typed while the page is complete.
  typer.accumulator = 2.0f;
  scene_pagetyper_tick();
  EXPECT_EQ(typer.position, 0);
}

TEST_F(Typer, HoldOfEightSecondsThenTheAreaIsCleared) {
  OnePage page("");
  scene_typerscroll_reset(&page.t);
  while (!typer.page_complete) scene_pagetyper_type_char();
  EXPECT_EQ(pixel(scene_pixels, 300, 100)[3], 255) << "the short page's spaces cover their cells";
  EXPECT_EQ(pixel(scene_pixels, 300, 14)[3], 255);
  EXPECT_EQ(pixel(scene_pixels, 300, 21)[3], 0) << "between the 12-row glyphs and the 15-row line pitch";
  for (int frame = 1; frame <= 480; frame++) {
    fake_clock::step(60);
    scene_typerscroll_hold();
    ASSERT_EQ(typer.page_complete, 1) << frame;
  }
  fake_clock::step(60);
  scene_typerscroll_hold();
  EXPECT_EQ(typer.page_complete, 0);
  for (int y : {CLEAR_TOP, 21, CLEAR_BOTTOM - 1})
    for (int x : {CLEAR_X, 400, CLEAR_X + CLEAR_WIDTH - 1}) EXPECT_EQ(rgba(scene_pixels, x, y), BACKGROUND) << x << "," << y;
  EXPECT_EQ(pixel(scene_pixels, CLEAR_X - 1, 100)[3], 0);
  EXPECT_EQ(pixel(scene_pixels, CLEAR_X + CLEAR_WIDTH, 100)[3], 0);
  EXPECT_EQ(pixel(scene_pixels, 300, CLEAR_BOTTOM)[3], 0);
}

TEST_F(Typer, LastCharsetCharacterAndCharactersOutsideItLeaveTheirCellEmpty) {
  EXPECT_EQ(scene_typerscroll_glyph(',', PAGE_CHARSET), -1);
  EXPECT_EQ(scene_typerscroll_glyph(')', SCROLL_CHARSET), -1);
  EXPECT_EQ(scene_typerscroll_glyph('-', PAGE_CHARSET), -1);
  EXPECT_EQ(scene_typerscroll_glyph('A', PAGE_CHARSET), 1);
  EXPECT_EQ(scene_typerscroll_glyph(';', PAGE_CHARSET), 71);
  OnePage page(",-A");
  scene_typerscroll_reset(&page.t);
  for (int i = 0; i < 3; i++) scene_pagetyper_type_char();
  EXPECT_EQ(typer.column, 3) << "absent characters still take a column";
  for (int column : {0, 1}) {
    int any = 0;
    for (int y = PAGE_Y; y < PAGE_Y + 12; y++)
      for (int x = PAGE_X + 8 * column; x < PAGE_X + 8 * column + 8; x++) any += pixel(scene_pixels, x, y)[3];
    EXPECT_EQ(any, 0) << column;
  }
  int white = 0;
  for (int y = PAGE_Y; y < PAGE_Y + 12; y++)
    for (int x = PAGE_X + 16; x < PAGE_X + 24; x++) white += rgba(scene_pixels, x, y) == WHITE;
  EXPECT_GT(white, 5);
  // Glyph numbers outside the sheet draw nothing; the glyph clips at 640 x 256.
  std::memset(scene_pixels, 0, sizeof scene_pixels);
  for (int glyph : {-1, SHEET_GLYPHS, 500}) scene_pagetyper_put_glyph(0, 0, 100, 100, glyph);
  scene_pagetyper_put_glyph(0, 0, 636, 250, 1);
  int written = 0, outside = 0;
  for (int y = 0; y < 270; y++)
    for (int x = 0; x < 660; x++) {
      int a = pixel(scene_pixels, x, y)[3];
      written += a != 0;
      outside += a != 0 && !(x >= 636 && x < 640 && y >= 250 && y < 256);
    }
  EXPECT_EQ(written, 24);
  EXPECT_EQ(outside, 0);
}

TEST_F(Typer, ScrollGlyphsEnterEveryEightStepsAndTheTextWraps) {
  TyperScrollTitle t = typerscroll_remake_441;
  const char text[] = "A)Bz";  // ')' shows glyph 0 (blank); the last byte is never shown
  t.scroll_text = text;
  t.scroll_length = 4;
  scene_typerscroll_reset(&t);
  std::vector<int> entered;
  for (int step = 1; step <= 40; step++) {
    int before = scroller.text_position;
    scene_scroll_step();
    if (scroller.text_position != before) entered.push_back(step);
  }
  EXPECT_EQ(entered, (std::vector<int>{9, 17, 25, 33}));
  EXPECT_EQ(scroller.text_position, 1) << "A, ), B, then A again: wraps at length - 1";
  // Moving down a row a step: the first glyph ('A', entered at rows 3..10 on
  // step 9 and moved down with that step) lies at rows 4 + 31 .. 11 + 31.
  int set = 0;
  for (int row = 35; row <= 42; row++)
    for (int c = 0; c < STRIP_WIDTH; c++) set += strip[row * STRIP_WIDTH + c];
  EXPECT_GT(set, 10);
  for (int row = 27; row <= 34; row++)
    for (int c = 0; c < STRIP_WIDTH; c++) EXPECT_EQ(strip[row * STRIP_WIDTH + c], 0) << "')' is blank";
  // On screen: set bytes white, clear ones transparent background.
  EXPECT_EQ(rgba(scene_pixels, STRIP_X + 3, 300), 0u) << "rows past 249 are not shown";
  int white = 0;
  for (int y = 35; y <= 42; y++)
    for (int x = STRIP_X; x < STRIP_X + 8; x++) white += rgba(scene_pixels, x, y) == WHITE;
  EXPECT_EQ(white, set);
  EXPECT_EQ(rgba(scene_pixels, STRIP_X, 30), 0x22444400u);
}

TEST_F(Typer, CapsAreYellowAndLettersUnderThemShowTheBackground) {
  scene_vscroll_build_pictures();
  for (int y : {0, 11, 242, 253}) EXPECT_EQ(rgba(picture_pixels, 626, y), 0xBBAA00FFu) << y;
  EXPECT_EQ(rgba(picture_pixels, 626, 5), 0x224444FFu) << "the cap's inside, entry 0, opaque";
  std::memset(strip, 1, sizeof strip);
  scene_vscroll_strip_to_rgba(STRIP_X, 0);
  EXPECT_EQ(rgba(scene_pixels, 623, 1), BACKGROUND);
  EXPECT_EQ(rgba(scene_pixels, 623, 100), WHITE);
  EXPECT_EQ(rgba(scene_pixels, 623, 245), BACKGROUND);
}

TEST_F(Typer, TimedStepRunsWhenTheCountdownFallsBelowZero) {
  std::vector<int> steps;
  int before = 0, count = 0;
  for (int frame = 0; frame < 6; frame++) {
    scene_scroll_timed_step(0.25f);  // 0.375 a call: a step on every third call
    count += scroller.countdown != before;
    before = scroller.countdown;
    steps.push_back(count);
  }
  EXPECT_EQ(steps, (std::vector<int>{0, 0, 1, 1, 1, 2}));
}

TEST_F(Typer, SilentMemberHasNoModuleAndItsOwnScrollText) {
  EXPECT_EQ(typerscroll_remake_454.module, nullptr);
  EXPECT_EQ(typerscroll_remake_454.scroll_length, 213);
  EXPECT_EQ(typerscroll_remake_441.scroll_length, 128);
  EXPECT_NE(std::string(typerscroll_remake_454.pages[0], 40), std::string(typerscroll_remake_441.pages[0], 40));
}

}  // namespace
}  // namespace typerscroll
