// The bouncing logo: bounce table, pictures, centred lines, the slide, the
// pages with their hold and striped wipe, the click, the start and the frame.
#include <cmath>
#include <cstring>

#include "bouncelogo.h"
#include "scene_frame.h"
#include "wgl.h"
#include "win32.h"
#include "xm.h"

namespace bouncelogo {

// Runs a screen with a bouncing logo, a sliding emblem and text pages that are printed, held and
// wiped in turn. scene_init builds the bounce table, the picture and the line positions once;
// after that scene_draw advances the motion and the page machine before it uploads any changed
// pixels. The page machine is driven by two flags: printed blocks it during the hold, and wiping
// sends it through the wipe until the next page can be printed. The hold step and the leave test
// are called by the shell's loop, not by scene_draw. A click starts the emblem's way out, which
// ends by setting leave.
const BounceLogoTitle* title = nullptr;
unsigned char text_pixels[512 * 256 * 4], picture_pixels[512 * 512 * 4];
const RgbaBuffer text_buffer = {text_pixels, 512, 256}, picture_buffer = {picture_pixels, 512, 512};
int text_dirty = 1, picture_dirty = 1;
int bounce_positions[BOUNCE_ENTRIES];
int line_x[PAGES][LINES_MAX];
float slide = 40, bounce = 0;
int logo_row = 8, opening = 1, closing = 0, leave = 0;
int page = 0, printed = 0, wiping = 0, wipe_top = 0, wipe_bottom = 255;
float wipe_accumulator = 0;
FrameTimer page_timer;

static const menukit::CopperEntry COPPER[3] = {{0, 0x11, 0, 0}, {7, 0x22, 0, 0}, {218, 0x11, 0, 0}};

void scene_bouncelogo_reset(const BounceLogoTitle* t) {
  title = t;
  std::memset(text_pixels, 0, sizeof text_pixels);
  std::memset(picture_pixels, 0, sizeof picture_pixels);
  text_dirty = picture_dirty = 1;
  slide = 40;
  bounce = 0;
  logo_row = 8;
  opening = 1;
  closing = leave = 0;
  page = printed = wiping = 0;
  wipe_top = 0;
  wipe_bottom = 255;
  wipe_accumulator = 0;
}

// The bounce: the differences of a fall from row 8 to 142 by entry 59 and the
// rise back to 8 by entry 114, summed from 8.
void scene_bouncelogo_build() {
  int diffs[BOUNCE_ENTRIES], previous = 0;
  for (int i = 0; i < BOUNCE_ENTRIES; i++) {
    // Squaring t gives the accelerating fall. Entry 32 has t = 28/55, offset 35 and so row 43;
    // entry 86 on the way up gives the same row.
    double t = i < 5 ? 0.0 : i <= 59 ? (i - 4) / 55.0 : (114 - i) / 55.0;
    int offset = (int)std::lround(134.0 * t * t);
    diffs[i] = offset - previous;
    previous = offset;
  }
  int sum = 0;
  for (int i = 0; i < BOUNCE_ENTRIES; i++) bounce_positions[i] = 8 + (sum += diffs[i]);
  auto convert = [](const unsigned char* idx, const unsigned char* pal, int colours, int w, int h, int row) {
    for (int y = 0; y < h; y++)
      for (int x = 0; x < w; x++) {
        int i = idx[y * w + x];
        // Skipped pixels stay transparent because the reset has zeroed the buffer.
        if (i == 0 || i >= colours) continue;
        rgba_put(picture_buffer, x, row + y, pal[3 * i], pal[3 * i + 1], pal[3 * i + 2], 255);
      }
  };
  convert(title->logo, title->logo_palette, title->logo_colours, LOGO_WIDTH, LOGO_HEIGHT, 0);
  // The emblem goes right under the logo, in rows 60 to 71, which is why the upload in scene_draw
  // covers 72 rows.
  convert(title->emblem, title->emblem_palette, title->emblem_colours, EMBLEM_WIDTH, EMBLEM_HEIGHT, LOGO_HEIGHT);
  picture_dirty = 1;
}

// Each line's x: centred on 40 columns of 8 pixels.
void scene_bouncelogo_measure() {
  for (int p = 0; p < PAGES; p++) {
    int line = 0, n = 0;
    for (int i = 0; i < title->page_sizes[p] && line < LINES_MAX; i++) {
      char c = title->pages[p][i];
      if (c == '@') break;
      if (c == '~') {
        // A line of 11 characters starts at (40 - 11) * 4 = 116. More than 40 characters give a
        // negative x, and put_glyph then cuts both ends.
        line_x[p][line++] = (40 - n) * 8 / 2;
        n = 0;
      } else {
        n++;
      }
    }
    // Catches a last line that ends with the page instead of with '~'.
    if (n && line < LINES_MAX) line_x[p][line] = (40 - n) * 8 / 2;
  }
}

void scene_bouncelogo_put_glyph(int x, int y, int glyph) {
  if (glyph < 0 || glyph >= 92) return;
  for (int r = 0; r < 8; r++)
    for (int c = 0; c < 8; c++) {
      // The buffer is 512 wide but only columns 0 to 319 are shown, so glyphs are clipped there.
      if (x + c < 0 || x + c > 319) continue;
      if (title->font[r * 736 + 8 * glyph + c])
        rgba_put(text_buffer, x + c, y + r, 255, 170, 136, 255);
      else
        rgba_put(text_buffer, x + c, y + r, 0, 0, 0, 0);
    }
}

// slide is the left texture column of the emblem's 40-wide window. At 40 it looks at empty columns
// beside the emblem, at 0 at the whole emblem, so lowering it brings the emblem in from the left.
void scene_bouncelogo_motion() {
  const float s = frame_speed;
  if (opening) {
    if (scene_round(slide) > 0) {
      slide -= s;
    } else {
      slide = 0;
      opening = 0;
    }
  }
  if (closing) {
    if (scene_round(slide) < 40) {
      slide += s;
    } else {
      closing = 0;
      slide = -40;
      leave = 1;
    }
  }
  // bounce can round to 115, one past the table, before it is reset below, hence the wrap. At a
  // frame speed of 1 a full bounce takes about 230 frames.
  logo_row = bounce_positions[scene_wrap(scene_round(bounce), BOUNCE_ENTRIES)];
  if (scene_round(bounce) < BOUNCE_ENTRIES)
    bounce += 0.5f * s;
  else
    bounce = 0;
}

void scene_bouncelogo_wipe_step() {
  // Paces the wipe: at a frame speed of 1 one call fills the accumulator to 1.5 and the next one
  // steps, so rows are wiped every second frame.
  if (wipe_accumulator < 1.0f) {
    wipe_accumulator += 1.5f * frame_speed;
    return;
  }
  wipe_accumulator = 0;
  // The top stripe visits even rows going down and the bottom one odd rows going up, so the two
  // passes interleave. The step after wipe_top has reached 256 ends the wipe, and the full clear
  // removes what the stripes left, such as row 0.
  if (wipe_top < 256)
    wipe_top += 2;
  else
    wiping = 0;
  if (wipe_bottom > 0) wipe_bottom -= 2;
  if (wiping) {
    rgba_clear_rect(text_buffer, 0, wipe_top, 320, wipe_top + 1);
    rgba_clear_rect(text_buffer, 0, wipe_bottom, 320, wipe_bottom + 1);
  } else {
    std::memset(text_pixels, 0, sizeof text_pixels);
    wipe_top = 0;
    wipe_bottom = 255;
  }
  text_dirty = 1;
}

void scene_bouncelogo_page_step() {
  // The whole page is printed in one call, then nothing happens until the hold step clears
  // printed. An emblem slide also stops a wipe midway.
  if (opening || closing || printed) return;
  if (wiping) {
    scene_bouncelogo_wipe_step();
    return;
  }
  int line = 0, x = line_x[page][0];
  for (int i = 0; i < title->page_sizes[page]; i++) {
    char c = title->pages[page][i];
    if (c == '@') break;
    if (c == '~') {
      // Keeps line inside line_x; further text on the page is dropped.
      if (++line >= LINES_MAX) break;
      x = line_x[page][line];
      continue;
    }
    // A space is glyph 0. Characters outside the 92 glyphs draw nothing but still take up 8
    // pixels, matching the count in scene_bouncelogo_measure.
    scene_bouncelogo_put_glyph(x, 8 + 9 * line, (unsigned char)c - 32);
    x += 8;
  }
  text_dirty = 1;
  printed = 1;
  // From here page names the next page, while the one just printed is still on screen.
  page = (page + 1) % PAGES;
  shell_timer_start(page_timer);
}

void scene_bouncelogo_hold_step() {
  // 300 * 0.02 is six seconds, counted from the printing.
  if (printed && shell_timer_elapsed(page_timer, 300 * 0.02f)) {
    printed = 0;
    wiping = 1;
  }
}

int scene_bouncelogo_leave_test() { return leave; }

LRESULT CALLBACK scene_bouncelogo_window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_MOUSEMOVE) return 0;
  if (message == WM_LBUTTONDOWN) {
    // A click during either slide is ignored, so the way out always starts from a fully shown
    // emblem.
    if (!opening && !closing) closing = 1;
    return 0;
  }
  return shell_window_proc(window, message, wparam, lparam);
}

