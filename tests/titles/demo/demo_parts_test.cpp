// The greetings, reveal and end parts on the scene's state: appearing limits,
// hold and wipe cycles in ticks, the grid's refills and the sliding lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <thread>

#include "demo.h"
#include "demo_parts.h"

extern const demo::DemoTitle demo_remake_018;

namespace demo {
namespace {

int hold_frames = 0;

class Parts : public ::testing::Test {
 protected:
  void SetUp() override {
    title = &demo_remake_018;
    fullscreen = 0;
    vsync = 1;
    frame_speed = 1.0f;
    demo_reset();
    demo_started = 1;
  }
  // The main loop's share of a frame: one tick a frame, the hold timer.
  static void loop_frame() {
    demo_ticks += frame_speed;
    if (scene_part == LAST_PART) part11_ticks += frame_speed;
    if (hold_running) {
      // The hold's time in frames has passed once the part has waited it out.
      if (--hold_frames <= 0) {
        hold_running = 0;
        hold_over = 1;
        wipe_active = 1;
      }
    }
  }
};

// Arms the test's frame count of the hold whenever a part arms the hold.
void track_hold(int& was_running) {
  if (hold_running && !was_running) hold_frames = hold_time * 60 / 50;
  was_running = hold_running;
}

TEST_F(Parts, GreetingsAppearUntilAllThreeLimitsThenHoldAndFade) {
  scene_part = 7;
  int was = 0, frames = 0;
  greetings_step();
  while (greetings.appearing) {
    loop_frame();
    greetings_step();
    frames++;
  }
  // alpha 0.01 a frame needs 101 steps in floats (the set-up frame takes the
  // first); green (7 frames) and blue (27) are there long before.
  EXPECT_EQ(frames, 100);
  EXPECT_EQ(greetings.alpha, 1.0f);
  EXPECT_EQ(background_rgb[1], 17.0f);
  EXPECT_EQ(background_rgb[2], 68.0f);
  EXPECT_EQ(hold_running, 1);
  EXPECT_EQ(hold_time, 620);
  track_hold(was);
  int held = 0;
  while (!greetings.ending) {
    loop_frame();
    greetings_step();
    held++;
  }
  EXPECT_EQ(held, 744) << "12.4 s at 60 frames a second";
  while (scene_part == 7) {
    loop_frame();
    greetings_step();
  }
  EXPECT_EQ(scene_part, 8);
  EXPECT_EQ(background_rgb[1], 0);
  EXPECT_EQ(background_rgb[2], 0);
}

TEST_F(Parts, GreetingsAtOtherSpeedsEndTheirAppearingExactlyAtTheLimits) {
  for (float speed : {0.37f, 2.5f, 7.0f}) {
    demo_reset();
    demo_started = 1;
    scene_part = 7;
    frame_speed = speed;
    int frames = 0;
    greetings_step();
    while (greetings.appearing && frames < 10000) {
      greetings_step();
      frames++;
    }
    EXPECT_EQ(greetings.alpha, 1.0f) << speed;
    EXPECT_EQ(greetings.green, 17.0f) << speed;
    EXPECT_EQ(greetings.blue, 68.0f) << speed;
  }
}

TEST_F(Parts, RevealTwoPagesStripByStripThenFadeOut) {
  scene_part = 10;
  int was = 0;
  reveal_step();
  // The picture's column 0 is not copied; only the text strips' columns from 116 on hold text.
  EXPECT_EQ(rgba_pixel(work_buffer, 0, 10)[3], 0);
  int frames = 0, page0_done = -1, strips_full = -1;
  while (scene_part == 10 && frames < 20000) {
    loop_frame();
    reveal_step();
    track_hold(was);
    frames++;
    if (strips_full < 0 && reveal.strips_done == 5) strips_full = frames;
    if (page0_done < 0 && reveal.page == 1) page0_done = frames;
  }
  EXPECT_EQ(scene_part, 11);
  EXPECT_EQ(reveal.alpha, 0);
  // 100 frames of fade-in, then 5 strips of 208 ticks, one a frame.
  EXPECT_NEAR(strips_full, 99 + 5 * 208, 2);
  // Then the 3 s hold and 65 wipe steps.
  EXPECT_NEAR(page0_done, strips_full + 180 + 66, 3);
  EXPECT_NEAR(frames, 2 * (page0_done - 99) + 99 + 101, 6);
}

TEST_F(Parts, EndGridBecomesReadyOnItsHundredAndSixtyThirdRefill) {
  scene_part = LAST_PART;
  endpart_step();
  // The colour table: the gradient in entries 90..314, black around it.
  for (int i = 0; i < GRID_TABLE; i++) {
    bool gradient = i >= 90 && i <= 314;
    if (!gradient) {
      EXPECT_EQ(endpart.colour_table[i][0] | endpart.colour_table[i][1] | endpart.colour_table[i][2], 0) << i;
    } else {
      int c = title->gradient[2 * (i - 90)] << 8 | title->gradient[2 * (i - 90) + 1];
      EXPECT_EQ(endpart.colour_table[i][2], (c & 15) * 17) << i;
    }
  }
  int refills = 0;
  while (!endpart.grid_ready) {
    EXPECT_EQ(endpart.grid_start, refills) << "the start index grows by one per refill";
    endpart_refill_grid();
    refills++;
  }
  EXPECT_EQ(refills, 163);
  // Row r of the grid starts at entry start + r - 1 (row 0 at entry 0).
  std::memset(&endpart.grid, 0, sizeof endpart.grid);
  endpart.grid_start = 100;
  endpart_refill_grid();
  EXPECT_EQ(0, std::memcmp(endpart.grid[0][0], endpart.colour_table[0], 18));
  EXPECT_EQ(0, std::memcmp(endpart.grid[2][0], endpart.colour_table[101], 18));
  EXPECT_EQ(0, std::memcmp(endpart.grid[2][5], endpart.colour_table[106], 18));
}

TEST_F(Parts, EndLinesSlideInFromAlternateSides) {
  scene_part = LAST_PART;
  endpart_step();
  endpart.flashing_up = endpart.fading_down = 0;
  endpart.grid_ready = 1;
  const float start[5] = {0, 240, 0, 240, 0};
  for (int i = 0; i < 5; i++) EXPECT_EQ(endpart.positions[i], start[i]);
  int frames = 0;
  while (!hold_running && frames < 1000) {
    endpart_text_step();
    frames++;
  }
  EXPECT_EQ(frames, 5 * 60 + 1) << "60 frames a line at 4 pixels a frame, then the hold";
  const float end[5] = {240, 0, 240, 0, 240};
  for (int i = 0; i < 5; i++) EXPECT_EQ(endpart.positions[i], end[i]);
  // After the hold: 41 converging wipe steps, then the next page.
  hold_running = 0;
  hold_over = 1;
  wipe_active = 1;
  int steps = 0;
  while (endpart.page == 0 && steps < 1000) {
    demo_ticks = 1;
    endpart_text_step();
    steps++;
  }
  EXPECT_EQ(steps, 42);
  EXPECT_EQ(endpart.page, 1);
  EXPECT_EQ(hold_over, 0);
  // Pages cycle 0..6.
  endpart_load_page(6);
  hold_over = 1;
  wipe_active = 0;
  demo_ticks = 1;
  endpart_text_step();
  EXPECT_EQ(endpart.page, 0);
}

}  // namespace
}  // namespace demo

