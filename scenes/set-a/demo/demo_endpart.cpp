// Demo part 11, the end part: a logo that flashes in, a grid of colour cells whose
// colours run through the gradient, and text pages whose lines slide in from
// alternate sides. The demo stays here until the user leaves.
#include <cstring>

#include "demo.h"
#include "demo_parts.h"
#include "wgl.h"

namespace demo {

// Each drawn frame runs endpart_step first and then paints the state it leaves behind. The first
// call sets up the tables and page 0; after that the logo fade, the grid refills and the text run
// side by side, except that the text waits until the fade has stopped and grid_ready is set. A
// page is printed once into the work buffer, and sliding its lines only moves the window that the
// draw code reads from there.
EndpartState endpart;

static const int LOGO_WIDTH = 320, LOGO_HEIGHT = 81, LOGO_COLOURS = 32;
static const int GRADIENT_FIRST = 90, GRADIENT_LAST = 314;  // colour-table entries holding the gradient
static const int TEXT_ROW = 81, LINE_WIDTH = 240;

void endpart_reset() {
  std::memset(&endpart, 0, sizeof endpart);
  endpart.flashing_up = 1;
  endpart.level = 255;
}

static void build_colour_table() {
  std::memset(endpart.colour_table, 0, sizeof endpart.colour_table);
  // Entries below GRADIENT_FIRST keep the zero from the memset, so the grid is black until its
  // start index has climbed far enough to reach the gradient.
  for (int i = 0; i < GRADIENT_ENTRIES; i++) scene_demo_amiga_rgb(title->gradient, i, endpart.colour_table[GRADIENT_FIRST + i]);
}

// A cell copies six consecutive table entries, beginning at its row's start plus its column. With
// grid_start 1, rows 1 to 18 start at entries 1 to 18, so colours line up diagonally, and the next
// refill begins at 2, which moves the pattern one cell to the left. Row 0 reads from entry 0 every
// time, gets no further than entry 35 and stays black.
void endpart_refill_grid() {
  EndpartState& e = endpart;
  int b = 0, a = e.grid_start, i = a;
  for (int r = 0; r < GRID_ROWS; r++) {
    for (int c = 0; c < GRID_COLUMNS; c++) {
      std::memcpy(e.grid[r][c], e.colour_table[b], sizeof e.grid[r][c]);
      b = b + 1 > GRADIENT_LAST ? 0 : b + 1;
    }
    // With grid_start 162 the last row has a = 180, so i becomes 135 and the next start is 118
    // instead of 163. From then on the starts loop through 118 to 162, a cycle of 45 refills.
    // Counting up from 0, this first happens on refill 163, which also lets the text begin.
    if (a >= 180) {
      i = 135;
      e.grid_ready = 1;
    } else {
      i = a;
    }
    if (r != GRID_ROWS - 1) {
      b = a;
      a = i + 1;
    }
  }
  e.grid_start = i - 17 < 0 ? 1 : i - 17;
  e.refills++;
}

void endpart_load_page(int k) {
  EndpartState& e = endpart;
  e.page = k;
  e.lines_in = 0;
  e.hold_armed = 0;
  const char* text = title->end_pages[k];
  for (int line = 0; line < END_LINES; line++) {
    // Even lines are printed from x = 240 and odd ones from x = 0, so each begins outside its
    // 240-pixel window. Raising an even position to 240 brings the text in from the right;
    // lowering an odd one to 0 brings it in from the left.
    e.positions[line] = line % 2 ? (float)LINE_WIDTH : 0.0f;
    for (int column = 0; column < END_COLUMNS; column++)
      scene_demo_white_glyph(LINE_WIDTH - scene_round(e.positions[line]) + 16 * column, TEXT_ROW + 16 * line,
                             scene_demo_charset_index(text[line * END_COLUMNS + column]));
  }
  work_dirty = 1;
}

void endpart_text_step() {
  EndpartState& e = endpart;
  if (!hold_over) {
    if (e.lines_in < END_LINES) {
      float& p = e.positions[e.lines_in];
      if (e.lines_in % 2 == 0) {
        p += 4.0f * frame_speed;
        if (scene_round(p) >= LINE_WIDTH) {
          p = (float)LINE_WIDTH;
          e.lines_in++;
        }
      } else {
        p -= 4.0f * frame_speed;
        if (scene_round(p) <= 0) {
          p = 0;
          e.lines_in++;
        }
      }
    } else if (!e.hold_armed) {
      e.hold_armed = 1;
      scene_demo_arm_hold(150);
    }
    return;
  }
  if (!scene_demo_take_tick(1.0f)) return;
  if (wipe_active) {
    scene_demo_wipe_step(480, 40, 0, TEXT_ROW, 1, 1);
    return;
  }
  // Loading a page also clears lines_in and hold_armed, so dropping hold_over is all that is
  // needed to return to the sliding branch.
  hold_over = 0;
  endpart_load_page((e.page + 1) % END_PAGES);
}

static void endpart_setup() {
  scene_clear_work_buffer();
  background_rgb[0] = background_rgb[1] = background_rgb[2] = 0;
  // The reset zeroes the whole state, so it must come before the colour table and the first page
  // are filled in.
  endpart_reset();
  demo_ticks = 0;
  hold_running = hold_over = 0;
  wipe_active = wipe_row = 0;
  hold_time = 150;
  build_colour_table();
  endpart_load_page(0);
}

static void draw_grid() {
  const EndpartState& e = endpart;
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_ALPHA_TEST);
  glDisable(GL_BLEND);
  glLineWidth(2);
  glBegin(GL_LINES);
  for (int r = 0; r < layout->grid_rows; r++)
    for (int c = 0; c < GRID_COLUMNS; c++)
      for (int j = 0; j < 6; j++) {
        const unsigned char* colour = e.grid[r][c][j];
        float x = (float)(centre_x + 64 + 16 * c);
        float y = (float)(166 + 12 * r + 2 * j + layout->grid_offset);
        glColor3ub(colour[0], colour[1], colour[2]);
        glVertex2f(x, y);
        glVertex2f(x + 16, y);
      }
  glEnd();
}

