// The picture, its colour fades, the music watch and the frame.
#include "pagescroll.h"

#include <cstring>

#include "scene_frame.h"
#include "wgl.h"
#include "xm.h"

namespace pagescroll {

// A 16-colour picture passes through stages kept in flags: alpha fade-in, hold, brightening
// (fade_a), text pages, then after a click darkening (fade_b), a watch on the music's row and a
// last fade to black (fade_c) that sets end_flag. Scene_draw runs the sync and the page step
// before it uploads and draws, so a change made by either shows in the same frame. Fades count in
// frame_speed units, holds in ticks of 0.02 s. The colours are baked into picture_buffer, so a
// colour step has to repaint it.
const PagescrollData* pagescroll_data = nullptr;

unsigned char picture_buffer[512 * 512 * 4];
unsigned char page_buffer[256 * 256 * 4];
AmigaColor colours[PAGESCROLL_COLOURS];
unsigned char colour_rgb[PAGESCROLL_COLOURS][3];
int block_w = 360, block_h = 288;
int picture_upload, page_upload;

int picture_fade_in = 1;
float picture_alpha;
int hold_flag, hold_length;
FrameTimer hold_timer;
int fade_a, fade_b, fade_c;
float fade_countdown;
int music_watch, end_flag, music_on;
int last_order, last_row;

namespace {

void colours_to_rgb() {
  for (int i = 0; i < PAGESCROLL_COLOURS; i++) {
    // A 4-bit level times 17 spreads 0..15 evenly over 0..255: level 12 becomes 204, level 15
    // becomes 255. The fade tests compare against these products.
    colour_rgb[i][0] = (unsigned char)(((colours[i] >> 8) & 15) * 17);
    colour_rgb[i][1] = (unsigned char)(((colours[i] >> 4) & 15) * 17);
    colour_rgb[i][2] = (unsigned char)((colours[i] & 15) * 17);
  }
}

}  // namespace

void scene_pagescroll_render_picture() {
  const RgbaBuffer picture = {picture_buffer, 512, 512};
  const unsigned char* c0 = colour_rgb[0];
  for (int y = 0; y < block_h; y++)
    for (int x = 0; x < block_w; x++) rgba_put(picture, x, y, c0[0], c0[1], c0[2], 255);
  // Centres the picture in the block: 68 and 71 pixels in when windowed, 48 and 47 in full screen.
  // The border has colour 0, so it fades along with the picture.
  const int x0 = (block_w - PAGESCROLL_PICTURE_W) / 2, y0 = (block_h - PAGESCROLL_PICTURE_H) / 2;
  for (int y = 0; y < PAGESCROLL_PICTURE_H; y++)
    for (int x = 0; x < PAGESCROLL_PICTURE_W; x++) {
      const unsigned char* c = colour_rgb[pagescroll_data->picture[y * PAGESCROLL_PICTURE_W + x] & 15];
      rgba_put(picture, x0 + x, y0 + y, c[0], c[1], c[2], 255);
    }
  picture_upload = 1;
}

void scene_pagescroll_start_hold(int ticks) {
  hold_flag = 1;
  hold_length = ticks;
  shell_timer_start(hold_timer);
}

void scene_pagescroll_fade_step() {
  fade_countdown -= frame_speed;
  if (fade_countdown > 0.0f) return;
  // Restarting at 1 drops any overshoot, so one call makes at most one colour step even after a
  // long frame. Setup leaves the countdown at 0, so the first fade begins at once.
  fade_countdown = 1.0f;
  for (int i = 0; i < PAGESCROLL_COLOURS; i++) {
    // Black stays the target when neither fade_a nor fade_b is set, which is the fade_c case.
    AmigaColor target = 0;
    if (fade_a)
      target = pagescroll_data->bright[i];
    else if (fade_b)
      target = pagescroll_data->dark[i];
    colours[i] = gfx_fade_amiga_color(target, colours[i]);
  }
  colours_to_rgb();
  scene_pagescroll_render_picture();
  // One red channel stands for the whole palette: fade_a ends when colour 15 is at exactly 204
  // (level 12), fade_b when it is at 0. The title's bright and dark sets have to lead colour 15 to
  // those levels.
  if (fade_a && colour_rgb[15][0] == 204) {
    fade_a = 0;
    page_mode = 1;
  } else if (fade_b && colour_rgb[15][0] == 0) {
    fade_b = 0;
    music_watch = 1;
  } else if (!fade_a && !fade_b && fade_c && colour_rgb[0][0] == 0) {
    fade_c = 0;
    end_flag = 1;
  }
}

void scene_pagescroll_sync(uint32_t position) {
  if (picture_fade_in) {
    picture_alpha += 0.02f * frame_speed;
    if (picture_alpha >= 1.0f) {
      picture_alpha = 1.0f;
      picture_fade_in = 0;
      scene_pagescroll_start_hold(PAGESCROLL_PICTURE_HOLD);
    }
  }
  if (fade_a || fade_b) scene_pagescroll_fade_step();
  if (music_watch) {
    last_order = (int)(position >> 16);
    last_row = (int)(position & 0xFFFF);
    // Position 0x0002003D, for example, is order 2, row 61. The row alone is compared; the order
    // is just recorded.
    if (last_row >= PAGESCROLL_END_ROW) {
      music_watch = 0;
      fade_c = 1;
      xm_play(nullptr, 0, 0);
    }
  }
  // Stands after the music watch, so the call that stops the music also makes the first step to
  // black.
  if (fade_c) scene_pagescroll_fade_step();
}

void scene_pagescroll_setup() {
  block_w = fullscreen ? 320 : 360;
  block_h = fullscreen ? 240 : 288;
  memcpy(colours, pagescroll_data->dark, sizeof colours);
  colours_to_rgb();
  memset(picture_buffer, 0, sizeof picture_buffer);
  memset(page_buffer, 0, sizeof page_buffer);
  picture_fade_in = 1;
  picture_alpha = 0.0f;
  hold_flag = hold_length = 0;
  fade_a = fade_b = fade_c = 0;
  fade_countdown = 0.0f;
  page_mode = page_rendered = page_fade_in = page_fade_out = page_index = 0;
  page_alpha = 0.0f;
  music_watch = end_flag = music_on = 0;
  last_order = last_row = 0;
  page_upload = 0;
  scene_pagescroll_render_picture();
}

void scene_pagescroll_before_draw() {
  // 150 ticks last 3 s, 250 last 5 s. Page_mode tells whose hold ran out: the picture's leads to
  // the brightening, a page's to its fade-out.
  if (hold_flag && shell_timer_elapsed(hold_timer, (float)hold_length * 0.02f)) {
    hold_flag = 0;
    if (page_mode == 0)
      fade_a = 1;
    else
      page_fade_out = 1;
  }
  if (display_ready && !music_on) {
    music_on = 1;
    xm_play(pagescroll_data->module, pagescroll_data->module_size, 1);
  }
}

void scene_pagescroll_click() {
  // Refused during every fade, the page's fade-in too: a fade-out started over
  // it would cancel it step for step and leave the page standing.
  if (picture_fade_in || fade_a || fade_b || page_fade_in || page_fade_out || !page_mode) return;
  page_fade_out = 1;
  fade_b = 1;
  // A hold left running would make the page step return early and keep this fade-out waiting.
  hold_flag = 0;
  xm_jump_to_order(PAGESCROLL_JUMP_ORDER);
}

int scene_pagescroll_end_test() { return end_flag; }

void scene_init() {
  shell_create_textures();
  centre_x = (window_width - (fullscreen ? 640 : 720)) / 2;
  centre_y = (window_height - (fullscreen ? 480 : 576)) / 2;
  scene_pagescroll_setup();
}

int scene_draw() {
  glClearColor(0.0f, 0.0f, 0.0f, 0.5f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  scene_pagescroll_sync(xm_get_position());
  scene_pagescroll_page_step();
  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glBindTexture(GL_TEXTURE_2D, scene_textures[0]);
  if (picture_upload) {
    // Whole 512-pixel rows are sent because the upload width must match the buffer's pitch; the
    // rows from block_h on lie outside the quad.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 512, block_h, GL_RGBA, GL_UNSIGNED_BYTE, picture_buffer);
    picture_upload = 0;
  }
  const float w = fullscreen ? 640.0f : 720.0f, h = fullscreen ? 480.0f : 576.0f;
  glColor4f(1.0f, 1.0f, 1.0f, picture_alpha);
  scene_textured_quad((float)block_w / 512.0f, (float)block_h / 512.0f, (float)centre_x, (float)centre_y,
                      (float)centre_x + w, (float)centre_y + h);
  glBindTexture(GL_TEXTURE_2D, scene_textures[1]);
  if (page_upload) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 256, PAGESCROLL_PAGE_ROWS, GL_RGBA, GL_UNSIGNED_BYTE, page_buffer);
    page_upload = 0;
  }
  // The page's 224 x 145 pixels are drawn doubled, 448 x 290, and 0.875 is 224 / 256.
  const float px = (float)((window_width - 448) / 2), py = (float)((window_height - 290) / 2 + 32);
  glColor4f(1.0f, 1.0f, 1.0f, page_alpha);
  scene_textured_quad(0.875f, 145.0f / 256.0f, px, py, px + 448, py + 290);
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_BLEND);
  glFlush();
  return 1;
}

}  // namespace pagescroll
