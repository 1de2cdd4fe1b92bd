// The loop forms on the thread's own message queue (no window): which messages
// end each form, the exit code, Escape, the title's end test and draw gating.
#include <gtest/gtest.h>

#include "shell_internal.h"
#include "win32.h"

namespace {

ShellTitle loop_title;
int draws = 0, frames = 0;
// What the scene does on a frame: post a message, press Escape, or nothing.
struct Script {
  int frame;
  UINT message;  // WM_QUIT: PostQuitMessage(wparam); WM_NULL with wparam 27: Escape down
  WPARAM wparam;
} script[16];
int script_length = 0;
int end_at_frame = 0;

void add(int frame, UINT message, WPARAM wparam) { script[script_length++] = {frame, message, wparam}; }

void run_script() {
  frames++;
  for (int i = 0; i < script_length; i++) {
    if (script[i].frame != frames) continue;
    if (script[i].message == WM_QUIT)
      PostQuitMessage((int)script[i].wparam);
    else if (script[i].message == WM_NULL && script[i].wparam == VK_ESCAPE)
      key_down[VK_ESCAPE] = 1;
    else
      PostMessageA(NULL, script[i].message, script[i].wparam, 0);
  }
}

void count_frame() { run_script(); }
int count_draw() {
  draws++;
  return 1;
}
int end_test() { return end_at_frame && frames >= end_at_frame; }

class LoopForms : public ::testing::Test {
 protected:
  void SetUp() override {
    loop_title = ShellTitle{};
    loop_title.before_draw = count_frame;
    loop_title.scene_draw = count_draw;
    shell_title = &loop_title;
    draws = frames = script_length = end_at_frame = 0;
    key_down[VK_ESCAPE] = 0;
    window_active = 1;
    display_ready = 0;
    device_context = NULL;
    shell_loop_reset();
    MSG msg;  // nothing left over from another test
    while (PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE)) {
    }
  }
  void TearDown() override {
    shell_title = NULL;
    key_down[VK_ESCAPE] = 0;
  }
  WPARAM run(ShellLoopForm form) {
    loop_title.loop_form = form;
    return shell_run_loop();
  }
};

TEST_F(LoopForms, LeftClickEndsFormsAAndDAtOnceWithItsWParam) {
  for (ShellLoopForm form : {SHELL_LOOP_A, SHELL_LOOP_D}) {
    SetUp();
    add(3, WM_LBUTTONDOWN, MK_LBUTTON | MK_SHIFT);
    EXPECT_EQ(run(form), (WPARAM)(MK_LBUTTON | MK_SHIFT)) << form;
    EXPECT_EQ(frames, 3) << form;
  }
}

TEST_F(LoopForms, QuitEndsWithItsCode) {
  for (ShellLoopForm form : {SHELL_LOOP_A, SHELL_LOOP_B, SHELL_LOOP_D}) {
    SetUp();
    add(2, WM_QUIT, 0);
    EXPECT_EQ(run(form), (WPARAM)0) << form;
    EXPECT_EQ(frames, 2) << form;
  }
}

TEST_F(LoopForms, ClickFlagGatesTheClickExit) {
  int click_exit = 0;
  loop_title.click_exit_flag = &click_exit;
  add(2, WM_LBUTTONDOWN, MK_LBUTTON);
  add(4, WM_QUIT, 0);
  EXPECT_EQ(run(SHELL_LOOP_A), (WPARAM)0);
  EXPECT_EQ(frames, 4);
}

// The message-exit flag is tested as each message is taken: while it is
// clear messages are handled as usual; once set, the next message taken ends
// the loop with its wParam, before it is dispatched.
int message_exit = 0;

TEST_F(LoopForms, MessageExitFlagEndsOnTheNextMessageTaken) {
  for (ShellLoopForm form : {SHELL_LOOP_A, SHELL_LOOP_B, SHELL_LOOP_D}) {
    SetUp();
    message_exit = 0;
    loop_title.message_exit_flag = &message_exit;
    add(2, WM_USER, 5);
    add(4, WM_USER, 9);
    add(6, WM_QUIT, 0);
    EXPECT_EQ(run(form), (WPARAM)0) << form;
    EXPECT_EQ(frames, 6) << form;
    SetUp();
    message_exit = 1;
    loop_title.message_exit_flag = &message_exit;
    add(3, WM_USER, 7);
    EXPECT_EQ(run(form), (WPARAM)7) << form;
    EXPECT_EQ(frames, 3) << form;
  }
  message_exit = 0;
}

