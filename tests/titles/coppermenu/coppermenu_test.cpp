// The stencilled scroller, the copper-band menu's clicks and fields, and the
// fading window's fades, counter and rows, on the scenes' state.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "coppermenu.h"
#include "fadewindow.h"
#include "win32.h"

// The tests drive the scenes without a window: they set shared globals such as cursor_y and
// frame_speed, reset a scene to one title, call its step and message functions by hand and read
// back its state or pixels. The reset comes first because those functions take no title and act on
// the one last reset. A row must be picked from cursor_y before a click is sent:
// scene_menu_pick_row does it for the copper menu, scene_fade_step for the fading window. State
// outlives a test, so it is set again at the start of the next.
extern const coppermenu::CopperMenuTitle coppermenu_remake_350;
extern const fadewindow::FadeWindowTitle fadewindow_remake_351;
extern const fadewindow::FadeWindowTitle fadewindow_remake_353;
extern const fadewindow::FadeWindowTitle fadewindow_remake_371;
extern const fadewindow::FadeWindowTitle fadewindow_remake_374;
extern const fadewindow::FadeWindowTitle fadewindow_remake_378;
extern const fadewindow::FadeWindowTitle fadewindow_remake_359;
extern const coppermenu::CopperMenuTitle coppermenu_remake_354;
extern const coppermenu::CopperMenuTitle coppermenu_remake_372;
extern const coppermenu::CopperMenuTitle coppermenu_remake_385;

