// The page text, its dots and their flight; the board's drift; the frame.
#include "checker.h"

#include <cmath>
#include <cstring>
#include <initializer_list>

#include "sc68host.h"
#include "scene_common.h"
#include "scene_frame.h"
#include "scene_lookup.h"
#include "wgl.h"

namespace checker {

// Shows text pages whose letters are built from flying dots over a drifting checkerboard.
// scene_checker_render_page draws the whole page into text_bitmap, scene_checker_make_dots turns
// one line of it into dot_targets, and scene_checker_dots_step moves dot_positions towards them,
// writing each landed dot into page_buffer, which scene_draw uploads. The flags next_line and done
// and the timer page_hold carry the sequence from line to line and page to page.
// scene_checker_ticks sets board_tick and dot_tick, and the two step functions clear them, so
// motion keeps to 1/60 s steps while drawing runs at the frame rate.
const CheckerData* checker_data = nullptr;

// A character's place here is its glyph number in the font sheet.
const char page_charset[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+-*=!/%?:.,><()|";
unsigned char checker_texture[64 * 64 * 4];
unsigned char page_buffer[CHECKER_PAGE_W * CHECKER_PAGE_H * 4];
// Holds 0 or 1 for each pixel of the finished page. It is never shown itself; it tells where the
// dots have to land.
unsigned char text_bitmap[CHECKER_PAGE_H][CHECKER_TEXT_W];
const char* text_pages[CHECKER_MAX_PAGES];
int line_x[CHECKER_MAX_PAGES][CHECKER_MAX_LINES];
int board_sine[256], dot_start_x[256], dot_start_y[256];
// Entry k flies to entry k of dot_targets. A landed dot is overwritten with CHECKER_LANDED, so the
// table must be refilled before another line uses it.
DotPair dot_positions[CHECKER_MAX_DOTS + 1];
DotPair dot_targets[CHECKER_MAX_DOTS + 1];
int dot_count;
int board_width, board_height;
int sine_index, accum_x, accum_y;
float board_u, board_v;
// active_count limits how many dots are in flight. Only setup resets it, so later lines start with
// the number already reached.
int page_index, line_index, active_count, next_line, done;
float page_hold;
int phase_x, phase_y;
int board_tick, dot_tick;
int page_dirty, board_dirty;
unsigned int board_texture, page_texture;
int music_off = 1;

namespace {

constexpr int WAVE_POSITIONS = 1401;  // the positions whose phases carry over to the next line
const RgbaBuffer PAGE = {page_buffer, CHECKER_PAGE_W, CHECKER_PAGE_H};
int page_count;
FrameTimer tick_timer;

// Gives the text row of a line. Row 0 means that the page has no such line, and row r starts at
// pixel row 9 * r - 5, so row 1 starts at 4.
int slot_of(int page, int line) { return checker_data->line_rows[page * CHECKER_SLOTS + line]; }

bool page_ends(char c) { return c == '\0' || c == '@'; }

void find_pages() {
  const int wanted = checker_data->page_count < CHECKER_MAX_PAGES ? checker_data->page_count : CHECKER_MAX_PAGES;
  page_count = scene_find_pages(checker_data->pages, '@', wanted, text_pages);
}

void make_tables() {
  const double pi = 3.14159265358979323846;
  for (int k = 0; k < 256; k++) {
    const double a = 2.0 * pi * k / 256.0;
    board_sine[k] = (int)std::lround(32767.0 * std::sin(a));
    // The start places span 0 to 351 across and 0 to 280 down, in page pixels before doubling.
    dot_start_x[k] = (int)std::floor(175.5 + 175.5 * std::cos(a) + 0.5);
    dot_start_y[k] = (int)std::lround(140.0 + 140.0 * std::cos(a));
  }
  board_sine[0] = board_sine[128] = 1;
}

// One coordinate's move toward its target: 1/16 of the distance and at least a pixel.
int closer(int at, int target) {
  // The shift rounds down, so a negative distance gets its least pixel from it and just a positive
  // one needs the added 1: 40 moves by 3, -40 by -3 and -1 by -1. The target is never overshot.
  const int d = target - at;
  return d == 0 ? at : at + (d > 0 ? 1 : 0) + (d >> 4);
}

int plotted_count;
int plotted[CHECKER_MAX_ACTIVE][2];

void plot_point(int x, int y) {
  // Points are collected during the step and drawn afterwards in one batch; those beyond the
  // array's size are dropped.
  if (plotted_count < CHECKER_MAX_ACTIVE) plotted[plotted_count][0] = x, plotted[plotted_count][1] = y, plotted_count++;
}

}  // namespace

void scene_checker_make_texture() {
  const int n = checker_data->board_texels;
  for (int y = 0; y < n; y++)
    for (int x = 0; x < n; x++) {
      // Bit 3 of x ^ y changes every 8 texels in either direction: (8, 0) is white and (8, 8) is
      // clear. Clear squares let the bands behind show, and white ones take the tint of the quad.
      const unsigned char v = ((x ^ y) & 8) ? 255 : 0;
      unsigned char* t = checker_texture + 4 * (y * n + x);
      t[0] = t[1] = t[2] = t[3] = v;
    }
  board_dirty = 1;
}

void scene_checker_init_pages() {
  for (int p = 0; p < page_count; p++) {
    int j = 0, chars = 0;
    for (const char* c = text_pages[p]; !page_ends(*c); c++) {
      if (*c != '~') {
        chars++;
        continue;
      }
      // Centres the line at 8 pixels a character: one that is 10 short of the full width starts at
      // 40. The position is stored at the closing '~', so a line needs that mark to get one.
      if (j < CHECKER_MAX_LINES) line_x[p][j] = (CHECKER_COLUMNS - chars) * 8 / 2;
      j++;
      chars = 0;
    }
  }
}

// The first 1401 positions carry their phases over to the next call; the
// positions beyond them (lines that light more dots) go on along the curve
// without changing where the next line's dots start.
void scene_checker_wave_table() {
  // Each call moves the start phases on by 93 and 242 (1401 * 5 and 1401 * 2, modulo 256), so
  // successive lines start from different points of the curve.
  for (int k = 0; k < WAVE_POSITIONS; k++) {
    phase_x = (phase_x + 5) % 256;
    phase_y = (phase_y + 2) % 256;
    dot_positions[k] = DotPair{dot_start_x[phase_x], dot_start_y[phase_y]};
  }
  int px = phase_x, py = phase_y;
  for (int k = WAVE_POSITIONS; k <= CHECKER_MAX_DOTS; k++) {
    px = (px + 5) % 256;
    py = (py + 2) % 256;
    dot_positions[k] = DotPair{dot_start_x[px], dot_start_y[py]};
  }
}

void scene_checker_put_glyph(int x_offset, int y_offset, int x, int row, int glyph) {
  if (glyph < 0 || glyph >= CHECKER_GLYPHS) return;
  for (int r = 0; r < CHECKER_GLYPH_H; r++)
    for (int c = 0; c < CHECKER_GLYPH_W; c++) {
      const int column = x_offset + x + c, y = y_offset + row + r;
      // Clipping by pixel lets a line wider than the page, which has a negative start, lose its
      // ends without harm to other rows.
      if (column < 0 || column >= CHECKER_TEXT_W || y < 0 || y >= CHECKER_PAGE_H) continue;
      text_bitmap[y][column] = checker_data->font[r * CHECKER_SHEET_W + glyph * CHECKER_GLYPH_W + c] ? 1 : 0;
    }
}

// Lines past the page's last row slot are not drawn.
void scene_checker_render_page() {
  // Clearing the page buffer removes the old page's landed dots. The new page is drawn in the
  // bitmap alone, so it stays unseen until its dots arrive.
  memset(page_buffer, 0, sizeof page_buffer);
  memset(text_bitmap, 0, sizeof text_bitmap);
  int j = 0, c = 0;
  for (const char* p = text_pages[page_index]; !page_ends(*p) && j < CHECKER_MAX_LINES; p++) {
    if (*p == '~') {
      j++, c = 0;
      continue;
    }
    // Row 0 ends the page here, as it does in scene_checker_dots_step, so both agree on the last
    // line.
    if (j >= CHECKER_SLOTS || slot_of(page_index, j) == 0) break;
    if (*p != ' ')
      scene_checker_put_glyph(0, 0, line_x[page_index][j] + 8 * c, slot_of(page_index, j) * 9 - 5,
                              scene_charset_index(*p, page_charset, CHECKER_ABSENT_GLYPH));
    // A space draws nothing but still takes its column.
    c++;
  }
  page_dirty = 1;
}

int scene_checker_make_dots(int line) {
  const int r0 = slot_of(page_index, line) * 9 - 5;
  int n = 0;
  // Going by columns puts the leftmost pixels first in the list. The dots are released in list
  // order, so the line fills from left to right.
  for (int x = 0; x < CHECKER_TEXT_W; x++)
    for (int r = 0; r < CHECKER_GLYPH_H; r++) {
      const int y = r0 + r;
      if (y >= 0 && y < CHECKER_PAGE_H && text_bitmap[y][x]) dot_targets[n++] = DotPair{x, y};
    }
  // The end marker is what stops the walk in scene_checker_dots_step; the arrays have one extra
  // entry for it.
  dot_targets[n] = DotPair{CHECKER_END_MARKER, CHECKER_END_MARKER};
  dot_count = n;
  return n;
}

void scene_checker_board_step() {
  // Without a new tick the board keeps its offsets, so a faster display does not make it drift
  // faster.
  if (!board_tick) return;
  board_tick = 0;
  const int i = sine_index;
  sine_index = i == 255 ? 0 : i + 1;
  accum_x += (board_sine[i] >> 6) + 32;
  // The index is a quarter turn ahead of the one for x, so the two swings together go round in a
  // curve, on top of the steady 32 and 16.
  accum_y += (board_sine[(i + 64) % 256] >> 6) + 16;
  // 128 units make a quarter texel: 1280 gives 10 * 0.25 = 2.5. The offset wraps after 16 texels,
  // exactly one period of the pattern, so no jump shows.
  board_u = (float)((accum_x >> 7) % 64) * 0.25f;
  board_v = (float)((accum_y >> 7) % 64) * 0.25f;
}

void scene_checker_dots_step(void (*plot)(int x, int y)) {
  // A running hold comes first, then the change to the next line, then the flight. The hold counts
  // down by the frame speed, not by ticks.
  if (page_hold > 0.0f) {
    page_hold -= frame_speed;
    if (page_hold > 0.0f) return;
    page_hold = 0.0f;
    page_index = (page_index + 1) % page_count;
    line_index = 0;
    // The page must be drawn before its dots are made, since the targets are read from the bitmap.
    scene_checker_render_page();
    scene_checker_wave_table();
    scene_checker_make_dots(0);
    next_line = done = 0;
    if (!checker_data->draw_on_page_switch) return;
  } else if (next_line) {
    next_line = 0;
    line_index++;
    if (line_index >= CHECKER_SLOTS || slot_of(page_index, line_index) == 0) {
      // The last line is complete, so the page now stays for the hold; the switch happens in the
      // branch above when it runs out.
      page_hold = CHECKER_PAGE_HOLD;
      return;
    }
    scene_checker_make_dots(line_index);
    scene_checker_wave_table();
    done = 0;
  } else if (done) {
    return;
  }

  int counted = 0, k = 0, reached = 0;
  for (;; k++) {
    const DotPair t = dot_targets[k];
    if (t.x == CHECKER_END_MARKER && t.y == CHECKER_END_MARKER) {
      reached = 1;
      break;
    }
    DotPair& d = dot_positions[k];
    // Landed dots are passed over without being counted, so each landing frees a place for the
    // next waiting dot.
    if (d.x == CHECKER_LANDED && d.y == CHECKER_LANDED) continue;
    if (counted == active_count) break;
    counted++;
    // Arrival is tested before the move, so a dot is plotted at its target first and is put into
    // the page in a later call.
    if (d.x == t.x && d.y == t.y) {
      d = DotPair{CHECKER_LANDED, CHECKER_LANDED};
      // The 4 matches the plot below: page pixel t.x + 4 is drawn doubled at 2 * t.x + 8, right
      // where the flying point stood.
      rgba_put(PAGE, t.x + 4, t.y, 255, 255, 255, 255);
      page_dirty = 1;
      continue;
    }
    // Dots are plotted in every call but move only on a tick, so they do not flicker between
    // ticks.
    if (dot_tick) d.x = closer(d.x, t.x), d.y = closer(d.y, t.y);
    if (plot) plot(centre_x + 2 * d.x + 9, 2 * d.y + 121);
  }
  // The end was reached with no dot left in flight, so the next call opens the following line.
  if (reached && counted == 0) next_line = done = 1;
  // While dots are still waiting, 8 more may start per tick: 8, 16, 24 and so on up to the limit.
  if (!reached && dot_tick) active_count = active_count + 8 > CHECKER_MAX_ACTIVE ? CHECKER_MAX_ACTIVE : active_count + 8;
  dot_tick = 0;
}

void scene_checker_setup() {
  make_tables();
  // The pages must be found before scene_checker_init_pages and scene_checker_render_page walk
  // them.
  find_pages();
  board_width = 360;
  board_height = 288;
  centre_x = centre_y = 0;
  // The wider board adds 40 page pixels, which is 80 on screen, and half of that centres the text.
  if (fullscreen) board_width = 400, board_height = 300, centre_x = (400 - 360) * 2 / 2;
  sine_index = accum_x = accum_y = 0;
  board_u = board_v = 0.0f;
  page_index = line_index = active_count = next_line = done = 0;
  page_hold = 0.0f;
  phase_x = phase_y = 0;
  board_tick = dot_tick = 0;
  scene_checker_make_texture();
  scene_checker_init_pages();
  scene_checker_wave_table();
  scene_checker_render_page();
  scene_checker_make_dots(0);
}

static void create_textures() {
  glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
  glShadeModel(GL_FLAT);
  glEnable(GL_DEPTH_TEST);
  const int n = checker_data->board_texels;
  glGenTextures(1, &board_texture);
  glBindTexture(GL_TEXTURE_2D, board_texture);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // The board's coordinates go far beyond 1, so the texture has to repeat.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexImage2D(GL_TEXTURE_2D, 0, 4, n, n, 0, GL_RGBA, GL_UNSIGNED_BYTE, checker_texture);
  glGenTextures(1, &page_texture);
  glBindTexture(GL_TEXTURE_2D, page_texture);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  // Only storage is reserved here; the page is smaller than the texture and scene_draw uploads it
  // when page_dirty is set.
  glTexImage2D(GL_TEXTURE_2D, 0, 4, 512, 512, 0, GL_RGBA, GL_UNSIGNED_BYTE, NULL);
}

void scene_init() {
  sc68host_start(checker_data->tune, checker_data->tune_size);
  scene_checker_setup();  // the board texture's texels first
  create_textures();
}

static void draw_board() {
  scene_checker_board_step();
  glBindTexture(GL_TEXTURE_2D, board_texture);
  const int n = checker_data->board_texels;
  if (board_dirty) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, n, n, GL_RGBA, GL_UNSIGNED_BYTE, checker_texture);
    board_dirty = 0;
  }
  static const int TINTS[3][3] = {{0, 136, 136}, {136, 85, 119}, {68, 85, 138}};
  // The strips are 0 to 118, 120 to 456 and 458 downwards, the same edges as the colour bands in
  // scene_draw.
  const float rows[3][2] = {{0.0f, 59 * 0.25f * 8}, {(59 + 1) * 2.0f, 228 * 2.0f}, {(228 + 1) * 2.0f, board_height * 8.0f}};
  const float x1 = board_width * 8.0f;
  // One texel covers 8 pixels, so a square is 64 pixels wide. All three strips use the same
  // mapping, so the pattern runs on across the gaps.
  auto texel = [n](float p, float offset) { return (p / 8.0f + offset) / (float)n; };
  glBegin(GL_QUADS);
  for (int b = 0; b < 3; b++) {
    glColor3ub((unsigned char)TINTS[b][0], (unsigned char)TINTS[b][1], (unsigned char)TINTS[b][2]);
    const float y0 = rows[b][0], y1 = rows[b][1];
    scene_rect_vertices(texel(0, board_u), texel(y0, board_v), texel(x1, board_u), texel(y1, board_v), 0, y0, x1, y1);
  }
  glEnd();
}

