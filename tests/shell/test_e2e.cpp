// The fixture title run headless in automation mode: start-up dialog, drawing,
// screenshots and every way the reference loop ends.
#include <gtest/gtest.h>
#include <png.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "program_run.h"

namespace {

const std::string tmp_dir = SHELL_E2E_TMP;

struct FixtureRun {
  int exit_code;
  std::string out;
  std::string err;
};

std::string read_text(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

FixtureRun run_fixture(const std::string& name, const std::string& automation, const std::string& form = "A",
               const std::string& fullscreen_size = "", const std::string& adjust = "0",
               const std::string& proc = "", const std::string& lose_window = "0", const std::string& probe = "0", const std::string& count_moves = "0") {
  std::string out = tmp_dir + "/" + name + ".out", err = tmp_dir + "/" + name + ".err";
  std::string command = "mkdir -p '" + tmp_dir + "' && FIXTURE_SHELL_FORM=" + form + " FIXTURE_SHELL_FULLSCREEN=" + fullscreen_size + " FIXTURE_SHELL_ADJUST=" + adjust + " FIXTURE_SHELL_PROC=" + proc + " FIXTURE_SHELL_LOSE_WINDOW=" + lose_window + " FIXTURE_SHELL_DIALOG_PROBE=" + probe + " FIXTURE_SHELL_COUNT_MOVES=" + count_moves + " REMAKE_AUTOMATION='" + automation + "' '" +
                        FIXTURE_SHELL_PATH + "' >'" + out + "' 2>'" + err + "'";
  int status = program_run(command, err);
  FixtureRun run;
  run.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.out = read_text(out);
  run.err = read_text(err);
  return run;
}

struct Image {
  int width = 0, height = 0;
  std::vector<unsigned char> rgb;
  bool load(const std::string& path) {
    png_image image = {};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
    image.format = PNG_FORMAT_RGB;
    width = (int)image.width;
    height = (int)image.height;
    rgb.resize(PNG_IMAGE_SIZE(image));
    return png_image_finish_read(&image, NULL, rgb.data(), 0, NULL) != 0;
  }
  unsigned pixel(int x, int y) const {
    const unsigned char* p = &rgb[3 * (x + y * width)];
    return (unsigned)p[0] << 16 | (unsigned)p[1] << 8 | p[2];
  }
  // First row from the top in column x with the given colour, -1 when none.
  int first_row(int x, unsigned colour) const {
    for (int y = 0; y < height; y++)
      if (pixel(x, y) == colour) return y;
    return -1;
  }
};

bool file_exists(const std::string& path) { return std::ifstream(path).good(); }

class FixtureShell : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  }
};

const unsigned RED = 0xFF0000, GREEN = 0x00FF00, BLUE = 0x0000FF, WHITE = 0xFFFFFF, YELLOW = 0xFFFF00,
               CYAN = 0x00FFFF;

