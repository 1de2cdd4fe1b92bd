// The window procedure: the base rows, and each variant's mouse and timer rows
// sent as messages with the flags they leave behind.
#include <gtest/gtest.h>

#include "shell.h"
#include "win32.h"

namespace {

int hook_calls = 0;
UINT hook_message = 0;
void record_hook(UINT message, WPARAM, LPARAM) {
  hook_calls++;
  hook_message = message;
}

ShellTitle proc_title;

struct Flags {
  int ready, right, exit, hook;
};

struct Case {
  ShellProcVariant variant;
  int full_screen;
  UINT message;
  Flags before;  // display_ready, right_button_down, exit_requested before the message
  Flags after;   // the same after it, and the number of title hook calls
};

const Case cases[] = {
    // base: mouse and timer messages change nothing
    {SHELL_PROC_BASE, 0, WM_LBUTTONDOWN, {0, 0, 0, 0}, {0, 0, 0, 0}},
    {SHELL_PROC_BASE, 0, WM_RBUTTONDOWN, {0, 0, 0, 0}, {0, 0, 0, 0}},
    {SHELL_PROC_BASE, 1, WM_CREATE, {0, 0, 0, 0}, {0, 0, 0, 0}},
    {SHELL_PROC_MOUSEMOVE_SWALLOWED, 0, WM_MOUSEMOVE, {0, 0, 0, 0}, {0, 0, 0, 0}},
    // start delay 1100 ms with right-button speed
    {SHELL_PROC_DELAY_1100_RIGHT_SPEED, 0, WM_CREATE, {0, 0, 0, 0}, {1, 0, 0, 0}},
    {SHELL_PROC_DELAY_1100_RIGHT_SPEED, 1, WM_CREATE, {0, 0, 0, 0}, {0, 0, 0, 0}},
    {SHELL_PROC_DELAY_1100_RIGHT_SPEED, 1, WM_TIMER, {0, 0, 0, 0}, {1, 0, 0, 0}},
    {SHELL_PROC_DELAY_1100_RIGHT_SPEED, 0, WM_TIMER, {0, 0, 0, 0}, {0, 0, 0, 0}},
    {SHELL_PROC_DELAY_1100_RIGHT_SPEED, 0, WM_LBUTTONDOWN, {0, 0, 0, 0}, {0, 0, 1, 0}},
    {SHELL_PROC_DELAY_1100_RIGHT_SPEED, 0, WM_RBUTTONDOWN, {0, 0, 0, 0}, {0, 1, 0, 1}},
    {SHELL_PROC_DELAY_1100_RIGHT_SPEED, 0, WM_RBUTTONUP, {0, 1, 0, 0}, {0, 0, 0, 1}},
    // mouse swallowed
    {SHELL_PROC_ALL_MOUSE_SWALLOWED, 0, WM_CREATE, {0, 0, 0, 0}, {0, 0, 0, 0}},
    {SHELL_PROC_ALL_MOUSE_SWALLOWED, 0, WM_RBUTTONDOWN, {0, 0, 0, 0}, {0, 0, 0, 0}},
    {SHELL_PROC_ALL_MOUSE_SWALLOWED_2, 0, WM_LBUTTONDOWN, {0, 0, 0, 0}, {0, 0, 0, 0}},
    {SHELL_PROC_MOUSE_SWALLOWED_EXCEPT_LEFT, 0, WM_LBUTTONDOWN, {0, 0, 0, 0}, {0, 0, 0, 0}},
    {SHELL_PROC_MOUSE_SWALLOWED_EXCEPT_LEFT_2, 0, WM_RBUTTONDOWN, {0, 0, 0, 0}, {0, 0, 0, 0}},
    {SHELL_PROC_LEFT_CLICK_ENDS, 0, WM_LBUTTONDOWN, {0, 0, 0, 0}, {0, 0, 1, 0}},
    {SHELL_PROC_LEFT_CLICK_ENDS, 0, WM_RBUTTONDOWN, {0, 0, 0, 0}, {0, 0, 0, 0}},
    // start delay 1100 ms
    {SHELL_PROC_DELAY_1100, 0, WM_CREATE, {0, 0, 0, 0}, {1, 0, 0, 0}},
    {SHELL_PROC_DELAY_1100, 1, WM_TIMER, {0, 0, 0, 0}, {1, 0, 0, 0}},
    {SHELL_PROC_DELAY_1100, 0, WM_RBUTTONDOWN, {0, 0, 0, 0}, {0, 0, 0, 0}},
    // right button held
    {SHELL_PROC_RIGHT_HELD, 0, WM_RBUTTONDOWN, {0, 0, 0, 0}, {0, 1, 0, 0}},
    {SHELL_PROC_RIGHT_HELD, 0, WM_RBUTTONUP, {0, 1, 0, 0}, {0, 0, 0, 0}},
    {SHELL_PROC_RIGHT_HELD, 0, WM_CREATE, {0, 0, 0, 0}, {0, 0, 0, 0}},
    {SHELL_PROC_RIGHT_HELD_2, 0, WM_RBUTTONDOWN, {0, 0, 0, 0}, {0, 1, 0, 0}},
    {SHELL_PROC_RIGHT_HELD_3, 0, WM_RBUTTONUP, {0, 1, 0, 0}, {0, 0, 0, 0}},
    {SHELL_PROC_MOUSE_MOVEMENT, 0, WM_RBUTTONDOWN, {0, 0, 0, 0}, {0, 1, 0, 0}},
    {SHELL_PROC_MOUSE_MOVEMENT, 0, WM_LBUTTONDOWN, {0, 0, 0, 0}, {0, 0, 0, 0}},
    // start delay 1280 ms: windowed WM_CREATE does nothing, WM_TIMER sets the flag
    {SHELL_PROC_DELAY_1280, 0, WM_CREATE, {0, 0, 0, 0}, {0, 0, 0, 0}},
    {SHELL_PROC_DELAY_1280, 0, WM_TIMER, {0, 0, 0, 0}, {1, 0, 0, 0}},
    {SHELL_PROC_DELAY_1280, 1, WM_TIMER, {0, 0, 0, 0}, {1, 0, 0, 0}},
    {SHELL_PROC_DELAY_1280, 0, WM_LBUTTONDOWN, {0, 0, 0, 0}, {0, 0, 0, 0}},
    {SHELL_PROC_DELAY_1280, 0, WM_RBUTTONDOWN, {0, 0, 0, 0}, {0, 1, 0, 0}},
    // title-flag rows go to the title's hook
    {SHELL_PROC_LEFT_CLICK_STARTS_ENDING, 0, WM_LBUTTONDOWN, {0, 0, 0, 0}, {0, 0, 0, 1}},
    {SHELL_PROC_LEFT_CLICK_STARTS_ENDING, 0, WM_RBUTTONDOWN, {0, 0, 0, 0}, {0, 0, 0, 0}},
    {SHELL_PROC_DELAY_1100_RIGHT_TUNE, 0, WM_RBUTTONDOWN, {0, 0, 0, 0}, {0, 1, 0, 0}},
    {SHELL_PROC_DELAY_1100_RIGHT_TUNE, 0, WM_RBUTTONUP, {0, 1, 0, 0}, {0, 1, 0, 1}},
    {SHELL_PROC_DELAY_1100_RIGHT_TUNE, 0, WM_CREATE, {0, 0, 0, 0}, {1, 0, 0, 0}},
    {SHELL_PROC_DELAY_1100_LEFT_FADE, 0, WM_LBUTTONDOWN, {0, 0, 0, 0}, {0, 0, 1, 1}},
    {SHELL_PROC_DELAY_1100_LEFT_FADE, 0, WM_RBUTTONDOWN, {0, 0, 0, 0}, {0, 1, 0, 0}},
    {SHELL_PROC_LEFT_CLICK_SWALLOWED, 0, WM_LBUTTONDOWN, {0, 0, 0, 0}, {0, 0, 0, 0}},
    {SHELL_PROC_RIGHT_PAGE_CHANGE, 0, WM_RBUTTONDOWN, {0, 0, 0, 0}, {0, 0, 0, 1}},
    {SHELL_PROC_RIGHT_PAGE_CHANGE, 0, WM_LBUTTONDOWN, {0, 0, 0, 0}, {0, 0, 0, 0}},
    {SHELL_PROC_LEFT_CLICK_ENDS_ONCE, 0, WM_LBUTTONDOWN, {0, 0, 0, 0}, {0, 0, 0, 1}},
    {SHELL_PROC_LEFT_CLICK_ENDS_ONCE, 0, WM_RBUTTONDOWN, {0, 0, 0, 0}, {0, 0, 0, 0}},
    {SHELL_PROC_MOUSE_SWALLOWED_EXCEPT_RIGHT, 0, WM_RBUTTONDOWN, {0, 0, 0, 0}, {0, 0, 0, 0}},
    {SHELL_PROC_OPTION_MENU, 0, WM_LBUTTONDOWN, {0, 0, 0, 0}, {0, 0, 0, 1}},
    {SHELL_PROC_OPTION_MENU, 0, WM_LBUTTONUP, {0, 0, 0, 0}, {0, 0, 0, 0}},
    {SHELL_PROC_OPTION_MENU, 0, WM_RBUTTONDOWN, {0, 0, 0, 0}, {0, 0, 0, 1}},
    {SHELL_PROC_OPTION_MENU, 0, WM_RBUTTONUP, {0, 0, 0, 0}, {0, 0, 0, 1}},
    {SHELL_PROC_OPTION_MENU_2, 0, WM_RBUTTONDOWN, {0, 0, 0, 0}, {0, 0, 0, 1}},
    {SHELL_PROC_OPTION_MENU_2, 0, WM_RBUTTONUP, {0, 0, 0, 0}, {0, 0, 0, 0}},
    {SHELL_PROC_DELAY_1280_PENDING, 0, WM_CREATE, {0, 0, 0, 0}, {0, 0, 0, 0}},
};

class WindowProc : public ::testing::Test {
 protected:
  void SetUp() override {
    proc_title = ShellTitle{};
    proc_title.message_hook = record_hook;
    shell_title = &proc_title;
    hook_calls = 0;
    fullscreen = 0;
    window_handle = NULL;
  }
  void TearDown() override { shell_title = NULL; }
};

TEST_F(WindowProc, VariantRowsSetTheirFlags) {
  for (const Case& c : cases) {
    proc_title.proc_variant = c.variant;
    fullscreen = c.full_screen;
    display_ready = c.before.ready;
    right_button_down = c.before.right;
    exit_requested = c.before.exit;
    hook_calls = 0;
    shell_window_proc(NULL, c.message, MK_LBUTTON, 0);
    EXPECT_EQ(display_ready, c.after.ready) << "variant " << c.variant << " message " << c.message;
    EXPECT_EQ(right_button_down, c.after.right) << "variant " << c.variant << " message " << c.message;
    EXPECT_EQ(exit_requested, c.after.exit) << "variant " << c.variant << " message " << c.message;
    EXPECT_EQ(hook_calls, c.after.hook) << "variant " << c.variant << " message " << c.message;
    if (c.after.hook) {
      EXPECT_EQ(hook_message, c.message);
    }
  }
}

TEST_F(WindowProc, DelayTimerWithPendingValue) {
  proc_title.proc_variant = SHELL_PROC_DELAY_1280_PENDING;
  fullscreen = 1;
  display_pending = 64;
  shell_window_proc(NULL, WM_TIMER, 1, 0);
  EXPECT_EQ(display_pending, 0);
  fullscreen = 0;
  display_pending = 64;
  shell_window_proc(NULL, WM_TIMER, 1, 0);
  EXPECT_EQ(display_pending, 64);
}

TEST_F(WindowProc, OnlyTheStartDelay1280VariantStartsReady) {
  for (int v = 0; v < SHELL_PROC_VARIANT_COUNT; v++)
    EXPECT_EQ(shell_proc_variants[v].ready_at_start, v == SHELL_PROC_DELAY_1280 ? 1 : 0) << v;
}

TEST_F(WindowProc, BaseRowsHoldInEveryVariant) {
  for (int v = 0; v < SHELL_PROC_VARIANT_COUNT; v++) {
    proc_title.proc_variant = (ShellProcVariant)v;
    key_down['A'] = 0;
    EXPECT_EQ(shell_window_proc(NULL, WM_KEYDOWN, 'A', 0), 0);
    EXPECT_EQ(shell_window_proc(NULL, WM_KEYDOWN, 'A', 0x40000000), 0);  // auto-repeat
    EXPECT_EQ(key_down['A'], 1);
    shell_window_proc(NULL, WM_KEYUP, 'A', 0);
    EXPECT_EQ(key_down['A'], 0);

    window_active = 1;
    shell_window_proc(NULL, WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, 0), 0);  // focus lost only
    EXPECT_EQ(window_active, 1);
    shell_window_proc(NULL, WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, 1), 0);  // minimised
    EXPECT_EQ(window_active, 0);
    shell_window_proc(NULL, WM_ACTIVATE, MAKEWPARAM(WA_ACTIVE, 0), 0);
    EXPECT_EQ(window_active, 1);

    EXPECT_EQ(shell_window_proc(NULL, WM_SYSCOMMAND, SC_SCREENSAVE, 0), 0);
    EXPECT_EQ(shell_window_proc(NULL, WM_SYSCOMMAND, SC_MONITORPOWER, 0), 0);
    EXPECT_EQ(hook_calls, 0);
  }
}

TEST_F(WindowProc, KeyCodesOutsideTheTableAreIgnored) {
  shell_window_proc(NULL, WM_KEYDOWN, 256, 0);
  shell_window_proc(NULL, WM_KEYDOWN, (WPARAM)-1, 0);
  for (int k = 0; k < 256; k++) EXPECT_EQ(key_down[k], 0) << k;
}

TEST_F(WindowProc, CloseAsksToQuit) {
  EXPECT_EQ(shell_window_proc(NULL, WM_CLOSE, 0, 0), 0);
  MSG msg;
  ASSERT_TRUE(PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.message, (UINT)WM_QUIT);
  EXPECT_EQ(msg.wParam, (WPARAM)0);
}

}  // namespace
