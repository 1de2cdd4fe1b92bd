// The window procedure of BrimelClass: key table, active flag, quit request,
// screen-saver refusal, and the mouse and timer rows of the title's variant.
#include "shell_internal.h"
#include "win32.h"

// Sorts window messages in two stages. The window procedure answers activation, close, keys and
// two system commands itself, and hands messages it has no case for to a table row picked by the
// title's variant. There the message becomes a slot, the slot an action, and the action changes
// the shell's shared flags and cursor values, calls the title's hook, or does both. A message
// whose action is the default, or which has no slot, ends in DefWindowProcA; the rest return 0.
#define D SHELL_MSG_DEFAULT
#define S SHELL_MSG_SWALLOW
#define DC SHELL_MSG_DELAY_CREATE
#define DCF SHELL_MSG_DELAY_CREATE_FS_ONLY
#define DT SHELL_MSG_DELAY_TIMER
#define DTR SHELL_MSG_DELAY_TIMER_READY
#define DTP SHELL_MSG_DELAY_TIMER_PENDING
#define EX SHELL_MSG_EXIT_REQUEST
#define RD SHELL_MSG_RIGHT_DOWN
#define RU SHELL_MSG_RIGHT_UP
#define CD SHELL_MSG_CURSOR_DELTA
#define CP SHELL_MSG_CURSOR_POS
#define T SHELL_MSG_TITLE
#define TR SHELL_MSG_TITLE_RIGHT_UP

// Slots: WM_CREATE, WM_TIMER, WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP,
// WM_RBUTTONDOWN, WM_RBUTTONUP; then which slots also call the title's hook.
const ShellProcVariantDef shell_proc_variants[SHELL_PROC_VARIANT_COUNT] = {
    /* BASE */ {{D, D, D, D, D, D, D}, {0}, 0},
    /* MOUSEMOVE_SWALLOWED */ {{D, D, S, D, D, D, D}, {0}, 0},
    /* DELAY_1100_RIGHT_SPEED */ {{DC, DT, D, EX, D, RD, RU}, {0, 0, 0, 0, 0, 1, 1}, 1100},
    /* ALL_MOUSE_SWALLOWED */ {{S, S, D, S, D, S, S}, {0}, 0},
    /* ALL_MOUSE_SWALLOWED_2 */ {{S, S, S, S, S, S, S}, {0}, 0},
    /* MOUSE_SWALLOWED_EXCEPT_LEFT */ {{S, S, S, D, S, S, S}, {0}, 0},
    /* LEFT_CLICK_ENDS */ {{S, S, S, EX, S, S, S}, {0}, 0},
    /* DELAY_1100 */ {{DC, DT, S, D, S, S, S}, {0}, 1100},
    /* RIGHT_HELD */ {{S, S, S, D, S, RD, RU}, {0}, 0},
    /* RIGHT_HELD_2 */ {{D, D, D, D, D, RD, RU}, {0}, 0},
    /* MOUSE_MOVEMENT */ {{S, S, CD, S, S, RD, RU}, {0}, 0},
    /* DELAY_1280 */ {{DC, DTR, D, S, D, RD, RU}, {0}, 1280},
    /* LEFT_CLICK_STARTS_ENDING */ {{S, S, S, T, S, S, S}, {0}, 0},
    /* DELAY_1100_RIGHT_TUNE */ {{DC, DT, S, D, S, RD, TR}, {0}, 1100},
    /* DELAY_1100_LEFT_FADE */ {{DC, DT, S, EX, S, RD, RU}, {0, 0, 0, 1, 0, 0, 0}, 1100},
    /* LEFT_CLICK_SWALLOWED */ {{D, D, D, S, D, D, D}, {0}, 0},
    /* RIGHT_PAGE_CHANGE */ {{D, D, D, D, D, T, D}, {0}, 0},
    /* LEFT_CLICK_ENDS_ONCE */ {{D, D, D, T, D, S, S}, {0}, 0},
    /* MOUSE_SWALLOWED_EXCEPT_RIGHT */ {{S, S, S, S, D, S, D}, {0}, 0},
    /* RIGHT_HELD_3 */ {{D, D, D, D, D, RD, RU}, {0}, 0},
    /* OPTION_MENU */ {{D, D, CP, T, S, T, T}, {0}, 0},
    /* OPTION_MENU_2 */ {{D, D, CP, T, D, T, D}, {0}, 0},
    /* MOUSE_SWALLOWED_EXCEPT_LEFT_2 */ {{S, S, S, D, S, S, S}, {0}, 0},
    /* DELAY_1280_PENDING */ {{DCF, DTP, D, D, D, D, D}, {0}, 1280},
    /* CREATE_TIMER_MOVES_LEFT_UP_SWALLOWED */ {{S, S, S, D, S, D, D}, {0}, 0},
    /* DELAY_2500_LEFT_TITLE */ {{DC, DT, S, T, S, S, S}, {0}, 2500},
    /* LEFT_CLICK_TITLE */ {{D, D, D, T, D, D, D}, {0}, 0},
    /* TRAINER_MOUSE */ {{D, D, CP, T, D, T, S}, {0}, 0},
    /* DELAY_1280_LEFT_TITLE */ {{DCF, DTR, D, T, D, D, D}, {0}, 1280},
    /* DELAY_1100_LEFT_TITLE */ {{DC, DT, D, T, D, S, S}, {0}, 1100},
};

