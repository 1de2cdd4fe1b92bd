// The three foods: placement on a free random spot, the fade of a food that
// timed out, and the filling of its 4 x 4 block.
#include "snake.h"

#include "gfx_random.h"


FoodItem snake_food[3];

// The run time's generator the game was made with: the same spots from the same seed.
void snake_srand(unsigned seed) { gfx_srand(seed); }

int snake_rand() { return gfx_rand(); }

namespace {

// Random spots tried before a food stays off the field until its next turn.
const int PLACEMENT_TRIES = 4000;

uint32_t* frame_pixel(int x, int y) {
  if (!snake_frame || x < 0 || y < 0 || x >= SNAKE_FRAME_W || y >= SNAKE_FRAME_H) return nullptr;
  return &snake_frame[(size_t)y * SNAKE_FRAME_W + x];
}

bool inside_a_food(int x, int y) {
  for (const FoodItem& f : snake_food)
    if (!f.hidden && x >= f.x && x < f.x + 4 && y >= f.y && y < f.y + 4) return true;
  return false;
}

bool spot_free(int x, int y) {
  const int corners[4][2] = {{x, y}, {x + 4, y}, {x + 4, y + 4}, {x, y + 4}};
  for (const auto& c : corners) {
    if (snake_wall_at(c[0], c[1])) return false;
    uint32_t* p = frame_pixel(c[0], c[1]);
    if (p && snake_is_snake_colour(*p)) return false;
  }
  return !inside_a_food(x, y) && !inside_a_food(x + 4, y + 4);
}

void restore_block(int x, int y) {
  for (int j = 0; j < 4; ++j)
    for (int i = 0; i < 4; ++i)
      if (uint32_t* p = frame_pixel(x + i, y + j)) *p = snake_field_at(x + i, y + j);
}

}  // namespace

void snake_food_fill(const FoodItem* f) {
  if (f->hidden) return;
  for (int j = 0; j < 4; ++j)
    for (int i = 0; i < 4; ++i)
      if (uint32_t* p = frame_pixel(f->x + i, f->y + j)) *p = f->colour;
}

void snake_food_respawn(FoodItem* f, int kind) {
  f->previous_x = f->x;
  f->previous_y = f->y;
  if (!f->hidden) restore_block(f->x, f->y);
  f->hidden = 1;  // not in the way of its own placement
  f->timer = snake_food_timer_reload(kind);
  for (int tries = 0; tries < PLACEMENT_TRIES; ++tries) {
    int x = snake_rand() % 700, y = snake_rand() % 356 + SNAKE_FIELD_Y;
    if (spot_free(x, y)) {
      f->x = x;
      f->y = y;
      f->hidden = 0;
      return;
    }
  }
}

void snake_food_fade_step(FoodItem* f, int kind) {
  if (f->fade < 256 && !f->hidden) {
    for (int j = 0; j < 4; ++j)
      for (int i = 0; i < 4; ++i) {
        uint32_t* p = frame_pixel(f->x + i, f->y + j);
        if (!p) continue;
        uint32_t target = snake_field_at(f->x + i, f->y + j), now = *p, out = 0;
        for (int shift = 0; shift <= 16; shift += 8) {
          int a = (int)(now >> shift & 0xFF), b = (int)(target >> shift & 0xFF);
          a = a < b ? (a + 4 > b ? b : a + 4) : (a - 4 < b ? b : a - 4);
          out |= (uint32_t)a << shift;
        }
        *p = out;
      }
    f->fade += 4;
    return;
  }
  snake_food_respawn(f, kind);
  snake_food_fill(f);
  f->fade = 0;
}