namespace demo {
namespace {

TEST_F(Parts, WaveTyperPagesHoldWipeAndNothingTypedPastAFullPage) {
  scene_part = 3;
  wavetyper_step();
  wavetyper.flashing_up = wavetyper.fading_down = 0;
  for (int page = 0; page < WAVE_PAGES; page++) {
    // 16 characters and a line change a line, two ticks a step.
    int steps = 0;
    while (!hold_running && steps < 1000) {
      demo_ticks = 2;
      wavetyper_typer_step();
      steps++;
    }
    EXPECT_EQ(steps, 2 * 17 + 1) << "page " << page;
    EXPECT_EQ(wavetyper.line, WAVE_LINES);
    // A full page waits for its hold; its glyphs stay inside the 40-row mask.
    hold_running = 0;
    int lit = 0;
    for (unsigned char b : typer_mask) lit += b;
    if (page == 0) {
      EXPECT_GT(lit, 0);
    }
    // The hold is over: 21 converging wipe steps clear the mask, then the next page.
    hold_over = 1;
    wipe_active = 1;
    while (hold_over) {
      demo_ticks = 1;
      wavetyper_typer_step();
    }
    for (unsigned char b : typer_mask) ASSERT_EQ(b, 0);
  }
  EXPECT_EQ(wavetyper.done, 1);
}

TEST_F(Parts, WaveRenderSkipsTheFirstMaskRow) {
  wavetyper_reset();
  std::memset(typer_mask, 1, sizeof typer_mask);
  std::memset(wave_pixels, 0, sizeof wave_pixels);
  frame_speed = 1.0f;
  scene_wave_render(0, 0, MASK_ROWS, 1.0f, 2, nullptr);
  // Base row 0 is never written: column 0 rides at wave[1] (phase 1 after the step).
  int f0 = wave_table[1];
  EXPECT_EQ(rgba_pixel(wave_buffer, 0, f0)[3], 0);
  EXPECT_EQ(rgba_pixel(wave_buffer, 0, 1 + f0)[3], 255);
  // Nothing beyond column 255 or row 109 + 50.
  for (int y = 0; y < 256; y++) EXPECT_EQ(rgba_pixel(wave_buffer, 0, y)[3] != 0, y >= 1 + f0 && y <= 39 + f0) << y;
}

}  // namespace
}  // namespace demo

