// The sprite field's state: its random source, the motion table and its
// ticks, the angles' wrap, the respawn modes, the depths, the text's reveal,
// hold, fade and order, and the right click that switches the song.
#include <gtest/gtest.h>

#include <algorithm>

#include <vector>

#include "fake_clock.h"
#include "sc68host.h"
#include "scene_lookup.h"
#include "scene_random.h"
#include "spritefield.h"
#include "win32.h"

extern const spritefield::SpritefieldData spritefield_remake_116, spritefield_remake_128, spritefield_remake_174;

using namespace spritefield;

namespace {

// The song switch starts the tune on the automation mode's device, not a real one.
const bool automation_set = [] {
  setenv("REMAKE_AUTOMATION", "fps=50", 1);
  return true;
}();

std::vector<int> glyphs_drawn, glyph_rows;
void record_glyph(int, int y, int g) {
  glyphs_drawn.push_back(g);
  glyph_rows.push_back(y);
}
int balls_drawn;
void count_ball(int, int, int) { balls_drawn++; }

class SpritefieldTest : public ::testing::Test {
 protected:
  void SetUp() override { use(&spritefield_remake_128); }
  void use(const SpritefieldData* d, int full = 0) {
    spritefield_data = d;
    fullscreen = full;
    window_width = full ? 640 : 720;
    window_height = full ? 480 : 576;
    frame_speed = 1.0f;
    scene_srand(1);
    scene_spritefield_setup();
    fake_clock::install(1);
  }
  // A text frame: the fade, then the cells.
  void text_frame() {
    glyphs_drawn.clear();
    glyph_rows.clear();
    scene_spritefield_text_fade();
    scene_spritefield_text_step(record_glyph);
  }
  void tick_frame() {
    field_ticks = 1.0f;
    scene_spritefield_field_step(nullptr);
  }
};

TEST_F(SpritefieldTest, PlacementAndTables) {
  EXPECT_EQ(centre_x, 40);
  EXPECT_EQ(centre_y, 32);
  EXPECT_EQ(cosine[0], 256);
  EXPECT_EQ(cosine[180], -256);
  EXPECT_EQ(cosine[90], 0);
  EXPECT_EQ(pos_x, 160);
  EXPECT_EQ(pos_y, 128);
  use(&spritefield_remake_128, 1);
  EXPECT_EQ(centre_x, 0);
  EXPECT_EQ(centre_y, 0);
}

// random(n): r = rand() mod 32767; ((seed + 2r) AND (1024n - 1)) - 512n with
// the old seed; then seed = (2 seed + 3r) AND 0xFFFF.
TEST_F(SpritefieldTest, TheRandomSourceAndTheFirstSprites) {
  scene_srand(1);
  random_seed = 0;
  int seed = 0;
  for (int k = 0; k < 200; k++) {
    const int n = k % 2 + 1;
    scene_srand(1);
    for (int skip = 0; skip < k; skip++) scene_rand();
    const int r = scene_rand() % 32767;
    scene_srand(1);
    for (int skip = 0; skip < k; skip++) scene_rand();
    random_seed = seed;
    const int v = scene_spritefield_random(n);
    EXPECT_EQ(v, ((seed + 2 * r) & (1024 * n - 1)) - 512 * n);
    EXPECT_GE(v, -512 * n);
    EXPECT_LT(v, 512 * n);
    seed = (2 * seed + 3 * r) & 0xFFFF;
    EXPECT_EQ(random_seed, seed);
  }
  use(&spritefield_remake_128);
  for (int i = 0; i < SPRITEFIELD_SPRITES; i++) {
    EXPECT_GT(sprites[i].depth, 0);
    EXPECT_LE(sprites[i].depth, 65535);
    EXPECT_GE(sprites[i].x, -1024);
    EXPECT_LE(sprites[i].x, 1023);
  }
}

// Entry 0 lasts its 500 ticks and then one more, which loads entry 1; a
// frame takes at most one tick; the stored turns are halved on loading.
TEST_F(SpritefieldTest, TheMotionTableAdvancesOnTicks) {
  EXPECT_EQ(countdown, 500);
  EXPECT_EQ(depth_step, 400);
  EXPECT_EQ(respawn_mode, 3);
  field_ticks = 3.0f;
  scene_spritefield_field_step(nullptr);
  EXPECT_EQ(countdown, 499);
  EXPECT_EQ(field_ticks, 0.0f);
  scene_spritefield_field_step(nullptr);
  EXPECT_EQ(countdown, 499);
  for (int k = 0; k < 499; k++) tick_frame();
  EXPECT_EQ(entry_index, 0);
  tick_frame();
  EXPECT_EQ(entry_index, 1);
  EXPECT_EQ(countdown, 420);
  EXPECT_EQ(turn_a, 1);
  EXPECT_EQ(respawn_mode, 5);
  scene_spritefield_load_motion(5);
  EXPECT_EQ(turn_a, -1);
  EXPECT_EQ(turn_b, -1);
  scene_spritefield_load_motion(19);
  EXPECT_EQ(turn_a, 5);
  scene_spritefield_load_motion(103);
  EXPECT_EQ(countdown, 1000);
  // The drift moves the field on each tick.
  scene_spritefield_load_motion(7);
  const int y = pos_y;
  tick_frame();
  EXPECT_EQ(pos_y, y - 1);
}

TEST_F(SpritefieldTest, AnglesWrapAtBothEnds) {
  scene_spritefield_load_motion(20);  // turns -5
  angle_a = 3;
  tick_frame();
  EXPECT_EQ(angle_a, 360);
  scene_spritefield_load_motion(19);  // turns +5
  angle_a = angle_b = 358;
  tick_frame();
  EXPECT_EQ(angle_a, 0);
  EXPECT_EQ(angle_b, 0);
}

TEST_F(SpritefieldTest, RespawnModes) {
  FieldSprite s{0, 0, 5};
  respawn_mode = 1;
  scene_spritefield_respawn(s);
  EXPECT_EQ(s.y, 150);
  EXPECT_EQ(s.depth, 32767);
  respawn_mode = 2;
  const int ys[] = {350, -350, 350};
  for (int y : ys) {
    scene_spritefield_respawn(s);
    EXPECT_EQ(s.y, y);
  }
  // Modes 3 to 6: the spread pair, then left/right and top/bottom in turn.
  const int spreads[4][2] = {{200, -200}, {500, -500}, {80, -80}, {300, 300}};
  for (int m = 3; m <= 6; m++) {
    respawn_mode = m;
    alternate = 0;
    edge_x = edge_y = 200;
    scene_spritefield_respawn(s);
    EXPECT_EQ(spread_p, spreads[m - 3][0]);
    EXPECT_EQ(spread_q, spreads[m - 3][1]);
    EXPECT_EQ(s.y, 200);
    EXPECT_GE(s.x, -512);
    EXPECT_LT(s.x, 512);
    EXPECT_EQ(edge_y, spreads[m - 3][1]);
    scene_spritefield_respawn(s);
    EXPECT_EQ(s.x, 200);
    EXPECT_EQ(edge_x, spreads[m - 3][1]);
    EXPECT_EQ(alternate, 0);
  }
  respawn_mode = 9;
  scene_spritefield_respawn(s);
  EXPECT_EQ(s.y, 150);
}

// On a tick frame the stored depth falls by the step while the frame still
// projects with the old one; a depth at or below 0 comes back as 32767.
TEST_F(SpritefieldTest, DepthsFallOnTicksAndComeBack) {
  for (FieldSprite& s : sprites) s = FieldSprite{0, 0, 10000};
  sprites[0].depth = -5;
  scene_spritefield_load_motion(3);  // depth step 300
  countdown = 10;
  tick_frame();
  EXPECT_EQ(sprites[0].depth, 32767);
  EXPECT_EQ(sprites[1].depth, 9700);
  scene_spritefield_field_step(nullptr);
  EXPECT_EQ(sprites[1].depth, 9700);
  // Every sprite at the centre is in view: 86 balls.
  balls_drawn = 0;
  scene_spritefield_field_step(count_ball);
  EXPECT_EQ(balls_drawn, SPRITEFIELD_SPRITES);
  // A sprite out of view respawns far away.
  sprites[2] = FieldSprite{1000, 0, 300};
  scene_spritefield_field_step(nullptr);
  EXPECT_EQ(sprites[2].depth, 32767);
}

TEST_F(SpritefieldTest, TheFieldFadesInOverOneHundredFrames) {
  int n = 0;
  while (fade_in && n < 1000) scene_spritefield_field_fade(), n++;
  EXPECT_GE(n, 100);
  EXPECT_LE(n, 101);
  EXPECT_EQ(field_alpha, 1.0f);
}

// A character a fifth of a frame: the first text (4 lines) is complete after
// 800 frames; held 1 s on the text timer; the fade takes 125 frames; the
// second text follows with empty cells.
TEST_F(SpritefieldTest, RevealHoldFadeAndTheNextText) {
  EXPECT_EQ(line_counts[0], 4);
  EXPECT_EQ(line_counts[1], 12);
  int frames = 0;
  while (!text_complete && frames < 5000) text_frame(), frames++;
  EXPECT_GE(frames, 799);
  EXPECT_LE(frames, 802);
  EXPECT_EQ(reveal_point, 160.0f);
  // "REMAKE 128" centred in the first line: cells 15 to 24, each its glyph.
  EXPECT_EQ(glyph_cells[0][15], 11 + ('R' - 'A'));
  EXPECT_EQ(glyph_cells[0][23], 2);  // '2'
  EXPECT_EQ(glyph_cells[0][14], 10);  // a space
  for (int f = 0; f < 59; f++) fake_clock::step(60), scene_spritefield_ticks();
  EXPECT_EQ(text_fade_request, 0);
  fake_clock::step(60), fake_clock::step(60), scene_spritefield_ticks();
  EXPECT_EQ(text_fade_request, 1);
  frames = 0;
  while (text_fade_request && frames < 1000) text_frame(), frames++;
  EXPECT_GE(frames, 125);
  EXPECT_LE(frames, 126);
  EXPECT_EQ(text_index, 1);
  EXPECT_EQ(text_alpha, 1.0f);
  // The switching frame begins the new text with empty cells.
  EXPECT_LE(reveal_point, 0.2f);
  int filled = 0;
  for (int j = 0; j < SPRITEFIELD_MAX_ROWS; j++)
    for (int k = 0; k < SPRITEFIELD_COLUMNS; k++) filled += glyph_cells[j][k] != 0;
  EXPECT_LE(filled, 1);
}

// remake-174's page starts at the scene area's top: its 23 lines at 22-pixel
// spacing reach y 500 (below a 480-line full screen); the reveal alternates
// between its two texts.
TEST_F(SpritefieldTest, TheLongPageFromTheTopAndTwoTexts) {
  use(&spritefield_remake_174);
  EXPECT_EQ(line_counts[0], 23);
  EXPECT_EQ(line_counts[1], 3);
  int frames = 0;
  while (!text_complete && frames < 10000) text_frame(), frames++;
  EXPECT_EQ(reveal_point, 920.0f);
  text_frame();
  ASSERT_FALSE(glyph_rows.empty());
  EXPECT_EQ(*std::min_element(glyph_rows.begin(), glyph_rows.end()), 0);
  EXPECT_EQ(*std::max_element(glyph_rows.begin(), glyph_rows.end()), 22 * 22);
  EXPECT_NE(glyph_cells[22][16], 0);  // the last line's text
  for (int next : {1, 0, 1}) {
    text_fade_request = 1;
    frames = 0;
    while (text_fade_request && frames < 1000) text_frame(), frames++;
    EXPECT_EQ(text_index, next);
    while (!text_complete && frames < 20000) text_frame(), frames++;
  }
}

// remake-116's second and third texts have no lines: each is complete on its
// first frame, then held and faded with nothing shown.
TEST_F(SpritefieldTest, AnEmptyTextIsCompleteAtOnce) {
  use(&spritefield_remake_116);
  EXPECT_EQ(line_counts[0], 21);
  EXPECT_EQ(line_counts[1], 0);
  text_index = 1;
  scene_spritefield_clear_cells();
  text_frame();
  EXPECT_EQ(text_complete, 1);
  EXPECT_EQ(glyphs_drawn.size(), 0u);
}

// Above 5 frames' worth of speed the reveal skips characters, which stay
// empty; the digit 0 and characters outside the charset are not drawn or blank.
TEST_F(SpritefieldTest, FastFramesSkipCharactersAndZeroIsNeverDrawn) {
  frame_speed = 12.0f;  // 2.4 characters a frame
  for (int f = 0; f < 10; f++) text_frame();
  int empty = 0;
  for (int k = 0; k < 24; k++) empty += glyph_cells[0][k] == 0;
  EXPECT_GT(empty, 8);
  // The cells hold what the charset gives: '0' is the empty cell, 'a' is blank.
  EXPECT_EQ(scene_charset_index('0', field_charset, SPRITEFIELD_ABSENT_GLYPH), 0);
  EXPECT_EQ(scene_charset_index('a', field_charset, SPRITEFIELD_ABSENT_GLYPH), SPRITEFIELD_ABSENT_GLYPH);
}

// A right click (press, then release) plays the next song: the counter and
// the tune's song byte go 1, 2, 0; a release without the press does nothing.
TEST_F(SpritefieldTest, ARightClickSwitchesTheSong) {
  tune_counter = 0;
  sc68host_set_switch_tune(spritefield_remake_128.tune, spritefield_remake_128.tune_size);
  right_button_down = 0;
  scene_spritefield_message(WM_RBUTTONUP, 0, 0);
  EXPECT_EQ(tune_counter, 0);
  const unsigned char expected[] = {1, 2, 0};
  for (unsigned char e : expected) {
    right_button_down = 1;
    scene_spritefield_message(WM_RBUTTONUP, 0, 0);
    EXPECT_EQ(tune_counter, e);
    EXPECT_EQ(spritefield_remake_128.tune[SC68_SONG_BYTE_OFFSET], e);
  }
  sc68host_stop();
}

}  // namespace
