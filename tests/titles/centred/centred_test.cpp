// The centred pages' state: measuring (line starts, empty lines), printing
// (place, shadow, colours, clipping at the page's columns and rows), the
// stored wave and its pacing, the page cycle at the design rate and with a
// slower frame, the right press and when it is refused, the page order,
// placement in a window and in full screen, and every member's data.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "centred.h"
#include "scene_shell.h"
#include "shell.h"

using namespace centred;

extern const centred::CentredData centred_remake_249;
extern const centred::CentredData centred_remake_255;
extern const centred::CentredData centred_remake_257;
extern const centred::CentredData centred_remake_262;
extern const centred::CentredData centred_remake_264;
extern const centred::CentredData centred_remake_267;
extern const centred::CentredData centred_remake_280;
extern const centred::CentredData centred_remake_283;
extern const centred::CentredData centred_remake_285;
extern const centred::CentredData centred_remake_286;
extern const centred::CentredData centred_remake_290;
extern const centred::CentredData centred_remake_296;
extern const centred::CentredData centred_remake_297;
extern const centred::CentredData centred_remake_298;
extern const centred::CentredData centred_remake_299;
extern const centred::CentredData centred_remake_311;
extern const centred::CentredData centred_remake_315;
extern const centred::CentredData centred_remake_316;
extern const centred::CentredData centred_remake_320;
extern const centred::CentredData centred_remake_322;
extern const centred::CentredData centred_remake_323;
extern const centred::CentredData centred_remake_325;
extern const centred::CentredData centred_remake_326;
extern const centred::CentredData centred_remake_327;
extern const centred::CentredData centred_remake_328;
extern const centred::CentredData centred_remake_329;
extern const centred::CentredData centred_remake_330;
extern const centred::CentredData centred_remake_331;
extern const centred::CentredData centred_remake_332;
extern const centred::CentredData centred_remake_333;
extern const centred::CentredData centred_remake_334;
extern const centred::CentredData centred_remake_336;
extern const centred::CentredData centred_remake_338;
extern const centred::CentredData centred_remake_339;
extern const centred::CentredData centred_remake_341;
extern const centred::CentredData centred_remake_342;
extern const centred::CentredData centred_remake_344;
extern const centred::CentredData centred_remake_345;

