// The pictures, the seven stages, the stripes and the wavy logo, the typer
// with its curtain, and the frame.
#include "staged.h"

#include <cmath>
#include <cstring>

#include "scene_common.h"
#include "scene_frame.h"
#include "wgl.h"
#include "xm.h"

namespace staged {

// Runs an intro as a chain of numbered stages and ends in a loop that types, holds and wipes text
// pages. scene_staged_step drives stages 0 to 4, scene_staged_stripes_step stage 5 and
// scene_staged_typer stage 6, while scene_draw picks among them and draws the result. Pauses go
// through the shared busy flag: a stage or the typer starts the shell timer and sets it, and
// scene_staged_hold must be called regularly to clear it. The two pixel buffers reach their
// textures through dirty flags.
const StagedData* staged_data = nullptr;

unsigned char page_buffer[STAGED_BUFFER * STAGED_BUFFER * 4];
unsigned char picture_buffer[STAGED_BUFFER * STAGED_BUFFER * 4];
int page_dirty, picture_dirty;
int wobble_table[512];
int stripe_flags[STAGED_STRIPES];
int stage;
float clear_r, clear_g, clear_b;
float dot_x, dot_y, frame_top, frame_bottom, frame_gap, bar_slide, logo_slide, cover_edge, tag_slide;
int tag_row, stripe_low, stripe_high;
int typer_column, line_offset, text_position, typer_x, typer_y, page_index;
float accumulator, accumulator_rate = 1.5f;
int curtain_a, curtain_b, curtain_active, busy;
float wobble_p1, wobble_p2;
// Starts set, so scene_init plays the module only if this has been cleared beforehand.
int music_off = 1;

namespace {

const RgbaBuffer PAGE = {page_buffer, STAGED_BUFFER, STAGED_BUFFER};
const RgbaBuffer PICTURE = {picture_buffer, STAGED_BUFFER, STAGED_BUFFER};
const char* page_starts[STAGED_MAX_PAGES];
int page_count;

void convert(const StagedPicture& p, int x0, int y0, int transparent) {
  for (int y = 0; y < p.height; y++)
    for (int x = 0; x < p.width; x++) {
      const int i = p.pixels[y * p.width + x];
      // Skipped pixels keep what the buffer holds, which is transparent because setup zeroes it
      // first. The palette check also keeps c inside the table.
      if (i == 0 || i == transparent || i >= p.colours) continue;
      const unsigned char* c = p.palette + 3 * i;
      rgba_put(PICTURE, x0 + x, y0 + y, c[0], c[1], c[2], 255);
    }
}

void find_pages() {
  // The cap matches the size of page_starts. At least one page must be found, since the typer
  // divides by page_count.
  const int wanted = staged_data->page_count < STAGED_MAX_PAGES ? staged_data->page_count : STAGED_MAX_PAGES;
  page_count = scene_find_pages(staged_data->pages, '@', wanted, page_starts);
}

// Falls by step until it rounds below 1, then is 0.
void fade_down(float& value, float step) {
  if (value == 0.0f) return;
  value -= step;
  if (scene_round(value) < 1) value = 0.0f;
}

void wave_logo() {
  const float s = frame_speed;
  wobble_p1 += 2 * s;
  // Restarting once the phase rounds to 512 keeps the truncated index at 511 or less, inside the
  // table.
  if (scene_round(wobble_p1) >= 512) wobble_p1 = 0.0f;
  wobble_p2 += s;
  if (scene_round(wobble_p2) >= 512) wobble_p2 = 0.0f;
  int i = (int)wobble_p1, f = (int)wobble_p2;
  const float cx = (float)centre_x, cy = (float)centre_y;
  // Draws 200 slices, 2 pixels high, with one texture row each. The two table values add up to
  // between 2 and 126, so rows 58 to 182 are sampled; the different strides of 1 and 3 keep the
  // ripple from being a plain sine. It emits vertices only and needs an open GL_QUADS block.
  for (int y = 118; y <= 516; y += 2) {
    const int o = wobble_table[i] + wobble_table[f];
    scene_rect_vertices(0.0f, (o + 56) / 1024.0f, 0.625f, (o + 57) / 1024.0f, cx, cy + y - 2, cx + 640, cy + y);
    i = (i + 1) % 511;
    f = (f + 3) % 511;
  }
}

// A quad with its texture rectangle in texels of the 1024-wide textures.
void textured(float u0, float v0, float u1, float v1, float x0, float y0, float x1, float y1) {
  scene_rect_vertices(u0 / 1024.0f, v0 / 1024.0f, u1 / 1024.0f, v1 / 1024.0f, x0, y0, x1, y1);
}

// Opens its own glBegin block, so it must not be called inside another. It also leaves red as the
// current colour, which scene_draw replaces before its flat quads.
void draw_dot(int x, int y) {
  glPointSize(4.0f);
  glBegin(GL_POINTS);
  glColor3ub(170, 0, 0);
  glVertex2i(x, y);
  glEnd();
}

// Emits bare vertices for the caller's open GL_QUADS block. Stripes 0 to 199 span y 116 to 516,
// exactly the area of the wavy logo they hide.
void draw_stripe(int k) {
  const float y0 = (float)(centre_y + 116 + 2 * k);
  glVertex2f(0, y0), glVertex2f((float)window_width, y0);
  glVertex2f((float)window_width, y0 + 2), glVertex2f(0, y0 + 2);
}

}  // namespace

void scene_staged_load_pictures() {
  for (int& f : stripe_flags) f = 1;
  dot_x = -12.0f;
  dot_y = 262.0f;
  const StagedData* d = staged_data;
  convert(d->logo, 0, 0, -1);
  convert(d->wave, 0, STAGED_WAVE_ROW, -1);
  // The bar picture is two halves of 195 columns. The drawing shows a 195-wide window into it, and
  // bar_slide moves that window from the left half to the right.
  const StagedPicture bar = {d->bar, 390, 10, d->bar_palette, d->bar_colours};
  convert(bar, 0, STAGED_BAR_ROW, -1);
  // The bar's picture: grey text in its right half, slid into view with the bar.
  for (int y = 0; y < 8; y++)
    for (int x = 0; x < 70; x++)
      if (d->grey[y * 70 + x]) rgba_put(PICTURE, 195 + 62 + x, STAGED_BAR_ROW + 1 + y, 170, 170, 170, 255);
  convert(d->tag, STAGED_TAG_COLUMN, STAGED_TAG_ROW, d->tag_transparent);
  picture_dirty = 1;
}

// Turns frame time into steps for stages 5 and 6. At frame_speed 0.5 a frame adds 0.75, so every
// second frame ticks; the excess is dropped, and there is at most one tick a frame.
bool scene_staged_tick() {
  accumulator += frame_speed * accumulator_rate;
  if (accumulator < 1.0f) return false;
  accumulator = 0.0f;
  return true;
}

void scene_staged_step(void (*dot)(int x, int y)) {
  const float s = frame_speed;
  switch (stage) {
    case 0:
      clear_r = 17, clear_g = 34, clear_b = 51;
      if (scene_round(dot_x) >= 640) {
        stage = 1;
        break;
      }
      dot_x += 3 * s;
      // The callback is skipped while the dot is outside the 640-wide area, as at its start of
      // -12.
      if (scene_round(dot_x) >= 0 && scene_round(dot_x) <= 639 && dot) dot(centre_x + (int)dot_x, centre_y + 262);
      break;
    case 1:
      // The edges close in from 172 and 332 at equal speed and meet the limit after 74 steps at
      // frame_speed 1, with the bottom edge at 258.
      if (scene_round(frame_top) < 246) {
        frame_top += s;
        frame_bottom -= s;
        frame_gap = frame_bottom - frame_top - 5;
        break;
      }
      frame_top = 246, frame_gap = 2;
      // Starts the pause before the bar slides; stage 2 waits until scene_staged_hold clears busy.
      if (!busy) {
        shell_timer_start();
        busy = 1;
        stage = 2;
      }
      break;
    case 2:
      if (busy) break;
      bar_slide += 4 * s;
      if (scene_round(bar_slide) > 194) bar_slide = 195, stage = 3;
      break;
    case 3:
      fade_down(clear_r, 0.5f * s);
      fade_down(clear_g, 0.5f * s);
      fade_down(clear_b, 0.5f * s);
      // Blue starts highest, at 51 against 17 and 34, and falls at the same rate, so it is the
      // last to reach 0. The exact comparison works because fade_down stores a true 0.
      if (clear_b == 0.0f) stage = 4;
      break;
    case 4:
      clear_r = clear_g = clear_b = 0;
      // The tag finishes before the logo moves. Its end value is assigned as exactly 70, which
      // this test relies on.
      if (tag_slide != 70.0f) {
        tag_slide += 2 * s;
        if (scene_round(tag_slide) > 67) tag_slide = 70;
        break;
      }
      logo_slide -= 8 * s;
      // Falls in step with logo_slide, so the cover's left edge moves right from x 390 and stays 6
      // pixels beyond the point where the logo quad reaches texture column 1024.
      cover_edge -= 8 * s;
      if (scene_round(logo_slide) < 1) logo_slide = 0, stage = 5;
      break;
    default:
      break;
  }
}

// The cursors run one place past the stripes at each end (200 and -1): only
// the stripes that exist are cleared.
void scene_staged_stripes_step(bool tick, void (*stripe)(int k)) {
  // The low cursor clears even stripes downwards from 0 and the high one odd stripes upwards from
  // 199, so the cover opens from both ends in an interlaced pattern. Clearing comes before
  // drawing, and the cursors move only on a tick.
  if (stripe_low >= 0 && stripe_low < STAGED_STRIPES) stripe_flags[stripe_low] = 0;
  if (stripe_high >= 0 && stripe_high < STAGED_STRIPES) stripe_flags[stripe_high] = 0;
  if (stripe)
    for (int k = 0; k < STAGED_STRIPES; k++)
      if (stripe_flags[k]) stripe(k);
  if (!tick) return;
  stripe_low = stripe_low + 2 > STAGED_STRIPES ? STAGED_STRIPES : stripe_low + 2;
  // After stripe 1 the high cursor becomes -1; the next tick ends the stage, by which time both
  // halves are cleared.
  if (stripe_high <= 0)
    stage = 6;
  else
    stripe_high -= 2;
}

void scene_staged_put_glyph(int x, int y, int column, int line, int glyph) {
  if (glyph < 0 || glyph >= STAGED_GLYPHS) return;
  for (int r = 0; r < 8; r++)
    for (int c = 0; c < 8; c++) {
      const int X = x + 8 * column + c;
      // Columns past the right edge are dropped, so an overlong line is cut and does not wrap.
      if (X >= 640) continue;
      if (staged_data->font[r * STAGED_SHEET_W + 8 * glyph + c])
        rgba_put(PAGE, X, y + line + r, 238, 238, 238, 255);
      else
        rgba_put(PAGE, X, y + line + r, 0, 0, 0, 0);
    }
}

void scene_staged_curtain_step(bool tick) {
  if (!tick) return;
  // The sweep is over: the cursors return to their start values for the next page and typing may
  // begin.
  if (curtain_a > 200) {
    curtain_a = 0, curtain_b = 201;
    curtain_active = 0;
    page_dirty = 1;
    return;
  }
  curtain_a += 2;
  // One cursor clears even rows downwards from 2, the other odd rows upwards from 199. The upward
  // one finally stops at 0, the row the first cursor does not visit.
  curtain_b = curtain_b - 2 < 0 ? 0 : curtain_b - 2;
  rgba_clear_rect(PAGE, 0, curtain_a % 256, 640, curtain_a % 256 + 1);
  rgba_clear_rect(PAGE, 0, curtain_b, 640, curtain_b + 1);
  page_dirty = 1;
}

void scene_staged_typer(bool tick) {
  // While a finished page is held, nothing is typed or wiped. scene_staged_hold then turns the
  // curtain on, and typing resumes after it.
  if (busy) return;
  if (curtain_active) {
    scene_staged_curtain_step(tick);
    return;
  }
  if (!tick) return;
  const char c = page_starts[page_index][text_position];
  // page_index moves on at once, although the old page stays visible until the hold and the
  // curtain are over.
  if (c == '@' || c == '\0') {
    typer_column = line_offset = text_position = 0;
    curtain_active = 0;
    busy = 1;
    page_index = (page_index + 1) % page_count;
    shell_timer_start();
  } else if (c == '~') {
    // A line break takes a tick of its own, like a character.
    typer_column = 0;
    text_position++;
    line_offset += 8;
  } else {
    scene_staged_put_glyph(typer_x, typer_y, typer_column, line_offset, (unsigned char)c - 32);
    typer_column++;
    text_position++;
    page_dirty = 1;
  }
}

void scene_staged_setup() {
  // Both buffers must be zeroed before the pictures are loaded, because the conversion leaves
  // transparent pixels unwritten.
  memset(page_buffer, 0, sizeof page_buffer);
  memset(picture_buffer, 0, sizeof picture_buffer);
  const double pi = 3.14159265358979323846;
  // The entries run from 1 to 63, so the sum used by wave_logo stays positive.
  for (int k = 0; k < 512; k++) wobble_table[k] = (int)std::lround(32.0 + 31.0 * std::sin(2.0 * pi * k / 512.0));
  find_pages();
  stage = 0;
  clear_r = 17, clear_g = 34, clear_b = 51;
  frame_top = 172, frame_bottom = 332, frame_gap = 150;
  bar_slide = 0, logo_slide = 640, cover_edge = 250, tag_slide = 0;
  tag_row = 478;
  stripe_low = 0, stripe_high = 199;
  typer_column = line_offset = text_position = page_index = 0;
  typer_x = 80, typer_y = 56;
  accumulator = 0.0f;
  curtain_a = 0, curtain_b = 201, curtain_active = 0, busy = 0;
  wobble_p1 = wobble_p2 = 0.0f;
  page_dirty = 1;
  scene_staged_load_pictures();
  centre_x = (window_width - 640) / 2;
  centre_y = (window_height - 512) / 2;
  // Full screen has no margin and less height, so the tag moves up to end at 450 + 24 = 474
  // instead of 502, and the text starts 14 texels higher.
  if (fullscreen) centre_x = centre_y = 0, tag_row = 478 - 28, typer_y = 56 - 14;
}

void scene_init() {
  if (!music_off) xm_play(staged_data->module, staged_data->module_size, 1);
  shell_create_textures();
  scene_staged_setup();
}

int scene_draw() {
  glClearColor(clear_r / 255.0f, clear_g / 255.0f, clear_b / 255.0f, 1.0f);
  glClearDepth(1.0);
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDepthFunc(GL_LEQUAL);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  // The accumulator runs only from stage 5 on; the earlier stages scale their movement by
  // frame_speed directly.
  const bool tick = stage >= 5 ? scene_staged_tick() : false;
  // Typing before the upload below lets a new character appear in the same frame.
  if (stage == 6) scene_staged_typer(tick);

  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glEnable(GL_ALPHA_TEST);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glBindTexture(GL_TEXTURE_2D, scene_textures[1]);
  if (picture_dirty) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, STAGED_BUFFER, STAGED_PICTURE_ROWS, GL_RGBA, GL_UNSIGNED_BYTE, picture_buffer);
    picture_dirty = 0;
  }
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  const float cx = (float)centre_x, cy = (float)centre_y;
  glBegin(GL_QUADS);
  if (stage >= 5) wave_logo();
  if (stage <= 3) {
    // Positions are cut to whole pixels. The frame is built from a top edge, texture row 189
    // stretched over the gap, and a bottom edge.
    const float w = bar_slide, h = (float)(int)frame_top, t = (float)(int)frame_bottom, g = (float)(int)frame_gap;
    textured(w, 184, w + 195, 189, cx, cy + h, cx + 390, cy + h + 10);
    textured(w, 189, w + 195, 190, cx, cy + h + 10, cx + 390, cy + h + g + 10);
    textured(w, 189, w + 195, 194, cx, cy + t, cx + 390, cy + t + 10);
  } else {
    const float u = logo_slide, v = tag_slide, tw = (float)staged_data->tag.width;
    textured(u, 0, u + 640, 56, cx, cy, cx + 640, cy + 112);
    textured(v, 194, v + tw, 206, cx + 640 - 2 * tw, cy + tag_row, cx + 640, cy + tag_row + 24);
  }
  glEnd();
  if (stage == 6) {
    glBindTexture(GL_TEXTURE_2D, scene_textures[0]);
    if (page_dirty) {
      glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, STAGED_BUFFER, STAGED_PAGE_ROWS, GL_RGBA, GL_UNSIGNED_BYTE, page_buffer);
      page_dirty = 0;
    }
    // The 200 page rows are doubled to 400 pixels over the wavy logo, which shows through wherever
    // the page is transparent.
    scene_textured_quad(640.0f / 1024.0f, 200.0f / 1024.0f, cx, cy + 112, cx + 640, cy + 512);
  }
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_ALPHA_TEST);
  glDisable(GL_BLEND);

  if (stage == 5) {
    glLineWidth(2.0f);
    glBegin(GL_QUADS);
    glColor4f(0.0f, 0.0f, 0.0f, 1.0f);
    // The step runs inside the open block because draw_stripe supplies only vertices.
    scene_staged_stripes_step(tick, draw_stripe);
    glEnd();
  } else if (stage < 6) {
    scene_staged_step(draw_dot);
  }

  glColor3ub((unsigned char)clear_r, (unsigned char)clear_g, (unsigned char)clear_b);
  // These quads use the background colour and must come last to mask what lies beneath. In the
  // first stages they hide everything above 184 and below 332, so the frame's edges, starting at
  // 172 and 332, seem to emerge from nowhere.
  if (stage <= 2) {
    scene_flat_quad(0, 0, (float)window_width, cy + 184);
    scene_flat_quad(0, cy + 332, (float)window_width, (float)window_height);
  } else if (stage == 4) {
    scene_flat_quad(cx - cover_edge + 640, 0, (float)window_width, cy + 112);
  }
  glFlush();
  return 1;
}

// Serves both pauses, the one before the bar and the one after a page. As the first also sets
// curtain_active, stage 6 opens with a sweep over the still empty page before typing starts.
void scene_staged_hold() {
  if (busy && shell_timer_elapsed(STAGED_PAGE_HOLD)) {
    busy = 0;
    curtain_active = 1;
  }
}

}  // namespace staged
