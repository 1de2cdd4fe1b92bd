// The music disk's window procedure (function keys, pointer and every mouse
// button), its main loop, the intro sequence with its sound cues and the
// program entry with the "Mini" option.
#include "musicdisk.h"
#include "mmsystem.h"
#include "win32.h"

namespace musicdisk {

// Drives the disk from Windows messages and from a counted intro. The loop handles waiting
// messages first, then steps and draws a frame while the window is active. The window procedure
// turns keys and mouse buttons into actions, mostly depending on scene_part, which the intro
// raises to 1 and then 2 as it ends. The intro counter starts at -1 because a step increments it
// before use, and musicdisk_waiting holds it back between steps.
int intro_step = -1;

// Restarts timer_a and raises the flag that blocks the intro; the flag is not cleared here, so
// this returns at once and nothing sleeps.
void scene_musicdisk_wait(float units) {
  musicdisk_wait_units = units;
  musicdisk_waiting = 1;
  shell_timer_start(timer_a);
}

// Asynchronous, so the frame goes on while the sound plays; a new cue cuts off one still sounding.
void scene_musicdisk_cue(int resource) {
  PlaySoundA(MAKEINTRESOURCEA(resource), GetModuleHandleA(NULL), SND_RESOURCE | SND_ASYNC);
}

// The intro's steps, one a frame once the previous wait has run out.
void scene_musicdisk_intro_step() {
  static const unsigned char GREYS[4][2] = {{0, 50}, {68, 50}, {136, 50}, {255, 50}};
  if (musicdisk_waiting) return;
  intro_step++;
  // k is made relative to each group by subtracting the length of the groups before it. With d
  // cues, the D steps start at 8, picture C is step 8 + d, E7 is 15 + d and F5 is 20 + d. Adding a
  // step to a group means changing the subtraction after it.
  int k = intro_step;
  if (k < 4) {  // A1-A4
    musicdisk_grey = GREYS[k][0];
    scene_musicdisk_wait(GREYS[k][1]);
    return;
  }
  k -= 4;
  // No wait is started, so this step lasts for a single call.
  if (k == 0) return;  // A5
  k -= 1;
  if (k == 0) {  // B
    scene_musicdisk_draw_picture(MAIN_BUFFER, title->intro_a, 0);
    scene_musicdisk_cue(104);
    scene_musicdisk_wait(50);
    return;
  }
  if (k == 1) {  // C1
    scene_musicdisk_cue(105);
    scene_musicdisk_wait(100);
    return;
  }
  if (k == 2) {  // C2
    scene_musicdisk_cue(106);
    scene_musicdisk_wait(50);
    return;
  }
  k -= 3;
  const int d = title->layout->d_cues;
  if (k < d) {  // D1..
    if (k == 0) musicdisk_grey = 0;
    // With a second picture the screen is cleared and drawn once, then kept for the remaining
    // cues; without one it is cleared on each of them.
    if (k == 0 || !title->intro_b.pixels) scene_musicdisk_clear_main();
    if (k == 0 && title->intro_b.pixels) scene_musicdisk_draw_picture(MAIN_BUFFER, title->intro_b, title->layout->intro_b_row);
    scene_musicdisk_cue(105);
    scene_musicdisk_wait(25);
    return;
  }
  k -= d;
  if (k == 0) {  // picture C
    scene_musicdisk_clear_main();
    scene_musicdisk_draw_picture(MAIN_BUFFER, title->intro_c, title->layout->intro_c_row);
    return;
  }
  k -= 1;
  if (k < 6) {  // E1-E6
    scene_musicdisk_cue(105);
    scene_musicdisk_wait(25);
    return;
  }
  k -= 6;
  if (k == 0) {  // E7
    scene_part = 1;
    scene_musicdisk_load_track();
    return;
  }
  k -= 1;
  if (k < 4) {  // F1-F4
    scene_musicdisk_wait(100);
    return;
  }
  // F5
  scene_musicdisk_clear_main();
  // From here the function keys and panel clicks are answered, as the window procedure tests for
  // part 2.
  scene_part = 2;
  musicdisk_waiting = 0;
  scene_musicdisk_dots_next();
}

LRESULT CALLBACK scene_musicdisk_window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_ACTIVATE:
      // The high word is non-zero when the window is minimised, so drawing goes on after a mere
      // loss of focus and stops when minimised.
      window_active = HIWORD(wparam) == 0;
      return 0;
    case WM_CLOSE:
      // Only the quit message is posted; the window is not destroyed here, and the loop returns
      // when it meets WM_QUIT.
      PostQuitMessage(0);
      return 0;
    case WM_SYSCOMMAND:
      // Returning 0 keeps the screen saver and monitor power-down from starting.
      if (wparam == SC_SCREENSAVE || wparam == SC_MONITORPOWER) return 0;
      break;
    case WM_KEYDOWN:
      key_down[wparam & 0xFF] = 1;
      if (scene_part == 2) {
        // F1 to F8 map to actions 1 to 8, so F3 is action 3.
        if (wparam >= VK_F1 && wparam <= VK_F8) scene_musicdisk_action((int)(wparam - VK_F1) + 1);
        if (wparam == VK_PAUSE) scene_musicdisk_action(11);
        if (wparam == VK_NUMPAD7 && musicdisk_panel_page == 1) scene_musicdisk_action(12);
      }
      return 0;
    case WM_KEYUP:
      key_down[wparam & 0xFF] = 0;
      return 0;
    case WM_MOUSEMOVE: {
      int64_t p = scene_get_cursor_pos();
      // The position is packed with x in the low half and y from bit 32. The casts to short keep
      // negative coordinates negative.
      pointer_x = (int)(short)(p & 0xFFFF);
      pointer_y = (int)(short)((p >> 32) & 0xFFFF);
      if (scene_part != 2) return 0;
      if (musicdisk_panel_open) {
        if (musicdisk_panel_page == 0 || musicdisk_panel_page == 2) scene_musicdisk_hover();
        if (musicdisk_panel_page == 1) scene_musicdisk_volume_from_pointer();
      } else if (!musicdisk_mini) {
        scene_musicdisk_action(2);
      }
      return 0;
    }
    case WM_LBUTTONDOWN:
      if (musicdisk_mini) {
        ReleaseCapture();
        // Asks Windows to move the window as if its caption had been grabbed; the capture must be
        // released first. The call returns when the move is over, and the click is then handled as
        // usual.
        SendMessageA(window, WM_SYSCOMMAND, SC_MOVE | HTCAPTION, 0);
      }
      if (scene_part == 2 && musicdisk_panel_open) {
        if (musicdisk_panel_page == 2) scene_musicdisk_pick_text();
        if (musicdisk_panel_page == 0) scene_musicdisk_pick_track();
      } else if (scene_part == 3) {
        scene_musicdisk_info_click();
      }
      return 0;
    case WM_RBUTTONDOWN:
      // The hold lasts while the button is down; releasing it clears the flag in any part.
      if (scene_part == 3 && title->layout->info == INFO_TYPER) info_hold = 1;
      if (scene_part == 3 && title->layout->info == INFO_SHOW && musicdisk_panel_open) {
        musicdisk_panel_open = 0;
        musicdisk_panel_page = 0;
      }
      // Runs after the panel has been closed above, so it sees the changed state.
      scene_musicdisk_right_click();
      return 0;
    case WM_RBUTTONUP:
      info_hold = 0;
      return 0;
    case WM_MBUTTONDOWN:
      if (scene_part == 2 && !musicdisk_panel_open && musicdisk_panel_page != 1) scene_musicdisk_action(5);
      return 0;
    case WM_XBUTTONDOWN:
      if (scene_part == 2) scene_musicdisk_action(3);
      return 0;
    case WM_LBUTTONUP:
    case WM_MBUTTONUP:
    case WM_XBUTTONUP:
    case WM_CREATE:
    case WM_TIMER:
      return 0;
    default:
      break;
  }
  return DefWindowProcA(window, message, wparam, lparam);
}