namespace {

struct Member {
  int number;
  const CentredData* data;
  CentredForm form;
};
const Member MEMBERS[] = {
    {249, &centred_remake_249, FORM_CYCLE},
    {255, &centred_remake_255, FORM_SWING_HALF},
    {257, &centred_remake_257, FORM_CYCLE},
    {262, &centred_remake_262, FORM_CYCLE},
    {264, &centred_remake_264, FORM_CYCLE},
    {267, &centred_remake_267, FORM_CYCLE},
    {280, &centred_remake_280, FORM_CYCLE},
    {283, &centred_remake_283, FORM_SWING},
    {285, &centred_remake_285, FORM_CYCLE},
    {286, &centred_remake_286, FORM_CYCLE},
    {290, &centred_remake_290, FORM_CYCLE},
    {296, &centred_remake_296, FORM_CYCLE},
    {297, &centred_remake_297, FORM_SWING},
    {298, &centred_remake_298, FORM_CYCLE},
    {299, &centred_remake_299, FORM_CYCLE},
    {311, &centred_remake_311, FORM_CYCLE},
    {315, &centred_remake_315, FORM_CYCLE},
    {316, &centred_remake_316, FORM_CYCLE},
    {320, &centred_remake_320, FORM_SWING},
    {322, &centred_remake_322, FORM_CYCLE},
    {323, &centred_remake_323, FORM_CYCLE},
    {325, &centred_remake_325, FORM_CYCLE},
    {326, &centred_remake_326, FORM_STILL},
    {327, &centred_remake_327, FORM_STILL},
    {328, &centred_remake_328, FORM_STILL},
    {329, &centred_remake_329, FORM_STILL},
    {330, &centred_remake_330, FORM_STILL},
    {331, &centred_remake_331, FORM_STILL},
    {332, &centred_remake_332, FORM_LETTERBOX},
    {333, &centred_remake_333, FORM_STILL},
    {334, &centred_remake_334, FORM_STILL},
    {336, &centred_remake_336, FORM_STILL},
    {338, &centred_remake_338, FORM_STILL},
    {339, &centred_remake_339, FORM_STILL},
    {341, &centred_remake_341, FORM_STILL},
    {342, &centred_remake_342, FORM_STILL},
    {344, &centred_remake_344, FORM_STILL},
    {345, &centred_remake_345, FORM_STILL},
};

// A font of solid 8 x 8 cells: every glyph fills its cell.
unsigned char solid_font[WIDE_FONT_W * GLYPH];

CentredData current;

void start_with(CentredForm form, const char* pages, int full = 0) {
  memset(solid_font, 1, sizeof solid_font);
  current = CentredData{form, solid_font, form == FORM_SWING || form == FORM_SWING_HALF ? NARROW_FONT_W : WIDE_FONT_W,
                        pages, {17, 17, 51}, {187, 204, 221}, nullptr, 0};
  if (form == FORM_LETTERBOX) current.text[0] = current.text[1] = 170;
  centred_data = &current;
  start_scene_shell(full ? 640 : 720, full ? 480 : 576, full);
  scene_pages_setup();
}

const unsigned char* pixel(int x, int y) { return text_buffer + 4 * (x + PAGE_BUFFER_W * y); }
bool lit(int x, int y) { return pixel(x, y)[3] != 0; }
bool text_at(int x, int y) {
  const unsigned char* p = pixel(x, y);
  return p[0] == current.text[0] && p[1] == current.text[1] && p[2] == current.text[2] && p[3] == 255;
}
bool shadow_at(int x, int y) {
  const unsigned char* p = pixel(x, y);
  return p[0] == 0 && p[1] == 0 && p[2] == 0 && p[3] == 255;
}
int lit_rows_below(int row) {
  int n = 0;
  for (int y = row; y < PAGE_BUFFER_ROWS; y++)
    for (int x = 0; x < PAGE_BUFFER_W; x++) n += lit(x, y);
  return n;
}
int lit_columns_from(int column) {
  int n = 0;
  for (int y = 0; y < PAGE_BUFFER_ROWS; y++)
    for (int x = column; x < PAGE_BUFFER_W; x++) n += lit(x, y);
  return n;
}

const char FOUR[] = "A~@B~@C~@D~@";

// Frames of the cycle until it stops fading in (at most `most`).
int frames_until_shown(int most = 100000) {
  for (int f = 1; f <= most; f++) {
    scene_pages_cycle_step();
    if (!cycle.fading_in) return f;
  }
  return -1;
}
int frames_until_page(int page, int most = 100000) {
  for (int f = 1; f <= most; f++) {
    scene_pages_cycle_step();
    if (cycle.page_index == page) return f;
  }
  return -1;
}

TEST(CentredMeasure, LineStartsOnTheGridAndEmptyLines) {
  start_with(FORM_CYCLE, "AB~~ABCD~" "12345678901234567890123456789012345678901234567890123456789012345678901234567890~@"
                         "X~@Y~@Z~@");
  EXPECT_EQ(page_line_x[0], 312);
  EXPECT_EQ(page_line_x[1], 320);  // an empty line
  EXPECT_EQ(page_line_x[2], 304);
  EXPECT_EQ(page_line_x[3], 0);    // 80 characters
  EXPECT_EQ(page_line_x[4], 320);  // the line of the '@'
  EXPECT_EQ(page_line_x[LINE_SLOTS], 316);
  EXPECT_EQ(page_line_x[3 * LINE_SLOTS], 316);
}

TEST(CentredPrint, ShadowBelowRightTextAboveLeftLinePitchNine) {
  start_with(FORM_CYCLE, "A~~B~@B~@C~@D~@");
  // Line 0 at x 316: shadow from (316, 2), text from (314, 0), drawn over it.
  EXPECT_TRUE(text_at(314, 0));
  EXPECT_TRUE(text_at(321, 7));
  EXPECT_TRUE(shadow_at(322, 8));
  EXPECT_TRUE(shadow_at(323, 9));
  EXPECT_FALSE(lit(313, 0));
  EXPECT_FALSE(lit(324, 9));
  EXPECT_FALSE(lit(322, 1));
  // The empty line takes its slot: line 2 starts 18 rows down.
  EXPECT_FALSE(lit(318, 12));
  EXPECT_TRUE(text_at(314, 18));
  EXPECT_TRUE(shadow_at(323, 27));
  EXPECT_EQ(cycle.page_written, 1);
}

TEST(CentredPrint, ClippedToTheSixHundredFortyColumnsAndThePageRows) {
  std::string wide(80, 'W');
  std::string page = wide + "~";
  for (int l = 1; l < 29; l++) page += "Q~";
  page += "@";
  std::string pages = page + "B~@C~@D~@";
  start_with(FORM_CYCLE, pages.c_str());
  EXPECT_TRUE(text_at(0, 0));       // the text pass from x -2 is cut at column 0
  EXPECT_TRUE(shadow_at(639, 9));   // the last shadow column
  EXPECT_EQ(lit_columns_from(640), 0);
  EXPECT_EQ(lit_rows_below(SWING_ROWS), 0);  // line 28 (rows 252..) is cut at 256
  EXPECT_TRUE(lit(316, 255));

  start_with(FORM_STILL, page.c_str());  // page top 0: the first text row lies at -2
  EXPECT_TRUE(text_at(0, 0));
  EXPECT_TRUE(text_at(0, 5));
  EXPECT_TRUE(shadow_at(639, 7));
  EXPECT_EQ(lit_rows_below(STILL_ROWS), 0);
  EXPECT_TRUE(lit(316, 199));
  EXPECT_EQ(lit_columns_from(640), 0);
}

// Characters without a glyph in the title's sheet (below the space, or past
// 'Z' in the 59-glyph sheet) only take their column; lines past the 30 slots
// of a page are neither measured nor printed, and the next page keeps its own.
TEST(CentredPrint, CharactersOutsideTheSheetAndLinesPastTheSlotsSkipped) {
  start_with(FORM_SWING, "@");
  std::vector<unsigned char> narrow(NARROW_FONT_W * GLYPH, 1);  // exactly the sheet: reads past it are caught
  current.font = narrow.data();
  current.pages = "[z\x7f\x01~Z~@";
  scene_pages_setup();
  for (int y = 0; y < LINE_PITCH; y++)
    for (int x = 0; x < PAGE_W; x++) ASSERT_FALSE(lit(x, y)) << x << "," << y;
  EXPECT_TRUE(text_at(316, 9));  // 'Z', the sheet's last glyph, on line 1
  EXPECT_TRUE(shadow_at(323, 18));

  std::string many;
  for (int l = 0; l < 40; l++) many += "Q~";
  many += "@AB~@C~@D~@";
  start_with(FORM_CYCLE, many.c_str());
  EXPECT_EQ(page_line_x[LINE_SLOTS - 1], 316);
  EXPECT_EQ(page_line_x[LINE_SLOTS], 312);  // page 1's first line
  EXPECT_EQ(lit_rows_below(SWING_ROWS), 0);
}

TEST(CentredWave, TableSpansTheDrumAndRepeatsEvery64Frames) {
  start_with(FORM_SWING, "A~@");
  int low = 1000, high = -1;
  for (int e = 0; e < WAVE_ENTRIES; e++) {
    low = std::min(low, line_wave_table[e]);
    high = std::max(high, line_wave_table[e]);
    if (e + WAVE_PERIOD * STRIPS < WAVE_ENTRIES) {
      ASSERT_EQ(line_wave_table[e], line_wave_table[e + WAVE_PERIOD * STRIPS]) << e;
    }
  }
  EXPECT_EQ(low, WAVE_TOP);
  EXPECT_EQ(high, WAVE_BOTTOM);
  // A step loads the next nine values doubled; after the last frame the first.
  for (int f = 0; f < WAVE_FRAMES; f++) {
    scene_pages_wave_step();
    ASSERT_EQ(wave_index % STRIPS, 0);
    for (int i = 0; i < STRIPS; i++) ASSERT_EQ(strip_y[i], 2 * line_wave_table[f * STRIPS + i]);
  }
  EXPECT_EQ(wave_index, 0);
  // Strips stay inside 424 rows of the scene: 40 .. 406 + 18.
  EXPECT_GE(2 * low, 40);
  EXPECT_LE(2 * high + 18, 424);
}

struct TickCase {
  CentredForm form;
  int fast;
  float speed;
  int frames_a_step;
};
const TickCase TICKS[] = {
    {FORM_SWING_HALF, 0, 1.0f, 1}, {FORM_SWING_HALF, 0, 0.1f, 1},  // the fixed half unless the fast flag is set
    {FORM_SWING_HALF, 1, 0.1f, 10}, {FORM_SWING_HALF, 0, 3.0f, 1},
    {FORM_SWING, 0, 1.0f, 1},       {FORM_SWING, 0, 0.1f, 10},     // always by frame_speed
    {FORM_SWING, 1, 0.1f, 10},      {FORM_SWING, 0, 0.25f, 4},
};

TEST(CentredWave, SinglePageTickPacing) {
  for (const TickCase& t : TICKS) {
    start_with(t.form, "A~@");
    fast_frame = t.fast;
    frame_speed = t.speed;
    std::vector<int> steps;
    for (int f = 1; f <= 40; f++) {
      int before = wave_index;
      scene_pages_wave_tick();
      if (wave_index != before) steps.push_back(f);
    }
    ASSERT_EQ((int)steps.size(), 40 / t.frames_a_step) << t.form << " " << t.speed;
    EXPECT_EQ(steps[0], t.frames_a_step) << t.form << " " << t.speed;
  }
}

TEST(CentredCycle, FadeInFiftyFramesThenTheWaveEveryFrame) {
  start_with(FORM_CYCLE, FOUR);
  EXPECT_EQ(cycle.page_alpha, 0.0f);
  EXPECT_EQ(cycle.fading_in, 1);
  // 50 steps of 0.02 (one more where the float sum falls short of 1)
  const int f = frames_until_shown();
  EXPECT_GE(f, 50);
  EXPECT_LE(f, 51);
  EXPECT_EQ(cycle.page_alpha, 1.0f);
  EXPECT_EQ(wave_index, f * STRIPS);  // the wave ran while the page faded in
  scene_pages_cycle_step();
  EXPECT_EQ(wave_index, (f + 1) * STRIPS);
}

TEST(CentredCycle, RightPressRefusedWhileFadingInOrPending) {
  start_with(FORM_CYCLE, FOUR);
  scene_pages_cycle_step();
  scene_pages_right_click();
  EXPECT_EQ(cycle.page_change_request, 0);
  frames_until_shown();
  scene_pages_right_click();
  EXPECT_EQ(cycle.page_change_request, 1);
  for (int f = 0; f < 10; f++) scene_pages_cycle_step();
  const float alpha = cycle.page_alpha;
  EXPECT_NEAR(alpha, 0.8f, 1e-4);
  scene_pages_right_click();  // a second press during the fade-out changes nothing
  scene_pages_cycle_step();
  EXPECT_NEAR(cycle.page_alpha, alpha - 0.02f, 1e-4);
  EXPECT_EQ(cycle.page_index, 0);
}

TEST(CentredCycle, FadeOutPrintsTheNextPageAndSkipsThatFramesWave) {
  start_with(FORM_CYCLE, FOUR);
  frames_until_shown();
  scene_pages_right_click();
  while (cycle.page_alpha > 0.015f) scene_pages_cycle_step();
  EXPECT_EQ(cycle.page_index, 0);
  EXPECT_GT(cycle.page_alpha, 0.0f);
  texture_dirty = 0;
  const int wave = wave_index;
  scene_pages_cycle_step();  // alpha reaches 0: page 1 on the cleared buffer
  EXPECT_EQ(cycle.page_index, 1);
  EXPECT_EQ(cycle.page_change_request, 0);
  EXPECT_EQ(cycle.fading_in, 1);
  EXPECT_EQ(cycle.page_alpha, 0.0f);
  EXPECT_EQ(texture_dirty, 1);
  EXPECT_EQ(wave_index, wave);
  EXPECT_EQ(cycle.page_written, 1);
  // "B" (glyph 34 of the solid font) at the same place as "A" was.
  EXPECT_TRUE(text_at(314, 0));
  scene_pages_cycle_step();
  EXPECT_EQ(wave_index, wave + STRIPS);
  // Pages 2, 3, then 0 again.
  for (int page : {2, 3, 0}) {
    frames_until_shown();
    scene_pages_right_click();
    const int f = frames_until_page(page);
    EXPECT_GE(f, 50) << page;
    EXPECT_LE(f, 51) << page;
  }
}

TEST(CentredCycle, SlowerFrameScalesEveryStep) {
  start_with(FORM_CYCLE, FOUR);
  frame_speed = 0.1f;
  fast_frame = 0;  // the cycle scales by frame_speed without the fast flag
  int f = frames_until_shown();
  EXPECT_GE(f, 499);
  EXPECT_LE(f, 501);
  EXPECT_NEAR(wave_index / STRIPS, f / 10, 1);
  frame_speed = 3.0f;
  scene_pages_right_click();
  int g = frames_until_page(1);
  EXPECT_GE(g, 16);
  EXPECT_LE(g, 17);
}

struct Place {
  CentredForm form;
  int full;
  int cx, cy, band_end, band_start, top;
};
const Place PLACES[] = {
    {FORM_CYCLE, 0, 40, 32, 76, 456, 0},     {FORM_CYCLE, 1, 0, 0, 76, 456, 0},
    {FORM_SWING, 0, 40, 32, 76, 456, 0},     {FORM_SWING_HALF, 1, 0, 0, 76, 456, 0},
    {FORM_STILL, 0, 40, 88, 76, 456, 0},     {FORM_STILL, 1, 0, 40, 76, 456, 0},
    {FORM_LETTERBOX, 0, 40, 88, 76, 456, 8}, {FORM_LETTERBOX, 1, 0, 0, 52, 432, 48},
};

TEST(CentredPlace, WindowAndFullScreen) {
  for (const Place& p : PLACES) {
    start_with(p.form, "A~@", p.full);
    EXPECT_EQ(centre_x, p.cx) << p.form << " " << p.full;
    EXPECT_EQ(centre_y, p.cy) << p.form << " " << p.full;
    if (p.form != FORM_LETTERBOX) continue;
    EXPECT_EQ(band_top_end, p.band_end);
    EXPECT_EQ(band_bottom, p.band_start);
    EXPECT_EQ(still_top, p.top);
  }
}

// Every member: its form, font sheet, colours, pages of lines up to 80
// characters (9 lines in the swinging forms, up to 22 on the still pages),
// four pages in the cycling form, its own number in its text.
TEST(CentredMembers, DataFitsTheFamily) {
  for (const Member& m : MEMBERS) {
    const CentredData& d = *m.data;
    EXPECT_EQ(d.form, m.form) << m.number;
    const bool narrow = m.form == FORM_SWING || m.form == FORM_SWING_HALF;
    EXPECT_EQ(d.font_w, narrow ? NARROW_FONT_W : WIDE_FONT_W) << m.number;
    const unsigned char clear[3] = {(unsigned char)(m.number == 283 ? 51 : 17), (unsigned char)(m.number == 283 ? 0 : m.number == 332 ? 34 : 17),
                                    (unsigned char)(m.number == 283 ? 68 : m.number == 332 ? 68 : 51)};
    EXPECT_EQ(memcmp(d.clear, clear, 3), 0) << m.number;
    EXPECT_EQ(d.text[0], m.number == 332 ? 170 : 187) << m.number;
    EXPECT_GT(d.jingle_size, 0) << m.number;
    EXPECT_NE(std::string(d.pages).find("REMAKE-" + std::to_string(m.number)), std::string::npos) << m.number;

    const char* starts[CYCLE_PAGES];
    const int pages = scene_find_pages(d.pages, '@', CYCLE_PAGES, starts);
    EXPECT_EQ(pages, m.form == FORM_CYCLE ? 4 : 1) << m.number;
    for (int p = 0; p < pages; p++) {
      int lines = 0, count = 0;
      for (const char* c = starts[p]; *c && *c != '@'; c++) {
        if (*c == '~') {
          lines++;
          count = 0;
          continue;
        }
        EXPECT_LE(++count, PAGE_COLUMNS) << m.number;
        EXPECT_GE(*c, 32) << m.number;
        EXPECT_LE(*c, narrow ? 90 : 126) << m.number;
      }
      if (m.form <= FORM_SWING)
        EXPECT_EQ(lines, STRIPS) << m.number << " page " << p;
      else
        EXPECT_LE(lines, 22) << m.number;
    }
  }
}

}  // namespace
