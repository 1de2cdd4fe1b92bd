// The mouse trainer menu: measuring and printing the pages, the option rows
// and their state texts, the fades, and the frame.
#include "mousemenu.h"

#include <cstring>

#include "sc68host.h"
#include "scene_frame.h"
#include "scene_pages.h"
#include "wgl.h"

namespace mousemenu {

using namespace menucore;

// Runs a two-page menu drawn from a single text buffer: page 0 holds the options, page 1 follows
// when the leave row is pressed. The button handlers only change options or raise fade flags;
// scene_trainer_step, called once a frame from scene_draw, moves the colours and does the page
// changes when a fade ends. Glyphs are printed into text_buffer, and texture_dirty tells
// scene_draw to upload them. trainer_data has to be set before any of this runs.
const TrainerData* trainer_data = nullptr;

unsigned char text_buffer[TM_BUFFER_W * TM_BUFFER_ROWS * 4];
const RgbaBuffer TEXT_BUFFER = {text_buffer, TM_BUFFER_W, TM_BUFFER_ROWS};
int texture_dirty = 1;
const char* text_pages[TM_PAGES];
int page_line_x[TM_PAGES * TM_LINE_SLOTS];

MenuFade fade;
int music_flag = 1;
int tune_started = 0;

namespace {

// Up only switches on, so the left button gives YES and the right button NAH. The rows here are
// toggles or the fixed leave row, so the counter format goes unused.
const MenuForm TRAINER_FORM = {"YES", "NAH", "%02d ", 0, 1, scene_trainer_draw_state};

void clear_page_rows() { memset(text_buffer, 0, (size_t)TM_BUFFER_W * TM_PAGE_ROWS * 4); }

int option_rows() {
  int n = trainer_data->option_rows;
  return n < 1 ? 1 : n > MAX_OPTIONS ? MAX_OPTIONS : n;
}

// All rows but the last are on/off options; the last is the leave row.
void reset_options() {
  int max[MAX_OPTIONS];
  // With four rows, 0 to 2 are toggles and row 3 gets -1, which the option operations leave
  // undrawn.
  for (int r = 0; r < MAX_OPTIONS; r++) max[r] = r == option_rows() - 1 ? -1 : 0;
  menu_reset(&TRAINER_FORM, option_rows(), max, nullptr, nullptr);
}

void reset_and_measure() {
  memset(text_buffer, 0, sizeof text_buffer);
  memset(page_line_x, 0, sizeof page_line_x);
  // Both colours start at 255, a white screen. The fade state has to be set before
  // scene_trainer_measure, which prints the page that fade.page_index names.
  fade = MenuFade{255.0f, 255.0f, 1, 0, 0, 0, 0, 0};
  texture_dirty = 1;
  reset_options();
  // The page starts come before measuring, which reads text_pages.
  scene_page_starts(trainer_data->pages, TM_PAGES, text_pages);
  scene_trainer_measure();
}

void place() {
  centre_x = fullscreen ? 0 : (window_width - 640) / 2;
  centre_y = fullscreen ? 0 : (window_height - 512) / 2;
}

}  // namespace

int menu_top() { return TM_LINE_PITCH * trainer_data->first_option_line; }
int last_row() { return option_rows() - 1; }

// Measures the lines of all pages at once, so a later page change needs only a print.
void scene_trainer_measure() {
  for (int p = 0; p < TM_PAGES; p++)
    scene_page_centre_lines(text_pages[p], '@', TM_COLUMNS, TM_GLYPH, TM_LINE_SLOTS, page_line_x + p * TM_LINE_SLOTS,
                            false);
  scene_trainer_print();
}

void scene_trainer_put_glyph(int x, int y, int dx, int dy, int glyph) {
  if (glyph < 0 || glyph >= TM_GLYPHS) return;
  const unsigned char* sheet = trainer_data->font + glyph * TM_GLYPH;
  for (int row = 0; row < TM_GLYPH; row++) {
    int r = y + dy + row;
    if (r < 0 || r >= TM_PAGE_ROWS) continue;
    for (int column = 0; column < TM_GLYPH; column++) {
      int c = x + dx + column;
      if (c < 0 || c >= TM_PAGE_W) continue;
      // Clear pixels are written too, as transparent black, so a glyph fully replaces the one
      // beneath it.
      memset(rgba_pixel(TEXT_BUFFER, c, r), sheet[row * TM_FONT_W + column] ? 255 : 0, 4);
    }
  }
}

void scene_trainer_print() {
  const int p = fade.page_index;
  scene_page_walk(text_pages[p], '@', TM_LINE_SLOTS, [&](int line, int column, int glyph) {
    scene_trainer_put_glyph(page_line_x[p * TM_LINE_SLOTS + line], 0, column * TM_GLYPH, line * TM_LINE_PITCH, glyph);
  });
}

void scene_trainer_draw_state() {
  const char* text = menu_state_text(menu_edit_row);
  const int line = trainer_data->first_option_line + menu_edit_row;
  // A line past the measured slots has no stored start and uses 0.
  const int x = line < TM_LINE_SLOTS ? page_line_x[fade.page_index * TM_LINE_SLOTS + line] : 0;
  // Both words have three letters, so YES and NAH overwrite each other without clearing the field
  // first.
  for (int i = 0; i < 3 && text[i]; i++)
    scene_trainer_put_glyph(x + trainer_data->state_offset + i * TM_GLYPH, line * TM_LINE_PITCH, 0, 0,
                            (unsigned char)text[i] - 32);
  texture_dirty = 1;
}

void scene_trainer_option_left(int row) { scene_menu_option_up(row); }
void scene_trainer_option_right(int row) { scene_menu_option_down(row); }

void scene_trainer_pick_row() { menu_row = menu_pick_row(cursor_y, menu_top(), 2 * TM_LINE_PITCH, last_row()); }

void scene_trainer_step() {
  const float s = (float)trainer_data->fade_factor * frame_speed;
  MenuFade& f = fade;
  // The flags are tested in a fixed order and one fade runs per frame. Down goes from white to the
  // page's blue, up returns to white, and black ends the program.
  if (f.fade_down) {
    if (scene_round(f.blue) > TM_BLUE_DOWN) f.blue -= s;
    else f.blue = TM_BLUE_DOWN;
    if (scene_round(f.grey) > 0) {
      f.grey -= s;
    } else if (f.blue == TM_BLUE_DOWN) {
      f.grey = 0.0f;
      f.fade_down = 0;
      // The options accept clicks only once page 0 has fully appeared.
      if (f.page_index == 0) f.menu_active = 1;
    }
  } else if (f.fade_up) {
    if (scene_round(f.blue) < 255) f.blue += s;
    else f.blue = 255.0f;
    if (scene_round(f.grey) < 255 || f.blue != 255.0f) {
      f.grey += s;
    } else {
      f.grey = 255.0f;
      f.fade_up = 0;
      texture_dirty = 1;
      // The page is replaced at full white, where its white letters cannot be seen. After page 1
      // the buffer stays empty, so the fade to black shows no text.
      clear_page_rows();
      if (f.page_index == 0) {
        f.page_index = 1;
        scene_trainer_print();
        f.fade_down = 1;
      } else {
        f.fade_black = 1;
        // Raised together with fade_black, so scene_trainer_closed stays 0 until the screen is
        // black.
        f.quit_request = 1;
      }
    }
  } else if (f.fade_black) {
    if (scene_round(f.blue) > 0) f.blue -= s;
    else f.blue = 0.0f;
    if (scene_round(f.grey) > 0) {
      f.grey -= s;
    } else if (f.blue == 0.0f) {
      f.grey = 0.0f;
      f.fade_black = 0;
    }
  }
}

void scene_trainer_left_button() {
  if (fade.menu_active) {
    if (menu_row == last_row()) {
      fade.menu_active = 0;
      fade.fade_up = 1;
    } else {
      scene_trainer_option_left(menu_row);
    }
  } else if (!fade.fade_down) {
    fade.fade_up = 1;
  }
}

void scene_trainer_right_button() {
  if (!fade.menu_active) return;
  // On the leave row both buttons do the same.
  if (menu_row == last_row()) scene_trainer_left_button();
  else scene_trainer_option_right(menu_row);
}

int scene_trainer_closed() { return fade.quit_request && !fade.fade_black; }

// The same preparation as scene_init without the tune and the textures, so it needs no GL context.
void scene_trainer_setup() {
  reset_and_measure();
  place();
}

void scene_init() {
  tune_started = 0;
  // A title without a tune leaves tune_started at 0.
  if (trainer_data->tune) {
    sc68host_start(trainer_data->tune, trainer_data->tune_size);
    tune_started = 1;
  }
  reset_and_measure();
  shell_create_textures();
  place();
}

int scene_draw() {
  glClearColor(fade.grey / 255.0f, fade.grey / 255.0f, fade.blue / 255.0f, 0.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  scene_trainer_pick_row();
  // Stepped before the upload, so a page printed at the end of a fade is shown in this same frame.
  scene_trainer_step();
  scene_blend_on();
  glBindTexture(GL_TEXTURE_2D, scene_textures[0]);
  // Must stay ahead of glBegin, since GL does not allow texture uploads between glBegin and glEnd.
  scene_upload_if_dirty(&texture_dirty, text_buffer, TM_BUFFER_W, TM_PAGE_ROWS);
  const float x = (float)centre_x, y = (float)centre_y;
  glBegin(GL_QUADS);
  // The first copy is the shadow, two pixels left and down. It takes the grey level, so it is
  // white on the white screen and turns black as the page appears.
  glColor4f(fade.grey / 255.0f, fade.grey / 255.0f, fade.grey / 255.0f, 1.0f);
  scene_rect_vertices(0.0f, 0.0f, 0.625f, 0.25f, x - 2.0f, y + 2.0f, x - 2.0f + 640.0f, y + 2.0f + 512.0f);
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  scene_rect_vertices(0.0f, 0.0f, 0.625f, 0.25f, x, y, x + 640.0f, y + 512.0f);
  if (fade.menu_active) {
    // Only the selected row's strip is drawn again, in red over the white copy. Buffer rows are
    // two pixels high on screen, hence the doubled positions.
    const int top = menu_top() + TM_LINE_PITCH * menu_row, bottom = top + TM_LINE_PITCH;
    glColor4f(1.0f, 0.0f, 0.0f, 1.0f);
    scene_rect_vertices(0.0f, (float)top / TM_BUFFER_ROWS, 0.625f, (float)bottom / TM_BUFFER_ROWS, x,
                        y + 2.0f * top, x + 640.0f, y + 2.0f * bottom);
  }
  glEnd();
  scene_blend_off();
  glFlush();
  return 1;
}

}  // namespace mousemenu
