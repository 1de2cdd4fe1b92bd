// The typed pages: the four-colour glyph writer, the typer with its holds,
// the window fades, the frame, the window procedure and the shell table.
#include "typefade.h"

#include <cstring>

#include "scene_frame.h"
#include "wgl.h"
#include "win32.h"
#include "xm.h"

namespace typefade {

const unsigned char FONT_PALETTE[5][3] = {{0, 0, 0}, {119, 119, 0}, {0, 0, 0}, {255, 255, 255}, {0, 102, 68}};
const TypeFadeTitle* title = nullptr;
unsigned char buffer_pixels[512 * 512 * 4];
const RgbaBuffer text_buffer = {buffer_pixels, 512, 512};
const char* page_starts[PAGES];
int upload_flag = 0;
int page = 0, char_index = 0, cursor_x = 0, cursor_y = 0;
float type_accumulator = 0.0f, window_alpha = 0.0f;
int fade_in = 1, fade_out = 0, exit_flag = 0, hold = 0, hold_length = 250, hold_toggle = 0;
FrameTimer hold_timer;

void scene_typefade_reset(const TypeFadeTitle* t) {
  title = t;
  std::memset(buffer_pixels, 0, sizeof buffer_pixels);
  // Pages end with '@'; a text with fewer than four gives empty ones.
  int found = scene_find_pages(t->pages, '@', PAGES, page_starts);
  for (int i = found; i < PAGES; i++) page_starts[i] = "@";
  upload_flag = 0;
  page = char_index = cursor_x = cursor_y = 0;
  type_accumulator = window_alpha = 0.0f;
  fade_in = 1;
  fade_out = exit_flag = hold = hold_toggle = 0;
  hold_length = 250;
}

void scene_typepages_put_glyph(int x, int y, int glyph) {
  if (glyph < 0 || glyph >= GLYPHS) return;
  for (int r = 0; r < 8; r++)
    for (int c = 0; c < 8; c++) {
      int px = x + c, py = y + r;
      if (px < 0 || px >= AREA_WIDTH || py < 0 || py >= AREA_ROWS) continue;
      unsigned v = title->font[r * FONT_PITCH + 8 * glyph + c];
      if (v > 4) v = 3;
      if (v)
        rgba_put(text_buffer, px, py, FONT_PALETTE[v][0], FONT_PALETTE[v][1], FONT_PALETTE[v][2], 255);
      else
        rgba_put(text_buffer, px, py, 0, 0, 0, 0);
    }
}

void scene_typepages_type_char() {
  if (hold) return;
  char c = page_starts[page][char_index];
  if (c == '@' || c == 0) {  // the end of the text ends its page too
    hold = 1;
    hold_toggle = !hold_toggle;
    hold_length = hold_toggle ? 250 : 0;
    shell_timer_start(hold_timer);
    cursor_x = cursor_y = char_index = 0;
    page = (page + 1) % PAGES;
  } else if (c == '~') {
    cursor_x = 0;
    cursor_y += 8;
    char_index++;
  } else {
    scene_typepages_put_glyph(TEXT_X + cursor_x, TEXT_Y + cursor_y, (unsigned char)c - 32);
    cursor_x += 8;
    char_index++;
    upload_flag = 1;
  }
}

void scene_typepages_update() {
  if (fade_in) {
    if (window_alpha < 1.0f) {
      window_alpha += frame_speed * 0.01f;
      return;
    }
    window_alpha = 1.0f;
    fade_in = 0;
  } else if (fade_out) {
    if (window_alpha > 0.0f) {
      window_alpha -= frame_speed * 0.01f;
    } else {
      window_alpha = 0.0f;
      fade_out = 0;
      exit_flag = 1;
    }
  }
  type_accumulator += frame_speed;
  if (scene_round(type_accumulator) > 1) {
    type_accumulator = 0.0f;
    scene_typepages_type_char();
  }
}

void scene_typepages_hold_step() {
  if (hold && shell_timer_elapsed(hold_timer, (float)hold_length * 0.02f)) hold = 0;
}

void scene_typepages_message(UINT message) {
  if (message == WM_LBUTTONDOWN) fade_out = 1;
  if (message == WM_RBUTTONDOWN && hold) hold = 0;
}

void scene_init() {
  shell_create_textures();
  xm_play(title->module, title->module_size, 1);
  centre_x = (window_width - 640) / 2;
  centre_y = fullscreen ? (window_height - 352) / 2 : (window_height - 480) / 2;
}

int scene_draw() {
  scene_reset_frame(SCENE_RESET_CLEAR_THEN_STATES, 0, 0, 0.2f);
  scene_typepages_update();
  scene_blended_textures_on();
  glBindTexture(GL_TEXTURE_2D, scene_textures[0]);
  if (upload_flag) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 512, AREA_ROWS, GL_RGBA, GL_UNSIGNED_BYTE, buffer_pixels);
    upload_flag = 0;
  }
  const float x0 = (float)centre_x, y0 = (float)centre_y;
  glColor4f(1, 1, 1, window_alpha);
  scene_textured_rect(0, 0, 320.0f / 512, 176.0f / 512, x0, y0, x0 + 640, y0 + 352);
  scene_blended_textures_off();
  glFlush();
  return 1;
}

// The shell's procedure with the left and right presses given to the scene;
// every other mouse message, WM_CREATE and WM_TIMER answered with 0.
static LRESULT CALLBACK typefade_window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN) {
    scene_typepages_message(message);
    return 0;
  }
  return shell_window_proc(window, message, wparam, lparam);
}

static int exit_test() { return exit_flag; }

// The picture start-up dialog with the member's jingle; "Darid Iverorad
// Edered", 720 x 576 windowed, 640 x 480 in full screen; a left press reaches
// the window procedure; the hold ended before each frame once its time has
// passed; the loop left after the frame on which the fade-out has ended.
static ShellTitle typefade_shell = {
    .window_caption = "Darid Iverorad Edered",
    .windowed_width = 720, .windowed_height = 576,
    .fullscreen_width = 640, .fullscreen_height = 480,
    .loop_form = SHELL_LOOP_B,
    .proc_variant = SHELL_PROC_ALL_MOUSE_SWALLOWED_2,
    .dialog_proc = shell_retro_dialog_proc,
    .textures = &SHELL_TEXTURES_1X512,
    .texture_buffers = {buffer_pixels},
    .scene_init = scene_init,
    .scene_draw = scene_draw,
    .music_exit = xm_stop_at_exit,
    .before_draw = scene_typepages_hold_step,
    .end_test = exit_test,
    .window_proc = typefade_window_proc,
};

int typefade_title_main(const TypeFadeTitle* t) {
  scene_typefade_reset(t);
  typefade_shell.dialog_jingle = t->jingle;
  typefade_shell.dialog_jingle_size = t->jingle_size;
  return shell_run_title(&typefade_shell);
}

}  // namespace typefade