void scene_init() {
  shell_create_textures();
  centre_x = (window_width - 640) / 2;
  centre_y = (window_height - 512) / 2;
  if (fullscreen) centre_x = centre_y = 0;
  scene_bouncelogo_build();
  scene_bouncelogo_measure();
  xm_play(title->module, title->module_size, 1);
}

int scene_draw() {
  glClearColor(17 / 255.0f, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  menukit::scene_draw_copper_list(menukit::CopperList{COPPER, 3}, window_width, centre_y, 2);
  // Both steps run before the dirty checks, so their changes reach the texture in the same frame.
  scene_bouncelogo_motion();
  scene_bouncelogo_page_step();
  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_ALPHA_TEST);
  const float cx = (float)centre_x, cy = (float)centre_y;
  glBindTexture(GL_TEXTURE_2D, scene_textures[0]);
  if (text_dirty) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 512, 256, GL_RGBA, GL_UNSIGNED_BYTE, text_pixels);
    text_dirty = 0;
  }
  glColor4f(1, 1, 1, 1);
  glBegin(GL_QUADS);
  scene_rect_vertices_512(0, 0, 320, 256, cx, cy, cx + 640, cy + 512);
  glEnd();
  glBindTexture(GL_TEXTURE_2D, scene_textures[1]);
  if (picture_dirty) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 512, 72, GL_RGBA, GL_UNSIGNED_BYTE, picture_pixels);
    picture_dirty = 0;
  }
  glBegin(GL_QUADS);
  // Picture rows are doubled on screen: row 8 is 16 pixels below the origin, row 142 is 284.
  float ly = cy + 2.0f * logo_row;
  scene_rect_vertices_512(0, 0, 320, 60, cx, ly, cx + 640, ly + 120);
  scene_rect_vertices_512(slide, 60, slide + 40, 72, cx, cy + 412, cx + 80, cy + 436);
  glEnd();
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_ALPHA_TEST);
  glDisable(GL_BLEND);
  glFlush();
  return 1;
}

int bouncelogo_title_main(const BounceLogoTitle* t) {
  scene_bouncelogo_reset(t);
  static ShellTitle shell = {
      .window_caption = "Darid Iverorad Edered",
      .windowed_width = 720, .windowed_height = 576,
      .fullscreen_width = 640, .fullscreen_height = 480,
      .loop_form = SHELL_LOOP_B,
      .dialog_proc = shell_retro_dialog_proc,
      .textures = &SHELL_TEXTURES_2X512_EMPTY,
      .scene_init = scene_init,
      .scene_draw = scene_draw,
      .music_exit = xm_stop_at_exit,
      .before_draw = scene_bouncelogo_hold_step,
      .end_test = scene_bouncelogo_leave_test,
      .window_proc = scene_bouncelogo_window_proc,
  };
  // The jingle comes from the title, so it is filled in at run time rather than in the static
  // table.
  shell.dialog_jingle = t->jingle;
  shell.dialog_jingle_size = t->jingle_size;
  return shell_run_title(&shell);
}

}  // namespace bouncelogo
