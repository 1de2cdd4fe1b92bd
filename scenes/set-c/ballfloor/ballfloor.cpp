// The ball floor: the formation drawn into the cleared layer each frame from
// the three path tables, the phases' 225-frame course, the text line fades,
// and the frame's stretched rows, picture and text line.
#include "ballfloor.h"

#include <cstring>

#include "scene_frame.h"
#include "scene_hold_fade.h"
#include "wgl.h"
#include "xm.h"

namespace ballfloor {

// Keeps the ball layer, the picture and the text lines in one buffer and one texture, so after the
// first frame only the layer's rows are redrawn and sent again. scene_ballfloor_reset stores the
// title that the other functions read, so it must run before scene_init and scene_draw. Each
// scene_draw moves the balls and the text fade on, uploads, then draws floor, picture and text in
// that order. fade_in, hold and fade_out take turns; scene_ballfloor_hold passes hold on to
// fade_out.
const BallFloorTitle* title = nullptr;
unsigned char buffer_pixels[BUFFER_W * BUFFER_ROWS * 4];
const RgbaBuffer BUFFER = {buffer_pixels, BUFFER_W, BUFFER_ROWS};
float phase0 = 0.0f, phase1 = 0.0f, phase2 = 0.0f;
int first_upload = 1, layer_upload = 0;
int line = 0, fade_in = 1, hold = 0, fade_out = 0;
float text_alpha = 0.0f;

void scene_ballfloor_convert_pictures() {
  scene_logo_to_rgba(BUFFER, title->picture, title->palette, title->colours, BUFFER_W, PICTURE_H, PICTURE_TOP);
  for (int y = 0; y < TEXT_H; y++)
    for (int x = 0; x < TEXT_W; x++) {
      const int v = title->text[y * TEXT_W + x];
      // Skipped pixels keep the zero alpha left by the reset's memset; an index from colours up
      // would read past the palette.
      if (v == 0 || v >= title->colours) continue;
      const unsigned char* c = title->palette + 3 * v;
      rgba_put(BUFFER, TEXT_X + x, TEXT_TOP + y, c[0], c[1], c[2], 255);
    }
}

void scene_ballfloor_reset(const BallFloorTitle* t) {
  title = t;
  std::memset(buffer_pixels, 0, sizeof buffer_pixels);
  phase0 = phase1 = phase2 = 0.0f;
  first_upload = 1;
  layer_upload = 0;
  line = 0;
  fade_in = 1;
  hold = fade_out = 0;
  text_alpha = 0.0f;
  scene_ballfloor_convert_pictures();
}

int scene_ballfloor_table(const unsigned char* table, int entries, int index) {
  if (index < 0 || index >= entries) return 0;
  const unsigned char* b = table + 4 * index;
  // The bytes are widened to unsigned before shifting, so a top byte of 128 or more cannot
  // overflow an int; F6 FF FF FF comes out as -10.
  return (int)((uint32_t)b[0] | (uint32_t)b[1] << 8 | (uint32_t)b[2] << 16 | (uint32_t)b[3] << 24);
}

void scene_ballfloor_put_ball(int x, int y) {
  for (int row = 0; row < BALL_H; row++)
    for (int col = 0; col < BALL_W; col++) {
      const int v = title->ball[row * BALL_W + col];
      const int px = x + col, py = y + row;
      // Clipping at LAYER_H, not BUFFER_ROWS, keeps a low ball out of the picture rows, which the
      // per-frame clear does not restore.
      if (v == 0 || v >= title->ball_colours || px < 0 || px >= BUFFER_W || py < 0 || py >= LAYER_H) continue;
      const unsigned char* c = title->ball_palette + 3 * v;
      rgba_put(BUFFER, px, py, c[0], c[1], c[2], 255);
    }
}

void scene_ballfloor_step() {
  std::memset(buffer_pixels, 0, (size_t)BUFFER_W * LAYER_H * 4);
  const int p1 = (int)phase1, p2 = (int)phase2;
  const int group_x = scene_ballfloor_table(title->group_x, GROUP_X_ENTRIES, p1) - 160;
  const int row_base = scene_ballfloor_table(title->group_y, GROUP_Y_ENTRIES, p2) - 130;
  for (int b = 0; b < BALLS; b++) {
    const int offset = scene_ballfloor_table(title->formation, 2 * BALLS, 2 * b);
    const int row = scene_ballfloor_table(title->formation, 2 * BALLS, 2 * b + 1);
    // A ball whose place lies past the end of the path is not drawn.
    if (p1 + offset < 0 || p1 + offset >= BALL_X_ENTRIES) continue;
    const int x = scene_ballfloor_table(title->ball_x, BALL_X_ENTRIES, p1 + offset);
    scene_ballfloor_put_ball(x + group_x, row_base + row);
  }
  layer_upload = 1;
  phase0 += 0.8f * frame_speed;
  phase1 += 1.6f * frame_speed;
  phase2 += 2.4f * frame_speed;
  // phase0 only times the course: 180 / 0.8 is 225 steps at a frame_speed of 1, by which time
  // phase1 is near 360 and phase2 near 540, the last index of group_y.
  if (phase0 > 180.0f) phase0 = phase1 = phase2 = 0.0f;
}

void scene_ballfloor_text_step() {
  if (hold) return;
  if (fade_in) scene_fade_in_to_hold(text_alpha, 0.01f, fade_in, hold, text_timer);
  if (fade_out) {
    if (text_alpha > 0.0f) {
      text_alpha -= 0.01f * frame_speed;
    } else {
      text_alpha = 0.0f;
      fade_out = 0;
      fade_in = 1;
      line = (line + 1) % LINES;
    }
  }
}

void scene_init() {
  if (!no_music) xm_play(title->module, title->module_size, 1);
  shell_create_textures();
  scene_ballfloor_convert_pictures();
  centre_x = (window_width - 640) / 2;
  centre_y = (window_height - 512) / 2;
  // A height of 480 would give a centre_y of -16 and cut off the top, so full screen starts at 0.
  if (fullscreen) centre_x = centre_y = 0;
}

int scene_draw() {
  scene_reset_frame(SCENE_RESET_STATES_THEN_CLEAR);
  scene_ballfloor_step();
  scene_ballfloor_text_step();
  scene_blend_on();
  glBindTexture(GL_TEXTURE_2D, scene_textures[0]);
  // The texture starts empty, so the first frame sends all 257 rows.
  if (first_upload) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, BUFFER_W, BUFFER_ROWS, GL_RGBA, GL_UNSIGNED_BYTE, buffer_pixels);
    first_upload = layer_upload = 0;
  } else if (layer_upload) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, BUFFER_W, LAYER_H, GL_RGBA, GL_UNSIGNED_BYTE, buffer_pixels);
    layer_upload = 0;
  }
  const float x0 = (float)centre_x, x1 = x0 + 640, cy = (float)centre_y, u = 0.625f;
  glColor4f(1, 1, 1, 1);
  glBegin(GL_QUADS);
  // The floor: the layer's rows 0 to 51 four times their height, 53 to 109 twice.
  for (int i = 0; i < 52; i++)
    scene_rect_vertices(0.0f, i / 512.0f, u, (i + 1) / 512.0f, x0, cy + 4 * i, x1, cy + 4 * i + 4);
  // The upper part ends at 52 x 4 = 208, where this one begins; its 57 rows reach 322. Layer row
  // 52 is not shown.
  for (int i = 0; i < 57; i++)
    scene_rect_vertices(0.0f, (53 + i) / 512.0f, u, (54 + i) / 512.0f, x0, cy + 208 + 2 * i, x1, cy + 210 + 2 * i);
  scene_rect_vertices(0.0f, 110 / 512.0f, u, 173 / 512.0f, x0, cy + 120, x1, cy + 246);
  glEnd();
  glColor4f(1, 1, 1, text_alpha);
  const int top = TEXT_TOP + LINE_ROWS * line;
  scene_textured_rect(0.0f, top / 512.0f, u, (top + LINE_ROWS) / 512.0f, x0, cy + 360, x1, cy + 374);
  scene_blend_off();
  glFlush();
  return 1;
}

}  // namespace ballfloor
