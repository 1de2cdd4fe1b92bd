// Demo part 3: a logo that flashes in, stars rising below it and a typer whose
// letters ride a wave; four pages, each held and wiped.
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "demo.h"
#include "demo_parts.h"
#include "wgl.h"

namespace demo {

// Runs the part one frame at a time from scene_wavetyper_draw, which calls wavetyper_step before
// it draws stars, logo and text. The first step sets everything up; the logo then flashes in, and
// letters start only when that has ended. wavetyper_typer_step stamps them flat into typer_mask,
// and scene_wave_render copies the mask to the wave buffer anew each frame, with every column
// shifted by wave_table. After the last page, done stops the typing and starts the fade-out.
WavetyperState wavetyper;
unsigned char typer_mask[MASK_ROWS * MASK_WIDTH];
// One full sine period of row offsets from 0 to 50: entry 0 is 25, entry 27 is 50 and entry 81 is
// 0.
int wave_table[108];
float wave_phase = 0;

void wavetyper_reset() {
  std::memset(&wavetyper, 0, sizeof wavetyper);
  for (int i = 0; i < 108; i++) wave_table[i] = 25 + (int)std::lround(25 * std::sin(2 * M_PI * i / 108));
  wave_phase = 0;
}

static void wavetyper_setup() {
  WavetyperState& w = wavetyper;
  scene_clear_work_buffer();
  std::memset(wave_pixels, 0, sizeof wave_pixels);
  std::memset(typer_mask, 0, sizeof typer_mask);
  background_rgb[0] = background_rgb[1] = background_rgb[2] = 0;
  // This zeroes the whole state, so the flash, the colours and the stars have to be set after it.
  wavetyper_reset();
  w.flashing_up = 1;
  w.level = 255;
  demo_ticks = 0;
  hold_running = hold_over = 0;
  wipe_active = wipe_row = 0;
  hold_time = 230;
  for (int i = 0; i < WAVE_COLOURS; i++) scene_demo_amiga_rgb(title->wave_colours, i, w.colours[i]);
  fade_out_level = 0;
  for (int i = 0; i < 32; i++) {
    // Even positions, 0 to 638 across and 0 to 212 down, keep the stars on the same two-pixel grid
    // as the doubled picture.
    w.star_x[i] = (float)((rand() % 320) * 2);
    w.star_y[i] = (float)((rand() % 107) * 2);
  }
  work_dirty = 1;
}

// The 16 x 16 white glyph into the mask at (x, y): set bytes become 1;
// columns outside 0..271 and rows outside the mask are skipped.
static void mask_glyph(int x, int y, int glyph) {
  const SheetFont& font = title->white_font;
  // The glyph must lie wholly within the sheet: at a width of 16, glyph 3 needs a sheet at least
  // 64 wide. Otherwise the place stays blank.
  if (glyph < 0 || (glyph + 1) * font.width > font.sheet_width) return;
  for (int gy = 0; gy < font.height; gy++) {
    int py = y + gy;
    if (py < 0 || py >= MASK_ROWS) continue;
    for (int gx = 0; gx < font.width; gx++) {
      int px = x + gx;
      if (px < 0 || px >= MASK_WIDTH) continue;
      if (font.pixels[(size_t)gy * font.sheet_width + glyph * font.width + gx]) typer_mask[py * MASK_WIDTH + px] = 1;
    }
  }
}

void wavetyper_typer_step() {
  WavetyperState& w = wavetyper;
  if (demo_ticks >= 2 && !hold_running) {
    demo_ticks = 0;
    if (w.line == WAVE_LINES) {
      // The page is full: it waits for its hold.
      if (!hold_over) scene_demo_arm_hold(230);
    } else if (w.column == WAVE_COLUMNS) {
      // Moving to the next line uses up a typing step of its own, so a line takes WAVE_COLUMNS + 1
      // steps.
      w.line++;
      w.column = 0;
    } else {
      // The pages are one run of characters without separators, counted by page, then line, then
      // column.
      char c = title->wave_pages[(w.page * WAVE_LINES + w.line) * WAVE_COLUMNS + w.column];
      mask_glyph(16 * w.column, 20 * w.line, scene_demo_charset_index(c));
      w.column++;
    }
  }
  if (hold_over && scene_demo_take_tick(1.0f)) {
    if (wipe_active) {
      scene_demo_wipe_step(256, 20, 0, 0, 0, 1, typer_mask, MASK_WIDTH, MASK_ROWS);
    } else {
      hold_over = 0;
      w.line = w.column = 0;
      // When page reaches WAVE_PAGES, done keeps wavetyper_step from calling here again, so that
      // page is not looked up in the text.
      if (++w.page >= WAVE_PAGES) w.done = 1;
    }
  }
}

void scene_wave_render(int x, int first_row, int rows, float phase_speed, int divisor,
                       const unsigned char (*colours)[3]) {
  // The frame that wraps does not advance. The phase may pass 108 for one frame, which the
  // remainder below absorbs; phase_speed must not be negative, as nothing wraps at the lower end.
  if (wave_phase >= 108)
    wave_phase = 0;
  else
    wave_phase += phase_speed * frame_speed;
  for (int i = 0; i < rows && i < MASK_ROWS; i++) {
    int base = first_row + i;
    if (base <= 0 || base >= 110) continue;
    for (int k = 0; k < 256; k++) {
      if (typer_mask[i * MASK_WIDTH + k] != 1) continue;
      // k / divisor is a whole-number division: with divisor 2, columns 0 and 1 share a height,
      // and 256 columns span 128 entries. The divisor must not be 0.
      int f = wave_table[(int)(k / divisor + wave_phase) % 108];
      int px = x + k, py = base + f;
      if (px < 0 || px >= wave_buffer.width || py < 0 || py >= wave_buffer.height) continue;
      unsigned char* p = rgba_pixel(wave_buffer, px, py);
      // The offset depends on the column alone, so mask pixels of one call do not meet. The test
      // protects what the buffer already held, and any pixel with red 0 counts as free.
      if (p[0] != 0) continue;
      if (colours) {
        // i + f is the row on which the pixel lands, so the colours stand still while letters ride
        // through them. Mask row 20 at offset 30 and row 40 at offset 10 both ask for entry 50.
        const unsigned char* c = colours[(i + f) < WAVE_COLOURS ? i + f : WAVE_COLOURS - 1];
        p[0] = c[0];
        p[1] = c[1];
        p[2] = c[2];
      } else {
        p[0] = p[1] = p[2] = 255;
      }
      p[3] = 255;
    }
  }
  wave_dirty = 1;
}

void wavetyper_step() {
  if (first_entry[HANDLER_WAVETYPER]) {
    first_entry[HANDLER_WAVETYPER] = 0;
    wavetyper_setup();
  }
  WavetyperState& w = wavetyper;
  if (w.flashing_up || w.fading_down)
    scene_demo_fade_picture(w.logo_palette, title->wave_logo.palette, title->wave_logo.pixels, &w.fading_down,
                            &w.flashing_up, &w.level, 320, 87, 0, 0, 32, 0);
  if (w.done) scene_demo_fade_out_step();
  for (int i = 0; i < 32; i++) {
    int s = title->star_classes[i] - '0';
    w.star_y[i] -= s * frame_speed;
    if (scene_round(w.star_y[i]) < 0) w.star_y[i] = 214;
  }
  if (!w.done && !w.flashing_up && !w.fading_down) {
    // Last frame's letters must go first, since scene_wave_render leaves coloured pixels alone.
    std::memset(wave_pixels, 0, sizeof wave_pixels);
    wavetyper_typer_step();
    scene_wave_render(0, 0, MASK_ROWS, 1.0f, 2, w.colours);
  }
}

void scene_wavetyper_draw() {
  wavetyper_step();
  const WavetyperState& w = wavetyper;
  const float cx = (float)centre_x, cy = (float)centre_y;
  glPointSize(2);
  glBegin(GL_POINTS);
  for (int i = 0; i < 32; i++) {
    int s = title->star_classes[i] - '0';
    float b = star_brightness[s < 1 ? 1 : s > 3 ? 3 : s] / 255.0f;
    glColor3f(b, b, b);
    glVertex2f(cx + w.star_x[i], cy + 200 + w.star_y[i]);
  }
  glEnd();

  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  scene_demo_upload_work(87);
  glColor4f(1, 1, 1, 1);
  // The texture is 512 wide: 0.625 is 320 / 512 and 0.16992188 is 87 / 512, shown at twice the
  // size.
  scene_demo_quad(0, 0, 0.625f, 0.16992188f, cx, cy, cx + 640, cy + 174);
  glBindTexture(GL_TEXTURE_2D, scene_textures[WAVE_TEXTURE]);
  if (wave_dirty) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 256, 110, GL_RGBA, GL_UNSIGNED_BYTE, wave_pixels);
    wave_dirty = 0;
  }
  scene_demo_quad(0, 0, 1, 110.0f / 256, cx + 64, cy + 200, cx + 576, cy + 420);
  glDisable(GL_BLEND);
  glDisable(GL_TEXTURE_2D);
  if (w.done) scene_demo_fade_overlay(centre_x, centre_y, 320, 256);
}

}  // namespace demo