TEST_F(LoopForms, NoTimingLeavesTheFrameClockAlone) {
  loop_title.loop_flags = SHELL_LOOP_NO_TIMING;
  frame_time = 123.0;
  frame_speed = 0.5f;
  add(3, WM_QUIT, 0);
  EXPECT_EQ(run(SHELL_LOOP_A), (WPARAM)0);
  EXPECT_EQ(frames, 3);
  EXPECT_EQ(draws, 3);
  EXPECT_EQ(frame_time, 123.0);
  EXPECT_EQ(frame_speed, 0.5f);
  frame_speed = 1.0f;
  frame_time = 0;
}

TEST_F(LoopForms, FormBLeavesOnTheTitlesEndTestAfterTheFrame) {
  loop_title.end_test = end_test;
  add(2, WM_LBUTTONDOWN, MK_LBUTTON);
  end_at_frame = 6;
  EXPECT_EQ(run(SHELL_LOOP_B), (WPARAM)MK_LBUTTON);  // the click was the last message
  EXPECT_EQ(frames, 6);
  EXPECT_EQ(draws, 6);
}

TEST_F(LoopForms, EscapeEndsWithTheLastMessagesWParam) {
  for (ShellLoopForm form : {SHELL_LOOP_A, SHELL_LOOP_B, SHELL_LOOP_C, SHELL_LOOP_D}) {
    SetUp();
    add(2, WM_USER, 42);
    add(3, WM_NULL, VK_ESCAPE);
    EXPECT_EQ(run(form), (WPARAM)42) << form;
    EXPECT_EQ(frames, 3) << form;
  }
}

TEST_F(LoopForms, FormCDrawsOnPassesWithAMessage) {
  // A message posted on every frame: each pass takes one and still draws.
  for (int f = 1; f <= 7; f++) add(f, WM_USER, (WPARAM)f);
  add(8, WM_QUIT, 0);
  EXPECT_EQ(run(SHELL_LOOP_C), (WPARAM)0);
  EXPECT_EQ(frames, 9);  // the pass that takes the quit message still draws
}

TEST_F(LoopForms, FormCClickStopsOnlyWhereTheTitleSaysSo) {
  add(2, WM_LBUTTONDOWN, MK_LBUTTON);
  add(5, WM_QUIT, 0);
  EXPECT_EQ(run(SHELL_LOOP_C), (WPARAM)0);
  EXPECT_EQ(frames, 6);

  SetUp();
  loop_title.loop_flags = SHELL_LOOP_CLICK_STOPS;
  add(2, WM_RBUTTONDOWN, MK_RBUTTON);
  add(4, WM_LBUTTONDOWN, MK_LBUTTON);
  EXPECT_EQ(run(SHELL_LOOP_C), (WPARAM)MK_LBUTTON);
  EXPECT_EQ(frames, 5);

  // Both presses stop the loop after the pass's frame, with the press's wParam.
  for (UINT press : {WM_RBUTTONDOWN, WM_LBUTTONDOWN}) {
    SetUp();
    loop_title.loop_flags = SHELL_LOOP_CLICK_STOPS | SHELL_LOOP_RIGHT_CLICK_STOPS;
    WPARAM w = press == WM_RBUTTONDOWN ? MK_RBUTTON : MK_LBUTTON;
    add(2, press, w);
    EXPECT_EQ(run(SHELL_LOOP_C), w) << press;
    EXPECT_EQ(frames, 3) << press;
  }
}

