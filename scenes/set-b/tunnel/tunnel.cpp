// The tunnel scene: the sharpening picture, the text panel's pages and slide,
// the set-up and the frame.
#include "tunnel.h"

#include <cstring>

#include "sc68host.h"
#include "scene_frame.h"
#include "wgl.h"

namespace tunnel {

// Runs in two phases chosen by tunnel_phase: first a small picture sharpens out of coarse blocks,
// then tunnel, picture and text panel are drawn together while the panel slides in, rests and
// slides out. The images are built in memory and flagged dirty, and a flagged one is uploaded just
// before it is drawn. text_hold stops the slide until scene_tunnel_hold sees the timer run out, so
// that method has to be called regularly alongside scene_draw.
const TunnelData* data = nullptr;

unsigned char tunnel_image[512 * 512 * 4];
unsigned char picture_image[256 * 256 * 4];
unsigned char page_image[256 * 256 * 4];
int tunnel_dirty = 0, picture_dirty = 0, page_dirty = 0;

int mosaic_block[2] = {32, 32};
float mosaic_timer = 0.0f;
int mosaic_palette[4][3];
short tunnel_phase = 0;

int page_index = 0;
short wipe_direction = -1;
float wipe_pos = 63.0f, wipe_offset = 248.0f;
int text_hold = 0;
int page_origin_y = 2, panel_x = 144, picture_raise = 0;
FrameTimer text_timer;

// Panel offsets in page pixels, with steps that grow along the table: read upwards, the panel
// leaves with rising speed; read downwards, it slows as it arrives.
const int wipe_curve[WIPE_STEPS] = {
    0,   0,   0,   0,   1,   2,   2,   3,   4,   6,   7,   8,   10,  11,  13,  15,  17,  19,  22,  24,  27,
    29,  32,  35,  38,  41,  44,  48,  51,  55,  59,  63,  67,  71,  75,  80,  84,  89,  94,  98,  104, 109,
    114, 119, 125, 131, 136, 142, 148, 154, 161, 167, 174, 180, 187, 194, 201, 208, 215, 223, 230, 238, 246,
};

namespace {

const int BACKGROUND[3] = {68, 34, 34};
const int TUNNEL_START[4][3] = {{68, 34, 34}, {102, 68, 68}, {136, 102, 102}, {221, 187, 187}};
const int MOSAIC_TARGETS[3][3] = {{255, 255, 255}, {187, 187, 187}, {102, 102, 102}};

int toward(int value, int target) { return value < target ? value + 1 : value > target ? value - 1 : value; }

// The curve's entry at the rounded position; the panel starts sliding in
// from position 63, one past the curve's last entry, which stands for it.
int curve_at(float position) {
  int k = scene_round(position);
  if (k < 0) k = 0;
  if (k > WIPE_STEPS - 1) k = WIPE_STEPS - 1;
  return wipe_curve[k];
}

void draw_picture() {
  glBindTexture(GL_TEXTURE_2D, scene_textures[1]);
  if (picture_dirty) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 256, 240, GL_RGBA, GL_UNSIGNED_BYTE, picture_image);
    picture_dirty = 0;
  }
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  const float x = (float)(centre_x + 30), y = (float)(centre_y - 2 * picture_raise + 16);
  // 48 by 240 texels (0.1875 and 0.9375 of 256) are shown at double size. picture_raise counts
  // texture rows, hence its factor of 2 above.
  scene_textured_quad(0.1875f, 0.9375f, x, y, x + 96.0f, y + 480.0f);
}

}  // namespace

