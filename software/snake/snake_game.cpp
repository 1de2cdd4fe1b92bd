// The snakes: segment lists, stepping two pixels at a time, growth, crashes
// read from the wall mask and from the snake colours in the frame, eating,
// and the start of a game with its join-ins.
#include "snake.h"

#include "mmsystem.h"

#include <cstdlib>

SnakeState snake_one, snake_two;
PlayerPanel snake_panel[2] = {{0, 238, 71, 0, 0}, {0, 604, 71, 0, 0}};
uint32_t todays_best = 0;
int snake_growth_countdown = 60;
int snake_step_toggle = 0;

namespace {

const uint32_t SNAKE_COLOURS[4] = {0xBDDFFF, 0x5275AD, 0x739ACE, 0x73BADE};

struct FoodKind {
  uint32_t colour;
  int16_t timer;
  uint32_t points_one, points_two;
  uint8_t growth;
};
const FoodKind FOOD_KINDS[3] = {
    {0xFFFF00, 600, 40000, 30000, 70}, {0xFF0000, 1000, 20000, 20000, 50}, {0x00FF00, 1500, 6000, 6000, 20}};

bool alloc_failure_shown = false;

// Appends a segment at the tail; false when none could be made.
bool append_segment(SnakeState* s, int x, int y) {
  SnakeSegment* seg = static_cast<SnakeSegment*>(std::malloc(sizeof(SnakeSegment)));
  if (!seg) {
    snake_report_alloc_failure();
    return false;
  }
  alloc_failure_shown = false;
  seg->x = x;
  seg->y = y;
  seg->toward_head = s->tail;
  seg->toward_tail = nullptr;
  if (s->tail)
    s->tail->toward_tail = seg;
  else
    s->head = seg;
  s->tail = seg;
  ++s->segment_count;
  return true;
}

void free_segments(SnakeState* s) {
  SnakeSegment* seg = s->head;
  while (seg) {
    SnakeSegment* next = seg->toward_tail;
    std::free(seg);
    seg = next;
  }
  s->head = s->tail = nullptr;
  s->segment_count = 0;
}

uint32_t frame_at(int x, int y) {
  if (!snake_frame || x < 0 || y < 0 || x >= SNAKE_FRAME_W || y >= SNAKE_FRAME_H) return 0;
  return snake_frame[(size_t)y * SNAKE_FRAME_W + x] & 0xFFFFFFu;
}

void put_frame(int x, int y, uint32_t c) {
  if (!snake_frame || x < 0 || y < 0 || x >= SNAKE_FRAME_W || y >= SNAKE_FRAME_H) return;
  snake_frame[(size_t)y * SNAKE_FRAME_W + x] = c;
}

bool in_food(int x, int y, int* kind) {
  for (int k = 0; k < 3; ++k) {
    const FoodItem& f = snake_food[k];
    if (f.hidden) continue;
    if (x >= f.x && x < f.x + 4 && y >= f.y && y < f.y + 4) {
      *kind = k;
      return true;
    }
  }
  return false;
}

}  // namespace

void snake_report_alloc_failure() {
  if (alloc_failure_shown) return;
  alloc_failure_shown = true;
  MessageBoxA(snake_window, "law Memory to alloc new piece", "Memory Error", MB_ICONERROR);
}

bool snake_is_snake_colour(uint32_t c) {
  c &= 0xFFFFFFu;
  for (uint32_t s : SNAKE_COLOURS)
    if (c == s) return true;
  return false;
}

uint32_t snake_colour_over(uint32_t background) {
  switch (background & 0xFFFFFFu) {
    case 0x420000: return 0xBDDFFF;
    case 0x000000:
    case 0x214573: return 0x5275AD;
    case 0x42659C: return 0x739ACE;
    case 0x638ABD: return 0x73BADE;
    default: return 0xBDDFFF;
  }
}

uint32_t snake_field_at(int x, int frame_y) {
  int y = frame_y - SNAKE_FIELD_Y;
  if (!snake_field_pixels || x < 0 || y < 0 || x >= SNAKE_FRAME_W || y >= SNAKE_FIELD_H) return 0;
  return snake_field_pixels[(size_t)y * SNAKE_FRAME_W + x] & 0xFFFFFFu;
}

bool snake_wall_at(int x, int frame_y) {
  int y = frame_y - SNAKE_FIELD_Y;
  if (x < 0 || y < 0 || x >= SNAKE_FRAME_W || y >= SNAKE_FIELD_H) return true;
  return snake_wall_pixels && (snake_wall_pixels[(size_t)y * SNAKE_FRAME_W + x] & 0xFFFFFFu) != 0;
}

void snake_set_direction(SnakeState* s, int direction) {
  s->direction = (uint8_t)(direction & 3);
  s->look_x = s->direction == 3 ? -1 : 1;
  s->look_y = s->direction == 0 ? -1 : 1;
}

void snake_spawn(SnakeState* s, int x, int y, int direction) {
  free_segments(s);
  snake_set_direction(s, direction);
  s->pending_growth = 9;
  s->growing = 1;
  s->alive = 1;
  s->crashed = 0;
  append_segment(s, x, y);
  append_segment(s, x - 2, y);
}

