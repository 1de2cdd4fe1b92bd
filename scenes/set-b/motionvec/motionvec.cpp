// The motion-vector scene's frame: the stage machine, the three textures and
// their quads, and the line object's drop-in, phases, cross-fade and swing.
#include "motionvec.h"

#include <cstring>

#include "gfx_vector.h"
#include "sc68host.h"
#include "scene_frame.h"
#include "scene_lines.h"
#include "scene_turn.h"
#include "wgl.h"

namespace motionvec {

// Drives the scene by scene_part: 0 drops the line object in, 1 keeps it still, 2 runs the full
// picture and 3 shows an info page without the object. The object passes through a table of
// rotation phases, and after the seventh it cross-fades to the other object. Each frame first sets
// the three step sizes, then lets the stage's functions change state and fill the buffers, and
// last uploads these and layers them as textured quads. motionvec_data has to be set before
// scene_init.
const MotionvecData* motionvec_data = nullptr;

unsigned char copper_buffer[MV_BUFFER_BYTES], object_buffer[MV_BUFFER_BYTES], panel_buffer[MV_BUFFER_BYTES];
const RgbaBuffer COPPER = {copper_buffer, 512, 512};
const RgbaBuffer OBJECT = {object_buffer, 512, 512};
const RgbaBuffer PANEL = {panel_buffer, 512, 512};
int copper_dirty, panel_dirty;
// Source width in texture columns, then width on screen; 320 and 640 show the panel at double
// size.
int panel_width[2];
unsigned char scene_part;
float step = 1.0f, pace = 1.0f, motion_step = 1.0f;

int motion_phase;
float spin_z, spin_y, spin_x, spin_step[3];
float object_depth, object_scale, object_top, drop_clock, object_alpha, depth_offset;
int object_index, alpha_fade_in, alpha_fade_out, phase_request, phase_first, phase_timer_running, swing_up;
// Working copies, because scene_motionvec_swing moves vertices of the second object.
Vertex3f object_vertices[2][MV_MAX_VERTICES];
FrameTimer phase_timer, hold_timer, repeat_timer;

namespace {

enum Rotation { NONE, XYZ, XYZ_NEGATED, KIT, KIT_SPLIT };
// Steps (z, y, x), the rotation, and the angles whose rounded 360 ends it.
struct PhaseRow {
  float step_z, step_y, step_x;
  Rotation rotation;
  bool ends_z, ends_y, ends_x;
};
// Row 0 stands still before the first request; rows 1 to 7 repeat. Row 2 turns y by 2 a step, so
// at motion_step 1 its full turn takes 180 frames.
const PhaseRow PHASES[8] = {
    {0, 0, 0, NONE, false, false, false},     {0, 2, 2, XYZ, false, true, true},
    {0, 2, 0, XYZ, false, true, false},       {2, 0, 0, XYZ_NEGATED, true, false, false},
    {2, 0, 2, KIT, true, false, true},        {0, 0, 3, XYZ_NEGATED, false, false, true},
    {2, 2, 2, KIT_SPLIT, true, true, true},   {0, 2, 2, XYZ, false, true, true},
};
const float PHASE_DEPTH = 350.0f;

void rotate(const Vertex3f& v, float* x, float* y, float* z) {
  switch (PHASES[motion_phase].rotation) {
    case NONE:
      *x = v.x, *y = v.y, *z = v.z;
      break;
    case XYZ:
      scene_rotate_xyz(v.x, v.y, v.z, spin_z, spin_y, spin_x, x, y, z);
      break;
    case XYZ_NEGATED:
      scene_rotate_xyz(v.x, v.y, v.z, -spin_z, -spin_y, -spin_x, x, y, z);
      break;
    case KIT:
      gfx_rotate_point(v.x, v.y, v.z, spin_z, spin_y, spin_x, x, y, z);
      break;
    // Two calls fix the order: z and x are applied first, then y to their result.
    case KIT_SPLIT: {
      float a, b, c;
      gfx_rotate_point(v.x, v.y, v.z, spin_z, 0.0f, spin_x, &a, &b, &c);
      gfx_rotate_point(a, b, c, 0.0f, spin_y, 0.0f, x, y, z);
      break;
    }
  }
}

void plot_green(int x, int y, int r, int g, int b) { scene_motionvec_plot(x, y, r, g, b); }

// At motion_step 1 the fade from 0 takes 64 frames, the last one capped at 255 so that the alpha
// still fits a byte.
void fade_in_step() {
  if (!alpha_fade_in) return;
  object_alpha += 4.0f * motion_step;
  if (scene_round(object_alpha) >= 255) {
    object_alpha = 255.0f;
    alpha_fade_in = 0;
  }
}

}  // namespace

// Writes object_alpha into the pixel itself, so the object's fade reaches the screen through the
// texture's alpha.
void scene_motionvec_plot(int x, int y, int r, int g, int b) {
  if (x < 0 || x > 320 || y < 0 || y > 256) return;
  rgba_put(OBJECT, x, y, r, g, b, (int)object_alpha);
}

void scene_motionvec_load_objects() {
  for (int o = 0; o < 2; o++)
    for (int i = 0; i < MV_OBJECTS[o].vertex_count && i < MV_MAX_VERTICES; i++)
      object_vertices[o][i] = MV_OBJECTS[o].vertices[i];
}

int scene_motionvec_phase_done(int phase) {
  const PhaseRow& p = PHASES[phase];
  return (p.ends_z && scene_round(spin_z) == 360) || (p.ends_y && scene_round(spin_y) == 360) ||
         (p.ends_x && scene_round(spin_x) == 360);
}

// A request waits until the current turn is complete, so no turn is cut short. The first request
// is exempt, since phase 0 does not spin and would never finish.
void scene_motionvec_next_phase() {
  if (!phase_request) return;
  if (phase_first) {
    phase_first = 0;
  } else if (!scene_motionvec_phase_done(motion_phase)) {
    return;
  }
  motion_phase++;
  // Wraps to 1, leaving out the still phase 0, and starts the swap to the other object.
  if (motion_phase > 7) {
    motion_phase = 1;
    alpha_fade_out = 1;
  }
  const PhaseRow& p = PHASES[motion_phase];
  // Within each row the turning axes share one rate, so they stand near 360 together here and
  // going back to 0 does not show.
  spin_z = spin_y = spin_x = 0.0f;
  spin_step[0] = p.step_z;
  spin_step[1] = p.step_y;
  spin_step[2] = p.step_x;
  object_depth = PHASE_DEPTH - depth_offset;
  phase_request = 0;
}

// Moves two vertices back and forth in z between -90 and 120. The ends are tested by equality on
// the rounded value, which steps of 1 or less land on.
void scene_motionvec_swing(float s) {
  Vertex3f* v = object_vertices[1];
  if (!swing_up) {
    v[14].z -= s;
    v[16].z -= s;
    if (scene_round(v[14].z) == -90) swing_up = 1;
  } else {
    v[14].z += s;
    v[16].z += s;
    if (scene_round(v[14].z) == 120) swing_up = 0;
  }
}

void scene_motionvec_object() {
  std::memset(object_buffer, 0, sizeof object_buffer);
  if (scene_part == 0) {
    if (scene_round(object_scale) < 308)
      object_scale += 4.0f * pace;
    else
      object_scale = 308.0f;
    // The linear term carries the object down and the squared one brings it back. Windowed at pace
    // 1, the row goes from 100 to about 253 and is near 135 when the depth arrives, where it is
    // pinned to 128.
    object_top = 100.0f + drop_clock * 2.0f * 0.8660254f - 0.0005f * 9.81f * drop_clock * drop_clock;
    if (fullscreen) object_top += depth_offset + 8.0f;
    drop_clock += 2.72f * pace;
    object_depth -= 48.0f * pace;
    // From 6240 to 350 at 48 a frame takes 123 frames at pace 1.
    if (scene_round(object_depth) <= (int)(PHASE_DEPTH - depth_offset)) {
      object_depth = PHASE_DEPTH - depth_offset;
      scene_part = 1;
      // Cleared so that stage 2 starts the phase timer on its first frame.
      phase_timer_running = 0;
      phase_request = 1;
      object_top = 128.0f;
    }
  }
  const MotionObject& o = MV_OBJECTS[object_index];
  float px[MV_MAX_VERTICES], py[MV_MAX_VERTICES];
  for (int i = 0; i < o.vertex_count; i++) {
    float x, y, z;
    rotate(object_vertices[object_index][i], &x, &y, &z);
    // Perspective divide: with scale 308 and depth 350, x = 100 at z = 0 lands 88 columns from the
    // centre. The y below is negated because buffer rows grow downwards. Depth plus z must not
    // reach 0.
    px[i] = object_scale * x / (object_depth + z);
    py[i] = -(object_scale * y) / (object_depth + z);
  }
  int top = (int)object_top;
  for (int e = 0; e < o.edge_count; e++) {
    int a = o.edges[e][0], b = o.edges[e][1];
    scene_draw_line_green((int)px[a] + 160, (int)py[a] + top, (int)px[b] + 160, (int)py[b] + top, plot_green);
  }
  if (alpha_fade_out) {
    object_alpha -= 4.0f * motion_step;
    // The swap waits for alpha 0, so the change of shape is not seen; the XOR flips between
    // objects 0 and 1.
    if (object_alpha <= 0.0f) {
      object_alpha = 0.0f;
      alpha_fade_out = 0;
      object_index ^= 1;
      alpha_fade_in = 1;
    }
  }
  fade_in_step();
  if (scene_part == 2) {
    if (!phase_timer_running) {
      phase_timer_running = 1;
      shell_timer_start(phase_timer);
    }
    // Has to run before the angles move: it needs to see the 360 left by the last frame, which the
    // next addition would carry past and reset to 0.
    scene_motionvec_next_phase();
    float* angles[3] = {&spin_z, &spin_y, &spin_x};
    for (int a = 0; a < 3; a++) {
      *angles[a] += spin_step[a] * motion_step;
      if (*angles[a] > 360.0f) *angles[a] = 0.0f;
    }
    if (object_index == 1) scene_motionvec_swing(motion_step);
  }
}

void scene_motionvec_setup() {
  scene_part = 0;
  step = pace = 1.0f;
  motion_step = motionvec_data->pacing.motion_rate;
  std::memset(copper_buffer, 0, sizeof copper_buffer);
  std::memset(object_buffer, 0, sizeof object_buffer);
  std::memset(panel_buffer, 0, sizeof panel_buffer);
  copper_dirty = panel_dirty = 0;
  panel_width[0] = 320;
  panel_width[1] = 640;
  motion_phase = 0;
  spin_z = spin_y = spin_x = 0.0f;
  spin_step[0] = spin_step[1] = spin_step[2] = 0.0f;
  object_depth = 6240.0f;
  object_scale = 100.0f;
  object_top = 152.0f;
  drop_clock = object_alpha = 0.0f;
  object_index = 0;
  alpha_fade_in = 1;
  alpha_fade_out = phase_request = swing_up = 0;
  phase_first = phase_timer_running = 1;
  depth_offset = 0.0f;
  centre_x = (window_width - 640) / 2;
  centre_y = (window_height - 512) / 2;
  // Makes the resting depth 365 instead of 350, which draws the object slightly smaller.
  if (fullscreen) depth_offset = -15.0f;
  scene_motionvec_letters_init();
  scene_starfield_init();
  scene_motionvec_load_objects();
  scene_motionvec_menu_init();
  scene_motionvec_copper_init();
}

void scene_init() {
  sc68host_start(motionvec_data->tune, motionvec_data->tune_size);
  shell_create_textures();
  scene_motionvec_setup();
}

void scene_motionvec_frame_steps() {
  const MotionvecPacing& p = motionvec_data->pacing;
  // The order matters, as pace builds on step and motion_step on pace. With follows_speed set,
  // frame_speed applies even when the frame is not a fast one.
  step = fast_frame ? frame_speed : 1.0f;
  pace = p.follows_speed ? frame_speed : step;
  motion_step = p.motion_rate * pace;
}

int scene_draw() {
  scene_motionvec_frame_steps();
  scene_reset_frame(SCENE_RESET_CLEAR_THEN_STATES);
  if (scene_part == 1 || scene_part == 2) scene_motionvec_stars_fade();
  if (scene_part <= 1) {
    scene_motionvec_object();
  } else if (scene_part == 2) {
    scene_motionvec_menu_cursor();
    scene_motionvec_copper_advance();
    scene_motionvec_object();
    scene_motionvec_band_fade();
    scene_motionvec_menu_text();
    scene_motionvec_wobble();
  } else if (scene_part == 3) {
    scene_motionvec_info_page();
  }
  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glEnable(GL_ALPHA_TEST);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  float cx = (float)centre_x, cy = (float)centre_y;
  // Drawn first, so the copper and the object lie over it; the upload is skipped while the panel
  // is unchanged.
  if (scene_part > 1) {
    glBindTexture(GL_TEXTURE_2D, scene_textures[2]);
    if (panel_dirty) {
      glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 512, 256, GL_RGBA, GL_UNSIGNED_BYTE, panel_buffer);
      panel_dirty = 0;
    }
    scene_textured_rect(0.0f, 0.0f, panel_width[0] / 512.0f, 0.5f, cx, cy, cx + panel_width[1], cy + 512.0f);
  }
  const float cy0 = cy + copper_y;
  if (scene_part == 2) {
    glBindTexture(GL_TEXTURE_2D, scene_textures[0]);
    if (copper_dirty) glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 512, 68, GL_RGBA, GL_UNSIGNED_BYTE, copper_buffer);
    // The first copper strip goes behind the object and the next two in front, so the object
    // appears between them.
    scene_textured_rect(0.0f, 0.0f, 0.625f, 17.0f / 512.0f, cx, cy0, cx + 640.0f, cy0 + 34.0f);
  }
  if (scene_part != 3) {
    glBindTexture(GL_TEXTURE_2D, scene_textures[1]);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 512, 256, GL_RGBA, GL_UNSIGNED_BYTE, object_buffer);
    scene_textured_rect(0.0f, 0.0f, 0.625f, 0.5f, cx, cy, cx + 640.0f, cy + 512.0f);
  }
  if (scene_part == 2) {
    glBindTexture(GL_TEXTURE_2D, scene_textures[0]);
    copper_dirty = 0;
    scene_textured_rect(0.0f, 17.0f / 512.0f, 0.625f, 33.0f / 512.0f, cx, cy0 + 16.0f, cx + 640.0f, cy0 + 50.0f);
    scene_textured_rect(0.0f, 34.0f / 512.0f, 0.625f, 50.0f / 512.0f, cx, cy0 + 32.0f, cx + 640.0f, cy0 + 66.0f);
    // Runs backwards so that where letters overlap the lower index lies on top. Letter 2 comes
    // from columns 32 to 47 of rows 51 to 66.
    for (int k = MV_LETTERS - 1; k >= 0; k--) {
      float x = cx + letter_x[k], y = cy + letter_y[k] + 32.0f;
      scene_textured_rect(16.0f * k / 512.0f, 51.0f / 512.0f, 16.0f * (k + 1) / 512.0f, 67.0f / 512.0f, x, y, x + 32.0f,
                          y + 34.0f);
    }
  }
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_ALPHA_TEST);
  glDisable(GL_BLEND);
  return 1;
}

}  // namespace motionvec
