/*
 * Types pages of text into an RGBA buffer a few characters at a time, waits, wipes and goes on to
 * the next page, while a small sprite moves and animates in front of a coloured band. scene_draw
 * runs the typer before it uploads the buffer, then draws text and sprite as textured quads. The
 * loop timers and mouse messages draw nothing; they release the tick, end waits and change the
 * speed through shared globals. After an exit request the bars, text and sprite fade, and the end
 * test holds once the alpha is used up.
 */
#include "typersprite.h"

#include <cstring>

#include "sc68host.h"
#include "scene_frame.h"
#include "wgl.h"
#include "win32.h"

namespace typersprite {

// Must be set before scene_init, which reads it at once.
const TyperTitle* title = nullptr;

// A filled and an outlined arrow head pointing right.
const unsigned char cursor_bitmaps[2][CURSOR_HEIGHT][CURSOR_WIDTH] = {
    {{1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
     {1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
     {1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
     {1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0},
     {1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0},
     {1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
     {1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
     {1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {{1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
     {1, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
     {1, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
     {1, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0},
     {1, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0},
     {1, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
     {1, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
     {1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
};

unsigned char text_buffer[TEXT_BUFFER_WIDTH * 1024 * 4];
unsigned char sprite_buffer[SPRITE_BUFFER_WIDTH * 64 * 4];
static const RgbaBuffer TEXT = {text_buffer, TEXT_BUFFER_WIDTH, 1024};
static const RgbaBuffer SPRITE = {sprite_buffer, SPRITE_BUFFER_WIDTH, 64};

// The same colour as the band behind the text before it fades.
static const unsigned char BACKGROUND[3] = {68, 68, 119};

int page_index, read_position, column, line;
// The font pixel value that gets painted: 1 draws the glyph itself, 0 the rest of its cell, which
// gives inverse text.
int typer_inverse;
int typer_chars_per_step;
// Waiting and wiping follow each other after a page end; with both clear, the typer types.
int typer_waiting, typer_wiping, wipe_row;
int typer_cursor_x, typer_cursor_y, cursor_saved_x, cursor_saved_y, cursor_drawn_x, cursor_drawn_y;
int cursor_bitmap;
// The two held flags block their action until scene_typersprite_loop_timers releases them.
int blink_held, tick_held, skip_flag, text_dirty;

// 1 rises, 2 plays the first animation, 3 sinks, 4 plays the second, and 5 passes on to 0, which
// is idle.
int sprite_state;
float sprite_y;
float animation_position;
int animation;
int sprite_frame;
int sprite_dirty;

int text_left, text_top, line_upper, line_lower;
float scene_alpha, line_grey, band_rg, band_blue;

FrameTimer tick_timer, page_timer, blink_timer;

// A text pixel inside the written corner; nothing outside it.
static void text_put(int x, int y, int r, int g, int b, int a) {
  if (x < 0 || y < 0 || x >= TEXT_WIDTH || y >= TEXT_ROWS) return;
  rgba_put(TEXT, x, y, r, g, b, a);
}

// Fills with alpha 0, so blending lets the band show through where no text stands.
static void text_background(int x0, int y0, int x1, int y1) {
  for (int y = y0; y < y1; y++)
    for (int x = x0; x < x1; x++) text_put(x, y, BACKGROUND[0], BACKGROUND[1], BACKGROUND[2], 0);
}

void scene_typersprite_reset() {
  page_index = read_position = column = line = 0;
  typer_inverse = 1;
  typer_chars_per_step = title->start_chars_per_step;
  typer_waiting = typer_wiping = 0;
  wipe_row = 0;
  typer_cursor_x = cursor_saved_x = cursor_drawn_x = 16;
  typer_cursor_y = cursor_saved_y = cursor_drawn_y = 0;
  cursor_bitmap = 0;
  blink_held = tick_held = skip_flag = 0;
  text_dirty = 1;
  sprite_state = 1;
  sprite_y = 276.0f;
  scene_alpha = 1.0f;
  line_grey = 255.0f;
  band_rg = 68.0f;
  band_blue = 119.0f;
  text_background(0, 0, TEXT_WIDTH, TEXT_ROWS);
  scene_typersprite_select_sprite(0);
}

void scene_typersprite_layout() {
  // Centres the 640-pixel text; a 704-pixel window leaves 32 pixels on each side.
  text_left = (window_width - 640) / 2;
  if (fullscreen) {
    text_top = 40;
    line_upper = 40;
    line_lower = 540;
  } else {
    text_top = 36;
    line_upper = text_top;
    line_lower = text_top + 500;
  }
}

// Paints only the font pixels equal to pixel_value and leaves the others in the cell as they were.
// Cell (3, 2) with offsets (0, 1) starts at pixel (24, 17).
void scene_typersprite_draw_glyph(int x_offset, int y_offset, int cell_x, int cell_y, int glyph, int red, int green,
                                  int blue, int pixel_value) {
  if (glyph < 0 || glyph >= title->font_glyphs) return;
  const unsigned char* src = title->font + (size_t)glyph * 64;
  for (int row = 0; row < 8; row++)
    for (int col = 0; col < 8; col++)
      if (src[row * 8 + col] == pixel_value)
        text_put(cell_x * 8 + x_offset + col, cell_y * 8 + y_offset + row, red, green, blue, 255);
}

// The byte at `at` of the current page; past its end the page ends.
static char page_byte(int at) {
  // Reporting '^' outside the data keeps the look-ahead reads in bounds and ends a page that lacks
  // its own end mark.
  if (at < 0 || at >= title->page_sizes[page_index]) return '^';
  return title->pages[page_index][at];
}

// Clears a 32-row band and then moves it up by 2, so successive bands overlap. The typer runs
// typer_chars_per_step of these at a time: 1 moves the wipe by 2 rows, 5 by 10.
void scene_typersprite_wipe_step() {
  text_background(0, wipe_row, TEXT_WIDTH, wipe_row + 32);
  wipe_row -= 2;
  if (wipe_row <= 0) {
    typer_wiping = 0;
    typer_chars_per_step = 5;
    typer_cursor_x = cursor_saved_x = 16;
    typer_cursor_y = cursor_saved_y = 0;
  }
}

void scene_typersprite_type_step() {
  if (typer_wiping) {
    scene_typersprite_wipe_step();
    return;
  }
  char c = page_byte(read_position);
  // Toggles are consumed here without using up a step, so they cause no delay in the typing.
  while (c == '@') {
    typer_inverse = !typer_inverse;
    c = page_byte(++read_position);
  }
  if (c == '^') {
    cursor_saved_x = typer_cursor_x;
    cursor_saved_y = typer_cursor_y;
    typer_cursor_x -= 3 * 8 - 2;
    typer_cursor_y -= 2;
    wipe_row = WIPE_START;
    // The loop in scene_typersprite_typer rereads this count, so 1 also ends the current run; with
    // a larger value it could go on typing the next page over the finished one.
    typer_chars_per_step = 1;
    typer_waiting = 1;
    shell_timer_start(page_timer);
    // Reading moves to the start of the next page now, while the finished text stays visible until
    // the wipe. typer_inverse isn't reset and carries over.
    column = line = read_position = 0;
    page_index = (page_index + 1) % PAGE_COUNT;
    return;
  }
  if (c == '~') {
    column = 0;
    read_position++;
    // A line break right before the page end doesn't move down, so the cursor rests on the last
    // line.
    if (page_byte(read_position) != '^') line++;
    return;
  }
  int glyph = (unsigned char)c - 32;
  // Frame-locked titles get their shadow painted into the buffer, two pixels right and one down of
  // the white glyph; for the others scene_draw makes it from a black quad.
  if (title->frame_locked) {
    scene_typersprite_draw_glyph(2, 2, column, line, glyph, 34, 34, 34, typer_inverse);
    scene_typersprite_draw_glyph(0, 1, column, line, glyph, 255, 255, 255, typer_inverse);
  } else {
    scene_typersprite_draw_glyph(0, 1, column, line, glyph, 255, 255, 255, typer_inverse);
  }
  read_position++;
  if (page_byte(read_position) != '~') column++;
}

void scene_typersprite_draw_cursor() {
  text_background(cursor_drawn_x, cursor_drawn_y, cursor_drawn_x + CURSOR_WIDTH, cursor_drawn_y + CURSOR_HEIGHT);
  if (!typer_waiting && !typer_wiping) {
    // The cursor leads by one run of characters, so at a steady speed erasing it doesn't cut into
    // new text: from column 0 with 5 per run, the glyphs and their shadow end at x = 41 and the
    // cursor starts at 42.
    typer_cursor_x = (column + typer_chars_per_step) * 8 + 2;
    typer_cursor_y = line * 8 + 2;
  }
  int x = typer_cursor_x, y = typer_cursor_y;
  // The old cursor is already erased, so it stays hidden during a wipe.
  if (typer_wiping) return;
  if (!blink_held) {
    cursor_bitmap ^= 1;
    blink_held = 1;
    shell_timer_start(blink_timer);
    text_dirty = 1;
  }
  const unsigned char(*bitmap)[CURSOR_WIDTH] = cursor_bitmaps[cursor_bitmap];
  // Seven rows, set one pixel down, keep the shadow inside the 8 rows that the next call erases.
  for (int row = 0; row < 7; row++)
    for (int col = 0; col < CURSOR_WIDTH; col++)
      if (bitmap[row][col]) text_put(x + 2 + col, y + 1 + row, 119, 119, 187, 255);
  for (int row = 0; row < CURSOR_HEIGHT; row++)
    for (int col = 0; col < CURSOR_WIDTH; col++)
      if (bitmap[row][col]) text_put(x + col, y + row, 187, 187, 255, 255);
  cursor_drawn_x = x;
  cursor_drawn_y = y;
}

void scene_typersprite_typer() {
  // Frame-locked titles type on each call; the others do so once per released tick.
  if (title->frame_locked || !tick_held) {
    tick_held = 1;
    if (!typer_waiting) {
      for (int i = 0; i < typer_chars_per_step; i++) scene_typersprite_type_step();
      text_dirty = 1;
    }
  }
  scene_typersprite_draw_cursor();
}

void scene_typersprite_build_sprite() {
  const char* frame = title->sprite + (size_t)sprite_frame * SPRITE_WIDTH * SPRITE_HEIGHT;
  for (int y = 0; y < SPRITE_HEIGHT; y++)
    for (int x = 0; x < SPRITE_WIDTH; x++) {
      char c = frame[y * SPRITE_WIDTH + x];
      // Hex digits are palette indexes, 'c' being 12; any other character counts as 0, which is
      // transparent.
      int index = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : 0;
      if (index == 0) rgba_put(SPRITE, x, y, 0, 0, 0, 0);
      else rgba_put(SPRITE, x, y, title->palette[index][0], title->palette[index][1], title->palette[index][2], 255);
    }
  sprite_dirty = 1;
}

// Shows frame number `number` (counted from 1) when the sheet has it.
static void show_frame(int number) {
  int frame = number - 1;
  if (frame < 0 || frame >= SPRITE_FRAMES || frame == sprite_frame) return;
  sprite_frame = frame;
  scene_typersprite_build_sprite();
}

void scene_typersprite_select_sprite(int which) {
  animation = which;
  animation_position = 0.0f;
  // With -1 here, show_frame builds the sprite even if the new animation starts on the frame
  // already shown.
  sprite_frame = -1;
  show_frame(title->animations[which][0]);
}

// The byte of the running animation at the truncated position; 0 past its end.
static int animation_byte() {
  int at = (int)animation_position;
  if (at < 0 || at >= title->animation_lengths[animation]) return 0;
  return title->animations[animation][at];
}

void scene_typersprite_move_sprite(float speed) {
  switch (sprite_state) {
    case 1:
      // From 276 the climb to 200 takes 19 calls at speed 1.
      if (scene_round(sprite_y) > 200) sprite_y -= 4.0f * speed;
      else sprite_state = 2;
      break;
    case 2:
    case 4:
      // Selection already showed byte 0, so at speed 1 playback goes on with byte 1. A zero byte
      // or the end of the list leads to the next state.
      animation_position += speed;
      if (animation_byte() == 0) {
        animation_position = 0.0f;
        sprite_state++;
      } else {
        show_frame(animation_byte());
      }
      break;
    case 3:
      if (scene_round(sprite_y) < 220) {
        sprite_y += 4.0f * speed;
      } else {
        scene_typersprite_select_sprite(1);
        sprite_state = 4;
      }
      break;
    case 5:
      sprite_state = 0;
      break;
    default:
      break;
  }
}

void scene_typersprite_draw_sprite() {
  if (display_ready) scene_typersprite_move_sprite(title->frame_locked ? 1.0f : frame_speed);
  if (title->frame_locked) sprite_y = (float)(int)sprite_y;
  glBindTexture(GL_TEXTURE_2D, scene_textures[1]);
  if (sprite_dirty || exit_requested) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 64, SPRITE_HEIGHT, GL_RGBA, GL_UNSIGNED_BYTE, sprite_buffer);
    sprite_dirty = 0;
  }
  glColor4f(1.0f, 1.0f, 1.0f, scene_alpha);
  // sprite_y counts in units of two screen pixels: with text_top at 36, 200 gives 436.
  float y = (float)text_top + 2.0f * sprite_y;
  scene_textured_quad(0.25f, 0.59375f, (float)text_left, y, (float)text_left + 32.0f, y + 76.0f);
}

// One level of the fade; 0 once its rounded value is 0 or less.
static void fade_level(float& level, float step) {
  level -= step;
  // Stopping at 0 keeps the later casts to unsigned char from wrapping. At speed 1 the blue level
  // of 119 reaches 0 on call 60.
  if (scene_round(level) <= 0) level = 0.0f;
}

void scene_typersprite_fade_bars(float speed) {
  fade_level(line_grey, 5.0f * speed);
  fade_level(band_rg, 2.0f * speed);
  fade_level(band_blue, 2.0f * speed);
}

void scene_typersprite_draw_bars() {
  if (exit_requested) scene_typersprite_fade_bars(title->frame_locked ? 1.0f : frame_speed);
  const float w = (float)window_width;
  unsigned char grey = (unsigned char)scene_round(line_grey);
  glColor3ub(grey, grey, grey);
  scene_flat_quad(0.0f, (float)line_upper, w, (float)line_upper + 2.0f);
  glColor3ub((unsigned char)scene_round(band_rg), (unsigned char)scene_round(band_rg),
             (unsigned char)scene_round(band_blue));
  scene_flat_quad(0.0f, (float)line_upper + 2.0f, w, (float)line_lower);
  glColor3ub(grey, grey, grey);
  scene_flat_quad(0.0f, (float)line_lower, w, (float)line_lower + 2.0f);
}

void scene_typersprite_message(UINT message, WPARAM, LPARAM) {
  if (message == WM_RBUTTONDOWN) {
    skip_flag = 1;
    // During the wait this sets the pace of the coming wipe; typing speeds up to 20, and a wipe
    // already running keeps its pace.
    if (typer_waiting) typer_chars_per_step = 5;
    else if (!typer_wiping) typer_chars_per_step = 20;
  } else if (message == WM_RBUTTONUP) {
    skip_flag = 0;
    if (!typer_wiping) typer_chars_per_step = 5;
  }
}

void scene_typersprite_loop_timers() {
  if (!title->frame_locked && shell_timer_elapsed(tick_timer, TICK_SECONDS)) {
    tick_held = 0;
    shell_timer_start(tick_timer);
  }
  if (typer_waiting && (skip_flag || right_button_down || shell_timer_elapsed(page_timer, PAGE_WAIT_SECONDS))) {
    typer_waiting = 0;
    typer_wiping = 1;
  }
  if (blink_held && shell_timer_elapsed(blink_timer, BLINK_SECONDS)) blink_held = 0;
  // Tested after the tick release above and before the next draw holds the tick again, so the fade
  // follows the ticks; from 1.0 it takes about 50 of them.
  if (exit_requested && scene_alpha > 0.0f && (title->frame_locked || !tick_held)) scene_alpha -= 0.02f;
}

int scene_typersprite_end_test() { return exit_requested && scene_alpha <= 0.0f; }

void scene_init() {
  if (!title->silent) {
    sc68host_load_tune();
    sc68host_open_output();
    sc68host_resume();
  }
  // The reset fills the text and sprite buffers before the textures are created.
  scene_typersprite_reset();
  shell_create_textures();
  scene_typersprite_layout();
  shell_timer_start(tick_timer);
  shell_timer_start(blink_timer);
}

int scene_draw() {
  scene_reset_frame(SCENE_RESET_CLEAR_THEN_STATES);
  scene_typersprite_draw_bars();
  scene_typersprite_typer();

  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glEnable(GL_ALPHA_TEST);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glBindTexture(GL_TEXTURE_2D, scene_textures[0]);
  if (text_dirty || exit_requested) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, TEXT_BUFFER_WIDTH, 256, GL_RGBA, GL_UNSIGNED_BYTE, text_buffer);
    text_dirty = 0;
  }
  const float l = (float)text_left, t = (float)text_top;
  if (!title->frame_locked) {
    // A black copy of the text one pixel right and two down serves as its shadow and must be drawn
    // before the white one.
    glColor4f(0.0f, 0.0f, 0.0f, scene_alpha);
    scene_textured_quad(0.625f, 0.25f, l + 1.0f, t + 2.0f, l + 641.0f, t + 514.0f);
  }
  glColor4f(1.0f, 1.0f, 1.0f, scene_alpha);
  scene_textured_quad(0.625f, 0.25f, l, t, l + 640.0f, t + 512.0f);
  scene_typersprite_draw_sprite();

  glDisable(GL_TEXTURE_2D);
  glDisable(GL_ALPHA_TEST);
  glDisable(GL_BLEND);
  return 1;
}

}  // namespace typersprite