void snake_free_snakes() {
  free_segments(&snake_one);
  free_segments(&snake_two);
}

void snake_step(SnakeState* s, uint32_t* score) {
  if (!s->head || !s->tail) return;
  int tail_x = s->tail->x, tail_y = s->tail->y;
  for (int j = 0; j < 2; ++j)
    for (int i = 0; i < 2; ++i) put_frame(tail_x + i, tail_y + j, snake_field_at(tail_x + i, tail_y + j));
  for (SnakeSegment* seg = s->tail; seg->toward_head; seg = seg->toward_head) {
    seg->x = seg->toward_head->x;
    seg->y = seg->toward_head->y;
  }
  SnakeSegment* head = s->head;
  int old_x = head->x;
  int wall_look = 0;
  if (!s->crashed) {
    switch (s->direction) {
      case 0: head->y -= 2; wall_look = -2; break;
      case 1: head->x += 2; break;
      case 2: head->y += 2; wall_look = 2; break;
      default: head->x -= 2; break;
    }
    *score += 1;
  }
  if (s->growing) {
    append_segment(s, tail_x, tail_y);
    if (s->pending_growth > 0) --s->pending_growth;
    if (s->pending_growth == 0) s->growing = 0;
  } else if (s->alive && --snake_growth_countdown <= 0) {
    s->pending_growth = 1;
    s->growing = 1;
    snake_growth_countdown = 60;
  }
  if (snake_wall_at(head->x, head->y + wall_look)) s->crashed = 1;
  if (snake_is_snake_colour(frame_at(head->x, head->y)) || snake_is_snake_colour(frame_at(head->x, head->y + s->look_y)))
    s->crashed = 1;
  if (s->crashed) {
    if (s->segment_count <= 0) {
      s->alive = 0;
      snake_redraw = 1;
    }
    s->growing = 0;
    head->x = old_x;
    --s->segment_count;
    *score += 10;
  }
  if (!s->alive) return;
  const int points[3][2] = {{head->x, head->y}, {head->x + s->look_x, head->y}, {head->x, head->y + s->look_y}};
  for (int k = 0; k < 3; ++k) {
    bool hit = false;
    for (const auto& p : points) {
      int kind = -1;
      if (in_food(p[0], p[1], &kind) && kind == k) hit = true;
    }
    if (!hit) continue;
    const FoodKind& fk = FOOD_KINDS[k];
    s->pending_growth = (uint8_t)(s->pending_growth + fk.growth);
    s->growing = 1;
    *score += snake_players == 2 ? fk.points_two : fk.points_one;
    snake_food[k].timer = -1;
    if (snake_sound_on) PlaySoundA(MAKEINTRESOURCEA(129), nullptr, SND_RESOURCE | SND_ASYNC);
  }
}

void snake_draw_body(const SnakeState* s) {
  for (const SnakeSegment* seg = s->head; seg; seg = seg->toward_tail)
    for (int j = 0; j < 2; ++j)
      for (int i = 0; i < 2; ++i) {
        int x = seg->x + i, y = seg->y + j;
        if (y < SNAKE_FIELD_Y || y >= SNAKE_FIELD_Y + SNAKE_FIELD_H) continue;
        put_frame(x, y, snake_colour_over(snake_field_at(x, y)));
      }
}

void snake_new_game() {
  snake_free_snakes();
  snake_spawn(&snake_one, 24, 142, 1);
  if (snake_players == 2) {
    snake_spawn(&snake_two, 679, 414, 3);
    for (PlayerPanel& p : snake_panel) {
      p.join_ins = 3;
      p.waiting = 0;
    }
  } else {
    snake_two.alive = 0;
  }
  for (int k = 0; k < 3; ++k) {
    FoodItem& f = snake_food[k];
    f = FoodItem{};
    f.x = f.previous_x = 0;
    f.y = f.previous_y = SNAKE_FIELD_Y;
    f.colour = FOOD_KINDS[k].colour;
    f.timer = FOOD_KINDS[k].timer;
  }
  for (int k = 0; k < 3; ++k) snake_food_respawn(&snake_food[k], k);
  snake_panel[0].score = snake_panel[1].score = 0;
}

// A join-in: player one's when it may rejoin, else player two's. The
// keyboard's join-in is refused while keyboard_join_block is set.
void snake_use_join_in(bool keyboard) {
  if (keyboard && keyboard_join_block) return;
  if (snake_players != 2) return;
  if (snake_panel[0].join_ins > 0 && snake_panel[0].waiting) {
    snake_panel[0].waiting = 0;
    snake_spawn(&snake_one, 24, 142, 1);
  } else if (snake_panel[1].join_ins > 0 && snake_panel[1].waiting) {
    snake_panel[1].waiting = 0;
    snake_spawn(&snake_two, 679, 414, 3);
  }
}

int16_t snake_food_timer_reload(int kind) { return FOOD_KINDS[kind].timer; }
