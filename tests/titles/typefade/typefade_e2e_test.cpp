// remake-191 and remake-228 run headless: the dark blue screen with nothing
// on it while the window fades in (0.01 a frame), then page 0 typed from
// (136, 17) of the 320 x 176 area a character every second frame, doubled at
// (40, 48); the module from the start; a left press fades the window out and
// the program ends after the frame on which it has gone.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "title_checks.h"
#include "title_run.h"

using namespace title_run;

namespace {

const unsigned BACKGROUND = 0x000033;
const unsigned PALETTE[5] = {0, 0x777700, 0, 0xFFFFFF, 0x006644};

int round_half_away(float v) { return (int)(v > 0 ? v + 0.5f : v - 0.5f); }

// Typer ticks (a character or a line break each) in the first `frames` frames at frame_speed 1.
int typed_after(int frames) {
  float alpha = 0, accumulator = 0;
  int fading = 1, typed = 0;
  for (int f = 0; f < frames; f++) {
    if (fading) {
      if (alpha < 1.0f) {
        alpha += 0.01f;
        continue;
      }
      fading = 0;
    }
    accumulator += 1.0f;
    if (round_half_away(accumulator) > 1) accumulator = 0, typed++;
  }
  return typed;
}

class TypeFadeRun : public ::testing::TestWithParam<const char*> {};

TEST_P(TypeFadeRun, FadeInTypingMusicAndTheClick) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  const std::string name = GetParam(), program = std::string(TITLES_BIN) + "/" + name;
  const std::string data = std::string(TITLES_BUILD) + "/" + name + "/";
  RecordedRun r = run_recorded(program, "frames=600;input=320:lclick:300:300", {50, 300, 380}, 460, name);
  ASSERT_EQ(r.shots.size(), 3u) << r.run.err;
  EXPECT_EQ(r.run.exit_code, 0) << "the last message taken was the release" << r.run.err;
  EXPECT_FALSE(r.late_shot) << "the program ended after the fade-out";
  const std::string font = read_text(data + "font.bin"), pages = read_text(data + "pages.txt");
  ASSERT_EQ(font.size(), 736u * 8u);
  const int oy = 48 + scene_dy(r.shots[0], 576);
  const Picture& early = r.shots[0];
  EXPECT_EQ(count_rgb(early, Box{0, 0, early.width, early.height}, BACKGROUND), early.width * early.height);

  // Frame 300: the first characters of page 0 in their cells, the rest empty.
  const int n = typed_after(300);
  EXPECT_GT(n, 60);
  int wrong = 0, x = 0, y = 0;
  for (size_t i = 0; (int)i < n && pages[i] != '@'; i++) {
    char c = pages[i];
    if (c == '~') {
      x = 0, y += 8;
      continue;
    }
    for (int j = 0; j < 8; j++)
      for (int k = 0; k < 8; k++) {
        int v = font[(size_t)(j * 736 + 8 * (c - 32) + k)];
        unsigned want = v ? PALETTE[v] : BACKGROUND;
        int sx = 40 + 2 * (136 + x + k), sy = oy + 2 * (17 + y + j);
        if (136 + x + k < 320) wrong += r.shots[1].pixel(sx, sy) != want || r.shots[1].pixel(sx + 1, sy + 1) != want;
      }
    x += 8;
  }
  EXPECT_EQ(wrong, 0);
  // Below the typed lines the window is still empty.
  EXPECT_TRUE(count_rgb(r.shots[1], Box{40, oy + 2 * (17 + y + 8), 680, oy + 2 * 176}, BACKGROUND) ==
              640 * (2 * 176 - 2 * (17 + y + 8)));
  // Frame 380: fading out, the white letters darker.
  EXPECT_EQ(count_rgb(r.shots[2], Box{40, oy, 680, oy + 352}, 0xFFFFFF), 0);
  EXPECT_GT(count_where(r.shots[2], Box{40, oy, 680, oy + 352}, [](unsigned c) { return (c >> 16) > 60; }), 200);
  ASSERT_TRUE(r.wav_loaded);
  EXPECT_GT(r.wav.rms_at(0.1, 1.0), 100.0);
}

TEST_P(TypeFadeRun, EscapeAndClose) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  expect_endings(std::string(TITLES_BIN) + "/" + GetParam(), GetParam(),
                 {{"escape", "input=10:key:27:down;", 27}, {"click", "input=10:lclick:300:300;", 0}, {"close", "", 0}});
}

INSTANTIATE_TEST_SUITE_P(Titles, TypeFadeRun, ::testing::Values("remake-191", "remake-228"));

}  // namespace
