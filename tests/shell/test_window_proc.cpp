// The window procedure: the base rows, and each variant's mouse and timer rows
// sent as messages with the flags they leave behind.
#include <gtest/gtest.h>

#include <string>

#include "shell_internal.h"
#include "win32.h"

namespace {

// Calls shell_window_proc directly, without a window, and compares the globals it leaves behind
// with two tables. The first lists chosen messages with the flags before and after; the second
// gives each variant a string of letters, one per message, and is run both windowed and in full
// screen. The variant under test is selected through proc_title, which shell_title points to, and
// a recording hook stands in for the title's own handling. The remaining tests cover keys,
// activation, system commands and closing. The globals outlive each message, so a test sets the
// ones it checks before sending.
int hook_calls = 0;
UINT hook_message = 0;
int hook_saw_right = -1;  // right_button_down when the hook ran
// Copies right_button_down at the moment of the call. Once the procedure has returned, a hook that
// ran before the button was cleared and one that ran after it look the same, and this copy tells
// them apart.
void record_hook(UINT message, WPARAM, LPARAM) {
  hook_calls++;
  hook_message = message;
  hook_saw_right = right_button_down;
}

ShellTitle proc_title;

struct Flags {
  // The hook count has a meaning in the expected state; the loop sets up the other three from the
  // starting state and always begins with no hook calls.
  int ready, right, exit, hook;
};

struct Case {
  ShellProcVariant variant;
  int full_screen;
  UINT message;
  Flags before;  // display_ready, right_button_down, exit_requested before the message
  Flags after;   // the same after it, and the number of title hook calls
};

// For example, a right press under SHELL_PROC_DELAY_1100_RIGHT_SPEED goes from {0, 0, 0, 0} to {0,
// 1, 0, 1}: the button counts as held and the hook has run once. Release rows start with the
// button held, since otherwise clearing it could not be seen.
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
    // start delay 1280 ms: ready at window creation when windowed, only on the
    // timer in full screen
    {SHELL_PROC_DELAY_1280, 0, WM_CREATE, {0, 0, 0, 0}, {1, 0, 0, 0}},
    {SHELL_PROC_DELAY_1280, 1, WM_CREATE, {0, 0, 0, 0}, {0, 0, 0, 0}},
    {SHELL_PROC_DELAY_1280, 0, WM_TIMER, {0, 0, 0, 0}, {1, 0, 0, 0}},
    {SHELL_PROC_DELAY_1280, 1, WM_TIMER, {0, 0, 0, 0}, {1, 0, 0, 0}},
    {SHELL_PROC_DELAY_1280, 0, WM_LBUTTONDOWN, {0, 0, 0, 0}, {0, 0, 0, 0}},
    {SHELL_PROC_DELAY_1280, 0, WM_RBUTTONDOWN, {0, 0, 0, 0}, {0, 1, 0, 0}},
    // title-flag rows go to the title's hook
    {SHELL_PROC_LEFT_CLICK_STARTS_ENDING, 0, WM_LBUTTONDOWN, {0, 0, 0, 0}, {0, 0, 0, 1}},
    {SHELL_PROC_LEFT_CLICK_STARTS_ENDING, 0, WM_RBUTTONDOWN, {0, 0, 0, 0}, {0, 0, 0, 0}},
    {SHELL_PROC_DELAY_1100_RIGHT_TUNE, 0, WM_RBUTTONDOWN, {0, 0, 0, 0}, {0, 1, 0, 0}},
    {SHELL_PROC_DELAY_1100_RIGHT_TUNE, 0, WM_RBUTTONUP, {0, 1, 0, 0}, {0, 0, 0, 1}},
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
  // Clears the hook count and selects a fresh title, windowed mode and no window handle. The
  // display, exit, button, key and cursor globals are left as they are, so tests that depend on
  // them set them first.
  void SetUp() override {
    proc_title = ShellTitle{};
    proc_title.message_hook = record_hook;
    shell_title = &proc_title;
    hook_calls = 0;
    fullscreen = 0;
    shell_state.window_handle = NULL;
  }
  void TearDown() override { shell_title = NULL; }
};