namespace demo {
namespace {

TEST_F(Parts, ZoomSevenTimesInSixTimesOutThenFade) {
  scene_part = 8;
  int was = 0, frames = 0, zoom_ins = 0, largest = 0;
  int last_step = 0;
  zoom_step();
  while (scene_part == 8 && frames < 20000) {
    loop_frame();
    zoom_step();
    track_hold(was);
    frames++;
    if (zoom.step == 6 && last_step != 6) zoom_ins++;
    last_step = zoom.step;
    if (zoom.step / 2 > largest) largest = zoom.step / 2;
    ASSERT_LE(zoom.step, 6);
    ASSERT_GE(zoom.step, 0);
  }
  EXPECT_EQ(scene_part, 9);
  EXPECT_EQ(zoom_ins, 7);
  EXPECT_EQ(zoom.cycles, 6);
  EXPECT_EQ(largest, 3);
  EXPECT_EQ(zoom.alpha, 0);
}

}  // namespace
}  // namespace demo

namespace demo {
namespace {

int flips_in_row(int y) {
  int n = 0;
  for (int x = 0; x < 320; x++) n += vector_engine.mask[x * VECTOR_MASK_ROWS + y];
  return n;
}

TEST_F(Parts, MaskEdgesFlipOnceAScanLineAlsoWhenTheyLeaveTheMask) {
  struct Case {
    int x0, y0, x1, y1;
  } cases[] = {
      {10, 10, 200, 60},     // x-major
      {50, 5, 60, 150},      // y-major
      {300, 100, 10, 20},    // upwards, right to left
      {-80, 30, 250, 90},    // enters from the left
      {100, 20, 500, 60},    // leaves on the right
      {160, -40, 170, 240},  // crosses the top and bottom
  };
  for (const Case& c : cases) {
    std::memset(vector_engine.mask, 0, sizeof vector_engine.mask);
    scene_demovec_mask_edge(c.x0, c.y0, c.x1, c.y1);
    int top = std::min(c.y0, c.y1), bottom = std::max(c.y0, c.y1);
    for (int y = 0; y < 200; y++) {
      int want = y > top && y <= bottom ? 1 : 0;
      // Rows the edge crosses outside the mask's columns get no flip.
      if (want) {
        float t = (float)(y - c.y0) / (float)(c.y1 - c.y0);
        float x = c.x0 + t * (c.x1 - c.x0);
        if (x < -1 || x > 320) continue;
      }
      EXPECT_EQ(flips_in_row(y), want) << c.x0 << "," << c.y0 << " " << c.x1 << "," << c.y1 << " row " << y;
    }
  }
  // A horizontal edge flips nothing.
  std::memset(vector_engine.mask, 0, sizeof vector_engine.mask);
  scene_demovec_mask_edge(0, 50, 300, 50);
  for (int y = 0; y < 200; y++) EXPECT_EQ(flips_in_row(y), 0);
}

TEST_F(Parts, VectorObjectFliesInToItsTargetExactly) {
  for (int mode = 0; mode < 2; mode++) {
    scene_demovec_init_object(mode);
    scene_demo_build_tables();
    int frames = 0;
    while (vector_engine.flying_in && frames < 1000) {
      scene_demovec_draw_object();
      frames++;
    }
    EXPECT_EQ(vector_engine.distance, (float)VECTOR_MODES[mode].target_distance);
    EXPECT_EQ(vector_engine.speeds[1], 1.5f);
    // (4096 - 384) / 32 = 116 frames in mode 0.
    if (mode == 0) { EXPECT_EQ(frames, 117); }
    int lit = 0;
    for (int y = 0; y < 192; y++)
      for (int x = 0; x < 320; x++) lit += rgba_pixel(work_buffer, x, y)[3] != 0;
    EXPECT_GT(lit, 100) << "mode " << mode;
  }
}

TEST_F(Parts, WarpStarsAllOneHundredAndTwentyFromZOne) {
  scene_part = 2;
  vecpart_step();
  for (int i = 0; i < WARP_STARS; i++) {
    EXPECT_EQ(vecpart.stars[i].z, (float)(i + 1)) << i;
    EXPECT_EQ(vecpart.stars[i].colour, (unsigned char)((16 - 17 * (i + 1)) & 255));
    EXPECT_GE(vecpart.stars[i].x, -10 * 3072.0f);
    EXPECT_LT(vecpart.stars[i].x, 10 * 3072.0f);
  }
  // A left click ends the typer at once and the part fades out.
  left_button = 1;
  int frames = 0;
  while (scene_part == 2 && frames < 1000) {
    loop_frame();
    vecpart_step();
    frames++;
  }
  EXPECT_EQ(scene_part, 3);
  EXPECT_EQ(vecpart.done, 1);
  EXPECT_EQ(background_rgb[2], 0);
}

TEST_F(Parts, VectorPagesTypeHoldAndWipe) {
  scene_part = 2;
  vecpart_step();
  vecpart.fading_in = 0;
  vector_engine.distance = (float)VECTOR_MODES[0].target_distance;
  vector_engine.flying_in = 0;
  int was = 0, frames = 0;
  while (!vecpart.done && frames < 100000) {
    loop_frame();
    vecpart_step();
    track_hold(was);
    frames++;
  }
  EXPECT_EQ(vecpart.done, 1);
  EXPECT_EQ(vecpart.page, VECTOR_PAGES);
  EXPECT_EQ(title->vector_pages[vecpart.position], '\0') << "every page typed to its end";
}

}  // namespace
}  // namespace demo

