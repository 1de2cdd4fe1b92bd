// The rising logo: its tables, the picture and logo converted into one
// buffer, the rise with its bounces and the picture's fade, the copper bar
// on the logo's top edge, the two star passes and the frame.
#include "logorise.h"

#include <algorithm>
#include <cmath>

#include "gfx_random.h"
#include "scene_frame.h"
#include "sc68host.h"
#include "wgl.h"

namespace logorise {

// Builds the tables and pictures of the rising logo, then moves and draws everything around it. A
// frame is layered from back to front: stars outside the band, copper, logo, picture, scroller,
// stars inside the band. rise_position and logo_y carry the rise, and phase_on, raised by
// scene_logorise_phase_test, lets in the stars, the picture's fade and the scroller.
// scene_logorise_reset has to run before scene_init, which reads title and does not build the
// tables.
const LogoRiseTitle* title = nullptr;
const RgbaBuffer PICTURE = {scene_work_buffer, 512, 512};
int picture_dirty = 1;
int rise_table[RISE_ENTRIES];
float rise_position = 0.0f;
int logo_y = REST_LINE, rest_line = REST_LINE, rising = 1;
float picture_alpha = 0.0f;
int phase_on = 0;
Star stars[STARS];
int field_height = 512;
// Channels run from 0 to 15. The sine repeats every 197 entries and 591 is 3 x 197, so an index
// that wraps shows no seam.
unsigned char copper[COPPER_ENTRIES][3];
float copper_phase = 0.0f;
FrameTimer phase_timer;

namespace {
const float STAR_RGB[3] = {153 / 255.0f, 119 / 255.0f, 136 / 255.0f};
}  // namespace

float scene_logorise_speed() { return fast_frame ? frame_speed : 1.0f; }

void scene_logorise_tables() {
  // Heights of the logo's hidden rows: 50 at the start, falling to 0 and
  // bouncing back less each time, 0 at the end.
  for (int i = 0; i < RISE_ENTRIES; i++) {
    const double t = (double)i / (RISE_ENTRIES - 1), decay = (1.0 - t) * (1.0 - t);
    // The cosine touches 0 at entries 42, 126, 210 and 294, where the logo stands fully risen.
    // Entries 0, 84, 168 and 252 hold 50, 26, 9 and 1.
    rise_table[i] = (int)std::lround(50.0 * decay * std::fabs(std::cos(M_PI * 3.5 * t)));
  }
  // The wave: entry 13 f + i is slot i's row offset at scroller step f, a
  // sine over the slot's x moving along with the steps, inside the mask.
  int x[SLOTS];
  for (int i = 0; i < SLOTS; i++) x[i] = SLOT_GAP * i;
  for (int f = 0; f * SLOTS < WAVE_ENTRIES; f++)
    for (int i = 0; i < SLOTS && f * SLOTS + i < WAVE_ENTRIES; i++) {
      const double a = 2.0 * M_PI * (x[i] / 240.0 + 6.0 * f / 767.0);
      wave[f * SLOTS + i] = (int)std::lround(WAVE_HIGHEST / 2.0 * (1.0 + std::sin(a)));
      // This has to match how scene_sine_step moves its slots, down to -18 and then back to 216,
      // or the heights would no longer belong to the slots' places.
      if (--x[i] < -SLOT_GAP) x[i] = 216;
    }
  // The copper: three 12-bit sine waves a third apart.
  for (int k = 0; k < COPPER_ENTRIES; k++)
    for (int c = 0; c < 3; c++)
      copper[k][c] = (unsigned char)std::lround(7.5 + 7.5 * std::sin(2.0 * M_PI * k / 197.0 + 2.0944 * c));
}

void scene_logorise_convert() {
  scene_logo_to_rgba(PICTURE, title->picture, title->palette, title->colours, PICTURE_W, PICTURE_H, 0);
  const unsigned char* first = title->palette;
  const unsigned char* second = title->palette + (title->colours > 1 ? 3 : 0);
  for (int y = 0; y < LOGO_H; y++)
    for (int x = 0; x < LOGO_W; x++) {
      const int v = title->logo[y * LOGO_W + x];
      if (y < CUT_ROWS) {
        // The top eight rows work as a stencil: set pixels get alpha 0 and let the copper drawn
        // earlier show through, while the unset ones cover it in the second colour.
        if (v) rgba_put(PICTURE, LOGO_X + x, LOGO_ROW + y, first[0], first[1], first[2], 0);
        else rgba_put(PICTURE, LOGO_X + x, LOGO_ROW + y, second[0], second[1], second[2], 255);
      } else if (v && v < title->colours) {
        const unsigned char* c = title->palette + 3 * v;
        rgba_put(PICTURE, LOGO_X + x, LOGO_ROW + y, c[0], c[1], c[2], 255);
      }
    }
  picture_dirty = 1;
}

void scene_logorise_reset(const LogoRiseTitle* t) {
  title = t;
  scene_logorise_tables();
  scene_clear_work_buffer();
  scene_logorise_convert();
  rise_position = 0.0f;
  rising = 1;
  rest_line = REST_LINE;
  logo_y = rise_table[0] + REST_LINE;
  picture_alpha = 0.0f;
  phase_on = 0;
  copper_phase = 0.0f;
  field_height = 512;
  scene_sine_reset();
}

void scene_logorise_step() {
  const float speed = scene_logorise_speed();
  if (rising) {
    logo_y = rise_table[(int)rise_position] + REST_LINE;
    rise_position += 0.6f * speed;
    // A long frame may carry the position past the table's end in one step.
    if (scene_round(rise_position) >= RISE_ENTRIES) {
      logo_y = rest_line;
      // 294 is the last entry and holds 0, so scene_draw's own lookup stays inside the table and
      // shows all 50 rows from now on.
      rise_position = RISE_ENTRIES - 1;
      rising = 0;
    }
  } else if (phase_on && picture_alpha < 1.0f) {
    picture_alpha = std::min(1.0f, picture_alpha + 0.2f * speed);
  }
}

void scene_logorise_place_stars() {
  for (Star& s : stars) {
    s.x = (float)((gfx_rand() % 320) * 2);
    // field_height has to be set for the window's mode before this, as it bounds the rows.
    s.y = (float)(gfx_rand() % field_height);
  }
}

// Logo rows are two pixels high, so a rest line of 200 gives 400 to 414, the strip where the
// copper lies once the logo rests.
int scene_logorise_in_band(float y) { return y >= 2.0f * rest_line && y <= 2.0f * rest_line + 14; }

void scene_logorise_move_stars(int pass, void (*plot)(float x, float y)) {
  const float speed = scene_logorise_speed();
  for (int i = 0; i < STARS; i++) {
    Star& s = stars[i];
    // y stays fixed, so a star keeps to one pass. Both passes must run once a frame, or the stars
    // of the other one stand still.
    if (scene_logorise_in_band(s.y) != pass) continue;
    // The index picks one of three speeds, 2, 4 or 6 pixels a frame at speed 1.
    s.x += (float)(i % 3 + 1) * 2.0f * speed;
    if (scene_round(s.x) >= 640) s.x = 0.0f;
    if (plot) plot(s.x, s.y);
  }
}

static void scene_logorise_plot(float x, float y) { glVertex2f(centre_x + x, centre_y + y); }

static void scene_logorise_stars(int pass) {
  if (!phase_on) return;
  glPointSize(2);
  glColor3fv(STAR_RGB);
  glBegin(GL_POINTS);
  scene_logorise_move_stars(pass, scene_logorise_plot);
  glEnd();
}

static void scene_logorise_copper() {
  glLineWidth(2);
  glBegin(GL_LINES);
  for (int i = 0; i < COPPER_ROWS; i++) {
    const float y = (float)(centre_y + 2 * logo_y + 2 * i + 2);
    for (int j = 0; j < COPPER_SEGMENTS; j++) {
      // Adding the row shifts the colours one segment a row, so the bar's pattern slants.
      const unsigned char* c = copper[(j + (int)copper_phase + i) % COPPER_ENTRIES];
      glColor3f(c[0] / 15.0f, c[1] / 15.0f, c[2] / 15.0f);
      glVertex2f((float)(centre_x + 150 + 8 * j), y);
      glVertex2f((float)(centre_x + 158 + 8 * j), y);
    }
  }
  glEnd();
  copper_phase = std::fmod(copper_phase + 0.3f * scene_logorise_speed(), (float)COPPER_ENTRIES);
}

void scene_logorise_start_timer() { shell_timer_start(phase_timer); }

void scene_logorise_phase_test() {
  if (!phase_on && shell_timer_elapsed(phase_timer, PHASE_SECONDS)) phase_on = 1;
}

void scene_init() {
  sc68host_start(title->tune, title->tune_size);
  shell_create_textures();
  centre_x = (window_width - 640) / 2;
  centre_y = fullscreen ? 0 : (window_height - 512) / 2;
  // At 190 the logo's foot comes to 380 + 100 = 480, the last line of the full screen.
  rest_line = fullscreen ? REST_LINE_FULL : REST_LINE;
  field_height = fullscreen ? 480 : 512;
  scene_logorise_convert();
  scene_logorise_place_stars();
  scene_sine_reset();
}

int scene_draw() {
  scene_reset_frame(SCENE_RESET_CLEAR_THEN_STATES);
  scene_logorise_stars(0);
  scene_logorise_copper();
  scene_logorise_step();
  // The scroller steps from the first frame on, though it is drawn only once phase_on is set.
  scene_sine_tick();
  scene_blend_on();
  glBindTexture(GL_TEXTURE_2D, scene_textures[0]);
  if (picture_dirty) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 512, 256, GL_RGBA, GL_UNSIGNED_BYTE, scene_work_buffer);
    picture_dirty = 0;
  }
  const int h = rise_table[(int)rise_position];
  const float top = (float)(centre_y + 2 * logo_y);
  glColor4f(1, 1, 1, 1);
  // The h rows still hidden are cut from the bottom, which keeps the floor in place. With h = 26
  // and logo_y = 226 the top is 452 and the foot 452 - 52 + 100 = 500, the same as at rest.
  scene_textured_rect(0, LOGO_ROW / 512.0f, LOGO_W / 512.0f, (LOGO_ROW + LOGO_H - h) / 512.0f, (float)centre_x, top,
                      (float)(centre_x + 640), top - 2 * h + 100);
  glColor4f(1, 1, 1, picture_alpha);
  scene_textured_rect(0, 0, PICTURE_W / 512.0f, PICTURE_H / 512.0f, (float)centre_x, (float)centre_y,
                      (float)(centre_x + 640), (float)(centre_y + 400));
  if (phase_on) {
    glBindTexture(GL_TEXTURE_2D, scene_textures[1]);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, SCROLLER_W, SCROLLER_ROWS, GL_RGBA, GL_UNSIGNED_BYTE, scroller_pixels);
    glColor4f(1, 1, 1, 1);
    scene_textured_rect(0, 0, (float)SHOWN_W / SCROLLER_W, (float)MASK_H / SCROLLER_ROWS, (float)(centre_x + 96), top,
                        (float)(centre_x + 544), top + 140);
  }
  scene_blend_off();
  scene_logorise_stars(1);
  return 1;
}

}  // namespace logorise
