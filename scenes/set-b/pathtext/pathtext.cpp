// The path-letter scene: the tables, the items and their letters on their
// paths, the curtain, the stars, the set-up and the frame.
#include "pathtext.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "gfx_decrunch.h"
#include "scene_frame.h"
#include "scene_lookup.h"
#include "gfx_random.h"
#include "wgl.h"
#include "xm.h"

namespace pathtext {

// Thirty-two letters of a text item ride sine paths between two moving lines, with a logo, stars
// and two scrollers around them. Setup builds the tables and loads the first item; after that
// scene_draw moves and draws everything once per frame. The curtain moves first because stars,
// logo and letter limits are taken from top_line and bottom_line. An item's fade-out ends by
// loading the next item, which starts its fade-in; its own control letters choose path set, stay
// time and curtain movement. Positions are kept at half size and doubled for the screen.
const PathtextData* data = nullptr;

unsigned char texture_a[512 * 512 * 4];
unsigned char texture_b[1024 * 1024 * 4];
int texture_b_dirty = 1;
unsigned char* rotated_glyph_sheet = nullptr;

int half_width = 352;
short sine_2048[2048];
unsigned char angle_table[325];

PathLetter letters[LETTERS];
PathSet path_sets[PATH_SETS];
int current_set = 7;
int path_centre_x = 176, path_centre_y = 120;
float path_timer = 0.0f, path_interval = 1.4f, letter_alpha = 0.0f;
int fade_in = 0, fade_out = 0, shown = 0, item_index = 0, stay_time = 3, current_stay = 3;
const char* item_starts[ITEMS];
FrameTimer item_timer;

float top_line = 12.0f, bottom_line = 260.0f;
int top_up = 0, top_down = 0, bottom_down = 0, bottom_up = 0;
int logo_cut = 50;
Star stars[STARS];

namespace {

const char LETTER_CHARSET[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ.,:'+-/?!() ";

// Phase A, B, speed A, B, step A, B, phase C, D, speed C, D, step C, D,
// centre phase X, Y, centre speed X, Y.
const int PATH_SET_VALUES[PATH_SETS][16] = {
    {512, 0, -10, -10, 50, 50, 0, 0, 7, 7, 10, 10, 1024, 1024, 0, 0},
    {0, 0, -15, -10, 50, 50, 0, 0, -12, -6, 30, 30, 0, 0, 0, 0},
    {512, 0, 20, 20, -50, -50, 384, 384, 0, 0, 0, 0, 1024, 1024, 10, 20},
    {512, 0, 20, 20, -50, -50, 384, 384, 10, 15, -20, -20, 512, 0, 5, 5},
    {512, 0, 20, 10, -50, -50, 256, 256, 0, 0, 0, 0, 0, 0, 0, 0},
    {512, 0, 20, 10, 1048, 1048, 256, 256, 0, 0, 0, 0, 0, 0, 0, 0},
    {512, 0, -15, -15, 50, 50, 0, 0, -7, -7, 10, 10, 1024, 1024, 0, 0},
    {512, 0, -15, -15, 24, 24, 0, 0, -8, -8, 72, 72, 0, 0, 0, 0},
};

const unsigned char STAR_GREYS[4] = {119, 170, 221, 0};

int rnd(float v) { return scene_round(v); }

// The mask wraps a phase past either end, negative ones too: -1 reads entry 2047.
int S(int i) { return sine_2048[i & 2047]; }

void init_tables() {
  for (int i = 0; i < 2048; i++) sine_2048[i] = (short)lround(128.0 * sin(2.0 * M_PI * i / 2048.0));
  // Turns a slope, given in 32nds, into 32nds of a full turn: slope 1 is t = 32 and gives 4, an
  // eighth of a turn. Entry 324 still rounds to 7; from 325 on the result would be 8, so the table
  // can stop there.
  for (int t = 0; t < 325; t++) angle_table[t] = (unsigned char)lround(atan(t / 32.0) * 32.0 / (2.0 * M_PI));
}

void init_sets() {
  for (int s = 0; s < PATH_SETS; s++) {
    const int* v = PATH_SET_VALUES[s];
    PathSet& p = path_sets[s];
    // Setup has to copy the values afresh because the phases advance in place while a set is in
    // use.
    p.phase[0] = v[0];
    p.phase[1] = v[1];
    p.speed[0] = v[2];
    p.speed[1] = v[3];
    p.step[0] = v[4];
    p.step[1] = v[5];
    p.phase[2] = v[6];
    p.phase[3] = v[7];
    p.speed[2] = v[8];
    p.speed[3] = v[9];
    p.step[2] = v[10];
    p.step[3] = v[11];
    p.centre_phase[0] = v[12];
    p.centre_phase[1] = v[13];
    p.centre_speed[0] = v[14];
    p.centre_speed[1] = v[15];
  }
}

// The items: each up to its "~"; the text's items one after another.
void find_items() {
  const char* p = data->items;
  for (int i = 0; i < ITEMS; i++) {
    item_starts[i] = p;
    while (*p && *p != '~') p++;
    // At the closing null the pointer stays put, so item entries beyond the end of the text become
    // empty strings.
    if (*p) p++;
  }
}

void draw_curtain() {
  glLineWidth(2.0f);
  glBegin(GL_LINES);
  glColor3ub(255, 0, 0);
  for (float line : {top_line, bottom_line}) {
    const float y = (float)(2 * (int)line);
    glVertex2f(0.0f, y);
    glVertex2f((float)window_width, y);
  }
  glEnd();
}

void draw_stars() {
  glPointSize(2.0f);
  glBegin(GL_POINTS);
  for (int i = 0; i < STARS; i++) {
    Star& s = stars[i];
    const int layer = i % 4 + 1;
    // Layers 1 to 4 move 2.5, 5, 7.5 and 10 pixels per unit of frame_speed. Stars hidden by the
    // curtain move too, so they reappear further along.
    s.x -= (float)layer * 2.5f * frame_speed;
    if (rnd(s.x) < 0) s.x = 799.0f;
    const int y = rnd(s.y);
    // Keeps stars strictly between the red lines: with the curtain fully open, y must lie above 26
    // and below 518.
    if (y > 2 * (int)(top_line + 1.0f) && y < 2 * (int)(bottom_line - 1.0f)) {
      const unsigned char g = STAR_GREYS[layer - 1];
      glColor3ub(g, g, g);
      glVertex2f((float)centre_x + s.x, s.y);
    }
  }
  glEnd();
}

void letter_quad(const PathLetter& l, float dy, float alpha) {
  glColor4f(1.0f, 1.0f, 1.0f, alpha);
  const float u0 = l.column / 1024.0f, v0 = l.row / 1024.0f;
  const float x = (float)(centre_x + l.x), y = (float)(centre_y + l.y) + dy;
  glTexCoord2f(u0, v0);
  glVertex2f(x, y);
  glTexCoord2f(u0 + 16.0f / 1024.0f, v0);
  glVertex2f(x + 32.0f, y);
  glTexCoord2f(u0 + 16.0f / 1024.0f, v0 + 16.0f / 1024.0f);
  glVertex2f(x + 32.0f, y + 32.0f);
  glTexCoord2f(u0, v0 + 16.0f / 1024.0f);
  glVertex2f(x, y + 32.0f);
}

void draw_sheet() {
  glBindTexture(GL_TEXTURE_2D, scene_textures[0]);
  if (texture_b_dirty) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 1024, SHEET_H, GL_RGBA, GL_UNSIGNED_BYTE, texture_b);
    texture_b_dirty = 0;
  }
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  // The logo shows the rows above the cut; with the top line open there are none.
  if (logo_cut < LOGO_H) {
    const float x0 = (float)(centre_x + half_width - 320);
    scene_textured_rect(512.0f / 1024.0f, 0.0f, 832.0f / 1024.0f, (float)(LOGO_H - logo_cut) / 1024.0f, x0,
                        (float)(centre_y - 6), x0 + 640.0f, (float)(centre_y + 96 - (2 * logo_cut + 6)));
  }
  glBegin(GL_QUADS);
  for (const PathLetter& l : letters) {
    if (l.row < 0) continue;  // the space
    // Two half-strength copies, 2 pixels up and down, go first so that the sharp letter lies on
    // top of its soft edge.
    letter_quad(l, 2.0f, letter_alpha * 0.5f);
    letter_quad(l, -2.0f, letter_alpha * 0.5f);
    letter_quad(l, 0.0f, letter_alpha);
  }
  glEnd();
}

void draw_scrollers() {
  glBindTexture(GL_TEXTURE_2D, scene_textures[1]);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 512, 112, GL_RGBA, GL_UNSIGNED_BYTE, texture_a);
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  const float u = (float)half_width / 512.0f, x0 = (float)centre_x, x1 = (float)(centre_x + 2 * half_width);
  scene_textured_rect(0.0f, 0.0f, u, 32.0f / 512.0f, x0, (float)(centre_y + 236), x1, (float)(centre_y + 300));
  const float y = (float)(centre_y + 2 * y_position_b);
  scene_textured_rect(0.0f, 32.0f / 512.0f, u, 112.0f / 512.0f, x0, y, x1, y + 160.0f);
}

}  // namespace

