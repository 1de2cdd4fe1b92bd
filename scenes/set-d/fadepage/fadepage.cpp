// Faded text pages: the glyph writer, the two-frame tick, the print step with
// its fade and row colouring, the one-time picture conversion and the frame.
#include "fadepage.h"

#include <cstring>

#include "scene_common.h"
#include "scene_frame.h"
#include "wgl.h"

namespace fadepage {

// Writes text pages into a pixel buffer and shows it as one texture at double size. On every
// second tick the page is printed again in white, then the white pixels are recoloured row by row
// at the current fade level, so printing must come before colouring. The data's form decides the
// background, the menu handling and whether the result stays fixed after the fade. All progress
// sits in one state record, which the reset zeroes, and fadepage_data must be set before
// scene_init runs.
const FadePageData* fadepage_data = nullptr;
FadePageState fadepage_state;
int text_base_row = 0;
int picture_convert = 1;
unsigned char text_buffer[FADEPAGE_BUFFER_WIDTH * FADEPAGE_BUFFER_ROWS * 4];
static const RgbaBuffer TEXT_BUFFER = {text_buffer, FADEPAGE_BUFFER_WIDTH, FADEPAGE_BUFFER_ROWS};

// 17 i rising to 255, then falling back to 0 (the falling half is never reached).
const int fade_levels[32] = {0,   17,  34,  51,  68,  85,  102, 119, 136, 153, 170, 187, 204, 221, 238, 255,
                             255, 238, 221, 204, 187, 170, 153, 136, 119, 102, 85,  68,  51,  34,  17,  0};

// Must stay below 255, since colour_rows takes a blue value of 255 as the mark of a text pixel.
static int empty_blue() { return fadepage_data->form == FADEPAGE_MENU ? 34 : 17; }

void scene_fadepage_reset(const FadePageData* data) {
  fadepage_data = data;
  memset(&fadepage_state, 0, sizeof fadepage_state);
  fadepage_state.level = 255;
  picture_convert = 1;
  memset(text_buffer, 0, sizeof text_buffer);
  // Depends on fullscreen, so the display mode must be settled before the reset.
  text_base_row = fullscreen ? data->full_base_row : data->base_row;
}

void scene_fadepage_put_glyph(int x0, int y0, int x, int y, int glyph, int r, int g, int b) {
  const FadePageData* d = fadepage_data;
  // A code outside the font draws no glyph pixels, only the cell's background.
  const unsigned char* sheet = glyph >= 0 && glyph < d->font_glyphs ? d->font + 64 * glyph : nullptr;
  for (int gy = 0; gy < 8; gy++)
    for (int gx = 0; gx < 8; gx++) {
      // Clips the cell offset without the origin x0, y0. The limits are half the window because
      // the buffer is drawn at double size: a 640-wide window allows 320 columns.
      if (x + gx < 0 || x + gx >= window_width / 2 || y + gy < 0 || y + gy >= window_height / 2) continue;
      int px = x0 + x + gx, py = y0 + y + gy;
      if (sheet && sheet[gy * 8 + gx])
        rgba_put(TEXT_BUFFER, px, py, r, g, b, 255);
      else if (d->form != FADEPAGE_FROZEN)
        rgba_put(TEXT_BUFFER, px, py, 0, 0, empty_blue(), 255);
    }
}

// The page's text: its table entry, read only where the text holds a whole page.
static const char* page_text(int page_index) {
  const FadePageData* d = fadepage_data;
  // The index itself is not checked here, so it must lie within the page table.
  int page = d->page_table[page_index];
  int size = d->lines * FADEPAGE_COLUMNS;
  // The whole page must fit: page 2 needs 3 * size characters. Otherwise null is returned and
  // nothing is printed.
  if (page < 0 || (page + 1) * size > d->text_size) return nullptr;
  return d->text + page * size;
}

// Prints in full white every time, because the last colouring may have removed the blue 255 that
// marks text. Codes are shifted by 32, so a space is glyph 0.
static void print_page() {
  const char* text = page_text(fadepage_state.page_index);
  if (!text) return;
  for (int l = 0; l < fadepage_data->lines; l++)
    for (int c = 0; c < FADEPAGE_COLUMNS; c++)
      scene_fadepage_put_glyph(0, text_base_row, c * 8, l * FADEPAGE_LINE_PITCH,
                               (unsigned char)text[l * FADEPAGE_COLUMNS + c] - 32, 255, 255, 255);
}

// The trainer menu's values on text lines 7 to 10: three option flags, then the number.
static void print_menu_values() {
  // Padded to three characters so that a shorter value covers the old one, as "ON " does over
  // "OFF".
  static const char* const NUMBERS[4] = {"01 ", "02 ", "03 ", "04 "};
  for (int j = 1; j <= FADEPAGE_OPTIONS; j++) {
    const char* value = j < 4 ? (fadepage_state.options[j] ? "ON " : "OFF") : NUMBERS[fadepage_state.number_choice & 3];
    // Flags start at text column 26, the number at column 28.
    int o = j < 4 ? 0 : 2;
    for (int k = 0; k < 3; k++)
      scene_fadepage_put_glyph((26 + o) * 8, text_base_row + (j + 6) * FADEPAGE_LINE_PITCH, k * 8, 0,
                               (unsigned char)value[k] - 32, 255, 255, 255);
  }
}

static void colour_rows(int level) {
  const FadePageData* d = fadepage_data;
  // In the menu form the colour table starts 10 rows above the text.
  int top = d->form == FADEPAGE_MENU ? text_base_row - 10 : text_base_row;
  for (int k = 0; k < FADEPAGE_COLOUR_ROWS; k++) {
    int row = top + k;
    if (row < 0 || row >= FADEPAGE_BUFFER_ROWS) continue;
    // The colours repeat down the page when there are fewer than rows; the count must not be zero.
    const unsigned char* c = d->row_colours + 3 * (k % d->row_colour_count);
    for (int x = 0; x < FADEPAGE_COLUMNS * 8; x++) {
      unsigned char* p = rgba_pixel(TEXT_BUFFER, x, row);
      // Blue 255 selects the freshly printed glyph pixels and spares the background.
      if (p[2] != 255) continue;
      // The level is a bit mask, not a factor: 204 becomes 68 at level 119 and 136 at level 136.
      // Level 255 gives the plain row colour.
      p[0] = (unsigned char)(level & c[0]);
      p[1] = (unsigned char)(level & c[1]);
      p[2] = (unsigned char)(level & c[2]);
      p[3] = 255;
    }
  }
}

void scene_fadepage_print_step() {
  FadePageState& s = fadepage_state;
  const int menu = fadepage_data->form == FADEPAGE_MENU;
  if (menu) {
    text_base_row = fullscreen ? fadepage_data->full_base_row : fadepage_data->base_row;
    // An open menu pins the page, and below it also skips the fade, so it is shown at full level.
    if (s.menu_shown) s.page_index = FADEPAGE_MENU_PAGE;
  }
  print_page();
  if (menu && s.menu_shown) print_menu_values();

  int level = 255;
  if (!s.fade_hold && !(menu && s.menu_shown)) {
    // Counts up before reading, so a fade starts at 17 and reaches 255 on its 15th step. The step
    // then returns to 0 for the next fade, and the hold keeps the level at 255 while it is
    // non-zero.
    s.fade_step = (s.fade_step + 1) % 32;
    level = fade_levels[s.fade_step];
    if (level == 255) {
      s.fade_hold = FADEPAGE_HOLD;
      s.hold_restart = 1;
      s.fade_step = 0;
      s.advance = 1;
    }
  }
  // Waits for the first dim step after the hold. The old page has already been printed by then, so
  // it shows once more at level 17 and the other page follows on the next step.
  if (level != 255 && s.advance && fadepage_data->switching == 2 && !(menu && s.menu_shown)) {
    s.page_index = (s.page_index + 1) % 2;
    s.advance = 0;
  }
  s.level = level;
  colour_rows(level);
}

void scene_fadepage_tick() {
  if (display_pending) return;
  // Once at full brightness the frozen form prints no more while the hold is set.
  if (fadepage_data->form == FADEPAGE_FROZEN && fadepage_state.fade_hold) return;
  // Alternates between 0 and 1, so a fade of 15 steps takes 30 counted ticks.
  if (fadepage_state.print_counter == 1) {
    scene_fadepage_print_step();
    fadepage_state.print_counter = 0;
  } else {
    fadepage_state.print_counter++;
  }
}

void scene_fadepage_convert_picture() {
  const FadePageData* d = fadepage_data;
  if (!picture_convert || !d->picture) return;
  const int frozen = d->form == FADEPAGE_FROZEN;
  // The smaller of the two row counts applies, so the source is not read past its end.
  for (int y = 0; y < d->picture_placed_rows && y < d->picture_rows; y++)
    for (int x = 0; x < 320; x++) {
      const unsigned char* w = d->picture + 4 * (x + y * 320);
      int row = d->picture_top + y;
      // A pixel with four zero bytes becomes background, except in the frozen form, where it stays
      // black. The fourth byte is otherwise ignored and the result is opaque.
      if (!frozen && !w[0] && !w[1] && !w[2] && !w[3])
        rgba_put(TEXT_BUFFER, x, row, 0, 0, empty_blue(), 255);
      else
        rgba_put(TEXT_BUFFER, x, row, w[0], w[1], w[2], 255);
    }
  picture_convert = 0;
}

void scene_fadepage_toggle_option(int n) {
  FadePageState& s = fadepage_state;
  // Options count from 1, and presses are ignored while the menu is closed.
  if (!s.menu_shown || n < 1 || n > FADEPAGE_OPTIONS) return;
  s.last_option = n;
  s.options[n] ^= 1;
  // Option 4 also steps its number through 0 to 3 and round again; the menu prints that number,
  // not the flag.
  if (n == 4) s.number_choice = (s.number_choice + 1) % 4;
}

void scene_init() {
  // Passes the current data back in to clear the state and arm the picture conversion again.
  scene_fadepage_reset(fadepage_data);
  shell_create_textures();
  centre_x = (window_width - 640) / 2;
  centre_y = (window_height - 512) / 2;
  if (fullscreen) {
    // Replaces the centred value, which for 480 rows would be -16, so the top of the picture stays
    // on screen.
    centre_y = 0;
    // While this is non-zero the tick returns at once and the fade does not begin.
    display_pending = 64;
  }
}

int scene_draw() {
  const int frozen = fadepage_data->form == FADEPAGE_FROZEN;
  scene_reset_frame(SCENE_RESET_CLEAR_THEN_STATES_ORTHO, 0.0f, 0.0f, frozen ? 0.0f : 0.065f);

  // The frozen form stops uploading once at full brightness; the frame that
  // reaches it still shows it.
  const int upload = !frozen || !fadepage_state.fade_hold;
  scene_fadepage_tick();

  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glEnable(GL_ALPHA_TEST);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glBindTexture(GL_TEXTURE_2D, scene_textures[0]);
  if (upload)
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, FADEPAGE_BUFFER_WIDTH, 256, GL_RGBA, GL_UNSIGNED_BYTE, text_buffer);
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  scene_textured_quad(0.625f, 0.5f, (float)centre_x, (float)centre_y, (float)(centre_x + 640),
                      (float)(centre_y + 512));
  // Runs after the upload, so the picture first reaches the screen with the next frame's upload.
  scene_fadepage_convert_picture();

  glDisable(GL_TEXTURE_2D);
  glDisable(GL_ALPHA_TEST);
  glDisable(GL_BLEND);
  return 1;
}

}  // namespace fadepage
