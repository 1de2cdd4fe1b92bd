// Wave text pages: the glyph writer, the page render with its wave, the fade
// and page machine, and the frame.
#include "wavetext.h"

#include <cmath>
#include <cstring>

#include "sc68host.h"
#include "scene_frame.h"
#include "wgl.h"

namespace wavetext {

// Renders a page of text into a pixel buffer with each character displaced by a wave, and shows it
// over a fixed logo with a fading alpha. Setup builds the colour rows, the wave table and the logo
// from the title's data, which must be set beforehand. Each frame then runs the page machine,
// which moves the fades, changes page and mode, and renders again when enough time has built up;
// the frame uploads the result. A right press only files a request, which the machine works off
// over the following frames.
const WaveTextData* wavetext_data = nullptr;

unsigned char text_buffer[TEXT_W * TEXT_ROWS * 4];
unsigned char logo_buffer[TEXT_W * TEXT_ROWS * 4];
const RgbaBuffer TEXT_BUFFER = {text_buffer, TEXT_W, TEXT_ROWS};
const RgbaBuffer LOGO_BUFFER = {logo_buffer, TEXT_W, TEXT_ROWS};
int logo_dirty = 1;
unsigned row_colours[ROW_COLOURS];
int wave_table[WAVE_SIZE];
WaveTextState wave;
int music_flag = 1;
int tune_started = 0;

namespace {

// Held to 1..MAX_PAGES, so the modulo in the page machine never divides by zero.
int page_count() {
  int n = wavetext_data->page_count;
  return n < 1 ? 1 : n > MAX_PAGES ? MAX_PAGES : n;
}
// The upper limit also keeps the mode index inside the title's modes array.
int mode_count() {
  int n = wavetext_data->mode_count;
  return n < 1 ? 1 : n > MAX_MODES ? MAX_MODES : n;
}

}  // namespace

// Even entries one sine series, odd entries the other, each turning the
// title's number of times over its 255 entries.
void scene_wavetext_fill_wave() {
  const double pi = 3.14159265358979323846;
  for (int k = 0; k < WAVE_SIZE; k++) {
    const int series = k % 2, i = k / 2;
    // Index i runs 0 to 254 over a divisor of 255, so with a whole number of turns the last entry
    // leads back into the first without a repeated value.
    wave_table[k] = (int)std::lround(128.0 * std::sin(2.0 * pi * wavetext_data->wave_turns[series] * i / 255.0));
  }
}

void scene_wavetext_put_glyph(int x0, int y0, int dx, int dy, int glyph) {
  if (glyph < 0 || glyph >= GLYPHS) return;
  const unsigned char* sheet = wavetext_data->font + glyph * GLYPH_W;
  for (int row = 0; row < GLYPH_H; row++) {
    // The colour row leaves out y0 but includes the wave's shift, so a character changes colour as
    // it moves up and down the ramp.
    const int r = y0 + dy + row, colour = dy + row;
    if (r < 0 || r >= TEXT_USED_ROWS || colour < 0 || colour >= ROW_COLOURS) continue;
    const unsigned rgb = row_colours[colour];
    for (int column = 0; column < GLYPH_W; column++) {
      const int c = x0 + dx + column;
      // Only ink is written, so characters pushed over each other do not erase their neighbours.
      if (c < 0 || c >= TEXT_USED_W || !sheet[row * FONT_W + column]) continue;
      rgba_put(TEXT_BUFFER, c, r, (int)(rgb >> 16) & 255, (int)(rgb >> 8) & 255, (int)rgb & 255, 255);
    }
  }
}

// Both offsets scale with the distance from the centre, by at most a quarter. At wave value 128
// the top line, at -80, moves up 20 to colour row 0, and the bottom line, at 46, moves down 11 so
// that it ends at row 163, the last colour.
void scene_wavetext_render() {
  memset(text_buffer, 0, (size_t)TEXT_W * TEXT_USED_ROWS * 4);
  const WaveMode mode = wavetext_data->modes[wave.wave_mode];
  const char* text = wavetext_data->pages + (size_t)wave.page_index * PAGE_CHARS;
  for (int l = 0; l < LINES; l++) {
    const int b = -80 + 14 * l;
    int e = wave.wave_phase + l * mode.line_step;
    for (int c = 0; c < COLUMNS; c++) {
      const int d = -128 + 8 * c;
      // Halving makes a step of 2 one table entry. Steps of 4 stay within one sine series, while
      // steps of 2 alternate between the two.
      const int g = wave_table[scene_wrap(e, 1020) / 2];
      // Codes below 32 turn negative here and codes from 128 up exceed the sheet; the glyph writer
      // drops both.
      scene_wavetext_put_glyph(35, 15, g * d / 512 + 8 * c, g * b / 512 + 14 * l + 20,
                               (unsigned char)text[COLUMNS * l + c] - 32);
      e += mode.character_step;
    }
  }
  wave.wave_phase = (wave.wave_phase + 12) % WAVE_PHASES;
}

void scene_wavetext_step() {
  // At the fixed rate a step is 2.0 and the fade 0.02, so a full fade takes about 50 frames and
  // every frame renders.
  const float step = fast_frame ? 2.0f * frame_speed : 2.0f, fade = 0.01f * step;
  if (wave.fading_in) {
    wave.page_alpha += fade;
    if (wave.page_alpha >= 1.0f) wave.page_alpha = 1.0f, wave.fading_in = 0;
  }
  if (wave.page_change_request) {
    wave.page_alpha -= fade;
    if (wave.page_alpha <= 0.0f) {
      wave.page_alpha = 0.0f;
      wave.page_change_request = 0;
      wave.fading_in = 1;
      wave.wave_mode = (wave.wave_mode + 1) % mode_count();
      const int ended = wave.page_index;
      wave.page_index = (wave.page_index + 1) % page_count();
      // Compares the page just faded out, because page_index has already moved on.
      if (wavetext_data->ends_after_last_page && ended == page_count() - 1) {
        wave.page_index = 0;
        wave.end_flag = 1;
        // Leaves before rendering, with the alpha at 0, so nothing of the first page appears on
        // the final frame.
        return;
      }
    }
  }
  if (wave.end_flag) return;
  wave.render_accumulator += step;
  if (wave.render_accumulator >= 2.0f) {
    scene_wavetext_render();
    wave.render_accumulator = 0.0f;
  }
}

// Refusing presses during either fade keeps the two fades from pulling the alpha in opposite
// directions.
void scene_wavetext_right_click() {
  if (!wave.fading_in && !wave.page_change_request) wave.page_change_request = 1;
}

int scene_wavetext_ended() { return wave.end_flag; }

void scene_wavetext_setup() {
  memset(text_buffer, 0, sizeof text_buffer);
  memset(logo_buffer, 0, sizeof logo_buffer);
  // Starts on page 0 with alpha 0 and fading_in set, so the first page fades in unasked.
  wave = WaveTextState{0, 0, 0.0f, 1, 0, 0, 0.0f, 0};
  logo_dirty = 1;
  for (int i = 0; i < ROW_COLOURS; i++) {
    // Each ramp colour covers two rows: rows 6 and 7 both take entry 3.
    const unsigned char* c = wavetext_data->ramp + 3 * (i / 2);
    row_colours[i] = (unsigned)c[0] << 16 | (unsigned)c[1] << 8 | c[2];
  }
  scene_wavetext_fill_wave();
  scene_logo_to_rgba(LOGO_BUFFER, wavetext_data->logo, wavetext_data->palette, wavetext_data->palette_entries, LOGO_W,
                     LOGO_H, 0);
  centre_x = (window_width - 640) / 2;
  centre_y = (window_height - 380) / 2;
}

void scene_init() {
  sc68host_start(wavetext_data->tune, wavetext_data->tune_size);
  // Read by the exit handler, which must know whether there is a tune to stop.
  tune_started = 1;
  scene_wavetext_setup();
  shell_create_textures();
}

int scene_draw() {
  scene_reset_frame(SCENE_RESET_STATES_THEN_CLEAR, 17.0f / 255.0f, 17.0f / 255.0f, 51.0f / 255.0f);
  if (wavetext_data->black_bands) {
    glColor4f(0.0f, 0.0f, 0.0f, 1.0f);
    scene_flat_quad(0.0f, 0.0f, (float)window_width, (float)centre_y);
    scene_flat_quad(0.0f, (float)(centre_y + 380), (float)window_width, (float)window_height);
  }
  // Must come before the text upload, as it may redraw the buffer and sets the alpha used below.
  scene_wavetext_step();
  scene_blend_on();

  const float x0 = (float)centre_x, x1 = (float)(centre_x + 640), u1 = (float)TEXT_USED_W / TEXT_W;
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  // Drawn before the text so that characters pass over the logo. Its 29 rows become 58 pixels, at
  // the same double scale as the page.
  glBindTexture(GL_TEXTURE_2D, scene_textures[1]);
  scene_upload_if_dirty(&logo_dirty, logo_buffer, TEXT_W, LOGO_H);
  scene_textured_rect(0.0f, 0.0f, u1, (float)LOGO_H / TEXT_ROWS, x0, (float)(centre_y + 160), x1,
                      (float)(centre_y + 218));

  glBindTexture(GL_TEXTURE_2D, scene_textures[0]);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, TEXT_W, TEXT_USED_ROWS, GL_RGBA, GL_UNSIGNED_BYTE, text_buffer);
  glColor4f(1.0f, 1.0f, 1.0f, wave.page_alpha);
  scene_textured_rect(0.0f, 0.0f, u1, (float)TEXT_USED_ROWS / TEXT_ROWS, x0, (float)centre_y, x1,
                      (float)(centre_y + 380));
  scene_blend_off();
  return 1;
}

}  // namespace wavetext
