// Every mouse trainer menu runs headless through its picture dialog in the
// 720 x 576 window: the background fades from white to (0, 0, 136) in
// 256 / factor + 1 frames, then the row the cursor picks ((y - 9 x first
// line) / 18) shows in red; a left click on an option turns its "NAH" into
// "YES" and a right click back, and nothing else changes; the leave row fades
// to the information page, where the right button does nothing; the next left
// click fades to white and to black, and the title ends after that frame with
// exit code 0. The three members with a tune play it; the others only the
// dialog's jingle.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "title_checks.h"
#include "title_run.h"

using namespace title_run;

namespace {

struct Member {
  int number, rows, first_line, state_column, factor;
  bool music;
};
const Member MEMBERS[] = {
    {250, 5, 6, 35, 2, false},  {256, 8, 5, 35, 4, false},  {260, 2, 11, 34, 2, true},  {271, 4, 14, 35, 4, false},
    {278, 6, 12, 34, 2, true},  {287, 5, 6, 35, 2, false},  {302, 9, 6, 35, 2, false},  {307, 12, 10, 35, 2, false},
    {308, 21, 3, 35, 2, false}, {312, 5, 10, 35, 2, true},
};
const unsigned DARK_BLUE = 0x000088, RED = 0xFF0000, WHITE = 0xFFFFFF;
const int CX = 40, CY = 32;

// Frames a fade takes: 255 in steps of the factor and the frame that finds it done.
int fade_frames(const Member& m) { return 256 / m.factor + 1; }
int top(const Member& m) { return 9 * m.first_line; }
// A client y that picks row r.
int pick_y(const Member& m, int r) { return top(m) + 18 * r + 9; }
// The highlight of row r on screen: its text row doubled.
Box row_box(const Member& m, int r, int dy) {
  return shifted(Box{CX, CY + 2 * (top(m) + 9 * r), CX + 640, CY + 2 * (top(m) + 9 * r + 9)}, dy);
}
// Row r's state text: three cells at the state column of an option line,
// which every member writes 38 characters long (centred from column 21).
Box state_box(const Member& m, int r, int dy) {
  const int x = CX + (80 - (m.state_column + 3)) * 4 + 8 * m.state_column;
  return shifted(Box{x, CY + 2 * (top(m) + 9 * r), x + 24, CY + 2 * (top(m) + 9 * r + 8)}, dy);
}
bool is_red(unsigned c) { return c == RED; }

// Pixels that differ, and the box round them.
int differ(const Picture& a, const Picture& b, Box* where) {
  int n = 0;
  Box w{1 << 30, 1 << 30, -1, -1};
  for (int y = 0; y < a.height && y < b.height; y++)
    for (int x = 0; x < a.width && x < b.width; x++) {
      if (a.pixel(x, y) == b.pixel(x, y)) continue;
      n++;
      w = Box{std::min(w.x0, x), std::min(w.y0, y), std::max(w.x1, x + 1), std::max(w.y1, y + 1)};
    }
  if (where) *where = n ? w : Box{};
  return n;
}

std::string at(int frame, const std::string& what) { return std::to_string(frame) + ":" + what + ","; }

using MouseMenuRun = DisplayRun<int>;

TEST_P(MouseMenuRun, FadesOptionsLeaveRowInformationPageAndClosing) {
  const Member& m = MEMBERS[GetParam()];
  const std::string name = "remake-" + std::to_string(m.number);
  const int u = fade_frames(m), a = u, last = m.rows - 1;
  const std::string leave = "move:300:" + std::to_string(pick_y(m, last));
  const std::string row0 = "move:300:" + std::to_string(pick_y(m, 0));
  const int leave_click = a + 16, info_shown = leave_click + 2 * u + 2, closing = info_shown + 6;
  const int end = closing + 2 * u;  // the fade to black done, the frame after it drawn
  std::string input = "input=" + at(a + 1, leave) + at(a + 3, row0) + at(a + 5, "lclick:300:" + std::to_string(pick_y(m, 0))) +
                      at(a + 6, leave) + at(a + 9, row0) + at(a + 11, "rdown:300:" + std::to_string(pick_y(m, 0))) +
                      at(a + 12, "rup:300:" + std::to_string(pick_y(m, 0))) + at(a + 13, leave) +
                      at(leave_click, "lclick:300:" + std::to_string(pick_y(m, last))) +
                      at(info_shown + 1, "rdown:300:300") + at(info_shown + 2, "rup:300:300") +
                      at(closing, "lclick:300:300");
  input.pop_back();
  RecordedRun r = run_recorded(std::string(TITLES_BIN) + "/" + name, "frames=" + std::to_string(end + 40) + ";" + input,
                               {2, a - 1, a + 2, a + 8, a + 15, info_shown, info_shown + 4, end - 2}, end + 1, name);
  ASSERT_EQ(r.run.exit_code, 0) << name << r.run.err;
  ASSERT_EQ(r.shots.size(), 8u) << name;
  const Picture& first = r.shots[0];
  ASSERT_EQ(first.width, 718);
  const int dy = scene_dy(first, 576);

  // The fade: a frame clears with the colour before its step, so frame 2
  // shows one step of the factor; not done the frame before
  // the menu wakes (no red), done at it with the leave row picked.
  const unsigned grey = (unsigned)(255 - m.factor);
  EXPECT_EQ(first.pixel(5, 5), grey << 16 | grey << 8 | grey) << name;
  EXPECT_EQ(count_where(r.shots[1], Box{0, 0, 718, first.height}, is_red), 0) << name;
  const Picture& menu = r.shots[2];
  EXPECT_EQ(menu.pixel(5, 5), DARK_BLUE) << name;
  const Box leave_row = row_box(m, last, dy);
  EXPECT_GT(count_where(menu, leave_row, is_red), 100) << name;
  EXPECT_EQ(count_where(menu, Box{0, 0, 718, leave_row.y0}, is_red), 0) << name;
  EXPECT_EQ(count_where(menu, Box{0, leave_row.y1, 718, menu.height}, is_red), 0) << name;

  // Left click on row 0: only its state text changes; the right click turns
  // it back, the picture as before.
  Box changed;
  EXPECT_GT(differ(menu, r.shots[3], &changed), 20) << name;
  const Box cell = state_box(m, 0, dy);
  EXPECT_GE(changed.x0, cell.x0 - 2) << name;  // the shadow lies 2 pixels left
  EXPECT_LE(changed.x1, cell.x1) << name;
  EXPECT_GE(changed.y0, cell.y0) << name;
  EXPECT_LE(changed.y1, cell.y1 + 2) << name;
  EXPECT_EQ(differ(menu, r.shots[4], nullptr), 0) << name;

  // The information page after the leave row: white text, no red, the right
  // button changes nothing.
  const Picture& info = r.shots[5];
  EXPECT_EQ(info.pixel(5, 5), DARK_BLUE) << name;
  EXPECT_GT(count_rgb(info, Box{0, 0, 718, info.height}, WHITE), 300) << name;
  EXPECT_EQ(count_where(info, Box{0, 0, 718, info.height}, is_red), 0) << name;
  EXPECT_EQ(differ(info, r.shots[6], nullptr), 0) << name;

  // Closing: text cleared, nearly black two frames before the end; no frame after it.
  const Picture& dark = r.shots[7];
  EXPECT_EQ(count_rgb(dark, Box{0, 0, 718, dark.height}, WHITE), 0) << name;
  EXPECT_LT((dark.pixel(5, 5) & 0xFF), 8u) << name;
  EXPECT_FALSE(r.late_shot) << name;

  // The jingle while the dialog is open; then the title's tune or silence.
  ASSERT_TRUE(r.wav_loaded) << name;
  EXPECT_GT(r.wav.rms_at(0.0, 0.2), 100.0) << name;
  if (m.music)
    EXPECT_GT(r.wav.rms_at(1.0, 2.0), 100.0) << name;
  else
    EXPECT_EQ(r.wav.rms_at(0.3, 1.5), 0.0) << name;
}

// Escape ends a menu at once in its fades and its menu, closing ends it.
TEST(MouseMenuEndings, EscapeAndClose) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  for (int n : {256, 278}) {
    const std::string program = std::string(TITLES_BIN) + "/remake-" + std::to_string(n);
    EXPECT_EQ(escape_and_close_faults(program, "mm-end-" + std::to_string(n)), "") << n;
    EndingRun late = run_ending(program, "mm-esc-" + std::to_string(n), 200, "input=150:key:27:down;", 151);
    EXPECT_EQ(late.exit_code, 27) << n << late.err;
    EXPECT_FALSE(late.late_shot) << n;
  }
}