TEST_F(FixtureShell, DrawsAndEndsOnFrames) {
  std::string a = tmp_dir + "/draw-30.png", b = tmp_dir + "/draw-90.png", c = tmp_dir + "/draw-120.png";
  std::remove(a.c_str());
  std::remove(b.c_str());
  std::remove(c.c_str());
  FixtureRun run = run_fixture("draw", "frames=120;shot=30:" + a + ",90:" + b + ",120:" + c);
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_NE(run.out.find("scene_init vsync=1 fullscreen=0 window=720x576"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("music exit"), std::string::npos);

  Image first, second, third;
  ASSERT_TRUE(first.load(a));
  ASSERT_TRUE(second.load(b));
  ASSERT_TRUE(third.load(c));
  // The 640 x 480 scene area sits centred in the 720 x 576 window, at (40, 48).
  auto at = [&](const Image& image, int x, int y) { return image.pixel(40 + x, 48 + y); };
  // The four quarters of the picture.
  EXPECT_EQ(at(first, 200, 150), RED);
  EXPECT_EQ(at(first, 500, 150), GREEN);
  EXPECT_EQ(at(first, 200, 400), BLUE);
  EXPECT_EQ(at(first, 500, 280), WHITE);
  EXPECT_EQ(at(first, 319 - 4, 120), RED);  // sharp 2 x 2 pixels: no blend at the seams
  EXPECT_EQ(at(first, 320 + 4, 120), GREEN);
  // The one-pixel checker of the picture becomes sharp 2 x 2 blocks (nearest
  // filtering), alternating black and white. Blocks start on even rows and
  // columns of the window whatever its frame.
  for (int y = 48 + 44; y < 48 + 100; y += 2)
    for (int x = 40 + 204; x < 40 + 260; x += 2) {
      unsigned c = first.pixel(x, y);
      ASSERT_TRUE(c == 0 || c == WHITE) << x << "," << y;
      EXPECT_EQ(first.pixel(x + 1, y), c) << x << "," << y;
      EXPECT_EQ(first.pixel(x, y + 1), c) << x << "," << y;
      EXPECT_EQ(first.pixel(x + 1, y + 1), c) << x << "," << y;
      EXPECT_NE(first.pixel(x + 2, y), c) << x << "," << y;
      EXPECT_NE(first.pixel(x, y + 2), c) << x << "," << y;
    }
  // Sprites: the yellow square, and the picture through the transparent rim.
  EXPECT_EQ(at(first, 72, 72), YELLOW);
  EXPECT_EQ(at(first, 46, 46), RED);
  EXPECT_EQ(at(first, 392, 72), YELLOW);
  EXPECT_EQ(at(first, 366, 46), GREEN);
  EXPECT_EQ(at(first, 72, 432), YELLOW);
  EXPECT_EQ(at(first, 46, 406), BLUE);
  // Outside the scene area the clear colour.
  EXPECT_EQ(first.pixel(20, 300), 0x000000u);

  // The bar rests during the one-second start delay, then moves one pixel a frame.
  int bar30 = first.first_row(360, CYAN), bar90 = second.first_row(360, CYAN), bar120 = third.first_row(360, CYAN);
  ASSERT_GE(bar30, 48 + 295);
  EXPECT_LE(bar30, 48 + 300);
  EXPECT_EQ(bar120 - bar90, 30);
  EXPECT_GE(bar90 - bar30, 27);
  EXPECT_LE(bar90 - bar30, 30);
}

TEST_F(FixtureShell, EscapeEndsTheLoop) {
  std::string late = tmp_dir + "/escape-late.png";
  std::remove(late.c_str());
  FixtureRun run = run_fixture("escape", "frames=200;input=20:key:27:down;shot=40:" + late);
  // Escape ends with the wParam of the last message taken: the key's own.
  EXPECT_EQ(run.exit_code, 27) << run.err;
  EXPECT_FALSE(file_exists(late));
  EXPECT_NE(run.out.find("music exit"), std::string::npos);
}

TEST_F(FixtureShell, LeftClickEndsWithItsWParam) {
  std::string late = tmp_dir + "/click-late.png";
  std::remove(late.c_str());
  FixtureRun run = run_fixture("click", "frames=200;input=10:lclick:100:100;shot=30:" + late);
  EXPECT_EQ(run.exit_code, 1) << run.err;  // MK_LBUTTON
  EXPECT_FALSE(file_exists(late));
  EXPECT_NE(run.out.find("music exit"), std::string::npos);
}

TEST_F(FixtureShell, DialogOptions) {
  FixtureRun run = run_fixture("vsync-off", "dialog=503,500;frames=3");
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_NE(run.out.find("scene_init vsync=0 fullscreen=0"), std::string::npos) << run.out;
}

TEST_F(FixtureShell, EscapeInTheDialogLeavesItOpen) {
  FixtureRun run = run_fixture("dialog-escape", "dialog=2,500;frames=3");
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_NE(run.out.find("scene_init vsync=1 fullscreen=0"), std::string::npos) << run.out;
}

// The script ends with the dialog open: the automation closes it with its close box.
TEST_F(FixtureShell, FullScreenThenCloseBoxCancels) {
  std::string shot = tmp_dir + "/close-box.png";
  std::remove(shot.c_str());
  FixtureRun run = run_fixture("close-box", "dialog=505;frames=3;shot=1:" + shot);
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run.out.find("scene_init"), std::string::npos) << run.out;
  EXPECT_EQ(run.err.find("stays open"), std::string::npos) << run.err;
  EXPECT_FALSE(file_exists(shot));
}