void scene_pathtext_clamp_orient() {
  // Limits apply to a letter's top left corner, hence the 32 taken off the right: 672 when
  // windowed. With the curtain open y runs from -6 to 453, with it closed from 94 to 287.
  const int left = 0, right = 2 * half_width - 32;
  const int top = rnd(2.0f * top_line) - 30, bottom = rnd(2.0f * bottom_line) - 67;
  for (PathLetter& l : letters) {
    if (l.x < left) l.x = left;
    if (l.x > right) l.x = right;
    if (l.y < top)
      l.y = top;
    else if (l.y > bottom)
      l.y = bottom;
  }
  // Each letter is turned towards the next one, after the clamping, so letters pressed against a
  // line face along it. The last letter has no successor and keeps the column 0 that loading gave
  // it.
  for (int k = 1; k < LETTERS; k++) {
    const int dx = letters[k].x / 2 - letters[k - 1].x / 2, dy = letters[k].y / 2 - letters[k - 1].y / 2;
    int e;
    if (dx == 0) {
      // Rotation counts in 32nds of a turn: 0 right, 8 up, 16 left, 24 down. This branch also
      // keeps the division below from a zero dx.
      e = dy == 0 ? 0 : dy > 0 ? 24 : 8;
    } else {
      const int t = std::abs(32 * dy) / std::abs(dx);
      e = t > 324 ? 8 : angle_table[t];
      // The table covers one quarter, and these two mirrorings supply the others. For dx = -10, dy
      // = 10: t = 32 gives 4, then 12, then 20, halfway between left and down.
      if (dx < 0) e = 16 - e;
      if (dy >= 0) e = (-e) & 31;
    }
    letters[k - 1].column = 16 * e;
  }
}

