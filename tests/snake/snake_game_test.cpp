// The snakes and foods on a test playfield: growth, crashes, eating and the
// food placement, with the frame, the background and the wall mask in the
// test's own buffers.
#include "snake.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

const uint32_t BACKGROUND = 0x42659C;  // under it a snake is 0x739ACE

class SnakeGame : public ::testing::Test {
 protected:
  std::vector<uint32_t> frame, field, wall;
  void SetUp() override {
    frame.assign((size_t)SNAKE_FRAME_W * SNAKE_FRAME_H, 0);
    field.assign((size_t)SNAKE_FRAME_W * SNAKE_FIELD_H, BACKGROUND);
    wall.assign(field.size(), 0);
    for (int x = 0; x < SNAKE_FRAME_W; ++x) wall_at(x, 0) = wall_at(x, SNAKE_FIELD_H - 1) = 1;
    snake_frame = frame.data();
    snake_field_pixels = field.data();
    snake_wall_pixels = wall.data();
    snake_players = 1;
    snake_growth_countdown = 60;
    snake_sound_on = 0;
    for (FoodItem& f : snake_food) f = FoodItem{0, 0, 0, 0, 100, 0xFFFF00, 0, 1};
  }
  void TearDown() override {
    snake_screen = 0;
    snake_game_state = 0;
    snake_free_snakes();
    snake_frame = nullptr;
    snake_field_pixels = snake_wall_pixels = nullptr;
  }
  uint32_t& wall_at(int x, int field_y) { return wall[(size_t)field_y * SNAKE_FRAME_W + x]; }
  uint32_t& pixel(int x, int y) { return frame[(size_t)y * SNAKE_FRAME_W + x]; }
  // Steps and draws as a game tick does.
  void step(SnakeState* s, uint32_t* score, int n) {
    for (int i = 0; i < n && s->alive; ++i) {
      snake_step(s, score);
      snake_draw_body(s);
    }
  }
};

TEST_F(SnakeGame, NewSnakeIsTwoSegmentsAndGrowsByNineThenOneEverySixtySteps) {
  snake_spawn(&snake_one, 100, 200, 1);
  EXPECT_EQ(snake_one.segment_count, 2);
  uint32_t score = 0;
  step(&snake_one, &score, 9);
  EXPECT_EQ(snake_one.segment_count, 11);
  EXPECT_FALSE(snake_one.growing);
  step(&snake_one, &score, 59);
  EXPECT_EQ(snake_one.segment_count, 11);
  step(&snake_one, &score, 2);  // the 60th plain step asks for one more, the next one adds it
  EXPECT_EQ(snake_one.segment_count, 12);
  EXPECT_EQ(score, 70u);
  EXPECT_EQ(snake_one.head->x, 100 + 2 * 70);
  EXPECT_EQ(pixel(snake_one.head->x, 200), 0x739ACEu);
}

TEST_F(SnakeGame, ReversingOntoItselfCrashesAndScoresTenAStepUntilGone) {
  snake_spawn(&snake_one, 100, 200, 1);
  uint32_t score = 0;
  step(&snake_one, &score, 12);
  int n = snake_one.segment_count;
  snake_set_direction(&snake_one, 3);
  snake_step(&snake_one, &score);
  EXPECT_TRUE(snake_one.crashed);
  uint32_t at_crash = score;
  step(&snake_one, &score, 1000);
  EXPECT_FALSE(snake_one.alive);
  // the crashing step and n more: one a segment and the final one
  EXPECT_EQ(score - at_crash, 10u * (unsigned)n);
}