TEST_F(LoopForms, RightPressEndsFormsAAndDOnlyWhereTheTitleSaysSo) {
  for (ShellLoopForm form : {SHELL_LOOP_A, SHELL_LOOP_D}) {
    SetUp();
    add(2, WM_RBUTTONDOWN, MK_RBUTTON);
    add(4, WM_QUIT, 0);
    EXPECT_EQ(run(form), (WPARAM)0) << form;  // dispatched like any message
    EXPECT_EQ(frames, 4) << form;
    SetUp();
    loop_title.loop_flags = SHELL_LOOP_RIGHT_CLICK_STOPS;
    add(2, WM_RBUTTONDOWN, MK_RBUTTON);
    EXPECT_EQ(run(form), (WPARAM)MK_RBUTTON) << form;
    EXPECT_EQ(frames, 2) << form;  // at once, without another frame
  }
  // Form B leaves presses to the title.
  SetUp();
  loop_title.loop_flags = SHELL_LOOP_RIGHT_CLICK_STOPS;
  add(2, WM_RBUTTONDOWN, MK_RBUTTON);
  add(4, WM_QUIT, 0);
  EXPECT_EQ(run(SHELL_LOOP_B), (WPARAM)0);
}

TEST_F(LoopForms, MinimisedLoopTakesMessagesButNoFramesNorEscape) {
  window_active = 0;
  key_down[VK_ESCAPE] = 1;
  PostMessageA(NULL, WM_USER, 9, 0);
  PostQuitMessage(3);
  for (ShellLoopForm form : {SHELL_LOOP_A, SHELL_LOOP_C}) {
    EXPECT_EQ(run(form), (WPARAM)3) << form;
    EXPECT_EQ(frames, 0) << form;
    PostQuitMessage(3);
  }
  MSG msg;
  PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE);
}

TEST_F(LoopForms, DrawOnlyWhileDisplayReady) {
  loop_title.loop_flags = SHELL_LOOP_DRAW_WHEN_READY;
  loop_title.end_test = end_test;
  end_at_frame = 5;
  EXPECT_EQ(run(SHELL_LOOP_A), (WPARAM)0);
  EXPECT_EQ(frames, 5);
  EXPECT_EQ(draws, 0);
  SetUp();
  loop_title.loop_flags = SHELL_LOOP_DRAW_WHEN_READY;
  loop_title.end_test = end_test;
  end_at_frame = 5;
  display_ready = 1;
  run(SHELL_LOOP_A);
  EXPECT_EQ(draws, 5);
}

// A clock that moves only when the test says so.
LONGLONG still_count = 0;
BOOL still_frequency(LARGE_INTEGER* f) {
  f->QuadPart = 1000;
  return TRUE;
}
BOOL still_counter(LARGE_INTEGER* c) {
  c->QuadPart = still_count;
  return TRUE;
}
UINT_PTR restore_timer = 0;
double frame_times[4];
// While minimised, 5 s pass; then the window comes back.
void CALLBACK restore_window(HWND, UINT, UINT_PTR, DWORD) {
  KillTimer(NULL, restore_timer);
  still_count += 5000;
  window_active = 1;
}
void minimise_after_first_frame() {
  run_script();
  if (frames <= 4) frame_times[frames - 1] = frame_time;
  if (frames == 1) {
    window_active = 0;
    restore_timer = SetTimer(NULL, 0, 10, restore_window);
  } else {
    still_count += 20;  // 20 ms a frame
  }
}

TEST_F(LoopForms, FirstFrameAfterAMinimisedSpellTakesTheWholeTime) {
  ShellClock saved = shell_state.clock;
  shell_state.clock = {still_frequency, still_counter, saved.tick_count};
  still_count = 1000;
  shell_loop_reset();
  still_count += 250;  // between the count before the loop and the first frame
  loop_title.before_draw = minimise_after_first_frame;
  loop_title.end_test = end_test;
  end_at_frame = 3;
  run(SHELL_LOOP_A);
  shell_state.clock = saved;
  EXPECT_EQ(frames, 3);
  EXPECT_EQ(draws, 3);
  EXPECT_DOUBLE_EQ(frame_times[0], 0.25);
  EXPECT_DOUBLE_EQ(frame_times[1], 5.0);  // nothing was timed while minimised
  EXPECT_DOUBLE_EQ(frame_times[2], 0.02);
}

}  // namespace