void scene_tunnel_mosaic_step() {
  memset(picture_image, 0, sizeof picture_image);
  const int w = mosaic_block[0], h = mosaic_block[1];
  for (int y = 0; y < PICTURE_H; y++)
    for (int x = 0; x < PICTURE_W; x++) {
      // A whole block takes its top-left sample: with blocks of 32, x = 40 reads column 32. The
      // mask keeps k within the four palette entries.
      const int k = data->picture[(h * (y / h)) * PICTURE_W + w * (x / w)] & 3;
      if (!k) continue;
      unsigned char* p = picture_image + 4 * (y * 256 + x);
      p[0] = (unsigned char)mosaic_palette[k][0];
      p[1] = (unsigned char)mosaic_palette[k][1];
      p[2] = (unsigned char)mosaic_palette[k][2];
      p[3] = 255;
    }
  picture_dirty = 1;
  mosaic_timer += frame_speed;
  if (scene_round(mosaic_timer) < 3) return;
  mosaic_timer = 0.0f;
  // Eight units a step over 32 steps make 256, more than the widest gap (34 to 255, or 221), so
  // the colours have settled before the blocks reach single pixels.
  for (int n = 0; n < 8; n++)
    for (int e = 1; e < 4; e++)
      for (int c = 0; c < 3; c++) mosaic_palette[e][c] = toward(mosaic_palette[e][c], MOSAIC_TARGETS[e - 1][c]);
  // The 1 x 1 picture has already been built when this holds, so the sharp image stays in
  // picture_image for the second phase. The hold started here keeps the panel hidden for
  // TEXT_HOLD_SECONDS before the first page slides in.
  if (mosaic_block[0] == 1 && mosaic_block[1] == 1) {
    tunnel_phase = 1;
    text_hold = 1;
    shell_timer_start(text_timer);
    return;
  }
  for (int& size : mosaic_block)
    if (size > 1) size--;
}

void scene_tunnel_put_glyph(int x, int y, int glyph) {
  if (glyph < 0 || glyph >= FONT_GLYPHS) return;
  for (int row = 0; row < GLYPH_SIZE; row++)
    for (int column = 0; column < GLYPH_SIZE; column++) {
      const int v = data->font[row * FONT_W + GLYPH_STRIDE * glyph + column];
      const int px = x + column, py = y + row;
      if (!v || px < 0 || px >= 320 || py < 0 || py >= 256) continue;
      const unsigned char c = v == 2 ? 255 : 0;
      unsigned char* p = page_image + 4 * (py * 256 + px);
      p[0] = p[1] = p[2] = c;
      p[3] = 255;
    }
}

void scene_tunnel_print_page() {
  memset(page_image, 0, sizeof page_image);
  const char* page = data->pages + (size_t)page_index * PAGE_CHARS;
  for (int line = 0; line < PAGE_LINES; line++)
    for (int column = 0; column < PAGE_COLUMNS; column++) {
      const char c = page[line * PAGE_COLUMNS + column];
      // The cast keeps codes above 127 from turning negative; control codes do come out below 0
      // and are dropped by scene_tunnel_put_glyph.
      const int glyph = c == '_' ? data->underscore_glyph : (unsigned char)c - 32;
      scene_tunnel_put_glyph(8 * column, page_origin_y + 9 * line, glyph);
    }
  page_dirty = 1;
  page_index = (page_index + 1) % PAGES;
}

// Direction 1 slides the panel out and -1 slides it in; wipe_offset runs from 0, fully shown, to
// 248, nothing shown. At frame_speed 1 a slide out uses positions 0 to 62, one a call.
void scene_tunnel_wipe_step() {
  if (text_hold) return;
  if (wipe_direction == 1) {
    if (scene_round(wipe_pos) < WIPE_STEPS) {
      wipe_offset = (float)curve_at(wipe_pos);
      wipe_pos += frame_speed;
    } else {
      wipe_direction = -1;
      wipe_pos = 63.0f;
      wipe_offset = 248.0f;
      // The page is replaced at offset 248, where the panel has no width, so the change is not
      // seen.
      scene_tunnel_print_page();
    }
  } else if (scene_round(wipe_pos) < 1) {
    wipe_pos = 0.0f;
    wipe_direction = 1;
    wipe_offset = 0.0f;
    text_hold = 1;
    shell_timer_start(text_timer);
  } else {
    wipe_offset = (float)curve_at(wipe_pos);
    wipe_pos -= frame_speed;
  }
}

