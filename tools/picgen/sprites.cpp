// The sprite sheets of remake-picgen, drawn pixel by pixel.
#include <cmath>

#include "picgen.h"

namespace {

const double PI = 3.14159265358979323846;

Rgb scaled(Rgb c, double k) {
  auto f = [k](int v) {
    double s = v * k;
    return s < 0 ? 0 : s > 255 ? 255 : (int)std::lround(s);
  };
  return {f(c.r), f(c.g), f(c.b)};
}

void set(std::vector<Rgb>& px, int width, int height, int x, int y, Rgb c) {
  if (x < 0 || y < 0 || x >= width || y >= height) return;
  // Pure black is the transparent colour: a drawn pixel is never quite black.
  if (c.r == 0 && c.g == 0 && c.b == 0) c = {8, 8, 8};
  px[(size_t)y * width + x] = c;
}

// A lit ball of radius r about (cx, cy), squashed vertically by sy, its light
// from (lx, ly) of the unit disc.
void ball(std::vector<Rgb>& px, int width, int height, double cx, double cy, double r, double sy, Rgb c,
          double lx, double ly) {
  for (int y = (int)(cy - r * sy) - 1; y <= (int)(cy + r * sy) + 1; y++)
    for (int x = (int)(cx - r) - 1; x <= (int)(cx + r) + 1; x++) {
      double dx = (x + 0.5 - cx) / r, dy = (y + 0.5 - cy) / (r * sy);
      double d2 = dx * dx + dy * dy;
      if (d2 > 1.0) continue;
      double dz = std::sqrt(1.0 - d2);
      double light = 0.25 + 0.75 * std::fmax(0.0, dx * lx + dy * ly + dz * std::sqrt(std::fmax(0.0, 1 - lx * lx - ly * ly)));
      Rgb shade = scaled(c, light);
      if (light > 0.93) shade = {255, 255, 255};
      set(px, width, height, x, y, shade);
    }
}

}  // namespace

void paint_saucer(int width, int height, int frame_width, int frame_height, int columns, std::vector<Rgb>& px) {
  if (frame_width < 8 || frame_height < 8 || columns < 1) return;
  const int frames = columns * (height / frame_height);
  const Rgb hull{150, 160, 180}, dome{80, 200, 255}, lamp_on{255, 230, 60}, lamp_off{120, 40, 40};
  for (int k = 0; k < frames; k++) {
    int ox = frame_width * (k % columns), oy = frame_height * (k / columns);
    double cx = ox + frame_width / 2.0, cy = oy + frame_height * 0.62;
    double rx = frame_width * 0.46, ry = frame_height * 0.24;
    // Dome, then the hull as a flat ellipse shaded from the top.
    for (int y = oy; y < oy + frame_height; y++)
      for (int x = ox; x < ox + frame_width; x++) {
        double dx = (x + 0.5 - cx) / (rx * 0.42), dy = (y + 0.5 - (cy - ry * 0.6)) / (frame_height * 0.45);
        if (dx * dx + dy * dy <= 1.0 && y < cy) set(px, width, height, x, y, scaled(dome, 1.0 - 0.5 * (dx * dx + dy * dy)));
        double hx = (x + 0.5 - cx) / rx, hy = (y + 0.5 - cy) / ry;
        if (hx * hx + hy * hy <= 1.0) set(px, width, height, x, y, scaled(hull, 1.15 - 0.6 * (hy + 1.0) / 2.0));
      }
    // Eight lamps round the rim, one lit a frame.
    for (int i = 0; i < 8; i++) {
      double a = 2 * PI * (i + 0.5) / 8;
      int lx = (int)std::lround(cx + rx * 0.8 * std::cos(a)), ly = (int)std::lround(cy + ry * 0.45 * std::sin(a));
      Rgb c = (i == k % 8) ? lamp_on : lamp_off;
      for (int d = 0; d < 4; d++) set(px, width, height, lx + (d & 1), ly + (d >> 1), c);
    }
  }
}

