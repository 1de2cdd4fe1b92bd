// The four spheres of points: the shared model, the hop one after another and
// the turning, front half only.
#include <cmath>

#include "dotspheres.h"
#include "gfx_vector.h"
#include "wgl.h"

namespace dotspheres {

// Draws four turning balls of points that share one model and differ in column, colour and hop
// phase. scene_spheres_move builds them when spheres_built is clear, takes each height from a sine
// table, rotates and projects the points, and only then advances the angles for the next frame.
Sphere spheres[SPHERES];
int bounce_table[360];
float bounce_phase = 0;
int spheres_built = 0;

void scene_spheres_build() {
  const double PI = 3.14159265358979323846;
  const float R = 28.0f;
  SpherePoint model[SPHERE_POINTS + 41];
  int n = 0;
  // Ten rings run from h = 27.4 to -27.4 in steps of about 6.09. Each has 41 points because 0 and
  // 360 degrees are both included, which makes 410; the one dropped below coincides with the start
  // of its ring.
  for (float h = R - 0.6f; h >= -R; h -= (R - 0.6f) * 2.0f / 9.0f) {
    float r = std::sqrt(std::fmax(0.0f, R * R - h * h));
    for (int t = 0; t <= 360 && n < SPHERE_POINTS + 41; t += 9) {
      double a = t * PI / 180.0;
      model[n++] = SpherePoint{(float)(r * std::sin(a)), h, (float)(r * std::cos(a))};
    }
  }
  int count = n - 1 < SPHERE_POINTS ? n - 1 : SPHERE_POINTS;  // the very last point is left out
  static const float X[SPHERES] = {34, 114, 194, 274};
  static const unsigned char COLOURS[SPHERES][3] = {{255, 204, 238}, {204, 255, 238}, {238, 255, 204}, {238, 204, 255}};
  for (int s = 0; s < SPHERES; s++) {
    Sphere& sp = spheres[s];
    sp.x = X[s];
    sp.y = 108;
    sp.angles[0] = 50, sp.angles[1] = 0, sp.angles[2] = 0;
    sp.speeds[0] = 0.75f, sp.speeds[1] = -0.75f, sp.speeds[2] = -2.25f;
    sp.count = count;
    for (int i = 0; i < count; i++) sp.points[i] = model[i];
    for (int k = 0; k < 3; k++) sp.colour[k] = COLOURS[s][k];
  }
  for (int i = 0; i < 360; i++) bounce_table[i] = (int)(80.0 * std::sin(i * PI / 180.0));
  spheres_built = 1;
}

static void plot_point(float x, float y, const unsigned char* colour) {
  if (x < 0 || x >= 320 || y < 0 || y >= 207) return;
  glColor3ub(colour[0], colour[1], colour[2]);
  glVertex2f(2 * x + centre_x, 2 * y + centre_y);
}

// An index past 180 goes on from 140 lower.
static int bounce_index(int i) { return i > 180 ? i - 140 : i; }

void scene_spheres_move() {
  if (!spheres_built) scene_spheres_build();
  bounce_phase += 2 * frame_speed;
  if (bounce_phase > 180) bounce_phase -= 180;
  int c = scene_round(bounce_phase);
  if (c < 0) c = 0;
  for (int s = 0; s < SPHERES; s++) {
    // Sphere 0 is 120 steps ahead and sphere 3 none: with c = 100 the indices are 80, 180, 140 and
    // 100, which puts y at 30, 108, 57 and 30.
    int i = bounce_index(c + 40 * (3 - s));
    spheres[s].y = (float)(108 - bounce_table[i < 0 ? 0 : i > 359 ? 359 : i]);
  }
  glPointSize(2);
  glBegin(GL_POINTS);
  for (Sphere& sp : spheres) {
    const GfxRotation turn = gfx_rotation(sp.angles[0], sp.angles[1], sp.angles[2]);
    for (int i = 0; i < sp.count; i++) {
      float x, y, z;
      gfx_rotate_by(turn, sp.points[i].x, sp.points[i].y, sp.points[i].z, &x, &y, &z);
      // As long as the rotation keeps lengths, the points left have z between -28 and 0, so the
      // divisor below stays between 277.5 and 305.5 and can't reach zero.
      if (z >= 0) continue;
      plot_point(300 * x / (z + 305.5f) + sp.x, 300 * y / (z + 305.5f) + sp.y + 61, sp.colour);
    }
  }
  glEnd();
  for (Sphere& sp : spheres)
    for (int k = 0; k < 3; k++) {
      float& a = sp.angles[k];
      a += frame_speed * sp.speeds[k];
      if (a > 360) a = 0;
      if (a < -360) a += 360;  // the same turn; keeps a falling angle from losing its steps
    }
}

}  // namespace dotspheres
