// The flip-cell scene's state: its random source and the cells' rise, stop,
// flip and restart; the typer's pace, page end, hold and interlaced curtain,
// the cut of a too wide line and remake-126's pause; the logo phase with its
// hold; a click during a fade-in; the music's fade after a click.
#include <gtest/gtest.h>

#include <cstring>

#include "fake_clock.h"
#include "scene_random.h"
#include "tiles.h"
#include "win32.h"

extern const tiles::TilesData tiles_remake_121, tiles_remake_126, tiles_remake_169, tiles_remake_178;

using namespace tiles;

namespace {

bool text_pixel(int x, int y) { return pixel_buffer[4 * (y * 512 + x) + 3] != 0; }
int text_pixels(int x0, int y0, int x1, int y1) {
  int n = 0;
  for (int y = y0; y < y1; y++)
    for (int x = x0; x < x1; x++) n += text_pixel(x, y);
  return n;
}

class TilesTest : public ::testing::Test {
 protected:
  void SetUp() override { use(&tiles_remake_121); }
  void use(const TilesData* d, int full = 0) {
    tiles_data = d;
    fullscreen = full;
    window_width = full ? 640 : 720;
    window_height = full ? 480 : 576;
    frame_speed = 1.0f;
    exit_requested = 0;
    scene_tiles_setup();
    fake_clock::install(1);
  }
  void type_ticks_n(int n) {
    for (int k = 0; k < n; k++) type_ticks = 1.0f, scene_tiles_type_step();
  }
  // Ticks until the typer holds a finished page; the count.
  int type_page() {
    int n = 0;
    while (!hold_flag && n < 5000) type_ticks_n(1), n++;
    return n;
  }
  // Main-loop frames of 1/60 s: the timers, then the scene's fades.
  int frames_until(bool (*done)(), int limit = 2000) {
    for (int n = 1; n <= limit; n++) {
      fake_clock::step(60);
      scene_tiles_ticks();
      scene_tiles_fades();
      if (done()) return n;
    }
    return -1;
  }
};

TEST_F(TilesTest, PlacementAndTheCellsAtStart) {
  EXPECT_EQ(centre_x, 40);
  EXPECT_EQ(centre_y, 32);
  EXPECT_EQ(logo_phase, 1);
  for (const FlipCell& c : cells) {
    EXPECT_GE(c.x, 0);
    EXPECT_GE(c.y, 50);
    EXPECT_LE(c.y, 200);
    EXPECT_GE(c.speed, 0);
    EXPECT_LT(c.speed, 7);
    EXPECT_EQ(c.rise, 8);
    EXPECT_EQ(c.flip, 2);
  }
  EXPECT_EQ(speed_cycle, 1);
  use(&tiles_remake_121, 1);
  EXPECT_EQ(centre_x, 0);
  EXPECT_EQ(centre_y, 0);
}

// The random source: two draws of the run time's generator, the second
// modulo 255; a spawned cell's speed follows the cycle.
TEST_F(TilesTest, RandomSourceAndSpawning) {
  scene_srand(1);
  scene_rand();
  const int second = scene_rand() % 255;
  scene_srand(1);
  EXPECT_EQ(scene_tiles_random(), second);
  speed_cycle = 5;
  scene_tiles_spawn_cell(0, 0);
  EXPECT_EQ(cells[0].y, 200);
  EXPECT_EQ(cells[0].speed, 6);
  scene_tiles_spawn_cell(1, 0);
  EXPECT_EQ(cells[1].speed, 0);
  EXPECT_EQ(speed_cycle, 0);
  EXPECT_LE(cells[1].x, 430);
}

// A cell of speed 0 waits 8 ticks, then rises a pixel a tick faster every 8
// ticks; it stops above 91 - 8s and flips frames 0 to 13 at 2 ticks each,
// then starts again at the bottom.
TEST_F(TilesTest, ACellRisesStopsFlipsAndStartsAgain) {
  for (FlipCell& c : cells) c = FlipCell{100, 200, 0, 0, 8, 2};
  for (int k = 0; k < 8; k++) cell_ticks = 1.0f, scene_tiles_cells_step();
  EXPECT_EQ(cells[0].y, 200);
  EXPECT_EQ(cells[0].speed, 1);
  int ticks = 0;
  while (cells[0].frame == 0 && ticks < 1000) cell_ticks = 1.0f, scene_tiles_cells_step(), ticks++;
  const int s = cells[0].speed;
  EXPECT_LE(cells[0].y - s, 91 - 8 * s);
  EXPECT_GT(cells[0].y + s, 91 - 8 * s - s);
  for (int f = 1; f < 14; f++) {
    EXPECT_EQ(cells[0].frame, f);
    cell_ticks = 1.0f, scene_tiles_cells_step();
    cell_ticks = 1.0f, scene_tiles_cells_step();
  }
  EXPECT_EQ(cells[0].frame, 0);
  EXPECT_EQ(cells[0].y, 200);
  // Without a tick nothing moves.
  const int y = cells[1].y;
  scene_tiles_cells_step();
  EXPECT_EQ(cells[1].y, y);
}

// One character a tick; the page end starts a hold of 150 ticks, then the
// curtain clears the even rows downward and the odd rows upward in 60 steps.
TEST_F(TilesTest, TypeHoldAndTheInterlacedCurtain) {
  logo_phase = 0;
  type_ticks = 0.5f;
  scene_tiles_type_step();
  EXPECT_EQ(char_index, 0);
  const int ticks = type_page();
  EXPECT_EQ(ticks, (int)strlen("the clockworks~~present tick tock town~a crack and a trainer~for the puzzle game.~") + 1);
  EXPECT_EQ(page_index, 1);
  EXPECT_GT(text_pixels(0, 0, 320, 12), 100);
  EXPECT_GT(text_pixels(0, 48, 320, 60), 100);
  type_ticks_n(150);
  EXPECT_EQ(hold_flag, 1);
  EXPECT_EQ(wipe_flag, 0);
  type_ticks_n(1);
  EXPECT_EQ(hold_flag, 0);
  EXPECT_EQ(wipe_flag, 1);
  EXPECT_EQ(wipe_top, 2);
  EXPECT_EQ(wipe_bottom, 117);
  int steps = 1;
  while (wipe_flag && steps < 200) type_ticks_n(1), steps++;
  EXPECT_EQ(steps, 60);
  EXPECT_EQ(text_pixels(0, 0, 320, 120), 0);
  // Then the next page is typed.
  type_ticks_n(3);
  EXPECT_GT(text_pixels(0, 0, 36, 12), 0);
}

// Each member types its own pages in turn and starts again after its last:
// remake-169 after nine, remake-178 after three.
TEST_F(TilesTest, PagesFollowEachOtherUpToTheMembersCount) {
  struct {
    const TilesData* data;
    int pages;
  } members[] = {{&tiles_remake_169, 9}, {&tiles_remake_178, 3}};
  for (auto& m : members) {
    use(m.data);
    logo_phase = 0;
    EXPECT_EQ(m.data->page_count, m.pages);
    for (int k = 1; k <= m.pages; k++) {
      type_page();
      EXPECT_EQ(page_index, k % m.pages) << k;
      while (hold_flag || wipe_flag) type_ticks_n(1);
    }
    EXPECT_EQ(page_index, 0);
  }
}

// remake-121's 336-pixel line is cut at column 319: nothing of it reaches the
// columns beyond the text area.
TEST_F(TilesTest, ATooWideLineIsCut) {
  logo_phase = 0;
  type_page();
  for (int k = 0; k < 151 + 60; k++) type_ticks_n(1);
  type_page();
  EXPECT_GT(text_pixels(300, 36, 320, 46), 0);
  EXPECT_EQ(text_pixels(320, 0, 512, 120), 0);
  // A glyph below the text area is not drawn into the pictures.
  const int before = text_pixels(0, 120, 320, 140);
  scene_tiles_put_glyph(0, 115, 'm' - 'a');
  EXPECT_EQ(text_pixels(0, 120, 320, 140), before);
}

// remake-126: '@' pauses the typer until 320 ticks have gathered and moves to
// the next line without going back to the line's start.
TEST_F(TilesTest, ThePauseOfRemake126) {
  use(&tiles_remake_126);
  logo_phase = 0;
  type_page();
  for (int k = 0; k < 151 + 60; k++) type_ticks_n(1);
  type_page();
  for (int k = 0; k < 151 + 60; k++) type_ticks_n(1);
  // Third page: "the cells rise like air~bubbles, pop and rise.@a little pause ..."
  const int stop = (int)strlen("the cells rise like air~bubbles, pop and rise.");
  type_ticks_n(stop);
  const int pen = pen_x;
  type_ticks_n(1);
  EXPECT_EQ(type_threshold, 320.0f);
  EXPECT_EQ(line, 2);
  EXPECT_EQ(pen_x, pen);
  type_ticks = 319.0f;
  scene_tiles_type_step();
  EXPECT_EQ(char_index, stop + 1);
  type_ticks = 320.0f;
  scene_tiles_type_step();
  EXPECT_EQ(char_index, stop + 2);
  EXPECT_EQ(type_threshold, 1.0f);
}

// The logo fades in over 100 frames, holds 3 s on the loop's timer, fades out
// over 100 frames, and the main screen begins its fade-in.
TEST_F(TilesTest, TheLogoPhase) {
  int n = frames_until([] { return logo_hold != 0; });
  EXPECT_GE(n, 100);
  EXPECT_LE(n, 101);
  n = frames_until([] { return fade_out_request != 0; });
  EXPECT_GE(n, 180);
  EXPECT_LE(n, 181);
  n = frames_until([] { return logo_phase == 0; });
  EXPECT_GE(n, 100);
  EXPECT_LE(n, 101);
  EXPECT_EQ(fade_in_flag, 1);
  EXPECT_EQ(picture_alpha, 0.0f);
  n = frames_until([] { return fade_in_flag == 0; });
  EXPECT_GE(n, 100);
  EXPECT_LE(n, 101);
  EXPECT_EQ(picture_alpha, 1.0f);
}

// A click while a layer still fades in fades it out from where it is, in
// either phase, and the program ends once it is gone; the music falls by the
// speed factor a frame and stops at 0.
TEST_F(TilesTest, AClickDuringAFadeInStillEnds) {
  for (int phase = 1; phase >= 0; phase--) {
    use(&tiles_remake_121);
    logo_phase = phase;
    frames_until([] { return (logo_phase ? logo_alpha : picture_alpha) > 0.3f; });
    exit_requested = 1;
    scene_tiles_message(WM_LBUTTONDOWN, 0, 0);
    EXPECT_EQ(scene_tiles_ended(), 0);
    const int n = frames_until([] { return scene_tiles_ended() != 0; });
    EXPECT_GE(n, 30) << phase;
    EXPECT_LE(n, 32) << phase;
    EXPECT_NEAR(music_level, 64.0f - n, 0.01f);
    frames_until([] { return music_level == 0.0f; });
    EXPECT_EQ(music_level, 0.0f);
  }
}

// At 20 frames a second the music falls 3 a frame, 64 to 1 and then to 0,
// not below it (the player would take a negative level as full volume).
TEST_F(TilesTest, TheMusicFadeStopsAtZeroAtAnyRate) {
  fake_clock::install(0);
  exit_requested = 1;
  for (int f = 0; f < 30; f++) {
    fake_clock::step(20);
    scene_tiles_ticks();
    EXPECT_GE(music_level, 0.0f);
  }
  EXPECT_EQ(frame_speed, 3.0f);
  EXPECT_EQ(music_level, 0.0f);
}

}  // namespace