void endpart_step() {
  if (first_entry[HANDLER_ENDPART]) {
    first_entry[HANDLER_ENDPART] = 0;
    endpart_setup();
  }
  EndpartState& e = endpart;
  if (e.flashing_up || e.fading_down)
    scene_demo_fade_picture(e.logo_palette, title->end_logo.palette, title->end_logo.pixels, &e.fading_down,
                            &e.flashing_up, &e.level, LOGO_WIDTH, LOGO_HEIGHT, 0, 0, LOGO_COLOURS, 0);
  if (part11_ticks >= 1.0f) {
    // Any surplus above one tick is dropped, so a slow frame still gives a single refill.
    part11_ticks = 0;
    endpart_refill_grid();
  }
  if (!e.flashing_up && !e.fading_down && e.grid_ready) endpart_text_step();
}

void scene_endpart_draw() {
  endpart_step();
  const EndpartState& e = endpart;
  draw_grid();

  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  scene_demo_upload_work(177);
  const float t = 1.0f / 512.0f;
  const float top = (float)layout->logo_top;
  glColor4f(1, 1, 1, 1);
  scene_demo_quad(0, 0, 0.625f, 0.15820313f, (float)centre_x, top, (float)centre_x + 640, top + 162);
  const float left = (float)((window_width - 480) / 2 - 12);
  const int pitch = layout->line_pitch, text_top = layout->text_top;
  // The dark pass goes first so that the white one, 4 pixels to the right and up, covers it.
  for (int pass = 0; pass < 2; pass++) {
    float dx = pass ? 4.0f : 0.0f, dy = pass ? -4.0f : 0.0f;
    if (pass)
      glColor4ub(255, 255, 255, 255);
    else
      glColor4ub(68, 68, 68, 255);
    for (int i = 0; i < END_LINES; i++) {
      float p = e.positions[i];
      scene_demo_quad(p * t, (TEXT_ROW + 16 * i) * t, (p + LINE_WIDTH) * t, (TEXT_ROW + 16 + 16 * i) * t,
                      left + dx, (float)(text_top + 2 * pitch * i + 4) + dy, left + 480 + dx,
                      (float)(text_top + 2 * pitch * (i + 1) + 4) + dy);
    }
  }
  glDisable(GL_BLEND);
  glDisable(GL_TEXTURE_2D);
}

}  // namespace demo
