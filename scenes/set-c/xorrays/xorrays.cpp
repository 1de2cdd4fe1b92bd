// The XOR ray moiré: the wedges filled once at start, the sine paths of the
// two windows, the text window's roll and its pages, and the frame.
#include "xorrays.h"

#include <cmath>
#include <cstring>

#include "gfx_vector.h"
#include "sc68host.h"
#include "scene_frame.h"
#include "wgl.h"

namespace xorrays {

// Fills a sunburst into one buffer at setup, then each frame draws two differently placed cut-outs
// of it over each other with XOR, and blends a text window on top. The window's flags form a
// sequence: opening, showing pages, closing, closed. scene_draw moves the window and prints a page
// once it is open, while scene_xorrays_click and scene_xorrays_hold_step turn the pages; turning
// the last one starts the closing. scene_xorrays_setup must run before the first frame, as it
// builds the sine table, the page pointers and the pixels.
const XorRaysTitle* title = nullptr;
// At 0.02 s a tick these are 4, 8, 8, 12 and 196 seconds.
const int PAGE_HOLD[PAGES] = {200, 400, 400, 600, 9800};
unsigned char ray_pixels[RAY_W * 1024 * 4];
unsigned char text_pixels[TEXT_W * 256 * 4];
const RgbaBuffer RAY_BUFFER = {ray_pixels, RAY_W, 1024}, TEXT_BUFFER = {text_pixels, TEXT_W, 256};
int rays_dirty = 1, text_dirty = 1;
uint32_t wave_table[512];
float wave_phase[4];
int tx = 0, ty1 = 0, ty2 = 0;
int view_w = 352, view_h = 272, ray_x = 0, ray_y = 0, text_x = 96, strip_y = 516;
// window_opening is set even before window_started, which keeps pages from being printed or turned
// until the window has fully opened.
int window_started = 0, window_opening = 1, window_closing = 0, window_closed = 0;
float window_y = 272.0f, window_h = 0.0f;
int window_offset = 0;
int page_index = 0, page_written = 0, page_waiting = 0;
const char* page_start[PAGES];

namespace {
const unsigned char RAY_COLOUR[3] = {17, 51, 51}, TEXT_COLOUR[3] = {187, 17, 17}, WINDOW_COLOUR[3] = {221, 204, 238},
                    BITMAP_COLOUR[3] = {221, 170, 187};
}  // namespace

// These wedges have their bases along the top edge from left to right, then down the right edge.
// The stretches between bases, such as 45 to 84, stay dark.
const RayRecord RAYS_A[22] = {
    {0, 0, 45, 0},       {84, 0, 117, 0},     {147, 0, 173, 0},    {197, 0, 220, 0},    {242, 0, 262, 0},
    {282, 0, 301, 0},    {320, 0, 339, 0},    {359, 0, 378, 0},    {399, 0, 420, 0},    {443, 0, 467, 0},
    {494, 0, 524, 0},    {557, 0, 597, 0},    {638, 3, 638, 40},   {638, 73, 638, 104}, {638, 132, 638, 159},
    {638, 184, 638, 209}, {638, 233, 638, 256}, {638, 279, 638, 304}, {638, 329, 638, 354}, {638, 381, 638, 409},
    {638, 440, 638, 473}, {638, 511, 638, 473}};
// The bases here lie on the bottom edge, then on the left edge.
const RayRecord RAYS_B[20] = {
    {0, 511, 45, 511},   {84, 511, 117, 511}, {147, 511, 173, 511}, {197, 511, 220, 511}, {242, 511, 262, 511},
    {282, 511, 301, 511}, {320, 511, 339, 511}, {359, 511, 378, 511}, {399, 511, 420, 511}, {443, 511, 467, 511},
    {494, 511, 524, 511}, {557, 511, 597, 511}, {0, 40, 0, 73},       {0, 104, 0, 132},     {0, 159, 0, 184},
    {0, 209, 0, 233},     {0, 256, 0, 279},     {0, 304, 0, 329},     {0, 354, 0, 381},     {0, 409, 0, 440}};

// ---------------------------------------------------------------- the wedges

void scene_xorrays_plot(int x, int y, int r, int g, int b, int span) {
  // With span set, the point goes to the span table for its row and the colour is ignored. The
  // bounds test protects both the table and the buffer.
  if (x < 0 || x >= 640 || y < 0 || y >= RAY_ROWS) return;
  if (span)
    gfx_span_update(x, y);
  else
    rgba_put(RAY_BUFFER, x, y, r, g, b, 255);
}

// Bresenham from the endpoint with the larger y (the first on a tie),
// horizontal lines included.
void scene_xorrays_draw_line(int x0, int y0, int x1, int y1, int r, int g, int b, int span) {
  // Ordering the ends makes an edge give the same cells whichever way round it is passed. From
  // here y0 is at least y1, so y either falls or, on a horizontal line, never moves.
  if (y1 > y0) {
    int t = x0;
    x0 = x1;
    x1 = t;
    t = y0;
    y0 = y1;
    y1 = t;
  }
  int dx = std::abs(x1 - x0), dy = std::abs(y1 - y0);
  int sx = x1 >= x0 ? 1 : -1, sy = y1 >= y0 ? 1 : -1;
  int x = x0, y = y0;
  scene_xorrays_plot(x, y, r, g, b, span);
  if (dx > dy) {
    // From (319, 255) to (45, 0), dx is 274 and dy 255, so e starts at 236: the first step moves
    // both x and y, to (318, 254), and leaves e at 198.
    int e = 2 * dy - dx;
    for (int i = 0; i < dx; i++) {
      if (e >= 0) {
        y += sy;
        e += 2 * (dy - dx);
      } else {
        e += 2 * dy;
      }
      x += sx;
      scene_xorrays_plot(x, y, r, g, b, span);
    }
  } else {
    int e = 2 * dx - dy;
    for (int i = 0; i < dy; i++) {
      if (e >= 0) {
        x += sx;
        e += 2 * (dx - dy);
      } else {
        e += 2 * dx;
      }
      y += sy;
      scene_xorrays_plot(x, y, r, g, b, span);
    }
  }
}

// The right end of a span is excluded, and so is the bottom row 511. A row the wedge did not touch
// stays unpainted as long as its min_x is not below its max_x.
void scene_xorrays_fill_spans(int r, int g, int b) {
  for (int y = 0; y < RAY_ROWS - 1; y++) {
    const SpanRow& row = gfx_span_table[y];
    for (int x = row.min_x; x < row.max_x; x++)
      if (x >= 0 && x < 640) rgba_put(RAY_BUFFER, x, y, r, g, b, 255);
  }
}

void scene_xorrays_draw_rays() {
  std::memset(ray_pixels, 0, (size_t)RAY_W * RAY_ROWS * 4);
  gfx_reset_spans(1);
  // Traces the three sides into the span table, fills between the extents, then resets the table;
  // without the reset the next wedge would be joined to this one.
  auto wedge = [](const RayRecord& w) {
    scene_xorrays_draw_line(319, 255, w.a, w.b, 0, 0, 0, 1);
    scene_xorrays_draw_line(w.a, w.b, w.c, w.d, 0, 0, 0, 1);
    scene_xorrays_draw_line(w.c, w.d, 319, 255, 0, 0, 0, 1);
    scene_xorrays_fill_spans(RAY_COLOUR[0], RAY_COLOUR[1], RAY_COLOUR[2]);
    gfx_reset_spans(1);
  };
  for (const RayRecord& w : RAYS_A) wedge(w);
  for (const RayRecord& w : RAYS_B) wedge(w);
}

// ---------------------------------------------------------------- the window

void scene_xorrays_window_background() {
  // Pixels with a nonzero mask are left alone, so they keep the transparency given by the clearing
  // in scene_xorrays_setup.
  for (int y = 0; y < WINDOW_ROWS; y++)
    for (int x = 0; x < TEXT_W; x++)
      if (!title->window_mask[y * TEXT_W + x]) rgba_put(TEXT_BUFFER, x, y, WINDOW_COLOUR[0], WINDOW_COLOUR[1], WINDOW_COLOUR[2], 255);
  // The small bitmap sits in rows 144 to 149, just below the window's rows, and is drawn from
  // there as a separate strip.
  for (int y = 0; y < 6; y++)
    for (int x = 0; x < 31; x++)
      if (title->bitmap[y * 31 + x]) rgba_put(TEXT_BUFFER, x, 144 + y, BITMAP_COLOUR[0], BITMAP_COLOUR[1], BITMAP_COLOUR[2], 255);
}

int scene_xorrays_wave(float phase) {
  int v = (int)wave_table[(int)phase & 511];
  // Restores the sign of a 16-bit value held unsigned: 63488 becomes -2048.
  return v > 32766 ? v - 65536 : v;
}

void scene_xorrays_wave_offsets() {
  static const float RATES[4] = {0.5f, 1.0f, 2.0f, 1.5f};
  for (int i = 0; i < 4; i++) {
    wave_phase[i] += RATES[i] * frame_speed;
    // The phase restarts before its rounded value reaches 512, so the offsets repeat without the
    // phase growing.
    if (scene_round(wave_phase[i]) >= 512) wave_phase[i] = 0.0f;
  }
  // A wave of -2048 to 2048 gives tx 0 to 284 and both ty values 0 to 236. With a 352 x 272 view
  // the far corner is at most (636, 508), inside the 640 x 512 drawn area. ty2 adds two waves, but
  // 80 + 38 keeps the same limit of 118 each way.
  tx = 142 * scene_xorrays_wave(wave_phase[0]) / 2048 + 142;
  ty1 = 118 * scene_xorrays_wave(wave_phase[1]) / 2048 + 118;
  ty2 = 80 * scene_xorrays_wave(wave_phase[2]) / 2048 + 118 + 38 * scene_xorrays_wave(wave_phase[3]) / 2048;
}

void scene_xorrays_slide_window() {
  if (!window_started) return;
  const float k = frame_speed;
  if (window_opening) {
    // The top rises 2 pixels a tick while the height gains 2 texture rows, 4 pixels on screen, so
    // the window grows both ways from its middle. Windowed, it goes from 272 to 128 in 72 ticks at
    // speed 1.
    window_y -= 2 * k;
    window_h += 2 * k;
    if (scene_round(window_h) >= 144) window_h = 144.0f;
    // The final values are set exactly, since a fractional frame_speed can overshoot them.
    if (scene_round(window_y) <= 128 + window_offset) {
      window_h = 144.0f;
      window_opening = 0;
      window_y = (float)(128 + window_offset);
    }
  } else if (window_closing) {
    window_y += 2 * k;
    window_h -= 2 * k;
    if (scene_round(window_h) <= 0) window_h = 0.0f;
    if (scene_round(window_y) >= 272 + window_offset) {
      window_h = 0.0f;
      window_closing = 0;
      window_closed = 1;
      window_y = (float)(272 + window_offset);
    }
  }
}

void scene_xorrays_put_glyph(int x0, int y0, int x, int y, int glyph) {
  // The font covers characters 32 to 95; others draw nothing but still take a cell in
  // scene_xorrays_print_page.
  if (glyph < 0 || glyph >= 64) return;
  for (int i = 0; i < 8; i++)
    for (int j = 0; j < 8; j++) {
      int px = x0 + x + j, py = y0 + y + i;
      // Clipping at WINDOW_ROWS keeps long text out of the bitmap rows below.
      if (px < 0 || px >= TEXT_W || py < 0 || py >= WINDOW_ROWS) continue;
      if (title->font[i * 512 + glyph * 8 + j]) rgba_put(TEXT_BUFFER, px, py, TEXT_COLOUR[0], TEXT_COLOUR[1], TEXT_COLOUR[2], 255);
    }
}

void scene_xorrays_print_page() {
  // This runs every frame; page_written limits the work to once a page.
  if (window_opening || page_written || page_index >= PAGES) return;
  const char* end = title->pages + title->pages_size;
  int x = 0, y = 0;
  for (const char* c = page_start[page_index]; c < end && *c && *c != '@'; c++) {
    if (*c == '~') {
      x = 0;
      y += 8;
      continue;
    }
    scene_xorrays_put_glyph(TEXT_AREA_X, TEXT_AREA_Y, x, y, (unsigned char)*c - 32);
    x += 8;
  }
  page_written = 1;
  text_dirty = 1;
  // The hold time counts from the printing of the page, not from the turn before it.
  page_waiting = 1;
  shell_timer_start();
}

void scene_xorrays_next_page() {
  if (page_index >= PAGES) return;  // the window already closes
  // Erases the old text by painting the whole text area in the window colour, without consulting
  // the mask.
  for (int y = TEXT_AREA_Y; y < TEXT_AREA_Y + TEXT_AREA_H; y++)
    for (int x = TEXT_AREA_X; x < TEXT_AREA_X + TEXT_AREA_W; x++)
      rgba_put(TEXT_BUFFER, x, y, WINDOW_COLOUR[0], WINDOW_COLOUR[1], WINDOW_COLOUR[2], 255);
  if (++page_index == PAGES) {
    text_dirty = 1;
    window_closing = 1;
  } else {
    // The buffer is not marked dirty here: the old page stays on screen until the next frame
    // prints the new one and uploads both changes together.
    page_written = 0;
  }
}

// A press turns the page only while one is shown: not while the window opens,
// closes or has closed, nor after the last page.
void scene_xorrays_click() {
  if (window_opening || window_closing || window_closed || page_index >= PAGES) return;
  // Cancels the running hold so that it cannot also turn the following page; printing that page
  // starts a new one.
  page_waiting = 0;
  scene_xorrays_next_page();
}

void scene_xorrays_hold_step() {
  // The index test comes before PAGE_HOLD is read, because page_index equals PAGES after the last
  // page.
  if (page_waiting && page_index < PAGES && shell_timer_elapsed((float)PAGE_HOLD[page_index] * 0.02f)) {
    page_waiting = 0;
    scene_xorrays_next_page();
  }
}

// ---------------------------------------------------------------- start and frame

void scene_xorrays_setup(const XorRaysTitle* t) {
  title = t;
  window_h = 0.0f;
  window_y = 272.0f;
  window_started = window_closing = window_closed = 0;
  window_opening = 1;
  page_index = page_written = page_waiting = 0;
  rays_dirty = text_dirty = 1;
  for (float& p : wave_phase) p = 0.0f;
  view_w = fullscreen ? 320 : 352;
  view_h = fullscreen ? 240 : 272;
  window_offset = fullscreen ? -32 : 0;
  ray_x = (window_width - 2 * view_w) / 2;
  ray_y = (window_height - 2 * view_h) / 2;
  text_x = (window_width - 512) / 2;
  strip_y = ray_y + 2 * (view_h - 14);
  // Negative values keep just their low 16 bits, which scene_xorrays_wave undoes on reading.
  for (int i = 0; i < 512; i++)
    wave_table[i] = (uint32_t)(uint16_t)(int16_t)std::lround(2048.0 * std::sin(2.0 * M_PI * i / 512.0));
  // Pages the text lacks are empty.
  for (int p = scene_find_pages(t->pages, '@', PAGES, page_start); p < PAGES; p++) page_start[p] = "@";
  std::memset(text_pixels, 0, sizeof text_pixels);
  scene_xorrays_window_background();
  gfx_form = GFX_FORM_KIT;
  // Set after the assignment above, which replaces the whole structure and would overwrite it.
  gfx_form.span_rows = RAY_ROWS;
  gfx_reset_spans(1);
  scene_xorrays_draw_rays();
}

void scene_init() {
  shell_create_textures();
  sc68host_start(title->tune, title->tune_size);
  scene_xorrays_setup(title);
}

int scene_draw() {
  // The background is (238, 221, 221). XOR with the ray colour (17, 51, 51) gives (255, 238, 238),
  // and a second ray over it gives the background back.
  glClearColor(0.93333334f, 0.8666667f, 0.8666667f, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  // Moving the window first lets the frame that completes the opening print and upload the first
  // page too.
  scene_xorrays_slide_window();
  scene_xorrays_wave_offsets();
  scene_xorrays_print_page();

  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glEnable(GL_ALPHA_TEST);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glLogicOp(GL_XOR);
  glEnable(GL_COLOR_LOGIC_OP);
  glBindTexture(GL_TEXTURE_2D, scene_textures[0]);
  if (rays_dirty) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, RAY_W, RAY_ROWS, GL_RGBA, GL_UNSIGNED_BYTE, ray_pixels);
    rays_dirty = 0;
  }
  const float u = 1.0f / 1024.0f;
  glBegin(GL_QUADS);
  glColor4f(1, 1, 1, 1);
  scene_rect_vertices(tx * u, ty1 * u, (tx + view_w) * u, (ty1 + view_h) * u, ray_x, ray_y, ray_x + 2 * view_w, ray_y + 2 * view_h);
  scene_rect_vertices(128 * u, ty2 * u, (128 + view_w) * u, (ty2 + view_h) * u, ray_x, ray_y, ray_x + 2 * view_w, ray_y + 2 * view_h);
  glEnd();
  glLogicOp(GL_CLEAR);
  // The logic op has to be off before the text window, because OpenGL does not blend while it is
  // enabled.
  glDisable(GL_COLOR_LOGIC_OP);

  glBindTexture(GL_TEXTURE_2D, scene_textures[1]);
  if (text_dirty) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, TEXT_W, TEXT_ROWS, GL_RGBA, GL_UNSIGNED_BYTE, text_pixels);
    text_dirty = 0;
  }
  glBegin(GL_QUADS);
  glColor4f(1, 1, 1, 0.45882353f);
  const int wy = ray_y + (int)window_y;
  // The quad shows just the top window_h rows of the texture at double size, so the text is
  // uncovered rather than stretched.
  scene_rect_vertices(0, 0, 1, window_h / 256.0f, text_x, wy, text_x + 512, wy + 2 * (int)window_h);
  glColor4f(1, 1, 1, 1);
  const int bx = ray_x + window_offset + 64;
  scene_rect_vertices(0, 144.0f / 256.0f, 1, 150.0f / 256.0f, bx, strip_y, bx + 512, strip_y + 12);
  glEnd();
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_ALPHA_TEST);
  glDisable(GL_BLEND);
  glFlush();
  return 1;
}

}  // namespace xorrays
