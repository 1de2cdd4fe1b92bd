// Every sprite-spiral title runs headless through its picture dialog in the
// 720 x 576 window: in the first frame the sprites stand where the first tick
// puts them, inside the band; the magenta scroller brings its first glyph in
// after 16 steps (17 in remake-241), one step a frame, level with the spiral;
// only the dialog's jingle sounds. Each title ends in its own way: Escape,
// a left click or closing (some after a right click, which ends nothing),
// with their exit codes.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "title_run.h"

using namespace title_run;

namespace {

const int CX = 40, CY = 32, BAND = 400, STRIP_TOP = CY + 2 * 90 + 4;

unsigned magenta() { return 0xFF11FFu; }
bool grey(unsigned c) { return c != 0 && (c >> 16) == ((c >> 8) & 255) && (c & 255) == ((c >> 8) & 255); }

int sine(int a) {
  if (a == 30) return 128;
  if (a == 180) return -2;
  if (a == 330) return -128;
  return 2 * (int)std::floor(128.0 * std::sin(a * M_PI / 180.0));
}

// The right button only sets the held flag: the title runs on to its close.
const char RIGHT_CLICK[] = "input=50:rdown:300:300,52:rup:300:300;";

struct Title {
  int number;
  int glyph_steps;
  const char* ending;  // input of the ending, "" for closing after the frames
  int exit_code;
};
const Title TITLES[] = {
    {184, 16, "", 0},          {195, 16, "input=85:key:27:down;", 27}, {199, 16, "input=85:lclick:300:300;", 1},
    {203, 16, RIGHT_CLICK, 0},          {206, 16, "input=85:key:27:down;", 27}, {207, 16, "input=85:lclick:300:300;", 1},
    {210, 16, "", 0},          {211, 16, "input=85:key:27:down;", 27}, {213, 16, "input=85:lclick:300:300;", 1},
    {216, 16, RIGHT_CLICK, 0},          {219, 16, "input=85:key:27:down;", 27}, {221, 16, "input=85:lclick:300:300;", 1},
    {222, 16, "", 0},          {223, 16, "input=85:key:27:down;", 27}, {227, 16, "input=85:lclick:300:300;", 1},
    {229, 16, RIGHT_CLICK, 0},          {231, 16, "input=85:key:27:down;", 27}, {237, 16, "input=85:lclick:300:300;", 1},
    {241, 17, "", 0},          {244, 16, "input=85:key:27:down;", 27},
};

// Frame 1, the first tick: sprite i on ray 20i at radius 3i, drawn from
// radius 4 on, 32 x 32 with the ball at the cell's middle; a sprite past the
// band's lower edge restarts at the centre, hidden. Counts the sprites inside
// the band found where they belong (a failure for each one missing).
int first_tick_sprites_seen(const Picture& p, int cx, int cy, int band) {
  int seen = 0;
  for (int i = 0; i < 24; i++) {
    int a = (20 * i) % 360, rad = 3 * i;
    int x = ((sine(a) * rad) >> 7) + 160, y = ((sine((a + 90) % 360) * rad) >> 7) + band / 4;
    if (rad <= 3 || x >= 320 || y >= band / 2 - 16) continue;
    int X = cx + 2 * x + 16, Y = cy + 2 * y + 16;
    if (Y < cy || Y >= cy + band) continue;
    EXPECT_TRUE(grey(p.pixel(X, Y))) << "sprite " << i;
    seen++;
  }
  return seen;
}

// The magenta columns of the strip's rows.
Box strip_box(const Picture& p, int dy, int top = STRIP_TOP) {
  return where_box(p, Box{0, top + dy, p.width, top + 32 + dy}, [](unsigned c) { return c == magenta(); });
}

TEST(SpiralRun, EveryTitleDrawsScrollsAndEnds) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  for (const Title& t : TITLES) {
    std::string n = std::to_string(t.number), tag = "r" + n;
    RecordedRun r = run_recorded(std::string(TITLES_BIN) + "/remake-" + n, std::string("frames=90;") + t.ending,
                                 {1, 40, 80}, 88, tag);
    ASSERT_EQ(r.run.exit_code, t.exit_code) << n << r.run.err;
    EXPECT_EQ(r.late_shot, t.exit_code == 0) << n;
    ASSERT_EQ(r.shots.size(), 3u) << n;
    const Picture& first = r.shots[0];
    int dy = scene_dy(first, 576);

    EXPECT_GE(first_tick_sprites_seen(first, CX, CY + dy, BAND), 15) << n;
    // Nothing drawn outside the band, no glyph yet.
    EXPECT_EQ(count_where(first, Box{0, 0, first.width, CY + dy}, grey), 0) << n;
    EXPECT_EQ(count_where(first, Box{0, CY + BAND + dy, first.width, first.height}, grey), 0) << n;
    EXPECT_EQ(count_rgb(first, Box{0, 0, first.width, first.height}, magenta()), 0) << n;

    // Frames 40 and 80: the first glyph came at step `glyph_steps` at strip
    // column 319 and moves one column a step, shown twice as wide and high.
    for (int k = 1; k <= 2; k++) {
      const Picture& p = r.shots[(size_t)k];
      int steps = 40 * k, first_column = 319 - (steps - t.glyph_steps);
      Box text = strip_box(p, dy);
      EXPECT_GE(text.x0, CX + 2 * first_column) << n << " frame " << steps;
      EXPECT_LE(text.x0, CX + 2 * first_column + 8) << n << " frame " << steps;
      EXPECT_LE(text.x1, CX + 640) << n;
      EXPECT_GE(text.y0, STRIP_TOP + dy) << n;
      EXPECT_LE(text.y1, STRIP_TOP + 32 + dy) << n;
      EXPECT_GT(text.y1 - text.y0, 12) << n;
      EXPECT_EQ(count_rgb(p, Box{0, 0, p.width, STRIP_TOP + dy}, magenta()), 0) << n;
      EXPECT_EQ(count_where(p, Box{0, 0, p.width, CY + dy}, grey), 0) << n;
      EXPECT_GT(count_where(p, Box{CX, CY + dy, CX + 640, CY + BAND + dy}, grey), 300) << n;
    }

    // The jingle while the dialog is open (a quarter second), then silence.
    ASSERT_TRUE(r.wav_loaded) << n;
    EXPECT_GT(r.wav.rms_at(0.0, 0.2), 100.0) << n;
    EXPECT_EQ(r.wav.rms_at(0.3, 1.0), 0.0) << n;
  }
}

