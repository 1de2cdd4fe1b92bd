/*
 * Shows one page of text over a coloured panel and runs it from fade-in to fade-out. scene_init
 * fills the tables and start values and draws the text once into page_buffer; after that
 * scene_draw, called from copper_run_loop, advances the sequence, draws the panel and the bands
 * and lays the page texture on top. Flags carry the phases: the fade-in ends by itself and turns
 * the bands on, a click in copper_window_proc sets opening, the end of the opening starts the
 * fade-out, and done makes the loop return.
 */
#include "copper.h"

#include <cstring>

#include "sc68host.h"
#include "scene_frame.h"
#include "shell.h"
#include "wgl.h"
#include "win32.h"

namespace copper {

const CopperTitle* title = nullptr;

unsigned char page_buffer[1024 * 1024 * 4];
static const RgbaBuffer PAGE = {page_buffer, 1024, 1024};

// Entries 1 to 3 colour the font's pixel values; 5 to 7 are the same shades without red, reached
// by adding 4. Entries 0 and 4 go unused because pixel value 0 is skipped.
const unsigned char glyph_palette[8][3] = {
    {0, 0, 0}, {119, 136, 153}, {119, 136, 170}, {102, 119, 136},
    {0, 0, 0}, {0, 136, 153},   {0, 136, 170},   {0, 119, 136},
};

// 61 colours as 12-bit 0xRGB, each stored twice: red up and down, then a blue
// to cyan wave.
static const unsigned short COPPER_SOURCE[61] = {
    0x000, 0x100, 0x200, 0x300, 0x400, 0x500, 0x600, 0x700, 0x800, 0x900, 0xA00, 0xB00, 0xC00,
    0xD00, 0xE00, 0xF00, 0xE00, 0xD00, 0xC00, 0xB00, 0xA00, 0x900, 0x800, 0x700, 0x600, 0x500,
    0x400, 0x300, 0x200, 0x100, 0x000, 0x001, 0x002, 0x004, 0x006, 0x008, 0x009, 0x00B, 0x00D,
    0x01E, 0x02F, 0x03F, 0x04F, 0x05F, 0x06F, 0x07F, 0x06F, 0x05F, 0x04F, 0x03F, 0x02F, 0x01E,
    0x00D, 0x00B, 0x009, 0x008, 0x006, 0x004, 0x002, 0x001, 0x000};

unsigned char colour_tables[COPPER_COLOURS][3];
unsigned char fade_table[12][3];

float fade_index, panel_alpha, page_alpha;
unsigned char panel_colour[3];
float panel_top, panel_bottom, top_band_y, bottom_band_y;
float phase_1, phase_2;
int fading_in, copper_on, opening, fading_out, done;
int texture_upload;

static int max0(int v) { return v < 0 ? 0 : v; }

void scene_copper_init_state() {
  for (int i = 0; i < 61; i++)
    for (int k = 0; k < 2; k++) {
      // Channels stay in 0 to 15, which is why the bars divide by 15. Source entry 39, 0x01E,
      // becomes 0, 1, 14 in table entries 78 and 79.
      unsigned c = COPPER_SOURCE[i];
      colour_tables[2 * i + k][0] = (unsigned char)((c >> 8) & 15);
      colour_tables[2 * i + k][1] = (unsigned char)((c >> 4) & 15);
      colour_tables[2 * i + k][2] = (unsigned char)(c & 15);
    }
  // Entry 0 is the full panel colour 17, 34, 51 and each further entry takes 5 off every channel,
  // stopping at 0: entry 4 is 0, 14, 31 and entry 11 is black.
  for (int k = 0; k < 12; k++) {
    fade_table[k][0] = (unsigned char)max0(17 - 5 * k);
    fade_table[k][1] = (unsigned char)max0(34 - 5 * k);
    fade_table[k][2] = (unsigned char)max0(51 - 5 * k);
  }
  fade_index = 11.0f;
  panel_alpha = 0.0f;
  page_alpha = 0.0f;
  memset(panel_colour, 0, sizeof panel_colour);
  panel_top = 60.0f;
  panel_bottom = 458.0f;
  top_band_y = 42.0f;
  bottom_band_y = 459.0f;
  phase_1 = phase_2 = 0.0f;
  fading_in = 1;
  copper_on = opening = fading_out = done = 0;
  texture_upload = 1;
}

// Pixel values 1 to 3 are written opaque, others leave the buffer as it is. In mode 2 each font
// row is written to two buffer rows, making the glyph 32 rows high.
void scene_copper_put_glyph(int x0, int y0, int x, int y, int glyph, int mode, int alternate) {
  // The font has glyphs for codes 32 to 94 only; other characters print nothing.
  if (glyph < 0 || glyph >= FONT_GLYPHS) return;
  const unsigned char* g = title->font + glyph * 256;
  int cy = y0 + y;
  for (int row = 0; row < 16; row++) {
    for (int col = 0; col < 16; col++) {
      int v = g[row * 16 + col];
      if (!v || v > 3) continue;
      if (x + col < 0 || x + col >= window_width || cy < 0 || cy >= window_height) continue;
      const unsigned char* c = glyph_palette[v + (alternate == 1 ? 4 : 0)];
      rgba_put(PAGE, x0 + x + col, cy, c[0], c[1], c[2], 255);
      if (mode == 2) rgba_put(PAGE, x0 + x + col, cy + 1, c[0], c[1], c[2], 255);
    }
    cy += mode == 2 ? 2 : 1;
  }
}

// A line starting with '~' prints nothing but still takes up height. It keeps the mode of the last
// printed line, so it moves down 34 rows after a '^' line and 18 otherwise.
void scene_copper_print_page() {
  int y = 0, mode = 3;
  for (int line = 0; line < PAGE_LINES; line++) {
    const char* text = title->text_pages[line];
    if (text[0] != '~') {
      int n = (int)strlen(text);
      int x;
      if (text[0] == '^') {
        mode = 2;
        // The '^' is counted in n but not printed, hence 41 instead of 40. With ten visible
        // characters n is 11 and x is 240, leaving 240 pixels on both sides of the 160 pixels of
        // text.
        x = ((41 - n) * 16) / 2;
      } else {
        mode = 3;
        x = ((40 - n) * 16) / 2;
      }
      for (const char* c = text; *c; c++) {
        if (*c == '^') continue;
        scene_copper_put_glyph(0, 6, x, y, (unsigned char)*c - 32, mode, line == 3 ? 1 : 0);
        x += 16;
      }
    }
    y += mode == 3 ? 18 : 34;
  }
}

void scene_copper_prepare_page() {
  scene_copper_print_page();
  texture_upload = 0;
}

// The fade table entry of a fade index, kept inside the table however far a
// long frame's step carries the index.
static const unsigned char* fade_entry(float index) {
  int i = (int)index;
  if (i < 0) i = 0;
  if (i > 11) i = 11;
  return fade_table[i];
}

// The fades are handled before the opening, so a fade-out requested at the end of the opening
// begins with the next call.
void scene_copper_advance() {
  const float s = fast_frame ? frame_speed : 1.0f;
  if (fading_in) {
    memcpy(panel_colour, fade_entry(fade_index), 3);
    // At unit steps the colour needs 11 steps, the panel alpha 51 and the page alpha about 100, so
    // the page finishes last and decides when the phase ends.
    if (scene_round(fade_index) > 0) fade_index -= s; else fade_index = 0.0f;
    if (scene_round(panel_alpha) < 255) panel_alpha += 5.0f * s; else panel_alpha = 255.0f;
    if (page_alpha < 1.0f) {
      page_alpha += 0.01f * s;
      // The sum need not land on 1 exactly. When it steps past, for example from 0.99 to 1.005,
      // the next call takes the else branch, which sets the exact end values and ends the phase.
      if (page_alpha == 1.0f) {
        fading_in = 0;
        copper_on = 1;
      }
    } else {
      page_alpha = 1.0f;
      panel_colour[0] = 17;
      panel_colour[1] = 34;
      panel_colour[2] = 51;
      panel_alpha = 255.0f;
      fading_in = 0;
      copper_on = 1;
    }
  } else if (fading_out) {
    memcpy(panel_colour, fade_entry(fade_index), 3);
    if (scene_round(fade_index) < 11) fade_index += s; else fade_index = 11.0f;
    if (page_alpha > 0.0f) {
      page_alpha -= 0.01f * s;
      panel_alpha -= 5.0f * s;
      if (page_alpha == 0.0f) {
        done = 1;
        fading_out = 0;
      }
    } else {
      page_alpha = 0.0f;
      memset(panel_colour, 0, 3);
      panel_alpha = 0.0f;
      done = 1;
      fading_out = 0;
    }
  }
  if (opening) {
    // Each band moves with its panel edge. At unit steps the top stops after 60 steps with
    // top_band_y at -18, so its lines lie at -18 to -2, outside the window. The bottom edge runs
    // on to 601, and the call after that starts the fade-out.
    if (scene_round(panel_top) > 0) {
      top_band_y -= s;
      panel_top -= s;
    }
    if (scene_round(panel_bottom) <= WINDOW_HEIGHT) {
      panel_bottom += s;
      bottom_band_y += s;
    } else {
      opening = 0;
      fading_out = 1;
    }
  }
}

void scene_copper_sequence() {
  const float s = fast_frame ? frame_speed : 1.0f;
  scene_copper_advance();
  int alpha = (int)panel_alpha;
  // During the fade-out 5 is taken off per unit step until the page alpha is used up, so
  // panel_alpha falls well below 0. Without the clamp the byte cast would wrap: -5 would become
  // 251.
  if (alpha < 0) alpha = 0;
  if (alpha > 255) alpha = 255;
  glColor4ub(panel_colour[0], panel_colour[1], panel_colour[2], (GLubyte)alpha);
  glBegin(GL_QUADS);
  glVertex2f(0.0f, (float)(int)panel_top);
  glVertex2f((float)window_width, (float)(int)panel_top);
  glVertex2f((float)window_width, (float)(int)panel_bottom);
  glVertex2f(0.0f, (float)(int)panel_bottom);
  glEnd();
  if (copper_on) scene_copper_draw_bars(s);
}

// phase_2 runs negative, so the sum can be below 0 and needs the wrap: a phase of -3 with row
// offset and segment 0 gives entry 119.
int scene_copper_colour_index(float phase, int row_offset, int segment) {
  return scene_wrap((int)phase + row_offset + segment, COPPER_COLOURS);
}

void scene_copper_draw_bars(float step) {
  glLineWidth(2.0f);
  glBegin(GL_LINES);
  const int top = (int)top_band_y, bottom = (int)bottom_band_y;
  for (int r = 0; r < 9; r++) {
    const int b = 9 * r, dy = 16 - 2 * r;
    for (int i = 0; i < window_width / 2; i++) {
      const float x = (float)(8 * i);
      const unsigned char* c = colour_tables[scene_copper_colour_index(phase_1, b, i)];
      glColor4f(c[0] / 15.0f, c[1] / 15.0f, c[2] / 15.0f, 1.0f);
      glVertex2f(x, (float)(top + dy));
      glVertex2f(x + 8.0f, (float)(top + dy));
      c = colour_tables[scene_copper_colour_index(phase_2, b, i)];
      glColor4f(c[0] / 15.0f, c[1] / 15.0f, c[2] / 15.0f, 1.0f);
      glVertex2f(x, (float)(bottom + dy));
      glVertex2f(x + 8.0f, (float)(bottom + dy));
    }
  }
  glEnd();
  phase_1 += step;
  phase_2 -= step;
  // Whole turns of the table taken off toward zero: the same entries, and the
  // phases keep their precision however long the page stays up.
  if (phase_1 >= (float)COPPER_COLOURS) phase_1 -= (float)COPPER_COLOURS;
  if (phase_2 <= (float)-COPPER_COLOURS) phase_2 += (float)COPPER_COLOURS;
}

void scene_init() {
  sc68host_load_tune();
  sc68host_open_output();
  sc68host_resume();
  scene_copper_init_state();
  scene_copper_prepare_page();
  shell_create_textures();
  centre_x = (WINDOW_WIDTH - 640) / 2;
  // Must follow scene_copper_init_state, which sets panel_top to 60. The value is taken once, so
  // the text stays in place while the panel opens.
  centre_y = (int)panel_top;
}

int scene_draw() {
  scene_reset_frame(SCENE_RESET_STATES_THEN_CLEAR);

  scene_copper_sequence();

  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glEnable(GL_ALPHA_TEST);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glBindTexture(GL_TEXTURE_2D, scene_textures[0]);
  glColor4f(1.0f, 1.0f, 1.0f, page_alpha);
  const float x0 = (float)centre_x, y0 = (float)centre_y;
  glBegin(GL_QUADS);
  glTexCoord2f(0.0f, 0.0f);
  glVertex2f(x0, y0);
  // The quad takes the top left 640 x 400 texels of the 1024 x 1024 page, one texel to a pixel.
  glTexCoord2f(640.0f / 1024.0f, 0.0f);
  glVertex2f(x0 + 640.0f, y0);
  glTexCoord2f(640.0f / 1024.0f, 400.0f / 1024.0f);
  glVertex2f(x0 + 640.0f, y0 + 400.0f);
  glTexCoord2f(0.0f, 400.0f / 1024.0f);
  glVertex2f(x0, y0 + 400.0f);
  glEnd();

  glDisable(GL_TEXTURE_2D);
  glDisable(GL_ALPHA_TEST);
  glDisable(GL_BLEND);
  return 1;
}

// The shell's loop without the start delay: a left click does not leave; the
// loop leaves on WM_QUIT, on Escape in an idle pass, or once the fade-out is
// done (after a message, or after drawing and showing that last frame).
WPARAM copper_run_loop() {
  MSG msg;
  WPARAM last_wparam = 0;
  for (;;) {
    // One message is taken per pass, and a frame is drawn only when the queue is empty.
    if (PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE)) {
      // For WM_QUIT this is the exit code; on Escape or at the end of the fade-out the caller gets
      // the wParam of whichever message came last.
      last_wparam = msg.wParam;
      if (msg.message == WM_QUIT) return last_wparam;
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
      if (done) return last_wparam;
      continue;
    }
    if (!window_active) continue;
    if (key_down[VK_ESCAPE]) return last_wparam;
    shell_frame_step();
    scene_draw();
    SwapBuffers(device_context);
    if (done) return last_wparam;
  }
}

// The shell's window procedure, except that a left click opens the panel
// (only while the page is neither fading in nor out) instead of ending.
LRESULT CALLBACK copper_window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_LBUTTONDOWN) {
    if (!fading_in && !fading_out) opening = 1;
    return 0;
  }
  return shell_window_proc(window, message, wparam, lparam);
}

}  // namespace copper