int scene_draw() {
  scene_reset_frame(SCENE_RESET_STATES_THEN_CLEAR);
  glBegin(GL_QUADS);
  scene_band_vertices(0, 118, 0, 85, 85);
  scene_band_vertices(120, 456, 102, 51, 85);
  scene_band_vertices(458, window_height, 34, 51, 102);
  glEnd();
  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glEnable(GL_ALPHA_TEST);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  draw_board();
  glBindTexture(GL_TEXTURE_2D, page_texture);
  if (page_dirty) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, CHECKER_PAGE_W, CHECKER_PAGE_H, GL_RGBA, GL_UNSIGNED_BYTE, page_buffer);
    page_dirty = 0;
  }
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  // 360 by 170 page pixels are stretched to 720 by 340, a doubling that the dot positions copy.
  scene_textured_quad(360.0f / 512.0f, 170.0f / 512.0f, (float)centre_x, (float)(centre_y + 120),
                      (float)(centre_x + 720), (float)(centre_y + 460));
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_ALPHA_TEST);
  glDisable(GL_BLEND);

  plotted_count = 0;
  // The dots move after the page has been uploaded, so one that lands now appears in the page from
  // the next frame on.
  scene_checker_dots_step(plot_point);
  glPointSize(2.0f);
  glBegin(GL_POINTS);
  glColor3ub(255, 255, 255);
  for (int i = 0; i < plotted_count; i++) glVertex2i(plotted[i][0], plotted[i][1]);
  glEnd();

  glLineWidth(1.0f);
  glBegin(GL_LINES);
  glColor3ub(0, 0, 0);
  // Black lines mark the seams between the colour bands.
  for (int y : {118, 456}) glVertex2i(0, y), glVertex2i(window_width, y);
  glEnd();
  glFlush();
  return 1;
}

void scene_checker_start_ticks() { shell_timer_start(tick_timer); }

void scene_checker_ticks() {
  // Set before the tick test, so it holds for every frame and not just for those with a tick.
  if (checker_data->plain_speed) frame_speed = (float)(design_refresh * frame_time * refresh_ratio);
  if (!shell_timer_elapsed(tick_timer, 0.016666668f)) return;
  // Two flags, because the board and the dots each clear their own. A flag cannot count, so a long
  // frame still makes a single step.
  board_tick = dot_tick = 1;
  shell_timer_start(tick_timer);
}

}  // namespace checker