// In full screen the scene fills the 640 x 480 frame: the band is the whole
// screen (the sprites' centre 240 rows down) and the strip's top at row 224.
TEST(SpiralRun, FullScreenBandAndStrip) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  RecordedRun r = run_recorded(std::string(TITLES_BIN) + "/remake-195", "dialog=503,500;frames=40", {1, 40}, 0,
                               "r195-full");
  ASSERT_EQ(r.run.exit_code, 0) << r.run.err;
  ASSERT_EQ(r.shots.size(), 2u);
  ASSERT_EQ(r.shots[0].width, 640);
  ASSERT_EQ(r.shots[0].height, 480);
  EXPECT_GE(first_tick_sprites_seen(r.shots[0], 0, 0, 480), 15);
  const Picture& p = r.shots[1];
  Box text = strip_box(p, 0, 224);
  EXPECT_GE(text.x0, 2 * 295);
  EXPECT_LE(text.x0, 2 * 295 + 8);
  EXPECT_EQ(count_rgb(p, Box{0, 0, 640, 224}, magenta()), 0);
  EXPECT_EQ(count_rgb(p, Box{0, 256, 640, 480}, magenta()), 0);
}

// Without vertical sync the sprites tick at 0.3 of their rate: every second
// frame at 60 frames a second, so after 30 frames they stand where 15 frames
// with vertical sync put them (the strip's rows left out: it has stepped
// more). At 20 frames a second without it (speed factor 3) sprites and strip
// step once a frame, so frame 15 is frame 14 with vertical sync at 60: no
// time passes before the first frame is shown. At 600 (speed factor 0.1) the
// sprites tick from frame 2 every 17th frame: frame 240 has the 15 ticks.
int differing_pixels(const Picture& a, const Picture& b, bool without_strip) {
  if (a.width != b.width || a.height != b.height) return -1;
  int dy = scene_dy(a, 576), differ = 0;
  for (int y = 0; y < a.height; y++) {
    if (without_strip && y >= STRIP_TOP + dy && y < STRIP_TOP + 32 + dy) continue;
    for (int x = 0; x < a.width; x++) differ += a.pixel(x, y) != b.pixel(x, y);
  }
  return differ;
}

