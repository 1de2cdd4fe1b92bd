// The option-menu core on the scene's state: glyph lookup and the two glyph
// colourings, the option operations and their state field, the row under the
// mouse, the pages, the held right button's repeat, the logo's bounce and the
// stars.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>
#include <vector>

#include "fake_clock.h"
#include "optmenu.h"
#include "win32.h"

extern const optmenu::OptMenuTitle optmenu_remake_346;
extern const optmenu::OptMenuTitle optmenu_remake_348;
extern const optmenu::OptMenuTitle optmenu_remake_349;
extern const optmenu::OptMenuTitle optmenu_remake_355;
extern const optmenu::OptMenuTitle optmenu_remake_356;
extern const optmenu::OptMenuTitle optmenu_remake_361;
extern const optmenu::OptMenuTitle optmenu_remake_364;
extern const optmenu::OptMenuTitle optmenu_remake_366;
extern const optmenu::OptMenuTitle optmenu_remake_367;
extern const optmenu::OptMenuTitle optmenu_remake_368;
extern const optmenu::OptMenuTitle optmenu_remake_369;
extern const optmenu::OptMenuTitle optmenu_remake_375;
extern const optmenu::OptMenuTitle optmenu_remake_376;
extern const optmenu::OptMenuTitle optmenu_remake_380;
extern const optmenu::OptMenuTitle optmenu_remake_383;
extern const optmenu::OptMenuTitle optmenu_remake_384;
extern const optmenu::OptMenuTitle optmenu_remake_388;
extern const optmenu::OptMenuTitle optmenu_remake_390;
extern const optmenu::OptMenuTitle optmenu_remake_392;
extern const optmenu::OptMenuTitle optmenu_remake_393;
extern const optmenu::OptMenuTitle optmenu_remake_400;
extern const optmenu::OptMenuTitle optmenu_remake_401;
extern const optmenu::OptMenuTitle optmenu_remake_403;

