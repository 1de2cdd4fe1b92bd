// The page buffer's two halves, the line layout, the page cycle with its
// cross-fades and the closing fade, and the frame.
#include "proppages.h"

#include <cstring>

#include "scene_frame.h"
#include "wgl.h"
#include "xm.h"

namespace proppages {

const ProppagesData* proppages_data = nullptr;

unsigned char page_buffer[PROPPAGES_BUFFER * PROPPAGES_BUFFER * 4];
unsigned char logo_buffer[PROPPAGES_BUFFER * PROPPAGES_BUFFER * 4];
const RgbaBuffer PAGE = {page_buffer, PROPPAGES_BUFFER, PROPPAGES_BUFFER};
const RgbaBuffer LOGO = {logo_buffer, PROPPAGES_BUFFER, PROPPAGES_BUFFER};

const char* text_pages[PROPPAGES_MAX_PAGES];
int line_centre[PROPPAGES_MAX_PAGES * PROPPAGES_MAX_LINES];
int centring_width, logo_start_column;
int texture_dirty, logo_dirty;
int page_index, page_half, page_fading, page_hold;
FrameTimer page_timer;
float logo_alpha, page_alpha_top, page_alpha_bottom, music_level;
float band_colour[3];
int fade_in_flag, closing_fade;

namespace {

int page_count;  // pages found in the text, at most the title's count

// Glyph number of a page character; -1 for a byte outside the sheet.
int glyph_of(char c) {
  int g = (unsigned char)c - 32;
  return g >= 0 && g < PROPPAGES_GLYPHS ? g : -1;
}

int glyph_width(int glyph) { return glyph < 0 ? 0 : (signed char)proppages_data->widths[glyph]; }

// A page ends at its page-end character, and the text at its NUL.
bool page_ends(char c) { return c == proppages_data->page_end || c == '\0'; }

void find_pages() {
  const int wanted = proppages_data->page_count < PROPPAGES_MAX_PAGES ? proppages_data->page_count : PROPPAGES_MAX_PAGES;
  page_count = scene_find_pages(proppages_data->pages, proppages_data->page_end, wanted, text_pages);
}

// Fades a value toward 0 by step; at or below 0 it is 0.
void fall_to_zero(float& value, float step) {
  if (value > 0.0f)
    value -= step;
  else
    value = 0.0f;
}

}  // namespace

void scene_proppages_put_glyph(int x_origin, int y_origin, int x, int y, int glyph) {
  if (glyph < 0 || glyph >= PROPPAGES_GLYPHS) return;
  const int w = glyph_width(glyph);
  for (int r = 0; r < PROPPAGES_GLYPH_H; r++)
    for (int c = 0; c < w; c++) {
      const int column = glyph * 8 + c;  // a width of 9 reads the next cell's first column
      if (column >= PROPPAGES_SHEET_W) break;
      if (!proppages_data->font[r * PROPPAGES_SHEET_W + column]) continue;
      const int X = x_origin + x + c, Y = y_origin + y + r;
      if (X >= 0 && X < PROPPAGES_HALF_W && Y >= 0 && Y < 2 * PROPPAGES_HALF_H) rgba_put(PAGE, X, Y, 255, 255, 255, 255);
    }
}

void scene_proppages_clear_page(int first_row) {
  rgba_clear_rect(PAGE, 0, first_row, PROPPAGES_HALF_W, first_row + PROPPAGES_HALF_H);
}

// Each line starts at (W - its width) / 2 in signed arithmetic: a line wider
// than the centring width stays centred, both its ends cut alike.
void scene_proppages_layout_lines() {
  for (int p = 0; p < page_count; p++) {
    int width = 0, k = 0;
    for (const char* c = text_pages[p]; !page_ends(*c); c++) {
      if (*c == '~') {
        if (k < PROPPAGES_MAX_LINES) line_centre[PROPPAGES_MAX_LINES * p + k] = (centring_width - width) / 2;
        k++;
        width = 0;
      } else {
        width += glyph_width(glyph_of(*c));
      }
    }
    for (; k < PROPPAGES_MAX_LINES; k++) line_centre[PROPPAGES_MAX_LINES * p + k] = (centring_width - width) / 2, width = 0;
  }
}

void scene_proppages_render_page() {
  const int h = page_half ? PROPPAGES_HALF_H : 0;
  scene_proppages_clear_page(h);
  int x = 0, y = 0, k = 0;
  for (const char* c = text_pages[page_index]; !page_ends(*c); c++) {
    if (*c == '~') {
      k++;
      y += PROPPAGES_LINE_STEP;
      x = 0;
      continue;
    }
    if (k >= PROPPAGES_MAX_LINES) break;  // a page has 15 lines at most
    const int g = glyph_of(*c);
    scene_proppages_put_glyph(line_centre[PROPPAGES_MAX_LINES * page_index + k], PROPPAGES_TEXT_ROW + h, x, y, g);
    x += glyph_width(g);
  }
  page_index = (page_index + 1) % page_count;
  texture_dirty = 1;
  page_half = !page_half;
}

void scene_proppages_page_cycle(float s) {
  if (!closing_fade) {
    if (fade_in_flag) {
      if (logo_alpha < 1.0f) {
        logo_alpha += 0.01f * s;
        music_level += 0.64f * s;
      } else {
        logo_alpha = 1.0f;
        music_level = 64.0f;
        fade_in_flag = 0;
      }
    }
    if (!page_fading) {
      if (!page_hold) {
        scene_proppages_render_page();
        page_fading = 1;
      }
    } else {
      int ended = 0;
      if (page_half) {  // the new page is in the upper half
        fall_to_zero(page_alpha_bottom, 0.01f * s);
        if (page_alpha_top < 1.0f)
          page_alpha_top += 0.01f * s;
        else
          page_alpha_top = 1.0f, ended = 1;
      } else {
        if (page_alpha_bottom < 1.0f)
          page_alpha_bottom += 0.01f * s;
        else
          page_alpha_bottom = 1.0f;
        if (page_alpha_top > 0.0f)
          page_alpha_top -= 0.01f * s;
        else
          page_alpha_top = 0.0f, ended = 1;
      }
      if (ended) {
        page_fading = 0;
        if (!page_hold) {
          page_hold = 1;
          shell_timer_start(page_timer);
        }
      }
    }
  } else {
    fall_to_zero(logo_alpha, 0.02f * s);
    fall_to_zero(page_alpha_top, 0.02f * s);
    fall_to_zero(page_alpha_bottom, 0.02f * s);
    fall_to_zero(music_level, 0.64f * s);
  }
  // The last step of a fade may take the level below 0: the player is given 0
  // (it would take a negative volume as full volume).
  const int volume = (int)music_level;
  xm_set_volume(volume > 0 ? volume : 0);
}

void scene_proppages_band_step(float s) {
  static const float TARGET[3] = {102.0f, 34.0f, 68.0f}, RATE[3] = {1.2f, 0.34f, 0.68f};
  // The closing fade takes over from the fade-in at once: the band only falls
  // from there, even while a component is still rising.
  for (int i = 0; i < 3; i++) {
    if (fade_in_flag && !closing_fade) {
      if (scene_round(band_colour[i]) < (int)TARGET[i])
        band_colour[i] += RATE[i] * s;
      else
        band_colour[i] = TARGET[i];
    }
    if (closing_fade) {
      if (scene_round(band_colour[i]) > 0)
        band_colour[i] -= s;
      else
        band_colour[i] = 0.0f;
    }
  }
}

void scene_proppages_convert_logo() {
  const unsigned char* pal = proppages_data->logo_palette;
  for (int y = 0; y < PROPPAGES_LOGO_H; y++)
    for (int x = 0; x < PROPPAGES_LOGO_W; x++) {
      const int i = proppages_data->logo[y * PROPPAGES_LOGO_W + x];
      if (i >= proppages_data->logo_palette_entries) continue;  // no colour for it: left clear
      const unsigned char* c = pal + 3 * i;
      rgba_put(LOGO, logo_start_column + x, y, c[0], c[1], c[2], 255);
    }
}

void scene_proppages_setup() {
  memset(page_buffer, 0, sizeof page_buffer);
  memset(logo_buffer, 0, sizeof logo_buffer);
  centre_x = (window_width - 704) / 2;
  centre_y = (window_height - 512) / 2;
  centring_width = PROPPAGES_HALF_W;
  logo_start_column = 12;
  if (fullscreen) centre_x = centre_y = 0, centring_width = 320, logo_start_column = 0;
  find_pages();
  scene_proppages_convert_logo();
  scene_proppages_layout_lines();
  page_index = page_half = page_fading = page_hold = 0;
  logo_alpha = page_alpha_top = music_level = 0.0f;
  page_alpha_bottom = 1.0f;
  band_colour[0] = band_colour[1] = band_colour[2] = 0.0f;
  fade_in_flag = 1;
  closing_fade = 0;
  texture_dirty = logo_dirty = 1;
}

void scene_init() {
  shell_create_textures();
  xm_set_volume(0);
  xm_play(proppages_data->module, proppages_data->module_size, 1);
  scene_proppages_setup();
}

int scene_draw() {
  scene_reset_frame(SCENE_RESET_CLEAR_THEN_STATES);
  scene_proppages_band_step(frame_speed);
  glColor3ub((unsigned char)band_colour[0], (unsigned char)band_colour[1], (unsigned char)band_colour[2]);
  scene_flat_quad(0.0f, (float)(centre_y + 356), (float)window_width, (float)window_height);
  scene_proppages_page_cycle(frame_speed);

  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_ALPHA_TEST);
  const float x0 = (float)centre_x, x1 = (float)(centre_x + 704);
  glBindTexture(GL_TEXTURE_2D, scene_textures[1]);
  if (logo_dirty) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, PROPPAGES_BUFFER, PROPPAGES_LOGO_H, GL_RGBA, GL_UNSIGNED_BYTE, logo_buffer);
    logo_dirty = 0;
  }
  glColor4f(1.0f, 1.0f, 1.0f, logo_alpha);
  scene_textured_quad(0.6875f, 97.0f / 512.0f, x0, (float)centre_y, x1, (float)(centre_y + 194));

  glBindTexture(GL_TEXTURE_2D, scene_textures[0]);
  if (texture_dirty) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, PROPPAGES_BUFFER, 2 * PROPPAGES_HALF_H, GL_RGBA, GL_UNSIGNED_BYTE,
                    page_buffer);
    texture_dirty = 0;
  }
  const float y0 = (float)(centre_y + 194), y1 = y0 + 372.0f;
  const float halves[2][3] = {{0.0f, 186.0f / 512.0f, page_alpha_top}, {186.0f / 512.0f, 372.0f / 512.0f, page_alpha_bottom}};
  for (const auto& h : halves) {
    glColor4f(0.0f, 0.0f, 0.0f, h[2]);
    const float drop = (float)proppages_data->shadow_drop;
    scene_textured_rect(0.0f, h[0], 0.6875f, h[1], x0 + 2.0f, y0 + drop, x1 + 2.0f, y1 + drop);
    glColor4f(1.0f, 1.0f, 1.0f, h[2]);
    scene_textured_rect(0.0f, h[0], 0.6875f, h[1], x0, y0, x1, y1);
  }
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_ALPHA_TEST);
  glDisable(GL_BLEND);
  glFlush();
  return 1;
}

void scene_proppages_timers() {
  if (exit_requested) closing_fade = 1;
  if (page_hold && shell_timer_elapsed(page_timer, PROPPAGES_HOLD_SECONDS)) page_hold = 0;
}

int scene_proppages_ended() { return exit_requested && logo_alpha == 0.0f && music_level == 0.0f; }

}  // namespace proppages