void scene_pathtext_load_item() {
  const char* p = item_starts[item_index];
  int k = 0;
  for (; *p && *p != '~'; p++) {
    const char c = *p;
    if (c >= 'a' && c <= 'h') {
      current_set = c - 'a';
    } else if ((c >= 'i' && c <= 'o') || (c >= 'r' && c <= 'u')) {
      // Letter i gives 80, o gives 560, r gives 800 and u gives 1040. An item without such a
      // letter keeps the previous stay time.
      stay_time = (c - 104) * 80;
    } else if (c == 'p') {
      top_down = 1;
      top_up = 0;
    } else if (c == 'q') {
      top_up = 1;
      top_down = 0;
    } else if (k < LETTERS) {
      PathLetter& l = letters[k++];
      l.column = 0;
      l.row = 16 * scene_charset_index(c, LETTER_CHARSET, -1);  // the space: -1, nothing shown
      l.x = 2 * path_centre_x;
      l.y = 2 * path_centre_y;
    }
  }
  scene_pathtext_clamp_orient();
  // After the reset the increment below makes item 1 the next one, so item 0 appears just once, at
  // the start.
  if (*p == '~' && p[1] == '@') item_index = 0;
  item_index = (item_index + 1) % ITEMS;
  shown = 1;
  current_stay = stay_time;
  shell_timer_start(item_timer);
  fade_in = 1;
}