TEST_F(FixtureShell, CancelEndsWithoutAWindow) {
  std::string shot = tmp_dir + "/cancel.png";
  std::remove(shot.c_str());
  FixtureRun run = run_fixture("cancel", "dialog=505,501;frames=3;shot=1:" + shot);
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run.out.find("scene_init"), std::string::npos) << run.out;
  EXPECT_FALSE(file_exists(shot));
}

// A full-screen mode the display cannot give: the question, then windowed at
// the same size, or the closing box and no window.
TEST_F(FixtureShell, RefusedFullScreenMode) {
  const std::string question = "messagebox: Tavo GL: The Requested Fullscreen Mode Is Not Supported By";
  FixtureRun yes = run_fixture("refused-yes", "dialog=505,500;msgbox=yes;frames=2", "A", "2000x1500");
  EXPECT_EQ(yes.exit_code, 0) << yes.err;
  EXPECT_NE(yes.err.find(question), std::string::npos) << yes.err;
  EXPECT_NE(yes.out.find("scene_init vsync=1 fullscreen=0 window=2000x1500"), std::string::npos) << yes.out;

  // Declining the windowed mode ends the program after its error box, as a
  // window that cannot be made does: with exit code 1.
  FixtureRun no = run_fixture("refused-no", "dialog=505,500;msgbox=no;frames=2", "A", "2000x1500");
  EXPECT_EQ(no.exit_code, 1) << no.err;
  EXPECT_NE(no.err.find(question), std::string::npos) << no.err;
  EXPECT_NE(no.err.find("messagebox: ERROR: Program Will Now Close."), std::string::npos) << no.err;
  EXPECT_EQ(no.out.find("scene_init"), std::string::npos) << no.out;
}

// Full screen in a mode the display has: the window takes the full-screen size,
// not the windowed one, and the scene area is centred in it.
TEST_F(FixtureShell, FullScreenTakesTheFullScreenSize) {
  std::string shot = tmp_dir + "/fullscreen.png";
  std::remove(shot.c_str());
  FixtureRun run = run_fixture("fullscreen", "dialog=505,500;frames=2;shot=2:" + shot, "A", "1024x768");
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run.err.find("Tavo GL"), std::string::npos) << run.err;
  EXPECT_NE(run.out.find("scene_init vsync=1 fullscreen=1 window=1024x768"), std::string::npos) << run.out;
  Image image;
  ASSERT_TRUE(image.load(shot));
  EXPECT_EQ(image.width, 1024);
  EXPECT_EQ(image.height, 768);
  EXPECT_EQ(image.pixel(192 + 200, 144 + 150), RED);
  EXPECT_EQ(image.pixel(192 + 500, 144 + 400), WHITE);
  EXPECT_EQ(image.pixel(100, 384), 0x000000u);
}

