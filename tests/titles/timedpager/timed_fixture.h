// The timed pager's scene started on a copy of a member's data, its pages
// filled with one character, at 720 x 576 and full speed on a fake
// millisecond clock; a frame as the loop runs it (the wait bytes, then the
// tick); a message to the scene's window procedure. Shared by the timed
// pager's, the shadowed trainers' and the trainer pagers' scene tests.
#pragma once

#include <cstring>

#include "../fake_clock.h"
#include "shell_internal.h"
#include "timedpager.h"
#include "win32.h"

namespace timed_fixture {

inline char pages[4 * 10 * 88];
inline timedpager::TimedData data;

inline void start(const timedpager::TimedData& member, char fill) {
  using namespace timedpager;
  data = member;
  memset(pages, fill, sizeof pages);
  data.pages = pages;
  timed_data = &data;
  window_width = 720;
  window_height = 576;
  frame_speed = 1.0f;
  fast_frame = 0;
  memset(text_buffer, 0, 1024 * 400 * 4);
  scene_timed_reset();
  fake_ms_clock::install();
  fake_ms_clock::now = 100000;
}

inline void frame(int ms = 17) {
  fake_ms_clock::now += ms;
  timedpager::scene_timed_wait_bytes();
  timedpager::scene_pager_tick();
}

inline LRESULT send(UINT message, WPARAM wparam) {
  return timedpager::scene_pager_window_proc(NULL, message, wparam, 0);
}

}  // namespace timed_fixture
