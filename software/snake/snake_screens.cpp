// One 20 ms tick of composing the frame: the title, high-score, rules and
// game screens, the fire button, and the scroller band at the bottom.
#include "snake.h"

#include "mmsystem.h"

#include <cstdio>
#include <cstring>

namespace {

int pulse = 0, pulse_step = 4;

const uint32_t BAR_COLOURS[6] = {0x000010, 0x001031, 0x002042, 0x214563, 0x315573, 0x52759C};

void fill_rows(int y0, int y1, uint32_t colour) {
  for (int y = y0; y < y1; ++y)
    for (int x = 0; x < SNAKE_FRAME_W; ++x) snake_frame[(size_t)y * SNAKE_FRAME_W + x] = colour;
}

void blit_picture(int id, int x, int y, DWORD rop) {
  const SnakePicture& p = snake_pictures[id];
  if (p.dc) BitBlt(snake_frame_dc, x, y, p.width, p.height, p.dc, 0, 0, rop);
}

void blit_centred(int id, int y) { blit_picture(id, (SNAKE_FRAME_W - snake_pictures[id].width) / 2, y, SRCCOPY); }

void print_score(uint32_t value, int x) {
  char text[16];
  std::snprintf(text, sizeof text, "%09lu", (unsigned long)(value > SNAKE_MAX_SCORE ? SNAKE_MAX_SCORE : value));
  snake_print(snake_digit_font, text, x, 50, SRCCOPY);
}

void frame_bars() {
  for (int i = 0; i < 6; ++i) {
    fill_rows(90 + 2 * i, 92 + 2 * i, BAR_COLOURS[i]);
    fill_rows(462 + 2 * i, 464 + 2 * i, BAR_COLOURS[5 - i]);
  }
}

void colour_area(int x0, int y0, int w, int h, uint32_t colour) {
  for (int y = y0; y < y0 + h; ++y)
    for (int x = x0; x < x0 + w; ++x) {
      uint32_t& p = snake_frame[(size_t)y * SNAKE_FRAME_W + x];
      if (p & 0xFFFFFFu) p = colour;
    }
}

void draw_title() {
  snake_name_entry = 0;
  if (snake_redraw) {
    blit_centred(PIC_LOGO, 70);
    blit_centred(snake_players == 1 ? PIC_OPTION_LIT + 0 : PIC_OPTION_PLAIN + 0, 278);
    blit_centred(snake_players == 2 ? PIC_OPTION_LIT + 1 : PIC_OPTION_PLAIN + 1, 334);
    blit_centred(!p2_joystick ? PIC_OPTION_LIT + 2 : PIC_OPTION_PLAIN + 2, 360);
    blit_centred(p2_joystick ? PIC_OPTION_LIT + 3 : PIC_OPTION_PLAIN + 3, 386);
    blit_centred(PIC_KEYS, 412);
    blit_picture(PIC_FIRE, 284, 275, SRCPAINT);
    snake_redraw = 0;
  }
  // The pulse steps after the redraw: its lowest point asks for the next
  // tick's redraw, which brings the line back that this tick paints black.
  pulse += pulse_step;
  if (pulse > 255) {
    pulse = 255;
    pulse_step = -4;
  } else if (pulse < 0) {
    pulse = 0;
    pulse_step = 4;
    snake_redraw = 1;
  }
  colour_area(284, 275, 208, 12, (uint32_t)pulse << 16);
}

void draw_rules() {
  if (!snake_redraw) return;
  frame_bars();
  blit_picture(PIC_PANEL, 0, 25, SRCCOPY);
  blit_picture(PIC_FIELD, 0, SNAKE_FIELD_Y, SRCCOPY);
  print_score(snake_panel[0].score, 80);
  print_score(snake_panel[1].score, 448);
  snake_print(snake_digit_font, "GAME 0VER ", 272, 50, SRCCOPY);
  snake_draw_rules_text();
  snake_redraw = 0;
}

void join_squares() {
  for (const PlayerPanel& p : snake_panel)
    for (int n = 0; n < p.join_ins; ++n)
      for (int y = p.join_y; y < p.join_y + 6; ++y)
        for (int x = p.join_x + 14 * n; x < p.join_x + 14 * n + 6; ++x)
          snake_frame[(size_t)y * SNAKE_FRAME_W + x] = 0xAD0000;
}

void end_tests() {
  if (snake_players == 1) {
    if (!snake_one.alive) snake_game_state = 3;
    return;
  }
  SnakeState* snakes[2] = {&snake_one, &snake_two};
  for (int i = 0; i < 2; ++i) {
    PlayerPanel& p = snake_panel[i];
    if (!snakes[i]->alive && p.join_ins > 0 && !p.waiting) {
      --p.join_ins;
      p.waiting = 1;
      snake_redraw = 1;
    }
  }
  if (!snake_one.alive && !snake_two.alive && snake_panel[0].join_ins == 0 && snake_panel[1].join_ins == 0)
    snake_game_state = 3;
}

void draw_game() {
  if (snake_game_state == 1)
    for (int k = 0; k < 3; ++k) {
      FoodItem& f = snake_food[k];
      if (f.timer == 0) {
        snake_food_fade_step(&f, k);
      } else if (f.timer < 0) {
        snake_food_respawn(&f, k);
        snake_food_fill(&f);
      } else {
        --f.timer;
      }
    }
  if (snake_redraw) {
    frame_bars();
    blit_picture(PIC_PANEL, 0, 25, SRCCOPY);
    print_score(snake_panel[0].score, 80);
    print_score(snake_panel[1].score, 448);
    if (snake_game_state == 1 || snake_game_state == 2)
      print_score(todays_best, 272);
    else
      snake_print(snake_digit_font, "GAME 0VER ", 272, 50, SRCCOPY);
    blit_picture(PIC_FIELD, 0, SNAKE_FIELD_Y, SRCCOPY);
    if (snake_one.alive) snake_draw_body(&snake_one);
    if (snake_players == 2 && snake_two.alive) snake_draw_body(&snake_two);
    for (const FoodItem& f : snake_food)
      if (f.timer != 0) snake_food_fill(&f);
    if (snake_players == 2) join_squares();
    snake_redraw = 0;
  }
  if (snake_game_state != 0) {
    end_tests();
    for (const FoodItem& f : snake_food)
      if (f.timer != 0) snake_food_fill(&f);
    snake_step_toggle ^= 1;
    if (snake_step_toggle && snake_game_state != 2) {
      SnakeState* snakes[2] = {&snake_one, &snake_two};
      for (int i = 0; i < 2; ++i)
        if (snakes[i]->alive) {
          // A snake that dies in this step still shows its last block until
          // the redraw its death asks for.
          snake_step(snakes[i], &snake_panel[i].score);
          snake_draw_body(snakes[i]);
        }
    }
    uint32_t best = snake_panel[0].score > snake_panel[1].score ? snake_panel[0].score : snake_panel[1].score;
    if (best > todays_best) todays_best = best;
    print_score(snake_panel[0].score, 80);
    print_score(snake_panel[1].score, 448);
    print_score(todays_best, 272);
  }
  if (snake_game_state == 2) snake_print(snake_digit_font, " >PAUSED< ", 262, 50, SRCCOPY);
  if (snake_game_state == 3) {
    snake_print(snake_digit_font, "GAME 0VER ", 272, 50, SRCCOPY);
    snake_free_snakes();
    snake_game_state = 0;
    bool qualifies = (todays_best == snake_panel[0].score || todays_best == snake_panel[1].score) &&
                     snake_table_qualifies(todays_best);
    if (qualifies && snake_name_entry_start(todays_best)) snake_name_entry = 1;
    snake_redraw = 1;
    snake_screen_countdown = 666;
  }
}

void joystick_button() {
  JOYINFO joy;
  if (joyGetPos(JOYSTICKID1, &joy) != JOYERR_NOERROR || !(joy.wButtons & JOY_BUTTON1)) return;
  switch (snake_screen) {
    case 0: snake_start_game(); return;
    case 1:
    case 2:
      snake_game_state = 0;
      snake_screen = 0;
      snake_screen_countdown = 666;
      break;
    default:
      if (snake_name_entry) {
        snake_screen = 1;
      } else if (snake_game_state == 0) {
        snake_screen = 0;
      } else if (snake_game_state == 2) {
        return;
      } else {
        snake_use_join_in(false);
      }
  }
  snake_redraw = 1;
}

void joystick_steering() {
  JOYINFO joy;
  if (joyGetPos(JOYSTICKID1, &joy) != JOYERR_NOERROR) return;
  int direction = joy.wXpos == 0 ? 3 : joy.wXpos == 65535 ? 1 : joy.wYpos == 0 ? 0 : joy.wYpos == 65535 ? 2 : -1;
  if (direction < 0) return;
  SnakeState* s = snake_players == 2 && p2_joystick ? &snake_two : &snake_one;
  snake_set_direction(s, direction);
}

}  // namespace

void snake_start_game() {
  snake_game_state = 1;
  snake_screen = 3;
  snake_redraw = 1;
  snake_new_game();
}

void snake_draw_screen() {
  if (!snake_frame) return;
  if (snake_redraw)
    fill_rows(0, SNAKE_FRAME_H, 0);
  else
    fill_rows(490, SNAKE_FRAME_H, 0);
  switch (snake_screen) {
    case 0: draw_title(); break;
    case 1:
      // The heading takes the title's pulse as it stands; only the title steps it.
      snake_draw_high_scores();
      snake_high_score_heading((uint32_t)pulse << 16);
      break;
    case 2: draw_rules(); break;
    default:
      draw_game();
      if (snake_screen == 3) joystick_steering();
      break;
  }
  joystick_button();
  fill_rows(510, SNAKE_FRAME_H, 0x000021);
  snake_scroller_step();
}
