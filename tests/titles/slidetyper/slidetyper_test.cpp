// The sliding logo's scene state: the start two seconds after the window is
// ready, the slide of 4 a step from 148 (one frame past 0, then snapped), the
// typing in the shuffled column order with its pace, the page hold, the
// click's window, a short page not read past and the glyph writer's limits.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "fake_clock.h"
#include "slidetyper.h"
#include "win32.h"

// Drives the scene's shared globals directly, with a fake clock in place of real time. The fixture
// resets the scene before each test. A test then sets flags such as started or arrived to enter a
// later phase, calls the step, typing or message functions, and reads the result from state and
// page_pixels. Calling the typing function directly skips the pacing and arrival checks, which
// belong to the tick.
extern const slidetyper::SlideTyperTitle slidetyper_remake_436;

namespace slidetyper {
namespace {

const unsigned char* pixel(int x, int y) { return page_pixels + 4 * (x + (size_t)y * BUFFER_WIDTH); }
// Packs the bytes as 0xRRGGBBAA. The cast is needed because a red of 128 or more, shifted by 24,
// would overflow a signed int.
unsigned rgba(int x, int y) {
  const unsigned char* p = pixel(x, y);
  return (unsigned)p[0] << 24 | p[1] << 16 | p[2] << 8 | p[3];
}

struct Slide : ::testing::Test {
  void SetUp() override {
    fake_clock::install(1);
    window_width = 720;
    window_height = 576;
    fullscreen = 0;
    vsync_copy = 1;
    fast_frame = 0;
    frame_speed = 1.0f;
    display_ready = 0;
    scene_slidetyper_reset(&slidetyper_remake_436);
    // Set after the reset, so the slide starts from 148 whatever the reset leaves there.
    state.logo_y = 148;
  }
  void TearDown() override { vsync_copy = 0; }
};

TEST_F(Slide, StartsTwoSecondsAfterTheWindowIsReady) {
  // 200 frames are 3.3 s, longer than the wait itself, so time counted before display_ready would
  // show up here or shorten the count below.
  for (int frame = 0; frame < 200; frame++) {
    fake_clock::step(60);
    scene_slidetyper_loop_step();
  }
  EXPECT_EQ(state.started, 0) << "nothing before display_ready";
  display_ready = 1;
  int frames = 0;
  // The clock moves after the call, so call n sees n - 1 frames: call 121 is at exactly 2.0 s,
  // which is not enough, and call 122 is the first beyond it. The limit of 1000 keeps a failure
  // from looping forever.
  while (!state.started && frames < 1000) {
    scene_slidetyper_loop_step();
    fake_clock::step(60);
    frames++;
  }
  EXPECT_EQ(frames, 122) << "more than 2.0 s on timer A";
}

TEST_F(Slide, LogoFallsFourAStepOneFramePastZeroThenSnaps) {
  scene_slidelogo_move();
  EXPECT_EQ(state.logo_y, 148) << "not before the start";
  state.started = 1;
  int frames = 0;
  while (!state.arrived) {
    scene_slidelogo_move();
    frames++;
    if (!state.arrived) {
      EXPECT_EQ(state.logo_y, 148 - 4 * frames);
    }
  }
  // 148 / 4 = 37 frames reach 0, frame 38 gives -4, and frame 39 snaps back to 0 and sets arrived.
  EXPECT_EQ(frames, 39);
  EXPECT_EQ(state.logo_y, 0);
}

TEST_F(Slide, ColumnsInTheShuffledOrderAndThePageCompletingAfter440) {
  state.arrived = 1;
  scene_shuffletyper_type_char();
  EXPECT_EQ(state.typed, 1);
  // The first character typed is column 16 of line 0.
  for (int c = 0; c < COLUMNS; c++) {
    // Alpha shows whether a cell was typed even if its character is a space, since blank cells are
    // opaque too.
    bool written = pixel(c * 8 + 3, 4)[3] != 0;
    EXPECT_EQ(written, c == 16) << c;
  }
  for (int i = 1; i < COLUMNS; i++) scene_shuffletyper_type_char();
  EXPECT_EQ(state.line, 0);
  scene_shuffletyper_type_char();
  EXPECT_EQ(state.line, 1) << "the line advances on a call of its own";
  // 1 + 39 characters and the line advance are already done.
  int calls = 41;
  while (!state.page_complete) {
    scene_shuffletyper_type_char();
    calls++;
  }
  // 440 characters, 10 advances between the 11 lines, and one last call that completes the page.
  EXPECT_EQ(calls, 440 + 10 + 1);
  EXPECT_EQ(state.page_index, 1);
  // Every cell of the 11 lines is opaque; rows 99..199 are never written.
  for (int y : {0, 7, 90, 97}) EXPECT_EQ(pixel(5, y)[3], 255) << y;
  for (int y = 99; y < 200; y++)
    for (int x = 0; x < 320; x += 7) ASSERT_EQ(pixel(x, y)[3], 0) << x << "," << y;
  EXPECT_EQ(pixel(5, 8)[3], 0) << "the ninth row between lines stays transparent";
  // Blank cells are the cell colour, opaque.
  EXPECT_EQ(rgba(319, 95), 0x110033FFu);
}

TEST_F(Slide, PaceFollowsTheRoundedAccumulator) {
  struct {
    int vsync;
    int fast;
    float speed;
    std::vector<int> typed;
  } cases[] = {
      {1, 0, 1.0f, {1, 2, 3, 4}},         // step 1: every frame
      {0, 1, 1.0f, {1, 2, 3, 4}},         // step 0.5 rounds to 1: every frame
      {0, 1, 0.6f, {0, 1, 1, 2}},         // step 0.3: every second frame
      {1, 1, 0.25f, {0, 1, 1, 2}},        // 0.25: 0.25 rounds to 0, 0.5 to 1
  };
  for (auto& c : cases) {
    // Each case needs an empty accumulator. SetUp also overwrites the three pace globals, so they
    // are set after it.
    SetUp();
    vsync_copy = c.vsync;
    fast_frame = c.fast;
    frame_speed = c.speed;
    state.arrived = 1;
    std::vector<int> typed;
    for (int f = 0; f < 4; f++) {
      scene_shuffletyper_tick();
      typed.push_back(state.typed);
    }
    EXPECT_EQ(typed, c.typed) << c.vsync << c.fast << c.speed;
  }
  fast_frame = 0;
  frame_speed = 1.0f;
  // Nothing before arrival or during a hold.
  SetUp();
  scene_shuffletyper_tick();
  EXPECT_EQ(state.typed, 0);
  state.arrived = state.page_complete = 1;
  scene_shuffletyper_tick();
  EXPECT_EQ(state.typed, 0);
}

TEST_F(Slide, HoldOfFourSecondsAndTheClicksWindow) {
  state.arrived = 1;
  scene_slidetyper_message(WM_LBUTTONDOWN, MK_LBUTTON, 0);
  EXPECT_EQ(state.quit_request, 0) << "not while typing";
  state.music_started = 1;  // the music is not the test's to start
  while (!state.page_complete) scene_shuffletyper_type_char();
  scene_slidetyper_message(WM_RBUTTONDOWN, MK_RBUTTON, 0);
  EXPECT_EQ(state.quit_request, 0);
  // 240 frames are exactly 4.0 s and the page is still held; the hold ends on frame 241.
  for (int frame = 1; frame <= 240; frame++) {
    fake_clock::step(60);
    scene_slidetyper_loop_step();
    ASSERT_EQ(state.page_complete, 1) << frame;
  }
  scene_slidetyper_message(WM_LBUTTONDOWN, MK_LBUTTON, 0);
  EXPECT_EQ(state.quit_request, 1);
  fake_clock::step(60);
  scene_slidetyper_loop_step();
  EXPECT_EQ(state.page_complete, 0);
  // Cleared by hand, or the earlier click's 1 would be taken for this one's.
  state.quit_request = 0;
  state.arrived = 0;
  state.page_complete = 1;
  scene_slidetyper_message(WM_LBUTTONDOWN, MK_LBUTTON, 0);
  EXPECT_EQ(state.quit_request, 0) << "not before the logo has arrived";
}

TEST_F(Slide, ShortPageIsNotReadPastAndGlyphsStayInTheirLimits) {
  SlideTyperTitle shorter = slidetyper_remake_436;
  const std::string text(50, 'W');
  for (int p = 0; p < PAGES; p++) {
    // The pages point into text, which must stay alive and unchanged while typing.
    shorter.pages[p] = text.c_str();
    shorter.page_sizes[p] = (int)text.size();
  }
  scene_slidetyper_reset(&shorter);
  while (!state.page_complete) scene_shuffletyper_type_char();
  int white_line0 = 0, white_line1 = 0, white_rest = 0;
  for (int y = 0; y < 99; y++)
    for (int x = 0; x < 320; x++) {
      bool w = rgba(x, y) == 0xFFFFFFFFu;
      if (y < 8) white_line0 += w;
      else if (y >= 9 && y < 17 && x < 80) white_line1 += w;
      else white_rest += w;
    }
  EXPECT_GT(white_line0, 200);
  EXPECT_GT(white_line1, 40);
  EXPECT_EQ(white_rest, 0);
  std::memset(page_pixels, 0, sizeof page_pixels);
  // Glyph numbers are character codes less 32. These lie outside the font and must write nothing,
  // or the count of 16 below fails.
  for (int glyph : {-1, -32, GLYPHS, 200}) scene_shuffletyper_put_glyph(0, 0, 100, 100, glyph, 255, 255, 255);
  scene_shuffletyper_put_glyph(0, 0, 316, 196, 'W' - 32, 255, 255, 255);
  int written = 0, outside = 0;
  // Scans beyond 320 x 200 to catch spill: a cell at (316, 196) keeps only its 4 x 4 corner, 16
  // opaque pixels.
  for (int y = 0; y < 220; y++)
    for (int x = 0; x < 340; x++) {
      int a = pixel(x, y)[3];
      written += a != 0;
      outside += a != 0 && !(x >= 316 && x < 320 && y >= 196 && y < 200);
    }
  EXPECT_EQ(written, 16);
  EXPECT_EQ(outside, 0);
}

}  // namespace
}  // namespace slidetyper
