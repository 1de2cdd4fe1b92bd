// The window layer on a desktop as a user meets it, outside automation mode:
// a private X server with a window manager, input through XTest. A dialog
// that opens under a resting pointer takes the first click; absolute pointer
// motion moves the cursor the program reads; a message box closed by the
// window manager answers as Escape, and says nothing on standard error;
// boxes come up however busy the program's other threads are.
#include "../common/x_desktop_test.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using x_desktop::Place;
using x_desktop::Program;

// This run's own files, and the probe's runtime folder.
std::string temp_path(const std::string& name) {
  return ::testing::TempDir() + "desktop_e2e_" + std::to_string(getpid()) + "_" + name;
}

class OnTheDesktop : public x_desktop::DesktopTest {
 protected:
  // A passed test's files go; a failed one's stay to be read.
  void TearDown() override {
    if (!HasFailure()) std::system(("rm -rf '" + temp_path("") + "'*").c_str());
  }

  void run_probe(Program* p, const std::string& what, const std::string& tag) {
    ASSERT_TRUE(desktop->run(p, std::string("'") + WINDOW_PROBE + "' " + what, temp_path("runtime"), temp_path(tag)));
  }
};

// The probe's dialog: Start is the push button at (54, 80), 80 x 30.
const int START_X = 54 + 40, START_Y = 80 + 15;

TEST_F(OnTheDesktop, ADialogThatOpensUnderARestingPointerTakesTheFirstClick) {
  // Where the dialog opens: the pointer goes onto its Start button, and the
  // window manager closes it (which cancels it).
  Place first;
  {
    Program p;
    run_probe(&p, "dialog", "first");
    first = desktop->wait_window("Probe Dialog", 20);
    ASSERT_NE(first.id, 0u) << p.err();
    desktop->move(first.x + START_X, first.y + START_Y);
    desktop->close(first.id);
    ASSERT_TRUE(p.wait_output("dialog result", 20)) << p.out();
    EXPECT_NE(p.out().find("cancelled 1"), std::string::npos) << p.out();
  }
  // The same dialog again, under the resting pointer: a click without a move.
  Program p;
  run_probe(&p, "dialog", "again");
  Place again = desktop->wait_window("Probe Dialog", 20);
  ASSERT_NE(again.id, 0u) << p.err();
  ASSERT_TRUE(x_desktop::wait_until(20, [&] { return desktop->under_pointer() == again.id; }))
      << "the dialog did not open under the pointer";
  desktop->click(1);
  ASSERT_TRUE(p.wait_output("dialog result", 20)) << p.out();
  EXPECT_NE(p.out().find("command 500\n"), std::string::npos) << p.out();
  EXPECT_NE(p.out().find("cancelled 0"), std::string::npos) << p.out();
  EXPECT_TRUE(p.wait_exit(20));
  EXPECT_EQ(p.exit_code, 0);
}

TEST_F(OnTheDesktop, AbsolutePointerMotionMovesTheCursorTheProgramReads) {
  desktop->move(5, 5);
  Program p;
  run_probe(&p, "gl", "motion");
  Place w = desktop->wait_window("Probe", 20);
  ASSERT_NE(w.id, 0u) << p.err();
  // Each move is absolute: a device's motion to a point (XTest) or the
  // pointer put there (a warp, as xdotool and remote desktops do it). The
  // probe prints the message's point and GetCursorPos's, in client coordinates.
  struct Move {
    int x, y;
    bool warp;
  } moves[] = {{40, 30, false}, {100, 80, true}, {250, 200, true}, {7, 9, false}, {120, 60, true}};
  for (const Move& pt : moves) {
    if (pt.warp)
      desktop->warp(w.x + pt.x, w.y + pt.y);
    else
      desktop->move(w.x + pt.x, w.y + pt.y);
    std::string line = "move " + std::to_string(pt.x) + " " + std::to_string(pt.y) + " cursor " +
                       std::to_string(pt.x) + " " + std::to_string(pt.y) + " ";
    EXPECT_TRUE(p.wait_output(line, 20)) << line << "\n" << p.out();
  }
  // Held until the program has seen it: its loop reads the key's state.
  ASSERT_TRUE(desktop->wait_focus(w.id, 20)) << "the probe's window never had the keyboard";
  desktop->key(XK_Escape, true);
  EXPECT_TRUE(p.wait_exit(20)) << p.out();
  desktop->key(XK_Escape, false);
}

TEST_F(OnTheDesktop, AMessageBoxClosedByTheWindowManagerAnswersAsEscape) {
  // Each box is closed by the window manager as soon as it shows: a Yes/No
  // box answers No (7), an OK box OK (1).
  struct Case {
    const char* probe;
    std::vector<std::string> boxes;
    const char* answers;
    bool on_screen = true;  // the box lies within the screen
  } cases[] = {
      {"msgbox", {"Screen Mode", "ERROR"}, "answer 7\nanswer 1\n"},
      // While four other threads of the program allocate all the time.
      {"msgbox-busy", {"Busy 1", "Busy 2", "Busy 3", "Busy 4", "Busy 5"}, "answer 7\nanswer 7\nanswer 7\nanswer 7\nanswer 7\n"},
      // A text longer than the screen is wide: wrapped.
      {"msgbox-long", {"Long"}, "answer 1\n"},
      // Asked by a thread that owns no windows (SDL's box, which places itself).
      {"msgbox-thread", {"From a thread"}, "answer 7\n", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.probe);
    Program p;
    run_probe(&p, c.probe, c.probe);
    std::string expected = c.answers;
    for (size_t i = 0; i < c.boxes.size(); ++i) {
      Place box = desktop->wait_window(c.boxes[i], 20);
      ASSERT_NE(box.id, 0u) << c.boxes[i] << "\n" << p.out() << p.err();
      if (c.on_screen) {
        EXPECT_GE(box.x, 0) << c.boxes[i];
        EXPECT_LE(box.x + box.width, 1024) << c.boxes[i];
        EXPECT_GE(box.y, 0) << c.boxes[i];
        EXPECT_LE(box.y + box.height, 768) << c.boxes[i];
      }
      desktop->close(box.id);
      // The answer comes before the next box is asked.
      std::string so_far = expected.substr(0, (i + 1) * std::string("answer 7\n").size());
      ASSERT_TRUE(p.wait_output(so_far, 20)) << p.out();
    }
    ASSERT_TRUE(p.wait_exit(20)) << p.out();
    EXPECT_EQ(p.exit_code, 0);
    EXPECT_EQ(p.out(), expected);
    // Only automation mode writes its record of the boxes.
    EXPECT_EQ(p.err().find("messagebox:"), std::string::npos) << p.err();
  }
}

}  // namespace
