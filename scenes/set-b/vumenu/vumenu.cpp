// The trainer menu's screen engine: the fade machine, backdrop, rules and
// highlight bar, the three fading palettes, the logo, and the frame.
#include "vumenu.h"

#include <cstring>
#include <initializer_list>

#include "fmodstream.h"
#include "kernel32.h"
#include "sc68host.h"
#include "scene_frame.h"
#include "wgl.h"

namespace vumenu {

// Runs the menu from one state number. scene_init starts the music, creates the textures and calls
// scene_vumenu_setup; after that each scene_draw sets the step, advances the state, draws bar and
// rules with GL and paints the rest into the work buffer. That buffer holds two 320 x 200 layers,
// shape and scroller in the first, logo and options from row 200 on, shown one over the other. A
// state ends when its level reaches its limit, except state 3, which holds until a right press
// sets 4. vumenu_data must be set before scene_init.
const VumenuData* vumenu_data = nullptr;

unsigned char menu_fade_state;
float backdrop_level, rule_level, bar_colour_pos, step = 1.0f;
int highlight_row;
float logo_palette[VUMENU_LOGO_COLOURS][3], text_palette[VUMENU_TEXT_COLOURS][3],
    bar_palette[VUMENU_BAR_COLOURS][3];

const unsigned char BAR_TARGETS[VUMENU_BAR_COLOURS][3] = {
    {68, 17, 0},     {85, 34, 17},    {102, 51, 34},   {119, 68, 51},   {136, 85, 68},    {153, 102, 85},
    {153, 119, 102}, {170, 136, 119}, {187, 153, 136}, {204, 170, 153}, {221, 187, 170},  {238, 221, 238},
    {221, 204, 221}, {204, 187, 221}, {187, 170, 204}, {170, 153, 187}, {153, 136, 187},  {136, 119, 170},
    {119, 119, 170}, {102, 102, 153}, {85, 85, 136},   {68, 68, 136},   {51, 51, 119},    {34, 34, 102},
};

namespace {

// Window-pixel layout relative to centre_y.
const int UPPER_RULE = 122, LOWER_RULE = 362, FIRST_ROW = 126, ROW_PITCH = 24, ROW_HEIGHT = 20;

// Moves one colour channel by one step: down to its target in state 2, up to 255 in state 4, down
// to 0 in state 5. Other states leave it alone. A step can pass the limit by less than its own
// size; the next call then sets the exact value.
void fade_towards(float* value, float target) {
  switch (menu_fade_state) {
    case 2:
      if (target < *value)
        *value -= step;
      else
        *value = target;
      break;
    case 4:
      if (*value >= 255.0f)
        *value = 255.0f;
      else
        *value += step;
      break;
    case 5:
      if (*value > 0.0f)
        *value -= step;
      else
        *value = 0.0f;
      break;
    default:
      break;
  }
}

template <int N>
void fade_palette(float (&palette)[N][3], const unsigned char (&targets)[N][3]) {
  // Three steps per channel and frame: at step 1 the way from 255 to 0 takes 85 frames, while the
  // backdrop needs 129 to fall in state 2. The palettes are therefore at their targets before
  // state 3 stops them.
  for (int i = 0; i < N; i++)
    for (int c = 0; c < 3; c++)
      for (int k = 0; k < 3; k++) fade_towards(&palette[i][c], (float)targets[i][c]);
}

// Falls by 2 x step; rounded below 0 it becomes 0 and 1 is returned.
int fall(float* level) {
  // The test comes before the subtraction, so a level can stay below 0 until the next call: 1,
  // then -1, then 0 with 1 returned.
  if (scene_round(*level) < 0) {
    *level = 0.0f;
    return 1;
  }
  *level -= 2.0f * step;
  return 0;
}

// Rises by 2 x step; rounded above 255 it becomes 255 and 1 is returned.
int rise(float* level, float rate) {
  *level += rate * step;
  if (scene_round(*level) > 255) {
    *level = 255.0f;
    return 1;
  }
  return 0;
}

void draw_logo() {
  const unsigned char* logo = vumenu_data->logo;
  if (!logo) return;
  for (int y = 0; y < VUMENU_LOGO_H; y++)
    for (int x = 0; x < VUMENU_LOGO_W; x++) {
      int i = logo[y * VUMENU_LOGO_W + x];
      // Index 0 is transparent and leaves the buffer as it is; an index of 33 or more would read
      // past the palette.
      if (!i || i >= VUMENU_LOGO_COLOURS) continue;
      const float* c = logo_palette[i];
      rgba_put(SCENE_WORK_BUFFER, x, 200 + y, (int)c[0], (int)c[1], (int)c[2], 255);
    }
}

}  // namespace

unsigned char scene_vumenu_level_byte(float level) {
  // The rules end their fall a step below zero; that is black, not white.
  int l = (int)level;
  return (unsigned char)(l < 0 ? 0 : l > 255 ? 255 : l);
}

int vumenu_final_state() { return vumenu_data->seven_states ? 7 : 6; }

void scene_vumenu_bar_colour(unsigned char out[3]) {
  int i = (int)bar_colour_pos;
  if (i < 0 || i >= VUMENU_BAR_COLOURS) i = 0;
  for (int c = 0; c < 3; c++) out[c] = (unsigned char)(int)bar_palette[i][c];
}

void scene_vumenu_advance_state() {
  switch (menu_fade_state) {
    case 0:
      if (rise(&rule_level, 2.5f)) menu_fade_state = 1;
      break;
    case 1:
    case 4:
      if (rise(&backdrop_level, 2.0f)) {
        menu_fade_state++;
        // scene_draw paints nothing into the buffer in state 5, so after this wipe just the
        // backdrop and the rules are left to fade to black.
        if (menu_fade_state == 5) scene_clear_work_buffer();
      }
      break;
    case 2:
    case 5:
      if (fall(&backdrop_level)) menu_fade_state++;
      // With six states the rules fall together with the backdrop. The call that leaves state 5
      // skips this, so rule_level can remain slightly below 0.
      if (menu_fade_state == 5 && !vumenu_data->seven_states) fall(&rule_level);
      break;
    case 6:
      if (vumenu_data->seven_states && fall(&rule_level)) menu_fade_state = 7;
      break;
    default:
      break;
  }
}

void scene_vumenu_update_highlight() {
  int row = (cursor_y - 60) / 24;
  int last = vumenu_data->option_count - 1;
  if (row < 0) row = 0;
  // The upper limit is applied last: with no options the row becomes -1, which
  // scene_vumenu_toggle_option rejects.
  if (row > last) row = last;
  highlight_row = row;
}

void scene_vumenu_draw_bars() {
  scene_vumenu_advance_state();
  scene_vumenu_update_highlight();
  glLineWidth(2.0f);
  if (menu_fade_state >= 2 && menu_fade_state <= 4) {
    bar_colour_pos += 0.25f * step;
    if (bar_colour_pos >= 24.0f) bar_colour_pos = 0.0f;
    unsigned char c[3];
    scene_vumenu_bar_colour(c);
    glColor3ub(c[0], c[1], c[2]);
    float top = (float)(centre_y + FIRST_ROW + ROW_PITCH * highlight_row);
    glBegin(GL_QUADS);
    glVertex2f(0.0f, top);
    glVertex2f((float)window_width, top);
    glVertex2f((float)window_width, top + ROW_HEIGHT);
    glVertex2f(0.0f, top + ROW_HEIGHT);
    glEnd();
  }
  unsigned char l = scene_vumenu_level_byte(rule_level);
  glColor3ub(l, l, l);
  glBegin(GL_LINES);
  for (int y : {UPPER_RULE, LOWER_RULE}) {
    glVertex2f(0.0f, (float)(centre_y + y));
    glVertex2f((float)window_width, (float)(centre_y + y));
  }
  glEnd();
}

void scene_vumenu_fade_step() {
  fade_palette(logo_palette, vumenu_data->logo_targets);
  fade_palette(text_palette, vumenu_data->text_targets);
  fade_palette(bar_palette, BAR_TARGETS);
  int s = menu_fade_state;
  // Palette entry 32 gives the shape its fill colour during the fades. State 3 is left out because
  // scene_vumenu_draw_shape then cycles the blue part itself.
  if (s == 2 || s == 4 || s == 5)
    for (int c = 0; c < 3; c++) fill_colour[c] = (unsigned char)(int)logo_palette[32][c];
  if (s >= 2 && s != 5) draw_logo();
}

void scene_vumenu_init_palette() {
  for (auto& c : logo_palette)
    for (float& v : c) v = 255.0f;
}

void scene_vumenu_setup() {
  centre_x = (window_width - 640) / 2;
  centre_y = fullscreen ? 0 : (window_height - 400) / 2;
  step = 1.0f;
  menu_fade_state = 0;
  backdrop_level = rule_level = bar_colour_pos = 0.0f;
  highlight_row = 0;
  for (auto& c : text_palette)
    for (float& v : c) v = 255.0f;
  for (auto& c : bar_palette)
    for (float& v : c) v = 255.0f;
  scene_clear_work_buffer();
  scene_vumenu_init_options();
  scene_vumenu_init_palette();
  if (vumenu_data->has_shape) {
    scene_vumenu_init_path();
    scene_vumenu_init_state();
  }
}

void scene_init() {
  if (vumenu_data->music == VUMENU_MP3) {
    // The stream first; it ends the program when it cannot play. The file
    // lies beside the program.
    static char path[4096];
    DWORD n = GetModuleFileNameA(nullptr, path, sizeof path);
    char* slash = n ? std::strrchr(path, '/') : nullptr;
    size_t dir = slash ? (size_t)(slash - path + 1) : 0;
    size_t name = std::strlen(vumenu_data->mp3_name);
    // When directory, name and NUL do not fit together, the bare name is used, as it is when no
    // slash was found or the call returned 0.
    if (dir + name + 1 > sizeof path) dir = 0;
    std::memcpy(path + dir, vumenu_data->mp3_name, name + 1);
    fmodstream_file_name = path;
    fmodstream_start();
  } else if (vumenu_data->music == VUMENU_SC68) {
    sc68host_start(vumenu_data->tune, vumenu_data->tune_size);
  }
  shell_create_textures();
  scene_vumenu_setup();
}

int scene_draw() {
  step = (fast_frame || vumenu_data->always_speed) ? frame_speed : 1.0f;
  float g = backdrop_level / 256.0f;
  glClearColor(g, g, g, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  scene_vumenu_draw_bars();
  // Read after scene_vumenu_draw_bars, which may just have advanced the state.
  int s = menu_fade_state;
  if (!vumenu_data->has_shape) {
    if (s != 5) scene_scroll_advance(scroll_pacing);
  } else if (s <= 1) {
    scene_scroll_advance(scroll_pacing);
  } else if (s != 5) {
    scene_vumenu_draw_shape();
    scene_scroll_advance(scroll_pacing);
  }
  scene_vumenu_fade_step();
  s = menu_fade_state;
  // State 3 repaints no lines: those of the last state 2 frame stay in the buffer, already in
  // their final colours.
  if (s == 2) scene_vumenu_place_options();
  if (s > 3 && s != 5) scene_vumenu_draw_states();
  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_ALPHA_TEST);
  glBindTexture(GL_TEXTURE_2D, scene_textures[0]);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 512, 400, GL_RGBA, GL_UNSIGNED_BYTE, scene_work_buffer);
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  float x0 = (float)centre_x, y0 = (float)centre_y, x1 = x0 + 640.0f, y1 = y0 + 400.0f;
  // 320 / 512 = 0.625 and 200 / 512 = 0.390625 cut out the first layer; the second, rows 200 to
  // 399, is blended over it and so has to come later.
  scene_textured_rect(0.0f, 0.0f, 0.625f, 0.390625f, x0, y0, x1, y1);
  scene_textured_rect(0.0f, 0.390625f, 0.625f, 0.78125f, x0, y0, x1, y1);
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_ALPHA_TEST);
  glDisable(GL_BLEND);
  return 1;
}

int scene_vumenu_finished() { return menu_fade_state >= vumenu_final_state(); }

}  // namespace vumenu
