#include "backdrop.h"

#include <cmath>
#include <cstring>

#include "sc68host.h"
#include "scene_frame.h"
#include "shell.h"
#include "wgl.h"

namespace backdrop {

const BackdropTitle* title = nullptr;

unsigned char page_buffer[512 * 512 * 4];
unsigned char logo_buffer[512 * 512 * 4];
unsigned char backdrop_buffer[1024 * 1024 * 4];
unsigned char foreground_buffer[1024 * 1024 * 4];
unsigned int backdrop_textures[5];
static int texture_count = 0;

static const RgbaBuffer PAGE = {page_buffer, 512, 512};
static const RgbaBuffer LOGO = {logo_buffer, 512, 512};
static const RgbaBuffer BACKDROP = {backdrop_buffer, 1024, 1024};
static const RgbaBuffer FOREGROUND = {foreground_buffer, 1024, 1024};

int page_colours[118][3];
int raster_table[192][3];
signed char wobble[255];
unsigned char logo_swing[64];

float page_phase = 0.0f, swing_phase = 0.0f, backdrop_u = 0.375f, wobble_phase = 511.0f;
unsigned char strip_pixels[STRIP_HEIGHT * STRIP_WIDTH];

int scene_left = 0, scene_right = 640;
int logo_screen_height, page_top, scroller_top, scroller_height;
static int logo_uploaded, backdrop_uploaded, foreground_uploaded;

// Red rising from 0x770000, through orange to yellow, on to 0x44FFBB, and back.
static unsigned RASTER_SOURCE[69];
// The page colour cycle: a rainbow round and back.
static unsigned PAGE_CYCLE[118];

static void build_sources() {
  static const unsigned stops[] = {0x770000, 0xFF0000, 0xFF8800, 0xFFFF00, 0x44FFBB};
  // 35 colours up (stops every 8 or 9 entries), 34 back.
  unsigned up[35];
  for (int i = 0; i < 35; i++) {
    double t = i * 4.0 / 34.0;
    int k = (int)t;
    if (k > 3) k = 3;
    double f = t - k;
    unsigned a = stops[k], b = stops[k + 1], c = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
      int ca = (int)((a >> shift) & 0xFF), cb = (int)((b >> shift) & 0xFF);
      c |= (unsigned)lround(ca + (cb - ca) * f) << shift;
    }
    up[i] = c;
  }
  for (int i = 0; i < 35; i++) RASTER_SOURCE[i] = up[i];
  for (int i = 0; i < 34; i++) RASTER_SOURCE[35 + i] = up[33 - i];
  for (int i = 0; i < 118; i++) {
    double h = (i < 59 ? i : 117 - i) / 59.0 * 6.0;
    double r = std::fabs(h - 3.0) - 1.0, g = 2.0 - std::fabs(h - 2.0), b = 2.0 - std::fabs(h - 4.0);
    auto clamp = [](double v) { return (unsigned)lround(255.0 * (v < 0 ? 0 : v > 1 ? 1 : v)); };
    PAGE_CYCLE[i] = clamp(r) << 16 | clamp(g) << 8 | clamp(b);
  }
}

static int scroll_glyph(char c) { return (unsigned char)c - 32; }
static void scroll_restart() { wobble_phase = 511.0f; }

ScrollStrip strip = {strip_pixels, STRIP_WIDTH, STRIP_HEIGHT, {nullptr, 48, 52, 0},
                     STRIP_WIDTH - 48, nullptr, 0, scroll_glyph, scroll_restart,
                     0.0f, 0, 1.0f, 1.0f, 2};

int scene_backdrop_scale(int y) { return y * window_height * 2 / 512; }

void scene_backdrop_init_colours() {
  build_sources();
  for (int i = 0; i < 118; i++) {
    page_colours[i][0] = (int)(PAGE_CYCLE[i] >> 16 & 0xFF);
    page_colours[i][1] = (int)(PAGE_CYCLE[i] >> 8 & 0xFF);
    page_colours[i][2] = (int)(PAGE_CYCLE[i] & 0xFF);
  }
  for (int i = 0; i < 255; i++) wobble[i] = (signed char)lround(45.0 + 45.0 * cos(2.0 * M_PI * i / 256.0));
  for (int i = 0; i < 64; i++) logo_swing[i] = (unsigned char)lround(40.0 + 40.0 * cos(2.0 * M_PI * i / 64.0));
}

void scene_backdrop_init_scroller() {
  for (int n = 0; n < 192; n++) {
    unsigned c = RASTER_SOURCE[(n / 2) % 69];
    raster_table[n][0] = (int)(c >> 16 & 0xFF);
    raster_table[n][1] = (int)(c >> 8 & 0xFF);
    raster_table[n][2] = (int)(c & 0xFF);
  }
  strip.font.glyphs = title->scroll_font;
  strip.font.count = title->scroll_glyphs;
  strip.text = title->scroll_text;
  strip.restart_after = title->scroll_length - 1;
}

