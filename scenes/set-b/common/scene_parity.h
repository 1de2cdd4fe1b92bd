// Edge tracing for an even-odd fill: each edge toggles one flag in every row
// it crosses, so that a row walked from left to right is inside the shape
// after an odd number of toggled flags.
#pragma once

// Orders the endpoints downwards and calls toggle once for each row after
// the upper end down to and including the lower end, at the edge's x in
// that row; only points with 0 <= x < width and 0 <= y < height are
// toggled. A horizontal edge (y0 = y1) toggles nothing. Bresenham stepping
// in whole rows; toggle is called as toggle(x, y).
template <class Toggle>
inline void scene_trace_parity_edge(int x0, int y0, int x1, int y1, int width, int height, Toggle toggle) {
  if (y0 == y1) return;
  if (y0 > y1) {
    int t = x0;
    x0 = x1, x1 = t;
    t = y0;
    y0 = y1, y1 = t;
  }
  const int dy = y1 - y0, dx = x1 >= x0 ? x1 - x0 : x0 - x1, sx = x1 >= x0 ? 1 : -1;
  auto inside = [&](int x, int y) { return x >= 0 && x < width && y >= 0 && y < height; };
  int x = x0, y = y0;
  if (2 * dx > 2 * dy) {
    // Flat edges: the first point of each new row, once inside.
    int error = 2 * dy - dx, mark = 0;
    while (x != x1) {
      if (error >= 0) {
        mark = 1;
        y++;
        error -= 2 * dx;
      }
      error += 2 * dy;
      x += sx;
      if (mark && inside(x, y)) {
        toggle(x, y);
        mark = 0;
      }
    }
  } else {
    int error = 2 * dx - dy;
    while (y != y1) {
      if (error >= 0) {
        x += sx;
        error -= 2 * dy;
      }
      error += 2 * dx;
      y++;
      if (inside(x, y)) toggle(x, y);
    }
  }
}
