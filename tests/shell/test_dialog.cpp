// The start-up dialog procedure's commands and its option-copy variants.
#include <gtest/gtest.h>

#include "shell.h"
#include "win32.h"

namespace {

ShellTitle dialog_title;

void command(int id) { shell_startup_dialog_proc(NULL, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0); }

class StartupDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    dialog_title = ShellTitle{};
    shell_title = &dialog_title;
    vsync = 1;
    fullscreen = 0;
    start_cancelled = 0;
  }
  void TearDown() override { shell_title = NULL; }
};

TEST_F(StartupDialog, StartKeepsTheDefaults) {
  command(500);
  EXPECT_EQ(vsync, 1);
  EXPECT_EQ(fullscreen, 0);
  EXPECT_EQ(start_cancelled, 0);
}

TEST_F(StartupDialog, FullScreenThenCloseBoxCancels) {
  command(505);
  EXPECT_EQ(fullscreen, 1);
  EXPECT_EQ(shell_startup_dialog_proc(NULL, WM_CLOSE, 0, 0), 0);
  EXPECT_EQ(start_cancelled, 1);
}

TEST_F(StartupDialog, EscapeIsNotHandled) {
  command(IDCANCEL);
  EXPECT_EQ(start_cancelled, 0);
  EXPECT_EQ(vsync, 1);
  EXPECT_EQ(fullscreen, 0);
}

TEST_F(StartupDialog, OptionsChangeAtOnce) {
  command(503);
  EXPECT_EQ(vsync, 0);
  command(502);
  EXPECT_EQ(vsync, 1);
  command(505);
  command(504);
  EXPECT_EQ(fullscreen, 0);
  command(501);
  EXPECT_EQ(start_cancelled, 1);
  command(500);
  EXPECT_EQ(start_cancelled, 0);
}

TEST_F(StartupDialog, OptionCopies) {
  struct Case {
    ShellDialogVariant variant;
    int copies_vsync, copies_fullscreen, marks_start;
  } cases[] = {
      {SHELL_DIALOG_PLAIN, 0, 0, 0},
      {SHELL_DIALOG_OPTION_COPIES, 1, 1, 0},
      {SHELL_DIALOG_OPTION_COPIES_START, 1, 1, 1},
      {SHELL_DIALOG_VSYNC_COPY, 1, 0, 0},
  };
  for (const Case& c : cases) {
    dialog_title.dialog_variant = c.variant;
    vsync_copy = 7;
    fullscreen_copy = 7;
    music_started = 0;
    command(503);
    command(505);
    EXPECT_EQ(vsync_copy, c.copies_vsync ? 0 : 7) << c.variant;
    EXPECT_EQ(fullscreen_copy, c.copies_fullscreen ? 1 : 7) << c.variant;
    command(502);
    command(504);
    EXPECT_EQ(vsync_copy, c.copies_vsync ? 1 : 7) << c.variant;
    EXPECT_EQ(fullscreen_copy, c.copies_fullscreen ? 0 : 7) << c.variant;
    command(500);
    EXPECT_EQ(music_started, c.marks_start) << c.variant;
  }
}

}  // namespace
