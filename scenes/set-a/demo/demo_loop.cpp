// The demo's own main loop and window procedure, its set-up and its frame:
// the hold timer, F12 and the tick production of each pass, F11 part skips,
// WM_SIZE, both mouse buttons, and the dispatch to the part handlers.
#include <cstring>

#include "demo.h"
#include "demo_parts.h"
#include "win32.h"
#include "wgl.h"

namespace demo {

// Prepares the buffers and then drives the demo: each pass of the loop handles one message or,
// with the queue empty, produces ticks and draws a frame. The parts do their logic inside
// scene_draw, so calling it advances the demo and is not a mere repaint. demo_loop_step has to run
// before it, because the parts consume the ticks and hold flags that it sets.
void scene_init() {
  demo_reset();
  if (fullscreen) {
    centre_x = centre_y = 0;
  } else {
    centre_x = (window_width - SCENE_WIDTH) / 2;
    centre_y = (window_height - SCENE_HEIGHT) / 2;
  }
  scene_clear_work_buffer();
  std::memset(wave_pixels, 0, sizeof wave_pixels);
  std::memset(overlay_pixels, 0, sizeof overlay_pixels);
  for (int y = 0; y < 288; y++)
    for (int x = 0; x < 360; x++) rgba_put(overlay_buffer, x, y, 0, 0, 0, 255);
  scene_boot_build();
  shell_create_textures();
}

void demo_before_loop() { shell_timer_start(tick_timer); }

void demo_loop_step() {
  // A hold_time of 150 gives a limit of 3. Both flags rise together: hold_over tells the part that
  // its wait has ended, and wipe_active stays up while the wipe still has steps to do.
  if (hold_running && shell_timer_elapsed(hold_timer, hold_time * 0.02f)) {
    hold_running = 0;
    hold_over = 1;
    wipe_active = 1;
  }
  if (key_down[VK_F12]) {
    // Clearing the key makes one key message toggle the mode once, not on every pass while the key
    // is down.
    key_down[VK_F12] = 0;
    fixed_step_mode = !fixed_step_mode;
  }
  if (!fixed_step_mode) {
    demo_ticks += frame_speed;
    if (scene_part == LAST_PART) part11_ticks += frame_speed;
  } else if (shell_timer_elapsed(tick_timer, 0.016666668f)) {
    demo_ticks += 1.0f;
    if (scene_part == LAST_PART) part11_ticks += 1.0f;
    // Restarting from the present moment drops any lateness, so a pass adds one tick at most.
    shell_timer_start(tick_timer);
  }
}

WPARAM demo_run_loop() {
  MSG msg;
  WPARAM last_wparam = 0;
  for (;;) {
    if (PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE)) {
      last_wparam = msg.wParam;
      if (msg.message == WM_QUIT) return last_wparam;
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
      continue;
    }
    if (!window_active) continue;
    if (key_down[VK_ESCAPE]) return last_wparam;
    shell_frame_step();
    demo_loop_step();
    // Sampled before drawing, so the frame in which the click is noticed is still drawn and shown
    // before the loop ends.
    int last = left_button && scene_part == LAST_PART;
    scene_draw();
    SwapBuffers(device_context);
    if (last) return last_wparam;
  }
}

LRESULT CALLBACK demo_window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_SIZE:
      shell_resize_gl(LOWORD(lparam), HIWORD(lparam));
      return 0;
    case WM_ACTIVATE:
      // The high word is the minimised flag, so a visible window keeps running even when it loses
      // the focus.
      window_active = HIWORD(wparam) == 0;
      return 0;
    case WM_CLOSE:
      PostQuitMessage(0);
      return 0;
    case WM_KEYDOWN:
      if (wparam < 256) key_down[wparam] = 1;
      // This tests the key table and not wparam, so while F11 is held any further key message
      // skips another part.
      if (key_down[VK_F11] && scene_part < LAST_PART && scene_part != 4) {
        scene_part++;
        // Parts 1, 5 and 9 share one handler, so its set-up must be requested again for each
        // visit.
        first_entry[HANDLER_TEXTPAGE] = 1;
      }
      return 0;
    case WM_KEYUP:
      if (wparam < 256) key_down[wparam] = 0;
      return 0;
    case WM_LBUTTONDOWN:
      left_button = 1;
      return 0;
    case WM_LBUTTONUP:
      left_button = 0;
      return 0;
    case WM_RBUTTONDOWN:
      right_button = 1;
      return 0;
    case WM_RBUTTONUP:
      right_button = 0;
      return 0;
    case WM_CREATE:
    case WM_TIMER:
    case WM_MOUSEMOVE:
      return 0;
    case WM_SYSCOMMAND:
      if (wparam == SC_SCREENSAVE || wparam == SC_MONITORPOWER) return 0;
      break;
  }
  return DefWindowProcA(window, message, wparam, lparam);
}

int scene_draw() {
  // The clear comes before the part's step, so a background colour changed there shows one frame
  // later.
  glClearColor(background_rgb[0] / 255.0f, background_rgb[1] / 255.0f, background_rgb[2] / 255.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  if (!demo_started) {
    scene_boot_tick(1);
    scene_boot_draw_window();
  } else {
    switch (scene_part) {
      case 0: scene_spintext_draw(); break;
      case 1:
      case 5:
      case 9: scene_textpage_draw(); break;
      case 2: scene_vecpart_draw(); break;
      case 3: scene_wavetyper_draw(); break;
      case 4: scene_spritepart_draw(); break;
      case 6: scene_hexpart_draw(); break;
      case 7: scene_greetings_draw(); break;
      case 8: scene_zoompart_draw(); break;
      case 10: scene_reveal_draw(); break;
      case 11: scene_endpart_draw(); break;
      default: break;
    }
  }
  glFlush();
  return 0;
}

}  // namespace demo
