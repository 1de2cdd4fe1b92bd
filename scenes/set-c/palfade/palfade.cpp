// The palette fades: the start fade of backdrop and logo, one 12-bit step a
// tick toward the pale, start or black set, the phase ends read from the
// byte palette, the hold, the click, and the frame's three quads.
#include "palfade.h"

#include "scene_frame.h"
#include "wgl.h"
#include "xm.h"

namespace palfade {

// Runs the scene as a chain of flags: start_fade, a timed hold, pale_phase, text_mode and, after a
// click, return_phase, black_phase and quit. The hold and the click switch flags outside the
// drawing, while scene_draw runs the steps of the current phase and then uploads and draws. A
// palette step changes palette, expands it into palette_bytes and converts the logo again, and
// logo_upload tells scene_draw that both images are new. scene_palfade_reset has to come first,
// because the conversion and scene_init read title.
const AmigaColor START_SET[COLOURS] = {0xEED, 0xFD2, 0xEC0, 0xDB1, 0xCA1, 0xB81, 0x861, 0x641,
                                       0x321, 0xDCB, 0xBA9, 0x988, 0x765, 0x532, 0x420, 0x000};
const AmigaColor PALE_SET[COLOURS] = {0xEED, 0xFEB, 0xFEC, 0xFED, 0xFEC, 0xFDC, 0xEDC, 0xECC,
                                      0xDCC, 0xEED, 0xEED, 0xEEC, 0xEDC, 0xDDC, 0xDCC, 0xCCC};

const PalFadeTitle* title = nullptr;
unsigned char logo_pixels[256 * 256 * 4];
unsigned char backdrop_pixels[32 * 32 * 4];
AmigaColor palette[COLOURS];
unsigned char palette_bytes[COLOURS * 3];
float palette_countdown = 2.0f;
float backdrop_alpha = 0.0f, logo_alpha = 0.0f;
int start_fade = 1, pale_phase = 0, return_phase = 0, black_phase = 0, text_mode = 0, quit = 0;
int logo_upload = 1;

static const RgbaBuffer LOGO = {logo_pixels, 256, LOGO_H};
static const RgbaBuffer BACKDROP = {backdrop_pixels, 32, 32};

// Widens each 4-bit component to 8 bits by a factor of 17, so 0 stays 0 and 15 becomes 255; 0xFD2
// gives 255, 221, 34.
static void palette_to_bytes() {
  for (int i = 0; i < COLOURS; i++) {
    palette_bytes[3 * i] = (unsigned char)(((palette[i] >> 8) & 15) * 17);
    palette_bytes[3 * i + 1] = (unsigned char)(((palette[i] >> 4) & 15) * 17);
    palette_bytes[3 * i + 2] = (unsigned char)((palette[i] & 15) * 17);
  }
}

void scene_palfade_convert_logo() {
  scene_logo_to_rgba(LOGO, title->logo, palette_bytes, COLOURS, LOGO_W, LOGO_H, 0);
  // The backdrop takes the colour of the logo's bottom right pixel and so follows each palette
  // step together with the logo. The mask keeps the colour number inside the 16 entries.
  const unsigned char* c = palette_bytes + 3 * (title->logo[LOGO_W * LOGO_H - 1] & 15);
  for (int y = 0; y < 32; y++)
    for (int x = 0; x < 32; x++) rgba_put(BACKDROP, x, y, c[0], c[1], c[2], 255);
  logo_upload = 1;
}

void scene_palfade_reset(const PalFadeTitle* t) {
  title = t;
  pagescroll::pagescroll_data = &t->pages;
  for (int i = 0; i < COLOURS; i++) palette[i] = START_SET[i];
  // The bytes must be filled before the conversion at the end of this method, which takes its
  // colours from them.
  palette_to_bytes();
  palette_countdown = 2.0f;
  backdrop_alpha = logo_alpha = 0.0f;
  start_fade = 1;
  pale_phase = return_phase = black_phase = text_mode = quit = 0;
  using namespace pagescroll;
  hold_flag = hold_length = 0;
  page_mode = page_rendered = page_fade_in = page_fade_out = page_index = 0;
  music_watch = 0;
  page_alpha = 0.0f;
  scene_palfade_convert_logo();
}

void scene_palfade_step_palette() {
  if (palette_countdown > 0) {
    palette_countdown -= frame_speed;
    return;
  }
  // At frame_speed 1 this reload costs one waiting call, so the palette moves on every second
  // call. The 2 set by the reset puts the very first step on the third call.
  palette_countdown = 1.0f;
  for (int i = 0; i < COLOURS; i++) {
    if (pale_phase) palette[i] = gfx_fade_amiga_color(PALE_SET[i], palette[i]);
    if (return_phase) palette[i] = gfx_fade_amiga_color(START_SET[i], palette[i]);
    if (black_phase) palette[i] = gfx_fade_amiga_color(0x000, palette[i]);
  }
  palette_to_bytes();
  scene_palfade_convert_logo();
  // Byte 44 is the blue of entry 14: 0 in START_SET and 0xC, or 204, in PALE_SET. No component has
  // further to go between the two sets than these 12 levels, so it marks the end in both
  // directions. Changing either set means checking this byte again.
  if (pale_phase && palette_bytes[44] == 204) {
    pale_phase = 0;
    text_mode = 1;
  } else if (return_phase && palette_bytes[44] == 0) {
    return_phase = 0;
    black_phase = 1;
  } else if (black_phase && palette_bytes[0] == 0) {
    black_phase = 0;
    quit = 1;
  }
}

void scene_palfade_start_step() {
  if (start_fade) {
    const float level = logo_alpha >= 1.0f ? 1.0f : logo_alpha + 0.02f * frame_speed;
    // The sum can pass 1 for a frame; the next call then sets exactly 1, which the equality test
    // below relies on.
    backdrop_alpha = logo_alpha = level;
    if (level == 1.0f) {
      start_fade = 0;
      pagescroll::scene_pagescroll_start_hold(START_HOLD);
    }
  }
  if (pale_phase || return_phase || black_phase) scene_palfade_step_palette();
}

void scene_palfade_text_step() {
  if (!text_mode) return;
  pagescroll::page_mode = 1;
  pagescroll::scene_pagescroll_page_step();
}

void scene_palfade_hold() {
  using namespace pagescroll;
  // The length counts units of 0.02 s, so START_HOLD gives 150 * 0.02 = 3 s. The same timer serves
  // the start hold and the page holds, and text_mode decides which of them has just ended.
  if (hold_flag && shell_timer_elapsed(hold_timer, (float)hold_length * 0.02f)) {
    hold_flag = 0;
    if (text_mode)
      page_fade_out = 1;
    else
      pale_phase = 1;
  }
}

void scene_palfade_click() {
  // Clicks count only while pages are shown. Clearing text_mode also makes a second click during
  // the fade back do nothing.
  if (start_fade || pale_phase || !text_mode) return;
  text_mode = 0;
  // A page hold still running would start the pale phase over the fade
  // back and the fade to black, which then never ends.
  pagescroll::hold_flag = 0;
  return_phase = 1;
  xm_jump_to_order(JUMP_ORDER);
}

int scene_palfade_quit() { return quit; }

void shell_create_textures_245() {
  glClearColor(0, 0, 0, 0);
  glShadeModel(GL_FLAT);
  glEnable(GL_DEPTH_TEST);
  shell_create_textures();
}

void scene_init() {
  xm_use_layout(2);
  xm_play(title->pages.module, title->pages.module_size, 1);
  shell_create_textures_245();
  centre_x = (window_width - 448) / 2;
  centre_y = (window_height - 290) / 2;
  scene_palfade_convert_logo();
}

int scene_draw() {
  glClearColor(0, 0, 0, 0.5f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  scene_palfade_start_step();
  scene_palfade_text_step();
  scene_blend_on();
  // Read after the steps above, so a palette step made in this frame is uploaded and seen in the
  // same frame.
  const bool reconverted = logo_upload;
  glBindTexture(GL_TEXTURE_2D, scene_textures[2]);
  if (reconverted) glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 32, 32, GL_RGBA, GL_UNSIGNED_BYTE, backdrop_pixels);
  glColor4f(1, 1, 1, backdrop_alpha);
  scene_textured_quad(1.0f, 1.0f, 0.0f, 0.0f, 1440.0f, 1152.0f);
  glBindTexture(GL_TEXTURE_2D, scene_textures[1]);
  if (reconverted) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 256, LOGO_H, GL_RGBA, GL_UNSIGNED_BYTE, logo_pixels);
    logo_upload = 0;
  }
  // The used part of the 256 x 256 texture: 224 / 256 and 145 / 256. The logo and page quads of
  // 448 x 290 show it at twice its size.
  const float u = 0.875f, v = 0.56640625f;
  glColor4f(1, 1, 1, logo_alpha);
  scene_textured_quad(u, v, (float)centre_x, (float)centre_y, (float)(centre_x + 448), (float)(centre_y + 290));
  glBindTexture(GL_TEXTURE_2D, scene_textures[0]);
  if (pagescroll::page_upload) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 256, LOGO_H, GL_RGBA, GL_UNSIGNED_BYTE, pagescroll::page_buffer);
    pagescroll::page_upload = 0;
  }
  glColor4f(1, 1, 1, pagescroll::page_alpha);
  scene_textured_quad(u, v, (float)centre_x, (float)(centre_y + 32), (float)(centre_x + 448),
                      (float)(centre_y + 32 + 290));
  scene_blend_off();
  glFlush();
  return 1;
}

}  // namespace palfade
