// Centred text pages: measuring and printing, the page cycle, the wave and
// the frame.
#include "centred.h"

#include <cmath>
#include <cstring>

#include "scene_frame.h"
#include "scene_pages.h"
#include "wgl.h"

namespace centred {

const CentredData* centred_data = nullptr;

unsigned char text_buffer[PAGE_BUFFER_W * PAGE_BUFFER_ROWS * 4];
const RgbaBuffer TEXT_BUFFER = {text_buffer, PAGE_BUFFER_W, PAGE_BUFFER_ROWS};
int texture_dirty = 1;

const char* text_pages[CYCLE_PAGES];
int page_line_x[CYCLE_PAGES * LINE_SLOTS];

PageCycle cycle;
int line_wave_table[WAVE_ENTRIES];
int wave_index = 0;
int strip_y[STRIPS];
float wave_tick = 0.0f;
int music_flag = 1;
int band_top_end = 76, band_bottom = 456, still_top = 0;

namespace {
const unsigned char BLACK[3] = {0, 0, 0};  // the drop shadow
}  // namespace

int page_count() { return centred_data->form == FORM_CYCLE ? CYCLE_PAGES : 1; }
bool swinging() { return centred_data->form <= FORM_SWING; }
int page_rows() { return swinging() ? SWING_ROWS : STILL_ROWS; }
int page_top() { return swinging() ? 2 : 0; }

// The drum: the nine lines sit on a turning cylinder, a ninth of a turn
// apart in phase, and go round once every 64 frames.
void scene_pages_fill_wave() {
  const double centre = (WAVE_TOP + WAVE_BOTTOM) / 2.0, radius = (WAVE_BOTTOM - WAVE_TOP) / 2.0;
  const double pi = 3.14159265358979323846;
  for (int f = 0; f < WAVE_FRAMES; f++)
    for (int i = 0; i < STRIPS; i++) {
      double angle = 2.0 * pi * (f % WAVE_PERIOD) / WAVE_PERIOD + i * 0.3;
      line_wave_table[f * STRIPS + i] = (int)std::lround(centre - radius * std::cos(angle));
    }
}

void scene_pages_measure() {
  for (int p = 0; p < page_count(); p++)
    scene_page_centre_lines(text_pages[p], '@', PAGE_COLUMNS, GLYPH, LINE_SLOTS, page_line_x + p * LINE_SLOTS, true);
  scene_pages_print();
}

void scene_pages_put_glyph(int x, int y, int dx, int dy, int glyph, int shadow) {
  const PageFont font = {centred_data->font, centred_data->font_w, centred_data->font_w / GLYPH};
  const unsigned char* colour = shadow ? BLACK : centred_data->text;
  scene_page_put_glyph(TEXT_BUFFER, font, glyph, x + dx, y + dy, PAGE_W, page_rows(), colour[0], colour[1], colour[2]);
}

void scene_pages_print() {
  const int p = cycle.page_index, top = page_top();
  scene_page_walk(text_pages[p], '@', LINE_SLOTS, [&](int line, int column, int glyph) {
    const int x = page_line_x[p * LINE_SLOTS + line];
    scene_pages_put_glyph(x, top, column * GLYPH, line * LINE_PITCH, glyph, 1);
    scene_pages_put_glyph(x - 2, top - 2, column * GLYPH, line * LINE_PITCH, glyph, 0);
  });
  cycle.page_written = 1;
}

void scene_pages_wave_step() {
  for (int i = 0; i < STRIPS; i++) {
    strip_y[i] = 2 * line_wave_table[wave_index];
    wave_index = (wave_index + 1) % WAVE_ENTRIES;
  }
}

void scene_pages_cycle_step() {
  const float step = 2.0f * frame_speed;
  if (cycle.fading_in) {
    cycle.page_alpha += step * 0.01f;
    if (cycle.page_alpha >= 1.0f) cycle.page_alpha = 1.0f, cycle.fading_in = 0;
  }
  bool print = false;
  if (cycle.page_change_request) {
    cycle.page_alpha -= step * 0.01f;
    if (cycle.page_alpha <= 0.0f) {
      cycle.page_alpha = 0.0f;
      cycle.page_index = (cycle.page_index + 1) % CYCLE_PAGES;
      cycle.page_change_request = 0;
      cycle.fading_in = 1;
      cycle.page_written = 0;
      print = true;
    }
  }
  if (!print && cycle.page_written) {
    cycle.wave_accumulator += step;
    if (cycle.wave_accumulator >= 2.0f) {
      scene_pages_wave_step();
      cycle.wave_accumulator = 0.0f;
    }
    return;
  }
  texture_dirty = 1;
  memset(text_buffer, 0, sizeof text_buffer);
  scene_pages_print();
}

void scene_pages_wave_tick() {
  if (centred_data->form == FORM_SWING_HALF)
    wave_tick += fast_frame ? frame_speed * 0.5f : 0.5f;
  else
    wave_tick += frame_speed * 0.5f;
  if (scene_round(wave_tick) >= 1) {
    scene_pages_wave_step();
    wave_tick = 0.0f;
  }
}

void scene_pages_right_click() {
  if (!cycle.fading_in && !cycle.page_change_request) cycle.page_change_request = 1;
}

void scene_pages_setup() {
  memset(text_buffer, 0, sizeof text_buffer);
  memset(page_line_x, 0, sizeof page_line_x);
  memset(strip_y, 0, sizeof strip_y);
  cycle = PageCycle{0, 0.0f, 1, 0, 0, 0.0f};
  wave_index = 0;
  wave_tick = 0.0f;
  texture_dirty = 1;
  scene_pages_fill_wave();
  scene_page_starts(centred_data->pages, CYCLE_PAGES, text_pages);
  scene_pages_measure();

  const int scene_h = swinging() ? 512 : 400;
  centre_x = (window_width - PAGE_W) / 2;
  centre_y = (window_height - scene_h) / 2;
  if (fullscreen && (swinging() || centred_data->form == FORM_LETTERBOX)) centre_y = 0;
  band_top_end = 76, band_bottom = 456, still_top = 0;
  if (centred_data->form == FORM_LETTERBOX) {
    still_top = 8;
    if (fullscreen) band_top_end = 52, band_bottom = 432, still_top = 48;
  }
}

void scene_init() {
  scene_pages_setup();
  shell_create_textures();
}

int scene_draw() {
  const unsigned char* clear = centred_data->clear;
  scene_reset_frame(SCENE_RESET_STATES_THEN_CLEAR, clear[0] / 255.0f, clear[1] / 255.0f, clear[2] / 255.0f);
  const CentredForm form = centred_data->form;
  if (form == FORM_CYCLE)
    scene_pages_cycle_step();
  else if (swinging())
    scene_pages_wave_tick();

  if (form == FORM_LETTERBOX) {
    glColor4f(0.0f, 0.0f, 0.0f, 1.0f);
    scene_flat_quad(0.0f, 0.0f, (float)window_width, (float)band_top_end);
    scene_flat_quad(0.0f, (float)band_bottom, (float)window_width, (float)window_height);
  }

  scene_blend_on();
  glBindTexture(GL_TEXTURE_2D, scene_textures[0]);
  scene_upload_if_dirty(&texture_dirty, text_buffer, PAGE_BUFFER_W, page_rows());
  glColor4f(1.0f, 1.0f, 1.0f, form == FORM_CYCLE ? cycle.page_alpha : 1.0f);
  const float x0 = (float)centre_x, x1 = (float)(centre_x + PAGE_W), u1 = (float)PAGE_W / PAGE_BUFFER_W;
  if (swinging()) {
    for (int i = 0; i < STRIPS; i++) {
      const float y = (float)(centre_y + strip_y[i]);
      scene_textured_rect(0.0f, (float)(i * LINE_PITCH) / PAGE_BUFFER_ROWS, u1,
                          (float)((i + 1) * LINE_PITCH) / PAGE_BUFFER_ROWS, x0, y, x1, y + 2.0f * LINE_PITCH);
    }
  } else {
    const float y = (float)(centre_y + still_top);
    scene_textured_rect(0.0f, 0.0f, u1, (float)STILL_ROWS / PAGE_BUFFER_ROWS, x0, y, x1, y + 2.0f * STILL_ROWS);
  }
  scene_blend_off();
  return 1;
}

}  // namespace centred