namespace demo {
namespace {

TEST_F(Parts, HexagramScrollsToItsEndMarkFliesOutAndFades) {
  scene_part = 6;
  fast_frame = 0;
  hexpart_step();
  int frames = 0, ended_at = -1;
  while (scene_part == 6 && frames < 20000) {
    loop_frame();
    hexpart_step();
    scene_demovec_draw_object();
    frames++;
    if (ended_at < 0 && hexpart.ended) ended_at = frames;
  }
  EXPECT_EQ(scene_part, 7);
  // One column a frame, 9 frames a character: the end mark is read after the
  // characters before it.
  const int before = (int)(std::strchr(title->hex_scroll, '~') - title->hex_scroll);
  EXPECT_NEAR(ended_at, 9 * (before + 1), 9);
  EXPECT_EQ(vector_engine.distance, 4096.0f);
  for (int k = 0; k < 3; k++) EXPECT_EQ(star_brightness[k + 1], (float)(102 + 68 * k));
}

TEST_F(Parts, HexagramOverlapStaysUnfilledAndRowsTakeTheGradient) {
  scene_demovec_init_object(1);
  scene_demo_build_tables();
  vector_engine.flying_in = 0;
  vector_engine.distance = 484;
  vector_engine.angles[0] = vector_engine.angles[1] = vector_engine.angles[2] = 0;
  vector_engine.speeds[0] = vector_engine.speeds[1] = vector_engine.speeds[2] = 0;
  scene_demovec_draw_object();
  // Unrotated at 484: the centre (160, 96) lies inside both triangles, so it
  // stays empty; a point of the upper triangle's tip is filled in its row's colour.
  EXPECT_EQ(rgba_pixel(work_buffer, 160, 96)[3], 0);
  int y = 96 + 300 * 70 / 484;  // near vertex (0, 75)
  const unsigned char* p = rgba_pixel(work_buffer, 160, y);
  EXPECT_EQ(p[3], 255);
  EXPECT_EQ(p[0], gradient_rgb[y][0]);
  EXPECT_EQ(p[1], gradient_rgb[y][1]);
  EXPECT_EQ(p[2], gradient_rgb[y][2]);
}

}  // namespace
}  // namespace demo

