// The intro sequence's state on remake-056's data: the packed picture and the
// check of its stated length, the typer's passes, lines, pages and pauses, the
// wipe, the fade to white, and the balls' planes.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "gfx_decrunch.h"
#include "../fake_clock.h"
#include "intro.h"

extern const intro::IntroTitle intro_remake_056;

namespace {

using namespace intro;

void reset() {
  intro::title = &intro_remake_056;
  frame_speed = 1.0f;
  fullscreen = 0;
  scene_intro_init_state();
}

// Pixels of the typer buffer's rows y0..y1 that are opaque black.
int stencil_pixels(int y0, int y1, int x0 = 0, int x1 = TYPER_COLUMNS) {
  int n = 0;
  for (int y = y0; y < y1; y++)
    for (int x = x0; x < x1; x++) n += typer_buffer[4 * (y * TYPER_WIDTH + x) + 3] == 255;
  return n;
}

// Runs the typer until it has taken `steps` characters' steps; returns the frames.
int frames_for_steps(int steps) {
  int frames = 0;
  int taken = 0;
  while (taken < steps && frames < 100000) {
    bool due = typer.accumulator >= 1.0f;
    scene_intro_typer();
    frames++;
    taken += due;
  }
  return frames;
}

TEST(IntroData, TenPagesWithinTheirLimits) {
  reset();
  for (int i = 0; i < PAGES; i++) {
    const char* end = strchr(title->pages[i], '@');
    ASSERT_NE(end, nullptr) << i;
    int length = (int)(end - title->pages[i]) + 1;
    EXPECT_GE(length, 149) << i;
    EXPECT_LE(length, 260) << i;
  }
  EXPECT_STREQ(title->packed_tag, "QZWC");
}

TEST(IntroPicture, UnpacksOnlyABlobWhoseStatedLengthIsTheBlock) {
  reset();
  ASSERT_EQ(scene_intro_unpack_picture(), 1);
  ASSERT_NE(picture_indices, nullptr);
  int opaque = 0;
  for (int i = 0; i < PICTURE_WIDTH * PICTURE_HEIGHT; i++) opaque += picture_buffer[4 * (i / 640 * 1024 + i % 640) + 3] == 255;
  EXPECT_GT(opaque, PICTURE_BYTES / 2);
  scene_intro_exit();
  EXPECT_EQ(picture_indices, nullptr);

  std::vector<unsigned char> blob(title->packed_picture, title->packed_picture + title->packed_size);
  IntroTitle damaged = *title;
  damaged.packed_picture = blob.data();
  struct Case {
    const char* what;
    void (*change)(std::vector<unsigned char>&, int&);
  };
  const Case cases[] = {
      {"a longer stated length", [](std::vector<unsigned char>& b, int&) { b[b.size() - 2] += 1; }},
      {"a shorter stated length", [](std::vector<unsigned char>& b, int&) { b[b.size() - 3] -= 1; }},
      {"another tag", [](std::vector<unsigned char>& b, int&) { b[0] = 'X'; }},
      {"a cut block", [](std::vector<unsigned char>&, int& size) { size = 200; }},
      {"no block", [](std::vector<unsigned char>&, int& size) { size = 3; }},
  };
  for (const Case& c : cases) {
    blob.assign(title->packed_picture, title->packed_picture + title->packed_size);
    damaged.packed_size = title->packed_size;
    c.change(blob, damaged.packed_size);
    damaged.packed_picture = blob.data();
    intro::title = &damaged;
    memset(picture_buffer, 0, sizeof picture_buffer);
    EXPECT_EQ(scene_intro_unpack_picture(), 0) << c.what;
    EXPECT_EQ(picture_indices, nullptr) << c.what;
    EXPECT_EQ(picture_buffer[3], 0) << c.what;
    intro::title = &intro_remake_056;
  }
}

TEST(IntroTyper, PhaseZeroPrintsEachGlyphInTwoPassesOfFourFrames) {
  reset();
  // "REMAKE 056 IS~": R first, even rows, then odd rows.
  EXPECT_EQ(frames_for_steps(1), 4);  // 0.4, 0.8, 1.2, then the step
  EXPECT_EQ(typer.position, 0);
  EXPECT_EQ(typer.row_pass, 1);
  int even = stencil_pixels(0, 16, 0, 16);
  for (int y = 1; y < 16; y += 2) EXPECT_EQ(stencil_pixels(y, y + 1, 0, 16), 0);
  EXPECT_EQ(frames_for_steps(1), 4);
  EXPECT_EQ(typer.position, 1);
  EXPECT_EQ(typer.column, 1);
  EXPECT_GT(stencil_pixels(0, 16, 0, 16), even);
  EXPECT_LT(stencil_pixels(0, 16, 0, 16), 256);  // the letter's pixels are holes
  // "EMAKE" and the space: a space takes its two steps and prints nothing.
  frames_for_steps(2 * 5);
  int before = stencil_pixels(0, 16);
  frames_for_steps(2);
  EXPECT_EQ(typer.position, 7);
  EXPECT_EQ(stencil_pixels(0, 16), before);
  // To the end of the line: "056 IS", then '~' in one step.
  frames_for_steps(2 * 6 + 1);
  EXPECT_EQ(typer.column, 0);
  EXPECT_EQ(typer.line_offset, 17);
}

TEST(IntroTyper, PhaseZeroStopsAtItsFirstPageEndUntilPhaseTwo) {
  reset();
  const char* page = title->pages[0];
  int steps = 0;
  for (const char* p = page; *p != '@'; p++) steps += *p == '~' ? 1 : 2;
  frames_for_steps(steps + 1);
  EXPECT_TRUE(typer.paused);
  EXPECT_EQ(typer.page, 1);
  EXPECT_EQ(typer.position, 0);
  EXPECT_EQ(typer.line_offset, 0);
  int frames = 0;
  while (frames++ < 100) scene_intro_typer();
  EXPECT_TRUE(typer.paused);
}

TEST(IntroTyper, GlyphsOutsideTheBufferAreClipped) {
  reset();
  scene_part = 2;
  typer.column = 35;  // x 560 .. 575: printed
  scene_intro_print_glyph(0);
  EXPECT_GT(stencil_pixels(0, 16, 560, 576), 0);
  memset(typer_buffer, 0, sizeof typer_buffer);
  typer.column = 36;  // x 576 ..: not printed
  scene_intro_print_glyph(0);
  EXPECT_EQ(stencil_pixels(0, TYPER_ROWS), 0);
  for (unsigned char* p = typer_buffer; p < typer_buffer + sizeof typer_buffer; p += 4) EXPECT_EQ(p[3], 0);
  typer.column = 0;
  typer.line_offset = TYPER_ROWS - 4;  // only four rows of the glyph lie in the buffer
  scene_intro_print_glyph(0);
  EXPECT_GT(stencil_pixels(TYPER_ROWS - 4, TYPER_ROWS), 0);
  typer.line_offset = 17 * 20;  // a page of too many lines: nothing at all
  scene_intro_print_glyph(0);
}

TEST(IntroTyper, PhaseTwoSkipsPageZeroPausesAndWipes) {
  reset();
  scene_part = 2;
  typer.speed = 0.2f;
  typer.page = 9;
  const char* page = title->pages[9];
  int steps = (int)(strchr(page, '@') - page) + 1;
  frames_for_steps(steps);
  EXPECT_TRUE(typer.paused);
  EXPECT_EQ(typer.page, 1);  // page 0 is only the first screen's
  EXPECT_GT(stencil_pixels(0, 120), 0);
  // The main loop's rule ends the pause after three seconds; here at once.
  typer.paused = 0;
  typer.wiping = 1;
  int frames = 0;
  std::vector<int> rows_left;
  while (typer.wiping && frames < 1000) {
    scene_intro_typer();
    frames++;
    if (typer.wiping && typer.wipe_row >= 0) { EXPECT_EQ(stencil_pixels(0, typer.wipe_row + 6), 0); }
  }
  // 21 wipes of six rows (row 0 to 120) and the clear, each after 2 x frame_speed reached 1.
  EXPECT_EQ(frames, 2 * 22);
  EXPECT_EQ(typer.wipe_row, -6);
  EXPECT_EQ(stencil_pixels(0, TYPER_ROWS), 0);
  EXPECT_EQ(typer.page, 1);
  EXPECT_EQ(typer.position, 0);
}

TEST(IntroTyper, APhaseTwoPageWaitsThreeSecondsThenWipes) {
  reset();
  fake_clock::install(0);
  scene_part = 0;
  typer.paused = 1;
  shell_timer_start(pause_timer);
  fake_clock::now += 4 * fake_clock::FREQUENCY;
  scene_intro_page_pause();
  EXPECT_EQ(typer.paused, 1);  // the first page waits for phase 2
  scene_part = 2;
  shell_timer_start(pause_timer);
  fake_clock::now += 3 * fake_clock::FREQUENCY;
  scene_intro_page_pause();
  EXPECT_EQ(typer.paused, 1);  // 3 s: not more than 3 s yet
  fake_clock::now += fake_clock::FREQUENCY / 60;
  scene_intro_page_pause();
  EXPECT_EQ(typer.paused, 0);
  EXPECT_EQ(typer.wiping, 1);
}

TEST(IntroPhases, FadeToWhiteInEightFramesThenTheLogo) {
  reset();
  scene_part = 1;
  typer.paused = 1;
  int frames = 0;
  while (scene_part == 1 && frames < 100) {
    scene_intro_phase_step();
    frames++;
  }
  EXPECT_EQ(frames, 9);  // 8 x 32 reaches 255, the ninth frame changes phase
  EXPECT_EQ(grey, 255.0f);
  EXPECT_EQ(typer.paused, 0);
  EXPECT_EQ(typer.speed, 0.2f);
  EXPECT_EQ(click_ends, 1);
  int logo_rows = 0;
  for (int y = 0; y < 1024; y++)
    for (int x = 0; x < 1024; x++)
      if (picture_buffer[4 * (y * 1024 + x) + 3]) {
        EXPECT_LT(y, LOGO_HEIGHT);
        EXPECT_LT(x, LOGO_WIDTH);
        logo_rows = y + 1;
        break;
      }
  EXPECT_GT(logo_rows, 60);
}

TEST(IntroBalls, PlanesSumToTheirColoursAndStayInTheCanvas) {
  reset();
  scene_intro_draw_bob(0, 10, 10);
  scene_intro_draw_bob(2, 30, 10);
  scene_intro_draw_bob(4, -30, -30);   // clipped at the top left
  scene_intro_draw_bob(3, 240, 90);    // and at the bottom right
  EXPECT_EQ(planes[30 * CANVAS_WIDTH + 15], 1);
  EXPECT_EQ(planes[30 * CANVAS_WIDTH + 40], 1 | 4);
  EXPECT_EQ(planes[30 * CANVAS_WIDTH + 65], 4);
  EXPECT_EQ(planes[0], 16);
  EXPECT_EQ(planes[101 * CANVAS_WIDTH + 255], 8);
  scene_intro_planes_to_rgba();
  const unsigned char* c = title->colours + 3 * (5 + 4);
  EXPECT_EQ(memcmp(ball_buffer + 4 * (30 * CANVAS_WIDTH + 40), c, 3), 0);
  EXPECT_EQ(ball_buffer[4 * (30 * CANVAS_WIDTH + 40) + 3], 255);
  EXPECT_EQ(ball_buffer[4 * (60 * CANVAS_WIDTH + 128) + 3], 0);
}

TEST(IntroBalls, TheFigureTurnsAndBouncesAboveItsBaseLine) {
  reset();
  scene_part = 2;
  int lowest = -1000, highest = 1000;
  for (int frame = 0; frame < 600; frame++) {
    scene_intro_rotate_bobs();
    if (frame > 60) {  // after the first half-turn of the bounce angle
      if (bounce_offset > lowest) lowest = bounce_offset;
      if (bounce_offset < highest) highest = bounce_offset;
    }
    ASSERT_LT(scene_round(bounce_angle), 360);
    ASSERT_GE(bounce_angle, 0.0f);
  }
  EXPECT_LE(lowest, 36);
  EXPECT_GE(highest, 36 - 45);
  EXPECT_LT(highest, 36 - 40);
}

}  // namespace
