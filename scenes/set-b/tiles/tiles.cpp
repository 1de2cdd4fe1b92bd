// The two phases and their fades, the flip cells, the typer and its curtain,
// and the frame.
#include "tiles.h"

#include <cstdlib>
#include <cstring>

#include "scene_common.h"
#include "scene_frame.h"
#include "scene_lookup.h"
#include "scene_random.h"
#include "wgl.h"
#include "win32.h"
#include "xm.h"

namespace tiles {

// Runs a logo phase and then a picture phase, in which a typed text, rising flip cells and the
// pictures share one 512 x 512 buffer and texture. scene_tiles_ticks turns elapsed time into
// cell_ticks and type_ticks, which the cell and type steps use up during scene_draw.
// scene_tiles_fades moves the layer's alpha and, when the logo has gone, switches phase. A click
// requests a fade-out, and scene_tiles_ended holds the end back until that fade is over.
const TilesData* tiles_data = nullptr;

const char tiles_charset[] = "abcdefghijklmnopqrstuvwxyz.?!-:()0123456789 +'=,  ";
unsigned char pixel_buffer[512 * 512 * 4];
int initial_upload, text_dirty;
FlipCell cells[TILES_CELLS];
int speed_cycle;
int logo_phase, fade_in_flag, fade_out_request, logo_hold;
float logo_alpha, picture_alpha, cell_ticks, type_ticks, type_threshold, music_level;
int page_index, char_index, pen_x, line, hold_flag, hold_count, wipe_flag, wipe_top, wipe_bottom;
FrameTimer hold_timer;

namespace {

// Rows 0 to 119 hold the typed text; the pictures start at 120, the logo at 184, the cell frames
// at 236 and the black bar at 252. The texture coordinates in scene_draw rely on these rows.
const RgbaBuffer BUFFER = {pixel_buffer, 512, 512};
const unsigned char FONT_COLOURS[4][3] = {{0, 0, 0}, {255, 255, 255}, {204, 187, 170}, {119, 102, 102}};
FrameTimer tick_timer;
const char* page_starts[TILES_MAX_PAGES];
int page_count;

// Colour 0 and indexes past the palette are skipped, so those pixels keep the transparent zero of
// the cleared buffer.
void convert(const TilesPicture& p, int x0, int y0) {
  for (int y = 0; y < p.height; y++)
    for (int x = 0; x < p.width; x++) {
      const int i = p.pixels[y * p.width + x];
      if (i == 0 || i >= p.colours) continue;
      const unsigned char* c = p.palette + 3 * i;
      rgba_put(BUFFER, x0 + x, y0 + y, c[0], c[1], c[2], 255);
    }
}

// At least one page has to be found, because the typer takes its page index modulo page_count.
void find_pages() {
  const int wanted = tiles_data->page_count < TILES_MAX_PAGES ? tiles_data->page_count : TILES_MAX_PAGES;
  page_count = scene_find_pages(tiles_data->pages, '#', wanted, page_starts);
}

// A page ends at its '#' (or the text's NUL).
char page_char(int page, int index) {
  const char c = page_starts[page][index];
  return c == '#' ? '\0' : c;
}

}  // namespace

int scene_tiles_random() {
  scene_rand();
  return scene_rand() % 255;
}

void scene_tiles_spawn_cell(int i, int random_y) {
  FlipCell& c = cells[i];
  int a = scene_tiles_random() + scene_tiles_random() - 80;
  // Sums run from -80 to 428; halving those above 290 and dropping the sign leaves x within 0 to
  // 290, so a 16-wide cell stays inside 320.
  if (a > 290) a /= 2;
  c.x = std::abs(a);
  if (random_y) {
    c.y = scene_tiles_random();
    // Folds y into 50 to 200: 254 becomes 174, and 10 becomes 60.
    if (c.y > 200) c.y -= 80;
    if (c.y < 50) c.y += 50;
  } else {
    c.y = 200;
  }
  c.speed = (speed_cycle + 1) % 7;
  speed_cycle = c.speed;
  c.frame = 0;
}

// A fade-out takes over from a fade-in that still runs: the two would cancel
// out, and the layer would never go.
void scene_tiles_fades() {
  const float step = 0.01f * frame_speed;
  if (fade_out_request) fade_in_flag = 0;
  // The layer is chosen once on entry, so a phase switch further down does not touch the new
  // layer's alpha in the same call.
  float& alpha = logo_phase ? logo_alpha : picture_alpha;
  if (fade_in_flag) {
    alpha += step;
    if (alpha >= 1.0f) {
      alpha = 1.0f;
      fade_in_flag = 0;
      if (logo_phase) {
        logo_hold = 1;
        shell_timer_start(hold_timer);
      }
    }
  }
  if (fade_out_request) {
    alpha -= step;
    if (alpha <= 0.0f) {
      alpha = 0.0f;
      fade_out_request = 0;
      // The end of the logo's fade-out starts the pictures' fade-in; in the picture phase a
      // finished fade-out just clears its request.
      if (logo_phase) fade_in_flag = 1, logo_phase = 0;
    }
  }
}

void scene_tiles_cells_step() {
  if (cell_ticks < 1.0f) return;
  cell_ticks = 0.0f;
  for (int i = 0; i < TILES_CELLS; i++) {
    FlipCell& c = cells[i];
    const int s = c.speed;
    // A cell rises while y is above 91 - 7 * speed and gains one speed unit after eight steps, so
    // faster cells get higher before flipping. From y 200 at speed 2, eight steps lead to 184 and
    // speed 3. Once flipping, y and speed stay put until the respawn.
    if (c.y - s > 91 - 8 * s) {
      if (--c.rise == 0) c.rise = 8, c.speed = s + 1;
      c.y -= s;
    } else if (--c.flip == 0) {
      c.flip = 2;
      if (++c.frame == TILES_FLIP_FRAMES) {
        c.frame = 0;
        scene_tiles_spawn_cell(i, 0);
      }
    }
  }
}

// Glyph pixels outside the text area are left out: a page of more lines than
// the area holds would otherwise write into the pictures below it.
void scene_tiles_put_glyph(int x, int y, int glyph) {
  if (glyph < 0 || glyph >= TILES_GLYPHS) return;
  for (int r = 0; r < TILES_GLYPH_H; r++)
    for (int c = 0; c < TILES_GLYPH_W; c++) {
      const int X = x + c, Y = y + r;
      if (X < 0 || X >= TILES_TEXT_W || Y < 0 || Y >= TILES_TEXT_H) continue;
      const int v = tiles_data->font[r * TILES_SHEET_W + 16 * glyph + c];
      if (v > 0 && v < 4)
        rgba_put(BUFFER, X, Y, FONT_COLOURS[v][0], FONT_COLOURS[v][1], FONT_COLOURS[v][2], 255);
      else
        rgba_put(BUFFER, X, Y, 0, 0, 0, 0);
    }
}

// The top edge clears even rows downwards while the bottom edge clears odd rows upwards, so the
// two interlace and cross. After 60 steps, 0 to 118 and 119 to 1, all 120 rows are empty.
void scene_tiles_curtain_step() {
  if (wipe_top == 118 || wipe_bottom == 1) wipe_flag = 0;
  if (wipe_top < TILES_TEXT_H) rgba_clear_rect(BUFFER, 0, wipe_top, TILES_TEXT_W, wipe_top + 1);
  if (wipe_bottom >= 0) rgba_clear_rect(BUFFER, 0, wipe_bottom, TILES_TEXT_W, wipe_bottom + 1);
  wipe_top += 2;
  if (wipe_top >= 120) wipe_top = 120, wipe_flag = 0;
  wipe_bottom -= 2;
  if (wipe_bottom <= 0) wipe_bottom = 1, wipe_flag = 0;
  text_dirty = 1;
}

// Does one action per call once enough ticks have gathered: hold, wipe or type a character. Hold
// and wipe are tested first, so the next page is not read until the old one is gone.
void scene_tiles_type_step() {
  if (type_ticks < type_threshold) return;
  type_ticks = 0.0f;
  // Back to one tick before the character is read, so that a pause lasts for a single wait.
  type_threshold = 1.0f;
  if (hold_flag) {
    if (hold_count > 0) {
      hold_count--;
      return;
    }
    hold_flag = 0;
    wipe_flag = 1;
    scene_tiles_curtain_step();
    return;
  }
  if (wipe_flag) {
    scene_tiles_curtain_step();
    return;
  }
  const char c = page_char(page_index, char_index);
  if (c == '\0') {
    // The index moves on while the finished page is still on screen; it stays for 150 more steps,
    // at least three seconds with ticks of 0.02 s.
    page_index = (page_index + 1) % page_count;
    pen_x = line = char_index = 0;
    wipe_top = 0, wipe_bottom = 119;
    hold_count = 150, hold_flag = 1;
    text_dirty = 1;
    return;
  }
  if (c == '~') {
    line++, pen_x = 0;
  } else if (c == 'H') {
    pen_x += 6;
  } else if (tiles_data->pause_char && c == tiles_data->pause_char) {
    // 320 ticks of 0.02 s hold the typing for at least 6.4 seconds.
    type_threshold = 320.0f;
    line++;
  } else {
    scene_tiles_put_glyph(pen_x, 12 * line, scene_charset_index(c, tiles_charset, TILES_ABSENT_GLYPH));
    pen_x += c == '.' ? 6 : 12;
    text_dirty = 1;
  }
  char_index++;
}

void scene_tiles_setup() {
  memset(pixel_buffer, 0, sizeof pixel_buffer);
  centre_x = (window_width - 640) / 2;
  centre_y = (window_height - 512) / 2;
  if (fullscreen) centre_x = centre_y = 0;
  // The fixed seed gives the same starting cells on each run.
  scene_srand(1);
  find_pages();
  const TilesData* d = tiles_data;
  convert(d->top, 0, 120);
  convert(d->corner, 320, 120);
  convert(d->logo, 0, 184);
  convert(d->cells, 0, 236);
  // Opaque black, stretched by scene_draw into the strips that hide the lower edge.
  for (int y = 252; y < 282; y++)
    for (int x = 0; x < 320; x++) rgba_put(BUFFER, x, y, 0, 0, 0, 255);
  speed_cycle = 1;
  for (int i = 0; i < TILES_CELLS; i++) {
    cells[i].rise = 8, cells[i].flip = 2;
    scene_tiles_spawn_cell(i, 1);
  }
  speed_cycle = 1;
  initial_upload = text_dirty = 1;
  logo_phase = fade_in_flag = 1;
  fade_out_request = logo_hold = 0;
  logo_alpha = picture_alpha = 0.0f;
  cell_ticks = type_ticks = 0.0f;
  type_threshold = 1.0f;
  music_level = 64.0f;
  page_index = char_index = pen_x = line = hold_flag = hold_count = wipe_flag = 0;
  wipe_top = 0, wipe_bottom = 119;
}

void scene_init() {
  xm_set_volume(64);
  xm_play(tiles_data->module, tiles_data->module_size, 1);
  shell_create_textures();
  scene_tiles_setup();
}

int scene_draw() {
  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  // Typing waits for the picture phase, so no text is spent behind the logo.
  if (!logo_phase) scene_tiles_type_step();
  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glBindTexture(GL_TEXTURE_2D, scene_textures[0]);
  // The first upload takes 256 rows, enough for the two bar rows drawn from 252; later ones need
  // just the text rows.
  if (initial_upload) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 512, 256, GL_RGBA, GL_UNSIGNED_BYTE, pixel_buffer);
    initial_upload = 0;
  } else if (text_dirty) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 512, TILES_TEXT_H, GL_RGBA, GL_UNSIGNED_BYTE, pixel_buffer);
    text_dirty = 0;
  }
  const float cx = (float)centre_x, cy = (float)centre_y;
  // Kept because scene_tiles_fades may end the logo phase in mid-frame; the cells then wait for
  // the next frame, when the pictures are drawn too.
  const int was_logo = logo_phase;
  glBegin(GL_QUADS);
  if (logo_phase) {
    const float lx = fullscreen ? 0.0f : (float)((window_width - 704) / 2);
    const float w = fullscreen ? 640.0f : 704.0f, h = fullscreen ? 94.0f : 104.0f;
    glColor4f(1.0f, 1.0f, 1.0f, logo_alpha);
    scene_rect_vertices(0.0f, 184 / 512.0f, 0.6875f, 236 / 512.0f, lx, cy + 144, lx + w, cy + 144 + h);
  } else {
    glColor4f(1.0f, 1.0f, 1.0f, picture_alpha);
    scene_rect_vertices(0.0f, 120 / 512.0f, 0.625f, 184 / 512.0f, cx, cy, cx + 640, cy + 128);
    scene_rect_vertices(0.0f, 0.0f, 0.625f, 120 / 512.0f, cx, cy + 160, cx + 640, cy + 400);
    scene_rect_vertices(0.625f, 120 / 512.0f, 0.703125f, 127 / 512.0f, cx + 560, cy + 386, cx + 640, cy + 400);
  }
  glEnd();
  scene_tiles_fades();
  if (!was_logo) {
    scene_tiles_cells_step();
    glBegin(GL_QUADS);
    // No colour is set here, so the cells keep the picture_alpha given above and fade with the
    // pictures.
    for (const FlipCell& c : cells) {
      const float u = 16.0f * c.frame, x = cx + 2 * c.x, y = cy + 2 * c.y;
      scene_rect_vertices(u / 512.0f, 236 / 512.0f, (u + 16) / 512.0f, 252 / 512.0f, x, y + 10, x + 32, y + 42);
    }
    glEnd();
    glBegin(GL_QUADS);
    // Fifteen strips of 4 lines darken downwards over the cells: alpha is 0.13 at k = 1, 0.93 at k
    // = 7 and full from k = 8. Cells respawned at y 200 therefore emerge from black.
    for (int k = 1; k <= 15; k++) {
      glColor4f(1.0f, 1.0f, 1.0f, 2.0f * k / 15.0f);
      scene_rect_vertices(0.0f, 252 / 512.0f, 0.625f, 254 / 512.0f, cx, cy + 394 + 4 * k, cx + 640, cy + 398 + 4 * k);
    }
    glEnd();
  }
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_BLEND);
  glFlush();
  return 1;
}

