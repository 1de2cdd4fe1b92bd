// The typed page with stars: the typing and its recolouring, the pacing of
// both members, the stars and the frame.
#include "typepage.h"

#include <cstring>

#include "gfx_random.h"
#include "scene_frame.h"
#include "shell.h"
#include "wgl.h"
#include "xm.h"

namespace typepage {

// Types a page of text into a pixel buffer and shows it as a textured quad over a band with moving
// stars. scene_draw drives everything: it draws the band and stars, lets the tick type when its
// accumulator allows, uploads the buffer if state.upload is set and draws the quad. Glyphs are
// first drawn in one marker ink, which is then replaced by the colour of their text row. In burst
// typing a step sets busy and restart, and no more is typed until scene_typepage_loop_step clears
// busy.
TypePageState state;
const TypePageTitle* title;
StarRecord stars[STAR_COUNT];
unsigned char text_pixels[BUFFER_WIDTH * BUFFER_ROWS * 4];
int centre_x;

static const unsigned char LAYER_GREY[STAR_LAYERS + 1] = {0, 102, 170, 255};
// The red value doubles as the mark of fresh ink: recolour_rows tests that byte alone. A row
// colour that also has red 170 is matched again later, but gets the same colour back.
static const int INK_RED = 170, INK_GREEN = 34, INK_BLUE = 34;

void scene_typepage_reset(const TypePageTitle* t) {
  title = t;
  state = TypePageState{};
  state.upload = 1;
  centre_x = 0;
  std::memset(text_pixels, 0, sizeof text_pixels);
}

void scene_put_glyph(int x0, int y0, int x, int y, int n, int r, int g, int b) {
  int glyph = n - 1;
  if (glyph < 0 || glyph >= GLYPHS) return;  // outside the font: nothing
  RgbaBuffer buffer{text_pixels, BUFFER_WIDTH, BUFFER_ROWS};
  const unsigned char* cell = title->font + glyph * GLYPH_WIDTH * GLYPH_HEIGHT;
  for (int gy = 0; gy < GLYPH_HEIGHT; gy++)
    for (int gx = 0; gx < GLYPH_WIDTH; gx++) {
      int px = x + gx, py = y + gy;
      if (!cell[gy * GLYPH_WIDTH + gx] || px < 0 || px >= window_width || py < 0 || py >= window_height / 2) continue;
      rgba_put(buffer, x0 + px, y0 + py, r, g, b, 255);
    }
}

// The ink of freshly typed glyphs takes its text row's colour. Only the rows
// of the glyph just typed can hold fresh ink, so only those are looked at.
static void recolour_rows(int first, int count) {
  for (int r = first; r < first + count && r < TEXT_ROWS; r++) {
    unsigned colour = title->row_colours[r];
    unsigned char* p = text_pixels + 4 * (size_t)(TEXT_TOP + r) * BUFFER_WIDTH;
    for (int x = 0; x < COLUMNS * GLYPH_WIDTH; x++, p += 4)
      if (p[0] == INK_RED) {
        p[0] = (unsigned char)(colour >> 16);
        p[1] = (unsigned char)(colour >> 8);
        p[2] = (unsigned char)colour;
        p[3] = 255;
      }
  }
}

void scene_typepage_type_step() {
  // A page shorter than its 19 lines ends where its text does.
  int length = title->page_size < PAGE_CHARACTERS ? title->page_size : PAGE_CHARACTERS;
  for (int i = 0; i < title->characters_per_step; i++) {
    if (state.typed < length) {
      // The glyph writer subtracts one more, so a space (32) gives n = 1 and glyph 0.
      int n = (unsigned char)title->page[state.line * COLUMNS + state.column] - 31;
      scene_put_glyph(0, TEXT_TOP, state.column * GLYPH_WIDTH, state.line * GLYPH_HEIGHT, n, INK_RED, INK_GREEN,
                      INK_BLUE);
      recolour_rows(state.line * GLYPH_HEIGHT, GLYPH_HEIGHT);
      state.typed++;
      if (++state.column == COLUMNS) {
        state.column = 0;
        state.line++;
      }
      // Burst typing relies on the upload flag set at reset, which stays set between frames only
      // in the opaque form. A burst title therefore needs opaque_frame as well.
      if (!title->burst_typing) state.upload = 1;
    } else {
      state.upload = 0;
    }
  }
  if (title->burst_typing) state.busy = state.restart = 1;
}

void scene_typepage_tick() {
  if (!title->burst_typing) {
    // The accumulator is never reset: from the frame it reaches 2 the page
    // types every frame.
    if (state.tick_accumulator < 2) state.tick_accumulator += 2 * frame_speed;
    else scene_typepage_type_step();
    return;
  }
  if (state.busy) return;
  float step = fast_frame ? frame_speed : 2.0f;
  if (state.tick_accumulator >= 2) {
    state.tick_accumulator = 0;
    // Each step sets busy, but the flag is tested only on entry, so all three run.
    for (int i = 0; i < 3; i++) scene_typepage_type_step();
  } else {
    state.tick_accumulator += 2 * step;
  }
}

void scene_typepage_stars_init() {
  int i = 0;
  for (int layer = 1; layer <= STAR_LAYERS; layer++)
    for (int k = 0; k < STARS_PER_LAYER; k++, i++) {
      stars[i].x = (float)(gfx_rand() % SCREEN_WIDTH);
      // Even offsets 0..394, drawn at y 40..434, keep the stars inside the band, which spans
      // 40..438.
      stars[i].y = (float)(gfx_rand() % 198 * 2);
      stars[i].layer = layer;
    }
}

void scene_typepage_stars_move() {
  float step = title->stars_step_when_fast && !fast_frame ? 1.0f : frame_speed;
  for (StarRecord& s : stars) {
    // Layers 1, 2 and 3 move 2, 4 and 6 pixels a unit step, so the brighter stars are also the
    // faster ones.
    s.x += (float)(s.layer * 2) * step;
    if (s.x >= SCREEN_WIDTH) s.x = 0;
  }
}

// ---------------------------------------------------------------- drawing

void scene_typepage_draw_bands() {
  float w = (float)window_width;
  glColor3ub(17, 0, 34);
  scene_flat_quad(0, BAND_TOP + 2, w, BAND_TOP + 400);
  // The edge lines come after the band because the first, y 39..41, overlaps its top row.
  glColor3ub(136, 0, 136);
  scene_flat_quad(0, BAND_TOP + 1, w, BAND_TOP + 3);
  scene_flat_quad(0, BAND_TOP + 400, w, BAND_TOP + 402);
}

void scene_typepage_stars_draw() {
  scene_typepage_stars_move();
  glPointSize((float)title->star_size);
  glBegin(GL_POINTS);
  for (const StarRecord& s : stars) {
    unsigned char g = LAYER_GREY[s.layer];
    glColor3ub(g, g, g);
    glVertex2f((float)centre_x + s.x, BAND_TOP + s.y + 2);
  }
  glEnd();
}

void scene_init() {
  xm_play(title->module, title->module_size, 1);
  shell_create_textures();
  scene_typepage_stars_init();
  if (fullscreen) centre_x = 40;
}

static void draw_page() {
  glColor4f(1, 1, 1, 1);
  glBegin(GL_QUADS);
  // The texture corner is 720/1024 by 288/1024, and the quad is 576 high, so each text row is
  // shown two pixels tall.
  scene_rect_vertices(0, 0, 0.703125f, 0.28125f, (float)centre_x, BAND_TOP, (float)centre_x + 720, BAND_TOP + 576);
  glEnd();
}

static void upload_page() {
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, BUFFER_WIDTH, UPLOAD_ROWS, GL_RGBA, GL_UNSIGNED_BYTE, text_pixels);
}

int scene_draw() {
  scene_reset_frame(title->opaque_frame ? SCENE_RESET_CLEAR_THEN_STATES_ORTHO : SCENE_RESET_STATES_THEN_CLEAR);
  scene_typepage_draw_bands();
  scene_typepage_stars_draw();
  if (title->opaque_frame) scene_typepage_tick();
  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_ALPHA_TEST);
  // The upload goes to whichever texture is bound, so the bind has to come first. Both tick calls
  // also precede the upload, which lets new characters appear in the same frame.
  glBindTexture(GL_TEXTURE_2D, scene_textures[0]);
  if (!title->opaque_frame) scene_typepage_tick();
  if (state.upload) {
    upload_page();
    if (!title->opaque_frame) state.upload = 0;  // the opaque form uploads until the page is complete
  }
  draw_page();
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_ALPHA_TEST);
  glDisable(GL_BLEND);
  if (!title->opaque_frame) glFlush();
  return 1;
}

}  // namespace typepage