// The reference window is created at the plain size, so its client area is the
// frame narrower; the adjusted form's client area is exactly the size asked
// for, and so is the borderless popup's.
TEST_F(FixtureShell, WindowCreationForms) {
  std::string plain = tmp_dir + "/plain.png", adjusted = tmp_dir + "/adjusted.png",
              borderless = tmp_dir + "/borderless.png";
  FixtureRun a = run_fixture("plain", "frames=1;shot=1:" + plain);
  FixtureRun b = run_fixture("adjusted", "frames=1;shot=1:" + adjusted, "A", "", "1");
  FixtureRun c = run_fixture("borderless", "frames=1;shot=1:" + borderless, "A", "", "borderless");
  EXPECT_EQ(a.exit_code, 0) << a.err;
  EXPECT_EQ(b.exit_code, 0) << b.err;
  EXPECT_EQ(c.exit_code, 0) << c.err;
  Image ia, ib, ic;
  ASSERT_TRUE(ia.load(plain));
  ASSERT_TRUE(ib.load(adjusted));
  ASSERT_TRUE(ic.load(borderless));
  EXPECT_EQ(ic.width, 720);
  EXPECT_EQ(ic.height, 576);
  EXPECT_LT(ia.width, 720);
  EXPECT_LT(ia.height, 576);
  EXPECT_EQ(ib.width, 720);
  EXPECT_EQ(ib.height, 576);
  // In the adjusted window the scene area is exactly at the centring offset.
  EXPECT_EQ(ib.pixel(40, 48), RED);
  EXPECT_EQ(ib.pixel(39, 48), 0x000000u);
  EXPECT_EQ(ib.pixel(40, 47), 0x000000u);
}

// Frames drawn before the shutdown, as the fixture reports them.
int frames_drawn(const FixtureRun& run) {
  size_t at = run.out.find("music exit after ");
  if (at == std::string::npos) return -1;
  return std::atoi(run.out.c_str() + at + 17);
}

TEST_F(FixtureShell, FramesEndThroughTheClosePathInEachForm) {
  // WM_CLOSE after frame 20 posts the quit message; forms A, B and D leave on it
  // without another frame, form C also draws a frame in the pass that takes it.
  struct Case {
    const char* form;
    int frames;
  } cases[] = {{"A", 20}, {"B", 20}, {"C", 21}, {"D", 20}};
  for (const Case& c : cases) {
    FixtureRun run = run_fixture(std::string("frames-") + c.form, "frames=20", c.form);
    EXPECT_EQ(run.exit_code, 0) << c.form << run.err;
    if (c.form[0] == 'C') {  // and one more when WM_CLOSE itself came through the queue
      EXPECT_GE(frames_drawn(run), 21) << run.out;
      EXPECT_LE(frames_drawn(run), 22) << run.out;
    } else {
      EXPECT_EQ(frames_drawn(run), c.frames) << c.form << run.out;
    }
  }
}

// Minimised, the loop draws nothing; restored, it goes on drawing.
TEST_F(FixtureShell, MinimisedWindowDrawsNothing) {
  FixtureRun stays = run_fixture("minimised", "frames=30;input=10:minimise");
  EXPECT_EQ(stays.exit_code, 0) << stays.err;
  EXPECT_EQ(frames_drawn(stays), 9) << stays.out;
  FixtureRun back = run_fixture("restored", "frames=30;input=10:minimise,12:restore");
  EXPECT_EQ(back.exit_code, 0) << back.err;
  EXPECT_EQ(frames_drawn(back), 30) << back.out;
}

TEST_F(FixtureShell, LeftClickInEachForm) {
  struct Case {
    const char* form;
    int exit_code;
    int frames;  // drawn before the end; the click comes before frame 10
  } cases[] = {
      {"A", 1, 9},   // leaves at once with the click's wParam
      {"D", 1, 9},
      {"B", 0, 14},  // the click asks the title to end; it ends five frames later
      {"C", 0, 200}, // no click exit in this form: frames= ends it
  };
  for (const Case& c : cases) {
    FixtureRun run = run_fixture(std::string("click-") + c.form, "frames=200;input=10:lclick:100:100", c.form);
    EXPECT_EQ(run.exit_code, c.exit_code) << c.form << run.err;
    int drawn = frames_drawn(run);
    if (c.frames == 200) {
      EXPECT_GE(drawn, 200) << c.form;
    } else {
      EXPECT_EQ(drawn, c.frames) << c.form << run.out;
    }
  }
}