void scene_pathtext_move_letters() {
  if (fade_in) {
    letter_alpha += frame_speed * 0.02f;
    if (letter_alpha >= 1.0f) {
      letter_alpha = 1.0f;
      fade_in = 0;
    }
  } else if (fade_out) {
    // Loading waits for a call that finds the alpha already at or below zero, so the old text is
    // gone before its glyphs are replaced.
    if (letter_alpha > 0.0f) {
      letter_alpha -= frame_speed * 0.02f;
    } else {
      letter_alpha = 0.0f;
      fade_out = 0;
      scene_pathtext_load_item();
    }
  }
  path_timer += frame_speed;
  if (path_timer < path_interval) {
    // The curtain may move between path steps, so the letters are clamped again even when the
    // paths stand still.
    scene_pathtext_clamp_orient();
    return;
  }
  path_timer = 0.0f;
  PathSet& s = path_sets[current_set];
  for (int i = 0; i < 4; i++) s.phase[i] = (s.phase[i] + s.speed[i]) & 2047;
  int a = s.phase[0], b = s.phase[1], c = s.phase[2], d = s.phase[3];
  for (PathLetter& l : letters) {
    // Steps add up along the text, so letter k trails the set's phase by k + 1 steps. Set 5 steps
    // 1048, half a wave plus 24, which puts neighbours on opposite sides of the centre.
    a = (a + s.step[0]) & 2047;
    b = (b + s.step[1]) & 2047;
    c = (c + s.step[2]) & 2047;
    d = (d + s.step[3]) & 2047;
    // Both sines reach 128, so the shift by 7 brings their product back to -128..128 around the
    // centre.
    l.path_x = ((S(a) * S(c)) >> 7) + path_centre_x;
    l.path_y = ((S(b) * S(d)) >> 7) + path_centre_y;
    l.x = 2 * l.path_x;
    l.y = 2 * l.path_y;
  }
  for (int i = 0; i < 2; i++) s.centre_phase[i] = (s.centre_phase[i] + s.centre_speed[i]) & 2047;
  // The centre moves after the letters are placed, so its new position counts from the next path
  // step.
  path_centre_x = S(s.centre_phase[0]) + half_width / 2;
  path_centre_y = S(s.centre_phase[1]) + 120;
  scene_pathtext_clamp_orient();
}

void scene_pathtext_move_curtain() {
  const float v = frame_speed;
  if (top_up) {
    if (rnd(top_line) > 12) top_line -= v;
    else {
      top_line = 12.0f;
      top_up = 0;
    }
  } else if (top_down) {
    if (rnd(top_line) < 62) top_line += v;
    else {
      top_line = 62.0f;
      top_down = 0;
    }
  }
  if (bottom_down) {
    if (rnd(bottom_line) < 260) bottom_line += v;
    else {
      bottom_line = 260.0f;
      bottom_down = 0;
    }
  } else if (bottom_up) {
    if (rnd(bottom_line) > 177) bottom_line -= v;
    else {
      bottom_line = 177.0f;
      bottom_up = 0;
    }
  }
  // Ties the logo to the line: 12 gives a cut of 50, more than the logo's 48 rows, so nothing
  // shows; 62 gives 0 and the whole logo.
  logo_cut = 62 - (int)top_line;
}

