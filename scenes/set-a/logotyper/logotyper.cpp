/*
 * Draws two stacked textures, a paletted logo and a page of typed text, driven by one small set of
 * flags. In a frame scene_draw types into text_buffer first, then the logo's pulse advances,
 * logo_buffer is repainted while a fade runs and uploaded if it changed, and the text is blended
 * over it. The end of a page stops the typer and starts the pulse; the loop timers or a right
 * click release the typer again through typer_stopped and clear_request. title must be set before
 * scene_init, since the reset reads the logo and palette through it.
 */
#include "logotyper.h"

#include <cstring>

#include "sc68host.h"
#include "scene_frame.h"
#include "wgl.h"
#include "win32.h"

namespace logotyper {

const LogoTitle* title = nullptr;

unsigned char logo_buffer[512 * 512 * 4];
unsigned char text_buffer[512 * 512 * 4];
unsigned char logo_indices[SCREEN_WIDTH * SCREEN_HEIGHT];
unsigned char palette[PALETTE_ENTRIES][3];
static const RgbaBuffer LOGO = {logo_buffer, 512, 512};
static const RgbaBuffer TEXT = {text_buffer, 512, 512};
static const unsigned char TEXT_COLOUR[3] = {119, 119, 119};

int page, read_position, column, line;
int typer_stopped, clear_request;
float typer_accumulator;
int fading_down, fading_up;
// Pulses still to start after the running one: 2 at a page end, so three in all.
signed char pulses_to_come;
// Set when a pulse is over and another is due; pulse_timer then measures the gap.
int pulse_done;
float pulse_accumulator;
// Red and green of the pulsing entry, 0 to 255; its blue stays at 255.
int pulse_level;
int logo_dirty;
FrameTimer page_timer, pulse_timer;
int quad_width, quad_x, text_top, text_height;

// The drawn logo's white moves to the entry that pulses (indices swapped).
static void load_logo() {
  memset(palette, 0, sizeof palette);
  int entries = title->palette_entries < PALETTE_ENTRIES ? title->palette_entries : PALETTE_ENTRIES;
  memcpy(palette, title->palette, (size_t)entries * 3);
  // Without a pure white entry this default makes the swap and the remap change nothing; with
  // several, the last one counts.
  int white = PULSE_ENTRY;
  for (int i = 0; i < entries; i++)
    if (palette[i][0] == 255 && palette[i][1] == 255 && palette[i][2] == 255) white = i;
  // Colours and pixel indices are exchanged together, so the picture looks the same: with white at
  // 1, pixels of 1 become 10 and pixels of 10 become 1.
  for (int k = 0; k < 3; k++) {
    unsigned char t = palette[white][k];
    palette[white][k] = palette[PULSE_ENTRY][k];
    palette[PULSE_ENTRY][k] = t;
  }
  for (int i = 0; i < SCREEN_WIDTH * SCREEN_HEIGHT; i++) {
    int index = title->logo[i] % PALETTE_ENTRIES;
    if (index == white) index = PULSE_ENTRY;
    else if (index == PULSE_ENTRY) index = white;
    logo_indices[i] = (unsigned char)index;
  }
}

void scene_logotyper_reset() {
  page = read_position = column = line = 0;
  typer_stopped = clear_request = 0;
  typer_accumulator = 0.0f;
  fading_down = fading_up = 0;
  pulses_to_come = 1;
  pulse_done = 0;
  pulse_accumulator = 0.0f;
  // Zero pixels have alpha 0, so the logo shows through an empty page.
  memset(text_buffer, 0, sizeof text_buffer);
  load_logo();
  // Has to come before scene_logo_to_rgba, which takes the entry's red and green from it.
  pulse_level = 255;
  palette[PULSE_ENTRY][0] = palette[PULSE_ENTRY][1] = palette[PULSE_ENTRY][2] = 255;
  scene_logo_to_rgba();
}

void scene_logotyper_layout() {
  quad_width = fullscreen ? 750 : window_width;
  if (quad_width > window_width) quad_width = window_width;  // never left of the window
  quad_x = (window_width - quad_width) / 2;
  // The text starts at logo row 56 of 256 and its 200 rows reach the bottom: a height of 480 gives
  // top 105 and height 375.
  text_top = window_height * 112 / 512;
  text_height = window_height * 400 / 512;
}

void scene_logo_to_rgba() {
  palette[PULSE_ENTRY][0] = palette[PULSE_ENTRY][1] = (unsigned char)pulse_level;
  palette[PULSE_ENTRY][2] = 255;
  for (int y = 0; y < SCREEN_HEIGHT; y++)
    for (int x = 0; x < SCREEN_WIDTH; x++) {
      const unsigned char* c = palette[logo_indices[y * SCREEN_WIDTH + x]];
      rgba_put(LOGO, x, y, c[0], c[1], c[2], 255);
    }
  logo_dirty = 1;
}

float scene_logotyper_step() {
  if (!fast_frame) return 1.0f;
  if (display_refresh == design_refresh && vsync) return frame_speed;
  return frame_speed * 0.5f;
}

void scene_logotyper_print_glyph(int x, int y, int glyph) {
  // Codes below 32 or past the font draw nothing, though the typer still moves on a column.
  if (glyph < 0 || glyph >= title->font_glyphs) return;
  const unsigned char* src = title->font + (size_t)glyph * 64;
  for (int row = 0; row < 8; row++)
    for (int col = 0; col < 8; col++) {
      int px = x + col, py = y + row;
      if (px < 0 || py < 0 || px >= TEXT_WIDTH || py >= TEXT_HEIGHT) continue;
      // Unset pixels are written as transparent, so a glyph replaces its whole cell.
      if (src[row * 8 + col] == 1) rgba_put(TEXT, px, py, TEXT_COLOUR[0], TEXT_COLOUR[1], TEXT_COLOUR[2], 255);
      else rgba_put(TEXT, px, py, 0, 0, 0, 0);
    }
}

void scene_logotyper_type_one() {
  if (typer_stopped) return;
  // Clearing takes an act of its own, before the first character of the next page.
  if (clear_request) {
    memset(text_buffer, 0, sizeof text_buffer);
    clear_request = 0;
    return;
  }
  // A '~' moves the position by 39, so it can pass the page's end: the page
  // ends at its end or beyond.
  if (read_position < PAGE_CHARS) {
    // A full row costs one more act that only wraps: 600 plain characters take 600 + 14 acts, and
    // the 615th ends the page.
    if (column < PAGE_COLUMNS) {
      char c = title->pages[page * PAGE_CHARS + read_position];
      if (c != '~') {
        scene_logotyper_print_glyph(8 * column, 10 * line, (unsigned char)c - 32);
        read_position++;
        column++;
      } else {
        read_position += 39;
        column = 0;
        line++;
      }
    } else {
      column = 0;
      line++;
    }
    return;
  }
  pulses_to_come = 2;
  fading_down = 1;
  fading_up = 0;
  typer_stopped = 1;
  shell_timer_start(page_timer);
  column = line = read_position = 0;
  // Moves on at once, while the finished text stays in text_buffer until the clear.
  page = (page + 1) % PAGE_COUNT;
}

// An accumulator acts when it reaches 1 (rounded), then starts again.
static int accumulate(float& accumulator, float step) {
  accumulator += step;
  if (scene_round(accumulator) < 1) return 0;
  // The excess is dropped, not carried over, so a step of 3 still gives one act.
  accumulator = 0.0f;
  return 1;
}

void scene_logotyper_typer(float step) {
  if (accumulate(typer_accumulator, step)) scene_logotyper_type_one();
}

// From 255 the level falls in 51 acts to 0, takes one act to turn, climbs in 51 and takes one to
// end: 104 acts a pulse.
void scene_logotyper_pulse(float step) {
  if (!accumulate(pulse_accumulator, step) || (!fading_down && !fading_up)) return;
  if (fading_down) {
    // Testing for exactly 0 and 255 works because the level moves by 5 and 255 is 51 * 5.
    if (pulse_level != 0) {
      pulse_level -= 5;
    } else {
      pulse_level = 0;
      fading_down = 0;
      fading_up = 1;
    }
  } else if (fading_up) {
    if (pulse_level == 255) {
      fading_up = 0;
      if (pulses_to_come > 0) {
        pulse_done = 1;
        shell_timer_start(pulse_timer);
      }
    } else {
      pulse_level += 5;
    }
  }
  scene_logo_to_rgba();
}

void scene_logotyper_draw_logo() {
  scene_logotyper_pulse(scene_logotyper_step());
  glBindTexture(GL_TEXTURE_2D, scene_textures[0]);
  if (logo_dirty) {
    // Rows go up at the buffer's full width of 512; the quad shows 320 of them across, 0.625 of
    // the texture.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 512, SCREEN_HEIGHT, GL_RGBA, GL_UNSIGNED_BYTE, logo_buffer);
    logo_dirty = 0;
  }
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  scene_textured_quad(0.625f, 0.5f, (float)quad_x, 0.0f, (float)(quad_x + quad_width), (float)window_height);
}

void scene_logotyper_loop_timers() {
  if (typer_stopped && shell_timer_elapsed(page_timer, PAGE_SECONDS)) {
    typer_stopped = 0;
    clear_request = 1;
  }
  // Tested after the page timer, so a page released in this pass starts no further pulse.
  if (pulse_done && typer_stopped && shell_timer_elapsed(pulse_timer, PULSE_SECONDS)) {
    pulse_done = 0;
    if (pulses_to_come > 0) {
      fading_down = 1;
      pulses_to_come--;
    }
  }
}

void scene_logotyper_message(UINT message, WPARAM, LPARAM) {
  if (message == WM_RBUTTONDOWN && typer_stopped) {
    typer_stopped = 0;
    clear_request = 1;
  }
}

void scene_init() {
  sc68host_load_tune();
  sc68host_open_output();
  sc68host_resume();
  scene_logotyper_reset();
  shell_create_textures();
  scene_logotyper_layout();
}

int scene_draw() {
  scene_reset_frame(SCENE_RESET_CLEAR_THEN_STATES);
  // Typing comes before the upload below, so a new character shows in the same frame.
  scene_logotyper_typer(scene_logotyper_step());
  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glEnable(GL_ALPHA_TEST);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  scene_logotyper_draw_logo();
  glBindTexture(GL_TEXTURE_2D, scene_textures[1]);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 512, TEXT_HEIGHT, GL_RGBA, GL_UNSIGNED_BYTE, text_buffer);
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  scene_textured_quad(0.625f, 0.390625f, (float)quad_x, (float)text_top, (float)(quad_x + quad_width),
       (float)(text_top + text_height));
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_ALPHA_TEST);
  glDisable(GL_BLEND);
  return 1;
}

}  // namespace logotyper