TEST_F(WindowProc, VariantRowsSetTheirFlags) {
  for (const Case& c : cases) {
    proc_title.proc_variant = c.variant;
    // Every input is written again for each row, because a row such as a left click that sets
    // exit_requested would otherwise affect the next one.
    fullscreen = c.full_screen;
    display_ready = c.before.ready;
    right_button_down = c.before.right;
    exit_requested = c.before.exit;
    hook_calls = 0;
    // MK_LBUTTON is 1, so for the WM_TIMER rows the same argument reads as timer id 1.
    shell_window_proc(NULL, c.message, MK_LBUTTON, 0);
    EXPECT_EQ(display_ready, c.after.ready) << "variant " << c.variant << " message " << c.message;
    EXPECT_EQ(right_button_down, c.after.right) << "variant " << c.variant << " message " << c.message;
    EXPECT_EQ(exit_requested, c.after.exit) << "variant " << c.variant << " message " << c.message;
    EXPECT_EQ(hook_calls, c.after.hook) << "variant " << c.variant << " message " << c.message;
    // When no hook call is expected, hook_message may still hold the message of an earlier row, so
    // it is compared just for rows with a call.
    if (c.after.hook) {
      EXPECT_EQ(hook_message, c.message);
    }
  }
}

TEST_F(WindowProc, DelayTimerWithPendingValue) {
  proc_title.proc_variant = SHELL_PROC_DELAY_1280_PENDING;
  fullscreen = 1;
  // Any value other than 0 would do; it makes the clearing visible. It is set again below because
  // the full-screen message has used it up.
  display_pending = 64;
  shell_window_proc(NULL, WM_TIMER, 1, 0);
  EXPECT_EQ(display_pending, 0);
  fullscreen = 0;
  display_pending = 64;
  shell_window_proc(NULL, WM_TIMER, 1, 0);
  EXPECT_EQ(display_pending, 64);
}

TEST_F(WindowProc, BaseRowsHoldInEveryVariant) {
  for (int v = 0; v < SHELL_PROC_VARIANT_COUNT; v++) {
    // The cast relies on the variants being numbered from 0 without gaps, with
    // SHELL_PROC_VARIANT_COUNT after the last.
    proc_title.proc_variant = (ShellProcVariant)v;
    key_down['A'] = 0;
    EXPECT_EQ(shell_window_proc(NULL, WM_KEYDOWN, 'A', 0), 0);
    // Bit 30 of lParam says the key was already down. A repeat must return 0 as well and leave the
    // key marked as pressed.
    EXPECT_EQ(shell_window_proc(NULL, WM_KEYDOWN, 'A', 0x40000000), 0);  // auto-repeat
    EXPECT_EQ(key_down['A'], 1);
    shell_window_proc(NULL, WM_KEYUP, 'A', 0);
    EXPECT_EQ(key_down['A'], 0);

    window_active = 1;
    // The high word of wParam tells whether the window is minimised, and window_active follows
    // that rather than the focus. Losing the focus alone therefore keeps the loop drawing.
    shell_window_proc(NULL, WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, 0), 0);  // focus lost only
    EXPECT_EQ(window_active, 1);
    shell_window_proc(NULL, WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, 1), 0);  // minimised
    EXPECT_EQ(window_active, 0);
    shell_window_proc(NULL, WM_ACTIVATE, MAKEWPARAM(WA_ACTIVE, 0), 0);
    EXPECT_EQ(window_active, 1);

    // Windows starts the screen saver or powers down the monitor when these commands reach
    // DefWindowProcA, so a program holds them off by returning 0 itself.
    EXPECT_EQ(shell_window_proc(NULL, WM_SYSCOMMAND, SC_SCREENSAVE, 0), 0);
    EXPECT_EQ(shell_window_proc(NULL, WM_SYSCOMMAND, SC_MONITORPOWER, 0), 0);
    // The count is cleared in SetUp and not in this loop, so it covers the variants tested so far
    // as well.
    EXPECT_EQ(hook_calls, 0);
  }
}

TEST_F(WindowProc, KeyCodesOutsideTheTableAreIgnored) {
  shell_window_proc(NULL, WM_KEYDOWN, 256, 0);
  // As a WPARAM, -1 is the largest unsigned value; converted to int it would pass a test for less
  // than 256 and index before the table. Had the codes been cut to eight bits instead, 256 would
  // mark key 0 and -1 key 255, which the loop below would find.
  shell_window_proc(NULL, WM_KEYDOWN, (WPARAM)-1, 0);
  for (int k = 0; k < 256; k++) EXPECT_EQ(key_down[k], 0) << k;
}

