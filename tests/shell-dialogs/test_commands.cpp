// The picture and remix dialogs' commands, called as the dialog manager calls
// them (no window: ending a dialog that is not there does nothing).
#include <gtest/gtest.h>

#include "shell.h"
#include "win32.h"

namespace {

ShellTitle title;
int music_flag;

void retro(int id) { shell_retro_dialog_proc(NULL, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0); }
void remix(int id) { shell_remix_dialog_proc(NULL, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0); }

class Dialogs : public ::testing::Test {
 protected:
  void SetUp() override {
    title = ShellTitle{};
    shell_title = &title;
    vsync = 1;
    fullscreen = 0;
    start_cancelled = 0;
    vsync_copy = fullscreen_copy = 7;
    play_original_tune = 0;
    music_flag = 1;
  }
  void TearDown() override { shell_title = NULL; }
};

TEST_F(Dialogs, CheckBoxesToggleTheOptionsAndTheirCopies) {
  retro(502);
  EXPECT_EQ(vsync, 0);
  EXPECT_EQ(vsync_copy, 0);
  retro(502);
  EXPECT_EQ(vsync, 1);  // twice: as it was
  EXPECT_EQ(vsync_copy, 1);
  retro(503);
  EXPECT_EQ(fullscreen, 1);
  EXPECT_EQ(fullscreen_copy, 1);
  EXPECT_EQ(start_cancelled, 0);
  // The water dialog's commands are the same.
  shell_water_dialog_proc(NULL, WM_COMMAND, MAKEWPARAM(503, BN_CLICKED), 0);
  EXPECT_EQ(fullscreen, 0);
}

TEST_F(Dialogs, RetroStartsAndOrDieCancels) {
  retro(501);
  EXPECT_EQ(start_cancelled, 1);
  retro(500);
  EXPECT_EQ(start_cancelled, 0);
  start_cancelled = 0;
  EXPECT_EQ(shell_retro_dialog_proc(NULL, WM_CLOSE, 0, 0), 0);
  EXPECT_EQ(start_cancelled, 1);
  start_cancelled = 0;
  EXPECT_EQ(shell_water_dialog_proc(NULL, WM_CLOSE, 0, 0), 0);
  EXPECT_EQ(start_cancelled, 1);
  retro(IDCANCEL);  // Escape is not handled
  EXPECT_EQ(start_cancelled, 1);
}

TEST_F(Dialogs, MusicFlagForm) {
  retro(500);
  EXPECT_EQ(music_flag, 1);  // no flag named: nothing to clear
  title.dialog_music_flag = &music_flag;
  retro(501);
  EXPECT_EQ(music_flag, 1);  // "or Die!" keeps it
  retro(500);
  EXPECT_EQ(music_flag, 0);  // "Retro!" clears it
  retro(504);
  EXPECT_EQ(music_flag, 1);
}

// The second start button: the music flag set, the dialog left with a start.
TEST_F(Dialogs, SilentStartForm) {
  title.dialog_music_flag = &music_flag;
  title.dialog_silent_start = 1;
  retro(500);
  EXPECT_EQ(music_flag, 0);
  start_cancelled = 1;
  retro(504);
  EXPECT_EQ(music_flag, 1);
  EXPECT_EQ(start_cancelled, 0);
  title.dialog_silent_start = 0;  // without the button the command only sets the flag
  start_cancelled = 1;
  music_flag = 0;
  retro(504);
  EXPECT_EQ(music_flag, 1);
  EXPECT_EQ(start_cancelled, 1);
}

TEST_F(Dialogs, MiniCheckBoxForm) {
  int mini = 0;
  retro(506);
  EXPECT_EQ(mini, 0);  // no flag named: no such box
  title.dialog_mini_flag = &mini;
  retro(503);
  EXPECT_EQ(fullscreen, 1);
  retro(506);  // Mini on: never full screen
  EXPECT_EQ(mini, 1);
  EXPECT_EQ(fullscreen, 0);
  EXPECT_EQ(fullscreen_copy, 0);
  retro(503);  // FullScreen clears Mini
  EXPECT_EQ(fullscreen, 1);
  EXPECT_EQ(mini, 0);
  retro(506);
  retro(506);  // Mini off again leaves full screen off
  EXPECT_EQ(mini, 0);
  EXPECT_EQ(fullscreen, 0);
}

TEST_F(Dialogs, RemixChoosesTheTune) {
  remix(506);
  EXPECT_EQ(play_original_tune, 1);
  EXPECT_EQ(start_cancelled, 0);
  remix(500);
  EXPECT_EQ(play_original_tune, 0);
  remix(503);
  remix(505);
  EXPECT_EQ(vsync, 0);
  EXPECT_EQ(fullscreen, 1);
  EXPECT_EQ(vsync_copy, 0);
  EXPECT_EQ(fullscreen_copy, 1);
  EXPECT_EQ(start_cancelled, 0);
  remix(502);
  remix(504);
  EXPECT_EQ(vsync, 1);
  EXPECT_EQ(fullscreen, 0);
  remix(501);
  EXPECT_EQ(start_cancelled, 1);
  start_cancelled = 0;
  shell_remix_dialog_proc(NULL, WM_CLOSE, 0, 0);
  EXPECT_EQ(start_cancelled, 1);
  EXPECT_EQ(play_original_tune, 0);
}

}  // namespace
