// The copper-plasma screen's two texts: the masked scroller over the plasma
// and the dissolving text pages with their colour bands.
#include "plasmatext.h"

#include <cstring>

#include "scene_common.h"
#include "scene_frame.h"
#include "wgl.h"

namespace plasmatext {

const char PT_SCROLL_CHARSET[] = "aABCDEFGHIJKLMNOPQrRSTUVWXyYZ/0123456789.!$%@<?*\"' ";
const char PT_TEXT_CHARSET[] = "aABCDEFGHIJKLMNOPQrRSTUVWXyYZ/0123456789.!()<>?*\"' p";

unsigned char scroll_mask[PT_SCROLL_H][PT_SCROLL_W];
int scroll_countdown = -33, scroll_pos = 0;
ScrollPacing scroll_pacing = {2, 1.5f, 1.0f, 1.0f, scene_scroll_step};
unsigned char text_mask[PT_TEXT_H][PT_TEXT_W];
int text_step = 0, text_stage = 0, text_holding = 0, page_index = 0, set_index = 0, path_set[3] = {1, 2, 1};
int hold_ticks = 0;
int band_phase[PT_BANDS];

namespace {

const RgbaBuffer SHARED = {shared_buffer, 512, 512};
const int HOLD_TICKS[PT_SLOTS] = {150, 1, 250, 1, 250, 1, 250, 1, 250, 1, 150, 1, 150, 1, 150, 1, 1, 0};
const int PATH_SETS[3][3] = {{3, 4, 5}, {0, 1, 2}, {6, 7, 8}};
const int BAND_ROW[PT_BANDS] = {3, 2, 1, 0, 1, 2, 3};

int path(int table, int j) {
  const unsigned char* p = plasmatext_data->paths + 4 * ((size_t)table * PT_CELLS + (size_t)j);
  return (int)((uint32_t)p[0] | (uint32_t)p[1] << 8 | (uint32_t)p[2] << 16 | (uint32_t)p[3] << 24);
}


// The glyph of cell j of the path through dissolve pattern n; cells whose
// place lies outside the text mask are left out.
void put_cell(int j, int n) {
  int position = path(path_set[2], j);
  char c = ' ';
  if (page_index % 2 == 0 && position >= 0 && position < PT_CELLS)
    c = plasmatext_data->pages[(size_t)(page_index / 2) * PT_CELLS + position];
  int g = scene_charset_index(c, PT_TEXT_CHARSET);
  int x0 = PT_GLYPH * path(path_set[0], j), y0 = PT_GLYPH * path(path_set[1], j);
  const unsigned char* pattern = plasmatext_data->dissolve + 256 * n;
  for (int y = 0; y < PT_GLYPH; y++) {
    if (y0 + y < 0 || y0 + y >= PT_TEXT_H) continue;
    for (int x = 0; x < PT_GLYPH; x++) {
      if (x0 + x < 0 || x0 + x >= PT_TEXT_W || pattern[y * PT_GLYPH + x] != 1) continue;
      int set = g >= 0 && plasmatext_data->text_font[y * PT_TEXT_PITCH + g * PT_GLYPH + x];
      text_mask[y0 + y][x0 + x] = set ? 1 : 0;
    }
  }
}

}  // namespace

void scene_scroll_step() {
  scroll_countdown -= 1;
  if (scroll_countdown < -PT_SCROLL_GLYPH) {
    char c = plasmatext_data->scroll_text[scroll_pos];
    if (c == '#') {
      scene_plasmatext_load_mode(next_mode);
      next_mode = (next_mode + 1) % PT_MODES;
    } else {
      int g = scene_charset_index(c, PT_SCROLL_CHARSET);
      if (g >= 0 && g < PT_SCROLL_GLYPHS)
        for (int r = 0; r < PT_SCROLL_H; r++)
          for (int k = 0; k < PT_SCROLL_GLYPH; k++)
            scroll_mask[r][PT_SCROLL_AT + k] =
                plasmatext_data->scroll_font[r * PT_SCROLL_PITCH + g * PT_SCROLL_GLYPH + k] ? 1 : 0;
    }
    if (++scroll_pos >= plasmatext_data->scroll_length - 1) scroll_pos = 0;
    scroll_countdown = 0;
  }
  for (auto& row : scroll_mask) {
    memmove(row, row + 1, PT_SCROLL_W - 1);
    row[PT_SCROLL_W - 1] = 0;
  }
  for (int r = 0; r < PT_SCROLL_H; r++)
    for (int c = 0; c < PT_SCROLL_W; c++) {
      int v = scroll_mask[r][c] ? 255 : 0;
      rgba_put(SHARED, c, r, v, v, v, v);
    }
  shared_dirty = 1;
}

void scene_plasmatext_scroll() {
  scene_scroll_advance(scroll_pacing);
  glBlendFunc(GL_DST_COLOR, GL_ZERO);
  glBindTexture(GL_TEXTURE_2D, scene_textures[1]);
  if (shared_dirty) glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 512, PT_SCROLL_H, GL_RGBA, GL_UNSIGNED_BYTE, shared_buffer);
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  int y = centre_y - 2 * shake;
  scene_textured_rect(0.0f, 0.0f, 0.78125f, 0.125f, centre_x, y + 6, centre_x + 800, y + 134);
}

void scene_plasmatext_text_tick() {
  if (plasma_tick < 1.0f) return;
  plasma_tick = 0.0f;
  if (!text_holding) {
    if (text_step == PT_CELLS) {
      text_holding = 1;
      shell_timer_start(hold_timer);
      hold_ticks = HOLD_TICKS[page_index];
      page_index = (page_index + 1) % PT_SLOTS;
      for (int k = 0; k < 3; k++) path_set[k] = PATH_SETS[set_index][k];
      set_index = (set_index + 1) % 3;
      text_step = text_stage = 0;
    } else {
      for (int n = text_stage; n >= 0; n--) {
        int j = text_step + (text_stage - n);
        if (j >= PT_CELLS) break;
        put_cell(j, n);
      }
      if (text_stage < PT_STAGES - 1) text_stage += 1;
      else text_step += 1;
    }
  }
  for (int b = 0; b < PT_BANDS; b++) {
    const int(*row)[3] = band_rgb[BAND_ROW[b]];
    for (int j = 0; j < 16; j++) {
      int y = 16 * b + j;
      const int* c = row[(band_phase[b] + j) % PT_BAND_COLOURS];
      for (int x = 0; x < PT_TEXT_W; x++) {
        if (text_mask[y][x]) rgba_put(SHARED, x, PT_TEXT_ROW + y, c[0], c[1], c[2], 255);
        else rgba_put(SHARED, x, PT_TEXT_ROW + y, 0, 0, 0, 0);
      }
    }
    if (++band_phase[b] >= PT_BAND_COLOURS) band_phase[b] = 0;
  }
  shared_dirty = 1;
}

void scene_plasmatext_text() {
  scene_plasmatext_text_tick();
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glBindTexture(GL_TEXTURE_2D, scene_textures[1]);
  if (shared_dirty) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 512, 184, GL_RGBA, GL_UNSIGNED_BYTE, shared_buffer);
    shared_dirty = 0;
  }
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  int x = centre_x + 2 * text_offset_x;
  scene_textured_rect(0.0f, 0.125f, 0.78125f, 0.359375f, x, centre_y + 2 * (73 - shake), x + 800, centre_y + 2 * (193 - shake));
}

}  // namespace plasmatext
