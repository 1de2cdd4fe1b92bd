// The frame reset of the scene families on a real GL window: whatever the
// previous frame left, each form leaves the clear colour, the cleared screen,
// the switched-off states, the depth set-up and the matrices its family starts
// its frame from, and touches nothing else.
#include <gtest/gtest.h>

#include "scene_frame.h"
#include "shell.h"
#include "wgl.h"

namespace {

const int WIDTH = 64, HEIGHT = 48;

ShellTitle frame_title;

// A previous frame's leftovers: every value differs from what a form sets.
void leave_dirty_state() {
  glClearColor(1.0f, 0.5f, 0.25f, 0.75f);
  glClearDepth(0.5);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glEnable(GL_TEXTURE_2D);
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_CULL_FACE);
  glDepthFunc(GL_GREATER);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glTranslatef(3.0f, 4.0f, 5.0f);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glScalef(2.0f, 2.0f, 2.0f);
}

struct Matrix {
  float m[16];
};
Matrix read_matrix(GLenum which) {
  Matrix r;
  glGetFloatv(which, r.m);
  return r;
}
void expect_matrix(const Matrix& got, const Matrix& want, const char* what, int form) {
  for (int i = 0; i < 16; i++) EXPECT_NEAR(got.m[i], want.m[i], 1e-5f) << what << " entry " << i << " form " << form;
}

// Column-major, as GL returns them.
const Matrix DIRTY_MODELVIEW = {{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 3, 4, 5, 1}};
const Matrix DIRTY_PROJECTION = {{2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 1}};
// gluLookAt from (0, 0, 1) to the origin: one unit back along z.
const Matrix ORTHO_MODELVIEW = {{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, -1, 1}};
// glOrtho(0, WIDTH, HEIGHT, 0, 0.1, 2.0): the origin at the top left.
const Matrix ORTHO_PROJECTION = {{2.0f / WIDTH, 0, 0, 0, 0, -2.0f / HEIGHT, 0, 0, 0, 0, -2.0f / 1.9f, 0, -1, 1,
                                  -2.1f / 1.9f, 1}};

class SceneFrame : public ::testing::Test {
 protected:
  void SetUp() override {
    frame_title = ShellTitle{};
    frame_title.window_caption = "Scene frame";
    frame_title.window_flags = SHELL_WINDOW_ADJUST_RECT;
    shell_title = &frame_title;
    ASSERT_EQ(shell_create_window("Scene frame", WIDTH, HEIGHT, 32, 0), 1);
  }
  void TearDown() override {
    shell_kill_window();
    shell_title = nullptr;
  }
};

TEST_F(SceneFrame, EachFormLeavesItsStartState) {
  struct Case {
    SceneFrameReset form;
    float clear_alpha;
    float clear_depth;    // 0.5: left as it was
    GLint depth_func;     // GL_GREATER: left as it was
    const Matrix* modelview;
    const Matrix* projection;
  } cases[] = {
      {SCENE_RESET_STATES_THEN_CLEAR, 0.0f, 1.0f, GL_LEQUAL, &DIRTY_MODELVIEW, &DIRTY_PROJECTION},
      {SCENE_RESET_CLEAR_THEN_STATES, 1.0f, 0.5f, GL_GREATER, &DIRTY_MODELVIEW, &DIRTY_PROJECTION},
      {SCENE_RESET_CLEAR_THEN_STATES_ORTHO, 1.0f, 0.5f, GL_GREATER, &ORTHO_MODELVIEW, &ORTHO_PROJECTION},
  };
  for (const Case& c : cases) {
    const int form = (int)c.form;
    leave_dirty_state();
    scene_reset_frame(c.form);

    float clear[4];
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clear);
    EXPECT_EQ(clear[0], 0.0f) << form;
    EXPECT_EQ(clear[1], 0.0f) << form;
    EXPECT_EQ(clear[2], 0.0f) << form;
    EXPECT_EQ(clear[3], c.clear_alpha) << form;
    float depth = 0.0f;
    glGetFloatv(GL_DEPTH_CLEAR_VALUE, &depth);
    EXPECT_EQ(depth, c.clear_depth) << form;
    GLint func = 0;
    glGetIntegerv(GL_DEPTH_FUNC, &func);
    EXPECT_EQ(func, c.depth_func) << form;
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D)) << form;
    EXPECT_FALSE(glIsEnabled(GL_DEPTH_TEST)) << form;
    EXPECT_FALSE(glIsEnabled(GL_CULL_FACE)) << form;

    // The clear ran with the black clear colour: no trace of the old one.
    unsigned char corner[4] = {1, 1, 1, 1}, middle[4] = {1, 1, 1, 1};
    glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, corner);
    glReadPixels(WIDTH / 2, HEIGHT / 2, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, middle);
    for (int i = 0; i < 3; i++) {
      EXPECT_EQ(corner[i], 0) << "corner channel " << i << " form " << form;
      EXPECT_EQ(middle[i], 0) << "middle channel " << i << " form " << form;
    }

    expect_matrix(read_matrix(GL_MODELVIEW_MATRIX), *c.modelview, "modelview", form);
    expect_matrix(read_matrix(GL_PROJECTION_MATRIX), *c.projection, "projection", form);
  }
}

