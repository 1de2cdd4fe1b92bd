// The two layers, the start, the frame, and the title's window procedure and
// loop hooks: the 2.2 s start delay in full screen and the tune resumed once
// before the first frame.
#include <cstring>

#include "sc68host.h"
#include "typevector.h"
#include "wgl.h"
#include "win32.h"

namespace typevector {

// Draws a text layer with a picture, and over it an object layer, each kept as RGBA pixels and
// sent to its own texture when marked dirty. The reset marks both layers pending, so the first
// frame builds the picture and the object before showing them. The window procedure sets
// display_ready, at once in a window and by a timer in full screen, and the hook before each frame
// then resumes the tune once. The reset must come before the shell runs, since the hooks and the
// frame rely on its state.
const TypeVectorTitle* title = nullptr;
unsigned char text_pixels[LAYER_WIDTH * LAYER_HEIGHT * 4], object_pixels[LAYER_WIDTH * LAYER_HEIGHT * 4];
const RgbaBuffer text_layer = {text_pixels, LAYER_WIDTH, LAYER_HEIGHT};
const RgbaBuffer object_layer = {object_pixels, LAYER_WIDTH, LAYER_HEIGHT};
int text_layer_dirty = 1, object_layer_dirty = 1, picture_pending = 1, object_pending = 1;
float text_layer_alpha = 0;
static int tune_resumed = 0;

void scene_typevector_reset(const TypeVectorTitle* t) {
  title = t;
  std::memset(text_pixels, 0, sizeof text_pixels);
  std::memset(object_pixels, 0, sizeof object_pixels);
  text_layer_dirty = object_layer_dirty = 1;
  picture_pending = object_pending = 1;
  text_layer_alpha = 0;
  page_index = typed = column = line = dissolving = dissolve_index = 0;
  text_pause = 1;
  text_pause_ticks = 250;
  // 181 is prime, so a step that is no multiple of it gives each value from 1 to 180 once: with
  // step 7, i = 0 gives 7 and i = 25 gives 182 mod 181 = 1.
  for (int i = 0; i < PAGE_CHARS; i++) dissolve_order[i] = (unsigned char)((i + 1) * t->dissolve_step % 181);
  tune_resumed = 0;
  scene_height = SCENE_HEIGHT;
}

void scene_init() {
  shell_create_textures();
  // The scene area: 320 x 256 texels at twice their size, centred (also in
  // full screen); a 640 x 480 full screen holds 240 rows from its corner.
  scene_height = fullscreen && title->fullscreen_height == 480 ? 240 : SCENE_HEIGHT;
  centre_x = (window_width - 2 * SCENE_WIDTH) / 2;
  // Needs the scene_height chosen above: 600 rows give (600 - 512) / 2 = 44, and 480 rows with a
  // 240-row scene give 0.
  centre_y = (window_height - 2 * scene_height) / 2;
  sc68host_start(title->tune, title->tune_size);
}

// Maps 320 x scene_height texels, from texture row v0 down, onto twice that size on the screen;
// 512 is the texture's side.
static void quad(float v0, float y0) {
  const float cx = (float)centre_x, cy = (float)centre_y;
  glBegin(GL_QUADS);
  glTexCoord2f(0, v0 / 512);
  glVertex2f(cx, y0 + cy);
  glTexCoord2f(320.0f / 512, v0 / 512);
  glVertex2f(cx + 640, y0 + cy);
  glTexCoord2f(320.0f / 512, (v0 + scene_height) / 512);
  glVertex2f(cx + 640, y0 + cy + 2 * scene_height);
  glTexCoord2f(0, (v0 + scene_height) / 512);
  glVertex2f(cx, y0 + cy + 2 * scene_height);
  glEnd();
}

// Writes to the bound texture, so it must follow layer_begin. The row length is global GL state
// and goes back to 0, which means rows as wide as the upload.
static void upload(const unsigned char* pixels) {
  glPixelStorei(GL_UNPACK_ROW_LENGTH, LAYER_WIDTH);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, LAYER_WIDTH, scene_height, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
}

static void layer_begin(unsigned texture) {
  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_ALPHA_TEST);
  glBindTexture(GL_TEXTURE_2D, texture);
}

