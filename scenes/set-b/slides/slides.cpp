// The picture with its text lines and colours, the flyer stream, the bands
// and the frame.
#include "slides.h"

#include <cstring>
#include <initializer_list>

#include "sc68host.h"
#include "scene_common.h"
#include "scene_frame.h"
#include "scene_lookup.h"
#include "wgl.h"
#include "xm.h"

namespace slides {

// Turns the palette picture, the glyph strip and the title text into RGBA buffers and draws them
// each frame with a stream of shrinking characters. Setup fills the buffers and raises dirty
// flags; a draw uploads a flagged buffer and lowers its flag. Timer ticks raise flyer_ticks, which
// lets the next draw move the stream one step, while frames between ticks redraw the stored slots.
// The state is global because the scroller form reuses the setup, picture, text and flyer
// routines. slides_data must be set before setup or drawing.
const SlidesData* slides_data = nullptr;

const char title_charset[] = " !`<>%&'()*+,-./0123456789:;? abcdefghijklmnopqrstuvwxyz";
const char flyer_charset[] = "abcdefghijklmnopqrstuvwxyz1234567890,.:()'`!$%&*= /?- ";
unsigned char picture_buffer[SLIDES_PICTURE_W * SLIDES_BUFFER_H * 4];
unsigned char strip_buffer[SLIDES_STRIP_W * SLIDES_STRIP_H * 4];
int picture_dirty, strip_dirty, colours_dirty;
FlyerSlot slots[SLIDES_SLOTS_FILLED];
unsigned char line_rgb[SLIDES_LINE_COLOURS][3];
unsigned char bar_colours[SLIDES_BAR_COLOURS][3];
float rotation_countdown, flyer_ticks;
int flyer_position;
int band_bottom, line_offset;
int no_music = 1;

namespace {

const RgbaBuffer PICTURE = {picture_buffer, SLIDES_PICTURE_W, SLIDES_BUFFER_H};
const RgbaBuffer STRIP = {strip_buffer, SLIDES_STRIP_W, SLIDES_STRIP_H};
const unsigned char STRIP_PALETTE[4][3] = {{0, 0, 0}, {102, 51, 153}, {204, 153, 255}, {153, 102, 204}};
FrameTimer tick_timer;

// Channels run from 0 to 15 around a ring of 59: blue climbs, green climbs and falls, then blue
// falls. Entries 0 and 58 are both (0, 0, 1) and entry 29 is (0, 15, 15), so the ring closes
// without a jump.
void make_bar_colours() {
  for (int i = 0; i < SLIDES_BAR_COLOURS; i++) {
    int g = 0, b = 15;
    if (i < 15) b = i + 1;
    else if (i < 30) g = i - 14;
    else if (i < 45) g = 44 - i;
    else b = 59 - i;
    bar_colours[i][0] = 0, bar_colours[i][1] = (unsigned char)g, bar_colours[i][2] = (unsigned char)b;
  }
}

void convert_picture() {
  const SlidesData* d = slides_data;
  for (int y = 0; y < SLIDES_PICTURE_H; y++)
    for (int x = 0; x < SLIDES_PICTURE_W; x++) {
      const int i = d->picture[y * SLIDES_PICTURE_W + x];
      // Skipped pixels keep the alpha of 0 that scene_slides_setup cleared them to, so the
      // background shows through.
      if (i == 0 || i >= d->colours) continue;
      const unsigned char* c = d->palette + 3 * i;
      rgba_put(PICTURE, x, y, c[0], c[1], c[2], 255);
    }
}

void put_title_glyph(int x, int y, int glyph) {
  for (int r = 0; r < 8; r++)
    for (int c = 0; c < 8; c++) {
      const bool set = slides_data->title_font[r * SLIDES_TITLE_SHEET_W + 8 * glyph + c] != 0;
      if (set)
        rgba_put(PICTURE, x + c, y + r, 255, 255, 255, 255);
      else
        rgba_put(PICTURE, x + c, y + r, 0, 0, 0, 0);
    }
}

// Emits vertices only, so the caller must have opened glBegin(GL_LINES). The 51 pieces reach 816
// pixels and use colours 8 to 58.
void segments(int y) {
  for (int k = 0; k <= 50; k++) {
    const unsigned char* c = bar_colours[(k + 8) % SLIDES_BAR_COLOURS];
    glColor4f(c[0] / 15.0f, c[1] / 15.0f, c[2] / 15.0f, 1.0f);
    glVertex2i(16 * k, y), glVertex2i(16 * k + 16, y);
  }
}

}  // namespace

// The shadowed strip: each set pixel of the mask puts a dark shadow 1 pixel
// down and right, the light face on itself, and a mid edge 2 pixels down and
// right.
void scene_slides_build_strip() {
  static unsigned char work[SLIDES_STRIP_H][SLIDES_STRIP_W];
  memset(work, 0, sizeof work);
  const unsigned char* m = slides_data->strip_mask;
  auto set = [m](int x, int y) { return m[y * SLIDES_STRIP_W + x] != 0; };
  auto in = [](int x, int y) { return x < SLIDES_STRIP_W && y < SLIDES_STRIP_H; };
  // The passes build on each other's marks: a lone mask pixel at (0, 0) ends as 2 there, 3 at (1,
  // 1) and 1 at (2, 2).
  for (int y = 0; y < SLIDES_STRIP_H; y++)
    for (int x = 0; x < SLIDES_STRIP_W; x++)
      if (set(x, y) && in(x + 1, y + 1)) work[y + 1][x + 1] = 3;
  // A set pixel whose upper-left neighbour is also set already holds 3 and keeps it, so only upper
  // and left edges become 2.
  for (int y = 0; y < SLIDES_STRIP_H; y++)
    for (int x = 0; x < SLIDES_STRIP_W; x++)
      if (set(x, y) && work[y][x] != 3) work[y][x] = 2;
  for (int y = 0; y < SLIDES_STRIP_H; y++)
    for (int x = 0; x < SLIDES_STRIP_W; x++)
      if (set(x, y) && in(x + 2, y + 2)) {
        unsigned char& w = work[y + 2][x + 2];
        w = (w == 2 || w == 3) ? 3 : 1;
      }
  for (int y = 0; y < SLIDES_STRIP_H; y++)
    for (int x = 0; x < SLIDES_STRIP_W; x++)
      if (work[y][x]) {
        const unsigned char* c = STRIP_PALETTE[work[y][x]];
        rgba_put(STRIP, x, y, c[0], c[1], c[2], 255);
      }
  strip_dirty = 1;
}

void scene_slides_render_text() {
  int x = 0, line = 0;
  for (const char* c = slides_data->title_text; *c; c++) {
    if (*c == '~') {
      line++, x = 0;
      continue;
    }
    if (line < SLIDES_TEXT_LINES && x < SLIDES_PICTURE_W)
      put_title_glyph(x, SLIDES_PICTURE_H + 9 * line, scene_charset_index(*c, title_charset, 0));
    x += 8;
  }
}

// Widens each 4-bit channel by 17, so 0xF80 becomes (255, 136, 0). Rewriting line_rgb in source
// order also undoes any rotation so far.
void scene_slides_convert_colours() {
  for (int i = 0; i < SLIDES_LINE_COLOURS; i++) {
    const unsigned c = slides_data->line_colours[i];
    line_rgb[i][0] = (unsigned char)((c >> 8 & 15) * 17);
    line_rgb[i][1] = (unsigned char)((c >> 4 & 15) * 17);
    line_rgb[i][2] = (unsigned char)((c & 15) * 17);
  }
  colours_dirty = 0;
}

int scene_slides_next_char() {
  const char c = slides_data->flyer_text[flyer_position];
  flyer_position = (flyer_position + 1) % slides_data->flyer_length;
  if (slides_data->form == SLIDES_FORM_SCROLLER) return c == ' ' ? 1 : scene_charset_index(c, vstrip_charset, 1);
  // flyer_charset holds a space at both 49 and 53, so a space is sent straight to 53 without a
  // search.
  if (c == ' ') return SLIDES_SPACE_FLYER;
  return scene_charset_index(c, flyer_charset, SLIDES_SPACE_FLYER);
}

void scene_slides_rotate_colours() {
  if (colours_dirty) scene_slides_convert_colours();
  // Starting from 2 and reloading to 4, at a frame_speed of 1 the colours move on the fourth call
  // and then on every eighth.
  rotation_countdown -= 0.5f * frame_speed;
  if (rotation_countdown > 0.0f) return;
  rotation_countdown = 4.0f;
  unsigned char first[3];
  memcpy(first, line_rgb[0], 3);
  memmove(line_rgb[0], line_rgb[1], 3 * (SLIDES_LINE_COLOURS - 1));
  memcpy(line_rgb[SLIDES_LINE_COLOURS - 1], first, 3);
}

// The slide form gives 16, then 14 at frame 1 down to 3 at frame 12. The scroller form truncates:
// frame 1 gives 14 and frame 14 gives 1. Later frames give 0.
int scene_slides_flyer_size(int frame) {
  if (frame == 0) return 16;
  if (slides_data->form == SLIDES_FORM_SCROLLER) return frame < 15 ? (int)(16.0f - 1.0666667f * frame) : 0;
  return frame < 13 ? 15 - frame : 0;
}

// A glyph that starts at path entry 0 lives for 400 ticks. Size 0 comes after 13 x 28 = 364 ticks,
// or 15 x 24 = 360 in the scroller form, so it has vanished before its slot takes the next
// character. Several waiting ticks make only one step.
void scene_slides_flyers_step(void (*draw)(int x, int y, int size, int glyph)) {
  const int* path = slides_data->path;
  const bool tick = flyer_ticks >= 1.0f;
  const bool scroller = slides_data->form == SLIDES_FORM_SCROLLER;
  const int frame_ticks = scroller ? 24 : 28, last_frame = scroller ? 19 : 13, top = scroller ? 165 : 181;
  for (int k = 0; k < SLIDES_SLOTS; k++) {
    FlyerSlot& s = slots[k];
    if (tick) {
      s.timer += 1.0f;
      if (scene_round(s.timer) == frame_ticks) {
        s.timer = 0.0f;
        if (s.frame < last_frame) s.frame++;
      }
    }
    // x and y read the same path through separate indices, with y set up 32 entries ahead, which
    // makes one curve a track in two dimensions.
    const int px = path[scene_round(s.x_index)];
    if (tick) {
      s.x_index += 1.0f;
      // -1 ends a run, so no coordinate within a run may have that value.
      if (path[scene_round(s.x_index)] == -1) {
        s.glyph = scene_slides_next_char();
        s.frame = 0;
        s.timer = 0.0f;
        s.x_index = 0.0f;
      }
    }
    const int py = path[scene_round(s.y_index)];
    if (tick) {
      s.y_index += 1.0f;
      if (path[scene_round(s.y_index)] == -1) s.y_index = 0.0f;
    }
    const int size = scene_slides_flyer_size(s.frame);
    if (size && draw) draw(centre_x + 144 + 2 * px, centre_y + top + 2 * py, size, s.glyph);
  }
  if (tick) flyer_ticks = 0.0f;
}

void scene_slides_setup() {
  // Clearing comes first because the picture and strip conversions write only their visible
  // pixels.
  memset(picture_buffer, 0, sizeof picture_buffer);
  memset(strip_buffer, 0, sizeof strip_buffer);
  make_bar_colours();
  convert_picture();
  if (slides_data->form == SLIDES_FORM_SCROLLER) {
    scene_slides_build_vstrip();
    // At five entries apart, 80 slots span a 400-value run. The timer of 21 brings the first size
    // change after 3 ticks.
    for (int k = 0; k < SLIDES_SLOTS_FILLED; k++) slots[k] = FlyerSlot{1, 0, 21.0f, 1.0f + 5 * k, 33.0f + 5 * k};
  } else {
    scene_slides_build_strip();
    for (int k = 0; k < SLIDES_SLOTS_FILLED; k++)
      slots[k] = FlyerSlot{SLIDES_BLANK_FLYER, 0, 0.0f, 10.0f + 5 * k, 42.0f + 5 * k};
  }
  scene_slides_render_text();
  picture_dirty = 1;
  colours_dirty = 1;
  rotation_countdown = 2.0f;
  flyer_ticks = 0.0f;
  flyer_position = 0;
  centre_x = (window_width - 640) / 2;
  centre_y = (window_height - 512) / 2;
  band_bottom = 251, line_offset = 4;
  if (slides_data->form == SLIDES_FORM_SCROLLER) {
    scene_slides_scroller_setup();
    return;
  }
  // The comma expressions keep all four assignments under the condition. At 480 rows the centring
  // above would have given a centre_y of -16.
  if (fullscreen) centre_x = centre_y = 0, line_offset = 1, band_bottom = 239;
}

void scene_init() {
  if (slides_data->music == SLIDES_XM) {
    if (!no_music) xm_play(slides_data->tune, slides_data->tune_size, 1);
  } else {
    sc68host_start(slides_data->tune, slides_data->tune_size);
  }
  shell_create_textures();
  scene_slides_setup();
}

namespace {

// Emits vertices inside the caller's glBegin. The whole 16 x 16 cell is mapped at each size, so
// the glyph is scaled, not cut: size 16 covers 32 x 32 pixels and size 3 covers 6 x 6.
void draw_flyer(int x, int y, int size, int glyph) {
  scene_rect_vertices(16 * glyph / 1024.0f, 0.0f, (16 * glyph + 16) / 1024.0f, 0.015625f, (float)x, (float)y,
                      (float)(x + 2 * size), (float)(y + 2 * size));
}

}  // namespace

// The text lines share this texture and do not upload it themselves, so this must run before
// scene_slides_draw_text_lines.
void scene_slides_draw_picture(float top) {
  glBindTexture(GL_TEXTURE_2D, scene_textures[0]);
  if (picture_dirty) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, SLIDES_PICTURE_W, SLIDES_BUFFER_H, GL_RGBA, GL_UNSIGNED_BYTE, picture_buffer);
    picture_dirty = 0;
  }
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  const float cx = (float)centre_x;
  scene_textured_rect(0.0f, 0.0f, 0.625f, 75.0f / 512.0f, cx, top, cx + 640, top + 150);
}