void scene_backdrop_layout() {
  logo_screen_height = scene_backdrop_scale(LOGO_HEIGHT);
  page_top = logo_screen_height / 2 + 12 + 24;
  scroller_top = scene_backdrop_scale(page_top - 4);
  scroller_height = scene_backdrop_scale(192);
  // The start-up option as chosen (the dialog's copy), also when the display
  // could not switch and the window opened at the full-screen size.
  if (fullscreen_copy) {
    centre_x = (800 - 750) / 2;
    scene_left = centre_x;
    scene_right = scene_left + 750;
    strip.scroll_speed = 3;
  } else {
    scene_left = 0;
    scene_right = 640;
    strip.scroll_speed = 2;
  }
  centre_y = 0;
}

static const unsigned char* colour(int entry) {
  static const unsigned char black[3] = {0, 0, 0};
  if (entry < 0 || entry >= title->colour_entries) return black;
  return title->colours + 3 * entry;
}

void scene_backdrop_convert_pictures() {
  for (int y = 0; y < LOGO_HEIGHT; y++)
    for (int x = 0; x < LOGO_WIDTH; x++) {
      int v = title->logo[y * LOGO_WIDTH + x];
      if (!v) continue;
      const unsigned char* c = colour(v);
      rgba_put(LOGO, x, y, c[0], c[1], c[2], 255);
    }
  for (int y = 0; y < BACKDROP_HEIGHT; y++)
    for (int x = 0; x < BACKDROP_WIDTH; x++) {
      int v = title->backdrop[y * BACKDROP_WIDTH + x];
      const unsigned char* c = v ? colour(16 + v) : colour(-1);
      rgba_put(BACKDROP, x, y, c[0], c[1], c[2], 255);
      rgba_put(BACKDROP, x + BACKDROP_WIDTH, y, c[0], c[1], c[2], 255);
    }
  for (int y = 0; y < FOREGROUND_HEIGHT; y++)
    for (int x = 0; x < FOREGROUND_WIDTH; x++) {
      const unsigned char* p = title->foreground + 4 * (y * FOREGROUND_WIDTH + x);
      unsigned word = (unsigned)p[0] | (unsigned)p[1] << 8 | (unsigned)p[2] << 16;
      if (word == FOREGROUND_CLEAR) continue;  // stays 0: transparent
      rgba_put(FOREGROUND, 190 + x, 78 + y, p[0], p[1], p[2], 255);
      rgba_put(FOREGROUND, 574 + x, 78 + y, p[0], p[1], p[2], 255);
    }
}

void scene_backdrop_put_glyph(int x0, int y0, int x, int y, int glyph, int r, int g, int b) {
  if (glyph < 0 || glyph >= title->page_glyphs) return;
  const unsigned char* p = title->page_font + glyph * 256;
  for (int row = 0; row < 16; row++)
    for (int col = 0; col < 16; col++) {
      if (!p[row * 16 + col]) continue;
      if (x + col < 0 || x + col >= window_width || y + row < 0 || y + row >= window_height / 2) continue;
      rgba_put(PAGE, x0 + x + col, y0 + y + row, r, g, b, 255);  // clipped to the buffer too
    }
}

static float step() { return fast_frame ? frame_speed : 1.0f; }

void scene_backdrop_update_page() {
  for (int i = 0; i < PAGE_LINES; i++) {
    const int* c = page_colours[(int)page_phase + 4 * i];
    for (int j = 0; j < PAGE_COLUMNS; j++) {
      unsigned char ch = (unsigned char)title->text_pages[i][j];
      scene_backdrop_put_glyph(0, page_top, 16 * j, 17 * i, ch - 32, c[0], c[1], c[2]);
    }
  }
  page_phase += step();
  if (scene_round(page_phase) >= 59) page_phase = 0.0f;
}

void scene_backdrop_update_scroller() {
  scene_clear_work_buffer();
  wobble_phase -= 3.0f * step();
  if (wobble_phase < 0.0f) wobble_phase = 511.0f;
  if (fast_frame)
    scene_scroll_timed_step(strip, frame_speed);
  else
    scene_scroll_steps(strip, 1.0f);
  scene_backdrop_render_scroller(0, 1);
}

void scene_backdrop_render_scroller(int x0, int y0) {
  for (int r = 0; r < STRIP_HEIGHT; r++) {
    const int y = y0 + r;
    for (int i = 0; i < 320; i++) {
      if (strip_pixels[r * STRIP_WIDTH + i] != 1) continue;
      if (i + x0 < 0 || i + x0 >= 320 || y <= 0 || y >= 192) continue;
      int off = wobble[scene_wrap((int)((float)(i / 4 + x0) + wobble_phase), 255)];
      int row = y + off;
      if (row < 0 || row >= 192) continue;
      const int* c = raster_table[row];
      rgba_put(SCENE_WORK_BUFFER, i + x0, row, c[0], c[1], c[2], 255);
    }
  }
}

