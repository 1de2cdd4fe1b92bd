// The letter slots and their paths, the stamp into the page, the wipe, and
// the frame: band, page quad, letters in flight, cover below the band.
#include <cstring>

#include "flyletters.h"
#include "sc68host.h"
#include "scene_frame.h"
#include "wgl.h"

namespace flyletters {

// Thirty slots each carry one letter along a 64-point path. scene_flyletters_step moves them by
// frame_speed, stamps a letter into text_pixels when it arrives and then starts the slot's next
// one through scene_flyletters_start_letter, which reads the page text and moves the shared
// cursor. Once cursor_line reaches 120 the same step function clears the page row by row instead,
// paced by tick_count. scene_flyletters_reset must run before scene_init and scene_draw, since
// both read title. Changed pixels reach the textures through the upload flags.
const FlyLettersTitle* title = nullptr;
unsigned char text_pixels[FLY_TEXT_W * FLY_TEXT_H * 4];
unsigned char font_pixels[FLY_FONT_W * 8 * 4];
const RgbaBuffer text_buffer = {text_pixels, FLY_TEXT_W, FLY_TEXT_H};
const RgbaBuffer font_buffer = {font_pixels, FLY_FONT_W, 8};
int text_upload = 1, font_upload = 1;
FlyingLetter letters[FLY_SLOTS];
LetterPoint letter_paths[FLY_SLOTS][FLY_PATH];
int cursor_x = FLY_START_X, cursor_line = 0, page_index = 0, char_index = 0;
float wipe_row = 0.0f, tick_count = 0.0f;
int no_music = 1;
const unsigned char PICTURE_PALETTE[8][3] = {{0, 0, 68},      {34, 34, 102},   {68, 68, 136},   {102, 102, 170},
                                             {153, 153, 221}, {204, 204, 255}, {255, 255, 255}, {0, 0, 0}};

void scene_flyletters_init_picture() {
  // The picture stands at column 7, row 8: a view of the buffer that starts
  // at column 7 (one row shorter, so that no row of it runs past the end).
  const RgbaBuffer view = {rgba_pixel(text_buffer, 7, 0), FLY_TEXT_W, FLY_TEXT_H - 1};
  scene_logo_to_rgba(view, title->picture, &PICTURE_PALETTE[0][0], 8, FLY_PICTURE_W, FLY_PICTURE_H, 8);
  text_upload = 1;
}

void scene_flyletters_init_font() {
  for (int y = 0; y < 8; y++)
    for (int x = 0; x < FLY_FONT_W; x++)
      if (title->font[y * FLY_FONT_W + x]) rgba_put(font_buffer, x, y, 255, 255, 255, 255);
  font_upload = 1;
  // The staggered steps make the letters start one after another: at a frame_speed of 1, slot 29
  // is the first to pass step 63, on frame 35, and slot 0 the last, on frame 64. Until then glyph
  // 0 keeps the empty paths from being drawn.
  for (int j = 0; j < FLY_SLOTS; j++) letters[j] = FlyingLetter{0, (float)j};
}

void scene_flyletters_reset(const FlyLettersTitle* t) {
  title = t;
  memset(text_pixels, 0, sizeof text_pixels);
  // Needed before the font is set up, because that loop writes set pixels only and leaves the
  // others as they are.
  memset(font_pixels, 0, sizeof font_pixels);
  memset(letter_paths, 0, sizeof letter_paths);
  cursor_x = FLY_START_X;
  cursor_line = page_index = char_index = 0;
  wipe_row = tick_count = 0.0f;
  scene_flyletters_init_picture();
  scene_flyletters_init_font();
}

// Text position and cursor advance together: 450 characters are 15 lines of 30, so the call that
// moves page_index on also brings cursor_line to 120, which starts the wipe.
void scene_flyletters_start_letter(int slot) {
  const char* page = title->pages + page_index * FLY_PAGE_CHARS;
  int c = (unsigned char)page[char_index];
  if (++char_index >= FLY_PAGE_CHARS) {
    char_index = 0;
    page_index = (page_index + 1) % title->page_count;
  }
  int glyph = c - 32;
  // A character outside the font becomes a space, which takes up its column but is neither drawn
  // nor stamped.
  if (glyph < 0 || glyph >= FLY_GLYPHS) glyph = 0;
  letters[slot] = FlyingLetter{glyph, 0.0f};
  const int tx = cursor_x, ty = cursor_line;
  cursor_x += 8;
  if (cursor_x >= FLY_LINE_END) {
    cursor_x = FLY_START_X;
    cursor_line += 8;
  }
  const int dx = tx - FLY_START_X, dy = ty - FLY_START_Y;
  for (int k = 0; k < FLY_PATH; k++)
    letter_paths[slot][k] = LetterPoint{FLY_START_X + (((k + 1) * dx) >> 6), FLY_START_Y + (((k + 1) * dy) >> 6)};
}

void scene_flyletters_stamp_glyph(int x, int line, int glyph) {
  for (int r = 0; r < 8; r++)
    for (int c = 0; c < 8; c++) {
      int px = 13 + x + c, py = 18 + line + r;
      if (px < 0 || px >= FLY_TEXT_W || py < 0 || py >= FLY_TEXT_H) continue;
      // Clear pixels are written too, so the stamp replaces whatever the 8 x 8 cell held.
      if (title->font[r * FLY_FONT_W + 16 * glyph + c])
        rgba_put(text_buffer, px, py, 255, 255, 255, 255);
      else
        rgba_put(text_buffer, px, py, 0, 0, 0, 0);
    }
  text_upload = 1;
}

void scene_flyletters_step(void (*draw)(int x, int y, int glyph)) {
  // The wipe returns before any slot moves, so letters in flight keep their step and go on from
  // there afterwards.
  if (cursor_line >= FLY_WIPE_LINE) {
    int row = (int)wipe_row;
    // Starting at column 50 spares the picture, which ends at column 38.
    if (row >= 0 && row < FLY_TEXT_H) rgba_clear_rect(text_buffer, 50, row, FLY_TEXT_W, row + 1);
    text_upload = 1;
    if (tick_count >= 1.0f) {
      // Ticks also pile up while letters are typed; zeroing the count instead of subtracting one
      // keeps that backlog from rushing the wipe.
      tick_count = 0.0f;
      if (wipe_row < 200.0f) {
        wipe_row += 1.0f;
      } else {
        wipe_row = 0.0f;
        cursor_x = FLY_START_X;
        cursor_line = 0;
        char_index = 0;
      }
    }
    return;
  }
  for (int j = 0; j < FLY_SLOTS; j++) {
    FlyingLetter& l = letters[j];
    l.step += frame_speed;
    if (scene_round(l.step) > FLY_PATH - 1) scene_flyletters_start_letter(j);
    if (!l.glyph) continue;
    int s = scene_round(l.step);
    if (s < 0) s = 0;
    if (s > FLY_PATH - 1) s = FLY_PATH - 1;
    const LetterPoint& p = letter_paths[j][s];
    if (s >= FLY_PATH - 1)
      scene_flyletters_stamp_glyph(p.x, cursor_line, l.glyph);
    else if (draw)
      draw(p.x, p.y, l.glyph);
  }
}

void scene_init() {
  if (title->tune) sc68host_start(title->tune, title->tune_size);
  shell_create_textures();
  // The picture, the font and the slots are set up by scene_flyletters_reset before the window opens.
  if (fullscreen) {
    centre_x = 0;
    // Gives 16 for a 480-high screen, the same as the other branch gives for a 576-high window.
    centre_y = (window_height - 480) / 2 + 16;
  } else {
    centre_x = (window_width - 640) / 2;
    centre_y = (window_height - 512) / 2 - 16;
  }
}

static void draw_letter(int x, int y, int glyph) {
  const float X = (float)(centre_x + 26 + 2 * x), Y = (float)(centre_y + 2 * FLY_BAND_TOP + 36 + 2 * y);
  scene_rect_vertices(16 * glyph / 1024.0f, 0.0f, (16 * glyph + 8) / 1024.0f, 1 / 128.0f, X, Y, X + 16, Y + 16);
}

static void white_line(int y) {
  glLineWidth(4);
  glColor3ub(255, 255, 255);
  glBegin(GL_LINES);
  glVertex2f(0, (float)y);
  glVertex2f((float)window_width, (float)y);
  glEnd();
}

int scene_draw() {
  scene_reset_frame(SCENE_RESET_STATES_THEN_CLEAR);
  glColor3ub(0, 0, 68);
  scene_flat_quad(0, 2 * FLY_BAND_TOP + 2, (float)window_width, 2 * FLY_BAND_BOTTOM);
  white_line(2 * FLY_BAND_TOP);
  white_line(2 * FLY_BAND_BOTTOM);
  scene_blend_on();
  glBindTexture(GL_TEXTURE_2D, scene_textures[0]);
  // Uploads must happen outside glBegin and glEnd, so a glyph stamped during the step below
  // reaches the texture in the next frame.
  scene_upload_if_dirty(&text_upload, text_pixels, FLY_TEXT_W, 192);
  const float cx = (float)centre_x;
  scene_textured_quad(0.625f, 0.375f, cx, 2 * FLY_BAND_TOP + 4, cx + 640, 460);
  if (cursor_line < FLY_WIPE_LINE) {
    glBindTexture(GL_TEXTURE_2D, scene_textures[1]);
    scene_upload_if_dirty(&font_upload, font_pixels, FLY_FONT_W, 8);
    glBegin(GL_QUADS);
    glColor3ub(85, 85, 119);
    scene_flyletters_step(draw_letter);
    glEnd();
  } else {
    scene_flyletters_step(nullptr);
  }
  scene_blend_off();
  glColor3ub(0, 0, 0);
  // Letters set out so low that they overlap the band's edge: path row 139 with centre_y 16 covers
  // 402 to 418, while the band ends at 408. The cover hides the overhang, and the line is drawn
  // again on top.
  scene_flat_quad(0, 2 * FLY_BAND_BOTTOM + 2, (float)window_width, (float)window_height);
  white_line(2 * FLY_BAND_BOTTOM);
  glFlush();
  return 1;
}

void scene_flyletters_music_exit() {
  if (title->tune) sc68host_stop_at_exit();
}

void scene_flyletters_resume() {
  if (title->tune) sc68host_resume();
}

static FrameTimer tick_timer;

void scene_flyletters_start_ticks() { shell_timer_start(tick_timer); }

void scene_flyletters_ticks() {
  // The timer restarts from now, so a slow frame still counts as one tick and the lost time is not
  // made up.
  if (shell_timer_elapsed(tick_timer, 0.016666668f)) {
    tick_count += 1.0f;
    shell_timer_start(tick_timer);
  }
}

}  // namespace flyletters
