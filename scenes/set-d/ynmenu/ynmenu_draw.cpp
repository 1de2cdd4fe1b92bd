// The yes/no menu's start and frame: stars, additive bars, glints, picture.
#include "scene_common.h"
#include "scene_frame.h"
#include "wgl.h"
#include "ynmenu.h"

namespace ynmenu {

// Starts the menu and draws each frame in layers. ynmenu_title_main resets the state before it
// gives the shell its table of callbacks, because scene_init already needs the title data.
// scene_init places the picture in the window and fills scene_buffer; scene_draw then draws stars
// and bars, advances the glints in that buffer, uploads it if it changed and lays it on top, so
// the layers behind show where its alpha is 0.
void scene_init() {
  shell_create_textures();
  centre_x = (window_width - 640) / 2;
  centre_y = (window_height - 340) / 2;
  bar_base = centre_y + (fullscreen ? 25 : 0);
  scene_ynmenu_init_stars();
  scene_ynmenu_picture_to_rgba();
  scene_ynmenu_print_text();
  menu_row = 0;
  scene_ynmenu_draw_marker();
}

void scene_ynmenu_draw_stars() {
  glPointSize(2.0f);
  glBegin(GL_POINTS);
  for (int i = 0; i < YN_STARS; i++) {
    StarRecord& s = stars[i];
    const int v = i % 6 + 1;
    // One value sets both speed and grey: 1 gives 51, 5 gives 255, and 6 gives 306 % 256 = 50.
    s.x += (float)v * frame_speed;
    if (scene_round(s.x) > 2 * 320 - 26) s.x = 0.0f;
    const unsigned char grey = (unsigned char)(v * 51 % 256);
    glColor3ub(grey, grey, grey);
    glVertex2f((float)((int)s.x + centre_x + 12), (float)(s.y + centre_y + 160));
  }
  glEnd();
}

void scene_ynmenu_draw_bars() {
  static const float COLOURS[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  glShadeModel(GL_SMOOTH);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE);
  const float x0 = (float)centre_x, x1 = (float)centre_x + 640;
  for (int k = 0; k < 3; k++) {
    // In a 576-high window bar_base is (576 - 340) / 2 = 118, so the top starts at 236 + 59 = 295,
    // and table values of 0 to 45 push it down by up to 90. The mask keeps the index inside the
    // 256 entries.
    const int top = 2 * bar_base + bar_base / 2 + 2 * yn_title->bar_table[(int)bar_phase[k] & (YN_BAR_TABLE - 1)];
    const float* c = COLOURS[k];
    glBegin(GL_QUAD_STRIP);
    // Black adds nothing under GL_ONE, GL_ONE, so each bar fades out at both edges and overlapping
    // bars mix their colours.
    glColor3f(0, 0, 0);
    glVertex2f(x0, (float)top);
    glVertex2f(x1, (float)top);
    glColor3f(c[0], c[1], c[2]);
    glVertex2f(x0, (float)top + 30);
    glVertex2f(x1, (float)top + 30);
    glColor3f(0, 0, 0);
    glVertex2f(x0, (float)top + 60);
    glVertex2f(x1, (float)top + 60);
    glEnd();
  }
  glDisable(GL_BLEND);
  // Leaving only after the drawing and the blend reset keeps held bars visible but still.
  if (bars_paused) return;
  for (int k = 0; k < 3; k++) {
    bar_phase[k] += (float)(k + 1) * frame_speed;
    if (scene_round(bar_phase[k]) > 255) bar_phase[k] = 0.0f;
  }
}

int scene_draw() {
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  scene_ynmenu_draw_stars();
  scene_ynmenu_draw_bars();
  scene_ynmenu_update_glints();

  scene_blend_on();
  glBindTexture(GL_TEXTURE_2D, scene_textures[0]);
  if (texture_dirty) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, YN_BUFFER_WIDTH, YN_PICTURE_HEIGHT, GL_RGBA, GL_UNSIGNED_BYTE, scene_buffer);
    texture_dirty = 0;
  }
  const float cx = (float)centre_x, cy = (float)centre_y, s = 320.0f / 512, t = 170.0f / 512;
  glColor4f(1, 1, 1, 1);
  scene_textured_rect(0, 0, s, t, cx, cy, cx + 640, cy + 340);
  scene_blend_off();
  return 1;
}

static int exit_test() { return scene_exit_requested; }

int ynmenu_title_main(const YnMenuTitle* title) {
  scene_ynmenu_reset(title);
  static ShellTitle shell = {
      .window_caption = "Darid Iverorad Edered",
      .question_caption = "Rozad Oreru Zezoda",
      .windowed_width = 720, .windowed_height = 576,
      .fullscreen_width = 640, .fullscreen_height = 480,
      .loop_form = SHELL_LOOP_B,
      .window_flags = SHELL_WINDOW_ARROW_CURSOR,
      .dialog_proc = shell_retro_dialog_proc,
      .textures = &SHELL_TEXTURES_1X512,
      .texture_buffers = {scene_buffer},
      .scene_init = scene_init,
      .scene_draw = scene_draw,
      .music_exit = scene_noop,
      .before_draw = scene_ynmenu_poll_joystick,
      .end_test = exit_test,
      .window_proc = scene_ynmenu_window_proc,
  };
  // The static table is initialised only once, so the tune is set from the title on each call.
  shell.dialog_jingle = title->jingle;
  shell.dialog_jingle_size = title->jingle_size;
  return shell_run_title(&shell);
}

}  // namespace ynmenu
