// The rising-picture screen: a 320 x 170 eight-colour picture, drawn at twice
// its size, rises into place from below; then a 224 x 60 sprite floats over
// it on a slow sine path with a soft drop shadow; under it a one-line
// scroller of 32 x 21 glyphs, their faces shading downwards, runs to the left.
#pragma once

#include "scene_pacing.h"
#include "shell.h"

namespace picsprite {

constexpr int PS_PICTURE_W = 320, PS_PICTURE_H = 170, PS_SPRITE_W = 224, PS_SPRITE_H = 60;
constexpr int PS_IMAGE_W = 320, PS_IMAGE_H = 460, PS_PICTURE_ROW = 120, PS_SHADOW_ROW = 60;
constexpr int PS_GLYPH_W = 32, PS_GLYPH_H = 21, PS_GLYPHS = 52, PS_FONT_PITCH = PS_GLYPH_W * PS_GLYPHS;
constexpr int PS_MASK_W = 673, PS_SHOWN = 640, PS_SPACE = 47;
constexpr int PS_SINE = 360;
extern const char PS_CHARSET[];

struct PicspriteData {
  const unsigned char* picture;  // 320 x 170 indices 0..7
  const unsigned char* sprite;   // 224 x 60 indices 0..7
  const unsigned char* font;     // 1664 x 21 values 0..3, glyph g at columns 32 g
  const char* scroll_text;
  int scroll_length;             // characters + 1
  const unsigned char* tune;
  int tune_size;
  const unsigned char* jingle;
  int jingle_size;
};
extern const PicspriteData* picsprite_data;

extern unsigned char picsprite_image[PS_IMAGE_W * PS_IMAGE_H * 4];
extern int picture_dirty, restamp_pending;
extern int sine_table[PS_SINE];
extern float path_angle_x, path_angle_y, sprite_x, sprite_y, scroll_in;
extern unsigned char scroll_mask[PS_GLYPH_H][PS_MASK_W];
extern unsigned char scroll_image[PS_SHOWN * (PS_GLYPH_H + 1) * 4];
extern int scroll_pos, scroll_countdown, scroll_dirty;
extern ScrollPacing scroll_pacing;
extern int no_music;  // cleared by the start-up dialog's "Retro!"

void scene_init();
int scene_draw();
// Everything scene_init sets up but the music and the textures.
void scene_picsprite_setup();
void scene_picsprite_prepare();
void scene_picsprite_convert_picture(int stamp);
void scene_picsprite_path_step();
// The picture's rise and the sprite's path of one frame; 1 once the sprite
// and its shadow are quads of their own.
int scene_picsprite_picture_step();
void scene_picsprite_draw_picture();
void scene_picsprite_draw_scroller();
void scene_scroll_step();
void scene_picsprite_put_glyph(int x, int glyph);
void scene_picsprite_convert_strip();

// The shell table; the start-up dialog's jingle is the title's.
extern ShellTitle picsprite_title;
int picsprite_title_main(const PicspriteData* data);

}  // namespace picsprite