namespace {

using namespace menukit;

// A scroller over a font whose glyph 33 ('A') is solid, a stencil with holes.
struct Scroller : ::testing::Test {
  unsigned char font[8 * 59 * 7] = {};
  unsigned char stencil[7 * 320];
  std::vector<unsigned char> out = std::vector<unsigned char>(512 * 8 * 4);
  MaskScroller s;
  void SetUp() override {
    // 'A' is 65, less 32 for the space that starts the sheet: glyph 33, columns 264 to 271 of each
    // 472-byte row.
    for (int r = 0; r < 7; r++)
      for (int c = 0; c < 8; c++) font[r * 472 + 33 * 8 + c] = 1;
    // Columns 3, 7, 11 and so on are closed in all seven rows; the other three in four let letters
    // through.
    for (int i = 0; i < 7 * 320; i++) stencil[i] = (i % 320) % 4 != 3;
    scroller_reset(s, stencil, GlyphStrip{font, 472, 8, 59}, "AAAA", 4, RgbaBuffer{out.data(), 512, 8});
    fast_frame = 0;
    frame_speed = 1.0f;
  }
};

TEST_F(Scroller, AGlyphEveryNinthStepTheFirstOnTheNinth) {
  std::vector<int> entered;
  for (int step = 1; step <= 40; step++) {
    int before = s.position;
    scene_scroll_step(s);
    if (s.position != before) entered.push_back(step);
  }
  ASSERT_GE(entered.size(), 4u);
  EXPECT_EQ(entered[0], 9);
  EXPECT_EQ(entered[1], 18);
  EXPECT_EQ(entered[2], 27) << "and the text wraps one character before its end";
  // Four changes ending at 1 mean a cycle of three positions, 1, 2, 0, 1; a cycle over all four
  // characters would end at 0.
  EXPECT_EQ(s.position, 1);
}

TEST_F(Scroller, LettersShowOnlyThroughTheStencil) {
  // 325 steps: 9 until the first letter enters, then 316 to carry it almost across the 320
  // columns.
  for (int step = 0; step < 9 + 320 - 4; step++) scene_scroll_step(s);
  int shown = 0, holes = 0;
  for (int x = 0; x < 320; x++) {
    bool set = s.mask[3][x] != 0;
    bool lit = out[4 * (3 * 512 + x) + 3] == 255;
    if (x % 4 == 3) holes += lit;
    else if (set) shown += lit == set;
  }
  // An 8-column letter shows 6 columns through the stencil, so more than 8 needs at least two
  // letters.
  EXPECT_GT(shown, 8);
  EXPECT_EQ(holes, 0);
}

TEST_F(Scroller, OnePixelAFrameUnlessFastFrame) {
  scene_scroll_advance(s);
  EXPECT_EQ(s.countdown, -1);
  fast_frame = 1;
  frame_speed = 0.25f;
  // Eight quarters add up to 2, yet just one step falls within these frames.
  for (int k = 0; k < 8; k++) scene_scroll_advance(s);
  EXPECT_EQ(s.countdown, -2) << "at a quarter of the speed the countdown lands on 0 first: a step on the fifth frame";
  fast_frame = 0;
  scene_scroll_steps(s, 0.0f);  // a step, not a loop without end
  EXPECT_EQ(s.countdown, -3);
}

struct CopperMenu : ::testing::Test {
  void SetUp() override {
    window_width = 720;
    window_height = 576;
    fullscreen = 0;
    cursor_y = 0;
    coppermenu::scene_coppermenu_reset(&coppermenu_remake_350);
    coppermenu::scene_print_page();
  }
  static std::vector<unsigned char> field(int r) {
    std::vector<unsigned char> v;
    for (int y = 90 + 8 * r; y < 97 + 8 * r; y++)
      for (int x = 264; x < 288; x++) {
        const unsigned char* p = rgba_pixel(coppermenu::text_buffer, x, y);
        v.insert(v.end(), p, p + 4);
      }
    return v;
  }
};

TEST_F(CopperMenu, ClicksSwitchRowsTheLeaveRowOpensTheInformationPage) {
  using namespace coppermenu;
  std::vector<unsigned char> no = field(0);
  EXPECT_EQ(field(8), no) << "the page prints every option NO";
  cursor_y = 90 + 3;
  // The click below passes 0 as its position, so the row has to be set from cursor_y first: 93 -
  // 90 = 3, which is row 0.
  scene_menu_pick_row();
  scene_menu_message(WM_LBUTTONDOWN, MK_LBUTTON, 0);
  EXPECT_EQ(option_on[0], 1);
  EXPECT_NE(field(0), no);
  EXPECT_STREQ(menu_state_text(0), "YO ");
  scene_menu_message(WM_LBUTTONDOWN, MK_LBUTTON, 0);
  EXPECT_EQ(field(0), no) << "NO again, every pixel of the cells rewritten";
  // The pointer follows the mouse pixel by pixel, held to the first and last rows.
  const int picks[][3] = {{0, 0, 0}, {93, 0, 3}, {101, 1, 11}, {162, 9, 72}, {400, 9, 72}};
  // The offset is cursor_y - 90 held to 0..72, and the row is that divided by 8: 101 gives 11 and
  // row 1; 400 gives 310, held to 72, and row 9.
  for (const auto& k : picks) {
    cursor_y = k[0];
    scene_menu_pick_row();
    EXPECT_EQ(menu_row, k[1]) << k[0];
    EXPECT_EQ(pointer_offset, k[2]) << k[0];
  }
  // Row 9 leaves the menu and toggles nothing; then a click ends the program.
  int edit = menu_edit_row;
  scene_menu_message(WM_LBUTTONDOWN, MK_LBUTTON, 0);
  EXPECT_EQ(menu_active, 0);
  EXPECT_EQ(page_index, 1);
  EXPECT_EQ(menu_edit_row, edit);
  EXPECT_EQ(scene_exit_requested, 0);
  // The information page is printed on a cleared page: where its lines are
  // short (line 5) or it has none (line 13) nothing of the menu's state
  // fields is left.
  for (int r : {0, 8}) {
    std::vector<unsigned char> f = field(r);
    for (size_t i = 3; i < f.size(); i += 4) ASSERT_EQ(f[i], 0) << "row " << r;
  }
  scene_menu_message(WM_RBUTTONDOWN, MK_RBUTTON, 0);
  EXPECT_EQ(scene_exit_requested, 0) << "the right button does nothing";
  scene_menu_message(WM_LBUTTONDOWN, MK_LBUTTON, 0);
  EXPECT_EQ(scene_exit_requested, 1);
}

struct FadeWindow : ::testing::Test {
  void SetUp() override {
    window_width = 720;
    window_height = 576;
    fullscreen = 0;
    frame_speed = 1.0f;
    cursor_y = 0;
    fadewindow::scene_fadewindow_reset(&fadewindow_remake_351);
  }
};

TEST_F(FadeWindow, FadesInThenOutOnTheLastRowAlsoDuringTheFadeIn) {
  using namespace fadewindow;
  cursor_y = 67 + 16 * 5;
  int frames = 0;
  // One step comes before the click because it also sets menu_row from cursor_y; 67 + 80 = 147 is
  // the first line of row 5.
  scene_fade_step();
  frames++;
  scene_menu_message(WM_LBUTTONDOWN, MK_LBUTTON, 0);  // row 5 during the fade-in
  // The click is noted at once, but the fade-in still runs to its end before the levels fall.
  EXPECT_EQ(fading_out, 1);
  while (fading_in && frames < 1000) scene_fade_step(), frames++;
  EXPECT_EQ(frames, 128) << "255 at 2 a frame";
  // 128 steps of 2 make 256, so equality with a target of 255 shows that the last step is cut
  // short at the target.
  for (int i = 0; i < LEVELS; i++) EXPECT_EQ(levels[i], LEVEL_TARGETS[i]);
  EXPECT_EQ(fade_done, 0);
  while (fading_out && frames < 1000) scene_fade_step(), frames++;
  EXPECT_EQ(frames, 256);
  EXPECT_EQ(fade_done, 1);
  EXPECT_EQ(scene_menu_exit_test(), 1);
  for (float l : levels) EXPECT_EQ(l, 0.0f);
}

TEST_F(FadeWindow, CounterRunsOneToTwentyAndAroundRowsByTheMouse) {
  using namespace fadewindow;
  std::string seen;
  for (int k = 0; k < 21; k++) {
    scene_menu_option_up(COUNTER_ROW);
    seen += std::string(menu_state_text(COUNTER_ROW), 3) + (k < 20 ? "," : "");
  }
  EXPECT_EQ(seen, "001,002,003,004,005,006,007,008,009,010,011,012,013,014,015,016,017,018,019,020,001");
  EXPECT_STREQ(menu_state_text(COUNTER_ROW), "001 ") << "five bytes of text, three shown";
  // Here a row is 16 mouse pixels high from 67: 146 gives 79 / 16 = 4, 147 gives 5, and 900 is
  // held to 5.
  const int picks[][2] = {{0, 0}, {82, 0}, {83, 1}, {146, 4}, {147, 5}, {900, 5}};
  for (const auto& k : picks) {
    cursor_y = k[0];
    scene_fade_step();
    EXPECT_EQ(menu_row, k[1]) << k[0];
  }
  cursor_y = 67 + 16 * 4;
  scene_fade_step();
  int before[OPTION_ROWS];
  std::memcpy(before, option_on, sizeof before);
  scene_menu_message(WM_LBUTTONDOWN, MK_LBUTTON, 0);
  EXPECT_EQ(std::memcmp(before, option_on, sizeof before), 0) << "row 4 is fixed";
  EXPECT_EQ(fading_out, 0);
}

// The set-D members: each row map's reach and leave row, a plain page that
// fades out on any click (after its fade-in), and the copper members' menu
// tops and leave rows.
TEST(SetDMembers, RowMapsAndLeaveRows) {
  using namespace fadewindow;
  struct Case {
    const FadeWindowTitle* t;
    // ys[i] is a mouse position and rows[i] the row expected for it. For remake-353, 130 is the
    // last line of the fourth 16-pixel band, row 3, while 131 opens the fifth, which maps to the
    // leave row 6.
    int ys[5], rows[5];
  } cases[] = {
      {&fadewindow_remake_353, {67, 115, 130, 131, 400}, {0, 3, 3, 6, 6}},
      {&fadewindow_remake_371, {67, 82, 83, 99, 500}, {0, 0, 1, 11, 11}},
      {&fadewindow_remake_374, {0, 83, 146, 147, 999}, {0, 1, 4, 5, 5}},
      {&fadewindow_remake_378, {10, 82, 83, 98, 99}, {0, 0, 1, 1, 5}},
  };
  for (const Case& c : cases) {
    scene_fadewindow_reset(c.t);
    for (int i = 0; i < 5; i++) EXPECT_EQ(scene_fade_row(c.ys[i]), c.rows[i]) << c.t->name << " y " << c.ys[i];
  }
  // remake-371 cannot reach its third toggle; remake-353's rows 4 and 5 are never picked.
  scene_fadewindow_reset(&fadewindow_remake_353);
  for (int y = 0; y < 600; y++) {
    int r = scene_fade_row(y);
    EXPECT_TRUE(r <= 3 || r == 6) << y;
  }
}

TEST(SetDMembers, PlainPageFadesOutOnAnyClickAfterItsFadeIn) {
  using namespace fadewindow;
  frame_speed = 1.0f;
  scene_fadewindow_reset(&fadewindow_remake_359);
  cursor_y = 100;
  scene_fade_step();
  scene_menu_message(WM_LBUTTONDOWN, MK_LBUTTON, 0);
  EXPECT_EQ(fading_in, 1);
  int frames = 1;
  while (!fade_done && frames < 1000) scene_fade_step(), frames++;
  EXPECT_EQ(frames, 256) << "the whole fade-in, then the whole fade-out";
}

TEST(SetDMembers, CopperMembersTopsAndLeaveRows) {
  using namespace coppermenu;
  window_width = 720;
  window_height = 576;
  struct Case {
    const CopperMenuTitle* t;
    int top, leave;
  } cases[] = {{&coppermenu_remake_354, 122, 3}, {&coppermenu_remake_372, 138, 1}, {&coppermenu_remake_385, 130, 2}};
  for (const Case& c : cases) {
    scene_coppermenu_reset(c.t);
    EXPECT_EQ(menu_top(), c.top) << c.t->name;
    // 100 pixels below the leave row's first line, so the offset has to be held: for remake-354 y
    // is 246, 124 below the top, and the offset stays at 24.
    cursor_y = c.top + 8 * c.leave + 100;
    scene_menu_pick_row();
    EXPECT_EQ(menu_row, c.leave);
    EXPECT_EQ(pointer_offset, 8 * c.leave);
    scene_menu_message(WM_LBUTTONDOWN, MK_LBUTTON, 0);
    EXPECT_EQ(menu_active, 0) << "the leave row opens the information page";
  }
  // remake-372: one option; client row 146 and below pick the leave row.
  scene_coppermenu_reset(&coppermenu_remake_372);
  // 138 + 8 = 146 is the first y of row 1; 145, tried last, is offset 7 and still row 0.
  for (int y : {146, 147, 300}) {
    cursor_y = y;
    scene_menu_pick_row();
    EXPECT_EQ(menu_row, 1) << y;
  }
  cursor_y = 145;
  scene_menu_pick_row();
  EXPECT_EQ(menu_row, 0);
}

}  // namespace
