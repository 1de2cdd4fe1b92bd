// The data of Zirkonfall handed to the snake game.
#include "zirkonfall.h"

#include "snake.h"
#include "zirkonfall_data.h"

namespace {

SnakeBlob blob(const unsigned char* data, unsigned size) { return SnakeBlob{data, size}; }

}  // namespace

void zirkonfall_set_data() {
  snake_data.tune = blob(zf_tune, ZF_TUNE_SIZE);
  snake_data.logo = blob(zf_logo, ZF_LOGO_SIZE);
  snake_data.playfield = blob(zf_playfield, ZF_PLAYFIELD_SIZE);
  snake_data.wall_mask = blob(zf_wallmask, ZF_WALLMASK_SIZE);
  snake_data.panel = blob(zf_panel, ZF_PANEL_SIZE);
  snake_data.text_font = blob(zf_textfont, ZF_TEXTFONT_SIZE);
  snake_data.digit_font = blob(zf_digitfont, ZF_DIGITFONT_SIZE);
  snake_data.scroll_font = blob(zf_scrollfont, ZF_SCROLLFONT_SIZE);
  snake_data.keys = blob(zf_keys, ZF_KEYS_SIZE);
  snake_data.fire = blob(zf_fire, ZF_FIRE_SIZE);
  snake_data.option_plain[0] = blob(zf_opt_one, ZF_OPT_ONE_SIZE);
  snake_data.option_plain[1] = blob(zf_opt_two, ZF_OPT_TWO_SIZE);
  snake_data.option_plain[2] = blob(zf_opt_keyboard, ZF_OPT_KEYBOARD_SIZE);
  snake_data.option_plain[3] = blob(zf_opt_joystick, ZF_OPT_JOYSTICK_SIZE);
  snake_data.option_lit[0] = blob(zf_opt_one_lit, ZF_OPT_ONE_LIT_SIZE);
  snake_data.option_lit[1] = blob(zf_opt_two_lit, ZF_OPT_TWO_LIT_SIZE);
  snake_data.option_lit[2] = blob(zf_opt_keyboard_lit, ZF_OPT_KEYBOARD_LIT_SIZE);
  snake_data.option_lit[3] = blob(zf_opt_joystick_lit, ZF_OPT_JOYSTICK_LIT_SIZE);
  snake_data.rules = blob(zf_rules, ZF_RULES_SIZE);
  snake_data.scroll_text = blob(zf_scroll, ZF_SCROLL_SIZE);
  snake_data.about_text = blob(zf_about, ZF_ABOUT_SIZE);
  snake_data.eat_sound = blob(zf_eat, ZF_EAT_SIZE);  // also WAVE resource 129
}
