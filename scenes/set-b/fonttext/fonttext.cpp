// The picture, the copper lines behind its holes and the frame.
#include "fonttext.h"

#include <cstring>

#include "scene_frame.h"
#include "wgl.h"
#include "xm.h"

namespace fonttext {

// Converts the indexed pictures to RGBA once and builds a colour table for the copper, then
// composes each frame from back to front: copper lines, picture, text, sprites, scroller. The
// picture has alpha 0 in its holes, which is how the lines drawn earlier show through. Dirty flags
// limit the uploads of the picture and sprite buffers, while the scroll buffer goes up every
// frame. Setup fills the palette before the conversion that reads it.
const FonttextData* fonttext_data = nullptr;

unsigned char main_buffer[1024 * 1024 * 4];
unsigned char sprite_buffer[512 * 128 * 4];
unsigned char scroll_buffer[1024 * 128 * 4];
unsigned char palette[16][3];
// Code that changes main_buffer or sprite_buffer must raise the matching flag, or the texture
// keeps the old pixels.
int main_dirty = 1, sprite_dirty = 1;
unsigned char copper_table[FONTTEXT_COPPER_ENTRIES][3];
float copper_offset;
int copper_up;

namespace {

const unsigned COPPER_COLOURS[29] = {0xEEDDDD, 0xEECCCC, 0xEEBBBB, 0xFFAAAA, 0xFF9999, 0xFF8888, 0xFF8899, 0xFF8899,
                                     0xFF88AA, 0xFF88AA, 0xFF88BB, 0xFF88CC, 0xFF88CC, 0xFF88DD, 0xFF88DD, 0xFF88EE,
                                     0xFF88EE, 0xFF88FF, 0xDD88EE, 0xBB77DD, 0x9977CC, 0x7766BB, 0x6666AA, 0x7777BB,
                                     0x8888BB, 0x9999CC, 0xAAAACC, 0xBBBBDD, 0xDDDDDD};
const int COPPER_FIRST = 366;

void through_palette(const RgbaBuffer& b, int x, int y, int value) {
  // Value 0 is transparent, but a nonzero multiple of 16 is masked to entry 0 and comes out as
  // opaque white.
  if (value == 0)
    rgba_put(b, x, y, 255, 255, 255, 0);
  else
    rgba_put(b, x, y, palette[value & 15][0], palette[value & 15][1], palette[value & 15][2], 255);
}


}  // namespace

void scene_fonttext_pictures_to_rgba() {
  const RgbaBuffer main = {main_buffer, 1024, 1024}, sprites = {sprite_buffer, 512, 128};
  for (int y = 0; y < FONTTEXT_PICTURE_H; y++)
    for (int x = 0; x < FONTTEXT_PICTURE_W; x++) {
      int bx = FONTTEXT_PICTURE_X + x;
      if (y < FONTTEXT_LOGO_ROWS) {
        int v = fonttext_data->logo[y * FONTTEXT_PICTURE_W + x] & 15;
        rgba_put(main, bx, y, palette[v][0], palette[v][1], palette[v][2], 255);
      } else if (fonttext_data->frame[(y - FONTTEXT_LOGO_ROWS) * FONTTEXT_PICTURE_W + x] == 1) {
        rgba_put(main, bx, y, 238, 238, 238, 0);
      } else {
        rgba_put(main, bx, y, palette[0][0], palette[0][1], palette[0][2], 255);
      }
    }
  for (int y = 0; y < FONTTEXT_SPRITES_H; y++)
    for (int x = 0; x < FONTTEXT_SPRITES_W; x++)
      through_palette(sprites, x, y, fonttext_data->sprites[y * FONTTEXT_SPRITES_W + x]);
  // The sparkle images share the sprite sheet, starting at row 90 and leaving row 89 empty below
  // the 89 sprite rows.
  for (int y = 0; y < FONTTEXT_SPARKLE_H; y++)
    for (int x = 0; x < FONTTEXT_SPARKLE_W; x++)
      through_palette(sprites, x, 90 + y, fonttext_data->sparkle[y * FONTTEXT_SPARKLE_W + x]);
  main_dirty = sprite_dirty = 1;
}

void scene_fonttext_build_copper() {
  for (auto& c : copper_table) c[0] = c[1] = c[2] = 238;
  // Each colour fills two entries, so the band takes entries 366 to 423 and the rest stays light
  // grey. With 304 lines shown, the band first enters at base 63 on the last line and has left
  // past the first line at base 424.
  for (int k = 0; k < 29; k++)
    for (int twice = 0; twice < 2; twice++) {
      unsigned char* c = copper_table[COPPER_FIRST + 2 * k + twice];
      c[0] = (unsigned char)(COPPER_COLOURS[k] >> 16);
      c[1] = (unsigned char)(COPPER_COLOURS[k] >> 8);
      c[2] = (unsigned char)COPPER_COLOURS[k];
    }
}

void scene_fonttext_move_copper(float k) {
  // The frame that finds a turning point just flips the direction, so the offset rests there for
  // one call. At a step of 1 it runs from 0 to 464 and back.
  if (!copper_up) {
    if (scene_round(copper_offset) >= FONTTEXT_COPPER_TURN)
      copper_up = 1;
    else
      copper_offset += k;
  } else {
    if (scene_round(copper_offset) > 0)
      copper_offset -= k;
    else
      copper_up = 0;
  }
}

int scene_fonttext_copper_base() {
  // A big step overshoots the turning points; the lines never leave the table.
  int base = (int)copper_offset;
  if (base < 0) base = 0;
  // The highest base is 912 - 304 = 608, whose last line reads entry 911, the end of the table.
  if (base > FONTTEXT_COPPER_ENTRIES - FONTTEXT_COPPER_LINES) base = FONTTEXT_COPPER_ENTRIES - FONTTEXT_COPPER_LINES;
  return base;
}

void scene_fonttext_setup() {
  centre_x = (window_width - 720) / 2;
  centre_y = (window_height - 512) / 2;
  // The clears come before the page and the pictures are made, since clearing afterwards would
  // wipe the converted picture.
  memset(main_buffer, 0, sizeof main_buffer);
  memset(sprite_buffer, 0, sizeof sprite_buffer);
  memset(scroll_buffer, 0, sizeof scroll_buffer);
  memset(scroll_mask, 0, sizeof scroll_mask);
  memset(palette, 0, sizeof palette);
  // At most entries 1 to 15 are copied. A shorter palette leaves the others black, and entry 0 is
  // set to white whatever the data holds.
  for (int i = 1; i < 16 && i < fonttext_data->palette_entries; i++) memcpy(palette[i], fonttext_data->palette + 3 * i, 3);
  palette[0][0] = palette[0][1] = palette[0][2] = 255;
  copper_offset = 0.0f;
  copper_up = 0;
  memset(option_states, 0, sizeof option_states);
  number_option = 1;
  menu_active = 1;
  menu_left = 0;
  scroll_pos = scroll_countdown = 0;
  glyph_advance = 32;
  scroll_running = 1;
  scroll_paused = 0;
  scroll_pacing.countdown = scroll_pacing.reload;
  bounce_phase = 0.0f;
  scroller_y = 390 + 3 * SCROLL_BOUNCE[0];
  sprite_phase[0] = 0.0f;
  sprite_phase[1] = 10.0f;
  sparkle_index = sparkle_paused = 0;
  sparkle_time = 0.0f;
  scene_fonttext_print_page(0);
  scene_fonttext_pictures_to_rgba();
  scene_fonttext_build_copper();
}

void scene_init() {
  xm_play(fonttext_data->module, fonttext_data->module_size, 1);
  // Setup leaves both dirty flags raised, so the first frame uploads the picture and sprite
  // buffers into the textures.
  scene_fonttext_setup();
  shell_create_textures();
}

namespace {

void draw_copper() {
  scene_fonttext_move_copper(frame_speed);
  glLineWidth(1.0f);
  glBegin(GL_LINES);
  const int base = scene_fonttext_copper_base();
  for (int i = 0; i < FONTTEXT_COPPER_LINES; i++) {
    const unsigned char* c = copper_table[base + i];
    glColor3ub(c[0], c[1], c[2]);
    // The lines are 512 pixels wide and start at row 146, the first row under the logo, to lie
    // behind the frame's holes.
    glVertex2f((float)(centre_x + 102), (float)(centre_y + 146 + i));
    glVertex2f((float)(centre_x + 614), (float)(centre_y + 146 + i));
  }
  glEnd();
}

void draw_sprites() {
  scene_fonttext_update_sprites(frame_speed);
  glBindTexture(GL_TEXTURE_2D, scene_textures[1]);
  if (sprite_dirty) {
    // 122 rows cover the sprites and the sparkle, which ends at row 90 + 32. This has to happen
    // outside glBegin and glEnd, so it comes before the rectangles.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 512, 122, GL_RGBA, GL_UNSIGNED_BYTE, sprite_buffer);
    sprite_dirty = 0;
  }
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  const float cx = (float)centre_x, cy = (float)centre_y;
  for (int s = 0; s < 2; s++) {
    // Each sprite owns 256 columns of the sheet, four frames of 64, so sprite_frame must stay in
    // 0..3. Sprite 1 in frame 2 starts at column 384, which is u = 0.75.
    float u0 = (float)(256 * s + 64 * sprite_frame[s]) / 512.0f, u1 = u0 + 64.0f / 512.0f;
    float x = cx + (s ? 620.0f : 44.0f), y = cy + (float)sprite_y[s];
    scene_textured_rect(u0, 0.0f, u1, 89.0f / 128.0f, x, y, x + 64, y + 89);
  }
  if (!sparkle_paused) {
    // The sheet is 320 columns wide and a sparkle image takes 32, so the truncated time has to
    // stay in 0..9.
    int t = (int)sparkle_time;
    float x = cx + (float)SPARKLE_PLACES[sparkle_index][0], y = cy + (float)SPARKLE_PLACES[sparkle_index][1];
    scene_textured_rect((float)(32 * t) / 512.0f, 90.0f / 128.0f, (float)(32 * t + 32) / 512.0f, 122.0f / 128.0f, x, y,
                        x + 32, y + 32);
  }
}

}  // namespace

int scene_draw() {
  glClearColor(1.0f, 1.0f, 1.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  // The copper is drawn while texturing is still off, so its lines take their plain table colours,
  // and before the picture that has to cover them.
  draw_copper();
  scene_fonttext_scroll_advance();
  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glEnable(GL_ALPHA_TEST);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glBindTexture(GL_TEXTURE_2D, scene_textures[0]);
  if (main_dirty) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 1024, FONTTEXT_MAIN_UPLOAD_ROWS, GL_RGBA, GL_UNSIGNED_BYTE, main_buffer);
    main_dirty = 0;
  }
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  const float cx = (float)centre_x, cy = (float)centre_y;
  scene_textured_rect(0.0f, 0.0f, 0.703125f, 0.5f, cx, cy, cx + 720, cy + 512);
  // The second rectangle takes buffer rows 512 to 971 and lays them over the same place as the
  // picture, so the text can change without touching the picture's pixels.
  scene_textured_rect(0.0f, 0.5f, 0.703125f, 0.94921875f, cx, cy, cx + 720, cy + 460);
  draw_sprites();
  glBindTexture(GL_TEXTURE_2D, scene_textures[2]);
  // The scroll buffer has no dirty flag and is sent each frame. The rectangle below then shows 632
  // of its 1024 columns, unscaled, at the bounce height.
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 1024, FONTTEXT_SCROLL_H, GL_RGBA, GL_UNSIGNED_BYTE, scroll_buffer);
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  scene_textured_rect(0.0f, 0.0f, 0.6171875f, 0.5625f, cx + 44, cy + (float)scroller_y, cx + 676,
                      cy + (float)scroller_y + 72);
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_ALPHA_TEST);
  glDisable(GL_BLEND);
  return 1;
}

}  // namespace fonttext
