// The animated picture: the region frames, the 32-pixel scroller with its
// control characters, the strip flip, and the frame.
#include "animpic.h"

#include <cstring>

#include "sc68host.h"
#include "scene_frame.h"
#include "scene_lookup.h"
#include "wgl.h"

namespace animpic {

// Keeps a picture and a scroll strip as two RGBA buffers and draws them as doubled quads. Each
// scene_draw first advances the picture's animated regions and the strip, then uploads the buffers
// whose flags were raised, so a change shows in the same frame. Control characters in the scroll
// text steer the strip through shared state: its speed, its pauses and its flipping. The title
// must be set before scene_init, and a pause lasts until scene_animpic_pause_test finds its time
// is up.
const AnimPicTitle* title = nullptr;
const char CHARSET[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ.:,/()!?@-123456789' ";
const unsigned char PICTURE_PALETTE[32][3] = {
    {0, 0, 0},       {238, 204, 170}, {221, 51, 34},   {153, 0, 0},     {170, 68, 51},   {238, 119, 85},
    {85, 136, 0},    {119, 119, 221}, {85, 85, 187},   {51, 51, 136},   {34, 34, 102},   {17, 17, 68},
    {0, 0, 34},      {102, 51, 0},    {153, 85, 0},    {221, 136, 0},   {68, 34, 68},    {255, 238, 0},
    {34, 34, 34},    {51, 51, 51},    {85, 85, 85},    {119, 119, 119}, {153, 153, 153}, {170, 170, 170},
    {204, 204, 204}, {238, 238, 238}, {102, 102, 51},  {85, 85, 34},    {68, 68, 34},    {51, 51, 17},
    {34, 34, 0},     {17, 17, 0}};
const unsigned char FONT_PALETTE[8][3] = {{0, 0, 0},     {255, 255, 255}, {153, 153, 153}, {85, 0, 85},
                                          {102, 51, 0},  {153, 102, 0},   {187, 153, 0},   {255, 221, 0}};
const Region REGION_TABLE[REGIONS] = {
    {192, 41, 48, 33, 4, 300}, {112, 23, 48, 17, 3, 384}, {80, 36, 32, 20, 3, 260},  {144, 127, 48, 39, 4, 320},
    {128, 103, 32, 17, 4, 400}, {176, 193, 16, 7, 4, 80},  {128, 173, 32, 23, 4, 220}, {112, 40, 64, 47, 12, 470},
    {64, 104, 32, 61, 3, 20},  {96, 146, 32, 50, 3, 30}};
// The start values all differ, which spreads the redraws: at frame_speed 1 the last region changes
// on the first call and region 0 on the eleventh.
const float REGION_START[REGIONS] = {10, 9, 8, 6, 5, 4, 3, 2, 1, 0};

unsigned char picture_pixels[512 * 512 * 4], strip_pixels[512 * 512 * 4];
const RgbaBuffer PICTURE_BUFFER = {picture_pixels, 512, 512}, STRIP_BUFFER = {strip_pixels, 512, 512};
int picture_upload = 0, strip_upload = 0;
float region_countdown[REGIONS];
int region_position[REGIONS];
unsigned char scroll_mask[MASK_ROWS][MASK_W];
int scroll_pos = 0, glyph_countdown = 0;
ScrollPacing pacing = {4, 1.0f, 1.0f, 1.0f, scene_animpic_scroll_step};
int pause_flag = 0, pause_length = 0;
float flip_a = 33.0f, flip_b = 422.0f;
int flip_state = 1, flip_on = 0, flip_reset = 0, flip_once = 0;
int strip_x = 8;

// ---------------------------------------------------------------- regions

void scene_animpic_show_frame(int n) {
  const Region& r = REGION_TABLE[n];
  region_countdown[n] = 10.0f;
  // The position advances before it is used, so entry 1 is the first one shown; with length 300 it
  // runs up to 298 and then returns to 0.
  if (++region_position[n] >= r.length - 1) region_position[n] = 0;
  const int f = title->sequences[n][region_position[n]];
  // The idle frame number leaves the region as it was last drawn; the countdown has already been
  // reloaded, so the sequence keeps its pace.
  if (f == r.idle || f < 0 || f >= MAX_FRAMES) return;
  const int ox = title->origins[n][f][0], oy = title->origins[n][f][1];
  for (int y = 0; y < r.height; y++)
    for (int x = 0; x < r.width; x++) {
      int ax = ox + x, ay = oy + y;
      if (ax < 0 || ax >= 320 || ay < 0 || ay >= 256) continue;
      // The mask keeps the index within the 32 colours. Index 0 is written as opaque black here,
      // so a frame fully replaces the one before it, whereas the set-up leaves index 0
      // transparent.
      const unsigned char* c = PICTURE_PALETTE[title->atlas[ay * 320 + ax] & 31];
      rgba_put(PICTURE_BUFFER, r.x + x, r.y + y, c[0], c[1], c[2], 255);
    }
  picture_upload = 1;
}

void scene_animpic_tick_regions() {
  for (int n = REGIONS - 1; n >= 0; n--) {
    // The frame is shown on the call after the countdown reaches zero, so at frame_speed 1 a
    // reload of 10 gives a change every 11 calls.
    if (region_countdown[n] > 0.0f)
      region_countdown[n] -= frame_speed;
    else
      scene_animpic_show_frame(n);
  }
}

// ---------------------------------------------------------------- scroller

void scene_animpic_put_glyph(int x, int glyph) {
  for (int row = 0; row < GLYPH; row++)
    for (int col = 0; col < GLYPH; col++) {
      int mx = x + col;
      if (mx < 0 || mx >= MASK_W) continue;
      // An index outside the font blanks the cell, which is how an unknown character becomes a
      // space and why old columns do not remain.
      scroll_mask[row][mx] = glyph < 0 || glyph >= GLYPHS ? 0 : title->font[row * FONT_PITCH + glyph * GLYPH + col];
    }
}

void scene_animpic_mask_to_rgba() {
  for (int row = 0; row < MASK_ROWS; row++) {
    unsigned char* out = rgba_pixel(STRIP_BUFFER, 0, row);
    for (int col = 0; col < STRIP_SHOWN; col++, out += 4) {
      // Three bits select one of the 8 font colours, and 0 becomes a fully transparent pixel.
      int v = scroll_mask[row][col] & 7;
      if (v) {
        out[0] = FONT_PALETTE[v][0];
        out[1] = FONT_PALETTE[v][1];
        out[2] = FONT_PALETTE[v][2];
        out[3] = 255;
      } else {
        out[0] = out[1] = out[2] = out[3] = 0;
      }
    }
  }
}

void scene_animpic_scroll_step() {
  // The countdown fires at -GLYPH - 1 and is raised by GLYPH to -1, so after the first character
  // the next is read every GLYPH steps. A control character uses up such a turn too, and returns
  // before the strip is shifted.
  if (--glyph_countdown < -GLYPH) {
    const char c = title->scroll_text[scroll_pos];
    int control = 1;
    switch (c) {
      case '~':
      case '#':
        // Lengths are in units of 0.02 seconds: 50 pauses for 1 second, 100 for 2.
        pause_length = c == '~' ? 50 : 100;
        pause_flag = 1;
        shell_timer_start();
        break;
      case '<':
        // The step count and the countdown are changed together, because the strip is moved by
        // either of two pacing calls depending on fast_frame.
        pacing.steps_per_frame = 2;
        pacing.countdown = pacing.reload = 2.0f;
        break;
      case '>':
        pacing.steps_per_frame = 4;
        pacing.countdown = pacing.reload = 1.0f;
        break;
      case '[':
        // Flips over and over until a closing bracket, while the bar character asks for a single
        // full cycle.
        flip_on = 1;
        flip_once = 0;
        flip_state = 1;
        break;
      case ']':
        flip_on = 0;
        // The strip is put back to full height by the next scene_animpic_update_strip, since this
        // step runs after that test.
        flip_reset = 1;
        flip_state = 1;
        break;
      case '|':
        flip_on = 1;
        flip_once = 1;
        break;
      default:
        control = 0;
    }
    glyph_countdown += GLYPH;
    if (control) {
      scroll_pos++;
      if (scroll_pos >= title->scroll_length) scroll_pos = 0;
      return;
    }
    // The character set has no zero, so the letter O stands in. The glyph is written just past the
    // shown columns and slides into view with the shifts.
    scene_animpic_put_glyph(STRIP_SHOWN, scene_charset_index(c == '0' ? 'O' : c, CHARSET, -1));
    if (++scroll_pos >= title->scroll_length) scroll_pos = 0;
  }
  // Source and destination overlap by all but one column, which memcpy does not allow.
  for (int row = 0; row < MASK_ROWS; row++) std::memmove(scroll_mask[row], scroll_mask[row] + 1, MASK_W - 1);
  scene_animpic_mask_to_rgba();
}

void scene_animpic_update_strip() {
  if (flip_on) {
    const int r = scene_round(flip_a);
    const float step = 2.0f * frame_speed;
    // The states run 1, -1, -2, -3 and back to 1: close upright, open upside down, close upside
    // down, open upright. Reaching a limit spends one update on the change of state without
    // moving.
    const int closing = flip_state == 1 || flip_state == -2;
    if (closing ? r > 1 : r < 33) {
      flip_a += closing ? -step : step;
      // The top edge moves against the half height, so their sum stays 455 and the strip folds
      // about its middle line: 33 + 422 when open, 1 + 454 when closed.
      flip_b += closing ? step : -step;
    } else if (flip_state == 1) {
      flip_state = -1;
    } else if (flip_state == -1) {
      flip_state = -2;
    } else if (flip_state == -2) {
      flip_state = -3;
    } else {
      flip_state = 1;
      // A single flip ends here, after both turns, with the strip upright and open again.
      if (flip_once) flip_on = flip_once = 0;
    }
  }
  if (flip_reset) {
    flip_a = 33.0f;
    flip_b = 422.0f;
    flip_reset = 0;
  }
  // A pause holds the scrolling alone; the flip above carries on.
  if (!pause_flag) {
    if (fast_frame)
      scene_scroll_timed_step(pacing, frame_speed * 10.0f);
    else
      scene_scroll_steps(pacing, 1.0f);
    strip_upload = 1;
  }
}

void scene_animpic_pause_test() {
  // Apart from the set-up, this is the one place that clears the pause, so it has to be called
  // regularly while the scroller runs.
  if (pause_flag && shell_timer_elapsed((float)pause_length * 0.02f)) pause_flag = 0;
}

// ---------------------------------------------------------------- start and frame

void scene_animpic_setup(const AnimPicTitle* t) {
  title = t;
  centre_x = (window_width - 640) / 2;
  centre_y = (window_height - 512) / 2;
  // The strip is 352 columns doubled, wider than the picture, so it has its own left edge: 8 in a
  // 720 window, where the picture starts at 40.
  strip_x = (window_width - 704) / 2;
  std::memset(picture_pixels, 0, sizeof picture_pixels);
  std::memset(strip_pixels, 0, sizeof strip_pixels);
  std::memset(scroll_mask, 0, sizeof scroll_mask);
  for (int y = 0; y < 200; y++)
    for (int x = 0; x < 320; x++) {
      int i = t->picture[y * 320 + x] & 31;
      // The 200 picture rows go to rows 4 to 203 of the buffer; colour 0 is left out and keeps
      // alpha 0.
      if (i) rgba_put(PICTURE_BUFFER, x, 4 + y, PICTURE_PALETTE[i][0], PICTURE_PALETTE[i][1], PICTURE_PALETTE[i][2], 255);
    }
  for (int n = 0; n < REGIONS; n++) {
    region_countdown[n] = REGION_START[n];
    region_position[n] = 0;
  }
  // Forces the upload in the first frame, before any region has changed.
  picture_upload = 1;
  strip_upload = 0;
  scroll_pos = glyph_countdown = 0;
  pacing = ScrollPacing{4, 1.0f, 1.0f, 1.0f, scene_animpic_scroll_step};
  pause_flag = pause_length = 0;
  flip_a = 33.0f;
  flip_b = 422.0f;
  flip_state = 1;
  flip_on = flip_reset = flip_once = 0;
}

void scene_init() {
  shell_create_textures();
  sc68host_start(title->tune, title->tune_size);
  scene_animpic_setup(title);
}

int scene_draw() {
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  scene_animpic_tick_regions();
  scene_animpic_update_strip();
  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glEnable(GL_ALPHA_TEST);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);

  glBindTexture(GL_TEXTURE_2D, scene_textures[0]);
  if (picture_upload) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 512, 256, GL_RGBA, GL_UNSIGNED_BYTE, picture_pixels);
    picture_upload = 0;
  }
  glColor4f(1, 1, 1, 10);
  glBegin(GL_QUADS);
  // The shown part is 320 of 512 columns and 256 of 512 rows, hence 0.625 and 0.5.
  scene_rect_vertices(0, 0, 0.625f, 0.5f, centre_x, centre_y, centre_x + 640, centre_y + 512);
  glEnd();

  glBindTexture(GL_TEXTURE_2D, scene_textures[1]);
  if (strip_upload) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 512, 33, GL_RGBA, GL_UNSIGNED_BYTE, strip_pixels);
    strip_upload = 0;
  }
  const int y0 = centre_y + (int)flip_b, y1 = y0 + 2 * (int)flip_a;
  // The texture turns over when the state changes at the closed end, where the strip is about 2
  // pixels high and the jump does not show.
  const int upside_down = flip_state == -1 || flip_state == -2;
  const float top = upside_down ? 33.0f / 512.0f : 0.0f, bottom = upside_down ? 0.0f : 33.0f / 512.0f;
  glColor4f(1, 1, 1, 1);
  glBegin(GL_QUADS);
  scene_rect_vertices(0, top, 0.6875f, bottom, strip_x, y0, strip_x + 704, y1);
  glEnd();
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_ALPHA_TEST);
  glDisable(GL_BLEND);
  glFlush();
  return 1;
}

}  // namespace animpic