void scene_tunnel_hold() {
  if (text_hold && shell_timer_elapsed(text_timer, TEXT_HOLD_SECONDS)) text_hold = 0;
}

void scene_tunnel_setup() {
  memset(tunnel_canvas, 0, sizeof tunnel_canvas);
  memset(block_ring, 0, sizeof block_ring);
  memset(tunnel_image, 0, sizeof tunnel_image);
  block_shift[0] = block_shift[1] = -1;
  jitter_enabled = 1;
  seed_index = tick_count = swap_count = swap_slot = 0;
  memcpy(tunnel_palette, TUNNEL_START, sizeof tunnel_palette);
  memcpy(tunnel_targets, TUNNEL_START + 1, sizeof tunnel_targets);
  for (auto& c : mosaic_palette)
    for (int k = 0; k < 3; k++) c[k] = BACKGROUND[k];
  mosaic_block[0] = mosaic_block[1] = 32;
  mosaic_timer = 0.0f;
  tunnel_phase = 0;
  page_index = 0;
  wipe_direction = -1;
  wipe_pos = 63.0f;
  wipe_offset = 248.0f;
  text_hold = 0;
  picture_raise = fullscreen ? 7 : 0;
  // From 2 to -5 is the same 7 texture rows as picture_raise, so text and picture move up together
  // by 14 screen pixels.
  page_origin_y = fullscreen ? -5 : 2;
  tick_accum = 1.0f;
  scene_tunnel_step();
  scene_tunnel_print_page();
  centre_x = fullscreen ? 0 : (window_width - 640) / 2;
  centre_y = fullscreen ? 0 : (window_height - 512) / 2;
  panel_x = 144 + centre_x;
}

void scene_init() {
  sc68host_start(data->tune, data->tune_size);
  shell_create_textures();
  scene_tunnel_setup();
}

int scene_draw() {
  // These are 68, 34 and 34 as fractions of 255, the colour mosaic_palette starts from, so the
  // picture emerges from the background.
  glClearColor(0.26666668f, 0.13333334f, 0.13333334f, 0.0f);
  glClearDepth(1.0);
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDepthFunc(GL_LEQUAL);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  // This call may set tunnel_phase to 1, and then the branch below draws the full scene in the
  // same frame.
  if (tunnel_phase == 0) scene_tunnel_mosaic_step();
  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glEnable(GL_ALPHA_TEST);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  if (tunnel_phase == 1) {
    scene_tunnel_step();
    scene_tunnel_wipe_step();
    draw_picture();
    glBindTexture(GL_TEXTURE_2D, scene_textures[0]);
    if (tunnel_dirty) {
      glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 512, 256, GL_RGBA, GL_UNSIGNED_BYTE, tunnel_image);
      tunnel_dirty = 0;
    }
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    scene_textured_quad(0.625f, 0.5f, (float)centre_x, (float)centre_y, (float)(centre_x + 640), (float)(centre_y + 512));
    glBindTexture(GL_TEXTURE_2D, scene_textures[2]);
    if (page_dirty) {
      glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 256, 256, GL_RGBA, GL_UNSIGNED_BYTE, page_image);
      page_dirty = 0;
    }
    // The right edge stays put while the left one moves: offset 48 shows 200 texture columns
    // starting at panel_x + 96, still two pixels a column. At 248 both u and the width are 0.
    const float u = (248.0f - wipe_offset) / 256.0f;
    scene_textured_rect(0.0f, 0.0f, u, 1.0f, 2.0f * wipe_offset + (float)panel_x, (float)centre_y,
                        (float)(panel_x + 496), (float)(centre_y + 512));
  } else {
    draw_picture();
  }
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_ALPHA_TEST);
  glDisable(GL_BLEND);
  glFlush();
  return 1;
}

}  // namespace tunnel
