// The motion-vector scene's interactive layer: the option panel and its
// cursor lines, the options the buttons raise and lower, the leave line, and
// the green information page that fades in and, on a click, out.
#include <cstdio>
#include <cstring>

#include "motionvec.h"
#include "sc68host.h"
#include "scene_lookup.h"
#include "wgl.h"

namespace motionvec {

// Runs the option panel and the information page, both printed into the PANEL buffer. Init loads
// the values; the up and down functions change one and raise panel_dirty, and the menu text pass
// then prints values over the panel text it laid down once. Leaving the menu sets scene_part to 3.
// The page clears and widens the panel, fades its text through object_alpha and raises
// quit_request once faded out. menu_printed and page_printed, while set, mean the text is still to
// be printed.
const char MV_MENU_CHARSET[] = "abcdefghijklmnopqrstuvwxyz0123456789.:! ";
const char MV_PAGE_CHARSET[] = "abcdefghijklmnopqrstuvwxyz0123456789.,!()/: ?-+=@";

int menu_row, menu_top, panel_text_top, last_option;
int left_held, right_held, page_fade_in, page_fade_out, quit_request, music_resumed;
int menu_printed, page_printed;
unsigned option_value[MV_MAX_OPTIONS];
int option_on[MV_MAX_OPTIONS];
char option_text[MV_MAX_OPTIONS][4];

namespace {

const unsigned char ROW_COLOURS[6][3] = {{85, 85, 119},   {136, 136, 170}, {221, 221, 255},
                                         {136, 136, 170}, {85, 85, 119},   {85, 85, 119}};
const unsigned char CURSOR_REDS[5] = {85, 136, 221, 136, 85};
const int PAGE_GLYPH_PITCH = 392;

// The leave row's index is one past the last option, so the up and down functions reject it by
// their range test.
int leave_row() { return motionvec_data->option_count; }

// Formats a value as its three-character text; the buffer holds any value.
void format_value(int row) {
  char number[16];
  // At least two digits and a space, cut to three characters: 5 gives "05 ", 100 gives "100".
  std::snprintf(number, sizeof number, "%02u ", option_value[row]);
  std::memcpy(option_text[row], number, 3);
  option_text[row][3] = 0;
}

void print_value(int row) {
  if (motionvec_data->options[row].blank) return;
  char text[4];
  scene_motionvec_value_text(row, text);
  int line = motionvec_data->first_option_line + row;
  for (int k = 0; k < 3; k++) {
    int glyph = scene_charset_index(text[k], motionvec_data->panel_charset, motionvec_data->panel_absent);
    // Columns 296 to 319 are the last three of the panel's 40 characters. Lines lie 7 pixels apart
    // for glyphs 6 high.
    scene_motionvec_put_glyph_rows(0, panel_text_top, 296 + 8 * k, 7 * line, glyph);
  }
}

}  // namespace

void scene_motionvec_menu_init() {
  const MotionvecData* d = motionvec_data;
  menu_row = 0;
  menu_top = fullscreen ? d->menu_top_full : d->menu_top;
  panel_text_top = fullscreen ? 8 : 10;
  last_option = 0;
  left_held = right_held = page_fade_in = page_fade_out = quit_request = music_resumed = 0;
  menu_printed = page_printed = 1;
  for (int r = 0; r < MV_MAX_OPTIONS; r++) {
    option_value[r] = d->options[r].value;
    // On/off options start off, whatever value their definition holds.
    option_on[r] = 0;
    format_value(r);
  }
}

void scene_motionvec_value_text(int row, char out[4]) {
  const MenuOptionDef& o = motionvec_data->options[row];
  if (o.maximum)
    std::memcpy(out, option_text[row], 4);
  else
    std::memcpy(out, option_on[row] ? "on " : "off", 4);
}

void scene_motionvec_put_glyph_rows(int x_origin, int y_origin, int x, int y, int glyph) {
  const unsigned char* sheet = motionvec_data->panel_glyphs;
  int pitch = motionvec_data->panel_glyph_pitch;
  for (int r = 0; r < 6; r++)
    for (int c = 0; c < 8; c++) {
      int px = x + c, py = y + r;
      if (px < 0 || px > panel_width[0] - 1 || py < 0 || py > 255) continue;
      // Empty glyph pixels are written as transparent ones, so a new value wipes the old: the
      // blank in "on " removes the last letter of "off".
      if (sheet[r * pitch + glyph * 8 + c])
        rgba_put(PANEL, x_origin + px, y_origin + py, ROW_COLOURS[r][0], ROW_COLOURS[r][1], ROW_COLOURS[r][2], 255);
      else
        rgba_put(PANEL, x_origin + px, y_origin + py, 0, 0, 0, 0);
    }
}

// Writes just the set pixels and stores the alpha in each, so the buffer must be cleared
// beforehand and the whole text printed again for each fade step.
void scene_motionvec_put_glyph_green(int x_origin, int y_origin, int x, int y, int glyph) {
  const unsigned char* sheet = motionvec_data->page_glyphs;
  for (int r = 0; r < 6; r++)
    for (int c = 0; c < 8; c++)
      if (sheet[r * PAGE_GLYPH_PITCH + glyph * 8 + c])
        rgba_put(PANEL, x_origin + x + c, y_origin + y + r, 0, 255, 0, (int)object_alpha);
}

void scene_motionvec_menu_row() {
  // Rows are 14 pixels high: 30 pixels below menu_top gives row 2. A pointer above the menu is
  // held at row 0, one below it at the leave row.
  int row = (cursor_y - menu_top) / 14;
  if (row < 0) row = 0;
  if (row > leave_row()) row = leave_row();
  menu_row = row;
}

void scene_motionvec_menu_cursor() {
  scene_motionvec_menu_row();
  glLineWidth(2.0f);
  glBegin(GL_LINES);
  for (int i = 0; i < 5; i++) {
    glColor3ub(CURSOR_REDS[i], 0, 0);
    // Five lines, 2 wide and 2 apart, join into one bar that is brightest in the middle and
    // shorter than the 14-pixel row.
    float y = (float)(menu_top + 14 * menu_row + 2 * i);
    glVertex2f(0.0f, y);
    glVertex2f((float)window_width, y);
  }
  glEnd();
}

void scene_motionvec_menu_text() {
  const MotionvecData* d = motionvec_data;
  if (menu_printed) {
    menu_printed = 0;
    for (int l = 0; l < MV_PANEL_LINES; l++)
      for (int c = 0; c < MV_PANEL_COLUMNS; c++) {
        int glyph = scene_charset_index(d->panel[l * MV_PANEL_COLUMNS + c], d->panel_charset, d->panel_absent);
        scene_motionvec_put_glyph_rows(0, panel_text_top, 8 * c, 7 * l, glyph);
      }
    panel_dirty = 1;
  }
  if (!panel_dirty) return;
  // Without reprint_all just the last changed row is printed. Straight after init that is row 0,
  // and the other rows show what the panel text itself holds in the value columns.
  if (d->reprint_all)
    for (int r = 0; r < d->option_count; r++) print_value(r);
  else
    print_value(last_option);
}

void scene_motionvec_option_up(int row) {
  if (row < 0 || row >= motionvec_data->option_count) return;
  const MenuOptionDef& o = motionvec_data->options[row];
  last_option = row;
  if (o.blank) return;
  if (!o.maximum) {
    option_on[row] = 1;
  } else {
    // At the maximum the value stays put, though the row is still marked for printing.
    if (option_value[row] < o.maximum) option_value[row]++;
    format_value(row);
  }
  panel_dirty = 1;
}

void scene_motionvec_option_down(int row) {
  if (row < 0 || row >= motionvec_data->option_count) return;
  const MenuOptionDef& o = motionvec_data->options[row];
  last_option = row;
  if (o.blank) return;
  if (!o.maximum) {
    option_on[row] = 0;
  } else {
    // Comparing before subtracting keeps the unsigned value from wrapping round at a minimum of 0.
    if (option_value[row] > o.minimum) option_value[row]--;
    format_value(row);
  }
  panel_dirty = 1;
}

void scene_motionvec_leave_menu() {
  scene_part = 3;
  sc68host_stop_at_exit();
}

void scene_motionvec_info_page() {
  const MotionvecData* d = motionvec_data;
  if (page_printed) {
    page_printed = 0;
    // The green glyphs leave empty pixels alone, so without this the menu would show through the
    // page. The width of 416 is 52 columns of 8 pixels; in a window 640 wide, centre_x becomes
    // 112.
    std::memset(panel_buffer, 0, sizeof panel_buffer);
    panel_width[0] = panel_width[1] = 416;
    centre_x = (window_width - 416) / 2;
    page_fade_in = 1;
    // The fade starts one step up, not at 0. If page_fade * step is 5, alpha is 5 here and reaches
    // 255 on the 51st call.
    object_alpha = motionvec_data->pacing.page_fade * step;
    if (object_alpha >= 255.0f) {
      object_alpha = 255.0f;
      page_fade_in = 0;
    }
    panel_dirty = 1;
  } else if (page_fade_in) {
    object_alpha += motionvec_data->pacing.page_fade * step;
    if (object_alpha >= 255.0f) {
      object_alpha = 255.0f;
      page_fade_in = 0;
    }
    panel_dirty = 1;
  }
  if (page_fade_out) {
    object_alpha -= motionvec_data->pacing.page_fade * step;
    // The quit request waits for alpha to run out, and this last pass still prints the text at
    // alpha 0, leaving it invisible in the buffer.
    if (object_alpha <= 0.0f) {
      object_alpha = 0.0f;
      page_fade_out = 0;
      quit_request = 1;
    }
    panel_dirty = 1;
  } else if (!panel_dirty) {
    return;
  }
  for (int l = 0; l < d->page_lines; l++)
    for (int c = 0; c < MV_PAGE_COLUMNS; c++) {
      int glyph = scene_charset_index(d->page[l * MV_PAGE_COLUMNS + c], MV_PAGE_CHARSET, 48);
      scene_motionvec_put_glyph_green(0, panel_text_top, 8 * c, 7 * l, glyph);
    }
}

}  // namespace motionvec