void paint_tumbler(int width, int height, int frame_width, std::vector<Rgb>& px) {
  if (frame_width < 8) return;
  const int frames = width / frame_width;
  const Rgb stripe_a{255, 80, 40}, stripe_b{250, 240, 230};
  for (int j = 0; j < frames; j++) {
    // The last two frames are the landing: lower and wider.
    double squash = j == frames - 1 ? 0.62 : j == frames - 2 ? 0.8 : 1.0;
    double r = std::fmin(frame_width, height) * 0.45;
    double cx = frame_width * j + frame_width / 2.0, cy = height - r * squash - 1;
    double turn = PI * j / 6.0;
    for (int y = 0; y < height; y++)
      for (int x = frame_width * j; x < frame_width * (j + 1); x++) {
        double dx = (x + 0.5 - cx) / (r / std::sqrt(squash)), dy = (y + 0.5 - cy) / (r * squash);
        double d2 = dx * dx + dy * dy;
        if (d2 > 1.0) continue;
        double band = std::sin(6.0 * (dx * std::cos(turn) + dy * std::sin(turn)));
        Rgb c = band > 0 ? stripe_a : stripe_b;
        set(px, width, height, x, y, scaled(c, 1.05 - 0.55 * d2 - 0.2 * dy));
      }
  }
}

void paint_balls(int width, int height, int sets, std::vector<Rgb>& px) {
  static const Rgb HUES[8] = {{255, 60, 60},  {255, 170, 40}, {240, 240, 60}, {60, 220, 80},
                              {60, 200, 240}, {80, 100, 255}, {200, 90, 255}, {255, 110, 200}};
  for (int a = 0; a < sets; a++)
    for (int r = 0; r < 3; r++) {
      int oy = 16 * (3 * a + r);
      if (oy + 16 > height) return;
      ball(px, width, height, 8.0, oy + 8.0, 7.4, 1.0, HUES[a % 8], -0.55 + 0.45 * r, -0.5);
    }
}

void paint_bubbles(int width, int height, int frame_width, std::vector<Rgb>& px) {
  if (frame_width < 8) return;
  const int frames = width / frame_width;
  for (int f = 0; f < frames; f++) {
    const bool burst = f >= frames - 2;
    double r = burst ? frame_width * 0.42 : 3.0 + (frame_width * 0.38 - 3.0) * f / std::fmax(1, frames - 3);
    double cx = frame_width * f + frame_width / 2.0, cy = height / 2.0;
    for (int y = 0; y < height; y++)
      for (int x = frame_width * f; x < frame_width * (f + 1); x++) {
        double dx = x + 0.5 - cx, dy = y + 0.5 - cy, d = std::sqrt(dx * dx + dy * dy);
        double a = std::atan2(dy, dx);
        if (burst) {
          // Drops flying apart on the ring.
          if (std::fabs(d - r) < 1.2 && std::fmod(a + PI + f, PI / 4) < PI / 10)
            set(px, width, height, x, y, Rgb{200, 230, 255});
          continue;
        }
        if (std::fabs(d - r) < 1.0) set(px, width, height, x, y, Rgb{150, 200, 255});
        else if (d < r && dx < -r * 0.2 && dy < -r * 0.2 && d > r * 0.45 && d < r * 0.75)
          set(px, width, height, x, y, Rgb{255, 255, 255});  // the highlight
      }
  }
}

void paint_grey_balls(int width, int height, int frame_width, const std::vector<int>& diameters, std::vector<Rgb>& px) {
  if (frame_width < 1) return;
  const int frames = width / frame_width;
  for (int k = 0; k < frames && k < (int)diameters.size(); k++) {
    if (diameters[k] <= 0) continue;
    double r = diameters[k] / 2.0, cx = frame_width * k + frame_width / 2.0, cy = height / 2.0;
    ball(px, width, height, cx, cy, r, 1.0, Rgb{255, 255, 255}, -0.55, -0.55);
  }
}