#undef D
#undef S
#undef DC
#undef DCF
#undef DT
#undef DTR
#undef DTP
#undef EX
#undef RD
#undef RU
#undef CD
#undef CP
#undef T
#undef TR

// The result indexes both action and title_after in a variant's row, so the slot values must keep
// the order of the table's columns.
static int shell_msg_slot(UINT message) {
  switch (message) {
    case WM_CREATE: return SHELL_SLOT_CREATE;
    case WM_TIMER: return SHELL_SLOT_TIMER;
    case WM_MOUSEMOVE: return SHELL_SLOT_MOUSEMOVE;
    case WM_LBUTTONDOWN: return SHELL_SLOT_LBUTTONDOWN;
    case WM_LBUTTONUP: return SHELL_SLOT_LBUTTONUP;
    case WM_RBUTTONDOWN: return SHELL_SLOT_RBUTTONDOWN;
    case WM_RBUTTONUP: return SHELL_SLOT_RBUTTONUP;
    default: return -1;
  }
}

// Title and hook may each be absent. A row that names a title action still consumes the message
// then, because the caller returns 1 either way.
static void shell_title_message(UINT message, WPARAM wparam, LPARAM lparam) {
  if (shell_title && shell_title->message_hook) shell_title->message_hook(message, wparam, lparam);
}

