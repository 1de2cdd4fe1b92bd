// Wiped picture pages: the glyph writer that pushes a glyph's left columns to
// the right of its cell, the picture conversion, the tint and wipe steps and
// the frame of three textured bands.
#include "wipepage.h"

#include <cstring>

#include "scene_common.h"
#include "scene_frame.h"
#include "wgl.h"

namespace wipepage {

// Builds pictures and text in one RGBA buffer and shows it as three stacked bands, with the text
// band tinted separately. scene_init resets the state, converts the pictures and prints the page;
// after that scene_draw calls scene_wipepage_step before uploading, so a reprinted page appears in
// the same frame. Tint and wipe share step_wait, which lets only one of them advance per step.
// Requests set in wipepage_state start the wipe, which ends in either the other page or the
// fade-out.
const WipePageData* wipepage_data = nullptr;
WipePageState wipepage_state;
int picture_rows = WIPEPAGE_PICTURE_ROWS, strip_row = 232, text_base_row = 96;
unsigned char text_buffer[WIPEPAGE_BUFFER_WIDTH * WIPEPAGE_BUFFER_ROWS * 4];
static const RgbaBuffer TEXT_BUFFER = {text_buffer, WIPEPAGE_BUFFER_WIDTH, WIPEPAGE_BUFFER_ROWS};

// (17 k, 34 k, 34 k); the last entry marks the end and is never shown.
const unsigned char tint_sequence[8][3] = {{0, 0, 0},     {17, 34, 34},  {34, 68, 68},    {51, 102, 102},
                                           {68, 136, 136}, {85, 170, 170}, {102, 204, 204}, {119, 238, 238}};
static const unsigned char FINAL_TINT[3] = {153, 255, 221};

// Needs fullscreen to be settled, since the row layout is chosen from it. A title with its own
// strip picture keeps the 90-row top even in full screen.
void scene_wipepage_reset(const WipePageData* d) {
  wipepage_data = d;
  WipePageState& s = wipepage_state;
  memset(&s, 0, sizeof s);
  s.tint_running = 1;
  s.glyph_columns = 8;
  s.page_alpha = 1.0f;
  memset(text_buffer, 0, sizeof text_buffer);
  picture_rows = fullscreen && !d->strip ? d->full_picture_rows : WIPEPAGE_PICTURE_ROWS;
  strip_row = fullscreen ? 219 : 232;
  text_base_row = fullscreen ? d->full_base_row : d->base_row;
}

// The whole cell is first painted opaque black, which erases the previous step. x0 moves only the
// glyph: with 5 columns left it is 3, so glyph columns 0 to 4 land in cell columns 3 to 7.
void scene_wipepage_put_glyph(int x0, int y0, int x, int y, int glyph, int r, int g, int b) {
  const WipePageData* d = wipepage_data;
  const unsigned char* sheet = glyph >= 0 && glyph < d->font_glyphs ? d->font + 64 * glyph : nullptr;
  for (int gy = 0; gy < 8; gy++) {
    for (int i = 0; i < 8; i++) rgba_put(TEXT_BUFFER, x + i, y0 + y + gy, 0, 0, 0, 255);
    for (int gx = 0; gx < wipepage_state.glyph_columns && gx < 8; gx++) {
      if (x + gx < 0 || x + gx >= window_width / 2 || y + gy < 0 || y + gy >= window_height / 2) continue;
      if (sheet && sheet[gy * 8 + gx]) rgba_put(TEXT_BUFFER, x0 + x + gx, y0 + y + gy, r, g, b, 255);
    }
  }
}

void scene_wipepage_print_page() {
  const WipePageData* d = wipepage_data;
  const int page = d->pages > 1 ? wipepage_state.page_index : 0;
  const int size = d->lines * WIPEPAGE_COLUMNS;
  // With 10 lines a page has 400 characters, so page 1 needs a text_size of at least 800;
  // otherwise the buffer keeps its old text.
  if ((page + 1) * size <= d->text_size) {  // only a whole page of the text
    const char* text = d->text + page * size;
    for (int l = 0; l < d->lines; l++)
      for (int c = 0; c < WIPEPAGE_COLUMNS; c++)
        scene_wipepage_put_glyph(8 - wipepage_state.glyph_columns, text_base_row, c * 8, l * WIPEPAGE_LINE_PITCH,
                                 (unsigned char)text[l * WIPEPAGE_COLUMNS + c] - 32, 255, 255, 255);
  }
  // This also sends the pictures, because scene_wipepage_convert_picture sets no upload flag;
  // scene_init therefore prints after converting.
  wipepage_state.upload = 1;
}

// Picture row `row` into buffer row `to`; index 0 stays transparent unless opaque.
static void convert_row(const unsigned char* rows, int row, int to, int opaque) {
  const WipePageData* d = wipepage_data;
  for (int x = 0; x < 320; x++) {
    int index = rows[row * 320 + x];
    if (!opaque && index == 0) continue;
    // An index beyond the palette takes colour 0.
    const unsigned char* c = index < d->palette_colours ? d->palette + 3 * index : d->palette;
    // The picture covers columns 13 to 332, but the bands show only 0 to 319, so its last 13
    // columns stay out of view.
    rgba_put(TEXT_BUFFER, WIPEPAGE_PICTURE_X + x, to, c[0], c[1], c[2], 255);
  }
}

void scene_wipepage_convert_picture() {
  const WipePageData* d = wipepage_data;
  if (!d->strip) {
    // In a single picture the strip rows follow directly after the top rows; rows past the end of
    // the data are skipped.
    const int start = fullscreen ? d->full_start_row : 0;
    for (int y = 0; y < picture_rows; y++)
      if (start + y < d->picture_data_rows) convert_row(d->picture, start + y, y, 1);
    for (int y = 0; y < WIPEPAGE_STRIP_ROWS; y++)
      if (start + picture_rows + y < d->picture_data_rows)
        convert_row(d->picture, start + picture_rows + y, strip_row + y, 0);
  } else {
    for (int y = 0; y < WIPEPAGE_PICTURE_ROWS; y++) convert_row(d->picture, y, y, 1);
    for (int y = 0; y < WIPEPAGE_STRIP_ROWS; y++) convert_row(d->strip, y, strip_row + y, 1);
  }
}

static void wipe_step() {
  WipePageState& s = wipepage_state;
  // The count drops before printing, so the first step already shows 7 columns and the eighth
  // leaves blank cells.
  s.glyph_columns--;
  scene_wipepage_print_page();
  s.step_wait = 1;
  s.step_restart = 1;
}

// The tint comes first and sets step_wait, so a wipe requested during the tint-in waits until the
// final colour is reached.
void scene_wipepage_step() {
  WipePageState& s = wipepage_state;
  if (display_pending) return;
  if (s.tint_running && !s.step_wait) {
    const unsigned char* e = tint_sequence[s.tint_index];
    // Entries 0 to 6 are each held for a step; the next pass sets the final colour without a wait.
    if (s.tint_index >= 7) {
      s.tint_running = 0;
      memcpy(s.tint_colour, FINAL_TINT, 3);
    } else {
      memcpy(s.tint_colour, e, 3);
      s.tint_index++;
      s.step_wait = 1;
      s.step_restart = 1;
    }
  }
  if (wipepage_data->input == WIPEPAGE_INPUT_TWO_PAGES && (s.page1_request || s.page0_request)) {
    // Page 1 wins if both requests are set; the other stays pending and is served afterwards. An
    // exit request also waits, since this branch returns early.
    int* request = s.page1_request ? &s.page1_request : &s.page0_request;
    if (s.step_wait) return;
    if (s.glyph_columns > 0) {
      wipe_step();
      return;
    }
    // The tint goes to black before the new page is printed, so the page does not flash up in the
    // old colour.
    memset(s.tint_colour, 0, 3);
    s.tint_index = 0;
    s.glyph_columns = 8;
    s.page_index = request == &s.page1_request ? 1 : 0;
    scene_wipepage_print_page();
    s.tint_running = 1;
    s.step_wait = 0;
    *request = 0;
    return;
  }
  if (!s.exit_request || s.scene_done) return;
  if (!s.step_wait && s.glyph_columns > 0) wipe_step();
  if (s.glyph_columns < 0) s.glyph_columns = 0;
  if (s.glyph_columns != 0) return;
  // The fade starts only when all letters are gone. The alpha may dip below zero for one frame;
  // the next call sets it to 0 and reports the end.
  if (s.page_alpha > 0.0f) {
    s.page_alpha -= (float)frame_time;
  } else {
    s.page_alpha = 0.0f;
    s.scene_done = 1;
  }
}

void scene_init() {
  scene_wipepage_reset(wipepage_data);
  shell_create_textures();
  centre_x = (window_width - 640) / 2;
  centre_y = (window_height - 512) / 2;
  if (fullscreen) {
    centre_y = 0;
    // scene_wipepage_step does nothing while this is nonzero, so the tint-in waits too.
    display_pending = 64;
  }
  scene_wipepage_convert_picture();
  scene_wipepage_print_page();
}

// Buffer rows top .. bottom as one quad, twice their height on screen.
static void band(int top, int bottom) {
  const float x0 = (float)centre_x, x1 = (float)(centre_x + 640);
  const float y0 = (float)(centre_y + 2 * top), y1 = (float)(centre_y + 2 * bottom);
  const float v0 = top / 512.0f, v1 = bottom / 512.0f;
  glTexCoord2f(0.0f, v0);
  glVertex2f(x0, y0);
  glTexCoord2f(0.625f, v0);
  glVertex2f(x1, y0);
  glTexCoord2f(0.625f, v1);
  glVertex2f(x1, y1);
  glTexCoord2f(0.0f, v1);
  glVertex2f(x0, y1);
}

int scene_draw() {
  WipePageState& s = wipepage_state;
  scene_reset_frame(SCENE_RESET_CLEAR_THEN_STATES_ORTHO, 0.0f, 0.0f, wipepage_data->blue_clear ? 0.065f : 0.0f);
  scene_wipepage_step();
  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glEnable(GL_ALPHA_TEST);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glBindTexture(GL_TEXTURE_2D, scene_textures[0]);
  if (s.upload) {
    // 256 rows are enough: the strip ends at row 254, or at 241 in full screen.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, WIPEPAGE_BUFFER_WIDTH, 256, GL_RGBA, GL_UNSIGNED_BYTE, text_buffer);
    s.upload = 0;
  }
  const int top_rows = wipepage_data->strip ? WIPEPAGE_PICTURE_ROWS : picture_rows;
  glBegin(GL_QUADS);
  // Only the pictures use page_alpha; the text band stays opaque because its letters are already
  // wiped when the fade begins.
  glColor4f(1.0f, 1.0f, 1.0f, s.page_alpha);
  band(0, top_rows);
  band(strip_row, strip_row + WIPEPAGE_STRIP_ROWS);
  glColor4f(s.tint_colour[0] / 255.0f, s.tint_colour[1] / 255.0f, s.tint_colour[2] / 255.0f, 1.0f);
  // This band fills exactly the rows between the picture and the strip, so the three meet without
  // a gap.
  band(top_rows, strip_row);
  glEnd();
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_ALPHA_TEST);
  glDisable(GL_BLEND);
  return 1;
}

}  // namespace wipepage
