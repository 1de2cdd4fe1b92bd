// The rising-picture screen: the picture with its sprite stamp, the sprite's
// path and shadow, and the shaded scroller.
#include "picsprite.h"

#include <cmath>
#include <cstring>

#include "sc68host.h"
#include "scene_common.h"
#include "scene_frame.h"
#include "scene_lookup.h"
#include "wgl.h"

namespace picsprite {

// Draws a picture, a sprite with its shadow, and a scroller from two textures that are filled in
// memory and uploaded when their dirty flags are set. The first image holds the sprite in rows 0
// to 59, its shadow in rows 60 to 119, the picture from row 120 to 289 and empty rows below. While
// the picture moves in, the sprite is part of its pixels; afterwards the picture is rebuilt
// without it and the sprite follows the path as quads. picsprite_data must be set before
// scene_init, which prepares all of this for scene_draw.
const char PS_CHARSET[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ1234567890.,!?/[]()-' &:^ ";
const PicspriteData* picsprite_data = nullptr;

unsigned char picsprite_image[PS_IMAGE_W * PS_IMAGE_H * 4];
int picture_dirty = 1, restamp_pending = 0;
int sine_table[PS_SINE];
float path_angle_x = 0.0f, path_angle_y = 0.0f, sprite_x = 56.0f, sprite_y = 32.0f, scroll_in = 170.0f;
unsigned char scroll_mask[PS_GLYPH_H][PS_MASK_W];
unsigned char scroll_image[PS_SHOWN * (PS_GLYPH_H + 1) * 4];
int scroll_pos = 0, scroll_countdown = 0, scroll_dirty = 0;
ScrollPacing scroll_pacing = {3, 3.5f, 1.0f, 1.0f, scene_scroll_step};
int no_music = 1;

namespace {

const RgbaBuffer IMAGE = {picsprite_image, PS_IMAGE_W, PS_IMAGE_H};
const RgbaBuffer SCROLL = {scroll_image, PS_SHOWN, PS_GLYPH_H + 1};
const unsigned char PICTURE_PALETTE[8][3] = {{0, 0, 0},     {255, 255, 0},  {187, 187, 187}, {255, 0, 0},
                                             {0, 119, 119}, {255, 64, 255}, {85, 85, 85},    {0, 255, 0}};
const unsigned char SPRITE_PALETTE[8][3] = {{0, 128, 128},   {187, 187, 187}, {153, 153, 153}, {17, 17, 17},
                                            {136, 136, 136}, {102, 102, 102}, {85, 85, 85},    {51, 51, 51}};
const unsigned char STRIP_SHADE[PS_GLYPH_H] = {0,  0,  0,  0,   0,   0,   0,   0,   17,  34, 51,
                                               68, 85, 102, 119, 136, 153, 170, 187, 204, 0};
const int SINE_LOWER[] = {14, 18, 19, 20, 21, 26, 28, 152, 154, 159, 160, 161, 162, 166};

void build_sine() {
  for (int i = 0; i < 180; i++) sine_table[i] = scene_round(180.0f * (float)sin(i * M_PI / 180.0));
  // These entries are one below the rounded sine, and the correction has to precede the mirroring
  // so that the negative half takes it over.
  for (int i : SINE_LOWER) sine_table[i] -= 1;
  for (int i = 0; i < 180; i++) sine_table[180 + i] = -sine_table[i];
}

// An angle kept within 0..360 by its rounded value, however far one step took it.
void wrap_angle(float& angle) {
  while (scene_round(angle) >= 360) angle -= 360.0f;
  while (scene_round(angle) < 0) angle += 360.0f;
}


int sprite_index(int i, int j) { return picsprite_data->sprite[j * PS_SPRITE_W + i] & 7; }

}  // namespace

void scene_picsprite_convert_picture(int stamp) {
  const unsigned char* picture = picsprite_data->picture;
  for (int r = 0; r < PS_PICTURE_H; r++)
    for (int c = 0; c < PS_PICTURE_W; c++) {
      int k = picture[r * PS_PICTURE_W + c] & 7;
      const unsigned char* p = PICTURE_PALETTE[k];
      rgba_put(IMAGE, c, PS_PICTURE_ROW + r, p[0], p[1], p[2], k ? 255 : 0);
    }
  if (stamp) {
    int X = (int)sprite_x, Y = (int)sprite_y;
    // The shadow goes in before the sprite, 16 columns left and 8 rows up, so that the sprite
    // covers it where they overlap.
    for (int j = 0; j < PS_SPRITE_H; j++)
      for (int i = 0; i < PS_SPRITE_W; i++) {
        int k = sprite_index(i, j), x = X - 16 + i, y = PS_PICTURE_ROW + Y - 8 + j;
        if (k == 0 || k == 3 || x < 0 || x >= PS_PICTURE_W || y < PS_PICTURE_ROW || y >= PS_PICTURE_ROW + PS_PICTURE_H)
          continue;
        // A green value of 119 occurs in palette entry 4 alone, so the shadow darkens just that
        // colour and leaves the rest of the picture as it is.
        if (rgba_pixel(IMAGE, x, y)[1] == 119) rgba_put(IMAGE, x, y, 0, 68, 68, 255);
      }
    for (int j = 0; j < PS_SPRITE_H; j++)
      for (int i = 0; i < PS_SPRITE_W; i++) {
        int k = sprite_index(i, j), x = X + i, y = PS_PICTURE_ROW + Y + j;
        if (k == 0 || x < 0 || x >= PS_PICTURE_W || y < PS_PICTURE_ROW || y >= PS_PICTURE_ROW + PS_PICTURE_H) continue;
        rgba_put(IMAGE, x, y, SPRITE_PALETTE[k][0], SPRITE_PALETTE[k][1], SPRITE_PALETTE[k][2], 255);
      }
  }
  picture_dirty = 1;
  restamp_pending = 0;
}

void scene_picsprite_path_step() {
  // At frame_speed 1 the angles grow by 4 and 1.5 degrees, so y takes 90 frames for a turn and x
  // takes 240; the whole path repeats after 720.
  path_angle_y += 8.0f * 0.5f * frame_speed;
  path_angle_x += 3.0f * 0.5f * frame_speed;
  wrap_angle(path_angle_y);
  wrap_angle(path_angle_x);
  // The table reaches 180 and the shift rounds down, so x runs from 56 - 51 = 5 to 56 + 50 = 106,
  // and y from 15 to 48.
  sprite_x = (float)(56 + ((sine_table[scene_wrap((int)path_angle_x, PS_SINE)] * 36) >> 7));
  sprite_y = (float)(32 + ((sine_table[scene_wrap((int)path_angle_y, PS_SINE)] * 12) >> 7));
}

void scene_picsprite_prepare() {
  memset(picsprite_image, 0, sizeof picsprite_image);
  for (int j = 0; j < PS_SPRITE_H; j++)
    for (int i = 0; i < PS_SPRITE_W; i++) {
      int k = sprite_index(i, j);
      if (k == 0) continue;
      rgba_put(IMAGE, i, j, SPRITE_PALETTE[k][0], SPRITE_PALETTE[k][1], SPRITE_PALETTE[k][2], 255);
      // Index 3 casts no shadow, here as in the stamped version, so the two shadows have the same
      // shape.
      if (k != 3) rgba_put(IMAGE, i, PS_SHADOW_ROW + j, 0, 0, 0, 255);
    }
  // The path's first step still reads a zero table: the stamp stands at (56, 32).
  memset(sine_table, 0, sizeof sine_table);
  path_angle_x = path_angle_y = 0.0f;
  scene_picsprite_path_step();
  scene_picsprite_convert_picture(1);
  // Converting the picture clears this flag, so it is set afterwards. It asks for the picture to
  // be rebuilt without the sprite once the move is over.
  restamp_pending = 1;
  build_sine();
  // The path starts again from angle 0, close to the stamp: at frame_speed 1 its first position is
  // (56, 33), so the sprite does not jump when it comes free.
  path_angle_x = path_angle_y = 0.0f;
}

void scene_picsprite_setup() {
  memset(scroll_image, 0, sizeof scroll_image);
  memset(scroll_mask, 0, sizeof scroll_mask);
  scroll_pos = scroll_countdown = 0;
  scroll_dirty = 0;
  scroll_pacing = ScrollPacing{3, 3.5f, 1.0f, 1.0f, scene_scroll_step};
  scroll_in = 170.0f;
  scene_picsprite_prepare();
  // The 640 x 512 area is centred in the window; one of 736 x 576 gives 48 and 32.
  centre_x = fullscreen ? 0 : (window_width - 640) / 2;
  centre_y = fullscreen ? 0 : (window_height - 512) / 2;
}

void scene_init() {
  sc68host_start(picsprite_data->tune, picsprite_data->tune_size);
  shell_create_textures();
  scene_picsprite_setup();
}

int scene_picsprite_picture_step() {
  // The step may overshoot. At frame_speed 1 the 43rd frame goes from 2 to -2, and the 44th sets
  // 0, removes the stamp and takes the first path step.
  if (scroll_in > 0.0f) {
    scroll_in -= 4.0f * frame_speed;
  } else {
    scroll_in = 0.0f;
    if (restamp_pending) scene_picsprite_convert_picture(0);
    scene_picsprite_path_step();
  }
  return scene_round(scroll_in) == 0;
}

void scene_picsprite_draw_picture() {
  int sprite_free = scene_picsprite_picture_step();
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glBindTexture(GL_TEXTURE_2D, scene_textures[0]);
  if (picture_dirty) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, PS_IMAGE_W, PS_IMAGE_H, GL_RGBA, GL_UNSIGNED_BYTE, picsprite_image);
    picture_dirty = 0;
  }
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  // The quad shows 170 image rows starting at t + 120: at 170 these are the empty rows 290 to 459,
  // at 0 the picture itself.
  int t = (int)scroll_in;
  scene_textured_rect(0.0f, (float)(t + 120) / 512.0f, 0.625f, (float)(t + 290) / 512.0f, centre_x, centre_y, centre_x + 640,
       centre_y + 340);
  if (!sprite_free) return;
  // Positions count picture pixels and the screen shows them doubled. Truncating before doubling
  // keeps the sprite on the picture's pixel grid.
  int sx = centre_x + 2 * (int)(sprite_x - 16.0f), sy = centre_y + 2 * (int)(sprite_y - 8.0f);
  glColor4f(1.0f, 1.0f, 1.0f, 0.43f);
  // The shadow quad reads rows 60 to 119 and is drawn first, at 43 percent, so the opaque sprite
  // lies over it.
  scene_textured_rect(0.0f, 0.1171875f, 0.4375f, 0.234375f, sx, sy, sx + 448, sy + 120);
  sx = centre_x + 2 * (int)sprite_x, sy = centre_y + 2 * (int)sprite_y;
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  scene_textured_rect(0.0f, 0.0f, 0.4375f, 0.1171875f, sx, sy, sx + 448, sy + 120);
}

