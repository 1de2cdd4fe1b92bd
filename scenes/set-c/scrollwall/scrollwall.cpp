// The wall's scrollers: the glyph put in at the right end of a line, the
// one-pixel shift, the line drawn into the work buffer under the picture,
// the counted and timed stepping, the start delay, and the one quad a frame.
#include "scrollwall.h"

#include <cstring>

#include "sc68host.h"
#include "scene_frame.h"
#include "wgl.h"

namespace scrollwall {

// Runs a stack of one-line scrollers, each with its own text, speed and colour, and shows them
// with a picture as one textured quad. scene_scrollwall_reset must come first, as it sets title
// and cuts the texts into lines. In a frame scene_scrollwall_tick picks counted or timed stepping,
// both of which end in scene_scrollwall_step_line; that shifts a line and redraws it in the work
// buffer, which scene_draw then uploads whole.
const char WALL_CHARSET[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ  ";
const int LINE_SPEED[WALL_LINES] = {1, 2, 3, 4, 5, 6, 7, 8, 7, 6, 5, 4, 3, 2, 1, 2, 3, 4, 5};
const unsigned char LINE_COLOUR[WALL_LINES][3] = {
    {0, 0, 255},    {0, 34, 255},   {0, 102, 255}, {0, 153, 255}, {0, 187, 255}, {0, 238, 255}, {17, 255, 255},
    {68, 255, 255}, {68, 255, 255}, {0, 238, 255}, {0, 153, 255}, {0, 102, 255}, {0, 34, 255},  {0, 17, 255},
    {0, 0, 255},    {0, 34, 255},   {0, 102, 255}, {0, 153, 255}, {0, 238, 255},
};

const ScrollWallTitle* title = nullptr;
WallLine wall[WALL_LINES];
int first_active = WALL_LINES - 1;
float delay = START_DELAY;

void scene_scrollwall_reset(const ScrollWallTitle* t) {
  title = t;
  const char* p = t->texts;
  const char* end = t->texts + t->texts_size;
  for (int n = 0; n < WALL_LINES; n++) {
    WallLine& line = wall[n];
    std::memset(line.pixels, 0, sizeof line.pixels);
    const char* stop = p;
    while (stop < end && *stop != '~') stop++;
    line.text = p;
    // "HELLO~" gives wrap 6 and positions 0 to 4; an empty text gives wrap 1. The text is not
    // copied, so the title's data must outlive the wall.
    line.wrap = (int)(stop - p) + 1;
    // When the texts run out, p stays at the end and the remaining lines come out empty.
    p = stop < end ? stop + 1 : end;
    line.position = 0;
    line.countdown = 0;
    // Faster lines wait less: speed 8 reloads 1, speed 1 reloads 8.
    line.timer = line.reload = (float)(9 - LINE_SPEED[n]);
  }
  first_active = WALL_LINES - 1;
  delay = START_DELAY;
}

void scene_scrollwall_convert_picture() {
  rgba_clear_rect(SCENE_WORK_BUFFER, 0, 0, 512, 256);
  scene_logo_to_rgba(SCENE_WORK_BUFFER, title->picture, title->palette, title->colours, PICTURE_W, PICTURE_H, 0);
}

void scene_scrollwall_put_glyph(int n, int glyph) {
  // Only glyphs 0 to 26 fit the 216-pixel sheet; any other index copies nothing and leaves a gap
  // in the line.
  if (glyph < 0 || glyph * 8 + 8 > SHEET_WIDTH) return;
  for (int row = 0; row < LINE_ROWS; row++)
    std::memcpy(&wall[n].pixels[row][GLYPH_COLUMN], title->font + row * SHEET_WIDTH + glyph * 8, 8);
}

void scene_scrollwall_render_line(int n) {
  const unsigned char* c = LINE_COLOUR[n];
  for (int row = 0; row < LINE_ROWS; row++) {
    const unsigned char* bytes = wall[n].pixels[row];
    unsigned char* out = rgba_pixel(SCENE_WORK_BUFFER, LINE_X, LINE_Y + LINE_ROWS * n + row);
    for (int j = 0; j < SHOWN_COLUMNS; j++, out += 4) {
      // Column 0 is skipped. A new glyph enters at column 320, beyond the last drawn column 293,
      // so it comes into view pixel by pixel.
      if (bytes[j + 1]) {
        out[0] = c[0], out[1] = c[1], out[2] = c[2], out[3] = 255;
      } else {
        out[0] = out[1] = out[2] = out[3] = 0;
      }
    }
  }
}

void scene_scrollwall_step_line(int n) {
  WallLine& line = wall[n];
  line.countdown -= 1;
  // The counter goes from 0 to -9, so a glyph enters on every ninth step: 8 columns of letter and
  // one blank.
  if (line.countdown < -8) {
    // An empty text has nothing to put in.
    if (line.wrap > 1) {
      scene_scrollwall_put_glyph(n, scene_charset_index(line.text[line.position], WALL_CHARSET));
      line.position += 1;
      if (line.position >= line.wrap - 1) line.position = 0;
    }
    line.countdown = 0;
  }
  // Moves columns 1 to 328 down by one. Column 328 is never written and stays zero, so blanks
  // follow the glyph in.
  for (int row = 0; row < LINE_ROWS; row++) std::memmove(&line.pixels[row][0], &line.pixels[row][1], 328);
  scene_scrollwall_render_line(n);
}

void scene_scrollwall_step_counted(float speed) {
  (void)speed;  // a counted step moves whole pixels: speed[n] a frame
  for (int n = first_active; n < WALL_LINES; n++)
    for (float k = 0; k < (float)LINE_SPEED[n]; k += 1.0f) scene_scrollwall_step_line(n);
}

void scene_scrollwall_step_timed(float speed) {
  for (int n = first_active; n < WALL_LINES; n++) {
    // With a speed of 0.1 the timer falls 0.65 a call: reload 1 steps on the 2nd call, reload 8 on
    // the 13th. A line moves at most one pixel a call, and the overshoot is dropped by the reload.
    wall[n].timer -= 6.5f * speed;
    if (wall[n].timer < 0) {
      wall[n].timer = wall[n].reload;
      scene_scrollwall_step_line(n);
    }
  }
}

void scene_scrollwall_tick() {
  if (fast_frame)
    scene_scrollwall_step_timed(frame_speed);
  else
    scene_scrollwall_step_counted(1.0f);
  // Checked after the stepping, so the other eighteen lines start on the next frame.
  if (first_active != 0) {
    delay -= frame_speed;
    if (delay <= 0) first_active = 0;
  }
}

void scene_init() {
  sc68host_start(title->tune, title->tune_size);
  shell_create_textures();
  centre_x = (window_width - 640) / 2 - 8;
  centre_y = (window_height - 512) / 2;
  scene_clear_work_buffer();
  scene_scrollwall_convert_picture();
}

int scene_draw() {
  scene_reset_frame(SCENE_RESET_CLEAR_THEN_STATES);
  scene_scrollwall_tick();
  scene_blend_on();
  glBindTexture(GL_TEXTURE_2D, scene_textures[0]);
  // The lines were redrawn by the tick above, so the upload has to follow it.
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 512, 256, GL_RGBA, GL_UNSIGNED_BYTE, scene_work_buffer);
  glColor4f(1, 1, 1, 1);
  scene_textured_quad(320.0f / 512.0f, 0.5f, (float)centre_x, (float)centre_y, (float)(centre_x + 640),
                      (float)(centre_y + 512));
  scene_blend_off();
  glFlush();
  return 1;
}

}  // namespace scrollwall
