// The ways out of a title whose loop ends on Escape, on a left press and on
// closing, checked alike for every such title: each run of 30 frames gets its
// event before frame 10 and asks for a shot after frame 20, which only the
// closed run (the frames ran out) reaches.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "title_checks.h"
#include "title_run.h"

namespace title_run {

// Exit codes: Escape 27 (the key's wParam), the left press 1 (MK_LBUTTON),
// closing 0. `tag` names the runs' files.
inline void expect_escape_click_close_endings(const std::string& program, const std::string& tag) {
  expect_endings(program, tag, click_escape_close());
}

// One of the three ways out, taken in turn by the members of a family so that
// each member's single run also checks an ending: member `index` presses
// Escape (exit code 27), clicks (1) or is closed after its last frame (0); the
// event comes before frame `frame`. `input` is the automation item to append
// (";input=..." or nothing).
struct RotatingEnding {
  std::string input;
  int exit_code;
};
inline RotatingEnding rotating_ending(int index, int frame) {
  const std::string at = ";input=" + std::to_string(frame) + ":";
  switch (index % 3) {
    case 0: return {at + "key:27:down", 27};
    case 1: return {at + "lclick:300:300", 1};
    default: return {"", 0};
  }
}

}  // namespace title_run
