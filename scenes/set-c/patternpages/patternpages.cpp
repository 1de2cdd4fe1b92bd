// The pattern-revealed pages: logo conversion, the line layout, the page
// printer into the text mask, the band reveal through the pattern, the page
// machine, the fade-in, the box and the frame.
#include "patternpages.h"

#include <cstring>

#include "scene_frame.h"
#include "scene_lookup.h"
#include "wgl.h"
#include "xm.h"

namespace patternpages {

// Shows text pages by keeping their shape in text_mask and painting only the pixels set there,
// through reveal_pattern, into the top 104 rows of one 512 x 512 buffer; the logo lies in the rows
// below. scene_patternpages_setup prepares pattern, line starts and first page. scene_draw then
// runs the fade-in until fading is 0, and after that one scene_patternpages_step a frame, which
// moves the bands, counts the hold and switches between showing and hiding. The dirty flags carry
// changes in the buffer to the texture upload.
const char CHARSET[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcdefghijklmnopqrstuvwxyz!',-./()*\xF8<>\xD8&# ";
// The place of a character in CHARSET is also its index into WIDTHS and its cell in the font, so
// the three must keep the same order. The extra 1 is the closing NUL.
static_assert(sizeof CHARSET == CHARSET_LENGTH + 1, "78 characters");
// Entry 78 is the width used for NO_GLYPH, so the table must reach beyond the 78 characters.
const unsigned char WIDTHS[80] = {8, 8, 8, 8, 8, 8, 8, 8, 6, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8,
                                  6, 8, 8, 8, 8, 8, 8, 8, 8, 8, 7, 7, 7, 8, 7, 7, 7, 6, 6, 7, 6, 8, 7, 8, 7, 7, 7,
                                  7, 6, 7, 7, 8, 8, 7, 7, 4, 4, 4, 7, 4, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 6, 5, 0};
// Each band starts one pattern block nearer to 0 than the band above it, so the bottom band
// finishes first and the top one last. The highest start, 31, reads pattern rows 248 to 255, the
// last block of a half.
const float BAND_START[BANDS] = {31, 30, 29, 28, 27, 26, 25, 24, 23, 22, 21, 20, 19};
const unsigned char TEXT_INK[4] = {221, 221, 221, 255};

const PatternPagesTitle* title = nullptr;
unsigned char buffer_pixels[512 * 512 * 4];
const RgbaBuffer BUFFER = {buffer_pixels, 512, 512};
unsigned char text_mask[TEXT_ROWS][TEXT_WIDTH];
unsigned char reveal_pattern[2 * PATTERN_ROWS][TEXT_WIDTH];
const char* text_pages[PAGES];
int line_start[PAGES * LINE_SLOTS];
float band_counter[BANDS];
int page_index = 0, pattern_phase = 0, hidden = 0;
float hold = 0.0f;
float grey = 0.0f, green = 0.0f, blue = 0.0f, alpha = 0.0f;
int fading = 1, whole_image_dirty = 1, texture_dirty = 0;
int skip_music = 1;

int scene_patternpages_char_index(char c) { return scene_charset_index(c, CHARSET, NO_GLYPH); }

void scene_patternpages_convert_logo() {
  scene_logo_to_rgba(BUFFER, title->logo, title->palette, title->colours, LOGO_WIDTH, LOGO_ROWS, LOGO_TOP);
}

// The pages as they lie in the title's text: one after another, each ended
// by a NUL; a text that ends early leaves the rest of the pages empty.
static void find_pages() {
  // The end test keeps the search inside pages_size, but layout and printing stop only at a NUL,
  // so the last page needs its own.
  const char* p = title->pages;
  const char* end = title->pages + title->pages_size;
  for (int k = 0; k < PAGES; k++) {
    text_pages[k] = p < end ? p : "";
    while (p < end && *p) p++;
    if (p < end) p++;
  }
}

void scene_patternpages_layout() {
  for (int page = 0; page < PAGES; page++) {
    const char* s = text_pages[page];
    for (int line = 0; *s; line++) {
      int width = 0;
      for (; *s && *s != '~'; s++) width += WIDTHS[scene_patternpages_char_index(*s)];
      // Centres the line in the 400 columns: a width of 100 starts at 150. A line wider than 400
      // gets a negative start and is clipped on both sides by scene_patternpages_put_glyph. Lines
      // beyond the slots are still read, so that the loop reaches the end of the page.
      if (line < LINE_SLOTS) line_start[page * LINE_SLOTS + line] = (TEXT_WIDTH - width) / 2;
      if (*s == '~') s++;
    }
  }
}

void scene_patternpages_put_glyph(int x, int y, int glyph) {
  const unsigned char* sheet = title->font + GLYPH_CELL * glyph;
  for (int row = 0; row < GLYPH_ROWS && y + row < TEXT_ROWS; row++)
    for (int col = 0; col < WIDTHS[glyph]; col++)
      if (x + col >= 0 && x + col < TEXT_WIDTH) text_mask[y + row][x + col] = sheet[row * FONT_PITCH + col] ? 1 : 0;
}

void scene_patternpages_render_page() {
  std::memset(text_mask, 0, sizeof text_mask);
  // Both the mask and the old ink are cleared, because the reveal touches only pixels set in the
  // new mask and would leave the old page standing elsewhere.
  rgba_clear_rect(BUFFER, 0, 0, TEXT_WIDTH, TEXT_ROWS);
  const char* s = text_pages[page_index];
  // Lines past the text rows (and past the 30 slots) are not printed.
  for (int line = 0; *s && line < LINE_SLOTS && LINE_PITCH * line < TEXT_ROWS; line++) {
    int x = line_start[page_index * LINE_SLOTS + line];
    for (; *s && *s != '~'; s++) {
      int glyph = scene_patternpages_char_index(*s);
      scene_patternpages_put_glyph(x, LINE_PITCH * line, glyph);
      x += WIDTHS[glyph];
    }
    if (*s == '~') s++;
  }
  texture_dirty = 1;
  // From here on page_index names the page to be printed next, not the one in the mask.
  page_index = (page_index + 1) % PAGES;
}

void scene_patternpages_reveal() {
  for (int b = 0; b < BANDS; b++) {
    float c = band_counter[b];
    // A counter falls by 0.5 a frame unit, so each 8-row block stays for two units before the next
    // one is used.
    if (scene_round(c) > 0) band_counter[b] = c - 0.5f * frame_speed;
    // A counter that a long frame took below 0 reads the first block.
    int block = c > 0.0f ? (int)c : 0;
    // pattern_phase is 0 for showing and PATTERN_ROWS for hiding, which picks the half of
    // reveal_pattern. The highest row read is 256 + 31 * 8 + 7 = 511, the last one of the array.
    int base = pattern_phase + block * 8;
    for (int row = 0; row < 8; row++) {
      const int y = b * 8 + row;
      const unsigned char* pattern = reveal_pattern[base + row];
      for (int x = 0; x < TEXT_WIDTH; x++) {
        if (!text_mask[y][x]) continue;
        unsigned char* p = rgba_pixel(BUFFER, x, y);
        if (pattern[x])
          std::memcpy(p, TEXT_INK, 4);
        else
          std::memset(p, 0, 4);
      }
    }
  }
  texture_dirty = 1;
}

static void reload_counters() { std::memcpy(band_counter, BAND_START, sizeof band_counter); }

void scene_patternpages_step() {
  scene_patternpages_reveal();
  // The last band has the lowest start and so reaches 0 first, which means the hold begins while
  // upper bands are still moving. The top band has 12 blocks more to go, about 24 frame units;
  // even the short HIDE_HOLD, 30 counted at 0.5 a unit, lasts 60, so the bands are done before the
  // counters are reloaded.
  if (scene_round(band_counter[BANDS - 1]) > 0) return;
  hold += 0.5f * frame_speed;
  if (hold < (pattern_phase ? HIDE_HOLD : SHOW_HOLD)) return;
  hold = 0.0f;
  reload_counters();
  if (pattern_phase == PATTERN_ROWS) {
    pattern_phase = 0;
    hidden = 0;
    // The next page is printed only after the hiding pass, since printing wipes the mask that pass
    // works on.
    scene_patternpages_render_page();
  } else {
    hidden = 1;
    pattern_phase = PATTERN_ROWS;
  }
}

static void fade_level(float& level, int target) {
  // Reaching the target sets it exactly, so that the equality tests in scene_patternpages_fade_in
  // can succeed.
  level = (int)level >= target ? (float)target : level + frame_speed;
}

void scene_patternpages_fade_in() {
  // Three calls a frame let the colours rise by 3 a frame unit: grey needs about 85 units for 255,
  // while alpha needs about 100 and so ends the fade.
  for (int k = 0; k < 3; k++) {
    fade_level(grey, 255);
    fade_level(green, 17);
    fade_level(blue, 51);
  }
  alpha = alpha >= 1.0f ? 1.0f : alpha + 0.01f * frame_speed;
  if (grey == 255.0f && green == 17.0f && blue == 51.0f && alpha == 1.0f) fading = 0;
}

static void quad(int x0, int y0, int x1, int y1) {
  glVertex2i(centre_x + x0, centre_y + y0);
  glVertex2i(centre_x + x1, centre_y + y0);
  glVertex2i(centre_x + x1, centre_y + y1);
  glVertex2i(centre_x + x0, centre_y + y1);
}

void scene_patternpages_draw_box() {
  glLineWidth(2.0f);
  glBegin(GL_QUADS);
  glColor3ub((unsigned char)(int)grey, (unsigned char)(int)grey, (unsigned char)(int)grey);
  // The grey quad lies under a smaller one, which leaves a frame 1 pixel wide at the sides and 2
  // pixels high at top and bottom.
  quad(215, 28, 638, 178);
  glColor3ub(0, (unsigned char)(int)green, (unsigned char)(int)blue);
  quad(216, 30, 637, 176);
  glEnd();
}

void scene_patternpages_setup(const PatternPagesTitle* t) {
  title = t;
  std::memset(buffer_pixels, 0, sizeof buffer_pixels);
  std::memset(text_mask, 0, sizeof text_mask);
  centre_x = (window_width - 640) / 2;
  centre_y = (window_height - 208) / 2;
  if (fullscreen) centre_x = 0;
  scene_patternpages_convert_logo();
  for (int y = 0; y < PATTERN_ROWS; y++)
    for (int x = 0; x < TEXT_WIDTH; x++) {
      reveal_pattern[y][x] = t->pattern[y * TEXT_WIDTH + x] ? 1 : 0;
      // The second half holds the pattern turned by 180 degrees: the point at row 0, column 0 goes
      // to row 511, column 399.
      reveal_pattern[2 * PATTERN_ROWS - 1 - y][TEXT_WIDTH - 1 - x] = reveal_pattern[y][x];
    }
  // The order matters: the layout reads the page pointers found here, and the printing further
  // down reads the line starts the layout stores.
  find_pages();
  scene_patternpages_layout();
  page_index = pattern_phase = hidden = 0;
  hold = 0.0f;
  grey = green = blue = alpha = 0.0f;
  fading = 1;
  whole_image_dirty = 1;
  reload_counters();
  scene_patternpages_render_page();
}

void scene_init() {
  if (!skip_music) xm_play(title->module, title->module_size, 1);
  shell_create_textures();
  scene_patternpages_setup(title);
}

int scene_draw() {
  scene_reset_frame(SCENE_RESET_STATES_THEN_CLEAR);
  if (fading) scene_patternpages_fade_in();
  scene_patternpages_draw_box();
  // Runs before the uploads, so the changed bands appear in this frame. During the fade-in the
  // text rows stay clear.
  if (!fading) scene_patternpages_step();
  scene_blend_on();
  glBindTexture(GL_TEXTURE_2D, scene_textures[0]);
  if (whole_image_dirty) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 512, LOGO_TOP + LOGO_ROWS, GL_RGBA, GL_UNSIGNED_BYTE, buffer_pixels);
    whole_image_dirty = 0;
  }
  if (texture_dirty) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 512, TEXT_ROWS, GL_RGBA, GL_UNSIGNED_BYTE, buffer_pixels);
    texture_dirty = 0;
  }
  const float cx = (float)centre_x, cy = (float)centre_y;
  glColor4f(1.0f, 1.0f, 1.0f, alpha);
  glBegin(GL_QUADS);
  // The logo's texture rows run from 104 / 512 to 207 / 512. Its 103 rows are drawn 206 high but
  // its 216 columns at their own width, and the text bands are likewise doubled in height only.
  scene_rect_vertices(0.0f, 0.203125f, 0.421875f, 0.404296875f, cx, cy, cx + 216, cy + 206);
  for (int e = 0; e < BANDS; e++)
    scene_rect_vertices(0.0f, e * 8 / 512.0f, 0.78125f, (e * 8 + 8) / 512.0f, cx + 221, cy + 16 * e + 4, cx + 621,
                        cy + 16 * e + 20);
  glEnd();
  scene_blend_off();
  glFlush();
  return 1;
}

}  // namespace patternpages
