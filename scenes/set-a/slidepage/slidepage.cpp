/*
 * Puts a sliding text line, a sine scroller and a logo on the screen from three 512-pixel-wide
 * RGBA buffers. scene_init starts the music and builds the tables and logo from title, which must
 * be set before it runs. Each scene_draw then steps and redraws the line and the scroller in
 * memory, uploads both and draws them as quads at twice their size, with the logo last. The line
 * runs through four states: when the rounded sum of its character positions reaches the end value
 * of a state, a hold starts and the next state is chosen.
 */
#include "slidepage.h"

#include <cmath>
#include <cstring>

#include "sc68host.h"
#include "sidmon_player.h"
#include "scene_frame.h"
#include "shell.h"
#include "wgl.h"

namespace slidepage {

const SlideTitle* title = nullptr;

const char page_charset[] = "abcdefghijklmnopqrstuvwxyz0123456789!?.,:'()*/#$- ";
// The place of a character here is its glyph number, so nothing may be inserted or removed: the
// five spaces after '9' take glyphs 36 to 40, which puts '!' at 41.
const char scroll_charset[] = "abcdefghijklmnopqrstuvwxyz0123456789     !'~()+,-./:;<=>?   ";

unsigned char page_buffer[512 * 512 * 4];
unsigned char logo_buffer[512 * 512 * 4];
static const RgbaBuffer PAGE = {page_buffer, 512, 512};
const RgbaBuffer LOGO = {logo_buffer, 512, 512};

int line_colours[8][35][3];
int raster_table[96][3];
int wobble[256];
int slide_speed[LINE_LENGTH];

float slide_position[LINE_LENGTH];
int slide_state = 0;
float position_sum = 0.0f;
int target_sum = 0;
int page_index = 0;
int advance_flag = 0;
char current_line[LINE_LENGTH + 1];

unsigned char strip_pixels[STRIP_HEIGHT * STRIP_WIDTH];
float wobble_phase = 0.0f;
float wobble_speed = 3.0f;

float logo_h = (float)LOGO_HEIGHT;
float logo_top = 20.0f;
int logo_direction = 1;
int logo_upload = 1;

// A grey ramp over the 35 column groups of the line, mirrored, three groups dark.
static const unsigned LINE_COLOUR_SOURCE[35] = {
    0x222222, 0x222222, 0x333333, 0x333333, 0x444444, 0x555555, 0x666666, 0x777777, 0x888888,
    0x999999, 0xAAAAAA, 0xBBBBBB, 0xCCCCCC, 0xDDDDDD, 0xEEEEEE, 0xFFFFFF, 0xFFFFFF, 0xEEEEEE,
    0xDDDDDD, 0xCCCCCC, 0xBBBBBB, 0xAAAAAA, 0x999999, 0x888888, 0x777777, 0x666666, 0x555555,
    0x444444, 0x333333, 0x333333, 0x222222, 0x222222, 0, 0, 0};

// Brown to pale yellow and back: seven 0x553300 first, six last.
static const unsigned RASTER_SOURCE[41] = {
    0x553300, 0x553300, 0x553300, 0x553300, 0x553300, 0x553300, 0x553300, 0x663D08, 0x774710,
    0x885118, 0x995B20, 0xAA6528, 0xBB7030, 0xCC7A38, 0xDD8B48, 0xEE9C58, 0xF7B060, 0xFFC468,
    0xFFD870, 0xFFEC7C, 0xFFFF88, 0xFFFF88, 0xFFEC7C, 0xFFD870, 0xFFC468, 0xF7B060, 0xEE9C58,
    0xDD8B48, 0xCC7A38, 0xBB7030, 0xAA6528, 0x995B20, 0x885118, 0x774710, 0x663D08, 0x553300,
    0x553300, 0x553300, 0x553300, 0x553300, 0x553300};

// The SidMon screens' rows: brown to pale yellow and back, in steps of their own.
static const unsigned SIDMON_RASTER_SOURCE[41] = {
    0x553300, 0x553300, 0x553300, 0x553300, 0x553300, 0x553300, 0x553300, 0x663300, 0x664400,
    0x775511, 0x886611, 0x996611, 0x997722, 0xAA8822, 0xBB9933, 0xCCAA44, 0xCCBB44, 0xDDCC55,
    0xEEDD66, 0xEEEE77, 0xFFFF88, 0xFFFF88, 0xEEEE77, 0xEEDD66, 0xDDCC55, 0xCCBB44, 0xCCAA44,
    0xBB9933, 0xAA8822, 0x997722, 0x996611, 0x886611, 0x775511, 0x664400, 0x663300, 0x553300,
    0x553300, 0x553300, 0x553300, 0x553300, 0x553300};

static int scroll_glyph(char c) { return scene_charset_index(c, scroll_charset); }

static void scroll_restart() {
  if (title->wobble_reset) wobble_phase = 0.0f;
}

// The glyph and text pointers stay null until scene_slidepage_init_scroller fills them, so that
// must run before the first scroller step. The strip is 304 wide but 288 columns are shown; the
// last 16 have room for one incoming glyph.
ScrollStrip strip = {strip_pixels, STRIP_WIDTH, STRIP_HEIGHT, {nullptr, 16, 12, SCROLL_GLYPHS},
                     STRIP_WIDTH - 16, nullptr, 0, scroll_glyph, scroll_restart,
                     0.0f, 0, 1.0f, 1.0f, 1};

void scene_slidepage_init_tables() {
  for (int row = 0; row < 8; row++)
    for (int n = 0; n < 35; n++) {
      // Low byte red, then green, then blue.
      unsigned c = LINE_COLOUR_SOURCE[n % 35];
      line_colours[row][n][0] = (int)(c & 0xFF);
      line_colours[row][n][1] = (int)((c >> 8) & 0xFF);
      line_colours[row][n][2] = (int)((c >> 16) & 0xFF);
    }
  // Both start values lie outside the 240-pixel clip of scene_put_glyph, so the line begins unseen
  // on the side it enters from.
  for (int k = 0; k < LINE_LENGTH; k++) slide_position[k] = slide_state == 1 ? 245.0f : -10.0f;
  // Adds to the old value, so a second call would double it and the line would no longer be seen
  // as arrived. One call gives 8 * (0 + 1 + ... + 29) = 3480.
  for (int k = 0; k < LINE_LENGTH; k++) target_sum += 8 * k;
  // Speeds rise from 1 for entry 0 to 26 for entry 29. States 0 and 3 use them in order and states
  // 1 and 2 in reverse, so the characters with the longest way to go move fastest.
  for (int i = 0; i < LINE_LENGTH; i++) slide_speed[i] = 1 + (int)(30.0 * sin(i * 3.141593 / 90.0));
}

void scene_slidepage_init_scroller() {
  const unsigned* rows = title->sidmon ? SIDMON_RASTER_SOURCE : RASTER_SOURCE;
  for (int n = 0; n < 96; n++) {
    // Each colour covers two rows, so the 41 colours fill 82 entries. The last 14 start over with
    // the first seven colours, which are all 0x553300 in both tables.
    unsigned c = rows[(n / 2) % 41];
    // The high byte is red here, the reverse of the line colours: 0x663D08 gives 102, 61, 8.
    raster_table[n][0] = (int)((c >> 16) & 0xFF);
    raster_table[n][1] = (int)((c >> 8) & 0xFF);
    raster_table[n][2] = (int)(c & 0xFF);
  }
  strip.font.glyphs = title->scroll_font;
  strip.text = title->scroll_text;
  // scroll_length counts one more than the string, so this is the index of the last character: 99
  // for a text of 100.
  strip.restart_after = title->scroll_length - 2;
  for (int i = 0; i < 256; i++) {
    int v = (int)lround(256.0 * sin(2.0 * M_PI * i / 256.0));
    // Division truncates toward zero, so the offsets run from 1 (v = -256) to 64 (v = 256), with
    // 32 at rest.
    wobble[i] = (v + 6) / 8 + 32;
  }
}

void scene_logo_to_rgba() {
  const int height = title->sidmon ? BAND_LOGO_HEIGHT : LOGO_HEIGHT;
  for (int y = 0; y < height; y++)
    for (int x = 0; x < LOGO_WIDTH; x++) {
      int v = title->logo[y * LOGO_WIDTH + x];
      // Index 0 is left transparent, and the upper check keeps the lookup inside the palette.
      // Skipped pixels are not written, so they keep what the buffer held.
      if (v == 0 || v >= title->palette_entries) continue;
      const unsigned char* c = title->logo_palette + 3 * v;
      rgba_put(LOGO, x, y, c[0], c[1], c[2], 255);
    }
  logo_h = (float)LOGO_HEIGHT;
}

// These numbers follow the placement of the line: the glyph clip ends at 40 + 240 = 280 and the 8
// rows end at 96 + 8 = 104.
void scene_clear_page_buffer() { rgba_clear_rect(PAGE, 40, 96, 280, 104); }

void scene_put_glyph(int x0, int y0, int x, int y, int glyph) {
  if (glyph < 0 || glyph >= PAGE_GLYPHS) return;
  const unsigned char* g = title->page_font + glyph * 64;
  for (int row = 0; row < 8; row++)
    for (int col = 0; col < 8; col++) {
      if (!g[row * 8 + col]) continue;
      // The clip is relative to the origin x0, y0, so a character at -10 or 245 draws nothing.
      if (x + col < 0 || x + col >= 240 || y + row < 0 || y + row >= 240) continue;
      rgba_put(PAGE, x0 + x + col, y0 + y + row, 255, 255, 255, 255);
    }
}

// With waiting set and scene_go cleared, scene_slidepage_update_line returns early until both
// change back. The page advances here, as the hold begins, and only after a line has left the
// screen.
static void start_hold() {
  wait_seconds = 3.0f;
  scene_go = 0;
  waiting = 1;
  wait_state = 1;
  shell_timer_start();
  if (advance_flag) {
    page_index = (page_index + 1) % title->page_count;
    advance_flag = 0;
  }
}

void scene_slidepage_update_line() {
  // The page buffer is left alone during a hold, so scene_draw goes on showing the line as last
  // drawn.
  if (waiting || !scene_go) return;
  const int state = slide_state;
  int next = state;
  // This sum was left by the previous call. The end values are 3480 in place, 30 * 245 = 7350 off
  // to the right and 30 * -10 = -300 off to the left.
  int sum = scene_round(position_sum);
  if (sum == target_sum && (state == 0 || state == 2)) {
    next = state == 0 ? 1 : 3;
    advance_flag = 0;
    start_hold();
  } else if (sum == LINE_LENGTH * 245 && state == 1) {
    next = 2;
    advance_flag = 1;
    start_hold();
  } else if (sum == LINE_LENGTH * -10 && state == 3) {
    next = 0;
    advance_flag = 1;
    start_hold();
  }

  // Must follow the state check, which may have changed page_index. Exactly 30 bytes are copied,
  // so a page needs at least that many.
  memcpy(current_line, title->text_pages[page_index], LINE_LENGTH);
  current_line[LINE_LENGTH] = 0;

  scene_clear_page_buffer();
  for (int k = 0; k < LINE_LENGTH; k++)
    scene_put_glyph(40, 96, (int)slide_position[k], 0, scene_charset_index(current_line[k], page_charset));

  for (int y = 96; y < 104; y++)
    for (int x = 36; x < 316; x++) {
      unsigned char* p = rgba_pixel(PAGE, x, y);
      // Glyphs are written in pure white, so a red of 255 marks a pixel still to be tinted.
      if (p[0] != 255) continue;
      // The shade depends on the screen column, not the character, so letters change shade as they
      // slide. x = 100 takes group (100 - 36) / 8 = 8.
      const int* c = line_colours[y - 96][(x - 36) / 8];
      p[0] = (unsigned char)c[0];
      p[1] = (unsigned char)c[1];
      p[2] = (unsigned char)c[2];
      p[3] = 255;
    }

  const float s = frame_speed;
  float total = 0.0f;
  for (int k = 0; k < LINE_LENGTH; k++) {
    float& p = slide_position[k];
    const float t = (float)(8 * k);
    switch (state) {
      case 0:
        if (scene_round(p) < 8 * k) p += slide_speed[k] * s; else p = t;
        // A step can pass the target: at frame_speed 1 the last character goes from 224 to 250 and
        // is set back to 232 in the same call.
        if (scene_round(p) > 8 * k) p = t;
        break;
      case 1:
        // Overshoot stays for one call here, for example 234 to 260 and then 245, but it lies
        // beyond the clip and is not seen.
        if (scene_round(p) < 245) p += slide_speed[29 - k] * s; else p = 245.0f;
        break;
      case 2:
        if (scene_round(p) > 8 * k) p -= slide_speed[29 - k] * s; else p = t;
        if (scene_round(p) < 8 * k) p = t;
        break;
      default:
        if (scene_round(p) > -10) p -= slide_speed[k] * s; else p = -10.0f;
        break;
    }
    total += p;
  }
  position_sum = total;
  slide_state = next;
}

void scene_slidepage_update_scroller() {
  scene_clear_work_buffer();
  if (fast_frame) {
    // The phase moves before the strip does, so if the step calls scroll_restart, the frame is
    // drawn with a phase of exactly 0.
    wobble_phase += wobble_speed * frame_speed;
    scene_scroll_timed_step(strip, frame_speed);
  } else {
    wobble_phase += wobble_speed;
    scene_scroll_steps(strip, 1.0f);
  }
  // The lookup runs modulo 255: keeping the phase below 255 changes no offset
  // and keeps its float precision however long the title runs.
  if (wobble_phase >= 255.0f) wobble_phase = fmodf(wobble_phase, 255.0f);
  scene_slidepage_render_scroller(16, 0);
}

void scene_slidepage_render_scroller(int x0, int y0) {
  const RgbaBuffer& out = SCENE_WORK_BUFFER;
  for (int r = 0; r < STRIP_HEIGHT; r++)
    for (int i = 0; i < 288; i++) {
      if (strip_pixels[r * STRIP_WIDTH + i] != 1) continue;
      // Two neighbouring columns share an offset, so the wave moves in pairs of pixels.
      int off = wobble[scene_wrap((int)((float)(i / 2) + wobble_phase), 255)];
      int x = x0 + i, y = y0 + r + off;
      if (x < 0 || x >= STRIP_WIDTH || y <= 0 || y >= 96) continue;
      const int* c = raster_table[scene_wrap(off + r, 95)];
      rgba_put(out, x, y, c[0], c[1], c[2], 255);
    }
  // Squeeze the top and bottom of the wave to half height.
  const size_t row_bytes = 320 * 4;
  // Each source row lies below its destination, so copying downwards in place never reads a row
  // already replaced. Rows 1, 3, 5 and 7 become 0 to 3.
  for (int y = 0; y < 4; y++) memcpy(rgba_pixel(out, 0, y), rgba_pixel(out, 0, 1 + 2 * y), row_bytes);
  for (int y = 4; y < 62; y++) memcpy(rgba_pixel(out, 0, y), rgba_pixel(out, 0, y + 5), row_bytes);
  // The last source row is 67 + 2 * 33 = 133, so the work buffer must have at least 134 rows,
  // although the text itself ends at row 75.
  for (int y = 62; y < 96; y++) memcpy(rgba_pixel(out, 0, y), rgba_pixel(out, 0, 67 + 2 * (y - 62)), row_bytes);
}

// logo_h and logo_top change by opposite amounts, so their sum stays 76 and the logo keeps its
// centre line. At the small end the turn and the first growing step share a call; at the large
// end, 112, one call passes without movement.
void scene_slidepage_step_logo() {
  const float s = frame_speed;
  if (logo_direction == 1) {
    if (scene_round(logo_h) > 1) {
      logo_h -= 2.0f * s;
      logo_top += 2.0f * s;
      return;
    }
    logo_direction = -1;
  }
  if (scene_round(logo_h) < 2 * LOGO_HEIGHT) {
    logo_h += 2.0f * s;
    logo_top -= 2.0f * s;
  } else {
    logo_direction = 1;
  }
}

static void quad(float u, float v, float x0, float y0, float x1, float y1) {
  const float cx = (float)centre_x, cy = (float)centre_y;
  glBegin(GL_QUADS);
  glTexCoord2f(0.0f, 0.0f);
  glVertex2f(cx + x0, cy + y0);
  glTexCoord2f(u, 0.0f);
  glVertex2f(cx + x1, cy + y0);
  glTexCoord2f(u, v);
  glVertex2f(cx + x1, cy + y1);
  glTexCoord2f(0.0f, v);
  glVertex2f(cx + x0, cy + y1);
  glEnd();
}

void scene_slidepage_draw_logo() {
  scene_slidepage_step_logo();
  glBindTexture(GL_TEXTURE_2D, scene_textures[1]);
  if (logo_upload) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 512, LOGO_HEIGHT, GL_RGBA, GL_UNSIGNED_BYTE, logo_buffer);
    logo_upload = 0;
  }
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  // Screen centre is 24 + 76 = 100 below the origin: the logo first spans 44 to 156, and -12 to
  // 212 at its largest.
  int top = 2 * LOGO_MARGIN + (int)logo_top;
  int bottom = top + (int)(2.0f * logo_h);
  quad(0.625f, LOGO_HEIGHT / 512.0f, 0.0f, (float)top, 640.0f, (float)bottom);
}