// The coloured forms: the colour in place of black, alpha 0 only where the
// states come first and the clear is not the opaque one.
TEST_F(SceneFrame, ColouredClearKeepsEachFormsAlpha) {
  const struct {
    SceneFrameReset form;
    float clear_alpha, clear_depth;
  } cases[] = {
      {SCENE_RESET_STATES_THEN_CLEAR, 0.0f, 1.0f},
      {SCENE_RESET_STATES_THEN_CLEAR_OPAQUE, 1.0f, 1.0f},
      {SCENE_RESET_CLEAR_THEN_STATES, 1.0f, 0.5f},
  };
  for (const auto& c : cases) {
    leave_dirty_state();
    scene_reset_frame(c.form, 0.25f, 0.5f, 0.75f);
    float clear[4], depth = 0.0f;
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clear);
    glGetFloatv(GL_DEPTH_CLEAR_VALUE, &depth);
    EXPECT_EQ(clear[0], 0.25f) << (int)c.form;
    EXPECT_EQ(clear[1], 0.5f) << (int)c.form;
    EXPECT_EQ(clear[2], 0.75f) << (int)c.form;
    EXPECT_EQ(clear[3], c.clear_alpha) << (int)c.form;
    EXPECT_EQ(depth, c.clear_depth) << (int)c.form;
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D)) << (int)c.form;
    EXPECT_FALSE(glIsEnabled(GL_CULL_FACE)) << (int)c.form;
  }
}

// The blended-texture switch: on turns texturing, blending with source
// alpha and the alpha test on and sets the blend function; off turns the
// three off and leaves the depth test and culling as they were.
TEST_F(SceneFrame, BlendedTexturesOnAndOff) {
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_BLEND);
  glDisable(GL_ALPHA_TEST);
  glBlendFunc(GL_ONE, GL_ZERO);
  glEnable(GL_CULL_FACE);
  scene_blended_textures_on();
  EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
  EXPECT_TRUE(glIsEnabled(GL_BLEND));
  EXPECT_TRUE(glIsEnabled(GL_ALPHA_TEST));
  GLint source = 0, destination = 0;
  glGetIntegerv(GL_BLEND_SRC, &source);
  glGetIntegerv(GL_BLEND_DST, &destination);
  EXPECT_EQ(source, GL_SRC_ALPHA);
  EXPECT_EQ(destination, GL_ONE_MINUS_SRC_ALPHA);
  scene_blended_textures_off();
  EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
  EXPECT_FALSE(glIsEnabled(GL_BLEND));
  EXPECT_FALSE(glIsEnabled(GL_ALPHA_TEST));
  EXPECT_TRUE(glIsEnabled(GL_CULL_FACE));
  glDisable(GL_CULL_FACE);
}

// The dirty-flag upload: the rows of the buffer reach the bound texture only
// while the flag is set, and the flag is cleared.
TEST_F(SceneFrame, UploadOnlyWhileDirty) {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  unsigned char blank[4 * 4 * 4] = {};
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 4, 4, 0, GL_RGBA, GL_UNSIGNED_BYTE, blank);
  unsigned char pixels[4 * 4 * 4];
  for (int i = 0; i < (int)sizeof pixels; i++) pixels[i] = (unsigned char)(i + 1);
  int dirty = 0;
  scene_upload_if_dirty(&dirty, pixels, 4, 2);
  unsigned char back[4 * 4 * 4] = {};
  glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, back);
  EXPECT_EQ(back[0], 0);
  dirty = 1;
  scene_upload_if_dirty(&dirty, pixels, 4, 2);
  EXPECT_EQ(dirty, 0);
  glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, back);
  EXPECT_EQ(back[0], 1);
  EXPECT_EQ(back[4 * 8 - 1], 32);  // the last byte of row 1
  EXPECT_EQ(back[4 * 8], 0);       // row 2 not uploaded
  glDeleteTextures(1, &texture);
}

}  // namespace
