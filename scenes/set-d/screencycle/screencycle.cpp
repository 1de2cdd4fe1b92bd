// The screen cycle's pages, wipes, panel and logo.
#include "screencycle.h"

#include <cstring>

#include "scene_frame.h"
#include "wgl.h"
#include "xm.h"

namespace screencycle {

// Cycles text pages and a logo over a grey panel by means of flags that are stepped once per drawn
// frame. scene_draw steps and paints the panel, then steps and draws the page, then the logo, so
// each part's step comes before its upload. Waits are started here but run out in the main loop's
// step, which clears waiting and raises page_change to start a wipe. scene_screencycle_reset has
// to come first, because everything else reads title and state.
ScreenCycleState state;
const ScreenCycleTitle* title;
unsigned char page_pixels[BUFFER_WIDTH * BUFFER_WIDTH * 4];
unsigned char logo_pixels[BUFFER_WIDTH * BUFFER_WIDTH * 4];
FrameTimer wait_timer;
int logo_top, page_top, panel_line_top, panel_line_bottom, panel_top, centre_x;

static const RgbaBuffer page_buffer{page_pixels, BUFFER_WIDTH, PAGE_ROWS};

// Fades and wipes are written as amounts per frame; a fast frame scales them by frame_speed, any
// other frame takes a whole step.
static float step_size() { return fast_frame ? frame_speed : 1.0f; }

void scene_screencycle_reset(const ScreenCycleTitle* t) {
  title = t;
  state = ScreenCycleState{};
  state.start_delay = 1;
  state.waiting = 1;
  state.wait_length = 350;
  state.page_upload = 1;
  state.wipe_b = 128;
  state.logo_upload = 1;
  state.greys[0] = 68;
  state.greys[1] = 17;
  state.greys[2] = 34;
  state.greys[3] = 51;
  logo_top = 33;
  page_top = 168;
  panel_line_top = 198;
  panel_line_bottom = 426;
  panel_top = 202;
  centre_x = 0;
  std::memset(page_pixels, 0, sizeof page_pixels);
  std::memset(logo_pixels, 0, sizeof logo_pixels);
}

void scene_screencycle_put_glyph(int x0, int y0, int x, int y, int code) {
  if (code < 0 || code >= FONT_SLOTS) return;  // no slot for it
  for (int gy = 0; gy < GLYPH_ROWS; gy++)
    for (int gx = 0; gx < GLYPH_COLUMNS; gx++) {
      if (x + gx < 0 || x + gx >= 320 || y + gy < 0 || y + gy >= 256) continue;
      int v = title->font[gy * FONT_PITCH + code * SLOT_WIDTH + gx];
      // Value 0 leaves the buffer untouched, which keeps the page transparent around the letters.
      // Values beyond the eight palette entries are dropped too.
      if (!v || v >= FONT_COLOURS) continue;
      const unsigned char* c = title->font_palette[v];
      rgba_put(page_buffer, x0 + x + gx, y0 + y + gy, c[0], c[1], c[2], 255);
    }
}

void scene_screencycle_print_page() {
  const int base = state.page_index * PAGE_SIZE;
  for (int l = 0; l < PAGE_LINES; l++) {
    const int line = base + l * LINE_CHARACTERS;
    // Lines past the end of a shorter text are blank.
    if (line >= title->pages_size || title->pages[line] == '~') continue;
    // The signed cast makes bytes above 127 negative, and scene_screencycle_put_glyph ignores
    // those.
    for (int c = 0; c < LINE_CHARACTERS && line + c < title->pages_size; c++)
      scene_screencycle_put_glyph(0, 0, 9 * c, 10 * l, (signed char)title->pages[line + c]);
  }
  state.printed = 1;
  state.fading_in = 1;
}

static void clear_page_row(int row) { rgba_clear_rect(page_buffer, 0, row, 320, row + 1); }

// Rewinds the row counters and selects the wipe for the next page, giving the order 0, 1, 2 and
// round again. The caller clears wipe_done.
static int wipe_done(int next) {
  state.wipe_a = 0;
  state.wipe_b = 128;
  state.page_alpha = 0;
  state.wipe = next;
  state.wipe_done = 1;
  return 1;
}

int scene_screencycle_transition(float step) {
  // The ending takes over from a wipe in progress: what is left of the page fades from its current
  // alpha.
  if (state.exit) state.wipe = 2;
  switch (state.wipe) {
    case 0:
      // One row moves down from 0 while the other moves up from 128. They cross at 64, but the
      // wipe lasts until wipe_a reaches 128, which is 128 calls at step 1.
      clear_page_row((int)state.wipe_a);
      clear_page_row((int)state.wipe_b);
      state.wipe_a += step;
      state.wipe_b -= step;
      state.page_upload = 1;
      if ((int)state.wipe_a >= 128) return wipe_done(1);
      return 0;
    case 1:
      for (int l = 0; l < PAGE_LINES; l++) clear_page_row((int)state.wipe_a + 10 * l);
      // wipe_a advances on every second call, so clearing the ten rows of each text line takes 19
      // or 20 calls at step 1, depending on how the last run left blinds.
      state.blinds ^= 1;
      if (state.blinds) state.wipe_a += step;
      state.page_upload = 1;
      if ((int)state.wipe_a >= 10) return wipe_done(2);
      return 0;
    default:
      state.page_upload = 1;
      state.page_alpha -= 0.05f * step;
      if (state.page_alpha > 0) return 0;
      // The pixels are wiped only once the page is invisible, so the next page starts on an empty
      // buffer.
      std::memset(page_pixels, 0, sizeof page_pixels);
      return wipe_done(0);
  }
}

// The ending is tested before the waits, so a click takes effect while a page is being held. A new
// page is printed only when neither a wait nor the logo fade is running.
void scene_screencycle_step() {
  const float step = step_size();
  if (state.exit) {
    if (scene_screencycle_transition(step)) {
      state.wipe_done = 0;
      state.page_alpha = 0;
    }
    return;
  }
  if (state.page_change) {
    if (scene_screencycle_transition(step)) {
      state.waiting = 1;
      shell_timer_start(wait_timer);
      state.wait_length = 100;
      state.page_change = 0;
      state.page_index = (state.page_index + 1) % PAGES;
      state.page_upload = 1;
      state.printed = 0;
      state.wipe_done = 0;
    }
  }
  if (state.waiting || state.logo_fade) return;
  if (!state.printed) {
    // page_upload is still 1 from the reset or the last wipe, so the new page reaches the texture
    // in this frame, while its alpha is 0.
    scene_screencycle_print_page();
    return;
  }
  if (state.fading_in) {
    state.page_alpha += 0.05f * step;
    if (state.page_alpha >= 1) state.fading_in = 0;
    state.page_upload = 1;
    if (state.fading_in) return;
  }
  shell_timer_start(wait_timer);
  state.wait_length = 350;
  state.waiting = 1;
  state.page_upload = 0;
}

// The fill grey starts highest, at 68, so it reaches 0 last and decides exit_ready. At step 1 that
// takes 68 frames, longer than the 20 or so that the page and logo need to fade.
void scene_screencycle_panel_step() {
  if (!state.exit) return;
  const float step = step_size();
  for (float& g : state.greys) g = g > 0 ? g - step : 0;
  if ((int)state.greys[0] <= 0) state.exit_ready = 1;
}

void scene_screencycle_logo_step() {
  if (!state.logo_fade) return;
  const float step = step_size();
  // Fading in takes about 10 frames at step 1 and fading out about 20. A click during the fade-in
  // turns it round from the alpha reached so far.
  if (!state.exit) {
    state.logo_alpha += 0.1f * step;
    if (state.logo_alpha >= 1) state.logo_fade = 0;
  } else {
    state.logo_alpha -= 0.05f * step;
    if (state.logo_alpha <= 0) state.logo_fade = 0;
  }
  state.logo_upload = 1;
}

void scene_logo_to_rgba() {
  RgbaBuffer logo{logo_pixels, BUFFER_WIDTH, BUFFER_WIDTH};
  for (int y = 0; y < LOGO_ROWS; y++)
    for (int x = 0; x < LOGO_WIDTH; x++) {
      int k = title->logo[y * LOGO_WIDTH + x];
      if (!k || k >= title->logo_colours) continue;  // 0 stays transparent
      const unsigned char* c = title->logo_palette + 3 * k;
      rgba_put(logo, x, y, c[0], c[1], c[2], 255);
    }
}

// ---------------------------------------------------------------- drawing

void scene_screencycle_draw_panel() {
  scene_screencycle_panel_step();
  int g[4];
  for (int i = 0; i < 4; i++) g[i] = (int)state.greys[i] & 255;
  const float w = (float)window_width;
  glColor3ub((GLubyte)g[0], (GLubyte)g[0], (GLubyte)g[0]);
  scene_flat_quad(0, (float)panel_top, w, (float)panel_line_bottom);
  glLineWidth(2);
  glBegin(GL_LINES);
  const int rows[6] = {panel_line_top, panel_line_top + 2, panel_line_top + 4,
                       panel_line_bottom, panel_line_bottom + 2, panel_line_bottom + 4};
  const int shade[6] = {1, 2, 3, 3, 2, 1};
  for (int i = 0; i < 6; i++) {
    glColor3ub((GLubyte)g[shade[i]], (GLubyte)g[shade[i]], (GLubyte)g[shade[i]]);
    glVertex2f(0, (float)rows[i]);
    glVertex2f(w, (float)rows[i]);
  }
  glEnd();
}

void scene_screencycle_draw_logo() {
  scene_screencycle_logo_step();
  glBindTexture(GL_TEXTURE_2D, scene_textures[1]);
  if (state.logo_upload) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, BUFFER_WIDTH, LOGO_ROWS, GL_RGBA, GL_UNSIGNED_BYTE, logo_pixels);
    state.logo_upload = 0;
  }
  glColor4f(1, 1, 1, state.logo_alpha);
  glBegin(GL_QUADS);
  // The texture limits are 320 / 512 and 78 / 512, the part of the buffer the logo fills.
  scene_rect_vertices(0, 0, 0.625f, 0.15234375f, (float)centre_x, (float)logo_top, (float)centre_x + 640,
                      (float)logo_top + 156);
  glEnd();
}