void scene_init() {
  if (title->sidmon) {
    sidmon_resume(sidmon_start(&sidmon_drivers[SIDMON_DRIVER_SIDMON1], title->sidmon->module,
                               title->sidmon->module_size));
  } else {
    sc68host_load_tune();
    sc68host_open_output();
    sc68host_resume();
  }
  scene_slidepage_init_tables();
  shell_create_textures();
  // The textures already exist by now, so these pixels reach theirs through logo_upload on the
  // first draw.
  scene_logo_to_rgba();
  if (title->sidmon) scene_sidmontext_init_bands();
  scene_slidepage_init_scroller();
}

int scene_draw() {
  scene_reset_frame(SCENE_RESET_STATES_THEN_CLEAR);

  scene_slidepage_update_line();
  scene_slidepage_update_scroller();

  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glEnable(GL_ALPHA_TEST);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);

  glBindTexture(GL_TEXTURE_2D, scene_textures[0]);
  // Rows are uploaded at the full 512 width because that is the row length of the buffer; the quad
  // then shows 320 / 512 = 0.625 of it.
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 512, 240, GL_RGBA, GL_UNSIGNED_BYTE, page_buffer);
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  quad(0.625f, 0.46875f, 0.0f, 0.0f, 640.0f, 480.0f);

  glBindTexture(GL_TEXTURE_2D, scene_textures[2]);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 512, 96, GL_RGBA, GL_UNSIGNED_BYTE, scene_work_buffer);
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  quad(0.625f, 0.1875f, 0.0f, 216.0f, 640.0f, 408.0f);

  if (title->sidmon)
    scene_sidmontext_bands();
  else
    scene_slidepage_draw_logo();

  glDisable(GL_TEXTURE_2D);
  glDisable(GL_ALPHA_TEST);
  glDisable(GL_BLEND);
  return 1;
}

}  // namespace slidepage
