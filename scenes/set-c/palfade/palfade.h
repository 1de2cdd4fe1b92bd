// A logo with Amiga palette fades and text pages: a 224 x 145 logo (shown
// doubled) on a backdrop of one flat colour fades in; its 16-colour palette
// then fades step by step to a pale set, after which black text pages fade in
// and out over the pale logo. A left click brings the start colours back,
// makes the music jump to order 2, fades the palette to black and ends the
// program. The pages are rendered, faded and held by the picture-pages
// scene's page code.
#pragma once

#include "gfx_fade.h"
#include "pagescroll.h"
#include "scene_common.h"
#include "shell.h"

namespace palfade {

constexpr int LOGO_W = 224, LOGO_H = 145;
constexpr int COLOURS = 16;
constexpr int START_HOLD = 150;  // units of 0.02 s
constexpr int JUMP_ORDER = 2;
extern const AmigaColor START_SET[COLOURS], PALE_SET[COLOURS];

// One member: its logo, pages, font and module.
struct PalFadeTitle {
  pagescroll::PagescrollData pages;  // the page code's data: font, pages and module
  const unsigned char* logo;         // 224 x 145 colour numbers 0..15, 0 leaves the pixel
};

extern const PalFadeTitle* title;
extern unsigned char logo_pixels[256 * 256 * 4];
extern unsigned char backdrop_pixels[32 * 32 * 4];
extern AmigaColor palette[COLOURS];
extern unsigned char palette_bytes[COLOURS * 3];
extern float palette_countdown;
extern float backdrop_alpha, logo_alpha;
extern int start_fade, pale_phase, return_phase, black_phase, text_mode, quit;
extern int logo_upload;

// The palette, flags and levels at their start, the logo and backdrop
// converted, the page code pointed at the title's pages (no GL, no music).
void scene_palfade_reset(const PalFadeTitle* t);
void scene_palfade_convert_logo();
void scene_palfade_start_step();
void scene_palfade_step_palette();
void scene_palfade_text_step();
void scene_palfade_hold();   // the loop's hold, before each frame
void scene_palfade_click();  // the window procedure's left press
int scene_palfade_quit();
void shell_create_textures_245();
void scene_init();
int scene_draw();
int palfade_title_main(const PalFadeTitle* t);

}  // namespace palfade