void scene_picsprite_put_glyph(int x, int glyph) {
  // A glyph number outside the font draws nothing, so the old columns stay in the mask.
  if (glyph < 0 || glyph >= PS_GLYPHS) return;
  for (int r = 0; r < PS_GLYPH_H; r++)
    for (int k = 0; k < PS_GLYPH_W; k++) {
      int c = x + k;
      if (c < 0 || c >= PS_MASK_W) continue;
      scroll_mask[r][c] = picsprite_data->font[r * PS_FONT_PITCH + glyph * PS_GLYPH_W + k];
    }
}

void scene_picsprite_convert_strip() {
  for (int r = 0; r < PS_GLYPH_H; r++)
    for (int c = 0; c < PS_SHOWN; c++) {
      int v = scroll_mask[r][c];
      // Value 0 is transparent, 1 and 3 are fixed greys, and 2 takes the shade of its row, which
      // is black for the first eight rows and then brightens to 204 in row 19.
      int s = v == 0 ? 0 : v == 1 ? 204 : v == 3 ? 136 : STRIP_SHADE[r];
      rgba_put(SCROLL, c, r, s, s, s, v == 0 ? 0 : 255);
    }
  scroll_dirty = 1;
}

void scene_scroll_step() {
  scroll_countdown -= 1;
  // The countdown goes from 0 to -33 between glyphs, so they are 33 columns apart. The new glyph
  // starts at column 640, just outside the shown part, and the move below brings in its first
  // column.
  if (scroll_countdown < -PS_GLYPH_W) {
    char c = picsprite_data->scroll_text[scroll_pos];
    scene_picsprite_put_glyph(PS_SHOWN, scene_charset_index(c, PS_CHARSET, PS_SPACE));
    if (++scroll_pos >= picsprite_data->scroll_length - 1) scroll_pos = 0;
    scroll_countdown = 0;
  }
  // Columns 1 to 671 move one to the left and column 671 keeps its value, so the gap column after
  // a glyph repeats its last column.
  for (auto& row : scroll_mask) memmove(row, row + 1, PS_MASK_W - 2);
  scene_picsprite_convert_strip();
}

void scene_picsprite_draw_scroller() {
  if (fast_frame)
    scene_scroll_timed_step(scroll_pacing, frame_speed);
  else
    scene_scroll_steps(scroll_pacing, 1.0f);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glBindTexture(GL_TEXTURE_2D, scene_textures[1]);
  if (scroll_dirty) {
    // One row more than the glyph height is uploaded; it is never written after the clearing and
    // stays transparent below the letters.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, PS_SHOWN, PS_GLYPH_H + 1, GL_RGBA, GL_UNSIGNED_BYTE, scroll_image);
    scroll_dirty = 0;
  }
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  scene_textured_rect(0.0f, 0.0f, 0.625f, 0.0205078125f, centre_x, centre_y + 382, centre_x + 640, centre_y + 424);
}

int scene_draw() {
  scene_reset_frame(SCENE_RESET_STATES_THEN_CLEAR_OPAQUE);
  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glEnable(GL_ALPHA_TEST);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  scene_picsprite_draw_picture();
  scene_picsprite_draw_scroller();
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_ALPHA_TEST);
  glDisable(GL_BLEND);
  glFlush();
  return 1;
}

}  // namespace picsprite