void scene_init() {
  xm_play(title->module, title->module_size, 1);
  shell_create_textures();
  // The logo is converted after the textures are created; logo_upload, set by the reset, sends it
  // with the first frame.
  scene_logo_to_rgba();
  centre_x = (window_width - 640) / 2;
  if (fullscreen) {
    centre_x = 0;
    logo_top = 3;
    panel_line_top = 168;
    panel_line_bottom = 396;
    panel_top = 172;
  }
}

int scene_draw() {
  scene_reset_frame(SCENE_RESET_CLEAR_THEN_STATES);
  scene_screencycle_draw_panel();
  scene_screencycle_step();
  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_ALPHA_TEST);
  glBindTexture(GL_TEXTURE_2D, scene_textures[0]);
  if (state.page_upload)
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, BUFFER_WIDTH, PAGE_ROWS, GL_RGBA, GL_UNSIGNED_BYTE, page_pixels);
  glColor4f(1, 1, 1, state.page_alpha);
  // Fullscreen moves logo_top and the panel up by the same 30 pixels, so the page stays 3 below
  // panel_top: 205 against 202, or 175 against 172.
  const float y = (float)(page_top + logo_top + 4);
  glBegin(GL_QUADS);
  scene_rect_vertices(0, 0, 0.625f, 0.5f, (float)centre_x, y, (float)centre_x + 640, y + 512);
  glEnd();
  scene_screencycle_draw_logo();
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_ALPHA_TEST);
  glDisable(GL_BLEND);
  return 1;
}

}  // namespace screencycle