namespace optmenu {
namespace {

std::vector<const OptMenuTitle*> all_members() {
  return {&optmenu_remake_346, &optmenu_remake_349, &optmenu_remake_348, &optmenu_remake_355, &optmenu_remake_356, &optmenu_remake_361, &optmenu_remake_364, &optmenu_remake_366, &optmenu_remake_367, &optmenu_remake_368, &optmenu_remake_369, &optmenu_remake_375, &optmenu_remake_376, &optmenu_remake_380, &optmenu_remake_383, &optmenu_remake_384, &optmenu_remake_388, &optmenu_remake_390, &optmenu_remake_392, &optmenu_remake_393, &optmenu_remake_400, &optmenu_remake_401, &optmenu_remake_403};
}

struct Menu : ::testing::Test {
  void SetUp() override { use(&optmenu_remake_346); }
  void use(const OptMenuTitle* t) {
    fake_clock::install(1);
    window_width = 720;
    window_height = 576;
    fullscreen = 0;
    cursor_x = cursor_y = 0;
    scene_optmenu_reset(t);
    scene_menu_refresh();
  }
  static std::vector<unsigned char> rect(int x, int y, int w, int h) {
    std::vector<unsigned char> v;
    for (int r = y; r < y + h; r++)
      for (int c = x; c < x + w; c++) {
        const unsigned char* p = rgba_pixel(text_buffer, c, r);
        v.insert(v.end(), p, p + 4);
      }
    return v;
  }
  static int lit(int x, int y, int w, int h) {
    int n = 0;
    for (int r = y; r < y + h; r++)
      for (int c = x; c < x + w; c++) n += rgba_pixel(text_buffer, c, r)[3] != 0;
    return n;
  }
  static unsigned rgb(int x, int y) {
    const unsigned char* p = rgba_pixel(text_buffer, x, y);
    return (unsigned)p[0] << 16 | p[1] << 8 | p[2];
  }
};

// Every member's text holds its pages, and page 0 its option rows' start
// states at columns 33 to 35 of text lines 7 on.
TEST_F(Menu, MembersPagesAndStartStates) {
  for (const OptMenuTitle* t : all_members()) {
    use(t);
    int ends = 0;
    for (int i = 0; i < t->text_size; i++) ends += t->text[i] == '@';
    EXPECT_EQ(ends, t->page_count) << t->name;
    for (int k = 0; k < t->page_count; k++) EXPECT_NE(text_pages[k], nullptr) << t->name;
    const char* line = text_pages[0];
    for (int n = 0; n < 7; n++) line = std::strchr(line, '~') + 1;
    for (int r = 0; r < t->option_count; r++, line = std::strchr(line, '~') + 1) {
      if (option_max[r] < 0) continue;
      std::string state(line + 33, 3);
      EXPECT_EQ(state, option_max[r] == 0 ? "OFF" : value_text[r]) << t->name << " row " << r;
    }
  }
}

TEST_F(Menu, GlyphNumbersByCharset) {
  const struct {
    char c;
    int glyph;
  } cases[] = {{'A', 0}, {'Z', 25}, {'0', 26}, {'9', 35}, {'+', 36}, {'>', 47}, {'\xB0', 48},
               {'_', 49}, {' ', 50}, {'#', 50}, {'a', 50}, {'\0', 50}};
  for (const auto& k : cases) EXPECT_EQ(scene_menu_glyph_index(k.c, PAGE_CHARSET), k.glyph) << (int)(unsigned char)k.c;
}

// The shadowed print: every stroke's left edge in the first shade's colour,
// the overlap in the gradient by glyph row, the right edge in the second's;
// the underscore solid. The red form works on the red byte alone.
TEST_F(Menu, ShadowedGlyphColoursInBothForms) {
  scene_clear_page_buffer();
  scene_put_glyph_shadowed(0, 0, 0, 0, scene_menu_glyph_index('I', PAGE_CHARSET));
  int edges = 0, gradient = 0, right = 0, other = 0;
  for (int r = 0; r < GLYPH_HEIGHT; r++)
    for (int c = 0; c < GLYPH_WIDTH + 1; c++) {
      if (rgba_pixel(text_buffer, c, r)[3] == 0) continue;
      unsigned v = rgb(c, r);
      if (v == 0x0022AA) edges++;
      else if (v == (0x0000FFu | (unsigned)(17 * (r + 9)) << 8)) gradient++;
      else if (v == 0xAAAAAA) right++;
      else other++;
    }
  EXPECT_GT(edges, 0);
  EXPECT_GT(gradient, 0);
  EXPECT_GT(right, 0);
  EXPECT_EQ(other, 0);
  scene_clear_page_buffer();
  scene_put_glyph_shadowed(0, 0, 0, 0, UNDERSCORE_GLYPH);
  for (int r = 0; r < GLYPH_HEIGHT; r++)
    for (int c = 0; c < GLYPH_WIDTH + 1; c++)
      if (rgba_pixel(text_buffer, c, r)[3]) { EXPECT_EQ(rgb(c, r), 0x00CCFFu) << c << "," << r; }

  use(&optmenu_remake_348);
  scene_clear_page_buffer();
  scene_put_glyph_shadowed(0, 0, 0, 0, scene_menu_glyph_index('I', PAGE_CHARSET));
  edges = gradient = right = other = 0;
  for (int r = 0; r < GLYPH_HEIGHT; r++)
    for (int c = 0; c < GLYPH_WIDTH + 1; c++) {
      if (rgba_pixel(text_buffer, c, r)[3] == 0) continue;
      unsigned v = rgb(c, r);
      if (v == 0x330000) edges++;
      else if (v == (unsigned)(17 * (r + 9)) << 16) gradient++;
      else if (v == 0x880000) right++;
      else other++;
    }
  EXPECT_GT(edges, 0);
  EXPECT_GT(gradient, 0);
  EXPECT_GT(right, 0);
  EXPECT_EQ(other, 0);
}

TEST_F(Menu, GlyphsAreCutAtTheBufferEdges) {
  const int places[][2] = {{-5, -3}, {508, 0}, {0, 509}, {511, 511}, {-100000, 5}};
  for (const auto& at : places) scene_put_glyph_shadowed(at[0], at[1], 0, 0, 0);
  scene_put_glyph_shaded(-8, 0, 0, 34);  // a column before the sheet
  scene_put_glyph_shaded(8 * FONT_GLYPHS, 0, 0, 34);  // past it
  EXPECT_GT(lit(508, 0, 4, 7), 0);
}

TEST_F(Menu, RowUnderTheMouseFromTheClientY) {
  const int cases[][2] = {{-40, 0}, {0, 0}, {56, 0}, {63, 0}, {64, 1}, {79, 2}, {80, 3}, {87, 3}, {88, 3}, {5000, 3}};
  for (const auto& k : cases) {
    cursor_y = k[0];
    scene_menu_pick_row();
    EXPECT_EQ(menu_row, k[1]) << "client y " << k[0];
  }
  use(&optmenu_remake_348);
  cursor_y = 200;
  scene_menu_pick_row();
  EXPECT_EQ(menu_row, 2) << "remake-348's last row";
}

TEST_F(Menu, TogglesFlipAndRedrawTheirFieldFixedLinesDoNothing) {
  auto field = [](int r) { return rect(264, 56 + 8 * r, 25, 7); };
  std::vector<unsigned char> off = field(0);
  EXPECT_EQ(off, field(1)) << "both rows start with OFF";
  scene_menu_option_up(0);
  EXPECT_EQ(option_on[0], 1);
  EXPECT_NE(field(0), off);
  EXPECT_EQ(lit(280, 56, 9, 7), 0) << "ON's third character is the blank";
  EXPECT_EQ(texture_dirty, 1);
  scene_menu_option_up(0);
  EXPECT_EQ(option_on[0], 0);
  EXPECT_EQ(field(0), off) << "OFF again as the page printed it";
  // Row 4 of remake-346 is a fixed line: nothing changes, nothing is drawn.
  std::vector<unsigned char> before(text_pixels, text_pixels + sizeof text_pixels);
  texture_dirty = 0;
  int edit = menu_edit_row;
  scene_menu_option_up(4);
  EXPECT_EQ(texture_dirty, 0);
  EXPECT_EQ(std::memcmp(before.data(), text_pixels, before.size()), 0);
  EXPECT_EQ(menu_edit_row, 4);
  EXPECT_NE(edit, 4);
  scene_menu_option_up(-1);
  scene_menu_option_up(MAX_OPTIONS);  // rows outside the table are left alone
}

TEST_F(Menu, CounterClimbsToItsMaximumAndDeleteResetsIt) {
  use(&optmenu_remake_348);
  auto field = []() { return rect(264, 56 + 16, 25, 7); };
  std::vector<unsigned char> one = field();
  EXPECT_STREQ(value_text[2], "001");
  std::vector<std::vector<unsigned char>> seen;
  for (int k = 0; k < 6; k++) {
    scene_menu_option_up(2);
    seen.push_back(field());
  }
  EXPECT_STREQ(value_text[2], "005");
  EXPECT_EQ(option_value[2], 5);
  EXPECT_EQ(seen[3], seen[4]) << "the counter stays at its maximum";
  EXPECT_NE(seen[2], seen[3]);
  EXPECT_NE(one, seen[0]);
  // Delete while the menu is shown: back to 1, as printed at the start.
  optmenu_window_proc(nullptr, WM_KEYDOWN, VK_DELETE, 0);
  EXPECT_EQ(option_value[2], 1);
  EXPECT_EQ(field(), one);
  // Not on the information page.
  scene_menu_option_up(2);
  scene_menu_message(WM_LBUTTONDOWN, MK_LBUTTON, 0);
  optmenu_window_proc(nullptr, WM_KEYDOWN, VK_DELETE, 0);
  EXPECT_EQ(option_value[2], 2);
}

TEST_F(Menu, LeftButtonPagesThenEndsRightButtonOnlyInTheMenu) {
  cursor_y = 60;
  scene_menu_pick_row();
  scene_menu_message(WM_RBUTTONDOWN, MK_RBUTTON, 0);
  EXPECT_EQ(option_on[0], 1) << "the first press acts at once";
  EXPECT_EQ(menu_button_held, 1);
  scene_menu_message(WM_RBUTTONUP, 0, 0);
  EXPECT_EQ(menu_button_held, 0);
  std::vector<unsigned char> menu_page(text_pixels, text_pixels + 4 * 512 * TEXT_ROWS);
  scene_menu_message(WM_LBUTTONDOWN, MK_LBUTTON, 0);
  EXPECT_EQ(menu_active, 0);
  EXPECT_EQ(page_index, 1);
  EXPECT_EQ(scene_exit_requested, 0);
  EXPECT_NE(std::memcmp(menu_page.data(), text_pixels, menu_page.size()), 0) << "page 1 printed";
  scene_menu_message(WM_RBUTTONDOWN, MK_RBUTTON, 0);
  EXPECT_EQ(option_on[0], 1) << "the right button does nothing on an information page";
  EXPECT_EQ(menu_button_held, 0);
  scene_menu_message(WM_LBUTTONDOWN, MK_LBUTTON, 0);
  EXPECT_EQ(page_index, 2);
  EXPECT_EQ(scene_exit_requested, 0);
  scene_menu_message(WM_LBUTTONDOWN, MK_LBUTTON, 0);
  EXPECT_EQ(scene_exit_requested, 1) << "a click on the last page ends the program";
  EXPECT_EQ(page_index, 2);

  use(&optmenu_remake_348);
  scene_menu_message(WM_LBUTTONDOWN, MK_LBUTTON, 0);
  scene_menu_message(WM_LBUTTONDOWN, MK_LBUTTON, 0);
  EXPECT_EQ(scene_exit_requested, 1) << "remake-348 has two pages";
}

// The held right button repeats only after more than 0.3 s: at 60 frames a
// second a toggle flips at the press and then every nineteenth frame.
TEST_F(Menu, HeldRightButtonRepeatsAfterMoreThanThreeTenths) {
  cursor_y = 60;
  scene_menu_pick_row();
  scene_menu_message(WM_RBUTTONDOWN, MK_RBUTTON, 0);
  std::vector<int> flips;
  int last = option_on[0];
  for (int frame = 1; frame <= 60; frame++) {
    fake_clock::step(60);
    scene_menu_repeat();
    if (option_on[0] != last) flips.push_back(frame), last = option_on[0];
  }
  ASSERT_GE(flips.size(), 3u);
  EXPECT_EQ(flips[0], 19);
  EXPECT_EQ(flips[1], 38);
  EXPECT_EQ(flips[2], 57);
  scene_menu_message(WM_RBUTTONUP, 0, 0);
  for (int frame = 0; frame < 60; frame++) fake_clock::step(60), scene_menu_repeat();
  EXPECT_EQ(option_on[0], last) << "no repeat once released";
  // The counter climbs to its maximum and stays there while held.
  use(&optmenu_remake_348);
  cursor_y = 80;
  scene_menu_pick_row();
  scene_menu_message(WM_RBUTTONDOWN, MK_RBUTTON, 0);
  for (int frame = 0; frame < 600; frame++) fake_clock::step(60), scene_menu_repeat();
  EXPECT_EQ(option_value[2], 5);
}

TEST_F(Menu, LogoSweepsAndBounces) {
  EXPECT_EQ(logo_bounce_table[0], 160);
  EXPECT_EQ(logo_bounce_table[64], 80);
  EXPECT_EQ(logo_bounce_table[128], 0);
  EXPECT_EQ(logo_bounce_table[192], 80);
  frame_speed = 1.0f;
  float max_x = 0;
  int turn = -1;
  for (int k = 1; k <= 600; k++) {
    scene_logo_bounce();
    if (logo_bounce.x > max_x) max_x = logo_bounce.x;
    if (turn < 0 && logo_bounce.reverse) turn = k;
    EXPECT_GE(logo_bounce.y, 0);
    EXPECT_LE(logo_bounce.y, 160);
    EXPECT_GE(logo_bounce.x, -1) << "the way back is one step longer than the way out";
    EXPECT_LE(logo_bounce.x, 215);
  }
  EXPECT_EQ(turn, 216) << "the turn once the travelled distance rounds above 215";
  EXPECT_EQ(max_x, 215.0f);
  // At a tenth of the speed the same path in ten times the frames.
  scene_optmenu_reset(&optmenu_remake_346);
  frame_speed = 0.1f;
  for (int k = 0; k < 1000; k++) scene_logo_bounce();
  EXPECT_NEAR(logo_bounce.x, 100.0f, 0.1f);
  frame_speed = 1.0f;
}

TEST_F(Menu, StarTablesAndRanges) {
  for (const OptMenuTitle* t : {&optmenu_remake_346, &optmenu_remake_349}) {
    use(t);
    scene_stars_init();
    for (int i = 0; i < t->star_count; i++) {
      EXPECT_GE(star_x_table[i], 1);
      EXPECT_LE(star_x_table[i], 38);
      EXPECT_GE(star_y_table[i], 10);
      EXPECT_LE(star_y_table[i], 190);
      EXPECT_GE(star_speed_table[i], 1);
      EXPECT_LE(star_speed_table[i], 4);
      EXPECT_EQ(stars[i].x, 16.0f * star_x_table[i]);
    }
  }
}

// The five writers on one stroke: the colours of its left edge (first pass
// alone or second), the overlap and the right edge.
TEST_F(Menu, EveryWriterColoursItsStrokes) {
  struct Case {
    const OptMenuTitle* member;
    bool (*colour_ok)(unsigned rgb, int row);
  } cases[] = {
      {&optmenu_remake_346, [](unsigned v, int r) { return v == 0x0022AA || v == 0xAAAAAA || v == (0x0000FFu | (unsigned)(17 * (r + 9)) << 8); }},
      {&optmenu_remake_348, [](unsigned v, int r) { return v == 0x330000 || v == 0x880000 || v == (unsigned)(17 * (r + 9)) << 16; }},
      {&optmenu_remake_356, [](unsigned v, int r) {
         int g = r == 0 ? 187 : r == 6 ? 153 : 170;
         return v == 0xCCCCCC || v == 0x666666 || v == (unsigned)(g << 16 | g << 8 | g);
       }},
      {&optmenu_remake_361, [](unsigned v, int r) {
         static const int V[7] = {5, 6, 8, 10, 12, 14, 15};
         return v == 0x333300 || v == 0xAAAAAA || v == (unsigned)(17 * V[r] << 16 | 17 * V[r] << 8);
       }},
      {&optmenu_remake_368, [](unsigned v, int) { return v == 0x004400 || v == 0x00AA00 || v == 0x00CC00; }},
  };
  for (const Case& c : cases) {
    use(c.member);
    scene_clear_page_buffer();
    scene_put_glyph_shadowed(0, 0, 0, 0, scene_menu_glyph_index('I', PAGE_CHARSET));
    int lit = 0;
    for (int r = 0; r < GLYPH_HEIGHT; r++)
      for (int x = 0; x < GLYPH_WIDTH + 1; x++) {
        if (rgba_pixel(text_buffer, x, r)[3] == 0) continue;
        lit++;
        EXPECT_TRUE(c.colour_ok(rgb(x, r), r)) << c.member->name << " " << std::hex << rgb(x, r) << " row " << r;
      }
    EXPECT_GT(lit, 10) << c.member->name;
  }
}

// The turn comes once the rounded travel passes the form's limit: half steps
// reach 214.5 (rounded 215) on the 429th frame.
TEST_F(Menu, LogoFormsTurnAfterTheirTravel) {
  struct Case {
    const OptMenuTitle* member;
    int turn_frame;
  } cases[] = {{&optmenu_remake_346, 216}, {&optmenu_remake_356, 429}, {&optmenu_remake_368, 431}, {&optmenu_remake_376, 108}};
  frame_speed = 1.0f;
  for (const Case& c : cases) {
    use(c.member);
    int turn = 0;
    for (int k = 1; k <= 1000 && !turn; k++) {
      scene_logo_bounce();
      if (logo_bounce.reverse) turn = k;
    }
    EXPECT_EQ(turn, c.turn_frame) << c.member->name;
  }
}

TEST_F(Menu, PressFormsAndDelete) {
  // The simple press changes a toggle once and marks nothing held.
  use(&optmenu_remake_364);
  cursor_y = 60;
  scene_menu_pick_row();
  scene_menu_message(WM_RBUTTONDOWN, MK_RBUTTON, 0);
  EXPECT_EQ(option_on[0], 1);
  EXPECT_EQ(menu_button_held, 0);
  for (int k = 0; k < 60; k++) fake_clock::step(60), scene_menu_repeat();
  EXPECT_EQ(option_on[0], 1);
  // remake-392 always picks the first row.
  use(&optmenu_remake_392);
  cursor_y = 300;
  scene_menu_pick_row();
  EXPECT_EQ(menu_row, 0);
  // remake-400: fourteen rows; client row 160 and below pick row 13.
  use(&optmenu_remake_400);
  for (int y : {160, 161, 400}) {
    cursor_y = y;
    scene_menu_pick_row();
    EXPECT_EQ(menu_row, 13) << y;
  }
  cursor_y = 159;
  scene_menu_pick_row();
  EXPECT_EQ(menu_row, 12);
  // Counters starting at 000: Delete brings them back to 000.
  for (const OptMenuTitle* t : {&optmenu_remake_380, &optmenu_remake_384}) {
    use(t);
    EXPECT_STREQ(value_text[3], "000") << t->name;
    scene_menu_option_up(3);
    scene_menu_option_up(3);
    EXPECT_STREQ(value_text[3], "002");
    optmenu_window_proc(nullptr, WM_KEYDOWN, VK_DELETE, 0);
    EXPECT_STREQ(value_text[3], "000") << t->name;
  }
  // remake-369: Delete changes nothing visible.
  use(&optmenu_remake_369);
  std::vector<unsigned char> before(text_pixels, text_pixels + 4 * 512 * TEXT_ROWS);
  optmenu_window_proc(nullptr, WM_KEYDOWN, VK_DELETE, 0);
  EXPECT_EQ(std::memcmp(before.data(), text_pixels, before.size()), 0);
}

}  // namespace
}  // namespace optmenu