// In full screen the page fills the 640 x 480 frame from its corner: the
// picked row's highlight at twice its text row.
TEST(MouseMenuScreens, FullScreenHighlight) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  const Member& m = MEMBERS[0];
  const int a = fade_frames(m);
  RecordedRun r = run_recorded(std::string(TITLES_BIN) + "/remake-250",
                               "dialog=503,500;frames=" + std::to_string(a + 2) + ";input=" + std::to_string(a) + ":move:300:" +
                                   std::to_string(pick_y(m, 2)),
                               {a + 2}, 0, "r250-full");
  ASSERT_EQ(r.run.exit_code, 0) << r.run.err;
  ASSERT_EQ(r.shots.size(), 1u);
  const Picture& p = r.shots[0];
  ASSERT_EQ(p.width, 640);
  ASSERT_EQ(p.height, 480);
  const Box row{0, 2 * (top(m) + 18), 640, 2 * (top(m) + 27)};
  EXPECT_GT(count_where(p, row, is_red), 100);
  EXPECT_EQ(count_where(p, Box{0, 0, 640, row.y0}, is_red), 0);
  EXPECT_EQ(count_where(p, Box{0, row.y1, 640, 480}, is_red), 0);
}

// The fades scale by the speed factor: without vertical sync at 600 frames
// a second the background of frame 10k is that of frame k at 60, and at 20
// that of frame k / 3: within one step at 60 (2 grey levels), and at 20
// within the first frame's (which measures no time: 6 levels) and the one
// clear colour that lags its step (4 more); the menu is awake at the moment
// of frame 135 at 60.
TEST(MouseMenuScreens, At600And20FramesASecondInStepWith60) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  const std::string program = std::string(TITLES_BIN) + "/remake-287";
  RecordedRun at60 = run_recorded(program, "frames=135", {30, 60, 120, 135}, 0, "r287-60");
  RecordedRun at600 = run_recorded(program, "fps=600;dialog=502,500;frames=1350", {300, 600, 1200, 1350}, 0, "r287-600");
  RecordedRun at20 = run_recorded(program, "fps=20;dialog=502,500;frames=45", {10, 20, 40, 45}, 0, "r287-20");
  for (const RecordedRun* r : {&at60, &at600, &at20}) {
    ASSERT_EQ(r->run.exit_code, 0) << r->run.err;
    ASSERT_EQ(r->shots.size(), 4u);
  }
  for (size_t k = 0; k < 3; k++) {
    const int grey60 = (int)(at60.shots[k].pixel(5, 5) & 0xFF);
    EXPECT_NEAR((int)(at600.shots[k].pixel(5, 5) & 0xFF), grey60, 2) << k;
    EXPECT_NEAR((int)(at20.shots[k].pixel(5, 5) & 0xFF), grey60, 10) << k;
  }
  EXPECT_GT(count_where(at60.shots[3], Box{0, 0, 718, at60.shots[3].height}, is_red), 100);
  EXPECT_GT(count_where(at600.shots[3], Box{0, 0, 718, at600.shots[3].height}, is_red), 100);
  EXPECT_GT(count_where(at20.shots[3], Box{0, 0, 718, at20.shots[3].height}, is_red), 100);
}

INSTANTIATE_TEST_SUITE_P(Titles, MouseMenuRun, ::testing::Range(0, (int)(sizeof MEMBERS / sizeof MEMBERS[0])),
                         [](const ::testing::TestParamInfo<int>& i) {
                           return "remake_" + std::to_string(MEMBERS[i.param].number);
                         });

}  // namespace