void scene_slides_draw_text_lines(float top) {
  const float cx = (float)centre_x;
  glBindTexture(GL_TEXTURE_2D, scene_textures[0]);
  glBegin(GL_QUADS);
  for (int k = 0; k < SLIDES_TEXT_LINES; k++) {
    glColor4ub(line_rgb[k][0], line_rgb[k][1], line_rgb[k][2], 255);
    const float y0 = top + 18 * k;
    scene_rect_vertices(0.0f, (75 + 9 * k) / 512.0f, 0.625f, (84 + 9 * k) / 512.0f, cx, y0, cx + 640, y0 + 18);
  }
  glEnd();
}

int scene_draw() {
  if (slides_data->form == SLIDES_FORM_SCROLLER) return scene_slides_scroller_draw();
  scene_reset_frame(SCENE_RESET_STATES_THEN_CLEAR);
  const float cy = (float)centre_y;

  scene_slides_rotate_colours();
  glLineWidth(2.0f);
  glColor3ub(0, 0, 51);
  glBegin(GL_QUADS);
  glVertex2f(0.0f, cy + 154), glVertex2f((float)window_width, cy + 154);
  glVertex2f((float)window_width, cy + 2 * band_bottom), glVertex2f(0.0f, cy + 2 * band_bottom);
  glEnd();
  glBegin(GL_LINES);
  segments(centre_y + 152);
  glEnd();

  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  scene_slides_draw_picture(cy);

  glBindTexture(GL_TEXTURE_2D, scene_textures[1]);
  if (strip_dirty) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, SLIDES_STRIP_W, SLIDES_STRIP_H, GL_RGBA, GL_UNSIGNED_BYTE, strip_buffer);
    strip_dirty = 0;
  }
  glBegin(GL_QUADS);
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  scene_slides_flyers_step(draw_flyer);
  glEnd();

  scene_slides_draw_text_lines(cy + 2 * line_offset + 153);
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_BLEND);

  // In a window the text runs from cy + 161 to cy + 521, past the band's end at cy + 502. Black
  // covers the excess, and the lower line is drawn afterwards to stay visible.
  glColor3ub(0, 0, 0);
  scene_flat_quad(0.0f, cy + 2 * band_bottom, (float)window_width, (float)window_height);
  glBegin(GL_LINES);
  segments(centre_y + 2 * band_bottom);
  glEnd();
  glFlush();
  return 1;
}

void scene_slides_start_ticks() { shell_timer_start(tick_timer); }

// Adds at most one tick per call and restarts the timer from now, so a slow frame delays the
// stream instead of making it jump.
void scene_slides_ticks() {
  const float tick = slides_data->form == SLIDES_FORM_SCROLLER ? 0.016666668f : 0.02f;
  if (!shell_timer_elapsed(tick_timer, tick)) return;
  flyer_ticks += 1.0f;
  shell_timer_start(tick_timer);
}

// The exit hook stops what scene_init started: the module only when the
// music was chosen, the SC68 tune always (it starts whatever the choice).
void scene_slides_stop_music() {
  if (slides_data->music == SLIDES_XM)
    xm_stop_at_exit_unless(no_music);
  else
    sc68host_stop_at_exit();
}

}  // namespace slides