// Runs the variant's row for the message; 0 when it goes to DefWindowProcA.
static int shell_variant_message(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  int slot = shell_msg_slot(message);
  if (slot < 0) return 0;
  ShellProcVariant variant = shell_title ? shell_title->proc_variant : SHELL_PROC_BASE;
  // The unsigned cast turns a negative variant into a huge number, so one comparison catches both
  // ends of the range before the table is indexed.
  if ((unsigned)variant >= SHELL_PROC_VARIANT_COUNT) variant = SHELL_PROC_BASE;
  const ShellProcVariantDef& def = shell_proc_variants[variant];
  switch (def.action[slot]) {
    case SHELL_MSG_DEFAULT:
      return 0;
    case SHELL_MSG_SWALLOW:
      break;
    case SHELL_MSG_DELAY_CREATE:
      // Full screen waits for the timer before display_ready is set, for example 1100 ms in
      // DELAY_1100; in a window it is set at once.
      if (fullscreen)
        SetTimer(window, 1, def.delay_ms, NULL);
      else
        display_ready = 1;
      break;
    case SHELL_MSG_DELAY_CREATE_FS_ONLY:
      if (fullscreen) SetTimer(window, 1, def.delay_ms, NULL);
      break;
    case SHELL_MSG_DELAY_TIMER:
      if (fullscreen) {
        // A Windows timer repeats until it is killed, so this makes the delay happen once.
        KillTimer(window, 1);
        display_ready = 1;
      }
      break;
    case SHELL_MSG_DELAY_TIMER_READY:
      if (fullscreen) KillTimer(window, 1);
      display_ready = 1;
      break;
    case SHELL_MSG_DELAY_TIMER_PENDING:
      // While display_pending is 0 the timer is left running, so a later tick can still clear the
      // flag once it has been set.
      if (fullscreen && display_pending) {
        display_pending = 0;
        KillTimer(window, 1);
      }
      break;
    case SHELL_MSG_EXIT_REQUEST:
      exit_requested = 1;
      break;
    case SHELL_MSG_RIGHT_DOWN:
      right_button_down = 1;
      break;
    case SHELL_MSG_RIGHT_UP:
      right_button_down = 0;
      break;
    case SHELL_MSG_CURSOR_DELTA: {
      // The old position must be saved before the new one overwrites it: a move from x 100 to 108
      // gives cursor_dx 8. Each move replaces the delta and does not add to it.
      int previous_x = cursor_x, previous_y = cursor_y;
      int64_t pos = scene_get_cursor_pos();
      // x is the low half and y the high half. Going through uint32_t to int32_t brings the sign
      // back, so 0xFFFFFFFB becomes -5.
      cursor_x = (int32_t)(uint32_t)((uint64_t)pos & 0xFFFFFFFFu);
      cursor_y = (int32_t)(uint32_t)((uint64_t)pos >> 32);
      cursor_dx = cursor_x - previous_x;
      cursor_dy = cursor_y - previous_y;
      break;
    }
    case SHELL_MSG_CURSOR_POS: {
      int64_t pos = scene_get_cursor_pos();
      cursor_x = (int32_t)(uint32_t)((uint64_t)pos & 0xFFFFFFFFu);
      cursor_y = (int32_t)(uint32_t)((uint64_t)pos >> 32);
      break;
    }
    case SHELL_MSG_TITLE:
      shell_title_message(message, wparam, lparam);
      return 1;
    case SHELL_MSG_TITLE_RIGHT_UP:  // the title acts on a release of a held button
      shell_title_message(message, wparam, lparam);
      right_button_down = 0;
      return 1;
  }
  // Reached only by actions that break out of the switch, so the hook runs after the shell's flags
  // have changed. In DELAY_1100_LEFT_FADE it already sees exit_requested set.
  if (def.title_after[slot]) shell_title_message(message, wparam, lparam);
  return 1;
}

LRESULT CALLBACK shell_window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_ACTIVATE:
      // The high word is non-zero for a minimised window, so 1 here means not minimised.
      window_active = HIWORD(wparam) == 0 ? 1 : 0;
      return 0;
    case WM_CLOSE:
      // Returning without DefWindowProcA keeps the window from being destroyed here; the message
      // loop gets WM_QUIT while it still exists.
      PostQuitMessage(0);
      return 0;
    case WM_KEYDOWN:
      // Keys pressed together with Alt arrive as WM_SYSKEYDOWN, which has no case here, so they
      // are not recorded.
      if (wparam < 256) key_down[wparam] = 1;
      return 0;
    case WM_KEYUP:
      if (wparam < 256) key_down[wparam] = 0;
      return 0;
    case WM_SYSCOMMAND:
      if (wparam == SC_SCREENSAVE || wparam == SC_MONITORPOWER) return 0;
      break;
    default:
      if (shell_variant_message(window, message, wparam, lparam)) return 0;
      break;
  }
  return DefWindowProcA(window, message, wparam, lparam);
}

// Packs the client-area position into one value. Casting x through uint32_t stops a negative x
// from spreading its sign into y: x -1 and y 2 give 0x00000002FFFFFFFF.
int64_t scene_get_cursor_pos() {
  POINT point = {0, 0};
  GetCursorPos(&point);
  ScreenToClient(shell_state.window_handle, &point);
  return (int64_t)(((uint64_t)(uint32_t)point.y << 32) | (uint64_t)(uint32_t)point.x);
}