// What the scene sees at set-up and on its first frame, and what still holds
// when its music stops: the swap interval is set after scene_init and reset
// before the music exit; refresh rate, counters and start delay come after
// scene_init; the context and the textures are still there at the music exit.
TEST_F(FixtureShell, StartUpAndShutdownOrder) {
  struct Case {
    const char* name;
    const char* dialog;
    const char* size;
    const char* init;   // the scene_init line
    const char* first;  // the first frame line
  } cases[] = {
      {"order-window", "500", "", "vsync=1 fullscreen=0 window=720x576 refresh=0 interval=0 perf=0 waiting=0 wait_state=0",
       "first frame interval=1 refresh=60 perf=1 waiting=1 wait_state=1"},
      {"order-vsync-off", "503,500", "", "vsync=0 fullscreen=0 window=720x576 refresh=0 interval=0 perf=0 waiting=0",
       "first frame interval=0 refresh=60 perf=1 waiting=1 wait_state=1"},
      // Full screen with vertical sync asks for 60 Hz and says so before scene_init.
      {"order-full", "505,500", "1024x768", "vsync=1 fullscreen=1 window=1024x768 refresh=60 interval=0 perf=0 waiting=0",
       "first frame interval=1 refresh=60"},
      {"order-full-vsync-off", "503,505,500", "1024x768", "vsync=0 fullscreen=1 window=1024x768 refresh=0 interval=0",
       "first frame interval=0 refresh=60"},
  };
  for (const Case& c : cases) {
    FixtureRun run = run_fixture(c.name, std::string("dialog=") + c.dialog + ";frames=5", "A", c.size);
    EXPECT_EQ(run.exit_code, 0) << c.name << run.err;
    EXPECT_NE(run.out.find(std::string("scene_init ") + c.init), std::string::npos)
        << c.name << "\n" << run.out;
    EXPECT_NE(run.out.find(c.first), std::string::npos) << c.name << "\n" << run.out;
    EXPECT_NE(run.out.find("music exit after 5 frames interval=0 context=1 textures=1"), std::string::npos)
        << c.name << "\n" << run.out;
    EXPECT_LT(run.out.find("scene_init"), run.out.find("first frame")) << c.name;
  }
}

// The window procedures with a start delay, in a real window: windowed titles
// are ready at once, full-screen ones when timer 1 fires
// 1100 or 1280 ms after the window was made (66 or 77 frames of 1/60 s); the
// loop draws only once the title is ready.
int out_value(const std::string& out, const std::string& key) {
  size_t at = out.find(key);
  return at == std::string::npos ? -1 : std::atoi(out.c_str() + at + key.size());
}

TEST_F(FixtureShell, StartDelayOfTheWindowProcedure) {
  struct Case {
    const char* name;
    const char* proc;
    const char* dialog;
    int ready_min, ready_max;  // the first frame step with the delay passed
    int drawn;                 // frames drawn of 120; -1: ready_frame decides
    int pending;               // display_pending at the end
  } cases[] = {
      {"delay-1100-window", "delay1100", "500", 1, 1, 120, 0},
      {"delay-1100-full", "delay1100", "505,500", 66, 68, -1, 0},
      {"delay-1280-window", "delay1280", "500", 1, 1, 120, 0},
      {"delay-1280-full", "delay1280", "505,500", 77, 79, -1, 0},
      {"pending-window", "pending", "500", 0, 0, 120, 64},        // windowed: the timer never runs
      {"pending-full", "pending", "505,500", 77, 79, 120, 0},
  };
  for (const Case& c : cases) {
    std::string name = c.name;
    FixtureRun run = run_fixture(name, std::string("dialog=") + c.dialog + ";frames=120", "A", "1024x768", "0", c.proc);
    EXPECT_EQ(run.exit_code, 0) << name << run.err;
    int ready = out_value(run.out, "ready_frame=");
    EXPECT_GE(ready, c.ready_min) << name << "\n" << run.out;
    EXPECT_LE(ready, c.ready_max) << name << "\n" << run.out;
    int drawn = frames_drawn(run);
    EXPECT_EQ(drawn, c.drawn < 0 ? 120 - ready + 1 : c.drawn) << name << "\n" << run.out;
    EXPECT_EQ(out_value(run.out, "pending="), c.pending) << name << "\n" << run.out;
  }
}

