// The shell's own workings, for the shell's sources and its tests: the state
// record the shell alone reads and writes, the clock it reads time from, its
// GL set-up and the rows of the window-procedure variants. Titles include
// shell.h only.
#pragma once

#include "kernel32.h"
#include "shell.h"
#include "wgl.h"

// Where the shell reads time. The platform calls by default; tests put a fake
// clock here.
struct ShellClock {
  BOOL (*query_frequency)(LARGE_INTEGER* frequency);
  BOOL (*query_counter)(LARGE_INTEGER* count);
  DWORD (*tick_count)();
};

// The loop's own frame clock: previous count, frequency and slow-frame count.
struct ShellLoopState {
  LONGLONG previous;
  LONGLONG frequency;
  int slow_frames;
  int use_ticks;  // the counter cannot be read: frame timing on the tick count
};

// Everything the shell keeps for itself between its calls, with its start values.
struct ShellState {
  // The window and its GL context (shell_create_window, shell_kill_window).
  HWND window_handle = nullptr;
  HDC device_context = nullptr;
  HGLRC gl_context = nullptr;
  HINSTANCE app_instance = nullptr;
  int client_width = 0, client_height = 1;  // size last given to shell_resize_gl

  // Time.
  ShellClock clock = {QueryPerformanceFrequency, QueryPerformanceCounter, GetTickCount};
  LONGLONG perf_frequency = 0;  // counts per second of the performance counter
  int use_perf_counter = 0;     // 1 when the frequency query succeeded
  FrameTimer wait_timer = {};   // the main loop's start-delay timer
  ShellLoopState loop = {};

  int texture_count = 0;  // how many of scene_textures exist
  PFNWGLSWAPINTERVALEXTPROC swap_interval_fn = nullptr;  // wglSwapIntervalEXT once found
};
extern ShellState shell_state;

int shell_init_gl();
void shell_delete_textures();

// ---------------------------------------------------------------- window-procedure variants

// What a window-procedure variant does with one message.
enum ShellMsgAction {
  SHELL_MSG_DEFAULT,      // DefWindowProcA
  SHELL_MSG_SWALLOW,      // return 0
  SHELL_MSG_DELAY_CREATE, // full screen: SetTimer(1, delay); windowed: display_ready = 1 (1100 ms forms)
  SHELL_MSG_DELAY_CREATE_FS_ONLY,  // full screen: SetTimer(1, delay); windowed: nothing
  SHELL_MSG_DELAY_TIMER,  // full screen: KillTimer(1), display_ready = 1
  SHELL_MSG_DELAY_TIMER_READY,  // full screen: KillTimer(1); then display_ready = 1
  SHELL_MSG_DELAY_TIMER_PENDING,  // full screen, display_pending set: clear it, KillTimer(1)
  SHELL_MSG_EXIT_REQUEST, // exit_requested = 1
  SHELL_MSG_RIGHT_DOWN,   // right_button_down = 1
  SHELL_MSG_RIGHT_UP,     // right_button_down = 0
  SHELL_MSG_CURSOR_DELTA, // cursor position and movement since the last move
  SHELL_MSG_CURSOR_POS,   // cursor position only
  SHELL_MSG_TITLE,        // the title's message_hook, return 0
  SHELL_MSG_TITLE_RIGHT_UP,  // the title's message_hook (right_button_down as it was), then right_button_down = 0
};
enum ShellMsgSlot {
  SHELL_SLOT_CREATE, SHELL_SLOT_TIMER, SHELL_SLOT_MOUSEMOVE, SHELL_SLOT_LBUTTONDOWN,
  SHELL_SLOT_LBUTTONUP, SHELL_SLOT_RBUTTONDOWN, SHELL_SLOT_RBUTTONUP, SHELL_SLOT_COUNT
};
struct ShellProcVariantDef {
  unsigned char action[SHELL_SLOT_COUNT];  // ShellMsgAction per slot
  unsigned char title_after[SHELL_SLOT_COUNT];  // 1: the title hook also runs after the action
  UINT delay_ms;      // start-delay timer
};
extern const ShellProcVariantDef shell_proc_variants[SHELL_PROC_VARIANT_COUNT];
