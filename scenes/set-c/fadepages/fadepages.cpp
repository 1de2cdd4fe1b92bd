// The page machine (fade in, hold, fade out, next page), the page printer and
// its glyph writer, and the frame: clear, update, logo quad, page quad.
#include <cstring>

#include "fadepages.h"
#include "fc14.h"
#include "sc68host.h"
#include "scene_frame.h"
#include "wgl.h"
#include "win32.h"
#include "xm.h"

namespace fadepages {

// Shows centred text pages fading one after another over a logo, both kept in one RGBA buffer:
// text in rows 0 to 255, logo from row 256. The reset splits the text, measures its lines and
// draws the first page and the logo before the shell runs. Then scene_draw advances the fade
// state, uploads the buffer when upload_flag is set, and draws logo and text as two quads with
// separate alphas. A click only asks for the exit; the fade-out carries it through, and the loop
// hooks notice when it is over.
const FadePagesTitle* title = nullptr;
FadePages fade;
unsigned char buffer_pixels[FADEPAGES_BUFFER_W * FADEPAGES_BUFFER_H * 4];
const RgbaBuffer page_buffer = {buffer_pixels, FADEPAGES_BUFFER_W, FADEPAGES_BUFFER_H};
int upload_flag = 1;
const char* page_lines[FADEPAGES_MAX_PAGES][FADEPAGES_MAX_LINES];
int line_centre[FADEPAGES_MAX_PAGES][FADEPAGES_MAX_LINES];
int no_music = 1;

int scene_key_down(int k) { return key_down[k & 255]; }

// Characters of a line before its '~' (and, on the page's last line, before its '@').
static int line_length(const char* line, int* last) {
  int n = 0;
  *last = 0;
  while (line[n] && line[n] != '~') {
    // The '@' is not counted, so it is never printed; find_lines skips whatever follows it up to
    // the next '~'.
    if (line[n] == '@') {
      *last = 1;
      break;
    }
    n++;
  }
  return n;
}

// Splits the text into pages and lines; a page ends after the line that holds
// '@' (or at the 30th line); pages the text does not hold stay empty.
static void find_lines() {
  memset(page_lines, 0, sizeof page_lines);
  const char* p = title->pages;
  const char* end = title->pages + title->pages_size;
  for (int page = 0; page < title->page_count && p < end && *p; page++) {
    for (int i = 0; i < FADEPAGES_MAX_LINES && p < end && *p; i++) {
      page_lines[page][i] = p;
      int last = 0;
      line_length(p, &last);
      while (p < end && *p && *p != '~') p++;
      // Steps over the '~' so the next line starts behind it; at the end of the text p stays put
      // and both loops stop.
      if (p < end && *p) p++;
      if (last) break;
    }
  }
}

void scene_fadepages_measure() {
  for (int page = 0; page < FADEPAGES_MAX_PAGES; page++)
    for (int i = 0; i < FADEPAGES_MAX_LINES; i++) {
      int last = 0;
      // Half the unused columns in pixels: 20 characters give (80 - 20) * 8 / 2 = 240. A line
      // longer than 80 gets a negative start and loses its ends to the clipping in
      // scene_fadepages_put_glyph.
      line_centre[page][i] = page_lines[page][i] ? (FADEPAGES_COLUMNS - line_length(page_lines[page][i], &last)) * 8 / 2 : 0;
    }
}

void scene_fadepages_put_glyph(int x, int y, int glyph) {
  if (glyph < 0 || glyph >= FADEPAGES_GLYPHS) return;
  for (int r = 0; r < 8; r++)
    for (int c = 0; c < 8; c++) {
      int px = x + c, py = y + r;
      if (px < 0 || px >= 640 || py < 0 || py >= FADEPAGES_TEXT_ROWS) continue;
      // Only set pixels are written, so the text rows must be cleared before another page is
      // printed.
      if (title->font[r * FADEPAGES_FONT_W + 8 * glyph + c]) rgba_put(page_buffer, px, py, 255, 221, 238, 255);
    }
}

void scene_fadepages_print_page() {
  const int page = fade.page_index;
  for (int i = 0; i < FADEPAGES_MAX_LINES && page_lines[page][i]; i++) {
    int last = 0;
    const char* line = page_lines[page][i];
    int n = line_length(line, &last);
    for (int col = 0; col < n; col++)
      scene_fadepages_put_glyph(line_centre[page][i] + 8 * col, 9 * i, (unsigned char)line[col] - 32);
    if (last) break;
  }
  upload_flag = 1;
}

void scene_fadepages_reset(const FadePagesTitle* t) {
  title = t;
  // The logo starts at alpha 1 with its own stage still on: the first update merely clamps it and
  // ends that stage, and the text starts to rise on the second.
  fade = FadePages{0, 0.0f, 1.0f, 1, 1, 0, 0, 0.0f, 0};
  memset(buffer_pixels, 0, sizeof buffer_pixels);
  upload_flag = 1;
  find_lines();
  scene_fadepages_measure();
  scene_fadepages_print_page();
  scene_logo_to_rgba(page_buffer, t->logo, t->palette, 256, FADEPAGES_LOGO_W, t->logo_rows, FADEPAGES_LOGO_TOP);
}

void scene_fadepages_click() {
  // Ignored during a fade, so an exit fade begins with text and logo both at full alpha.
  if (fade.fade_in || fade.fade_out) return;
  fade.fade_out = 1;
  fade.exit_request = 1;
}

void scene_fadepages_update() {
  const float step = fast_frame ? 2.0f * frame_speed : 2.0f;
  // 0.02 a frame when frames are not fast, so a fade takes about 50 frames.
  const float alpha_step = step * 0.01f;
  if (fade.fade_in) {
    if (fade.logo_fading) {
      fade.logo_alpha += alpha_step;
      if (fade.logo_alpha >= 1.0f) fade.logo_alpha = 1.0f, fade.logo_fading = 0;
    } else {
      fade.text_alpha += alpha_step;
      if (fade.text_alpha >= 1.0f) fade.text_alpha = 1.0f, fade.fade_in = 0;
    }
  }
  if (fade.fade_out) {
    fade.text_alpha -= alpha_step;
    if (fade.exit_request) fade.logo_alpha -= alpha_step;
    if (fade.text_alpha <= 0.0f) {
      if (fade.exit_request) fade.logo_alpha = 0.0f;
      fade.text_alpha = 0.0f;
      // The page changes only here, while the text is invisible. The same path runs on exit;
      // exit_request stays set, which is how scene_fadepages_before_draw recognises the end.
      fade.fade_out = 0;
      fade.fade_in = 1;
      upload_flag = 1;
      fade.hold_timer = 0.0f;
      fade.page_index = (fade.page_index + 1) % title->page_count;
      rgba_clear_rect(page_buffer, 0, 0, FADEPAGES_BUFFER_W, FADEPAGES_TEXT_ROWS);
      scene_fadepages_print_page();
    }
  }
  // Space and the hold time count only between fades; a key pressed and released during a fade has
  // no effect.
  if (fade.fade_in || fade.fade_out) return;
  if (scene_key_down(VK_SPACE)) {
    fade.hold_timer = 0.0f;
    fade.space_held = 1;
    return;
  }
  // At step 2 this adds 0.66 a frame, so 240 is reached after 364 frames.
  fade.hold_timer += step * 0.33f;
  if (fade.hold_timer >= 240.0f) {
    fade.fade_out = 1;
    fade.space_held = 0;
    fade.hold_timer = 0.0f;
    return;
  }
  // Reached only once Space is up again, since the held case returns above.
  if (fade.space_held) {
    fade.fade_out = 1;
    fade.space_held = 0;
  }
}

void scene_init() {
  if (title->tune_kind == FADEPAGES_SC68) sc68host_start(title->tune, title->tune_size);
  // The same condition guards the stop in scene_fadepages_music_exit, so a tune that was not
  // started is not stopped either.
  if (title->tune_kind == FADEPAGES_XM && !no_music) xm_play(title->tune, title->tune_size, 1);
  if (title->tune_kind == FADEPAGES_FC14) {
    fc14_init(GetForegroundWindow());
    fc14_load_module(title->tune, title->tune_size);
    fc14_start();
  }
  // The pages and the logo are laid out by scene_fadepages_reset before the window opens.
  shell_create_textures();
  centre_x = (window_width - 640) / 2;
  // The 512-high picture is taller than a 480-line screen; centring would give -16 and cut the
  // top, so full screen starts at 0.
  centre_y = fullscreen ? 0 : (window_height - 512) / 2;
}

int scene_draw() {
  scene_reset_frame(SCENE_RESET_STATES_THEN_CLEAR, 0.26666668f, 0.0f, 0.13333334f);
  scene_fadepages_update();
  scene_blend_on();
  glBindTexture(GL_TEXTURE_2D, scene_textures[0]);
  // The update comes first, so a newly printed page is uploaded in the frame that changes it.
  scene_upload_if_dirty(&upload_flag, buffer_pixels, 1024, FADEPAGES_LOGO_TOP + title->strip_rows);
  const float cx = (float)centre_x, cy = (float)centre_y;
  glColor4f(1, 1, 1, fade.logo_alpha);
  const float strip_y = cy + (float)title->strip_top;
  scene_textured_rect(0, FADEPAGES_LOGO_TOP / 1024.0f, 640 / 1024.0f, (FADEPAGES_LOGO_TOP + title->strip_rows) / 1024.0f,
                      cx, strip_y, cx + 640, strip_y + (float)title->strip_height);
  glColor4f(1, 1, 1, fade.text_alpha);
  // 640 x 256 texels stretched to 640 x 512, each text row doubled, and drawn after the logo so
  // that text lies over it.
  scene_textured_rect(0, 0, 0.625f, 0.25f, cx, cy, cx + 640, cy + 512);
  scene_blend_off();
  return 1;
}

void scene_fadepages_music_exit() {
  switch (title->tune_kind) {
    case FADEPAGES_SC68: sc68host_stop_at_exit(); break;
    case FADEPAGES_XM: xm_stop_at_exit_unless(no_music); break;
    case FADEPAGES_FC14: fc14_stop_at_exit(); break;
  }
}

static int last_frame = 0;

// Sampled before the update: the click sets both flags, so this turns true only on the frame after
// the fade-out has cleared its own.
void scene_fadepages_before_draw() { last_frame = fade.exit_request && !fade.fade_out; }

int scene_fadepages_end_test() { return last_frame; }

}  // namespace fadepages
