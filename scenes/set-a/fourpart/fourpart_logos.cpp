// The logos of the four-part demo (the first revealed in four bands with
// white flashes on the music's cues, the second over the scroller, the third
// small over the cube grid) and the small scroller of part 2.
#include <cstring>

#include "fourpart.h"
#include "shell.h"
#include "wgl.h"

namespace fourpart {

// Moves the logos of parts 1, 2 and 4 through their fades and runs the small scroller.
// scene_fourpart_logos advances the state held in `logo`, and scene_fourpart_draw_logos turns that
// state into quads. Pixel writers fill logo_buffer or text_buffer and set a dirty flag; the draw
// functions upload on that flag and clear it. Clearing logo.loaded at the end of a part stops the
// drawing and makes the next logo part load its own image. The scroller is stepped by its own draw
// function.
LogoState logo;
unsigned char strip[STRIP_HEIGHT * STRIP_WIDTH];
int scroll_countdown = 0, scroll_position = 0;
float scroll_timed = 1.0f;

namespace {

const float FADE = 0.06666667f, FLASH = 0.13333334f;
const int BAND_ROWS[5] = {0, 22, 62, 82, 122};
// Not a plain doubling of BAND_ROWS: band 2 spreads 20 texture rows over 38 pixels (124 to 162)
// and band 3 spreads 40 over 82.
const int BAND_SCREEN[5] = {0, 44, 124, 162, 244};  // from the logo's top
const int BAND_ROW_CUE[4] = {0, 3, 6, 9};

const int LOGO_WIDTHS[3] = {LOGO1_W, LOGO2_W, LOGO3_W};
const int LOGO_HEIGHTS[3] = {LOGO1_H, LOGO2_H, LOGO3_H};
const int SCREEN_WIDTHS[3] = {384, 640, 48};
const int SCREEN_HEIGHTS[3] = {244, 346, 24};

void put(int x, int y, const unsigned char* rgb, int alpha) {
  unsigned char* p = logo_buffer + 4 * (y * BUFFER_WIDTH + x);
  p[0] = rgb[0];
  p[1] = rgb[1];
  p[2] = rgb[2];
  p[3] = (unsigned char)alpha;
}

const unsigned char EMPTY[3] = {17, 0, 51};
const unsigned char WHITE[3] = {255, 255, 255};

// Index 0 and indices past the palette count as transparent and give null, so callers must test
// the result before using it as a colour.
const unsigned char* logo_colour(const Logo& l, int v) {
  if (v == 0 || v >= l.colours) return nullptr;
  return l.palette + 3 * v;
}

float up(float v, float by) { return v + by >= 1.0f ? 1.0f : v + by; }
float down(float v, float by) { return v - by <= 0.0f ? 0.0f : v - by; }

// The bands form a chain: band k flashes only after band k - 1 has finished its flash and the
// music has reached the band's own cue. At frame_speed 1 a flash takes 8 calls up and 8 down.
void part_1(float s) {
  for (int k = 0; k < 4; k++) {
    int active = play_order >= 2 && play_row >= BAND_ROW_CUE[k];
    if (!active) continue;
    scene_fourpart_render_logo_band(k);
    if (logo.band_start[k]) {
      logo.flash_alpha[k] = up(logo.flash_alpha[k], FLASH * s);
      if (logo.flash_alpha[k] >= 1.0f) {
        // The band is switched on at the peak, when the full white copy drawn over it hides the
        // jump from 0 to 1.
        logo.band_alpha[k] = 1.0f;
        logo.band_start[k] = 0;
        logo.band_falling[k] = 1;
      }
    } else if (logo.band_falling[k]) {
      logo.flash_alpha[k] = down(logo.flash_alpha[k], FLASH * s);
      if (logo.flash_alpha[k] <= 0.0f) {
        logo.band_falling[k] = 0;
        if (k < 3) logo.band_start[k + 1] = 1;
      }
    }
  }
  if (logo.fading_out) {  // the frame after the cue: the logo's alpha (0) ends the part
    scene_part = 2;
    scene_fourpart_enter_part(2);
    logo.loaded = 0;
    logo.fading_out = 0;
    return;
  }
  if (play_order >= 2 && play_row >= 11) logo.fading_out = 1;
}

void part_2(float s) {
  if (!logo.loaded) scene_fourpart_load_logo(1);
  if (logo.fading_out) {
    logo.alpha = down(logo.alpha, FADE * s);
    if (logo.alpha <= 0.0f) {
      scene_fourpart_enter_part(3);
      logo.loaded = 0;
      logo.fading_out = 0;
    }
    // fading_in is still set here, so going on would raise the alpha again and cancel the fade.
    return;
  }
  if (logo.fading_in) logo.alpha = up(logo.alpha, FADE * s);
  if (play_order >= 5 && play_row >= 22) logo.fading_out = 1;
}

void part_4(float s) {
  if (!logo.loaded) {
    scene_fourpart_load_logo(2);
    // The loader switches the fade-in on, but this logo has to stay at alpha 0 until the cue
    // below.
    logo.fading_in = 0;
  }
  if (logo.fading_out) {
    for (float& c : line_colour) c = up(c, FADE * s);
    logo.alpha = down(logo.alpha, FADE * s);
    if (logo.alpha <= 0.0f) {
      line_colour[0] = line_colour[1] = line_colour[2] = 1.0f;
      logo.loaded = 0;
      logo.fading_out = 0;
      scene_fourpart_enter_part(5);
      pages.page = 0;
      pages.rendered = 0;
    }
    return;
  }
  if (play_order >= 6 && play_row >= 61) logo.fading_in = 1;
  if (logo.fading_in) logo.alpha = up(logo.alpha, FADE * s);
}

void quad(float u1, float v0, float v1, int x0, int y0, int x1, int y1) {
  glTexCoord2f(0.0f, v0);
  glVertex2i(x0, y0);
  glTexCoord2f(u1, v0);
  glVertex2i(x1, y0);
  glTexCoord2f(u1, v1);
  glVertex2i(x1, y1);
  glTexCoord2f(0.0f, v1);
  glVertex2i(x0, y1);
}

}  // namespace

void scene_fourpart_load_logo(int index) {
  // Transparent pixels are skipped in the copy, so without the clear the previous logo would
  // remain in them.
  memset(logo_buffer, 0, 1024 * 1024);
  const Logo& l = title->logos[index];
  const int w = LOGO_WIDTHS[index], h = LOGO_HEIGHTS[index];
  for (int y = 0; y < h; y++)
    for (int x = 0; x < w; x++) {
      const unsigned char* c = logo_colour(l, l.pixels[y * w + x]);
      if (c) put(x, y, c, 255);
    }
  logo.index = index;
  logo.loaded = 1;
  logo.alpha = 0.0f;
  logo.fading_in = 1;
  logo.fading_out = 0;
  const int positions[3][2] = {{text_x + 128, centre_y + 164}, {text_x, centre_y + 84}, {centre_x + 48, centre_y + 506}};
  logo.x = positions[index][0];
  logo.y = positions[index][1];
  logo_dirty = 1;
}

// Writes the band's rows twice: in colour at their own place and as a white silhouette LOGO1_H
// rows lower, which the draw function lays over the first as the flash. Transparent pixels are
// written too, with alpha 0, so no clear is needed beforehand.
void scene_fourpart_render_logo_band(int band) {
  const Logo& l = title->logos[0];
  for (int y = BAND_ROWS[band]; y < BAND_ROWS[band + 1]; y++)
    for (int x = 0; x < LOGO1_W; x++) {
      const unsigned char* c = logo_colour(l, l.pixels[y * LOGO1_W + x]);
      put(x, y, c ? c : EMPTY, c ? 255 : 0);
      put(x, y + LOGO1_H, c ? WHITE : EMPTY, c ? 255 : 0);
    }
  logo_dirty = 1;
}

void scene_fourpart_logos() {
  const float s = frame_speed;
  if (scene_part == 1) {
    if (!logo.loaded) {  // logo 1 is placed once, then drawn band by band
      logo.loaded = 1;
      logo.index = 0;
      logo.x = text_x + 128;
      logo.y = centre_y + 164;
    }
    part_1(s);
  } else if (scene_part == 2) {
    part_2(s);
  } else if (scene_part == 4) {
    part_4(s);
  }
}

void scene_fourpart_draw_logos() {
  if (!logo.loaded) return;
  glBindTexture(GL_TEXTURE_2D, scene_textures[1]);
  const int h = LOGO_HEIGHTS[logo.index];
  if (logo_dirty) {
    // Twice the logo height goes up because logo 1 keeps its white copy below the coloured one.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, BUFFER_WIDTH, 2 * h, GL_RGBA, GL_UNSIGNED_BYTE, logo_buffer);
    logo_dirty = 0;
  }
  const float u1 = (float)LOGO_WIDTHS[logo.index] / 512.0f;
  glBegin(GL_QUADS);
  if (logo.index == 0) {
    for (int k = 0; k < 4; k++) {
      int y0 = logo.y + BAND_SCREEN[k], y1 = logo.y + BAND_SCREEN[k + 1];
      float v0 = BAND_ROWS[k] / 512.0f, v1 = BAND_ROWS[k + 1] / 512.0f;
      glColor4f(1.0f, 1.0f, 1.0f, logo.band_alpha[k]);
      quad(u1, v0, v1, logo.x, y0, logo.x + 384, y1);
      glColor4f(1.0f, 1.0f, 1.0f, logo.flash_alpha[k]);
      quad(u1, v0 + LOGO1_H / 512.0f, v1 + LOGO1_H / 512.0f, logo.x, y0, logo.x + 384, y1);
    }
  } else {
    glColor4f(1.0f, 1.0f, 1.0f, logo.alpha);
    quad(u1, 0.0f, (float)h / 512.0f, logo.x, logo.y, logo.x + SCREEN_WIDTHS[logo.index],
         logo.y + SCREEN_HEIGHTS[logo.index]);
  }
  glEnd();
}

void scene_fourpart_scroll_step() {
  scroll_countdown -= 1;
  // The countdown passes -8 on the ninth step, so glyphs of 8 columns follow each other at a
  // distance of 9. They are written from column 320, just past the visible columns 0 to 319, and
  // shift into view.
  if (scroll_countdown < -8) {
    int glyph = scene_charset_index(title->scroll_text[scroll_position], SMALL_CHARSET);
    if (glyph >= 0 && glyph < SMALL_FONT_WIDTH / 8)
      for (int y = 0; y < STRIP_HEIGHT; y++)
        for (int x = 0; x < 8; x++)
          if (320 + x <= 328) strip[y * STRIP_WIDTH + 320 + x] = title->small_font[y * SMALL_FONT_WIDTH + 8 * glyph + x] ? 1 : 0;
    scroll_position += 1;
    if (scroll_position >= SCROLL_LENGTH - 1) scroll_position = 0;
    scroll_countdown = 0;
  }
  for (int y = 0; y < STRIP_HEIGHT; y++) memmove(strip + y * STRIP_WIDTH, strip + y * STRIP_WIDTH + 1, STRIP_WIDTH - 1);
  for (int y = 0; y < STRIP_HEIGHT; y++)
    for (int x = 0; x < 320; x++) {
      unsigned char* p = text_buffer + 4 * (y * BUFFER_WIDTH + x);
      int set = strip[y * STRIP_WIDTH + x];
      p[0] = p[1] = p[2] = set ? 187 : 0;
      p[3] = set ? 255 : 0;
    }
  text_dirty = 1;
}

void scene_fourpart_draw_scroller() {
  if (fast_frame) {
    // At frame_speed 0.5 the timer goes 1.0, 0.25, -0.5, so the strip moves on every second call;
    // the reset drops the overshoot.
    scroll_timed -= 1.5f * frame_speed;
    if (scroll_timed < 0.0f) {
      scroll_timed = 1.0f;
      scene_fourpart_scroll_step();
    }
  } else {
    scene_fourpart_scroll_step();
    scene_fourpart_scroll_step();
  }
  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glEnable(GL_ALPHA_TEST);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glBindTexture(GL_TEXTURE_2D, scene_textures[0]);
  if (text_dirty) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, BUFFER_WIDTH, STRIP_HEIGHT, GL_RGBA, GL_UNSIGNED_BYTE, text_buffer);
    text_dirty = 0;
  }
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  // This is the lower edge of logo 2, which starts at centre_y + 84 and is 346 pixels high.
  const int y = centre_y + 84 + 346;
  glBegin(GL_QUADS);
  quad(0.625f, 0.0f, 6.0f / 512.0f, text_x, y, text_x + 640, y + 12);
  glEnd();
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_ALPHA_TEST);
  glDisable(GL_BLEND);
}

}  // namespace fourpart
