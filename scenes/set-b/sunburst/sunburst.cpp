// The sunburst's fan layer and the frame: two fans of edges traced into a
// flag buffer and filled by parity, their centres moving along two paths.
#include "sunburst.h"

#include <cstring>

#include "fc.h"
#include "scene_parity.h"
#include "scene_frame.h"
#include "wgl.h"

namespace sunburst {

// Draws one frame of the blue even-odd pattern and shows it doubled with the text rows laid over
// it. scene_sunburst_draw wipes the fan rows, traces both fans into one shared set of parity
// flags, fills from those flags, and only then moves the two centres for the next frame.
// scene_draw lets the scroller write its own rows of the same work buffer, then uploads everything
// to a single texture. scene_sunburst_setup fixes the sizes that all of this depends on, so it
// must run first.
const SunburstData* sunburst_data = nullptr;

int fan_w, fan_h, fan_top_points, fan_side_points, strip_width;
int centre_a[2], centre_b[2];
float path_pos[4];
float fan_speed;
uint16_t edge_flags[SB_FLAG_COLUMNS * SB_FLAG_ROWS];
uint64_t row_flags[SB_FLAG_ROWS][SB_ROW_WORDS];

namespace {

const int X_PATH[SB_PATH] = {176, 193, 211, 228, 244, 259, 273, 285, 295, 304, 310, 314, 315, 315, 312, 307, 300,
                             290, 279, 266, 252, 236, 220, 202, 184, 168, 150, 132, 116, 100, 86,  73,  62,  52,
                             45,  40,  37,  37,  38,  42,  48,  57,  67,  79,  93,  108, 124, 141, 159};
const int Y_PATH[SB_PATH] = {144, 156, 169, 181, 193, 203, 213, 222, 229, 235, 239, 242, 243, 243, 241, 237, 232,
                             226, 218, 208, 198, 187, 175, 163, 150, 138, 125, 113, 101, 90,  80,  70,  62,  56,
                             51,  47,  45,  45,  46,  49,  53,  59,  66,  75,  85,  95,  107, 119, 132};
const unsigned char FILL[3] = {0, 0, 255};

// Flips rather than sets, so two edges through the same pixel cancel out. Both copies must flip
// together, because the fill reads only row_flags. Column 130 is word 130 >> 6 = 2, bit 130 & 63 =
// 2.
void toggle(int x, int y) {
  uint16_t& f = edge_flags[x * SB_FLAG_ROWS + y];
  f = f == 0 ? 1 : 0;
  row_flags[y][x >> 6] ^= 1ull << (x & 63);
}

}  // namespace

void scene_sunburst_init_state() {
  centre_a[0] = 102, centre_a[1] = 100;
  centre_b[0] = 200, centre_b[1] = 100;
  path_pos[0] = path_pos[1] = 0.0f;
  path_pos[2] = 38.0f;
  path_pos[3] = 12.0f;
  std::memset(edge_flags, 0, sizeof edge_flags);
  std::memset(row_flags, 0, sizeof row_flags);
}

void scene_sunburst_clear() {
  // Only the fan rows are wiped: fan_h is 288 or 300, so the menu below row 302 and the scroller
  // at row 500 keep their pixels. The menu is not redrawn each frame and relies on this.
  std::memset(scene_work_buffer, 0, (size_t)fan_h * 512 * 4);
  std::memset(edge_flags, 0, sizeof edge_flags);
  std::memset(row_flags, 0, sizeof row_flags);
}

void scene_sunburst_toggle_line(int x0, int y0, int x1, int y1) {
  scene_trace_parity_edge(x0, y0, x1, y1, fan_w, fan_h, toggle);
}

void scene_sunburst_fan(int cx, int cy) {
  // With a 352-wide layer the 23 points run from x = 0 to 352 and the 17 side points from row 15
  // to 271, giving 2 * (23 + 17) = 80 lines a fan.
  for (int i = 0; i < fan_top_points; i++) {
    scene_sunburst_toggle_line(16 * i, 0, cx, cy);
    scene_sunburst_toggle_line(16 * i, fan_h, cx, cy);
  }
  for (int i = 0; i < fan_side_points; i++) {
    scene_sunburst_toggle_line(0, 16 * i + 15, cx, cy);
    scene_sunburst_toggle_line(fan_w - 1, 16 * i + 15, cx, cy);
  }
}

void scene_sunburst_fill(int r, int g, int b) {
  // Each row from left to right: a flag of 1 flips the inside state, and the
  // pixels from a flip to inside up to the flip back are painted. The rows'
  // set flags are read from their bit copy.
  const unsigned char colour[4] = {(unsigned char)r, (unsigned char)g, (unsigned char)b, 255};
  for (int y = 0; y < fan_h; y++) {
    unsigned char* row = scene_work_buffer + (size_t)y * 512 * 4;
    int start = -1;
    for (int w = 0; w < SB_ROW_WORDS; w++) {
      // Dropping the lowest set bit each time visits the flags in ascending column order. Flags at
      // 10, 20 and 30 paint 10 to 19 and leave start at 30.
      for (uint64_t bits = row_flags[y][w]; bits; bits &= bits - 1) {
        int x = 64 * w + __builtin_ctzll(bits);
        if (x >= fan_w) break;
        if (start < 0) {
          start = x;
        } else {
          for (int i = start; i < x; i++) std::memcpy(row + 4 * i, colour, 4);
          start = -1;
        }
      }
    }
    // An odd number of flags leaves the row open, so it is painted to the layer's right edge.
    if (start >= 0)
      for (int i = start; i < fan_w; i++) std::memcpy(row + 4 * i, colour, 4);
  }
}

void scene_sunburst_draw(float step) {
  scene_sunburst_clear();
  scene_sunburst_fan(centre_a[0], centre_a[1]);
  scene_sunburst_fan(centre_b[0], centre_b[1]);
  scene_sunburst_fill(FILL[0], FILL[1], FILL[2]);
  // This frame is already filled, so the new centres show on the next one, and the first frame
  // uses the fixed starting centres.
  centre_a[0] = X_PATH[(int)path_pos[0] % SB_PATH];
  centre_a[1] = Y_PATH[(int)path_pos[1] % SB_PATH];
  centre_b[0] = X_PATH[(int)path_pos[2] % SB_PATH];
  centre_b[1] = Y_PATH[(int)path_pos[3] % SB_PATH];
  for (float& p : path_pos) {
    p += fan_speed * step;
    // Restarting at 0 drops any overshoot. At 0.25 a frame and a step of 1, a loop takes 49 / 0.25
    // = 196 frames.
    if (p >= (float)SB_PATH) p = 0.0f;
  }
}

void scene_sunburst_setup() {
  fan_w = strip_width = fullscreen ? 400 : 352;
  fan_h = fullscreen ? 300 : 288;
  fan_top_points = fullscreen ? 25 : 23;
  fan_side_points = fullscreen ? 18 : 17;
  fan_speed = fullscreen ? 0.5f : 0.25f;
  centre_x = (window_width - 2 * fan_w) / 2;
  centre_y = (window_height - 2 * fan_h) / 2;
  scene_clear_work_buffer();
  scene_sunburst_init_state();
  std::memset(scroll_strip, 0, sizeof scroll_strip);
  scroll_position = scroll_countdown = 0;
  scroll_pacing = ScrollPacing{1, 1.5f, 1.0f, 1.0f, scene_sunburst_scroll_step};
  glyph_gap = scene_sunburst_width(scene_sunburst_glyph(sunburst_data->scroll[0]));
  lives_on = 0;
  start_level = 0;
  // Comes last because it needs strip_width and fan_w, and draws the menu into the buffer cleared
  // above.
  scene_sunburst_layout_menu();
}

void scene_init() {
  shell_create_textures();
  fc_start(sunburst_data->module, sunburst_data->module_size);
  scene_sunburst_setup();
}

int scene_draw() {
  float step = fast_frame ? frame_speed : 1.0f;
  if (display_refresh == design_refresh && vsync && !fast_frame) fan_speed = 0.5f;
  scene_reset_frame(SCENE_RESET_CLEAR_THEN_STATES);
  scene_sunburst_draw(step);
  scene_scroll_advance(scroll_pacing);
  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_ALPHA_TEST);
  glBindTexture(GL_TEXTURE_2D, scene_textures[0]);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 512, 510, GL_RGBA, GL_UNSIGNED_BYTE, scene_work_buffer);
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  float x0 = (float)centre_x, y0 = (float)centre_y;
  scene_textured_rect(0.0f, 0.0f, fan_w / 512.0f, fan_h / 512.0f, x0, y0, x0 + 2.0f * fan_w, y0 + 2.0f * fan_h);
  // Texture rows 300 to 509 are stretched over 420 pixels from the top of the picture, so buffer
  // row 322 lands 44 pixels down. Pixels with alpha 0 let the fans show through.
  scene_textured_rect(0.0f, 0.5859375f, strip_width / 512.0f, 0.99609375f, x0, y0, x0 + 2.0f * strip_width, y0 + 420.0f);
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_ALPHA_TEST);
  glDisable(GL_BLEND);
  return 1;
}

}  // namespace sunburst