namespace demo {
namespace {

// Part 4 from its first frame until the picture's flash and fade are over.
void enter_sprite_part() {
  scene_part = 4;
  int frames = 0;
  do {
    demo_ticks = 0;
    spritepart_step();
  } while ((spritepart.flashing_up || spritepart.fading_down) && ++frames < 1000);
}

// One tick of the scripts the way the part takes it.
void sprite_tick() {
  demo_ticks = 1;
  spritepart_step();
}

TEST_F(Parts, SpritePartFlashesThePictureThenPlaysTheThreeScripts) {
  enter_sprite_part();
  ASSERT_EQ(scene_part, 4);
  const SpritepartState& s = spritepart;
  EXPECT_FALSE(s.flashing_up || s.fading_down);
  EXPECT_EQ(s.a.active, 1);
  EXPECT_EQ(s.a.frame, 0);
  EXPECT_EQ(s.a.x, 80);
  EXPECT_EQ(s.a.y, 35);
  // No script steps while the ticks have not reached 1.
  demo_ticks = 0.5f;
  spritepart_step();
  EXPECT_EQ(s.a.ticks, 0);
  // Sprite A advances a frame every sixth tick; the sixth tick that finds frame
  // 5 (tick 36) starts sprite B.
  int tick = 0;
  while (!s.b.started && tick < 100) sprite_tick(), tick++;
  EXPECT_EQ(tick, 36);
  EXPECT_EQ(s.a.frame, 6) << "frame 5 started B and the frame went on";
  // From frame 5 (tick 30) on A rises a row a tick, then shrinks from the top, then ends.
  EXPECT_EQ(s.a.y, 35 - 7);
  while (s.a.y > 0) sprite_tick(), tick++;
  EXPECT_EQ(tick, 29 + 35);
  EXPECT_EQ(s.a.height, 31);
  while (s.a.active && tick < 500) sprite_tick(), tick++;
  EXPECT_EQ(s.a.height, 0);
  EXPECT_EQ(s.a.top, 31);
  EXPECT_EQ(s.a.frame, 9);
  // Sprite B falls a row a tick from 42 to 169 with frames 0 to 5 ...
  while (s.b.y < 169) {
    EXPECT_LE(s.b.frame, 5);
    sprite_tick(), tick++;
  }
  // ... then plays frames 6 to 12 where it landed, and at 12 sprite C starts.
  while (!s.c.started && tick < 2000) {
    EXPECT_EQ(s.b.y, 169);
    sprite_tick(), tick++;
  }
  EXPECT_EQ(s.b.frame, 12);
  EXPECT_EQ(s.c.count, 0);
  EXPECT_FALSE(s.scrolling);
  // Sprite C runs from the tick B starts it and adds a ball every 67 ticks; the
  // scroller starts with the second.
  int start = tick - 1;
  while (s.c.count < 2) sprite_tick(), tick++;
  EXPECT_EQ(tick - start, 2 * 67);
  EXPECT_FALSE(s.scrolling);
  sprite_tick(), tick++;
  EXPECT_TRUE(s.scrolling);
  while (s.c.count < 5 && tick < 5000) sprite_tick(), tick++;
  EXPECT_EQ(tick - start, 5 * 67);
  for (int k = 0; k < 600; k++) {
    sprite_tick();
    EXPECT_EQ(s.c.count, 5);
    for (const BallObject& o : s.c.objects) {
      EXPECT_GE(o.x, 0);
      EXPECT_LE(o.x + 16, 320);
      EXPECT_GE(o.y, 34);
      EXPECT_LE(o.y + 16, 247);
    }
  }
  EXPECT_EQ(scene_part, 4) << "the part has no end of its own";
}

TEST_F(Parts, SpriteBallsShrinkChangeTheirSetAndGrowEvery600Ticks) {
  enter_sprite_part();
  SpritepartState& s = spritepart;
  s.a.active = 0;
  s.c.started = 1;
  s.c.cycle_timer = 0;
  int tick = 0;
  while (s.c.height == 16 && tick < 1000) sprite_tick(), tick++;
  EXPECT_EQ(tick, 600) << "the height falls from the 600th tick";
  EXPECT_EQ(s.c.set, 0);
  while (!s.c.growing) sprite_tick(), tick++;
  EXPECT_EQ(tick, 600 + 15) << "16 ticks of falling";
  EXPECT_EQ(s.c.set, 1);
  EXPECT_EQ(s.c.cycle_timer, 0);
  while (s.c.growing) sprite_tick(), tick++;
  EXPECT_EQ(s.c.height, 16);
  for (int k = 0; k < 8 * 700; k++) sprite_tick();
  EXPECT_GE(s.c.set, 0);
  EXPECT_LT(s.c.set, 8) << "the frame set wraps after the eighth";
}

TEST_F(Parts, SpriteScrollerTakesAGlyphEveryNineStepsAndStopsOnTheRightButton) {
  enter_sprite_part();
  EXPECT_EQ(spritepart_glyph(' '), 44);
  EXPECT_EQ(spritepart_glyph('A'), 0);
  EXPECT_EQ(spritepart_glyph('*'), 43);
  EXPECT_EQ(spritepart_glyph('#'), 43) << "a character outside the charset";
  EXPECT_EQ(spritepart_glyph('\0'), 43);
  SpritepartState& s = spritepart;
  std::memset(typer_mask, 0, sizeof typer_mask);
  int glyphs = 0, before = s.text_position;
  for (int step = 0; step < 90; step++) {
    int p = s.text_position;
    spritepart_scroll_step();
    glyphs += s.text_position != p;
  }
  EXPECT_EQ(glyphs, 10) << "one glyph every nine steps (the countdown from 0 below -8)";
  EXPECT_EQ(s.text_position, before + 10);
  // Columns 264..271 are never moved: they hold the last glyph's right half.
  unsigned char edge[9][8];
  for (int r = 0; r < 9; r++) std::memcpy(edge[r], &typer_mask[r * MASK_WIDTH + 264], 8);
  for (int step = 0; step < 5; step++) spritepart_scroll_step();
  for (int r = 0; r < 9; r++) EXPECT_EQ(std::memcmp(edge[r], &typer_mask[r * MASK_WIDTH + 264], 8), 0);
  // The text wraps one character before its end.
  s.text_position = title->sprite_scroll_length - 2;
  s.column_countdown = -8;
  spritepart_scroll_step();
  EXPECT_EQ(s.text_position, 0);

  // In the part: with the right button held the scroll position stands, the wave moves.
  s.scrolling = 1;
  right_button = 1;
  int position = s.text_position, countdown = s.column_countdown;
  float phase = wave_phase;
  for (int k = 0; k < 30; k++) spritepart_step();
  EXPECT_EQ(s.text_position, position);
  EXPECT_EQ(s.column_countdown, countdown);
  EXPECT_NE(wave_phase, phase);
  right_button = 0;
  for (int k = 0; k < 30; k++) spritepart_step();
  EXPECT_NE(s.column_countdown * 1000 + s.text_position, countdown * 1000 + position);
}

TEST_F(Parts, SpritePartEndsOnlyOnTheLeftButtonThroughTheFade) {
  enter_sprite_part();
  for (int k = 0; k < 3000; k++) sprite_tick();
  EXPECT_EQ(scene_part, 4);
  left_button = 1;
  sprite_tick();
  left_button = 0;
  int frames = 0;
  while (scene_part == 4 && frames < 1000) sprite_tick(), frames++;
  EXPECT_EQ(scene_part, 5);
  EXPECT_GE(frames, 99);
  EXPECT_LE(frames, 102);
}

}  // namespace
}  // namespace demo
