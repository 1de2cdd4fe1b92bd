// The framed page: its line centres and print, the scroller, the frame with
// its shadow, and the shell table of the members.
#include "artpage.h"

#include <cstring>

#include "sc68host.h"
#include "scene_frame.h"
#include "wgl.h"
#include "win32.h"

namespace artpage {

const ArtPageTitle* title = nullptr;
unsigned char buffer_pixels[BUFFER_WIDTH * 1024 * 4];
const RgbaBuffer page_buffer = {buffer_pixels, BUFFER_WIDTH, 1024};
int line_centre[MAX_LINES];
int line_count = 0;
unsigned char scroll_mask[MASK_ROWS * MASK_WIDTH];
int scroll_pos = 0, glyph_countdown = 0;
float timed_countdown = 2.0f;
static int no_music = 1;  // the start-up dialog's music flag, cleared by "Retro!"

void scene_artpage_reset(const ArtPageTitle* t) {
  title = t;
  std::memset(buffer_pixels, 0, sizeof buffer_pixels);
  std::memset(scroll_mask, 0, sizeof scroll_mask);
  std::memset(line_centre, 0, sizeof line_centre);
  line_count = 0;
  scroll_pos = 0;
  glyph_countdown = 0;
  timed_countdown = 2.0f;
}

// Characters of the line starting at `line`, up to its '~', '@' or the end.
static int line_length(const char* line) {
  int n = 0;
  while (line[n] && line[n] != '~' && line[n] != '@') n++;
  return n;
}

void scene_artpage_measure() {
  const char* at = title->page;
  line_count = 0;
  while (line_count < MAX_LINES) {
    int n = line_length(at);
    line_centre[line_count++] = (80 - n - (n % 2)) * 8 / 2;  // an odd length centred as one longer
    if (at[n] != '~') break;                                  // '@' or the end: the last line
    at += n + 1;
  }
  scene_artpage_print();
}

void scene_artpage_put_glyph(int x, int y, int glyph) {
  if (glyph < 0 || glyph >= GLYPHS) return;
  for (int r = 0; r < 8; r++)
    for (int c = 0; c < 8; c++) {
      int px = x + c, py = y + r;
      if (px < 0 || px >= PAGE_WIDTH || py < 0 || py >= PAGE_ROWS) continue;
      if (title->font[r * FONT_PITCH + 8 * glyph + c])
        rgba_put(page_buffer, px, py, 238, 255, 238, 255);
      else
        rgba_put(page_buffer, px, py, 0, 0, 0, 0);
    }
}

void scene_artpage_print() {
  const char* at = title->page;
  for (int i = 0; i < line_count; i++) {
    int n = line_length(at);
    for (int col = 0; col < n; col++)
      scene_artpage_put_glyph(line_centre[i] + 8 * col, 8 * i, (unsigned char)at[col] - 32);
    if (at[n] != '~') break;
    at += n + 1;
  }
}

void scene_artpage_put_scroll_glyph(int column, int glyph) {
  if (glyph < 0 || glyph >= GLYPHS) return;
  for (int r = 0; r < MASK_ROWS; r++)
    for (int c = 0; c < 8; c++) {
      int x = column + c;
      if (x < 0 || x >= MASK_WIDTH) continue;
      scroll_mask[r * MASK_WIDTH + x] = title->font[r * FONT_PITCH + 8 * glyph + c] ? 1 : 0;
    }
}

void scene_artpage_mask_to_rgba() {
  for (int r = 0; r < MASK_ROWS; r++) {
    const unsigned char* m = scroll_mask + r * MASK_WIDTH;
    unsigned char* p = rgba_pixel(page_buffer, 0, SCROLL_TOP + r);
    for (int x = 0; x < PAGE_WIDTH; x++, p += 4) {
      if (m[x]) {
        p[0] = 238, p[1] = 255, p[2] = 238, p[3] = 255;
      } else {
        p[0] = p[1] = p[2] = p[3] = 0;
      }
    }
  }
}

void scene_scroll_step() {
  glyph_countdown -= 1;
  if (glyph_countdown < -8) {
    scene_artpage_put_scroll_glyph(640, (unsigned char)title->scroll_text[scroll_pos] - 32);
    scroll_pos += 1;
    if (scroll_pos >= title->scroll_length) scroll_pos = 0;
    glyph_countdown = 0;  // with the glyph's 8 columns, a glyph every 9 steps
  }
  for (int r = 0; r < MASK_ROWS; r++) {
    unsigned char* m = scroll_mask + r * MASK_WIDTH;
    std::memmove(m, m + 1, MASK_WIDTH - 1);
  }
  scene_artpage_mask_to_rgba();
}

void scene_scroll_advance() {
  if (fast_frame) {
    timed_countdown -= frame_speed;
    if (timed_countdown < 0.0f) {
      timed_countdown = 1.0f;
      scene_scroll_step();
    }
  } else {
    for (int k = 0; k < 2; k++) scene_scroll_step();
  }
}

void scene_artpage_init() {
  sc68host_start(title->tune, title->tune_size);
  scene_artpage_measure();
  shell_create_textures();
  centre_x = (window_width - 640) / 2;
  centre_y = fullscreen ? 0 : (window_height - 512) / 2;
}

int scene_draw() {
  scene_reset_frame(SCENE_RESET_CLEAR_THEN_STATES, 0, 0.26666668f, 0.6666667f);
  scene_scroll_advance();
  scene_blended_textures_on();
  glBindTexture(GL_TEXTURE_2D, scene_textures[0]);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, BUFFER_WIDTH, 256, GL_RGBA, GL_UNSIGNED_BYTE, buffer_pixels);
  const float cx = (float)centre_x, cy = (float)centre_y;
  glBegin(GL_QUADS);
  glColor4f(0.13333334f, 0.13333334f, 0.33333334f, 1);
  scene_rect_vertices(0, 0, 0.625f, 0.25f, cx + 2, cy + 2, cx + 642, cy + 514);
  glColor4f(1, 1, 1, 1);
  scene_rect_vertices(0, 0, 0.625f, 0.25f, cx, cy, cx + 640, cy + 512);
  glEnd();
  scene_blended_textures_off();
  glFlush();
  return 1;
}

// The picture start-up dialog (picture 0x68, "Retro!" clearing the music
// flag); "Rozad Oreru-Zezoda", 720 x 576 windowed, 640 x 480 in full screen;
// a left press, WM_QUIT or Escape end the loop; the mouse messages answered
// with 0; the tune resumed after the swap interval. The tune starts in every
// run, so it is stopped at exit whatever the dialog's music flag says.
static ShellTitle artpage_shell = {
    .window_caption = "Rozad Oreru-Zezoda",
    .windowed_width = 720, .windowed_height = 576,
    .fullscreen_width = 640, .fullscreen_height = 480,
    .loop_form = SHELL_LOOP_A,
    .proc_variant = SHELL_PROC_ALL_MOUSE_SWALLOWED_2,
    .dialog_proc = shell_retro_dialog_proc,
    .dialog_picture = 0x68,
    .dialog_music_flag = &no_music,
    .textures = &SHELL_TEXTURES_1X1024,
    .texture_buffers = {buffer_pixels},
    .scene_init = scene_artpage_init,
    .scene_draw = scene_draw,
    .music_exit = sc68host_stop_at_exit,
    .after_scene_init = sc68host_resume,
};

int artpage_title_main(const ArtPageTitle* t) {
  scene_artpage_reset(t);
  artpage_shell.dialog_jingle = t->jingle;
  artpage_shell.dialog_jingle_size = t->jingle_size;
  return shell_run_title(&artpage_shell);
}

}  // namespace artpage
