// The picture-logo cube scene: cube flight, typed pages and the ending.
#include "vecpic.h"

#include <cstring>

#include "scene_common.h"
#include "wgl.h"
#include "xm.h"

namespace vecpic {

// Runs a cube scene as a chain of flags: the cube flies in, logo and text fade in, pages are typed
// and wiped in turn, and after an exit request the text fades out and the cube leaves.
// scene_vecpic_update_object moves the cube and scene_typewriter_tick does the rest, each handing
// over through a flag that the other reads. The upper half of vecpic_buffer is redrawn each frame
// for the cube; the lower half keeps logo and text, so they can have their own alpha. vecpic_data
// must be set before scene_init.
const VecpicData* vecpic_data = nullptr;

unsigned char vecpic_buffer[512 * 512 * 4];
Cube vecpic_cube;
const CubeView VECPIC_VIEW = {150.0f, 160, 106, {0.0f, 0.0f, -100.0f}};
const unsigned char VECPIC_RAMP[16][3] = {
    {17, 17, 51},  {17, 17, 68},  {34, 34, 85},   {34, 34, 85},   {34, 34, 102},  {51, 51, 119},
    {51, 51, 136}, {51, 68, 136}, {68, 68, 153},  {68, 68, 170},  {85, 85, 170},  {85, 85, 187},
    {102, 102, 204}, {102, 102, 221}, {119, 119, 238}, {136, 136, 255},
};
// The nearly black cube under the red sky.
const unsigned char VECPIC_DARK_RAMP[16][3] = {
    {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 0, 0},
    {1, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 0, 0}, {2, 0, 0}, {2, 0, 0},
};
int page_index = 0, next_page = 0, type_count = 0, type_column = 0, type_line = 0, page_hold = 0;
float type_accum = 0.0f, text_alpha = 0.0f, sky_level = 0.0f;
int cube_arriving = 1, text_fading_in = 1, wipe_for_exit = 0, text_fading_out = 0, cube_leaving = 0,
    quit_requested = 0;
FrameTimer hold_timer;

namespace {

const RgbaBuffer BUFFER = {vecpic_buffer, 512, 512};
const int ALL_GROUP_0[SCENE_CUBE_FACES] = {0, 0, 0, 0, 0, 0};
const float TURN[3] = {1.0f, -1.5f, 0.5f};
// Filled with spaces in setup; typing it over a page erases that page cell by cell.
char wipe_page[VECPIC_PAGE_CHARS];

// Intensity 0 to 1 maps to shades 0 to 15; a value outside that range would index outside the
// ramp.
const unsigned char* ramp_colour(const LitFace& f) { return vecpic_data->ramp[(int)(15.0f * f.intensity)]; }

const char* page_text(int n) { return n == VECPIC_WIPE_PAGE ? wipe_page : vecpic_data->pages + n * VECPIC_PAGE_CHARS; }

}  // namespace

// Serves as the plot hook. Its limit of 256 rows keeps the cube out of the logo and text, which
// are stored from row 256 down.
void scene_vecpic_plot(int x, int y, int r, int g, int b, int span_mode) {
  if (x < 0 || x >= 320 || y < 0 || y >= 256) return;
  if (span_mode) gfx_span_update(x, y);
  rgba_put(BUFFER, x, y, r, g, b, 255);
}

void scene_vecpic_init_object() {
  gfx_vector_use_title(104);
  gfx_form.span_rows = 256;
  gfx_form.plot_hook = scene_vecpic_plot;
  gfx_buffer_a = vecpic_buffer;
  gfx_buffer_b = nullptr;
  cube_init(vecpic_cube, ALL_GROUP_0, VECPIC_FAR_DISTANCE);
}

void scene_vecpic_convert_logo() {
  const unsigned char* pal = vecpic_data->logo_palette;
  for (int y = 0; y < VECPIC_LOGO_HEIGHT; y++)
    for (int x = 0; x < VECPIC_LOGO_WIDTH; x++) {
      // The mask keeps the index inside the 16-colour palette. Index 0 is skipped, which leaves
      // the zero alpha of the cleared buffer.
      int i = vecpic_data->logo[y * VECPIC_LOGO_WIDTH + x] & 15;
      if (i) rgba_put(BUFFER, x, VECPIC_LOGO_ROW + y, pal[3 * i], pal[3 * i + 1], pal[3 * i + 2], 255);
    }
}

void scene_vecpic_setup() {
  memset(vecpic_buffer, 0, sizeof vecpic_buffer);
  memset(wipe_page, ' ', sizeof wipe_page);
  page_index = next_page = type_count = type_column = type_line = page_hold = 0;
  type_accum = text_alpha = sky_level = 0.0f;
  cube_arriving = text_fading_in = 1;
  wipe_for_exit = text_fading_out = cube_leaving = quit_requested = 0;
  exit_requested = 0;
  // Puts the cube back at the far distance, from which cube_arriving brings it in.
  scene_vecpic_init_object();
  centre_x = (window_width - 640) / 2;
  centre_y = (window_height - 512) / 2;
  scene_vecpic_convert_logo();
}

void scene_init() {
  xm_play(vecpic_data->module, vecpic_data->module_size, 1);
  shell_create_textures();
  scene_vecpic_setup();
}

void scene_vecpic_update_object(float step) {
  Cube& c = vecpic_cube;
  gfx_reset_spans(1);
  if (cube_arriving) {
    // Going from 750 to 250 at step 1 takes 125 frames; the next frame pins the distance, which
    // removes any overshoot, and releases the typewriter.
    if (c.distance > VECPIC_REST_DISTANCE) {
      c.distance -= 4.0f * step;
    } else {
      c.distance = VECPIC_REST_DISTANCE;
      cube_arriving = 0;
    }
  }
  if (cube_leaving) {
    if (c.distance < VECPIC_FAR_DISTANCE) {
      c.distance += 4.0f * step;
    } else {
      c.distance = VECPIC_FAR_DISTANCE;
      cube_leaving = 0;
      // The last link of the ending, which lets scene_vecpic_finished report it.
      quit_requested = 1;
    }
  }
  cube_project(c, VECPIC_VIEW);
  cube_draw_faces(c, VECPIC_VIEW, ramp_colour);
  cube_turn(c, TURN, step);
}

void scene_vecpic_put_glyph(int x0, int y0, int dx, int dy, int glyph, int r, int g, int b) {
  const unsigned char ink[3] = {(unsigned char)r, (unsigned char)g, (unsigned char)b}, clear[4] = {0, 0, 0, 0};
  cube_put_glyph(vecpic_buffer, vecpic_data->font, 96, x0, y0, dx, dy, glyph, ink, clear);
}

void scene_vecpic_type_char() {
  if (type_count < VECPIC_PAGE_CHARS && type_column < VECPIC_PAGE_COLUMNS) {
    // The unsigned cast keeps codes above 127 positive. 'A' gives 33; codes below 32 or above 127
    // fall outside the 96 glyphs and blank the cell.
    int glyph = (unsigned char)page_text(page_index)[type_count] - 32;
    const unsigned char* ink = vecpic_data->ink;
    scene_vecpic_put_glyph(0, 0, 8 * type_column, VECPIC_TEXT_ROW + 9 * type_line, glyph, ink[0], ink[1], ink[2]);
    type_count++;
    type_column++;
  } else if (type_count < VECPIC_PAGE_CHARS) {
    type_column = 0;
    type_line++;
  } else {
    // Reached when a page is complete, so the fade-out waits until the whole wipe has been typed.
    if (exit_requested && wipe_for_exit) {
      wipe_for_exit = 0;
      text_fading_out = 1;
    }
    // Text and wipe pages alternate: 0, wipe, 1, wipe, 2, wipe, 0. The hold starts with the wipe
    // already selected, so typing resumes by erasing.
    if (page_index != VECPIC_WIPE_PAGE) {
      page_hold = 1;
      shell_timer_start(hold_timer);
      next_page = (page_index + 1) % VECPIC_TEXT_PAGES;
      page_index = VECPIC_WIPE_PAGE;
    } else {
      page_index = next_page;
    }
    type_column = type_line = type_count = 0;
  }
}

void scene_typewriter_tick(float step) {
  // A request made while a page is being typed waits until the page is full and its hold begins.
  // The hold is then cut short and the coming wipe is marked as the last.
  if (exit_requested && page_hold) {
    page_hold = 0;
    page_index = VECPIC_WIPE_PAGE;
    wipe_for_exit = 1;
  }
  if (cube_arriving || cube_leaving) return;
  int sky = vecpic_data->red_sky;
  if (text_fading_in) {
    // At step 1 the fade takes about 50 frames, with sky_level rising by 1 a frame alongside; the
    // closing branch then sets the exact end values.
    if (text_alpha < 1.0f) {
      text_alpha += 0.02f * step;
      if (sky) sky_level += step;
    } else {
      text_alpha = 1.0f;
      if (sky) sky_level = 51.0f;
      text_fading_in = 0;
    }
  } else if (text_fading_out) {
    if (text_alpha > 0.0f) {
      text_alpha -= 0.02f * step;
      if (sky) sky_level -= step;
    } else {
      text_alpha = 0.0f;
      if (sky) sky_level = 0.0f;
      text_fading_out = 0;
      cube_leaving = 1;
    }
  } else if (!page_hold) {
    // At step 1 one frame fills type_accum and the next one types, so a character comes every
    // second frame.
    if (type_accum < 0.5f) {
      type_accum += 0.5f * step;
    } else {
      scene_vecpic_type_char();
      type_accum = 0.0f;
    }
  }
}

void scene_vecpic_hold_timer() {
  if (page_hold && shell_timer_elapsed(hold_timer, VECPIC_HOLD_SECONDS)) page_hold = 0;
}

int scene_vecpic_finished() { return exit_requested && quit_requested; }

void scene_vecpic_draw_bars() {
  static const unsigned char band[3] = {17, 17, 51}, line[3] = {238, 238, 238};
  if (vecpic_data->red_sky) {
    glColor3ub((unsigned char)(int)sky_level, 0, 0);
    glBegin(GL_QUADS);
    glVertex2i(0, 0);
    glVertex2i(window_width, 0);
    glVertex2i(window_width, centre_y + 91);
    glVertex2i(0, centre_y + 91);
    glEnd();
  }
  cube_draw_band(centre_y + 92, centre_y + 488, band, line);
}

static void quad(float v0, float v1, int x0, int y0, int x1, int y1) {
  glTexCoord2f(0.0f, v0);
  glVertex2i(x0, y0);
  glTexCoord2f(0.625f, v0);
  glVertex2i(x1, y0);
  glTexCoord2f(0.625f, v1);
  glVertex2i(x1, y1);
  glTexCoord2f(0.0f, v1);
  glVertex2i(x0, y1);
}

float scene_vecpic_step() { return fast_frame || vecpic_data->steps_by_speed ? frame_speed : 1.0f; }

int scene_draw() {
  float step = scene_vecpic_step();
  glClearColor(0.06666667f, 0.0f, 0.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);

  scene_vecpic_draw_bars();
  // Clears the cube's half alone; the logo and typed text below it are not redrawn and have to
  // survive.
  rgba_clear_rect(BUFFER, 0, 0, 512, 256);
  scene_vecpic_update_object(step);
  scene_typewriter_tick(step);

  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glEnable(GL_ALPHA_TEST);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glBindTexture(GL_TEXTURE_2D, scene_textures[0]);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 512, 512, GL_RGBA, GL_UNSIGNED_BYTE, vecpic_buffer);
  int cx = centre_x, cy = centre_y;
  glBegin(GL_QUADS);
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  // Rows 0 to 255 at double size, placed 92 pixels lower than the second quad so that the cube
  // sits in the band.
  quad(0.0f, 0.5f, cx, cy + 92, cx + 640, cy + 604);
  // The vertex alpha scales the texture's alpha, so logo and text fade while the cube stays
  // opaque.
  glColor4f(1.0f, 1.0f, 1.0f, text_alpha);
  quad(0.5f, 1.0f, cx, cy, cx + 640, cy + 512);
  glEnd();
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_ALPHA_TEST);
  glDisable(GL_BLEND);
  return 1;
}

}  // namespace vecpic