TEST_F(WindowProc, CloseAsksToQuit) {
  EXPECT_EQ(shell_window_proc(NULL, WM_CLOSE, 0, 0), 0);
  MSG msg;
  // Removing the quit message matters as much as finding it: left in the thread's queue, it would
  // end the next message loop run on this thread.
  ASSERT_TRUE(PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.message, (UINT)WM_QUIT);
  EXPECT_EQ(msg.wParam, (WPARAM)0);
}

// Every variant against every mouse and timer message, windowed and full
// screen. One letter per message (WM_CREATE, WM_TIMER, WM_MOUSEMOVE,
// WM_LBUTTONDOWN, WM_LBUTTONUP, WM_RBUTTONDOWN, WM_RBUTTONUP):
//   d  DefWindowProcA            s  swallowed (0, nothing changes)
//   c  windowed: display_ready = 1 at once; full screen: timer 1 only
//   C  full screen: timer 1; windowed: nothing
//   t  full screen: timer killed, display_ready = 1; windowed: nothing
//   T  display_ready = 1 (timer killed in full screen)
//   p  full screen: a pending start value is cleared; windowed: nothing
//   e  exit_requested = 1        E  the same, then the title's hook
//   r  right_button_down = 1     R  the same, then the title's hook
//   u  right_button_down = 0     U  the same, then the title's hook
//   H  the title's hook sees the held button, then right_button_down = 0
//   h  the title's hook only
//   m  cursor position and movement since the previous move
//   q  cursor position only
struct VariantRow {
  ShellProcVariant variant;
  // Seven letters in the order of slot_messages; the test indexes the string by slot, so a shorter
  // one would shift or lose actions.
  const char* actions;
  // Zero means that the delay is not compared, not that the variant must have a delay of zero.
  UINT delay_ms;
};
// Reading SHELL_PROC_DELAY_1100_RIGHT_TUNE, "ctsdsrH": creation and timer handle the start delay,
// moves are swallowed, a left press goes to the default and its release is swallowed, a right
// press sets the held flag, and its release calls the hook before clearing it.
const VariantRow variant_rows[] = {
    {SHELL_PROC_BASE, "ddddddd", 0},
    {SHELL_PROC_MOUSEMOVE_SWALLOWED, "ddsdddd", 0},
    {SHELL_PROC_DELAY_1100_RIGHT_SPEED, "ctdedRU", 1100},
    {SHELL_PROC_ALL_MOUSE_SWALLOWED, "ssdsdss", 0},
    {SHELL_PROC_ALL_MOUSE_SWALLOWED_2, "sssssss", 0},
    {SHELL_PROC_MOUSE_SWALLOWED_EXCEPT_LEFT, "sssdsss", 0},
    {SHELL_PROC_LEFT_CLICK_ENDS, "sssesss", 0},
    {SHELL_PROC_DELAY_1100, "ctsdsss", 1100},
    {SHELL_PROC_RIGHT_HELD, "sssdsru", 0},
    {SHELL_PROC_RIGHT_HELD_2, "dddddru", 0},
    {SHELL_PROC_MOUSE_MOVEMENT, "ssmssru", 0},
    {SHELL_PROC_DELAY_1280, "cTdsdru", 1280},
    {SHELL_PROC_LEFT_CLICK_STARTS_ENDING, "ssshsss", 0},
    {SHELL_PROC_DELAY_1100_RIGHT_TUNE, "ctsdsrH", 1100},
    {SHELL_PROC_DELAY_1100_LEFT_FADE, "ctsEsru", 1100},
    {SHELL_PROC_LEFT_CLICK_SWALLOWED, "dddsddd", 0},
    {SHELL_PROC_RIGHT_PAGE_CHANGE, "dddddhd", 0},
    {SHELL_PROC_LEFT_CLICK_ENDS_ONCE, "dddhdss", 0},
    {SHELL_PROC_MOUSE_SWALLOWED_EXCEPT_RIGHT, "ssssdsd", 0},
    {SHELL_PROC_RIGHT_HELD_3, "dddddru", 0},
    {SHELL_PROC_OPTION_MENU, "ddqhshh", 0},
    {SHELL_PROC_OPTION_MENU_2, "ddqhdhd", 0},
    {SHELL_PROC_MOUSE_SWALLOWED_EXCEPT_LEFT_2, "sssdsss", 0},
    {SHELL_PROC_DELAY_1280_PENDING, "Cpddddd", 1280},
    {SHELL_PROC_CREATE_TIMER_MOVES_LEFT_UP_SWALLOWED, "sssdsdd", 0},
    {SHELL_PROC_DELAY_2500_LEFT_TITLE, "ctshsss", 2500},
    {SHELL_PROC_LEFT_CLICK_TITLE, "dddhddd", 0},
    {SHELL_PROC_TRAINER_MOUSE, "ddqhdhs", 0},
    {SHELL_PROC_DELAY_1280_LEFT_TITLE, "CTdhddd", 1280},
    {SHELL_PROC_DELAY_1100_LEFT_TITLE, "ctdhdss", 1100},
};
// This order ties three things together: the letters in each string, the messages sent and the
// entries of def.action. Slot 5, for instance, has to be WM_RBUTTONDOWN in all of them.
const UINT slot_messages[SHELL_SLOT_COUNT] = {WM_CREATE,   WM_TIMER,      WM_MOUSEMOVE, WM_LBUTTONDOWN,
                                             WM_LBUTTONUP, WM_RBUTTONDOWN, WM_RBUTTONUP};

