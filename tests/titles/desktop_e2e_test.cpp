// Titles on a desktop as a user meets it, outside automation mode: a private
// X server with a window manager, input through XTest, the frames a window
// presents counted as the server sees them. Vertical sync paces a title at the
// display's rate on a display that does not wait; the pointer put anywhere
// moves a trainer menu's highlight; the snake game's quit box closed by the
// window manager answers No; popup menus open at the click as popups of their
// window and close on a press beside them.
#include "x_desktop_test.h"

#include <algorithm>
#include <map>
#include <string>

namespace {

using x_desktop::Place;
using x_desktop::Program;

std::string bin(const std::string& program) { return std::string("'") + TITLES_BIN + "/" + program + "'"; }
// This run's own files, and the programs' runtime folder (where the snake
// game keeps its one-instance mutex).
std::string tmp(const std::string& name) {
  return std::string(TITLES_TMP) + "/desktop-" + std::to_string(getpid()) + "-" + name;
}
std::string runtime() { return tmp("runtime"); }

// The shell's start-up dialog: its controls' centres in its client area.
const int VSYNC_OFF_X = 54 + 8, VSYNC_OFF_Y = 50 + 7, START_X = 54 + 40, START_Y = 80 + 15;

class TitlesOnTheDesktop : public x_desktop::DesktopTest {
 protected:
  static void SetUpTestSuite() {
    std::system(("mkdir -p '" + std::string(TITLES_TMP) + "'").c_str());
    DesktopTest::SetUpTestSuite();
  }

  void run(Program* p, const std::string& program, const std::string& tag) {
    ASSERT_TRUE(desktop->run(p, bin(program), runtime(), tmp(tag)));
  }

  // A click as a hand makes it: the pointer moved onto the point, then the button.
  void click_at(int x, int y, int button = 1) {
    desktop->move(x, y);
    desktop->click(button);
  }