TEST(SpiralRun, WithoutVerticalSyncTheSpritesFollowTheRateAndSpeed) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  const std::string program = std::string(TITLES_BIN) + "/remake-203";
  RecordedRun off = run_recorded(program, "dialog=502,500;frames=30", {30}, 0, "r203-vsync-off");
  RecordedRun on = run_recorded(program, "frames=15", {14, 15}, 0, "r203-vsync-on");
  RecordedRun slow = run_recorded(program, "fps=20;dialog=502,500;frames=15", {15}, 0, "r203-vsync-off-20");
  RecordedRun fast = run_recorded(program, "fps=600;dialog=502,500;frames=240", {240}, 0, "r203-vsync-off-600");
  for (const RecordedRun* r : {&off, &on, &slow, &fast}) {
    ASSERT_EQ(r->run.exit_code, 0) << r->run.err;
    ASSERT_FALSE(r->shots.empty());
  }
  EXPECT_EQ(differing_pixels(off.shots[0], on.shots[1], true), 0);
  EXPECT_EQ(differing_pixels(slow.shots[0], on.shots[0], false), 0);
  EXPECT_EQ(differing_pixels(fast.shots[0], on.shots[1], true), 0);
  EXPECT_GT(differing_pixels(on.shots[0], on.shots[1], true), 0);  // the sprites moved from 14 to 15
  EXPECT_GT(count_where(off.shots[0], Box{0, 0, off.shots[0].width, off.shots[0].height}, grey), 500);
}

// Scroll steps after `frames` frames at speed factor `speed`: the countdown
// from 2.0 falls by speed x 3.5 a frame, and each time it drops below 0 one
// step runs and it is reloaded with 2.0.
int scroll_steps(float speed, int frames) {
  float countdown = 2.0f;
  int steps = 0;
  for (int f = 0; f < frames; f++) {
    countdown -= speed * 3.5f;
    if (countdown < 0.0f) countdown = 2.0f, steps++;
  }
  return steps;
}

// Without vertical sync the speed factor is the frame time x 60: at 600
// frames a second the scroller steps every 6th frame (100 steps a second), at
// 20 every frame (at most one step a frame); the sprites tick at 0.3 of their
// rate and stay in the band. The first frame of a run may see no time pass.
TEST(SpiralRun, ScrollerAndSpritesFollowTheSpeedFactorAt600And20) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  const struct {
    int fps, frames;
  } rates[] = {{600, 600}, {20, 40}, {60, 60}};
  for (auto& rate : rates) {
    std::string fps = std::to_string(rate.fps), frames = std::to_string(rate.frames), tag = "r184-rate-" + fps;
    RecordedRun r = run_recorded(std::string(TITLES_BIN) + "/remake-184",
                                 "fps=" + fps + ";dialog=502,500;frames=" + frames, {rate.frames}, 0, tag);
    ASSERT_EQ(r.run.exit_code, 0) << fps << r.run.err;
    ASSERT_EQ(r.shots.size(), 1u) << fps;
    const Picture& p = r.shots[0];
    int dy = scene_dy(p, 576);
    float speed = 60.0f / (float)rate.fps;
    int most = scroll_steps(speed, rate.frames), least = scroll_steps(speed, rate.frames - 1);
    Box text = strip_box(p, dy);
    EXPECT_GE(text.x0, CX + 2 * (319 - (most - 16))) << fps;
    EXPECT_LE(text.x0, CX + 2 * (319 - (least - 16)) + 8) << fps;
    EXPECT_EQ(count_where(p, Box{0, 0, p.width, CY + dy}, grey), 0) << fps;
    EXPECT_EQ(count_where(p, Box{0, CY + BAND + dy, p.width, p.height}, grey), 0) << fps;
    EXPECT_GT(count_where(p, Box{CX, CY + dy, CX + 640, CY + BAND + dy}, grey), 300) << fps;
  }
}

}  // namespace
