#include "scene_frame.h"

#include "shell.h"
#include "wgl.h"

static void scene_frame_states_off() {
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
}

void scene_reset_frame(SceneFrameReset form) { scene_reset_frame(form, 0.0f, 0.0f, 0.0f); }

void scene_reset_frame(SceneFrameReset form, float r, float g, float b) {
  if (form == SCENE_RESET_STATES_THEN_CLEAR || form == SCENE_RESET_STATES_THEN_CLEAR_OPAQUE) {
    glClearColor(r, g, b, form == SCENE_RESET_STATES_THEN_CLEAR ? 0.0f : 1.0f);
    glClearDepth(1.0);
    scene_frame_states_off();
    glDepthFunc(GL_LEQUAL);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    return;
  }
  glClearColor(r, g, b, 1.0f);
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

void scene_upload_if_dirty(int* dirty, const unsigned char* pixels, int width, int rows) {
  if (!*dirty) return;
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, rows, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  *dirty = 0;
}

void scene_textured_quad(float u, float v, float x0, float y0, float x1, float y1) {
  scene_textured_rect(0.0f, 0.0f, u, v, x0, y0, x1, y1);
}

void scene_blend_on() {
  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glEnable(GL_ALPHA_TEST);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

void scene_blend_off() {
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_ALPHA_TEST);
  glDisable(GL_BLEND);
}

void scene_textured_rect(float u0, float v0, float u1, float v1, float x0, float y0, float x1, float y1) {
  glBegin(GL_QUADS);
  scene_rect_vertices(u0, v0, u1, v1, x0, y0, x1, y1);
  glEnd();
}

void scene_rect_vertices(float u0, float v0, float u1, float v1, float x0, float y0, float x1, float y1) {
  glTexCoord2f(u0, v0);
  glVertex2f(x0, y0);
  glTexCoord2f(u1, v0);
  glVertex2f(x1, y0);
  glTexCoord2f(u1, v1);
  glVertex2f(x1, y1);
  glTexCoord2f(u0, v1);
  glVertex2f(x0, y1);
}

void scene_rect_vertices_512(float u0, float v0, float u1, float v1, float x0, float y0, float x1, float y1) {
  scene_rect_vertices(u0 / 512, v0 / 512, u1 / 512, v1 / 512, x0, y0, x1, y1);
}

void scene_band_vertices(int y0, int y1, int r, int g, int b) {
  glColor3ub((GLubyte)r, (GLubyte)g, (GLubyte)b);
  glVertex2i(0, y0);
  glVertex2i(window_width, y0);
  glVertex2i(window_width, y1);
  glVertex2i(0, y1);
}

void scene_flat_quad(float x0, float y0, float x1, float y1) {
  glBegin(GL_QUADS);
  glVertex2f(x0, y0);
  glVertex2f(x1, y0);
  glVertex2f(x1, y1);
  glVertex2f(x0, y1);
  glEnd();
}

void scene_blended_textures_on() {
  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glEnable(GL_ALPHA_TEST);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

void scene_blended_textures_off() {
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_ALPHA_TEST);
  glDisable(GL_BLEND);
}