// A release that fails at shutdown is reported in its box and the shutdown
// goes on: with a window handle that names no window, the device context and
// the window cannot be released, and the class, still in use by the real
// window, cannot be unregistered; the context is released before them.
TEST_F(FixtureShell, ShutdownReportsEachFailedReleaseAndGoesOn) {
  FixtureRun run = run_fixture("lost-window", "frames=3", "A", "", "0", "", "1");
  EXPECT_EQ(run.exit_code, 0) << run.err;
  const char* boxes[] = {"messagebox: SHUTDOWN ERROR: Release Device Context Failed.\n",
                         "messagebox: SHUTDOWN ERROR: Could Not Release hWnd.\n",
                         "messagebox: SHUTDOWN ERROR: Could Not Unregister Class.\n"};
  size_t at = 0;
  for (const char* box : boxes) {
    size_t found = run.err.find(box, at);
    EXPECT_NE(found, std::string::npos) << box << run.err;
    if (found != std::string::npos) at = found;
  }
  EXPECT_EQ(run.err.find("Release Of DC And RC Failed."), std::string::npos) << run.err;
  EXPECT_EQ(run.err.find("Release Rendering Context Failed."), std::string::npos) << run.err;

  FixtureRun clean = run_fixture("clean-shutdown", "frames=3");
  EXPECT_EQ(clean.err.find("messagebox:"), std::string::npos) << clean.err;
}

// The start-up dialog's controls where its procedure puts them, checked from
// the options, and the two radio groups: each click moves the mark within its
// own group only.
TEST_F(FixtureShell, StartupDialogControlsAndGroups) {
  FixtureRun run = run_fixture("dialog-probe", "dialog=503,505,502,504,500;frames=2", "A", "", "0", "", "0", "1");
  EXPECT_EQ(run.exit_code, 0) << run.err;
  const char* expected =
      "fixture-shell: control 500 at 54,80 size 80x30\n"
      "fixture-shell: control 501 at 234,80 size 80x30\n"
      "fixture-shell: control 502 at 54,20 size 150x15\n"
      "fixture-shell: control 503 at 54,50 size 150x15\n"
      "fixture-shell: control 504 at 234,20 size 150x15\n"
      "fixture-shell: control 505 at 234,50 size 150x15\n"
      "fixture-shell: checks 502=1 503=0 504=1 505=0\n"   // vertical sync on, windowed
      "fixture-shell: checks 502=0 503=1 504=1 505=0\n"   // VSyncOff
      "fixture-shell: checks 502=0 503=1 504=0 505=1\n"   // FullScreen
      "fixture-shell: checks 502=1 503=0 504=0 505=1\n"   // VSync On
      "fixture-shell: checks 502=1 503=0 504=1 505=0\n"   // Windowed
      "fixture-shell: checks 502=1 503=0 504=1 505=0\n"   // Start
      "fixture-shell: scene_init vsync=1 fullscreen=0 ";
  EXPECT_EQ(run.out.compare(0, strlen(expected), expected), 0) << run.out;
}

// Form D takes mouse moves off the queue without dispatching them; the other
// forms hand them to the window procedure. A click then ends A and D at once.
TEST_F(FixtureShell, MouseMovesReachTheWindowExceptInFormD) {
  const std::string script = "frames=20;input=5:move:100:100,6:move:120:110,7:move:130:140,9:lclick:100:100";
  struct Case {
    const char* form;
    int moves;
  } cases[] = {{"A", 3}, {"B", 3}, {"C", 3}, {"D", 0}};
  for (const Case& c : cases) {
    FixtureRun run = run_fixture(std::string("moves-") + c.form, script, c.form, "", "0", "", "0", "0", "1");
    EXPECT_EQ(out_value(run.out, "mouse moves dispatched "), c.moves) << c.form << "\n" << run.out;
  }
}

}  // namespace