// The game screen's tick steps a snake and draws its body, also on the step
// it dies on: its last block stays in the frame until the redraw its death
// asks for.
TEST_F(SnakeGame, TheDyingStepStillDrawsTheLastBlock) {
  snake_screen = 3;
  snake_game_state = 1;
  snake_redraw = 0;
  snake_spawn(&snake_one, 100, SNAKE_FIELD_Y + 30, 0);
  int ticks = 0;
  while (snake_one.alive && ticks < 1000) {
    snake_draw_screen();
    ++ticks;
  }
  ASSERT_FALSE(snake_one.alive);
  EXPECT_EQ(snake_redraw, 1);
  ASSERT_TRUE(snake_one.head);
  for (int j = 0; j < 2; ++j)
    for (int i = 0; i < 2; ++i) EXPECT_EQ(pixel(snake_one.head->x + i, snake_one.head->y + j), 0x739ACEu) << i << "," << j;
}

TEST_F(SnakeGame, WallsAndTheFieldsEdgesStopTheSnake) {
  struct Case {
    int x, y, direction;
  } cases[] = {{100, SNAKE_FIELD_Y + 6, 0}, {100, SNAKE_FIELD_Y + SNAKE_FIELD_H - 8, 2}, {8, 200, 3}, {694, 200, 1}};
  for (const Case& c : cases) {
    snake_spawn(&snake_one, c.x, c.y, c.direction);
    uint32_t score = 0;
    step(&snake_one, &score, 400);
    EXPECT_FALSE(snake_one.alive) << c.x << "," << c.y;
    for (const SnakeSegment* s = snake_one.head; s; s = s->toward_tail) {
      EXPECT_GE(s->x, -2);
      EXPECT_LE(s->x, SNAKE_FRAME_W + 1);
    }
    snake_free_snakes();
  }
}

TEST_F(SnakeGame, EatingScoresByKindAndPlayersAndGrows) {
  struct Case {
    int players, kind;
    uint32_t points;
    int growth;
  } cases[] = {{1, 0, 40000, 70}, {2, 0, 30000, 70}, {1, 1, 20000, 50}, {2, 2, 6000, 20}};
  for (const Case& c : cases) {
    snake_players = (uint8_t)c.players;
    std::fill(frame.begin(), frame.end(), 0u);
    snake_spawn(&snake_one, 100, 200, 1);
    uint32_t score = 0;
    step(&snake_one, &score, 20);  // done growing
    FoodItem& f = snake_food[c.kind];
    f.hidden = 0;
    f.x = snake_one.head->x + 2;
    f.y = 199;
    f.timer = 50;
    score = 0;
    snake_step(&snake_one, &score);
    EXPECT_EQ(score, 1 + c.points) << c.kind;
    EXPECT_EQ(f.timer, -1);
    EXPECT_EQ(snake_one.pending_growth, c.growth);
    f.hidden = 1;
    snake_free_snakes();
  }
}

TEST_F(SnakeGame, FoodLandsOnAFreeSpotOrStaysOffTheFieldWhenThereIsNone) {
  for (int i = 0; i < 200; ++i) {
    snake_food_respawn(&snake_food[1], 1);
    const FoodItem& f = snake_food[1];
    ASSERT_FALSE(f.hidden);
    EXPECT_EQ(f.timer, 1000);
    for (int dy = 0; dy <= 4; dy += 4)
      for (int dx = 0; dx <= 4; dx += 4) EXPECT_FALSE(snake_wall_at(f.x + dx, f.y + dy));
  }
  std::fill(wall.begin(), wall.end(), 1);
  snake_food_respawn(&snake_food[1], 1);
  EXPECT_TRUE(snake_food[1].hidden);
}

TEST_F(SnakeGame, TimedOutFoodFadesInSixtyFourTicksThenMoves) {
  FoodItem& f = snake_food[2];
  f = FoodItem{300, 300, 0, 0, 0, 0x00FF00, 0, 0};
  snake_food_fill(&f);
  for (int i = 0; i < 64; ++i) snake_food_fade_step(&f, 2);
  EXPECT_EQ(f.fade, 256);
  EXPECT_EQ(pixel(301, 301), BACKGROUND);
  snake_food_fade_step(&f, 2);
  EXPECT_EQ(f.fade, 0);
  EXPECT_EQ(f.timer, 1500);
  EXPECT_EQ(f.previous_x, 300);
}

}  // namespace
