// The typewriter: one character a frame unit into the text area, the line
// and page codes, the 3 s page hold and wipe, and the one quad a frame.
#include "typepages.h"

#include "scene_frame.h"
#include "wgl.h"
#include "xm.h"

namespace typepages {

// Types pages of text into an RGBA buffer below a picture and shows that buffer as one textured
// quad at twice its size. The reset finds the pages and fills the buffer; each drawn frame then
// ticks the typer, which writes glyphs until a page ends and it pauses. The hold step, run before
// a frame, ends the pause and wipes the text. Changed pixels reach the texture only when upload is
// set.
const TypePagesTitle* title = nullptr;
const RgbaBuffer SCREEN = {scene_work_buffer, 512, SCREEN_H};
const char* page_start[PAGES];
int page = 0, position = 0, pen_x = 0, line_y = 0;
float accumulator = 0.0f;
int paused = 0, hold_time = HOLD_UNITS, upload = 1;
FrameTimer hold_timer;

void scene_typepages_convert_picture() {
  scene_logo_to_rgba(SCREEN, title->picture, title->palette, title->colours, PICTURE_W, PICTURE_H, PICTURE_ROW);
  upload = 1;
}

void scene_typepages_clear_text() {
  for (int y = TEXT_TOP; y < TEXT_BOTTOM; y++)
    for (int x = 0; x < SCREEN_W; x++) rgba_put(SCREEN, x, y, BACKGROUND[0], BACKGROUND[1], BACKGROUND[2], 0);
  upload = 1;
}

void scene_typepages_reset(const TypePagesTitle* t) {
  title = t;
  const int found = scene_find_pages(t->pages, '@', PAGES, page_start);
  // A text with fewer pages repeats them: with three found, slot 3 takes page 0 and slot 4 takes
  // page 1.
  for (int i = found; i < PAGES; i++) page_start[i] = page_start[i % found];
  page = position = pen_x = line_y = 0;
  accumulator = 0.0f;
  paused = 0;
  hold_time = HOLD_UNITS;
  scene_clear_work_buffer();
  scene_typepages_clear_text();
  scene_typepages_convert_picture();
}

void scene_typepages_put_glyph(int x, int y, int glyph) {
  // Glyph 95 is the last that fits (95 * 8 + 8 = 768); other codes draw nothing, though the typer
  // still moves the pen.
  if (glyph < 0 || glyph * 8 + 8 > SHEET_WIDTH) return;
  for (int row = 0; row < 8; row++)
    for (int col = 0; col < 8; col++) {
      if (x + col >= SCREEN_W || y + row >= SCREEN_H) continue;
      if (title->font[row * SHEET_WIDTH + glyph * 8 + col])
        rgba_put(SCREEN, x + col, y + row, 0, 0, 0, 255);
      else
        rgba_put(SCREEN, x + col, y + row, BACKGROUND[0], BACKGROUND[1], BACKGROUND[2], 0);
    }
}

void scene_typepages_type_char() {
  if (paused) return;
  const char c = page_start[page][position];
  // The end of the text ends the page as '@' does.
  if (c == '@' || c == '\0') {
    hold_time = HOLD_UNITS;
    paused = 1;
    shell_timer_start(hold_timer);
    // The next page is chosen now, but the finished one stays in the buffer until the hold step
    // wipes it.
    pen_x = line_y = position = 0;
    page = (page + 1) % PAGES;
    return;
  }
  position++;
  if (c == '~') {
    pen_x = 0;
    line_y += 8;
    return;
  }
  scene_typepages_put_glyph(pen_x, TEXT_TOP + line_y, (unsigned char)c - 32);
  pen_x += 8;
  upload = 1;
}

void scene_typepages_tick() {
  accumulator += frame_speed;
  if (scene_round(accumulator) > 0.8f) {
    // The excess is dropped, so a slow frame still types one character at most.
    accumulator = 0.0f;
    scene_typepages_type_char();
  }
}

void scene_typepages_hold() {
  if (paused && shell_timer_elapsed(hold_timer, hold_time * 0.02f)) {
    paused = 0;
    scene_typepages_clear_text();
  }
}

void scene_init() {
  shell_create_textures();
  xm_use_layout(2);
  xm_play(title->module, title->module_size, 1);
  centre_x = (window_width - 640) / 2;
  // On 480 rows the 512-row quad loses its last 32, but the text area ends at 224 * 2 = 448 and
  // stays visible.
  centre_y = fullscreen ? 0 : (window_height - 512) / 2;
  scene_typepages_convert_picture();
}

int scene_draw() {
  scene_reset_frame(SCENE_RESET_CLEAR_THEN_STATES, 0.2784314f, 0.2784314f, 0.41960785f);
  scene_typepages_tick();
  scene_blend_on();
  glBindTexture(GL_TEXTURE_2D, scene_textures[0]);
  if (upload) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 512, SCREEN_H, GL_RGBA, GL_UNSIGNED_BYTE, scene_work_buffer);
    upload = 0;
  }
  glColor4f(1, 1, 1, 1);
  scene_textured_quad(320.0f / 512.0f, 0.5f, (float)centre_x, (float)centre_y, (float)(centre_x + 640),
                      (float)(centre_y + 512));
  scene_blend_off();
  glFlush();
  return 1;
}

}  // namespace typepages