TEST_F(WindowProc, EveryVariantRowForEveryMessage) {
  // A variant added to the enum without a row here stops the test at once instead of going
  // unchecked.
  ASSERT_EQ(sizeof variant_rows / sizeof variant_rows[0], (size_t)SHELL_PROC_VARIANT_COUNT);
  const int cursor_unset = -12345;
  for (const VariantRow& row : variant_rows) {
    proc_title.proc_variant = row.variant;
    const ShellProcVariantDef& def = shell_proc_variants[row.variant];
    if (row.delay_ms) {
      EXPECT_EQ(def.delay_ms, row.delay_ms) << "variant " << row.variant;
    }
    for (int slot = 0; slot < SHELL_SLOT_COUNT; slot++) {
      const char a = row.actions[slot];
      const UINT message = slot_messages[slot];
      for (int full = 0; full <= 1; full++) {
        fullscreen = full;
        display_ready = 0;
        display_pending = 64;
        exit_requested = 0;
        // Held at the start for a release and up for the other messages, so that both setting and
        // clearing show. A release that is swallowed or goes just to the hook must leave it at 1.
        right_button_down = message == WM_RBUTTONUP ? 1 : 0;
        // Marker values for the cursor: a message that does not read the cursor must leave both
        // the position and the movement untouched.
        cursor_x = cursor_y = cursor_unset;
        cursor_dx = cursor_dy = 77;
        hook_calls = 0;
        hook_saw_right = -1;
        const int right_before = right_button_down;
        shell_window_proc(NULL, message, 0, 0);
        std::string where = std::string("variant ") + std::to_string(row.variant) + " message " +
                            std::to_string(message) + (full ? " full screen" : " windowed");

        // Default and swallowed messages leave the same globals behind, so the two are told apart
        // by the entry in the variant table instead of by the result of the call.
        if (a == 'd') {
          EXPECT_EQ(def.action[slot], SHELL_MSG_DEFAULT) << where;
        } else if (a == 's') {
          EXPECT_EQ(def.action[slot], SHELL_MSG_SWALLOW) << where;
        }

        // Letters c and t complement each other: windowed, creation makes the display ready; in
        // full screen, the timer does. T is ready either way, while C and p leave display_ready at
        // 0.
        int ready = 0;
        if (a == 'c') ready = !full;
        if (a == 't') ready = full;
        if (a == 'T') ready = 1;
        EXPECT_EQ(display_ready, ready) << where;
        EXPECT_EQ(display_pending, a == 'p' && full ? 0 : 64) << where;
        EXPECT_EQ(exit_requested, a == 'e' || a == 'E' ? 1 : 0) << where;
        int right = right_before;
        if (a == 'r' || a == 'R') right = 1;
        if (a == 'u' || a == 'U' || a == 'H') right = 0;
        EXPECT_EQ(right_button_down, right) << where;
        // Being 0 or 1, this also checks that the hook runs no more than once per message.
        int hooked = a == 'E' || a == 'R' || a == 'U' || a == 'H' || a == 'h';
        EXPECT_EQ(hook_calls, hooked) << where;
        if (a == 'H') {
          EXPECT_EQ(hook_saw_right, 1) << where;
        }
        if (a == 'm' || a == 'q') {
          EXPECT_NE(cursor_x, cursor_unset) << where;
          // Movement tells m from q: both read the position, but q has to leave cursor_dx at 77.
          EXPECT_EQ(cursor_dx != 77, a == 'm') << where;
        } else {
          EXPECT_EQ(cursor_x, cursor_unset) << where;
          EXPECT_EQ(cursor_dx, 77) << where;
        }
      }
    }
  }
}

}  // namespace