int scene_pathtext_unpack_sheet() {
  memcpy(gfx_packed_tag, "QPK!", 5);
  const int length = gfx_packed_length((const char*)data->packed_sheet, PACKED_BYTES);
  // The size must be exact because the loop further down reads SHEET_W x SHEET_H bytes from this
  // buffer.
  if (length != SHEET_BYTES) return 0;  // the scene's sheet and nothing else
  rotated_glyph_sheet = (unsigned char*)std::malloc((size_t)length);
  if (!rotated_glyph_sheet) return 0;
  if (!gfx_decrunch(data->packed_sheet, rotated_glyph_sheet, PACKED_BYTES, length)) {
    std::free(rotated_glyph_sheet);
    rotated_glyph_sheet = nullptr;
    return 0;
  }
  const int entries = 16;
  for (int y = 0; y < LOGO_H; y++)
    for (int x = 0; x < LOGO_W; x++) {
      const int k = data->logo[y * LOGO_W + x] & (entries - 1);
      const unsigned char* c = data->logo_palette + 3 * k;
      // The logo goes to the right of the glyph sheet, from column 512, so that one texture serves
      // both. Colour 0 becomes transparent.
      unsigned char* p = texture_b + 4 * (y * 1024 + 512 + x);
      p[0] = c[0];
      p[1] = c[1];
      p[2] = c[2];
      p[3] = k ? 255 : 0;
    }
  for (int y = 0; y < SHEET_H; y++)
    for (int x = 0; x < SHEET_W; x++) {
      unsigned char* p = texture_b + 4 * (y * 1024 + x);
      const unsigned char v = rotated_glyph_sheet[y * SHEET_W + x] ? 255 : 0;
      p[0] = p[1] = p[2] = p[3] = v;
    }
  texture_b_dirty = 1;
  return 1;
}

void scene_pathtext_setup() {
  init_tables();
  init_sets();
  find_items();
  half_width = 352;
  centre_x = (window_width - 704) / 2;
  centre_y = (window_height - 512) / 2;
  if (fullscreen) {
    centre_y = 32;
    centre_x = 0;
    half_width = 400;
  }
  path_centre_x = half_width / 2;
  path_centre_y = 120;
  memset(letters, 0, sizeof letters);
  current_set = 7;
  path_timer = 0.0f;
  letter_alpha = 0.0f;
  fade_in = fade_out = shown = 0;
  item_index = 0;
  stay_time = current_stay = 3;
  top_line = 12.0f;
  bottom_line = 260.0f;
  top_up = top_down = bottom_down = bottom_up = 0;
  logo_cut = 62 - 12;
  gfx_srand(1);
  for (Star& s : stars) {
    // The second pair overwrites the first. Both draws use up random numbers, so dropping one
    // would change the star field that the fixed seed gives.
    for (int pair = 0; pair < 2; pair++) {
      s.x = (float)((gfx_rand() % 400) * 2);
      s.y = (float)((gfx_rand() % 256) * 2);
    }
  }
  memset(texture_a, 0, sizeof texture_a);
  memset(strip_a, 0, sizeof strip_a);
  memset(strip_b, 0, sizeof strip_b);
  countdown_a = position_a = countdown_b = position_b = 0;
  limit_a = timed_a = reload_a = 1.0f;
  // Copies open_speed as it is now, so it must have its value before setup runs.
  limit_b = timed_b = reload_b = open_speed;
  bounce_phase = 0.0f;
  bounce_speed = 4;
  scale_b = 0.0f;
  y_position_b = 180;
  // Must come last: it reads the item starts, path centre and line positions, and item 0 may set
  // curtain flags that the clearing above would undo.
  scene_pathtext_load_item();
}

void scene_init() {
  shell_create_textures();
  xm_play(data->module, data->module_size, 1);
  scene_pathtext_setup();
  scene_pathtext_unpack_sheet();
}

void scene_pathtext_exit() {
  xm_stop_at_exit();
  std::free(rotated_glyph_sheet);
  // Clearing the pointer makes a second call harmless, since freeing null does nothing.
  rotated_glyph_sheet = nullptr;
}

int scene_draw() {
  scene_reset_frame(SCENE_RESET_CLEAR_THEN_STATES);
  scene_pathtext_move_curtain();
  // Lines and stars are plain coloured shapes, so they are drawn before texturing and blending are
  // switched on.
  draw_curtain();
  draw_stars();
  scene_pathtext_scroll_a();
  scene_pathtext_scroll_b();
  scene_pathtext_move_letters();
  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glEnable(GL_ALPHA_TEST);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  draw_sheet();
  draw_scrollers();
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_ALPHA_TEST);
  glDisable(GL_BLEND);
  glFlush();
  return 1;
}

}  // namespace pathtext
