// Program entry: start-up dialog from an in-memory template, window, scene
// set-up, the main loop, and the shutdown in its fixed order.
#include <cstring>

#include "shell_internal.h"
#include "win32.h"

#include "shell_dialog_controls.h"

const SIZE_T SHELL_TEMPLATE_BYTES = 512;

static void shell_put16(unsigned char* at, unsigned value) {
  at[0] = (unsigned char)(value & 0xFF);
  at[1] = (unsigned char)((value >> 8) & 0xFF);
}

static void shell_put32(unsigned char* at, unsigned long value) {
  shell_put16(at, (unsigned)(value & 0xFFFF));
  shell_put16(at + 2, (unsigned)((value >> 16) & 0xFFFF));
}

// The dialog box: popup with caption, system menu and minimise box, centred,
// modal frame, 180 x 60 dialog units, no items (the procedure makes them).
void shell_fill_dialog_template(unsigned char* block, const char* caption) {
  shell_put32(block + 0, 0x80CA0880ul);
  shell_put32(block + 4, 0);
  shell_put16(block + 8, 0);
  shell_put16(block + 10, 0);
  shell_put16(block + 12, 0);
  shell_put16(block + 14, 180);
  shell_put16(block + 16, 60);
  shell_put16(block + 18, 0);
  shell_put16(block + 20, 0);
  MultiByteToWideChar(CP_ACP, 0, caption, -1, (LPWSTR)(block + 22), 128);
}

void shell_read_display_refresh() {
  DEVMODEA mode;
  memset(&mode, 0, sizeof mode);
  mode.dmSize = 148;
  mode.dmFields = DM_BITSPERPEL | DM_PELSWIDTH | DM_PELSHEIGHT | DM_DISPLAYFREQUENCY;
  BOOL ok = EnumDisplaySettingsA(NULL, ENUM_CURRENT_SETTINGS, &mode);
  // No rate reported (a failed query, or the hardware default 0 or 1): assume
  // the design rate.
  if (ok && mode.dmDisplayFrequency > 1)
    display_refresh = (int)mode.dmDisplayFrequency;
  else
    display_refresh = design_refresh;
  refresh_ratio = (float)display_refresh / (float)design_refresh;
}

int shell_win_main(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  const ShellTitle* t = shell_title;
  if (!t) return 1;
  window_width = t->windowed_width;
  window_height = t->windowed_height;

  unsigned char* block = (unsigned char*)GlobalAlloc(GMEM_FIXED | GMEM_ZEROINIT, SHELL_TEMPLATE_BYTES);
  if (!block) return 1;
  shell_fill_dialog_template(block, t->dialog_caption ? t->dialog_caption : t->window_caption);
  DialogBoxIndirectParamA(instance, (LPCDLGTEMPLATEA)block, NULL,
                          t->dialog_proc ? t->dialog_proc : shell_startup_dialog_proc, 0);
  GlobalFree(block);
  if (start_cancelled) return 0;

  if (fullscreen) {
    window_width = t->fullscreen_width;
    window_height = t->fullscreen_height;
  }
  if (t->after_dialog) t->after_dialog();
  if (!shell_create_window(t->window_caption, window_width, window_height, 32, fullscreen)) return 1;

  t->scene_init();
  if (vsync) shell_set_vsync(1);
  if (t->after_scene_init) t->after_scene_init();
  shell_read_display_refresh();
  shell_loop_reset();
  if (t->loop_flags & SHELL_LOOP_START_DELAY) {
    waiting = 1;
    wait_state = 1;
    shell_timer_start();
    wait_seconds = 1.0f;
  }
  if (t->before_loop) t->before_loop();

  WPARAM exit_code = t->run_loop ? t->run_loop() : shell_run_loop();

  shell_set_vsync(0);
  if (t->music_exit) t->music_exit();
  shell_free_scene();
  shell_kill_window();
  return (int)exit_code;
}

int shell_run_title(const ShellTitle* title) {
  static char no_command_line[1] = {0};
  shell_title = title;
  return shell_win_main(GetModuleHandleA(NULL), NULL, no_command_line, SW_SHOW);
}