// One message a pass; a left click does not end the loop, Escape does.
WPARAM scene_musicdisk_run_loop() {
  MSG msg;
  WPARAM last_wparam = 0;
  for (;;) {
    if (PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE)) {
      last_wparam = msg.wParam;
      if (msg.message == WM_QUIT) return last_wparam;
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
      // Going back for the next message empties the queue before a frame is drawn.
      continue;
    }
    // While inactive the loop just polls for messages: no step, no drawing and no Escape check.
    if (!window_active) continue;
    if (key_down[VK_ESCAPE]) return last_wparam;
    shell_frame_step();
    scene_musicdisk_loop_step();
    scene_draw();
    SwapBuffers(device_context);
  }
}

// Call once, after musicdisk_mini is settled: the sizes are halved in place, so a second call
// would halve them again.
void scene_musicdisk_after_dialog() {
  musicdisk_scale = musicdisk_mini ? 1 : 2;
  musicdisk_play_all = musicdisk_mini;
  if (musicdisk_mini) {
    window_width /= 2;
    window_height /= 2;
  }
}

void scene_musicdisk_before_loop() {
  if (display_refresh == design_refresh) dot_duration_factor = 1.7f;
  shell_timer_start(timer_b);
  shell_timer_start(timer_c);
  scene_part = 0;
}

void scene_musicdisk_exit() { scene_musicdisk_stop_track(); }

}  // namespace musicdisk
