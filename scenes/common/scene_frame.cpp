#include "scene_frame.h"

#include "shell.h"
#include "wgl.h"

static void scene_frame_states_off() {
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
}

void scene_reset_frame(SceneFrameReset form) {
  if (form == SCENE_RESET_STATES_THEN_CLEAR) {
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClearDepth(1.0);
    scene_frame_states_off();
    glDepthFunc(GL_LEQUAL);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    return;
  }
  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  scene_frame_states_off();
  if (form == SCENE_RESET_CLEAR_THEN_STATES_ORTHO) {
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    shell_set_ortho_2d();
  }
}