  // Starts remake-001 through its dialog (vertical sync off when asked) and
  // counts the frames its window presents in `seconds`, from its first frame.
  // A busy machine can only take frames away: while a count falls short of
  // `enough`, up to `tries` spans one after another are counted, and the
  // most of them is the answer.
  int remake_001_frames(bool vsync, double seconds, int enough, int tries = 3) {
    Program p;
    if (!desktop->run(&p, bin("remake-001"), runtime(), tmp(vsync ? "001-vsync" : "001-free"))) return -1;
    const std::string title = "Darid Iverorad Edered";
    Place dialog = desktop->wait_window(title, 20);
    if (!dialog.id) return -2;
    if (!vsync) click_at(dialog.x + VSYNC_OFF_X, dialog.y + VSYNC_OFF_Y);
    click_at(dialog.x + START_X, dialog.y + START_Y);
    if (!desktop->wait_gone(dialog.id, 20)) return -3;
    Place window = desktop->wait_window(title, 20);
    if (!window.id) return -4;
    int frames = 0;
    for (int t = 0; t < tries && frames < enough; t++) frames = std::max(frames, desktop->count_frames(window.id, seconds));
    // The window manager closes it: the title ends through its own close path.
    desktop->close(window.id);
    if (!p.wait_exit(20) || p.exit_code != 0) return -5;
    return frames;
  }
};

TEST_F(TitlesOnTheDesktop, VerticalSyncPacesATitleOnADisplayThatDoesNotWait) {
  // The private X server's GL (software, without swap control) never waits
  // for a refresh and reports no rate: the layer keeps 60 Hz.
  int paced = remake_001_frames(true, 5.0, 57 * 5);
  EXPECT_GE(paced, 57 * 5) << "frames in 5 s with vertical sync";
  EXPECT_LE(paced, 63 * 5) << "frames in 5 s with vertical sync";
  int free_running = remake_001_frames(false, 2.0, 70 * 2 + 1);
  EXPECT_GT(free_running, 70 * 2) << "frames in 2 s without vertical sync";
}

TEST_F(TitlesOnTheDesktop, ThePointerPutAnywhereMovesATrainerMenusHighlight) {
  Program p;
  run(&p, "remake-083", "083");
  const std::string title = "Darid Iverorad Edered";
  Place dialog = desktop->wait_window(title, 20);
  ASSERT_NE(dialog.id, 0u) << p.err();
  click_at(dialog.x + 110 + 40, dialog.y + 80 + 15);  // "Retro!"
  ASSERT_TRUE(desktop->wait_gone(dialog.id, 20));
  Place window = desktop->wait_window(title, 20);
  ASSERT_NE(window.id, 0u) << p.err();
  // The highlight follows the client y the title reads: row (y - 60) / 24. It
  // is a bar 20 pixels high across the window; the column at x = 4 shows it
  // on the backdrop (the most common colour there) with nothing else but the
  // rules of a pixel or two.
  auto bar_top = [&]() {
    std::vector<uint32_t> column = desktop->pixels(window.x + 4, window.y, 1, window.height);
    std::map<uint32_t, int> count;
    for (uint32_t c : column) ++count[c];
    uint32_t backdrop = 0;
    for (const auto& c : count)
      if (c.second > count[backdrop]) backdrop = c.first;
    for (size_t y = 0, run = 0; y < column.size(); ++y) {
      run = column[y] != backdrop ? run + 1 : 0;
      if (run == 12) return (int)(y - 11);
    }
    return -1;
  };
  // Each place is taken by a warp (as xdotool and remote desktops move the
  // pointer) and the bar is waited for there.
  std::map<int, int> tops;
  for (int row : {2, 6, 1}) {
    desktop->warp(window.x + 300, window.y + 60 + 24 * row + 12);
    int previous = tops.empty() ? -100 : tops.rbegin()->second;
    ASSERT_TRUE(x_desktop::wait_until(20, [&] {
      int top = bar_top();
      tops[row] = top;
      return top >= 0 && top != previous;
    })) << "row " << row;
  }
  EXPECT_EQ(tops[6] - tops[2], 4 * 24);
  EXPECT_EQ(tops[2] - tops[1], 24);
}

TEST_F(TitlesOnTheDesktop, ATitleWhoseWindowCannotBeMadeSaysSoAndEndsWithOne) {
  // No GL library to load: the dialog (drawn without GL) opens, the title's
  // window cannot be made.
  Program p;
  ASSERT_TRUE(desktop->run(&p, "env SDL_OPENGL_LIBRARY=/nonexistent/libGL.so.1 " + bin("remake-001"), runtime(),
                           tmp("001-no-gl")));
  const std::string title = "Darid Iverorad Edered";
  Place dialog = desktop->wait_window(title, 20);
  ASSERT_NE(dialog.id, 0u) << p.err();
  click_at(dialog.x + START_X, dialog.y + START_Y);
  Place box = desktop->wait_window("ERROR", 20);
  ASSERT_NE(box.id, 0u) << p.err();
  desktop->close(box.id);
  ASSERT_TRUE(p.wait_exit(20)) << p.err();
  EXPECT_EQ(p.exit_code, 1) << p.err();
}

TEST_F(TitlesOnTheDesktop, TheSnakeGamesQuitBoxClosedByTheWindowManagerAnswersNo) {
  Program p;
  run(&p, "Zirkonfall", "zirkonfall-quit");
  Place w = desktop->wait_window("Zirkon Falls", 20);
  ASSERT_NE(w.id, 0u) << p.err();
  // Typed once the window has the keyboard, as a hand does.
  ASSERT_TRUE(desktop->wait_focus(w.id, 20)) << "the game's window never had the keyboard";
  desktop->key(XK_Escape, true);
  desktop->key(XK_Escape, false);
  Place box = desktop->wait_window("Quit Zirkonfall Now?", 20);
  ASSERT_NE(box.id, 0u) << p.err();
  desktop->close(box.id);
  ASSERT_TRUE(desktop->wait_gone(box.id, 20));
  // No: the game goes on drawing.
  EXPECT_GT(desktop->count_frames(w.id, 1.0), 10);
  EXPECT_TRUE(p.running()) << p.err();
  ASSERT_TRUE(desktop->wait_focus(w.id, 20)) << "the game's window never had the keyboard back";
  // Asked again and answered with Return (Yes, the box's default): it ends.
  desktop->key(XK_Escape, true);
  desktop->key(XK_Escape, false);
  box = desktop->wait_window("Quit Zirkonfall Now?", 20);
  ASSERT_NE(box.id, 0u) << p.err();
  ASSERT_TRUE(desktop->wait_focus(box.id, 20)) << "the box never had the keyboard";
  desktop->key(XK_Return, true);
  desktop->key(XK_Return, false);
  ASSERT_TRUE(p.wait_exit(20));
  EXPECT_EQ(p.exit_code, 0);
  EXPECT_EQ(p.err().find("messagebox:"), std::string::npos) << p.err();
}

TEST_F(TitlesOnTheDesktop, APopupMenuOpensAtTheClickAsAPopupOfItsWindow) {
  Program p;
  run(&p, "Zirkonfall", "zirkonfall-menu");
  Place w = desktop->wait_window("Zirkon Falls", 20);
  ASSERT_NE(w.id, 0u) << p.err();
  auto popup_of = [&](Window owner) {
    Window found = 0;
    x_desktop::wait_until(20, [&] {
      found = desktop->find([&](Window c) { return desktop->transient_for(c) == owner; });
      return found != 0;
    });
    return desktop->place(found);
  };
  const int screen_w = 1024, screen_h = 768;
  // Right clicks at three places of the window; the last near the screen's
  // bottom, where the popup goes above the point to stay on the screen. The
  // popup's window is a pixel wider on each side than its area.
  const int points[][2] = {{w.x + 40, w.y + 30}, {w.x + 300, w.y + 200}, {w.x + 500, w.y + w.height - 10}};
  for (const auto& pt : points) {
    click_at(pt[0], pt[1], 3);
    Place popup = popup_of(w.id);
    ASSERT_NE(popup.id, 0u) << pt[0] << "," << pt[1];
    int width = popup.width + 2, height = popup.height + 2;
    int left = pt[0] + width <= screen_w ? pt[0] : pt[0] - width;
    int top = pt[1] + height <= screen_h ? pt[1] : pt[1] - height;
    EXPECT_EQ(popup.x - 1, left) << pt[0] << "," << pt[1];
    EXPECT_EQ(popup.y - 1, top) << pt[0] << "," << pt[1];
    // A popup menu of its window, as the desktop's own are: no frame, no
    // task-bar entry.
    EXPECT_TRUE(desktop->override_redirect(popup.id));
    EXPECT_FALSE(desktop->managed(popup.id));
    EXPECT_TRUE(desktop->has_atom(popup.id, "_NET_WM_WINDOW_TYPE", "_NET_WM_WINDOW_TYPE_POPUP_MENU"));
    EXPECT_TRUE(desktop->has_atom(popup.id, "_NET_WM_STATE", "_NET_WM_STATE_SKIP_TASKBAR"));
    // Closed by a press beside it, on the desktop outside every window.
    click_at(5, 5);
    EXPECT_TRUE(desktop->wait_gone(popup.id, 20)) << pt[0] << "," << pt[1];
  }
  // The game went on all the while.
  EXPECT_GT(desktop->count_frames(w.id, 1.0), 10);
  EXPECT_TRUE(p.running()) << p.err();
}

}  // namespace