void scene_tiles_start_ticks() { shell_timer_start(tick_timer); }

void scene_tiles_ticks() {
  // One poll adds at most one tick and drops the time left over, so polls 16 ms apart give a tick
  // on every second one.
  if (shell_timer_elapsed(tick_timer, 0.02f)) {
    cell_ticks += 1.0f;
    type_ticks += 1.0f;
    shell_timer_start(tick_timer);
  }
  if (logo_hold && shell_timer_elapsed(hold_timer, TILES_LOGO_HOLD)) {
    logo_hold = 0;
    // A click may already have sent the logo away during the hold; without this test the late
    // timer would fade out the pictures.
    if (logo_phase) fade_out_request = 1;
  }
  // After a click the music falls to silence; the player is never given a
  // level below 0 (it would take it as full volume).
  if (exit_requested) {
    // At speed 1 silence comes after 64 frames, before a full fade-out of about 100.
    music_level -= frame_speed;
    if (music_level < 0.0f) music_level = 0.0f;
    xm_set_volume((int)music_level);
  }
}

void scene_tiles_message(UINT message, WPARAM, LPARAM) {
  if (message == WM_LBUTTONDOWN) fade_out_request = 1;
}

// The click's fade-out request must be in place when exit_requested is first tested, or the loop
// would end without a fade.
int scene_tiles_ended() { return exit_requested && !fade_out_request; }

}  // namespace tiles