void scene_backdrop_step_backdrop() {
  backdrop_u -= step() * 0.00146484375f;
  if (!(backdrop_u > 0.0f)) backdrop_u = 0.375f;
}

int scene_backdrop_step_logo() {
  int v = logo_swing[(int)swing_phase & 63];
  swing_phase += step();
  if (scene_round(swing_phase) >= 64) swing_phase = 0.0f;
  return v;
}

static void quad(float u0, float v0, float u1, float v1, float x0, float y0, float x1, float y1) {
  glBegin(GL_QUADS);
  glTexCoord2f(u0, v0);
  glVertex2f(x0, y0);
  glTexCoord2f(u1, v0);
  glVertex2f(x1, y0);
  glTexCoord2f(u1, v1);
  glVertex2f(x1, y1);
  glTexCoord2f(u0, v1);
  glVertex2f(x0, y1);
  glEnd();
}

static void upload_once(int* done, int width, int rows, const unsigned char* pixels) {
  if (*done) return;
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, rows, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  *done = 1;
}

void scene_backdrop_draw_backdrop() {
  scene_backdrop_step_backdrop();
  glBindTexture(GL_TEXTURE_2D, backdrop_textures[3]);
  upload_once(&backdrop_uploaded, 1024, 256, backdrop_buffer);
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  quad(backdrop_u, 0.0f, backdrop_u + 320.0f / 1024.0f, 0.25f, (float)scene_left, 0.0f, (float)scene_right,
       (float)scene_backdrop_scale(256));
}

void scene_backdrop_draw_foreground() {
  glBindTexture(GL_TEXTURE_2D, backdrop_textures[4]);
  upload_once(&foreground_uploaded, 1024, 256, foreground_buffer);
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  quad(backdrop_u, 0.0f, backdrop_u + 320.0f / 1024.0f, 0.25f, (float)scene_left, 0.0f, (float)scene_right,
       (float)window_height);
}

void scene_backdrop_draw_logo() {
  const float shift = (float)(2 * scene_backdrop_step_logo() - 80);
  glBindTexture(GL_TEXTURE_2D, backdrop_textures[1]);
  upload_once(&logo_uploaded, 512, LOGO_HEIGHT, logo_buffer);
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  quad(0.0f, 0.0f, 320.0f / 512.0f, LOGO_HEIGHT / 512.0f, scene_left + shift, 24.0f, scene_right + shift,
       24.0f + logo_screen_height);
}

static void create_textures() {
  const struct {
    int size;
    const unsigned char* pixels;
  } defs[5] = {{512, page_buffer}, {512, logo_buffer}, {512, scene_work_buffer}, {1024, backdrop_buffer},
               {1024, foreground_buffer}};
  glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
  glShadeModel(GL_FLAT);
  glEnable(GL_DEPTH_TEST);
  for (int i = 0; i < 5; i++) {
    glGenTextures(1, &backdrop_textures[i]);
    glBindTexture(GL_TEXTURE_2D, backdrop_textures[i]);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, 4, defs[i].size, defs[i].size, 0, GL_RGBA, GL_UNSIGNED_BYTE, defs[i].pixels);
    texture_count = i + 1;
  }
}

void scene_init() {
  if (music_started) {
    sc68host_load_tune();
    sc68host_open_output();
    sc68host_resume();
  }
  scene_backdrop_init_colours();
  create_textures();
  scene_backdrop_convert_pictures();  // uploaded by the first frame's draws
  scene_backdrop_init_scroller();
  scene_backdrop_layout();
}

void scene_backdrop_exit() {
  sc68host_stop_at_exit_if_started(music_started);
  for (int i = 0; i < texture_count; i++) glDeleteTextures(1, &backdrop_textures[i]);
  texture_count = 0;
}

int scene_draw() {
  scene_reset_frame(SCENE_RESET_STATES_THEN_CLEAR);

  scene_backdrop_update_page();
  scene_backdrop_update_scroller();

  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glEnable(GL_ALPHA_TEST);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);

  scene_backdrop_draw_backdrop();

  glBindTexture(GL_TEXTURE_2D, backdrop_textures[2]);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 512, 192, GL_RGBA, GL_UNSIGNED_BYTE, scene_work_buffer);
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  quad(0.0f, 0.0f, 320.0f / 512.0f, 192.0f / 512.0f, (float)scene_left, (float)scroller_top, (float)scene_right,
       (float)(scroller_top + scroller_height));

  glBindTexture(GL_TEXTURE_2D, backdrop_textures[0]);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 512, 256, GL_RGBA, GL_UNSIGNED_BYTE, page_buffer);
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  quad(0.0f, 0.0f, 320.0f / 512.0f, 256.0f / 512.0f, (float)scene_left, 0.0f, (float)scene_right,
       (float)window_height);

  scene_backdrop_draw_foreground();
  scene_backdrop_draw_logo();

  glDisable(GL_TEXTURE_2D);
  glDisable(GL_ALPHA_TEST);
  glDisable(GL_BLEND);
  return 1;
}

}  // namespace backdrop