static void layer_end() {
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_ALPHA_TEST);
  glDisable(GL_BLEND);
}

static void draw_text_layer() {
  if (picture_pending) {
    // Wipes typed text as well, since text and picture share this buffer.
    std::memset(text_pixels, 0, sizeof text_pixels);
    text_layer_dirty = 1;
    // The picture takes rows 154 to 259 of the 300-row buffer; a 256-row scene shows the first 102
    // of its 106 rows.
    for (int y = 0; title->picture && y < PICTURE_HEIGHT; y++)
      for (int x = 0; x < PICTURE_WIDTH; x++) {
        int b = title->picture[y * PICTURE_WIDTH + x];
        if (b == 0 || b >= title->palette_colours) continue;
        const unsigned char* c = title->palette + 3 * b;
        rgba_put(text_layer, x, PICTURE_ROW + y, c[0], c[1], c[2], 255);
      }
    picture_pending = 0;
  }
  // At frame_speed 1 the fade takes about 20 frames, and the picture fades together with the text.
  if (!title->text_fades_in || text_layer_alpha >= 1)
    text_layer_alpha = 1;
  else
    text_layer_alpha += frame_speed * 0.05f;
  layer_begin(scene_textures[0]);
  if (text_layer_dirty) {
    upload(text_pixels);
    text_layer_dirty = 0;
  }
  glColor4f(1, 1, 1, text_layer_alpha);
  quad(0, 0);
  layer_end();
}

static void draw_object_layer() {
  if (object_pending) scene_object_restart();
  scene_object_frame();
  layer_begin(scene_textures[1]);
  if (object_layer_dirty) {
    upload(object_pixels);
    object_layer_dirty = 0;
  }
  glColor4f(1, 1, 1, 1);
  // Starting at row 32 lifts the object: its centre, row 107 of the buffer, appears 75 texels or
  // 150 pixels below the scene's top.
  quad(32, 0);
  layer_end();
}

int scene_draw() {
  glClearColor(119 / 255.0f, 136 / 255.0f, 136 / 255.0f, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  scene_text_window_tick();
  draw_text_layer();
  draw_object_layer();
  glFlush();
  return 1;
}

// In a window the scene runs at once; in full screen after 2.2 s. Mouse
// messages are left alone (a left click ends the loop before it gets here).
static LRESULT CALLBACK window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_CREATE:
      if (fullscreen)
        SetTimer(window, 1, 2200, NULL);
      else
        display_ready = 1;
      return 0;
    case WM_TIMER:
      if (fullscreen) {
        // A Windows timer repeats until it is killed, and one tick is enough.
        KillTimer(window, 1);
        display_ready = 1;
      }
      return 0;
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
      return 0;
  }
  return shell_window_proc(window, message, wparam, lparam);
}

// The reset sets text_pause but starts no timer, so the first pause is timed from here.
static void before_loop() { shell_timer_start(text_pause_timer); }

static void before_draw() {
  scene_text_pause_step();
  if (display_ready && !tune_resumed) {
    sc68host_resume();
    tune_resumed = 1;
  }
}

int typevector_title_main(const TypeVectorTitle* t) {
  scene_typevector_reset(t);
  // Cleared before the shell runs, because WM_CREATE can already set it.
  display_ready = 0;
  static ShellTitle shell = {
      .window_caption = "Rizur Evez Ividid",
      .question_caption = "Rozad Oreru Zezoda",
      .windowed_width = 720, .windowed_height = 576,
      .fullscreen_width = 800, .fullscreen_height = 600,
      .loop_form = SHELL_LOOP_A,
      .loop_flags = SHELL_LOOP_DRAW_WHEN_READY,
      .window_flags = SHELL_WINDOW_MINIMIZE_BOX,
      .textures = &SHELL_TEXTURES_2X512_EMPTY,
      .scene_init = scene_init,
      .scene_draw = scene_draw,
      .music_exit = sc68host_stop_at_exit,
      .before_loop = before_loop,
      .before_draw = before_draw,
      .window_proc = window_proc,
  };
  shell.fullscreen_width = t->fullscreen_width;
  shell.fullscreen_height = t->fullscreen_height;
  shell_run_title(&shell);
  ExitProcess(0);
  return 0;
}

}  // namespace typevector
