// The page-flip scene: drawing, timing of the renders and the recolouring.
#include "pageflip.h"

#include <cstring>

#include "sc68host.h"
#include "scene_frame.h"
#include "wgl.h"

namespace pageflip {

// Builds a logo and a coloured text page in one pixel buffer and shows it as a textured quad over
// two bars. Two gates, opened by elapsed time, control what appears: the first starts the music
// and the logo, the second lets the page render. The loop must start the clock, then run the gates
// before each draw. A page render writes its letters in white and recolours them in the same call,
// and the phase it leaves behind makes the next render's gradient move.
const PageflipData* pageflip_data = nullptr;

unsigned char pageflip_buffer[PAGEFLIP_BUFFER_WIDTH * 512 * 4];
float pageflip_count = 0.0f;
int pageflip_phase = 0;
// The gates are compared with zero alone: non-zero is closed and 0.0 is open. The times that open
// them are given in scene_pageflip_gates.
double pageflip_music_gate = 3.2, pageflip_page_gate = 9.8;
int pageflip_music_start = 0, pageflip_logo_pending = 1;
int pageflip_page_index = 0;  // only the first page is shown
FrameTimer pageflip_clock;

static const unsigned char* pageflip_font = nullptr;

// Accepts a null pageflip_data and leaves the clock as it is.
void scene_pageflip_reset() {
  memset(pageflip_buffer, 0, sizeof pageflip_buffer);
  pageflip_count = 0.0f;
  pageflip_phase = 0;
  pageflip_music_gate = 3.2;
  pageflip_page_gate = 9.8;
  pageflip_music_start = 0;
  pageflip_logo_pending = 1;
  pageflip_page_index = 0;
  pageflip_font = pageflip_data ? pageflip_data->font : nullptr;
}

void scene_init() {
  // The data must be set before this call, as it is read without a test.
  pageflip_font = pageflip_data->font;
  centre_x = 0;
  centre_y = 0;
  shell_create_textures();
}

void scene_pageflip_start_clock() { shell_timer_start(pageflip_clock); }

void scene_pageflip_open_gates(int past_music_time, int past_page_time) {
  // The gate test makes this happen once, so the start flag is not raised again on later calls.
  if (past_music_time && pageflip_music_gate != 0.0) {
    pageflip_music_gate = 0.0;
    pageflip_music_start = 1;
  }
  // The page waits until the music flag has been taken, so the logo is first.
  if (past_page_time && pageflip_page_gate != 0.0 && !pageflip_music_start) pageflip_page_gate = 0.0;
}

void scene_pageflip_gates() {
  scene_pageflip_open_gates(shell_timer_elapsed(pageflip_clock, 1.28f), shell_timer_elapsed(pageflip_clock, 3.92f));
}

void scene_pageflip_draw_bars() {
  glColor3ub(255, 255, 255);
  glBegin(GL_QUADS);
  glVertex2i(0, 176);
  glVertex2i(640, 176);
  glVertex2i(640, 178);
  glVertex2i(0, 178);
  glVertex2i(0, 374);
  glVertex2i(640, 374);
  glVertex2i(640, 376);
  glVertex2i(0, 376);
  glEnd();
}

void scene_pageflip_tick() {
  float step = fast_frame ? frame_speed : 1.0f;
  // With a step of 1 the count goes 0, 1, 2 and the third call renders, so the colours move at
  // every third call. With fast_frame set, frame_speed scales the step.
  if (pageflip_count < 2.0f) {
    pageflip_count += step;
  } else {
    scene_pageflip_render();
    pageflip_count = 0.0f;
  }
}

static void pageflip_put_glyph(int code, int x, int line_top) {
  int glyph = code - 32;
  if (glyph < 0 || glyph >= pageflip_data->font_glyphs) return;  // no glyph: nothing drawn
  // A glyph takes 48 bytes, one a pixel, stored row after row.
  const unsigned char* g = pageflip_font + glyph * PAGEFLIP_GLYPH_WIDTH * PAGEFLIP_GLYPH_HEIGHT;
  for (int row = 0; row < PAGEFLIP_GLYPH_HEIGHT; row++) {
    int y = line_top + row;
    if (y < 0 || y > 239) continue;
    for (int col = 0; col < PAGEFLIP_GLYPH_WIDTH; col++) {
      int px = x + col;
      if (px < 0 || px > 319 || !g[row * PAGEFLIP_GLYPH_WIDTH + col]) continue;
      unsigned char* p = pageflip_buffer + 4 * (px + (PAGEFLIP_TEXT_TOP + y) * PAGEFLIP_BUFFER_WIDTH);
      // White with full alpha marks the pixel for the recolouring, which looks for 255 in the blue
      // byte. Unset glyph pixels are left as they were.
      p[0] = p[1] = p[2] = p[3] = 255;
    }
  }
}

// The letters must be written white again each time, since the previous render replaced the blue
// value by which they are found.
void scene_pageflip_render() {
  const char* page = pageflip_data->pages[pageflip_page_index];
  for (int i = 0; i < PAGEFLIP_PAGE_LINES; i++)
    for (int j = 0; j < PAGEFLIP_PAGE_COLUMNS; j++)
      pageflip_put_glyph((unsigned char)page[i * PAGEFLIP_PAGE_COLUMNS + j], 8 * j, 8 * i);

  const unsigned char* colours = pageflip_data->colours;
  int c = pageflip_phase;
  for (int row = 0; row < PAGEFLIP_PAGE_LINES * 8; row++) {
    unsigned char* p = pageflip_buffer + 4 * (PAGEFLIP_TEXT_TOP + row) * PAGEFLIP_BUFFER_WIDTH;
    const unsigned char* colour = colours + 3 * c;
    for (int x = 0; x < 320; x++, p += 4) {
      if (p[2] != 255) continue;
      p[0] = colour[0];
      p[1] = colour[1];
      p[2] = colour[2];
      p[3] = 255;
    }
    // Twelve lines of 8 rows give 96 rows and 32 colour steps, one less than the 33 colours.
    // Starting at phase 0 the pass ends at 32; the next one shows colour 32 on rows 0 to 2 and
    // colour 0 on rows 3 to 5, so the gradient has moved down one band.
    if (row % 3 == 2) c++;
    c %= PAGEFLIP_COLOURS;
  }
  pageflip_phase = c;
}

void scene_pageflip_logo() {
  if (!pageflip_logo_pending) return;
  const unsigned char* logo = pageflip_data->logo;
  const unsigned char* palette = pageflip_data->logo_palette;
  const unsigned char* picture = pageflip_data->picture;
  for (int y = 0; y < PAGEFLIP_LOGO_HEIGHT; y++)
    for (int x = 0; x < PAGEFLIP_LOGO_WIDTH; x++) {
      const unsigned char* colour =
          picture ? picture + 4 * (y * PAGEFLIP_LOGO_WIDTH + x) : palette + 3 * logo[y * PAGEFLIP_LOGO_WIDTH + x];
      unsigned char* p = pageflip_buffer + 4 * (x + y * PAGEFLIP_BUFFER_WIDTH);
      p[0] = colour[0];
      p[1] = colour[1];
      p[2] = colour[2];
      p[3] = 255;
    }
  pageflip_logo_pending = 0;
}

int scene_draw() {
  scene_reset_frame(SCENE_RESET_CLEAR_THEN_STATES_ORTHO);

  scene_pageflip_draw_bars();
  // Rendering comes before the upload below, so a new page is visible in the same frame.
  if (pageflip_page_gate == 0.0) scene_pageflip_tick();

  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_ALPHA_TEST);
  glBindTexture(GL_TEXTURE_2D, scene_textures[0]);
  // Only the top 240 rows are sent. The quad's 0.625 and 0.46875 are 320 / 512 and 240 / 512, and
  // the picture is doubled to 640 x 480.
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, PAGEFLIP_BUFFER_WIDTH, 240, GL_RGBA, GL_UNSIGNED_BYTE, pageflip_buffer);
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  glBegin(GL_QUADS);
  glTexCoord2f(0.0f, 0.0f);
  glVertex2i(0, 0);
  glTexCoord2f(0.625f, 0.0f);
  glVertex2i(640, 0);
  glTexCoord2f(0.625f, 0.46875f);
  glVertex2i(640, 480);
  glTexCoord2f(0.0f, 0.46875f);
  glVertex2i(0, 480);
  glEnd();

  if (pageflip_music_gate == 0.0) {
    if (pageflip_music_start) {
      if (!pageflip_data->silent) {
        sc68host_load_tune();
        sc68host_open_output();
        sc68host_resume();
      }
      // Cleared for a silent title too, because the page gate stays shut while this flag is set.
      pageflip_music_start = 0;
    }
    // The buffer has already been uploaded, so the logo shows from the next frame. Later calls
    // return at once.
    scene_pageflip_logo();
  }

  glDisable(GL_TEXTURE_2D);
  glDisable(GL_ALPHA_TEST);
  glDisable(GL_BLEND);
  return 1;
}

}  // namespace pageflip
