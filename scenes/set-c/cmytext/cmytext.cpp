// The three-layer pages: the glyph writer, the layers' colours, the fades
// and re-placing, the frame and the shell table of the members.
#include "cmytext.h"

#include <cstring>

#include "mmsystem.h"
#include "scene_frame.h"
#include "xm.h"
#include "wgl.h"
#include "win32.h"

namespace cmytext {

const char CHARSET[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.,':!?()-+/*<> ";
const signed char JITTER_Y[6][3] = {{0, -1, -2}, {-1, 0, -2}, {-1, -2, 0}, {-2, -1, 0}, {-1, -2, 0}, {-1, 0, -2}};
const signed char JITTER_X[9][3] = {{0, 0, 0}, {0, 1, 0}, {1, 0, 1}, {1, 1, 1}, {0, 1, 0},
                                    {0, 0, 0}, {1, 1, 1}, {1, 0, 1}, {0, 0, 0}};
const unsigned char LAYER_PALETTE[8][3] = {{255, 255, 255}, {0, 255, 255}, {255, 0, 255}, {0, 0, 255},
                                           {255, 255, 0},   {0, 255, 0},   {255, 0, 0},   {0, 0, 0}};

const CmyTextTitle* title = nullptr;
unsigned char layer_buffer[LAYER_ROWS * MAX_ROW_BYTES];
unsigned char buffer_pixels[512 * 512 * 4];
const RgbaBuffer page_buffer = {buffer_pixels, 512, 512};
int upload_flag = 0;
int page = 0, fade_in = 1, hold = 1, fade_out = 0;
float alpha = 1.0f, render_countdown = 3.0f;
int jitter_y_row = 0, jitter_x_row = 0;
FrameTimer hold_timer;

void scene_cmytext_reset(const CmyTextTitle* t) {
  title = t;
  std::memset(layer_buffer, 0, sizeof layer_buffer);
  std::memset(buffer_pixels, 0, sizeof buffer_pixels);
  upload_flag = 0;
  page = 0;
  fade_in = 1;
  hold = 1;
  fade_out = 0;
  alpha = 1.0f;
  render_countdown = 3.0f;
  jitter_y_row = jitter_x_row = 0;
}

// Glyph pixels OR the layer's bit into the mask; pixels outside the title's
// rows (a glyph of the last column moved right by the jitter) are dropped.
void scene_cmytext_put_glyph(int x, int y, int glyph, int layer) {
  if (glyph < 0) return;
  const int row_bytes = title->row_bytes;
  const unsigned char bit = (unsigned char)(1 << layer);
  for (int r = 0; r < GLYPH_ROWS; r++) {
    int row = y + 2 + r;
    if (row < 0 || row >= LAYER_ROWS) continue;
    for (int k = 0; k < 8; k++) {
      int column = x + k;
      if (column < 0 || column >= row_bytes) continue;
      if (title->font[r * FONT_PITCH + 8 * glyph + k]) layer_buffer[row * row_bytes + column] |= bit;
    }
  }
}

void scene_cmytext_layers_to_rgba() {
  unsigned char colours[8][4];
  for (int v = 0; v < 8; v++)
    colours[v][0] = LAYER_PALETTE[v][0], colours[v][1] = LAYER_PALETTE[v][1], colours[v][2] = LAYER_PALETTE[v][2],
    colours[v][3] = 255;
  for (int y = 0; y < LAYER_ROWS; y++) {
    const unsigned char* m = layer_buffer + y * title->row_bytes;
    unsigned char* p = rgba_pixel(page_buffer, 0, y);
    for (int x = 0; x < LAYER_WIDTH; x++, p += 4) std::memcpy(p, colours[m[x] & 7], 4);
  }
}

static void render_page() {
  // The conversion below rewrites every pixel of the page's 480 x 240 corner
  // and nothing else is ever written, so the rest of the buffer stays clear:
  // clearing the whole buffer each time would change nothing.
  std::memset(layer_buffer, 0, sizeof layer_buffer);
  const char* text = title->pages + (size_t)page * PAGE_CHARS;
  for (int l = 0; l < LINES; l++)
    for (int c = 0; c < COLUMNS; c++) {
      int g = scene_charset_index(text[l * COLUMNS + c], CHARSET);
      for (int k = 0; k < 3; k++)
        scene_cmytext_put_glyph(8 * c + JITTER_X[jitter_x_row][k], 14 * l + JITTER_Y[jitter_y_row][k], g, k);
    }
  scene_cmytext_layers_to_rgba();
}

void scene_cmytext_update() {
  const float step = fast_frame ? frame_speed : 1.0f;
  if (fade_in) {
    alpha += 0.02f * step;
    if (alpha >= 1.0f) {
      alpha = 1.0f;
      fade_in = 0;
      hold = 1;
      shell_timer_start(hold_timer);
    }
  }
  if (fade_out) {
    alpha -= 0.02f * step;
    if (alpha <= 0.0f) {
      alpha = 0.0f;
      fade_out = 0;
      fade_in = 1;
      page = (page + 1) % title->page_count;
    }
  }
  render_countdown -= step;
  if (render_countdown > 0.0f) return;
  render_page();
  upload_flag = 1;
  render_countdown = 3.0f;
  jitter_y_row = (jitter_y_row + 1) % 6;
  jitter_x_row = (jitter_x_row + 1) % 9;
}

void scene_cmytext_hold_step() {
  if (hold && shell_timer_elapsed(hold_timer, HOLD_UNITS * 0.02f)) {
    hold = 0;
    fade_out = 1;
  }
}

void scene_init() {
  if (title->music == CMYTEXT_XM) xm_play(title->music_data, title->music_size, 1);
  shell_create_textures();
  centre_x = (window_width - 480) / 2;
  centre_y = fullscreen ? 0 : (window_height - 480) / 2;
  scene_cmytext_update();
}

int scene_draw() {
  scene_reset_frame(SCENE_RESET_CLEAR_THEN_STATES, 1, 1, 1);
  scene_cmytext_update();
  scene_blended_textures_on();
  glBindTexture(GL_TEXTURE_2D, scene_textures[0]);
  scene_upload_if_dirty(&upload_flag, buffer_pixels, 512, 240);
  const float x0 = (float)centre_x, y0 = (float)centre_y;
  glColor4f(1, 1, 1, alpha);
  scene_textured_rect(0, 0, 0.9375f, 0.46875f, x0, y0, x0 + 480, y0 + 480);
  scene_blended_textures_off();
  return 1;
}

void scene_cmytext_start_loop() {
  if (title->music == CMYTEXT_WAVE_LOOP)
    PlaySoundA(MAKEINTRESOURCEA(WAVE_RESOURCE), GetModuleHandleA(nullptr), SND_RESOURCE | SND_LOOP | SND_ASYNC);
  shell_timer_start(hold_timer);
}

void scene_cmytext_music_exit() {
  if (title->music == CMYTEXT_XM) xm_stop_at_exit();
  if (title->music == CMYTEXT_WAVE_LOOP) PlaySoundA(nullptr, nullptr, 0);
}

// The picture start-up dialog with the member's jingle; "Darid Iverorad
// Edered", 720 x 576 windowed, 640 x 480 in full screen; a left press,
// WM_QUIT or Escape end the loop; every mouse message answered with 0; the
// member's WAVE loop and the hold timer started just before the loop; the
// member's music stopped at exit.
static ShellTitle cmytext_shell = {
    .window_caption = "Darid Iverorad Edered",
    .windowed_width = 720, .windowed_height = 576,
    .fullscreen_width = 640, .fullscreen_height = 480,
    .loop_form = SHELL_LOOP_A,
    .proc_variant = SHELL_PROC_ALL_MOUSE_SWALLOWED_2,
    .dialog_proc = shell_retro_dialog_proc,
    .textures = &SHELL_TEXTURES_1X512,
    .texture_buffers = {buffer_pixels},
    .scene_init = scene_init,
    .scene_draw = scene_draw,
    .music_exit = scene_cmytext_music_exit,
    .before_loop = scene_cmytext_start_loop,
    .before_draw = scene_cmytext_hold_step,
};

int cmytext_title_main(const CmyTextTitle* t) {
  scene_cmytext_reset(t);
  cmytext_shell.dialog_jingle = t->jingle;
  cmytext_shell.dialog_jingle_size = t->jingle_size;
  return shell_run_title(&cmytext_shell);
}

}  // namespace cmytext
